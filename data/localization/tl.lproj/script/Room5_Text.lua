texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Ikaw siguro si Doktor Merevinn. Ako si Ostrand, ang komadrona. Ingat sa kunang iyan, nangangagat ng bukung-bukong."
texts["EP5_DAY41_DAY_START2"] = "Ikinagagalak ko po kayong makilala. Sabi ni Ilsed, kalahati raw ng bayan ang napaanak ninyo."
texts["EP5_DAY41_DAY_START3"] = "Higit pa sa kalahati, iha. Siya ang nagpaanak sa akin, sa dalawa kong anak, at sa mayor."
texts["EP5_DAY41_DAY_START4"] = "Ang mayor ang pinakamaingay. Hanggang ngayon. O sige: mga kama sa tabi ng dingding, timbangan sa tabi ng pinto."
texts["EP5_DAY41_DAY_START5"] = "Ang tahimik dito pagkagaling sa skin clinic. Walang nagpapaliit ng ilong."
texts["EP5_DAY41_DAY_START6"] = "Tahimik hanggang alas-diyes. Pagkatapos darating ang mga nanay, at bawat isa may tanong."
texts["EP5_DAY41_DAY_START7"] = "May balita ka ba kay Doktor Tovin, iha? Ayaw raw niyang padalhan kahit ng sabaw ng kapitbahay."
texts["EP5_DAY41_DAY_START8"] = "Isang sulat. Balakang, ayos. Yelo, bastos. Magsipag. Para kay Tovin, mahabang liham na iyan."
texts["EP5_DAY41_DAY_START9"] = "Si Tovin ang pinakamasamang pasyenteng nagkaroon ang ward na ito, at bumibisita lang siya noon."
texts["EP5_DAY41_DAY_START10"] = "Huwag mo siyang alalahanin, iha. Ang ultrasound ang alalahanin mo. Mas matanda pa iyon sa akin."
texts["EP5_DAY41_DAY_START11"] = "Ipinapakita sa atin ng ultrasound ang sanggol. Gel, probe, at igalaw nang marahan, na parang hinahaplos ang pusa."
texts["EP5_DAY41_DAY_START12"] = "At ang mga banig sa sulok? Para po ba iyan sa pag-idlip ng staff?"
texts["EP5_DAY41_DAY_START13"] = "Para iyan sa yoga. Paghinga at pag-unat para sa mga nanay. Ikaw ang mangunguna kasama ko."
texts["EP5_DAY41_DAY_START14"] = "Ako? Mangunguna sa yoga? Halos hindi ko nga maabot ang mga tuhod ko."
texts["EP5_DAY41_DAY_START15"] = "Hindi rin kaya ng mga nanay, iha. Iyon nga ang punto."
texts["EP5_DAY41_DAY_START16"] = "Tinitimbang, sinusuri at pinakikinggan ang bawat nanay dito. Walang naghihintay nang mag-isa sa ward ko."
texts["EP5_DAY41_DAY_START17"] = "Tinitimbang, sinusuri, pinakikinggan, hindi kailanman mag-isa. Tatandaan ko po."
texts["EP5_DAY41_DAY_START18"] = "Nasa mesa ako kasama ang mga form. Sumigaw ka kapag may tumunog na hindi dapat."
texts["EP5_DAY41_DAY_START19"] = "Ngayon, ang una mong trabaho. Nasa mga upuan sa waiting area ang mag-asawang Varrado. Unang anak, unang bisita."
texts["EP5_DAY41_DAY_START20"] = "Dalhin mo si Ginang Varrado sa timbangan, tapos sa kama. Susunod sa iyo ang asawa niya. Nang malapitan."
texts["EP5_DAY41_DAY_START21"] = "Sa timbangan, tapos sa kama. Kaya ko iyan."
texts["EP5_DAY41_DAY_START22"] = "Sige na, iha. At ngitian mo ang asawa. Mukhang hihimatayin na siya."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "Normal lang po ba na ganito siya kakalmado, Doktor? Hindi na ako nakakatulog mula pa noong Marso."
texts["EP5_DAY41_DAY_START24"] = "Normal na normal. Kailangang may isa sa inyong kalmado, at kadalasan iyon ang nagdadala ng sanggol."
texts["EP5_DAY41_DAY_START25"] = "Tatlong beses na niyang pininturahan ang kuwarto ng bata. Dilaw, tapos berde, tapos dilaw ulit."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Hindi masama para sa unang araw. Walang hinimatay, kahit si Ginoong Varrado."
texts["EP5_DAY41_DAY_END2"] = "Dadalhan ko ng sabaw si Doktor Tovin mamayang gabi, gusto man niya o hindi."
texts["EP5_DAY41_DAY_END3"] = "Sabihin mong nami-miss siya ng ward. Ay, teka. Sabihin mong kontrolado ko ang lahat."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "Unang scan ni Ginang Varrado ngayong umaga. Ikaw ang hahawak ng probe, Doktor. Ako ang hahawak kay Ginoong Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, probe, marahan... Ayan. Ang maliit na kislap na iyan ang tibok ng puso."
texts["EP5_DAY42_DAY_START3"] = "Oh! Ang bilis! Ganyan po ba talaga kabilis?"
texts["EP5_DAY42_DAY_START4"] = "Mas mabilis kaysa sa inyo, at mas mabagal kaysa sa asawa ninyo kanina. Perpekto ang lahat."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Apatnapung beses kong ipina-print ang litrato. May isa na sa ref ng nanay ko."
texts["EP5_DAY42_DAY_END2"] = "Inubos ni Doktor Tovin ang lahat ng sabaw ko, iha. Tapos sinabi niyang masyadong makapal ang hiwa ko ng karot."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Nakalatag na ang mga banig, naghihintay na ang mga nanay, at ikaw ang mangunguna sa klase ngayon, Doktor."
texts["EP5_DAY43_DAY_START2"] = "Nagpraktis ako kagabi. Dalawang beses. Isang beses lang akong nahulog sa sofa."
texts["EP5_DAY43_DAY_START3"] = "Sasali ako sa likod. Ilang taon nang humihingi ng ganito ang mga tuhod ko."
texts["EP5_DAY43_DAY_START4"] = "Hinga papasok sa ilong, palabas sa bibig... Ilsed, pinipigil mo ang hininga mo."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Baka hindi na ako makatayo kailanman. Iwan n'yo na ako rito sa banig at sabihin sa mga anak ko na naging matapang ako."
texts["EP5_DAY43_DAY_END2"] = "Masyado kang mabilis magsalita kapag nangunguna, Doktor. Hindi nagmamadali ang mga sanggol, at hindi rin ang mga nanay nila."
texts["EP5_DAY43_DAY_END3"] = "Mas mabagal. Noted. Bukas, hihinga muna ako bago magsalita."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Nagpadala si Ginoong Norvel ng bagong questionnaire. Labing-isang pahina, para sa bawat nanay, bago ang scan niya."
texts["EP5_DAY44_DAY_START2"] = "Labing-isang pahina? Nakapanganak na ang kalahati sa kanila bago umabot sa pahina anim."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "Naipit ang questionnaire desk! Stuck ang drawer, at nasa loob ang lahat ng form!"
texts["EP5_DAY44_DAY_START4"] = "Kung gayon, bubuksan ko. Ostrand, mapapakalma n'yo po ba ang lahat nang isang minuto?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Ayan! May nakatuping form na naipit sa riles. Pahina labing-isa, siyempre."
texts["EP5_DAY44_DAY_START6"] = "Sasabihin ko kay Ginoong Norvel na sinira ng questionnaire niya ang muwebles. Ipagmamalaki niya iyon nang husto."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Hindi ka nataranta. Mabuti. Kailangan ng bawat ward ng isang taong hindi natataranta."
texts["EP5_DAY44_DAY_END2"] = "Malaking balita, iha! Babalik bukas si Doktor Tovin. May tungkod!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Huwag kayong sabay-sabay tumitig. Tungkod ito, hindi korona."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Bumalik ka! Dapat ka na bang bumalik? Mukha kang pagod."
texts["EP5_DAY45_DAY_START3"] = "Nadulas ako sa yelo, Merevinn. Nagkabati na kami ng yelo. Ngayon, nasaan na tayo?"
texts["EP5_DAY45_DAY_START4"] = "Nasa ward kita, Tovin, kung saan uupo ka kapag sinabi kong umupo ka. Ang saya kitang makita."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Ikaw pa rin ang namamahala rito, nakikita ko. Manonood lang ako. Nang tahimik."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Apat na beses kang umupo ngayon. Binilang ko."
texts["EP5_DAY45_DAY_END2"] = "Dinadahan-dahan ko lang. Bago kong libangan iyan. Iyan at ang pagkatumba."
texts["EP5_DAY45_DAY_END3"] = "Namumutla ang paligid ng bibig niya, Doktor. Bantayan mo siya, dahil hindi niya babantayan ang sarili niya."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "May sulat ka, iha! Malaking sobre na may tatak ng ospital sa lungsod. Pormal na pormal."
texts["EP5_DAY46_DAY_START2"] = "Para sa akin? Ah... salamat, Ilsed. Mamaya ko na babasahin."
texts["EP5_DAY46_DAY_START3"] = "Hayaan mo na siya, Ilsed. Merevinn, naghihintay ang mga nanay. At gusto ng tuhod ko ng upuan."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, mas paika-ika ka kaysa kahapon. Patingin ako ng balakang na iyan."
texts["EP5_DAY46_DAY_END2"] = "Ayos ang balakang ko. Ang pride ko ang may pasa. Umuwi ka na, Merevinn. Matulog ka."
texts["EP5_DAY46_DAY_END3"] = "Isang fellowship sa ospital sa lungsod... Gusto nila ako. Paano ko sasabihin sa kanila? Paano ko sasabihin sa kanya?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Ako na ang gagawa ng mga scan. Huwag mo akong tingnan nang ganyan, kaya kong humawak ng probe nang nakaupo."
texts["EP5_DAY47_DAY_START2"] = "Kung gayon, umupo ka. Nang maayos. Sa upuan, hindi sa gilid ng kama."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "Sira ang disinfection table! Gumagawa na naman ito ng nakakakilabot na ingay!"
texts["EP5_DAY47_DAY_START4"] = "Diyan ka lang sa upuan, Tovin. Ako ang mag-aayos. Ostrand, kayo muna po sa ward?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Tapos na. Maluwag na hose. Tovin? Hinihingal ka, at nanonood ka lang naman."
texts["EP5_DAY47_DAY_START6"] = "Nakakapagod kang panoorin habang nagtatrabaho. Balik sa mga nanay, Doktor."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Namutla ka nang tumayo ka, Tovin. Hindi ito ang balakang, ano?"
texts["EP5_DAY47_DAY_END2"] = "Balakang ito. At ang hagdan. At ang taglamig. Magandang gabi, Doktor."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Doktor! Oras na raw! Oras na ba? Hindi puwedeng oras na, nasa bahay pa ang bag!"
texts["EP5_DAY48_DAY_START2"] = "Huminga kayo, Ginoong Varrado. Papasok sa ilong. Narito na ang lahat ng kailangan niya."
texts["EP5_DAY48_DAY_START3"] = "Ginang Varrado, sumama ka sa akin. Doktor, kasama ka namin. Tovin, ikaw muna sa ward."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Heto na. Maiinit na tuwalya, Doktor, at isang pares ng matatag na kamay. Ang sa iyo."
texts["EP5_DAY48_DAY_START5"] = "Hindi ko kaya! Hindi ko kaya... Oo, kaya ko. Sabihin n'yong tumigil siya sa pagbibilang nang malakas!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Ayan na siya. Isang batang babae, sampung daliri sa kamay, sampu sa paa, at baga na parang trumpeta."
texts["EP5_DAY48_DAY_START7"] = "Siya ay... perpekto siya. Parang uupo muna ako sa sahig sandali."

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "Salamat, Doktor. Hinawakan mo ang kamay ko buong oras. Parang napipi ko yata sa higpit ng pisil."
texts["EP5_DAY48_DAY_END2"] = "Ang una mong paanakan, Merevinn. Mas magaling ka kaysa sa akin noong una ko. Hinimatay ako."
texts["EP5_DAY48_DAY_END3"] = "Hinimatay ka? Hindi mo iyan sinabi sa akin kahit kailan!"
texts["EP5_DAY48_DAY_END4"] = "Sinalo ako ni Ostrand. Huwag mong sasabihin kay Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "Uuwi na kami ngayon! Dalawang beses kong ikinabit ang car seat. Tapos isa pa, nakaharap na sa tamang direksyon."
texts["EP5_DAY49_DAY_START2"] = "Gusto naming magpasalamat, Doktor. Binigyan namin siya ng middle name. Ang pangalan mo."
texts["EP5_DAY49_DAY_START3"] = "Akin? Naku... hindi ko alam ang sasabihin ko. Kawawa naman, ang habang pangalan para sa ganyan kaliit."

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, lagi mong hinihimas ang dibdib mo. Mangako kang magpapatingin ka."
texts["EP5_DAY49_DAY_END2"] = "Dahil iyan sa nilaga ng kantina. Maaayos din sa isang gabing tulog. Umuwi ka na, Doktor."
texts["EP5_DAY49_DAY_END3"] = "Kailangan kong sabihin sa kanila ang tungkol sa fellowship. Sa lahat, bukas, bago ako maduwag."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Ayan na siya. Tinawag mo kaming lahat dito, Merevinn. Kahit si Haskel, maagang bumangon."
texts["EP5_DAY50_DAY_START2"] = "Salamat sa pagpunta. May sasabihin ako sa inyo, at gusto kong marinig ninyong lahat nang sabay."
texts["EP5_DAY50_DAY_START3"] = "Inalok ako ng ospital sa lungsod ng fellowship. Dalawang taon, sa heart unit nila."
texts["EP5_DAY50_DAY_START4"] = "Hindi pa ako umoo. Pero hindi rin ako tumanggi. Pasensya na at inilihim ko ito sa inyo."
texts["EP5_DAY50_DAY_START5"] = "Pasensya? Baliw ka kung hindi ka pupunta, Merevinn. Hindi iyon basta iniaalok kahit kanino. Tama ang pinili nila."
texts["EP5_DAY50_DAY_START6"] = "Peskel... iyan na yata ang pinakamabait na nasabi mo sa akin."
texts["EP5_DAY50_DAY_START7"] = "May hanggang katapusan ng linggo ako para sumagot. Gusto kong sa akin n'yo muna ito marinig."
texts["EP5_DAY50_DAY_START8"] = "Salamat sa iyong katapatan, Doktor Merevinn. Mag-uusap tayo pagkatapos ng shift mo. Ngayon, kayong lahat, magtrabaho na."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Kaya sinabi mo na sa kanila. Mabuti. Mabigat ang sikreto, at kailangan mo ng dalawang malayang kamay sa ward ko."
texts["EP5_DAY50_DAY_START10"] = "Mamaya na natin pag-usapan ang lungsod. Walang pakialam sa fellowship ang mga nanay ngayon."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Mauna ka na, Merevinn. Kukunin ko lang ang coat ko. Ihahatid ako ni Haskel pauwi ngayong gabi."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Bilis! Bumagsak si Doktor Tovin sa pasilyo at hindi siya bumabangon!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! Bigla na lang siyang bumagsak! Kanina tinatawanan pa niya ang bandana ko, tapos..."
texts["EP5_DAY50_DAY_END4"] = "Pakiusap, Kuya, imulat mo ang mga mata mo. Hindi ka puwedeng umalis hangga't hindi pa ako nananalo sa isang pagtatalo."
texts["EP5_DAY50_DAY_END5"] = "Ingat sa yelo... Merevinn... ingat sa..."
texts["EP5_DAY50_DAY_END6"] = "Humihinga siya! Nakatingin siya sa atin! Hindi ako umiiyak, dahil ito sa sabon ng ospital."
texts["EP5_DAY50_DAY_END7"] = "Una, isang drayber sa gasolinahan, ngayon, ako. Nakasanayan mo na talaga ito, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Heto na sila! Dahan-dahan, paupuin n'yo siya. Obrec, ang upuan!"
texts["EP5_DAY50_DAY_END9"] = "Kayong lahat, naghihintay rito para sa amin... Hindi ko iyon inasahan."
texts["EP5_DAY50_DAY_END10"] = "Tigilan n'yo ang pagtingin sa akin nang ganyan. Sabi ng heart unit, mabubuhay ako. Kadalasan dahil sa katigasan ng ulo."
texts["EP5_DAY50_DAY_END11"] = "Akala ko nawala ka na sa akin, Tovin. Sa sahig ng ward na tinuruan mo akong patakbuhin."
texts["EP5_DAY50_DAY_END12"] = "Kaming lahat. Tatlong tao na ang iniyakan ko ngayong gabi, at isa roon si Ginoong Norvel."
texts["EP5_DAY50_DAY_END13"] = "Ang resulta ko para sa pasyente: matigas ang ulo, sobra sa trabaho, at napakasuwerte sa pagpili ng resident niya."
texts["EP5_DAY50_DAY_END14"] = "At kapag malakas na siya, akin siya sa rehabilitation hall! Naplano ko na ang mga ehersisyo niya!"
texts["EP5_DAY50_DAY_END15"] = "Apatnapung taon na akong nagtutulak ng troli rito. Ang ospital ay ang mga tao nito, Doktor, at isa ka sa amin."
texts["EP5_DAY50_DAY_END16"] = "Na nagdadala sa akin sa isang usapin ng papeles. Doktor Merevinn, inaalok ka ng lupon ng permanenteng puwesto."
texts["EP5_DAY50_DAY_END17"] = "Permanenteng puwesto... Buong linggo kong inisip ang lungsod. At ang lobby na ito, at kayong lahat."
texts["EP5_DAY50_DAY_END18"] = "Nasa iyo ang pasya, Doktor Merevinn. Anuman ang piliin mo, iiwan mo kaming mas mabuti kaysa nang datnan mo kami."
texts["EP5_DAY50_DAY_END19"] = "Umalis ka kung gusto mong umalis. Pero kung mananatili ka, may kailangang pumilit sa akin na gawin ang mga ehersisyo ni Weylin."
texts["EP5_DAY50_DAY_END20"] = "Kung gayon, mananatili ako. Makakahanap ng ibang doktor ang lungsod. Dito ako nababagay."
texts["EP5_DAY50_DAY_END21"] = "Naku, iha! Halika rito! Sabi ko na nga ba. Sinabi ko sa buong kantina na mananatili ka."
texts["EP5_DAY50_DAY_END22"] = "Baliw nga. Lubos na baliw. Mabuti. Nasasanay na sa iyo ang mga rack ko."
texts["EP5_DAY50_DAY_END23"] = "Mahusay na pasya. Sabi nga ng tatay ko noon, pinakamabuting lumalago ang mabuting puno kung saan ito itinanim."
texts["EP5_DAY50_DAY_END24"] = "Kailangan itong ipagdiwang! Magdadala ako ng keyk. Kay Kuya ang maliit na hiwa."
texts["EP5_DAY50_DAY_END25"] = "Maligayang pagdating sa staff, Doktor Merevinn. Nang totohanan, ngayon."
texts["EP5_DAY50_DAY_END26"] = "Salamat sa pananatili, Merevinn. At sa isa pang bagay. Iyong tungkol sa puso."
texts["EP5_DAY50_DAY_END27"] = "Kahit kailan, Tovin. Ngayon, kayong lahat... magtrabaho na!"
