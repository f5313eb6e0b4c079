texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Hallå? Är det någon där? Jag behöver hjälp här borta!"
texts["INTRO_SCENE_START2"] = "Du, i bilen! Stäng av motorn och kom fort, snälla!"
texts["INTRO_SCENE_START3"] = "Tack och lov. Jag är doktor Tovin, från sjukhuset. Den här mannen svimmade vid pumpen."
texts["INTRO_SCENE_START4"] = "Jag heter Merevinn. Jag stannade bara för att tanka, men jag är också läkare, nyutexaminerad. Vad kan jag göra?"
texts["INTRO_SCENE_START5"] = "En läkare! Hämta min väska då, där borta vid trottoarkanten. Fort, och akta dig för vattenpölarna!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Åh nej, låset har gått sönder! Allt har ramlat ut i regnet."
texts["INTRO_SCENE_START8"] = "Strunta i röran. Ge mig det jag ber om, en sak i taget."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "Det var allt. Pulsen är stadig nu, men han är genomfrusen."
texts["INTRO_SCENE_START10"] = "Vi kan inte låta honom ligga här ute i regnet."
texts["INTRO_SCENE_START11"] = "Nej. Det är varmt i butiken och ambulansen är på väg. Vi bär in honom."
texts["INTRO_SCENE_START12"] = "Säg vad jag ska göra."
texts["INTRO_SCENE_START13"] = "Du tar benen, jag tar axlarna. Böj på knäna, inte på ryggen."
texts["INTRO_SCENE_START14"] = "När jag säger LYFT reser vi oss båda samtidigt. Inte en sekund före."
texts["INTRO_SCENE_START15"] = "Tre..."
texts["INTRO_SCENE_START16"] = "Två..."
texts["INTRO_SCENE_START17"] = "Ett..."
texts["INTRO_SCENE_START18"] = "LYFT"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Jag har honom! Han är tyngre än han ser ut."
texts["INTRO_SCENE_START20"] = "Lugnt nu. Små steg, mot butiksdörren."
texts["INTRO_SCENE_START21"] = "Dörren är stängd och mina händer är fulla. Du säger till: på TRYCK lutar du axeln mot den."
texts["INTRO_SCENE_START22"] = "TRYCK"
texts["INTRO_SCENE_START23"] = "Vi är inne. Försiktigt ner på bänken. Titta, han kvicknar till."
texts["INTRO_SCENE_START24"] = "Mina händer har inte slutat skaka. Är det alltid så här?"
texts["INTRO_SCENE_START25"] = "Bara de bra kvällarna. Du behöll huvudet kallt, Merevinn. Sådana läkare behöver vi."
texts["INTRO_SCENE_START26"] = "Doktor Tovin, erbjuder du mig ett jobb?"
texts["INTRO_SCENE_START27"] = "Forskningsavdelningen, klockan nio i morgon. Sov på saken först."
texts["INTRO_SCENE_START28"] = "Jag ska sova på saken. Men det är bäst att du sätter på tevattnet till nio."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! Du kom. Och redan i vit rock, ser jag."
texts["INTRO_LEVEL1_START2"] = "Tack för i går kväll, doktor Tovin. Mitt svar är ja, om du fortfarande vill ha mig."
texts["INTRO_LEVEL1_START3"] = "Jag berättade det för professor Ysalt i gryningen. Och vår förare åkte hem med inget värre än en förkylning."
texts["INTRO_LEVEL1_START4"] = "Så. Är du redo för din första dag på forskningsavdelningen?"
texts["INTRO_LEVEL1_START5"] = "Bra. Din provmånad börjar i dag. Ilsed, vår avdelningssköterska, ser till att du håller dig borta från trubbel."
texts["INTRO_LEVEL1_START6"] = "Den här vägen. Och låt inte entréhallen lura dig, det är det lugnaste rummet i hela huset."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "Forskningsavdelningen: fyra bord, två britsar och aldrig nog med timmar på dygnet."
texts["EP1_DAY1_DAY_START2"] = "Alla tittar på mig som om jag visste vad jag gör."
texts["EP1_DAY1_DAY_START3"] = "Låt dem. Hälsa på varje patient, läs journalen och skicka dem dit journalen säger."
texts["EP1_DAY1_DAY_START4"] = "Du måste vara den nya doktorn! Jag är Ilsed, avdelningssköterska. Te klockan tio, skvaller hela dagen."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Trevligt att träffas. Jag tar teet nu och skvallret senare."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Nå, vännen, ingen gick härifrån sämre än de kom. Det är en bra första dag, tycker jag."
texts["EP1_DAY1_DAY_END2"] = "Jag skickade en man med stukad handled till britsen för att ta en tupplur. Två gånger."
texts["EP1_DAY1_DAY_END3"] = "Och han fick veckans bästa vila. Nästa gång skickar du honom till ett bord."
texts["EP1_DAY1_DAY_END4"] = "Noterat, doktor Tovin. Bord för handleder, britsar för tupplurar."
texts["EP1_DAY1_DAY_END5"] = "Gå hem, Merevinn. Sov. Vi öppnar igen klockan sju."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Har du hört? Doktor Tovin sov på sitt kontor igen. Tredje gången den här månaden."
texts["EP1_DAY2_DAY_START2"] = "Har han inget hem att gå till?"
texts["EP1_DAY2_DAY_START3"] = "En lägenhet, en katt och en vattenkokare, sägs det. Han ser mer av oss än av någon av dem."
texts["EP1_DAY2_DAY_START4"] = "Om ni två är klara med mitt privatliv så är väntrummet fullt."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Jag blandade ihop två journaler i dag. Herr Gosswin fick nästan herr Ulvanes förband."
texts["EP1_DAY2_DAY_END2"] = "Nästan är ordet som räknas. Vad gjorde du?"
texts["EP1_DAY2_DAY_END3"] = "Läste båda namnen två gånger och bad dem båda om ursäkt. Herr Gosswin skrattade."
texts["EP1_DAY2_DAY_END4"] = "Då har du lärt dig avdelningens första regel: läs namnet två gånger, behandla en gång."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Göm extrakexen, herr Norvel går sin runda med skrivplattan."
texts["EP1_DAY3_DAY_START2"] = "God morgon. Doktor Merevinn, förmodar jag? Norvel, administratör. Sängar, budgetar och blanketter."
texts["EP1_DAY3_DAY_START3"] = "God morgon, herr Norvel. Har jag redan fyllt i något fel?"
texts["EP1_DAY3_DAY_START4"] = "Inte än. Men din provmånad slutar på din tionde dag, och det passet tänker jag själv övervaka."
texts["EP1_DAY3_DAY_START5"] = "Låt honom inte oroa dig. Han räknar gemen också, och de har aldrig svikit honom."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Tio dagar att visa vad jag går för. Vad letar han ens efter?"
texts["EP1_DAY3_DAY_END2"] = "Patienter som fått hjälp, patienter som är nöjda, och blanketter i bläck, inte blyerts. Mest blanketterna."
texts["EP1_DAY3_DAY_END3"] = "Han är mjukare än han ser ut, vännen. Han grät på sköterskornas avskedsfest i våras."
texts["EP1_DAY3_DAY_END4"] = "Då köper jag en penna med riktigt bläck. Två pennor."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Hektisk morgon. Fru Tessaly är tillbaka, och hon har åsikter om vårt väntrum."
texts["EP1_DAY4_DAY_START2"] = "Unga dam, på er skylt står det ’Patientlounge’. Jag räknar till fler än en patient där inne."
texts["EP1_DAY4_DAY_START3"] = "Jag ska tala med skyltmålaren, fru Tessaly. Nå, om er hosta..."
texts["EP1_DAY4_DAY_START4"] = "Det är ingen hosta, doktorn. Det är en harkling som har pågått i tre veckor."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Fru Tessaly gav mig en guldstjärna. En riktig guldstjärna, ur handväskan."
texts["EP1_DAY4_DAY_END2"] = "Hon var doktor Tovins lärare i skolan. Han sitter fortfarande rak i ryggen när hon kommer in."
texts["EP1_DAY4_DAY_END3"] = "Hon lät mig sitta kvar för att jag kom för sent. Jag har aldrig kommit för sent sedan dess."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Doktor Tovin, du har gårdagens slips på dig. Har du varit hemma alls?"
texts["EP1_DAY5_DAY_START2"] = "Jag kom så långt som till parkeringen. Sedan ringde nattavdelningen. Kaffe, tack, inga frågor."
texts["EP1_DAY5_DAY_START3"] = "Jag har lagt en filt på hans kontor. Han kommer att låtsas att han aldrig såg den."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Du skötte borden på egen hand i en timme i dag. Jag bara tittade på."
texts["EP1_DAY5_DAY_END2"] = "Du sov i stolen vid fönstret. Jag kände på din puls två gånger."
texts["EP1_DAY5_DAY_END3"] = "Jag vilade ögonen. En läkares ögon behöver mer vila än hans fötter."
texts["EP1_DAY5_DAY_END4"] = "Vila dem hemma i natt, då. Läkarordination, från den nya doktorn."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Dagens rykte: doktor Tovin har en yngre bror som fixar näsor åt skådespelare."
texts["EP1_DAY6_DAY_START2"] = "Verkligen? Han har aldrig sagt ett ord om sin familj."
texts["EP1_DAY6_DAY_START3"] = "För att min bror pratar nog för oss båda. Patienter, doktorn. Nu."
texts["EP1_DAY6_DAY_START4"] = "Det betyder ja, vännen. Så röd blir han bara när det är sant."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Herr Gosswin vill hem till sina kor. Jag har sagt en natt till."
texts["EP1_DAY6_DAY_END2"] = "En natt till, säger hon! Mina kor kommer att ha glömt hur jag ser ut."
texts["EP1_DAY6_DAY_END3"] = "Korna kan vänta. Hans blodtryck kan inte det. Du beslutade klokt, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "Det är första gången du säger det till mig."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Provdag. Labbet vill ha varje rör centrifugerat och märkt före tolv."
texts["EP1_DAY7_DAY_START2"] = "Jag har märkt varje rör två gånger. Namn, datum, säng. Jag lär mig."
texts["EP1_DAY7_DAY_START3"] = "Akta centrifugen, vännen. Den har stönat som en gammal hund hela veckan."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Där, hör du! Den har tvärstannat, med sex prover kvar inuti!"
texts["EP1_DAY7_DAY_START5"] = "Av med locket, kolla remmen och få den att snurra igen. Patienterna kan inte vänta på en ny."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "En lös rem och ett kexpapper. Jag har aldrig varit så stolt över en skruvmejsel."
texts["EP1_DAY7_DAY_END2"] = "Att laga saker är halva jobbet på den här avdelningen. Budgeten räcker aldrig till den andra halvan."
texts["EP1_DAY7_DAY_END3"] = "Låt inte herr Norvel höra det, då får hon laga pannan också."
texts["EP1_DAY7_DAY_END4"] = "Bara om han skriver under min rapport med bläck."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "Bagaren från Kvarngatan har kommit med bullar till hela avdelningen. Herr Bramo, välsigne honom."
texts["EP1_DAY8_DAY_START2"] = "Han fick en yrselattack i sin butik förra veckan. Jag har bett honom komma in för prover."
texts["EP1_DAY8_DAY_START3"] = "Han såg pigg nog ut i morse. Blek kanske. Mjölig, helt klart."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "Mikroskoplampan har slocknat, mitt i en blodräkning!"
texts["EP1_DAY8_DAY_START5"] = "Det ligger en reservlampa i andra lådan. Byt den, och akta fingrarna, den är varm."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Herr Bramos provsvar har kommit. Inget tydligt, och det gillar jag inte. Håll ett öga på honom."
texts["EP1_DAY8_DAY_END2"] = "Jag skriver det på tavlan: om herr Bramo känner sig yr, ring efter en läkare direkt."
texts["EP1_DAY8_DAY_END3"] = "Och fru Bramo säger att om vi gör honom frisk blir det tårta till avdelningen i ett helt år."
texts["EP1_DAY8_DAY_END4"] = "Då får vi väl vara bra på vårt jobb. God natt, båda två."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Herr Norvel övervakar mitt pass i morgon. Jag har läst mina anteckningar fyra gånger och mår fortfarande illa."
texts["EP1_DAY9_DAY_START2"] = "Ät något, vännen. Ingen har någonsin klarat något på fastande mage."
texts["EP1_DAY9_DAY_START3"] = "Han betygsätter inga anteckningar. Han ser hur du bemöter människor. Det gör du bra."
texts["EP1_DAY9_DAY_START4"] = "Varför kan mina händer inte vara stilla då?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Dina händer skakade den regniga kvällen också, och ändå bar du in en man."
texts["EP1_DAY9_DAY_END2"] = "Det hade jag glömt. Jag var för upptagen med att oroa mig för blanketterna."
texts["EP1_DAY9_DAY_END3"] = "Jag har strukit din rock och gömt den vingliga stolen. Han kommer inte att hitta ett enda fel."
texts["EP1_DAY9_DAY_END4"] = "Gå hem, Merevinn. Sov. I morgon står jag precis bredvid dig."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Herr Norvel är här, allihop! Och han har tagit med blommor till sköterskeexpeditionen."
texts["EP1_DAY10_DAY_START2"] = "Till sköterskorna, som håller det här sjukhuset upprätt. Men i dag, syster Ilsed, är jag här i tjänsten."
texts["EP1_DAY10_DAY_START3"] = "Herr Norvel, doktor Merevinn. Tio dagar på min avdelning, och patienterna frågar efter henne."
texts["EP1_DAY10_DAY_START4"] = "Det har jag läst. I dag tittar jag på, doktorn. När passet är slut bestämmer jag om du får stanna."
texts["EP1_DAY10_DAY_START5"] = "Då hoppas jag på en lugn dag, herr Norvel. Jag ska göra mitt bästa."
texts["EP1_DAY10_DAY_START6"] = "En lugn dag, på den här avdelningen? Gör bara som du alltid gör. Jag är precis här."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Doktorn... mina händer vill inte vara stilla... hela rummet snurrar..."
texts["EP1_DAY10_DAY_START8"] = "Det är herr Bramo. Han får ett anfall. Gör plats, allihop!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, med mig. Fru Bramo, backa lite, tack. Vi har honom."
texts["EP1_DAY10_DAY_START10"] = "Varje gång han skakar håller du hans axlar, stadigt men mjukt, medan jag ger sprutan."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Bra hållet, tack. Stanna hos honom."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Det har gått över. Han andas lugnt, och inga fler anfall. Han sover till middagen."
texts["EP1_DAY10_DAY_END2"] = "Tack, tack till er båda! Jag trodde att jag hade förlorat honom, där på golvet."
texts["EP1_DAY10_DAY_END3"] = "Tacka doktor Merevinn, fru Bramo. Hon höll honom sju gånger och släppte aldrig taget."
texts["EP1_DAY10_DAY_END4"] = "Jag kom för att räkna sängar och läsa blanketter. Det här hade jag inte väntat mig."
texts["EP1_DAY10_DAY_END5"] = "Din provmånad slutar i dag, doktorn. Min rapport är skriven. Vill du höra den?"
texts["EP1_DAY10_DAY_END6"] = "Ja. Nej. Ja! Snälla, herr Norvel, innan knäna viker sig."
texts["EP1_DAY10_DAY_END7"] = "Tjänsten som underläkare är din, doktor Merevinn. Underskriven, stämplad och i bläck."
texts["EP1_DAY10_DAY_END8"] = "Välkommen till personalen. Och fyll i dina blanketter ordentligt. Jag kommer att hålla ögonen på dig."
