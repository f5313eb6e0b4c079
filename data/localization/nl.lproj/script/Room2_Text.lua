texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Vanaf vandaag is de diagnostiekvleugel open: onderzoek, röntgen en het laboratorium onder één dak."
texts["EP2_DAY11_DAY_START2"] = "En wie gaat het werk doen, professor? Mijn laboratorium smeekt al maanden om een extra paar handen."
texts["EP2_DAY11_DAY_START3"] = "En mijn nieuwe röntgentafels dan? Ik kan niet in twee ruimtes tegelijk zijn, professor!"
texts["EP2_DAY11_DAY_START4"] = "Dokter Merevinn begint vanochtend in de vleugel. Ze krijgt alle hulp die ze nodig heeft."
texts["EP2_DAY11_DAY_START5"] = "Dan kan ze beginnen met mijn monsters halen. Ze zal vast dolblij zijn."
texts["EP2_DAY11_DAY_START6"] = "Dokter Peskel. Dokter Merevinn is niemands loopjongen. En nu, allemaal, aan het werk."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "U bent dus de nieuwe dokter. Welkom in mijn laboratorium. Raak niets aan op de rekken links."
texts["EP2_DAY11_DAY_START8"] = "Goedemorgen, dokter Peskel. Wat staat er op de rekken links?"
texts["EP2_DAY11_DAY_START9"] = "Alles wat ertoe doet. Hier worden patiënten onderzocht, hun monsters getest en hun medicijnen bereid."
texts["EP2_DAY11_DAY_START10"] = "Dan onderzoek ik ze, en doet u de rest. Ik denk dat we prima met elkaar overweg kunnen."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, lieverd! Kom eens kijken: twee gloednieuwe röntgentafels, en ik mag ze runnen."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! Ik dacht dat jij op de onderzoeksafdeling bleef."
texts["EP2_DAY11_DAY_START13"] = "De professor heeft me meegestuurd om een oogje op je te houden. En op hem."
texts["EP2_DAY11_DAY_START14"] = "Dat hoorde ik. Op de tafels worden foto's gemaakt, de monsters komen naar mij, en niemand komt aan mijn etiketten."
texts["EP2_DAY11_DAY_START15"] = "Onderzoekstafels, röntgentafels, laboratorium. Goed. Stuur de eerste patiënt maar binnen!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Veertig monsters, en geen enkel etiket uitgelopen. Ik ben... niet ontevreden."
texts["EP2_DAY11_DAY_END2"] = "Was dat een compliment, dokter Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Het was een constatering. Lijst hem niet in."
texts["EP2_DAY11_DAY_END4"] = "Dat is het aardigste wat hij tegen iemand heeft gezegd sinds de oude microscoop met pensioen ging."
texts["EP2_DAY11_DAY_END5"] = "Dan neem ik het aan. Morgen zelfde tijd, dokter Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Klokslag zeven. En neem uw eigen pen mee. De mijne gaat u niet lenen."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Wie heeft mijn blauwe rek verplaatst? Het blauwe rek woont bij het raam. Het heeft altijd bij het raam gewoond."
texts["EP2_DAY12_DAY_START2"] = "Dat was ik. De zon warmde de monsters op, dus heb ik ze in de schaduw gezet."
texts["EP2_DAY12_DAY_START3"] = "De zon. Warmde op. Mijn monsters."
texts["EP2_DAY12_DAY_START4"] = "Hij telt tot tien, lieverd. Dat doet hij in plaats van zeggen dat je gelijk hebt."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Ik heb het blauwe rek in de schaduw gezet. Voorgoed. Om redenen van mezelf."
texts["EP2_DAY12_DAY_END2"] = "Natuurlijk, dokter Peskel. Zeer wijze redenen."
texts["EP2_DAY12_DAY_END3"] = "Ik hoor dat je Peskels laboratorium aan het herinrichten bent, Merevinn. Dappere vrouw."
texts["EP2_DAY12_DAY_END4"] = "Eén rek, Tovin. Ik ben niet gek. Hoe is het op de onderzoeksafdeling zonder mij?"
texts["EP2_DAY12_DAY_END5"] = "Stil. Te stil. Mevrouw Tessaly vroeg waar haar dokter gebleven was, en keek me boos aan."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Op tafel twee ligt een patiënt die niet wil gaan liggen. Meneer Dorrin denkt dat het röntgenapparaat bijt."
texts["EP2_DAY13_DAY_START2"] = "Ik rij vrachtwagens, dokter. Ik vertrouw motoren. Dat ding heeft niet eens een stuur."
texts["EP2_DAY13_DAY_START3"] = "Het maakt één foto, meneer Dorrin, sneller dan een knipoog. Ik sta vlak bij het scherm."
texts["EP2_DAY13_DAY_START4"] = "Sneller dan een knipoog. Vooruit dan. Maar mijn laarzen hou ik aan."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "De pols van meneer Dorrin is alleen verstuikt. Hij schudde mijn hand zo hard dat ik zelf misschien een foto nodig heb."
texts["EP2_DAY13_DAY_END2"] = "En hij vroeg of de tafel ook in het rood verkrijgbaar is. Passend bij zijn vrachtwagen."
texts["EP2_DAY13_DAY_END3"] = "Niets in deze vleugel is rood. In een laboratorium betekent rood dat er iets gemorst is."
texts["EP2_DAY13_DAY_END4"] = "Genoteerd: geen rood. Ik schrijf al uw regels op in een boekje, dokter Peskel."
texts["EP2_DAY13_DAY_END5"] = "Goed. Regel één: niemand komt ook aan mijn boekje."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "De kleine Kesby wil zijn medicijn niet innemen. Hij zegt dat het naar oude sokken smaakt."
texts["EP2_DAY14_DAY_START2"] = "Alle medicijnen smaken naar oude sokken. Zo weet je dat ze werken."
texts["EP2_DAY14_DAY_START3"] = "Hij is zeven, dokter Peskel. Kunt u het niet naar iets lekkerders laten smaken?"
texts["EP2_DAY14_DAY_START4"] = "Ik ben wetenschapper, zuster Ilsed, geen snoepwinkel. Stuur de volgende patiënt binnen."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Het smaakt naar aardbeien! De dokter met het boze gezicht heeft het speciaal voor mij gemaakt."
texts["EP2_DAY14_DAY_END2"] = "Dokter Peskel, bent u na sluitingstijd gebleven om aardbeiensiroop te maken voor één jongetje?"
texts["EP2_DAY14_DAY_END3"] = "Ik testte een formule. De jongen was toevallig in de buurt. Vertel het niemand."
texts["EP2_DAY14_DAY_END4"] = "Te laat, lieverd. Ik heb het iedereen verteld, en de keuken wil het recept."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Vanavond personeelsfeest, hier in de vleugel, na de laatste patiënt! Fennick neemt zijn lampen mee."
texts["EP2_DAY15_DAY_START2"] = "Fennick? De meneer Fennick die vorige maand op tafel één lag?"
texts["EP2_DAY15_DAY_START3"] = "Precies die. We hebben zijn heup gemaakt, en sindsdien regelt hij gratis onze feestjes."
texts["EP2_DAY15_DAY_START4"] = "Als er ook maar één slinger bij mijn rekken komt, is het feest voorbij. Ik zeg dit met liefde."
texts["EP2_DAY15_DAY_START5"] = "Dat is de eerste keer dat ik u het woord liefde hoor zeggen, dokter Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! Het feest heeft een danseres nodig, en vanavond ben jij dat."
texts["EP2_DAY15_DAY_END2"] = "Ik? Ik kan amper de maat houden met de pieper van de röntgen."
texts["EP2_DAY15_DAY_END3"] = "Kijk naar de vloer. Als een rij oplicht, stap je op de plekken in de volgorde waarin ze oplichten!"
texts["EP2_DAY15_DAY_END4"] = "Prachtig! Ogen op de volgende rij."
texts["EP2_DAY15_DAY_END5"] = "Zo gaat ie! Je bent een natuurtalent!"
texts["EP2_DAY15_DAY_END6"] = "Mijn voeten doen pijn, maar zo hard heb ik in maanden niet gelachen."
texts["EP2_DAY15_DAY_END7"] = "Zo, wie is de volgende? Dokter Peskel, ik zag uw voet meetikken!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Dokter Peskel, deze vleugel heeft vorige maand vierhonderd reageerbuizen gebruikt. Vierhonderd."
texts["EP2_DAY16_DAY_START2"] = "En deze maand worden het er vijfhonderd, meneer Norvel. Patiënten staan erop bloed te hebben."
texts["EP2_DAY16_DAY_START3"] = "Dokter Merevinn, misschien kunt u dokter Peskel helpen om wat zuiniger te zijn."
texts["EP2_DAY16_DAY_START4"] = "Ik doe wat ik kan, meneer Norvel. Maar ik ga niemands bloed op de bon zetten."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "Ik heb in de kelder een doos reageerbuizen gevonden. Twaalfhonderd stuks, ouder dan ik."
texts["EP2_DAY16_DAY_END2"] = "Glas bederft niet. Dokter, u hebt mijn budget gered, en misschien ook mijn humeur."
texts["EP2_DAY16_DAY_END3"] = "Twaalfhonderd buizen, zonder kosten. Dat noem ik in mijn verslag."
texts["EP2_DAY16_DAY_END4"] = "Dat is een groot compliment, lieverd. Hij noemt maar heel weinig in zijn verslagen."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Drukke tafels vandaag. Half de stad is uitgegleden op de bevroren marktstoep."
texts["EP2_DAY17_DAY_START2"] = "Dan lezen we veel foto's. Dokter Peskel, is de lichtbak warm?"
texts["EP2_DAY17_DAY_START3"] = "De lichtbak is oud, humeurig en onvervangbaar. Net als ik."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "De lichtbak flikkert! Ik zie op deze foto's geen verschil tussen een bot en een schaduw."
texts["EP2_DAY17_DAY_START5"] = "Tik op de linkerhoek, controleer dan de stekker. Stevig. Hij reageert op stevigheid."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "U hebt hem gemaakt zonder hem te slaan. Ik sla hem al elf jaar."
texts["EP2_DAY17_DAY_END2"] = "De stekker zat los. Hij moest er alleen weer in geduwd worden."
texts["EP2_DAY17_DAY_END3"] = "Elf jaar, dokter Peskel! Dat vertel ik iedereen bij de thee."
texts["EP2_DAY17_DAY_END4"] = "Zuster Ilsed, als uw röntgentafels u lief zijn, vertelt u bij de thee helemaal niemand iets."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Op dit monster staat mevrouw Elbet, bed vier. Mevrouw Elbet is dinsdag naar huis gegaan."
texts["EP2_DAY18_DAY_START2"] = "O nee. Het is van bed vijf, ik heb de verkeerde naam geschreven. Ik neem meteen een nieuw af."
texts["EP2_DAY18_DAY_START3"] = "Doe dat. En lees de volgende keer de naam twee keer. Ik meen dat iemand u dat heeft geleerd."
texts["EP2_DAY18_DAY_START4"] = "Tovin, op mijn tweede dag. Het spijt me. Het gebeurt niet weer."
texts["EP2_DAY18_DAY_START5"] = "Iedereen doet het één keer. Ik deed het twee keer. Vertel het de zuster niet."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Dokter, lieve kind! Ik ben teruggekomen met koekjes voor die slimme man in het laboratorium."
texts["EP2_DAY18_DAY_END2"] = "Ik ben niemands man in het laboratorium. Maar de koekjes neem ik aan. Voor de wetenschap."
texts["EP2_DAY18_DAY_END3"] = "U glimlacht, dokter Peskel."
texts["EP2_DAY18_DAY_END4"] = "Dat is het licht. De lichtbak is erg fel sinds u hem hebt gemaakt."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Dokter Peskel, dokter Merevinn. Deze vleugel heeft deze maand meer patiënten gezien dan welke andere ook."
texts["EP2_DAY19_DAY_START2"] = "Dank u, professor. De eer komt natuurlijk grotendeels het laboratorium toe."
texts["EP2_DAY19_DAY_START3"] = "Natuurlijk. En de rest?"
texts["EP2_DAY19_DAY_START4"] = "De rest komt Merevinn toe. Ze is snel, ze is zorgvuldig, en ze blijft van mijn rekken af."
texts["EP2_DAY19_DAY_START5"] = "Hij zei Merevinn. Ilsed, hoorde je dat? Hij zei Merevinn tegen me!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Ik hoorde het, lieverd. De hele vleugel hoorde het. Meneer Dorrin klapte vanaf tafel twee."
texts["EP2_DAY19_DAY_END2"] = "Het was een verspreking. Morgen bent u weer de nieuwe dokter."
texts["EP2_DAY19_DAY_END3"] = "Natuurlijk, dokter Peskel. Welterusten, dokter Peskel. Tot morgen, dokter Peskel."
texts["EP2_DAY19_DAY_END4"] = "Zei Peskel je naam? Ik werk hier twintig jaar, en hij noemt mij nog steeds de lange."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Laatste dienst van het seizoen! Merevinn, wat zit er in die grote tas onder je bureau?"
texts["EP2_DAY20_DAY_START2"] = "Niets! Patiënten, Ilsed. Heel veel patiënten. Kijk, daar komt er al een."
texts["EP2_DAY20_DAY_START3"] = "Als er in die tas iets kleverigs zit, blijft het een meter bij mijn rekken vandaan."
texts["EP2_DAY20_DAY_START4"] = "Niets kleverigs, dokter Peskel. Nou ja, bijna niets."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Voordat iedereen naar huis gaat, wacht! Ik heb voor ieder van jullie iets meegebracht."
texts["EP2_DAY20_DAY_END2"] = "Cadeaus? In mijn laboratorium? Als er glitter aan te pas komt, ga ik weg."
texts["EP2_DAY20_DAY_END3"] = "Geen glitter, beloofd. Jullie hebben deze vleugel als thuis laten voelen. Ik wil jullie een voor een bedanken."
texts["EP2_DAY20_DAY_END4"] = "Een sjaal! Nu mag de tocht in mijn laboratorium zijn ergste doen."
texts["EP2_DAY20_DAY_END5"] = "Een eigen mok, na veertig jaar. Een goede kop maakt een korte nacht."
texts["EP2_DAY20_DAY_END6"] = "Een boek. Dank u, dokter Merevinn. Ik lees het in de trein."
texts["EP2_DAY20_DAY_END7"] = "Een plant, voor mij? Ik hou hem in leven, beloofd! Hoe vaak drinkt hij?"
texts["EP2_DAY20_DAY_END8"] = "Mijn lievelingsthee! Jij merkt ook echt alles op, lieverd."
texts["EP2_DAY20_DAY_END9"] = "Dank jullie wel, allemaal, voor een seizoen dat ik nooit vergeet."
texts["EP2_DAY20_DAY_END10"] = "Nee, Merevinn, wij danken u. Ga nu naar huis, voordat ik een monster voor u vind om te halen."
