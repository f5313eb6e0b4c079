texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "No i jesteśmy, oddział dziecięcy. Obaj tutejsi lekarze mają grypę, a wszystkie łóżka są zajęte."
texts["EP3_DAY1_DAY_START2"] = "Wszystkie łóżka? Tovin, nigdy nie leczyłam nikogo niższego niż mój łokieć."
texts["EP3_DAY1_DAY_START3"] = "Dzieci to po prostu pacjenci, którzy mówią ci prawdę. Głośno i zwykle przed śniadaniem."
texts["EP3_DAY1_DAY_START4"] = "Głośna prawda przed śniadaniem. Dobrze. Dam radę. Chyba."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Dzień dobry, kochana! Plastry po lewej, pęsety po prawej i uważaj na łóżka cztery i pięć."
texts["EP3_DAY1_DAY_START6"] = "Dlaczego? Co jest w łóżkach cztery i pięć?"
texts["EP3_DAY1_DAY_START7"] = "My! Spadliśmy z tego samego drzewa tego samego dnia."
texts["EP3_DAY1_DAY_START8"] = "Ja spadłem pierwszy, a on wylądował na mnie. Teraz mamy takie same ręce."
texts["EP3_DAY1_DAY_START9"] = "Koniec skakania, wy dwaj. O, słyszysz? Wszystkie dzwonki na oddziale naraz!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Każdy dzwonek na oddziale, wszystkie naraz! Czy tu zawsze tak jest?"
texts["EP3_DAY1_DAY_START11"] = "Tylko wtedy, gdy ktoś naciśnie wszystkie po drodze z toalety."
texts["EP3_DAY1_DAY_START12"] = "To nie my. To on."
texts["EP3_DAY1_DAY_START13"] = "To szop! Jest tu szop i to on dzwonił. Słowo daję."
texts["EP3_DAY1_DAY_START14"] = "Szop. No jasne. Dopiszę go do listy pacjentów."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Widzę, że jeszcze stoisz. Jak minął pierwszy dzień wśród maluchów?"
texts["EP3_DAY1_DAY_END2"] = "Czterdzieści plastrów, sześć drzazg i szop, którego widzieli tylko chłopcy."
texts["EP3_DAY1_DAY_END3"] = "Szop? Powiedz Ilsed, a do kolacji będzie o tym wiedział cały szpital."
texts["EP3_DAY1_DAY_END4"] = "Pani doktor? Przyjdzie pani jutro? Nowi lekarze nigdy nie wracają."
texts["EP3_DAY1_DAY_END5"] = "Będę tu jutro z samego rana, Pirro. Obiecuję."
texts["EP3_DAY1_DAY_END6"] = "To idź do domu i się wyśpij. Obietnica dana dziecku wiąże najmocniej ze wszystkich."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Wróciła pani! Mówiłam panu Królikowi, że pani wróci, a on mi nie wierzył."
texts["EP3_DAY2_DAY_START5"] = "Dzień dobry, panie Króliku. Jak się dziś miewa noga twojej właścicielki?"
texts["EP3_DAY2_DAY_START6"] = "Swędzi pod gipsem, akurat tam, gdzie nie sięgnę. To najgorsza rzecz na świecie."
texts["EP3_DAY2_DAY_START7"] = "Czy swędzenie to coś złego, pani doktor? Czytałem, że może oznaczać różne rzeczy."
texts["EP3_DAY2_DAY_START8"] = "Oznacza, że kość się zrasta. To dobra wiadomość, która akurat bardzo denerwuje."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Tata Pirry zadał mi dziś jedenaście pytań. Liczyłam na palcach."
texts["EP3_DAY2_DAY_END2"] = "Mnie zadał czternaście. Chyba wygrywam."
texts["EP3_DAY2_DAY_END3"] = "Bądź dla niego łagodna, kochana. Żona pracuje daleko stąd, a on radzi sobie sam."
texts["EP3_DAY2_DAY_END4"] = "To jutro niech mi zada piętnaście, a ja odpowiem na każde."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, łóżko numer cztery zawaliło się w nocy. Płasko na podłodze, jak naleśnik."
texts["EP3_DAY3_DAY_START2"] = "Łóżka nie zawalają się same. Prawda?"
texts["EP3_DAY3_DAY_START3"] = "Zawalają się, jak się sprawdza, czy nadają się na trampolinę."
texts["EP3_DAY3_DAY_START4"] = "Nie nadają się. Sprawdziliśmy. Możemy dostać nowe?"
texts["EP3_DAY3_DAY_START5"] = "Żadnych nowych łóżek. Usiądźcie na tamtych krzesłach, a ja to naprawię. I bez skakania."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Gotowe. Łóżko jak nowe, a została mi tylko jedna śrubka."
texts["EP3_DAY3_DAY_START7"] = "Niech pani zatrzyma śrubkę, pani doktor. Zapasowa śrubka w kieszeni oszczędzi nocy na podłodze."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Pani doktor, tak mi przykro z powodu łóżka. Zeszłego lata w domu połamali dwa. I szopę."
texts["EP3_DAY3_DAY_END2"] = "Po prostu się nudzą. Znudzeni chłopcy zrobią trampolinę ze wszystkiego."
texts["EP3_DAY3_DAY_END3"] = "Kiedy będę mogła zabrać ich do domu? Babcia zrobiła im na drutach takie same swetry."
texts["EP3_DAY3_DAY_END4"] = "W przyszłym tygodniu, jeśli ręce będą się dalej zrastać, a meble przetrwają."
texts["EP3_DAY3_DAY_END5"] = "Możemy zabrać łóżko do domu? Już prawie znowu sprężynuje."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, kto się dobrał do ciastek w szafce z zabawkami? Wszędzie okruchy."
texts["EP3_DAY4_DAY_START2"] = "Nie ja, kochana. Chłopcy przysięgają, że to znowu ich szop."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Chwileczkę. Pod łóżko numer siedem właśnie wbiegło coś z pręgowanym ogonem."
texts["EP3_DAY4_DAY_START4"] = "A nie mówiliśmy? Mówiliśmy! Nikt nam nigdy nie wierzy!"
texts["EP3_DAY4_DAY_START5"] = "Najbardziej lubi ciastka czekoladowe. Dokarmialiśmy go."
texts["EP3_DAY4_DAY_START6"] = "Dokarmialiście? Nasz gość wraca na dwór, a potem zamienię z wami dwoma słówko."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Pani pręgowany przyjaciel wszedł przez okno w pralni. Naprawiłem zasuwkę."
texts["EP3_DAY4_DAY_END2"] = "Dziękuję, Obrecu. Muszę przeprosić chłopców. Przez cały czas mówili prawdę."
texts["EP3_DAY4_DAY_END3"] = "Dzieci zwykle mówią prawdę, pani doktor. To dorosłych trzeba mieć na oku."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, szybko! Młodszy brat jest cały w czerwonych plamach, od stóp do głów!"
texts["EP3_DAY5_DAY_START2"] = "Gorączka? Kaszel? Bolą go oczy? Opowiedz mi wszystko, powoli."
texts["EP3_DAY5_DAY_START3"] = "Gorączki nie wyczułam. Ale plamy, kochana, dziesiątki plam! A jeśli to odra?"
texts["EP3_DAY5_DAY_START4"] = "To zachowujemy ostrożność. Parawany wokół łóżka numer pięć, maseczki i wymaz do laboratorium."
texts["EP3_DAY5_DAY_START5"] = "Przyszedłem osobiście, bo Ilsed zadzwoniła do mnie cztery razy w dwie minuty. Proszę dać ten wymaz."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Wymaz czysty, żadnej odry. A te plamy, Merevinn, to czerwony flamaster."
texts["EP3_DAY5_DAY_END2"] = "Chcieliśmy zobaczyć, czy dostanie więcej budyniu, jak będzie wyglądał na chorego."
texts["EP3_DAY5_DAY_END3"] = "Przez flamaster kazałam założyć maseczki pół oddziału! Serce wciąż wali mi jak bęben."
texts["EP3_DAY5_DAY_END4"] = "Lepszy fałszywy alarm niż prawdziwy. Ale od teraz wy dwaj rysujecie na papierze."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Złe wieści, kochana. Dzwonił magik, który miał przyjść na przyjęcie. Zasypało go na górskiej drodze."
texts["EP3_DAY6_DAY_START2"] = "Ale dzieci przez cały tydzień mówiły tylko o nim. Pirra zrobiła mu nawet kartkę."
texts["EP3_DAY6_DAY_START3"] = "Magik już przyszedł? Ćwiczę swoją zdumioną minę."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Podobno przyjęcie tutaj potrzebuje magika. Nie jestem magikiem. Jestem chemikiem."
texts["EP3_DAY6_DAY_START5"] = "Proszę uważnie patrzeć. Jedna kropla i woda robi się niebieska. Potem zielona. Potem różowa."
texts["EP3_DAY6_DAY_START6"] = "To magia! Jeszcze raz! I tak już zawsze!"
texts["EP3_DAY6_DAY_START7"] = "To chemia. No dobrze. Dziś wieczorem to magia."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "Był pan wspaniały, doktorze Peskel. Pirra chce, żeby Wielki Peskel przychodził co tydzień."
texts["EP3_DAY6_DAY_END2"] = "Proszę pisnąć o tym choć słowo w laboratorium, a pani próbki zaginą na miesiąc."
texts["EP3_DAY6_DAY_END3"] = "Pana sekret jest ze mną bezpieczny. I z trzydziestką dzieci, ich rodzicami i Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Pa, Wielki Peskelu! Następnym razem niech pan przyniesie ten różowy!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Dziś masz nockę, kochana. Zapowiadają burzę, więc nikt nie zmruży oka."
texts["EP3_DAY7_DAY_START2"] = "Wzięłam termos z herbatą i książkę z bajkami na dobranoc. Jestem gotowa na wszystko."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Pani doktor? Grzmot obudził pana Królika i teraz nie może zasnąć."
texts["EP3_DAY7_DAY_START4"] = "To mam dla niego prawdziwą historię. Pewnej deszczowej nocy przy dystrybutorach zemdlał pewien pan..."
texts["EP3_DAY7_DAY_START5"] = "...a dziewczyna, która zatrzymała się zatankować, pomogła zmęczonemu staremu lekarzowi wnieść go do środka."
texts["EP3_DAY7_DAY_START6"] = "Tovin! Jest trzecia w nocy. Poszedłeś do domu o szóstej."
texts["EP3_DAY7_DAY_START7"] = "Poszedłem. W domu było za cicho. Przyniosłem kakao dla trojga i królika."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "A ten pan z deszczu wyzdrowiał?"
texts["EP3_DAY7_DAY_END2"] = "Wyzdrowiał. A dziewczyna, która mu pomogła, pracuje teraz w szpitalu."
texts["EP3_DAY7_DAY_END3"] = "Śpij dobrze, Pirro. Tovin, idź do domu. Tym razem naprawdę."
texts["EP3_DAY7_DAY_END4"] = "Tak jest, pani doktor. Zaraz po kakao."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "Dziś zdejmują gips, prawda? Nie spałem. Przyniosłem listę."
texts["EP3_DAY8_DAY_START2"] = "Czy będzie bolało? Czy noga będzie chuda? Czy może jeździć na rowerze? Punkt czwarty też jest o rowerze."
texts["EP3_DAY8_DAY_START3"] = "Tato, przynosisz mi wstyd przy panu Króliku."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Nie będzie bolało, przez jakiś czas będzie chudsza, a rower tak, za kilka tygodni."
texts["EP3_DAY8_DAY_START5"] = "Ostrożnie, skarbie. Jeden krok, tylko jeden. Trzymaj panią doktor Merevinn za rękę."
texts["EP3_DAY8_DAY_START6"] = "Patrzcie, chodzę! Tylko nie mówcie nic panu Królikowi. Chcę mu zrobić niespodziankę."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Pani doktor, nie wiem, jak pani dziękować. I przepraszam za te wszystkie pytania."
texts["EP3_DAY8_DAY_END2"] = "Nigdy niech pan nie przeprasza za pytania. Pyta pan, bo ją pan kocha. To pana zadanie."
texts["EP3_DAY8_DAY_END3"] = "I niech pan nie waży się przestać. Połowa ojców, których spotykam, nie zadaje ani jednego."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "To już dziś, pani doktor. Babcia czeka w samochodzie z tymi samymi swetrami."
texts["EP3_DAY9_DAY_START2"] = "Narysowaliśmy pani obrazek. To pani, to szop, a to łóżko."
texts["EP3_DAY9_DAY_START3"] = "I musimy coś powiedzieć. To my nacisnęliśmy wszystkie dzwonki. Co do jednego."
texts["EP3_DAY9_DAY_START4"] = "Wiedziałam! Dziękuję, że mi powiedzieliście. To wymagało odwagi."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Pani doktor! Pani pręgowany przyjaciel śpi w koszu na pranie, na czystych ręcznikach."
texts["EP3_DAY9_DAY_START6"] = "Niech pan go nie skrzywdzi! Może wypuścimy go w parku, przy stawie?"
texts["EP3_DAY9_DAY_START7"] = "Skrzywdzić? To najlepiej odżywione zwierzę w mieście. Sam go tam zaniosę."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Do widzenia, pani doktor Merevinn! Niech pani pożegna od nas szopa!"
texts["EP3_DAY9_DAY_END2"] = "Możemy wrócić, jak spadniemy z innego drzewa?"
texts["EP3_DAY9_DAY_END3"] = "Nie będziecie już spadać z żadnych drzew. Dziękuję, pani doktor, za wszystko."
texts["EP3_DAY9_DAY_END4"] = "Zapraszam w odwiedziny, kiedy tylko zechcecie. Tylko już bez złamanych rąk, proszę."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Doktor Merevinn. Lekarze tego oddziału wracają jutro ze zwolnienia."
texts["EP3_DAY10_DAY_START2"] = "Już? To znaczy, to wspaniała wiadomość. Jutro. Jasne."
texts["EP3_DAY10_DAY_START3"] = "Oddział donosi, że ciężko pani pracowała i zachowała spokój. Nawet podczas odry."
texts["EP3_DAY10_DAY_START4"] = "Flamastrowej odry, pani profesor. Wolałabym, żeby mnie z tego nie zapamiętano."
texts["EP3_DAY10_DAY_START5"] = "Zapamiętają panią z całej reszty. Proszę dobrze skończyć dyżur. A teraz do pracy."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Tata mówi, że dziś też idę do domu. Przyjdzie pani do mnie na herbatę?"
texts["EP3_DAY10_DAY_START7"] = "Jeśli tata się zgodzi. Na pewno będzie miał gotową listę pytań."
texts["EP3_DAY10_DAY_START8"] = "Pan Królik chce zostać z panią. Mówi, że ktoś musi się panią opiekować."
texts["EP3_DAY10_DAY_START9"] = "Jest twój, Pirro. Powiedz mu, żeby opiekował się tobą, a ja jakoś sobie poradzę."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Zanim pójdziesz: dzieci zrobiły ci kartkę. Podpisały się wszystkie. Niektóre dwa razy."
texts["EP3_DAY10_DAY_END2"] = "„Dla pani doktor Merevinn, która uwierzyła nam w szopa”. Och, zaraz się rozpłaczę."
texts["EP3_DAY10_DAY_END3"] = "Tylko nie na kartkę, drugiej takiej nie dostaniesz. Gotowa wracać, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "Do dorosłych? Oni więcej narzekają i mniej rysują po oknach."
texts["EP3_DAY10_DAY_END5"] = "Lekarze oddziału mówią, że zostawiłaś im tylko tyle roboty, żeby usiąść. Brawo."
texts["EP3_DAY10_DAY_END6"] = "Pani doktor, proszę zaczekać! Pan Królik się żegna. Jest mu trochę smutno, ale jest dzielny."
texts["EP3_DAY10_DAY_END7"] = "Powiedz mu, że ja też jestem dzielna. I żadnego wspinania się na drzewa, ani ty, ani on."
texts["EP3_DAY10_DAY_END8"] = "Chodź, Merevinn. Reszta szpitala czeka, a moja kolacja też."
texts["EP3_DAY10_DAY_END9"] = "Żegnaj, oddziale dziecięcy. Dziękuję, że nauczyłeś mnie wierzyć w szopy."
