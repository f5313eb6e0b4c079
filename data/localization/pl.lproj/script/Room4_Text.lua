texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Dziesięć po ósmej. Merevinn zaczyna dziś rano w klinice dermatologii, a nigdzie jej nie widać."
texts["EP4_DAY31_DAY_START2"] = "Przepraszam, przepraszam! Autobus zjechał po lodzie do połowy wzgórza. Ominęło mnie coś?"
texts["EP4_DAY31_DAY_START3"] = "Dzień dobry, Tovin! I dzień dobry komuś, kto bardzo przypomina Tovina."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, to Haskel, mój młodszy brat, szef naszej kliniki dermatologii. Bądź dla niego cierpliwa."
texts["EP4_DAY31_DAY_START5"] = "Młodszy? Za to przystojniejszy, braciszku. Zachwycony, pani doktor. Tyle o pani słyszałem."
texts["EP4_DAY31_DAY_START6"] = "Dzień dobry, Haskel. Pańska fryzura dotarła tu całą minutę przed panem."
texts["EP4_DAY31_DAY_START7"] = "Zazdrość fatalnie działa na cerę, Peskel. Mogę pana wcisnąć we wtorek."
texts["EP4_DAY31_DAY_START8"] = "Klinika dermatologii! Chętnie ją zobaczę. Czy to same kremy i lustra?"
texts["EP4_DAY31_DAY_START9"] = "Profesor Ysalt chce, żebyś spędziła tam ten miesiąc. Haskelowi trzeba lekarza, który powie mu „nie”. Powiesz?"
texts["EP4_DAY31_DAY_START10"] = "Nikt mi nie mówi „nie”. Proszę za mną, pani doktor! Moja klinika czeka, a jest olśniewająca."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Oto ona! Fotele laserowe, lustra i najlepszy stół do krioterapii w kraju."
texts["EP4_DAY31_DAY_START12"] = "Wszystko tak lśni. A kim są pacjenci?"
texts["EP4_DAY31_DAY_START13"] = "Ludźmi, którzy chcą wyglądać jak najlepiej. I paroma, którzy chcą po prostu znowu wyglądać jak dawniej."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "Fotel laserowy wygładza blizny i przebarwienia. Ustawić, wycelować i nigdy się nie spieszyć."
texts["EP4_DAY31_DAY_START15"] = "A ten stół, z którego spływa mgła?"
texts["EP4_DAY31_DAY_START16"] = "Ciekły azot. Brodawki i znamiona wymrożone w kilka sekund. Proszę uważać na palce."
texts["EP4_DAY31_DAY_START17"] = "Witaminy przy oknie, a lustro na samym końcu, żeby mogli podziwiać moje dzieło."
texts["EP4_DAY31_DAY_START18"] = "Pana dzieło?"
texts["EP4_DAY31_DAY_START19"] = "Nasze dzieło. No dobrze. Głównie moje."
texts["EP4_DAY31_DAY_START20"] = "Doktorze Haskel! Dziś rano znalazłem na czole nową zmarszczkę. Głęboką!"
texts["EP4_DAY31_DAY_START21"] = "Panie Ulvane, co poniedziałek nowa zmarszczka. Doktor Merevinn, zerknie pani?"
texts["EP4_DAY31_DAY_START22"] = "Obawiam się, że to odcisk poduszki. Do obiadu zniknie."
texts["EP4_DAY31_DAY_START23"] = "A oto cała poranna lista naraz! Pani doktor, na stanowiska!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Nadążyła pani! Mój poprzedni asystent o dziesiątej chował się już w szafie z pościelą."
texts["EP4_DAY31_DAY_START25"] = "Niewiele brakowało, a bym do niego dołączyła. Kim była ta pani z zabandażowanymi dłońmi?"
texts["EP4_DAY31_DAY_START26"] = "To Yselle, kucharka, poparzona w pożarze kuchni. Nigdy nie prosi o lustro, pyta tylko, kiedy znowu utrzyma patelnię."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "No i? Mój brat namówił cię już na nowy nos?"
texts["EP4_DAY31_DAY_END2"] = "Jeszcze nie. Proponował dwa razy, a raz podbródek."
texts["EP4_DAY31_DAY_END3"] = "Ma zręczne ręce, braciszku, i mówi prawdę. Gdzie ty ją znalazłeś?"
texts["EP4_DAY31_DAY_END4"] = "Na stacji benzynowej, w deszczu. Polecam."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "To teraz jesteś w klinice dermatologii, kochana? Wiedziałaś, że Haskel był raz w telewizji?"
texts["EP4_DAY32_DAY_START2"] = "Wspominał. Cztery razy, przed obiadem."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, moja droga! Jeszcze sześć zabiegów i te blizny znikną. Ani śladu, obiecuję."
texts["EP4_DAY32_DAY_START4"] = "To miłe, panie doktorze. Ale czy palce znowu będą się zginać? Nie mogę utrzymać noża."
texts["EP4_DAY32_DAY_START5"] = "Mogę zobaczyć? Proszę zacisnąć pięść, powoli, na ile się da."
texts["EP4_DAY32_DAY_START6"] = "Tylko tyle. Dwadzieścia lat gotuję, a teraz nie pokroję cebuli."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle nie pytała o ślady. Pytała o palce."
texts["EP4_DAY32_DAY_END2"] = "Palce przyjdą same. Najpierw musi znowu wyglądać jak dawniej."
texts["EP4_DAY32_DAY_END3"] = "Myślę, że wolałaby znowu czuć się jak dawniej."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Katastrofa! Układ chłodzący się przegrzewa, a pan Ulvane ma przyjść za pięć minut!"
texts["EP4_DAY33_DAY_START2"] = "Niech pan pozwoli, że zerknę. Proszę potrzymać latarkę i przestać się wachlować."
texts["EP4_DAY33_DAY_START3"] = "Coś się stało? Mogę przyjść później. Mogę przychodzić codziennie, jeśli trzeba."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Luźny kabel z tyłu. Proszę, układ chłodzący jak nowy."
texts["EP4_DAY33_DAY_START5"] = "Pani naprawia też maszyny? Braciszek nigdy mi tego nie mówił!"
texts["EP4_DAY33_DAY_START6"] = "Naprawiałam łóżko na oddziale dziecięcym. Z maszynami jest łatwiej. Nie skaczą."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Doktorze Haskel, nowa pani doktor mówi, że mam idealne czoło. Jest pewna?"
texts["EP4_DAY33_DAY_END2"] = "Ona zawsze jest pewna, panie Ulvane. To w niej najbardziej irytujące."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "Burza w nocy zabrała prąd, pani doktor. Agregat działa, ale pani maszyny się dąsają."
texts["EP4_DAY34_DAY_START2"] = "Wszystkie? Fotele, stoły do krioterapii, nawet lustra?"
texts["EP4_DAY34_DAY_START3"] = "Co do jednej. I proszę uważać na schody przed wejściem. Lód jak szkło, a soli mi zabrakło."
texts["EP4_DAY34_DAY_START4"] = "Sześć stanowisk! Pani naprawi wszystkie sześć, a ja dotrzymam towarzystwa lustrom. One znają mnie najlepiej."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Udało się! Każda maszyna mruczy, a ja nie złamałem ani jednego paznokcia."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Sól wreszcie przyszła. Posypałem schody dwa razy, ale zamarzają szybciej, niż nadążam."
texts["EP4_DAY34_DAY_END2"] = "Powie pan Tovinowi, żeby chodził bocznymi drzwiami? On nigdy nie patrzy pod nogi."
texts["EP4_DAY34_DAY_END3"] = "I nigdy nie patrzył, od trzydziestu lat. Lód najpierw znajduje tych, co się spieszą, pani doktor."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "Profesor Ysalt przychodzi na kontrolę kliniki. Szybko, polerować lustra!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Doktorze Haskel. Jedenaście luster i troje pacjentów czekających od ósmej. Słucham wyjaśnień."
texts["EP4_DAY35_DAY_START3"] = "Lustra są częścią leczenia, pani profesor. Pacjent musi zobaczyć efekt."
texts["EP4_DAY35_DAY_START4"] = "Pacjenta trzeba najpierw przyjąć. Doktor Merevinn, pani zdanie?"
texts["EP4_DAY35_DAY_START5"] = "Mniej luster i jeszcze jeden fotel, pani profesor. A stół do krioterapii mógłby stanąć przy oknie."
texts["EP4_DAY35_DAY_START6"] = "Do czwartku. A teraz oboje do pracy."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Jedenaście luster. Policzyła je. Kto liczy lustra?"
texts["EP4_DAY35_DAY_END2"] = "Ktoś, u kogo troje pacjentów czeka od ósmej. Pomogę je panu wynieść."
texts["EP4_DAY35_DAY_END3"] = "Niech mi pani zostawi choć jedno. Mężczyzna musi sprawdzać fryzurę."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Yselle dziś wraca. Haskel, czy moglibyśmy najpierw zająć się jej palcami, a potem śladami?"
texts["EP4_DAY36_DAY_START2"] = "Laser zmiękcza bliznę, a miękka blizna się rozciąga. No dobrze. Niech mi pani pokaże, o co chodzi."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Zmiękczyć, potem rozciągnąć. Yselle, proszę ściskać tę piłeczkę dziesięć razy dziennie."
texts["EP4_DAY36_DAY_START4"] = "Jak przy wyrabianiu ciasta. Och! Proszę spojrzeć, pięść zacisnęła się trochę mocniej niż w zeszłym tygodniu."
texts["EP4_DAY36_DAY_START5"] = "Naprawdę! Jeszcze raz, moja droga. I jeszcze. Mniejsza o ślady, chcę zobaczyć tę pięść."
texts["EP4_DAY36_DAY_START6"] = "Nigdy wcześniej pan nie mówił „mniejsza o ślady”, panie doktorze."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Leczyłem lustro, a nie kobietę. Tylko proszę nie mówić braciszkowi, że to powiedziałem."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Pani doktor Merevinn! Pamięta pani moich chłopców. Po tamtym drzewie ten ma bliznę na brodzie."
texts["EP4_DAY37_DAY_START2"] = "Ręce już nam się zrosły. Mama chce usunąć bliznę, a ja chcę ją zatrzymać. Jest super."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Pokaż. Czysta kreska, ładnie zagojona. W trzech wizytach mogę sprawić, że zniknie."
texts["EP4_DAY37_DAY_START4"] = "Ale wtedy nikt by nie wiedział, że spadłem z drzewa. Prosto na brata."
texts["EP4_DAY37_DAY_START5"] = "Panie doktorze, co pan o tym myśli? Proszę być ze mną szczerym."
texts["EP4_DAY37_DAY_START6"] = "Szczerze? To jego broda i jego historia. Jeśli mu nie przeszkadza, zostawiłbym ją w spokoju."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "To niesprawiedliwe. Ja też chcę bliznę!"
texts["EP4_DAY37_DAY_END2"] = "Czy ja właśnie wyperswadowałem pacjentowi zabieg? Merevinn, chyba jestem chory."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Braciszek miał w tym tygodniu trzy nocne dyżury. Myśli, że nie wiem."
texts["EP4_DAY38_DAY_START2"] = "Jest szary na twarzy, Merevinn. Mnie nie słucha. Nigdy nie słuchał."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Jestem tylko przejazdem. Nie patrzcie tak na mnie, oboje."
texts["EP4_DAY38_DAY_START4"] = "Usiądź na pięć minut, braciszku. Tylko tyle. Pięć."
texts["EP4_DAY38_DAY_START5"] = "Jak usiądę, to już nie wstanę. Zachowuj się, mały."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "W szkole wołali na mnie „Pryszcz”. Braciszek odprowadzał mnie tam codziennie, dopóki nie przestali."
texts["EP4_DAY38_DAY_END2"] = "A teraz pomaga pan ludziom czuć się dobrze we własnej twarzy. To piękny powód."
texts["EP4_DAY38_DAY_END3"] = "Proszę mnie nie doprowadzać do łez. Twarz mi wtedy idzie w plamy, a jestem szefem kliniki dermatologii."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Przyniosłam coś dla pana. Upiekłam to wczoraj wieczorem, własnymi rękami."
texts["EP4_DAY39_DAY_START2"] = "Ciasto! Yselle, sama je pani zrobiła? Trzymała pani miskę, łyżkę, wszystko?"
texts["EP4_DAY39_DAY_START3"] = "Wszystko. Jest trochę krzywe, ale sama je pokroiłam. Pierwszy raz od pożaru."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Nie płaczę. To azot. Mgła wpada do oczu."
texts["EP4_DAY39_DAY_START5"] = "Stół do krioterapii jest wyłączony, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Postanowiłem, że moje zmarszczki dodają mi powagi. Mogę dalej przychodzić w poniedziałki? Na ciasto?"
texts["EP4_DAY39_DAY_START7"] = "Panie Ulvane, może pan przychodzić w poniedziałki, jak długo pan zechce. Z ciastem albo bez."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "Ślady wciąż są, panie doktorze. Nie przeszkadzają mi. Są teraz częścią mnie."
texts["EP4_DAY39_DAY_END2"] = "W takim razie wykonaliśmy swoją pracę. Dziękuję, że mnie pani tego nauczyła, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Pani ostatni dzień w mojej klinice. Przyniosłem pani prezent. Nie, to nie lustro."
texts["EP4_DAY40_DAY_START2"] = "Lekarska torba? Haskel, jest piękna. I ma na sobie moje imię."
texts["EP4_DAY40_DAY_START3"] = "Braciszek mówił, że jego torba pękła w deszczu. Pani nie pęknie nigdy."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Przyszedłem odprowadzić Merevinn z powrotem na główne oddziały. Gotowa?"
texts["EP4_DAY40_DAY_START5"] = "Nie. Idź sobie. Zatrzymuję ją."
texts["EP4_DAY40_DAY_START6"] = "Nie możesz jej zatrzymać. Ja ją pierwszy znalazłem."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Ostrożnie, Tovin! Nie po schodach od frontu, to sam lód!"
texts["EP4_DAY40_DAY_END2"] = "Chodzę po tych schodach od trzydziestu lat. Znam każdy z... ojej!"
texts["EP4_DAY40_DAY_END3"] = "Doktor Tovin upadł! Niech ktoś szybko przyjdzie! Nie ruszajcie go!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, nie ruszaj się. Patrz na mnie. Gdzie boli?"
texts["EP4_DAY40_DAY_END5"] = "Biodro. I duma. Szczerze mówiąc, głównie biodro."
texts["EP4_DAY40_DAY_END6"] = "Braciszku! Mówiłem ci, żebyś chodził bocznymi drzwiami! Mówiłem ci to sto razy!"
texts["EP4_DAY40_DAY_END7"] = "Chyba nie jest złamane, ale mocno stłuczone. Potrzebne są nosze i prześwietlenie."
texts["EP4_DAY40_DAY_END8"] = "Doktorze Tovin. Jest pan na zwolnieniu, dopóki biodro się nie zagoi. Tygodnie, nie dni."
texts["EP4_DAY40_DAY_END9"] = "Tygodnie? Ale kto zajmie się szpitalem?"
texts["EP4_DAY40_DAY_END10"] = "Szpital radził sobie, zanim pan się urodził, doktorze Tovin. Poradzi sobie i teraz."
texts["EP4_DAY40_DAY_END11"] = "Posiedzę przy nim tej nocy. I jutro. I schowam mu kluczyki do samochodu."
texts["EP4_DAY40_DAY_END12"] = "Wiecie, poślizgnąłem się celowo. Miałem ochotę odpocząć. Nikomu nie mówcie."
texts["EP4_DAY40_DAY_END13"] = "Wracaj do zdrowia, Tovin. Bez ciebie szpital będzie się wydawał ogromny."
