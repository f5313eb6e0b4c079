texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Le otto e dieci. Merevinn comincia stamattina alla clinica dermatologica, e non se ne vede l'ombra."
texts["EP4_DAY31_DAY_START2"] = "Scusate, scusate! L'autobus è scivolato per mezza discesa sul ghiaccio. Mi sono persa qualcosa?"
texts["EP4_DAY31_DAY_START3"] = "Buongiorno, Tovin! E buongiorno a qualcuno che somiglia parecchio a Tovin."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, ti presento Haskel, il mio fratellino, primario della nostra clinica dermatologica. Abbi pazienza con lui."
texts["EP4_DAY31_DAY_START5"] = "Fratellino? Il bello di famiglia sono io, fratellone. Incantato, dottoressa. Ho sentito tanto parlare di lei."
texts["EP4_DAY31_DAY_START6"] = "Buongiorno, Haskel. La sua pettinatura è arrivata un minuto buono prima di lei."
texts["EP4_DAY31_DAY_START7"] = "L'invidia fa malissimo alla carnagione, Peskel. Potrei trovarle un posto martedì."
texts["EP4_DAY31_DAY_START8"] = "Una clinica dermatologica! Mi piacerebbe tanto vederla. È tutta creme e specchi?"
texts["EP4_DAY31_DAY_START9"] = "La professoressa Ysalt ti vuole lì questo mese. Haskel ha bisogno di un medico che gli dica di no. Lo farai?"
texts["EP4_DAY31_DAY_START10"] = "Nessuno mi dice di no. Venga, dottoressa! La mia clinica la aspetta, ed è splendida."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Ammiri! Poltrone laser, specchi e il miglior lettino per crioterapia del paese."
texts["EP4_DAY31_DAY_START12"] = "Brilla tantissimo. Chi sono i pazienti?"
texts["EP4_DAY31_DAY_START13"] = "Persone che vogliono apparire al meglio. E qualcuno che vuole solo tornare a somigliare a se stesso."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "La poltrona laser leviga cicatrici e macchie. La si regola, la si punta, e non si ha mai fretta."
texts["EP4_DAY31_DAY_START15"] = "E il tavolo da cui esce tutta quella nebbia?"
texts["EP4_DAY31_DAY_START16"] = "Azoto liquido. Verruche e imperfezioni congelate in pochi secondi. Attenta alle dita."
texts["EP4_DAY31_DAY_START17"] = "Le vitamine vicino alla finestra, e lo specchio per ultimo, così possono ammirare il mio lavoro."
texts["EP4_DAY31_DAY_START18"] = "Il suo lavoro?"
texts["EP4_DAY31_DAY_START19"] = "Il nostro lavoro. E va bene. Soprattutto il mio."
texts["EP4_DAY31_DAY_START20"] = "Dottor Haskel! Stamattina ho trovato una ruga nuova sulla fronte. Profonda!"
texts["EP4_DAY31_DAY_START21"] = "Signor Ulvane, ogni lunedì una ruga nuova. Dottoressa Merevinn, vuole dare un'occhiata?"
texts["EP4_DAY31_DAY_START22"] = "Temo che sia il segno del cuscino. Sparirà entro pranzo."
texts["EP4_DAY31_DAY_START23"] = "Ed ecco arrivare tutta la lista del mattino insieme! Dottoressa, ai suoi posti!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Ha tenuto il passo! Il mio ultimo assistente alle dieci si era già nascosto nell'armadio della biancheria."
texts["EP4_DAY31_DAY_START25"] = "Per poco non lo raggiungevo. Chi era la signora con le mani fasciate?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, una cuoca, ustionata in un incendio in cucina. Non chiede mai lo specchio, solo quando potrà tornare a reggere una padella."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "Allora? Mio fratello ti ha già convinta a rifarti il naso?"
texts["EP4_DAY31_DAY_END2"] = "Non ancora. Me l'ha proposto due volte, e una volta per il mento."
texts["EP4_DAY31_DAY_END3"] = "Ha le mani svelte, fratellone, e dice la verità. Dove l'hai trovata?"
texts["EP4_DAY31_DAY_END4"] = "A un distributore di benzina, sotto la pioggia. Te lo consiglio."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Allora adesso sei alla clinica dermatologica, tesoro? Lo sapevi che Haskel una volta è andato in televisione?"
texts["EP4_DAY32_DAY_START2"] = "L'ha accennato. Quattro volte, prima di pranzo."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, mia cara! Altre sei sedute e quelle cicatrici spariranno. Nemmeno un segno, promesso."
texts["EP4_DAY32_DAY_START4"] = "È gentile, dottore. Ma le mie dita torneranno a piegarsi? Non riesco a impugnare un coltello."
texts["EP4_DAY32_DAY_START5"] = "Posso vedere? Chiuda la mano a pugno, piano, fin dove riesce."
texts["EP4_DAY32_DAY_START6"] = "Fin qui. Vent'anni che cucino, e adesso non riesco a tritare una cipolla."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle non ha chiesto dei segni. Ha chiesto delle sue dita."
texts["EP4_DAY32_DAY_END2"] = "Le dita verranno dopo. Prima deve tornare a somigliare a se stessa."
texts["EP4_DAY32_DAY_END3"] = "Credo che preferirebbe tornare a sentirsi se stessa."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Disastro! L'unità di raffreddamento si sta surriscaldando, e il signor Ulvane arriva tra cinque minuti!"
texts["EP4_DAY33_DAY_START2"] = "Mi faccia vedere. Tenga la torcia, e per favore smetta di farsi aria."
texts["EP4_DAY33_DAY_START3"] = "C'è qualche problema? Posso tornare. Posso tornare tutti i giorni, se serve."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Un cavo allentato sul retro. Ecco, l'unità di raffreddamento è come nuova."
texts["EP4_DAY33_DAY_START5"] = "Aggiusta anche le macchine? Il fratellone non me l'aveva mai detto!"
texts["EP4_DAY33_DAY_START6"] = "Ho aggiustato un letto in pediatria. Le macchine sono più facili. Non ci saltano sopra."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Dottor Haskel, la dottoressa nuova dice che la mia fronte è perfetta. Ne è sicura?"
texts["EP4_DAY33_DAY_END2"] = "È sempre sicura, signor Ulvane. È la cosa più irritante di lei."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "Stanotte la tempesta ha fatto saltare la corrente, dottoressa. Il generatore va, ma le sue macchine tengono il muso."
texts["EP4_DAY34_DAY_START2"] = "Tutte? Le poltrone, i lettini per crioterapia, perfino gli specchi?"
texts["EP4_DAY34_DAY_START3"] = "Tutte. E attenta ai gradini dell'ingresso. Ghiaccio come vetro, e il sale mi è finito."
texts["EP4_DAY34_DAY_START4"] = "Sei postazioni! Lei le ripari tutte e sei, io faccio compagnia agli specchi. Conoscono meglio me."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Ce l'abbiamo fatta! Tutte le macchine ronzano, e non mi sono rotto nemmeno un'unghia."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Finalmente è arrivato il sale. Ho fatto i gradini due volte, ma gelano alla stessa velocità con cui avanzo."
texts["EP4_DAY34_DAY_END2"] = "Dica a Tovin di usare la porta laterale, per favore. Non guarda mai dove mette i piedi."
texts["EP4_DAY34_DAY_END3"] = "Non l'ha mai fatto, in trent'anni. Il ghiaccio trova prima quelli che vanno di fretta, dottoressa."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "La professoressa Ysalt viene a ispezionare la clinica. Presto, lucidate gli specchi!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Dottor Haskel. Undici specchi, e tre pazienti che aspettano dalle otto. Si spieghi."
texts["EP4_DAY35_DAY_START3"] = "Gli specchi fanno parte della cura, professoressa. Il paziente deve vedere il risultato."
texts["EP4_DAY35_DAY_START4"] = "Il paziente deve prima essere visto. Dottoressa Merevinn, il suo parere?"
texts["EP4_DAY35_DAY_START5"] = "Meno specchi e un'altra poltrona, professoressa. Il lettino per crioterapia potrebbe andare vicino alla finestra."
texts["EP4_DAY35_DAY_START6"] = "Lo faccia entro giovedì. E adesso, tutti e due, al lavoro."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Undici specchi. Li ha contati. Chi è che conta gli specchi?"
texts["EP4_DAY35_DAY_END2"] = "Qualcuno con tre pazienti in attesa dalle otto. L'aiuto a portarli fuori."
texts["EP4_DAY35_DAY_END3"] = "Me ne lasci almeno uno. Un uomo deve pur controllarsi i capelli."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Oggi torna Yselle. Haskel, potremmo lavorare prima sulle sue dita, e poi sui segni?"
texts["EP4_DAY36_DAY_START2"] = "Il laser ammorbidisce la cicatrice, e una cicatrice morbida si allunga. E va bene. Mi mostri cosa intende."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Ammorbidire, poi allungare. Yselle, stringa questa pallina, dieci volte al giorno."
texts["EP4_DAY36_DAY_START4"] = "Come impastare. Oh! Guardi, si è chiusa un po' più della settimana scorsa."
texts["EP4_DAY36_DAY_START5"] = "È vero! Ancora, mia cara. E ancora. Lasciamo perdere i segni, voglio vedere quel pugno."
texts["EP4_DAY36_DAY_START6"] = "Non l'avevo mai sentita dire 'lasciamo perdere i segni', dottore."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Curavo lo specchio, non la donna. Non dica al fratellone che l'ho detto."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Dottoressa Merevinn! Si ricorda dei miei ragazzi. L'albero ha lasciato una cicatrice sul mento di questo qui."
texts["EP4_DAY37_DAY_START2"] = "Le braccia sono guarite. La mamma vuole togliere la cicatrice, ma io voglio tenermela. È fortissima."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Vediamo. Una linea pulita, guarita bene. Potrei farla sparire in tre visite."
texts["EP4_DAY37_DAY_START4"] = "Ma poi nessuno saprebbe che sono caduto da un albero. Sopra mio fratello."
texts["EP4_DAY37_DAY_START5"] = "Dottore, lei cosa ne pensa? Sia sincero con me."
texts["EP4_DAY37_DAY_START6"] = "Sinceramente? È il suo mento e la sua storia. Se a lui non dà fastidio, io la lascerei stare."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "Non è giusto. Anch'io voglio una cicatrice!"
texts["EP4_DAY37_DAY_END2"] = "Ho appena convinto un paziente a non farsi curare? Merevinn, credo di non sentirmi bene."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Il fratellone ha fatto tre turni di notte questa settimana. Crede che io non lo sappia."
texts["EP4_DAY38_DAY_START2"] = "Ha il viso grigio, Merevinn. Non mi ascolta. Non mi ha mai ascoltato."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Sono solo di passaggio. Non guardatemi così, nessuno dei due."
texts["EP4_DAY38_DAY_START4"] = "Siediti cinque minuti, fratellone. Solo questo. Cinque."
texts["EP4_DAY38_DAY_START5"] = "Se mi siedo, non mi rialzo più. Fa' il bravo, fratellino."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "A scuola mi chiamavano 'Brufolo'. Il fratellone mi ha accompagnato ogni giorno finché non hanno smesso."
texts["EP4_DAY38_DAY_END2"] = "E adesso lei aiuta le persone a sentirsi a casa nella propria faccia. È un motivo bellissimo."
texts["EP4_DAY38_DAY_END3"] = "Non mi faccia piangere. Mi si riempie la faccia di chiazze, e dirigo una clinica dermatologica."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Le ho portato una cosa. L'ho sfornata ieri sera, con le mie mani."
texts["EP4_DAY39_DAY_START2"] = "Una torta! Yselle, l'ha fatta lei? Ha tenuto la ciotola, il cucchiaio, tutto?"
texts["EP4_DAY39_DAY_START3"] = "Tutto. È venuta storta, ma l'ho tagliata da sola. La prima volta dall'incendio."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Non sto piangendo. È l'azoto. La nebbia entra negli occhi."
texts["EP4_DAY39_DAY_START5"] = "Il lettino per crioterapia è spento, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Ho deciso che le mie rughe sono distinte. Posso venire lo stesso il lunedì? Per la torta?"
texts["EP4_DAY39_DAY_START7"] = "Signor Ulvane, può venire il lunedì finché vuole. Con la torta o senza."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "I segni ci sono ancora, dottore. Non mi danno fastidio. Ormai fanno parte di me."
texts["EP4_DAY39_DAY_END2"] = "Allora abbiamo fatto il nostro lavoro. Grazie per avermelo insegnato, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Il suo ultimo giorno nella mia clinica. Le ho portato un regalo. No, non è uno specchio."
texts["EP4_DAY40_DAY_START2"] = "Una borsa da medico? Haskel, è bellissima. E c'è sopra il mio nome."
texts["EP4_DAY40_DAY_START3"] = "Il fratellone mi ha raccontato che la sua borsa si è aperta sotto la pioggia. La sua non lo farà mai."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Sono venuto a riaccompagnare Merevinn nei reparti principali. È pronta?"
texts["EP4_DAY40_DAY_START5"] = "No. Vattene. Me la tengo io."
texts["EP4_DAY40_DAY_START6"] = "Non puoi tenertela. L'ho trovata prima io."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Attento, Tovin! Non i gradini dell'ingresso, sono una lastra di ghiaccio!"
texts["EP4_DAY40_DAY_END2"] = "Faccio questi gradini da trent'anni. Li conosco uno per uno... ohi!"
texts["EP4_DAY40_DAY_END3"] = "Il dottor Tovin è caduto! Qualcuno, presto! Non muovetelo!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, stai fermo. Guardami. Dove ti fa male?"
texts["EP4_DAY40_DAY_END5"] = "L'anca. E l'orgoglio. Soprattutto l'anca, a dire il vero."
texts["EP4_DAY40_DAY_END6"] = "Fratellone! Ti avevo detto di usare la porta laterale! Te l'ho detto cento volte!"
texts["EP4_DAY40_DAY_END7"] = "Non credo sia rotta, ma ha preso una brutta botta. Servono una barella e una radiografia."
texts["EP4_DAY40_DAY_END8"] = "Dottor Tovin. Lei è in malattia finché quell'anca non sarà guarita. Settimane, non giorni."
texts["EP4_DAY40_DAY_END9"] = "Settimane? Ma chi si occuperà dell'ospedale?"
texts["EP4_DAY40_DAY_END10"] = "L'ospedale se la cavava prima che lei nascesse, dottor Tovin. Se la caverà anche adesso."
texts["EP4_DAY40_DAY_END11"] = "Stanotte resto io con lui. E domani. E gli nascondo le chiavi della macchina."
texts["EP4_DAY40_DAY_END12"] = "Sono scivolato apposta, sai. Avevo voglia di riposare. Non dirlo a nessuno."
texts["EP4_DAY40_DAY_END13"] = "Rimettiti presto, Tovin. Senza di te l'ospedale sembrerà enorme."
