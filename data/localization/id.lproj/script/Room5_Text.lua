texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Anda pasti Dokter Merevinn. Saya Ostrand, bidan di sini. Hati-hati dengan boks bayi itu, suka menggigit mata kaki."
texts["EP5_DAY41_DAY_START2"] = "Senang berkenalan. Kata Ilsed, Anda sudah membantu kelahiran separuh penduduk kota."
texts["EP5_DAY41_DAY_START3"] = "Lebih dari separuh, Nak. Dia yang membantu kelahiranku, kedua anakku, dan wali kota."
texts["EP5_DAY41_DAY_START4"] = "Wali kota yang paling keras tangisnya. Sampai sekarang pun. Baik: tempat tidur di sepanjang dinding, timbangan di dekat pintu."
texts["EP5_DAY41_DAY_START5"] = "Tenang sekali di sini setelah klinik kulit. Tidak ada yang minta hidungnya dikecilkan."
texts["EP5_DAY41_DAY_START6"] = "Tenang sampai jam sepuluh. Setelah itu para ibu datang, dan masing-masing membawa pertanyaan."
texts["EP5_DAY41_DAY_START7"] = "Ada kabar dari Dokter Tovin, Nak? Katanya tetangganya mau mengantar sup saja tidak dia izinkan."
texts["EP5_DAY41_DAY_START8"] = "Satu pesan. Pinggul baik. Es kurang ajar. Kerja keras. Untuk ukuran Tovin, itu surat yang panjang."
texts["EP5_DAY41_DAY_START9"] = "Tovin pasien terburuk yang pernah dimiliki bangsal ini, padahal dia cuma berkunjung."
texts["EP5_DAY41_DAY_START10"] = "Jangan cemaskan dia, Nak. Cemaskan saja mesin USG-nya. Umurnya lebih tua daripada aku."
texts["EP5_DAY41_DAY_START11"] = "Mesin USG memperlihatkan bayinya kepada kita. Gel, probe, lalu gerakkan pelan-pelan, seperti mengelus kucing."
texts["EP5_DAY41_DAY_START12"] = "Lalu matras di pojok itu? Apa itu untuk staf tidur siang?"
texts["EP5_DAY41_DAY_START13"] = "Itu untuk yoga. Latihan napas dan peregangan untuk para ibu. Anda akan memimpinnya bersama saya."
texts["EP5_DAY41_DAY_START14"] = "Saya? Memimpin yoga? Menyentuh lutut sendiri saja saya hampir tidak bisa."
texts["EP5_DAY41_DAY_START15"] = "Para ibu juga tidak bisa, Nak. Justru di situ intinya."
texts["EP5_DAY41_DAY_START16"] = "Setiap ibu di sini ditimbang, diperiksa, dan didengarkan. Tidak ada yang menunggu sendirian di bangsal saya."
texts["EP5_DAY41_DAY_START17"] = "Ditimbang, diperiksa, didengarkan, tidak pernah sendirian. Akan saya ingat."
texts["EP5_DAY41_DAY_START18"] = "Aku di meja depan mengurus formulir. Teriak saja kalau ada yang berbunyi padahal tidak seharusnya."
texts["EP5_DAY41_DAY_START19"] = "Nah, tugas pertama Anda. Keluarga Varrado ada di kursi tunggu. Bayi pertama, kunjungan pertama."
texts["EP5_DAY41_DAY_START20"] = "Antar Bu Varrado ke timbangan, lalu ke tempat tidur. Suaminya akan mengikuti Anda. Dekat sekali."
texts["EP5_DAY41_DAY_START21"] = "Ke timbangan, lalu ke tempat tidur. Saya bisa."
texts["EP5_DAY41_DAY_START22"] = "Ayo, berangkat, Nak. Dan tersenyumlah pada suaminya. Kelihatannya dia sudah mau pingsan."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "Apa wajar istri saya setenang ini, Dokter? Saya tidak bisa tidur sejak bulan Maret."
texts["EP5_DAY41_DAY_START24"] = "Wajar sekali. Salah satu dari kalian harus tetap tenang, dan biasanya yang sedang mengandung bayinya."
texts["EP5_DAY41_DAY_START25"] = "Dia sudah mengecat kamar bayi tiga kali. Kuning, lalu hijau, lalu kuning lagi."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Lumayan untuk hari pertama. Tidak ada yang pingsan, Pak Varrado pun tidak."
texts["EP5_DAY41_DAY_END2"] = "Malam ini aku mau mengantar sup ke rumah Dokter Tovin, dia suka atau tidak."
texts["EP5_DAY41_DAY_END3"] = "Bilang padanya bangsal merindukannya. Eh, tunggu. Bilang saja semuanya bisa saya atasi."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "Pagi ini USG pertama Bu Varrado. Anda yang memegang probe, Dokter. Saya yang memegangi Pak Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, probe, pelan-pelan... Nah. Kedipan kecil itu detak jantungnya."
texts["EP5_DAY42_DAY_START3"] = "Oh! Cepat sekali! Memang seharusnya secepat itu?"
texts["EP5_DAY42_DAY_START4"] = "Lebih cepat daripada jantung Ibu, dan lebih lambat daripada jantung suami Ibu barusan. Semuanya sempurna."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Fotonya sudah saya cetak empat puluh kali. Ibu saya sudah menempelkan satu di kulkasnya."
texts["EP5_DAY42_DAY_END2"] = "Dokter Tovin menghabiskan semua supku, Nak. Lalu dia bilang potongan wortelku terlalu tebal."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Matras sudah digelar, para ibu sudah menunggu, dan hari ini Anda yang memimpin kelas, Dokter."
texts["EP5_DAY43_DAY_START2"] = "Saya sudah latihan tadi malam. Dua kali. Cuma sekali jatuh dari sofa."
texts["EP5_DAY43_DAY_START3"] = "Aku ikut di barisan belakang. Lututku sudah bertahun-tahun minta ini."
texts["EP5_DAY43_DAY_START4"] = "Tarik napas lewat hidung, embuskan lewat mulut... Ilsed, kamu malah menahan napas."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Mungkin aku tidak akan bisa berdiri lagi. Tinggalkan aku di matras ini dan bilang ke anak-anakku aku sudah berani."
texts["EP5_DAY43_DAY_END2"] = "Anda bicara terlalu cepat kalau memimpin, Dokter. Bayi tidak terburu-buru, ibunya juga tidak."
texts["EP5_DAY43_DAY_END3"] = "Lebih pelan. Dicatat. Besok saya akan bernapas dulu sebelum bicara."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Pak Norvel mengirim kuesioner baru. Sebelas halaman, untuk setiap ibu, sebelum USG-nya."
texts["EP5_DAY44_DAY_START2"] = "Sebelas halaman? Separuh dari mereka sudah melahirkan sebelum sampai halaman enam."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "Meja kuesionernya macet! Lacinya tersangkut dengan semua formulir di dalamnya!"
texts["EP5_DAY44_DAY_START4"] = "Kalau begitu saya yang membukanya. Ostrand, bisa tolong tenangkan semua orang sebentar?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Terbuka! Ada formulir terlipat yang terjepit di relnya. Halaman sebelas, tentu saja."
texts["EP5_DAY44_DAY_START6"] = "Akan kusampaikan ke Pak Norvel bahwa kuesionernya merusak perabot. Dia pasti bangga sekali."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Anda tidak panik. Bagus. Setiap bangsal butuh satu orang yang tidak panik."
texts["EP5_DAY44_DAY_END2"] = "Kabar besar, Nak! Dokter Tovin kembali besok. Pakai tongkat!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Jangan semua menatap sekaligus. Ini tongkat, bukan mahkota."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Anda kembali! Memangnya sudah boleh kembali? Anda kelihatan lelah."
texts["EP5_DAY45_DAY_START3"] = "Saya terpeleset di es, Merevinn. Es dan saya sudah berdamai. Nah, sampai mana kita?"
texts["EP5_DAY45_DAY_START4"] = "Kamu di bangsalku, Tovin, tempat kamu duduk kalau aku bilang duduk. Senang melihatmu."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Masih kamu yang berkuasa di sini, rupanya. Saya cuma akan mengamati. Diam-diam."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Hari ini Anda duduk empat kali. Saya menghitungnya."
texts["EP5_DAY45_DAY_END2"] = "Saya sedang mengatur tenaga. Itu hobi baru saya. Itu dan jatuh."
texts["EP5_DAY45_DAY_END3"] = "Sekitar mulutnya kelabu, Dokter. Awasi dia, karena dia sendiri tidak akan mau."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Ada surat untukmu, Nak! Amplop besar dengan cap rumah sakit kota. Resmi sekali."
texts["EP5_DAY46_DAY_START2"] = "Untuk saya? Saya... terima kasih, Ilsed. Nanti saya baca."
texts["EP5_DAY46_DAY_START3"] = "Biarkan dia, Ilsed. Merevinn, para ibu sudah menunggu. Dan lutut saya ingin kursi."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, jalan Anda lebih pincang daripada kemarin. Biar saya periksa pinggul itu."
texts["EP5_DAY46_DAY_END2"] = "Pinggul saya baik-baik saja. Harga diri saya yang memar. Pulanglah, Merevinn. Tidurlah."
texts["EP5_DAY46_DAY_END3"] = "Program fellowship di rumah sakit kota... Mereka menginginkan saya. Bagaimana saya bilang ke mereka? Bagaimana saya bilang ke dia?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Biar saya yang mengerjakan USG. Jangan memandang saya begitu, memegang probe bisa sambil duduk."
texts["EP5_DAY47_DAY_START2"] = "Kalau begitu duduklah. Dengan benar. Di kursi, bukan di pinggir tempat tidur."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "Meja disinfeksinya rusak! Bunyinya mengerikan lagi!"
texts["EP5_DAY47_DAY_START4"] = "Tetap di kursi itu, Tovin. Biar saya yang memperbaikinya. Ostrand, bisa tolong jaga bangsal?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Beres. Selangnya longgar. Tovin? Napas Anda terengah-engah, padahal Anda cuma menonton."
texts["EP5_DAY47_DAY_START6"] = "Menonton kamu bekerja itu melelahkan. Kembali ke para ibu, Dokter."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Wajah Anda pucat waktu berdiri tadi, Tovin. Ini bukan soal pinggul, kan?"
texts["EP5_DAY47_DAY_END2"] = "Ini soal pinggul. Dan tangga. Dan musim dingin. Selamat malam, Dokter."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Dokter! Katanya sudah waktunya! Apa sudah waktunya? Tidak mungkin, tasnya masih di rumah!"
texts["EP5_DAY48_DAY_START2"] = "Tarik napas, Pak Varrado. Lewat hidung. Semua yang dia butuhkan sudah ada di sini."
texts["EP5_DAY48_DAY_START3"] = "Bu Varrado, ikut saya. Dokter, Anda bersama kami. Tovin, jaga bangsal."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Kita mulai. Handuk hangat, Dokter, dan sepasang tangan yang mantap. Tangan Anda."
texts["EP5_DAY48_DAY_START5"] = "Saya tidak bisa! Saya tidak bisa... Ya, saya bisa. Suruh dia berhenti menghitung keras-keras!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Ini dia. Bayi perempuan, sepuluh jari tangan, sepuluh jari kaki, dan paru-paru sekeras terompet."
texts["EP5_DAY48_DAY_START7"] = "Dia... dia sempurna. Sepertinya saya mau duduk di lantai sebentar."

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "Terima kasih, Dokter. Anda memegang tangan saya sepanjang waktu. Sepertinya saya meremasnya sampai gepeng."
texts["EP5_DAY48_DAY_END2"] = "Persalinan pertamamu, Merevinn. Kamu lebih baik daripada saya waktu yang pertama. Saya pingsan."
texts["EP5_DAY48_DAY_END3"] = "Anda pingsan? Anda tidak pernah cerita!"
texts["EP5_DAY48_DAY_END4"] = "Ostrand yang menangkap saya. Jangan bilang ke Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "Kami pulang hari ini! Kursi mobil bayinya sudah saya pasang dua kali. Lalu sekali lagi, menghadap ke arah yang benar."
texts["EP5_DAY49_DAY_START2"] = "Kami ingin berterima kasih, Dokter. Kami memberinya nama tengah. Nama Anda."
texts["EP5_DAY49_DAY_START3"] = "Nama saya? Aduh... saya tidak tahu harus bilang apa. Kasihan, nama sepanjang itu untuk orang sekecil dia."

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, Anda terus mengusap dada. Berjanjilah Anda akan memeriksakannya."
texts["EP5_DAY49_DAY_END2"] = "Itu gara-gara semur kantin. Tidur semalam juga beres. Pulanglah, Dokter."
texts["EP5_DAY49_DAY_END3"] = "Saya harus memberi tahu mereka soal fellowship itu. Semuanya, besok, sebelum nyali saya hilang."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Itu dia. Kamu memanggil kami semua ke sini, Merevinn. Haskel saja sampai bangun pagi."
texts["EP5_DAY50_DAY_START2"] = "Terima kasih sudah datang. Ada yang ingin saya sampaikan, dan saya ingin kalian semua mendengarnya bersamaan."
texts["EP5_DAY50_DAY_START3"] = "Rumah sakit kota menawari saya fellowship. Dua tahun, di unit jantung mereka."
texts["EP5_DAY50_DAY_START4"] = "Saya belum bilang ya. Tapi saya juga belum bilang tidak. Maaf saya merahasiakannya dari kalian."
texts["EP5_DAY50_DAY_START5"] = "Maaf? Anda gila kalau tidak pergi, Merevinn. Tawaran seperti itu tidak diberikan kepada sembarang orang. Pilihan mereka tepat."
texts["EP5_DAY50_DAY_START6"] = "Peskel... mungkin itu hal paling baik yang pernah Anda katakan kepada saya."
texts["EP5_DAY50_DAY_START7"] = "Saya punya waktu sampai akhir minggu untuk menjawab. Saya ingin kalian mendengarnya dari saya lebih dulu."
texts["EP5_DAY50_DAY_START8"] = "Terima kasih atas kejujuran Anda, Dokter Merevinn. Kita bicara setelah sif Anda. Sekarang, kalian semua, bekerjalah."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Jadi Anda sudah memberi tahu mereka. Bagus. Rahasia itu berat, dan di bangsal saya Anda perlu kedua tangan yang bebas."
texts["EP5_DAY50_DAY_START10"] = "Soal kota kita bicarakan nanti. Hari ini para ibu tidak peduli soal fellowship."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Duluan saja, Merevinn. Saya ambil mantel dulu. Malam ini Haskel mengantar saya pulang."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Cepat ke sini! Dokter Tovin jatuh di lorong dan tidak bangun-bangun!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! Dia tiba-tiba jatuh! Baru saja dia menertawakan syalku, lalu..."
texts["EP5_DAY50_DAY_END4"] = "Tolong, Kak, buka matamu. Kakak tidak boleh pergi sebelum aku menang berdebat sekali saja."
texts["EP5_DAY50_DAY_END5"] = "Awas esnya... Merevinn... awas..."
texts["EP5_DAY50_DAY_END6"] = "Dia bernapas! Dia melihat kita! Aku tidak menangis, ini gara-gara sabun rumah sakit."
texts["EP5_DAY50_DAY_END7"] = "Dulu seorang sopir di pom bensin, sekarang saya. Kamu memang punya kebiasaan begini, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Itu mereka datang! Pelan-pelan, dudukkan dia. Obrec, kursinya!"
texts["EP5_DAY50_DAY_END9"] = "Kalian semua menunggu kami di sini... Saya tidak menyangka."
texts["EP5_DAY50_DAY_END10"] = "Berhenti memandang saya seperti itu. Kata unit jantung, saya akan hidup. Sebagian besar karena keras kepala."
texts["EP5_DAY50_DAY_END11"] = "Saya kira saya sudah kehilangan Anda, Tovin. Di lantai bangsal tempat Anda mengajari saya bekerja."
texts["EP5_DAY50_DAY_END12"] = "Kami semua mengira begitu. Malam ini aku sudah menangis di bahu tiga orang, dan salah satunya Pak Norvel."
texts["EP5_DAY50_DAY_END13"] = "Hasil pemeriksaan saya untuk pasien ini: keras kepala, terlalu banyak bekerja, dan sangat beruntung dalam memilih dokter residennya."
texts["EP5_DAY50_DAY_END14"] = "Dan begitu dia cukup kuat, dia jadi pasienku di aula rehabilitasi! Latihannya sudah kususun!"
texts["EP5_DAY50_DAY_END15"] = "Empat puluh tahun saya mendorong troli di sini. Rumah sakit itu orang-orangnya, Dokter, dan Anda salah satu dari kami."
texts["EP5_DAY50_DAY_END16"] = "Yang membawa saya ke satu urusan administrasi. Dokter Merevinn, dewan menawari Anda jabatan tetap."
texts["EP5_DAY50_DAY_END17"] = "Jabatan tetap... Seminggu ini saya memikirkan kota itu. Dan lobi ini, dan kalian semua."
texts["EP5_DAY50_DAY_END18"] = "Pilihannya ada di tangan Anda, Dokter Merevinn. Apa pun keputusan Anda, Anda meninggalkan kami lebih baik daripada saat Anda datang."
texts["EP5_DAY50_DAY_END19"] = "Pergilah kalau kamu ingin pergi. Tapi kalau kamu tinggal, harus ada yang memaksa saya mengerjakan latihan dari Weylin."
texts["EP5_DAY50_DAY_END20"] = "Kalau begitu saya tinggal. Kota itu akan menemukan dokter lain. Di sinilah tempat saya."
texts["EP5_DAY50_DAY_END21"] = "Aduh, Nak! Sini! Sudah kuduga. Sudah kubilang ke seisi kantin kamu pasti tinggal."
texts["EP5_DAY50_DAY_END22"] = "Gila, kalau begitu. Benar-benar gila. Bagus. Rak-rak saya baru saja mulai terbiasa dengan Anda."
texts["EP5_DAY50_DAY_END23"] = "Pilihan yang baik. Kata ayah saya dulu, pohon yang baik tumbuh paling subur di tempat ia ditanam."
texts["EP5_DAY50_DAY_END24"] = "Ini harus dirayakan! Aku bawakan kue. Kakak dapat potongan yang kecil."
texts["EP5_DAY50_DAY_END25"] = "Selamat bergabung dengan staf, Dokter Merevinn. Kali ini dengan sungguh-sungguh."
texts["EP5_DAY50_DAY_END26"] = "Terima kasih sudah tinggal, Merevinn. Dan untuk hal yang satu lagi. Urusan jantung itu."
texts["EP5_DAY50_DAY_END27"] = "Kapan saja, Tovin. Nah, kalian semua... bekerjalah!"
