texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! Jag fick ditt meddelande. Vad har hänt? Är det Tovin?"
texts["EP5_DAY1_DAY_START2"] = "Det är den nya rehabsalen, vännen. Något piper och någon skriker."
texts["EP5_DAY1_DAY_START3"] = "Och den som skriker är doktor Tovin."
texts["EP5_DAY1_DAY_START4"] = "Självklart är det han. Två veckor ur sängen och han har redan börjat ha sönder den nya utrustningen."
texts["EP5_DAY1_DAY_START5"] = "Weylin vände bara ryggen till ett ögonblick för att hämta handdukarna."
texts["EP5_DAY1_DAY_START6"] = "När han vände sig om igen stod doktor Tovin på det nya löpbandet och vred på ratten."
texts["EP5_DAY1_DAY_START7"] = "Ända upp till högsta farten, vännen, för att bevisa att han är i form. Nu når han inte knappen, han vägrar släppa räcket, och han ropar efter dig."
texts["EP5_DAY1_DAY_START8"] = "Och herr Gosswin försökte hjälpa honom och fastnade med morgonrocken i ribbstolen. Nu sitter de båda fast, och hela salen tittar på."
texts["EP5_DAY1_DAY_START9"] = "Det är mitt fel! Jag lämnade säkerhetsklämman på bänken. Jag springer före, doktor Merevinn, jag vet var den stora röda strömbrytaren sitter!"
texts["EP5_DAY1_DAY_START10"] = "Iväg med er, båda två! Och Merevinn, vännen, när du har fått ner honom, skäll inte på honom. Han har bara varit uppe ur sängen i två veckor. Fast om du skällde lite skulle ingen klandra dig."
texts["EP5_DAY1_DAY_START11"] = "Förlåt, Peskel, vårt kaffe får vänta. Weylin, visa mig strömbrytaren! Tovin, håll i dig, vi kommer!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Strömmen av! Doktor Tovin, du kan släppa räcket nu. Långsamt. Snälla."
texts["EP5_DAY1_DAY_START13"] = "Jag hade det under kontroll. Jag testade bara toppfarten. För vetenskapens skull."
texts["EP5_DAY1_DAY_START14"] = "Du gick baklänges, Tovin. Weylin, hjälp herr Gosswin ur ribbstolen, och sedan öppnar vi salen på riktigt."
texts["EP5_DAY1_DAY_START15"] = "Välkomna till rehabsalen, allihop! Cyklar, ribbstolar, mattor och jag. Nu får vi er alla i rörelse!"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "Första dagen avklarad! Ingen ramlade. Nåja, ingen ramlade efter klockan nio."
texts["EP5_DAY1_DAY_END2"] = "Jag vill ha antecknat att jag gjorde varenda övning. Två gånger, eftersom Weylin räknade fel första gången."
texts["EP5_DAY1_DAY_END3"] = "Jag räknade rätt, doktor Tovin. Du hoppade över fyra."
texts["EP5_DAY1_DAY_END4"] = "Det gjorde du, Tovin. Jag såg dig. I morgon gör du alla, och inga maskiner utan Weylin."
texts["EP5_DAY1_DAY_END5"] = "Ja, doktorn. Du har blivit väldigt bossig sedan du bestämde dig för att stanna."
texts["EP5_DAY1_DAY_END6"] = "Någon måste vara det. Gå och vila. Det är en order från din läkare."
texts["EP5_DAY1_DAY_END7"] = "Doktor Merevinn, får jag fråga en sak? Hur visste du vad du skulle göra, den natten han föll ihop?"
texts["EP5_DAY1_DAY_END8"] = "Det gjorde jag inte, inte egentligen. Mina händer mindes vad han hade lärt mig. God natt, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Jag har skrivit ett schema åt dig, doktor Tovin! Tolv övningar, i färger. De gröna är roliga."
texts["EP5_DAY2_DAY_START2"] = "Ingen av dem är rolig. Jag ser den stora gummibollen härifrån."
texts["EP5_DAY2_DAY_START3"] = "Bollen är för balansen! Varför försvinner balansen när man har legat länge i sängen? Det har jag alltid undrat."
texts["EP5_DAY2_DAY_START4"] = "Musklerna glömmer, Weylin, och det gör innerörat också. Tovin, de gröna först. Snälla."
texts["EP5_DAY2_DAY_START5"] = "Snälla. Nu säger hon snälla till mig. Förr var det jag som sa snälla."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Doktor Merevinn! Mitt ben är ute ur gipset! Weylin säger att jag måste gå på det varje dag."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Titta på dig! Barnavdelningen har inte varit sig lik sedan du åkte hem."
texts["EP5_DAY2_DAY_START8"] = "Är den där mannen din morfar? Han går långsammare än jag. Jag slår vad om att jag hinner först till fönstret."
texts["EP5_DAY2_DAY_START9"] = "Kör till, unga dam. Förloraren gör tio knäböj extra."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Jag vann! Jag vann! Han måste göra tio knäböj!"
texts["EP5_DAY2_DAY_END2"] = "Jag lät henne vinna. Skriv inte upp det, Weylin. Våga inte skriva upp det."
texts["EP5_DAY2_DAY_END3"] = "Redan uppskrivet, doktor Tovin. I grönt."
texts["EP5_DAY2_DAY_END4"] = "Tio knäböj, Tovin. Jag räknar. Högt."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Storebror! Jag har tagit med vindruvor, en ren handduk och en spegel, så att du ser hur bra det går för dig."
texts["EP5_DAY3_DAY_START2"] = "Jag ser hur bra det går för mig. Jag svettas på en cykel som inte kommer någonstans."
texts["EP5_DAY3_DAY_START3"] = "Doktor Haskel, vill du också prova en cykel? Besökare får!"
texts["EP5_DAY3_DAY_START4"] = "I de här byxorna? Nåja, för familjens skull. Hur svårt kan det vara?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Mina ben! Merevinn, jag känner inte mina ben! Är det här normalt?"
texts["EP5_DAY3_DAY_START6"] = "Helt normalt, efter tre minuter på tyngsta läget. Weylin, sänk det."
texts["EP5_DAY3_DAY_START7"] = "Ha! Åh, det gör ont. Så har jag inte skrattat sedan före isen."
texts["EP5_DAY3_DAY_START8"] = "Doktor Merevinn, gör det ont i bröstet på honom när han skrattar? Är det farligt? Ska jag stoppa doktor Haskel?"
texts["EP5_DAY3_DAY_START9"] = "Det är bara hans läkande muskler, Weylin. Att skratta är bra motion. Låt Haskel sitta kvar på cykeln."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Jag kom för att pigga upp dig, och du har skrattat åt mig hela eftermiddagen."
texts["EP5_DAY3_DAY_END2"] = "Du piggade upp mig, lillebror. Kom tillbaka på torsdag. Ta med byxorna."
texts["EP5_DAY3_DAY_END3"] = "Det är första gången på flera veckor som jag hör dig skratta, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Vänj dig inte. I morgon är jag sur igen. Jag har ett rykte att försvara."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Nytt för i dag: balansbrädan! Man står på den, den vickar, och man ramlar inte. Titta på mig!"
texts["EP5_DAY4_DAY_START2"] = "Hoppsan... hoppsan! Det är ingen fara! Det är ingen fara. Ingen såg det där."
texts["EP5_DAY4_DAY_START3"] = "Alla såg det där. Mammorna på BB-avdelningen såg det där."
texts["EP5_DAY4_DAY_START4"] = "Gjorde du dig illa, Weylin? Nej? Då kanske Tovin kan visa dig hur man gör."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Doktor Tovins blodprover. Jag körde dem två gånger, för jag litar inte på goda nyheter."
texts["EP5_DAY4_DAY_START6"] = "Och?"
texts["EP5_DAY4_DAY_START7"] = "Hans hjärta läker. Snabbare än hans hyfs. Säg inte till honom att jag kom ner själv."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "Var det Peskel? Här nere, långt från sina ställ? Då måste det vara allvarligt."
texts["EP5_DAY4_DAY_END2"] = "Det är bra, Tovin. Dina värden är de bästa sedan fallet."
texts["EP5_DAY4_DAY_END3"] = "Då provar jag brädan. Stå nära, doktorn. Inte för nära. Lagom nära."
texts["EP5_DAY4_DAY_END4"] = "En hel minut utan att vicka, doktor Merevinn! En minut! Jag skriver det på väggen!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "Professor Ysalt kommer ner med herr Norvel, vännen. Plocka undan handdukarna, fort!"
texts["EP5_DAY5_DAY_START2"] = "Doktor Merevinn. Styrelsen vill veta om den här salen är värd sina cyklar."
texts["EP5_DAY5_DAY_START3"] = "Sex cyklar, två ribbstolar och en gummiboll. Bollen fanns inte i min budget."
texts["EP5_DAY5_DAY_START4"] = "Bollen var en present från doktor Haskel, herr Norvel. Vill du prova den?"
texts["EP5_DAY5_DAY_START5"] = "Det vill jag inte. Fortsätt. Jag ska observera."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Unge man! Jag gick till fönstret och tillbaka utan min rollator. Säg det till professorn!"
texts["EP5_DAY5_DAY_START7"] = "Jag såg det, herr Gosswin. Bra gjort."
texts["EP5_DAY5_DAY_START8"] = "Mitt barnbarn säger att jag går som en pingvin. En snabb pingvin, ska tilläggas."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "Salen får vara kvar, doktor Merevinn. Cyklarna också. Herr Norvel är nöjd."
texts["EP5_DAY5_DAY_END2"] = "Nöjd är att ta i. Men bollen får stanna."
texts["EP5_DAY5_DAY_END3"] = "Han satte sig på bollen när han trodde att ingen såg, vännen. Jag såg honom studsa."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Säg inget till någon. Fast... berätta kanske för Tovin. Det skulle göra hans dag."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Doktor Merevinn, doktor Tovin vill inte gå upp ur sängen. Han säger att övningarna är meningslösa."
texts["EP5_DAY6_DAY_START2"] = "Låt mig prata med honom. Håll igång de andra, Weylin. Det är du bra på."
texts["EP5_DAY6_DAY_START3"] = "I trettio år sprang jag upp och ner i de där korridorerna. Nu klarar jag inte tre trappsteg utan att vila."
texts["EP5_DAY6_DAY_START4"] = "För tre veckor sedan kunde du inte ens sitta upp. Du lärde mig att läsa en journal, Tovin. Läs din egen."
texts["EP5_DAY6_DAY_START5"] = "...Den går uppåt. Långsamt. Nåväl. Hämta min käpp. Och min värdighet, om du ser den."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Han gör dem! Alla gröna och två av de blå! Vad du än sa, så fungerade det!"
texts["EP5_DAY6_DAY_START7"] = "Jubla inte, pojk. Jag gör dem bara för att hon ska sluta titta på mig på det där sättet."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Om i morse. Jag var en förfärlig patient."
texts["EP5_DAY6_DAY_END2"] = "Det var du. Det är du alltid. Försök att vara en lite mindre förfärlig i morgon."
texts["EP5_DAY6_DAY_END3"] = "Du låter som jag. Jag är inte säker på att jag tycker om det."
texts["EP5_DAY6_DAY_END4"] = "Det gör du. Du vill bara inte säga det."

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Har du hört, vännen? Weylin har setts köpa blommor. Två dagar i rad!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, allt är inte romantik. Han kanske bara tycker om blommor."
texts["EP5_DAY7_DAY_START3"] = "De är till salen! Växter hjälper människor att läka, det har jag läst. Stämmer det, doktor Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Det kan inte skada. Ställ dem där patienterna kan se dem, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Titta, doktor Merevinn! Inga kryckor! Jag kan hoppa också. Titta när jag hoppar!"
texts["EP5_DAY7_DAY_START6"] = "Försiktigt, unga dam. Att hoppa är för de avancerade. Jag håller fortfarande på med att gå."
texts["EP5_DAY7_DAY_START7"] = "Jag lär dig. Man gör så här. Nej, så här! Du gör fel."

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "Okej, en bukett var till tjejen i matsalen. Säg inget till syster Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed visste det före dig."
texts["EP5_DAY7_DAY_END3"] = "Det är min sista dag. I morgon går jag tillbaka till skolan. Kommer du att minnas mig, morfarsdoktorn?"
texts["EP5_DAY7_DAY_END4"] = "Ingen glömmer den som slog en i kapplöpningen till fönstret. Iväg med dig nu. Gå, hoppa inte."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "God morgon, doktorn. Mina knän berättar om vädret, och i dag sa de åt mig att gå ner hit."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Ta cykeln bredvid doktor Tovin! Ni kan tävla!"
texts["EP5_DAY8_DAY_START3"] = "Sakta men säkert, grabben. Den gamla kärran kommer fram. Den snabba tappar ett hjul."
texts["EP5_DAY8_DAY_START4"] = "Obrec, det har du sagt så länge jag har jobbat här."
texts["EP5_DAY8_DAY_START5"] = "Och jag har haft rätt lika länge som du har jobbat här, doktorn."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Jag får inte upp foten över det där steget, doktorn. Jag är för gammal för trappsteg."
texts["EP5_DAY8_DAY_START7"] = "Struntprat. Titta på mig. Käppen först, sedan det bra benet, sedan det andra. Nu du."
texts["EP5_DAY8_DAY_START8"] = "Jag klarade det! Den gamle doktorn visade mig, och jag klarade det!"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "Du undervisade igen i dag, Tovin. Jag såg dig med herr Gosswin."
texts["EP5_DAY8_DAY_END2"] = "Gjorde jag? Gammal vana. Det kändes bra. Det kändes som jobb."
texts["EP5_DAY8_DAY_END3"] = "En doktor som undervisar är en doktor som läker. Det sa min mor, och hon skurade de här golven."
texts["EP5_DAY8_DAY_END4"] = "Doktor Merevinn, får jag berätta en hemlighet? Han övar utan käpp när han tror att ingen är här."

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "Weylin berättade. Du har gått utan käppen, Tovin. I hemlighet."
texts["EP5_DAY9_DAY_START2"] = "Den pojken kan inte hålla något för sig själv. Ja. Tio steg, sedan tjugo. I går hela salens längd."
texts["EP5_DAY9_DAY_START3"] = "Hela längden? Varför sa du ingenting?"
texts["EP5_DAY9_DAY_START4"] = "För att jag ville gå fram till dig och överraska dig. Nu har du förstört det."
texts["EP5_DAY9_DAY_START5"] = "Då förstör vi det inte för någon annan. I morgon, efter passet, inför alla."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "En överraskning? I morgon? Lämna tårtan åt mig, vännen. Och girlangerna."
texts["EP5_DAY9_DAY_START7"] = "Jag tar med blommor. Stora. Och jag ska verkligen försöka att inte gråta. Det kommer jag inte att klara."
texts["EP5_DAY9_DAY_START8"] = "Jag är så nervös att jag skulle kunna ramla av balansbrädan. Igen."
texts["EP5_DAY9_DAY_START9"] = "Så jag ska se häpen ut i morgon? Jag har övat på minen i labbet."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "En gång till, Weylin. Hela salen, fram och tillbaka. Hjälp mig inte."
texts["EP5_DAY9_DAY_END2"] = "Det gör jag inte. Jag går bara bredvid dig. Väldigt nära. Med armarna ute."
texts["EP5_DAY9_DAY_END3"] = "Han klarade det, Weylin. Fram och tillbaka, och inte en enda gång tittade han ner."
texts["EP5_DAY9_DAY_END4"] = "Självklart inte. Jag tittade på dörren. I morgon kommer hela sjukhuset in genom den."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Girlanger uppe, tårta på bordet, och alla visar sig från sin bästa sida! Nåja, nästan alla."
texts["EP5_DAY10_DAY_START2"] = "Jag ska uppföra mig när mina övningar är klara. De sista, Weylin. Gör dem värda besväret."
texts["EP5_DAY10_DAY_START3"] = "En vanlig dag, allihop. Patienterna först, överraskningen sedan. Nu börjar vi."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Doktorn, jag gick till busshållplatsen och tillbaka i går. Min fru grät. Sedan fick jag göra om det."
texts["EP5_DAY10_DAY_START5"] = "Så underbart, herr Gosswin. Fortsätt, lite längre varje vecka."
texts["EP5_DAY10_DAY_START6"] = "De kommer allihop, vännen. Till och med professor Ysalt. Och hon har en brosch på sig. En brosch!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "Där gick sista patienten hem. Dörrarna stängda? Alla inne? Doktor Tovin, när du är redo."
texts["EP5_DAY10_DAY_END2"] = "Är alla här? Peskel, lägg ner det där provet och kom och ställ dig bredvid Haskel."
texts["EP5_DAY10_DAY_END3"] = "Jag tog med det ifall det här skulle dra ut på tiden. Jag inser nu att det var ett misstag."
texts["EP5_DAY10_DAY_END4"] = "Sch! Han reser sig! Åh, jag gråter redan, och han har inte ens tagit ett steg."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Håll min käpp, är du snäll. Jag kommer inte att behöva den."
texts["EP5_DAY10_DAY_END6"] = "Är du säker? Jag är precis här, Tovin. Jag låter dig inte falla."
texts["EP5_DAY10_DAY_END7"] = "Det har du aldrig gjort. Det är det som är poängen. Backa nu. Längre. Ända till dörren."
texts["EP5_DAY10_DAY_END8"] = "Vänster fot... höger fot... Titta inte ner, doktor Tovin, titta på henne!"
texts["EP5_DAY10_DAY_END9"] = "Stadig som en gammal klocka. Där går han."
texts["EP5_DAY10_DAY_END10"] = "Jag har sett bebisar ta sina första steg med mindre väsen, Tovin. Men inte många med mer mod."
texts["EP5_DAY10_DAY_END11"] = "Halvvägs. Den här salen är längre än den ser ut. Vem byggde den så lång?"
texts["EP5_DAY10_DAY_END12"] = "Styrelsen, doktor Tovin. Det fanns i budgeten. Fortsätt gå."
texts["EP5_DAY10_DAY_END13"] = "Lugnt, doktor Tovin. Ta den tid du behöver. Vi har hela kvällen."
texts["EP5_DAY10_DAY_END14"] = "Tio steg till. Nio. Du klarar det. Åtta..."
texts["EP5_DAY10_DAY_END15"] = "Räkna inte åt mig, doktorn. Jag kan fortfarande räkna. Sju, sex, fem..."
texts["EP5_DAY10_DAY_END16"] = "Fyra, tre, två..."
texts["EP5_DAY10_DAY_END17"] = "Ett! Åh, han är framme! Han är framme, vännen!"
texts["EP5_DAY10_DAY_END18"] = "Hela salen, och inte en vickning. Ge min käpp till Weylin, Merevinn. Till nästa envisa gubbe."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Du gick. Du gick verkligen."
texts["EP5_DAY10_DAY_END20"] = "Storebror! Kom hit! Nej, jag kommer till dig. Du har gått nog för i kväll."
texts["EP5_DAY10_DAY_END21"] = "För protokollet: jag tvivlade aldrig. Jag skrev bara ner några anteckningar ifall jag hade fel."
texts["EP5_DAY10_DAY_END22"] = "Doktor Tovin. När du är redo, och inte en dag tidigare, väntar din avdelning på dig."
texts["EP5_DAY10_DAY_END23"] = "Tack, professorn. Jag kommer tillbaka. Långsammare än förut, och tidigare än Merevinn skulle vilja."
texts["EP5_DAY10_DAY_END24"] = "Jag har redan förberett blanketterna för din återkomst. Bara elva sidor."
texts["EP5_DAY10_DAY_END25"] = "Inte frågeformuläret igen! Någon, göm den mannens penna."
texts["EP5_DAY10_DAY_END26"] = "En bra dag, det här. Det är inte hur man faller som räknas, utan hur man reser sig igen."
texts["EP5_DAY10_DAY_END27"] = "Tårta, allihop. Weylin, lägg ner kniven innan du gör dig illa."
texts["EP5_DAY10_DAY_END28"] = "Doktor Merevinn, en fråga till? Tror du att du stannar här för gott?"
texts["EP5_DAY10_DAY_END29"] = "Jag tror det, Weylin. Jag stannade här en regnig kväll för att tanka, och jag hittade er allihop."
texts["EP5_DAY10_DAY_END30"] = "Hon såg en man ligga vid pumparna och stannade när hon hade kunnat köra vidare. Då visste jag att hon var läkare."
texts["EP5_DAY10_DAY_END31"] = "Sluta, sluta, jag kan inte gråta mer, jag har slut på näsdukar!"
texts["EP5_DAY10_DAY_END32"] = "Ta min. Den är steril. Berätta inte för någon att jag har en extra."
texts["EP5_DAY10_DAY_END33"] = "En skål, då. För doktor Tovin, på sina egna två ben, och för doktor Merevinn, som stannade."
texts["EP5_DAY10_DAY_END34"] = "För doktor Tovin och Merevinn! Och för resten av oss, som står ut med dem båda."
texts["EP5_DAY10_DAY_END35"] = "Tack, Merevinn. För pumparna, för avdelningarna, för korridorgolvet. För alltihop."
texts["EP5_DAY10_DAY_END36"] = "Tack, Tovin. Du hittade mig en regnig kväll, och jag hittade mitt hem. Nå, vem vill ha tårta?"
