texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Zehn nach acht. Merevinn fängt heute Morgen in der Hautklinik an, und sie ist nirgends zu sehen."
texts["EP4_DAY31_DAY_START2"] = "Entschuldigung, Entschuldigung! Der Bus ist auf dem Eis den halben Hügel hinuntergerutscht. Habe ich etwas verpasst?"
texts["EP4_DAY31_DAY_START3"] = "Guten Morgen, Tovin! Und guten Morgen an jemanden, der Tovin ziemlich ähnlich sieht."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, das ist Haskel, mein kleiner Bruder, Leiter unserer Hautklinik. Haben Sie Geduld mit ihm."
texts["EP4_DAY31_DAY_START5"] = "Klein? Ich bin der Gutaussehende, großer Bruder. Entzückt, Frau Doktor. Ich habe schon so viel gehört."
texts["EP4_DAY31_DAY_START6"] = "Morgen, Haskel. Ihre Frisur ist eine volle Minute vor Ihnen angekommen."
texts["EP4_DAY31_DAY_START7"] = "Neid ist furchtbar für den Teint, Peskel. Am Dienstag hätte ich einen Termin für Sie."
texts["EP4_DAY31_DAY_START8"] = "Eine Hautklinik! Die würde ich gern sehen. Ist da alles nur Cremes und Spiegel?"
texts["EP4_DAY31_DAY_START9"] = "Professor Ysalt will Sie diesen Monat dort haben. Haskel braucht eine Ärztin, die ihm Nein sagt. Machen Sie das?"
texts["EP4_DAY31_DAY_START10"] = "Mir sagt niemand Nein. Kommen Sie, Frau Doktor! Meine Klinik wartet, und sie ist hinreißend."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Voilà! Laserstühle, Spiegel und der feinste Kältetisch im ganzen Land."
texts["EP4_DAY31_DAY_START12"] = "Sehr glänzend. Wer sind die Patienten?"
texts["EP4_DAY31_DAY_START13"] = "Menschen, die ihr Bestes zeigen wollen. Und ein paar, die nur wieder wie sie selbst aussehen wollen."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "Der Laserstuhl glättet Narben und Male. Einstellen, zielen, und niemals hetzen."
texts["EP4_DAY31_DAY_START15"] = "Und der Tisch, von dem der Nebel herabfließt?"
texts["EP4_DAY31_DAY_START16"] = "Flüssiger Stickstoff. Warzen und Makel in Sekunden weggefroren. Vorsicht mit den Fingern."
texts["EP4_DAY31_DAY_START17"] = "Vitamine am Fenster, und der Spiegel zuletzt, damit sie mein Werk bewundern können."
texts["EP4_DAY31_DAY_START18"] = "Ihr Werk?"
texts["EP4_DAY31_DAY_START19"] = "Unser Werk. Na schön. Größtenteils mein Werk."
texts["EP4_DAY31_DAY_START20"] = "Doktor Haskel! Ich habe heute Morgen eine neue Falte auf meiner Stirn gefunden. Eine tiefe!"
texts["EP4_DAY31_DAY_START21"] = "Herr Ulvane, jeden Montag eine neue Falte. Doktor Merevinn, würden Sie einmal nachsehen?"
texts["EP4_DAY31_DAY_START22"] = "Ich fürchte, das ist der Abdruck von Ihrem Kopfkissen. Bis zum Mittag ist er weg."
texts["EP4_DAY31_DAY_START23"] = "Und da kommt die ganze Morgenliste auf einmal! Frau Doktor, an die Stationen!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Sie haben mitgehalten! Mein letzter Assistent hat sich um zehn im Wäscheschrank versteckt."
texts["EP4_DAY31_DAY_START25"] = "Ich hätte mich fast dazugesetzt. Wer war die Dame mit den verbundenen Händen?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, eine Köchin, verbrannt bei einem Küchenbrand. Sie fragt nie nach dem Spiegel, nur danach, wann sie wieder eine Pfanne halten kann."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "Und? Hat mein Bruder Ihnen schon eine neue Nase aufgeschwatzt?"
texts["EP4_DAY31_DAY_END2"] = "Noch nicht. Er hat es zweimal angeboten, und einmal fürs Kinn."
texts["EP4_DAY31_DAY_END3"] = "Sie hat flinke Hände, großer Bruder, und sie sagt die Wahrheit. Wo hast du sie gefunden?"
texts["EP4_DAY31_DAY_END4"] = "An einer Tankstelle, im Regen. Kann ich nur empfehlen."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Du bist jetzt also in der Hautklinik, Schätzchen? Wusstest du, dass Haskel mal im Fernsehen war?"
texts["EP4_DAY32_DAY_START2"] = "Er hat es erwähnt. Viermal, vor dem Mittagessen."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, meine Liebe! Noch sechs Sitzungen, und die Narben verschwinden. Keine Spur mehr, versprochen."
texts["EP4_DAY32_DAY_START4"] = "Das ist lieb, Herr Doktor. Aber werden sich meine Finger wieder beugen? Ich kann kein Messer halten."
texts["EP4_DAY32_DAY_START5"] = "Darf ich mal sehen? Machen Sie eine Faust, langsam, so weit es geht."
texts["EP4_DAY32_DAY_START6"] = "So weit geht es. Zwanzig Jahre koche ich schon, und jetzt kann ich keine Zwiebel schneiden."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle hat nicht nach den Narben gefragt. Sie hat nach ihren Fingern gefragt."
texts["EP4_DAY32_DAY_END2"] = "Die Finger kommen dann schon. Zuerst muss sie wieder wie sie selbst aussehen."
texts["EP4_DAY32_DAY_END3"] = "Ich glaube, sie würde sich lieber wieder wie sie selbst fühlen."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Eine Katastrophe! Das Kühlgerät überhitzt, und Herr Ulvane kommt in fünf Minuten!"
texts["EP4_DAY33_DAY_START2"] = "Lassen Sie mich mal sehen. Halten Sie die Taschenlampe, und hören Sie bitte auf, sich Luft zuzufächeln."
texts["EP4_DAY33_DAY_START3"] = "Stimmt etwas nicht? Ich kann wiederkommen. Ich kann jeden Tag wiederkommen, wenn nötig."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Ein lockeres Kabel an der Rückseite. So, das Kühlgerät ist wie neu."
texts["EP4_DAY33_DAY_START5"] = "Sie reparieren auch Maschinen? Das hat mir mein großer Bruder nie erzählt!"
texts["EP4_DAY33_DAY_START6"] = "Ich habe auf der Kinderstation ein Bett repariert. Maschinen sind einfacher. Die hüpfen nicht."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Doktor Haskel, die neue Ärztin sagt, meine Stirn ist perfekt. Ist sie sich sicher?"
texts["EP4_DAY33_DAY_END2"] = "Sie ist sich immer sicher, Herr Ulvane. Das ist das Ärgerlichste an ihr."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "Der Sturm hat heute Nacht den Strom genommen, Frau Doktor. Der Generator läuft, aber Ihre Maschinen schmollen."
texts["EP4_DAY34_DAY_START2"] = "Alle? Die Stühle, die Kältetische, sogar die Spiegel?"
texts["EP4_DAY34_DAY_START3"] = "Jede einzelne. Und Vorsicht auf der Vordertreppe. Eis wie Glas, und mir ist das Salz ausgegangen."
texts["EP4_DAY34_DAY_START4"] = "Sechs Stationen! Sie reparieren alle sechs, ich leiste den Spiegeln Gesellschaft. Die kennen mich am besten."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Geschafft! Jede Maschine summt, und ich habe mir keinen einzigen Nagel abgebrochen."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Das Salz ist endlich da. Ich habe die Treppe zweimal gestreut, aber sie friert so schnell, wie ich gehe."
texts["EP4_DAY34_DAY_END2"] = "Sagen Sie Tovin, er soll die Seitentür nehmen, ja? Er schaut nie, wo er hintritt."
texts["EP4_DAY34_DAY_END3"] = "Das hat er nie, seit dreißig Jahren nicht. Das Eis findet die Eiligen zuerst, Frau Doktor."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "Professor Ysalt kommt, um die Klinik zu inspizieren. Schnell, polieren Sie die Spiegel!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Doktor Haskel. Elf Spiegel, und drei Patienten, die seit acht Uhr warten. Erklären Sie das."
texts["EP4_DAY35_DAY_START3"] = "Die Spiegel gehören zur Behandlung, Frau Professor. Ein Patient muss das Ergebnis sehen."
texts["EP4_DAY35_DAY_START4"] = "Ein Patient muss zuerst gesehen werden. Doktor Merevinn, Ihre Meinung?"
texts["EP4_DAY35_DAY_START5"] = "Weniger Spiegel und ein Stuhl mehr, Frau Professor. Der Kältetisch könnte ans Fenster."
texts["EP4_DAY35_DAY_START6"] = "Erledigen Sie das bis Donnerstag. Und jetzt an die Arbeit, alle beide."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Elf Spiegel. Sie hat sie gezählt. Wer zählt denn Spiegel?"
texts["EP4_DAY35_DAY_END2"] = "Jemand mit drei Patienten, die seit acht warten. Ich helfe Ihnen, sie hinauszutragen."
texts["EP4_DAY35_DAY_END3"] = "Lassen Sie mir wenigstens einen. Ein Mann muss seine Frisur prüfen können."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Yselle ist heute wieder da. Haskel, könnten wir zuerst an ihren Fingern arbeiten, vor den Narben?"
texts["EP4_DAY36_DAY_START2"] = "Der Laser macht eine Narbe weich, und eine weiche Narbe dehnt sich. Na schön. Zeigen Sie mir, was Sie meinen."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Weich machen, dann dehnen. Yselle, drücken Sie diesen Ball für mich, zehnmal am Tag."
texts["EP4_DAY36_DAY_START4"] = "Wie Teig kneten. Oh! Sehen Sie, sie hat sich weiter geschlossen als letzte Woche."
texts["EP4_DAY36_DAY_START5"] = "Wirklich! Noch einmal, meine Liebe. Und noch einmal. Vergessen Sie die Narben, ich will diese Faust sehen."
texts["EP4_DAY36_DAY_START6"] = "Vergessen Sie die Narben, das haben Sie noch nie gesagt, Herr Doktor."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Ich habe den Spiegel behandelt, nicht die Frau. Sagen Sie meinem großen Bruder nicht, dass ich das gesagt habe."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Doktor Merevinn! Sie erinnern sich an meine Jungs. Der Baum hat diesem hier eine Narbe am Kinn gelassen."
texts["EP4_DAY37_DAY_START2"] = "Unsere Arme sind geheilt. Mama will die Narbe weghaben, aber ich will sie behalten. Die ist super."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Lass mal sehen. Eine saubere Linie, schön verheilt. In drei Sitzungen könnte ich sie verschwinden lassen."
texts["EP4_DAY37_DAY_START4"] = "Aber dann wüsste keiner mehr, dass ich von einem Baum gefallen bin. Auf meinen Bruder drauf."
texts["EP4_DAY37_DAY_START5"] = "Frau Doktor, was meinen Sie? Seien Sie ehrlich zu mir."
texts["EP4_DAY37_DAY_START6"] = "Ehrlich? Es ist sein Kinn und seine Geschichte. Wenn es ihn nicht stört, würde ich es so lassen."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "Das ist unfair. Ich will auch eine Narbe!"
texts["EP4_DAY37_DAY_END2"] = "Habe ich gerade einem Patienten eine Behandlung ausgeredet? Merevinn, ich glaube, mir geht es nicht gut."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Mein großer Bruder hat diese Woche drei Nachtschichten gemacht. Er denkt, ich weiß es nicht."
texts["EP4_DAY38_DAY_START2"] = "Er sieht grau aus, Merevinn. Auf mich hört er nicht. Hat er noch nie."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Ich komme nur vorbei. Schaut mich nicht so an, alle beide."
texts["EP4_DAY38_DAY_START4"] = "Setz dich fünf Minuten hin, großer Bruder. Mehr nicht. Fünf."
texts["EP4_DAY38_DAY_START5"] = "Wenn ich mich hinsetze, stehe ich nie wieder auf. Benimm dich, kleiner Bruder."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "In der Schule haben sie mich 'Pickelgesicht' genannt. Mein großer Bruder hat mich jeden Tag hingebracht, bis sie aufgehört haben."
texts["EP4_DAY38_DAY_END2"] = "Und jetzt helfen Sie Menschen, sich in ihrem eigenen Gesicht zu Hause zu fühlen. Das ist ein schöner Grund."
texts["EP4_DAY38_DAY_END3"] = "Bringen Sie mich nicht zum Weinen. Mein Gesicht wird fleckig, und ich leite eine Hautklinik."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Ich habe Ihnen etwas mitgebracht. Gestern Abend gebacken, mit meinen eigenen zwei Händen."
texts["EP4_DAY39_DAY_START2"] = "Ein Kuchen! Yselle, den haben Sie gemacht? Sie haben die Schüssel gehalten, den Löffel, alles?"
texts["EP4_DAY39_DAY_START3"] = "Alles. Er ist schief, aber ich habe ihn selbst angeschnitten. Zum ersten Mal seit dem Brand."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Ich weine nicht. Das ist der Stickstoff. Der Nebel geht in die Augen."
texts["EP4_DAY39_DAY_START5"] = "Der Kältetisch ist ausgeschaltet, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Ich habe beschlossen, dass meine Falten vornehm sind. Darf ich trotzdem montags kommen? Wegen des Kuchens?"
texts["EP4_DAY39_DAY_START7"] = "Herr Ulvane, Sie dürfen montags kommen, so lange Sie wollen. Mit Kuchen oder ohne."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "Die Narben sind noch da, Herr Doktor. Sie stören mich nicht. Sie gehören jetzt zu mir."
texts["EP4_DAY39_DAY_END2"] = "Dann haben wir unsere Arbeit getan. Danke, dass Sie mir das beigebracht haben, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Ihr letzter Tag in meiner Klinik. Ich habe Ihnen ein Geschenk mitgebracht. Nein, es ist kein Spiegel."
texts["EP4_DAY40_DAY_START2"] = "Eine Arzttasche? Haskel, die ist wunderschön. Und mein Name steht darauf."
texts["EP4_DAY40_DAY_START3"] = "Die Tasche meines großen Bruders ist im Regen aufgeplatzt, hat er mir erzählt. Ihre wird das nie."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Ich bin gekommen, um Merevinn zurück auf die Hauptstationen zu begleiten. Ist sie bereit?"
texts["EP4_DAY40_DAY_START5"] = "Nein. Geh weg. Ich behalte sie."
texts["EP4_DAY40_DAY_START6"] = "Du kannst sie nicht behalten. Ich habe sie zuerst gefunden."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Vorsicht, Tovin! Nicht die Vordertreppe, die ist spiegelglatt!"
texts["EP4_DAY40_DAY_END2"] = "Ich gehe diese Treppe seit dreißig Jahren. Ich kenne jede einzelne Stufe... hoppla!"
texts["EP4_DAY40_DAY_END3"] = "Doktor Tovin ist gestürzt! Schnell, irgendwer! Nicht bewegen!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, bleiben Sie still liegen. Sehen Sie mich an. Wo tut es weh?"
texts["EP4_DAY40_DAY_END5"] = "Die Hüfte. Und mein Stolz. Wenn ich ehrlich bin, vor allem die Hüfte."
texts["EP4_DAY40_DAY_END6"] = "Großer Bruder! Ich habe dir gesagt, du sollst die Seitentür nehmen! Hundertmal habe ich es dir gesagt!"
texts["EP4_DAY40_DAY_END7"] = "Ich glaube nicht, dass sie gebrochen ist, aber sie ist schwer verletzt. Er braucht eine Trage und ein Röntgenbild."
texts["EP4_DAY40_DAY_END8"] = "Doktor Tovin. Sie sind krankgeschrieben, bis diese Hüfte verheilt ist. Wochen, nicht Tage."
texts["EP4_DAY40_DAY_END9"] = "Wochen? Aber wer kümmert sich dann um das Krankenhaus?"
texts["EP4_DAY40_DAY_END10"] = "Das Krankenhaus ist schon vor Ihrer Geburt zurechtgekommen, Doktor Tovin. Es wird auch jetzt zurechtkommen."
texts["EP4_DAY40_DAY_END11"] = "Ich bleibe heute Nacht bei ihm. Und morgen. Und ich verstecke seinen Autoschlüssel."
texts["EP4_DAY40_DAY_END12"] = "Ich bin absichtlich ausgerutscht, wissen Sie. Ich hatte Lust auf eine Pause. Verraten Sie es niemandem."
texts["EP4_DAY40_DAY_END13"] = "Werden Sie gesund, Tovin. Ohne Sie wird sich das Krankenhaus sehr groß anfühlen."
