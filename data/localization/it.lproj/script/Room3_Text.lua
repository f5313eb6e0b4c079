texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Eccoci qua, la pediatria. Tutti e due i suoi medici hanno l'influenza, e ogni letto è occupato."
texts["EP3_DAY1_DAY_START2"] = "Ogni letto? Tovin, non ho mai curato nessuno più basso del mio gomito."
texts["EP3_DAY1_DAY_START3"] = "I bambini sono solo pazienti che dicono la verità. Ad alta voce, e quasi sempre prima di colazione."
texts["EP3_DAY1_DAY_START4"] = "La verità ad alta voce prima di colazione. D'accordo. Ce la posso fare. Probabilmente. "

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Buongiorno, tesoro! Cerotti a sinistra, pinzette a destra, e occhio ai letti quattro e cinque."
texts["EP3_DAY1_DAY_START6"] = "Perché? Cosa c'è nei letti quattro e cinque?"
texts["EP3_DAY1_DAY_START7"] = "Noi! Siamo caduti dallo stesso albero lo stesso giorno."
texts["EP3_DAY1_DAY_START8"] = "Io sono caduto per primo e lui mi è atterrato sopra. Adesso abbiamo le braccia gemelle."
texts["EP3_DAY1_DAY_START9"] = "Basta saltare, voi due. Oh, sentite qua: tutti i campanelli del reparto insieme!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Tutti i campanelli del reparto, tutti insieme! Qui dentro è sempre così?"
texts["EP3_DAY1_DAY_START11"] = "Solo quando qualcuno li preme tutti tornando dal bagno."
texts["EP3_DAY1_DAY_START12"] = "Non siamo stati noi. È stato lui."
texts["EP3_DAY1_DAY_START13"] = "È stato il procione! C'è un procione, e li ha suonati lui. Giuro."
texts["EP3_DAY1_DAY_START14"] = "Un procione. Ma certo. Lo aggiungo alla lista dei pazienti."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Ancora in piedi, vedo. Com'è andato il tuo primo giorno tra i piccoli?"
texts["EP3_DAY1_DAY_END2"] = "Quaranta cerotti, sei schegge e un procione che hanno visto solo i ragazzi."
texts["EP3_DAY1_DAY_END3"] = "Un procione? Dillo a Ilsed, e tutto l'ospedale lo saprà prima di cena."
texts["EP3_DAY1_DAY_END4"] = "Dottoressa? Torni domani? I dottori nuovi non tornano mai."
texts["EP3_DAY1_DAY_END5"] = "Domani sarò qui per prima cosa, Pirra. Te lo prometto."
texts["EP3_DAY1_DAY_END6"] = "Allora vai a casa a dormire. Una promessa fatta a un bambino è la più vincolante che ci sia."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Sei tornata! L'avevo detto al signor Coniglio che saresti tornata, e lui non mi credeva."
texts["EP3_DAY2_DAY_START5"] = "Buongiorno, signor Coniglio. Come sta oggi la gamba della tua padroncina?"
texts["EP3_DAY2_DAY_START6"] = "Mi prude dentro il gesso, proprio dove non arrivo. È la cosa peggiore del mondo."
texts["EP3_DAY2_DAY_START7"] = "Il prurito è brutto, dottoressa? Ho letto che può voler dire tante cose."
texts["EP3_DAY2_DAY_START8"] = "Vuol dire che l'osso si sta saldando. È una buona notizia che purtroppo dà molto fastidio."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Oggi il papà di Pirra mi ha fatto undici domande. Le ho contate sulle dita."
texts["EP3_DAY2_DAY_END2"] = "A me ne ha fatte quattordici. Credo di essere in vantaggio."
texts["EP3_DAY2_DAY_END3"] = "Vacci piano con lui, tesoro. Sua moglie lavora fuori, e se la sta cavando da solo."
texts["EP3_DAY2_DAY_END4"] = "Allora domani me ne faccia quindici, e risponderò a tutte."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, stanotte il letto quattro è crollato. Piatto sul pavimento, come una frittella."
texts["EP3_DAY3_DAY_START2"] = "I letti non crollano da soli. O sì?"
texts["EP3_DAY3_DAY_START3"] = "Sì, se controlli se funzionano come trampolino."
texts["EP3_DAY3_DAY_START4"] = "Non funzionano. Abbiamo controllato. Ce ne date uno nuovo?"
texts["EP3_DAY3_DAY_START5"] = "Niente letti nuovi. Sedetevi su quelle sedie mentre aggiusto questo, e niente salti."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Ecco fatto. Un letto come nuovo, e una sola vite avanzata."
texts["EP3_DAY3_DAY_START7"] = "Si tenga la vite, dottoressa. Una vite in tasca risparmia una notte sul pavimento."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Dottoressa, mi dispiace tanto per il letto. L'estate scorsa a casa ne hanno rotti due. E una casetta degli attrezzi."
texts["EP3_DAY3_DAY_END2"] = "Si annoiano, tutto qui. I ragazzini annoiati trasformano tutto in un trampolino."
texts["EP3_DAY3_DAY_END3"] = "Quando potrò portarli a casa? La nonna ha fatto loro due maglioni uguali."
texts["EP3_DAY3_DAY_END4"] = "La settimana prossima, se le braccia continuano a guarire e i mobili sopravvivono."
texts["EP3_DAY3_DAY_END5"] = "Possiamo portarci a casa il letto? Abbiamo quasi ricominciato a farlo rimbalzare."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, chi ha toccato i biscotti nell'armadio dei giocattoli? Ci sono briciole dappertutto."
texts["EP3_DAY4_DAY_START2"] = "Non io, tesoro. I ragazzi giurano che è di nuovo il loro procione."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Un momento. Qualcosa con la coda a strisce è appena corso sotto il letto sette."
texts["EP3_DAY4_DAY_START4"] = "Te l'avevamo detto! Te l'avevamo detto! Nessuno ci crede mai!"
texts["EP3_DAY4_DAY_START5"] = "Gli piacciono di più i biscotti al cioccolato. Gli abbiamo dato da mangiare."
texts["EP3_DAY4_DAY_START6"] = "Gli avete dato da mangiare? Il nostro ospite torna fuori, e poi voi due mi sentite."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Il suo amico a strisce entrava dalla finestra della lavanderia. Ho aggiustato il chiavistello."
texts["EP3_DAY4_DAY_END2"] = "Grazie, Obrec. Devo delle scuse ai ragazzi. Dicevano la verità fin dall'inizio."
texts["EP3_DAY4_DAY_END3"] = "I bambini la dicono quasi sempre, dottoressa. Sono i grandi che bisogna tenere d'occhio."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, vieni presto! Il fratello piccolo è pieno di macchie rosse, dalla testa ai piedi!"
texts["EP3_DAY5_DAY_START2"] = "Febbre? Tosse? Occhi che bruciano? Raccontami tutto, e con calma."
texts["EP3_DAY5_DAY_START3"] = "Febbre non ne ho trovata. Ma macchie, tesoro, a decine! E se fosse morbillo?"
texts["EP3_DAY5_DAY_START4"] = "Allora stiamo attenti. Paraventi intorno al letto cinque, mascherine su e un tampone al laboratorio."
texts["EP3_DAY5_DAY_START5"] = "Sono venuto di persona, visto che Ilsed mi ha chiamato quattro volte in due minuti. Mi dia quel tampone."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Il suo tampone è negativo, niente morbillo. E quelle macchie, Merevinn, sono pennarello rosso."
texts["EP3_DAY5_DAY_END2"] = "Volevamo vedere se gli davano più budino se sembrava malato."
texts["EP3_DAY5_DAY_END3"] = "Ho messo la mascherina a mezzo reparto per un pennarello! Il cuore mi batte ancora come un tamburo."
texts["EP3_DAY5_DAY_END4"] = "Meglio un falso allarme che uno vero. Ma d'ora in poi, voi due disegnate sulla carta."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Brutte notizie, tesoro. Ha chiamato il mago della festa. È bloccato dalla neve sulla strada della collina."
texts["EP3_DAY6_DAY_START2"] = "Ma i bambini non hanno parlato d'altro per tutta la settimana. Pirra gli ha fatto un biglietto."
texts["EP3_DAY6_DAY_START3"] = "È arrivato il mago? Mi sono allenata a fare la faccia stupita."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Mi dicono che una festa qui ha bisogno di un mago. Io non sono un mago. Sono un chimico."
texts["EP3_DAY6_DAY_START5"] = "Guardate bene. Una goccia, e l'acqua diventa blu. Poi verde. Poi rosa."
texts["EP3_DAY6_DAY_START6"] = "È magia! Ancora! Per sempre!"
texts["EP3_DAY6_DAY_START7"] = "È chimica. E va bene. Stasera è magia."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "È stato meraviglioso, Peskel. Pirra vuole che il Grande Peskel venga ogni settimana."
texts["EP3_DAY6_DAY_END2"] = "Lo racconti a qualcuno in laboratorio, e i suoi campioni spariranno per un mese."
texts["EP3_DAY6_DAY_END3"] = "Il suo segreto è al sicuro con me. E con trenta bambini, i loro genitori e Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Ciao, Grande Peskel! La prossima volta porta quella rosa!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Stanotte fai il turno di notte, tesoro. Danno temporale, quindi nessuno chiuderà occhio."
texts["EP3_DAY7_DAY_START2"] = "Ho portato un thermos di tè e un libro di favole della buonanotte. Sono pronta a tutto."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Dottoressa? Il tuono ha svegliato il signor Coniglio, e adesso non riesce a riaddormentarsi."
texts["EP3_DAY7_DAY_START4"] = "Allora ecco una storia vera per lui. Una notte di pioggia, un uomo svenne accanto alle pompe di benzina..."
texts["EP3_DAY7_DAY_START5"] = "...e una ragazza che si era fermata a fare benzina aiutò un vecchio dottore stanco a portarlo dentro."
texts["EP3_DAY7_DAY_START6"] = "Tovin! Sono le tre del mattino. Sei andato a casa alle sei."
texts["EP3_DAY7_DAY_START7"] = "Sì. La casa era troppo silenziosa. Ho portato cioccolata calda per tre e un coniglio."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "E il signore della pioggia è guarito?"
texts["EP3_DAY7_DAY_END2"] = "Sì. E la ragazza che lo ha aiutato adesso lavora all'ospedale."
texts["EP3_DAY7_DAY_END3"] = "Dormi bene, Pirra. Tovin, vai a casa. Sul serio, stavolta."
texts["EP3_DAY7_DAY_END4"] = "Sì, dottoressa. Subito dopo la mia cioccolata."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "Oggi le tolgono il gesso, vero? Non ho dormito. Ho portato una lista."
texts["EP3_DAY8_DAY_START2"] = "Le farà male? La gamba sarà magra? Potrà andare in bicicletta? Anche la numero quattro è la bicicletta."
texts["EP3_DAY8_DAY_START3"] = "Papà, mi fai fare brutta figura davanti al signor Coniglio."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Non farà male, sembrerà magra per un po', e sì alla bicicletta, tra qualche settimana."
texts["EP3_DAY8_DAY_START5"] = "Piano, tesoro. Un passo, uno solo. Tieni la mano della dottoressa Merevinn."
texts["EP3_DAY8_DAY_START6"] = "Guarda, cammino! Nessuno lo dica al signor Coniglio. Voglio fargli una sorpresa."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Dottoressa, non so come ringraziarla. E mi scusi per tutte quelle domande."
texts["EP3_DAY8_DAY_END2"] = "Non si scusi mai per le domande. Le fa perché le vuole bene. È il suo compito."
texts["EP3_DAY8_DAY_END3"] = "E non si azzardi a smettere. Metà dei padri che incontro non ne fa nemmeno una."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "È il grande giorno, dottoressa. La nonna aspetta in macchina con i maglioni uguali."
texts["EP3_DAY9_DAY_START2"] = "Ti abbiamo fatto un disegno. Questa sei tu, questo è il procione e questo è il letto."
texts["EP3_DAY9_DAY_START3"] = "E dobbiamo dirti una cosa. Siamo stati noi a premere tutti i campanelli. Tutti quanti."
texts["EP3_DAY9_DAY_START4"] = "Lo sapevo! Grazie per avermelo detto. Ci voleva coraggio."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Dottoressa! Il suo amico a strisce dorme nella cesta della biancheria, sugli asciugamani puliti."
texts["EP3_DAY9_DAY_START6"] = "Non gli faccia del male! Possiamo liberarlo nel parco, vicino allo stagno?"
texts["EP3_DAY9_DAY_START7"] = "Fargli del male? È l'animale meglio nutrito della città. Ce lo porto io."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Ciao, dottoressa Merevinn! Saluta il procione da parte nostra!"
texts["EP3_DAY9_DAY_END2"] = "Possiamo tornare se cadiamo da un altro albero?"
texts["EP3_DAY9_DAY_END3"] = "Voi non cadrete più da nessun albero. Grazie, dottoressa, di tutto."
texts["EP3_DAY9_DAY_END4"] = "Venite a trovarmi quando volete. Ma niente più braccia rotte, per favore."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Dottoressa Merevinn. I medici del reparto rientrano domani dalla malattia."
texts["EP3_DAY10_DAY_START2"] = "Di già? Cioè, è una notizia splendida. Domani. Bene."
texts["EP3_DAY10_DAY_START3"] = "Il reparto riferisce che lei ha lavorato sodo e ha mantenuto la calma. Anche durante il morbillo."
texts["EP3_DAY10_DAY_START4"] = "Il morbillo da pennarello, professoressa. Preferirei non essere ricordata per quello."
texts["EP3_DAY10_DAY_START5"] = "Sarà ricordata per tutto il resto. Finisca bene il suo turno. E adesso, al lavoro."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Papà dice che oggi vado a casa anch'io. Vieni a fare merenda da me?"
texts["EP3_DAY10_DAY_START7"] = "Se il tuo papà dice di sì. Sono sicura che avrà già pronta una lista di domande."
texts["EP3_DAY10_DAY_START8"] = "Il signor Coniglio vuole restare con te. Dice che hai bisogno di qualcuno che si prenda cura di te."
texts["EP3_DAY10_DAY_START9"] = "È tuo, Pirra. Digli di prendersi cura di te, e io in qualche modo me la caverò."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Prima che tu vada: i bambini ti hanno fatto un biglietto. L'hanno firmato tutti. Qualcuno due volte."
texts["EP3_DAY10_DAY_END2"] = "'Alla dottoressa Merevinn, che ci ha creduto per il procione.' Oh, mi metto a piangere."
texts["EP3_DAY10_DAY_END3"] = "Non sul biglietto, è l'unico che avrai. Pronta a tornare, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "Dai grandi? Si lamentano di più e disegnano meno sulle finestre."
texts["EP3_DAY10_DAY_END5"] = "I medici del reparto dicono che non hai lasciato loro niente da fare, se non sedersi. Brava."
texts["EP3_DAY10_DAY_END6"] = "Dottoressa, aspetta! Il signor Coniglio ti saluta. È un po' triste, ma fa il coraggioso."
texts["EP3_DAY10_DAY_END7"] = "Digli che anch'io faccio la coraggiosa. E niente arrampicate sugli alberi, per nessuno dei due."
texts["EP3_DAY10_DAY_END8"] = "Andiamo, Merevinn. Il resto dell'ospedale ti aspetta, e anche la mia cena."
texts["EP3_DAY10_DAY_END9"] = "Addio, pediatria. Grazie per avermi insegnato a credere nei procioni."
