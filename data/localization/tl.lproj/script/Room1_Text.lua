texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Hello? May tao ba riyan? Kailangan ko ng tulong dito!"
texts["INTRO_SCENE_START2"] = "Ikaw, sa kotse! Patayin mo ang makina at pumunta ka rito, bilis, pakiusap!"
texts["INTRO_SCENE_START3"] = "Salamat sa Diyos. Ako si Doktor Tovin, taga-ospital. Hinimatay ang lalaking ito sa tabi ng gasolinahan."
texts["INTRO_SCENE_START4"] = "Ako si Merevinn. Nagpa-gasolina lang ako, pero doktor din ako, bagong pasa. Ano po ang maitutulong ko?"
texts["INTRO_SCENE_START5"] = "Doktor ka pala! Kung gayon, kunin mo ang bag ko, doon sa gilid ng kalsada. Bilisan mo, at ingat sa mga lubak na may tubig!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Naku, nasira ang kandado! Natapon lahat ng laman sa ulan."
texts["INTRO_SCENE_START8"] = "Huwag mo nang intindihin ang kalat. Dalhin mo sa akin ang hihingin ko, isa-isa."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "Kumpleto na. Maayos na ang pulso niya, pero nanlalamig siya hanggang buto."
texts["INTRO_SCENE_START10"] = "Hindi natin siya puwedeng iwang nakahiga rito sa ulan."
texts["INTRO_SCENE_START11"] = "Hindi nga. Mainit sa loob ng tindahan, at parating na ang ambulansya. Bubuhatin natin siya papasok."
texts["INTRO_SCENE_START12"] = "Sabihin n'yo po kung ano ang gagawin ko."
texts["INTRO_SCENE_START13"] = "Ikaw sa mga binti niya, ako sa mga balikat. Baluktot ang tuhod, hindi ang likod."
texts["INTRO_SCENE_START14"] = "Pag sinabi kong BUHAT, sabay tayong tatayo. Hindi kahit isang saglit na mas maaga."
texts["INTRO_SCENE_START15"] = "Tatlo..."
texts["INTRO_SCENE_START16"] = "Dalawa..."
texts["INTRO_SCENE_START17"] = "Isa..."
texts["INTRO_SCENE_START18"] = "BUHAT"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Hawak ko na! Mas mabigat pala siya kaysa sa itsura niya."
texts["INTRO_SCENE_START20"] = "Dahan-dahan. Maliliit na hakbang, papunta sa pinto ng tindahan."
texts["INTRO_SCENE_START21"] = "Sarado ang pinto, puno ang mga kamay ko. Ikaw ang magbibigay ng hudyat: pag TULAK, isandal mo ang balikat mo."
texts["INTRO_SCENE_START22"] = "TULAK"
texts["INTRO_SCENE_START23"] = "Nakapasok na tayo. Ibaba natin sa bangko, dahan-dahan. Tingnan mo, nagkakamalay na siya."
texts["INTRO_SCENE_START24"] = "Hindi pa rin tumitigil sa panginginig ang mga kamay ko. Ganito po ba palagi?"
texts["INTRO_SCENE_START25"] = "Sa magagandang gabi lang. Hindi ka nataranta, Merevinn. Ganyang mga doktor ang kailangan namin."
texts["INTRO_SCENE_START26"] = "Doktor Tovin, inaalok n'yo po ba ako ng trabaho?"
texts["INTRO_SCENE_START27"] = "Ang research ward, alas-nuwebe bukas. Pag-isipan mo muna nang magdamag."
texts["INTRO_SCENE_START28"] = "Pag-iisipan ko po. Pero mabuti pang magpakulo na kayo ng tubig para sa tsaa pagsapit ng alas-nuwebe."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! Dumating ka. At nakaputing gown ka na, nakikita ko."
texts["INTRO_LEVEL1_START2"] = "Salamat po sa kagabi, Doktor Tovin. Oo po ang sagot ko, kung tatanggapin n'yo pa rin ako."
texts["INTRO_LEVEL1_START3"] = "Sinabihan ko na si Propesor Ysalt kaninang madaling-araw. At umuwi ang ating drayber na sipon lang ang dala."
texts["INTRO_LEVEL1_START4"] = "O, handa ka na ba sa unang araw mo sa research ward?"
texts["INTRO_LEVEL1_START5"] = "Mabuti. Magsisimula ngayon ang isang buwan mong pagsubok. Si Ilsed, ang aming head nurse, ang maglalayo sa iyo sa gulo."
texts["INTRO_LEVEL1_START6"] = "Dito tayo. At huwag kang magpalinlang sa lobby, ito ang pinakatahimik na silid sa buong gusali."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "Ang research ward: apat na mesa, dalawang kama, at oras na hindi kailanman sapat."
texts["EP1_DAY1_DAY_START2"] = "Nakatingin sa akin ang lahat na parang alam ko ang ginagawa ko."
texts["EP1_DAY1_DAY_START3"] = "Hayaan mo sila. Batiin ang bawat pasyente, basahin ang chart, at ipadala sila kung saan sinasabi ng chart."
texts["EP1_DAY1_DAY_START4"] = "Ikaw siguro ang bagong doktor! Ako si Ilsed, head nurse. Tsaa tuwing alas-diyes, tsismis buong araw."
texts["EP1_DAY1_DAY_START5"] = "Merevinn po. Ikinagagalak ko kayong makilala. Tsaa na muna ngayon, mamaya na ang tsismis."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "O, iha, walang umuwing mas malala kaysa pagdating. Para sa akin, magandang unang araw iyan."
texts["EP1_DAY1_DAY_END2"] = "Pinatulog ko sa kama ang isang lalaking napilayan ang pulso. Dalawang beses."
texts["EP1_DAY1_DAY_END3"] = "At iyon ang pinakamahimbing niyang pahinga ngayong linggo. Sa susunod, sa mesa mo siya ipadala."
texts["EP1_DAY1_DAY_END4"] = "Noted po, Doktor Tovin. Mesa para sa pulso, kama para sa idlip."
texts["EP1_DAY1_DAY_END5"] = "Umuwi ka na, Merevinn. Matulog ka. Bukas tayo ulit ng alas-siyete."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Nabalitaan mo na ba? Sa opisina na naman natulog si Doktor Tovin. Pangatlong beses na ngayong buwan."
texts["EP1_DAY2_DAY_START2"] = "Wala ba siyang bahay na mauuwian?"
texts["EP1_DAY2_DAY_START3"] = "Isang apartment, isang pusa at isang takure, sabi nila. Pero mas madalas niya tayong nakikita kaysa sa kanila."
texts["EP1_DAY2_DAY_START4"] = "Kung tapos na kayong dalawa sa personal kong buhay, puno na ang waiting room."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Nagkapalit ako ng dalawang chart ngayon. Muntik nang mapunta kay Ginoong Gosswin ang benda ni Ginoong Ulvane."
texts["EP1_DAY2_DAY_END2"] = "Muntik ang salitang mahalaga riyan. Ano ang ginawa mo?"
texts["EP1_DAY2_DAY_END3"] = "Binasa ko nang dalawang beses ang dalawang pangalan at humingi ako ng tawad sa kanilang dalawa. Natawa si Ginoong Gosswin."
texts["EP1_DAY2_DAY_END4"] = "Kung gayon natutunan mo na ang unang tuntunin ng ward na ito: basahin nang dalawang beses ang pangalan, gamutin nang isang beses."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Itago ang ekstrang biskwit, nag-iikot si Ginoong Norvel dala ang clipboard niya."
texts["EP1_DAY3_DAY_START2"] = "Magandang umaga. Ikaw si Doktor Merevinn, tama? Norvel, administrador. Mga kama, badyet at mga form."
texts["EP1_DAY3_DAY_START3"] = "Magandang umaga po, Ginoong Norvel. May mali na po ba akong napunan?"
texts["EP1_DAY3_DAY_START4"] = "Wala pa. Pero matatapos ang buwan mong pagsubok sa ikasampung araw mo, at ako mismo ang magbabantay sa shift na iyon."
texts["EP1_DAY3_DAY_START5"] = "Huwag kang mag-alala sa kanya. Binibilang din niya ang mga paper clip, at hindi pa siya binigo ng mga iyon."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Sampung araw para patunayan ang sarili ko. Ano ba talaga ang hinahanap niya?"
texts["EP1_DAY3_DAY_END2"] = "Mga pasyenteng natingnan, mga pasyenteng masaya, at mga form na nakasulat sa tinta, hindi lapis. Higit sa lahat, ang mga form."
texts["EP1_DAY3_DAY_END3"] = "Mas malambot ang puso niya kaysa sa itsura niya, iha. Umiyak siya sa despedida ng mga nars noong nakaraang tagsibol."
texts["EP1_DAY3_DAY_END4"] = "Kung gayon bibili ako ng bolpen na may totoong tinta. Dalawang bolpen."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Abalang umaga. Bumalik si Ginang Tessaly, at may opinyon siya tungkol sa waiting room natin."
texts["EP1_DAY4_DAY_START2"] = "Binibini, 'Patient's Lounge' ang nakasulat sa karatula mo. Higit sa isang pasyente ang nabibilang ko sa loob."
texts["EP1_DAY4_DAY_START3"] = "Kakausapin ko po ang gumawa ng karatula, Ginang Tessaly. Ngayon, tungkol po sa ubo ninyo..."
texts["EP1_DAY4_DAY_START4"] = "Hindi ito ubo, Doktor. Paglilinis ito ng lalamunan na tatlong linggo nang tumatagal."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Binigyan ako ni Ginang Tessaly ng gintong bituin. Totoong gintong bituin, mula sa handbag niya."
texts["EP1_DAY4_DAY_END2"] = "Naging guro siya ni Doktor Tovin noong bata pa ito. Umuupo pa rin siya nang tuwid tuwing papasok si Ginang Tessaly."
texts["EP1_DAY4_DAY_END3"] = "Pinarusahan niya ako dahil nahuli ako sa klase. Mula noon, hindi na ako nahuli kailanman."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Doktor Tovin, kurbata pa rin po kahapon ang suot ninyo. Umuwi po ba kayo?"
texts["EP1_DAY5_DAY_START2"] = "Hanggang paradahan lang ang inabot ko. Tapos tumawag ang night ward. Kape, pakiusap, hindi tanong."
texts["EP1_DAY5_DAY_START3"] = "Naglagay ako ng kumot sa opisina niya. Magkukunwari siyang hindi niya iyon nakita."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Ikaw lang ang humawak sa mga mesa nang isang oras ngayon. Nanood lang ako."
texts["EP1_DAY5_DAY_END2"] = "Nakatulog po kayo sa upuan sa tabi ng bintana. Dalawang beses kong kinuha ang pulso ninyo."
texts["EP1_DAY5_DAY_END3"] = "Ipinapahinga ko lang ang mga mata ko. Mas kailangan ng pahinga ng mata ng doktor kaysa ng paa niya."
texts["EP1_DAY5_DAY_END4"] = "Kung gayon sa bahay n'yo po sila ipahinga ngayong gabi. Utos ng doktor, mula sa bagong doktor."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Tsismis ng araw: may nakababatang kapatid si Doktor Tovin na nag-aayos ng ilong ng mga artista."
texts["EP1_DAY6_DAY_START2"] = "Talaga? Ni minsan hindi siya nagkuwento tungkol sa pamilya niya."
texts["EP1_DAY6_DAY_START3"] = "Dahil sapat na ang daldal ng kapatid ko para sa aming dalawa. Mga pasyente, Doktor. Ngayon na."
texts["EP1_DAY6_DAY_START4"] = "Ibig sabihin, oo, iha. Namumula lang siya nang ganyan kapag totoo."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Gusto nang umuwi ni Ginoong Gosswin sa mga baka niya. Sabi ko, isang gabi pa."
texts["EP1_DAY6_DAY_END2"] = "Isang gabi pa, sabi niya! Makakalimutan na ng mga baka ko ang mukha ko."
texts["EP1_DAY6_DAY_END3"] = "Makakapaghintay ang mga baka. Ang presyon ng dugo niya, hindi. Tama ang desisyon mo, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "Ngayon n'yo lang po iyan sinabi sa akin."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Araw ng mga sample. Gusto ng lab na naikot at may label ang bawat tubo bago magtanghali."
texts["EP1_DAY7_DAY_START2"] = "Dalawang beses ko pong nilagyan ng label ang bawat tubo. Pangalan, petsa, kama. Natututo ako."
texts["EP1_DAY7_DAY_START3"] = "Ingat sa centrifuge, iha. Buong linggo na itong umuungol na parang matandang aso."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Ayan, pakinggan mo! Tuluyang tumigil, at may anim pang sample sa loob!"
texts["EP1_DAY7_DAY_START5"] = "Buksan ang takip, tingnan ang belt at paandarin ulit. Hindi makapaghihintay ang mga pasyente ng bago."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Maluwag na belt at balat ng biskwit. Ngayon lang ako naging ganito kaproud sa isang distornilyador."
texts["EP1_DAY7_DAY_END2"] = "Kalahati ng trabaho sa ward na ito ay pag-aayos. Hindi kailanman sakop ng badyet ang kabilang kalahati."
texts["EP1_DAY7_DAY_END3"] = "Huwag mong iparinig kay Ginoong Norvel, baka ipaayos pa niya sa iyo ang boiler."
texts["EP1_DAY7_DAY_END4"] = "Basta pirmahan niya ang report ko gamit ang tinta."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "Nagdala ng tinapay para sa buong ward ang panadero mula sa Mill Street. Si Ginoong Bramo, pagpalain siya."
texts["EP1_DAY8_DAY_START2"] = "Nahilo siya sa tindahan niya noong isang linggo. Pinakiusapan ko siyang magpa-test dito."
texts["EP1_DAY8_DAY_START3"] = "Mukha naman siyang maayos kaninang umaga. Medyo maputla, siguro. Puno ng harina, sigurado."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "Namatay ang ilaw ng mikroskopyo, sa gitna pa mismo ng blood count!"
texts["EP1_DAY8_DAY_START5"] = "May ekstrang bumbilya sa pangalawang drawer. Palitan mo, at ingat sa mga daliri mo, mainit iyan."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Lumabas na ang resulta ni Ginoong Bramo. Walang malinaw, at hindi ko iyon gusto. Bantayan mo siya."
texts["EP1_DAY8_DAY_END2"] = "Isusulat ko po sa board: kapag nahilo si Ginoong Bramo, tumawag agad ng doktor."
texts["EP1_DAY8_DAY_END3"] = "At sabi ni Ginang Bramo, kapag napagaling natin siya, may keyk ang ward sa loob ng isang taon."
texts["EP1_DAY8_DAY_END4"] = "Kung gayon, dapat magaling tayo sa trabaho natin. Magandang gabi sa inyong dalawa."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Babantayan ni Ginoong Norvel ang shift ko bukas. Apat na beses ko nang binasa ang notes ko at nasusuka pa rin ako sa kaba."
texts["EP1_DAY9_DAY_START2"] = "Kumain ka muna, iha. Wala pang nakapasa ng kahit ano nang walang laman ang tiyan."
texts["EP1_DAY9_DAY_START3"] = "Hindi niya mamarkahan ang notes mo. Titingnan niya kung paano mo tratuhin ang mga tao. Magaling ka roon."
texts["EP1_DAY9_DAY_START4"] = "Eh bakit po ayaw tumigil ng mga kamay ko?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Nanginig din ang mga kamay mo noong maulang gabing iyon, pero nabuhat mo pa rin ang isang lalaki papasok."
texts["EP1_DAY9_DAY_END2"] = "Nakalimutan ko na iyon. Masyado akong abala sa pag-aalala sa mga form."
texts["EP1_DAY9_DAY_END3"] = "Naplantsa ko na ang gown mo at naitago ang umuugang upuan. Wala siyang makikitang mali."
texts["EP1_DAY9_DAY_END4"] = "Umuwi ka na, Merevinn. Matulog ka. Bukas, nasa tabi mo lang ako."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Nandito na si Ginoong Norvel, mga kasama! At may dala siyang bulaklak para sa nurses' station."
texts["EP1_DAY10_DAY_START2"] = "Para sa mga nars, na siyang nagpapatayo sa ospital na ito. Pero ngayon, Nars Ilsed, narito ako para sa trabaho."
texts["EP1_DAY10_DAY_START3"] = "Ginoong Norvel, si Doktor Merevinn. Sampung araw sa ward ko, at hinahanap na siya ng mga pasyente."
texts["EP1_DAY10_DAY_START4"] = "Iyan nga ang nabasa ko. Ngayon, manonood ako, Doktor. Sa pagtatapos ng shift, ipapasya ko kung mananatili ka."
texts["EP1_DAY10_DAY_START5"] = "Sana po tahimik ang araw na ito, Ginoong Norvel. Gagawin ko po ang lahat ng makakaya ko."
texts["EP1_DAY10_DAY_START6"] = "Tahimik na araw, sa ward na ito? Gawin mo lang ang lagi mong ginagawa. Nandito lang ako."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Doktor... ayaw tumigil ng mga kamay ko... umiikot ang buong kuwarto..."
texts["EP1_DAY10_DAY_START8"] = "Si Ginoong Bramo. Nangingisay siya. Tabi muna, lahat!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, sumama ka sa akin. Ginang Bramo, umatras po muna kayo. Hawak na namin siya."
texts["EP1_DAY10_DAY_START10"] = "Tuwing mangingisay siya, hawakan mo ang mga balikat niya, mahigpit pero malumanay, habang nag-iiniksyon ako."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Magaling ang hawak mo, salamat. Huwag mo siyang iwan."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Nakaraos na siya. Maluwag na ang paghinga, at wala nang pangingisay. Matutulog siya hanggang hapunan."
texts["EP1_DAY10_DAY_END2"] = "Salamat, salamat sa inyong dalawa! Akala ko nawala na siya sa akin, doon mismo sa sahig."
texts["EP1_DAY10_DAY_END3"] = "Si Doktor Merevinn ang pasalamatan ninyo, Ginang Bramo. Pitong beses niya siyang hinawakan at hindi siya bumitaw."
texts["EP1_DAY10_DAY_END4"] = "Pumunta ako rito para magbilang ng kama at magbasa ng form. Hindi ko inasahang makikita ko ang ganoon."
texts["EP1_DAY10_DAY_END5"] = "Matatapos ngayon ang buwan mong pagsubok, Doktor. Nakasulat na ang report ko. Gusto mo bang marinig?"
texts["EP1_DAY10_DAY_END6"] = "Opo. Hindi po. Opo! Pakiusap, Ginoong Norvel, bago bumigay ang mga tuhod ko."
texts["EP1_DAY10_DAY_END7"] = "Sa iyo na ang puwesto ng resident doctor, Doktor Merevinn. May pirma, may tatak, at nasa tinta."
texts["EP1_DAY10_DAY_END8"] = "Maligayang pagdating sa staff. At punan mo nang maayos ang mga form mo. Magbabantay ako."
