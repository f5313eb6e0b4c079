texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Tio över åtta. Merevinn börjar på hudkliniken i dag, och hon syns inte till någonstans."
texts["EP4_DAY31_DAY_START2"] = "Förlåt, förlåt! Bussen halkade halvvägs ner för backen på isen. Har jag missat något?"
texts["EP4_DAY31_DAY_START3"] = "God morgon, Tovin! Och god morgon till någon som är väldigt lik Tovin."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, det här är Haskel, min lillebror, chef för vår hudklinik. Ha tålamod med honom."
texts["EP4_DAY31_DAY_START5"] = "Lille? Jag är den snygga av oss, storebror. Förtjust, doktorn. Jag har hört så mycket."
texts["EP4_DAY31_DAY_START6"] = "Morrn, Haskel. Din frisyr kom in en hel minut före dig."
texts["EP4_DAY31_DAY_START7"] = "Avund är förfärligt för hyn, Peskel. Jag kan klämma in dig på tisdag."
texts["EP4_DAY31_DAY_START8"] = "En hudklinik! Den vill jag gärna se. Är det bara krämer och speglar?"
texts["EP4_DAY31_DAY_START9"] = "Professor Ysalt vill ha dig där den här månaden. Haskel behöver en läkare som säger nej till honom. Gör du det?"
texts["EP4_DAY31_DAY_START10"] = "Ingen säger nej till mig. Kom, doktorn! Min klinik väntar, och den är bedårande."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Skåda! Laserstolar, speglar och landets finaste köldbord."
texts["EP4_DAY31_DAY_START12"] = "Det är väldigt blankt. Vilka är patienterna?"
texts["EP4_DAY31_DAY_START13"] = "Folk som vill se så bra ut som möjligt. Och några som bara vill se ut som sig själva igen."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "Laserstolen slätar ut ärr och märken. Ställ in den, sikta, och stressa aldrig."
texts["EP4_DAY31_DAY_START15"] = "Och bordet som det väller dimma från?"
texts["EP4_DAY31_DAY_START16"] = "Flytande kväve. Vårtor och fläckar bortfrysta på några sekunder. Akta fingrarna."
texts["EP4_DAY31_DAY_START17"] = "Vitaminer vid fönstret, och spegeln sist, så att de kan beundra mitt verk."
texts["EP4_DAY31_DAY_START18"] = "Ditt verk?"
texts["EP4_DAY31_DAY_START19"] = "Vårt verk. Nåväl. Mest mitt verk."
texts["EP4_DAY31_DAY_START20"] = "Doktor Haskel! Jag hittade en ny rynka i pannan i morse. En djup!"
texts["EP4_DAY31_DAY_START21"] = "Herr Ulvane, varje måndag en ny rynka. Doktor Merevinn, kan du ta en titt?"
texts["EP4_DAY31_DAY_START22"] = "Jag är rädd att det är ett veck från kudden. Det är borta till lunch."
texts["EP4_DAY31_DAY_START23"] = "Och här kommer hela förmiddagens lista på en gång! Doktorn, till din plats!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Du hängde med! Min förra assistent gömde sig i linneskåpet redan klockan tio."
texts["EP4_DAY31_DAY_START25"] = "Jag var nära att göra honom sällskap. Vem var damen med de förbundna händerna?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, en kock, bränd i en köksbrand. Hon ber aldrig om spegeln, bara om när hon kan hålla en stekpanna igen."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "Nå? Har min bror pratat omkull dig till en ny näsa än?"
texts["EP4_DAY31_DAY_END2"] = "Inte än. Han erbjöd det två gånger, och en gång för hakan."
texts["EP4_DAY31_DAY_END3"] = "Hon har snabba händer, storebror, och hon säger sanningen. Var hittade du henne?"
texts["EP4_DAY31_DAY_END4"] = "På en bensinstation, i regnet. Kan varmt rekommenderas."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Så du är på hudkliniken nu, vännen? Visste du att Haskel var med på tv en gång?"
texts["EP4_DAY32_DAY_START2"] = "Han har nämnt det. Fyra gånger, före lunch."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, min kära! Sex behandlingar till, så försvinner de där ärren. Inte ett märke, jag lovar."
texts["EP4_DAY32_DAY_START4"] = "Det är snällt, doktorn. Men kommer mina fingrar att kunna böjas igen? Jag kan inte hålla i en kniv."
texts["EP4_DAY32_DAY_START5"] = "Får jag se? Knyt handen åt mig, långsamt, så långt det går."
texts["EP4_DAY32_DAY_START6"] = "Längre än så går det inte. Tjugo år har jag lagat mat, och nu kan jag inte hacka en lök."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle frågade inte om märkena. Hon frågade om sina fingrar."
texts["EP4_DAY32_DAY_END2"] = "Fingrarna kommer efter. Först måste hon se ut som sig själv igen."
texts["EP4_DAY32_DAY_END3"] = "Jag tror att hon hellre vill känna sig som sig själv igen."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Katastrof! Kylaggregatet överhettas, och herr Ulvane kommer om fem minuter!"
texts["EP4_DAY33_DAY_START2"] = "Låt mig titta. Håll ficklampan, och sluta fläkta dig, snälla."
texts["EP4_DAY33_DAY_START3"] = "Är något fel? Jag kan komma tillbaka. Jag kan komma tillbaka varje dag, om det behövs."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "En lös kabel på baksidan. Så, kylaggregatet är som nytt."
texts["EP4_DAY33_DAY_START5"] = "Du lagar maskiner också? Det har storebror aldrig berättat!"
texts["EP4_DAY33_DAY_START6"] = "Jag lagade en säng på barnavdelningen. Maskiner är lättare. De studsar inte."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Doktor Haskel, den nya doktorn säger att min panna är perfekt. Är hon säker?"
texts["EP4_DAY33_DAY_END2"] = "Hon är alltid säker, herr Ulvane. Det är det mest irriterande med henne."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "Stormen tog strömmen i natt, doktorn. Reservkraften är igång, men dina maskiner tjurar."
texts["EP4_DAY34_DAY_START2"] = "Allihop? Stolarna, köldborden, till och med speglarna?"
texts["EP4_DAY34_DAY_START3"] = "Varenda en. Och akta trappan på framsidan. Is som glas, och jag har slut på salt."
texts["EP4_DAY34_DAY_START4"] = "Sex stationer! Du lagar alla sex, jag håller speglarna sällskap. De känner mig bäst."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Vi klarade det! Varje maskin surrar, och jag bröt inte en enda nagel."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Saltet har äntligen kommit. Jag har saltat trappan två gånger, men den fryser lika fort som jag går."
texts["EP4_DAY34_DAY_END2"] = "Säg åt Tovin att ta sidodörren, är du snäll. Han ser aldrig var han går."
texts["EP4_DAY34_DAY_END3"] = "Det har han aldrig gjort, inte på trettio år. Isen hittar de brådskande först, doktorn."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "Professor Ysalt kommer för att inspektera kliniken. Fort, putsa speglarna!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Doktor Haskel. Elva speglar, och tre patienter som har väntat sedan klockan åtta. Förklara."
texts["EP4_DAY35_DAY_START3"] = "Speglarna är en del av behandlingen, professorn. En patient måste få se resultatet."
texts["EP4_DAY35_DAY_START4"] = "En patient måste först bli sedd. Doktor Merevinn, din uppfattning?"
texts["EP4_DAY35_DAY_START5"] = "Färre speglar och en stol till, professorn. Köldbordet kunde stå vid fönstret."
texts["EP4_DAY35_DAY_START6"] = "Gör det till torsdag. Nu, båda två, till arbetet."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Elva speglar. Hon räknade dem. Vem räknar speglar?"
texts["EP4_DAY35_DAY_END2"] = "Någon med tre patienter som har väntat sedan åtta. Jag hjälper dig att bära ut dem."
texts["EP4_DAY35_DAY_END3"] = "Lämna åtminstone en åt mig. En man måste kunna kolla sitt hår."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Yselle är tillbaka i dag. Haskel, kan vi jobba med hennes fingrar först, före märkena?"
texts["EP4_DAY36_DAY_START2"] = "Lasern mjukar upp ett ärr, och ett mjukt ärr töjer sig. Nåväl. Visa mig vad du menar."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Mjuka upp, sedan töja. Yselle, krama den här bollen åt mig, tio gånger om dagen."
texts["EP4_DAY36_DAY_START4"] = "Som att knåda deg. Åh! Titta, den gick längre än förra veckan."
texts["EP4_DAY36_DAY_START5"] = "Det gjorde den! Igen, min kära. Och igen. Strunta i märkena, jag vill se den där näven."
texts["EP4_DAY36_DAY_START6"] = "Du har aldrig sagt ’strunta i märkena’ förut, doktorn."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Jag har behandlat spegeln, inte kvinnan. Säg inte till storebror att jag sa det."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Doktor Merevinn! Du minns mina pojkar. Trädet lämnade ett ärr på hakan på den här."
texts["EP4_DAY37_DAY_START2"] = "Våra armar är läkta. Mamma vill att ärret ska bort, men jag vill behålla det. Det är jättecoolt."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Får jag se. En ren linje, fint läkt. Jag skulle kunna få den att försvinna på tre besök."
texts["EP4_DAY37_DAY_START4"] = "Men då skulle ingen veta att jag ramlade ur ett träd. Rakt på min brorsa."
texts["EP4_DAY37_DAY_START5"] = "Doktorn, vad tycker du? Var ärlig mot mig."
texts["EP4_DAY37_DAY_START6"] = "Ärligt? Det är hans haka och hans historia. Om det inte stör honom skulle jag låta det vara."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "Det är orättvist. Jag vill också ha ett ärr!"
texts["EP4_DAY37_DAY_END2"] = "Pratade jag just en patient ur en behandling? Merevinn, jag tror att jag är sjuk."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Storebror har gått tre nattpass den här veckan. Han tror att jag inte vet."
texts["EP4_DAY38_DAY_START2"] = "Han ser grå ut, Merevinn. Han lyssnar inte på mig. Det har han aldrig gjort."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Jag går bara förbi. Titta inte på mig så där, ingen av er."
texts["EP4_DAY38_DAY_START4"] = "Sätt dig i fem minuter, storebror. Det är allt. Fem."
texts["EP4_DAY38_DAY_START5"] = "Om jag sätter mig kommer jag aldrig upp igen. Uppför dig, lillebror."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "I skolan kallade de mig ’Finnansiktet’. Storebror följde mig dit varje dag tills de slutade."
texts["EP4_DAY38_DAY_END2"] = "Och nu hjälper du människor att känna sig hemma i sina egna ansikten. Det är ett fint skäl."
texts["EP4_DAY38_DAY_END3"] = "Få mig inte att gråta. Ansiktet blir flammigt, och jag är chef för en hudklinik."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Jag har tagit med något till dig. Jag bakade den i går kväll, med mina egna två händer."
texts["EP4_DAY39_DAY_START2"] = "En kaka! Yselle, har du gjort den här? Du höll i skålen, skeden, allting?"
texts["EP4_DAY39_DAY_START3"] = "Allting. Den är sned, men jag skar den själv. Första gången sedan branden."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Jag gråter inte. Det är kvävet. Dimman kommer in i ögonen."
texts["EP4_DAY39_DAY_START5"] = "Köldbordet är avstängt, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Jag har bestämt att mina rynkor är distingerade. Får jag ändå komma på måndagar? För kakans skull?"
texts["EP4_DAY39_DAY_START7"] = "Herr Ulvane, du får komma på måndagar så länge du vill. Med eller utan kaka."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "Märkena finns kvar, doktorn. Jag bryr mig inte om dem. De är en del av mig nu."
texts["EP4_DAY39_DAY_END2"] = "Då har vi gjort vårt jobb. Tack för att du lärde mig det, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Din sista dag på min klinik. Jag har en present till dig. Nej, det är ingen spegel."
texts["EP4_DAY40_DAY_START2"] = "En läkarväska? Haskel, den är vacker. Och mitt namn står på den."
texts["EP4_DAY40_DAY_START3"] = "Storebrors väska sprack i regnet, berättade han. Din kommer aldrig att göra det."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Jag har kommit för att följa Merevinn tillbaka till huvudavdelningarna. Är hon klar?"
texts["EP4_DAY40_DAY_START5"] = "Nej. Gå härifrån. Jag behåller henne."
texts["EP4_DAY40_DAY_START6"] = "Du kan inte behålla henne. Jag hittade henne först."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Försiktigt, Tovin! Inte trappan på framsidan, den är blank is!"
texts["EP4_DAY40_DAY_END2"] = "Jag har gått i den här trappan i trettio år. Jag känner varenda... hoppsan!"
texts["EP4_DAY40_DAY_END3"] = "Doktor Tovin har ramlat! Någon, fort! Flytta honom inte!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, ligg still. Titta på mig. Var gör det ont?"
texts["EP4_DAY40_DAY_END5"] = "Höften. Och stoltheten. Mest höften, om jag ska vara ärlig."
texts["EP4_DAY40_DAY_END6"] = "Storebror! Jag sa åt dig att ta sidodörren! Jag har sagt det hundra gånger!"
texts["EP4_DAY40_DAY_END7"] = "Jag tror inte att den är bruten, men den är illa skadad. Han behöver en bår och en röntgen."
texts["EP4_DAY40_DAY_END8"] = "Doktor Tovin. Du är ledig tills höften har läkt. Veckor, inte dagar."
texts["EP4_DAY40_DAY_END9"] = "Veckor? Men vem ska ta hand om sjukhuset?"
texts["EP4_DAY40_DAY_END10"] = "Sjukhuset klarade sig innan du föddes, doktor Tovin. Det klarar sig nu också."
texts["EP4_DAY40_DAY_END11"] = "Jag sitter hos honom i natt. Och i morgon. Och jag gömmer hans bilnycklar."
texts["EP4_DAY40_DAY_END12"] = "Jag halkade med flit, vet ni. Jag ville ha lite vila. Säg det inte till någon."
texts["EP4_DAY40_DAY_END13"] = "Krya på dig, Tovin. Sjukhuset kommer att kännas väldigt stort utan dig."
