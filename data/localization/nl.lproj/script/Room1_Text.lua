texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Hallo? Is daar iemand? Ik heb hier hulp nodig!"
texts["INTRO_SCENE_START2"] = "Jij daar, in de auto! Zet je motor uit en kom snel, alsjeblieft!"
texts["INTRO_SCENE_START3"] = "Godzijdank. Ik ben dokter Tovin, van het ziekenhuis. Deze man is bij de pomp flauwgevallen."
texts["INTRO_SCENE_START4"] = "Ik ben Merevinn. Ik stopte alleen om te tanken, maar ik ben ook arts, net afgestudeerd. Wat kan ik doen?"
texts["INTRO_SCENE_START5"] = "Een arts! Haal dan mijn tas, daar bij de stoeprand. Snel, en pas op voor de plassen!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "O nee, de sluiting is kapot! Alles is in de regen gevallen."
texts["INTRO_SCENE_START8"] = "Laat die rommel maar. Breng me wat ik vraag, één ding tegelijk."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "Dat is alles. Zijn pols is nu rustig, maar hij is tot op het bot verkleumd."
texts["INTRO_SCENE_START10"] = "We kunnen hem hier niet in de regen laten liggen."
texts["INTRO_SCENE_START11"] = "Nee. In de winkel is het warm en de ambulance is onderweg. We dragen hem naar binnen."
texts["INTRO_SCENE_START12"] = "Zeg maar wat ik moet doen."
texts["INTRO_SCENE_START13"] = "Jij neemt zijn benen, ik zijn schouders. Buig door je knieën, niet door je rug."
texts["INTRO_SCENE_START14"] = "Als ik HUP zeg, staan we samen op. Geen moment eerder."
texts["INTRO_SCENE_START15"] = "Drie..."
texts["INTRO_SCENE_START16"] = "Twee..."
texts["INTRO_SCENE_START17"] = "Een..."
texts["INTRO_SCENE_START18"] = "HUP"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Ik heb hem! Hij is zwaarder dan hij eruitziet."
texts["INTRO_SCENE_START20"] = "Rustig aan. Kleine stapjes, naar de winkeldeur."
texts["INTRO_SCENE_START21"] = "De deur is dicht en mijn handen zijn vol. Jij geeft het teken: bij DUWEN zet je je schouder ertegen."
texts["INTRO_SCENE_START22"] = "DUWEN"
texts["INTRO_SCENE_START23"] = "We zijn binnen. Voorzichtig op de bank. Kijk, hij komt bij."
texts["INTRO_SCENE_START24"] = "Mijn handen trillen nog steeds. Is het altijd zo?"
texts["INTRO_SCENE_START25"] = "Alleen op de goede avonden. Je hebt je hoofd koel gehouden, Merevinn. Zulke artsen hebben we nodig."
texts["INTRO_SCENE_START26"] = "Dokter Tovin, biedt u me nou een baan aan?"
texts["INTRO_SCENE_START27"] = "De onderzoeksafdeling, morgen om negen uur. Slaap er eerst een nachtje over."
texts["INTRO_SCENE_START28"] = "Ik slaap erover. Maar zet om negen uur maar vast water op voor de thee."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! Je bent gekomen. En al in een witte jas, zie ik."
texts["INTRO_LEVEL1_START2"] = "Bedankt voor gisteravond, dokter Tovin. Mijn antwoord is ja, als u me nog wilt."
texts["INTRO_LEVEL1_START3"] = "Ik heb het bij zonsopgang aan professor Ysalt verteld. En onze bestuurder is naar huis gegaan met niet meer dan een verkoudheid."
texts["INTRO_LEVEL1_START4"] = "Zo. Ben je klaar voor je eerste dag op de onderzoeksafdeling?"
texts["INTRO_LEVEL1_START5"] = "Mooi. Je proefmaand begint vandaag. Ilsed, onze hoofdverpleegkundige, houdt je uit de problemen."
texts["INTRO_LEVEL1_START6"] = "Deze kant op. En laat je niet foppen door de hal, het is de rustigste ruimte van het gebouw."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "De onderzoeksafdeling: vier tafels, twee banken en nooit genoeg uren in een dag."
texts["EP1_DAY1_DAY_START2"] = "Iedereen kijkt me aan alsof ik weet wat ik doe."
texts["EP1_DAY1_DAY_START3"] = "Laat ze maar. Begroet elke patiënt, lees het dossier en stuur ze door zoals het dossier zegt."
texts["EP1_DAY1_DAY_START4"] = "Jij moet de nieuwe dokter zijn! Ik ben Ilsed, hoofdverpleegkundige. Thee om tien uur, roddels de hele dag."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Leuk je te ontmoeten. Ik neem de thee nu en de roddels straks."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Nou, lieverd, niemand ging slechter weg dan hij binnenkwam. Dat is voor mij een goede eerste dag."
texts["EP1_DAY1_DAY_END2"] = "Ik heb een man met een verstuikte pols op de bank laten dutten. Twee keer."
texts["EP1_DAY1_DAY_END3"] = "En hij heeft beter uitgerust dan de hele week. Stuur hem de volgende keer naar een tafel."
texts["EP1_DAY1_DAY_END4"] = "Genoteerd, dokter Tovin. Tafels voor polsen, banken voor dutjes."
texts["EP1_DAY1_DAY_END5"] = "Ga naar huis, Merevinn. Slapen. Om zeven uur gaan we weer open."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Heb je het gehoord? Dokter Tovin heeft weer op zijn kantoor geslapen. De derde keer deze maand."
texts["EP1_DAY2_DAY_START2"] = "Heeft hij dan geen huis?"
texts["EP1_DAY2_DAY_START3"] = "Een flat, een kat en een waterkoker, zeggen ze. Hij ziet ons vaker dan een van die drie."
texts["EP1_DAY2_DAY_START4"] = "Als jullie klaar zijn met mijn privéleven: de wachtkamer zit vol."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Ik heb vandaag twee dossiers verwisseld. Meneer Gosswin kreeg bijna het verband van meneer Ulvane."
texts["EP1_DAY2_DAY_END2"] = "Bijna is het woord dat telt. Wat heb je gedaan?"
texts["EP1_DAY2_DAY_END3"] = "Beide namen twee keer gelezen en ze allebei mijn excuses aangeboden. Meneer Gosswin moest lachen."
texts["EP1_DAY2_DAY_END4"] = "Dan ken je nu de eerste regel van deze afdeling: lees de naam twee keer, behandel één keer."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Verstop de reservekoekjes, meneer Norvel loopt zijn ronde met het klembord."
texts["EP1_DAY3_DAY_START2"] = "Goedemorgen. Dokter Merevinn, neem ik aan? Norvel, administrateur. Bedden, begrotingen en formulieren."
texts["EP1_DAY3_DAY_START3"] = "Goedemorgen, meneer Norvel. Heb ik nu al iets verkeerd ingevuld?"
texts["EP1_DAY3_DAY_START4"] = "Nog niet. Maar uw proefmaand eindigt op uw tiende dag, en die dienst kom ik zelf bekijken."
texts["EP1_DAY3_DAY_START5"] = "Laat je niet bang maken. Hij telt ook de paperclips, en die hebben hem nog nooit teleurgesteld."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Tien dagen om mezelf te bewijzen. Waar let hij eigenlijk op?"
texts["EP1_DAY3_DAY_END2"] = "Patiënten geholpen, patiënten tevreden, en formulieren in inkt, niet in potlood. Vooral de formulieren."
texts["EP1_DAY3_DAY_END3"] = "Hij is zachter dan hij lijkt, lieverd. Hij huilde vorig voorjaar bij het afscheid van de verpleegsters."
texts["EP1_DAY3_DAY_END4"] = "Dan koop ik een pen met echte inkt. Twee pennen."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Drukke ochtend. Mevrouw Tessaly is terug, en ze heeft een mening over onze wachtkamer."
texts["EP1_DAY4_DAY_START2"] = "Jongedame, op uw bordje staat ‘Patiëntenlounge’. Ik tel daar meer dan één patiënt."
texts["EP1_DAY4_DAY_START3"] = "Ik spreek de schilder van het bordje erop aan, mevrouw Tessaly. Goed, over die hoest van u..."
texts["EP1_DAY4_DAY_START4"] = "Het is geen hoest, dokter. Het is keelschrapen, en dat houdt al drie weken aan."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Mevrouw Tessaly heeft me een gouden ster gegeven. Een echte gouden ster, uit haar handtas."
texts["EP1_DAY4_DAY_END2"] = "Ze was de juf van dokter Tovin. Hij zit nog steeds kaarsrecht als zij binnenkomt."
texts["EP1_DAY4_DAY_END3"] = "Ze liet me nablijven omdat ik te laat was. Sindsdien ben ik nooit meer te laat geweest."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Dokter Tovin, u draagt de stropdas van gisteren. Bent u wel thuis geweest?"
texts["EP1_DAY5_DAY_START2"] = "Ik kwam tot de parkeerplaats. Toen belde de nachtafdeling. Koffie graag, geen vragen."
texts["EP1_DAY5_DAY_START3"] = "Ik heb een deken in zijn kantoor gelegd. Hij doet vast alsof hij hem nooit heeft gezien."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Je hebt vandaag een uur lang in je eentje de tafels gerund. Ik keek alleen toe."
texts["EP1_DAY5_DAY_END2"] = "U lag te slapen in de stoel bij het raam. Ik heb twee keer uw pols gevoeld."
texts["EP1_DAY5_DAY_END3"] = "Ik liet mijn ogen rusten. De ogen van een dokter hebben meer rust nodig dan zijn voeten."
texts["EP1_DAY5_DAY_END4"] = "Laat ze dan vannacht thuis rusten. Doktersvoorschrift, van de nieuwe dokter."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Roddel van de dag: dokter Tovin heeft een jongere broer die neuzen van acteurs recht zet."
texts["EP1_DAY6_DAY_START2"] = "Echt waar? Hij heeft nooit een woord over zijn familie gezegd."
texts["EP1_DAY6_DAY_START3"] = "Omdat mijn broer genoeg praat voor ons tweeën. Patiënten, dokter. Nu."
texts["EP1_DAY6_DAY_START4"] = "Dat is een ja, lieverd. Zo rood wordt hij alleen als het waar is."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Meneer Gosswin wil naar huis, naar zijn koeien. Ik heb gezegd: nog één nacht."
texts["EP1_DAY6_DAY_END2"] = "Nog één nacht, zegt ze! Mijn koeien zijn mijn gezicht straks vergeten."
texts["EP1_DAY6_DAY_END3"] = "De koeien kunnen wachten. Zijn bloeddruk niet. Goed besloten, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "Dat is de eerste keer dat u dat tegen me zegt."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Monsterdag. Het lab wil voor twaalf uur elk buisje gecentrifugeerd en gelabeld hebben."
texts["EP1_DAY7_DAY_START2"] = "Ik heb elk buisje twee keer gelabeld. Naam, datum, bed. Ik leer het."
texts["EP1_DAY7_DAY_START3"] = "Let op de centrifuge, lieverd. Hij kreunt al de hele week als een oude hond."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Daar, hoor! Hij staat stil, met nog zes monsters erin!"
texts["EP1_DAY7_DAY_START5"] = "Deksel eraf, de riem nakijken en hem weer aan de praat krijgen. De patiënten kunnen niet op een nieuwe wachten."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Een losse riem en een koekjeswikkel. Ik ben nog nooit zo trots geweest op een schroevendraaier."
texts["EP1_DAY7_DAY_END2"] = "Repareren is op deze afdeling het halve werk. Voor de andere helft is nooit budget."
texts["EP1_DAY7_DAY_END3"] = "Laat meneer Norvel dat niet horen, anders moet ze ook de ketel nog maken."
texts["EP1_DAY7_DAY_END4"] = "Alleen als hij mijn verslag met inkt tekent."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "De bakker uit de Molenstraat heeft broodjes gebracht voor de hele afdeling. Meneer Bramo, de schat."
texts["EP1_DAY8_DAY_START2"] = "Hij werd vorige week duizelig in zijn winkel. Ik heb hem gevraagd langs te komen voor onderzoek."
texts["EP1_DAY8_DAY_START3"] = "Vanochtend zag hij er goed genoeg uit. Bleek misschien. Onder het meel, dat zeker."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "De lamp van de microscoop is uitgegaan, midden in een bloedtelling!"
texts["EP1_DAY8_DAY_START5"] = "In de tweede la ligt een reservelampje. Vervang het, en pas op je vingers, het is heet."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "De uitslagen van meneer Bramo zijn binnen. Niets duidelijks, en dat bevalt me niet. Hou hem in de gaten."
texts["EP1_DAY8_DAY_END2"] = "Ik zet het op het bord: als meneer Bramo duizelig wordt, meteen een dokter roepen."
texts["EP1_DAY8_DAY_END3"] = "En mevrouw Bramo zegt dat er een jaar lang taart is voor de afdeling als we hem beter maken."
texts["EP1_DAY8_DAY_END4"] = "Dan moeten we maar goed zijn in ons werk. Welterusten, allebei."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Meneer Norvel bekijkt morgen mijn dienst. Ik heb mijn aantekeningen vier keer gelezen en ik ben nog steeds misselijk."
texts["EP1_DAY9_DAY_START2"] = "Eet wat, lieverd. Niemand is ooit ergens voor geslaagd met een lege maag."
texts["EP1_DAY9_DAY_START3"] = "Hij beoordeelt geen aantekeningen. Hij kijkt hoe je met mensen omgaat. En dat doe je goed."
texts["EP1_DAY9_DAY_START4"] = "Waarom houden mijn handen dan niet stil?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Je handen trilden die regenachtige avond ook, en toch heb je een man naar binnen gedragen."
texts["EP1_DAY9_DAY_END2"] = "Dat was ik vergeten. Ik maakte me te druk om de formulieren."
texts["EP1_DAY9_DAY_END3"] = "Ik heb je jas gestreken en de wiebelstoel verstopt. Hij vindt helemaal niks."
texts["EP1_DAY9_DAY_END4"] = "Ga naar huis, Merevinn. Slapen. Morgen sta ik vlak naast je."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Meneer Norvel is er, allemaal! En hij heeft bloemen meegebracht voor de verpleegpost."
texts["EP1_DAY10_DAY_START2"] = "Voor de verpleging, die dit ziekenhuis overeind houdt. Maar vandaag, zuster Ilsed, ben ik hier voor zaken."
texts["EP1_DAY10_DAY_START3"] = "Meneer Norvel, dokter Merevinn. Tien dagen op mijn afdeling, en de patiënten vragen naar haar."
texts["EP1_DAY10_DAY_START4"] = "Dat heb ik gelezen. Vandaag kijk ik toe, dokter. Aan het eind van de dienst beslis ik of u blijft."
texts["EP1_DAY10_DAY_START5"] = "Dan hoop ik op een rustige dag, meneer Norvel. Ik doe mijn best."
texts["EP1_DAY10_DAY_START6"] = "Een rustige dag, op deze afdeling? Doe gewoon wat je altijd doet. Ik ben vlakbij."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Dokter... mijn handen houden niet stil... de hele kamer draait..."
texts["EP1_DAY10_DAY_START8"] = "Het is meneer Bramo. Hij krijgt een aanval. Maak plaats, allemaal!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, met mij mee. Mevrouw Bramo, doet u een stap terug, alstublieft. We hebben hem."
texts["EP1_DAY10_DAY_START10"] = "Elke keer dat hij schokt, hou je zijn schouders vast, stevig maar zacht, terwijl ik de injectie geef."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Goed vastgehouden, dank je. Blijf bij hem."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Hij is erdoorheen. Hij ademt rustig, en geen aanvallen meer. Hij slaapt tot het avondeten."
texts["EP1_DAY10_DAY_END2"] = "Dank u, dank u allebei! Ik dacht dat ik hem kwijt was, daar op de vloer."
texts["EP1_DAY10_DAY_END3"] = "Bedank dokter Merevinn, mevrouw Bramo. Ze heeft hem zeven keer vastgehouden en nooit losgelaten."
texts["EP1_DAY10_DAY_END4"] = "Ik kwam om bedden te tellen en formulieren te lezen. Dit had ik niet verwacht."
texts["EP1_DAY10_DAY_END5"] = "Uw proefmaand eindigt vandaag, dokter. Mijn verslag is geschreven. Wilt u het horen?"
texts["EP1_DAY10_DAY_END6"] = "Ja. Nee. Ja! Alstublieft, meneer Norvel, voordat mijn knieën het begeven."
texts["EP1_DAY10_DAY_END7"] = "De functie van arts-assistent is van u, dokter Merevinn. Getekend, gestempeld en in inkt."
texts["EP1_DAY10_DAY_END8"] = "Welkom bij de staf. En vul uw formulieren netjes in. Ik hou u in de gaten."
