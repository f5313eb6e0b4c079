texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! Ho ricevuto il tuo messaggio. Cos'è successo? È Tovin?"
texts["EP5_DAY1_DAY_START2"] = "È la nuova sala di riabilitazione, tesoro. Qualcosa suona e qualcuno grida."
texts["EP5_DAY1_DAY_START3"] = "E quel qualcuno che grida è il dottor Tovin."
texts["EP5_DAY1_DAY_START4"] = "Ovviamente. Due settimane fuori dal letto e sta già rompendo l'attrezzatura nuova."
texts["EP5_DAY1_DAY_START5"] = "Weylin si è girato solo un attimo per andare a prendere gli asciugamani."
texts["EP5_DAY1_DAY_START6"] = "Quando si è voltato, il dottor Tovin era sul nuovo tapis roulant e stava girando la manopola."
texts["EP5_DAY1_DAY_START7"] = "Fino alla velocità massima, tesoro, per dimostrare che è in forma. Adesso non arriva al pulsante, non vuole mollare i corrimano e chiede di te."
texts["EP5_DAY1_DAY_START8"] = "E il signor Gosswin ha cercato di aiutarlo e gli si è impigliata la vestaglia nella spalliera. Adesso sono bloccati tutti e due, e tutta la sala li guarda."
texts["EP5_DAY1_DAY_START9"] = "È colpa mia! Ho lasciato la clip di sicurezza sulla panca. Corro avanti, dottoressa Merevinn, so dov'è il grosso interruttore rosso!"
texts["EP5_DAY1_DAY_START10"] = "Andate, tutti e due! E Merevinn, tesoro, quando l'avrai fatto scendere, non sgridarlo. È fuori dal letto solo da due settimane. Anche se, a sgridarlo un pochino, nessuno te ne farebbe una colpa."
texts["EP5_DAY1_DAY_START11"] = "Scusa, Peskel, il caffè dovrà aspettare. Weylin, mi mostri quell'interruttore! Tovin, resisti, arriviamo!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Spento! Dottor Tovin, adesso può lasciare i corrimano. Piano. Per favore."
texts["EP5_DAY1_DAY_START13"] = "Avevo tutto sotto controllo. Stavo solo provando la velocità massima. Per la scienza."
texts["EP5_DAY1_DAY_START14"] = "Stavi andando all'indietro, Tovin. Weylin, aiuti il signor Gosswin a liberarsi dalla spalliera, poi apriamo la sala come si deve."
texts["EP5_DAY1_DAY_START15"] = "Benvenuti nella sala di riabilitazione! Cyclette, spalliere, tappetini e io. Forza, si comincia a muoversi!"

-- After the shift: the hall's first day.
texts["EP5_DAY1_DAY_END1"] = "Primo giorno finito! Nessuno è caduto. Beh, nessuno è caduto dopo le nove."
texts["EP5_DAY1_DAY_END2"] = "Vorrei che si mettesse agli atti che ho fatto tutti gli esercizi. Due volte, perché Weylin la prima volta ha contato male."
texts["EP5_DAY1_DAY_END3"] = "Ho contato bene, dottor Tovin. Lei ne ha saltati quattro."
texts["EP5_DAY1_DAY_END4"] = "È vero, Tovin. Ti ho visto. Domani li fai tutti, e niente macchine senza Weylin."
texts["EP5_DAY1_DAY_END5"] = "Sì, dottoressa. Sei diventata molto autoritaria da quando hai deciso di restare."
texts["EP5_DAY1_DAY_END6"] = "Qualcuno deve pur esserlo. Vai a riposare. È un ordine del tuo medico."
texts["EP5_DAY1_DAY_END7"] = "Dottoressa Merevinn, posso chiederle una cosa? Come sapeva cosa fare, la sera in cui è crollato?"
texts["EP5_DAY1_DAY_END8"] = "Non lo sapevo, non davvero. Le mie mani si sono ricordate di quello che lui mi ha insegnato. Buonanotte, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin's plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Le ho scritto un programma, dottor Tovin! Dodici esercizi, a colori. Quelli verdi sono divertenti."
texts["EP5_DAY2_DAY_START2"] = "Nessuno è divertente. Vedo il pallone di gomma da qui."
texts["EP5_DAY2_DAY_START3"] = "Il pallone serve per l'equilibrio! Perché l'equilibrio se ne va dopo tanto tempo a letto? Me lo sono sempre chiesto."
texts["EP5_DAY2_DAY_START4"] = "I muscoli dimenticano, Weylin, e anche l'orecchio interno. Tovin, prima quelli verdi. Per favore."
texts["EP5_DAY2_DAY_START5"] = "Per favore. Adesso mi dice per favore. Una volta ero io quello che diceva per favore."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Dottoressa Merevinn! Non ho più il gesso! Weylin dice che devo camminarci sopra tutti i giorni."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Ma guardati! La pediatria non è più la stessa da quando sei andata via."
texts["EP5_DAY2_DAY_START8"] = "Quel signore è tuo nonno? Cammina più piano di me. Scommetto che arrivo alla finestra prima di lui."
texts["EP5_DAY2_DAY_START9"] = "Sfida accettata, signorina. Chi perde fa dieci piegamenti in più."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Ho vinto! Ho vinto! Deve fare dieci piegamenti!"
texts["EP5_DAY2_DAY_END2"] = "L'ho lasciata vincere. Non lo scriva, Weylin. Non si azzardi a scriverlo."
texts["EP5_DAY2_DAY_END3"] = "Già scritto, dottor Tovin. In verde."
texts["EP5_DAY2_DAY_END4"] = "Dieci piegamenti, Tovin. Conto io. Ad alta voce."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Fratellone! Ti ho portato l'uva, un asciugamano pulito e uno specchio, così vedi come stai andando bene."
texts["EP5_DAY3_DAY_START2"] = "Lo vedo come sto andando. Sudo su una bicicletta che non va da nessuna parte."
texts["EP5_DAY3_DAY_START3"] = "Dottor Haskel, vuole provare anche lei una cyclette? I visitatori possono!"
texts["EP5_DAY3_DAY_START4"] = "Con questi pantaloni? Be', per la famiglia. Quanto sarà difficile?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Le mie gambe! Merevinn, non mi sento più le gambe! È normale?"
texts["EP5_DAY3_DAY_START6"] = "Normalissimo, dopo tre minuti al livello più duro. Weylin, lo abbassi."
texts["EP5_DAY3_DAY_START7"] = "Ah! Oh, che male. Non ridevo così da prima del ghiaccio."
texts["EP5_DAY3_DAY_START8"] = "Dottoressa Merevinn, ridere gli fa male al petto? È grave? Devo fermare il dottor Haskel?"
texts["EP5_DAY3_DAY_START9"] = "Sono solo i muscoli che guariscono, Weylin. Ridere è un ottimo esercizio. Tenga Haskel su quella cyclette."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Sono venuto a tirarti su il morale, e tu hai riso di me tutto il pomeriggio."
texts["EP5_DAY3_DAY_END2"] = "Me l'hai tirato su, fratellino. Torna giovedì. Porta i pantaloni."
texts["EP5_DAY3_DAY_END3"] = "È la prima volta in settimane che ti sento ridere, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Non farci l'abitudine. Domani sarò di nuovo brontolone. Ho una reputazione da difendere."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Novità di oggi: la tavoletta propriocettiva! Ci sali, lei traballa, e tu non cadi. Guardatemi!"
texts["EP5_DAY4_DAY_START2"] = "Ohi... ohi! Sto bene! Sto bene. Nessuno ha visto niente."
texts["EP5_DAY4_DAY_START3"] = "L'hanno visto tutti. L'hanno visto anche le mamme della maternità."
texts["EP5_DAY4_DAY_START4"] = "Si è fatto male, Weylin? No? Allora forse Tovin può mostrarle come si fa."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Gli esami del sangue del dottor Tovin. Li ho fatti due volte, perché non mi fido delle buone notizie."
texts["EP5_DAY4_DAY_START6"] = "E allora?"
texts["EP5_DAY4_DAY_START7"] = "Il cuore si sta rimettendo. Più in fretta delle sue buone maniere. Non gli dica che sono sceso di persona."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "Quello era Peskel? Quaggiù, lontano dalle sue rastrelliere? Dev'essere una cosa seria."
texts["EP5_DAY4_DAY_END2"] = "È una cosa bella, Tovin. I tuoi esami sono i migliori dalla caduta."
texts["EP5_DAY4_DAY_END3"] = "Allora provo la tavoletta. Stammi vicina, dottoressa. Non troppo. Quanto basta."
texts["EP5_DAY4_DAY_END4"] = "Un minuto intero senza traballare, dottoressa Merevinn! Un minuto! Lo scrivo sul muro!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "La professoressa Ysalt sta scendendo con il signor Norvel, tesoro. Sistema gli asciugamani, presto!"
texts["EP5_DAY5_DAY_START2"] = "Dottoressa Merevinn. Il consiglio desidera sapere se questa sala vale le sue cyclette."
texts["EP5_DAY5_DAY_START3"] = "Sei cyclette, due spalliere e un pallone di gomma. Il pallone non era nel mio bilancio."
texts["EP5_DAY5_DAY_START4"] = "Il pallone è un regalo del dottor Haskel, signor Norvel. Vuole provarlo?"
texts["EP5_DAY5_DAY_START5"] = "No di certo. Proseguite. Io osservo."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Giovanotto! Sono arrivato alla finestra e tornato indietro senza deambulatore. Lo dica alla professoressa!"
texts["EP5_DAY5_DAY_START7"] = "Ho visto, signor Gosswin. Bravissimo."
texts["EP5_DAY5_DAY_START8"] = "Mio nipote dice che cammino come un pinguino. Un pinguino veloce, però."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "La sala resta, dottoressa Merevinn. E anche le cyclette. Il signor Norvel è soddisfatto."
texts["EP5_DAY5_DAY_END2"] = "Non mi spingerei fino a soddisfatto. Ma il pallone può restare."
texts["EP5_DAY5_DAY_END3"] = "Si è seduto sul pallone quando credeva che nessuno guardasse, tesoro. L'ho visto rimbalzare."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Non dirlo a nessuno. Be'... magari dillo a Tovin. Gli renderebbe la giornata."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Dottoressa Merevinn, il dottor Tovin non vuole alzarsi dal letto. Dice che i suoi esercizi non servono a niente."
texts["EP5_DAY6_DAY_START2"] = "Lasci che gli parli io. Faccia lavorare gli altri, Weylin. In questo è bravo."
texts["EP5_DAY6_DAY_START3"] = "Trent'anni a correre su e giù per quei corridoi. E adesso non salgo tre gradini senza fermarmi."
texts["EP5_DAY6_DAY_START4"] = "Tre settimane fa non riuscivi nemmeno a metterti seduto. Mi hai insegnato tu a leggere una cartella, Tovin. Leggi la tua."
texts["EP5_DAY6_DAY_START5"] = "...Sale. Piano. E va bene. Portami il bastone. E la mia dignità, se la vedi."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Li sta facendo! Tutti quelli verdi e due di quelli blu! Qualunque cosa gli abbia detto, ha funzionato!"
texts["EP5_DAY6_DAY_START7"] = "Non applaudire, ragazzo. Li faccio solo perché lei la smetta di guardarmi così."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. A proposito di stamattina. Sono stato un paziente terribile."
texts["EP5_DAY6_DAY_END2"] = "Lo sei stato. Lo sei sempre. Domani prova a esserne uno leggermente meno terribile."
texts["EP5_DAY6_DAY_END3"] = "Parli come me. Non sono sicuro che mi piaccia."
texts["EP5_DAY6_DAY_END4"] = "Ti piace. Solo che non lo vuoi dire."

-- Day 7: room6_7
-- Before the shift: Ilsed's latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Hai sentito, tesoro? Hanno visto Weylin comprare dei fiori. Due giorni di fila!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, non tutto è una storia d'amore. Magari gli piacciono i fiori e basta."
texts["EP5_DAY7_DAY_START3"] = "Sono per la sala! Le piante aiutano a guarire, l'ho letto. È vero, dottoressa Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Male non fanno. Li metta dove i pazienti possono vederli, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Guarda, dottoressa Merevinn! Niente stampelle! E so anche saltare su un piede solo. Guardami!"
texts["EP5_DAY7_DAY_START6"] = "Attenta, signorina. Saltare su un piede è da livello avanzato. Io sono ancora al camminare."
texts["EP5_DAY7_DAY_START7"] = "Te lo insegno io. Si fa così. No, così! Sbagli tutto."

-- After the shift: Pirra's last day.
texts["EP5_DAY7_DAY_END1"] = "Va bene, un mazzo era per la ragazza della mensa. Non lo dica all'infermiera Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed lo sapeva prima di lei."
texts["EP5_DAY7_DAY_END3"] = "È il mio ultimo giorno. Domani torno a scuola. Ti ricorderai di me, nonno dottore?"
texts["EP5_DAY7_DAY_END4"] = "Nessuno dimentica chi l'ha battuto nella corsa alla finestra. Su, vai. Camminando, non saltellando."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Buongiorno, dottoressa. Le mie ginocchia mi dicono che tempo farà, e oggi mi hanno detto di scendere qui."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Prenda la cyclette accanto al dottor Tovin! Potete fare una gara!"
texts["EP5_DAY8_DAY_START3"] = "Chi va piano va sano e va lontano, ragazzo. Il carro vecchio arriva. Quello veloce perde una ruota."
texts["EP5_DAY8_DAY_START4"] = "Obrec, lo dice da quando lavoro qui."
texts["EP5_DAY8_DAY_START5"] = "E da quando lavora qui ho ragione, dottoressa."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Non riesco a sollevare il piede sopra quel gradino, dottore. Sono troppo vecchio per i gradini."
texts["EP5_DAY8_DAY_START7"] = "Sciocchezze. Guardi me. Prima il bastone, poi la gamba buona, poi l'altra. Adesso lei."
texts["EP5_DAY8_DAY_START8"] = "Ce l'ho fatta! Il vecchio dottore mi ha fatto vedere, e ce l'ho fatta!"

-- After the shift: Weylin's secret.
texts["EP5_DAY8_DAY_END1"] = "Oggi insegnavi di nuovo, Tovin. Ti ho visto con il signor Gosswin."
texts["EP5_DAY8_DAY_END2"] = "Davvero? Vecchie abitudini. Mi ha fatto bene. Sembrava lavoro."
texts["EP5_DAY8_DAY_END3"] = "Un medico che insegna è un medico che guarisce. Lo diceva mia madre, e lei questi pavimenti li lavava."
texts["EP5_DAY8_DAY_END4"] = "Dottoressa Merevinn, posso dirle un segreto? Si allena senza bastone quando crede che non ci sia nessuno."

-- Day 9: room6_9
-- Before the shift: Tovin's secret walks.
texts["EP5_DAY9_DAY_START1"] = "Me l'ha detto Weylin. Cammini senza bastone, Tovin. Di nascosto."
texts["EP5_DAY9_DAY_START2"] = "Quel ragazzo non sa tenersi niente per sé. Sì. Dieci passi, poi venti. Ieri, tutta la lunghezza della sala."
texts["EP5_DAY9_DAY_START3"] = "Tutta la lunghezza? Perché non me l'hai detto?"
texts["EP5_DAY9_DAY_START4"] = "Perché volevo venirti incontro a piedi e farti una sorpresa. Adesso l'hai rovinata."
texts["EP5_DAY9_DAY_START5"] = "Allora non roviniamola a nessun altro. Domani, dopo il turno, davanti a tutti."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Una sorpresa? Domani? Alla torta ci penso io, tesoro. E ai festoni."
texts["EP5_DAY9_DAY_START7"] = "Porterò dei fiori. Grandi. E farò di tutto per non piangere. Non ci riuscirò."
texts["EP5_DAY9_DAY_START8"] = "Sono così agitato che potrei cadere dalla tavoletta. Di nuovo."
texts["EP5_DAY9_DAY_START9"] = "Quindi domani devo fare la faccia stupita? Mi sto esercitando in laboratorio."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Un'ultima prova, Weylin. Tutta la sala, andata e ritorno. Non mi aiuti."
texts["EP5_DAY9_DAY_END2"] = "Non lo farò. Camminerò solo accanto a lei. Vicinissimo. Con le braccia tese."
texts["EP5_DAY9_DAY_END3"] = "Ce l'ha fatta, Weylin. Andata e ritorno, e non ha mai abbassato lo sguardo."
texts["EP5_DAY9_DAY_END4"] = "Certo che no. Guardavo la porta. Domani ci passerà tutto l'ospedale."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Festoni appesi, torta sul tavolo, e tutti che si comportano benissimo! Be', quasi tutti."
texts["EP5_DAY10_DAY_START2"] = "Mi comporterò bene quando avrò finito gli esercizi. Gli ultimi, Weylin. Che contino."
texts["EP5_DAY10_DAY_START3"] = "Una giornata normale, gente. Prima i pazienti, poi la sorpresa. Cominciamo."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Dottoressa, ieri sono andato a piedi fino alla fermata dell'autobus e ritorno. Mia moglie ha pianto. Poi me l'ha fatto rifare."
texts["EP5_DAY10_DAY_START5"] = "È meraviglioso, signor Gosswin. Continui così, un po' più lontano ogni settimana."
texts["EP5_DAY10_DAY_START6"] = "Vengono tutti, tesoro. Persino la professoressa Ysalt. E porta una spilla. Una spilla!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "L'ultimo paziente è tornato a casa. Porte chiuse? Ci siamo tutti? Dottor Tovin, quando vuole."
texts["EP5_DAY10_DAY_END2"] = "Ci sono tutti? Peskel, posi quel campione e venga a mettersi vicino a Haskel."
texts["EP5_DAY10_DAY_END3"] = "L'avevo portato nel caso ci volesse un po'. Ora capisco che è stato un errore."
texts["EP5_DAY10_DAY_END4"] = "Sst! Si sta alzando! Oh, sto già piangendo, e non ha ancora fatto un passo."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Tienimi il bastone, per favore. Non mi servirà."
texts["EP5_DAY10_DAY_END6"] = "Sei sicuro? Sono qui, Tovin. Non ti lascerò cadere."
texts["EP5_DAY10_DAY_END7"] = "Non l'hai mai fatto. È proprio questo il punto. Adesso fatti indietro. Di più. Fino alla porta."
texts["EP5_DAY10_DAY_END8"] = "Piede sinistro... piede destro... Non guardi per terra, dottor Tovin, guardi lei!"
texts["EP5_DAY10_DAY_END9"] = "Regolare come un vecchio orologio. Eccolo che va."
texts["EP5_DAY10_DAY_END10"] = "Ho visto bambini fare i primi passi con meno storie, Tovin. Ma pochi con più coraggio."
texts["EP5_DAY10_DAY_END11"] = "A metà strada. Questa sala è più lunga di quanto sembri. Chi l'ha fatta così lunga?"
texts["EP5_DAY10_DAY_END12"] = "Il consiglio, dottor Tovin. Era nel bilancio. Continui a camminare."
texts["EP5_DAY10_DAY_END13"] = "Con calma, dottor Tovin. Si prenda il suo tempo. Abbiamo tutta la sera."
texts["EP5_DAY10_DAY_END14"] = "Altri dieci passi. Nove. Ce la stai facendo. Otto..."
texts["EP5_DAY10_DAY_END15"] = "Non contare per me, dottoressa. So ancora contare. Sette, sei, cinque..."
texts["EP5_DAY10_DAY_END16"] = "Quattro, tre, due..."
texts["EP5_DAY10_DAY_END17"] = "Uno! Oh, ci è arrivato! Ci è arrivato, tesoro!"
texts["EP5_DAY10_DAY_END18"] = "Tutta la sala, e nemmeno un tentennamento. Dai il mio bastone a Weylin, Merevinn. Per il prossimo vecchio testardo."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Hai camminato. Hai camminato davvero."
texts["EP5_DAY10_DAY_END20"] = "Fratellone! Vieni qui! No, vengo io da te. Per stasera hai camminato abbastanza."
texts["EP5_DAY10_DAY_END21"] = "Per la cronaca, non ho mai avuto dubbi. Ho solo preso qualche appunto nel caso mi sbagliassi."
texts["EP5_DAY10_DAY_END22"] = "Dottor Tovin. Quando sarà pronto, e non un giorno prima, il suo reparto la aspetterà."
texts["EP5_DAY10_DAY_END23"] = "Grazie, professoressa. Tornerò. Più lento di prima, e prima di quanto Merevinn vorrebbe."
texts["EP5_DAY10_DAY_END24"] = "Ho già preparato i moduli per il suo rientro. Solo undici pagine."
texts["EP5_DAY10_DAY_END25"] = "Non di nuovo il questionario! Qualcuno nasconda la penna a quell'uomo."
texts["EP5_DAY10_DAY_END26"] = "Bella giornata, questa. Non conta come cadi, conta come ti rialzi."
texts["EP5_DAY10_DAY_END27"] = "Torta per tutti. Weylin, posi quel coltello prima di farsi male."
texts["EP5_DAY10_DAY_END28"] = "Dottoressa Merevinn, un'ultima domanda? Pensa di restare qui per sempre?"
texts["EP5_DAY10_DAY_END29"] = "Credo di sì, Weylin. Mi sono fermata qui una sera di pioggia per fare benzina, e ho trovato tutti voi."
texts["EP5_DAY10_DAY_END30"] = "Ha visto un uomo a terra vicino alle pompe e si è fermata, quando avrebbe potuto tirare dritto. Allora ho capito che era un medico."
texts["EP5_DAY10_DAY_END31"] = "Basta, basta, non riesco più a piangere, ho finito i fazzoletti!"
texts["EP5_DAY10_DAY_END32"] = "Prenda il mio. È sterile. Non dica a nessuno che ne porto uno di scorta."
texts["EP5_DAY10_DAY_END33"] = "Un brindisi, allora. Al dottor Tovin, di nuovo sulle sue gambe, e alla dottoressa Merevinn, che è rimasta."
texts["EP5_DAY10_DAY_END34"] = "Al dottor Tovin e a Merevinn! E a tutti noi altri, che li sopportiamo entrambi."
texts["EP5_DAY10_DAY_END35"] = "Grazie, Merevinn. Per le pompe, per i reparti, per il pavimento del corridoio. Per tutto."
texts["EP5_DAY10_DAY_END36"] = "Grazie, Tovin. Tu mi hai trovata una sera di pioggia, e io ho trovato casa. E adesso, chi vuole la torta?"
