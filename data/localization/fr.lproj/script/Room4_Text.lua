texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Huit heures dix. Merevinn commence à la clinique de dermatologie ce matin, et elle reste introuvable."
texts["EP4_DAY31_DAY_START2"] = "Pardon, pardon ! Le bus a glissé jusqu'à mi-pente sur le verglas. J'ai raté quelque chose ?"
texts["EP4_DAY31_DAY_START3"] = "Bonjour, Tovin ! Et bonjour à quelqu'un qui ressemble beaucoup à Tovin."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, voici Haskel, mon petit frère, chef de notre clinique de dermatologie. Sois patiente avec lui."
texts["EP4_DAY31_DAY_START5"] = "Petit ? C'est moi, le beau de la famille, grand frère. Enchanté, docteur. On m'a tant parlé de vous."
texts["EP4_DAY31_DAY_START6"] = "Bonjour, Haskel. Votre coiffure est arrivée une bonne minute avant vous."
texts["EP4_DAY31_DAY_START7"] = "La jalousie est terrible pour le teint, Peskel. Je pourrais vous caser mardi."
texts["EP4_DAY31_DAY_START8"] = "Une clinique de dermatologie ! J'adorerais la voir. C'est rempli de crèmes et de miroirs ?"
texts["EP4_DAY31_DAY_START9"] = "La professeure Ysalt veut que tu y travailles ce mois-ci. Haskel a besoin d'un médecin qui sache lui dire non. Tu veux bien ?"
texts["EP4_DAY31_DAY_START10"] = "Personne ne me dit non. Venez, docteur ! Ma clinique vous attend, et elle est splendide."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Admirez ! Des fauteuils laser, des miroirs, et la plus belle table de cryothérapie du pays."
texts["EP4_DAY31_DAY_START12"] = "Ça brille beaucoup. Qui sont les patients ?"
texts["EP4_DAY31_DAY_START13"] = "Des gens qui veulent être à leur avantage. Et quelques-uns qui veulent seulement se ressembler à nouveau."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "Le fauteuil laser efface les cicatrices et les taches. On le règle, on vise, et on ne se presse jamais."
texts["EP4_DAY31_DAY_START15"] = "Et la table d'où s'échappe toute cette brume ?"
texts["EP4_DAY31_DAY_START16"] = "De l'azote liquide. Verrues et imperfections gelées en quelques secondes. Attention aux doigts."
texts["EP4_DAY31_DAY_START17"] = "Les vitamines près de la fenêtre, et le miroir en dernier, pour qu'ils puissent admirer mon travail."
texts["EP4_DAY31_DAY_START18"] = "Votre travail ?"
texts["EP4_DAY31_DAY_START19"] = "Notre travail. Bon. Surtout mon travail."
texts["EP4_DAY31_DAY_START20"] = "Docteur Haskel ! J'ai trouvé une nouvelle ride sur mon front ce matin. Une profonde !"
texts["EP4_DAY31_DAY_START21"] = "Monsieur Ulvane, tous les lundis, une nouvelle ride. Docteur Merevinn, vous voulez bien jeter un œil ?"
texts["EP4_DAY31_DAY_START22"] = "J'ai bien peur que ce soit la marque de votre oreiller. Elle aura disparu avant midi."
texts["EP4_DAY31_DAY_START23"] = "Et voilà toute la liste du matin qui arrive d'un coup ! Docteur, à vos postes !"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Vous avez tenu le rythme ! Mon dernier assistant s'était caché dans l'armoire à linge avant dix heures."
texts["EP4_DAY31_DAY_START25"] = "J'ai failli le rejoindre. Qui était la dame aux mains bandées ?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, une cuisinière, brûlée dans un incendie de cuisine. Elle ne demande jamais le miroir, seulement quand elle pourra tenir une poêle."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "Alors ? Mon frère t'a déjà convaincue de te faire refaire le nez ?"
texts["EP4_DAY31_DAY_END2"] = "Pas encore. Il me l'a proposé deux fois, et une fois pour le menton."
texts["EP4_DAY31_DAY_END3"] = "Elle a des mains rapides, grand frère, et elle dit la vérité. Où l'as-tu trouvée ?"
texts["EP4_DAY31_DAY_END4"] = "Dans une station-service, sous la pluie. Je te la recommande."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Alors comme ça, tu es à la clinique de dermatologie, ma belle ? Tu savais que Haskel est passé une fois à la télévision ?"
texts["EP4_DAY32_DAY_START2"] = "Il en a parlé. Quatre fois, avant midi."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, ma chère ! Encore six séances et ces cicatrices auront disparu. Plus une marque, c'est promis."
texts["EP4_DAY32_DAY_START4"] = "C'est gentil, docteur. Mais est-ce que mes doigts plieront à nouveau ? Je n'arrive plus à tenir un couteau."
texts["EP4_DAY32_DAY_START5"] = "Je peux voir ? Serrez le poing pour moi, doucement, aussi loin que possible."
texts["EP4_DAY32_DAY_START6"] = "C'est tout ce que je peux. Vingt ans que je cuisine, et maintenant je ne peux plus émincer un oignon."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle ne vous a pas parlé des marques. Elle a parlé de ses doigts."
texts["EP4_DAY32_DAY_END2"] = "Les doigts suivront. D'abord, elle doit se ressembler à nouveau."
texts["EP4_DAY32_DAY_END3"] = "Je crois qu'elle préférerait se sentir elle-même à nouveau."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Catastrophe ! Le groupe de refroidissement surchauffe, et monsieur Ulvane arrive dans cinq minutes !"
texts["EP4_DAY33_DAY_START2"] = "Laissez-moi regarder. Tenez la lampe de poche, et arrêtez de vous éventer, s'il vous plaît."
texts["EP4_DAY33_DAY_START3"] = "Il y a un problème ? Je peux revenir. Je peux revenir tous les jours, s'il le faut."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Un câble desserré à l'arrière. Voilà, le groupe de refroidissement est comme neuf."
texts["EP4_DAY33_DAY_START5"] = "Vous réparez aussi les machines ? Grand frère ne me l'avait jamais dit !"
texts["EP4_DAY33_DAY_START6"] = "J'ai réparé un lit en pédiatrie. Les machines, c'est plus facile. Elles ne sautent pas dessus."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Docteur Haskel, la nouvelle docteure dit que mon front est parfait. Elle en est certaine ?"
texts["EP4_DAY33_DAY_END2"] = "Elle est toujours certaine, monsieur Ulvane. C'est ce qu'il y a de plus agaçant chez elle."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "La tempête a coupé le courant cette nuit, docteur. Le groupe électrogène tourne, mais vos machines boudent."
texts["EP4_DAY34_DAY_START2"] = "Toutes ? Les fauteuils, les tables de cryothérapie, même les miroirs ?"
texts["EP4_DAY34_DAY_START3"] = "Toutes. Et attention aux marches de l'entrée. Du verglas comme du verre, et je n'ai plus de sel."
texts["EP4_DAY34_DAY_START4"] = "Six postes ! Réparez-les tous les six, je tiendrai compagnie aux miroirs. Ils me connaissent mieux."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "On a réussi ! Toutes les machines ronronnent, et je ne me suis pas cassé un seul ongle."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Le sel est enfin arrivé. J'ai fait les marches deux fois, mais elles gèlent aussi vite que j'avance."
texts["EP4_DAY34_DAY_END2"] = "Dites à Tovin de passer par la porte de côté, voulez-vous ? Il ne regarde jamais où il met les pieds."
texts["EP4_DAY34_DAY_END3"] = "Jamais, en trente ans. Le verglas attrape d'abord les gens pressés, docteur."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "La professeure Ysalt vient inspecter la clinique. Vite, faites briller les miroirs !"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Docteur Haskel. Onze miroirs, et trois patients qui attendent depuis huit heures. Expliquez-vous."
texts["EP4_DAY35_DAY_START3"] = "Les miroirs font partie du traitement, professeure. Un patient doit voir le résultat."
texts["EP4_DAY35_DAY_START4"] = "Un patient doit d'abord être vu. Docteur Merevinn, votre avis ?"
texts["EP4_DAY35_DAY_START5"] = "Moins de miroirs et un fauteuil de plus, professeure. La table de cryothérapie pourrait aller près de la fenêtre."
texts["EP4_DAY35_DAY_START6"] = "Faites-le d'ici jeudi. Maintenant, tous les deux, au travail."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Onze miroirs. Elle les a comptés. Qui compte des miroirs ?"
texts["EP4_DAY35_DAY_END2"] = "Quelqu'un qui a trois patients en attente depuis huit heures. Je vais vous aider à les sortir."
texts["EP4_DAY35_DAY_END3"] = "Laissez-m'en un, au moins. Un homme doit pouvoir vérifier sa coiffure."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Yselle revient aujourd'hui. Haskel, on pourrait s'occuper de ses doigts d'abord, avant les marques ?"
texts["EP4_DAY36_DAY_START2"] = "Le laser assouplit la cicatrice, et une cicatrice souple s'étire. Bon. Montrez-moi ce que vous voulez dire."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Assouplir, puis étirer. Yselle, serrez cette balle pour moi, dix fois par jour."
texts["EP4_DAY36_DAY_START4"] = "Comme pour pétrir une pâte. Oh ! Regardez, il s'est fermé un peu plus que la semaine dernière."
texts["EP4_DAY36_DAY_START5"] = "C'est vrai ! Encore, ma chère. Et encore. Oublions les marques, je veux voir ce poing."
texts["EP4_DAY36_DAY_START6"] = "Vous n'aviez jamais dit « oublions les marques », docteur."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Je soignais le miroir, pas la femme. Ne dites pas à grand frère que j'ai dit ça."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Docteur Merevinn ! Vous vous souvenez de mes garçons. L'arbre a laissé une cicatrice sur le menton de celui-ci."
texts["EP4_DAY37_DAY_START2"] = "Nos bras sont guéris. Maman veut qu'on enlève la cicatrice, mais moi, je veux la garder. Elle est géniale."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Voyons voir. Une ligne nette, bien cicatrisée. Je pourrais la faire disparaître en trois séances."
texts["EP4_DAY37_DAY_START4"] = "Mais alors personne ne saurait que je suis tombé d'un arbre. Sur mon frère."
texts["EP4_DAY37_DAY_START5"] = "Docteur, qu'en pensez-vous ? Soyez franc avec moi."
texts["EP4_DAY37_DAY_START6"] = "Franchement ? C'est son menton et son histoire. Si ça ne le gêne pas, je n'y toucherais pas."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "C'est pas juste. Moi aussi, je veux une cicatrice !"
texts["EP4_DAY37_DAY_END2"] = "Est-ce que je viens de dissuader un patient de se faire soigner ? Merevinn, je crois que je suis malade."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Grand frère a fait trois gardes de nuit cette semaine. Il croit que je ne le sais pas."
texts["EP4_DAY38_DAY_START2"] = "Il a le teint gris, Merevinn. Il ne m'écoute pas. Il ne m'a jamais écouté."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Je ne fais que passer. Ne me regardez pas comme ça, tous les deux."
texts["EP4_DAY38_DAY_START4"] = "Assieds-toi cinq minutes, grand frère. C'est tout. Cinq."
texts["EP4_DAY38_DAY_START5"] = "Si je m'assieds, je ne me relèverai jamais. Tiens-toi bien, petit frère."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "À l'école, on m'appelait « Boutons ». Grand frère m'y a accompagné tous les jours jusqu'à ce qu'ils arrêtent."
texts["EP4_DAY38_DAY_END2"] = "Et maintenant, vous aidez les gens à se sentir bien dans leur propre visage. C'est une belle raison."
texts["EP4_DAY38_DAY_END3"] = "Ne me faites pas pleurer. J'ai le visage tout marbré, et je dirige une clinique de dermatologie."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Je vous ai apporté quelque chose. Je l'ai fait cuire hier soir, de mes propres mains."
texts["EP4_DAY39_DAY_START2"] = "Un gâteau ! Yselle, c'est vous qui l'avez fait ? Vous avez tenu le saladier, la cuillère, tout ?"
texts["EP4_DAY39_DAY_START3"] = "Tout. Il est un peu de travers, mais je l'ai coupé moi-même. La première fois depuis l'incendie."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Je ne pleure pas. C'est l'azote. La brume me pique les yeux."
texts["EP4_DAY39_DAY_START5"] = "La table de cryothérapie est éteinte, Haskel."
texts["EP4_DAY39_DAY_START6"] = "J'ai décidé que mes rides étaient distinguées. Je peux quand même venir le lundi ? Pour le gâteau ?"
texts["EP4_DAY39_DAY_START7"] = "Monsieur Ulvane, vous pouvez venir le lundi aussi longtemps que vous voudrez. Avec ou sans gâteau."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "Les marques sont toujours là, docteur. Elles ne me dérangent pas. Elles font partie de moi, maintenant."
texts["EP4_DAY39_DAY_END2"] = "Alors nous avons fait notre travail. Merci de me l'avoir appris, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Votre dernier jour dans ma clinique. Je vous ai apporté un cadeau. Non, ce n'est pas un miroir."
texts["EP4_DAY40_DAY_START2"] = "Une sacoche de médecin ? Haskel, elle est magnifique. Et elle porte mon nom."
texts["EP4_DAY40_DAY_START3"] = "Grand frère m'a raconté que sa sacoche s'était ouverte sous la pluie. La vôtre ne s'ouvrira jamais."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Je viens raccompagner Merevinn dans les services généraux. Elle est prête ?"
texts["EP4_DAY40_DAY_START5"] = "Non. Va-t'en. Je la garde."
texts["EP4_DAY40_DAY_START6"] = "Tu ne peux pas la garder. Je l'ai trouvée le premier."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Attention, Tovin ! Pas les marches de l'entrée, c'est une vraie patinoire !"
texts["EP4_DAY40_DAY_END2"] = "Ça fait trente ans que je descends ces marches. Je les connais toutes par... ouh là !"
texts["EP4_DAY40_DAY_END3"] = "Le docteur Tovin est tombé ! Quelqu'un, vite ! Ne le bougez pas !"
texts["EP4_DAY40_DAY_END4"] = "Tovin, ne bouge pas. Regarde-moi. Où est-ce que tu as mal ?"
texts["EP4_DAY40_DAY_END5"] = "À la hanche. Et à l'orgueil. Surtout à la hanche, pour être honnête."
texts["EP4_DAY40_DAY_END6"] = "Grand frère ! Je t'avais dit de passer par la porte de côté ! Je te l'ai dit cent fois !"
texts["EP4_DAY40_DAY_END7"] = "Je ne crois pas que ce soit cassé, mais c'est bien touché. Il lui faut un brancard et une radio."
texts["EP4_DAY40_DAY_END8"] = "Docteur Tovin. Vous êtes en arrêt jusqu'à ce que cette hanche soit guérie. Des semaines, pas des jours."
texts["EP4_DAY40_DAY_END9"] = "Des semaines ? Mais qui va s'occuper de l'hôpital ?"
texts["EP4_DAY40_DAY_END10"] = "L'hôpital s'en sortait avant votre naissance, docteur Tovin. Il s'en sortira maintenant."
texts["EP4_DAY40_DAY_END11"] = "Je resterai avec lui cette nuit. Et demain. Et je cacherai ses clés de voiture."
texts["EP4_DAY40_DAY_END12"] = "J'ai glissé exprès, tu sais. J'avais envie de me reposer. Ne le dis à personne."
texts["EP4_DAY40_DAY_END13"] = "Remets-toi vite, Tovin. L'hôpital va sembler bien grand sans toi."
