texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Heto na tayo, ang ward ng mga bata. May trangkaso ang dalawa nilang doktor, at puno ang bawat kama."
texts["EP3_DAY1_DAY_START2"] = "Bawat kama? Tovin, hindi pa ako nakagamot ng kahit sinong mas maliit pa sa siko ko."
texts["EP3_DAY1_DAY_START3"] = "Ang mga bata ay mga pasyenteng nagsasabi ng totoo. Malakas, at kadalasan bago mag-almusal."
texts["EP3_DAY1_DAY_START4"] = "Malakas na katotohanan bago mag-almusal. Sige. Kaya ko ito. Siguro."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Magandang umaga, iha! Plaster sa kaliwa, sipit sa kanan, at ingat sa kama apat at lima."
texts["EP3_DAY1_DAY_START6"] = "Bakit? Ano ang nasa kama apat at lima?"
texts["EP3_DAY1_DAY_START7"] = "Kami! Nahulog kami sa iisang puno sa iisang araw."
texts["EP3_DAY1_DAY_START8"] = "Ako ang unang nahulog, tapos bumagsak siya sa ibabaw ko. Ngayon, pareho na kami ng braso."
texts["EP3_DAY1_DAY_START9"] = "Tama na ang talon, kayong dalawa. Naku, pakinggan n'yo: sabay-sabay tumunog ang lahat ng call bell sa ward!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Lahat ng bell sa ward, nang sabay-sabay! Ganito ba palagi rito?"
texts["EP3_DAY1_DAY_START11"] = "Kapag may pumindot lang ng lahat pabalik galing sa banyo."
texts["EP3_DAY1_DAY_START12"] = "Hindi kami. Siya."
texts["EP3_DAY1_DAY_START13"] = "Ang raccoon! May raccoon, at siya ang nagpatunog. Promise."
texts["EP3_DAY1_DAY_START14"] = "Isang raccoon. Siyempre. Idadagdag ko siya sa listahan ng mga pasyente ko."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Nakatayo ka pa, nakikita ko. Kumusta ang unang araw mo kasama ang maliliit?"
texts["EP3_DAY1_DAY_END2"] = "Apatnapung plaster, anim na salubsob, at isang raccoon na ang dalawang bata lang ang nakakita."
texts["EP3_DAY1_DAY_END3"] = "Raccoon? Sabihin mo kay Ilsed, at malalaman ng buong ospital bago maghapunan."
texts["EP3_DAY1_DAY_END4"] = "Doktor? Babalik ka ba bukas? Hindi na bumabalik ang mga bagong doktor."
texts["EP3_DAY1_DAY_END5"] = "Nandito na ako bukas nang maaga, Pirra. Pangako."
texts["EP3_DAY1_DAY_END6"] = "Kung gayon, umuwi ka na at matulog. Ang pangako sa bata ang pinakamabigat na pangako."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Bumalik ka! Sinabi ko kay Ginoong Kuneho na babalik ka, pero hindi siya naniwala."
texts["EP3_DAY2_DAY_START5"] = "Magandang umaga, Ginoong Kuneho. Kumusta ang binti ng may-ari mo ngayon?"
texts["EP3_DAY2_DAY_START6"] = "Makati sa loob ng plaster, doon mismo sa hindi ko maabot. Ito na ang pinakamasamang bagay sa mundo."
texts["EP3_DAY2_DAY_START7"] = "Masama po ba ang pangangati, Doktor? Nabasa ko na marami raw puwedeng ibig sabihin iyon."
texts["EP3_DAY2_DAY_START8"] = "Ibig sabihin, gumagaling ang buto. Magandang balita na nagkataong nakakainis."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Labing-isang tanong ang ibinato sa akin ng tatay ni Pirra ngayon. Binilang ko sa mga daliri ko."
texts["EP3_DAY2_DAY_END2"] = "Sa akin, labing-apat. Mukhang panalo ako."
texts["EP3_DAY2_DAY_END3"] = "Hinay-hinay ka sa kanya, iha. Malayo ang trabaho ng asawa niya, at mag-isa siyang nagtataguyod."
texts["EP3_DAY2_DAY_END4"] = "Kung gayon puwede siyang magtanong ng labinlima bukas, at sasagutin ko ang bawat isa."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, bumagsak ang kama apat kagabi. Sapad sa sahig, parang pancake."
texts["EP3_DAY3_DAY_START2"] = "Hindi basta bumabagsak ang kama. Di ba?"
texts["EP3_DAY3_DAY_START3"] = "Bumabagsak kung susubukan mo kung puwede itong trampoline."
texts["EP3_DAY3_DAY_START4"] = "Hindi puwede. Sinubukan namin. Puwede bang bago na lang?"
texts["EP3_DAY3_DAY_START5"] = "Walang bagong kama. Umupo kayo sa mga upuang iyan habang inaayos ko ito, at bawal tumalon."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Ayan. Isang kama, parang bago, at isang turnilyo lang ang sobra."
texts["EP3_DAY3_DAY_START7"] = "Itago mo ang turnilyo, Doktor. Ang ekstrang turnilyo sa bulsa ay nagliligtas sa isang gabi sa sahig."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Doktor, pasensya na talaga sa kama. Dalawa ang nasira nila sa bahay noong isang tag-init. At isang kubo."
texts["EP3_DAY3_DAY_END2"] = "Naiinip lang sila. Ginagawang trampoline ng mga batang naiinip ang lahat."
texts["EP3_DAY3_DAY_END3"] = "Kailan ko sila puwedeng iuwi? Ginantsilyuhan na sila ng lola nila ng magkaparehong sweater."
texts["EP3_DAY3_DAY_END4"] = "Sa susunod na linggo, kung patuloy na gagaling ang mga braso at makakaligtas ang mga muwebles."
texts["EP3_DAY3_DAY_END5"] = "Puwede ba naming iuwi ang kama? Malapit na namin itong mapatalbog ulit."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, sino ang gumalaw sa biskwit sa aparador ng laruan? May mumo kung saan-saan."
texts["EP3_DAY4_DAY_START2"] = "Hindi ako, iha. Sumusumpa ang dalawang bata na ang raccoon na naman nila."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Teka. May tumakbong may guhit-guhit na buntot sa ilalim ng kama pito."
texts["EP3_DAY4_DAY_START4"] = "Sabi sa inyo! Sabi sa inyo! Walang naniniwala sa amin kahit kailan!"
texts["EP3_DAY4_DAY_START5"] = "Pinakagusto niya ang chocolate biscuit. Pinapakain namin siya."
texts["EP3_DAY4_DAY_START6"] = "Pinapakain? Lalabas na ang bisita natin, at pagkatapos, mag-uusap tayong tatlo."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Sa bintana ng labahan pumasok ang kaibigan mong may guhit. Naayos ko na ang trangka."
texts["EP3_DAY4_DAY_END2"] = "Salamat, Obrec. Kailangan kong humingi ng tawad sa dalawang bata. Totoo pala ang sinasabi nila mula umpisa."
texts["EP3_DAY4_DAY_END3"] = "Kadalasan nagsasabi ng totoo ang mga bata, Doktor. Ang matatanda ang dapat bantayan."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, bilis! Puno ng pulang batik ang bunso, mula ulo hanggang paa!"
texts["EP3_DAY5_DAY_START2"] = "Lagnat? Ubo? Masakit na mata? Sabihin mo ang lahat, at dahan-dahan."
texts["EP3_DAY5_DAY_START3"] = "Wala akong nakitang lagnat. Pero ang mga batik, iha, dose-dosena! Paano kung tigdas?"
texts["EP3_DAY5_DAY_START4"] = "Kung gayon, mag-iingat tayo. Tabing sa paligid ng kama lima, magsuot ng mask, at dalhin ang swab sa laboratoryo."
texts["EP3_DAY5_DAY_START5"] = "Ako na mismo ang pumunta, dahil apat na beses akong tinawagan ni Ilsed sa loob ng dalawang minuto. Akin na ang swab."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Malinis ang swab mo, walang tigdas. At ang mga batik na iyon, Merevinn, ay pulang marker."
texts["EP3_DAY5_DAY_END2"] = "Gusto lang naming malaman kung mas marami siyang makukuhang puding kapag mukha siyang may sakit."
texts["EP3_DAY5_DAY_END3"] = "Pinag-mask ko ang kalahati ng ward dahil sa isang marker! Kumakabog pa rin ang dibdib ko na parang tambol."
texts["EP3_DAY5_DAY_END4"] = "Mas mabuti na ang maling alarma kaysa totoo. Pero mula ngayon, sa papel na kayo magdodrowing."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Masamang balita, iha. Tumawag ang magician para sa party. Na-stranded siya sa niyebe sa daan sa burol."
texts["EP3_DAY6_DAY_START2"] = "Pero buong linggo iyon lang ang pinag-uusapan ng mga bata. Ginawan pa siya ni Pirra ng card."
texts["EP3_DAY6_DAY_START3"] = "Nandito na ba ang magician? Ilang araw ko nang pinapraktis ang gulat kong mukha."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Sabi nila, kailangan ng magician ng party dito. Hindi ako magician. Kemiko ako."
texts["EP3_DAY6_DAY_START5"] = "Manood kayong mabuti. Isang patak, at magiging asul ang tubig. Tapos berde. Tapos pink."
texts["EP3_DAY6_DAY_START6"] = "Magic! Ulitin mo! Ulitin mo habambuhay!"
texts["EP3_DAY6_DAY_START7"] = "Kemistri ito. Sige na nga. Ngayong gabi, magic ito."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "Ang galing mo, Peskel. Gusto ni Pirra na bumisita ang Dakilang Peskel linggo-linggo."
texts["EP3_DAY6_DAY_END2"] = "Ikuwento mo ito kahit kanino sa laboratoryo, at mawawala ang mga sample mo nang isang buwan."
texts["EP3_DAY6_DAY_END3"] = "Ligtas sa akin ang sikreto mo. At sa tatlumpung bata, sa mga magulang nila, at kay Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Babay, Dakilang Peskel! Dalhin mo ang pink sa susunod!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Ikaw ang naka-night shift ngayong gabi, iha. May kulog daw, kaya walang makakatulog kahit saglit."
texts["EP3_DAY7_DAY_START2"] = "May dala akong termos ng tsaa at libro ng mga kuwentong pantulog. Handa ako sa kahit ano."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Doktor? Nagising si Ginoong Kuneho sa kulog, at ngayon hindi na siya makatulog ulit."
texts["EP3_DAY7_DAY_START4"] = "Kung gayon, heto ang isang totoong kuwento para sa kanya. Minsan, isang maulang gabi, may lalaking hinimatay sa tabi ng gasolinahan..."
texts["EP3_DAY7_DAY_START5"] = "...at isang babaeng nagpa-gasolina ang tumulong sa isang pagod na matandang doktor na buhatin siya papasok."
texts["EP3_DAY7_DAY_START6"] = "Tovin! Alas-tres na ng madaling-araw. Umuwi ka nang alas-sais."
texts["EP3_DAY7_DAY_START7"] = "Umuwi nga ako. Masyadong tahimik ang bahay. May dala akong cocoa para sa tatlo at isang kuneho."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "Gumaling ba ang lalaki sa ulan?"
texts["EP3_DAY7_DAY_END2"] = "Gumaling siya. At ang babaeng tumulong sa kanya, nagtatrabaho na ngayon sa ospital."
texts["EP3_DAY7_DAY_END3"] = "Matulog ka nang mahimbing, Pirra. Tovin, umuwi ka na. Nang totoo, ngayon."
texts["EP3_DAY7_DAY_END4"] = "Opo, Doktor. Pagkatapos ng cocoa ko."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "Tatanggalin na ang plaster ngayon, di ba? Hindi ako nakatulog. May dala akong listahan."
texts["EP3_DAY8_DAY_START2"] = "Masakit ba? Papayat ba ang binti niya? Makakapagbisikleta ba siya? Tungkol din sa bisikleta ang numero apat."
texts["EP3_DAY8_DAY_START3"] = "Tay, nakakahiya ka sa harap ni Ginoong Kuneho."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Hindi ito masakit, mukhang payat ito nang ilang panahon, at oo sa bisikleta, pagkalipas ng ilang linggo."
texts["EP3_DAY8_DAY_START5"] = "Ingat, anak. Isang hakbang, isa lang. Hawakan mo ang kamay ni Doktor Merevinn."
texts["EP3_DAY8_DAY_START6"] = "Tingnan n'yo, naglalakad ako! Walang magsasabi kay Ginoong Kuneho. Gusto ko siyang sorpresahin."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Doktor, hindi ko alam kung paano ako magpapasalamat. At pasensya na sa dami ng tanong."
texts["EP3_DAY8_DAY_END2"] = "Huwag kayong humingi ng tawad sa pagtatanong. Nagtatanong kayo dahil mahal n'yo siya. Iyan ang trabaho ninyo."
texts["EP3_DAY8_DAY_END3"] = "At huwag na huwag kayong titigil. Kalahati ng mga tatay na nakikilala ko, ni isang tanong wala."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "Ngayon na ang araw, Doktor. Naghihintay na sa kotse ang lola nila dala ang magkaparehong sweater."
texts["EP3_DAY9_DAY_START2"] = "Dinrowingan ka namin. Ikaw iyan, iyan ang raccoon, at iyan ang kama."
texts["EP3_DAY9_DAY_START3"] = "At may sasabihin kami. Kami ang pumindot ng lahat ng bell. Lahat."
texts["EP3_DAY9_DAY_START4"] = "Sabi ko na nga ba! Salamat at sinabi n'yo sa akin. Kailangan ng tapang para diyan."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Doktor! Natutulog ang kaibigan mong may guhit sa basket ng labada, sa ibabaw ng malilinis na tuwalya."
texts["EP3_DAY9_DAY_START6"] = "Huwag n'yo siyang sasaktan! Puwede ba natin siyang pakawalan sa parke, sa tabi ng lawa?"
texts["EP3_DAY9_DAY_START7"] = "Saktan? Siya ang pinakabusog na hayop sa buong bayan. Ako mismo ang maghahatid sa kanya roon."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Babay, Doktor Merevinn! Pakisabi ng babay sa raccoon para sa amin!"
texts["EP3_DAY9_DAY_END2"] = "Puwede ba kaming bumalik kapag nahulog ulit kami sa puno?"
texts["EP3_DAY9_DAY_END3"] = "Hindi na kayo mahuhulog sa kahit anong puno. Salamat, Doktor, sa lahat."
texts["EP3_DAY9_DAY_END4"] = "Dumalaw kayo kahit kailan. Basta huwag nang may baling braso, pakiusap."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Doktor Merevinn. Babalik bukas mula sa sick leave ang mga doktor ng ward."
texts["EP3_DAY10_DAY_START2"] = "Agad-agad po? Ibig kong sabihin, napakagandang balita po niyan. Bukas. Sige po."
texts["EP3_DAY10_DAY_START3"] = "Ayon sa ulat ng ward, nagsikap ka at nanatiling kalmado. Kahit noong tigdas."
texts["EP3_DAY10_DAY_START4"] = "Ang tigdas na gawa sa marker, Propesor. Mas gusto ko pong hindi maalala dahil doon."
texts["EP3_DAY10_DAY_START5"] = "Maaalala ka dahil sa lahat ng iba pa. Tapusin mo nang maayos ang shift mo. Ngayon, magtrabaho na."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Sabi ni Tatay, uuwi na rin ako ngayon. Pupunta ka ba sa bahay namin para magmeryenda?"
texts["EP3_DAY10_DAY_START7"] = "Kung papayag ang tatay mo. Sigurado akong may nakahanda na siyang listahan ng mga tanong."
texts["EP3_DAY10_DAY_START8"] = "Gustong sumama sa iyo ni Ginoong Kuneho. Sabi niya, kailangan mo ng mag-aalaga sa iyo."
texts["EP3_DAY10_DAY_START9"] = "Sa iyo siya, Pirra. Sabihin mo sa kanyang alagaan ka, at bahala na ako sa sarili ko."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Bago ka umalis, ginawan ka ng card ng mga bata. Pumirma ang bawat isa sa kanila. Ang iba, dalawang beses."
texts["EP3_DAY10_DAY_END2"] = "'Para kay Doktor Merevinn, na naniwala sa amin tungkol sa raccoon.' Naku, iiyak ako."
texts["EP3_DAY10_DAY_END3"] = "Huwag sa card, iyan lang ang makukuha mo. Handa ka na bang bumalik, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "Sa matatanda? Mas madalas silang magreklamo at mas bihirang magdrowing sa bintana."
texts["EP3_DAY10_DAY_END5"] = "Sabi ng mga doktor ng ward, wala ka nang iniwang gagawin nila kundi umupo. Magaling."
texts["EP3_DAY10_DAY_END6"] = "Doktor, sandali! Nagpapaalam si Ginoong Kuneho. Medyo malungkot siya, pero nagpapakatapang siya."
texts["EP3_DAY10_DAY_END7"] = "Sabihin mo sa kanya, nagpapakatapang din ako. At bawal umakyat sa puno, kayong dalawa."
texts["EP3_DAY10_DAY_END8"] = "Tara na, Merevinn. Naghihintay ang buong ospital, pati ang hapunan ko."
texts["EP3_DAY10_DAY_END9"] = "Paalam, ward ng mga bata. Salamat sa pagtuturo sa akin na maniwala sa mga raccoon."
