texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Od dziś działa skrzydło diagnostyczne: badania, rentgen i laboratorium pod jednym dachem."
texts["EP2_DAY11_DAY_START2"] = "A kto będzie pracował, pani profesor? Moje laboratorium od miesięcy błaga o dodatkową parę rąk."
texts["EP2_DAY11_DAY_START3"] = "A moje nowe kozetki rentgenowskie? Nie mogę być w dwóch gabinetach naraz, pani profesor!"
texts["EP2_DAY11_DAY_START4"] = "Doktor Merevinn zaczyna dziś rano w skrzydle. Dostanie całą pomoc, jakiej potrzebuje."
texts["EP2_DAY11_DAY_START5"] = "To niech na początek nosi moje próbki. Jestem pewien, że będzie zachwycona."
texts["EP2_DAY11_DAY_START6"] = "Doktorze Peskel. Doktor Merevinn nie jest niczyim gońcem. A teraz wszyscy do pracy."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "A więc to pani jest tą nową lekarką. Witam w moim laboratorium. Niczego nie dotykać na lewych stojakach."
texts["EP2_DAY11_DAY_START8"] = "Dzień dobry, doktorze Peskel. A co jest na lewych stojakach?"
texts["EP2_DAY11_DAY_START9"] = "Wszystko, co ważne. Tu bada się pacjentów, sprawdza ich próbki i przygotowuje im leki."
texts["EP2_DAY11_DAY_START10"] = "To ja będę ich badać, a pan zajmie się resztą. Myślę, że się dogadamy."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, kochana! Chodź zobaczyć: dwie nowiutkie kozetki rentgenowskie, i to ja nimi rządzę."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! Myślałam, że zostaniesz na oddziale badawczym."
texts["EP2_DAY11_DAY_START13"] = "Pani profesor przysłała mnie, żebym miała na ciebie oko. I na niego."
texts["EP2_DAY11_DAY_START14"] = "Słyszałem. Zdjęcia robi się na kozetkach, próbki trafiają do mnie i nikt nie dotyka moich etykiet."
texts["EP2_DAY11_DAY_START15"] = "Stoły do badań, kozetki rentgenowskie, laboratorium. Jasne. Proszę pierwszego pacjenta!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Czterdzieści próbek i ani jednej rozmazanej etykiety. Jestem... nie niezadowolony."
texts["EP2_DAY11_DAY_END2"] = "Czy to był komplement, doktorze Peskel?"
texts["EP2_DAY11_DAY_END3"] = "To była obserwacja. Proszę jej nie oprawiać w ramkę."
texts["EP2_DAY11_DAY_END4"] = "Nic milszego nikomu nie powiedział, odkąd stary mikroskop poszedł na emeryturę."
texts["EP2_DAY11_DAY_END5"] = "W takim razie przyjmuję. Jutro o tej samej porze, doktorze Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Punkt siódma. I proszę przynieść własny długopis. Mojego pani nie pożyczy."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Kto przestawił mój niebieski stojak? Niebieski stojak mieszka przy oknie. Zawsze mieszkał przy oknie."
texts["EP2_DAY12_DAY_START2"] = "To ja. Słońce grzało próbki, więc przeniosłam je w cień."
texts["EP2_DAY12_DAY_START3"] = "Słońce. Grzało. Moje próbki."
texts["EP2_DAY12_DAY_START4"] = "Liczy do dziesięciu, kochana. Robi tak zamiast powiedzieć, że masz rację."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Przeniosłem niebieski stojak w cień. Na stałe. Z własnych powodów."
texts["EP2_DAY12_DAY_END2"] = "Oczywiście, doktorze Peskel. Z bardzo mądrych powodów."
texts["EP2_DAY12_DAY_END3"] = "Słyszałem, że przemeblowujesz laboratorium Peskela, Merevinn. Odważna kobieta."
texts["EP2_DAY12_DAY_END4"] = "Jeden stojak, Tovin. Nie zwariowałam. Jak sobie radzi oddział badawczy beze mnie?"
texts["EP2_DAY12_DAY_END5"] = "Cicho. Za cicho. Pani Tessaly spytała, gdzie się podziała jej pani doktor, i zmarszczyła na mnie brwi."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Przy kozetce numer dwa jest pacjent, który nie chce się położyć. Pan Dorrin myśli, że rentgen gryzie."
texts["EP2_DAY13_DAY_START2"] = "Jeżdżę ciężarówkami, pani doktor. Ufam silnikom. A to coś nie ma nawet kierownicy."
texts["EP2_DAY13_DAY_START3"] = "Aparat zrobi jedno zdjęcie, panie Dorrin, szybciej niż mrugnięcie oka. Będę tuż za osłoną."
texts["EP2_DAY13_DAY_START4"] = "Szybciej niż mrugnięcie. No dobra. Ale butów nie zdejmuję."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Pan Dorrin ma tylko skręcony nadgarstek. Tak mocno uścisnął mi dłoń, że teraz ja potrzebuję prześwietlenia."
texts["EP2_DAY13_DAY_END2"] = "I zapytał, czy kozetka jest też w kolorze czerwonym. Żeby pasowała do jego ciężarówki."
texts["EP2_DAY13_DAY_END3"] = "Nic w tym skrzydle nie jest czerwone. W laboratorium czerwony oznacza, że coś się rozlało."
texts["EP2_DAY13_DAY_END4"] = "Zapisane: nic czerwonego. Zapisuję wszystkie pana zasady w notesiku, doktorze Peskel."
texts["EP2_DAY13_DAY_END5"] = "Dobrze. Zasada pierwsza: mojego notesiku też nikt nie dotyka."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Mały Kesby nie chce brać lekarstwa. Mówi, że smakuje jak stare skarpety."
texts["EP2_DAY14_DAY_START2"] = "Każde lekarstwo smakuje jak stare skarpety. Po tym się poznaje, że działa."
texts["EP2_DAY14_DAY_START3"] = "On ma siedem lat, doktorze Peskel. Nie dałoby się zrobić, żeby smakowało czymś przyjemniejszym?"
texts["EP2_DAY14_DAY_START4"] = "Jestem naukowcem, siostro Ilsed, a nie cukiernią. Proszę następnego pacjenta."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Smakuje truskawkami! Ten pan doktor z groźną miną zrobił je specjalnie dla mnie."
texts["EP2_DAY14_DAY_END2"] = "Doktorze Peskel, został pan po godzinach, żeby zrobić syrop truskawkowy dla jednego chłopca?"
texts["EP2_DAY14_DAY_END3"] = "Testowałem recepturę. Chłopiec akurat był w pobliżu. Nikomu ani słowa."
texts["EP2_DAY14_DAY_END4"] = "Za późno, złotko. Już wszystkim powiedziałam, a kuchnia prosi o przepis."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Dziś wieczorem impreza dla personelu, tu, w skrzydle, po ostatnim pacjencie! Fennick przyniesie swoje światła."
texts["EP2_DAY15_DAY_START2"] = "Fennick? Ten pan Fennick, który w zeszłym miesiącu leżał na kozetce numer jeden?"
texts["EP2_DAY15_DAY_START3"] = "Ten sam. Wyleczyliśmy mu biodro i od tamtej pory za darmo prowadzi nasze imprezy."
texts["EP2_DAY15_DAY_START4"] = "Jeśli choć jedna serpentyna zbliży się do moich stojaków, impreza się kończy. Mówię to z miłością."
texts["EP2_DAY15_DAY_START5"] = "Pierwszy raz słyszę, jak mówi pan słowo „miłość”, doktorze Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! Imprezie potrzeba tancerki, a dziś to pani nią jest."
texts["EP2_DAY15_DAY_END2"] = "Ja? Ledwo nadążam za rytmem pikania rentgena."
texts["EP2_DAY15_DAY_END3"] = "Proszę patrzeć na podłogę. Kiedy rząd się zaświeci, proszę stawać na polach w kolejności, w jakiej błyszczą!"
texts["EP2_DAY15_DAY_END4"] = "Cudownie! Oczy na następny rząd."
texts["EP2_DAY15_DAY_END5"] = "O to chodzi! Ma pani talent!"
texts["EP2_DAY15_DAY_END6"] = "Bolą mnie stopy, ale od miesięcy tak się nie śmiałam."
texts["EP2_DAY15_DAY_END7"] = "No, kto następny? Doktorze Peskel, widziałem, jak pan przytupywał!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Doktorze Peskel, w zeszłym miesiącu to skrzydło zużyło czterysta probówek. Czterysta."
texts["EP2_DAY16_DAY_START2"] = "A w tym zużyje pięćset, panie Norvel. Pacjenci upierają się, żeby mieć krew."
texts["EP2_DAY16_DAY_START3"] = "Doktor Merevinn, może pomoże pani doktorowi Peskelowi stać się odrobinę oszczędniejszym."
texts["EP2_DAY16_DAY_START4"] = "Zrobię, co mogę, panie Norvel. Ale nikomu nie będę wydzielać krwi."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "Znalazłam w piwnicy skrzynkę probówek. Tysiąc dwieście sztuk, wszystkie starsze ode mnie."
texts["EP2_DAY16_DAY_END2"] = "Szkło się nie psuje. Pani doktor, uratowała pani mój budżet, a może i moje nerwy."
texts["EP2_DAY16_DAY_END3"] = "Tysiąc dwieście probówek za darmo. Wspomnę o tym w raporcie."
texts["EP2_DAY16_DAY_END4"] = "To wielka pochwała, kochana. W raportach wspomina o bardzo niewielu rzeczach."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Dziś na kozetkach tłok. Pół miasta poślizgnęło się na oblodzonych schodach przy targu."
texts["EP2_DAY17_DAY_START2"] = "To czeka nas mnóstwo zdjęć do odczytania. Doktorze Peskel, negatoskop już się nagrzał?"
texts["EP2_DAY17_DAY_START3"] = "Negatoskop jest stary, humorzasty i niezastąpiony. Całkiem jak ja."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "Negatoskop mruga! Na tych kliszach nie odróżnię kości od cienia."
texts["EP2_DAY17_DAY_START5"] = "Proszę stuknąć w lewy róg, potem sprawdzić wtyczkę. Stanowczo. On reaguje na stanowczość."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Naprawiła go pani, ani razu nie uderzając. Ja biję go od jedenastu lat."
texts["EP2_DAY17_DAY_END2"] = "Wtyczka się obluzowała. Wystarczyło ją wcisnąć z powrotem."
texts["EP2_DAY17_DAY_END3"] = "Jedenaście lat, doktorze Peskel! Przy herbacie wszystkim opowiem."
texts["EP2_DAY17_DAY_END4"] = "Siostro Ilsed, jeśli drogie są pani kozetki rentgenowskie, przy herbacie nie powie pani nikomu."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Na tej próbce napisano: pani Elbet, łóżko cztery. Pani Elbet wyszła do domu we wtorek."
texts["EP2_DAY18_DAY_START2"] = "O nie. To z łóżka piątego, napisałam złe nazwisko. Zaraz pobiorę nową."
texts["EP2_DAY18_DAY_START3"] = "Proszę. I następnym razem proszę czytać nazwisko dwa razy. Zdaje się, że ktoś już panią tego uczył."
texts["EP2_DAY18_DAY_START4"] = "Tovin, drugiego dnia. Przepraszam. To się więcej nie powtórzy."
texts["EP2_DAY18_DAY_START5"] = "Każdemu zdarza się raz. Mnie zdarzyło się dwa razy. Tylko proszę nie mówić siostrze Ilsed."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Pani doktor, złociutka! Wróciłam z ciasteczkami dla tego mądrego pana z laboratorium."
texts["EP2_DAY18_DAY_END2"] = "Nie jestem niczyim panem z laboratorium. Ale ciasteczka przyjmę. Dla nauki."
texts["EP2_DAY18_DAY_END3"] = "Uśmiecha się pan, doktorze Peskel."
texts["EP2_DAY18_DAY_END4"] = "To przez światło. Negatoskop świeci bardzo jasno, odkąd pani go naprawiła."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Doktorze Peskel, doktor Merevinn. W tym miesiącu to skrzydło przyjęło więcej pacjentów niż jakiekolwiek inne."
texts["EP2_DAY19_DAY_START2"] = "Dziękuję, pani profesor. Większość zasługi należy oczywiście do laboratorium."
texts["EP2_DAY19_DAY_START3"] = "Oczywiście. A reszta?"
texts["EP2_DAY19_DAY_START4"] = "Reszta należy do Merevinn. Jest szybka, jest staranna i zostawia moje stojaki w spokoju."
texts["EP2_DAY19_DAY_START5"] = "Nazwał mnie Merevinn. Ilsed, słyszałaś? Powiedział do mnie po imieniu!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Słyszałam, kochana. Całe skrzydło słyszało. Pan Dorrin klaskał z kozetki numer dwa."
texts["EP2_DAY19_DAY_END2"] = "To było przejęzyczenie. Jutro znowu będzie pani nową lekarką."
texts["EP2_DAY19_DAY_END3"] = "Oczywiście, doktorze Peskel. Dobranoc, doktorze Peskel. Do jutra, doktorze Peskel."
texts["EP2_DAY19_DAY_END4"] = "Peskel powiedział ci po imieniu? Pracuję tu dwadzieścia lat, a on wciąż mówi na mnie „ten wysoki”."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Ostatni dyżur sezonu! Merevinn, co to za wielka torba pod twoim biurkiem?"
texts["EP2_DAY20_DAY_START2"] = "Nic! Pacjenci, Ilsed. Mnóstwo pacjentów. O, właśnie idzie następny."
texts["EP2_DAY20_DAY_START3"] = "Jeśli w tej torbie jest coś lepkiego, ma się trzymać metr od moich stojaków."
texts["EP2_DAY20_DAY_START4"] = "Nic lepkiego, doktorze Peskel. No, prawie nic."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Zanim ktokolwiek pójdzie do domu, chwileczkę! Przyniosłam coś dla każdego z was."
texts["EP2_DAY20_DAY_END2"] = "Prezenty? W moim laboratorium? Jeśli w grę wchodzi brokat, wychodzę."
texts["EP2_DAY20_DAY_END3"] = "Żadnego brokatu, obiecuję. Dzięki wam to skrzydło stało się dla mnie domem. Pozwólcie, że podziękuję każdemu po kolei."
texts["EP2_DAY20_DAY_END4"] = "Szalik! Teraz przeciągi w moim laboratorium nie są mi straszne."
texts["EP2_DAY20_DAY_END5"] = "Własny kubek, po czterdziestu latach. Przy dobrym kubku noc krótsza."
texts["EP2_DAY20_DAY_END6"] = "Książka. Dziękuję, doktor Merevinn. Przeczytam ją w pociągu."
texts["EP2_DAY20_DAY_END7"] = "Roślinka, dla mnie? Nie zmarnuję jej, obiecuję! Jak często trzeba ją podlewać?"
texts["EP2_DAY20_DAY_END8"] = "Moja ulubiona herbata! Ty naprawdę wszystko zauważasz, kochana."
texts["EP2_DAY20_DAY_END9"] = "Dziękuję wam wszystkim za sezon, którego nie zapomnę."
texts["EP2_DAY20_DAY_END10"] = "Nie, Merevinn, to my dziękujemy. A teraz do domu, zanim znajdę pani jakąś próbkę do zaniesienia."
