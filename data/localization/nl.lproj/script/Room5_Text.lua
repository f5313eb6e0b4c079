texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Jij bent vast dokter Merevinn. Ik ben Ostrand, de verloskundige. Pas op voor dat wiegje, het bijt in je enkels."
texts["EP5_DAY41_DAY_START2"] = "Leuk je te ontmoeten. Ilsed zegt dat jij de halve stad ter wereld hebt geholpen."
texts["EP5_DAY41_DAY_START3"] = "Meer dan de helft, lieverd. Ze heeft mij gehaald, mijn twee kinderen, en de burgemeester."
texts["EP5_DAY41_DAY_START4"] = "De burgemeester was de luidste. Nog steeds. Goed: bedden langs de muur, weegschaal bij de deur."
texts["EP5_DAY41_DAY_START5"] = "Het is hier zo rustig na de huidkliniek. Niemand vraagt me zijn neus kleiner te maken."
texts["EP5_DAY41_DAY_START6"] = "Rustig tot tien uur. Dan komen de moeders, en elk van hen heeft een vraag."
texts["EP5_DAY41_DAY_START7"] = "Al iets gehoord van dokter Tovin, lieverd? Ze zeggen dat hij zijn buurvrouw niet eens soep laat brengen."
texts["EP5_DAY41_DAY_START8"] = "Eén briefje. Heup goed. IJs brutaal. Werk hard. Voor Tovin is dat een lange brief."
texts["EP5_DAY41_DAY_START9"] = "Tovin was de slechtste patiënt die deze afdeling ooit heeft gehad, en hij kwam alleen op bezoek."
texts["EP5_DAY41_DAY_START10"] = "Maak je over hem maar geen zorgen, lieverd. Maak je zorgen over het echoapparaat. Dat is ouder dan ik."
texts["EP5_DAY41_DAY_START11"] = "Met de echo zien we de baby. Gel, kop erop, en zacht bewegen, alsof je een kat aait."
texts["EP5_DAY41_DAY_START12"] = "En de matten in de hoek? Zijn die voor een dutje van het personeel?"
texts["EP5_DAY41_DAY_START13"] = "Die zijn voor yoga. Ademen en rekken voor de moeders. Jij geeft de les samen met mij."
texts["EP5_DAY41_DAY_START14"] = "Ik? Yoga geven? Ik kan amper bij mijn knieën."
texts["EP5_DAY41_DAY_START15"] = "De moeders ook niet, lieverd. Daar gaat het nou juist om."
texts["EP5_DAY41_DAY_START16"] = "Elke moeder hier wordt gewogen, nagekeken en gehoord. Op mijn afdeling wacht niemand alleen."
texts["EP5_DAY41_DAY_START17"] = "Gewogen, nagekeken, gehoord, nooit alleen. Ik zal het onthouden."
texts["EP5_DAY41_DAY_START18"] = "Ik zit bij de balie met de formulieren. Roep als er iets piept wat niet hoort te piepen."
texts["EP5_DAY41_DAY_START19"] = "Goed, je eerste klus. De Varrado's zitten in de wachtstoelen. Eerste baby, eerste bezoek."
texts["EP5_DAY41_DAY_START20"] = "Breng mevrouw Varrado naar de weegschaal, en dan naar een bed. Haar man volgt je wel. Op de voet."
texts["EP5_DAY41_DAY_START21"] = "Naar de weegschaal, dan naar een bed. Dat kan ik."
texts["EP5_DAY41_DAY_START22"] = "Hup, lieverd. En lach even naar die man. Hij ziet eruit alsof hij elk moment kan flauwvallen."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "Is het normaal dat ze zo kalm is, dokter? Ik heb sinds maart niet meer geslapen."
texts["EP5_DAY41_DAY_START24"] = "Heel normaal. Een van jullie moet kalm blijven, en meestal is het degene die de baby draagt."
texts["EP5_DAY41_DAY_START25"] = "Hij heeft de babykamer drie keer geverfd. Geel, dan groen, dan weer geel."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Niet slecht voor een eerste dag. Niemand viel flauw, zelfs meneer Varrado niet."
texts["EP5_DAY41_DAY_END2"] = "Ik breng vanavond soep naar dokter Tovin, of hij het nu leuk vindt of niet."
texts["EP5_DAY41_DAY_END3"] = "Zeg maar dat de afdeling hem mist. Nee, wacht. Zeg maar dat ik alles onder controle heb."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "De eerste echo van mevrouw Varrado vanochtend. Jij houdt de kop vast, dokter. Ik hou meneer Varrado vast."
texts["EP5_DAY42_DAY_START2"] = "Gel, kop erop, zachtjes... Daar. Dat kleine flikkeren is het hartje."
texts["EP5_DAY42_DAY_START3"] = "O! Het gaat zo snel! Hoort het zo snel te gaan?"
texts["EP5_DAY42_DAY_START4"] = "Sneller dan dat van u, en langzamer dan dat van uw man zojuist. Alles perfect."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Ik heb de foto veertig keer geprint. Mijn moeder heeft er al een op haar koelkast."
texts["EP5_DAY42_DAY_END2"] = "Dokter Tovin heeft al mijn soep opgegeten, lieverd. Toen zei hij dat ik de wortels te dik snijd."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Matten neer, moeders wachten, en jij geeft vandaag de les, dokter."
texts["EP5_DAY43_DAY_START2"] = "Ik heb gisteravond geoefend. Twee keer. Ik ben maar één keer van de bank gevallen."
texts["EP5_DAY43_DAY_START3"] = "Ik doe achteraan mee. Mijn knieën vragen hier al jaren om."
texts["EP5_DAY43_DAY_START4"] = "In door de neus, uit door de mond... Ilsed, je houdt je adem in."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Misschien sta ik nooit meer op. Laat me hier op de mat liggen en vertel mijn kinderen dat ik dapper was."
texts["EP5_DAY43_DAY_END2"] = "Je praat te snel als je les geeft, dokter. Baby's hebben geen haast, en hun moeders ook niet."
texts["EP5_DAY43_DAY_END3"] = "Langzamer. Genoteerd. Morgen adem ik eerst voordat ik praat."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Meneer Norvel heeft een nieuwe vragenlijst gestuurd. Elf bladzijden, voor elke moeder, voor haar echo."
texts["EP5_DAY44_DAY_START2"] = "Elf bladzijden? De helft is bij bladzijde zes al bevallen."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "De vragenlijstbalie zit vast! De la klemt, met alle formulieren erin!"
texts["EP5_DAY44_DAY_START4"] = "Dan krijg ik hem open. Ostrand, kun jij iedereen even rustig houden?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Hebbes! Er zat een opgevouwen formulier klem in de geleider. Bladzijde elf, natuurlijk."
texts["EP5_DAY44_DAY_START6"] = "Ik zal meneer Norvel vertellen dat zijn vragenlijst het meubilair heeft gesloopt. Hij zal zo trots zijn."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Je raakte niet in paniek. Goed zo. Elke afdeling heeft één iemand nodig die dat niet doet."
texts["EP5_DAY44_DAY_END2"] = "Groot nieuws, lieverd! Dokter Tovin is morgen terug. Met een wandelstok!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Niet allemaal tegelijk staren. Het is een stok, geen kroon."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Je bent terug! Mag je al terug zijn? Je ziet er moe uit."
texts["EP5_DAY45_DAY_START3"] = "Ik ben uitgegleden op het ijs, Merevinn. Het ijs en ik hebben vrede gesloten. Goed, waar zijn we?"
texts["EP5_DAY45_DAY_START4"] = "Op mijn afdeling, Tovin, waar jij gaat zitten als ik zitten zeg. Fijn je te zien."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Nog steeds de baas hier, zie ik. Ik kijk alleen toe. Stilletjes."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Je bent vandaag vier keer gaan zitten. Ik heb het geteld."
texts["EP5_DAY45_DAY_END2"] = "Ik doe het rustig aan. Dat is mijn nieuwe hobby. Dat en omvallen."
texts["EP5_DAY45_DAY_END3"] = "Hij is grauw rond zijn mond, dokter. Hou hem in de gaten, want zelf doet hij het niet."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Post voor je, lieverd! Een grote envelop met het stempel van het stadsziekenhuis. Heel officieel."
texts["EP5_DAY46_DAY_START2"] = "Voor mij? Ik... dank je, Ilsed. Ik lees hem straks."
texts["EP5_DAY46_DAY_START3"] = "Laat haar maar, Ilsed. Merevinn, de moeders wachten. En mijn knie wil graag een stoel."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, je loopt erger mank dan gisteren. Laat me naar die heup kijken."
texts["EP5_DAY46_DAY_END2"] = "Mijn heup is prima. Mijn trots heeft een blauwe plek. Ga naar huis, Merevinn. Slaap wat."
texts["EP5_DAY46_DAY_END3"] = "Een fellowship in het stadsziekenhuis... Ze willen mij. Hoe vertel ik het ze? Hoe vertel ik het hem?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Ik doe de echo's. Kijk me niet zo aan, ik kan zittend ook een kop vasthouden."
texts["EP5_DAY47_DAY_START2"] = "Ga dan zitten. Echt zitten. Op een stoel, niet op de rand van een bed."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "De desinfectietafel is kapot! Hij maakt weer dat afschuwelijke geluid!"
texts["EP5_DAY47_DAY_START4"] = "Blijf in die stoel, Tovin. Ik maak het wel. Ostrand, let jij even op de afdeling?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Klaar. Een losse slang. Tovin? Je bent buiten adem, en je keek alleen maar toe."
texts["EP5_DAY47_DAY_START6"] = "Jou zien werken is uitputtend. Terug naar de moeders, dokter."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Je werd bleek toen je opstond, Tovin. Het is niet je heup, hè?"
texts["EP5_DAY47_DAY_END2"] = "Het is mijn heup. En de trap. En de winter. Welterusten, dokter."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Dokter! Ze zegt dat het zover is! Is het zover? Het kan niet zover zijn, de tas staat nog thuis!"
texts["EP5_DAY48_DAY_START2"] = "Ademen, meneer Varrado. In door de neus. We hebben alles wat ze nodig heeft hier."
texts["EP5_DAY48_DAY_START3"] = "Mevrouw Varrado, komt u maar mee. Dokter, jij gaat met ons mee. Tovin, jij houdt de afdeling."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Daar gaan we. Warme handdoeken, dokter, en een paar vaste handen. De jouwe."
texts["EP5_DAY48_DAY_START5"] = "Ik kan het niet! Ik kan het niet... Ja, ik kan het. Zeg dat hij moet ophouden met hardop tellen!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Daar is ze. Een meisje, tien vingers, tien tenen, en longen als een trompet."
texts["EP5_DAY48_DAY_START7"] = "Ze is... ze is perfect. Ik geloof dat ik even op de vloer ga zitten."

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "Dank u, dokter. U hield de hele tijd mijn hand vast. Ik geloof dat ik hem plat heb geknepen."
texts["EP5_DAY48_DAY_END2"] = "Je eerste bevalling, Merevinn. Je deed het beter dan ik bij mijn eerste. Ik viel flauw."
texts["EP5_DAY48_DAY_END3"] = "Viel jij flauw? Dat heb je me nooit verteld!"
texts["EP5_DAY48_DAY_END4"] = "Ostrand ving me op. Niet tegen Haskel zeggen."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "We gaan vandaag naar huis! Ik heb het autostoeltje twee keer vastgezet. En toen nog een keer, de goede kant op."
texts["EP5_DAY49_DAY_START2"] = "We wilden u bedanken, dokter. We hebben haar een tweede naam gegeven. De uwe."
texts["EP5_DAY49_DAY_START3"] = "De mijne? O... ik weet niet wat ik moet zeggen. Arm ding, dat is veel naam voor iemand die zo klein is."

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, je wrijft steeds over je borst. Beloof me dat je het laat nakijken."
texts["EP5_DAY49_DAY_END2"] = "Het is de stoofpot uit de kantine. Niets wat een nacht slaap niet verhelpt. Ga naar huis, dokter."
texts["EP5_DAY49_DAY_END3"] = "Ik moet ze over de fellowship vertellen. Allemaal, morgen, voordat ik de moed verlies."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Daar is ze. Je hebt ons allemaal hier laten komen, Merevinn. Zelfs Haskel is vroeg opgestaan."
texts["EP5_DAY50_DAY_START2"] = "Bedankt dat jullie er zijn. Ik moet jullie iets vertellen, en ik wilde dat jullie het allemaal tegelijk hoorden."
texts["EP5_DAY50_DAY_START3"] = "Het stadsziekenhuis heeft me een fellowship aangeboden. Twee jaar, op hun hartafdeling."
texts["EP5_DAY50_DAY_START4"] = "Ik heb nog geen ja gezegd. Maar ook geen nee. Het spijt me dat ik het voor jullie verzwegen heb."
texts["EP5_DAY50_DAY_START5"] = "Spijt? U zou gek zijn als u niet ging, Merevinn. Zoiets bieden ze niet aan de eerste de beste aan. Ze hebben goed gekozen."
texts["EP5_DAY50_DAY_START6"] = "Peskel... dat is misschien het aardigste wat u ooit tegen me hebt gezegd."
texts["EP5_DAY50_DAY_START7"] = "Ik heb tot het eind van de week om te antwoorden. Ik wilde dat jullie het eerst van mij hoorden."
texts["EP5_DAY50_DAY_START8"] = "Dank u voor uw eerlijkheid, dokter Merevinn. We spreken elkaar na uw dienst. En nu, allemaal, aan het werk."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Dus je hebt het ze verteld. Goed. Geheimen zijn zwaar, en op mijn afdeling heb je twee vrije handen nodig."
texts["EP5_DAY50_DAY_START10"] = "Over de stad praten we later. De moeders malen vandaag niet om fellowships."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Ga maar vooruit, Merevinn. Ik haal mijn jas. Haskel brengt me vanavond naar huis."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Kom snel! Dokter Tovin is in de gang in elkaar gezakt en hij komt niet overeind!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! Hij viel gewoon om! Het ene moment lachte hij om mijn sjaal, en het volgende..."
texts["EP5_DAY50_DAY_END4"] = "Alsjeblieft, grote broer, doe je ogen open. Je mag niet gaan voordat ik een ruzie heb gewonnen."
texts["EP5_DAY50_DAY_END5"] = "Pas op voor het ijs... Merevinn... pas op voor..."
texts["EP5_DAY50_DAY_END6"] = "Hij ademt! Hij kijkt naar ons! Ik huil niet, het komt door de ziekenhuiszeep."
texts["EP5_DAY50_DAY_END7"] = "Eerst een bestuurder bij de pompen, nu ik. Je maakt er een gewoonte van, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Daar komen ze! Voorzichtig nu, zet hem neer. Obrec, de stoel!"
texts["EP5_DAY50_DAY_END9"] = "Jullie allemaal, hier op ons aan het wachten... Dat had ik niet verwacht."
texts["EP5_DAY50_DAY_END10"] = "Kijk me niet zo aan. De hartafdeling zegt dat ik blijf leven. Vooral uit koppigheid."
texts["EP5_DAY50_DAY_END11"] = "Ik dacht dat ik je kwijt was, Tovin. Op de vloer van een afdeling die jij me hebt leren runnen."
texts["EP5_DAY50_DAY_END12"] = "Dat dachten we allemaal. Ik heb vanavond op drie schouders uitgehuild, en een daarvan was van meneer Norvel."
texts["EP5_DAY50_DAY_END13"] = "Mijn uitslagen voor de patiënt: koppig, overwerkt, en zeer gelukkig in zijn keuze van arts-assistent."
texts["EP5_DAY50_DAY_END14"] = "En zodra hij sterk genoeg is, is hij van mij in de revalidatiezaal! Ik heb zijn oefeningen al gepland!"
texts["EP5_DAY50_DAY_END15"] = "Veertig jaar duw ik hier karren. Een ziekenhuis, dat zijn zijn mensen, dokter, en u bent een van de onzen."
texts["EP5_DAY50_DAY_END16"] = "Wat me brengt bij een administratieve kwestie. Dokter Merevinn, het bestuur biedt u een vaste aanstelling aan."
texts["EP5_DAY50_DAY_END17"] = "Een vaste aanstelling... Ik heb de hele week aan de stad gedacht. En aan deze hal, en aan jullie allemaal."
texts["EP5_DAY50_DAY_END18"] = "De keuze is aan u, dokter Merevinn. Wat u ook besluit, u laat ons beter achter dan u ons aantrof."
texts["EP5_DAY50_DAY_END19"] = "Ga als je wilt gaan. Maar als je blijft, moet iemand me wel aan Weylins oefeningen zetten."
texts["EP5_DAY50_DAY_END20"] = "Dan blijf ik. De stad vindt wel een andere dokter. Hier hoor ik thuis."
texts["EP5_DAY50_DAY_END21"] = "O, lieverd! Kom hier! Ik wist het. Ik heb de hele kantine verteld dat je zou blijven."
texts["EP5_DAY50_DAY_END22"] = "Gek dus. Volslagen gek. Mooi. Mijn rekken begonnen net aan u te wennen."
texts["EP5_DAY50_DAY_END23"] = "Goed gekozen. Zoals mijn vader altijd zei: een goede boom groeit het best waar hij geplant is."
texts["EP5_DAY50_DAY_END24"] = "Dit moet gevierd worden! Ik neem taart mee. Grote broer krijgt het kleine stukje."
texts["EP5_DAY50_DAY_END25"] = "Welkom bij de staf, dokter Merevinn. Deze keer echt."
texts["EP5_DAY50_DAY_END26"] = "Bedankt dat je blijft, Merevinn. En voor dat andere. Dat met mijn hart."
texts["EP5_DAY50_DAY_END27"] = "Altijd, Tovin. En nu, allemaal... aan het werk!"
