texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Halo? Ada orang di sana? Saya butuh bantuan di sini!"
texts["INTRO_SCENE_START2"] = "Kamu, yang di mobil! Matikan mesinnya dan cepat ke sini, tolong!"
texts["INTRO_SCENE_START3"] = "Syukurlah. Saya Dokter Tovin, dari rumah sakit. Bapak ini pingsan di dekat pompa bensin."
texts["INTRO_SCENE_START4"] = "Saya Merevinn. Saya cuma mampir isi bensin, tapi saya juga dokter, baru lulus. Apa yang bisa saya bantu?"
texts["INTRO_SCENE_START5"] = "Dokter! Kalau begitu, ambilkan tas saya di pinggir jalan sana. Cepat, dan awas genangan air!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Aduh, kuncinya lepas! Semua isinya tumpah ke tengah hujan."
texts["INTRO_SCENE_START8"] = "Biarkan saja berantakan. Bawakan yang saya minta, satu per satu."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "Sudah semua. Nadinya sudah stabil, tapi badannya dingin sekali."
texts["INTRO_SCENE_START10"] = "Kita tidak bisa membiarkan dia terbaring di bawah hujan begini."
texts["INTRO_SCENE_START11"] = "Tidak. Di dalam toko hangat, dan ambulans sedang dalam perjalanan. Kita gotong dia masuk."
texts["INTRO_SCENE_START12"] = "Bilang saja apa yang harus saya lakukan."
texts["INTRO_SCENE_START13"] = "Kamu pegang kakinya, saya pegang bahunya. Tekuk lututmu, jangan punggungmu."
texts["INTRO_SCENE_START14"] = "Kalau saya bilang ANGKAT, kita berdiri bersama. Jangan sedetik pun lebih cepat."
texts["INTRO_SCENE_START15"] = "Tiga..."
texts["INTRO_SCENE_START16"] = "Dua..."
texts["INTRO_SCENE_START17"] = "Satu..."
texts["INTRO_SCENE_START18"] = "ANGKAT"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Dapat! Ternyata dia lebih berat daripada kelihatannya."
texts["INTRO_SCENE_START20"] = "Pelan-pelan. Langkah kecil saja, ke arah pintu toko."
texts["INTRO_SCENE_START21"] = "Pintunya tertutup, tangan saya penuh. Kamu yang beri aba-aba: saat DORONG, dorong dengan bahumu."
texts["INTRO_SCENE_START22"] = "DORONG"
texts["INTRO_SCENE_START23"] = "Kita sudah di dalam. Turunkan ke bangku, pelan-pelan. Lihat, dia mulai sadar."
texts["INTRO_SCENE_START24"] = "Tangan saya masih gemetar. Apa selalu begini rasanya?"
texts["INTRO_SCENE_START25"] = "Hanya di malam-malam yang baik. Kamu tetap tenang, Merevinn. Kami butuh dokter seperti itu."
texts["INTRO_SCENE_START26"] = "Dokter Tovin, Anda menawari saya pekerjaan?"
texts["INTRO_SCENE_START27"] = "Bangsal riset, besok jam sembilan. Pikirkan dulu semalaman."
texts["INTRO_SCENE_START28"] = "Akan saya pikirkan. Tapi sebaiknya Anda sudah menjerang air untuk teh jam sembilan."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! Kamu datang. Dan sudah pakai jas putih, rupanya."
texts["INTRO_LEVEL1_START2"] = "Terima kasih untuk semalam, Dokter Tovin. Jawaban saya ya, kalau Anda masih mau menerima saya."
texts["INTRO_LEVEL1_START3"] = "Saya sudah memberi tahu Profesor Ysalt subuh tadi. Dan sopir kita pulang hanya dengan pilek."
texts["INTRO_LEVEL1_START4"] = "Nah. Siap untuk hari pertamamu di bangsal riset?"
texts["INTRO_LEVEL1_START5"] = "Bagus. Masa percobaanmu sebulan mulai hari ini. Ilsed, kepala perawat kami, akan menjagamu dari masalah."
texts["INTRO_LEVEL1_START6"] = "Lewat sini. Dan jangan tertipu lobinya, ini ruangan paling tenang di seluruh gedung."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "Bangsal riset: empat meja, dua dipan, dan waktu yang tidak pernah cukup."
texts["EP1_DAY1_DAY_START2"] = "Semua orang menatap saya seolah saya tahu apa yang saya kerjakan."
texts["EP1_DAY1_DAY_START3"] = "Biarkan saja. Sapa setiap pasien, baca rekam medisnya, kirim mereka ke tempat yang tertulis di sana."
texts["EP1_DAY1_DAY_START4"] = "Kamu pasti dokter baru itu! Saya Ilsed, kepala perawat. Minum teh jam sepuluh, gosip sepanjang hari."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Senang berkenalan. Tehnya sekarang saja, gosipnya nanti."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Nah, Nak, tidak ada yang pulang lebih parah daripada waktu datang. Menurut saya itu hari pertama yang bagus."
texts["EP1_DAY1_DAY_END2"] = "Saya menyuruh bapak yang pergelangan tangannya keseleo tidur siang di dipan. Dua kali."
texts["EP1_DAY1_DAY_END3"] = "Dan dia dapat istirahat terbaik minggu ini. Lain kali, kirim dia ke meja."
texts["EP1_DAY1_DAY_END4"] = "Dicatat, Dokter Tovin. Meja untuk pergelangan tangan, dipan untuk tidur siang."
texts["EP1_DAY1_DAY_END5"] = "Pulanglah, Merevinn. Tidur. Kita buka lagi jam tujuh."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Sudah dengar? Dokter Tovin tidur di kantornya lagi. Sudah tiga kali bulan ini."
texts["EP1_DAY2_DAY_START2"] = "Memangnya dia tidak punya rumah?"
texts["EP1_DAY2_DAY_START3"] = "Katanya punya apartemen, seekor kucing, dan ketel. Tapi dia lebih sering melihat kita daripada mereka."
texts["EP1_DAY2_DAY_START4"] = "Kalau kalian sudah selesai membahas urusan pribadi saya, ruang tunggu sudah penuh."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Saya tertukar dua rekam medis hari ini. Pak Gosswin hampir dapat perban Pak Ulvane."
texts["EP1_DAY2_DAY_END2"] = "Kata yang penting itu “hampir”. Lalu apa yang kamu lakukan?"
texts["EP1_DAY2_DAY_END3"] = "Membaca kedua nama dua kali dan minta maaf kepada mereka berdua. Pak Gosswin tertawa."
texts["EP1_DAY2_DAY_END4"] = "Berarti kamu sudah belajar aturan pertama bangsal ini: baca nama dua kali, rawat sekali."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Sembunyikan biskuit cadangan, Pak Norvel sedang keliling membawa papan jepitnya."
texts["EP1_DAY3_DAY_START2"] = "Selamat pagi. Dokter Merevinn, bukan? Norvel, administrator. Tempat tidur, anggaran, dan formulir."
texts["EP1_DAY3_DAY_START3"] = "Selamat pagi, Pak Norvel. Apa saya sudah salah mengisi sesuatu?"
texts["EP1_DAY3_DAY_START4"] = "Belum. Tapi masa percobaan Anda berakhir di hari kesepuluh, dan saya sendiri yang akan mengawasi sif itu."
texts["EP1_DAY3_DAY_START5"] = "Jangan khawatir soal dia. Dia juga menghitung penjepit kertas, dan penjepit kertas tidak pernah mengecewakannya."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Sepuluh hari untuk membuktikan diri. Sebenarnya apa yang dia cari?"
texts["EP1_DAY3_DAY_END2"] = "Pasien yang dilayani, pasien yang puas, dan formulir diisi dengan tinta, bukan pensil. Terutama formulirnya."
texts["EP1_DAY3_DAY_END3"] = "Hatinya lebih lembut daripada kelihatannya, Nak. Dia menangis di pesta perpisahan para perawat musim semi lalu."
texts["EP1_DAY3_DAY_END4"] = "Kalau begitu saya akan beli pulpen bertinta sungguhan. Dua pulpen."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Pagi yang sibuk. Bu Tessaly datang lagi, dan dia punya pendapat tentang ruang tunggu kita."
texts["EP1_DAY4_DAY_START2"] = "Nona muda, papanmu bertuliskan “Ruang Santai Pasien”. Saya hitung pasien di dalam lebih dari satu."
texts["EP1_DAY4_DAY_START3"] = "Nanti saya bicarakan dengan pembuat papannya, Bu Tessaly. Nah, soal batuk Ibu itu..."
texts["EP1_DAY4_DAY_START4"] = "Ini bukan batuk, Dokter. Ini deheman yang sudah berlangsung tiga minggu."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Bu Tessaly memberi saya bintang emas. Bintang emas sungguhan, dari dalam tas tangannya."
texts["EP1_DAY4_DAY_END2"] = "Dia dulu guru Dokter Tovin di sekolah. Sampai sekarang dia masih duduk tegak kalau Bu Tessaly masuk."
texts["EP1_DAY4_DAY_END3"] = "Dia pernah menghukum saya karena terlambat. Sejak itu saya tidak pernah terlambat lagi."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Dokter Tovin, dasi Anda masih yang kemarin. Anda pulang tidak, sih?"
texts["EP1_DAY5_DAY_START2"] = "Saya sampai di tempat parkir. Lalu bangsal malam menelepon. Kopi, tolong, bukan pertanyaan."
texts["EP1_DAY5_DAY_START3"] = "Saya sudah menaruh selimut di kantornya. Dia pasti pura-pura tidak melihatnya."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Hari ini kamu menangani meja-meja sendirian selama satu jam. Saya hanya menonton."
texts["EP1_DAY5_DAY_END2"] = "Anda tertidur di kursi dekat jendela. Saya sampai dua kali memeriksa nadi Anda."
texts["EP1_DAY5_DAY_END3"] = "Saya sedang mengistirahatkan mata. Mata dokter butuh istirahat lebih banyak daripada kakinya."
texts["EP1_DAY5_DAY_END4"] = "Kalau begitu istirahatkan di rumah malam ini. Perintah dokter, dari dokter baru."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Gosip hari ini: Dokter Tovin punya adik laki-laki yang membetulkan hidung para aktor."
texts["EP1_DAY6_DAY_START2"] = "Sungguh? Dia tidak pernah bercerita sedikit pun tentang keluarganya."
texts["EP1_DAY6_DAY_START3"] = "Karena adik saya sudah cukup banyak bicara untuk kami berdua. Pasien, Dokter. Sekarang."
texts["EP1_DAY6_DAY_START4"] = "Itu artinya iya, Nak. Mukanya hanya semerah itu kalau memang benar."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Pak Gosswin ingin pulang ke sapi-sapinya. Saya bilang satu malam lagi."
texts["EP1_DAY6_DAY_END2"] = "Satu malam lagi, katanya! Sapi-sapi saya bakal lupa wajah saya."
texts["EP1_DAY6_DAY_END3"] = "Sapi-sapinya bisa menunggu. Tekanan darahnya tidak. Keputusanmu tepat, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "Itu pertama kalinya Anda bilang begitu kepada saya."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Hari sampel. Laboratorium minta setiap tabung diputar dan diberi label sebelum tengah hari."
texts["EP1_DAY7_DAY_START2"] = "Saya sudah memberi label setiap tabung dua kali. Nama, tanggal, tempat tidur. Saya belajar."
texts["EP1_DAY7_DAY_START3"] = "Hati-hati dengan sentrifusnya, Nak. Seminggu ini bunyinya mengerang seperti anjing tua."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Nah, dengar! Mesinnya mati total, padahal masih ada enam sampel di dalamnya!"
texts["EP1_DAY7_DAY_START5"] = "Buka tutupnya, periksa sabuknya, dan putar lagi. Pasien tidak bisa menunggu mesin baru."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Sabuk yang kendur dan bungkus biskuit. Belum pernah saya sebangga ini pada sebuah obeng."
texts["EP1_DAY7_DAY_END2"] = "Memperbaiki barang itu separuh pekerjaan di bangsal ini. Anggaran tidak pernah menutupi separuh sisanya."
texts["EP1_DAY7_DAY_END3"] = "Jangan sampai Pak Norvel dengar, nanti dia disuruh membetulkan ketel uap juga."
texts["EP1_DAY7_DAY_END4"] = "Boleh, asal dia menandatangani laporan saya dengan tinta."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "Tukang roti dari Jalan Kincir membawakan roti untuk seisi bangsal. Pak Bramo, baik sekali dia."
texts["EP1_DAY8_DAY_START2"] = "Minggu lalu dia pusing di tokonya. Saya sudah memintanya datang untuk diperiksa."
texts["EP1_DAY8_DAY_START3"] = "Tadi pagi dia kelihatan cukup sehat. Agak pucat, mungkin. Penuh tepung, jelas."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "Lampu mikroskopnya mati, pas di tengah hitung darah!"
texts["EP1_DAY8_DAY_START5"] = "Ada bola lampu cadangan di laci kedua. Ganti, dan hati-hati jarimu, lampunya panas."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Hasil tes Pak Bramo sudah keluar. Tidak ada yang jelas, dan saya tidak suka itu. Awasi dia."
texts["EP1_DAY8_DAY_END2"] = "Saya tulis di papan: kalau Pak Bramo merasa pusing, segera panggil dokter."
texts["EP1_DAY8_DAY_END3"] = "Dan kata Bu Bramo, kalau kita bisa menyembuhkannya, bangsal ini dapat kue selama setahun."
texts["EP1_DAY8_DAY_END4"] = "Berarti kita harus bekerja dengan baik. Selamat malam, kalian berdua."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Besok Pak Norvel mengawasi sif saya. Catatan saya sudah saya baca empat kali, dan perut saya masih mulas."
texts["EP1_DAY9_DAY_START2"] = "Makanlah sesuatu, Nak. Tidak ada yang pernah lulus apa pun dengan perut kosong."
texts["EP1_DAY9_DAY_START3"] = "Dia tidak menilai catatan. Dia melihat caramu memperlakukan orang. Dan kamu pandai soal itu."
texts["EP1_DAY9_DAY_START4"] = "Lalu kenapa tangan saya tidak mau diam?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Tanganmu juga gemetar pada malam hujan itu, dan kamu tetap menggotong seorang pria masuk."
texts["EP1_DAY9_DAY_END2"] = "Saya sudah lupa. Saya terlalu sibuk mencemaskan formulir."
texts["EP1_DAY9_DAY_END3"] = "Jasmu sudah saya setrika dan kursi yang goyang sudah saya sembunyikan. Dia tidak akan menemukan apa-apa."
texts["EP1_DAY9_DAY_END4"] = "Pulanglah, Merevinn. Tidur. Besok saya akan ada tepat di sampingmu."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Pak Norvel datang, semuanya! Dan dia membawa bunga untuk meja perawat."
texts["EP1_DAY10_DAY_START2"] = "Untuk para perawat, yang membuat rumah sakit ini tetap berdiri. Tapi hari ini, Suster Ilsed, saya datang untuk urusan dinas."
texts["EP1_DAY10_DAY_START3"] = "Pak Norvel, ini Dokter Merevinn. Sepuluh hari di bangsal saya, dan para pasien menanyakan dia."
texts["EP1_DAY10_DAY_START4"] = "Sudah saya baca. Hari ini saya mengamati, Dokter. Di akhir sif saya putuskan apakah Anda tetap di sini."
texts["EP1_DAY10_DAY_START5"] = "Kalau begitu semoga hari ini tenang, Pak Norvel. Saya akan berusaha sebaik mungkin."
texts["EP1_DAY10_DAY_START6"] = "Hari yang tenang, di bangsal ini? Lakukan saja seperti biasa. Saya ada di sini."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Dokter... tangan saya tidak bisa diam... seluruh ruangan berputar..."
texts["EP1_DAY10_DAY_START8"] = "Itu Pak Bramo. Dia kejang. Beri jalan, semuanya!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, ikut saya. Bu Bramo, mundur sedikit, tolong. Kami tangani dia."
texts["EP1_DAY10_DAY_START10"] = "Setiap kali dia kejang, pegang bahunya, kuat tapi lembut, sementara saya menyuntik."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Pegangan yang bagus, terima kasih. Tetap di dekatnya."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Dia sudah melewatinya. Napasnya lega, dan tidak kejang lagi. Dia akan tidur sampai makan malam."
texts["EP1_DAY10_DAY_END2"] = "Terima kasih, terima kasih, kalian berdua! Saya kira saya sudah kehilangan dia, di lantai situ."
texts["EP1_DAY10_DAY_END3"] = "Berterima kasihlah pada Dokter Merevinn, Bu Bramo. Tujuh kali dia memegangnya dan tidak pernah melepaskan."
texts["EP1_DAY10_DAY_END4"] = "Saya datang untuk menghitung tempat tidur dan membaca formulir. Saya tidak menyangka akan melihat itu."
texts["EP1_DAY10_DAY_END5"] = "Masa percobaan Anda berakhir hari ini, Dokter. Laporan saya sudah ditulis. Mau mendengarnya?"
texts["EP1_DAY10_DAY_END6"] = "Ya. Tidak. Ya! Tolong, Pak Norvel, sebelum lutut saya lemas."
texts["EP1_DAY10_DAY_END7"] = "Jabatan dokter residen menjadi milik Anda, Dokter Merevinn. Ditandatangani, dicap, dan dengan tinta."
texts["EP1_DAY10_DAY_END8"] = "Selamat bergabung. Dan isilah formulir Anda dengan benar. Saya akan terus mengawasi."
