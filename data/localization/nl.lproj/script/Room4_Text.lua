texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Tien over acht. Merevinn begint vanochtend in de huidkliniek, en ze is nergens te bekennen."
texts["EP4_DAY31_DAY_START2"] = "Sorry, sorry! De bus gleed op het ijs halverwege de heuvel af. Heb ik iets gemist?"
texts["EP4_DAY31_DAY_START3"] = "Goedemorgen, Tovin! En goedemorgen aan iemand die heel erg op Tovin lijkt."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, dit is Haskel, mijn kleine broertje, hoofd van onze huidkliniek. Heb geduld met hem."
texts["EP4_DAY31_DAY_START5"] = "Klein? Ik ben de knappe, grote broer. Aangenaam, dokter. Ik heb al zoveel gehoord."
texts["EP4_DAY31_DAY_START6"] = "Morgen, Haskel. Je kapsel kwam een volle minuut eerder binnen dan jij."
texts["EP4_DAY31_DAY_START7"] = "Jaloezie is funest voor de teint, Peskel. Ik kan je dinsdag nog inplannen."
texts["EP4_DAY31_DAY_START8"] = "Een huidkliniek! Die wil ik graag zien. Is het allemaal crèmes en spiegels?"
texts["EP4_DAY31_DAY_START9"] = "Professor Ysalt wil je daar deze maand hebben. Haskel heeft een dokter nodig die nee tegen hem zegt. Doe je dat?"
texts["EP4_DAY31_DAY_START10"] = "Niemand zegt nee tegen mij. Kom, dokter! Mijn kliniek wacht, en ze is beeldschoon."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Aanschouw! Laserstoelen, spiegels en de mooiste koudetafel van het land."
texts["EP4_DAY31_DAY_START12"] = "Het glimt allemaal erg. Wie zijn de patiënten?"
texts["EP4_DAY31_DAY_START13"] = "Mensen die er op hun best uit willen zien. En een paar die er alleen weer als zichzelf uit willen zien."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "De laserstoel maakt littekens en vlekken glad. Instellen, richten, en nooit haasten."
texts["EP4_DAY31_DAY_START15"] = "En de tafel waar die nevel vanaf stroomt?"
texts["EP4_DAY31_DAY_START16"] = "Vloeibare stikstof. Wratten en plekjes in seconden weggevroren. Pas op je vingers."
texts["EP4_DAY31_DAY_START17"] = "Vitaminen bij het raam, en de spiegel als laatste, zodat ze mijn werk kunnen bewonderen."
texts["EP4_DAY31_DAY_START18"] = "Jouw werk?"
texts["EP4_DAY31_DAY_START19"] = "Ons werk. Goed dan. Vooral mijn werk."
texts["EP4_DAY31_DAY_START20"] = "Dokter Haskel! Ik heb vanochtend een nieuwe rimpel op mijn voorhoofd gevonden. Een diepe!"
texts["EP4_DAY31_DAY_START21"] = "Meneer Ulvane, elke maandag een nieuwe rimpel. Dokter Merevinn, wil jij even kijken?"
texts["EP4_DAY31_DAY_START22"] = "Ik ben bang dat dat de vouw van uw kussen is. Die is voor de lunch weg."
texts["EP4_DAY31_DAY_START23"] = "En daar komt de hele ochtendlijst in één keer! Dokter, naar je post!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Je hebt het bijgehouden! Mijn vorige assistent verstopte zich om tien uur in de linnenkast."
texts["EP4_DAY31_DAY_START25"] = "Ik had me bijna bij hem gevoegd. Wie was die mevrouw met de verbonden handen?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, een kokkin, verbrand bij een keukenbrand. Ze vraagt nooit om de spiegel, alleen wanneer ze weer een pan kan vasthouden."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "En? Heeft mijn broer je al een nieuwe neus aangepraat?"
texts["EP4_DAY31_DAY_END2"] = "Nog niet. Hij bood het twee keer aan, en één keer voor mijn kin."
texts["EP4_DAY31_DAY_END3"] = "Ze heeft snelle handen, grote broer, en ze zegt de waarheid. Waar heb je haar gevonden?"
texts["EP4_DAY31_DAY_END4"] = "Bij een tankstation, in de regen. Een aanrader."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Dus je zit nu in de huidkliniek, lieverd? Wist je dat Haskel ooit op televisie is geweest?"
texts["EP4_DAY32_DAY_START2"] = "Hij heeft het genoemd. Vier keer, voor de lunch."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, lieve mevrouw! Nog zes sessies en die littekens verdwijnen. Geen spoortje meer, beloofd."
texts["EP4_DAY32_DAY_START4"] = "Dat is aardig, dokter. Maar gaan mijn vingers weer buigen? Ik kan geen mes vasthouden."
texts["EP4_DAY32_DAY_START5"] = "Mag ik eens kijken? Maakt u eens een vuist, langzaam, zo ver als het gaat."
texts["EP4_DAY32_DAY_START6"] = "Zo ver gaat het. Twintig jaar kook ik al, en nu kan ik geen ui snijden."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle vroeg niet naar de littekens. Ze vroeg naar haar vingers."
texts["EP4_DAY32_DAY_END2"] = "De vingers volgen wel. Eerst moet ze er weer als zichzelf uitzien."
texts["EP4_DAY32_DAY_END3"] = "Ik denk dat ze zich liever weer zichzelf zou voelen."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Rampzalig! De koelunit raakt oververhit, en meneer Ulvane komt over vijf minuten!"
texts["EP4_DAY33_DAY_START2"] = "Laat mij eens kijken. Hou de zaklamp vast, en hou alsjeblieft op met dat gewapper."
texts["EP4_DAY33_DAY_START3"] = "Is er iets mis? Ik kan terugkomen. Ik kan elke dag terugkomen, als het moet."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Een losse kabel aan de achterkant. Zo, de koelunit is zo goed als nieuw."
texts["EP4_DAY33_DAY_START5"] = "Jij repareert ook machines? Dat heeft mijn grote broer me nooit verteld!"
texts["EP4_DAY33_DAY_START6"] = "Ik heb een bed gemaakt op de kinderafdeling. Machines zijn makkelijker. Die stuiteren niet."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Dokter Haskel, de nieuwe dokter zegt dat mijn voorhoofd perfect is. Weet ze het zeker?"
texts["EP4_DAY33_DAY_END2"] = "Ze weet het altijd zeker, meneer Ulvane. Dat is het irritantste aan haar."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "De storm heeft vannacht de stroom weggenomen, dokter. De generator draait, maar uw machines mokken."
texts["EP4_DAY34_DAY_START2"] = "Allemaal? De stoelen, de koudetafels, zelfs de spiegels?"
texts["EP4_DAY34_DAY_START3"] = "Allemaal. En pas op de trap aan de voorkant. IJs als glas, en mijn strooizout is op."
texts["EP4_DAY34_DAY_START4"] = "Zes stations! Jij repareert ze alle zes, ik houd de spiegels gezelschap. Die kennen mij het best."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Het is gelukt! Elke machine zoemt, en ik heb geen enkele nagel gebroken."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Het zout is er eindelijk. Ik heb de trap twee keer gestrooid, maar hij bevriest net zo snel als ik ga."
texts["EP4_DAY34_DAY_END2"] = "Wilt u tegen Tovin zeggen dat hij de zijdeur moet nemen? Hij kijkt nooit waar hij loopt."
texts["EP4_DAY34_DAY_END3"] = "Nooit gedaan ook, in dertig jaar niet. IJs vindt de haastigen het eerst, dokter."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "Professor Ysalt komt de kliniek inspecteren. Snel, poets de spiegels!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Dokter Haskel. Elf spiegels, en drie patiënten die sinds acht uur wachten. Verklaar u nader."
texts["EP4_DAY35_DAY_START3"] = "De spiegels horen bij de behandeling, professor. Een patiënt moet het resultaat zien."
texts["EP4_DAY35_DAY_START4"] = "Een patiënt moet eerst gezien worden. Dokter Merevinn, uw mening?"
texts["EP4_DAY35_DAY_START5"] = "Minder spiegels en een stoel erbij, professor. De koudetafel kan bij het raam."
texts["EP4_DAY35_DAY_START6"] = "Regel het voor donderdag. En nu, u allebei, aan het werk."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Elf spiegels. Ze heeft ze geteld. Wie telt er nou spiegels?"
texts["EP4_DAY35_DAY_END2"] = "Iemand met drie patiënten die sinds acht uur wachten. Ik help je ze naar buiten te dragen."
texts["EP4_DAY35_DAY_END3"] = "Laat me er dan tenminste één. Een man moet zijn haar kunnen controleren."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Yselle is vandaag terug. Haskel, kunnen we eerst aan haar vingers werken, voor de littekens?"
texts["EP4_DAY36_DAY_START2"] = "De laser maakt een litteken zacht, en een zacht litteken rekt mee. Goed dan. Laat maar zien wat je bedoelt."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Zacht maken, dan rekken. Yselle, knijpt u tien keer per dag in deze bal."
texts["EP4_DAY36_DAY_START4"] = "Net als deeg kneden. O! Kijk, hij gaat verder dicht dan vorige week."
texts["EP4_DAY36_DAY_START5"] = "Inderdaad! Nog eens, lieve mevrouw. En nog eens. Vergeet de littekens, ik wil die vuist zien."
texts["EP4_DAY36_DAY_START6"] = "U hebt nog nooit ‘vergeet de littekens’ gezegd, dokter."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Ik heb de spiegel behandeld, niet de vrouw. Zeg niet tegen mijn grote broer dat ik dat zei."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Dokter Merevinn! U kent mijn jongens nog. De boom heeft deze een litteken op zijn kin bezorgd."
texts["EP4_DAY37_DAY_START2"] = "Onze armen zijn genezen. Mama wil het litteken weg, maar ik wil het houden. Het is supergaaf."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Laat eens zien. Een nette lijn, mooi genezen. Ik kan het in drie bezoekjes laten verdwijnen."
texts["EP4_DAY37_DAY_START4"] = "Maar dan weet niemand meer dat ik uit een boom ben gevallen. Boven op mijn broer."
texts["EP4_DAY37_DAY_START5"] = "Dokter, wat vindt u ervan? Wees eerlijk."
texts["EP4_DAY37_DAY_START6"] = "Eerlijk? Het is zijn kin en zijn verhaal. Als het hem niet stoort, zou ik het zo laten."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "Dat is niet eerlijk. Ik wil ook een litteken!"
texts["EP4_DAY37_DAY_END2"] = "Heb ik nou net een patiënt een behandeling uit zijn hoofd gepraat? Merevinn, ik geloof dat ik ziek ben."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Mijn grote broer heeft deze week drie nachtdiensten gedraaid. Hij denkt dat ik het niet weet."
texts["EP4_DAY38_DAY_START2"] = "Hij ziet er grauw uit, Merevinn. Naar mij luistert hij niet. Dat heeft hij nooit gedaan."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Ik kom alleen even langs. Kijk me niet zo aan, geen van beiden."
texts["EP4_DAY38_DAY_START4"] = "Ga vijf minuten zitten, grote broer. Meer niet. Vijf."
texts["EP4_DAY38_DAY_START5"] = "Als ik ga zitten, kom ik nooit meer overeind. Gedraag je, broertje."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "Op school noemden ze me ‘Puistenkop’. Mijn grote broer bracht me elke dag, tot ze ermee ophielden."
texts["EP4_DAY38_DAY_END2"] = "En nu help jij mensen om zich thuis te voelen in hun eigen gezicht. Wat een mooie reden."
texts["EP4_DAY38_DAY_END3"] = "Laat me niet huilen. Mijn gezicht wordt vlekkerig, en ik ben hoofd van een huidkliniek."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Ik heb iets voor u meegebracht. Gisteravond gebakken, met mijn eigen twee handen."
texts["EP4_DAY39_DAY_START2"] = "Een taart! Yselle, heeft u die gemaakt? U hield de kom vast, de lepel, alles?"
texts["EP4_DAY39_DAY_START3"] = "Alles. Hij is scheef, maar ik heb hem zelf aangesneden. Voor het eerst sinds de brand."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Ik huil niet. Het is de stikstof. Die nevel komt in je ogen."
texts["EP4_DAY39_DAY_START5"] = "De koudetafel staat uit, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Ik heb besloten dat mijn rimpels gedistingeerd zijn. Mag ik toch op maandag blijven komen? Voor de taart?"
texts["EP4_DAY39_DAY_START7"] = "Meneer Ulvane, u mag op maandag komen zolang u wilt. Met of zonder taart."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "De littekens zijn er nog, dokter. Ik vind het niet erg. Ze horen nu bij me."
texts["EP4_DAY39_DAY_END2"] = "Dan hebben we ons werk gedaan. Dank u dat u me dat hebt geleerd, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Je laatste dag in mijn kliniek. Ik heb een cadeau voor je. Nee, het is geen spiegel."
texts["EP4_DAY40_DAY_START2"] = "Een dokterstas? Haskel, hij is prachtig. En mijn naam staat erop."
texts["EP4_DAY40_DAY_START3"] = "De tas van mijn grote broer knapte open in de regen, vertelde hij. Die van jou nooit."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Ik kom Merevinn ophalen en terugbrengen naar de hoofdafdelingen. Is ze klaar?"
texts["EP4_DAY40_DAY_START5"] = "Nee. Ga weg. Ik hou haar."
texts["EP4_DAY40_DAY_START6"] = "Je kunt haar niet houden. Ik heb haar het eerst gevonden."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Voorzichtig, Tovin! Niet de trap aan de voorkant, die is spiegelglad!"
texts["EP4_DAY40_DAY_END2"] = "Ik loop al dertig jaar over deze trap. Ik ken elke... wooo!"
texts["EP4_DAY40_DAY_END3"] = "Dokter Tovin is gevallen! Iemand, snel! Niet verplaatsen!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, blijf stil liggen. Kijk me aan. Waar doet het pijn?"
texts["EP4_DAY40_DAY_END5"] = "Mijn heup. En mijn trots. Vooral mijn heup, als ik eerlijk ben."
texts["EP4_DAY40_DAY_END6"] = "Grote broer! Ik zei nog dat je de zijdeur moest nemen! Ik heb het je honderd keer gezegd!"
texts["EP4_DAY40_DAY_END7"] = "Ik denk niet dat hij gebroken is, maar het is een flinke blessure. Hij heeft een brancard nodig en een foto."
texts["EP4_DAY40_DAY_END8"] = "Dokter Tovin. U bent vrij van werk tot die heup genezen is. Weken, geen dagen."
texts["EP4_DAY40_DAY_END9"] = "Weken? Maar wie zorgt er dan voor het ziekenhuis?"
texts["EP4_DAY40_DAY_END10"] = "Het ziekenhuis redde zich al voordat u geboren was, dokter Tovin. Het redt zich nu ook."
texts["EP4_DAY40_DAY_END11"] = "Ik blijf vannacht bij hem. En morgen. En ik verstop zijn autosleutels."
texts["EP4_DAY40_DAY_END12"] = "Ik ben expres uitgegleden, hoor. Ik had wel zin in wat rust. Niet verder vertellen."
texts["EP4_DAY40_DAY_END13"] = "Word beter, Tovin. Het ziekenhuis gaat heel groot aanvoelen zonder jou."
