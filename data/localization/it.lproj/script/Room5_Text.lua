texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Lei dev'essere la dottoressa Merevinn. Io sono Ostrand, l'ostetrica. Attenta a quella culla, morde le caviglie."
texts["EP5_DAY41_DAY_START2"] = "Piacere. Ilsed mi ha detto che ha fatto nascere mezza città."
texts["EP5_DAY41_DAY_START3"] = "Più di mezza, tesoro. Ha fatto nascere me, i miei due figli e il sindaco."
texts["EP5_DAY41_DAY_START4"] = "Il sindaco era il più rumoroso. Lo è ancora. Dunque: i letti lungo il muro, la bilancia vicino alla porta."
texts["EP5_DAY41_DAY_START5"] = "Che pace dopo la clinica dermatologica. Nessuno che mi chieda di rimpicciolirgli il naso."
texts["EP5_DAY41_DAY_START6"] = "Pace fino alle dieci. Poi arrivano le mamme, e ognuna ha una domanda."
texts["EP5_DAY41_DAY_START7"] = "Notizie del dottor Tovin, tesoro? Dicono che non lascia nemmeno che la vicina gli porti la minestra."
texts["EP5_DAY41_DAY_START8"] = "Un biglietto. Anca bene. Ghiaccio maleducato. Lavorate sodo. Per Tovin, è una lettera lunga."
texts["EP5_DAY41_DAY_START9"] = "Tovin è stato il peggior paziente che questo reparto abbia mai avuto, ed era solo in visita."
texts["EP5_DAY41_DAY_START10"] = "Non stare in pensiero per lui, tesoro. Sta' in pensiero per l'ecografo. È più vecchio di me."
texts["EP5_DAY41_DAY_START11"] = "L'ecografo ci mostra il bambino. Gel, sonda, e ci si muove piano, come se si accarezzasse un gatto."
texts["EP5_DAY41_DAY_START12"] = "E i tappetini in quell'angolo? Sono per i pisolini del personale?"
texts["EP5_DAY41_DAY_START13"] = "Sono per lo yoga. Respirazione e allungamento per le mamme. Lo condurrà con me."
texts["EP5_DAY41_DAY_START14"] = "Io? Condurre lo yoga? Arrivo a malapena a toccarmi le ginocchia."
texts["EP5_DAY41_DAY_START15"] = "Nemmeno le mamme, tesoro. È proprio questo il bello."
texts["EP5_DAY41_DAY_START16"] = "Qui ogni mamma viene pesata, visitata e ascoltata. Nel mio reparto nessuno aspetta da solo."
texts["EP5_DAY41_DAY_START17"] = "Pesata, visitata, ascoltata, mai sola. Me lo ricorderò."
texts["EP5_DAY41_DAY_START18"] = "Io sarò al banco con i moduli. Chiama se qualcosa suona quando non dovrebbe."
texts["EP5_DAY41_DAY_START19"] = "E ora, il suo primo compito. I Varrado sono sulle sedie d'attesa. Primo figlio, prima visita."
texts["EP5_DAY41_DAY_START20"] = "Porti la signora Varrado alla bilancia, poi a un letto. Il marito la seguirà. Da vicino."
texts["EP5_DAY41_DAY_START21"] = "Alla bilancia, poi a un letto. Ce la posso fare."
texts["EP5_DAY41_DAY_START22"] = "Vai, tesoro. E sorridi al marito. Sembra lì lì per svenire."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "È normale che lei sia così calma, dottoressa? Io non dormo da marzo."
texts["EP5_DAY41_DAY_START24"] = "Normalissimo. Uno dei due deve restare calmo, e di solito è quella che porta il bambino."
texts["EP5_DAY41_DAY_START25"] = "Ha ridipinto la cameretta tre volte. Gialla, poi verde, poi di nuovo gialla."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Niente male per un primo giorno. Nessuno è svenuto, nemmeno il signor Varrado."
texts["EP5_DAY41_DAY_END2"] = "Stasera porto la minestra al dottor Tovin, che gli piaccia o no."
texts["EP5_DAY41_DAY_END3"] = "Digli che il reparto sente la sua mancanza. No, aspetta. Digli che ho tutto sotto controllo."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado's first scan.
texts["EP5_DAY42_DAY_START1"] = "Stamattina prima ecografia della signora Varrado. La sonda la tiene lei, dottoressa. Io tengo il signor Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, sonda, piano... Ecco. Quel piccolo tremolio è il battito."
texts["EP5_DAY42_DAY_START3"] = "Oh! È velocissimo! Deve essere così veloce?"
texts["EP5_DAY42_DAY_START4"] = "Più veloce del suo, e più lento di quello di suo marito in questo momento. Tutto perfetto."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Ho stampato l'immagine quaranta volte. Mia madre ne ha già una sul frigo."
texts["EP5_DAY42_DAY_END2"] = "Il dottor Tovin si è mangiato tutta la mia minestra, tesoro. Poi ha detto che taglio le carote troppo grosse."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Tappetini stesi, mamme in attesa, e oggi la lezione la conduce lei, dottoressa."
texts["EP5_DAY43_DAY_START2"] = "Mi sono esercitata ieri sera. Due volte. Sono caduta dal divano una volta sola."
texts["EP5_DAY43_DAY_START3"] = "Io mi metto in fondo. Sono anni che le mie ginocchia me lo chiedono."
texts["EP5_DAY43_DAY_START4"] = "Dentro con il naso, fuori con la bocca... Ilsed, stai trattenendo il fiato."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Forse non mi rialzerò mai più. Lasciatemi qui sul tappetino e dite ai miei figli che sono stata coraggiosa."
texts["EP5_DAY43_DAY_END2"] = "Quando conduce parla troppo in fretta, dottoressa. I bambini non hanno fretta, e nemmeno le loro mamme."
texts["EP5_DAY43_DAY_END3"] = "Più piano. Preso nota. Domani respiro prima di parlare."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Il signor Norvel ha mandato un nuovo questionario. Undici pagine, per ogni mamma, prima dell'ecografia."
texts["EP5_DAY44_DAY_START2"] = "Undici pagine? Metà di loro avranno partorito prima di pagina sei."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "Il banco dei questionari si è bloccato! Il cassetto è incastrato con tutti i moduli dentro!"
texts["EP5_DAY44_DAY_START4"] = "Allora lo apro io. Ostrand, può tenere tutti tranquilli per un minuto?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Fatto! C'era un modulo piegato incastrato nella guida. Pagina undici, naturalmente."
texts["EP5_DAY44_DAY_START6"] = "Dirò al signor Norvel che il suo questionario ha rotto i mobili. Sarà fierissimo."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Non si è fatta prendere dal panico. Bene. Ogni reparto ha bisogno di qualcuno che mantenga la calma."
texts["EP5_DAY44_DAY_END2"] = "Grande notizia, tesoro! Il dottor Tovin torna domani. Con il bastone!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Non fissatemi tutti insieme. È un bastone, non una corona."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Sei tornato! Dovresti essere già tornato? Sembri stanco."
texts["EP5_DAY45_DAY_START3"] = "Sono scivolato sul ghiaccio, Merevinn. Il ghiaccio e io abbiamo fatto pace. Allora, a che punto siamo?"
texts["EP5_DAY45_DAY_START4"] = "È nel mio reparto, Tovin, dove ci si siede quando lo dico io. Che piacere rivederla."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Sempre al comando, vedo. Io guarderò soltanto. In silenzio."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Oggi ti sei seduto quattro volte. Le ho contate."
texts["EP5_DAY45_DAY_END2"] = "Mi sto dosando. È il mio nuovo passatempo. Quello e cadere per terra."
texts["EP5_DAY45_DAY_END3"] = "Ha un colorito grigio intorno alla bocca, dottoressa. Lo tenga d'occhio, perché lui non lo farà."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Posta per te, tesoro! Una busta grande con il timbro dell'ospedale della città. Molto ufficiale."
texts["EP5_DAY46_DAY_START2"] = "Per me? Io... grazie, Ilsed. La leggo dopo."
texts["EP5_DAY46_DAY_START3"] = "Lasciala stare, Ilsed. Merevinn, le mamme aspettano. E il mio ginocchio gradirebbe una sedia."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, zoppichi più di ieri. Fammi dare un'occhiata a quell'anca."
texts["EP5_DAY46_DAY_END2"] = "L'anca sta bene. È l'orgoglio che ha il livido. Vai a casa, Merevinn. Dormi un po'."
texts["EP5_DAY46_DAY_END3"] = "Una borsa di studio all'ospedale della città... Vogliono me. Come lo dico a loro? Come lo dico a lui?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Le ecografie le faccio io. Non guardarmi così, una sonda la so tenere anche seduto."
texts["EP5_DAY47_DAY_START2"] = "Allora siediti. Come si deve. Su una sedia, non sul bordo di un letto."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "Il tavolo di disinfezione si è guastato! Fa di nuovo quel rumore orribile!"
texts["EP5_DAY47_DAY_START4"] = "Resta su quella sedia, Tovin. Lo aggiusto io. Ostrand, può badare al reparto?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Fatto. Un tubo allentato. Tovin? Hai il fiatone, e stavi solo guardando."
texts["EP5_DAY47_DAY_START6"] = "Guardarti lavorare è sfiancante. Torna dalle mamme, dottoressa."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Sei diventato pallido quando ti sei alzato, Tovin. Non è l'anca, vero?"
texts["EP5_DAY47_DAY_END2"] = "È l'anca. E le scale. E l'inverno. Buonanotte, dottoressa."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado's baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Dottoressa! Dice che è ora! È ora? Non può essere ora, la borsa è ancora a casa!"
texts["EP5_DAY48_DAY_START2"] = "Respiri, signor Varrado. Dentro con il naso. Qui abbiamo tutto quello che le serve."
texts["EP5_DAY48_DAY_START3"] = "Signora Varrado, venga con me. Dottoressa, lei è con noi. Tovin, pensi lei al reparto."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Ci siamo. Asciugamani caldi, dottoressa, e un paio di mani ferme. Le sue."
texts["EP5_DAY48_DAY_START5"] = "Non ce la faccio! Non ce la faccio... Sì, ce la faccio. Ditegli di smettere di contare ad alta voce!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Eccola qua. Una bambina, dieci dita alle mani, dieci ai piedi, e due polmoni come una tromba."
texts["EP5_DAY48_DAY_START7"] = "È... è perfetta. Credo che mi siederò per terra un momento."

-- After the shift: Tovin's first delivery.
texts["EP5_DAY48_DAY_END1"] = "Grazie, dottoressa. Mi ha tenuto la mano per tutto il tempo. Credo di avergliela schiacciata."
texts["EP5_DAY48_DAY_END2"] = "Il tuo primo parto, Merevinn. Sei andata meglio di me al mio. Io sono svenuto."
texts["EP5_DAY48_DAY_END3"] = "Sei svenuto? Non me l'avevi mai detto!"
texts["EP5_DAY48_DAY_END4"] = "Mi ha preso al volo Ostrand. Non dirlo a Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "Oggi andiamo a casa! Ho montato il seggiolino due volte. Poi un'altra, nel verso giusto."
texts["EP5_DAY49_DAY_START2"] = "Volevamo ringraziarla, dottoressa. Le abbiamo dato un secondo nome. Il suo."
texts["EP5_DAY49_DAY_START3"] = "Il mio? Oh... non so cosa dire. Poverina, è tanto nome per una cosina così piccola."

-- After the shift: Tovin's chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, continui a massaggiarti il petto. Promettimi che ti farai visitare."
texts["EP5_DAY49_DAY_END2"] = "È lo spezzatino della mensa. Niente che una notte di sonno non sistemi. Vai a casa, dottoressa."
texts["EP5_DAY49_DAY_END3"] = "Devo dirgli della borsa di studio. A tutti, domani, prima che mi manchi il coraggio."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Eccola. Ci hai chiamati tutti qui, Merevinn. Persino Haskel si è alzato presto."
texts["EP5_DAY50_DAY_START2"] = "Grazie di essere venuti. Ho una cosa da dirvi, e volevo che la sentiste tutti insieme."
texts["EP5_DAY50_DAY_START3"] = "L'ospedale della città mi ha offerto una borsa di studio. Due anni, nella loro unità di cardiologia."
texts["EP5_DAY50_DAY_START4"] = "Non ho detto di sì. Ma non ho nemmeno detto di no. Mi dispiace di avervelo nascosto."
texts["EP5_DAY50_DAY_START5"] = "Le dispiace? Sarebbe matta a non andarci, Merevinn. Non la offrono al primo che passa. Hanno scelto bene."
texts["EP5_DAY50_DAY_START6"] = "Peskel... forse è la cosa più gentile che mi abbia mai detto."
texts["EP5_DAY50_DAY_START7"] = "Ho tempo fino alla fine della settimana per rispondere. Volevo che lo sapeste prima da me."
texts["EP5_DAY50_DAY_START8"] = "Grazie per la sua sincerità, dottoressa Merevinn. Ne parleremo dopo il suo turno. E adesso, tutti al lavoro."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Allora gliel'ha detto. Bene. I segreti pesano, e nel mio reparto le servono tutte e due le mani libere."
texts["EP5_DAY50_DAY_START10"] = "Della città parleremo dopo. Oggi alle mamme delle borse di studio non importa niente."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Vai pure avanti, Merevinn. Prendo il cappotto. Stasera mi riaccompagna a casa Haskel."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Vieni presto! Il dottor Tovin è crollato nel corridoio e non si rialza!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! È caduto di colpo! Un attimo prima rideva della mia sciarpa, e un attimo dopo..."
texts["EP5_DAY50_DAY_END4"] = "Ti prego, fratellone, apri gli occhi. Non puoi andartene prima che io abbia vinto una discussione."
texts["EP5_DAY50_DAY_END5"] = "Attenta al ghiaccio... Merevinn... attenta al..."
texts["EP5_DAY50_DAY_END6"] = "Respira! Ci sta guardando! Non sto piangendo, è il sapone dell'ospedale."
texts["EP5_DAY50_DAY_END7"] = "Prima un automobilista alle pompe, adesso io. Ne stai facendo un'abitudine, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Eccoli! Piano, fatelo sedere. Obrec, la sedia!"
texts["EP5_DAY50_DAY_END9"] = "Tutti voi, qui ad aspettarci... Non me l'aspettavo."
texts["EP5_DAY50_DAY_END10"] = "Smettetela di guardarmi così. In cardiologia dicono che vivrò. Soprattutto per testardaggine."
texts["EP5_DAY50_DAY_END11"] = "Pensavo di averti perso, Tovin. Sul pavimento di un reparto che mi hai insegnato a mandare avanti."
texts["EP5_DAY50_DAY_END12"] = "Lo pensavamo tutti. Stasera ho pianto addosso a tre persone, e una era il signor Norvel."
texts["EP5_DAY50_DAY_END13"] = "I miei risultati sul paziente: testardo, sovraccarico di lavoro e molto fortunato nella scelta della specializzanda."
texts["EP5_DAY50_DAY_END14"] = "E appena sarà abbastanza forte, è mio nella sala di riabilitazione! Ho già programmato i suoi esercizi!"
texts["EP5_DAY50_DAY_END15"] = "Quarant'anni che spingo carrelli qui. Un ospedale è la sua gente, dottoressa, e lei è una di noi."
texts["EP5_DAY50_DAY_END16"] = "Il che mi porta a una questione di scartoffie. Dottoressa Merevinn, il consiglio le offre un posto fisso."
texts["EP5_DAY50_DAY_END17"] = "Un posto fisso... Ho pensato alla città per tutta la settimana. E a quest'atrio, e a tutti voi."
texts["EP5_DAY50_DAY_END18"] = "La scelta è sua, dottoressa Merevinn. Qualunque cosa decida, ci lascia migliori di come ci ha trovati."
texts["EP5_DAY50_DAY_END19"] = "Vai, se vuoi andare. Ma se resti, qualcuno dovrà costringermi a fare gli esercizi di Weylin."
texts["EP5_DAY50_DAY_END20"] = "Allora resto. La città troverà un altro medico. Il mio posto è qui."
texts["EP5_DAY50_DAY_END21"] = "Oh, tesoro! Vieni qui! Lo sapevo. L'avevo detto a tutta la mensa."
texts["EP5_DAY50_DAY_END22"] = "Matta, dunque. Matta da legare. Bene. Le mie rastrelliere cominciavano appena ad abituarsi a lei."
texts["EP5_DAY50_DAY_END23"] = "Ben scelto. Come diceva mio padre, un buon albero cresce meglio dove è stato piantato."
texts["EP5_DAY50_DAY_END24"] = "Bisogna festeggiare! Porto una torta. Al fratellone tocca la fetta piccola."
texts["EP5_DAY50_DAY_END25"] = "Benvenuta nello staff, dottoressa Merevinn. Come si deve, questa volta."
texts["EP5_DAY50_DAY_END26"] = "Grazie di essere rimasta, Merevinn. E per l'altra cosa. La faccenda del cuore."
texts["EP5_DAY50_DAY_END27"] = "Quando vuoi, Tovin. E adesso, tutti quanti... al lavoro!"
