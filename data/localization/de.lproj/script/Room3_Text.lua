texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Da wären wir, die Kinderstation. Beide Ärzte hier haben Grippe, und jedes Bett ist belegt."
texts["EP3_DAY1_DAY_START2"] = "Jedes Bett? Tovin, ich habe noch nie jemanden behandelt, der kleiner ist als mein Ellbogen."
texts["EP3_DAY1_DAY_START3"] = "Kinder sind einfach Patienten, die Ihnen die Wahrheit sagen. Laut, und meistens vor dem Frühstück."
texts["EP3_DAY1_DAY_START4"] = "Laute Wahrheit vor dem Frühstück. Gut. Das schaffe ich. Wahrscheinlich."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Morgen, Schätzchen! Pflaster links, Pinzetten rechts, und pass auf die Betten vier und fünf auf."
texts["EP3_DAY1_DAY_START6"] = "Warum? Was ist in den Betten vier und fünf?"
texts["EP3_DAY1_DAY_START7"] = "Wir! Wir sind am selben Tag vom selben Baum gefallen."
texts["EP3_DAY1_DAY_START8"] = "Ich bin zuerst gefallen, und er ist auf mir gelandet. Jetzt haben wir die gleichen Arme."
texts["EP3_DAY1_DAY_START9"] = "Schluss mit dem Hüpfen, ihr zwei. Oh, hört euch das an: alle Rufglocken der Station auf einmal!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Jede Glocke auf der Station, alle gleichzeitig! Ist das hier immer so?"
texts["EP3_DAY1_DAY_START11"] = "Nur wenn jemand auf dem Rückweg vom Klo alle auf einmal drückt."
texts["EP3_DAY1_DAY_START12"] = "Wir waren das nicht. Er war's."
texts["EP3_DAY1_DAY_START13"] = "Das war der Waschbär! Hier gibt es einen Waschbären, und der hat geklingelt. Ehrlich."
texts["EP3_DAY1_DAY_START14"] = "Ein Waschbär. Natürlich. Ich setze ihn auf meine Patientenliste."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Noch auf den Beinen, wie ich sehe. Wie war Ihr erster Tag bei den Kleinen?"
texts["EP3_DAY1_DAY_END2"] = "Vierzig Pflaster, sechs Splitter und ein Waschbär, den nur die Jungs gesehen haben."
texts["EP3_DAY1_DAY_END3"] = "Ein Waschbär? Erzählen Sie es Ilsed, und bis zum Abendessen weiß es das ganze Krankenhaus."
texts["EP3_DAY1_DAY_END4"] = "Frau Doktor? Kommst du morgen wieder? Die neuen Ärzte kommen nie wieder."
texts["EP3_DAY1_DAY_END5"] = "Ich bin morgen früh als Erste hier, Pirra. Versprochen."
texts["EP3_DAY1_DAY_END6"] = "Dann gehen Sie nach Hause und schlafen Sie. Ein Versprechen an ein Kind ist das verbindlichste, das es gibt."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Du bist wiedergekommen! Ich hab Herrn Hase gesagt, dass du kommst, und er hat mir nicht geglaubt."
texts["EP3_DAY2_DAY_START5"] = "Guten Morgen, Herr Hase. Wie geht es heute dem Bein deiner Besitzerin?"
texts["EP3_DAY2_DAY_START6"] = "Es juckt unter dem Gips, genau da, wo ich nicht hinkomme. Das ist das Schlimmste überhaupt."
texts["EP3_DAY2_DAY_START7"] = "Ist Jucken schlimm, Frau Doktor? Ich habe gelesen, dass es alles Mögliche bedeuten kann."
texts["EP3_DAY2_DAY_START8"] = "Es bedeutet, dass der Knochen heilt. Eine gute Nachricht, die eben sehr lästig ist."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Pirras Papa hat mir heute elf Fragen gestellt. Ich habe sie an den Fingern abgezählt."
texts["EP3_DAY2_DAY_END2"] = "Mir hat er vierzehn gestellt. Ich glaube, ich gewinne."
texts["EP3_DAY2_DAY_END3"] = "Sei sanft mit ihm, Schätzchen. Seine Frau arbeitet auswärts, und er schlägt sich allein durch."
texts["EP3_DAY2_DAY_END4"] = "Dann darf er mir morgen fünfzehn stellen, und ich beantworte jede einzelne."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, Bett vier ist heute Nacht zusammengebrochen. Platt auf dem Boden, wie ein Pfannkuchen."
texts["EP3_DAY3_DAY_START2"] = "Betten brechen doch nicht einfach zusammen. Oder?"
texts["EP3_DAY3_DAY_START3"] = "Doch, wenn man ausprobiert, ob sie als Trampolin taugen."
texts["EP3_DAY3_DAY_START4"] = "Tun sie nicht. Haben wir ausprobiert. Kriegen wir ein neues?"
texts["EP3_DAY3_DAY_START5"] = "Keine neuen Betten. Setzt euch auf die Stühle, während ich das hier repariere, und nicht hüpfen."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "So. Ein Bett, wie neu, und nur eine Schraube übrig."
texts["EP3_DAY3_DAY_START7"] = "Behalten Sie die Schraube, Frau Doktor. Eine Schraube in der Tasche erspart eine Nacht auf dem Boden."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Frau Doktor, das mit dem Bett tut mir so leid. Zu Hause haben sie letzten Sommer zwei kaputt gemacht. Und einen Schuppen."
texts["EP3_DAY3_DAY_END2"] = "Sie langweilen sich, das ist alles. Gelangweilte Jungs machen aus allem ein Trampolin."
texts["EP3_DAY3_DAY_END3"] = "Wann kann ich sie mit nach Hause nehmen? Ihre Oma hat ihnen passende Pullover gestrickt."
texts["EP3_DAY3_DAY_END4"] = "Nächste Woche, wenn die Arme weiter heilen und die Möbel überleben."
texts["EP3_DAY3_DAY_END5"] = "Dürfen wir das Bett mit nach Hause nehmen? Wir haben es fast wieder zum Federn gebracht."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, wer war an den Keksen im Spielzeugschrank? Überall sind Krümel."
texts["EP3_DAY4_DAY_START2"] = "Ich nicht, Schätzchen. Die Jungs schwören, es war wieder ihr Waschbär."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Moment. Da ist gerade etwas mit geringeltem Schwanz unter Bett sieben gelaufen."
texts["EP3_DAY4_DAY_START4"] = "Hab ich doch gesagt! Hab ich doch gesagt! Uns glaubt nie jemand!"
texts["EP3_DAY4_DAY_START5"] = "Er mag die Schokokekse am liebsten. Wir haben ihn gefüttert."
texts["EP3_DAY4_DAY_START6"] = "Gefüttert? Unser Besucher kommt wieder nach draußen, und dann reden wir ein Wörtchen, ihr zwei."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Ihr geringelter Freund ist durchs Wäschereifenster hereingekommen. Ich habe den Riegel repariert."
texts["EP3_DAY4_DAY_END2"] = "Danke, Obrec. Ich schulde den Jungs eine Entschuldigung. Sie haben die ganze Zeit die Wahrheit gesagt."
texts["EP3_DAY4_DAY_END3"] = "Kinder tun das meistens, Frau Doktor. Auf die Erwachsenen muss man aufpassen."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, komm schnell! Der jüngere Bruder ist voller roter Flecken, von Kopf bis Fuß!"
texts["EP3_DAY5_DAY_START2"] = "Fieber? Husten? Entzündete Augen? Erzähl mir alles, und langsam."
texts["EP3_DAY5_DAY_START3"] = "Fieber habe ich keins gefunden. Aber Flecken, Schätzchen, Dutzende! Was, wenn es Masern sind?"
texts["EP3_DAY5_DAY_START4"] = "Dann sind wir vorsichtig. Stellwände um Bett fünf, Masken auf, und ein Abstrich ins Labor."
texts["EP3_DAY5_DAY_START5"] = "Ich bin selbst gekommen, da Ilsed mich in zwei Minuten viermal angerufen hat. Geben Sie mir den Abstrich."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Ihr Abstrich ist sauber, keine Masern. Und diese Flecken, Merevinn, sind roter Filzstift."
texts["EP3_DAY5_DAY_END2"] = "Wir wollten sehen, ob er mehr Pudding kriegt, wenn er krank aussieht."
texts["EP3_DAY5_DAY_END3"] = "Ich habe die halbe Station wegen eines Filzstifts in Masken gesteckt! Mein Herz schlägt immer noch wie eine Trommel."
texts["EP3_DAY5_DAY_END4"] = "Lieber ein falscher Alarm als ein echter. Aber ab jetzt malt ihr zwei auf Papier."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Schlechte Nachrichten, Schätzchen. Der Zauberer für die Feier hat angerufen. Er ist auf der Bergstraße eingeschneit."
texts["EP3_DAY6_DAY_START2"] = "Aber die Kinder reden seit einer Woche von nichts anderem. Pirra hat ihm eine Karte gemalt."
texts["EP3_DAY6_DAY_START3"] = "Ist der Zauberer schon da? Ich hab mein staunendes Gesicht geübt."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Wie ich höre, braucht eine Feier hier einen Zauberer. Ich bin kein Zauberer. Ich bin Chemiker."
texts["EP3_DAY6_DAY_START5"] = "Gut aufpassen. Ein Tropfen, und das Wasser wird blau. Dann grün. Dann rosa."
texts["EP3_DAY6_DAY_START6"] = "Das ist Zauberei! Noch mal! Für immer!"
texts["EP3_DAY6_DAY_START7"] = "Das ist Chemie. Na schön. Heute Abend ist es Zauberei."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "Sie waren wunderbar, Peskel. Pirra will, dass der Große Peskel jede Woche kommt."
texts["EP3_DAY6_DAY_END2"] = "Erzählen Sie auch nur einer Seele im Labor davon, und Ihre Proben verschwinden für einen Monat."
texts["EP3_DAY6_DAY_END3"] = "Ihr Geheimnis ist bei mir sicher. Und bei dreißig Kindern, ihren Eltern und Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Tschüss, Großer Peskel! Bring nächstes Mal das Rosa mit!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Du hast heute Nachtdienst, Schätzchen. Es ist Gewitter angesagt, also wird keiner ein Auge zutun."
texts["EP3_DAY7_DAY_START2"] = "Ich habe eine Thermoskanne Tee und ein Buch mit Gutenachtgeschichten dabei. Ich bin auf alles gefasst."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Frau Doktor? Das Gewitter hat Herrn Hase geweckt, und jetzt kann er nicht wieder einschlafen."
texts["EP3_DAY7_DAY_START4"] = "Dann gibt es für ihn eine wahre Geschichte. Es war einmal, in einer Regennacht, da fiel ein Mann an den Zapfsäulen um..."
texts["EP3_DAY7_DAY_START5"] = "...und ein Mädchen, das zum Tanken angehalten hatte, half einem müden alten Doktor, ihn hineinzutragen."
texts["EP3_DAY7_DAY_START6"] = "Tovin! Es ist drei Uhr morgens. Sie sind um sechs nach Hause gegangen."
texts["EP3_DAY7_DAY_START7"] = "Bin ich auch. Im Haus war es zu still. Ich habe Kakao für drei mitgebracht und einen Hasen."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "Ist der Mann aus dem Regen wieder gesund geworden?"
texts["EP3_DAY7_DAY_END2"] = "Ja. Und das Mädchen, das ihm geholfen hat, arbeitet jetzt im Krankenhaus."
texts["EP3_DAY7_DAY_END3"] = "Schlaf gut, Pirra. Tovin, gehen Sie nach Hause. Diesmal richtig."
texts["EP3_DAY7_DAY_END4"] = "Jawohl, Frau Doktor. Gleich nach meinem Kakao."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "Der Gips kommt heute ab, nicht wahr? Ich habe nicht geschlafen. Ich habe eine Liste mitgebracht."
texts["EP3_DAY8_DAY_START2"] = "Tut es weh? Wird ihr Bein dünn sein? Kann sie Fahrrad fahren? Nummer vier ist auch das Fahrrad."
texts["EP3_DAY8_DAY_START3"] = "Papa, du bist peinlich vor Herrn Hase."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Es tut nicht weh, es sieht eine Weile dünn aus, und ja zum Fahrrad, in ein paar Wochen."
texts["EP3_DAY8_DAY_START5"] = "Vorsichtig, Mäuschen. Ein Schritt, nur einer. Halt dich an Doktor Merevinns Hand fest."
texts["EP3_DAY8_DAY_START6"] = "Schaut, ich laufe! Keiner sagt es Herrn Hase. Ich will ihn überraschen."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Frau Doktor, ich weiß nicht, wie ich Ihnen danken soll. Und das mit den vielen Fragen tut mir leid."
texts["EP3_DAY8_DAY_END2"] = "Entschuldigen Sie sich nie fürs Fragen. Sie fragen, weil Sie sie lieben. Das ist Ihre Aufgabe."
texts["EP3_DAY8_DAY_END3"] = "Und wagen Sie es bloß nicht aufzuhören. Die Hälfte der Väter, die ich kenne, stellt keine einzige."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "Heute ist es so weit, Frau Doktor. Ihre Oma wartet mit den passenden Pullovern im Auto."
texts["EP3_DAY9_DAY_START2"] = "Wir haben dir ein Bild gemalt. Das bist du, das ist der Waschbär, und das ist das Bett."
texts["EP3_DAY9_DAY_START3"] = "Und wir müssen dir was sagen. Wir waren das mit den Glocken. Mit allen."
texts["EP3_DAY9_DAY_START4"] = "Ich wusste es! Danke, dass ihr es mir sagt. Dazu gehört Mut."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Frau Doktor! Ihr geringelter Freund schläft im Wäschekorb, auf den sauberen Handtüchern."
texts["EP3_DAY9_DAY_START6"] = "Tun Sie ihm nichts! Können wir ihn im Park freilassen, am Teich?"
texts["EP3_DAY9_DAY_START7"] = "Ihm etwas tun? Er ist das bestgenährte Tier der Stadt. Ich bringe ihn selbst hin."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Tschüss, Doktor Merevinn! Sag dem Waschbären tschüss von uns!"
texts["EP3_DAY9_DAY_END2"] = "Dürfen wir wiederkommen, wenn wir von einem anderen Baum fallen?"
texts["EP3_DAY9_DAY_END3"] = "Ihr fallt von keinem Baum mehr. Danke, Frau Doktor, für alles."
texts["EP3_DAY9_DAY_END4"] = "Kommt mich jederzeit besuchen. Nur bitte nicht mehr mit gebrochenen Armen."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Doktor Merevinn. Die Ärzte der Station kehren morgen aus dem Krankenstand zurück."
texts["EP3_DAY10_DAY_START2"] = "Schon? Ich meine, das sind wunderbare Nachrichten. Morgen. Gut."
texts["EP3_DAY10_DAY_START3"] = "Die Station berichtet, dass Sie hart gearbeitet und Ruhe bewahrt haben. Sogar bei den Masern."
texts["EP3_DAY10_DAY_START4"] = "Den Filzstiftmasern, Frau Professor. Daran möchte ich lieber nicht gemessen werden."
texts["EP3_DAY10_DAY_START5"] = "Man wird Sie am Rest messen. Beenden Sie Ihre Schicht gut. Und jetzt an die Arbeit."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Papa sagt, ich darf heute auch nach Hause. Kommst du zu mir zum Tee?"
texts["EP3_DAY10_DAY_START7"] = "Wenn dein Papa ja sagt. Er hat bestimmt schon eine Liste mit Fragen bereit."
texts["EP3_DAY10_DAY_START8"] = "Herr Hase will bei dir bleiben. Er sagt, du brauchst jemanden, der auf dich aufpasst."
texts["EP3_DAY10_DAY_START9"] = "Er gehört dir, Pirra. Sag ihm, er soll auf dich aufpassen, und ich komme schon irgendwie zurecht."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Bevor du gehst: Die Kinder haben dir eine Karte gemacht. Jedes hat unterschrieben. Manche zweimal."
texts["EP3_DAY10_DAY_END2"] = "'Für Doktor Merevinn, die uns das mit dem Waschbären geglaubt hat.' Oh, gleich muss ich weinen."
texts["EP3_DAY10_DAY_END3"] = "Nicht auf die Karte, es ist die einzige, die Sie bekommen. Bereit zurückzukommen, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "Zu den Erwachsenen? Die beschweren sich mehr und malen weniger auf die Fenster."
texts["EP3_DAY10_DAY_END5"] = "Die Ärzte der Station sagen, Sie hätten ihnen nichts übrig gelassen als sich hinzusetzen. Gut gemacht."
texts["EP3_DAY10_DAY_END6"] = "Frau Doktor, warte! Herr Hase sagt auf Wiedersehen. Er ist ein bisschen traurig, aber er ist tapfer."
texts["EP3_DAY10_DAY_END7"] = "Sag ihm, ich bin auch tapfer. Und keine Kletterei auf Bäumen, für keinen von euch beiden."
texts["EP3_DAY10_DAY_END8"] = "Kommen Sie, Merevinn. Der Rest des Krankenhauses wartet, und mein Abendessen auch."
texts["EP3_DAY10_DAY_END9"] = "Auf Wiedersehen, Kinderstation. Danke, dass ihr mich gelehrt habt, an Waschbären zu glauben."
