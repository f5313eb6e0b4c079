texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Simula ngayon, bukas na ang diagnostics wing: mga pagsusuri, x-ray at laboratoryo sa iisang bubong."
texts["EP2_DAY11_DAY_START2"] = "At sino ang gagawa ng trabaho, Propesor? Ilang buwan nang nagmamakaawa ang laboratoryo ko para sa dagdag na kamay."
texts["EP2_DAY11_DAY_START3"] = "Paano naman ang mga bago kong x-ray couch? Hindi ako puwedeng nasa dalawang kuwarto nang sabay, Propesor!"
texts["EP2_DAY11_DAY_START4"] = "Magsisimula si Doktor Merevinn sa wing ngayong umaga. Makukuha niya ang lahat ng tulong na kailangan niya."
texts["EP2_DAY11_DAY_START5"] = "Kung gayon, puwede siyang magsimula sa pagkuha ng mga sample ko. Sigurado akong matutuwa siya."
texts["EP2_DAY11_DAY_START6"] = "Doktor Peskel. Hindi utusan ninuman si Doktor Merevinn. Ngayon, kayong lahat, magtrabaho na."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Kaya ikaw pala ang bagong doktor. Maligayang pagdating sa laboratoryo ko. Huwag mong gagalawin ang kahit ano sa mga rack sa kaliwa."
texts["EP2_DAY11_DAY_START8"] = "Magandang umaga po, Doktor Peskel. Ano po ang nasa mga rack sa kaliwa?"
texts["EP2_DAY11_DAY_START9"] = "Lahat ng mahalaga. Dito sinusuri ang mga pasyente, tine-test ang mga sample nila at tinitimpla ang gamot nila."
texts["EP2_DAY11_DAY_START10"] = "Kung gayon, ako ang susuri sa kanila, at kayo ang bahala sa iba. Sa tingin ko magkakasundo tayo."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, iha! Halika, tingnan mo: dalawang bagong-bagong x-ray couch, at ako ang hahawak sa mga iyon."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! Akala ko maiiwan ka sa research ward."
texts["EP2_DAY11_DAY_START13"] = "Pinasama ako ng Propesor para bantayan ka. At siya."
texts["EP2_DAY11_DAY_START14"] = "Narinig ko iyon. Sa mga couch kinukunan ang litrato, sa akin dinadala ang mga sample, at walang gagalaw sa mga label ko."
texts["EP2_DAY11_DAY_START15"] = "Exam table, x-ray couch, laboratoryo. Sige. Papasukin na ang unang pasyente!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Apatnapung sample, at ni isang label ay walang mantsa. Ako ay... hindi naman nadismaya."
texts["EP2_DAY11_DAY_END2"] = "Papuri po ba iyon, Doktor Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Obserbasyon iyon. Huwag mong ipa-frame."
texts["EP2_DAY11_DAY_END4"] = "Iyan na ang pinakamabait na nasabi niya kaninuman mula nang magretiro ang lumang mikroskopyo."
texts["EP2_DAY11_DAY_END5"] = "Tatanggapin ko na po iyan. Parehong oras bukas, Doktor Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Alas-siyete sakto. At magdala ka ng sarili mong bolpen. Hindi mo mahihiram ang akin."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Sino ang naglipat ng asul kong rack? Sa tabi ng bintana nakatira ang asul na rack. Doon na iyon nakatira mula pa noon."
texts["EP2_DAY12_DAY_START2"] = "Ako po. Pinaiinit ng araw ang mga sample, kaya inilipat ko sa lilim."
texts["EP2_DAY12_DAY_START3"] = "Ang araw. Pinaiinit. Ang mga sample ko."
texts["EP2_DAY12_DAY_START4"] = "Nagbibilang siya hanggang sampu, iha. Iyan ang ginagawa niya sa halip na sabihing tama ka."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Inilipat ko na sa lilim ang asul na rack. Habambuhay. Dahil sa sarili kong mga dahilan."
texts["EP2_DAY12_DAY_END2"] = "Siyempre po, Doktor Peskel. Napakatalinong mga dahilan."
texts["EP2_DAY12_DAY_END3"] = "Balita ko inaayos mo raw ang laboratoryo ni Peskel, Merevinn. Matapang na babae."
texts["EP2_DAY12_DAY_END4"] = "Isang rack lang, Tovin. Hindi ako baliw. Kumusta ang research ward nang wala ako?"
texts["EP2_DAY12_DAY_END5"] = "Tahimik. Masyadong tahimik. Tinanong ni Ginang Tessaly kung saan napunta ang doktor niya, at sinimangutan ako."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "May pasyente sa couch dalawa na ayaw humiga. Akala ni Ginoong Dorrin, mangangagat ang x-ray."
texts["EP2_DAY13_DAY_START2"] = "Nagmamaneho ako ng trak, Doktor. Makina ang pinagkakatiwalaan ko. Ni manibela wala ang bagay na iyan."
texts["EP2_DAY13_DAY_START3"] = "Isang litrato lang po, Ginoong Dorrin, mas mabilis pa sa kisap-mata. Nasa tabi lang ako ng screen."
texts["EP2_DAY13_DAY_START4"] = "Mas mabilis sa kisap-mata. Sige na nga. Pero hindi ko huhubarin ang bota ko."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Napilayan lang ang pulso ni Ginoong Dorrin. Sa higpit ng kamay niya sa pakikipagkamay, baka ako na ang kailangang ma-x-ray."
texts["EP2_DAY13_DAY_END2"] = "At tinanong niya kung may pulang couch. Para bagay sa trak niya."
texts["EP2_DAY13_DAY_END3"] = "Walang pula sa wing na ito. Sa laboratoryo, ang pula ay nangangahulugang may natapon."
texts["EP2_DAY13_DAY_END4"] = "Noted: walang pula. Isinusulat ko po ang lahat ng tuntunin ninyo sa isang maliit na kuwaderno, Doktor Peskel."
texts["EP2_DAY13_DAY_END5"] = "Mabuti. Unang tuntunin: walang gagalaw sa maliit kong kuwaderno, pati iyon."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Ayaw inumin ng batang si Kesby ang gamot niya. Lasang lumang medyas daw."
texts["EP2_DAY14_DAY_START2"] = "Lasang lumang medyas ang lahat ng gamot. Doon mo malalaman na epektibo."
texts["EP2_DAY14_DAY_START3"] = "Pitong taon pa lang siya, Doktor Peskel. Hindi n'yo ba puwedeng gawing mas masarap ang lasa?"
texts["EP2_DAY14_DAY_START4"] = "Siyentipiko ako, Nars Ilsed, hindi tindahan ng kendi. Papasukin ang susunod na pasyente."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Lasang strawberry! Ginawa ito ng doktor na nakasimangot para lang sa akin."
texts["EP2_DAY14_DAY_END2"] = "Doktor Peskel, nagpaiwan po ba kayo para gumawa ng strawberry syrup para sa isang batang lalaki?"
texts["EP2_DAY14_DAY_END3"] = "Sinusubukan ko ang isang pormula. Nagkataong nasa malapit ang bata. Huwag mong ipagsasabi."
texts["EP2_DAY14_DAY_END4"] = "Huli na, iha. Naikuwento ko na sa lahat, at gusto ng kusina ang recipe."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Party ng staff mamayang gabi, dito sa wing, pagkatapos ng huling pasyente! Dadalhin ni Fennick ang mga ilaw niya."
texts["EP2_DAY15_DAY_START2"] = "Si Fennick? Ang Ginoong Fennick na nasa couch isa noong isang buwan?"
texts["EP2_DAY15_DAY_START3"] = "Siya nga. Inayos natin ang balakang niya, at mula noon libre na niyang inaasikaso ang mga party natin."
texts["EP2_DAY15_DAY_START4"] = "Kapag may kahit isang banderitas na lumapit sa mga rack ko, tapos ang party. Sinasabi ko ito nang may pagmamahal."
texts["EP2_DAY15_DAY_START5"] = "Ngayon ko lang po kayo narinig na nagsabi ng salitang pagmamahal, Doktor Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! Kailangan ng party ng mananayaw, at ikaw iyon ngayong gabi."
texts["EP2_DAY15_DAY_END2"] = "Ako? Halos hindi ko nga masabayan ang tunog ng x-ray."
texts["EP2_DAY15_DAY_END3"] = "Tingnan mo ang sahig. Kapag umilaw ang isang hanay, tapakan mo ang mga bilog ayon sa pagkakasunod ng pag-ilaw!"
texts["EP2_DAY15_DAY_END4"] = "Ang galing! Sa susunod na hanay ang mata."
texts["EP2_DAY15_DAY_END5"] = "Ayan! Likas kang mananayaw!"
texts["EP2_DAY15_DAY_END6"] = "Masakit ang mga paa ko, pero ilang buwan na akong hindi natawa nang ganito."
texts["EP2_DAY15_DAY_END7"] = "O, sino ang susunod? Doktor Peskel, nakita kong tumatapik ang paa n'yo!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Doktor Peskel, apat na raang test tube ang nagamit ng wing na ito noong isang buwan. Apat na raan."
texts["EP2_DAY16_DAY_START2"] = "At limang daan ang gagamitin nito ngayong buwan, Ginoong Norvel. Ipinagpipilitan ng mga pasyente na may dugo sila."
texts["EP2_DAY16_DAY_START3"] = "Doktor Merevinn, baka puwede mong tulungan si Doktor Peskel na maging mas matipid nang kaunti."
texts["EP2_DAY16_DAY_START4"] = "Gagawin ko po ang makakaya ko, Ginoong Norvel. Pero hindi ko rarasyunin ang dugo ninuman."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "May nakita akong isang kahon ng test tube sa bodega sa silong. Isang libo't dalawang daan, mas matanda pa sa akin."
texts["EP2_DAY16_DAY_END2"] = "Hindi napapanis ang salamin. Doktor, nailigtas mo ang badyet ko, at baka pati ang pasensya ko."
texts["EP2_DAY16_DAY_END3"] = "Isang libo't dalawang daang tubo nang walang gastos. Babanggitin ko ito sa report ko."
texts["EP2_DAY16_DAY_END4"] = "Malaking papuri iyan, iha. Kakaunti lang ang binabanggit niya sa mga report niya."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Abala ang mga couch ngayon. Kalahati ng bayan ang nadulas sa nagyeyelong hagdan ng palengke."
texts["EP2_DAY17_DAY_START2"] = "Kung gayon marami tayong babasahing x-ray. Doktor Peskel, mainit na po ba ang lightbox?"
texts["EP2_DAY17_DAY_START3"] = "Luma, sumpungin at walang kapalit ang lightbox. Parang ako."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "Kumukurap ang lightbox! Hindi ko makilala ang buto sa anino sa mga film na ito."
texts["EP2_DAY17_DAY_START5"] = "Tapikin mo ang kaliwang sulok, tapos tingnan ang plug. Nang mariin. Sumusunod iyan sa mariin."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Naayos mo nang hindi hinahampas. Labing-isang taon ko na iyang hinahampas."
texts["EP2_DAY17_DAY_END2"] = "Maluwag po ang plug. Kailangan lang itulak pabalik."
texts["EP2_DAY17_DAY_END3"] = "Labing-isang taon, Doktor Peskel! Ikukuwento ko sa lahat sa oras ng tsaa."
texts["EP2_DAY17_DAY_END4"] = "Nars Ilsed, kung mahalaga sa iyo ang mga x-ray couch mo, wala kang pagkukuwentuhan sa oras ng tsaa."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Ginang Elbet, kama apat, ang nakasulat sa sample na ito. Umuwi si Ginang Elbet noong Martes."
texts["EP2_DAY18_DAY_START2"] = "Naku. Galing ito sa kama lima, mali ang naisulat kong pangalan. Kukuha po agad ako ng bago."
texts["EP2_DAY18_DAY_START3"] = "Gawin mo. At sa susunod, basahin mo nang dalawang beses ang pangalan. Sa pagkakaalam ko, may nagturo na sa iyo niyan."
texts["EP2_DAY18_DAY_START4"] = "Si Tovin po, noong ikalawang araw ko. Pasensya na po. Hindi na mauulit."
texts["EP2_DAY18_DAY_START5"] = "Lahat ay nagkakamali nang isang beses. Ako, dalawa. Huwag mong sasabihin sa nars."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Doktor, iha! Bumalik ako na may dalang biskwit para sa matalinong lalaki sa laboratoryo."
texts["EP2_DAY18_DAY_END2"] = "Hindi ako lalaki ninuman sa laboratoryo. Pero tatanggapin ko ang mga biskwit. Para sa agham."
texts["EP2_DAY18_DAY_END3"] = "Nakangiti po kayo, Doktor Peskel."
texts["EP2_DAY18_DAY_END4"] = "Dahil sa ilaw iyan. Napakaliwanag ng lightbox mula nang ayusin mo."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Doktor Peskel, Doktor Merevinn. Ang wing na ito ang may pinakamaraming pasyenteng natingnan ngayong buwan."
texts["EP2_DAY19_DAY_START2"] = "Salamat, Propesor. Sa laboratoryo siyempre ang malaking bahagi ng karangalan."
texts["EP2_DAY19_DAY_START3"] = "Siyempre. At ang natitira?"
texts["EP2_DAY19_DAY_START4"] = "Kay Merevinn ang natitira. Mabilis siya, maingat siya, at hindi niya ginagalaw ang mga rack ko."
texts["EP2_DAY19_DAY_START5"] = "Merevinn ang tawag niya sa akin. Ilsed, narinig mo ba? Merevinn ang tawag niya sa akin!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Narinig ko, iha. Narinig ng buong wing. Pumalakpak pa si Ginoong Dorrin mula sa couch dalawa."
texts["EP2_DAY19_DAY_END2"] = "Nadulas lang ang dila ko. Bukas, ikaw na ulit ang bagong doktor."
texts["EP2_DAY19_DAY_END3"] = "Siyempre po, Doktor Peskel. Magandang gabi po, Doktor Peskel. Hanggang bukas po, Doktor Peskel."
texts["EP2_DAY19_DAY_END4"] = "Binanggit ni Peskel ang pangalan mo? Dalawampung taon na ako rito, at ang matangkad pa rin ang tawag niya sa akin."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Huling shift ng season! Merevinn, ano ang laman ng malaking bag sa ilalim ng mesa mo?"
texts["EP2_DAY20_DAY_START2"] = "Wala! Mga pasyente, Ilsed. Maraming pasyente. Tingnan mo, may paparating na."
texts["EP2_DAY20_DAY_START3"] = "Kung may malagkit sa bag na iyan, isang metro ang layo niyan sa mga rack ko."
texts["EP2_DAY20_DAY_START4"] = "Walang malagkit, Doktor Peskel. Well, halos wala."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Bago may umuwi, sandali lang! May dala ako para sa bawat isa sa inyo."
texts["EP2_DAY20_DAY_END2"] = "Mga regalo? Sa laboratoryo ko? Kung may glitter, aalis ako."
texts["EP2_DAY20_DAY_END3"] = "Walang glitter, pangako. Pinaramdam n'yo sa akin na parang tahanan ang wing na ito. Hayaan n'yong pasalamatan ko kayo isa-isa."
texts["EP2_DAY20_DAY_END4"] = "Isang bandana! Ngayon, bahala na ang hangin sa laboratoryo ko."
texts["EP2_DAY20_DAY_END5"] = "Sariling tasa, pagkatapos ng apatnapung taon. Pinaiikli ng masarap na tasa ang mahabang gabi."
texts["EP2_DAY20_DAY_END6"] = "Isang libro. Salamat, Doktor Merevinn. Babasahin ko ito sa tren."
texts["EP2_DAY20_DAY_END7"] = "Halaman, para sa akin? Bubuhayin ko ito, pangako! Gaano kadalas ba ito umiinom?"
texts["EP2_DAY20_DAY_END8"] = "Ang paborito kong tsaa! Napapansin mo talaga ang lahat, iha."
texts["EP2_DAY20_DAY_END9"] = "Salamat sa inyong lahat, para sa isang season na hindi ko malilimutan."
texts["EP2_DAY20_DAY_END10"] = "Hindi, Merevinn, kami ang dapat magpasalamat. Ngayon, umuwi ka na, bago pa kita mahanapan ng sample na kukunin."
