texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Från och med i dag är diagnostikflygeln öppen: undersökningar, röntgen och laboratoriet under ett tak."
texts["EP2_DAY11_DAY_START2"] = "Och vem ska göra jobbet, professorn? Mitt laboratorium har tiggt om ett extra par händer i månader."
texts["EP2_DAY11_DAY_START3"] = "Och mina nya röntgenbritsar då? Jag kan inte vara i två rum samtidigt, professorn!"
texts["EP2_DAY11_DAY_START4"] = "Doktor Merevinn börjar i flygeln i dag. Hon får all hjälp hon behöver."
texts["EP2_DAY11_DAY_START5"] = "Då kan hon börja med att hämta mina prover. Hon blir säkert överlycklig."
texts["EP2_DAY11_DAY_START6"] = "Doktor Peskel. Doktor Merevinn är ingens springpojke. Nu, allihop, till arbetet."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Så du är den nya doktorn. Välkommen till mitt laboratorium. Rör ingenting på ställen till vänster."
texts["EP2_DAY11_DAY_START8"] = "God morgon, doktor Peskel. Vad står på ställen till vänster?"
texts["EP2_DAY11_DAY_START9"] = "Allt som betyder något. Här undersöks patienterna, deras prover analyseras och deras mediciner blandas."
texts["EP2_DAY11_DAY_START10"] = "Då undersöker jag dem, och du gör resten. Jag tror att vi kommer att trivas ihop."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, vännen! Kom och titta: två splitternya röntgenbritsar, och det är jag som sköter dem."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! Jag trodde att du skulle stanna på forskningsavdelningen."
texts["EP2_DAY11_DAY_START13"] = "Professorn skickade med mig för att hålla ett öga på dig. Och på honom."
texts["EP2_DAY11_DAY_START14"] = "Det hörde jag. Bilderna tas på britsarna, proverna kommer till mig, och ingen rör mina etiketter."
texts["EP2_DAY11_DAY_START15"] = "Undersökningsbord, röntgenbritsar, laboratorium. Okej. Skicka in första patienten!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Fyrtio prover, och inte en enda etikett kladdig. Jag är... inte missnöjd."
texts["EP2_DAY11_DAY_END2"] = "Var det en komplimang, doktor Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Det var en iakttagelse. Rama inte in den."
texts["EP2_DAY11_DAY_END4"] = "Det är det snällaste han har sagt till någon sedan det gamla mikroskopet gick i pension."
texts["EP2_DAY11_DAY_END5"] = "Då tar jag emot det. Samma tid i morgon, doktor Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Prick sju. Och ta med egen penna. Min får du inte låna."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Vem har flyttat mitt blå ställ? Det blå stället bor vid fönstret. Det har alltid bott vid fönstret."
texts["EP2_DAY12_DAY_START2"] = "Det var jag. Solen värmde proverna, så jag flyttade dem till skuggan."
texts["EP2_DAY12_DAY_START3"] = "Solen. Värmde. Mina prover."
texts["EP2_DAY12_DAY_START4"] = "Han räknar till tio, vännen. Det gör han i stället för att säga att du har rätt."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Jag har flyttat det blå stället till skuggan. För gott. Av egna skäl."
texts["EP2_DAY12_DAY_END2"] = "Naturligtvis, doktor Peskel. Mycket kloka skäl."
texts["EP2_DAY12_DAY_END3"] = "Jag hör att du har möblerat om Peskels laboratorium, Merevinn. Modig kvinna."
texts["EP2_DAY12_DAY_END4"] = "Ett ställ, Tovin. Jag är inte galen. Hur är forskningsavdelningen utan mig?"
texts["EP2_DAY12_DAY_END5"] = "Tyst. För tyst. Fru Tessaly frågade vart hennes doktor tagit vägen, och gav mig en sur min."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "På brits två ligger en patient som inte vill lägga sig. Herr Dorrin tror att röntgen bits."
texts["EP2_DAY13_DAY_START2"] = "Jag kör lastbil, doktorn. Jag litar på motorer. Den där saken har inte ens en ratt."
texts["EP2_DAY13_DAY_START3"] = "Den tar en enda bild, herr Dorrin, snabbare än en blinkning. Jag står precis vid skärmen."
texts["EP2_DAY13_DAY_START4"] = "Snabbare än en blinkning. Okej då. Men stövlarna behåller jag på."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Herr Dorrins handled är bara stukad. Han skakade hand så hårt att jag själv kanske behöver röntgas."
texts["EP2_DAY13_DAY_END2"] = "Och han frågade om britsen finns i rött. Så att den matchar lastbilen."
texts["EP2_DAY13_DAY_END3"] = "Ingenting i den här flygeln finns i rött. I ett laboratorium betyder rött att någon har spillt."
texts["EP2_DAY13_DAY_END4"] = "Noterat: inget rött. Jag skriver upp alla dina regler i en liten bok, doktor Peskel."
texts["EP2_DAY13_DAY_END5"] = "Bra. Regel ett: ingen rör min lilla bok heller."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Lille Kesby vill inte ta sin medicin. Han säger att den smakar gamla strumpor."
texts["EP2_DAY14_DAY_START2"] = "All medicin smakar gamla strumpor. Det är så man vet att den fungerar."
texts["EP2_DAY14_DAY_START3"] = "Han är sju år, doktor Peskel. Kan du inte få den att smaka något godare?"
texts["EP2_DAY14_DAY_START4"] = "Jag är vetenskapsman, syster Ilsed, inte en godisbutik. Skicka in nästa patient."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Den smakar jordgubbar! Doktorn med den arga minen gjorde den bara åt mig."
texts["EP2_DAY14_DAY_END2"] = "Doktor Peskel, stannade du kvar efter jobbet för att göra jordgubbssirap åt en liten pojke?"
texts["EP2_DAY14_DAY_END3"] = "Jag testade ett recept. Pojken råkade vara i närheten. Säg det inte till någon."
texts["EP2_DAY14_DAY_END4"] = "För sent, vännen. Jag har berättat för alla, och köket vill ha receptet."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Personalfest i kväll, här i flygeln, efter sista patienten! Fennick tar med sina lampor."
texts["EP2_DAY15_DAY_START2"] = "Fennick? Den herr Fennick som låg på brits ett förra månaden?"
texts["EP2_DAY15_DAY_START3"] = "Just han. Vi lagade hans höft, och sedan dess ordnar han våra fester gratis."
texts["EP2_DAY15_DAY_START4"] = "Om en enda serpentin kommer nära mina ställ är festen slut. Det säger jag med kärlek."
texts["EP2_DAY15_DAY_START5"] = "Det är första gången jag hör dig säga ordet kärlek, doktor Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! Festen behöver en dansare, och i kväll är det du."
texts["EP2_DAY15_DAY_END2"] = "Jag? Jag kan knappt hålla takten med röntgenpiparen."
texts["EP2_DAY15_DAY_END3"] = "Titta på golvet. När en rad lyser upp kliver du på prickarna i den ordning de lyser!"
texts["EP2_DAY15_DAY_END4"] = "Härligt! Ögonen på nästa rad."
texts["EP2_DAY15_DAY_END5"] = "Så ska det se ut! Du är en naturbegåvning!"
texts["EP2_DAY15_DAY_END6"] = "Fötterna värker, men jag har inte skrattat så på flera månader."
texts["EP2_DAY15_DAY_END7"] = "Nå, vem är nästa? Doktor Peskel, jag såg att du stampade takten!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Doktor Peskel, den här flygeln gjorde av med fyrahundra provrör förra månaden. Fyrahundra."
texts["EP2_DAY16_DAY_START2"] = "Och den här månaden blir det femhundra, herr Norvel. Patienterna envisas med att ha blod."
texts["EP2_DAY16_DAY_START3"] = "Doktor Merevinn, du kanske kunde hjälpa doktor Peskel att bli lite mer sparsam."
texts["EP2_DAY16_DAY_START4"] = "Jag gör vad jag kan, herr Norvel. Men jag tänker inte ransonera någons blod."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "Jag hittade en låda provrör i källaren. Tolvhundra stycken, äldre än jag."
texts["EP2_DAY16_DAY_END2"] = "Glas blir inte dåligt. Doktorn, du har räddat min budget, och kanske mitt humör."
texts["EP2_DAY16_DAY_END3"] = "Tolvhundra rör utan kostnad. Det ska jag nämna i min rapport."
texts["EP2_DAY16_DAY_END4"] = "Det är högt beröm, vännen. Han nämner väldigt få saker i sina rapporter."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Fullt på britsarna i dag. Halva stan har halkat på den isiga trappan vid torget."
texts["EP2_DAY17_DAY_START2"] = "Då blir det många röntgenbilder att läsa. Doktor Peskel, är ljusskåpet varmt?"
texts["EP2_DAY17_DAY_START3"] = "Ljusskåpet är gammalt, lynnigt och oersättligt. Ungefär som jag."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "Ljusskåpet flimrar! Jag kan inte skilja ett ben från en skugga på de här bilderna."
texts["EP2_DAY17_DAY_START5"] = "Knacka på vänstra hörnet och kolla sedan kontakten. Bestämt. Det svarar på bestämdhet."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Du lagade det utan att slå på det. Jag har slagit på det i elva år."
texts["EP2_DAY17_DAY_END2"] = "Kontakten satt löst. Den behövde bara tryckas in igen."
texts["EP2_DAY17_DAY_END3"] = "Elva år, doktor Peskel! Det ska jag berätta för alla vid teet."
texts["EP2_DAY17_DAY_END4"] = "Syster Ilsed, om du värdesätter dina röntgenbritsar berättar du ingenting vid teet."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Det här provet säger fru Elbet, säng fyra. Fru Elbet åkte hem i tisdags."
texts["EP2_DAY18_DAY_START2"] = "Åh nej. Det är från säng fem, jag skrev fel namn. Jag tar ett nytt med en gång."
texts["EP2_DAY18_DAY_START3"] = "Gör det. Och läs namnet två gånger nästa gång. Jag tror att någon har lärt dig det."
texts["EP2_DAY18_DAY_START4"] = "Tovin gjorde det, på min andra dag. Förlåt. Det ska inte hända igen."
texts["EP2_DAY18_DAY_START5"] = "Alla gör det en gång. Jag gjorde det två gånger. Säg det inte till sköterskan."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Doktorn, kära du! Jag kom tillbaka med kakor till den där kloka mannen på laboratoriet."
texts["EP2_DAY18_DAY_END2"] = "Jag är inte någons man på laboratoriet. Men kakorna tar jag emot. För vetenskapens skull."
texts["EP2_DAY18_DAY_END3"] = "Du ler, doktor Peskel."
texts["EP2_DAY18_DAY_END4"] = "Det är ljuset. Ljusskåpet har lyst väldigt starkt sedan du lagade det."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Doktor Peskel, doktor Merevinn. Den här flygeln har tagit emot fler patienter än någon annan den här månaden."
texts["EP2_DAY19_DAY_START2"] = "Tack, professorn. Det mesta av äran tillkommer förstås laboratoriet."
texts["EP2_DAY19_DAY_START3"] = "Förstås. Och resten?"
texts["EP2_DAY19_DAY_START4"] = "Resten tillkommer Merevinn. Hon är snabb, hon är noggrann, och hon låter mina ställ vara."
texts["EP2_DAY19_DAY_START5"] = "Han sa Merevinn. Ilsed, hörde du? Han sa Merevinn till mig!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Jag hörde, vännen. Hela flygeln hörde. Herr Dorrin applåderade från brits två."
texts["EP2_DAY19_DAY_END2"] = "Det var en felsägning. I morgon är du den nya doktorn igen."
texts["EP2_DAY19_DAY_END3"] = "Naturligtvis, doktor Peskel. God natt, doktor Peskel. Vi ses i morgon, doktor Peskel."
texts["EP2_DAY19_DAY_END4"] = "Sa Peskel ditt namn? Tjugo år har jag jobbat här, och han kallar mig fortfarande den långe."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Säsongens sista pass! Merevinn, vad är det i den stora väskan under ditt skrivbord?"
texts["EP2_DAY20_DAY_START2"] = "Ingenting! Patienter, Ilsed. Massor av patienter. Titta, där kommer en."
texts["EP2_DAY20_DAY_START3"] = "Om den väskan innehåller något kladdigt håller det sig en meter från mina ställ."
texts["EP2_DAY20_DAY_START4"] = "Inget kladdigt, doktor Peskel. Nåja, nästan inget."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Innan någon går hem, vänta! Jag har tagit med något till var och en av er."
texts["EP2_DAY20_DAY_END2"] = "Presenter? På mitt laboratorium? Om det är glitter inblandat går jag."
texts["EP2_DAY20_DAY_END3"] = "Inget glitter, jag lovar. Ni fick den här flygeln att kännas som ett hem. Låt mig tacka er en i taget."
texts["EP2_DAY20_DAY_END4"] = "En halsduk! Nu får draget på mitt laboratorium göra sitt värsta."
texts["EP2_DAY20_DAY_END5"] = "En egen mugg, efter fyrtio år. En god kopp gör natten kort."
texts["EP2_DAY20_DAY_END6"] = "En bok. Tack, doktor Merevinn. Jag ska läsa den på tåget."
texts["EP2_DAY20_DAY_END7"] = "En växt, till mig? Jag ska hålla den vid liv, jag lovar! Hur ofta dricker den?"
texts["EP2_DAY20_DAY_END8"] = "Mitt älsklingste! Du lägger verkligen märke till allt, vännen."
texts["EP2_DAY20_DAY_END9"] = "Tack, allihop, för en säsong jag aldrig kommer att glömma."
texts["EP2_DAY20_DAY_END10"] = "Nej, Merevinn, tack själv. Gå hem nu, innan jag hittar ett prov åt dig att hämta."
