texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Hier zijn we, de kinderafdeling. Allebei de dokters hebben griep, en elk bed is bezet."
texts["EP3_DAY1_DAY_START2"] = "Elk bed? Tovin, ik heb nog nooit iemand behandeld die kleiner is dan mijn elleboog."
texts["EP3_DAY1_DAY_START3"] = "Kinderen zijn gewoon patiënten die je de waarheid vertellen. Luid, en meestal voor het ontbijt."
texts["EP3_DAY1_DAY_START4"] = "Luide waarheid voor het ontbijt. Goed. Dit kan ik. Waarschijnlijk."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Morgen, lieverd! Pleisters links, pincetten rechts, en let op bed vier en vijf."
texts["EP3_DAY1_DAY_START6"] = "Waarom? Wat ligt er in bed vier en vijf?"
texts["EP3_DAY1_DAY_START7"] = "Wij! We zijn op dezelfde dag uit dezelfde boom gevallen."
texts["EP3_DAY1_DAY_START8"] = "Ik viel eerst en hij landde op mij. Nu hebben we dezelfde armen."
texts["EP3_DAY1_DAY_START9"] = "Niet meer stuiteren, jullie twee. O, hoor dat nou: alle belletjes van de afdeling tegelijk!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Elke bel van de afdeling, allemaal tegelijk! Is het hier altijd zo?"
texts["EP3_DAY1_DAY_START11"] = "Alleen als iemand op de terugweg van de wc het hele rijtje indrukt."
texts["EP3_DAY1_DAY_START12"] = "Wij waren het niet. Hij was het."
texts["EP3_DAY1_DAY_START13"] = "Het was de wasbeer! Er is hier een wasbeer, en die heeft gebeld. Echt waar."
texts["EP3_DAY1_DAY_START14"] = "Een wasbeer. Natuurlijk. Ik zet hem op mijn patiëntenlijst."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Nog overeind, zie ik. Hoe was je eerste dag tussen de kleintjes?"
texts["EP3_DAY1_DAY_END2"] = "Veertig pleisters, zes splinters en een wasbeer die alleen de jongens hebben gezien."
texts["EP3_DAY1_DAY_END3"] = "Een wasbeer? Vertel het Ilsed, en voor het avondeten weet het hele ziekenhuis het."
texts["EP3_DAY1_DAY_END4"] = "Dokter? Kom je morgen terug? De nieuwe dokters komen nooit terug."
texts["EP3_DAY1_DAY_END5"] = "Ik ben er morgen als eerste, Pirra. Beloofd."
texts["EP3_DAY1_DAY_END6"] = "Ga dan naar huis en slaap. Een belofte aan een kind is de meest bindende die er bestaat."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Je bent teruggekomen! Ik zei tegen meneer Konijn dat je zou komen, en hij geloofde me niet."
texts["EP3_DAY2_DAY_START5"] = "Goedemorgen, meneer Konijn. Hoe is het vandaag met het been van je baasje?"
texts["EP3_DAY2_DAY_START6"] = "Het jeukt in het gips, precies waar ik niet bij kan. Het is het allerergste."
texts["EP3_DAY2_DAY_START7"] = "Is jeuk erg, dokter? Ik las dat het van alles kan betekenen."
texts["EP3_DAY2_DAY_START8"] = "Het betekent dat het bot geneest. Goed nieuws dat toevallig heel vervelend is."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Pirra's vader heeft me vandaag elf vragen gesteld. Ik heb ze op mijn vingers geteld."
texts["EP3_DAY2_DAY_END2"] = "Mij heeft hij er veertien gesteld. Ik denk dat ik win."
texts["EP3_DAY2_DAY_END3"] = "Wees lief voor hem, lieverd. Zijn vrouw werkt ver weg, en hij redt het in zijn eentje."
texts["EP3_DAY2_DAY_END4"] = "Dan mag hij me morgen vijftien vragen stellen, en ik beantwoord ze allemaal."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, bed vier is vannacht ingestort. Plat op de vloer, als een pannenkoek."
texts["EP3_DAY3_DAY_START2"] = "Bedden storten toch niet zomaar in? Toch?"
texts["EP3_DAY3_DAY_START3"] = "Wel als je test of ze als trampoline werken."
texts["EP3_DAY3_DAY_START4"] = "Ze werken niet. We hebben het getest. Krijgen we een nieuw?"
texts["EP3_DAY3_DAY_START5"] = "Geen nieuwe bedden. Ga op die stoelen zitten terwijl ik dit maak, en niet stuiteren."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Zo. Eén bed, zo goed als nieuw, en maar één schroef over."
texts["EP3_DAY3_DAY_START7"] = "Houdt u die schroef maar, dokter. Een reserveschroef op zak scheelt een nacht op de vloer."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Dokter, het spijt me zo van dat bed. Thuis hebben ze er vorige zomer twee gesloopt. En een schuurtje."
texts["EP3_DAY3_DAY_END2"] = "Ze vervelen zich, dat is alles. Verveelde jongens maken van alles een trampoline."
texts["EP3_DAY3_DAY_END3"] = "Wanneer mag ik ze mee naar huis nemen? Hun oma heeft bij elkaar passende truien voor ze gebreid."
texts["EP3_DAY3_DAY_END4"] = "Volgende week, als de armen blijven genezen en het meubilair het overleeft."
texts["EP3_DAY3_DAY_END5"] = "Mogen we het bed mee naar huis nemen? Het veert bijna weer."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, wie heeft er aan de koekjes in de speelgoedkast gezeten? Er liggen overal kruimels."
texts["EP3_DAY4_DAY_START2"] = "Ik niet, lieverd. De jongens zweren dat het weer hun wasbeer was."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Wacht. Er rende net iets met een gestreepte staart onder bed zeven."
texts["EP3_DAY4_DAY_START4"] = "Zie je nou! Zie je nou! Niemand gelooft ons ooit!"
texts["EP3_DAY4_DAY_START5"] = "Hij houdt het meest van de chocoladekoekjes. We hebben hem gevoerd."
texts["EP3_DAY4_DAY_START6"] = "Gevoerd? Onze bezoeker gaat terug naar buiten, en dan wil ik jullie twee even spreken."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Uw gestreepte vriend kwam binnen door het raam van de wasserij. Ik heb de klink gerepareerd."
texts["EP3_DAY4_DAY_END2"] = "Dank u, Obrec. Ik ben de jongens een excuus schuldig. Ze spraken al die tijd de waarheid."
texts["EP3_DAY4_DAY_END3"] = "Kinderen doen dat meestal, dokter. Het zijn de volwassenen die je in de gaten moet houden."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, kom snel! Het jongste broertje zit onder de rode vlekken, van top tot teen!"
texts["EP3_DAY5_DAY_START2"] = "Koorts? Hoest? Pijnlijke ogen? Vertel me alles, en rustig."
texts["EP3_DAY5_DAY_START3"] = "Geen koorts, voor zover ik kon vinden. Maar vlekken, lieverd, tientallen! Wat als het mazelen zijn?"
texts["EP3_DAY5_DAY_START4"] = "Dan zijn we voorzichtig. Schermen rond bed vijf, mondkapjes op, en een uitstrijkje naar het laboratorium."
texts["EP3_DAY5_DAY_START5"] = "Ik kwam zelf, want Ilsed belde me vier keer in twee minuten. Geef me dat uitstrijkje."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Uw uitstrijkje is schoon, geen mazelen. En die vlekken, Merevinn, zijn rode viltstift."
texts["EP3_DAY5_DAY_END2"] = "We wilden zien of hij meer toetje kreeg als hij er ziek uitzag."
texts["EP3_DAY5_DAY_END3"] = "Ik heb de halve afdeling een mondkapje opgezet voor een viltstift! Mijn hart bonkt nog als een trommel."
texts["EP3_DAY5_DAY_END4"] = "Beter vals alarm dan echt alarm. Maar vanaf nu tekenen jullie twee op papier."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Slecht nieuws, lieverd. De goochelaar voor het feest belde. Hij zit ingesneeuwd op de bergweg."
texts["EP3_DAY6_DAY_START2"] = "Maar de kinderen hebben de hele week nergens anders over gepraat. Pirra heeft een kaart voor hem gemaakt."
texts["EP3_DAY6_DAY_START3"] = "Is de goochelaar er al? Ik heb mijn verbaasde gezicht geoefend."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Ik hoor dat een feest hier een goochelaar nodig heeft. Ik ben geen goochelaar. Ik ben scheikundige."
texts["EP3_DAY6_DAY_START5"] = "Goed opletten. Eén druppel, en het water wordt blauw. Dan groen. Dan roze."
texts["EP3_DAY6_DAY_START6"] = "Het is toverij! Nog een keer! Voor altijd!"
texts["EP3_DAY6_DAY_START7"] = "Het is scheikunde. Goed dan. Vanavond is het toverij."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "Je was geweldig, Peskel. Pirra wil dat de Grote Peskel elke week komt."
texts["EP3_DAY6_DAY_END2"] = "Vertel ook maar één ziel in het laboratorium hiervan, en uw monsters raken een maand zoek."
texts["EP3_DAY6_DAY_END3"] = "Uw geheim is veilig bij mij. En bij dertig kinderen, hun ouders en Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Dag, Grote Peskel! Neem de volgende keer de roze mee!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Jij hebt vannacht nachtdienst, lieverd. Er is onweer voorspeld, dus niemand doet een oog dicht."
texts["EP3_DAY7_DAY_START2"] = "Ik heb een thermoskan thee en een boek met verhaaltjes voor het slapengaan. Ik ben overal op voorbereid."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Dokter? Het onweer heeft meneer Konijn wakker gemaakt, en nu kan hij niet meer slapen."
texts["EP3_DAY7_DAY_START4"] = "Dan krijgt hij een waargebeurd verhaal. Er was eens, op een regenachtige avond, een man die flauwviel bij de benzinepompen..."
texts["EP3_DAY7_DAY_START5"] = "...en een meisje dat was gestopt om te tanken hielp een moe oud dokter hem naar binnen te dragen."
texts["EP3_DAY7_DAY_START6"] = "Tovin! Het is drie uur 's nachts. Je bent om zes uur naar huis gegaan."
texts["EP3_DAY7_DAY_START7"] = "Klopt. Het was te stil in huis. Ik heb chocolademelk voor drie meegebracht, en een konijn."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "Is de man uit de regen weer beter geworden?"
texts["EP3_DAY7_DAY_END2"] = "Ja. En het meisje dat hem hielp, werkt nu in het ziekenhuis."
texts["EP3_DAY7_DAY_END3"] = "Slaap lekker, Pirra. Tovin, ga naar huis. Deze keer echt."
texts["EP3_DAY7_DAY_END4"] = "Ja, dokter. Na mijn chocolademelk."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "Het gips gaat er vandaag af, toch? Ik heb niet geslapen. Ik heb een lijstje meegebracht."
texts["EP3_DAY8_DAY_START2"] = "Doet het pijn? Wordt haar been dun? Kan ze fietsen? Nummer vier gaat ook over de fiets."
texts["EP3_DAY8_DAY_START3"] = "Papa, je zet me voor gek waar meneer Konijn bij is."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Het doet geen pijn, het ziet er een tijdje dun uit, en ja tegen de fiets, over een paar weken."
texts["EP3_DAY8_DAY_START5"] = "Voorzichtig, liefje. Eén stap, maar één. Hou de hand van dokter Merevinn vast."
texts["EP3_DAY8_DAY_START6"] = "Kijk, ik loop! Niet tegen meneer Konijn zeggen. Ik wil hem verrassen."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Dokter, ik weet niet hoe ik u moet bedanken. En sorry voor al die vragen."
texts["EP3_DAY8_DAY_END2"] = "Zeg nooit sorry omdat u vraagt. U vraagt omdat u van haar houdt. Dat is uw taak."
texts["EP3_DAY8_DAY_END3"] = "En waag het niet om op te houden. De helft van de vaders die ik zie, stelt er niet één."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "Vandaag is de dag, dokter. Hun oma wacht in de auto met de passende truien."
texts["EP3_DAY9_DAY_START2"] = "We hebben een tekening voor je gemaakt. Dat ben jij, dat is de wasbeer, en dat is het bed."
texts["EP3_DAY9_DAY_START3"] = "En we moeten iets zeggen. Wij hebben al die belletjes ingedrukt. Allemaal."
texts["EP3_DAY9_DAY_START4"] = "Ik wist het! Dank je dat jullie het vertellen. Daar is moed voor nodig."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Dokter! Uw gestreepte vriend ligt te slapen in de wasmand, op de schone handdoeken."
texts["EP3_DAY9_DAY_START6"] = "Doe hem geen pijn! Kunnen we hem vrijlaten in het park, bij de vijver?"
texts["EP3_DAY9_DAY_START7"] = "Pijn doen? Hij is het best gevoerde dier van de stad. Ik breng hem er zelf heen."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Dag, dokter Merevinn! Zeg de wasbeer gedag van ons!"
texts["EP3_DAY9_DAY_END2"] = "Mogen we terugkomen als we uit een andere boom vallen?"
texts["EP3_DAY9_DAY_END3"] = "Jullie vallen uit geen enkele boom meer. Dank u, dokter, voor alles."
texts["EP3_DAY9_DAY_END4"] = "Kom gerust eens langs. Alleen niet meer met gebroken armen, alsjeblieft."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Dokter Merevinn. De eigen artsen van de afdeling komen morgen terug van hun ziekteverlof."
texts["EP3_DAY10_DAY_START2"] = "Nu al? Ik bedoel, dat is geweldig nieuws. Morgen. Goed."
texts["EP3_DAY10_DAY_START3"] = "De afdeling meldt dat u hard hebt gewerkt en kalm bent gebleven. Zelfs tijdens de mazelen."
texts["EP3_DAY10_DAY_START4"] = "De viltstiftmazelen, professor. Daar wil ik liever niet om herinnerd worden."
texts["EP3_DAY10_DAY_START5"] = "U wordt herinnerd om de rest. Maak uw dienst goed af. En nu aan het werk."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Papa zegt dat ik vandaag ook naar huis mag. Kom je bij mij thuis thee drinken?"
texts["EP3_DAY10_DAY_START7"] = "Als je vader ja zegt. Hij heeft vast al een lijstje met vragen klaar."
texts["EP3_DAY10_DAY_START8"] = "Meneer Konijn wil bij jou blijven. Hij zegt dat je iemand nodig hebt die op je past."
texts["EP3_DAY10_DAY_START9"] = "Hij is van jou, Pirra. Zeg maar dat hij op jou moet passen, ik red me wel."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Voor je gaat: de kinderen hebben een kaart voor je gemaakt. Allemaal hebben ze getekend. Sommigen twee keer."
texts["EP3_DAY10_DAY_END2"] = "‘Voor dokter Merevinn, die ons geloofde over de wasbeer.’ O, ik ga huilen."
texts["EP3_DAY10_DAY_END3"] = "Niet op de kaart, het is de enige die je krijgt. Klaar om terug te komen, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "Naar de grote mensen? Die klagen meer en tekenen minder op de ramen."
texts["EP3_DAY10_DAY_END5"] = "De artsen van de afdeling zeggen dat je ze niets hebt overgelaten dan gaan zitten. Goed gedaan."
texts["EP3_DAY10_DAY_END6"] = "Dokter, wacht! Meneer Konijn zegt gedag. Hij is een beetje verdrietig, maar hij is dapper."
texts["EP3_DAY10_DAY_END7"] = "Zeg maar dat ik ook dapper ben. En niet in bomen klimmen, geen van jullie beiden."
texts["EP3_DAY10_DAY_END8"] = "Kom, Merevinn. De rest van het ziekenhuis wacht, en mijn avondeten ook."
texts["EP3_DAY10_DAY_END9"] = "Dag, kinderafdeling. Bedankt dat jullie me hebben geleerd in wasberen te geloven."
