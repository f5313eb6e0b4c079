texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Här är vi, barnavdelningen. Båda läkarna här har influensa, och varenda säng är full."
texts["EP3_DAY1_DAY_START2"] = "Varenda säng? Tovin, jag har aldrig behandlat någon som är kortare än min egen armbåge."
texts["EP3_DAY1_DAY_START3"] = "Barn är bara patienter som säger sanningen. Högt, och oftast före frukost."
texts["EP3_DAY1_DAY_START4"] = "Hög sanning före frukost. Okej. Det här klarar jag. Förmodligen."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "God morgon, vännen! Plåster till vänster, pincetter till höger, och se upp med säng fyra och fem."
texts["EP3_DAY1_DAY_START6"] = "Varför? Vad finns i säng fyra och fem?"
texts["EP3_DAY1_DAY_START7"] = "Vi! Vi ramlade ur samma träd samma dag."
texts["EP3_DAY1_DAY_START8"] = "Jag ramlade först och han landade på mig. Nu har vi likadana armar."
texts["EP3_DAY1_DAY_START9"] = "Sluta studsa, ni två. Åh, hör bara: alla ringklockor på avdelningen på en gång!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Varenda klocka på avdelningen, allihop samtidigt! Är det alltid så här här inne?"
texts["EP3_DAY1_DAY_START11"] = "Bara när någon trycker på hela raden på väg tillbaka från toaletten."
texts["EP3_DAY1_DAY_START12"] = "Det var inte vi. Det var han."
texts["EP3_DAY1_DAY_START13"] = "Det var tvättbjörnen! Det finns en tvättbjörn, och den ringde. På riktigt."
texts["EP3_DAY1_DAY_START14"] = "En tvättbjörn. Självklart. Jag skriver upp den på min patientlista."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Fortfarande på benen, ser jag. Hur var din första dag bland de små?"
texts["EP3_DAY1_DAY_END2"] = "Fyrtio plåster, sex stickor och en tvättbjörn som bara pojkarna har sett."
texts["EP3_DAY1_DAY_END3"] = "En tvättbjörn? Berätta det för Ilsed, så vet hela sjukhuset det till middagen."
texts["EP3_DAY1_DAY_END4"] = "Doktorn? Kommer du tillbaka i morgon? De nya doktorerna kommer aldrig tillbaka."
texts["EP3_DAY1_DAY_END5"] = "Jag är här först av alla i morgon, Pirra. Jag lovar."
texts["EP3_DAY1_DAY_END6"] = "Gå hem och sov, då. Ett löfte till ett barn är det mest bindande som finns."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Du kom tillbaka! Jag sa till herr Kanin att du skulle komma, och han trodde inte på mig."
texts["EP3_DAY2_DAY_START5"] = "God morgon, herr Kanin. Hur mår din ägares ben i dag?"
texts["EP3_DAY2_DAY_START6"] = "Det kliar inne i gipset, precis där jag inte når. Det är det värsta som finns."
texts["EP3_DAY2_DAY_START7"] = "Är det farligt att det kliar, doktorn? Jag läste att det kan betyda alla möjliga saker."
texts["EP3_DAY2_DAY_START8"] = "Det betyder att benet läker. Det är goda nyheter som råkar vara väldigt irriterande."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Pirras pappa ställde elva frågor till mig i dag. Jag räknade dem på fingrarna."
texts["EP3_DAY2_DAY_END2"] = "Mig ställde han fjorton. Jag tror att jag vinner."
texts["EP3_DAY2_DAY_END3"] = "Var snäll mot honom, vännen. Hans fru jobbar på annan ort, och han klarar sig på egen hand."
texts["EP3_DAY2_DAY_END4"] = "Då får han ställa femton i morgon, och jag svarar på varenda en."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, säng fyra rasade i natt. Platt på golvet, som en pannkaka."
texts["EP3_DAY3_DAY_START2"] = "Sängar rasar väl inte bara så där? Eller?"
texts["EP3_DAY3_DAY_START3"] = "Jo, om man testar om de funkar som studsmatta."
texts["EP3_DAY3_DAY_START4"] = "Det gör de inte. Vi har testat. Kan vi få en ny?"
texts["EP3_DAY3_DAY_START5"] = "Inga nya sängar. Sätt er på stolarna medan jag lagar den här, och ingen studsning."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Så. En säng, som ny, och bara en skruv över."
texts["EP3_DAY3_DAY_START7"] = "Behåll skruven, doktorn. En reservskruv i fickan sparar en natt på golvet."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Doktorn, jag är så ledsen för sängen. De förstörde två hemma i somras. Och ett skjul."
texts["EP3_DAY3_DAY_END2"] = "De har tråkigt, det är allt. Uttråkade pojkar gör allting till en studsmatta."
texts["EP3_DAY3_DAY_END3"] = "När får jag ta hem dem? Deras mormor har stickat likadana tröjor åt dem."
texts["EP3_DAY3_DAY_END4"] = "Nästa vecka, om armarna fortsätter att läka och möblerna överlever."
texts["EP3_DAY3_DAY_END5"] = "Får vi ta hem sängen? Vi har nästan fått den att studsa igen."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, vem har varit i kexen i leksaksskåpet? Det är smulor överallt."
texts["EP3_DAY4_DAY_START2"] = "Inte jag, vännen. Pojkarna svär på att det var deras tvättbjörn igen."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Vänta. Något med randig svans sprang precis in under säng sju."
texts["EP3_DAY4_DAY_START4"] = "Vad var det vi sa! Vad var det vi sa! Ingen tror någonsin på oss!"
texts["EP3_DAY4_DAY_START5"] = "Han gillar chokladkexen bäst. Vi har matat honom."
texts["EP3_DAY4_DAY_START6"] = "Matat honom? Vår besökare ska ut igen, och sedan ska jag ha ett litet samtal med er två."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Din randiga vän kom in genom tvättstugans fönster. Jag har lagat haspen."
texts["EP3_DAY4_DAY_END2"] = "Tack, Obrec. Jag är skyldig pojkarna en ursäkt. De talade sanning hela tiden."
texts["EP3_DAY4_DAY_END3"] = "Det gör barn för det mesta, doktorn. Det är de vuxna man ska hålla ett öga på."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, kom fort! Lillebror är full av röda prickar, från topp till tå!"
texts["EP3_DAY5_DAY_START2"] = "Feber? Hosta? Ömma ögon? Berätta allt, och långsamt."
texts["EP3_DAY5_DAY_START3"] = "Ingen feber som jag kunde hitta. Men prickar, vännen, dussintals! Tänk om det är mässling?"
texts["EP3_DAY5_DAY_START4"] = "Då är vi försiktiga. Skärmar runt säng fem, munskydd på, och ett prov till laboratoriet."
texts["EP3_DAY5_DAY_START5"] = "Jag kom själv, eftersom Ilsed ringde mig fyra gånger på två minuter. Ge mig det där provet."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Ditt prov är rent, ingen mässling. Och de där prickarna, Merevinn, är röd tuschpenna."
texts["EP3_DAY5_DAY_END2"] = "Vi ville se om han fick mer efterrätt om han såg sjuk ut."
texts["EP3_DAY5_DAY_END3"] = "Jag satte munskydd på halva avdelningen för en tuschpenna! Hjärtat slår fortfarande som en trumma."
texts["EP3_DAY5_DAY_END4"] = "Hellre falskt alarm än ett riktigt. Men från och med nu ritar ni två på papper."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Dåliga nyheter, vännen. Trollkarlen till festen ringde. Han är insnöad på backvägen."
texts["EP3_DAY6_DAY_START2"] = "Men barnen har inte pratat om något annat på hela veckan. Pirra har gjort ett kort till honom."
texts["EP3_DAY6_DAY_START3"] = "Har trollkarlen kommit än? Jag har övat på min häpna min."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Jag hör att en fest här behöver en trollkarl. Jag är ingen trollkarl. Jag är kemist."
texts["EP3_DAY6_DAY_START5"] = "Titta noga. En droppe, och vattnet blir blått. Sedan grönt. Sedan rosa."
texts["EP3_DAY6_DAY_START6"] = "Det är magi! Gör det igen! Gör det för alltid!"
texts["EP3_DAY6_DAY_START7"] = "Det är kemi. Nåväl. I kväll är det magi."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "Du var underbar, Peskel. Pirra vill att Store Peskel kommer varje vecka."
texts["EP3_DAY6_DAY_END2"] = "Berätta det här för en enda själ på laboratoriet, så försvinner dina prover i en månad."
texts["EP3_DAY6_DAY_END3"] = "Din hemlighet är säker hos mig. Och hos trettio barn, deras föräldrar och Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Hej då, Store Peskel! Ta med den rosa nästa gång!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Du har nattpasset i natt, vännen. Det är åska på väg, så ingen kommer att få en blund i ögonen."
texts["EP3_DAY7_DAY_START2"] = "Jag har tagit med en termos te och en bok med godnattsagor. Jag är redo för vad som helst."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Doktorn? Åskan väckte herr Kanin, och nu kan han inte somna om."
texts["EP3_DAY7_DAY_START4"] = "Då får han en sann historia. En gång, en regnig kväll, svimmade en man vid bensinpumparna..."
texts["EP3_DAY7_DAY_START5"] = "...och en flicka som stannat för att tanka hjälpte en trött gammal doktor att bära in honom."
texts["EP3_DAY7_DAY_START6"] = "Tovin! Klockan är tre på natten. Du gick hem klockan sex."
texts["EP3_DAY7_DAY_START7"] = "Det gjorde jag. Det var för tyst i huset. Jag har tagit med varm choklad till tre, och en kanin."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "Blev mannen från regnet frisk?"
texts["EP3_DAY7_DAY_END2"] = "Ja. Och flickan som hjälpte honom jobbar nu på sjukhuset."
texts["EP3_DAY7_DAY_END3"] = "Sov gott, Pirra. Tovin, gå hem. På riktigt den här gången."
texts["EP3_DAY7_DAY_END4"] = "Ja, doktorn. Direkt efter min choklad."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "Gipset ska av i dag, eller hur? Jag har inte sovit. Jag har tagit med en lista."
texts["EP3_DAY8_DAY_START2"] = "Gör det ont? Blir hennes ben smalt? Kan hon cykla? Nummer fyra handlar också om cykeln."
texts["EP3_DAY8_DAY_START3"] = "Pappa, du är pinsam inför herr Kanin."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Det gör inte ont, det ser smalt ut ett tag, och ja till cykeln, om några veckor."
texts["EP3_DAY8_DAY_START5"] = "Försiktigt, gumman. Ett steg, bara ett. Håll doktor Merevinn i handen."
texts["EP3_DAY8_DAY_START6"] = "Titta, jag går! Säg inget till herr Kanin. Jag vill överraska honom."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Doktorn, jag vet inte hur jag ska tacka dig. Och förlåt för alla frågor."
texts["EP3_DAY8_DAY_END2"] = "Be aldrig om ursäkt för att du frågar. Du frågar för att du älskar henne. Det är ditt jobb."
texts["EP3_DAY8_DAY_END3"] = "Och våga inte sluta. Hälften av papporna jag träffar ställer inte en enda fråga."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "I dag är dagen, doktorn. Deras mormor väntar i bilen med de likadana tröjorna."
texts["EP3_DAY9_DAY_START2"] = "Vi har ritat en teckning till dig. Det där är du, det där är tvättbjörnen, och det där är sängen."
texts["EP3_DAY9_DAY_START3"] = "Och vi har en sak att säga. Det var vi som tryckte på alla klockorna. Varenda en."
texts["EP3_DAY9_DAY_START4"] = "Jag visste det! Tack för att ni berättar. Det krävdes mod."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Doktorn! Din randiga vän sover i tvättkorgen, på de rena handdukarna."
texts["EP3_DAY9_DAY_START6"] = "Gör honom inte illa! Kan vi släppa ut honom i parken, vid dammen?"
texts["EP3_DAY9_DAY_START7"] = "Göra honom illa? Han är det bäst utfodrade djuret i stan. Jag går dit med honom själv."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Hej då, doktor Merevinn! Säg hej då till tvättbjörnen från oss!"
texts["EP3_DAY9_DAY_END2"] = "Får vi komma tillbaka om vi ramlar ur ett annat träd?"
texts["EP3_DAY9_DAY_END3"] = "Ni ska inte ramla ur fler träd. Tack, doktorn, för allt."
texts["EP3_DAY9_DAY_END4"] = "Kom och hälsa på när ni vill. Bara inte med fler brutna armar, snälla."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Doktor Merevinn. Avdelningens egna läkare kommer tillbaka från sin sjukledighet i morgon."
texts["EP3_DAY10_DAY_START2"] = "Redan? Jag menar, vilka underbara nyheter. I morgon. Okej."
texts["EP3_DAY10_DAY_START3"] = "Avdelningen rapporterar att du har arbetat hårt och hållit dig lugn. Till och med under mässlingen."
texts["EP3_DAY10_DAY_START4"] = "Tuschmässlingen, professorn. Jag vill helst inte bli ihågkommen för den."
texts["EP3_DAY10_DAY_START5"] = "Du blir ihågkommen för resten. Avsluta ditt pass väl. Nu, till arbetet."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Pappa säger att jag också får åka hem i dag. Kommer du hem till mig och dricker te?"
texts["EP3_DAY10_DAY_START7"] = "Om din pappa säger ja. Han har säkert en lista med frågor redo."
texts["EP3_DAY10_DAY_START8"] = "Herr Kanin vill stanna hos dig. Han säger att du behöver någon som tar hand om dig."
texts["EP3_DAY10_DAY_START9"] = "Han är din, Pirra. Säg åt honom att ta hand om dig, så klarar jag mig på något sätt."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Innan du går: barnen har gjort ett kort till dig. Alla har skrivit på. En del två gånger."
texts["EP3_DAY10_DAY_END2"] = "’Till doktor Merevinn, som trodde på oss om tvättbjörnen.’ Åh, nu börjar jag gråta."
texts["EP3_DAY10_DAY_END3"] = "Inte på kortet, det är det enda du får. Redo att komma tillbaka, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "Till de vuxna? De klagar mer och ritar mindre på fönstren."
texts["EP3_DAY10_DAY_END5"] = "Avdelningens läkare säger att du inte har lämnat något åt dem att göra utom att sätta sig ner. Bra jobbat."
texts["EP3_DAY10_DAY_END6"] = "Doktorn, vänta! Herr Kanin säger hej då. Han är lite ledsen, men han är modig."
texts["EP3_DAY10_DAY_END7"] = "Säg att jag också är modig. Och ingen klättring i träd, för någon av er."
texts["EP3_DAY10_DAY_END8"] = "Kom nu, Merevinn. Resten av sjukhuset väntar, och det gör min middag också."
texts["EP3_DAY10_DAY_END9"] = "Hej då, barnavdelningen. Tack för att ni lärde mig att tro på tvättbjörnar."
