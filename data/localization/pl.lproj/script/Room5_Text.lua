texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Pani to pewnie doktor Merevinn. Jestem Ostrand, położna. Proszę uważać na to łóżeczko, gryzie w kostki."
texts["EP5_DAY41_DAY_START2"] = "Miło mi. Ilsed mówi, że odebrała pani porody u połowy miasta."
texts["EP5_DAY41_DAY_START3"] = "U więcej niż połowy, kochana. Odebrała mnie, oboje moich dzieci i burmistrza."
texts["EP5_DAY41_DAY_START4"] = "Burmistrz był najgłośniejszy. I nadal jest. No więc: łóżka pod ścianą, waga przy drzwiach."
texts["EP5_DAY41_DAY_START5"] = "Jak tu spokojnie po klinice dermatologii. Nikt mnie nie prosi o mniejszy nos."
texts["EP5_DAY41_DAY_START6"] = "Spokojnie do dziesiątej. Potem przychodzą mamy i każda ma jakieś pytanie."
texts["EP5_DAY41_DAY_START7"] = "Są jakieś wieści od doktora Tovina, kochana? Podobno nie pozwala nawet sąsiadce przynieść sobie zupy."
texts["EP5_DAY41_DAY_START8"] = "Jeden liścik. Biodro w porządku. Lód niegrzeczny. Pracujcie ciężko. Jak na Tovina to długi list."
texts["EP5_DAY41_DAY_START9"] = "Tovin był najgorszym pacjentem w historii tego oddziału, a był tu tylko z wizytą."
texts["EP5_DAY41_DAY_START10"] = "Nie martw się o niego, kochana. Martw się o USG. Jest starsze ode mnie."
texts["EP5_DAY41_DAY_START11"] = "USG pokazuje nam dziecko. Żel, głowica i delikatne ruchy, jakby głaskała pani kota."
texts["EP5_DAY41_DAY_START12"] = "A maty w kącie? To dla personelu, na drzemkę?"
texts["EP5_DAY41_DAY_START13"] = "To do jogi. Oddech i rozciąganie dla przyszłych mam. Będzie pani prowadzić zajęcia ze mną."
texts["EP5_DAY41_DAY_START14"] = "Ja? Prowadzić jogę? Ledwo sięgam do kolan."
texts["EP5_DAY41_DAY_START15"] = "Mamy też nie, kochana. W tym cały sens."
texts["EP5_DAY41_DAY_START16"] = "Każda mama jest tu ważona, badana i wysłuchana. Na moim oddziale nikt nie czeka sam."
texts["EP5_DAY41_DAY_START17"] = "Zważona, zbadana, wysłuchana, nigdy sama. Zapamiętam."
texts["EP5_DAY41_DAY_START18"] = "Będę przy biurku z formularzami. Proszę wołać, gdyby zapiszczało coś, co nie powinno."
texts["EP5_DAY41_DAY_START19"] = "A teraz pierwsze zadanie. Państwo Varrado siedzą w poczekalni. Pierwsze dziecko, pierwsza wizyta."
texts["EP5_DAY41_DAY_START20"] = "Proszę zaprowadzić panią Varrado na wagę, a potem do łóżka. Mąż pójdzie za panią. Krok w krok."
texts["EP5_DAY41_DAY_START21"] = "Na wagę, potem do łóżka. Dam radę."
texts["EP5_DAY41_DAY_START22"] = "No to do dzieła, kochana. I uśmiechnij się do męża. Wygląda, jakby zaraz miał zemdleć."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "Pani doktor, czy to normalne, że ona jest taka spokojna? Ja nie śpię od marca."
texts["EP5_DAY41_DAY_START24"] = "Całkiem normalne. Jedno z was musi zachować spokój, a zwykle jest to ta, która nosi dziecko."
texts["EP5_DAY41_DAY_START25"] = "On trzy razy malował pokój dziecięcy. Na żółto, potem na zielono, potem znowu na żółto."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Nieźle jak na pierwszy dzień. Nikt nie zemdlał, nawet pan Varrado."
texts["EP5_DAY41_DAY_END2"] = "Dziś wieczorem zanoszę doktorowi Tovinowi zupę, czy mu się to podoba, czy nie."
texts["EP5_DAY41_DAY_END3"] = "Powiedz mu, że oddział za nim tęskni. Nie, czekaj. Powiedz mu, że mam wszystko pod kontrolą."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado's first scan.
texts["EP5_DAY42_DAY_START1"] = "Dziś rano pierwsze USG pani Varrado. Pani trzyma głowicę, pani doktor. Ja potrzymam pana Varrado."
texts["EP5_DAY42_DAY_START2"] = "Żel, głowica, delikatnie... O, tu. To małe migotanie to bicie serca."
texts["EP5_DAY42_DAY_START3"] = "Och! Jakie szybkie! Czy ono powinno być takie szybkie?"
texts["EP5_DAY42_DAY_START4"] = "Szybsze niż pani, a wolniejsze niż teraz u pani męża. Wszystko idealnie."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Wydrukowałem to zdjęcie czterdzieści razy. Moja mama już ma jedno na lodówce."
texts["EP5_DAY42_DAY_END2"] = "Doktor Tovin zjadł całą moją zupę, kochana. A potem powiedział, że za grubo kroję marchewkę."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Maty rozłożone, mamy czekają, a dziś zajęcia prowadzi pani, pani doktor."
texts["EP5_DAY43_DAY_START2"] = "Ćwiczyłam wczoraj wieczorem. Dwa razy. Z kanapy spadłam tylko raz."
texts["EP5_DAY43_DAY_START3"] = "Dołączę z tyłu. Moje kolana proszą się o to od lat."
texts["EP5_DAY43_DAY_START4"] = "Wdech nosem, wydech ustami... Ilsed, wstrzymujesz oddech."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Może już nigdy nie wstanę. Zostawcie mnie tu na macie i powiedzcie dzieciom, że byłam dzielna."
texts["EP5_DAY43_DAY_END2"] = "Za szybko pani mówi, kiedy prowadzi pani zajęcia, pani doktor. Dzieciom się nie spieszy, mamom też nie."
texts["EP5_DAY43_DAY_END3"] = "Wolniej. Zapamiętam. Jutro najpierw odetchnę, a potem się odezwę."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Pan Norvel przysłał nową ankietę. Jedenaście stron, dla każdej mamy, przed badaniem USG."
texts["EP5_DAY44_DAY_START2"] = "Jedenaście stron? Połowa z nich urodzi, zanim dojdzie do szóstej."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "Biurko z ankietami się zacięło! Szuflada utknęła, a w środku wszystkie formularze!"
texts["EP5_DAY44_DAY_START4"] = "To ją otworzę. Ostrand, czy może pani przez chwilę utrzymać wszystkich w spokoju?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Mam! W prowadnicy zaklinował się złożony formularz. Strona jedenasta, a jakże."
texts["EP5_DAY44_DAY_START6"] = "Powiem panu Norvelowi, że jego ankieta zepsuła meble. Będzie taki dumny."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Nie wpadła pani w panikę. Dobrze. Każdy oddział potrzebuje jednej osoby, która nie panikuje."
texts["EP5_DAY44_DAY_END2"] = "Wielkie wieści, kochana! Doktor Tovin wraca jutro. Z laską!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Nie gapcie się wszyscy naraz. To laska, nie korona."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Wróciłeś! A powinieneś już wracać? Wyglądasz na zmęczonego."
texts["EP5_DAY45_DAY_START3"] = "Poślizgnąłem się na lodzie, Merevinn. Lód i ja zawarliśmy pokój. No więc, na czym stoimy?"
texts["EP5_DAY45_DAY_START4"] = "Na moim oddziale, Tovin, gdzie siadasz, kiedy ja mówię siadaj. Dobrze cię widzieć."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Jak widzę, wciąż tu rządzisz. Ja będę tylko patrzył. Po cichu."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Dziś siadałeś cztery razy. Liczyłam."
texts["EP5_DAY45_DAY_END2"] = "Rozkładam siły. To moje nowe hobby. To i przewracanie się."
texts["EP5_DAY45_DAY_END3"] = "Szarzeje mu wokół ust, pani doktor. Proszę mieć go na oku, bo on sam nie będzie."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Poczta do ciebie, kochana! Wielka koperta z pieczątką szpitala miejskiego. Bardzo urzędowa."
texts["EP5_DAY46_DAY_START2"] = "Do mnie? Ja... dziękuję, Ilsed. Przeczytam później."
texts["EP5_DAY46_DAY_START3"] = "Zostaw ją, Ilsed. Merevinn, mamy czekają. A moje kolano chętnie by usiadło."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, utykasz bardziej niż wczoraj. Daj mi obejrzeć to biodro."
texts["EP5_DAY46_DAY_END2"] = "Z biodrem wszystko dobrze. To duma jest obita. Idź do domu, Merevinn. Wyśpij się."
texts["EP5_DAY46_DAY_END3"] = "Stypendium w szpitalu miejskim... Chcą mnie. Jak im to powiedzieć? Jak powiedzieć jemu?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Ja zrobię badania USG. Nie patrz tak na mnie, głowicę da się trzymać na siedząco."
texts["EP5_DAY47_DAY_START2"] = "To usiądź. Porządnie. Na krześle, a nie na brzegu łóżka."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "Stół do dezynfekcji się zepsuł! Znowu wydaje ten okropny dźwięk!"
texts["EP5_DAY47_DAY_START4"] = "Zostań na krześle, Tovin. Ja to naprawię. Ostrand, przypilnuje pani oddziału?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Gotowe. Luźny wąż. Tovin? Brakuje ci tchu, a przecież tylko patrzyłeś."
texts["EP5_DAY47_DAY_START6"] = "Patrzenie, jak pracujesz, jest wyczerpujące. Wracaj do mam, pani doktor."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Zbladłeś, kiedy wstawałeś, Tovin. To nie biodro, prawda?"
texts["EP5_DAY47_DAY_END2"] = "To biodro. I schody. I zima. Dobranoc, pani doktor."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado's baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Pani doktor! Ona mówi, że już czas! Już czas? To niemożliwe, torba jest jeszcze w domu!"
texts["EP5_DAY48_DAY_START2"] = "Proszę oddychać, panie Varrado. Wdech nosem. Mamy tu wszystko, czego ona potrzebuje."
texts["EP5_DAY48_DAY_START3"] = "Pani Varrado, proszę ze mną. Pani doktor, pani idzie z nami. Tovin, pilnuj oddziału."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Zaczynamy. Ciepłe ręczniki, pani doktor, i para pewnych rąk. Pani rąk."
texts["EP5_DAY48_DAY_START5"] = "Nie dam rady! Nie dam... Tak, dam radę. Niech on przestanie liczyć na głos!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Jest. Dziewczynka, dziesięć paluszków u rąk, dziesięć u nóg i płuca jak trąbka."
texts["EP5_DAY48_DAY_START7"] = "Ona jest... ona jest idealna. Chyba na chwilę usiądę na podłodze."

-- After the shift: Tovin's first delivery.
texts["EP5_DAY48_DAY_END1"] = "Dziękuję, pani doktor. Cały czas trzymała mnie pani za rękę. Chyba ją pani zgniotłam na płasko."
texts["EP5_DAY48_DAY_END2"] = "Twój pierwszy poród, Merevinn. Poszło ci lepiej niż mnie przy moim. Ja zemdlałem."
texts["EP5_DAY48_DAY_END3"] = "Zemdlałeś? Nigdy mi tego nie mówiłeś!"
texts["EP5_DAY48_DAY_END4"] = "Ostrand mnie złapała. Nie mów Haskelowi."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "Dziś jedziemy do domu! Dwa razy zamontowałem fotelik. A potem jeszcze raz, w dobrą stronę."
texts["EP5_DAY49_DAY_START2"] = "Chcieliśmy pani podziękować, pani doktor. Daliśmy jej drugie imię. Pani imię."
texts["EP5_DAY49_DAY_START3"] = "Moje? Och... Nie wiem, co powiedzieć. Biedactwo, to sporo imienia jak na kogoś tak małego."

-- After the shift: Tovin's chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, ciągle pocierasz klatkę piersiową. Obiecaj mi, że dasz się zbadać."
texts["EP5_DAY49_DAY_END2"] = "To gulasz ze stołówki. Nic, czego nie naprawi przespana noc. Idź do domu, pani doktor."
texts["EP5_DAY49_DAY_END3"] = "Muszę im powiedzieć o stypendium. Wszystkim, jutro, zanim stracę odwagę."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "No, jest. Zwołałaś nas tu wszystkich, Merevinn. Nawet Haskel wstał wcześniej."
texts["EP5_DAY50_DAY_START2"] = "Dziękuję, że przyszliście. Muszę wam coś powiedzieć i chciałam, żebyście wszyscy usłyszeli to naraz."
texts["EP5_DAY50_DAY_START3"] = "Szpital miejski zaproponował mi stypendium. Dwa lata, na oddziale kardiologii."
texts["EP5_DAY50_DAY_START4"] = "Nie zgodziłam się. Ale też nie odmówiłam. Przepraszam, że to przed wami ukrywałam."
texts["EP5_DAY50_DAY_START5"] = "Przeprasza pani? Musiałaby pani zwariować, żeby nie pojechać, Merevinn. Takich propozycji nie dostaje byle kto. Dobrze wybrali."
texts["EP5_DAY50_DAY_START6"] = "Peskel... to chyba najmilsza rzecz, jaką pan mi kiedykolwiek powiedział."
texts["EP5_DAY50_DAY_START7"] = "Mam czas na odpowiedź do końca tygodnia. Chciałam, żebyście usłyszeli to najpierw ode mnie."
texts["EP5_DAY50_DAY_START8"] = "Dziękuję za szczerość, doktor Merevinn. Porozmawiamy po pani dyżurze. A teraz wszyscy do pracy."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "A więc im powiedziałaś. Dobrze. Sekrety są ciężkie, a na moim oddziale trzeba mieć wolne obie ręce."
texts["EP5_DAY50_DAY_START10"] = "O mieście porozmawiamy później. Mamy dziś nie obchodzą żadne stypendia."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Idź przodem, Merevinn. Wezmę płaszcz. Haskel odprowadza mnie dziś do domu."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Szybko! Doktor Tovin upadł na korytarzu i nie wstaje!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! On po prostu upadł! Przed chwilą śmiał się z mojego szalika, a potem..."
texts["EP5_DAY50_DAY_END4"] = "Proszę cię, braciszku, otwórz oczy. Nie możesz odejść, zanim wygram z tobą choć jedną kłótnię."
texts["EP5_DAY50_DAY_END5"] = "Uważaj na lód... Merevinn... uważaj na..."
texts["EP5_DAY50_DAY_END6"] = "Oddycha! Patrzy na nas! Nie płaczę, to przez szpitalne mydło."
texts["EP5_DAY50_DAY_END7"] = "Najpierw kierowca przy dystrybutorze, teraz ja. Zaczynasz mieć taki zwyczaj, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Idą! Delikatnie, posadźcie go. Obrec, krzesło!"
texts["EP5_DAY50_DAY_END9"] = "Wszyscy tu na nas czekaliście... Nie spodziewałam się tego."
texts["EP5_DAY50_DAY_END10"] = "Przestańcie tak na mnie patrzeć. Kardiologia twierdzi, że przeżyję. Głównie z uporu."
texts["EP5_DAY50_DAY_END11"] = "Myślałam, że cię straciłam, Tovin. Na podłodze oddziału, na którym nauczyłeś mnie pracować."
texts["EP5_DAY50_DAY_END12"] = "Wszyscy tak myśleliśmy. Wypłakałem się dziś na trzech osobach, a jedną z nich był pan Norvel."
texts["EP5_DAY50_DAY_END13"] = "Moje wyniki pacjenta: uparty, przepracowany i mający wielkie szczęście w wyborze rezydentki."
texts["EP5_DAY50_DAY_END14"] = "A kiedy tylko nabierze sił, będzie mój, w sali rehabilitacji! Już rozpisałem mu ćwiczenia!"
texts["EP5_DAY50_DAY_END15"] = "Czterdzieści lat pcham tu wózki. Szpital to ludzie, pani doktor, a pani jest jedną z naszych."
texts["EP5_DAY50_DAY_END16"] = "Co prowadzi mnie do sprawy papierkowej. Doktor Merevinn, zarząd proponuje pani stały etat."
texts["EP5_DAY50_DAY_END17"] = "Stały etat... Cały tydzień myślałam o mieście. I o tym holu, i o was wszystkich."
texts["EP5_DAY50_DAY_END18"] = "Wybór należy do pani, doktor Merevinn. Cokolwiek pani postanowi, zostawia nas pani lepszymi, niż nas pani zastała."
texts["EP5_DAY50_DAY_END19"] = "Jedź, jeśli chcesz jechać. Ale jeśli zostaniesz, ktoś będzie musiał mnie zmuszać do ćwiczeń Weylina."
texts["EP5_DAY50_DAY_END20"] = "To zostaję. Miasto znajdzie sobie innego lekarza. Moje miejsce jest tutaj."
texts["EP5_DAY50_DAY_END21"] = "Och, kochana! Chodź tu! Wiedziałam. Mówiłam całej stołówce, że zostaniesz."
texts["EP5_DAY50_DAY_END22"] = "A więc zwariowała pani. Kompletnie. I dobrze. Moje stojaki właśnie się do pani przyzwyczaiły."
texts["EP5_DAY50_DAY_END23"] = "Dobry wybór. Jak mawiał mój ojciec, dobre drzewo najlepiej rośnie tam, gdzie je posadzono."
texts["EP5_DAY50_DAY_END24"] = "Trzeba to uczcić! Przyniosę tort. Braciszek dostanie mały kawałek."
texts["EP5_DAY50_DAY_END25"] = "Witamy w zespole, doktor Merevinn. Tym razem na dobre."
texts["EP5_DAY50_DAY_END26"] = "Dziękuję, że zostałaś, Merevinn. I za tamto. Za to z sercem."
texts["EP5_DAY50_DAY_END27"] = "Zawsze do usług, Tovin. A teraz wszyscy... do pracy!"
