texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "C'è qualcuno? C'è nessuno? Mi serve aiuto, qui!"
texts["INTRO_SCENE_START2"] = "Lei, in macchina! Spenga il motore e venga qui, presto, per favore!"
texts["INTRO_SCENE_START3"] = "Grazie al cielo. Sono il dottor Tovin, dell'ospedale. Quest'uomo è svenuto accanto alla pompa."
texts["INTRO_SCENE_START4"] = "Mi chiamo Merevinn. Mi ero fermata solo per fare benzina, ma sono medico anch'io, appena laureata. Cosa posso fare?"
texts["INTRO_SCENE_START5"] = "Un medico! Allora mi prenda la borsa, è lì sul marciapiede. Presto, e attenta alle pozzanghere!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Oh no, si è rotta la chiusura! È caduto tutto sotto la pioggia."
texts["INTRO_SCENE_START8"] = "Lasci stare il disordine. Mi porti quello che le chiedo, una cosa alla volta."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "C'è tutto. Adesso il polso è regolare, ma è gelato fino alle ossa."
texts["INTRO_SCENE_START10"] = "Non possiamo lasciarlo qui per terra sotto questa pioggia."
texts["INTRO_SCENE_START11"] = "No. Nel negozio fa caldo e l'ambulanza sta arrivando. Lo portiamo dentro."
texts["INTRO_SCENE_START12"] = "Mi dica cosa devo fare."
texts["INTRO_SCENE_START13"] = "Lei lo prenda per le gambe, io per le spalle. Pieghi le ginocchia, non la schiena."
texts["INTRO_SCENE_START14"] = "Quando dico SU, ci alziamo tutti e due insieme. Non un attimo prima."
texts["INTRO_SCENE_START15"] = "Tre..."
texts["INTRO_SCENE_START16"] = "Due..."
texts["INTRO_SCENE_START17"] = "Uno..."
texts["INTRO_SCENE_START18"] = "SU"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Preso! È più pesante di quanto sembri."
texts["INTRO_SCENE_START20"] = "Piano. Passi piccoli, verso la porta del negozio."
texts["INTRO_SCENE_START21"] = "La porta è chiusa e ho le mani occupate. Il segnale lo dà lei: quando dice SPINGA, ci si appoggi con la spalla."
texts["INTRO_SCENE_START22"] = "SPINGA"
texts["INTRO_SCENE_START23"] = "Siamo dentro. Sulla panca, piano. Guardi, sta riprendendo i sensi."
texts["INTRO_SCENE_START24"] = "Le mani non smettono di tremarmi. È sempre così?"
texts["INTRO_SCENE_START25"] = "Solo nelle notti buone. Ha mantenuto il sangue freddo, Merevinn. Abbiamo bisogno di medici così."
texts["INTRO_SCENE_START26"] = "Dottor Tovin, mi sta offrendo un lavoro?"
texts["INTRO_SCENE_START27"] = "Reparto ricerca, domani alle nove. Prima ci dorma sopra."
texts["INTRO_SCENE_START28"] = "Ci dormirò sopra. Ma per le nove metta su il bollitore."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! È venuta. E già in camice bianco, vedo."
texts["INTRO_LEVEL1_START2"] = "Grazie per ieri sera, dottor Tovin. La mia risposta è sì, se mi vuole ancora."
texts["INTRO_LEVEL1_START3"] = "L'ho detto alla professoressa Ysalt all'alba. E il nostro automobilista è tornato a casa con un semplice raffreddore."
texts["INTRO_LEVEL1_START4"] = "Dunque. È pronta per il suo primo giorno in reparto ricerca?"
texts["INTRO_LEVEL1_START5"] = "Bene. Il suo mese di prova comincia oggi. Ilsed, la nostra caposala, la terrà lontana dai guai."
texts["INTRO_LEVEL1_START6"] = "Da questa parte. E non si lasci ingannare dall'atrio: è la stanza più tranquilla dell'edificio."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "Il reparto ricerca: quattro tavoli, due lettini e mai abbastanza ore in una giornata."
texts["EP1_DAY1_DAY_START2"] = "Mi guardano tutti come se sapessi cosa sto facendo."
texts["EP1_DAY1_DAY_START3"] = "Lasci che guardino. Accolga ogni paziente, legga la cartella, lo mandi dove dice la cartella."
texts["EP1_DAY1_DAY_START4"] = "Tu devi essere la nuova dottoressa! Sono Ilsed, la caposala. Il tè è alle dieci, i pettegolezzi tutto il giorno."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Piacere. Per ora prendo il tè, i pettegolezzi più tardi."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Beh, tesoro, nessuno è uscito peggio di come è entrato. Per me è un buon primo giorno."
texts["EP1_DAY1_DAY_END2"] = "Ho mandato un uomo con il polso slogato a fare un pisolino su un lettino. Due volte."
texts["EP1_DAY1_DAY_END3"] = "E si è riposato come non faceva da una settimana. La prossima volta lo mandi a un tavolo."
texts["EP1_DAY1_DAY_END4"] = "Preso nota, dottor Tovin. Tavoli per i polsi, lettini per i pisolini."
texts["EP1_DAY1_DAY_END5"] = "Vada a casa, Merevinn. Dorma. Riapriamo alle sette."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Hai sentito? Il dottor Tovin ha dormito di nuovo in ufficio. La terza volta questo mese."
texts["EP1_DAY2_DAY_START2"] = "Ma non ce l'ha una casa?"
texts["EP1_DAY2_DAY_START3"] = "Un appartamento, un gatto e un bollitore, dicono. Vede più noi che loro."
texts["EP1_DAY2_DAY_START4"] = "Se voi due avete finito con la mia vita privata, la sala d'attesa è piena."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Oggi ho scambiato due cartelle. Il signor Gosswin ha quasi ricevuto la fasciatura del signor Ulvane."
texts["EP1_DAY2_DAY_END2"] = "Quasi è la parola che conta. Cosa ha fatto?"
texts["EP1_DAY2_DAY_END3"] = "Ho letto tutti e due i nomi due volte e ho chiesto scusa a entrambi. Il signor Gosswin si è messo a ridere."
texts["EP1_DAY2_DAY_END4"] = "Allora ha imparato la prima regola di questo reparto: il nome si legge due volte, si cura una volta sola."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Nascondete i biscotti di scorta, il signor Norvel fa il giro con la sua cartellina."
texts["EP1_DAY3_DAY_START2"] = "Buongiorno. La dottoressa Merevinn, presumo? Norvel, amministratore. Letti, bilanci e moduli."
texts["EP1_DAY3_DAY_START3"] = "Buongiorno, signor Norvel. Ho già compilato qualcosa male?"
texts["EP1_DAY3_DAY_START4"] = "Non ancora. Ma il suo mese di prova finisce al decimo giorno, e quel turno lo osserverò di persona."
texts["EP1_DAY3_DAY_START5"] = "Non si preoccupi per lui. Conta anche le graffette, e loro non l'hanno mai deluso."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Dieci giorni per dimostrare quanto valgo. Ma poi cosa guarda, esattamente?"
texts["EP1_DAY3_DAY_END2"] = "Pazienti visitati, pazienti contenti e moduli a penna, non a matita. Soprattutto i moduli."
texts["EP1_DAY3_DAY_END3"] = "È più tenero di quanto sembri, tesoro. Ha pianto alla festa d'addio delle infermiere, la primavera scorsa."
texts["EP1_DAY3_DAY_END4"] = "Allora mi compro una penna con l'inchiostro vero. Due penne."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Mattinata piena. La signora Tessaly è tornata, e ha delle opinioni sulla nostra sala d'attesa."
texts["EP1_DAY4_DAY_START2"] = "Signorina, il vostro cartello dice “Salotto del paziente”. Lì dentro io conto più di un paziente."
texts["EP1_DAY4_DAY_START3"] = "Ne parlerò con chi ha fatto il cartello, signora Tessaly. Allora, questa sua tosse..."
texts["EP1_DAY4_DAY_START4"] = "Non è tosse, dottoressa. È uno schiarirsi la gola che dura da tre settimane."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "La signora Tessaly mi ha dato una stellina d'oro. Una vera stellina d'oro, tirata fuori dalla borsetta."
texts["EP1_DAY4_DAY_END2"] = "È stata la maestra del dottor Tovin. Lui si siede ancora dritto quando lei entra."
texts["EP1_DAY4_DAY_END3"] = "Mi mise in castigo per un ritardo. Da allora non sono mai più arrivato tardi."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Dottor Tovin, ha la cravatta di ieri. È andato a casa, almeno?"
texts["EP1_DAY5_DAY_START2"] = "Sono arrivato fino al parcheggio. Poi ha chiamato il turno di notte. Caffè, per favore, non domande."
texts["EP1_DAY5_DAY_START3"] = "Gli ho messo una coperta in ufficio. Farà finta di non averla mai vista."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Oggi ha gestito i tavoli da sola per un'ora. Io ho solo guardato."
texts["EP1_DAY5_DAY_END2"] = "Lei dormiva nella poltrona accanto alla finestra. Le ho sentito il polso due volte."
texts["EP1_DAY5_DAY_END3"] = "Stavo riposando gli occhi. Gli occhi di un medico hanno più bisogno di riposo dei suoi piedi."
texts["EP1_DAY5_DAY_END4"] = "Allora stasera li riposi a casa. Ordine del medico, da parte della nuova."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Voce del giorno: il dottor Tovin ha un fratello minore che rifà il naso agli attori."
texts["EP1_DAY6_DAY_START2"] = "Davvero? Non ha mai detto una parola sulla sua famiglia."
texts["EP1_DAY6_DAY_START3"] = "Perché mio fratello parla abbastanza per tutti e due. I pazienti, dottoressa. Subito."
texts["EP1_DAY6_DAY_START4"] = "Quello è un sì, tesoro. Diventa così rosso solo quando è vero."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Il signor Gosswin vuole tornare a casa dalle sue mucche. Gli ho detto ancora una notte."
texts["EP1_DAY6_DAY_END2"] = "Ancora una notte, dice lei! Le mie mucche si scorderanno la mia faccia."
texts["EP1_DAY6_DAY_END3"] = "Le mucche aspetteranno. La sua pressione no. Ha deciso bene, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "È la prima volta che me lo dice."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Giornata dei prelievi. Il laboratorio vuole tutte le provette centrifugate ed etichettate entro mezzogiorno."
texts["EP1_DAY7_DAY_START2"] = "Ho etichettato ogni provetta due volte. Nome, data, letto. Sto imparando."
texts["EP1_DAY7_DAY_START3"] = "Attenta alla centrifuga, tesoro. È tutta la settimana che brontola come un vecchio cane."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Ecco, sentite! Si è fermata di colpo, con sei campioni ancora dentro!"
texts["EP1_DAY7_DAY_START5"] = "Tolga il coperchio, controlli la cinghia e la rimetta in moto. I pazienti non possono aspettarne una nuova."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Una cinghia allentata e la carta di un biscotto. Non sono mai stata così fiera di un cacciavite."
texts["EP1_DAY7_DAY_END2"] = "Aggiustare è metà del lavoro in questo reparto. Il bilancio non copre mai l'altra metà."
texts["EP1_DAY7_DAY_END3"] = "Che non lo senta il signor Norvel, o le farà aggiustare anche la caldaia."
texts["EP1_DAY7_DAY_END4"] = "Solo se firma il mio rapporto a penna."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "Il fornaio di via del Mulino ha portato panini per tutto il reparto. Il signor Bramo, che tesoro."
texts["EP1_DAY8_DAY_START2"] = "La settimana scorsa ha avuto un capogiro in negozio. Gli ho chiesto di venire a fare degli esami."
texts["EP1_DAY8_DAY_START3"] = "Stamattina aveva un bell'aspetto. Un po' pallido, forse. Infarinato, di sicuro."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "Si è spenta la lampada del microscopio, proprio nel mezzo di un emocromo!"
texts["EP1_DAY8_DAY_START5"] = "C'è una lampadina di scorta nel secondo cassetto. La cambi, e attenta alle dita, scotta."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Sono arrivati gli esami del signor Bramo. Niente di chiaro, e non mi piace. Lo tenga d'occhio."
texts["EP1_DAY8_DAY_END2"] = "Lo scrivo sulla lavagna: se il signor Bramo ha un capogiro, chiamate subito un medico."
texts["EP1_DAY8_DAY_END3"] = "E la signora Bramo dice che se lo facciamo guarire, ci sarà torta per il reparto per un anno."
texts["EP1_DAY8_DAY_END4"] = "Allora sarà meglio fare bene il nostro lavoro. Buonanotte a tutte e due."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Domani il signor Norvel osserva il mio turno. Ho riletto gli appunti quattro volte e ho ancora la nausea."
texts["EP1_DAY9_DAY_START2"] = "Mangia qualcosa, tesoro. Nessuno ha mai superato niente a stomaco vuoto."
texts["EP1_DAY9_DAY_START3"] = "Lui non dà voti agli appunti. Guarda come tratta le persone. E questo lei lo fa bene."
texts["EP1_DAY9_DAY_START4"] = "E allora perché le mie mani non stanno ferme?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Le mani le tremavano anche quella notte di pioggia, eppure ha portato dentro un uomo."
texts["EP1_DAY9_DAY_END2"] = "L'avevo dimenticato. Ero troppo occupata a preoccuparmi dei moduli."
texts["EP1_DAY9_DAY_END3"] = "Ti ho stirato il camice e ho nascosto la sedia che traballa. Non troverà niente da ridire."
texts["EP1_DAY9_DAY_END4"] = "Vada a casa, Merevinn. Dorma. Domani sarò proprio accanto a lei."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "È arrivato il signor Norvel, gente! E ha portato dei fiori per la guardiola delle infermiere."
texts["EP1_DAY10_DAY_START2"] = "Per le infermiere, che tengono in piedi questo ospedale. Ma oggi, infermiera Ilsed, sono qui per lavoro."
texts["EP1_DAY10_DAY_START3"] = "Signor Norvel, la dottoressa Merevinn. Dieci giorni nel mio reparto, e i pazienti chiedono di lei."
texts["EP1_DAY10_DAY_START4"] = "Così ho letto. Oggi osservo, dottoressa. A fine turno deciderò se resta."
texts["EP1_DAY10_DAY_START5"] = "Allora spero che sia una giornata tranquilla, signor Norvel. Farò del mio meglio."
texts["EP1_DAY10_DAY_START6"] = "Una giornata tranquilla, in questo reparto? Faccia solo quello che fa sempre. Io sarò qui."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Dottore... le mani non stanno ferme... la stanza gira tutta..."
texts["EP1_DAY10_DAY_START8"] = "È il signor Bramo. Sta avendo una crisi. Fate largo, tutti!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, con me. Signora Bramo, si allontani, per favore. Ci pensiamo noi."
texts["EP1_DAY10_DAY_START10"] = "Ogni volta che viene scosso, gli tenga le spalle, con fermezza ma con delicatezza, mentre io faccio l'iniezione."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Ben tenuto, grazie. Resti con lui."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "È passata. Respira tranquillo, e niente più crisi. Dormirà fino a cena."
texts["EP1_DAY10_DAY_END2"] = "Grazie, grazie a tutti e due! Credevo di averlo perso, lì sul pavimento."
texts["EP1_DAY10_DAY_END3"] = "Ringrazi la dottoressa Merevinn, signora Bramo. L'ha tenuto sette volte senza mai mollare."
texts["EP1_DAY10_DAY_END4"] = "Sono venuto a contare letti e a leggere moduli. Non mi aspettavo di vedere una cosa del genere."
texts["EP1_DAY10_DAY_END5"] = "Il suo mese di prova finisce oggi, dottoressa. Il mio rapporto è scritto. Vuole sentirlo?"
texts["EP1_DAY10_DAY_END6"] = "Sì. No. Sì! La prego, signor Norvel, prima che mi cedano le ginocchia."
texts["EP1_DAY10_DAY_END7"] = "Il posto di medico specializzando è suo, dottoressa Merevinn. Firmato, timbrato e a penna."
texts["EP1_DAY10_DAY_END8"] = "Benvenuta nello staff. E compili bene i suoi moduli. Terrò gli occhi aperti."
