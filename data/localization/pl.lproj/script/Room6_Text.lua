texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! Dostałam twoją wiadomość. Co się stało? Chodzi o Tovina?"
texts["EP5_DAY1_DAY_START2"] = "O nową salę rehabilitacji, kochana. Coś tam pika, a ktoś krzyczy."
texts["EP5_DAY1_DAY_START3"] = "A tym, kto krzyczy, jest doktor Tovin."
texts["EP5_DAY1_DAY_START4"] = "No oczywiście. Dwa tygodnie po wstaniu z łóżka i już psuje nowy sprzęt."
texts["EP5_DAY1_DAY_START5"] = "Weylin odwrócił się tylko na chwilę, żeby przynieść ręczniki."
texts["EP5_DAY1_DAY_START6"] = "A kiedy się obrócił, doktor Tovin stał już na nowej bieżni i kręcił pokrętłem."
texts["EP5_DAY1_DAY_START7"] = "Aż do najwyższej prędkości, kochana, żeby udowodnić, że jest w formie. Teraz nie sięga do przycisku, nie chce puścić poręczy i woła ciebie."
texts["EP5_DAY1_DAY_START8"] = "A pan Gosswin chciał mu pomóc i zaczepił szlafrokiem o drabinki. Teraz utknęli obaj, a cała sala się gapi."
texts["EP5_DAY1_DAY_START9"] = "To moja wina! Zostawiłem zatrzask bezpieczeństwa na ławce. Pobiegnę przodem, pani doktor, wiem, gdzie jest duży czerwony wyłącznik!"
texts["EP5_DAY1_DAY_START10"] = "Biegnijcie, oboje! I Merevinn, kochana, jak go już zdejmiesz, nie krzycz na niego. Dopiero dwa tygodnie temu wstał z łóżka. Chociaż gdybyś trochę pokrzyczała, nikt by cię nie winił."
texts["EP5_DAY1_DAY_START11"] = "Przepraszam, doktorze Peskel, nasza kawa musi poczekać. Weylin, pokaż mi ten wyłącznik! Tovin, trzymaj się, już biegniemy!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Wyłączone! Doktorze Tovin, może pan już puścić poręcze. Powoli. Proszę."
texts["EP5_DAY1_DAY_START13"] = "Miałem wszystko pod kontrolą. Sprawdzałem tylko prędkość maksymalną. Dla nauki."
texts["EP5_DAY1_DAY_START14"] = "Szedłeś tyłem, Tovin. Weylin, pomóż panu Gosswinowi wyplątać się z drabinek, a potem otwórzmy salę jak należy."
texts["EP5_DAY1_DAY_START15"] = "Witajcie w sali rehabilitacji! Rowerki, drabinki, maty i ja. Ruszamy się, wszyscy!"

-- After the shift: the hall's first day.
texts["EP5_DAY1_DAY_END1"] = "Pierwszy dzień za nami! Nikt nie upadł. No, po dziewiątej nikt nie upadł."
texts["EP5_DAY1_DAY_END2"] = "Proszę odnotować, że zrobiłem wszystkie ćwiczenia. Dwa razy, bo za pierwszym razem Weylin źle policzył."
texts["EP5_DAY1_DAY_END3"] = "Dobrze policzyłem, doktorze Tovin. Opuścił pan cztery."
texts["EP5_DAY1_DAY_END4"] = "Opuściłeś, Tovin. Widziałam. Jutro robisz wszystkie i żadnych maszyn bez Weylina."
texts["EP5_DAY1_DAY_END5"] = "Tak jest, pani doktor. Zrobiłaś się strasznie apodyktyczna, odkąd postanowiłaś zostać."
texts["EP5_DAY1_DAY_END6"] = "Ktoś musi. Idź odpocząć. To polecenie twojej lekarki."
texts["EP5_DAY1_DAY_END7"] = "Pani doktor, mogę o coś zapytać? Skąd pani wiedziała, co robić tamtej nocy, kiedy on upadł?"
texts["EP5_DAY1_DAY_END8"] = "Nie wiedziałam, nie do końca. Moje ręce pamiętały, czego mnie nauczył. Dobranoc, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin's plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Rozpisałem panu plan, doktorze Tovin! Dwanaście ćwiczeń, w kolorach. Zielone są fajne."
texts["EP5_DAY2_DAY_START2"] = "Żadne nie są fajne. Stąd widzę tę wielką gumową piłkę."
texts["EP5_DAY2_DAY_START3"] = "Piłka jest do równowagi! Dlaczego po długim leżeniu traci się równowagę? Zawsze mnie to ciekawiło."
texts["EP5_DAY2_DAY_START4"] = "Mięśnie zapominają, Weylin, a ucho wewnętrzne też. Tovin, najpierw zielone. Proszę."
texts["EP5_DAY2_DAY_START5"] = "Proszę. Teraz ona mówi do mnie proszę. Kiedyś to ja mówiłem proszę."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Pani doktor Merevinn! Zdjęli mi gips! Weylin mówi, że muszę codziennie chodzić na tej nodze."
texts["EP5_DAY2_DAY_START7"] = "Pirra! No popatrz tylko na siebie! Odkąd wyszłaś, oddział dziecięcy nie jest już taki sam."
texts["EP5_DAY2_DAY_START8"] = "Czy ten pan to pani dziadek? Chodzi wolniej niż ja. Założę się, że pierwsza dobiegnę do okna."
texts["EP5_DAY2_DAY_START9"] = "Przyjmuję zakład, młoda damo. Przegrany robi dziesięć przysiadów więcej."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Wygrałam! Wygrałam! On musi zrobić dziesięć przysiadów!"
texts["EP5_DAY2_DAY_END2"] = "Dałem jej wygrać. Nie zapisuj tego, Weylin. Nie waż się tego zapisywać."
texts["EP5_DAY2_DAY_END3"] = "Już zapisane, doktorze Tovin. Na zielono."
texts["EP5_DAY2_DAY_END4"] = "Dziesięć przysiadów, Tovin. Ja policzę. Na głos."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Braciszku! Przyniosłem winogrona, świeży ręcznik i lusterko, żebyś widział, jak świetnie ci idzie."
texts["EP5_DAY3_DAY_START2"] = "Widzę, jak mi idzie. Pocę się na rowerze, który nigdzie nie jedzie."
texts["EP5_DAY3_DAY_START3"] = "Doktorze Haskel, może pan też spróbuje rowerka? Odwiedzającym wolno!"
texts["EP5_DAY3_DAY_START4"] = "W tych spodniach? No cóż, dla rodziny. Jak trudne to może być?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Moje nogi! Merevinn, nie czuję nóg! Czy to normalne?"
texts["EP5_DAY3_DAY_START6"] = "Zupełnie normalne po trzech minutach na najcięższym oporze. Weylin, zmniejsz go."
texts["EP5_DAY3_DAY_START7"] = "Ha! Och, to boli. Nie śmiałem się tak, odkąd poślizgnąłem się na lodzie."
texts["EP5_DAY3_DAY_START8"] = "Pani doktor, od śmiechu boli go w piersi? To źle? Mam zatrzymać doktora Haskela?"
texts["EP5_DAY3_DAY_START9"] = "To tylko gojące się mięśnie, Weylin. Śmiech to dobre ćwiczenie. Trzymaj Haskela na tym rowerku."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Przyszedłem cię pocieszyć, a ty przez całe popołudnie śmiałeś się ze mnie."
texts["EP5_DAY3_DAY_END2"] = "I pocieszyłeś mnie, mały. Przyjdź znowu w czwartek. I weź te spodnie."
texts["EP5_DAY3_DAY_END3"] = "Pierwszy raz od tygodni słyszę, jak się śmiejesz, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Nie przyzwyczajaj się. Jutro znowu będę zrzędził. Muszę dbać o reputację."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Nowość na dziś: deska do balansowania! Stajesz na niej, ona się chwieje, a ty nie spadasz. Patrzcie!"
texts["EP5_DAY4_DAY_START2"] = "Ojej... ojej! Nic mi nie jest! Nic mi nie jest. Nikt tego nie widział."
texts["EP5_DAY4_DAY_START3"] = "Wszyscy to widzieli. Mamy na porodówce też to widziały."
texts["EP5_DAY4_DAY_START4"] = "Nic ci się nie stało, Weylin? Nie? To może Tovin pokaże ci, jak to się robi."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Wyniki krwi doktora Tovina. Zrobiłem je dwa razy, bo nie ufam dobrym wiadomościom."
texts["EP5_DAY4_DAY_START6"] = "I?"
texts["EP5_DAY4_DAY_START7"] = "Serce mu się goi. Szybciej niż maniery. Proszę mu nie mówić, że zszedłem tu osobiście."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "To był Peskel? Tu, na dole, z dala od swoich stojaków? Sprawa musi być poważna."
texts["EP5_DAY4_DAY_END2"] = "Sprawa jest dobra, Tovin. Masz najlepsze wyniki od czasu upadku."
texts["EP5_DAY4_DAY_END3"] = "To spróbuję deski. Stań blisko, pani doktor. Nie za blisko. Akurat."
texts["EP5_DAY4_DAY_END4"] = "Cała minuta bez chwiania, pani doktor! Minuta! Zapisuję to na ścianie!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "Profesor Ysalt schodzi tu z panem Norvelem, kochana. Poskładaj ręczniki, szybko!"
texts["EP5_DAY5_DAY_START2"] = "Doktor Merevinn. Zarząd chce wiedzieć, czy ta sala jest warta swoich rowerków."
texts["EP5_DAY5_DAY_START3"] = "Sześć rowerków, dwa zestawy drabinek i jedna gumowa piłka. Piłki nie było w moim budżecie."
texts["EP5_DAY5_DAY_START4"] = "Piłka to prezent od doktora Haskela, panie Norvel. Chciałby pan spróbować?"
texts["EP5_DAY5_DAY_START5"] = "Nie chciałbym. Proszę kontynuować. Będę obserwował."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Młody człowieku! Doszedłem do okna i z powrotem bez balkonika. Niech pan powie pani profesor!"
texts["EP5_DAY5_DAY_START7"] = "Widzę, panie Gosswin. Brawo."
texts["EP5_DAY5_DAY_START8"] = "Wnuk mówi, że chodzę jak pingwin. Ale jak szybki pingwin, proszę zauważyć."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "Sala zostaje, doktor Merevinn. Rowerki też. Pan Norvel jest zadowolony."
texts["EP5_DAY5_DAY_END2"] = "Nie posunąłbym się aż do słowa zadowolony. Ale piłka może zostać."
texts["EP5_DAY5_DAY_END3"] = "Usiadł na piłce, kiedy myślał, że nikt nie patrzy, kochana. Widziałam, jak podskakiwał."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Nikomu nie mów. No... może powiedz Tovinowi. Poprawi mu to humor na cały dzień."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Pani doktor, doktor Tovin nie chce wstać z łóżka. Mówi, że ćwiczenia nie mają sensu."
texts["EP5_DAY6_DAY_START2"] = "Daj mi z nim porozmawiać. A ty zajmij się resztą, Weylin. Dobrze ci to wychodzi."
texts["EP5_DAY6_DAY_START3"] = "Trzydzieści lat biegałem po tych korytarzach. A teraz nie wejdę na trzy stopnie bez odpoczynku."
texts["EP5_DAY6_DAY_START4"] = "Trzy tygodnie temu nie mogłeś usiąść. Nauczyłeś mnie czytać kartę pacjenta, Tovin. Przeczytaj swoją."
texts["EP5_DAY6_DAY_START5"] = "...Idzie w górę. Powoli. No dobrze. Podaj mi laskę. I moją godność, jeśli ją gdzieś zobaczysz."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Robi je! Wszystkie zielone i dwa niebieskie! Cokolwiek mu pani powiedziała, zadziałało!"
texts["EP5_DAY6_DAY_START7"] = "Nie wiwatuj, chłopcze. Robię je tylko po to, żeby ona przestała tak na mnie patrzeć."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Co do dzisiejszego ranka. Byłem okropnym pacjentem."
texts["EP5_DAY6_DAY_END2"] = "Byłeś. Zawsze jesteś. Jutro spróbuj być odrobinę mniej okropnym."
texts["EP5_DAY6_DAY_END3"] = "Mówisz jak ja. Nie wiem, czy mi się to podoba."
texts["EP5_DAY6_DAY_END4"] = "Podoba ci się. Tylko nie chcesz tego powiedzieć."

-- Day 7: room6_7
-- Before the shift: Ilsed's latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Słyszałaś, kochana? Widziano, jak Weylin kupuje kwiaty. Dwa dni z rzędu!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, nie wszystko jest romansem. Może on po prostu lubi kwiaty."
texts["EP5_DAY7_DAY_START3"] = "Są dla sali! Rośliny pomagają ludziom zdrowieć, czytałem o tym. To prawda, pani doktor?"
texts["EP5_DAY7_DAY_START4"] = "Na pewno nie zaszkodzą. Postaw je tam, gdzie pacjenci będą je widzieć, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Niech pani patrzy, pani doktor! Bez kul! I umiem skakać na jednej nodze. Proszę patrzeć!"
texts["EP5_DAY7_DAY_START6"] = "Ostrożnie, młoda damo. Skakanie to już wyższa szkoła jazdy. Ja jestem dopiero przy chodzeniu."
texts["EP5_DAY7_DAY_START7"] = "Nauczę pana. Robi się tak. Nie, tak! Źle pan to robi."

-- After the shift: Pirra's last day.
texts["EP5_DAY7_DAY_END1"] = "No dobrze, jeden bukiet był dla dziewczyny ze stołówki. Tylko niech pani nie mówi siostrze Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed wiedziała o tym przed tobą."
texts["EP5_DAY7_DAY_END3"] = "To mój ostatni dzień. Jutro wracam do szkoły. Zapamięta mnie pan, dziadku doktorze?"
texts["EP5_DAY7_DAY_END4"] = "Nikt nie zapomina kogoś, kto go pokonał w wyścigu do okna. Zmykaj. Tylko chodem, nie skokami."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Dzień dobry, pani doktor. Kolana mówią mi, jaka będzie pogoda, a dziś kazały mi zejść tutaj."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Niech pan siada na rowerek obok doktora Tovina! Zrobicie wyścig!"
texts["EP5_DAY8_DAY_START3"] = "Powoli i wytrwale, chłopcze. Stary wóz dojedzie. Szybki zgubi koło."
texts["EP5_DAY8_DAY_START4"] = "Obrec, powtarzasz to, odkąd tu pracuję."
texts["EP5_DAY8_DAY_START5"] = "I mam rację, odkąd pan tu pracuje, panie doktorze."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Nie podniosę nogi na ten stopień, panie doktorze. Jestem za stary na stopnie."
texts["EP5_DAY8_DAY_START7"] = "Bzdura. Niech pan patrzy. Najpierw laska, potem zdrowa noga, potem ta druga. Teraz pan."
texts["EP5_DAY8_DAY_START8"] = "Udało się! Stary doktor mi pokazał i udało mi się!"

-- After the shift: Weylin's secret.
texts["EP5_DAY8_DAY_END1"] = "Dziś znowu uczyłeś, Tovin. Widziałam cię z panem Gosswinem."
texts["EP5_DAY8_DAY_END2"] = "Tak? Stare nawyki. Było mi dobrze. Czułem się jak w pracy."
texts["EP5_DAY8_DAY_END3"] = "Lekarz, który uczy, to lekarz, który zdrowieje. Tak mówiła moja matka, a ona szorowała te podłogi."
texts["EP5_DAY8_DAY_END4"] = "Pani doktor, mogę zdradzić pani sekret? Ćwiczy bez laski, kiedy myśli, że nikogo nie ma."

-- Day 9: room6_9
-- Before the shift: Tovin's secret walks.
texts["EP5_DAY9_DAY_START1"] = "Weylin mi powiedział. Chodzisz bez laski, Tovin. Po kryjomu."
texts["EP5_DAY9_DAY_START2"] = "Ten chłopak niczego nie umie zachować dla siebie. Tak. Dziesięć kroków, potem dwadzieścia. Wczoraj całą długość sali."
texts["EP5_DAY9_DAY_START3"] = "Całą długość? Czemu mi nie powiedziałeś?"
texts["EP5_DAY9_DAY_START4"] = "Bo chciałem podejść do ciebie i zrobić ci niespodziankę. A teraz wszystko zepsułaś."
texts["EP5_DAY9_DAY_START5"] = "To nie psujmy jej pozostałym. Jutro, po dyżurze, przy nich wszystkich."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Niespodzianka? Jutro? Tort zostaw mnie, kochana. I girlandy."
texts["EP5_DAY9_DAY_START7"] = "Przyniosę kwiaty. Duże. I bardzo się postaram nie płakać. Nie uda mi się."
texts["EP5_DAY9_DAY_START8"] = "Tak się denerwuję, że mogę spaść z deski do balansowania. Znowu."
texts["EP5_DAY9_DAY_START9"] = "Czyli jutro mam wyglądać na zdumionego? Ćwiczę już tę minę w laboratorium."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Jeszcze jedna próba, Weylin. Cała sala, tam i z powrotem. Nie pomagaj mi."
texts["EP5_DAY9_DAY_END2"] = "Nie będę. Tylko pójdę obok pana. Bardzo blisko. Z wyciągniętymi rękami."
texts["EP5_DAY9_DAY_END3"] = "Udało mu się, Weylin. Tam i z powrotem, i ani razu nie spojrzał pod nogi."
texts["EP5_DAY9_DAY_END4"] = "Oczywiście, że nie. Patrzyłem na drzwi. Jutro wejdzie przez nie cały szpital."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Girlandy wiszą, tort na stole, a wszyscy zachowują się wzorowo! No, prawie wszyscy."
texts["EP5_DAY10_DAY_START2"] = "Będę się zachowywał wzorowo, jak skończę ćwiczenia. Ostatnie, Weylin. Niech się liczą."
texts["EP5_DAY10_DAY_START3"] = "Zwykły dzień, moi drodzy. Najpierw pacjenci, niespodzianka potem. Zaczynamy."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Pani doktor, wczoraj doszedłem na przystanek autobusowy i z powrotem. Żona się popłakała. A potem kazała mi przejść jeszcze raz."
texts["EP5_DAY10_DAY_START5"] = "To cudownie, panie Gosswin. Proszę tak dalej, co tydzień trochę dalej."
texts["EP5_DAY10_DAY_START6"] = "Wszyscy idą, kochana. Nawet profesor Ysalt. I ma broszkę. Broszkę!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "Ostatni pacjent poszedł do domu. Drzwi zamknięte? Wszyscy są? Doktorze Tovin, kiedy pan będzie gotów."
texts["EP5_DAY10_DAY_END2"] = "Wszyscy są? Peskel, odłóż tę próbkę i stań przy Haskelu."
texts["EP5_DAY10_DAY_END3"] = "Wziąłem ją na wypadek, gdyby to się przeciągnęło. Teraz widzę, że to był błąd."
texts["EP5_DAY10_DAY_END4"] = "Ciii! Wstaje! Och, już płaczę, a on jeszcze nie zrobił kroku."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Potrzymaj moją laskę, proszę. Nie będzie mi potrzebna."
texts["EP5_DAY10_DAY_END6"] = "Jesteś pewien? Jestem tuż obok, Tovin. Nie dam ci upaść."
texts["EP5_DAY10_DAY_END7"] = "Nigdy nie dałaś. W tym rzecz. A teraz odsuń się. Dalej. Aż pod same drzwi."
texts["EP5_DAY10_DAY_END8"] = "Lewa noga... prawa noga... Niech pan nie patrzy w dół, doktorze Tovin, niech pan patrzy na nią!"
texts["EP5_DAY10_DAY_END9"] = "Równo jak stary zegar. No, idzie."
texts["EP5_DAY10_DAY_END10"] = "Widziałam niemowlęta, które stawiały pierwsze kroki z mniejszym zamieszaniem, Tovin. Ale niewiele z większą odwagą."
texts["EP5_DAY10_DAY_END11"] = "Połowa. Ta sala jest dłuższa, niż wygląda. Kto ją zbudował taką długą?"
texts["EP5_DAY10_DAY_END12"] = "Zarząd, doktorze Tovin. Była w budżecie. Proszę iść dalej."
texts["EP5_DAY10_DAY_END13"] = "Spokojnie, doktorze Tovin. Bez pośpiechu. Mamy cały wieczór."
texts["EP5_DAY10_DAY_END14"] = "Jeszcze dziesięć kroków. Dziewięć. Udaje ci się. Osiem..."
texts["EP5_DAY10_DAY_END15"] = "Nie licz za mnie, pani doktor. Jeszcze umiem liczyć. Siedem, sześć, pięć..."
texts["EP5_DAY10_DAY_END16"] = "Cztery, trzy, dwa..."
texts["EP5_DAY10_DAY_END17"] = "Jeden! Och, doszedł! Doszedł, kochana!"
texts["EP5_DAY10_DAY_END18"] = "Cała sala i ani jednego zachwiania. Oddaj moją laskę Weylinowi, Merevinn. Dla następnego upartego staruszka."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Przeszedłeś. Naprawdę przeszedłeś."
texts["EP5_DAY10_DAY_END20"] = "Braciszku! Chodź tu! Nie, ja przyjdę do ciebie. Na dziś dość się nachodziłeś."
texts["EP5_DAY10_DAY_END21"] = "Dla porządku: ani przez chwilę nie wątpiłem. Zrobiłem tylko parę notatek na wypadek, gdybym się mylił."
texts["EP5_DAY10_DAY_END22"] = "Doktorze Tovin. Kiedy będzie pan gotów, i ani dnia wcześniej, pański oddział będzie na pana czekał."
texts["EP5_DAY10_DAY_END23"] = "Dziękuję, pani profesor. Wrócę. Wolniej niż dawniej i szybciej, niż Merevinn by chciała."
texts["EP5_DAY10_DAY_END24"] = "Formularze na pański powrót mam już przygotowane. Tylko jedenaście stron."
texts["EP5_DAY10_DAY_END25"] = "Tylko nie znowu ta ankieta! Niech ktoś schowa temu panu długopis."
texts["EP5_DAY10_DAY_END26"] = "Dobry dzień, ten dzisiejszy. Nieważne, jak się upada, ważne, jak się potem wstaje."
texts["EP5_DAY10_DAY_END27"] = "Tort, wszyscy. Weylin, odłóż ten nóż, zanim zrobisz sobie krzywdę."
texts["EP5_DAY10_DAY_END28"] = "Pani doktor, jeszcze jedno pytanie? Myśli pani, że zostanie tu pani na dobre?"
texts["EP5_DAY10_DAY_END29"] = "Myślę, że tak, Weylin. Zatrzymałam się tu pewnej deszczowej nocy, żeby zatankować, i znalazłam was wszystkich."
texts["EP5_DAY10_DAY_END30"] = "Zobaczyła człowieka leżącego przy dystrybutorze i zatrzymała się, choć mogła pojechać dalej. Wtedy wiedziałem, że jest lekarką."
texts["EP5_DAY10_DAY_END31"] = "Przestańcie, przestańcie, nie mogę już płakać, skończyły mi się chusteczki!"
texts["EP5_DAY10_DAY_END32"] = "Proszę wziąć moją. Jest sterylna. Tylko proszę nikomu nie mówić, że noszę zapasową."
texts["EP5_DAY10_DAY_END33"] = "W takim razie toast. Za doktora Tovina, znowu na własnych nogach, i za doktor Merevinn, która została."
texts["EP5_DAY10_DAY_END34"] = "Za doktora Tovina i Merevinn! I za resztę z nas, że ich oboje znosimy."
texts["EP5_DAY10_DAY_END35"] = "Dziękuję, Merevinn. Za dystrybutor, za oddziały, za podłogę na korytarzu. Za wszystko."
texts["EP5_DAY10_DAY_END36"] = "Dziękuję, Tovin. Znalazłeś mnie w deszczową noc, a ja znalazłam swój dom. No, kto chce tortu?"
