texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Sie sind sicher Doktor Merevinn. Ich bin Ostrand, die Hebamme. Vorsicht mit der Wiege, die beißt in die Knöchel."
texts["EP5_DAY41_DAY_START2"] = "Freut mich sehr. Ilsed sagt, Sie hätten die halbe Stadt auf die Welt geholt."
texts["EP5_DAY41_DAY_START3"] = "Mehr als die Hälfte, Schätzchen. Sie hat mich geholt, meine beiden und den Bürgermeister."
texts["EP5_DAY41_DAY_START4"] = "Der Bürgermeister war der Lauteste. Ist er immer noch. Also: Betten an der Wand, Waage an der Tür."
texts["EP5_DAY41_DAY_START5"] = "Es ist so friedlich nach der Hautklinik. Niemand will, dass ich seine Nase kleiner mache."
texts["EP5_DAY41_DAY_START6"] = "Friedlich bis zehn Uhr. Dann kommen die Mütter, und jede hat eine Frage."
texts["EP5_DAY41_DAY_START7"] = "Schon was von Doktor Tovin gehört, Schätzchen? Es heißt, er lässt sich nicht mal von seiner Nachbarin Suppe bringen."
texts["EP5_DAY41_DAY_START8"] = "Ein Zettel. Hüfte gut. Eis frech. Arbeiten Sie fleißig. Für Tovin ist das ein langer Brief."
texts["EP5_DAY41_DAY_START9"] = "Tovin war der schlimmste Patient, den diese Station je hatte, und dabei war er nur zu Besuch."
texts["EP5_DAY41_DAY_START10"] = "Mach dir um ihn keine Sorgen, Schätzchen. Mach dir Sorgen um das Ultraschallgerät. Das ist älter als ich."
texts["EP5_DAY41_DAY_START11"] = "Mit dem Ultraschall sehen wir das Baby. Gel, Schallkopf, und sanft bewegen, als würden Sie eine Katze streicheln."
texts["EP5_DAY41_DAY_START12"] = "Und die Matten in der Ecke? Sind die fürs Nickerchen des Personals?"
texts["EP5_DAY41_DAY_START13"] = "Die sind für Yoga. Atmen und Dehnen für die Mütter. Sie leiten den Kurs mit mir."
texts["EP5_DAY41_DAY_START14"] = "Ich? Yoga leiten? Ich komme kaum an meine Knie."
texts["EP5_DAY41_DAY_START15"] = "Die Mütter auch nicht, Schätzchen. Darum geht es ja gerade."
texts["EP5_DAY41_DAY_START16"] = "Jede Mutter hier wird gewogen, untersucht und angehört. Auf meiner Station wartet niemand allein."
texts["EP5_DAY41_DAY_START17"] = "Gewogen, untersucht, angehört, nie allein. Ich merke es mir."
texts["EP5_DAY41_DAY_START18"] = "Ich bin mit den Formularen am Empfang. Ruf, wenn irgendwas piept, das nicht piepen soll."
texts["EP5_DAY41_DAY_START19"] = "So, Ihre erste Aufgabe. Die Varrados sitzen im Wartebereich. Erstes Baby, erster Besuch."
texts["EP5_DAY41_DAY_START20"] = "Bringen Sie Frau Varrado zur Waage, dann in ein Bett. Ihr Mann folgt Ihnen. Dicht auf den Fersen."
texts["EP5_DAY41_DAY_START21"] = "Zur Waage, dann in ein Bett. Das schaffe ich."
texts["EP5_DAY41_DAY_START22"] = "Ab mit dir, Schätzchen. Und lächle den Ehemann an. Der sieht aus, als fiele er gleich in Ohnmacht."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "Ist es normal, dass sie so ruhig ist, Frau Doktor? Ich habe seit März nicht mehr geschlafen."
texts["EP5_DAY41_DAY_START24"] = "Ganz normal. Einer von Ihnen muss ruhig bleiben, und meistens ist es die, die das Baby trägt."
texts["EP5_DAY41_DAY_START25"] = "Er hat das Kinderzimmer dreimal gestrichen. Gelb, dann grün, dann wieder gelb."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Nicht schlecht für einen ersten Tag. Keiner ist umgekippt, nicht einmal Herr Varrado."
texts["EP5_DAY41_DAY_END2"] = "Ich bringe Doktor Tovin heute Abend Suppe vorbei, ob es ihm passt oder nicht."
texts["EP5_DAY41_DAY_END3"] = "Sag ihm, die Station vermisst ihn. Nein, warte. Sag ihm, ich habe alles im Griff."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "Frau Varrados erster Ultraschall heute Morgen. Sie halten den Schallkopf, Frau Doktor. Ich halte Herrn Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, Schallkopf, sanft... Da. Dieses kleine Flackern ist der Herzschlag."
texts["EP5_DAY42_DAY_START3"] = "Oh! Der ist so schnell! Soll der so schnell sein?"
texts["EP5_DAY42_DAY_START4"] = "Schneller als Ihrer, und langsamer als der Ihres Mannes gerade eben. Alles bestens."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Ich habe das Bild vierzigmal ausgedruckt. Meine Mutter hat schon eins am Kühlschrank."
texts["EP5_DAY42_DAY_END2"] = "Doktor Tovin hat meine ganze Suppe aufgegessen, Schätzchen. Dann hat er gesagt, ich schneide die Möhren zu dick."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Matten ausgelegt, Mütter warten, und heute leiten Sie den Kurs, Frau Doktor."
texts["EP5_DAY43_DAY_START2"] = "Ich habe gestern Abend geübt. Zweimal. Ich bin nur einmal vom Sofa gefallen."
texts["EP5_DAY43_DAY_START3"] = "Ich mache hinten mit. Meine Knie betteln seit Jahren darum."
texts["EP5_DAY43_DAY_START4"] = "Durch die Nase ein, durch den Mund aus... Ilsed, du hältst die Luft an."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Vielleicht stehe ich nie wieder auf. Lasst mich hier auf der Matte liegen und sagt meinen Kindern, ich war tapfer."
texts["EP5_DAY43_DAY_END2"] = "Sie reden zu schnell, wenn Sie leiten, Frau Doktor. Babys haben es nicht eilig, und ihre Mütter auch nicht."
texts["EP5_DAY43_DAY_END3"] = "Langsamer. Notiert. Morgen atme ich, bevor ich spreche."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Herr Norvel hat einen neuen Fragebogen geschickt. Elf Seiten, für jede Mutter, vor ihrem Ultraschall."
texts["EP5_DAY44_DAY_START2"] = "Elf Seiten? Die Hälfte hat das Baby bis Seite sechs schon bekommen."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "Der Fragebogentisch klemmt! Die Schublade steckt fest, mit allen Formularen drin!"
texts["EP5_DAY44_DAY_START4"] = "Dann kriege ich sie auf. Ostrand, können Sie alle eine Minute lang ruhig halten?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Geschafft! Ein gefaltetes Formular hatte sich in der Schiene verkeilt. Seite elf, natürlich."
texts["EP5_DAY44_DAY_START6"] = "Ich sage Herrn Norvel, dass sein Fragebogen die Möbel kaputt gemacht hat. Er wird so stolz sein."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Sie sind nicht in Panik geraten. Gut. Jede Station braucht einen Menschen, der das nicht tut."
texts["EP5_DAY44_DAY_END2"] = "Große Neuigkeiten, Schätzchen! Doktor Tovin ist morgen wieder da. Mit Gehstock!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Nicht alle auf einmal starren. Das ist ein Stock, keine Krone."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Sie sind wieder da! Sollten Sie schon wieder da sein? Sie sehen müde aus."
texts["EP5_DAY45_DAY_START3"] = "Ich bin auf dem Eis ausgerutscht, Merevinn. Das Eis und ich haben Frieden geschlossen. Also, wo stehen wir?"
texts["EP5_DAY45_DAY_START4"] = "Sie stehen auf meiner Station, Tovin, wo Sie sitzen, wenn ich sitzen sage. Schön, Sie zu sehen."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Führen immer noch das Regiment, wie ich sehe. Ich sehe nur zu. Leise."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Sie haben sich heute viermal hingesetzt. Ich habe mitgezählt."
texts["EP5_DAY45_DAY_END2"] = "Ich teile mir meine Kräfte ein. Das ist mein neues Hobby. Das und Hinfallen."
texts["EP5_DAY45_DAY_END3"] = "Er ist grau um den Mund, Frau Doktor. Behalten Sie ihn im Auge, denn er selbst tut es nicht."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Post für dich, Schätzchen! Ein großer Umschlag mit dem Stempel des Stadtkrankenhauses. Sehr amtlich."
texts["EP5_DAY46_DAY_START2"] = "Für mich? Ich... danke, Ilsed. Ich lese ihn später."
texts["EP5_DAY46_DAY_START3"] = "Lassen Sie sie in Ruhe, Ilsed. Merevinn, die Mütter warten. Und mein Knie hätte gern einen Stuhl."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, Sie hinken schlimmer als gestern. Lassen Sie mich die Hüfte ansehen."
texts["EP5_DAY46_DAY_END2"] = "Meiner Hüfte geht es gut. Mein Stolz hat blaue Flecken. Gehen Sie nach Hause, Merevinn. Schlafen Sie."
texts["EP5_DAY46_DAY_END3"] = "Ein Fellowship am Stadtkrankenhaus... Sie wollen mich. Wie sage ich es ihnen? Wie sage ich es ihm?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Ich mache die Ultraschalls. Sehen Sie mich nicht so an, einen Schallkopf kann ich auch im Sitzen halten."
texts["EP5_DAY47_DAY_START2"] = "Dann setzen Sie sich. Richtig. Auf einen Stuhl, nicht auf die Bettkante."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "Der Desinfektionstisch ist ausgefallen! Er macht wieder dieses schreckliche Geräusch!"
texts["EP5_DAY47_DAY_START4"] = "Bleiben Sie auf dem Stuhl, Tovin. Ich repariere ihn. Ostrand, können Sie auf die Station aufpassen?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Fertig. Ein lockerer Schlauch. Tovin? Sie sind außer Atem, und Sie haben nur zugesehen."
texts["EP5_DAY47_DAY_START6"] = "Ihnen bei der Arbeit zuzusehen ist anstrengend. Zurück zu den Müttern, Frau Doktor."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Sie sind blass geworden, als Sie aufgestanden sind, Tovin. Es ist nicht die Hüfte, oder?"
texts["EP5_DAY47_DAY_END2"] = "Es ist die Hüfte. Und die Treppe. Und der Winter. Gute Nacht, Frau Doktor."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Frau Doktor! Sie sagt, es ist so weit! Ist es so weit? Es kann nicht so weit sein, die Tasche ist noch zu Hause!"
texts["EP5_DAY48_DAY_START2"] = "Atmen, Herr Varrado. Durch die Nase ein. Wir haben alles, was sie braucht, genau hier."
texts["EP5_DAY48_DAY_START3"] = "Frau Varrado, kommen Sie mit. Frau Doktor, Sie kommen mit uns. Tovin, Sie halten die Station."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Los geht's. Warme Handtücher, Frau Doktor, und ein Paar ruhige Hände. Ihre."
texts["EP5_DAY48_DAY_START5"] = "Ich kann nicht! Ich kann nicht... Doch, ich kann. Sagen Sie ihm, er soll aufhören, laut zu zählen!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Da ist sie. Ein kleines Mädchen, zehn Finger, zehn Zehen und eine Lunge wie eine Trompete."
texts["EP5_DAY48_DAY_START7"] = "Sie ist... sie ist perfekt. Ich glaube, ich setze mich einen Moment auf den Boden."

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "Danke, Frau Doktor. Sie haben die ganze Zeit meine Hand gehalten. Ich glaube, ich habe sie platt gedrückt."
texts["EP5_DAY48_DAY_END2"] = "Ihre erste Geburt, Merevinn. Sie haben es besser gemacht als ich bei meiner. Ich bin in Ohnmacht gefallen."
texts["EP5_DAY48_DAY_END3"] = "Sie sind in Ohnmacht gefallen? Das haben Sie mir nie erzählt!"
texts["EP5_DAY48_DAY_END4"] = "Ostrand hat mich aufgefangen. Sagen Sie es nicht Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "Wir gehen heute nach Hause! Ich habe den Kindersitz zweimal eingebaut. Und dann noch einmal, richtig herum."
texts["EP5_DAY49_DAY_START2"] = "Wir wollten Ihnen danken, Frau Doktor. Wir haben ihr einen zweiten Vornamen gegeben. Ihren."
texts["EP5_DAY49_DAY_START3"] = "Meinen? Oh... ich weiß gar nicht, was ich sagen soll. Die Arme, das ist viel Name für jemand so Kleinen."

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, Sie reiben sich ständig die Brust. Versprechen Sie mir, dass Sie das untersuchen lassen."
texts["EP5_DAY49_DAY_END2"] = "Das ist der Eintopf aus der Kantine. Nichts, was eine Nacht Schlaf nicht richtet. Gehen Sie nach Hause, Frau Doktor."
texts["EP5_DAY49_DAY_END3"] = "Ich muss ihnen von dem Fellowship erzählen. Allen, morgen, bevor mich der Mut verlässt."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Da ist sie. Sie haben uns alle herbestellt, Merevinn. Sogar Haskel ist früh aufgestanden."
texts["EP5_DAY50_DAY_START2"] = "Danke, dass ihr gekommen seid. Ich muss euch etwas sagen, und ich wollte, dass ihr es alle zugleich hört."
texts["EP5_DAY50_DAY_START3"] = "Das Stadtkrankenhaus hat mir ein Fellowship angeboten. Zwei Jahre, in der Kardiologie."
texts["EP5_DAY50_DAY_START4"] = "Ich habe nicht zugesagt. Aber ich habe auch nicht abgesagt. Es tut mir leid, dass ich es euch verschwiegen habe."
texts["EP5_DAY50_DAY_START5"] = "Leid? Sie wären verrückt, nicht zu gehen, Merevinn. So etwas bieten die nicht jedem an. Die haben gut gewählt."
texts["EP5_DAY50_DAY_START6"] = "Peskel... das ist vielleicht das Netteste, was Sie je zu mir gesagt haben."
texts["EP5_DAY50_DAY_START7"] = "Ich habe bis Ende der Woche Zeit für meine Antwort. Ich wollte, dass ihr es zuerst von mir hört."
texts["EP5_DAY50_DAY_START8"] = "Danke für Ihre Ehrlichkeit, Doktor Merevinn. Wir sprechen nach Ihrer Schicht. Und jetzt an die Arbeit, alle miteinander."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Sie haben es ihnen also gesagt. Gut. Geheimnisse sind schwer, und auf meiner Station brauchen Sie beide Hände frei."
texts["EP5_DAY50_DAY_START10"] = "Über die Stadt reden wir später. Den Müttern sind Fellowships heute egal."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Gehen Sie schon vor, Merevinn. Ich hole meinen Mantel. Haskel bringt mich heute nach Hause."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Komm schnell! Doktor Tovin ist im Flur zusammengebrochen, und er steht nicht auf!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! Er ist einfach umgefallen! Eben hat er noch über meinen Schal gelacht, und dann..."
texts["EP5_DAY50_DAY_END4"] = "Bitte, großer Bruder, mach die Augen auf. Du darfst nicht gehen, bevor ich einen Streit gewonnen habe."
texts["EP5_DAY50_DAY_END5"] = "Vorsicht, Eis... Merevinn... Vorsicht, das..."
texts["EP5_DAY50_DAY_END6"] = "Er atmet! Er sieht uns an! Ich weine nicht, das ist die Krankenhausseife."
texts["EP5_DAY50_DAY_END7"] = "Erst ein Fahrer an der Zapfsäule, jetzt ich. Das wird bei Ihnen zur Gewohnheit, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Da kommen sie! Vorsichtig jetzt, setzt ihn hin. Obrec, den Stuhl!"
texts["EP5_DAY50_DAY_END9"] = "Ihr alle, hier wartend auf uns... Damit habe ich nicht gerechnet."
texts["EP5_DAY50_DAY_END10"] = "Schaut mich nicht so an. Die Kardiologie sagt, ich werde leben. Hauptsächlich aus Sturheit."
texts["EP5_DAY50_DAY_END11"] = "Ich dachte, ich hätte Sie verloren, Tovin. Auf dem Boden einer Station, die zu führen Sie mich gelehrt haben."
texts["EP5_DAY50_DAY_END12"] = "Das dachten wir alle. Ich habe heute Abend an drei Schultern geweint, und eine davon gehörte Herrn Norvel."
texts["EP5_DAY50_DAY_END13"] = "Meine Befunde zum Patienten: stur, überarbeitet und mit sehr viel Glück bei der Wahl seiner Assistenzärztin."
texts["EP5_DAY50_DAY_END14"] = "Und sobald er kräftig genug ist, gehört er mir, in der Reha-Halle! Ich habe seine Übungen schon geplant!"
texts["EP5_DAY50_DAY_END15"] = "Vierzig Jahre schiebe ich hier Rollwagen. Ein Krankenhaus, das sind seine Menschen, Frau Doktor, und Sie sind eine von uns."
texts["EP5_DAY50_DAY_END16"] = "Was mich zu einer Formsache bringt. Doktor Merevinn, der Vorstand bietet Ihnen eine feste Stelle an."
texts["EP5_DAY50_DAY_END17"] = "Eine feste Stelle... Ich habe die ganze Woche an die Stadt gedacht. Und an diese Eingangshalle, und an euch alle."
texts["EP5_DAY50_DAY_END18"] = "Die Wahl liegt bei Ihnen, Doktor Merevinn. Wie auch immer Sie sich entscheiden, Sie verlassen uns besser, als Sie uns vorgefunden haben."
texts["EP5_DAY50_DAY_END19"] = "Gehen Sie, wenn Sie gehen wollen. Aber wenn Sie bleiben, muss mich jemand zu Weylins Übungen zwingen."
texts["EP5_DAY50_DAY_END20"] = "Dann bleibe ich. Die Stadt findet eine andere Ärztin. Hier gehöre ich hin."
texts["EP5_DAY50_DAY_END21"] = "Ach, Schätzchen! Komm her! Ich wusste es. Ich habe der ganzen Kantine gesagt, dass du bleibst."
texts["EP5_DAY50_DAY_END22"] = "Verrückt also. Völlig verrückt. Gut. Meine Regale hatten sich gerade an Sie gewöhnt."
texts["EP5_DAY50_DAY_END23"] = "Gut gewählt. Wie mein Vater immer sagte: Ein guter Baum wächst am besten dort, wo er gepflanzt wurde."
texts["EP5_DAY50_DAY_END24"] = "Das muss gefeiert werden! Ich bringe einen Kuchen. Der große Bruder kriegt das kleine Stück."
texts["EP5_DAY50_DAY_END25"] = "Willkommen im Team, Doktor Merevinn. Diesmal richtig."
texts["EP5_DAY50_DAY_END26"] = "Danke, dass Sie bleiben, Merevinn. Und für das andere. Die Sache mit dem Herzen."
texts["EP5_DAY50_DAY_END27"] = "Jederzeit, Tovin. Und jetzt, alle miteinander... an die Arbeit!"
