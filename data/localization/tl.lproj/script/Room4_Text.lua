texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Alas-otso y diyes na. Ngayong umaga magsisimula si Merevinn sa skin clinic, at wala pa rin siya kahit anino."
texts["EP4_DAY31_DAY_START2"] = "Sori, sori! Dumausdos ang bus hanggang kalahati ng burol dahil sa yelo. Nahuli na ba ako?"
texts["EP4_DAY31_DAY_START3"] = "Magandang umaga, Tovin! At magandang umaga rin sa isang taong kamukhang-kamukha ni Tovin."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, si Haskel, ang bunso kong kapatid, ang pinuno ng aming skin clinic. Habaan mo ang pasensya mo sa kanya."
texts["EP4_DAY31_DAY_START5"] = "Bunso? Ako ang guwapo, Kuya. Ikinagagalak kitang makilala, Doktor. Marami na akong narinig tungkol sa iyo."
texts["EP4_DAY31_DAY_START6"] = "Magandang umaga, Haskel. Isang buong minutong nauna ang buhok mo sa iyo."
texts["EP4_DAY31_DAY_START7"] = "Masama ang inggit sa kutis, Peskel. Maisisingit kita sa Martes."
texts["EP4_DAY31_DAY_START8"] = "Isang skin clinic! Gustong-gusto kong makita. Puro cream at salamin ba roon?"
texts["EP4_DAY31_DAY_START9"] = "Gusto ni Propesor Ysalt na doon ka ngayong buwan. Kailangan ni Haskel ng doktor na kayang humindi sa kanya. Kaya mo ba?"
texts["EP4_DAY31_DAY_START10"] = "Walang humihindi sa akin. Halika, Doktor! Naghihintay ang klinika ko, at napakaganda nito."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Masdan! Mga laser chair, mga salamin, at ang pinakamahusay na cold table sa buong bansa."
texts["EP4_DAY31_DAY_START12"] = "Ang kintab. Sino ang mga pasyente?"
texts["EP4_DAY31_DAY_START13"] = "Mga taong gustong magmukhang pinakamaganda. At ilang gusto lang ulit magmukhang sila mismo."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "Pinapakinis ng laser chair ang mga peklat at marka. I-set, itutok, at huwag kailanman madaliin."
texts["EP4_DAY31_DAY_START15"] = "At ang mesang may umaagos na usok?"
texts["EP4_DAY31_DAY_START16"] = "Liquid nitrogen. Kulugo at mantsa, nagyeyelo at natatanggal sa loob ng ilang segundo. Ingat sa mga daliri mo."
texts["EP4_DAY31_DAY_START17"] = "Mga bitamina sa tabi ng bintana, at salamin sa huli, para mahangaan nila ang gawa ko."
texts["EP4_DAY31_DAY_START18"] = "Ang gawa mo?"
texts["EP4_DAY31_DAY_START19"] = "Ang gawa natin. Sige na. Karamihan, gawa ko."
texts["EP4_DAY31_DAY_START20"] = "Doktor Haskel! May nakita akong bagong guhit sa noo ko kaninang umaga. Malalim!"
texts["EP4_DAY31_DAY_START21"] = "Ginoong Ulvane, tuwing Lunes, may bagong guhit. Doktor Merevinn, puwede mo bang tingnan?"
texts["EP4_DAY31_DAY_START22"] = "Pasensya na, bakat lang iyan ng unan ninyo. Mawawala rin iyan bago mananghalian."
texts["EP4_DAY31_DAY_START23"] = "At heto na ang buong listahan ng umaga nang sabay-sabay! Doktor, sa kanya-kanyang puwesto!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Nakasabay ka! Ang huli kong assistant, nagtago na sa aparador ng linen bago mag-alas-diyes."
texts["EP4_DAY31_DAY_START25"] = "Muntik na akong sumunod sa kanya. Sino ang babaeng may benda sa mga kamay?"
texts["EP4_DAY31_DAY_START26"] = "Si Yselle, isang kusinera, napaso sa sunog sa kusina. Hindi siya humihingi ng salamin, tinatanong lang niya kung kailan siya makakahawak ulit ng kawali."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "O? Nakumbinsi ka na ba ng kapatid ko na magpabagong ilong?"
texts["EP4_DAY31_DAY_END2"] = "Hindi pa. Dalawang beses niyang inalok, at isang beses para sa baba ko."
texts["EP4_DAY31_DAY_END3"] = "Mabilis ang mga kamay niya, Kuya, at nagsasabi siya ng totoo. Saan mo siya nakita?"
texts["EP4_DAY31_DAY_END4"] = "Sa gasolinahan, sa ulan. Inirerekomenda ko."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Nasa skin clinic ka na pala, iha? Alam mo bang lumabas na sa telebisyon si Haskel minsan?"
texts["EP4_DAY32_DAY_START2"] = "Nabanggit na niya. Apat na beses, bago mananghalian."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, mahal ko! Anim na sesyon pa at mawawala ang mga peklat na iyan. Walang kahit isang marka, pangako."
texts["EP4_DAY32_DAY_START4"] = "Ang bait n'yo, Doktor. Pero babaluktot pa ba ulit ang mga daliri ko? Hindi ako makahawak ng kutsilyo."
texts["EP4_DAY32_DAY_START5"] = "Puwede ko bang makita? Kumuyom po kayo, dahan-dahan, hanggang kaya."
texts["EP4_DAY32_DAY_START6"] = "Hanggang dito lang. Dalawampung taon akong nagluluto, at ngayon hindi ako makahiwa ng sibuyas."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, hindi nagtanong si Yselle tungkol sa mga marka. Ang mga daliri niya ang itinanong niya."
texts["EP4_DAY32_DAY_END2"] = "Susunod ang mga daliri. Una, kailangan niyang magmukhang siya ulit."
texts["EP4_DAY32_DAY_END3"] = "Sa tingin ko, mas gusto niyang maramdaman ulit na siya mismo."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Sakuna! Nag-iinit nang sobra ang cooling unit, at darating si Ginoong Ulvane sa loob ng limang minuto!"
texts["EP4_DAY33_DAY_START2"] = "Patingin. Hawakan mo ang flashlight, at pakiusap, tigilan mo ang pagpapaypay sa sarili mo."
texts["EP4_DAY33_DAY_START3"] = "May problema ba? Puwede akong bumalik. Puwede akong bumalik araw-araw, kung kailangan."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Maluwag na kable sa likod. Ayan, parang bago na ulit ang cooling unit."
texts["EP4_DAY33_DAY_START5"] = "Nag-aayos ka rin ng makina? Hindi iyon sinabi sa akin ni Kuya!"
texts["EP4_DAY33_DAY_START6"] = "Nakapag-ayos na ako ng kama sa ward ng mga bata. Mas madali ang makina. Hindi tumatalbog."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Doktor Haskel, sabi ng bagong doktor, perpekto raw ang noo ko. Sigurado ba siya?"
texts["EP4_DAY33_DAY_END2"] = "Lagi siyang sigurado, Ginoong Ulvane. Iyan ang pinakanakakainis sa kanya."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "Pinatay ng bagyo ang kuryente kagabi, Doktor. Umaandar ang generator, pero nagtatampo ang mga makina ninyo."
texts["EP4_DAY34_DAY_START2"] = "Lahat? Ang mga chair, ang mga cold table, pati ang mga salamin?"
texts["EP4_DAY34_DAY_START3"] = "Lahat. At ingat sa hagdan sa harap. Yelong parang salamin, at naubusan na ako ng asin."
texts["EP4_DAY34_DAY_START4"] = "Anim na puwesto! Ikaw ang mag-ayos sa lahat ng anim, sasamahan ko ang mga salamin. Ako ang pinakakilala nila."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Nagawa natin! Umuugong ang bawat makina, at wala akong nabaling kahit isang kuko."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Dumating na rin ang asin. Dalawang beses ko nang nilagyan ang hagdan, pero kasimbilis ko ang pagyeyelo nito."
texts["EP4_DAY34_DAY_END2"] = "Pakisabi kay Tovin na sa gilid na pinto dumaan, ha? Hindi siya kailanman tumitingin sa dinaraanan niya."
texts["EP4_DAY34_DAY_END3"] = "Hindi nga kailanman, tatlumpung taon na. Ang nagmamadali ang unang hinahanap ng yelo, Doktor."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "Darating si Propesor Ysalt para inspeksyunin ang klinika. Dali, punasan ang mga salamin!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Doktor Haskel. Labing-isang salamin, at tatlong pasyenteng naghihintay mula alas-otso. Ipaliwanag mo."
texts["EP4_DAY35_DAY_START3"] = "Bahagi ng gamutan ang mga salamin, Propesor. Kailangang makita ng pasyente ang resulta."
texts["EP4_DAY35_DAY_START4"] = "Kailangan munang matingnan ang pasyente. Doktor Merevinn, ang opinyon mo?"
texts["EP4_DAY35_DAY_START5"] = "Bawasan po ang salamin at dagdagan ng isang chair, Propesor. Puwedeng ilipat sa tabi ng bintana ang cold table."
texts["EP4_DAY35_DAY_START6"] = "Gawin ninyo bago mag-Huwebes. Ngayon, kayong dalawa, magtrabaho na."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Labing-isang salamin. Binilang niya. Sino ang nagbibilang ng salamin?"
texts["EP4_DAY35_DAY_END2"] = "Isang taong may tatlong pasyenteng naghihintay mula alas-otso. Tutulungan kitang ilabas ang mga iyon."
texts["EP4_DAY35_DAY_END3"] = "Iwanan mo ako ng isa, man lang. Kailangang masilip ng lalaki ang buhok niya."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Babalik si Yselle ngayon. Haskel, puwede bang unahin natin ang mga daliri niya, bago ang mga marka?"
texts["EP4_DAY36_DAY_START2"] = "Pinalalambot ng laser ang peklat, at nababanat ang malambot na peklat. Sige. Ipakita mo sa akin ang ibig mong sabihin."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Palambutin, tapos banatin. Yselle, pisilin n'yo po ang bolang ito, sampung beses sa isang araw."
texts["EP4_DAY36_DAY_START4"] = "Parang pagmamasa ng harina. Oh! Tingnan mo, mas sumara kaysa noong isang linggo."
texts["EP4_DAY36_DAY_START5"] = "Oo nga! Isa pa, mahal ko. At isa pa. Kalimutan na ang mga marka, gusto kong makita ang kamaong iyan."
texts["EP4_DAY36_DAY_START6"] = "Ngayon ko lang po kayo narinig na nagsabi ng 'kalimutan na ang mga marka,' Doktor."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Ang salamin ang ginagamot ko, hindi ang babae. Huwag mong sasabihin kay Kuya na sinabi ko iyan."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Doktor Merevinn! Naaalala mo ang mga anak ko. Nag-iwan ng peklat ang puno sa baba ng isang ito."
texts["EP4_DAY37_DAY_START2"] = "Magaling na ang mga braso namin. Gusto ni Mama na tanggalin ang peklat, pero gusto kong itago. Ang astig kaya."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Patingin. Malinis na guhit, magandang paggaling. Kaya kong pawalain iyan sa tatlong pagbisita."
texts["EP4_DAY37_DAY_START4"] = "Pero wala nang makakaalam na nahulog ako sa puno. Sa ibabaw ng kapatid ko."
texts["EP4_DAY37_DAY_START5"] = "Doktor, ano sa tingin mo? Magsabi ka ng totoo."
texts["EP4_DAY37_DAY_START6"] = "Sa totoo lang? Baba niya iyan at kuwento niya. Kung hindi siya naaabala, hahayaan ko na lang."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "Hindi patas. Gusto ko rin ng peklat!"
texts["EP4_DAY37_DAY_END2"] = "Kinumbinsi ko bang huwag magpagamot ang isang pasyente? Merevinn, parang may sakit yata ako."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Tatlong beses nag-night shift si Kuya ngayong linggo. Akala niya hindi ko alam."
texts["EP4_DAY38_DAY_START2"] = "Kulay-abo na ang mukha niya, Merevinn. Ayaw niya akong pakinggan. Hindi kailanman."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Dumaraan lang ako. Huwag n'yo akong tingnan nang ganyan, kayong dalawa."
texts["EP4_DAY38_DAY_START4"] = "Umupo ka muna nang limang minuto, Kuya. Iyon lang. Lima."
texts["EP4_DAY38_DAY_START5"] = "Kapag umupo ako, hindi na ako makakatayo. Umayos ka, bunso."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "Sa eskuwela, 'Tagyawat' ang tawag nila sa akin. Araw-araw akong inihatid ni Kuya hanggang tumigil sila."
texts["EP4_DAY38_DAY_END2"] = "At ngayon tinutulungan mo ang mga tao na maging panatag sa sarili nilang mukha. Napakagandang dahilan niyan."
texts["EP4_DAY38_DAY_END3"] = "Huwag mo akong paiyakin. Namamantal ang mukha ko, at ako pa naman ang pinuno ng skin clinic."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "May dala ako para sa inyo. Niluto ko kagabi, gamit ang sarili kong dalawang kamay."
texts["EP4_DAY39_DAY_START2"] = "Keyk! Yselle, ikaw ang gumawa nito? Hinawakan mo ang mangkok, ang kutsara, lahat?"
texts["EP4_DAY39_DAY_START3"] = "Lahat. Tagilid, pero ako mismo ang humiwa. Unang beses mula nang masunog."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Hindi ako umiiyak. Dahil sa nitrogen ito. Pumapasok ang usok sa mata."
texts["EP4_DAY39_DAY_START5"] = "Nakapatay ang cold table, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Napagpasyahan kong kagalang-galang ang mga kulubot ko. Puwede pa rin ba akong pumunta tuwing Lunes? Para sa keyk?"
texts["EP4_DAY39_DAY_START7"] = "Ginoong Ulvane, puwede kayong pumunta tuwing Lunes hangga't gusto ninyo. May keyk man o wala."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "Nandiyan pa rin ang mga marka, Doktor. Hindi ko na sila alintana. Bahagi ko na sila ngayon."
texts["EP4_DAY39_DAY_END2"] = "Kung gayon, nagawa na natin ang trabaho natin. Salamat sa pagtuturo sa akin niyan, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Huling araw mo sa klinika ko. May regalo ako sa iyo. Hindi, hindi ito salamin."
texts["EP4_DAY40_DAY_START2"] = "Isang doctor's bag? Haskel, ang ganda. At may pangalan ko pa."
texts["EP4_DAY40_DAY_START3"] = "Bumukas daw ang bag ni Kuya sa ulan, sabi niya. Ang sa iyo, hinding-hindi."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Narito ako para ihatid si Merevinn pabalik sa mga pangunahing ward. Handa na ba siya?"
texts["EP4_DAY40_DAY_START5"] = "Hindi. Umalis ka. Akin na siya."
texts["EP4_DAY40_DAY_START6"] = "Hindi mo siya puwedeng angkinin. Ako ang unang nakakita sa kanya."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Ingat, Tovin! Huwag sa hagdan sa harap, puro yelo iyan!"
texts["EP4_DAY40_DAY_END2"] = "Tatlumpung taon ko nang dinaraanan ang hagdang ito. Kilala ko ang bawat isa sa... uy!"
texts["EP4_DAY40_DAY_END3"] = "Natumba si Doktor Tovin! Kahit sino, bilis! Huwag n'yo siyang gagalawin!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, huwag kang gagalaw. Tumingin ka sa akin. Saan masakit?"
texts["EP4_DAY40_DAY_END5"] = "Ang balakang ko. At ang pride ko. Karamihan, ang balakang ko, kung tutuusin."
texts["EP4_DAY40_DAY_END6"] = "Kuya! Sinabi ko sa iyong sa gilid na pinto dumaan! Sandaang beses ko nang sinabi!"
texts["EP4_DAY40_DAY_END7"] = "Sa tingin ko hindi bali, pero malala ang tama. Kailangan niya ng stretcher at x-ray."
texts["EP4_DAY40_DAY_END8"] = "Doktor Tovin. Wala kang trabaho hangga't hindi gumagaling ang balakang na iyan. Linggo, hindi araw."
texts["EP4_DAY40_DAY_END9"] = "Linggo? Pero sino ang mag-aasikaso sa ospital?"
texts["EP4_DAY40_DAY_END10"] = "Nakaraos ang ospital bago ka pa ipanganak, Doktor Tovin. Makakaraos din ito ngayon."
texts["EP4_DAY40_DAY_END11"] = "Babantayan ko siya ngayong gabi. At bukas. At itatago ko ang susi ng kotse niya."
texts["EP4_DAY40_DAY_END12"] = "Sinadya kong madulas, alam mo. Gusto kong magpahinga. Huwag mong ipagsasabi."
texts["EP4_DAY40_DAY_END13"] = "Magpagaling ka, Tovin. Magiging napakalaki ng ospital kapag wala ka."
