texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Mulai hari ini sayap diagnostik dibuka: pemeriksaan, rontgen, dan laboratorium di bawah satu atap."
texts["EP2_DAY11_DAY_START2"] = "Lalu siapa yang akan mengerjakannya, Profesor? Sudah berbulan-bulan laboratorium saya memohon tambahan tenaga."
texts["EP2_DAY11_DAY_START3"] = "Bagaimana dengan dipan rontgen saya yang baru? Saya tidak bisa berada di dua ruangan sekaligus, Profesor!"
texts["EP2_DAY11_DAY_START4"] = "Dokter Merevinn mulai bertugas di sayap ini pagi ini. Dia akan mendapat semua bantuan yang dia perlukan."
texts["EP2_DAY11_DAY_START5"] = "Kalau begitu dia bisa mulai dengan mengambilkan sampel-sampel saya. Saya yakin dia akan senang sekali."
texts["EP2_DAY11_DAY_START6"] = "Dokter Peskel. Dokter Merevinn bukan pesuruh siapa pun. Sekarang, kalian semua, kembali bekerja."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Jadi Anda dokter baru itu. Selamat datang di laboratorium saya. Jangan sentuh apa pun di rak sebelah kiri."
texts["EP2_DAY11_DAY_START8"] = "Selamat pagi, Dokter Peskel. Memangnya ada apa di rak sebelah kiri?"
texts["EP2_DAY11_DAY_START9"] = "Segala yang penting. Di sini pasien diperiksa, sampel mereka diuji, dan obat mereka diracik."
texts["EP2_DAY11_DAY_START10"] = "Kalau begitu saya yang memeriksa, Anda yang mengurus sisanya. Saya rasa kita akan akur."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, Nak! Sini, lihat: dua dipan rontgen baru, dan sayalah yang mengurusnya."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! Saya kira kamu tetap di bangsal riset."
texts["EP2_DAY11_DAY_START13"] = "Profesor mengirim saya ke sini untuk mengawasimu. Dan mengawasi dia."
texts["EP2_DAY11_DAY_START14"] = "Saya dengar itu. Foto diambil di dipan, sampel dibawa ke saya, dan tidak ada yang menyentuh label saya."
texts["EP2_DAY11_DAY_START15"] = "Meja periksa, dipan rontgen, laboratorium. Baiklah. Silakan masuk, pasien pertama!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Empat puluh sampel, dan tidak satu label pun luntur. Saya... tidak kecewa."
texts["EP2_DAY11_DAY_END2"] = "Apa itu pujian, Dokter Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Itu pengamatan. Jangan dibingkai."
texts["EP2_DAY11_DAY_END4"] = "Itu kalimat paling manis yang dia ucapkan kepada siapa pun sejak mikroskop lama pensiun."
texts["EP2_DAY11_DAY_END5"] = "Kalau begitu saya terima. Besok jam yang sama, Dokter Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Jam tujuh tepat. Dan bawa pulpen sendiri. Anda tidak akan meminjam punya saya."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Siapa yang memindahkan rak biru saya? Rak biru tempatnya di dekat jendela. Dari dulu tempatnya di dekat jendela."
texts["EP2_DAY12_DAY_START2"] = "Saya. Sinar matahari menghangatkan sampelnya, jadi saya pindahkan ke tempat teduh."
texts["EP2_DAY12_DAY_START3"] = "Sinar matahari. Menghangatkan. Sampel saya."
texts["EP2_DAY12_DAY_START4"] = "Dia sedang menghitung sampai sepuluh, Nak. Begitulah caranya bilang kamu benar."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Rak biru sudah saya pindahkan ke tempat teduh. Untuk selamanya. Dengan alasan saya sendiri."
texts["EP2_DAY12_DAY_END2"] = "Tentu, Dokter Peskel. Alasan yang sangat bijak."
texts["EP2_DAY12_DAY_END3"] = "Kudengar kamu mengatur ulang laboratorium Peskel, Merevinn. Berani sekali."
texts["EP2_DAY12_DAY_END4"] = "Cuma satu rak, Tovin. Saya tidak gila. Bagaimana bangsal riset tanpa saya?"
texts["EP2_DAY12_DAY_END5"] = "Sepi. Terlalu sepi. Bu Tessaly bertanya ke mana dokternya pergi, lalu cemberut kepada saya."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Di dipan dua ada pasien yang tidak mau berbaring. Pak Dorrin mengira mesin rontgen itu bisa menggigit."
texts["EP2_DAY13_DAY_START2"] = "Saya sopir truk, Dokter. Saya percaya pada mesin. Benda itu setirnya saja tidak punya."
texts["EP2_DAY13_DAY_START3"] = "Cuma satu foto, Pak Dorrin, lebih cepat dari kedipan mata. Saya ada tepat di balik layar."
texts["EP2_DAY13_DAY_START4"] = "Lebih cepat dari kedipan mata. Baiklah. Tapi sepatu bot saya tidak saya lepas."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Pergelangan tangan Pak Dorrin cuma keseleo. Dia menjabat tangan saya kuat sekali, mungkin saya yang perlu dirontgen."
texts["EP2_DAY13_DAY_END2"] = "Dan dia bertanya apa dipannya ada yang warna merah. Supaya serasi dengan truknya."
texts["EP2_DAY13_DAY_END3"] = "Tidak ada yang berwarna merah di sayap ini. Di laboratorium, merah berarti ada yang tumpah."
texts["EP2_DAY13_DAY_END4"] = "Dicatat: tidak ada merah. Semua aturan Anda saya tulis di buku kecil, Dokter Peskel."
texts["EP2_DAY13_DAY_END5"] = "Bagus. Aturan pertama: tidak ada yang boleh menyentuh buku kecil saya juga."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Kesby kecil tidak mau minum obatnya. Katanya rasanya seperti kaus kaki bekas."
texts["EP2_DAY14_DAY_START2"] = "Semua obat rasanya seperti kaus kaki bekas. Dari situ kita tahu obatnya manjur."
texts["EP2_DAY14_DAY_START3"] = "Dia baru tujuh tahun, Dokter Peskel. Tidak bisakah rasanya dibuat lebih enak?"
texts["EP2_DAY14_DAY_START4"] = "Saya ilmuwan, Suster Ilsed, bukan toko permen. Panggil pasien berikutnya."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Rasanya stroberi! Dokter yang mukanya galak itu membuatnya khusus untukku."
texts["EP2_DAY14_DAY_END2"] = "Dokter Peskel, Anda lembur untuk membuat sirup stroberi bagi satu anak kecil?"
texts["EP2_DAY14_DAY_END3"] = "Saya sedang menguji sebuah formula. Kebetulan anak itu ada di dekat situ. Jangan bilang siapa-siapa."
texts["EP2_DAY14_DAY_END4"] = "Terlambat, Nak. Saya sudah bilang ke semua orang, dan dapur minta resepnya."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Pesta staf malam ini, di sayap ini, setelah pasien terakhir! Fennick akan membawa lampu-lampunya."
texts["EP2_DAY15_DAY_START2"] = "Fennick? Pak Fennick yang bulan lalu berbaring di dipan satu?"
texts["EP2_DAY15_DAY_START3"] = "Betul, dia. Kita sembuhkan pinggulnya, dan sejak itu dia mengurus pesta kita dengan gratis."
texts["EP2_DAY15_DAY_START4"] = "Kalau satu pita hias saja mendekati rak saya, pestanya bubar. Saya mengatakan ini dengan sayang."
texts["EP2_DAY15_DAY_START5"] = "Baru kali ini saya mendengar Anda mengucapkan kata sayang, Dokter Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! Pesta ini butuh penari, dan malam ini penarinya kamu."
texts["EP2_DAY15_DAY_END2"] = "Saya? Mengikuti irama bunyi mesin rontgen saja saya hampir tidak bisa."
texts["EP2_DAY15_DAY_END3"] = "Perhatikan lantainya. Kalau satu baris menyala, injak titik-titiknya sesuai urutan nyalanya!"
texts["EP2_DAY15_DAY_END4"] = "Bagus sekali! Perhatikan baris berikutnya."
texts["EP2_DAY15_DAY_END5"] = "Begitu! Kamu berbakat!"
texts["EP2_DAY15_DAY_END6"] = "Kaki saya pegal, tapi sudah berbulan-bulan saya tidak tertawa seperti ini."
texts["EP2_DAY15_DAY_END7"] = "Nah, siapa berikutnya? Dokter Peskel, saya lihat kaki Anda ikut mengetuk!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Dokter Peskel, sayap ini memakai empat ratus tabung reaksi bulan lalu. Empat ratus."
texts["EP2_DAY16_DAY_START2"] = "Dan bulan ini akan memakai lima ratus, Pak Norvel. Pasien bersikeras punya darah."
texts["EP2_DAY16_DAY_START3"] = "Dokter Merevinn, barangkali Anda bisa membantu Dokter Peskel supaya sedikit lebih hemat."
texts["EP2_DAY16_DAY_START4"] = "Akan saya usahakan, Pak Norvel. Tapi saya tidak akan menjatah darah siapa pun."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "Saya menemukan sekotak tabung reaksi di gudang bawah tanah. Seribu dua ratus buah, lebih tua daripada saya."
texts["EP2_DAY16_DAY_END2"] = "Kaca tidak bisa basi. Dokter, Anda sudah menyelamatkan anggaran saya, dan mungkin juga kesabaran saya."
texts["EP2_DAY16_DAY_END3"] = "Seribu dua ratus tabung tanpa biaya. Akan saya sebutkan dalam laporan saya."
texts["EP2_DAY16_DAY_END4"] = "Itu pujian besar, Nak. Sedikit sekali hal yang dia sebutkan dalam laporannya."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Dipan-dipan ramai hari ini. Separuh kota terpeleset di tangga pasar yang licin karena es."
texts["EP2_DAY17_DAY_START2"] = "Berarti banyak foto rontgen yang harus dibaca. Dokter Peskel, kotak lampunya sudah panas?"
texts["EP2_DAY17_DAY_START3"] = "Kotak lampu itu tua, gampang ngambek, dan tak tergantikan. Mirip saya."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "Kotak lampunya berkedip-kedip! Di film ini saya tidak bisa membedakan tulang dari bayangan."
texts["EP2_DAY17_DAY_START5"] = "Ketuk sudut kirinya, lalu periksa stekernya. Dengan tegas. Dia menurut kalau diperlakukan tegas."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Anda memperbaikinya tanpa memukulnya. Sudah sebelas tahun saya memukulnya."
texts["EP2_DAY17_DAY_END2"] = "Stekernya longgar. Cuma perlu didorong masuk lagi."
texts["EP2_DAY17_DAY_END3"] = "Sebelas tahun, Dokter Peskel! Akan saya ceritakan ke semua orang waktu minum teh."
texts["EP2_DAY17_DAY_END4"] = "Suster Ilsed, kalau Anda sayang pada dipan rontgen Anda, Anda tidak akan menceritakannya kepada siapa pun."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Sampel ini bertuliskan Bu Elbet, tempat tidur empat. Bu Elbet sudah pulang hari Selasa."
texts["EP2_DAY18_DAY_START2"] = "Aduh. Ini dari tempat tidur lima, saya salah menulis nama. Saya ambil sampel baru sekarang juga."
texts["EP2_DAY18_DAY_START3"] = "Silakan. Dan lain kali, baca namanya dua kali. Rasanya ada yang pernah mengajari Anda itu."
texts["EP2_DAY18_DAY_START4"] = "Tovin, di hari kedua saya. Maaf. Tidak akan terulang lagi."
texts["EP2_DAY18_DAY_START5"] = "Semua orang pernah sekali. Saya dua kali. Jangan bilang ke suster."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Dokter, Sayang! Saya kembali membawa biskuit untuk bapak pintar di laboratorium itu."
texts["EP2_DAY18_DAY_END2"] = "Saya bukan bapak siapa-siapa di laboratorium. Tapi biskuitnya saya terima. Demi ilmu pengetahuan."
texts["EP2_DAY18_DAY_END3"] = "Anda tersenyum, Dokter Peskel."
texts["EP2_DAY18_DAY_END4"] = "Itu karena cahayanya. Kotak lampu itu terang sekali sejak Anda memperbaikinya."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Dokter Peskel, Dokter Merevinn. Bulan ini sayap ini melayani pasien lebih banyak daripada bagian lain mana pun."
texts["EP2_DAY19_DAY_START2"] = "Terima kasih, Profesor. Sebagian besar jasanya tentu milik laboratorium."
texts["EP2_DAY19_DAY_START3"] = "Tentu. Dan sisanya?"
texts["EP2_DAY19_DAY_START4"] = "Sisanya milik Merevinn. Dia cekatan, dia teliti, dan dia tidak mengusik rak saya."
texts["EP2_DAY19_DAY_START5"] = "Dia memanggil saya Merevinn. Ilsed, kamu dengar? Dia memanggil saya Merevinn!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Saya dengar, Nak. Seluruh sayap dengar. Pak Dorrin sampai bertepuk tangan dari dipan dua."
texts["EP2_DAY19_DAY_END2"] = "Itu keseleo lidah. Besok Anda kembali jadi dokter baru."
texts["EP2_DAY19_DAY_END3"] = "Tentu, Dokter Peskel. Selamat malam, Dokter Peskel. Sampai besok, Dokter Peskel."
texts["EP2_DAY19_DAY_END4"] = "Peskel menyebut namamu? Dua puluh tahun saya bekerja di sini, dan dia masih memanggil saya si jangkung."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Sif terakhir musim ini! Merevinn, apa isi tas besar di bawah mejamu itu?"
texts["EP2_DAY20_DAY_START2"] = "Bukan apa-apa! Pasien, Ilsed. Banyak pasien. Lihat, itu ada yang datang."
texts["EP2_DAY20_DAY_START3"] = "Kalau tas itu berisi sesuatu yang lengket, jauhkan satu meter dari rak saya."
texts["EP2_DAY20_DAY_START4"] = "Tidak ada yang lengket, Dokter Peskel. Yah, hampir tidak ada."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Sebelum ada yang pulang, tunggu! Saya membawa sesuatu untuk kalian masing-masing."
texts["EP2_DAY20_DAY_END2"] = "Hadiah? Di laboratorium saya? Kalau ada gliternya, saya pergi."
texts["EP2_DAY20_DAY_END3"] = "Tidak ada gliter, saya janji. Kalian membuat sayap ini terasa seperti rumah. Izinkan saya berterima kasih satu per satu."
texts["EP2_DAY20_DAY_END4"] = "Syal! Sekarang angin di laboratorium saya boleh berbuat semaunya."
texts["EP2_DAY20_DAY_END5"] = "Cangkir milik sendiri, setelah empat puluh tahun. Secangkir yang enak membuat malam terasa pendek."
texts["EP2_DAY20_DAY_END6"] = "Sebuah buku. Terima kasih, Dokter Merevinn. Akan saya baca di kereta."
texts["EP2_DAY20_DAY_END7"] = "Tanaman, untuk saya? Akan saya jaga supaya tetap hidup, janji! Berapa kali dia minum?"
texts["EP2_DAY20_DAY_END8"] = "Teh kesukaan saya! Kamu memang memperhatikan segalanya, Nak."
texts["EP2_DAY20_DAY_END9"] = "Terima kasih, kalian semua, untuk musim yang tidak akan saya lupakan."
texts["EP2_DAY20_DAY_END10"] = "Tidak, Merevinn, kamilah yang berterima kasih. Sekarang pulanglah, sebelum saya menemukan sampel untuk kamu ambil."
