texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Hallo? Ist da jemand? Ich brauche hier drüben Hilfe!"
texts["INTRO_SCENE_START2"] = "Sie da, im Auto! Stellen Sie den Motor ab und kommen Sie schnell, bitte!"
texts["INTRO_SCENE_START3"] = "Gott sei Dank. Ich bin Doktor Tovin, vom Krankenhaus. Dieser Mann ist an der Zapfsäule umgekippt."
texts["INTRO_SCENE_START4"] = "Ich bin Merevinn. Ich wollte nur tanken, aber ich bin auch Ärztin, frisch approbiert. Was kann ich tun?"
texts["INTRO_SCENE_START5"] = "Eine Ärztin! Dann holen Sie meine Tasche, da drüben am Bordstein. Schnell, und Vorsicht mit den Pfützen!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Oh nein, der Verschluss ist kaputt! Alles ist in den Regen gefallen."
texts["INTRO_SCENE_START8"] = "Vergessen Sie das Durcheinander. Bringen Sie mir, worum ich bitte, eins nach dem anderen."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "Das war alles. Sein Puls ist jetzt ruhig, aber er ist bis auf die Knochen durchgefroren."
texts["INTRO_SCENE_START10"] = "Wir können ihn nicht hier draußen im Regen liegen lassen."
texts["INTRO_SCENE_START11"] = "Nein. Im Laden ist es warm, und der Krankenwagen ist unterwegs. Wir tragen ihn hinein."
texts["INTRO_SCENE_START12"] = "Sagen Sie mir, was ich tun soll."
texts["INTRO_SCENE_START13"] = "Sie nehmen die Beine, ich die Schultern. Gehen Sie in die Knie, nicht ins Kreuz."
texts["INTRO_SCENE_START14"] = "Wenn ich HOCH sage, stehen wir beide zusammen auf. Keinen Augenblick früher."
texts["INTRO_SCENE_START15"] = "Drei..."
texts["INTRO_SCENE_START16"] = "Zwei..."
texts["INTRO_SCENE_START17"] = "Eins..."
texts["INTRO_SCENE_START18"] = "HOCH"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Ich hab ihn! Er ist schwerer, als er aussieht."
texts["INTRO_SCENE_START20"] = "Ganz ruhig. Kleine Schritte, zur Ladentür."
texts["INTRO_SCENE_START21"] = "Die Tür ist zu, ich habe die Hände voll. Sie geben das Zeichen: bei DRÜCKEN stemmen Sie die Schulter dagegen."
texts["INTRO_SCENE_START22"] = "DRÜCKEN"
texts["INTRO_SCENE_START23"] = "Wir sind drin. Vorsichtig auf die Bank. Sehen Sie, er kommt zu sich."
texts["INTRO_SCENE_START24"] = "Meine Hände zittern immer noch. Ist das immer so?"
texts["INTRO_SCENE_START25"] = "Nur in den guten Nächten. Sie haben einen kühlen Kopf bewahrt, Merevinn. Solche Ärzte brauchen wir."
texts["INTRO_SCENE_START26"] = "Doktor Tovin, bieten Sie mir etwa eine Stelle an?"
texts["INTRO_SCENE_START27"] = "Die Forschungsstation, morgen um neun. Schlafen Sie erst einmal darüber."
texts["INTRO_SCENE_START28"] = "Ich schlafe darüber. Aber setzen Sie um neun lieber schon mal Teewasser auf."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! Sie sind gekommen. Und schon im weißen Kittel, wie ich sehe."
texts["INTRO_LEVEL1_START2"] = "Danke für gestern Nacht, Doktor Tovin. Meine Antwort ist ja, wenn Sie mich noch wollen."
texts["INTRO_LEVEL1_START3"] = "Ich habe es Professor Ysalt im Morgengrauen gesagt. Und unser Fahrer ist mit nichts Schlimmerem als einer Erkältung nach Hause gegangen."
texts["INTRO_LEVEL1_START4"] = "Also. Sind Sie bereit für Ihren ersten Tag auf der Forschungsstation?"
texts["INTRO_LEVEL1_START5"] = "Gut. Ihr Probemonat beginnt heute. Ilsed, unsere Oberschwester, wird Sie vor Ärger bewahren."
texts["INTRO_LEVEL1_START6"] = "Hier entlang. Und lassen Sie sich von der Eingangshalle nicht täuschen, das ist der ruhigste Raum im ganzen Haus."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "Die Forschungsstation: vier Tische, zwei Liegen und nie genug Stunden am Tag."
texts["EP1_DAY1_DAY_START2"] = "Alle sehen mich an, als wüsste ich, was ich tue."
texts["EP1_DAY1_DAY_START3"] = "Sollen sie. Begrüßen Sie jeden Patienten, lesen Sie die Akte und schicken Sie ihn dorthin, wo die Akte es sagt."
texts["EP1_DAY1_DAY_START4"] = "Du musst die neue Ärztin sein! Ich bin Ilsed, die Oberschwester. Tee gibt's um zehn, Klatsch den ganzen Tag."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Freut mich sehr. Den Tee nehme ich gleich, den Klatsch später."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Na, Schätzchen, keiner ist schlechter rausgegangen, als er reingekommen ist. Für mich ist das ein guter erster Tag."
texts["EP1_DAY1_DAY_END2"] = "Ich habe einen Mann mit verstauchtem Handgelenk zum Nickerchen auf die Liege geschickt. Zweimal."
texts["EP1_DAY1_DAY_END3"] = "Und er hatte die beste Ruhe der ganzen Woche. Nächstes Mal schicken Sie ihn an einen Tisch."
texts["EP1_DAY1_DAY_END4"] = "Notiert, Doktor Tovin. Tische für Handgelenke, Liegen für Nickerchen."
texts["EP1_DAY1_DAY_END5"] = "Gehen Sie nach Hause, Merevinn. Schlafen Sie. Um sieben machen wir wieder auf."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Hast du schon gehört? Doktor Tovin hat wieder in seinem Büro geschlafen. Zum dritten Mal diesen Monat."
texts["EP1_DAY2_DAY_START2"] = "Hat er denn kein Zuhause?"
texts["EP1_DAY2_DAY_START3"] = "Eine Wohnung, eine Katze und einen Wasserkocher, heißt es. Uns sieht er öfter als jeden von denen."
texts["EP1_DAY2_DAY_START4"] = "Wenn Sie beide mit meinem Privatleben fertig sind: Das Wartezimmer ist voll."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Ich habe heute zwei Akten verwechselt. Herr Gosswin hätte fast den Verband von Herrn Ulvane bekommen."
texts["EP1_DAY2_DAY_END2"] = "Fast ist das Wort, auf das es ankommt. Was haben Sie getan?"
texts["EP1_DAY2_DAY_END3"] = "Beide Namen zweimal gelesen und mich bei beiden entschuldigt. Herr Gosswin hat gelacht."
texts["EP1_DAY2_DAY_END4"] = "Dann kennen Sie jetzt die erste Regel dieser Station: Namen zweimal lesen, einmal behandeln."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Versteckt die Kekse, Herr Norvel macht seine Runde mit dem Klemmbrett."
texts["EP1_DAY3_DAY_START2"] = "Guten Morgen. Doktor Merevinn, nehme ich an? Norvel, Verwaltung. Betten, Budgets und Formulare."
texts["EP1_DAY3_DAY_START3"] = "Guten Morgen, Herr Norvel. Habe ich schon etwas falsch ausgefüllt?"
texts["EP1_DAY3_DAY_START4"] = "Noch nicht. Aber Ihr Probemonat endet an Ihrem zehnten Tag, und diese Schicht sehe ich mir selbst an."
texts["EP1_DAY3_DAY_START5"] = "Lassen Sie sich von ihm nicht bange machen. Er zählt auch die Büroklammern, und die haben ihn noch nie enttäuscht."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Zehn Tage, um mich zu beweisen. Worauf achtet er überhaupt?"
texts["EP1_DAY3_DAY_END2"] = "Behandelte Patienten, zufriedene Patienten und Formulare mit Tinte, nicht mit Bleistift. Vor allem die Formulare."
texts["EP1_DAY3_DAY_END3"] = "Er ist weicher, als er aussieht, Schätzchen. Beim Abschied der Schwestern letzten Frühling hat er geweint."
texts["EP1_DAY3_DAY_END4"] = "Dann kaufe ich mir einen Füller mit richtiger Tinte. Zwei Füller."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Viel los heute Morgen. Frau Tessaly ist wieder da, und sie hat eine Meinung zu unserem Wartezimmer."
texts["EP1_DAY4_DAY_START2"] = "Junge Frau, auf Ihrem Schild steht 'Patientenlounge'. Ich zähle da drin mehr als einen Patienten."
texts["EP1_DAY4_DAY_START3"] = "Ich spreche mit dem Schildermaler, Frau Tessaly. Nun zu Ihrem Husten..."
texts["EP1_DAY4_DAY_START4"] = "Das ist kein Husten, Frau Doktor. Das ist ein Räuspern, das seit drei Wochen anhält."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Frau Tessaly hat mir einen Goldstern gegeben. Einen echten Goldstern, aus ihrer Handtasche."
texts["EP1_DAY4_DAY_END2"] = "Sie war Doktor Tovins Lehrerin. Er sitzt heute noch kerzengerade, wenn sie hereinkommt."
texts["EP1_DAY4_DAY_END3"] = "Sie hat mich einmal nachsitzen lassen, weil ich zu spät kam. Seitdem war ich nie wieder zu spät."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Doktor Tovin, Sie tragen die Krawatte von gestern. Waren Sie überhaupt zu Hause?"
texts["EP1_DAY5_DAY_START2"] = "Bis zum Parkplatz habe ich es geschafft. Dann rief die Nachtstation an. Kaffee bitte, keine Fragen."
texts["EP1_DAY5_DAY_START3"] = "Ich habe ihm eine Decke ins Büro gelegt. Er wird so tun, als hätte er sie nie gesehen."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Sie haben heute eine Stunde lang allein die Tische betreut. Ich habe nur zugesehen."
texts["EP1_DAY5_DAY_END2"] = "Sie haben im Sessel am Fenster geschlafen. Ich habe zweimal Ihren Puls gefühlt."
texts["EP1_DAY5_DAY_END3"] = "Ich habe meine Augen ausgeruht. Die Augen eines Arztes brauchen mehr Ruhe als seine Füße."
texts["EP1_DAY5_DAY_END4"] = "Dann ruhen Sie sie heute Nacht zu Hause aus. Ärztliche Anordnung, von der neuen Ärztin."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Gerücht des Tages: Doktor Tovin hat einen jüngeren Bruder, der Schauspielern die Nasen richtet."
texts["EP1_DAY6_DAY_START2"] = "Wirklich? Er hat nie ein Wort über seine Familie gesagt."
texts["EP1_DAY6_DAY_START3"] = "Weil mein Bruder für uns beide genug redet. Patienten, Frau Doktor. Sofort."
texts["EP1_DAY6_DAY_START4"] = "Das heißt ja, Schätzchen. So rot wird er nur, wenn es stimmt."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Herr Gosswin will nach Hause zu seinen Kühen. Ich habe gesagt: noch eine Nacht."
texts["EP1_DAY6_DAY_END2"] = "Noch eine Nacht, sagt sie! Meine Kühe werden mein Gesicht vergessen haben."
texts["EP1_DAY6_DAY_END3"] = "Die Kühe können warten. Sein Blutdruck nicht. Gut entschieden, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "Das haben Sie mir zum ersten Mal gesagt."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Probentag. Das Labor will jedes Röhrchen zentrifugiert und beschriftet haben, vor zwölf."
texts["EP1_DAY7_DAY_START2"] = "Ich habe jedes Röhrchen zweimal beschriftet. Name, Datum, Bett. Ich lerne dazu."
texts["EP1_DAY7_DAY_START3"] = "Pass auf die Zentrifuge auf, Schätzchen. Die ächzt schon die ganze Woche wie ein alter Hund."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Da, hör doch! Sie ist stehen geblieben, und es sind noch sechs Proben drin!"
texts["EP1_DAY7_DAY_START5"] = "Deckel ab, Riemen prüfen und wieder zum Laufen bringen. Die Patienten können nicht auf eine neue warten."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Ein lockerer Riemen und eine Keksverpackung. Ich war noch nie so stolz auf einen Schraubenzieher."
texts["EP1_DAY7_DAY_END2"] = "Reparieren ist auf dieser Station die halbe Arbeit. Für die andere Hälfte reicht das Budget nie."
texts["EP1_DAY7_DAY_END3"] = "Lassen Sie das bloß nicht Herrn Norvel hören, sonst soll sie ihm auch noch den Heizkessel reparieren."
texts["EP1_DAY7_DAY_END4"] = "Nur wenn er meinen Bericht mit Tinte unterschreibt."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "Der Bäcker aus der Mühlenstraße hat Brötchen für die ganze Station gebracht. Herr Bramo, der Gute."
texts["EP1_DAY8_DAY_START2"] = "Er hatte letzte Woche in seinem Laden einen Schwindelanfall. Ich habe ihn gebeten, zu Untersuchungen zu kommen."
texts["EP1_DAY8_DAY_START3"] = "Heute Morgen sah er ganz gesund aus. Blass vielleicht. Mehlig auf jeden Fall."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "Die Mikroskoplampe ist ausgegangen, mitten in einem Blutbild!"
texts["EP1_DAY8_DAY_START5"] = "In der zweiten Schublade liegt eine Ersatzbirne. Wechseln Sie sie aus, und Vorsicht mit den Fingern, die ist heiß."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Herrn Bramos Befunde sind da. Nichts Eindeutiges, und das gefällt mir nicht. Behalten Sie ihn im Auge."
texts["EP1_DAY8_DAY_END2"] = "Ich schreibe es an die Tafel: Wenn Herrn Bramo schwindlig wird, sofort einen Arzt rufen."
texts["EP1_DAY8_DAY_END3"] = "Und Frau Bramo sagt, wenn wir ihn gesund machen, gibt es ein Jahr lang Kuchen für die Station."
texts["EP1_DAY8_DAY_END4"] = "Dann sollten wir unsere Arbeit wohl gut machen. Gute Nacht, Sie beide."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Herr Norvel sieht sich morgen meine Schicht an. Ich habe meine Notizen viermal gelesen, und mir ist immer noch übel."
texts["EP1_DAY9_DAY_START2"] = "Iss etwas, Schätzchen. Mit leerem Magen hat noch niemand eine Prüfung bestanden."
texts["EP1_DAY9_DAY_START3"] = "Er benotet keine Notizen. Er sieht zu, wie Sie mit Menschen umgehen. Und das können Sie."
texts["EP1_DAY9_DAY_START4"] = "Warum halten meine Hände dann nicht still?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Ihre Hände haben in jener Regennacht auch gezittert, und trotzdem haben Sie einen Mann hineingetragen."
texts["EP1_DAY9_DAY_END2"] = "Das hatte ich vergessen. Ich war zu sehr mit den Formularen beschäftigt."
texts["EP1_DAY9_DAY_END3"] = "Ich habe deinen Kittel gebügelt und den wackligen Stuhl versteckt. Er wird nichts finden."
texts["EP1_DAY9_DAY_END4"] = "Gehen Sie nach Hause, Merevinn. Schlafen Sie. Morgen bin ich direkt neben Ihnen."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Herr Norvel ist da, alle miteinander! Und er hat Blumen fürs Schwesternzimmer mitgebracht."
texts["EP1_DAY10_DAY_START2"] = "Für die Schwestern, die dieses Krankenhaus zusammenhalten. Aber heute, Schwester Ilsed, bin ich dienstlich hier."
texts["EP1_DAY10_DAY_START3"] = "Herr Norvel, Doktor Merevinn. Zehn Tage auf meiner Station, und die Patienten fragen nach ihr."
texts["EP1_DAY10_DAY_START4"] = "So habe ich gelesen. Heute sehe ich zu, Frau Doktor. Am Ende der Schicht entscheide ich, ob Sie bleiben."
texts["EP1_DAY10_DAY_START5"] = "Dann hoffe ich auf einen ruhigen Tag, Herr Norvel. Ich gebe mein Bestes."
texts["EP1_DAY10_DAY_START6"] = "Ein ruhiger Tag, auf dieser Station? Machen Sie einfach, was Sie immer machen. Ich bin gleich hier."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Frau Doktor... meine Hände halten nicht still... das ganze Zimmer dreht sich..."
texts["EP1_DAY10_DAY_START8"] = "Das ist Herr Bramo. Er bekommt einen Anfall. Macht Platz, alle!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, mit mir. Frau Bramo, treten Sie bitte zurück. Wir haben ihn."
texts["EP1_DAY10_DAY_START10"] = "Jedes Mal, wenn er krampft, halten Sie seine Schultern, fest, aber sanft, während ich die Spritze gebe."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Gut gehalten, danke. Bleiben Sie bei ihm."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Er hat es überstanden. Er atmet ruhig, und keine Anfälle mehr. Er wird bis zum Abendessen schlafen."
texts["EP1_DAY10_DAY_END2"] = "Danke, danke Ihnen beiden! Ich dachte, ich hätte ihn verloren, einfach so, da auf dem Boden."
texts["EP1_DAY10_DAY_END3"] = "Danken Sie Doktor Merevinn, Frau Bramo. Sie hat ihn siebenmal gehalten und nie losgelassen."
texts["EP1_DAY10_DAY_END4"] = "Ich kam, um Betten zu zählen und Formulare zu lesen. Das hier habe ich nicht erwartet."
texts["EP1_DAY10_DAY_END5"] = "Ihr Probemonat endet heute, Frau Doktor. Mein Bericht ist geschrieben. Möchten Sie ihn hören?"
texts["EP1_DAY10_DAY_END6"] = "Ja. Nein. Ja! Bitte, Herr Norvel, bevor meine Knie nachgeben."
texts["EP1_DAY10_DAY_END7"] = "Die Stelle als Assistenzärztin gehört Ihnen, Doktor Merevinn. Unterschrieben, gestempelt und mit Tinte."
texts["EP1_DAY10_DAY_END8"] = "Willkommen im Team. Und füllen Sie Ihre Formulare ordentlich aus. Ich werde darauf achten."
