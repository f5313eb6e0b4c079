texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Ab heute ist der Diagnostikflügel geöffnet: Untersuchungen, Röntgen und Labor unter einem Dach."
texts["EP2_DAY11_DAY_START2"] = "Und wer soll die Arbeit machen, Frau Professor? Mein Labor bettelt seit Monaten um ein zusätzliches Paar Hände."
texts["EP2_DAY11_DAY_START3"] = "Und was ist mit meinen neuen Röntgenliegen? Ich kann nicht in zwei Räumen zugleich sein, Frau Professor!"
texts["EP2_DAY11_DAY_START4"] = "Doktor Merevinn fängt heute Morgen im Flügel an. Sie bekommt alle Hilfe, die sie braucht."
texts["EP2_DAY11_DAY_START5"] = "Dann kann sie ja damit anfangen, meine Proben zu holen. Sie wird sicher begeistert sein."
texts["EP2_DAY11_DAY_START6"] = "Doktor Peskel. Doktor Merevinn ist niemandes Laufbursche. Und jetzt an die Arbeit, alle miteinander."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Sie sind also die neue Ärztin. Willkommen in meinem Labor. Fassen Sie nichts auf den linken Regalen an."
texts["EP2_DAY11_DAY_START8"] = "Guten Morgen, Doktor Peskel. Was steht denn auf den linken Regalen?"
texts["EP2_DAY11_DAY_START9"] = "Alles, was zählt. Hier werden Patienten untersucht, ihre Proben getestet und ihre Arzneien zubereitet."
texts["EP2_DAY11_DAY_START10"] = "Dann untersuche ich sie, und Sie machen den Rest. Ich glaube, wir werden gut miteinander auskommen."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, Schätzchen! Komm und sieh dir das an: zwei brandneue Röntgenliegen, und ich leite sie."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! Ich dachte, du bleibst auf der Forschungsstation."
texts["EP2_DAY11_DAY_START13"] = "Die Professorin hat mich mitgeschickt, damit ich ein Auge auf dich habe. Und auf ihn."
texts["EP2_DAY11_DAY_START14"] = "Das habe ich gehört. Auf den Liegen wird geröntgt, die Proben kommen zu mir, und niemand rührt meine Etiketten an."
texts["EP2_DAY11_DAY_START15"] = "Untersuchungstische, Röntgenliegen, Labor. Gut. Der erste Patient, bitte!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Vierzig Proben, und kein einziges Etikett verwischt. Ich bin... nicht unzufrieden."
texts["EP2_DAY11_DAY_END2"] = "War das ein Kompliment, Doktor Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Das war eine Feststellung. Rahmen Sie sie nicht ein."
texts["EP2_DAY11_DAY_END4"] = "Das ist das Netteste, was er zu jemandem gesagt hat, seit das alte Mikroskop in Rente gegangen ist."
texts["EP2_DAY11_DAY_END5"] = "Dann nehme ich es an. Morgen um die gleiche Zeit, Doktor Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Punkt sieben. Und bringen Sie Ihren eigenen Stift mit. Meinen leihen Sie sich nicht."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Wer hat mein blaues Regal verschoben? Das blaue Regal wohnt am Fenster. Es hat schon immer am Fenster gewohnt."
texts["EP2_DAY12_DAY_START2"] = "Das war ich. Die Sonne hat die Proben aufgewärmt, also habe ich sie in den Schatten gestellt."
texts["EP2_DAY12_DAY_START3"] = "Die Sonne. Hat aufgewärmt. Meine Proben."
texts["EP2_DAY12_DAY_START4"] = "Er zählt bis zehn, Schätzchen. Das macht er, statt zu sagen, dass du recht hast."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Ich habe das blaue Regal in den Schatten gestellt. Für immer. Aus eigenen Gründen."
texts["EP2_DAY12_DAY_END2"] = "Natürlich, Doktor Peskel. Sehr weise Gründe."
texts["EP2_DAY12_DAY_END3"] = "Wie ich höre, räumen Sie Peskels Labor um, Merevinn. Mutige Frau."
texts["EP2_DAY12_DAY_END4"] = "Ein Regal, Tovin. Ich bin ja nicht verrückt. Wie ist es auf der Forschungsstation ohne mich?"
texts["EP2_DAY12_DAY_END5"] = "Ruhig. Zu ruhig. Frau Tessaly hat gefragt, wo ihre Ärztin hin ist, und mich finster angesehen."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Auf Liege zwei liegt ein Patient, der sich nicht hinlegen will. Herr Dorrin glaubt, das Röntgengerät beißt."
texts["EP2_DAY13_DAY_START2"] = "Ich fahre Lastwagen, Frau Doktor. Ich vertraue Motoren. Das Ding hat nicht mal ein Lenkrad."
texts["EP2_DAY13_DAY_START3"] = "Es macht ein einziges Bild, Herr Dorrin, schneller als ein Wimpernschlag. Ich stehe direkt am Bildschirm."
texts["EP2_DAY13_DAY_START4"] = "Schneller als ein Wimpernschlag. Na gut. Aber die Stiefel behalte ich an."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Herrn Dorrins Handgelenk ist nur verstaucht. Er hat mir so fest die Hand geschüttelt, dass ich vielleicht selbst ein Röntgenbild brauche."
texts["EP2_DAY13_DAY_END2"] = "Und er hat gefragt, ob es die Liege auch in Rot gibt. Passend zu seinem Lastwagen."
texts["EP2_DAY13_DAY_END3"] = "In diesem Flügel gibt es nichts in Rot. In einem Labor heißt Rot, dass etwas verschüttet wurde."
texts["EP2_DAY13_DAY_END4"] = "Notiert: kein Rot. Ich schreibe alle Ihre Regeln in ein kleines Buch, Doktor Peskel."
texts["EP2_DAY13_DAY_END5"] = "Gut. Regel eins: Mein kleines Buch rührt auch niemand an."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Der kleine Kesby will seine Medizin nicht nehmen. Er sagt, sie schmeckt nach alten Socken."
texts["EP2_DAY14_DAY_START2"] = "Jede Medizin schmeckt nach alten Socken. Daran erkennt man, dass sie wirkt."
texts["EP2_DAY14_DAY_START3"] = "Er ist sieben, Doktor Peskel. Könnten Sie sie nicht nach etwas Schönerem schmecken lassen?"
texts["EP2_DAY14_DAY_START4"] = "Ich bin Wissenschaftler, Schwester Ilsed, kein Süßwarenladen. Der nächste Patient, bitte."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Sie schmeckt nach Erdbeeren! Der Doktor mit dem bösen Gesicht hat sie extra für mich gemacht."
texts["EP2_DAY14_DAY_END2"] = "Doktor Peskel, sind Sie etwa länger geblieben, um für einen kleinen Jungen Erdbeersirup zu machen?"
texts["EP2_DAY14_DAY_END3"] = "Ich habe eine Rezeptur getestet. Der Junge war zufällig in der Nähe. Sagen Sie es niemandem."
texts["EP2_DAY14_DAY_END4"] = "Zu spät, Schätzchen. Ich habe es allen erzählt, und die Küche will das Rezept."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Heute Abend Betriebsfeier, hier im Flügel, nach dem letzten Patienten! Fennick bringt seine Lichter mit."
texts["EP2_DAY15_DAY_START2"] = "Fennick? Der Herr Fennick, der letzten Monat auf Liege eins lag?"
texts["EP2_DAY15_DAY_START3"] = "Genau der. Wir haben seine Hüfte geflickt, und seitdem macht er unsere Feiern umsonst."
texts["EP2_DAY15_DAY_START4"] = "Wenn auch nur eine Luftschlange in die Nähe meiner Regale kommt, ist die Feier vorbei. Ich sage das mit Liebe."
texts["EP2_DAY15_DAY_START5"] = "Das ist das erste Mal, dass ich Sie das Wort Liebe sagen höre, Doktor Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! Die Feier braucht eine Tänzerin, und heute Abend bist das du."
texts["EP2_DAY15_DAY_END2"] = "Ich? Ich kann ja kaum zum Piepen des Röntgengeräts den Takt halten."
texts["EP2_DAY15_DAY_END3"] = "Schau auf den Boden. Wenn eine Reihe aufleuchtet, tritt auf die Punkte, in der Reihenfolge, in der sie leuchten!"
texts["EP2_DAY15_DAY_END4"] = "Wunderbar! Augen auf die nächste Reihe."
texts["EP2_DAY15_DAY_END5"] = "Genau so! Du bist ein Naturtalent!"
texts["EP2_DAY15_DAY_END6"] = "Meine Füße tun weh, aber so habe ich seit Monaten nicht gelacht."
texts["EP2_DAY15_DAY_END7"] = "So, wer ist der Nächste? Doktor Peskel, ich habe Ihren Fuß wippen sehen!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Doktor Peskel, dieser Flügel hat letzten Monat vierhundert Reagenzgläser verbraucht. Vierhundert."
texts["EP2_DAY16_DAY_START2"] = "Und diesen Monat werden es fünfhundert, Herr Norvel. Die Patienten bestehen darauf, Blut zu haben."
texts["EP2_DAY16_DAY_START3"] = "Doktor Merevinn, vielleicht könnten Sie Doktor Peskel helfen, ein wenig sparsamer zu sein."
texts["EP2_DAY16_DAY_START4"] = "Ich tue, was ich kann, Herr Norvel. Aber ich teile niemandem sein Blut zu."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "Ich habe im Keller eine Kiste Reagenzgläser gefunden. Zwölfhundert Stück, älter als ich."
texts["EP2_DAY16_DAY_END2"] = "Glas wird nicht schlecht. Frau Doktor, Sie haben mein Budget gerettet und womöglich meine Laune."
texts["EP2_DAY16_DAY_END3"] = "Zwölfhundert Röhrchen, kostenlos. Das werde ich in meinem Bericht erwähnen."
texts["EP2_DAY16_DAY_END4"] = "Das ist ein großes Lob, Schätzchen. Er erwähnt sehr wenig in seinen Berichten."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Volle Liegen heute. Die halbe Stadt ist auf den vereisten Stufen am Markt ausgerutscht."
texts["EP2_DAY17_DAY_START2"] = "Dann lesen wir heute viele Röntgenbilder. Doktor Peskel, ist der Leuchtkasten warm?"
texts["EP2_DAY17_DAY_START3"] = "Der Leuchtkasten ist alt, launisch und unersetzlich. Ganz wie ich."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "Der Leuchtkasten flackert! Auf diesen Aufnahmen kann ich einen Knochen nicht von einem Schatten unterscheiden."
texts["EP2_DAY17_DAY_START5"] = "Klopfen Sie auf die linke Ecke, dann prüfen Sie den Stecker. Mit Nachdruck. Er reagiert auf Nachdruck."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Sie haben ihn repariert, ohne ihn zu schlagen. Ich schlage ihn seit elf Jahren."
texts["EP2_DAY17_DAY_END2"] = "Der Stecker war locker. Man musste ihn nur wieder hineindrücken."
texts["EP2_DAY17_DAY_END3"] = "Elf Jahre, Doktor Peskel! Das erzähle ich allen beim Tee."
texts["EP2_DAY17_DAY_END4"] = "Schwester Ilsed, wenn Ihnen Ihre Röntgenliegen lieb sind, erzählen Sie beim Tee niemandem etwas."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Auf dieser Probe steht Frau Elbet, Bett vier. Frau Elbet ist am Dienstag nach Hause gegangen."
texts["EP2_DAY18_DAY_START2"] = "Oh nein. Die ist von Bett fünf, ich habe den falschen Namen geschrieben. Ich nehme sofort eine neue ab."
texts["EP2_DAY18_DAY_START3"] = "Tun Sie das. Und lesen Sie nächstes Mal den Namen zweimal. Ich glaube, das hat Ihnen jemand beigebracht."
texts["EP2_DAY18_DAY_START4"] = "Tovin, an meinem zweiten Tag. Es tut mir leid. Es kommt nicht wieder vor."
texts["EP2_DAY18_DAY_START5"] = "Jedem passiert das einmal. Mir ist es zweimal passiert. Sagen Sie es nicht der Schwester."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Frau Doktor, meine Liebe! Ich bin mit Keksen für den klugen Mann im Labor zurückgekommen."
texts["EP2_DAY18_DAY_END2"] = "Ich bin niemandes Mann im Labor. Aber die Kekse nehme ich an. Für die Wissenschaft."
texts["EP2_DAY18_DAY_END3"] = "Sie lächeln ja, Doktor Peskel."
texts["EP2_DAY18_DAY_END4"] = "Das ist das Licht. Der Leuchtkasten ist sehr hell, seit Sie ihn repariert haben."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Doktor Peskel, Doktor Merevinn. Dieser Flügel hat diesen Monat mehr Patienten gesehen als jeder andere."
texts["EP2_DAY19_DAY_START2"] = "Danke, Frau Professor. Das Verdienst gebührt natürlich größtenteils dem Labor."
texts["EP2_DAY19_DAY_START3"] = "Natürlich. Und der Rest?"
texts["EP2_DAY19_DAY_START4"] = "Der Rest gebührt Merevinn. Sie ist schnell, sie ist sorgfältig, und sie lässt meine Regale in Ruhe."
texts["EP2_DAY19_DAY_START5"] = "Er hat Merevinn zu mir gesagt. Ilsed, hast du das gehört? Er hat Merevinn zu mir gesagt!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Hab ich gehört, Schätzchen. Der ganze Flügel hat es gehört. Herr Dorrin hat auf Liege zwei geklatscht."
texts["EP2_DAY19_DAY_END2"] = "Das war ein Versprecher. Morgen sind Sie wieder die neue Ärztin."
texts["EP2_DAY19_DAY_END3"] = "Natürlich, Doktor Peskel. Gute Nacht, Doktor Peskel. Bis morgen, Doktor Peskel."
texts["EP2_DAY19_DAY_END4"] = "Peskel hat Ihren Namen gesagt? Ich arbeite seit zwanzig Jahren hier, und er nennt mich immer noch den Langen."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Letzte Schicht der Saison! Merevinn, was ist in der großen Tasche unter deinem Schreibtisch?"
texts["EP2_DAY20_DAY_START2"] = "Nichts! Patienten, Ilsed. Viele Patienten. Schau, da kommt schon einer."
texts["EP2_DAY20_DAY_START3"] = "Wenn in der Tasche irgendetwas Klebriges ist, bleibt es einen Meter von meinen Regalen weg."
texts["EP2_DAY20_DAY_START4"] = "Nichts Klebriges, Doktor Peskel. Na ja, fast nichts."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Bevor alle nach Hause gehen, wartet! Ich habe für jeden von euch etwas mitgebracht."
texts["EP2_DAY20_DAY_END2"] = "Geschenke? In meinem Labor? Wenn Glitzer im Spiel ist, gehe ich."
texts["EP2_DAY20_DAY_END3"] = "Kein Glitzer, versprochen. Ihr habt diesen Flügel zu einem Zuhause gemacht. Lasst mich euch einzeln danken."
texts["EP2_DAY20_DAY_END4"] = "Ein Schal! Jetzt kann der Zug in meinem Labor sein Schlimmstes tun."
texts["EP2_DAY20_DAY_END5"] = "Ein eigener Becher, nach vierzig Jahren. Eine gute Tasse macht die Nacht kurz."
texts["EP2_DAY20_DAY_END6"] = "Ein Buch. Danke, Doktor Merevinn. Ich werde es im Zug lesen."
texts["EP2_DAY20_DAY_END7"] = "Eine Pflanze, für mich? Ich halte sie am Leben, versprochen! Wie oft trinkt sie?"
texts["EP2_DAY20_DAY_END8"] = "Mein Lieblingstee! Dir entgeht wirklich nichts, Schätzchen."
texts["EP2_DAY20_DAY_END9"] = "Danke, euch allen, für eine Saison, die ich nie vergessen werde."
texts["EP2_DAY20_DAY_END10"] = "Nein, Merevinn, wir danken Ihnen. Und jetzt gehen Sie nach Hause, bevor ich Ihnen eine Probe zum Holen suche."
