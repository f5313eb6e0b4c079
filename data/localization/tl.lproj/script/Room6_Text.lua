texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! Natanggap ko ang mensahe mo. Ano ang nangyari? Si Tovin ba?"
texts["EP5_DAY1_DAY_START2"] = "Sa bagong rehabilitation hall, iha. May tumutunog at may sumisigaw."
texts["EP5_DAY1_DAY_START3"] = "At ang sumisigaw ay si Doktor Tovin."
texts["EP5_DAY1_DAY_START4"] = "Siyempre siya. Dalawang linggo pa lang mula nang bumangon sa kama, sinisira na niya ang bagong kagamitan."
texts["EP5_DAY1_DAY_START5"] = "Tumalikod lang si Weylin sandali para kumuha ng mga tuwalya."
texts["EP5_DAY1_DAY_START6"] = "Paglingon niya ulit, nasa bagong walking machine na si Doktor Tovin, pinipihit ang dial."
texts["EP5_DAY1_DAY_START7"] = "Hanggang sa pinakamabilis, iha, para patunayang malakas na siya. Ngayon hindi niya maabot ang button, ayaw niyang bumitaw sa hawakan, at ikaw ang tinatawag niya."
texts["EP5_DAY1_DAY_START8"] = "At sinubukan siyang tulungan ni Ginoong Gosswin pero sumabit ang bata de banyo niya sa wall bars. Ngayon pareho silang naipit, at nanonood ang buong hall."
texts["EP5_DAY1_DAY_START9"] = "Kasalanan ko po iyon! Naiwan ko ang safety clip sa bangko. Mauuna na po akong tumakbo, Doktor Merevinn, alam ko kung nasaan ang malaking pulang switch!"
texts["EP5_DAY1_DAY_START10"] = "Sige na, kayong dalawa! At Merevinn, iha, kapag naibaba mo na siya, huwag mo siyang sisigawan. Dalawang linggo pa lang siyang nakakabangon. Pero kung sisigawan mo siya nang kaunti, walang sisisi sa iyo."
texts["EP5_DAY1_DAY_START11"] = "Pasensya, Peskel, maghihintay muna ang kape natin. Weylin, ituro mo sa akin ang switch! Tovin, kumapit ka, parating na kami!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Patay na! Doktor Tovin, puwede n'yo na pong bitawan ang hawakan. Dahan-dahan. Pakiusap."
texts["EP5_DAY1_DAY_START13"] = "Kontrolado ko iyon. Sinusubukan ko lang ang pinakamataas na bilis. Para sa agham."
texts["EP5_DAY1_DAY_START14"] = "Paurong ka nang naglalakad, Tovin. Weylin, tulungan mo si Ginoong Gosswin na makaalis sa bars, tapos buksan na natin ang hall nang maayos."
texts["EP5_DAY1_DAY_START15"] = "Maligayang pagdating sa rehabilitation hall, lahat! Mga bisikleta, bars, banig at ako. Tara, igalaw natin kayong lahat!"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "Tapos ang unang araw! Walang natumba. Well, walang natumba pagkalipas ng alas-nuwebe."
texts["EP5_DAY1_DAY_END2"] = "Gusto kong maitala na ginawa ko ang bawat ehersisyo. Dalawang beses, dahil mali ang bilang ni Weylin sa una."
texts["EP5_DAY1_DAY_END3"] = "Tama po ang bilang ko, Doktor Tovin. Nilaktawan n'yo po ang apat. "
texts["EP5_DAY1_DAY_END4"] = "Totoo iyon, Tovin. Nakita kita. Bukas, gagawin mo lahat, at walang makina nang wala si Weylin."
texts["EP5_DAY1_DAY_END5"] = "Opo, Doktor. Naging napakautos mo mula nang magpasya kang manatili."
texts["EP5_DAY1_DAY_END6"] = "May kailangang gumawa niyon. Magpahinga ka na. Utos iyan ng doktor mo."
texts["EP5_DAY1_DAY_END7"] = "Doktor Merevinn, puwede po ba akong magtanong? Paano n'yo po nalaman ang gagawin, noong gabing bumagsak siya?"
texts["EP5_DAY1_DAY_END8"] = "Hindi ko alam, hindi talaga. Naalala ng mga kamay ko ang itinuro niya. Magandang gabi, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Ginawan ko po kayo ng plano, Doktor Tovin! Labindalawang ehersisyo, may kulay. Masaya ang mga berde."
texts["EP5_DAY2_DAY_START2"] = "Walang masaya sa mga iyan. Tanaw ko mula rito ang malaking bolang goma."
texts["EP5_DAY2_DAY_START3"] = "Para sa balanse ang bola! Bakit po nawawala ang balanse pagkatapos ng matagal na pagkakahiga? Matagal ko na pong iniisip iyan."
texts["EP5_DAY2_DAY_START4"] = "Nakakalimot ang mga kalamnan, Weylin, pati ang inner ear. Tovin, ang mga berde muna. Pakiusap."
texts["EP5_DAY2_DAY_START5"] = "Pakiusap. Nakikiusap na siya sa akin ngayon. Dati, ako ang nakikiusap."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Doktor Merevinn! Wala na ang plaster sa binti ko! Sabi ni Weylin, kailangan kong ilakad ito araw-araw."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Tingnan mo nga ang sarili mo! Hindi na pareho ang ward ng mga bata mula nang umalis ka."
texts["EP5_DAY2_DAY_START8"] = "Lolo mo ba ang lalaking iyan? Mas mabagal pa siyang maglakad kaysa sa akin. Pustahan, mauunahan ko siya sa bintana."
texts["EP5_DAY2_DAY_START9"] = "Sige, binibini. Ang matalo, sampung squat pa."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Panalo ako! Panalo ako! Sampung squat siya!"
texts["EP5_DAY2_DAY_END2"] = "Pinagbigyan ko siya. Huwag mong isulat iyan, Weylin. Huwag na huwag mong isusulat iyan."
texts["EP5_DAY2_DAY_END3"] = "Naisulat ko na po, Doktor Tovin. Sa berde."
texts["EP5_DAY2_DAY_END4"] = "Sampung squat, Tovin. Ako ang magbibilang. Nang malakas."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Kuya! May dala akong ubas, malinis na tuwalya at salamin, para makita mo kung gaano ka kagaling na."
texts["EP5_DAY3_DAY_START2"] = "Nakikita ko kung gaano ako kagaling. Pinagpapawisan ako sa bisikletang walang pinupuntahan."
texts["EP5_DAY3_DAY_START3"] = "Doktor Haskel, gusto n'yo rin po bang subukan ang bisikleta? Puwede ang mga bisita!"
texts["EP5_DAY3_DAY_START4"] = "Sa pantalong ito? Sige na nga, para sa pamilya. Gaano ba kahirap iyan?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Ang mga binti ko! Merevinn, hindi ko maramdaman ang mga binti ko! Normal ba ito?"
texts["EP5_DAY3_DAY_START6"] = "Normal na normal, pagkatapos ng tatlong minuto sa pinakamabigat na setting. Weylin, hinaan mo."
texts["EP5_DAY3_DAY_START7"] = "Ha! Aray, masakit. Hindi pa ako natawa nang ganyan mula bago ang yelo."
texts["EP5_DAY3_DAY_START8"] = "Doktor Merevinn, masakit sa dibdib niya ang pagtawa? Masama po ba iyon? Patitigilin ko po ba si Doktor Haskel?"
texts["EP5_DAY3_DAY_START9"] = "Ang gumagaling niyang kalamnan lang iyan, Weylin. Magandang ehersisyo ang pagtawa. Panatilihin mo si Haskel sa bisikletang iyan."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Pumunta ako para pasayahin ka, pero buong hapon mo akong pinagtawanan."
texts["EP5_DAY3_DAY_END2"] = "Napasaya mo nga ako, bunso. Bumalik ka sa Huwebes. Dalhin mo ang pantalon."
texts["EP5_DAY3_DAY_END3"] = "Ngayon lang kita narinig na tumawa sa loob ng ilang linggo, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Huwag kang masanay. Bukas, masungit na ulit ako. May reputasyon akong iniingatan."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Bago ngayon: ang balance board! Tatayo kayo rito, uuga ito, at hindi kayo matutumba. Panoorin n'yo ako!"
texts["EP5_DAY4_DAY_START2"] = "Uy... uy! Okay lang ako! Okay lang ako. Walang nakakita niyon."
texts["EP5_DAY4_DAY_START3"] = "Nakita ng lahat iyon. Nakita pa ng mga nanay sa maternity ward."
texts["EP5_DAY4_DAY_START4"] = "Nasaktan ka ba, Weylin? Hindi? Kung gayon, baka puwedeng ipakita ni Tovin sa iyo kung paano."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Ang resulta ng dugo ni Doktor Tovin. Dalawang beses ko itong pinatakbo, dahil hindi ako nagtitiwala sa magandang balita."
texts["EP5_DAY4_DAY_START6"] = "At?"
texts["EP5_DAY4_DAY_START7"] = "Gumagaling ang puso niya. Mas mabilis kaysa sa ugali niya. Huwag mong sasabihin sa kanya na ako mismo ang bumaba rito."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "Si Peskel ba iyon? Dito sa baba, malayo sa mga rack niya? Mukhang seryoso ang mga bagay-bagay."
texts["EP5_DAY4_DAY_END2"] = "Mabuti ang lahat, Tovin. Ito na ang pinakamagandang resulta mo mula nang madulas ka."
texts["EP5_DAY4_DAY_END3"] = "Kung gayon, susubukan ko ang board. Tumayo ka nang malapit, Doktor. Hindi masyadong malapit. Sapat na malapit."
texts["EP5_DAY4_DAY_END4"] = "Isang buong minuto nang hindi umuuga, Doktor Merevinn! Isang minuto! Isusulat ko po sa dingding!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "Bababa si Propesor Ysalt kasama si Ginoong Norvel, iha. Ayusin ang mga tuwalya, dali!"
texts["EP5_DAY5_DAY_START2"] = "Doktor Merevinn. Gustong malaman ng lupon kung sulit ang hall na ito sa mga bisikleta nito."
texts["EP5_DAY5_DAY_START3"] = "Anim na bisikleta, dalawang set ng bars at isang bolang goma. Wala sa badyet ko ang bola."
texts["EP5_DAY5_DAY_START4"] = "Regalo po ang bola mula kay Doktor Haskel, Ginoong Norvel. Gusto n'yo po bang subukan?"
texts["EP5_DAY5_DAY_START5"] = "Hindi. Magpatuloy kayo. Magmamasid ako."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Binata! Naglakad ako papunta sa bintana at pabalik nang walang walker. Sabihin mo sa propesor!"
texts["EP5_DAY5_DAY_START7"] = "Nakita ko, Ginoong Gosswin. Magaling."
texts["EP5_DAY5_DAY_START8"] = "Sabi ng apo ko, para raw akong penguin kung maglakad. Mabilis na penguin, ha."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "Mananatili ang hall, Doktor Merevinn. Pati ang mga bisikleta. Nasisiyahan si Ginoong Norvel."
texts["EP5_DAY5_DAY_END2"] = "Hindi ko sasabihing nasisiyahan. Pero puwedeng manatili ang bola."
texts["EP5_DAY5_DAY_END3"] = "Umupo siya sa bola nang akala niya walang nakatingin, iha. Nakita kong tumalbog siya."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Huwag mong ipagsasabi. Well... baka kay Tovin lang. Siguradong mapapangiti siya buong araw."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Doktor Merevinn, ayaw pong bumangon ni Doktor Tovin sa kama. Walang silbi raw ang mga ehersisyo niya."
texts["EP5_DAY6_DAY_START2"] = "Ako ang kakausap sa kanya. Ituloy mo ang iba, Weylin. Magaling ka roon."
texts["EP5_DAY6_DAY_START3"] = "Tatlumpung taon akong tumakbo pabalik-balik sa mga pasilyong iyon. Ngayon, hindi ako makaakyat ng tatlong baitang nang hindi nagpapahinga."
texts["EP5_DAY6_DAY_START4"] = "Tatlong linggo ang nakararaan, hindi ka makaupo. Tinuruan mo akong magbasa ng chart, Tovin. Basahin mo ang sa iyo."
texts["EP5_DAY6_DAY_START5"] = "...Pataas. Dahan-dahan. Sige na nga. Kunin mo ang tungkod ko. At ang dangal ko, kung makikita mo."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Ginagawa na niya! Lahat ng berde at dalawa sa asul! Anuman ang sinabi n'yo, gumana po!"
texts["EP5_DAY6_DAY_START7"] = "Huwag kang maghiyaw, bata. Ginagawa ko lang ito para tumigil na siya sa pagtingin sa akin nang ganyan."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Tungkol kaninang umaga. Napakasama kong pasyente."
texts["EP5_DAY6_DAY_END2"] = "Oo. Lagi naman. Bukas, subukan mong maging bahagyang hindi gaanong masamang pasyente."
texts["EP5_DAY6_DAY_END3"] = "Para kang ako kung magsalita. Hindi ako sigurado kung gusto ko iyon."
texts["EP5_DAY6_DAY_END4"] = "Gusto mo. Ayaw mo lang aminin."

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Nabalitaan mo na ba, iha? Nakitang bumibili ng bulaklak si Weylin. Dalawang araw nang sunod!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, hindi lahat ay romansa. Baka mahilig lang talaga siya sa bulaklak."
texts["EP5_DAY7_DAY_START3"] = "Para po sa hall ang mga iyon! Nakakatulong ang halaman sa paggaling ng tao, nabasa ko. Totoo po ba iyon, Doktor Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Wala namang masama. Ilagay mo kung saan makikita ng mga pasyente, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Tingnan mo, Doktor Merevinn! Wala nang saklay! Kaya ko ring lumukso. Panoorin mo akong lumukso!"
texts["EP5_DAY7_DAY_START6"] = "Ingat, binibini. Advanced na ang paglukso. Paglakad pa lang ako."
texts["EP5_DAY7_DAY_START7"] = "Tuturuan kita. Ganito. Hindi, ganito! Mali ang ginagawa mo."

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "Sige na nga, para po sa babae sa kantina ang isang bungkos. Huwag n'yo pong sasabihin kay Nars Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, alam na ni Ilsed bago mo pa nalaman."
texts["EP5_DAY7_DAY_END3"] = "Huling araw ko na. Bukas, balik-eskuwela na ako. Maaalala mo ba ako, lolong doktor?"
texts["EP5_DAY7_DAY_END4"] = "Walang nakakalimot sa taong nakauna sa kanila sa bintana. Sige na. Maglakad ka, huwag lumukso."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Magandang umaga, Doktor. Sinasabi sa akin ng mga tuhod ko ang panahon, at ngayon sinabihan nila akong bumaba rito."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Gamitin n'yo po ang bisikleta sa tabi ni Doktor Tovin! Puwede kayong magkarera!"
texts["EP5_DAY8_DAY_START3"] = "Dahan-dahan pero tiyak, iho. Nakakarating ang lumang kariton. Ang mabilis, natatanggalan ng gulong."
texts["EP5_DAY8_DAY_START4"] = "Obrec, sinasabi n'yo na iyan mula pa nang magtrabaho ako rito."
texts["EP5_DAY8_DAY_START5"] = "At tama ako mula pa nang magtrabaho ka rito, Doktor."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Hindi ko maiangat ang paa ko sa baitang na iyan, Doktor. Masyado na akong matanda para sa baitang."
texts["EP5_DAY8_DAY_START7"] = "Kalokohan. Panoorin mo ako. Tungkod muna, tapos ang malakas na binti, tapos ang isa pa. Ikaw naman."
texts["EP5_DAY8_DAY_START8"] = "Nagawa ko! Ipinakita ng matandang doktor, at nagawa ko!"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "Nagtuturo ka na naman ngayon, Tovin. Nakita kita kasama si Ginoong Gosswin."
texts["EP5_DAY8_DAY_END2"] = "Talaga? Lumang ugali. Masarap sa pakiramdam. Parang trabaho."
texts["EP5_DAY8_DAY_END3"] = "Ang doktor na nagtuturo ay doktor na gumagaling. Sabi iyan ng nanay ko, at siya ang nagkuskos ng mga sahig na ito."
texts["EP5_DAY8_DAY_END4"] = "Doktor Merevinn, puwede ko po bang sabihin sa inyo ang isang sikreto? Nagpapraktis siyang walang tungkod kapag akala niya walang tao rito."

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "Sinabi sa akin ni Weylin. Naglalakad ka nang walang tungkod, Tovin. Nang palihim."
texts["EP5_DAY9_DAY_START2"] = "Walang maitago ang batang iyon. Oo. Sampung hakbang, tapos dalawampu. Kahapon, ang buong haba ng hall."
texts["EP5_DAY9_DAY_START3"] = "Ang buong haba? Bakit hindi mo sinabi sa akin?"
texts["EP5_DAY9_DAY_START4"] = "Dahil gusto kong maglakad palapit sa iyo at sorpresahin ka. Ngayon, nasira mo na."
texts["EP5_DAY9_DAY_START5"] = "Kung gayon, huwag na nating sirain para sa iba. Bukas, pagkatapos ng shift, sa harap nilang lahat."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Sorpresa? Bukas? Ako na ang bahala sa keyk, iha. At sa mga banderitas."
texts["EP5_DAY9_DAY_START7"] = "Magdadala ako ng bulaklak. Malalaki. At pipilitin kong huwag umiyak. Hindi ko iyon magagawa."
texts["EP5_DAY9_DAY_START8"] = "Sobrang kinakabahan ako, baka mahulog ako sa balance board. Ulit."
texts["EP5_DAY9_DAY_START9"] = "Kaya magkukunwari akong gulat na gulat bukas? Pinapraktis ko na ang mukha sa lab."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Isa pang praktis, Weylin. Ang buong hall, papunta at pabalik. Huwag mo akong tutulungan."
texts["EP5_DAY9_DAY_END2"] = "Hindi po. Maglalakad lang ako sa tabi n'yo. Malapit na malapit. Nakaunat ang mga braso."
texts["EP5_DAY9_DAY_END3"] = "Nagawa niya, Weylin. Papunta at pabalik, at ni minsan hindi siya tumingin sa ibaba."
texts["EP5_DAY9_DAY_END4"] = "Siyempre hindi. Nakatingin ako sa pinto. Bukas, papasok diyan ang buong ospital."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Nakasabit na ang mga banderitas, nasa mesa na ang keyk, at dapat nasa pinakamabuting asal ang lahat! Well, halos lahat."
texts["EP5_DAY10_DAY_START2"] = "Aayos ang asal ko kapag tapos na ang mga ehersisyo ko. Ang mga huli na, Weylin. Sulitin mo."
texts["EP5_DAY10_DAY_START3"] = "Karaniwang araw, lahat. Pasyente muna, mamaya ang sorpresa. Magsimula na tayo."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Doktor, naglakad ako papunta sa sakayan ng bus at pabalik kahapon. Umiyak ang asawa ko. Tapos pinaulit niya sa akin."
texts["EP5_DAY10_DAY_START5"] = "Ang galing niyan, Ginoong Gosswin. Ituloy n'yo, nang kaunting mas malayo bawat linggo."
texts["EP5_DAY10_DAY_START6"] = "Darating silang lahat, iha. Pati si Propesor Ysalt. At may suot siyang brotse. Brotse!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "Nakauwi na ang huling pasyente. Sarado na ang mga pinto? Nandito na ang lahat? Doktor Tovin, kapag handa na po kayo."
texts["EP5_DAY10_DAY_END2"] = "Nandito na ba ang lahat? Peskel, ibaba mo ang sample na iyan at tumayo ka sa tabi ni Haskel."
texts["EP5_DAY10_DAY_END3"] = "Dinala ko iyan sakaling matagalan ito. Nakikita ko na ngayong pagkakamali iyon."
texts["EP5_DAY10_DAY_END4"] = "Sssh! Tumatayo na siya! Naku, umiiyak na ako, at wala pa siyang kahit isang hakbang."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Pakihawakan ang tungkod ko. Hindi ko na ito kakailanganin."
texts["EP5_DAY10_DAY_END6"] = "Sigurado ka? Nandito lang ako, Tovin. Hindi kita hahayaang matumba."
texts["EP5_DAY10_DAY_END7"] = "Hindi mo naman kailanman hinayaan. Iyon nga ang punto. Ngayon, umatras ka. Layo pa. Hanggang sa pinto."
texts["EP5_DAY10_DAY_END8"] = "Kaliwang paa... kanang paa... Huwag po kayong tumingin sa ibaba, Doktor Tovin, sa kanya kayo tumingin!"
texts["EP5_DAY10_DAY_END9"] = "Matatag na parang lumang orasan. Ayan na siya."
texts["EP5_DAY10_DAY_END10"] = "Nakakita na ako ng mga sanggol na humakbang sa unang pagkakataon nang mas kaunti ang gulo, Tovin. Pero iilan ang may mas malaking tapang."
texts["EP5_DAY10_DAY_END11"] = "Kalahati na. Mas mahaba ang hall na ito kaysa sa itsura. Sino ang nagpagawa nito nang ganito kahaba?"
texts["EP5_DAY10_DAY_END12"] = "Ang lupon, Doktor Tovin. Nasa badyet ito. Patuloy lang sa paglakad."
texts["EP5_DAY10_DAY_END13"] = "Dahan-dahan, Doktor Tovin. Huwag magmadali. Buong gabi ang mayroon tayo."
texts["EP5_DAY10_DAY_END14"] = "Sampung hakbang pa. Siyam. Nagagawa mo. Walo..."
texts["EP5_DAY10_DAY_END15"] = "Huwag mo akong bilangan, Doktor. Marunong pa akong magbilang. Pito, anim, lima..."
texts["EP5_DAY10_DAY_END16"] = "Apat, tatlo, dalawa..."
texts["EP5_DAY10_DAY_END17"] = "Isa! Naku, nandiyan na siya! Nandiyan na siya, iha!"
texts["EP5_DAY10_DAY_END18"] = "Ang buong hall, at walang pag-uga. Ibigay mo ang tungkod ko kay Weylin, Merevinn. Para sa susunod na matigas ang ulong matanda."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Naglakad ka. Talagang naglakad ka."
texts["EP5_DAY10_DAY_END20"] = "Kuya! Halika rito! Hindi, ako na ang pupunta sa iyo. Sapat na ang nilakad mo ngayong gabi."
texts["EP5_DAY10_DAY_END21"] = "Para sa talaan, hindi ako kailanman nagduda. Sumulat lang ako ng ilang tala sakaling nagkamali ako."
texts["EP5_DAY10_DAY_END22"] = "Doktor Tovin. Kapag handa ka na, at hindi kahit isang araw na mas maaga, naghihintay sa iyo ang ward mo."
texts["EP5_DAY10_DAY_END23"] = "Salamat, Propesor. Babalik ako. Mas mabagal kaysa dati, at mas maaga kaysa gusto ni Merevinn."
texts["EP5_DAY10_DAY_END24"] = "Nakahanda na ang mga form para sa pagbabalik mo. Labing-isang pahina lang."
texts["EP5_DAY10_DAY_END25"] = "Huwag na ang questionnaire! May magtago nga ng bolpen ng lalaking iyan."
texts["EP5_DAY10_DAY_END26"] = "Magandang araw ito. Hindi mahalaga kung paano ka bumagsak, kundi kung paano ka bumangon ulit."
texts["EP5_DAY10_DAY_END27"] = "Keyk, lahat. Weylin, ibaba mo ang kutsilyong iyan bago ka masaktan."
texts["EP5_DAY10_DAY_END28"] = "Doktor Merevinn, isa pa pong tanong? Sa tingin n'yo po ba, mananatili kayo rito habambuhay?"
texts["EP5_DAY10_DAY_END29"] = "Sa tingin ko, oo, Weylin. Huminto ako rito isang maulang gabi para magpa-gasolina, at natagpuan ko kayong lahat."
texts["EP5_DAY10_DAY_END30"] = "Nakakita siya ng lalaking nakabulagta sa tabi ng gasolinahan at huminto, gayong puwede naman siyang dumiretso. Noon ko nalamang doktor siya."
texts["EP5_DAY10_DAY_END31"] = "Tama na, tama na, hindi na ako makaiyak, ubos na ang mga panyo ko!"
texts["EP5_DAY10_DAY_END32"] = "Kunin mo ang akin. Sterile ito. Huwag mong ipagsasabing may dala akong ekstra."
texts["EP5_DAY10_DAY_END33"] = "Isang toast, kung gayon. Para kay Doktor Tovin, na nakatayo sa sarili niyang mga paa, at kay Doktor Merevinn, na nanatili."
texts["EP5_DAY10_DAY_END34"] = "Para kay Doktor Tovin at kay Merevinn! At para sa ating lahat, sa pagtitiis sa kanilang dalawa."
texts["EP5_DAY10_DAY_END35"] = "Salamat, Merevinn. Para sa gasolinahan, para sa mga ward, para sa sahig ng pasilyo. Para sa lahat."
texts["EP5_DAY10_DAY_END36"] = "Salamat, Tovin. Natagpuan mo ako sa isang maulang gabi, at natagpuan ko ang tahanan ko. Ngayon, sino ang gustong kumain ng keyk?"
