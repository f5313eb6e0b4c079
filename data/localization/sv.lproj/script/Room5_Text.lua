texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Du måste vara doktor Merevinn. Jag är Ostrand, barnmorskan. Akta den där vaggan, den biter i anklarna."
texts["EP5_DAY41_DAY_START2"] = "Trevligt att träffas. Ilsed säger att du har förlöst halva stan."
texts["EP5_DAY41_DAY_START3"] = "Mer än halva, vännen. Hon förlöste mig, båda mina barn och borgmästaren."
texts["EP5_DAY41_DAY_START4"] = "Borgmästaren var den som skrek högst. Det gör han fortfarande. Så: sängar längs väggen, våg vid dörren."
texts["EP5_DAY41_DAY_START5"] = "Det är så lugnt efter hudkliniken. Ingen ber mig göra deras näsa mindre."
texts["EP5_DAY41_DAY_START6"] = "Lugnt till klockan tio. Sedan kommer mammorna, och varenda en har en fråga."
texts["EP5_DAY41_DAY_START7"] = "Något nytt från doktor Tovin, vännen? Det sägs att han inte ens låter grannen komma med soppa."
texts["EP5_DAY41_DAY_START8"] = "En lapp. Höften bra. Isen oförskämd. Jobba hårt. För att vara Tovin är det ett långt brev."
texts["EP5_DAY41_DAY_START9"] = "Tovin var den sämsta patient den här avdelningen någonsin haft, och han var bara på besök."
texts["EP5_DAY41_DAY_START10"] = "Oroa dig inte för honom, vännen. Oroa dig för ultraljudet. Det är äldre än jag."
texts["EP5_DAY41_DAY_START11"] = "Ultraljudet visar oss barnet. Gel, givare, och rör dig mjukt, som när man klappar en katt."
texts["EP5_DAY41_DAY_START12"] = "Och mattorna i hörnet? Är de till för personalens tupplurar?"
texts["EP5_DAY41_DAY_START13"] = "De är för yoga. Andning och stretching för mammorna. Du ska leda passet med mig."
texts["EP5_DAY41_DAY_START14"] = "Jag? Leda yoga? Jag når knappt mina knän."
texts["EP5_DAY41_DAY_START15"] = "Det gör inte mammorna heller, vännen. Det är liksom det som är poängen."
texts["EP5_DAY41_DAY_START16"] = "Varje mamma här blir vägd, undersökt och lyssnad på. Ingen väntar ensam på min avdelning."
texts["EP5_DAY41_DAY_START17"] = "Vägd, undersökt, lyssnad på, aldrig ensam. Jag ska komma ihåg det."
texts["EP5_DAY41_DAY_START18"] = "Jag sitter vid disken med blanketterna. Ropa om något piper som inte borde pipa."
texts["EP5_DAY41_DAY_START19"] = "Så, ditt första uppdrag. Familjen Varrado sitter i väntstolarna. Första barnet, första besöket."
texts["EP5_DAY41_DAY_START20"] = "Ta fru Varrado till vågen, sedan till en säng. Hennes man följer efter dig. Tätt."
texts["EP5_DAY41_DAY_START21"] = "Till vågen, sedan till en säng. Det klarar jag."
texts["EP5_DAY41_DAY_START22"] = "Iväg med dig, vännen. Och le mot maken. Han ser ut att vara nära att svimma."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "Är det normalt att hon är så lugn, doktorn? Jag har inte sovit sedan mars."
texts["EP5_DAY41_DAY_START24"] = "Helt normalt. En av er måste hålla sig lugn, och det brukar vara den som bär barnet."
texts["EP5_DAY41_DAY_START25"] = "Han har målat barnrummet tre gånger. Gult, sedan grönt, sedan gult igen."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Inte illa för en första dag. Ingen svimmade, inte ens herr Varrado."
texts["EP5_DAY41_DAY_END2"] = "Jag tar med soppa till doktor Tovin i kväll, vare sig han vill eller inte."
texts["EP5_DAY41_DAY_END3"] = "Säg att avdelningen saknar honom. Nej, vänta. Säg att jag har allt under kontroll."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "Fru Varrados första ultraljud i morse. Du håller givaren, doktorn. Jag håller i herr Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, givare, försiktigt... Där. Det lilla fladdret är hjärtslagen."
texts["EP5_DAY42_DAY_START3"] = "Åh! Det går så fort! Ska det gå så fort?"
texts["EP5_DAY42_DAY_START4"] = "Fortare än ditt, och långsammare än din mans nyss. Allt är perfekt."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Jag har skrivit ut bilden fyrtio gånger. Min mamma har redan en på kylskåpet."
texts["EP5_DAY42_DAY_END2"] = "Doktor Tovin åt upp all min soppa, vännen. Sedan sa han att jag skär morötterna för tjocka."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Mattorna framme, mammorna väntar, och du leder passet i dag, doktorn."
texts["EP5_DAY43_DAY_START2"] = "Jag övade i går kväll. Två gånger. Jag ramlade bara av soffan en gång."
texts["EP5_DAY43_DAY_START3"] = "Jag är med längst bak. Mina knän har bett om det här i åratal."
texts["EP5_DAY43_DAY_START4"] = "In genom näsan, ut genom munnen... Ilsed, du håller andan."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Jag kanske aldrig kommer upp igen. Lämna mig här på mattan och säg till mina barn att jag var modig."
texts["EP5_DAY43_DAY_END2"] = "Du pratar för fort när du leder, doktorn. Bebisar har ingen brådska, och inte deras mammor heller."
texts["EP5_DAY43_DAY_END3"] = "Långsammare. Noterat. I morgon andas jag innan jag pratar."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Herr Norvel har skickat ett nytt frågeformulär. Elva sidor, för varje mamma, före ultraljudet."
texts["EP5_DAY44_DAY_START2"] = "Elva sidor? Hälften av dem har hunnit föda innan sidan sex."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "Formulärdisken har hakat upp sig! Lådan sitter fast med alla blanketterna i!"
texts["EP5_DAY44_DAY_START4"] = "Då får jag upp den. Ostrand, kan du hålla alla lugna en minut?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Där! En vikt blankett hade kilats fast i skenan. Sidan elva, förstås."
texts["EP5_DAY44_DAY_START6"] = "Jag ska berätta för herr Norvel att hans frågeformulär har förstört möblerna. Han blir så stolt."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Du fick inte panik. Bra. Varje avdelning behöver en person som inte får det."
texts["EP5_DAY44_DAY_END2"] = "Stora nyheter, vännen! Doktor Tovin är tillbaka i morgon. Med käpp!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Stirra inte allihop på en gång. Det är en käpp, inte en krona."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Du är tillbaka! Borde du vara tillbaka? Du ser trött ut."
texts["EP5_DAY45_DAY_START3"] = "Jag halkade på isen, Merevinn. Isen och jag har slutit fred. Nå, var är vi?"
texts["EP5_DAY45_DAY_START4"] = "Du är på min avdelning, Tovin, där du sätter dig när jag säger sitt. Det är skönt att se dig."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Fortfarande den som bestämmer här, ser jag. Jag ska bara titta på. Tyst."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Du satte dig fyra gånger i dag. Jag räknade."
texts["EP5_DAY45_DAY_END2"] = "Jag hushållar med krafterna. Det är min nya hobby. Det och att ramla omkull."
texts["EP5_DAY45_DAY_END3"] = "Han är grå runt munnen, doktorn. Håll ett öga på honom, för det gör inte han själv."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Post till dig, vännen! Ett stort kuvert med stadssjukhusets stämpel. Mycket officiellt."
texts["EP5_DAY46_DAY_START2"] = "Till mig? Jag... tack, Ilsed. Jag läser det sedan."
texts["EP5_DAY46_DAY_START3"] = "Låt henne vara, Ilsed. Merevinn, mammorna väntar. Och mitt knä skulle vilja ha en stol."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, du haltar värre än i går. Låt mig titta på höften."
texts["EP5_DAY46_DAY_END2"] = "Höften mår bra. Stoltheten har fått blåmärken. Gå hem, Merevinn. Sov lite."
texts["EP5_DAY46_DAY_END3"] = "En forskartjänst på stadssjukhuset... De vill ha mig. Hur ska jag säga det till dem? Hur ska jag säga det till honom?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Jag tar ultraljuden. Titta inte så på mig, jag kan hålla en givare sittande."
texts["EP5_DAY47_DAY_START2"] = "Sätt dig då. Ordentligt. På en stol, inte på sängkanten."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "Desinfektionsbordet har gått sönder! Det låter sådär hemskt igen!"
texts["EP5_DAY47_DAY_START4"] = "Sitt kvar i stolen, Tovin. Jag lagar det. Ostrand, kan du ta hand om avdelningen?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Klart. En lös slang. Tovin? Du är andfådd, och du bara tittade på."
texts["EP5_DAY47_DAY_START6"] = "Att se dig jobba är utmattande. Tillbaka till mammorna, doktorn."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Du blev blek när du reste dig, Tovin. Det är inte höften, eller hur?"
texts["EP5_DAY47_DAY_END2"] = "Det är höften. Och trapporna. Och vintern. God natt, doktorn."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Doktorn! Hon säger att det är dags! Är det dags? Det kan inte vara dags, väskan är fortfarande hemma!"
texts["EP5_DAY48_DAY_START2"] = "Andas, herr Varrado. In genom näsan. Vi har allt hon behöver här."
texts["EP5_DAY48_DAY_START3"] = "Fru Varrado, följ med mig. Doktorn, du är med oss. Tovin, ta hand om avdelningen."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Nu kör vi. Varma handdukar, doktorn, och ett par stadiga händer. Dina."
texts["EP5_DAY48_DAY_START5"] = "Jag kan inte! Jag kan inte... Jo, jag kan. Säg åt honom att sluta räkna högt!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Där är hon. En liten flicka, tio fingrar, tio tår och lungor som en trumpet."
texts["EP5_DAY48_DAY_START7"] = "Hon är... hon är perfekt. Jag tror jag sätter mig på golvet en stund."

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "Tack, doktorn. Du höll min hand hela tiden. Jag tror att jag klämde den platt."
texts["EP5_DAY48_DAY_END2"] = "Din första förlossning, Merevinn. Du klarade det bättre än jag gjorde på min. Jag svimmade."
texts["EP5_DAY48_DAY_END3"] = "Svimmade du? Det har du aldrig berättat!"
texts["EP5_DAY48_DAY_END4"] = "Ostrand fångade mig. Säg inget till Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "Vi åker hem i dag! Jag har monterat bilstolen två gånger. Och en gång till, åt rätt håll."
texts["EP5_DAY49_DAY_START2"] = "Vi ville tacka dig, doktorn. Vi har gett henne ett mellannamn. Ditt."
texts["EP5_DAY49_DAY_START3"] = "Mitt? Åh... jag vet inte vad jag ska säga. Stackars liten, det är mycket namn för någon så liten."

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, du gnuggar dig på bröstet hela tiden. Lova mig att du låter någon undersöka det."
texts["EP5_DAY49_DAY_END2"] = "Det är matsalens gryta. Inget som en natts sömn inte fixar. Gå hem, doktorn."
texts["EP5_DAY49_DAY_END3"] = "Jag måste berätta om forskartjänsten. För allihop, i morgon, innan jag tappar modet."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Där är hon. Du har kallat hit oss allihop, Merevinn. Till och med Haskel steg upp tidigt."
texts["EP5_DAY50_DAY_START2"] = "Tack för att ni kom. Jag har något att berätta, och jag ville att ni alla skulle höra det på en gång."
texts["EP5_DAY50_DAY_START3"] = "Stadssjukhuset har erbjudit mig en forskartjänst. Två år, på deras hjärtavdelning."
texts["EP5_DAY50_DAY_START4"] = "Jag har inte sagt ja. Men jag har inte sagt nej heller. Förlåt att jag har hållit det hemligt för er."
texts["EP5_DAY50_DAY_START5"] = "Förlåt? Du vore galen om du inte åkte, Merevinn. Sådant erbjuder de inte vem som helst. De har valt väl."
texts["EP5_DAY50_DAY_START6"] = "Peskel... det är nog det snällaste du någonsin har sagt till mig."
texts["EP5_DAY50_DAY_START7"] = "Jag har till slutet av veckan på mig att svara. Jag ville att ni skulle höra det från mig först."
texts["EP5_DAY50_DAY_START8"] = "Tack för din ärlighet, doktor Merevinn. Vi talas vid efter ditt pass. Nu, allihop, till arbetet."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Så du berättade. Bra. Hemligheter är tunga, och på min avdelning behöver du båda händerna fria."
texts["EP5_DAY50_DAY_START10"] = "Vi pratar om staden sedan. Mammorna bryr sig inte om forskartjänster i dag."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Gå i förväg, Merevinn. Jag hämtar min rock. Haskel följer mig hem i kväll."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Kom fort! Doktor Tovin har segnat ner i korridoren och han kommer inte upp!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! Han bara föll! Ena stunden skrattade han åt min halsduk, och i nästa..."
texts["EP5_DAY50_DAY_END4"] = "Snälla, storebror, öppna ögonen. Du får inte gå innan jag har vunnit ett gräl."
texts["EP5_DAY50_DAY_END5"] = "Akta isen... Merevinn... akta..."
texts["EP5_DAY50_DAY_END6"] = "Han andas! Han tittar på oss! Jag gråter inte, det är sjukhustvålen."
texts["EP5_DAY50_DAY_END7"] = "Först en förare vid pumparna, nu jag. Du gör verkligen en vana av det här, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Här kommer de! Försiktigt nu, sätt ner honom. Obrec, stolen!"
texts["EP5_DAY50_DAY_END9"] = "Ni allihop, som väntar här på oss... Det hade jag inte väntat mig."
texts["EP5_DAY50_DAY_END10"] = "Sluta titta på mig så där. Hjärtavdelningen säger att jag kommer att överleva. Mest av ren envishet."
texts["EP5_DAY50_DAY_END11"] = "Jag trodde att jag hade förlorat dig, Tovin. På golvet på en avdelning som du lärde mig att leda."
texts["EP5_DAY50_DAY_END12"] = "Det trodde vi allihop. Jag har gråtit mot tre axlar i kväll, och en av dem var herr Norvels."
texts["EP5_DAY50_DAY_END13"] = "Mina provsvar för patienten: envis, överarbetad och mycket lyckosam i valet av underläkare."
texts["EP5_DAY50_DAY_END14"] = "Och så fort han är stark nog är han min i rehabsalen! Jag har redan planerat hans övningar!"
texts["EP5_DAY50_DAY_END15"] = "I fyrtio år har jag skjutit vagnar här. Ett sjukhus är sina människor, doktorn, och du är en av oss."
texts["EP5_DAY50_DAY_END16"] = "Vilket för mig till en pappersfråga. Doktor Merevinn, styrelsen erbjuder dig en fast tjänst."
texts["EP5_DAY50_DAY_END17"] = "En fast tjänst... Jag har tänkt på staden hela veckan. Och på den här hallen, och på er allihop."
texts["EP5_DAY50_DAY_END18"] = "Valet är ditt, doktor Merevinn. Vad du än bestämmer lämnar du oss bättre än du fann oss."
texts["EP5_DAY50_DAY_END19"] = "Åk om du vill åka. Men om du stannar måste någon se till att jag gör Weylins övningar."
texts["EP5_DAY50_DAY_END20"] = "Då stannar jag. Staden hittar en annan läkare. Det är här jag hör hemma."
texts["EP5_DAY50_DAY_END21"] = "Åh, vännen! Kom hit! Jag visste det. Jag sa till hela matsalen att du skulle stanna."
texts["EP5_DAY50_DAY_END22"] = "Galen, alltså. Fullständigt galen. Bra. Mina ställ hade precis börjat vänja sig vid dig."
texts["EP5_DAY50_DAY_END23"] = "Klokt valt. Som min far brukade säga: ett bra träd växer bäst där det planterades."
texts["EP5_DAY50_DAY_END24"] = "Det här måste firas! Jag tar med en tårta. Storebror får den minsta biten."
texts["EP5_DAY50_DAY_END25"] = "Välkommen till personalen, doktor Merevinn. Ordentligt den här gången."
texts["EP5_DAY50_DAY_END26"] = "Tack för att du stannar, Merevinn. Och för det andra. Det där med hjärtat."
texts["EP5_DAY50_DAY_END27"] = "När som helst, Tovin. Och nu, allihop... till arbetet!"
