texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Jam delapan lewat sepuluh. Pagi ini Merevinn mulai bertugas di klinik kulit, dan batang hidungnya belum kelihatan."
texts["EP4_DAY31_DAY_START2"] = "Maaf, maaf! Busnya tergelincir setengah jalan menuruni bukit karena es. Apa saya ketinggalan?"
texts["EP4_DAY31_DAY_START3"] = "Selamat pagi, Tovin! Dan selamat pagi juga untuk seseorang yang mirip sekali dengan Tovin."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, ini Haskel, adik saya, kepala klinik kulit kami. Bersabarlah dengannya."
texts["EP4_DAY31_DAY_START5"] = "Adik? Aku yang tampan, Kak. Senang sekali berkenalan, Dokter. Saya sudah banyak mendengar tentang Anda."
texts["EP4_DAY31_DAY_START6"] = "Pagi, Haskel. Rambutmu tiba satu menit penuh sebelum kamu."
texts["EP4_DAY31_DAY_START7"] = "Iri hati itu buruk sekali untuk kulit, Peskel. Saya bisa menyelipkan jadwalmu hari Selasa."
texts["EP4_DAY31_DAY_START8"] = "Klinik kulit! Saya ingin sekali melihatnya. Isinya krim dan cermin semua?"
texts["EP4_DAY31_DAY_START9"] = "Profesor Ysalt ingin kamu bertugas di sana bulan ini. Haskel butuh dokter yang berani bilang tidak padanya. Kamu mau?"
texts["EP4_DAY31_DAY_START10"] = "Tidak ada yang bilang tidak pada saya. Mari, Dokter! Klinik saya menanti, dan klinik itu memesona."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Lihatlah! Kursi laser, cermin, dan meja dingin terbaik di seluruh negeri."
texts["EP4_DAY31_DAY_START12"] = "Mengilap sekali. Siapa pasiennya?"
texts["EP4_DAY31_DAY_START13"] = "Orang-orang yang ingin tampil sebaik mungkin. Dan beberapa yang hanya ingin kembali terlihat seperti diri mereka sendiri."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "Kursi laser menghaluskan bekas luka dan noda. Atur, arahkan, dan jangan pernah terburu-buru."
texts["EP4_DAY31_DAY_START15"] = "Lalu meja yang mengeluarkan kabut itu?"
texts["EP4_DAY31_DAY_START16"] = "Nitrogen cair. Kutil dan noda dibekukan hilang dalam hitungan detik. Hati-hati jarimu."
texts["EP4_DAY31_DAY_START17"] = "Vitamin di dekat jendela, dan cermin paling akhir, supaya mereka bisa mengagumi hasil kerja saya."
texts["EP4_DAY31_DAY_START18"] = "Hasil kerja Anda?"
texts["EP4_DAY31_DAY_START19"] = "Hasil kerja kita. Baiklah. Sebagian besar hasil kerja saya."
texts["EP4_DAY31_DAY_START20"] = "Dokter Haskel! Tadi pagi saya menemukan kerutan baru di dahi saya. Dalam sekali!"
texts["EP4_DAY31_DAY_START21"] = "Pak Ulvane, setiap Senin, kerutan baru. Dokter Merevinn, tolong periksa?"
texts["EP4_DAY31_DAY_START22"] = "Maaf, itu bekas lipatan bantal. Sebelum makan siang juga sudah hilang."
texts["EP4_DAY31_DAY_START23"] = "Dan itu dia, semua pasien pagi datang sekaligus! Dokter, ke pos masing-masing!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Anda bisa mengimbangi! Asisten saya yang terakhir sudah bersembunyi di lemari linen sebelum jam sepuluh."
texts["EP4_DAY31_DAY_START25"] = "Saya hampir menyusulnya. Siapa ibu yang tangannya diperban itu?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, seorang juru masak, terbakar waktu dapurnya kebakaran. Dia tidak pernah minta cermin, hanya bertanya kapan bisa memegang wajan lagi."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "Bagaimana? Adik saya sudah membujukmu pakai hidung baru?"
texts["EP4_DAY31_DAY_END2"] = "Belum. Dia menawari dua kali, dan sekali untuk dagu saya."
texts["EP4_DAY31_DAY_END3"] = "Tangannya cekatan, Kak, dan dia selalu jujur. Di mana Kakak menemukannya?"
texts["EP4_DAY31_DAY_END4"] = "Di pom bensin, waktu hujan. Saya sarankan."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Jadi sekarang kamu di klinik kulit, Nak? Kamu tahu Haskel pernah masuk televisi?"
texts["EP4_DAY32_DAY_START2"] = "Dia sudah menyebutnya. Empat kali, sebelum makan siang."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, Sayang! Enam sesi lagi dan bekas luka itu akan lenyap. Tanpa bekas sedikit pun, saya janji."
texts["EP4_DAY32_DAY_START4"] = "Baik sekali, Dokter. Tapi apa jari-jari saya bisa ditekuk lagi? Saya tidak bisa menggenggam pisau."
texts["EP4_DAY32_DAY_START5"] = "Boleh saya lihat? Coba kepalkan tangan, pelan-pelan, sejauh yang bisa."
texts["EP4_DAY32_DAY_START6"] = "Cuma sejauh ini. Dua puluh tahun saya memasak, dan sekarang memotong bawang saja tidak bisa."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle tidak bertanya soal bekas lukanya. Dia bertanya soal jari-jarinya."
texts["EP4_DAY32_DAY_END2"] = "Jari-jarinya akan menyusul. Pertama dia harus kembali terlihat seperti dirinya sendiri."
texts["EP4_DAY32_DAY_END3"] = "Menurut saya dia lebih ingin kembali merasa seperti dirinya sendiri."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Bencana! Unit pendinginnya kepanasan, dan lima menit lagi Pak Ulvane datang!"
texts["EP4_DAY33_DAY_START2"] = "Biar saya lihat. Pegang senternya, dan tolong berhenti mengipasi diri."
texts["EP4_DAY33_DAY_START3"] = "Ada masalah? Saya bisa datang lagi nanti. Saya bisa datang lagi setiap hari, kalau perlu."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Ada kabel longgar di bagian belakang. Nah, unit pendinginnya sudah seperti baru."
texts["EP4_DAY33_DAY_START5"] = "Anda juga bisa memperbaiki mesin? Kakak tidak pernah cerita!"
texts["EP4_DAY33_DAY_START6"] = "Saya pernah memperbaiki tempat tidur di bangsal anak. Mesin lebih gampang. Mesin tidak memantul."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Dokter Haskel, dokter baru itu bilang dahi saya sempurna. Apa dia yakin?"
texts["EP4_DAY33_DAY_END2"] = "Dia selalu yakin, Pak Ulvane. Itu hal yang paling menjengkelkan darinya."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "Badai memutus listrik tadi malam, Dokter. Generatornya menyala, tapi mesin-mesin Anda sedang merajuk."
texts["EP4_DAY34_DAY_START2"] = "Semuanya? Kursi, meja dingin, sampai cermin juga?"
texts["EP4_DAY34_DAY_START3"] = "Semuanya. Dan hati-hati di tangga depan. Esnya licin seperti kaca, dan garam saya sudah habis."
texts["EP4_DAY34_DAY_START4"] = "Enam pos! Anda perbaiki keenamnya, saya menemani cermin. Mereka paling kenal saya."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Berhasil! Semua mesin berdengung, dan tidak satu kuku pun saya patah."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Garamnya akhirnya datang. Tangga sudah saya taburi dua kali, tapi membeku lagi secepat saya bekerja."
texts["EP4_DAY34_DAY_END2"] = "Tolong bilang ke Tovin supaya lewat pintu samping, ya? Dia tidak pernah melihat jalan."
texts["EP4_DAY34_DAY_END3"] = "Memang tidak pernah, sudah tiga puluh tahun. Es selalu mencari orang yang terburu-buru lebih dulu, Dokter."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "Profesor Ysalt akan datang memeriksa klinik. Cepat, gosok cerminnya!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Dokter Haskel. Sebelas cermin, dan tiga pasien menunggu sejak jam delapan. Jelaskan."
texts["EP4_DAY35_DAY_START3"] = "Cermin itu bagian dari perawatan, Profesor. Pasien harus melihat hasilnya."
texts["EP4_DAY35_DAY_START4"] = "Pasien harus dilayani lebih dulu. Dokter Merevinn, pendapat Anda?"
texts["EP4_DAY35_DAY_START5"] = "Kurangi cerminnya dan tambah satu kursi, Profesor. Meja dinginnya bisa dipindah ke dekat jendela."
texts["EP4_DAY35_DAY_START6"] = "Selesaikan sebelum Kamis. Sekarang, kalian berdua, bekerjalah."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Sebelas cermin. Dia menghitungnya. Siapa yang menghitung cermin?"
texts["EP4_DAY35_DAY_END2"] = "Orang yang punya tiga pasien menunggu sejak jam delapan. Saya bantu mengangkatnya keluar."
texts["EP4_DAY35_DAY_END3"] = "Sisakan satu untuk saya, setidaknya. Laki-laki harus bisa memeriksa rambutnya."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Yselle datang lagi hari ini. Haskel, bisakah kita tangani jari-jarinya dulu, sebelum bekas lukanya?"
texts["EP4_DAY36_DAY_START2"] = "Laser melunakkan bekas luka, dan bekas luka yang lunak bisa meregang. Baiklah. Tunjukkan maksud Anda."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Lunakkan, lalu regangkan. Yselle, remas bola ini, sepuluh kali sehari."
texts["EP4_DAY36_DAY_START4"] = "Seperti menguleni adonan. Oh! Lihat, kepalannya lebih rapat daripada minggu lalu."
texts["EP4_DAY36_DAY_START5"] = "Betul! Lagi, Sayang. Dan lagi. Lupakan bekas lukanya, saya ingin melihat kepalan itu."
texts["EP4_DAY36_DAY_START6"] = "Anda belum pernah bilang ‘lupakan bekas lukanya’ sebelumnya, Dokter."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Selama ini saya merawat cerminnya, bukan orangnya. Jangan bilang ke Kakak saya bicara begini."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Dokter Merevinn! Anda ingat anak-anak saya. Pohon itu meninggalkan bekas luka di dagu yang satu ini."
texts["EP4_DAY37_DAY_START2"] = "Tangan kami sudah sembuh. Ibu mau bekas lukanya dihilangkan, tapi aku mau menyimpannya. Keren sekali."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Coba saya lihat. Garisnya rapi, sembuhnya bagus. Bisa saya hilangkan dalam tiga kali kunjungan."
texts["EP4_DAY37_DAY_START4"] = "Tapi nanti tidak ada yang tahu aku pernah jatuh dari pohon. Menimpa adikku."
texts["EP4_DAY37_DAY_START5"] = "Dokter, bagaimana menurut Anda? Jujurlah pada saya."
texts["EP4_DAY37_DAY_START6"] = "Jujur? Itu dagunya dan ceritanya. Kalau dia tidak terganggu, saya akan membiarkannya."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "Tidak adil. Aku juga mau bekas luka!"
texts["EP4_DAY37_DAY_END2"] = "Apa saya baru saja membujuk pasien supaya tidak dirawat? Merevinn, sepertinya saya sakit."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Minggu ini Kakak tiga kali jaga malam. Dia kira saya tidak tahu."
texts["EP4_DAY38_DAY_START2"] = "Wajahnya kelabu, Merevinn. Dia tidak mau mendengarkan saya. Dari dulu tidak pernah."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Saya cuma lewat. Jangan memandang saya seperti itu, kalian berdua."
texts["EP4_DAY38_DAY_START4"] = "Duduklah lima menit, Kak. Itu saja. Lima."
texts["EP4_DAY38_DAY_START5"] = "Kalau saya duduk, saya tidak akan bisa bangun lagi. Jaga sikapmu, Dik."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "Di sekolah mereka memanggil saya ‘Si Bintik’. Kakak mengantar saya ke sana setiap hari sampai mereka berhenti."
texts["EP4_DAY38_DAY_END2"] = "Dan sekarang Anda membantu orang merasa nyaman dengan wajah mereka sendiri. Alasan yang indah."
texts["EP4_DAY38_DAY_END3"] = "Jangan buat saya menangis. Wajah saya jadi belang-belang, padahal saya kepala klinik kulit."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Saya bawakan sesuatu. Saya memanggangnya tadi malam, dengan kedua tangan saya sendiri."
texts["EP4_DAY39_DAY_START2"] = "Kue! Yselle, kamu yang membuat ini? Kamu yang memegang mangkuk, sendok, semuanya?"
texts["EP4_DAY39_DAY_START3"] = "Semuanya. Bentuknya miring, tapi saya sendiri yang memotongnya. Pertama kali sejak kebakaran itu."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Saya tidak menangis. Ini karena nitrogennya. Kabutnya masuk ke mata."
texts["EP4_DAY39_DAY_START5"] = "Meja dinginnya sudah dimatikan, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Saya sudah memutuskan kerutan saya terlihat berwibawa. Apa saya masih boleh datang setiap Senin? Untuk kuenya?"
texts["EP4_DAY39_DAY_START7"] = "Pak Ulvane, Bapak boleh datang setiap Senin selama Bapak mau. Ada kue atau tidak."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "Bekas lukanya masih ada, Dokter. Saya tidak keberatan. Sekarang itu bagian dari diri saya."
texts["EP4_DAY39_DAY_END2"] = "Kalau begitu tugas kita sudah selesai. Terima kasih sudah mengajari saya hal itu, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Hari terakhirmu di klinik saya. Saya bawakan hadiah. Bukan, ini bukan cermin."
texts["EP4_DAY40_DAY_START2"] = "Tas dokter? Haskel, indah sekali. Dan ada nama saya di situ."
texts["EP4_DAY40_DAY_START3"] = "Tas Kakak pernah terbuka di tengah hujan, katanya. Tasmu tidak akan pernah begitu."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Saya datang untuk mengantar Merevinn kembali ke bangsal utama. Dia sudah siap?"
texts["EP4_DAY40_DAY_START5"] = "Belum. Pergi sana. Dia saya ambil."
texts["EP4_DAY40_DAY_START6"] = "Tidak bisa. Saya yang menemukannya lebih dulu."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Hati-hati, Tovin! Jangan lewat tangga depan, esnya keras sekali!"
texts["EP4_DAY40_DAY_END2"] = "Tiga puluh tahun saya lewat tangga ini. Saya hafal setiap anak tangganya... waduh!"
texts["EP4_DAY40_DAY_END3"] = "Dokter Tovin jatuh! Siapa saja, cepat! Jangan digeser!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, jangan bergerak. Lihat saya. Mana yang sakit?"
texts["EP4_DAY40_DAY_END5"] = "Pinggul saya. Dan harga diri saya. Terutama pinggul, kalau mau jujur."
texts["EP4_DAY40_DAY_END6"] = "Kak! Sudah kubilang lewat pintu samping! Sudah seratus kali kubilang!"
texts["EP4_DAY40_DAY_END7"] = "Sepertinya tidak patah, tapi cederanya parah. Dia butuh tandu dan rontgen."
texts["EP4_DAY40_DAY_END8"] = "Dokter Tovin. Anda tidak bekerja sampai pinggul itu sembuh. Berminggu-minggu, bukan berhari-hari."
texts["EP4_DAY40_DAY_END9"] = "Berminggu-minggu? Lalu siapa yang akan mengurus rumah sakit?"
texts["EP4_DAY40_DAY_END10"] = "Rumah sakit ini sudah berjalan sebelum Anda lahir, Dokter Tovin. Sekarang pun akan berjalan."
texts["EP4_DAY40_DAY_END11"] = "Malam ini saya akan menemaninya. Besok juga. Dan kunci mobilnya akan saya sembunyikan."
texts["EP4_DAY40_DAY_END12"] = "Sebenarnya saya sengaja terpeleset. Saya ingin istirahat. Jangan bilang siapa-siapa."
texts["EP4_DAY40_DAY_END13"] = "Cepat sembuh, Tovin. Rumah sakit ini akan terasa sangat besar tanpa Anda."
