texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! Saya sudah dapat pesanmu. Ada apa? Apa ini soal Tovin?"
texts["EP5_DAY1_DAY_START2"] = "Di aula rehabilitasi yang baru, Nak. Ada yang berbunyi bip-bip dan ada yang berteriak-teriak."
texts["EP5_DAY1_DAY_START3"] = "Dan yang berteriak-teriak itu Dokter Tovin."
texts["EP5_DAY1_DAY_START4"] = "Tentu saja. Baru dua minggu turun dari ranjang, dan dia sudah merusak peralatan baru."
texts["EP5_DAY1_DAY_START5"] = "Weylin cuma membelakanginya sebentar untuk mengambil handuk."
texts["EP5_DAY1_DAY_START6"] = "Waktu dia berbalik lagi, Dokter Tovin sudah naik ke mesin jalan yang baru dan memutar tombolnya."
texts["EP5_DAY1_DAY_START7"] = "Sampai ke kecepatan paling tinggi, Nak, untuk membuktikan dia sudah bugar. Sekarang tangannya tidak sampai ke tombol, dia tidak mau melepas pegangannya, dan dia terus memanggil-manggil kamu."
texts["EP5_DAY1_DAY_START8"] = "Lalu Pak Gosswin mencoba menolongnya, tapi jubah mandinya tersangkut di palang dinding. Sekarang mereka berdua terjebak, dan seisi aula menonton."
texts["EP5_DAY1_DAY_START9"] = "Itu salah saya! Penjepit pengamannya saya tinggal di bangku. Saya lari duluan, Dokter Merevinn, saya tahu di mana sakelar merah yang besar itu!"
texts["EP5_DAY1_DAY_START10"] = "Ayo, cepat, kalian berdua! Dan Merevinn, Nak, kalau dia sudah kamu turunkan, jangan memarahinya. Dia baru dua minggu turun dari ranjang. Walaupun kalau kamu memarahinya sedikit, tidak ada yang akan menyalahkanmu."
texts["EP5_DAY1_DAY_START11"] = "Maaf, Peskel, kopi kita harus menunggu. Weylin, tunjukkan sakelar itu! Tovin, bertahanlah, kami datang!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Mati! Dokter Tovin, pegangannya sudah boleh dilepas sekarang. Pelan-pelan. Tolong."
texts["EP5_DAY1_DAY_START13"] = "Semuanya terkendali. Saya cuma menguji kecepatan maksimumnya. Demi ilmu pengetahuan."
texts["EP5_DAY1_DAY_START14"] = "Anda berjalan mundur, Tovin. Weylin, bantu Pak Gosswin keluar dari palang, lalu kita buka aula ini dengan benar."
texts["EP5_DAY1_DAY_START15"] = "Selamat datang di aula rehabilitasi, semuanya! Sepeda, palang, matras, dan saya. Ayo kita mulai bergerak!"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "Hari pertama selesai! Tidak ada yang jatuh. Yah, tidak ada yang jatuh setelah jam sembilan."
texts["EP5_DAY1_DAY_END2"] = "Tolong dicatat, saya sudah mengerjakan semua latihan. Dua kali, karena Weylin salah hitung yang pertama."
texts["EP5_DAY1_DAY_END3"] = "Hitungan saya benar, Dokter Tovin. Anda melewatkan empat."
texts["EP5_DAY1_DAY_END4"] = "Memang begitu, Tovin. Saya melihatnya. Besok Anda kerjakan semuanya, dan tidak ada mesin tanpa Weylin."
texts["EP5_DAY1_DAY_END5"] = "Baik, Dokter. Sejak memutuskan tinggal, kamu jadi suka memerintah."
texts["EP5_DAY1_DAY_END6"] = "Harus ada yang begitu. Pergilah istirahat. Itu perintah dari dokter Anda."
texts["EP5_DAY1_DAY_END7"] = "Dokter Merevinn, boleh saya bertanya? Bagaimana Anda tahu harus berbuat apa, malam waktu dia pingsan itu?"
texts["EP5_DAY1_DAY_END8"] = "Saya tidak tahu, tidak juga. Tangan saya ingat apa yang dia ajarkan. Selamat malam, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Saya sudah menuliskan rencana untuk Anda, Dokter Tovin! Dua belas latihan, berwarna-warni. Yang hijau menyenangkan."
texts["EP5_DAY2_DAY_START2"] = "Tidak ada yang menyenangkan. Dari sini pun saya bisa melihat bola karet besar itu."
texts["EP5_DAY2_DAY_START3"] = "Bola itu untuk keseimbangan! Kenapa keseimbangan hilang setelah lama berbaring? Dari dulu saya penasaran."
texts["EP5_DAY2_DAY_START4"] = "Ototnya lupa, Weylin, begitu juga telinga bagian dalam. Tovin, yang hijau dulu. Tolong."
texts["EP5_DAY2_DAY_START5"] = "Tolong. Sekarang dia bilang tolong kepada saya. Dulu saya yang bilang tolong."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Dokter Merevinn! Kakiku sudah lepas dari gips! Kata Weylin aku harus berjalan setiap hari."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Lihat dirimu! Bangsal anak tidak sama lagi sejak kamu pergi."
texts["EP5_DAY2_DAY_START8"] = "Bapak itu kakek Dokter? Jalannya lebih lambat dari aku. Taruhan, aku bisa mengalahkannya sampai ke jendela."
texts["EP5_DAY2_DAY_START9"] = "Boleh, Nona kecil. Yang kalah jongkok-berdiri sepuluh kali lagi."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Aku menang! Aku menang! Dia harus jongkok-berdiri sepuluh kali!"
texts["EP5_DAY2_DAY_END2"] = "Saya sengaja mengalah. Jangan dicatat, Weylin. Jangan berani-berani mencatatnya."
texts["EP5_DAY2_DAY_END3"] = "Sudah dicatat, Dokter Tovin. Dengan tinta hijau."
texts["EP5_DAY2_DAY_END4"] = "Sepuluh kali jongkok-berdiri, Tovin. Saya yang menghitung. Keras-keras."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Kak! Aku bawa anggur, handuk bersih, dan cermin, supaya Kakak bisa lihat sebaik apa kemajuan Kakak."
texts["EP5_DAY3_DAY_START2"] = "Saya bisa lihat sebaik apa kemajuan saya. Saya berkeringat di atas sepeda yang tidak ke mana-mana."
texts["EP5_DAY3_DAY_START3"] = "Dokter Haskel, mau mencoba sepeda juga? Pengunjung boleh, lho!"
texts["EP5_DAY3_DAY_START4"] = "Dengan celana ini? Yah, demi keluarga. Memangnya sesulit apa?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Kakiku! Merevinn, kakiku tidak terasa! Apa ini wajar?"
texts["EP5_DAY3_DAY_START6"] = "Wajar sekali, setelah tiga menit di tingkat paling berat. Weylin, turunkan tingkatnya."
texts["EP5_DAY3_DAY_START7"] = "Ha! Aduh, sakit. Sudah lama saya tidak tertawa seperti itu, sejak sebelum es itu."
texts["EP5_DAY3_DAY_START8"] = "Dokter Merevinn, tertawa membuat dadanya sakit? Apa itu buruk? Perlu saya hentikan Dokter Haskel?"
texts["EP5_DAY3_DAY_START9"] = "Itu cuma otot-ototnya yang sedang pulih, Weylin. Tertawa itu latihan yang bagus. Biarkan Haskel tetap di sepeda itu."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Aku datang untuk menghibur Kakak, tapi Kakak malah menertawakan aku sepanjang sore."
texts["EP5_DAY3_DAY_END2"] = "Kamu memang menghibur saya, Dik. Datang lagi hari Kamis. Bawa celana itu."
texts["EP5_DAY3_DAY_END3"] = "Sudah berminggu-minggu saya tidak mendengar Anda tertawa, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Jangan terbiasa. Besok saya akan cemberut lagi. Saya punya reputasi yang harus dijaga."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Baru hari ini: papan keseimbangan! Kita berdiri di atasnya, papannya bergoyang, dan kita tidak jatuh. Lihat saya!"
texts["EP5_DAY4_DAY_START2"] = "Waduh... waduh! Saya tidak apa-apa! Tidak apa-apa. Tidak ada yang lihat."
texts["EP5_DAY4_DAY_START3"] = "Semua orang lihat. Para ibu di bangsal bersalin pun lihat."
texts["EP5_DAY4_DAY_START4"] = "Kamu terluka, Weylin? Tidak? Kalau begitu mungkin Tovin bisa menunjukkan caranya."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Hasil darah Dokter Tovin. Saya periksa dua kali, karena saya tidak percaya kabar baik."
texts["EP5_DAY4_DAY_START6"] = "Lalu?"
texts["EP5_DAY4_DAY_START7"] = "Jantungnya membaik. Lebih cepat daripada sopan santunnya. Jangan bilang padanya saya turun sendiri ke sini."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "Itu tadi Peskel? Di bawah sini, jauh dari rak-raknya? Pasti ada yang gawat."
texts["EP5_DAY4_DAY_END2"] = "Semuanya baik, Tovin. Hasil pemeriksaan Anda yang terbaik sejak Anda jatuh."
texts["EP5_DAY4_DAY_END3"] = "Kalau begitu saya coba papannya. Berdiri di dekat saya, Dokter. Jangan terlalu dekat. Cukup dekat."
texts["EP5_DAY4_DAY_END4"] = "Satu menit penuh tanpa bergoyang, Dokter Merevinn! Satu menit! Akan saya tulis di dinding!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "Profesor Ysalt mau turun ke sini bersama Pak Norvel, Nak. Rapikan handuknya, cepat!"
texts["EP5_DAY5_DAY_START2"] = "Dokter Merevinn. Dewan ingin tahu apakah aula ini sepadan dengan sepeda-sepedanya."
texts["EP5_DAY5_DAY_START3"] = "Enam sepeda, dua set palang, dan satu bola karet. Bola itu tidak ada dalam anggaran saya."
texts["EP5_DAY5_DAY_START4"] = "Bola itu hadiah dari Dokter Haskel, Pak Norvel. Mau mencobanya?"
texts["EP5_DAY5_DAY_START5"] = "Tidak. Silakan lanjutkan. Saya akan mengamati."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Anak muda! Saya berjalan ke jendela dan kembali tanpa alat bantu jalan. Bilang ke profesor!"
texts["EP5_DAY5_DAY_START7"] = "Saya lihat, Pak Gosswin. Bagus sekali."
texts["EP5_DAY5_DAY_START8"] = "Kata cucu saya, jalan saya seperti penguin. Tapi penguin yang cepat, ya."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "Aula ini tetap ada, Dokter Merevinn. Sepeda-sepedanya juga. Pak Norvel puas."
texts["EP5_DAY5_DAY_END2"] = "Saya tidak akan sampai bilang puas. Tapi bolanya boleh tetap di sini."
texts["EP5_DAY5_DAY_END3"] = "Dia duduk di atas bola itu waktu dikiranya tidak ada yang melihat, Nak. Aku lihat dia memantul."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Jangan bilang siapa-siapa. Yah... mungkin bilang ke Tovin saja. Pasti dia senang sekali."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Dokter Merevinn, Dokter Tovin tidak mau bangun dari ranjang. Katanya latihannya sia-sia."
texts["EP5_DAY6_DAY_START2"] = "Biar saya bicara dengannya. Tetap bimbing yang lain, Weylin. Kamu pandai soal itu."
texts["EP5_DAY6_DAY_START3"] = "Tiga puluh tahun saya berlari naik turun di lorong-lorong itu. Sekarang naik tiga anak tangga saja saya harus istirahat."
texts["EP5_DAY6_DAY_START4"] = "Tiga minggu lalu Anda belum bisa duduk. Anda yang mengajari saya membaca rekam medis, Tovin. Baca punya Anda sendiri."
texts["EP5_DAY6_DAY_START5"] = "...Naik. Pelan-pelan. Baiklah. Ambilkan tongkat saya. Dan harga diri saya, kalau kamu melihatnya."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Dia mengerjakannya! Semua yang hijau dan dua yang biru! Apa pun yang Anda katakan, berhasil!"
texts["EP5_DAY6_DAY_START7"] = "Jangan bersorak, Nak. Saya mengerjakannya cuma supaya dia berhenti memandang saya seperti itu."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Soal tadi pagi. Saya pasien yang buruk sekali."
texts["EP5_DAY6_DAY_END2"] = "Memang. Selalu. Besok, cobalah jadi pasien yang sedikit kurang buruk."
texts["EP5_DAY6_DAY_END3"] = "Kamu bicara seperti saya. Saya tidak yakin saya suka."
texts["EP5_DAY6_DAY_END4"] = "Anda suka. Anda cuma tidak mau mengakuinya."

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Sudah dengar, Nak? Weylin kelihatan membeli bunga. Dua hari berturut-turut!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, tidak semua hal itu kisah cinta. Mungkin dia memang suka bunga."
texts["EP5_DAY7_DAY_START3"] = "Bunganya untuk aula! Tanaman membantu orang sembuh, saya pernah baca. Apa itu benar, Dokter Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Tidak ada ruginya. Taruh di tempat yang bisa dilihat para pasien, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Lihat, Dokter Merevinn! Tanpa kruk! Aku juga bisa melompat. Lihat aku melompat!"
texts["EP5_DAY7_DAY_START6"] = "Hati-hati, Nona kecil. Melompat itu tingkat lanjut. Saya masih di tingkat berjalan."
texts["EP5_DAY7_DAY_START7"] = "Aku ajari. Begini caranya. Bukan, begini! Salah, tuh."

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "Baiklah, satu ikat untuk gadis di kantin. Jangan bilang ke Suster Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed sudah tahu sebelum kamu sendiri tahu."
texts["EP5_DAY7_DAY_END3"] = "Ini hari terakhirku. Besok aku sudah sekolah lagi. Kakek dokter bakal ingat aku?"
texts["EP5_DAY7_DAY_END4"] = "Tidak ada yang lupa pada orang yang mengalahkannya sampai ke jendela. Sana, pergilah. Berjalan, jangan melompat."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Pagi, Dokter. Lutut saya memberi tahu cuaca, dan hari ini lutut saya menyuruh saya turun ke sini."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Pakai sepeda di sebelah Dokter Tovin! Kalian bisa balapan!"
texts["EP5_DAY8_DAY_START3"] = "Pelan tapi pasti, Nak. Gerobak tua sampai juga. Yang ngebut malah copot rodanya."
texts["EP5_DAY8_DAY_START4"] = "Obrec, Anda sudah bilang begitu sejak saya pertama bekerja di sini."
texts["EP5_DAY8_DAY_START5"] = "Dan saya sudah benar sejak Anda pertama bekerja di sini, Dokter."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Saya tidak bisa mengangkat kaki melewati anak tangga itu, Dokter. Saya terlalu tua untuk tangga."
texts["EP5_DAY8_DAY_START7"] = "Omong kosong. Lihat saya. Tongkat dulu, lalu kaki yang sehat, lalu yang satunya. Sekarang Bapak."
texts["EP5_DAY8_DAY_START8"] = "Saya bisa! Dokter tua itu menunjukkan caranya, dan saya bisa!"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "Hari ini Anda mengajar lagi, Tovin. Saya lihat Anda dengan Pak Gosswin."
texts["EP5_DAY8_DAY_END2"] = "Masa? Kebiasaan lama. Rasanya enak. Rasanya seperti bekerja."
texts["EP5_DAY8_DAY_END3"] = "Dokter yang mengajar adalah dokter yang sedang pulih. Begitu kata ibu saya, dan dia dulu menggosok lantai-lantai ini."
texts["EP5_DAY8_DAY_END4"] = "Dokter Merevinn, boleh saya cerita rahasia? Dia berlatih tanpa tongkat kalau dikiranya tidak ada orang di sini."

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "Weylin sudah cerita. Anda diam-diam berjalan tanpa tongkat, Tovin."
texts["EP5_DAY9_DAY_START2"] = "Anak itu tidak bisa menyimpan apa pun. Ya. Sepuluh langkah, lalu dua puluh. Kemarin, sepanjang aula."
texts["EP5_DAY9_DAY_START3"] = "Sepanjang aula? Kenapa Anda tidak bilang pada saya?"
texts["EP5_DAY9_DAY_START4"] = "Karena saya ingin berjalan menghampirimu dan memberimu kejutan. Sekarang kamu sudah merusaknya."
texts["EP5_DAY9_DAY_START5"] = "Kalau begitu jangan kita rusak untuk orang lain. Besok, setelah sif, di depan mereka semua."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Kejutan? Besok? Serahkan kuenya padaku, Nak. Dan untaian benderanya."
texts["EP5_DAY9_DAY_START7"] = "Aku akan bawa bunga. Yang besar-besar. Dan aku akan berusaha keras tidak menangis. Pasti tidak berhasil."
texts["EP5_DAY9_DAY_START8"] = "Saya gugup sekali, rasanya bisa jatuh dari papan keseimbangan. Lagi."
texts["EP5_DAY9_DAY_START9"] = "Jadi besok saya harus pura-pura takjub? Saya sudah berlatih memasang muka itu di laboratorium."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Satu latihan lagi, Weylin. Sepanjang aula, pergi dan kembali. Jangan bantu saya."
texts["EP5_DAY9_DAY_END2"] = "Tidak akan. Saya cuma berjalan di samping Anda. Dekat sekali. Dengan tangan terentang."
texts["EP5_DAY9_DAY_END3"] = "Dia berhasil, Weylin. Pergi dan kembali, dan tidak sekali pun dia melihat ke bawah."
texts["EP5_DAY9_DAY_END4"] = "Tentu tidak. Saya melihat ke pintu. Besok seisi rumah sakit akan masuk lewat pintu itu."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Untaian bendera sudah terpasang, kue sudah di meja, dan semua harus bersikap sebaik-baiknya! Yah, hampir semua."
texts["EP5_DAY10_DAY_START2"] = "Saya akan bersikap baik kalau latihan saya sudah selesai. Yang terakhir, Weylin. Buat jadi berarti."
texts["EP5_DAY10_DAY_START3"] = "Hari biasa, semuanya. Pasien dulu, kejutannya nanti. Ayo kita mulai."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Dokter, kemarin saya berjalan ke halte bus dan kembali. Istri saya menangis. Lalu dia menyuruh saya mengulanginya."
texts["EP5_DAY10_DAY_START5"] = "Hebat sekali, Pak Gosswin. Teruskan, sedikit lebih jauh setiap minggu."
texts["EP5_DAY10_DAY_START6"] = "Mereka semua datang, Nak. Profesor Ysalt juga. Dan dia memakai bros. Bros!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "Pasien terakhir sudah pulang. Pintu sudah ditutup? Semua sudah masuk? Dokter Tovin, silakan kapan pun Anda siap."
texts["EP5_DAY10_DAY_END2"] = "Semua sudah di sini? Peskel, letakkan sampel itu dan berdirilah di sebelah Haskel."
texts["EP5_DAY10_DAY_END3"] = "Saya membawanya untuk berjaga-jaga kalau ini makan waktu lama. Sekarang saya sadar itu keliru."
texts["EP5_DAY10_DAY_END4"] = "Ssst! Dia berdiri! Aduh, aku sudah menangis, padahal dia belum melangkah sekali pun."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Tolong pegang tongkat saya. Saya tidak akan memerlukannya."
texts["EP5_DAY10_DAY_END6"] = "Anda yakin? Saya ada di sini, Tovin. Saya tidak akan membiarkan Anda jatuh."
texts["EP5_DAY10_DAY_END7"] = "Kamu memang tidak pernah. Justru itu. Sekarang mundurlah. Lebih jauh. Sampai ke pintu."
texts["EP5_DAY10_DAY_END8"] = "Kaki kiri... kaki kanan... Jangan lihat ke bawah, Dokter Tovin, lihat dia!"
texts["EP5_DAY10_DAY_END9"] = "Mantap seperti jam tua. Nah, dia berjalan."
texts["EP5_DAY10_DAY_END10"] = "Saya pernah melihat bayi melangkah pertama kali dengan lebih sedikit keributan, Tovin. Tapi jarang yang lebih berani."
texts["EP5_DAY10_DAY_END11"] = "Setengah jalan. Aula ini lebih panjang daripada kelihatannya. Siapa yang membangunnya sepanjang ini?"
texts["EP5_DAY10_DAY_END12"] = "Dewan, Dokter Tovin. Sudah ada dalam anggaran. Teruslah berjalan."
texts["EP5_DAY10_DAY_END13"] = "Tenang, Dokter Tovin. Tidak usah terburu-buru. Kita punya waktu semalaman."
texts["EP5_DAY10_DAY_END14"] = "Sepuluh langkah lagi. Sembilan. Anda bisa. Delapan..."
texts["EP5_DAY10_DAY_END15"] = "Jangan menghitungkan untuk saya, Dokter. Saya masih bisa menghitung. Tujuh, enam, lima..."
texts["EP5_DAY10_DAY_END16"] = "Empat, tiga, dua..."
texts["EP5_DAY10_DAY_END17"] = "Satu! Aduh, dia sampai! Dia sampai, Nak!"
texts["EP5_DAY10_DAY_END18"] = "Sepanjang aula, dan tidak goyah sedikit pun. Berikan tongkat saya kepada Weylin, Merevinn. Untuk pak tua keras kepala berikutnya."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Anda berjalan. Anda benar-benar berjalan."
texts["EP5_DAY10_DAY_END20"] = "Kak! Sini! Eh, jangan, aku saja yang ke sana. Kakak sudah cukup berjalan untuk malam ini."
texts["EP5_DAY10_DAY_END21"] = "Sebagai catatan, saya tidak pernah meragukannya. Saya cuma menulis beberapa catatan untuk berjaga-jaga kalau saya keliru."
texts["EP5_DAY10_DAY_END22"] = "Dokter Tovin. Kalau Anda sudah siap, dan tidak sehari pun lebih cepat, bangsal Anda akan menunggu Anda."
texts["EP5_DAY10_DAY_END23"] = "Terima kasih, Profesor. Saya akan kembali. Lebih lambat daripada dulu, dan lebih cepat daripada yang diinginkan Merevinn."
texts["EP5_DAY10_DAY_END24"] = "Formulir untuk kembalinya Anda sudah saya siapkan. Cuma sebelas halaman."
texts["EP5_DAY10_DAY_END25"] = "Jangan kuesioner itu lagi! Siapa saja, sembunyikan pulpen orang itu."
texts["EP5_DAY10_DAY_END26"] = "Hari yang baik, ini. Yang penting bukan bagaimana kita jatuh, tapi bagaimana kita bangkit lagi."
texts["EP5_DAY10_DAY_END27"] = "Kue, semuanya. Weylin, letakkan pisau itu sebelum kamu melukai diri sendiri."
texts["EP5_DAY10_DAY_END28"] = "Dokter Merevinn, satu pertanyaan lagi? Menurut Anda, Anda akan tinggal di sini untuk selamanya?"
texts["EP5_DAY10_DAY_END29"] = "Sepertinya begitu, Weylin. Suatu malam yang hujan saya mampir di sini untuk isi bensin, dan saya menemukan kalian semua."
texts["EP5_DAY10_DAY_END30"] = "Dia melihat seorang pria tergeletak di dekat pompa dan berhenti, padahal dia bisa saja terus melaju. Saat itu saya tahu dia seorang dokter."
texts["EP5_DAY10_DAY_END31"] = "Sudah, sudah, aku tidak bisa menangis lagi, sapu tanganku sudah habis!"
texts["EP5_DAY10_DAY_END32"] = "Pakai punya saya. Steril. Jangan bilang siapa-siapa saya membawa cadangan."
texts["EP5_DAY10_DAY_END33"] = "Kalau begitu, mari bersulang. Untuk Dokter Tovin, yang berdiri di atas kakinya sendiri, dan untuk Dokter Merevinn, yang memilih tinggal."
texts["EP5_DAY10_DAY_END34"] = "Untuk Dokter Tovin dan Merevinn! Dan untuk kita semua, yang sabar menghadapi mereka berdua."
texts["EP5_DAY10_DAY_END35"] = "Terima kasih, Merevinn. Untuk pom bensin itu, untuk bangsal-bangsal, untuk lantai lorong itu. Untuk semuanya."
texts["EP5_DAY10_DAY_END36"] = "Terima kasih, Tovin. Anda menemukan saya di malam yang hujan, dan saya menemukan rumah saya. Nah, siapa yang mau kue?"
