texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! Ik kreeg je bericht. Wat is er gebeurd? Is het Tovin?"
texts["EP5_DAY1_DAY_START2"] = "Het is de nieuwe revalidatiezaal, lieverd. Er piept iets en er schreeuwt iemand."
texts["EP5_DAY1_DAY_START3"] = "En die iemand die schreeuwt, is dokter Tovin."
texts["EP5_DAY1_DAY_START4"] = "Natuurlijk. Twee weken uit bed en hij sloopt de nieuwe apparatuur al."
texts["EP5_DAY1_DAY_START5"] = "Weylin draaide zich maar heel even om, om de handdoeken te halen."
texts["EP5_DAY1_DAY_START6"] = "Toen hij zich weer omdraaide, stond dokter Tovin op de nieuwe loopband en draaide aan de knop."
texts["EP5_DAY1_DAY_START7"] = "Helemaal naar de hoogste stand, lieverd, om te bewijzen dat hij fit is. Nu kan hij niet bij de knop, hij laat de leuningen niet los, en hij roept om jou."
texts["EP5_DAY1_DAY_START8"] = "En meneer Gosswin wilde hem helpen en zit met zijn ochtendjas vast in het wandrek. Nu zitten ze allebei vast, en de hele zaal kijkt toe."
texts["EP5_DAY1_DAY_START9"] = "Dat is mijn schuld! Ik heb de veiligheidsclip op de bank laten liggen. Ik ren vooruit, dokter Merevinn, ik weet waar de grote rode schakelaar zit!"
texts["EP5_DAY1_DAY_START10"] = "Ga maar, jullie allebei! En Merevinn, lieverd, als je hem eraf hebt, schreeuw dan niet tegen hem. Hij is pas twee weken uit bed. Al zou niemand het je kwalijk nemen als je een beetje schreeuwde."
texts["EP5_DAY1_DAY_START11"] = "Sorry, Peskel, onze koffie moet wachten. Weylin, laat me die schakelaar zien! Tovin, hou vol, we komen eraan!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Schakelaar uit! Dokter Tovin, u kunt de leuningen nu loslaten. Langzaam. Alstublieft."
texts["EP5_DAY1_DAY_START13"] = "Ik had alles onder controle. Ik testte gewoon de topsnelheid. Voor de wetenschap."
texts["EP5_DAY1_DAY_START14"] = "Je liep achteruit, Tovin. Weylin, help meneer Gosswin uit het rek, en dan openen we de zaal echt."
texts["EP5_DAY1_DAY_START15"] = "Welkom in de revalidatiezaal, allemaal! Fietsen, rekken, matten en ik. Tijd om jullie in beweging te krijgen!"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "Eerste dag zit erop! Niemand is gevallen. Nou ja, na negen uur is niemand meer gevallen."
texts["EP5_DAY1_DAY_END2"] = "Ik wil graag vastgelegd hebben dat ik elke oefening heb gedaan. Twee keer, omdat Weylin de eerste keer verkeerd telde."
texts["EP5_DAY1_DAY_END3"] = "Ik telde goed, dokter Tovin. U hebt er vier overgeslagen."
texts["EP5_DAY1_DAY_END4"] = "Dat klopt, Tovin. Ik zag je. Morgen doe je ze allemaal, en geen apparaten zonder Weylin."
texts["EP5_DAY1_DAY_END5"] = "Ja, dokter. Je bent erg bazig geworden sinds je hebt besloten te blijven."
texts["EP5_DAY1_DAY_END6"] = "Iemand moet het zijn. Ga maar rusten. Dat is een opdracht van je dokter."
texts["EP5_DAY1_DAY_END7"] = "Dokter Merevinn, mag ik u iets vragen? Hoe wist u wat u moest doen, die avond dat hij in elkaar zakte?"
texts["EP5_DAY1_DAY_END8"] = "Dat wist ik niet, niet echt. Mijn handen wisten nog wat hij me had geleerd. Welterusten, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Ik heb een schema voor u gemaakt, dokter Tovin! Twaalf oefeningen, in kleuren. De groene zijn leuk."
texts["EP5_DAY2_DAY_START2"] = "Geen enkele is leuk. Ik zie die grote rubberen bal van hieruit."
texts["EP5_DAY2_DAY_START3"] = "De bal is voor het evenwicht! Waarom raak je je evenwicht kwijt als je lang in bed ligt? Dat heb ik me altijd afgevraagd."
texts["EP5_DAY2_DAY_START4"] = "De spieren vergeten het, Weylin, en het binnenoor ook. Tovin, eerst de groene. Alsjeblieft."
texts["EP5_DAY2_DAY_START5"] = "Alsjeblieft. Ze zegt nu alsjeblieft tegen mij. Vroeger was ik degene die alsjeblieft zei."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Dokter Merevinn! Mijn been is uit het gips! Weylin zegt dat ik er elke dag op moet lopen."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Moet je jou zien! De kinderafdeling is niet meer hetzelfde sinds je weg bent."
texts["EP5_DAY2_DAY_START8"] = "Is die meneer je opa? Hij loopt langzamer dan ik. Wedden dat ik eerder bij het raam ben?"
texts["EP5_DAY2_DAY_START9"] = "Afgesproken, jongedame. Wie verliest, doet tien squats extra."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Gewonnen! Gewonnen! Hij moet tien squats doen!"
texts["EP5_DAY2_DAY_END2"] = "Ik liet haar winnen. Schrijf dat niet op, Weylin. Waag het niet om dat op te schrijven."
texts["EP5_DAY2_DAY_END3"] = "Al opgeschreven, dokter Tovin. In het groen."
texts["EP5_DAY2_DAY_END4"] = "Tien squats, Tovin. Ik tel. Hardop."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Grote broer! Ik heb druiven meegebracht, een schone handdoek en een spiegel, zodat je kunt zien hoe goed het gaat."
texts["EP5_DAY3_DAY_START2"] = "Ik zie heus hoe goed het gaat. Ik zit te zweten op een fiets die nergens heen gaat."
texts["EP5_DAY3_DAY_START3"] = "Dokter Haskel, wilt u ook een fiets proberen? Bezoekers mogen ook!"
texts["EP5_DAY3_DAY_START4"] = "In deze broek? Nou, voor de familie. Hoe moeilijk kan het zijn?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Mijn benen! Merevinn, ik voel mijn benen niet meer! Is dit normaal?"
texts["EP5_DAY3_DAY_START6"] = "Heel normaal, na drie minuten op de zwaarste stand. Weylin, zet hem lager."
texts["EP5_DAY3_DAY_START7"] = "Ha! O, dat doet pijn. Zo heb ik niet meer gelachen sinds voor het ijs."
texts["EP5_DAY3_DAY_START8"] = "Dokter Merevinn, doet lachen pijn aan zijn borst? Is dat erg? Moet ik dokter Haskel laten stoppen?"
texts["EP5_DAY3_DAY_START9"] = "Dat zijn alleen zijn herstellende spieren, Weylin. Lachen is goede beweging. Hou Haskel op die fiets."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Ik kwam je opvrolijken, en jij hebt de hele middag om mij gelachen."
texts["EP5_DAY3_DAY_END2"] = "Je hebt me ook opgevrolijkt, broertje. Kom donderdag weer. Neem die broek mee."
texts["EP5_DAY3_DAY_END3"] = "Dat is de eerste keer in weken dat ik je hoor lachen, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Wen er maar niet aan. Morgen ben ik weer chagrijnig. Ik heb een reputatie hoog te houden."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Nieuw vandaag: de balansplank! Je gaat erop staan, hij wiebelt, en je valt niet. Kijk maar!"
texts["EP5_DAY4_DAY_START2"] = "Hoo... hoo! Het gaat goed! Het gaat goed. Niemand heeft dat gezien."
texts["EP5_DAY4_DAY_START3"] = "Iedereen heeft dat gezien. De moeders op de kraamafdeling hebben dat gezien."
texts["EP5_DAY4_DAY_START4"] = "Heb je je pijn gedaan, Weylin? Nee? Dan kan Tovin je misschien laten zien hoe het moet."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. De bloeduitslagen van dokter Tovin. Ik heb ze twee keer gedraaid, want ik vertrouw goed nieuws niet."
texts["EP5_DAY4_DAY_START6"] = "En?"
texts["EP5_DAY4_DAY_START7"] = "Zijn hart herstelt. Sneller dan zijn manieren. Vertel hem niet dat ik zelf ben komen kijken."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "Was dat Peskel? Hier beneden, weg van zijn rekken? Dan moet het ernstig zijn."
texts["EP5_DAY4_DAY_END2"] = "Het gaat goed, Tovin. Je uitslagen zijn de beste sinds je val."
texts["EP5_DAY4_DAY_END3"] = "Dan probeer ik de plank. Blijf dichtbij, dokter. Niet te dichtbij. Dichtbij genoeg."
texts["EP5_DAY4_DAY_END4"] = "Een hele minuut zonder wiebelen, dokter Merevinn! Een minuut! Ik schrijf het op de muur!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "Professor Ysalt komt naar beneden met meneer Norvel, lieverd. Ruim de handdoeken op, snel!"
texts["EP5_DAY5_DAY_START2"] = "Dokter Merevinn. Het bestuur wil weten of deze zaal zijn fietsen waard is."
texts["EP5_DAY5_DAY_START3"] = "Zes fietsen, twee wandrekken en één rubberen bal. De bal stond niet in mijn begroting."
texts["EP5_DAY5_DAY_START4"] = "De bal was een cadeau van dokter Haskel, meneer Norvel. Wilt u hem eens proberen?"
texts["EP5_DAY5_DAY_START5"] = "Dat wil ik niet. Gaat u door. Ik zal observeren."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Jongeman! Ik ben zonder rollator naar het raam en terug gelopen. Zeg het tegen de professor!"
texts["EP5_DAY5_DAY_START7"] = "Ik zag het, meneer Gosswin. Goed gedaan."
texts["EP5_DAY5_DAY_START8"] = "Mijn kleinzoon zegt dat ik loop als een pinguïn. Een snelle pinguïn, let wel."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "De zaal blijft, dokter Merevinn. De fietsen ook. Meneer Norvel is tevreden."
texts["EP5_DAY5_DAY_END2"] = "Tevreden is een groot woord. Maar de bal mag blijven."
texts["EP5_DAY5_DAY_END3"] = "Hij ging op de bal zitten toen hij dacht dat niemand keek, lieverd. Ik zag hem stuiteren."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Vertel het niemand. Nou ja... vertel het misschien aan Tovin. Daar zou hij zijn dag mee goedmaken."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Dokter Merevinn, dokter Tovin wil niet uit bed komen. Hij zegt dat zijn oefeningen zinloos zijn."
texts["EP5_DAY6_DAY_START2"] = "Laat mij met hem praten. Hou de anderen bezig, Weylin. Daar ben je goed in."
texts["EP5_DAY6_DAY_START3"] = "Dertig jaar heb ik door die gangen op en neer gerend. Nu kan ik geen drie treden op zonder uit te rusten."
texts["EP5_DAY6_DAY_START4"] = "Drie weken geleden kon je niet eens rechtop zitten. Jij hebt me geleerd een dossier te lezen, Tovin. Lees je eigen dossier."
texts["EP5_DAY6_DAY_START5"] = "...Het gaat omhoog. Langzaam. Goed dan. Haal mijn stok. En mijn waardigheid, als je die ziet."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Hij doet ze! Alle groene en twee van de blauwe! Wat u ook hebt gezegd, het werkte!"
texts["EP5_DAY6_DAY_START7"] = "Niet juichen, jongen. Ik doe ze alleen zodat zij ophoudt me zo aan te kijken."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Over vanochtend. Ik was een vreselijke patiënt."
texts["EP5_DAY6_DAY_END2"] = "Dat was je. Dat ben je altijd. Probeer morgen een iets minder vreselijke te zijn."
texts["EP5_DAY6_DAY_END3"] = "Je klinkt als ik. Ik weet niet of ik dat leuk vind."
texts["EP5_DAY6_DAY_END4"] = "Jawel. Je wilt het alleen niet zeggen."

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Heb je het gehoord, lieverd? Weylin is gezien terwijl hij bloemen kocht. Twee dagen achter elkaar!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, niet alles is een romance. Misschien houdt hij gewoon van bloemen."
texts["EP5_DAY7_DAY_START3"] = "Ze zijn voor de zaal! Planten helpen mensen genezen, dat heb ik gelezen. Klopt dat, dokter Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Kwaad kan het niet. Zet ze waar de patiënten ze kunnen zien, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Kijk, dokter Merevinn! Geen krukken! Ik kan ook hinkelen. Kijk hoe ik hinkel!"
texts["EP5_DAY7_DAY_START6"] = "Voorzichtig, jongedame. Hinkelen is voor gevorderden. Ik ben nog bij het lopen."
texts["EP5_DAY7_DAY_START7"] = "Ik leer het je wel. Je doet zo. Nee, zo! Je doet het fout."

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "Goed dan, één bos was voor het meisje in de kantine. Niet tegen zuster Ilsed zeggen."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed wist het eerder dan jij."
texts["EP5_DAY7_DAY_END3"] = "Het is mijn laatste dag. Morgen ga ik weer naar school. Vergeet je me niet, opa dokter?"
texts["EP5_DAY7_DAY_END4"] = "Niemand vergeet degene die hem heeft verslagen in de race naar het raam. Hup, ga maar. Lopen, niet hinkelen."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Morgen, dokter. Mijn knieën voorspellen het weer, en vandaag zeiden ze dat ik hierheen moest komen."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Neem de fiets naast dokter Tovin! Dan kunnen jullie een wedstrijdje doen!"
texts["EP5_DAY8_DAY_START3"] = "Rustig en gestaag, jongen. De oude kar komt er wel. De snelle verliest een wiel."
texts["EP5_DAY8_DAY_START4"] = "Obrec, dat zeg je al zolang ik hier werk."
texts["EP5_DAY8_DAY_START5"] = "En ik heb al gelijk zolang u hier werkt, dokter."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Ik krijg mijn voet niet over die tree, dokter. Ik ben te oud voor treden."
texts["EP5_DAY8_DAY_START7"] = "Onzin. Kijk naar mij. Eerst de stok, dan het goede been, dan het andere. Nu u."
texts["EP5_DAY8_DAY_START8"] = "Het is gelukt! De oude dokter liet het zien, en het is me gelukt!"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "Je gaf vandaag weer les, Tovin. Ik zag je met meneer Gosswin."
texts["EP5_DAY8_DAY_END2"] = "O ja? Oude gewoonte. Het voelde goed. Het voelde als werk."
texts["EP5_DAY8_DAY_END3"] = "Een dokter die lesgeeft, is een dokter die herstelt. Dat zei mijn moeder, en zij schrobde deze vloeren."
texts["EP5_DAY8_DAY_END4"] = "Dokter Merevinn, mag ik u een geheim vertellen? Hij oefent zonder stok als hij denkt dat er niemand is."

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "Weylin heeft het me verteld. Je loopt zonder stok, Tovin. In het geheim."
texts["EP5_DAY9_DAY_START2"] = "Die jongen kan ook niets voor zich houden. Ja. Tien stappen, dan twintig. Gisteren de hele lengte van de zaal."
texts["EP5_DAY9_DAY_START3"] = "De hele lengte? Waarom heb je me niets verteld?"
texts["EP5_DAY9_DAY_START4"] = "Omdat ik naar je toe wilde lopen en je wilde verrassen. Nu heb je het bedorven."
texts["EP5_DAY9_DAY_START5"] = "Laten we het dan voor de rest niet bederven. Morgen, na de dienst, waar iedereen bij is."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Een verrassing? Morgen? Laat de taart maar aan mij over, lieverd. En de vlaggetjes."
texts["EP5_DAY9_DAY_START7"] = "Ik neem bloemen mee. Grote. En ik ga heel erg mijn best doen om niet te huilen. Dat gaat me niet lukken."
texts["EP5_DAY9_DAY_START8"] = "Ik ben zo zenuwachtig dat ik van de balansplank zou kunnen vallen. Alweer."
texts["EP5_DAY9_DAY_START9"] = "Dus ik moet morgen verbaasd kijken? Ik oefen dat gezicht al in het lab."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Nog één keer oefenen, Weylin. De hele zaal, heen en terug. Niet helpen."
texts["EP5_DAY9_DAY_END2"] = "Doe ik niet. Ik loop alleen naast u. Heel dichtbij. Met mijn armen uit."
texts["EP5_DAY9_DAY_END3"] = "Hij heeft het gedaan, Weylin. Heen en terug, en hij keek geen enkele keer naar beneden."
texts["EP5_DAY9_DAY_END4"] = "Natuurlijk niet. Ik keek naar de deur. Morgen komt het hele ziekenhuis daardoor binnen."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Vlaggetjes hangen, taart staat op tafel, en iedereen gedraagt zich op zijn best! Nou ja, bijna iedereen."
texts["EP5_DAY10_DAY_START2"] = "Ik gedraag me als mijn oefeningen klaar zijn. De laatste, Weylin. Laat ze tellen."
texts["EP5_DAY10_DAY_START3"] = "Een gewone dag, allemaal. Eerst de patiënten, daarna de verrassing. We beginnen."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Dokter, ik ben gisteren naar de bushalte en terug gelopen. Mijn vrouw moest huilen. Toen liet ze me het nog een keer doen."
texts["EP5_DAY10_DAY_START5"] = "Wat geweldig, meneer Gosswin. Ga zo door, elke week een stukje verder."
texts["EP5_DAY10_DAY_START6"] = "Ze komen allemaal, lieverd. Zelfs professor Ysalt. En ze draagt een broche. Een broche!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "Dat is de laatste patiënt naar huis. Deuren dicht? Iedereen binnen? Dokter Tovin, wanneer u maar klaar bent."
texts["EP5_DAY10_DAY_END2"] = "Is iedereen er? Peskel, leg dat monster neer en kom bij Haskel staan."
texts["EP5_DAY10_DAY_END3"] = "Ik had het meegenomen voor het geval dit lang zou duren. Ik zie nu dat dat een vergissing was."
texts["EP5_DAY10_DAY_END4"] = "Sst! Hij staat op! O, ik huil nu al, en hij heeft nog geen stap gezet."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Hou mijn stok even vast, alsjeblieft. Ik heb hem niet meer nodig."
texts["EP5_DAY10_DAY_END6"] = "Weet je het zeker? Ik sta vlak bij je, Tovin. Ik laat je niet vallen."
texts["EP5_DAY10_DAY_END7"] = "Dat heb je nooit gedaan. Daar gaat het om. Doe nu een stap terug. Verder. Tot aan de deur."
texts["EP5_DAY10_DAY_END8"] = "Linkervoet... rechtervoet... Niet naar beneden kijken, dokter Tovin, kijk naar haar!"
texts["EP5_DAY10_DAY_END9"] = "Zo vast als een oude klok. Daar gaat hij."
texts["EP5_DAY10_DAY_END10"] = "Ik heb baby's hun eerste stapjes met minder drukte zien zetten, Tovin. Maar niet veel met meer moed."
texts["EP5_DAY10_DAY_END11"] = "Halverwege. Deze zaal is langer dan hij lijkt. Wie heeft hem zo lang gebouwd?"
texts["EP5_DAY10_DAY_END12"] = "Het bestuur, dokter Tovin. Het zat in de begroting. Blijf lopen."
texts["EP5_DAY10_DAY_END13"] = "Rustig, dokter Tovin. Neem de tijd. We hebben de hele avond."
texts["EP5_DAY10_DAY_END14"] = "Nog tien stappen. Negen. Je doet het. Acht..."
texts["EP5_DAY10_DAY_END15"] = "Niet voor me tellen, dokter. Tellen kan ik nog. Zeven, zes, vijf..."
texts["EP5_DAY10_DAY_END16"] = "Vier, drie, twee..."
texts["EP5_DAY10_DAY_END17"] = "Een! O, hij is er! Hij is er, lieverd!"
texts["EP5_DAY10_DAY_END18"] = "De hele zaal, en geen wiebel. Geef mijn stok aan Weylin, Merevinn. Voor de volgende koppige oude man."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Je liep. Je liep echt."
texts["EP5_DAY10_DAY_END20"] = "Grote broer! Kom hier! Nee, ik kom naar jou. Je hebt genoeg gelopen voor vanavond."
texts["EP5_DAY10_DAY_END21"] = "Voor de goede orde: ik heb er nooit aan getwijfeld. Ik had alleen wat aantekeningen gemaakt voor het geval ik het mis had."
texts["EP5_DAY10_DAY_END22"] = "Dokter Tovin. Als u er klaar voor bent, en geen dag eerder, wacht uw afdeling op u."
texts["EP5_DAY10_DAY_END23"] = "Dank u, professor. Ik kom terug. Langzamer dan vroeger, en eerder dan Merevinn lief is."
texts["EP5_DAY10_DAY_END24"] = "De formulieren voor uw terugkeer heb ik al klaarliggen. Maar elf bladzijden."
texts["EP5_DAY10_DAY_END25"] = "Niet weer die vragenlijst! Kan iemand de pen van die man verstoppen?"
texts["EP5_DAY10_DAY_END26"] = "Een goede dag, dit. Het gaat er niet om hoe je valt, maar hoe je weer opstaat."
texts["EP5_DAY10_DAY_END27"] = "Taart, allemaal. Weylin, leg dat mes neer voordat je jezelf bezeert."
texts["EP5_DAY10_DAY_END28"] = "Dokter Merevinn, nog één vraag? Denkt u dat u hier voorgoed blijft?"
texts["EP5_DAY10_DAY_END29"] = "Ik denk het wel, Weylin. Ik stopte hier op een regenachtige avond om te tanken, en ik vond jullie allemaal."
texts["EP5_DAY10_DAY_END30"] = "Ze zag een man liggen bij de pompen en stopte, terwijl ze had kunnen doorrijden. Toen wist ik dat ze een dokter was."
texts["EP5_DAY10_DAY_END31"] = "Hou op, hou op, ik kan niet meer huilen, mijn zakdoeken zijn op!"
texts["EP5_DAY10_DAY_END32"] = "Neem de mijne. Hij is steriel. Vertel niemand dat ik een reserve bij me heb."
texts["EP5_DAY10_DAY_END33"] = "Een toost dan. Op dokter Tovin, op zijn eigen twee benen, en op dokter Merevinn, die bleef."
texts["EP5_DAY10_DAY_END34"] = "Op dokter Tovin en Merevinn! En op de rest van ons, omdat we ze allebei verdragen."
texts["EP5_DAY10_DAY_END35"] = "Dank je, Merevinn. Voor de pompen, voor de afdelingen, voor de vloer in de gang. Voor alles."
texts["EP5_DAY10_DAY_END36"] = "Dank je, Tovin. Jij vond mij op een regenachtige avond, en ik vond mijn thuis. Zo, wie wil er taart?"
