texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! Ich habe deine Nachricht bekommen. Was ist passiert? Ist es Tovin?"
texts["EP5_DAY1_DAY_START2"] = "Es ist die neue Reha-Halle, Schätzchen. Irgendwas piept, und irgendwer schreit."
texts["EP5_DAY1_DAY_START3"] = "Und der Irgendwer, der schreit, ist Doktor Tovin."
texts["EP5_DAY1_DAY_START4"] = "Natürlich ist er das. Zwei Wochen aus dem Bett, und schon macht er die neuen Geräte kaputt."
texts["EP5_DAY1_DAY_START5"] = "Weylin hat ihm nur einen Augenblick den Rücken zugedreht, um die Handtücher zu holen."
texts["EP5_DAY1_DAY_START6"] = "Als er sich wieder umgedreht hat, stand Doktor Tovin auf dem neuen Laufband und drehte am Regler."
texts["EP5_DAY1_DAY_START7"] = "Ganz hoch bis zur schnellsten Stufe, Schätzchen, um zu beweisen, dass er fit ist. Jetzt kommt er nicht an den Knopf, er lässt die Haltegriffe nicht los, und er ruft nach dir."
texts["EP5_DAY1_DAY_START8"] = "Und Herr Gosswin wollte ihm helfen und hat sich mit dem Bademantel in der Sprossenwand verfangen. Jetzt stecken beide fest, und die ganze Halle schaut zu."
texts["EP5_DAY1_DAY_START9"] = "Das ist meine Schuld! Ich habe den Sicherheitsclip auf der Bank liegen lassen. Ich laufe vor, Doktor Merevinn, ich weiß, wo der große rote Schalter ist!"
texts["EP5_DAY1_DAY_START10"] = "Los, ihr beiden! Und Merevinn, Schätzchen, wenn du ihn heruntergeholt hast, schrei ihn nicht an. Er ist erst zwei Wochen aus dem Bett. Obwohl, wenn du ein bisschen schreien würdest, würde es dir keiner verübeln."
texts["EP5_DAY1_DAY_START11"] = "Tut mir leid, Peskel, unser Kaffee muss warten. Weylin, zeig mir den Schalter! Tovin, halten Sie durch, wir kommen!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Schalter aus! Doktor Tovin, Sie können die Haltegriffe jetzt loslassen. Langsam. Bitte."
texts["EP5_DAY1_DAY_START13"] = "Ich hatte alles im Griff. Ich habe nur die Höchstgeschwindigkeit getestet. Für die Wissenschaft."
texts["EP5_DAY1_DAY_START14"] = "Sie sind rückwärts gelaufen, Tovin. Weylin, hilf Herrn Gosswin aus der Sprossenwand, und dann eröffnen wir die Halle richtig."
texts["EP5_DAY1_DAY_START15"] = "Willkommen in der Reha-Halle, alle miteinander! Fahrräder, Sprossen, Matten und ich. Jetzt bringen wir euch alle in Bewegung!"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "Erster Tag geschafft! Keiner ist hingefallen. Na ja, nach neun Uhr ist keiner mehr hingefallen."
texts["EP5_DAY1_DAY_END2"] = "Ich möchte festhalten, dass ich jede Übung gemacht habe. Zweimal, weil Weylin sich beim ersten Mal verzählt hat."
texts["EP5_DAY1_DAY_END3"] = "Ich habe richtig gezählt, Doktor Tovin. Sie haben vier ausgelassen."
texts["EP5_DAY1_DAY_END4"] = "Hat er, Tovin. Ich habe Sie gesehen. Morgen machen Sie alle, und keine Geräte ohne Weylin."
texts["EP5_DAY1_DAY_END5"] = "Jawohl, Frau Doktor. Sie sind sehr herrisch geworden, seit Sie beschlossen haben zu bleiben."
texts["EP5_DAY1_DAY_END6"] = "Irgendwer muss es ja sein. Gehen Sie sich ausruhen. Das ist eine Anordnung Ihrer Ärztin."
texts["EP5_DAY1_DAY_END7"] = "Doktor Merevinn, darf ich Sie etwas fragen? Woher wussten Sie, was zu tun ist, in der Nacht, als er zusammengebrochen ist?"
texts["EP5_DAY1_DAY_END8"] = "Ich wusste es nicht, nicht wirklich. Meine Hände haben sich erinnert, was er mir beigebracht hat. Gute Nacht, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Ich habe Ihnen einen Plan geschrieben, Doktor Tovin! Zwölf Übungen, in Farben. Die grünen machen Spaß."
texts["EP5_DAY2_DAY_START2"] = "Keine davon macht Spaß. Ich sehe den großen Gummiball von hier aus."
texts["EP5_DAY2_DAY_START3"] = "Der Ball ist fürs Gleichgewicht! Warum geht das Gleichgewicht verloren, wenn man lange im Bett liegt? Das wollte ich schon immer wissen."
texts["EP5_DAY2_DAY_START4"] = "Die Muskeln vergessen es, Weylin, und das Innenohr auch. Tovin, zuerst die grünen. Bitte."
texts["EP5_DAY2_DAY_START5"] = "Bitte. Jetzt sagt sie bitte zu mir. Früher war ich es, der bitte gesagt hat."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Doktor Merevinn! Mein Bein ist aus dem Gips! Weylin sagt, ich muss jeden Tag darauf laufen."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Sieh dich an! Die Kinderstation ist nicht mehr dieselbe, seit du weg bist."
texts["EP5_DAY2_DAY_START8"] = "Ist der Mann dein Opa? Der läuft langsamer als ich. Wetten, ich bin vor ihm am Fenster?"
texts["EP5_DAY2_DAY_START9"] = "Die Wette gilt, junge Dame. Wer verliert, macht zehn Kniebeugen extra."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Gewonnen! Gewonnen! Er muss zehn Kniebeugen machen!"
texts["EP5_DAY2_DAY_END2"] = "Ich habe sie gewinnen lassen. Schreib das nicht auf, Weylin. Wag es ja nicht, das aufzuschreiben."
texts["EP5_DAY2_DAY_END3"] = "Schon aufgeschrieben, Doktor Tovin. In Grün."
texts["EP5_DAY2_DAY_END4"] = "Zehn Kniebeugen, Tovin. Ich zähle. Laut."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Großer Bruder! Ich habe Trauben mitgebracht, ein frisches Handtuch und einen Spiegel, damit du siehst, wie gut es dir geht."
texts["EP5_DAY3_DAY_START2"] = "Ich sehe, wie gut es mir geht. Ich schwitze auf einem Fahrrad, das nirgendwohin fährt."
texts["EP5_DAY3_DAY_START3"] = "Doktor Haskel, möchten Sie auch mal ein Fahrrad ausprobieren? Besucher dürfen!"
texts["EP5_DAY3_DAY_START4"] = "In dieser Hose? Na gut, für die Familie. Wie schwer kann das schon sein?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Meine Beine! Merevinn, ich spüre meine Beine nicht mehr! Ist das normal?"
texts["EP5_DAY3_DAY_START6"] = "Völlig normal, nach drei Minuten auf der schwersten Stufe. Weylin, dreh runter."
texts["EP5_DAY3_DAY_START7"] = "Ha! Oh, das tut weh. So habe ich nicht mehr gelacht seit der Sache mit dem Eis."
texts["EP5_DAY3_DAY_START8"] = "Doktor Merevinn, das Lachen tut ihm in der Brust weh? Ist das schlimm? Soll ich Doktor Haskel bremsen?"
texts["EP5_DAY3_DAY_START9"] = "Das sind nur seine heilenden Muskeln, Weylin. Lachen ist gute Bewegung. Lass Haskel auf dem Fahrrad."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Ich bin gekommen, um dich aufzumuntern, und du hast mich den ganzen Nachmittag ausgelacht."
texts["EP5_DAY3_DAY_END2"] = "Du hast mich ja aufgemuntert, kleiner Bruder. Komm am Donnerstag wieder. Bring die Hose mit."
texts["EP5_DAY3_DAY_END3"] = "Zum ersten Mal seit Wochen höre ich Sie lachen, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Gewöhnen Sie sich nicht daran. Morgen bin ich wieder griesgrämig. Ich habe einen Ruf zu verlieren."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Neu ab heute: das Balancebrett! Man steht drauf, es wackelt, und man fällt nicht. Passt auf!"
texts["EP5_DAY4_DAY_START2"] = "Hui... hui! Alles gut! Alles gut. Das hat keiner gesehen."
texts["EP5_DAY4_DAY_START3"] = "Das haben alle gesehen. Die Mütter auf der Entbindungsstation haben das gesehen."
texts["EP5_DAY4_DAY_START4"] = "Hast du dir wehgetan, Weylin? Nein? Dann kann Tovin dir vielleicht zeigen, wie es geht."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Doktor Tovins Blutwerte. Ich habe sie zweimal gemessen, weil ich guten Nachrichten nicht traue."
texts["EP5_DAY4_DAY_START6"] = "Und?"
texts["EP5_DAY4_DAY_START7"] = "Sein Herz heilt. Schneller als seine Manieren. Sagen Sie ihm nicht, dass ich selbst heruntergekommen bin."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "War das Peskel? Hier unten, weit weg von seinen Regalen? Dann muss es ernst sein."
texts["EP5_DAY4_DAY_END2"] = "Es ist gut, Tovin. Ihre Werte sind so gut wie seit dem Sturz nicht mehr."
texts["EP5_DAY4_DAY_END3"] = "Dann versuche ich das Brett. Bleiben Sie nah bei mir, Frau Doktor. Nicht zu nah. Nah genug."
texts["EP5_DAY4_DAY_END4"] = "Eine ganze Minute ohne Wackeln, Doktor Merevinn! Eine Minute! Das schreibe ich an die Wand!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "Professor Ysalt kommt mit Herrn Norvel herunter, Schätzchen. Schnell, räum die Handtücher auf!"
texts["EP5_DAY5_DAY_START2"] = "Doktor Merevinn. Der Vorstand möchte wissen, ob diese Halle ihre Fahrräder wert ist."
texts["EP5_DAY5_DAY_START3"] = "Sechs Fahrräder, zwei Sprossenwände und ein Gummiball. Der Ball stand nicht in meinem Budget."
texts["EP5_DAY5_DAY_START4"] = "Der Ball war ein Geschenk von Doktor Haskel, Herr Norvel. Möchten Sie ihn ausprobieren?"
texts["EP5_DAY5_DAY_START5"] = "Möchte ich nicht. Machen Sie weiter. Ich werde beobachten."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Junger Mann! Ich bin ohne meinen Rollator zum Fenster und zurück gelaufen. Sagen Sie es der Professorin!"
texts["EP5_DAY5_DAY_START7"] = "Ich habe es gesehen, Herr Gosswin. Gut gemacht."
texts["EP5_DAY5_DAY_START8"] = "Mein Enkel sagt, ich laufe wie ein Pinguin. Ein schneller Pinguin, wohlgemerkt."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "Die Halle bleibt, Doktor Merevinn. Die Fahrräder auch. Herr Norvel ist zufrieden."
texts["EP5_DAY5_DAY_END2"] = "Zufrieden wäre zu viel gesagt. Aber der Ball darf bleiben."
texts["EP5_DAY5_DAY_END3"] = "Er hat sich auf den Ball gesetzt, als er dachte, keiner schaut hin, Schätzchen. Ich habe ihn hüpfen sehen."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Erzähl es niemandem. Na ja... erzähl es vielleicht Tovin. Das würde ihm den Tag retten."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Doktor Merevinn, Doktor Tovin will nicht aufstehen. Er sagt, seine Übungen sind sinnlos."
texts["EP5_DAY6_DAY_START2"] = "Lass mich mit ihm reden. Halt die anderen in Schwung, Weylin. Darin bist du gut."
texts["EP5_DAY6_DAY_START3"] = "Dreißig Jahre bin ich diese Flure auf und ab gelaufen. Jetzt schaffe ich keine drei Stufen ohne Pause."
texts["EP5_DAY6_DAY_START4"] = "Vor drei Wochen konnten Sie sich nicht einmal aufsetzen. Sie haben mir beigebracht, eine Akte zu lesen, Tovin. Lesen Sie Ihre eigene."
texts["EP5_DAY6_DAY_START5"] = "...Es geht aufwärts. Langsam. Na gut. Holen Sie mir meinen Stock. Und meine Würde, falls Sie sie sehen."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Er macht sie! Alle grünen und zwei von den blauen! Was auch immer Sie gesagt haben, es hat gewirkt!"
texts["EP5_DAY6_DAY_START7"] = "Nicht jubeln, Junge. Ich mache sie nur, damit sie aufhört, mich so anzusehen."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Wegen heute Morgen. Ich war ein furchtbarer Patient."
texts["EP5_DAY6_DAY_END2"] = "Waren Sie. Sind Sie immer. Versuchen Sie morgen, ein etwas weniger furchtbarer zu sein."
texts["EP5_DAY6_DAY_END3"] = "Sie klingen wie ich. Ich bin nicht sicher, ob mir das gefällt."
texts["EP5_DAY6_DAY_END4"] = "Es gefällt Ihnen. Sie wollen es nur nicht sagen."

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Hast du schon gehört, Schätzchen? Weylin ist beim Blumenkaufen gesehen worden. Zwei Tage hintereinander!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, nicht alles ist eine Romanze. Vielleicht mag er einfach Blumen."
texts["EP5_DAY7_DAY_START3"] = "Die sind für die Halle! Pflanzen helfen beim Gesundwerden, das habe ich gelesen. Stimmt das, Doktor Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Schaden kann es nicht. Stell sie dahin, wo die Patienten sie sehen, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Schau mal, Doktor Merevinn! Keine Krücken! Ich kann auch hüpfen. Schau, wie ich hüpfe!"
texts["EP5_DAY7_DAY_START6"] = "Vorsicht, junge Dame. Hüpfen ist für Fortgeschrittene. Ich bin noch beim Gehen."
texts["EP5_DAY7_DAY_START7"] = "Ich bring's dir bei. Du machst so. Nein, so! Du machst es falsch."

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "Na gut, ein Strauß war für das Mädchen aus der Kantine. Sagen Sie es nicht Schwester Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed wusste es vor dir."
texts["EP5_DAY7_DAY_END3"] = "Heute ist mein letzter Tag. Morgen gehe ich wieder in die Schule. Vergisst du mich nicht, Opa Doktor?"
texts["EP5_DAY7_DAY_END4"] = "Niemand vergisst die, die ihn im Wettlauf zum Fenster geschlagen hat. Ab mit dir. Gehen, nicht hüpfen."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Morgen, Frau Doktor. Meine Knie sagen mir das Wetter, und heute haben sie mir gesagt, ich soll hier herunterkommen."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Nehmen Sie das Fahrrad neben Doktor Tovin! Dann können Sie um die Wette fahren!"
texts["EP5_DAY8_DAY_START3"] = "Langsam und stetig, Junge. Der alte Karren kommt an. Der schnelle verliert ein Rad."
texts["EP5_DAY8_DAY_START4"] = "Obrec, das sagen Sie, seit ich hier arbeite."
texts["EP5_DAY8_DAY_START5"] = "Und recht habe ich, seit Sie hier arbeiten, Herr Doktor."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Ich kriege den Fuß nicht über die Stufe, Herr Doktor. Ich bin zu alt für Stufen."
texts["EP5_DAY8_DAY_START7"] = "Unsinn. Sehen Sie her. Erst der Stock, dann das gute Bein, dann das andere. Jetzt Sie."
texts["EP5_DAY8_DAY_START8"] = "Ich hab's geschafft! Der alte Doktor hat es mir gezeigt, und ich hab's geschafft!"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "Sie haben heute wieder unterrichtet, Tovin. Ich habe Sie mit Herrn Gosswin gesehen."
texts["EP5_DAY8_DAY_END2"] = "Ach ja? Alte Gewohnheit. Es hat gutgetan. Es hat sich wie Arbeit angefühlt."
texts["EP5_DAY8_DAY_END3"] = "Ein Doktor, der unterrichtet, ist ein Doktor, der gesund wird. Das hat meine Mutter gesagt, und sie hat diese Böden geschrubbt."
texts["EP5_DAY8_DAY_END4"] = "Doktor Merevinn, darf ich Ihnen ein Geheimnis verraten? Er übt ohne Stock, wenn er denkt, dass keiner da ist."

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "Weylin hat es mir erzählt. Sie laufen ohne Stock, Tovin. Heimlich."
texts["EP5_DAY9_DAY_START2"] = "Der Junge kann nichts für sich behalten. Ja. Zehn Schritte, dann zwanzig. Gestern die ganze Länge der Halle."
texts["EP5_DAY9_DAY_START3"] = "Die ganze Länge? Warum haben Sie mir nichts gesagt?"
texts["EP5_DAY9_DAY_START4"] = "Weil ich auf Sie zugehen und Sie überraschen wollte. Jetzt haben Sie es verdorben."
texts["EP5_DAY9_DAY_START5"] = "Dann verderben wir es für die anderen nicht. Morgen, nach der Schicht, vor allen."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Eine Überraschung? Morgen? Überlass mir den Kuchen, Schätzchen. Und die Wimpel."
texts["EP5_DAY9_DAY_START7"] = "Ich bringe Blumen mit. Große. Und ich gebe mir große Mühe, nicht zu weinen. Es wird mir nicht gelingen."
texts["EP5_DAY9_DAY_START8"] = "Ich bin so nervös, ich könnte vom Balancebrett fallen. Schon wieder."
texts["EP5_DAY9_DAY_START9"] = "Ich soll morgen also erstaunt aussehen? Ich übe das Gesicht schon im Labor."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Noch eine Probe, Weylin. Die ganze Halle, hin und zurück. Hilf mir nicht."
texts["EP5_DAY9_DAY_END2"] = "Mache ich nicht. Ich gehe nur neben Ihnen her. Ganz nah. Mit ausgestreckten Armen."
texts["EP5_DAY9_DAY_END3"] = "Er hat es geschafft, Weylin. Hin und zurück, und kein einziges Mal hat er nach unten geschaut."
texts["EP5_DAY9_DAY_END4"] = "Natürlich nicht. Ich habe auf die Tür geschaut. Morgen kommt das ganze Krankenhaus durch sie herein."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Wimpel hängen, Kuchen steht auf dem Tisch, und alle benehmen sich von ihrer besten Seite! Na ja, fast alle."
texts["EP5_DAY10_DAY_START2"] = "Ich benehme mich, wenn meine Übungen fertig sind. Die letzten, Weylin. Sie sollen zählen."
texts["EP5_DAY10_DAY_START3"] = "Ein ganz normaler Tag, alle miteinander. Zuerst die Patienten, dann die Überraschung. Fangen wir an."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Frau Doktor, ich bin gestern zur Bushaltestelle und zurück gelaufen. Meine Frau hat geweint. Dann musste ich es noch einmal machen."
texts["EP5_DAY10_DAY_START5"] = "Das ist wunderbar, Herr Gosswin. Machen Sie weiter, jede Woche ein Stückchen weiter."
texts["EP5_DAY10_DAY_START6"] = "Sie kommen alle, Schätzchen. Sogar Professor Ysalt. Und sie trägt eine Brosche. Eine Brosche!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "Der letzte Patient ist zu Hause. Türen zu? Alle drin? Doktor Tovin, wann immer Sie bereit sind."
texts["EP5_DAY10_DAY_END2"] = "Sind alle da? Peskel, legen Sie die Probe weg und stellen Sie sich zu Haskel."
texts["EP5_DAY10_DAY_END3"] = "Ich hatte sie mitgebracht, falls es länger dauert. Ich sehe jetzt, dass das ein Fehler war."
texts["EP5_DAY10_DAY_END4"] = "Psst! Er steht auf! Oh, ich weine schon, und er hat noch keinen Schritt gemacht."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Halten Sie bitte meinen Stock. Ich werde ihn nicht brauchen."
texts["EP5_DAY10_DAY_END6"] = "Sind Sie sicher? Ich bin direkt hier, Tovin. Ich lasse Sie nicht fallen."
texts["EP5_DAY10_DAY_END7"] = "Das haben Sie nie. Darum geht es ja. Jetzt treten Sie zurück. Weiter. Bis zur Tür."
texts["EP5_DAY10_DAY_END8"] = "Linker Fuß... rechter Fuß... Nicht nach unten schauen, Doktor Tovin, schauen Sie sie an!"
texts["EP5_DAY10_DAY_END9"] = "Gleichmäßig wie eine alte Uhr. Da geht er hin."
texts["EP5_DAY10_DAY_END10"] = "Ich habe Babys ihre ersten Schritte mit weniger Aufhebens machen sehen, Tovin. Aber nicht viele mit mehr Mut."
texts["EP5_DAY10_DAY_END11"] = "Die Hälfte. Diese Halle ist länger, als sie aussieht. Wer hat sie so lang gebaut?"
texts["EP5_DAY10_DAY_END12"] = "Der Vorstand, Doktor Tovin. Es stand im Budget. Gehen Sie weiter."
texts["EP5_DAY10_DAY_END13"] = "Ruhig, Doktor Tovin. Lassen Sie sich Zeit. Wir haben den ganzen Abend."
texts["EP5_DAY10_DAY_END14"] = "Noch zehn Schritte. Neun. Sie schaffen es. Acht..."
texts["EP5_DAY10_DAY_END15"] = "Zählen Sie nicht für mich, Frau Doktor. Zählen kann ich noch. Sieben, sechs, fünf..."
texts["EP5_DAY10_DAY_END16"] = "Vier, drei, zwei..."
texts["EP5_DAY10_DAY_END17"] = "Eins! Oh, er ist da! Er ist da, Schätzchen!"
texts["EP5_DAY10_DAY_END18"] = "Die ganze Halle, und kein Wackeln. Geben Sie meinen Stock Weylin, Merevinn. Für den nächsten sturen alten Mann."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Sie sind gelaufen. Sie sind wirklich gelaufen."
texts["EP5_DAY10_DAY_END20"] = "Großer Bruder! Komm her! Nein, ich komme zu dir. Du bist genug gelaufen für heute Abend."
texts["EP5_DAY10_DAY_END21"] = "Fürs Protokoll: Ich habe nie daran gezweifelt. Ich habe mir nur ein paar Notizen gemacht, falls ich mich irre."
texts["EP5_DAY10_DAY_END22"] = "Doktor Tovin. Wenn Sie bereit sind, und keinen Tag früher, wird Ihre Station auf Sie warten."
texts["EP5_DAY10_DAY_END23"] = "Danke, Frau Professor. Ich komme zurück. Langsamer als früher, und früher, als es Merevinn lieb ist."
texts["EP5_DAY10_DAY_END24"] = "Die Formulare für Ihre Rückkehr habe ich schon vorbereitet. Nur elf Seiten."
texts["EP5_DAY10_DAY_END25"] = "Nicht schon wieder der Fragebogen! Versteckt sofort den Stift von diesem Mann!"
texts["EP5_DAY10_DAY_END26"] = "Ein guter Tag, das. Es kommt nicht darauf an, wie man fällt, sondern wie man wieder aufsteht."
texts["EP5_DAY10_DAY_END27"] = "Kuchen, alle miteinander. Weylin, leg das Messer hin, bevor du dir wehtust."
texts["EP5_DAY10_DAY_END28"] = "Doktor Merevinn, noch eine Frage? Glauben Sie, Sie bleiben für immer hier?"
texts["EP5_DAY10_DAY_END29"] = "Ich glaube schon, Weylin. Ich habe hier in einer Regennacht zum Tanken angehalten, und ich habe euch alle gefunden."
texts["EP5_DAY10_DAY_END30"] = "Sie hat einen Mann an den Zapfsäulen liegen sehen und angehalten, als sie hätte weiterfahren können. Da wusste ich, dass sie Ärztin ist."
texts["EP5_DAY10_DAY_END31"] = "Aufhören, aufhören, ich kann nicht mehr weinen, mir sind die Taschentücher ausgegangen!"
texts["EP5_DAY10_DAY_END32"] = "Nehmen Sie meins. Es ist steril. Verraten Sie niemandem, dass ich ein Ersatztuch dabeihabe."
texts["EP5_DAY10_DAY_END33"] = "Dann ein Trinkspruch. Auf Doktor Tovin, auf seinen eigenen zwei Füßen, und auf Doktor Merevinn, die geblieben ist."
texts["EP5_DAY10_DAY_END34"] = "Auf Doktor Tovin und Merevinn! Und auf den Rest von uns, weil wir die beiden aushalten."
texts["EP5_DAY10_DAY_END35"] = "Danke, Merevinn. Für die Zapfsäulen, für die Stationen, für den Boden im Flur. Für alles."
texts["EP5_DAY10_DAY_END36"] = "Danke, Tovin. Sie haben mich in einer Regennacht gefunden, und ich habe mein Zuhause gefunden. So, wer will Kuchen?"
