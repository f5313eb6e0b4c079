texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Halo? Jest tu ktoś? Potrzebuję pomocy!"
texts["INTRO_SCENE_START2"] = "Pani, w samochodzie! Proszę zgasić silnik i szybko tu przyjść!"
texts["INTRO_SCENE_START3"] = "Dzięki Bogu. Jestem doktor Tovin ze szpitala. Ten człowiek zemdlał przy dystrybutorze."
texts["INTRO_SCENE_START4"] = "Jestem Merevinn. Zatrzymałam się tylko zatankować, ale też jestem lekarką, świeżo po dyplomie. Jak mogę pomóc?"
texts["INTRO_SCENE_START5"] = "Lekarka! To proszę przynieść moją torbę, leży tam przy krawężniku. Szybko, i uwaga na kałuże!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "O nie, zapięcie puściło! Wszystko wypadło prosto na deszcz."
texts["INTRO_SCENE_START8"] = "Mniejsza o bałagan. Proszę mi podawać to, o co poproszę, po jednej rzeczy."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "To już wszystko. Puls ma już równy, ale jest przemarznięty do szpiku kości."
texts["INTRO_SCENE_START10"] = "Nie możemy go tu zostawić w takim deszczu."
texts["INTRO_SCENE_START11"] = "Nie. W sklepie jest ciepło, a karetka już jedzie. Wniesiemy go do środka."
texts["INTRO_SCENE_START12"] = "Proszę mówić, co mam robić."
texts["INTRO_SCENE_START13"] = "Pani bierze nogi, ja barki. Proszę uginać kolana, nie plecy."
texts["INTRO_SCENE_START14"] = "Kiedy powiem „W GÓRĘ”, wstajemy oboje naraz. Ani chwili wcześniej."
texts["INTRO_SCENE_START15"] = "Trzy..."
texts["INTRO_SCENE_START16"] = "Dwa..."
texts["INTRO_SCENE_START17"] = "Jeden..."
texts["INTRO_SCENE_START18"] = "W GÓRĘ"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Mam go! Jest cięższy, niż wygląda."
texts["INTRO_SCENE_START20"] = "Spokojnie. Małymi kroczkami, w stronę drzwi sklepu."
texts["INTRO_SCENE_START21"] = "Drzwi są zamknięte, a ja mam zajęte ręce. Pani daje komendę: na „PCHAJ” proszę naprzeć na nie ramieniem."
texts["INTRO_SCENE_START22"] = "PCHAJ"
texts["INTRO_SCENE_START23"] = "Jesteśmy w środku. Na ławkę, delikatnie. Proszę spojrzeć, odzyskuje przytomność."
texts["INTRO_SCENE_START24"] = "Ręce wciąż mi się trzęsą. Czy zawsze tak jest?"
texts["INTRO_SCENE_START25"] = "Tylko w te dobre noce. Nie straciła pani głowy, Merevinn. Potrzebujemy takich lekarzy."
texts["INTRO_SCENE_START26"] = "Doktorze Tovin, czy pan mi proponuje pracę?"
texts["INTRO_SCENE_START27"] = "Oddział badawczy, jutro o dziewiątej. Ale niech się pani najpierw z tym prześpi."
texts["INTRO_SCENE_START28"] = "Prześpię się z tym. Ale na dziewiątą niech pan lepiej nastawi czajnik."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! Przyszłaś. I to już w białym fartuchu, jak widzę."
texts["INTRO_LEVEL1_START2"] = "Dziękuję za wczorajszą noc, doktorze Tovin. Moja odpowiedź brzmi: tak, jeśli nadal pan mnie chce."
texts["INTRO_LEVEL1_START3"] = "O świcie powiedziałem profesor Ysalt. A nasz kierowca wrócił do domu tylko z przeziębieniem."
texts["INTRO_LEVEL1_START4"] = "No więc. Gotowa na pierwszy dzień na oddziale badawczym?"
texts["INTRO_LEVEL1_START5"] = "Dobrze. Twój miesiąc próbny zaczyna się dzisiaj. Ilsed, nasza oddziałowa, dopilnuje, żebyś nie wpadła w tarapaty."
texts["INTRO_LEVEL1_START6"] = "Tędy. I nie daj się zwieść temu holowi, to najcichsze miejsce w całym budynku."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "Oddział badawczy: cztery stoły, dwie kozetki i wiecznie za mało godzin w dobie."
texts["EP1_DAY1_DAY_START2"] = "Wszyscy patrzą na mnie, jakbym wiedziała, co robię."
texts["EP1_DAY1_DAY_START3"] = "Niech patrzą. Przywitaj każdego pacjenta, przeczytaj kartę, wyślij go tam, gdzie każe karta."
texts["EP1_DAY1_DAY_START4"] = "Ty pewnie jesteś nową lekarką! Jestem Ilsed, oddziałowa. Herbata o dziesiątej, plotki przez cały dzień."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Miło mi. Herbatę poproszę teraz, a plotki później."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "No, kochana, nikt nie wyszedł w gorszym stanie, niż przyszedł. Jak dla mnie to udany pierwszy dzień."
texts["EP1_DAY1_DAY_END2"] = "Wysłałam mężczyznę ze skręconym nadgarstkiem na kozetkę, żeby się zdrzemnął. Dwa razy."
texts["EP1_DAY1_DAY_END3"] = "I wypoczął jak nigdy w tym tygodniu. Następnym razem wyślij go do stołu."
texts["EP1_DAY1_DAY_END4"] = "Zapamiętam, doktorze Tovin. Stoły na nadgarstki, kozetki na drzemki."
texts["EP1_DAY1_DAY_END5"] = "Idź do domu, Merevinn. Wyśpij się. Otwieramy znowu o siódmej."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Słyszałaś? Doktor Tovin znowu spał w swoim gabinecie. Trzeci raz w tym miesiącu."
texts["EP1_DAY2_DAY_START2"] = "Nie ma domu, do którego mógłby wrócić?"
texts["EP1_DAY2_DAY_START3"] = "Podobno ma mieszkanie, kota i czajnik. Nas widuje częściej niż któreś z nich."
texts["EP1_DAY2_DAY_START4"] = "Jeśli skończyłyście z moim życiem prywatnym, to poczekalnia jest pełna."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Pomyliłam dziś dwie karty. Pan Gosswin o mało nie dostał opatrunku pana Ulvane'a."
texts["EP1_DAY2_DAY_END2"] = "„O mało” to tu najważniejsze słowa. Co zrobiłaś?"
texts["EP1_DAY2_DAY_END3"] = "Przeczytałam oba nazwiska dwa razy i przeprosiłam obu panów. Pan Gosswin się roześmiał."
texts["EP1_DAY2_DAY_END4"] = "W takim razie znasz już pierwszą zasadę tego oddziału: czytaj nazwisko dwa razy, a lecz jeden raz."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Chowajcie zapasowe ciasteczka, pan Norvel robi obchód z podkładką do notatek."
texts["EP1_DAY3_DAY_START2"] = "Dzień dobry. Doktor Merevinn, jak sądzę? Norvel, administrator. Łóżka, budżety i formularze."
texts["EP1_DAY3_DAY_START3"] = "Dzień dobry, panie Norvel. Czy już coś źle wypełniłam?"
texts["EP1_DAY3_DAY_START4"] = "Jeszcze nie. Ale pani miesiąc próbny kończy się dziesiątego dnia i tamten dyżur obejrzę osobiście."
texts["EP1_DAY3_DAY_START5"] = "Nie przejmuj się nim. Liczy też spinacze, a one jeszcze nigdy go nie zawiodły."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Dziesięć dni, żeby się wykazać. Na co on w ogóle patrzy?"
texts["EP1_DAY3_DAY_END2"] = "Ilu pacjentów przyjętych, czy są zadowoleni i czy formularze są wypełnione atramentem, nie ołówkiem. Głównie formularze."
texts["EP1_DAY3_DAY_END3"] = "Jest łagodniejszy, niż wygląda, kochana. Zeszłej wiosny płakał na pożegnaniu pielęgniarek."
texts["EP1_DAY3_DAY_END4"] = "To kupię pióro z prawdziwym atramentem. Dwa pióra."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Pracowity poranek. Wróciła pani Tessaly i ma swoje zdanie o naszej poczekalni."
texts["EP1_DAY4_DAY_START2"] = "Młoda damo, na tabliczce macie „Salonik pacjenta”. A ja liczę tam więcej niż jednego pacjenta."
texts["EP1_DAY4_DAY_START3"] = "Porozmawiam z tym, kto malował tabliczkę, pani Tessaly. A teraz co do tego kaszlu..."
texts["EP1_DAY4_DAY_START4"] = "To nie kaszel, pani doktor. To odchrząkiwanie, które trwa od trzech tygodni."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Pani Tessaly dała mi złotą gwiazdkę. Prawdziwą złotą gwiazdkę, prosto z torebki."
texts["EP1_DAY4_DAY_END2"] = "Uczyła doktora Tovina w szkole. Do dziś prostuje się na krześle, kiedy ona wchodzi."
texts["EP1_DAY4_DAY_END3"] = "Zostawiła mnie kiedyś po lekcjach za spóźnienie. Od tamtej pory nigdy się nie spóźniłem."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Doktorze Tovin, ma pan na sobie wczorajszy krawat. Był pan w ogóle w domu?"
texts["EP1_DAY5_DAY_START2"] = "Doszedłem do parkingu. Potem zadzwonili z nocnego oddziału. Kawy, proszę, nie pytań."
texts["EP1_DAY5_DAY_START3"] = "Położyłam mu koc w gabinecie. Będzie udawał, że go nie widział."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Dziś przez godzinę sama prowadziłaś stoły. Ja tylko patrzyłem."
texts["EP1_DAY5_DAY_END2"] = "Spał pan w fotelu przy oknie. Dwa razy sprawdzałam panu puls."
texts["EP1_DAY5_DAY_END3"] = "Dawałem odpocząć oczom. Oczy lekarza potrzebują więcej odpoczynku niż nogi."
texts["EP1_DAY5_DAY_END4"] = "To niech pan im da odpocząć dziś w domu. Zalecenie lekarskie, od nowej lekarki."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Plotka dnia: doktor Tovin ma młodszego brata, który poprawia nosy aktorom."
texts["EP1_DAY6_DAY_START2"] = "Naprawdę? Nigdy słowem nie wspomniał o rodzinie."
texts["EP1_DAY6_DAY_START3"] = "Bo mój brat mówi za nas dwóch. Pacjenci, pani doktor. Już."
texts["EP1_DAY6_DAY_START4"] = "To znaczy „tak”, kochana. Tak się czerwieni tylko wtedy, kiedy to prawda."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Pan Gosswin chce wracać do domu, do swoich krów. Powiedziałam: jeszcze jedna noc."
texts["EP1_DAY6_DAY_END2"] = "Jeszcze jedna noc, mówi! Moje krowy zapomną, jak wyglądam."
texts["EP1_DAY6_DAY_END3"] = "Krowy poczekają. Jego ciśnienie nie. Dobrze zdecydowałaś, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "Pierwszy raz mi pan to mówi."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Dzień próbek. Laboratorium chce mieć każdą probówkę odwirowaną i opisaną przed południem."
texts["EP1_DAY7_DAY_START2"] = "Opisałam każdą probówkę dwa razy. Nazwisko, data, łóżko. Uczę się."
texts["EP1_DAY7_DAY_START3"] = "Uważaj na wirówkę, kochana. Cały tydzień jęczy jak stary pies."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "O, słyszycie? Stanęła na amen, a w środku jeszcze sześć próbek!"
texts["EP1_DAY7_DAY_START5"] = "Zdejmij pokrywę, sprawdź pasek i uruchom ją znowu. Pacjenci nie mogą czekać na nową."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Luźny pasek i papierek po herbatniku. Nigdy nie byłam tak dumna ze śrubokręta."
texts["EP1_DAY7_DAY_END2"] = "Naprawianie to połowa roboty na tym oddziale. Na drugą połowę budżet nigdy nie starcza."
texts["EP1_DAY7_DAY_END3"] = "Żeby tylko pan Norvel tego nie usłyszał, bo każe jej naprawiać jeszcze kocioł."
texts["EP1_DAY7_DAY_END4"] = "Tylko jeśli podpisze mój raport atramentem."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "Piekarz z ulicy Młyńskiej przyniósł bułki dla całego oddziału. Pan Bramo, niech go Bóg błogosławi."
texts["EP1_DAY8_DAY_START2"] = "W zeszłym tygodniu zakręciło mu się w głowie w piekarni. Poprosiłem, żeby przyszedł na badania."
texts["EP1_DAY8_DAY_START3"] = "Rano wyglądał całkiem dobrze. Trochę blady, może. Cały w mące, to na pewno."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "Lampka mikroskopu zgasła, w samym środku morfologii!"
texts["EP1_DAY8_DAY_START5"] = "Zapasowa żarówka jest w drugiej szufladzie. Wymień ją i uważaj na palce, jest gorąca."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Są wyniki pana Bramo. Nic jasnego, i to mi się nie podoba. Miej go na oku."
texts["EP1_DAY8_DAY_END2"] = "Napiszę na tablicy: jeśli panu Bramo zakręci się w głowie, natychmiast wołać lekarza."
texts["EP1_DAY8_DAY_END3"] = "A pani Bramo mówi, że jeśli go wyleczymy, oddział przez rok będzie jadł jej ciasto."
texts["EP1_DAY8_DAY_END4"] = "To lepiej dobrze róbmy swoją robotę. Dobranoc wam obu."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Jutro pan Norvel będzie oglądał mój dyżur. Cztery razy przeczytałam notatki i nadal mnie mdli."
texts["EP1_DAY9_DAY_START2"] = "Zjedz coś, kochana. Nikt jeszcze niczego nie zdał na pusty żołądek."
texts["EP1_DAY9_DAY_START3"] = "On nie ocenia notatek. Patrzy, jak traktujesz ludzi. A to robisz dobrze."
texts["EP1_DAY9_DAY_START4"] = "To dlaczego ręce nie chcą mi przestać drżeć?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Tamtej deszczowej nocy też drżały ci ręce, a i tak wniosłaś człowieka do środka."
texts["EP1_DAY9_DAY_END2"] = "Zapomniałam o tym. Za bardzo martwiłam się formularzami."
texts["EP1_DAY9_DAY_END3"] = "Wyprasowałam ci fartuch i schowałam to chwiejące się krzesło. Do niczego się nie przyczepi."
texts["EP1_DAY9_DAY_END4"] = "Idź do domu, Merevinn. Wyśpij się. Jutro będę tuż obok ciebie."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Pan Norvel przyszedł, wszyscy! I przyniósł kwiaty do dyżurki pielęgniarek."
texts["EP1_DAY10_DAY_START2"] = "Dla pielęgniarek, na których stoi ten szpital. Ale dziś, siostro Ilsed, jestem tu służbowo."
texts["EP1_DAY10_DAY_START3"] = "Panie Norvel, oto doktor Merevinn. Dziesięć dni na moim oddziale, a pacjenci pytają właśnie o nią."
texts["EP1_DAY10_DAY_START4"] = "Czytałem. Dziś patrzę, pani doktor. Pod koniec dyżuru zdecyduję, czy pani zostaje."
texts["EP1_DAY10_DAY_START5"] = "To mam nadzieję, że dzień będzie spokojny, panie Norvel. Zrobię, co w mojej mocy."
texts["EP1_DAY10_DAY_START6"] = "Spokojny dzień, na tym oddziale? Po prostu rób to, co zawsze. Będę tuż obok."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Pani doktor... ręce mi się trzęsą... cały pokój wiruje..."
texts["EP1_DAY10_DAY_START8"] = "To pan Bramo. Zaczyna się atak. Zróbcie miejsce, wszyscy!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, ze mną. Pani Bramo, proszę się odsunąć. Trzymamy go."
texts["EP1_DAY10_DAY_START10"] = "Za każdym razem, gdy zacznie nim trząść, trzymaj go za ramiona, mocno, ale delikatnie, a ja podam zastrzyk."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Dobrze trzymasz, dziękuję. Zostań przy nim."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Już po wszystkim. Oddycha spokojnie i ataków już nie ma. Prześpi się do kolacji."
texts["EP1_DAY10_DAY_END2"] = "Dziękuję, dziękuję wam obojgu! Myślałam, że go straciłam, tam, na podłodze."
texts["EP1_DAY10_DAY_END3"] = "Proszę dziękować doktor Merevinn, pani Bramo. Trzymała go siedem razy i ani razu nie puściła."
texts["EP1_DAY10_DAY_END4"] = "Przyszedłem liczyć łóżka i czytać formularze. Nie spodziewałem się, że zobaczę coś takiego."
texts["EP1_DAY10_DAY_END5"] = "Pani miesiąc próbny kończy się dzisiaj, pani doktor. Mój raport jest gotowy. Chce go pani usłyszeć?"
texts["EP1_DAY10_DAY_END6"] = "Tak. Nie. Tak! Proszę, panie Norvel, zanim ugną się pode mną kolana."
texts["EP1_DAY10_DAY_END7"] = "Stanowisko lekarza rezydenta należy do pani, doktor Merevinn. Podpisane, opieczętowane i atramentem."
texts["EP1_DAY10_DAY_END8"] = "Witamy w zespole. I proszę porządnie wypełniać formularze. Będę patrzył."
