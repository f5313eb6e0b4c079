texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Da oggi l'ala diagnostica è aperta: visite, radiografie e laboratorio sotto lo stesso tetto."
texts["EP2_DAY11_DAY_START2"] = "E chi farà il lavoro, professoressa? Sono mesi che il mio laboratorio implora un paio di mani in più."
texts["EP2_DAY11_DAY_START3"] = "E i miei lettini radiologici nuovi? Non posso stare in due stanze contemporaneamente, professoressa!"
texts["EP2_DAY11_DAY_START4"] = "La dottoressa Merevinn comincia nell'ala stamattina. Avrà tutto l'aiuto di cui ha bisogno."
texts["EP2_DAY11_DAY_START5"] = "Allora può cominciare andando a prendermi i campioni. Sono certo che ne sarà felicissima."
texts["EP2_DAY11_DAY_START6"] = "Dottor Peskel. La dottoressa Merevinn non fa la fattorina per nessuno. E adesso, tutti al lavoro."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Dunque è lei la nuova. Benvenuta nel mio laboratorio. Non tocchi niente sulle rastrelliere di sinistra."
texts["EP2_DAY11_DAY_START8"] = "Buongiorno, dottor Peskel. Cosa c'è sulle rastrelliere di sinistra?"
texts["EP2_DAY11_DAY_START9"] = "Tutto quello che conta. Qui si visitano i pazienti, si analizzano i loro campioni e si preparano le loro medicine."
texts["EP2_DAY11_DAY_START10"] = "Allora io li visito e lei fa il resto. Credo che andremo d'accordo."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, tesoro! Vieni a vedere: due lettini radiologici nuovi di zecca, e li gestisco io."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! Credevo che restassi in reparto ricerca."
texts["EP2_DAY11_DAY_START13"] = "La professoressa mi ha mandata qui a tenerti d'occhio. E a tenere d'occhio lui."
texts["EP2_DAY11_DAY_START14"] = "Ho sentito. Le lastre si fanno sui lettini, i campioni vengono da me e nessuno tocca le mie etichette."
texts["EP2_DAY11_DAY_START15"] = "Tavoli da visita, lettini radiologici, laboratorio. D'accordo. Fate entrare il primo paziente!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Quaranta campioni, e nemmeno un'etichetta sbavata. Non sono... scontento."
texts["EP2_DAY11_DAY_END2"] = "Era un complimento, dottor Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Era un'osservazione. Non la incornici."
texts["EP2_DAY11_DAY_END4"] = "È la cosa più gentile che abbia detto a qualcuno da quando è andato in pensione il vecchio microscopio."
texts["EP2_DAY11_DAY_END5"] = "Allora me la tengo. Domani alla stessa ora, dottor Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Alle sette in punto. E si porti la sua penna. La mia non gliela presto."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Chi ha spostato la mia rastrelliera blu? La rastrelliera blu abita vicino alla finestra. Ha sempre abitato vicino alla finestra."
texts["EP2_DAY12_DAY_START2"] = "Sono stata io. Il sole scaldava i campioni, così li ho messi all'ombra."
texts["EP2_DAY12_DAY_START3"] = "Il sole. Scaldava. I miei campioni."
texts["EP2_DAY12_DAY_START4"] = "Sta contando fino a dieci, tesoro. Lo fa invece di dire che hai ragione."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Ho spostato la rastrelliera blu all'ombra. Per sempre. Per motivi miei."
texts["EP2_DAY12_DAY_END2"] = "Certo, dottor Peskel. Motivi molto saggi."
texts["EP2_DAY12_DAY_END3"] = "Mi dicono che stai risistemando il laboratorio di Peskel, Merevinn. Che coraggio."
texts["EP2_DAY12_DAY_END4"] = "Una rastrelliera, Tovin. Non sono matta. Come va il reparto ricerca senza di me?"
texts["EP2_DAY12_DAY_END5"] = "Tranquillo. Troppo tranquillo. La signora Tessaly mi ha chiesto dove fosse finita la sua dottoressa, e mi ha guardato storto."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Sul lettino due c'è un paziente che non vuole sdraiarsi. Il signor Dorrin crede che la radiografia morda."
texts["EP2_DAY13_DAY_START2"] = "Io guido camion, dottoressa. Mi fido dei motori. Quell'aggeggio non ha nemmeno il volante."
texts["EP2_DAY13_DAY_START3"] = "Fa una foto sola, signor Dorrin, in un batter d'occhio. Io sarò proprio dietro lo schermo."
texts["EP2_DAY13_DAY_START4"] = "In un batter d'occhio. E va bene. Ma gli stivali me li tengo."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Il polso del signor Dorrin è solo slogato. Mi ha stretto la mano così forte che forse la radiografia serve a me."
texts["EP2_DAY13_DAY_END2"] = "E ha chiesto se il lettino c'è anche rosso. Da abbinare al suo camion."
texts["EP2_DAY13_DAY_END3"] = "In quest'ala niente è rosso. In un laboratorio, il rosso vuol dire che qualcosa si è rovesciato."
texts["EP2_DAY13_DAY_END4"] = "Preso nota: niente rosso. Sto scrivendo tutte le sue regole in un quadernino, dottor Peskel."
texts["EP2_DAY13_DAY_END5"] = "Bene. Regola numero uno: nessuno tocca nemmeno il mio quadernino."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Il piccolo Kesby non vuole prendere la medicina. Dice che sa di calzini vecchi."
texts["EP2_DAY14_DAY_START2"] = "Tutte le medicine sanno di calzini vecchi. È così che si capisce che funzionano."
texts["EP2_DAY14_DAY_START3"] = "Ha sette anni, dottor Peskel. Non potrebbe darle un sapore più buono?"
texts["EP2_DAY14_DAY_START4"] = "Sono uno scienziato, infermiera Ilsed, non una pasticceria. Faccia entrare il prossimo paziente."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Sa di fragola! Il dottore con la faccia arrabbiata l'ha fatta apposta per me."
texts["EP2_DAY14_DAY_END2"] = "Dottor Peskel, è rimasto oltre l'orario per preparare uno sciroppo alla fragola per un bambino?"
texts["EP2_DAY14_DAY_END3"] = "Stavo provando una formula. Il bambino si trovava nei paraggi. Non lo dica a nessuno."
texts["EP2_DAY14_DAY_END4"] = "Troppo tardi, tesoro. L'ho detto a tutti, e la cucina vuole la ricetta."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Stasera festa del personale, qui nell'ala, dopo l'ultimo paziente! Fennick porta le sue luci."
texts["EP2_DAY15_DAY_START2"] = "Fennick? Il signor Fennick che il mese scorso era sul lettino uno?"
texts["EP2_DAY15_DAY_START3"] = "Proprio lui. Gli abbiamo sistemato l'anca, e da allora anima le nostre feste gratis."
texts["EP2_DAY15_DAY_START4"] = "Se anche una sola stella filante si avvicina alle mie rastrelliere, la festa è finita. Lo dico con amore."
texts["EP2_DAY15_DAY_START5"] = "È la prima volta che la sento dire la parola amore, dottor Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! La festa ha bisogno di una ballerina, e stasera sei tu."
texts["EP2_DAY15_DAY_END2"] = "Io? Riesco a malapena a tenere il tempo col bip della radiografia."
texts["EP2_DAY15_DAY_END3"] = "Guarda la pista. Quando si accende una fila, pesta le caselle nell'ordine in cui brillano!"
texts["EP2_DAY15_DAY_END4"] = "Bellissimo! Occhi sulla fila successiva."
texts["EP2_DAY15_DAY_END5"] = "Così! Sei nata per ballare!"
texts["EP2_DAY15_DAY_END6"] = "Mi fanno male i piedi, ma erano mesi che non ridevo così."
texts["EP2_DAY15_DAY_END7"] = "E adesso, chi è il prossimo? Dottor Peskel, ho visto il suo piede battere il tempo!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Dottor Peskel, il mese scorso quest'ala ha usato quattrocento provette. Quattrocento."
texts["EP2_DAY16_DAY_START2"] = "E questo mese ne userà cinquecento, signor Norvel. I pazienti insistono ad avere del sangue."
texts["EP2_DAY16_DAY_START3"] = "Dottoressa Merevinn, forse lei potrebbe aiutare il dottor Peskel a essere un po' più parsimonioso."
texts["EP2_DAY16_DAY_START4"] = "Farò il possibile, signor Norvel. Ma non razionerò il sangue di nessuno."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "Ho trovato in cantina una scatola di provette. Milleduecento, più vecchie di me."
texts["EP2_DAY16_DAY_END2"] = "Il vetro non scade. Dottoressa, lei ha salvato il mio bilancio, e forse anche il mio umore."
texts["EP2_DAY16_DAY_END3"] = "Milleduecento provette a costo zero. Lo menzionerò nel mio rapporto."
texts["EP2_DAY16_DAY_END4"] = "È un grande complimento, tesoro. Nei suoi rapporti menziona pochissime cose."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Lettini pieni oggi. Mezza città è scivolata sui gradini ghiacciati del mercato."
texts["EP2_DAY17_DAY_START2"] = "Allora leggeremo un sacco di lastre. Dottor Peskel, il diafanoscopio è caldo?"
texts["EP2_DAY17_DAY_START3"] = "Il diafanoscopio è vecchio, lunatico e insostituibile. Un po' come me."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "Il diafanoscopio sfarfalla! Su queste lastre non distinguo un osso da un'ombra."
texts["EP2_DAY17_DAY_START5"] = "Dia un colpetto all'angolo sinistro, poi controlli la spina. Con decisione. Risponde alla decisione."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "L'ha aggiustato senza picchiarlo. Io lo picchio da undici anni."
texts["EP2_DAY17_DAY_END2"] = "La spina era allentata. Bastava rimetterla dentro."
texts["EP2_DAY17_DAY_END3"] = "Undici anni, dottor Peskel! Lo racconto a tutti all'ora del tè."
texts["EP2_DAY17_DAY_END4"] = "Infermiera Ilsed, se ci tiene ai suoi lettini radiologici, all'ora del tè non racconterà niente a nessuno."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Questo campione dice: signora Elbet, letto quattro. La signora Elbet è tornata a casa martedì."
texts["EP2_DAY18_DAY_START2"] = "Oh no. Viene dal letto cinque, ho scritto il nome sbagliato. Ne prelevo subito uno nuovo."
texts["EP2_DAY18_DAY_START3"] = "Lo faccia. E la prossima volta legga il nome due volte. Credo che qualcuno gliel'abbia insegnato."
texts["EP2_DAY18_DAY_START4"] = "Tovin, il mio secondo giorno. Mi dispiace. Non succederà più."
texts["EP2_DAY18_DAY_START5"] = "Capita a tutti una volta. A me è capitato due volte. Non lo dica all'infermiera."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Dottoressa cara! Sono tornata con dei biscotti per quel signore tanto bravo del laboratorio."
texts["EP2_DAY18_DAY_END2"] = "Non sono il signore di nessuno, in laboratorio. Ma accetto i biscotti. Per la scienza."
texts["EP2_DAY18_DAY_END3"] = "Sta sorridendo, dottor Peskel."
texts["EP2_DAY18_DAY_END4"] = "È la luce. Il diafanoscopio è luminosissimo da quando lei l'ha aggiustato."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Dottor Peskel, dottoressa Merevinn. Questo mese quest'ala ha visto più pazienti di qualunque altra."
texts["EP2_DAY19_DAY_START2"] = "Grazie, professoressa. Gran parte del merito va al laboratorio, naturalmente."
texts["EP2_DAY19_DAY_START3"] = "Naturalmente. E il resto?"
texts["EP2_DAY19_DAY_START4"] = "Il resto va a Merevinn. È veloce, è precisa e lascia in pace le mie rastrelliere."
texts["EP2_DAY19_DAY_START5"] = "Mi ha chiamata Merevinn. Ilsed, hai sentito? Mi ha chiamata Merevinn!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Ho sentito, tesoro. Ha sentito tutta l'ala. Il signor Dorrin ha applaudito dal lettino due."
texts["EP2_DAY19_DAY_END2"] = "È stato un lapsus. Domani tornerà a essere la nuova."
texts["EP2_DAY19_DAY_END3"] = "Certo, dottor Peskel. Buonanotte, dottor Peskel. A domani, dottor Peskel."
texts["EP2_DAY19_DAY_END4"] = "Peskel ha detto il tuo nome? Lavoro qui da vent'anni e mi chiama ancora “quello alto”."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Ultimo turno della stagione! Merevinn, cosa c'è in quella borsa grande sotto la tua scrivania?"
texts["EP2_DAY20_DAY_START2"] = "Niente! Pazienti, Ilsed. Tanti pazienti. Guarda, eccone uno."
texts["EP2_DAY20_DAY_START3"] = "Se in quella borsa c'è qualcosa di appiccicoso, resta a un metro dalle mie rastrelliere."
texts["EP2_DAY20_DAY_START4"] = "Niente di appiccicoso, dottor Peskel. Be', quasi niente."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Aspettate, prima che andiate via! Ho portato qualcosa per ognuno di voi."
texts["EP2_DAY20_DAY_END2"] = "Regali? Nel mio laboratorio? Se ci sono di mezzo i brillantini, me ne vado."
texts["EP2_DAY20_DAY_END3"] = "Niente brillantini, promesso. Grazie a voi quest'ala è stata come casa mia. Lasciate che vi ringrazi uno per uno."
texts["EP2_DAY20_DAY_END4"] = "Una sciarpa! Adesso gli spifferi del mio laboratorio possono fare del loro peggio."
texts["EP2_DAY20_DAY_END5"] = "Una tazza tutta mia, dopo quarant'anni. Buona tazza, notte corta."
texts["EP2_DAY20_DAY_END6"] = "Un libro. Grazie, dottoressa Merevinn. Lo leggerò in treno."
texts["EP2_DAY20_DAY_END7"] = "Una pianta, per me? La terrò in vita, promesso! Ogni quanto beve?"
texts["EP2_DAY20_DAY_END8"] = "Il mio tè preferito! Tu sì che noti tutto, tesoro."
texts["EP2_DAY20_DAY_END9"] = "Grazie a tutti voi per una stagione che non dimenticherò."
texts["EP2_DAY20_DAY_END10"] = "No, Merevinn, grazie a te. Adesso vai a casa, prima che ti trovi un campione da andare a prendere."
