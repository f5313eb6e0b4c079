texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed ! J'ai eu ton message. Qu'est-ce qui se passe ? C'est Tovin ?"
texts["EP5_DAY1_DAY_START2"] = "C'est la nouvelle salle de rééducation, ma belle. Quelque chose bipe et quelqu'un crie."
texts["EP5_DAY1_DAY_START3"] = "Et le quelqu'un qui crie, c'est le docteur Tovin."
texts["EP5_DAY1_DAY_START4"] = "Évidemment. Quinze jours hors du lit, et il casse déjà le matériel neuf."
texts["EP5_DAY1_DAY_START5"] = "Weylin n'a tourné le dos qu'un instant, le temps d'aller chercher les serviettes."
texts["EP5_DAY1_DAY_START6"] = "Quand il s'est retourné, le docteur Tovin était sur le nouveau tapis de marche, en train de tourner le bouton."
texts["EP5_DAY1_DAY_START7"] = "Jusqu'à la vitesse maximale, ma belle, pour prouver qu'il est en forme. Maintenant, il n'arrive plus à atteindre le bouton, il refuse de lâcher les barres, et il te réclame."
texts["EP5_DAY1_DAY_START8"] = "Et monsieur Gosswin a voulu l'aider, et sa robe de chambre s'est prise dans les espaliers. Les voilà coincés tous les deux, et toute la salle regarde."
texts["EP5_DAY1_DAY_START9"] = "C'est ma faute ! J'ai laissé la pince de sécurité sur le banc. Je pars devant, docteur Merevinn, je sais où est le gros interrupteur rouge !"
texts["EP5_DAY1_DAY_START10"] = "Allez-y, tous les deux ! Et Merevinn, ma belle, quand tu l'auras fait descendre, ne lui crie pas dessus. Il n'est sorti du lit que depuis quinze jours. Remarque, si tu criais un peu, personne ne t'en voudrait."
texts["EP5_DAY1_DAY_START11"] = "Désolée, Peskel, notre café attendra. Weylin, montrez-moi cet interrupteur ! Tovin, tiens bon, on arrive !"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Coupé ! Docteur Tovin, vous pouvez lâcher les barres maintenant. Doucement. S'il vous plaît."
texts["EP5_DAY1_DAY_START13"] = "Je maîtrisais la situation. Je testais simplement la vitesse maximale. Pour la science."
texts["EP5_DAY1_DAY_START14"] = "Tu reculais, Tovin. Weylin, aidez monsieur Gosswin à sortir des espaliers, puis ouvrons la salle pour de bon."
texts["EP5_DAY1_DAY_START15"] = "Bienvenue dans la salle de rééducation, tout le monde ! Des vélos, des barres, des tapis et moi. On se met en mouvement !"

-- After the shift: the hall's first day.
texts["EP5_DAY1_DAY_END1"] = "Premier jour terminé ! Personne n'est tombé. Enfin, personne n'est tombé après neuf heures."
texts["EP5_DAY1_DAY_END2"] = "Je tiens à ce qu'on note que j'ai fait tous les exercices. Deux fois, parce que Weylin s'est trompé en comptant la première fois."
texts["EP5_DAY1_DAY_END3"] = "J'ai bien compté, docteur Tovin. Vous en avez sauté quatre. "
texts["EP5_DAY1_DAY_END4"] = "C'est vrai, Tovin. Je t'ai vu. Demain, tu les fais tous, et pas de machine sans Weylin."
texts["EP5_DAY1_DAY_END5"] = "Oui, docteur. Tu es devenue très autoritaire depuis que tu as décidé de rester."
texts["EP5_DAY1_DAY_END6"] = "Il faut bien que quelqu'un le soit. Va te reposer. C'est un ordre de ton médecin."
texts["EP5_DAY1_DAY_END7"] = "Docteur Merevinn, je peux vous demander quelque chose ? Comment avez-vous su quoi faire, le soir où il s'est effondré ?"
texts["EP5_DAY1_DAY_END8"] = "Je ne savais pas, pas vraiment. Mes mains se sont souvenues de ce qu'il m'a appris. Bonne nuit, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin's plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Je vous ai écrit un programme, docteur Tovin ! Douze exercices, en couleurs. Les verts sont amusants."
texts["EP5_DAY2_DAY_START2"] = "Aucun n'est amusant. Je vois le gros ballon en caoutchouc d'ici."
texts["EP5_DAY2_DAY_START3"] = "Le ballon, c'est pour l'équilibre ! Pourquoi est-ce qu'on perd l'équilibre après être resté longtemps au lit ? Je me suis toujours posé la question."
texts["EP5_DAY2_DAY_START4"] = "Les muscles oublient, Weylin, et l'oreille interne aussi. Tovin, les verts d'abord. S'il te plaît."
texts["EP5_DAY2_DAY_START5"] = "S'il te plaît. Voilà qu'elle me dit s'il te plaît. Avant, c'était moi qui disais s'il te plaît."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Docteur Merevinn ! Ma jambe est sortie du plâtre ! Weylin dit que je dois marcher dessus tous les jours."
texts["EP5_DAY2_DAY_START7"] = "Pirra ! Regarde-toi ! Le service de pédiatrie n'est plus le même depuis ton départ."
texts["EP5_DAY2_DAY_START8"] = "Ce monsieur, c'est ton papi ? Il marche moins vite que moi. Je parie que j'arrive à la fenêtre avant lui."
texts["EP5_DAY2_DAY_START9"] = "Pari tenu, jeune demoiselle. Le perdant fait dix flexions de plus."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "J'ai gagné ! J'ai gagné ! Il doit faire dix flexions !"
texts["EP5_DAY2_DAY_END2"] = "Je l'ai laissée gagner. Ne l'écrivez pas, Weylin. Ne vous avisez pas de l'écrire."
texts["EP5_DAY2_DAY_END3"] = "C'est déjà écrit, docteur Tovin. En vert."
texts["EP5_DAY2_DAY_END4"] = "Dix flexions, Tovin. Je compte. À voix haute."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Grand frère ! Je t'ai apporté du raisin, une serviette propre et un miroir, pour que tu voies tes progrès."
texts["EP5_DAY3_DAY_START2"] = "Je les vois, mes progrès. Je transpire sur un vélo qui ne va nulle part."
texts["EP5_DAY3_DAY_START3"] = "Docteur Haskel, vous voulez essayer un vélo, vous aussi ? Les visiteurs ont le droit !"
texts["EP5_DAY3_DAY_START4"] = "Avec ce pantalon ? Bon, pour la famille. Ça ne doit pas être bien difficile."

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Mes jambes ! Merevinn, je ne sens plus mes jambes ! C'est normal ?"
texts["EP5_DAY3_DAY_START6"] = "Tout à fait normal, après trois minutes sur le réglage le plus dur. Weylin, baissez-le."
texts["EP5_DAY3_DAY_START7"] = "Ha ! Oh, ça fait mal. Je n'avais pas ri comme ça depuis le verglas."
texts["EP5_DAY3_DAY_START8"] = "Docteur Merevinn, rire lui fait mal à la poitrine ? C'est grave ? Je dois arrêter le docteur Haskel ?"
texts["EP5_DAY3_DAY_START9"] = "Ce sont juste ses muscles qui se remettent, Weylin. Rire, c'est un bon exercice. Gardez Haskel sur ce vélo."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Je suis venu te remonter le moral, et tu t'es moqué de moi tout l'après-midi."
texts["EP5_DAY3_DAY_END2"] = "Tu m'as remonté le moral, petit frère. Reviens jeudi. Avec le pantalon."
texts["EP5_DAY3_DAY_END3"] = "C'est la première fois depuis des semaines que je t'entends rire, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Ne t'y habitue pas. Demain, je serai de nouveau grognon. J'ai une réputation à tenir."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Nouveau aujourd'hui : la planche d'équilibre ! On monte dessus, elle bascule, et on ne tombe pas. Regardez-moi !"
texts["EP5_DAY4_DAY_START2"] = "Ouh là... ouh là ! Ça va ! Ça va. Personne n'a rien vu."
texts["EP5_DAY4_DAY_START3"] = "Tout le monde a vu. Les mères de la maternité ont vu."
texts["EP5_DAY4_DAY_START4"] = "Vous êtes blessé, Weylin ? Non ? Alors Tovin pourrait peut-être vous montrer comment on fait."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Les analyses de sang du docteur Tovin. Je les ai faites deux fois, parce que je me méfie des bonnes nouvelles."
texts["EP5_DAY4_DAY_START6"] = "Et alors ?"
texts["EP5_DAY4_DAY_START7"] = "Son cœur se remet. Plus vite que ses manières. Ne lui dites pas que je suis descendu en personne."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "C'était Peskel ? Ici, loin de ses portoirs ? Ça doit être grave."
texts["EP5_DAY4_DAY_END2"] = "Tout va bien, Tovin. Tes résultats sont les meilleurs depuis ta chute."
texts["EP5_DAY4_DAY_END3"] = "Alors j'essaie la planche. Reste près de moi, docteur. Pas trop près. Juste assez."
texts["EP5_DAY4_DAY_END4"] = "Une minute entière sans basculer, docteur Merevinn ! Une minute ! Je l'écris au mur !"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "La professeure Ysalt descend avec monsieur Norvel, ma belle. Range les serviettes, vite !"
texts["EP5_DAY5_DAY_START2"] = "Docteur Merevinn. Le conseil souhaite savoir si cette salle vaut ses vélos."
texts["EP5_DAY5_DAY_START3"] = "Six vélos, deux jeux de barres et un ballon en caoutchouc. Le ballon ne figurait pas dans mon budget."
texts["EP5_DAY5_DAY_START4"] = "Le ballon est un cadeau du docteur Haskel, monsieur Norvel. Vous voulez l'essayer ?"
texts["EP5_DAY5_DAY_START5"] = "Certainement pas. Continuez. J'observe."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Jeune homme ! J'ai marché jusqu'à la fenêtre et retour sans mon déambulateur. Dites-le à la professeure !"
texts["EP5_DAY5_DAY_START7"] = "J'ai vu, monsieur Gosswin. Bravo."
texts["EP5_DAY5_DAY_START8"] = "Mon petit-fils dit que je marche comme un pingouin. Un pingouin rapide, notez bien."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "La salle reste, docteur Merevinn. Les vélos aussi. Monsieur Norvel est satisfait."
texts["EP5_DAY5_DAY_END2"] = "Je n'irais pas jusqu'à satisfait. Mais le ballon peut rester."
texts["EP5_DAY5_DAY_END3"] = "Il s'est assis sur le ballon quand il croyait que personne ne regardait, ma belle. Je l'ai vu rebondir."
texts["EP5_DAY5_DAY_END4"] = "Ilsed ! Ne le dis à personne. Enfin... dis-le peut-être à Tovin. Ça lui ferait sa journée."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Docteur Merevinn, le docteur Tovin refuse de sortir du lit. Il dit que ses exercices ne servent à rien."
texts["EP5_DAY6_DAY_START2"] = "Laissez-moi lui parler. Faites travailler les autres, Weylin. Vous êtes doué pour ça."
texts["EP5_DAY6_DAY_START3"] = "Trente ans que j'arpente ces couloirs. Et maintenant, je ne peux plus monter trois marches sans faire une pause."
texts["EP5_DAY6_DAY_START4"] = "Il y a trois semaines, tu ne pouvais pas t'asseoir. Tu m'as appris à lire un dossier, Tovin. Lis le tien."
texts["EP5_DAY6_DAY_START5"] = "... Ça remonte. Lentement. Très bien. Va me chercher ma canne. Et ma dignité, si tu la vois."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Il les fait ! Tous les verts et deux des bleus ! Ce que vous lui avez dit, ça a marché !"
texts["EP5_DAY6_DAY_START7"] = "N'applaudissez pas, mon garçon. Je ne les fais que pour qu'elle arrête de me regarder comme ça."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. À propos de ce matin. J'ai été un patient épouvantable."
texts["EP5_DAY6_DAY_END2"] = "C'est vrai. Tu l'es toujours. Demain, essaie d'être un patient un tout petit peu moins épouvantable."
texts["EP5_DAY6_DAY_END3"] = "Tu parles comme moi. Je ne suis pas sûr que ça me plaise."
texts["EP5_DAY6_DAY_END4"] = "Ça te plaît. Tu refuses juste de le dire."

-- Day 7: room6_7
-- Before the shift: Ilsed's latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Tu sais la dernière, ma belle ? On a vu Weylin acheter des fleurs. Deux jours de suite !"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, tout n'est pas une histoire d'amour. Il aime peut-être les fleurs, tout simplement."
texts["EP5_DAY7_DAY_START3"] = "Elles sont pour la salle ! Les plantes aident les gens à guérir, je l'ai lu. C'est vrai, docteur Merevinn ?"
texts["EP5_DAY7_DAY_START4"] = "Ça ne peut pas faire de mal. Mettez-les là où les patients peuvent les voir, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Regardez, docteur Merevinn ! Plus de béquilles ! Et je sais sauter à cloche-pied. Regardez-moi !"
texts["EP5_DAY7_DAY_START6"] = "Doucement, jeune demoiselle. Le cloche-pied, c'est le niveau avancé. Moi, j'en suis encore à la marche."
texts["EP5_DAY7_DAY_START7"] = "Je vais t'apprendre. On fait comme ça. Non, comme ça ! Tu t'y prends mal."

-- After the shift: Pirra's last day.
texts["EP5_DAY7_DAY_END1"] = "Bon, d'accord, un des bouquets était pour la fille de la cantine. Ne le dites pas à l'infirmière Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed le savait avant vous."
texts["EP5_DAY7_DAY_END3"] = "C'est mon dernier jour. Demain, je retourne à l'école. Tu te souviendras de moi, papi docteur ?"
texts["EP5_DAY7_DAY_END4"] = "Personne n'oublie celle qui l'a battu jusqu'à la fenêtre. File. En marchant, pas à cloche-pied."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Bonjour, docteur. Mes genoux me disent le temps qu'il fera, et aujourd'hui, ils m'ont dit de descendre ici."
texts["EP5_DAY8_DAY_START2"] = "Obrec ! Prenez le vélo à côté du docteur Tovin ! Vous pourrez faire la course !"
texts["EP5_DAY8_DAY_START3"] = "Doucement mais sûrement, mon garçon. La vieille charrette arrive à bon port. La rapide perd une roue."
texts["EP5_DAY8_DAY_START4"] = "Obrec, vous dites ça depuis que je travaille ici."
texts["EP5_DAY8_DAY_START5"] = "Et j'ai raison depuis que vous travaillez ici, docteur."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Je n'arrive pas à lever le pied au-dessus de cette marche, docteur. Je suis trop vieux pour les marches."
texts["EP5_DAY8_DAY_START7"] = "Balivernes. Regardez-moi. La canne d'abord, puis la bonne jambe, puis l'autre. À vous."
texts["EP5_DAY8_DAY_START8"] = "J'ai réussi ! Le vieux docteur m'a montré, et j'ai réussi !"

-- After the shift: Weylin's secret.
texts["EP5_DAY8_DAY_END1"] = "Tu enseignais encore aujourd'hui, Tovin. Je t'ai vu avec monsieur Gosswin."
texts["EP5_DAY8_DAY_END2"] = "Vraiment ? Les vieilles habitudes. Ça m'a fait du bien. J'avais l'impression de travailler."
texts["EP5_DAY8_DAY_END3"] = "Un médecin qui enseigne est un médecin qui guérit. Ma mère le disait, et elle frottait ces sols."
texts["EP5_DAY8_DAY_END4"] = "Docteur Merevinn, je peux vous confier un secret ? Il s'entraîne sans sa canne quand il croit qu'il n'y a personne."

-- Day 9: room6_9
-- Before the shift: Tovin's secret walks.
texts["EP5_DAY9_DAY_START1"] = "Weylin me l'a dit. Tu marches sans ta canne, Tovin. En cachette."
texts["EP5_DAY9_DAY_START2"] = "Ce garçon est incapable de garder quoi que ce soit pour lui. Oui. Dix pas, puis vingt. Hier, toute la longueur de la salle."
texts["EP5_DAY9_DAY_START3"] = "Toute la longueur ? Pourquoi tu ne me l'as pas dit ?"
texts["EP5_DAY9_DAY_START4"] = "Parce que je voulais marcher jusqu'à toi et te faire la surprise. Voilà, tu as tout gâché."
texts["EP5_DAY9_DAY_START5"] = "Alors ne gâchons pas la surprise pour les autres. Demain, après la garde, devant tout le monde."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Une surprise ? Demain ? Je m'occupe du gâteau, ma belle. Et des guirlandes."
texts["EP5_DAY9_DAY_START7"] = "J'apporterai des fleurs. Des grandes. Et j'essaierai très fort de ne pas pleurer. Je n'y arriverai pas."
texts["EP5_DAY9_DAY_START8"] = "Je suis tellement nerveux que je pourrais tomber de la planche d'équilibre. Encore."
texts["EP5_DAY9_DAY_START9"] = "Je dois donc avoir l'air stupéfait demain ? Je répète la mimique au laboratoire."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Un dernier essai, Weylin. Toute la salle, aller et retour. Ne m'aidez pas."
texts["EP5_DAY9_DAY_END2"] = "Promis. Je marcherai juste à côté de vous. Tout près. Les bras tendus."
texts["EP5_DAY9_DAY_END3"] = "Il l'a fait, Weylin. Aller et retour, et pas une seule fois il n'a baissé les yeux."
texts["EP5_DAY9_DAY_END4"] = "Bien sûr que non. Je regardais la porte. Demain, tout l'hôpital va la franchir."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Guirlandes accrochées, gâteau sur la table, et tout le monde se tient bien ! Enfin, presque tout le monde."
texts["EP5_DAY10_DAY_START2"] = "Je me tiendrai bien quand j'aurai fini mes exercices. Les derniers, Weylin. Qu'ils comptent."
texts["EP5_DAY10_DAY_START3"] = "Une journée normale, tout le monde. Les patients d'abord, la surprise ensuite. Commençons."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Docteur, hier, j'ai marché jusqu'à l'arrêt de bus et retour. Ma femme a pleuré. Puis elle me l'a fait refaire."
texts["EP5_DAY10_DAY_START5"] = "C'est merveilleux, monsieur Gosswin. Continuez, un peu plus loin chaque semaine."
texts["EP5_DAY10_DAY_START6"] = "Ils viennent tous, ma belle. Même la professeure Ysalt. Et elle porte une broche. Une broche !"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "Le dernier patient est rentré chez lui. Portes fermées ? Tout le monde est là ? Docteur Tovin, quand vous voulez."
texts["EP5_DAY10_DAY_END2"] = "Tout le monde est là ? Peskel, posez cet échantillon et venez vous mettre à côté de Haskel."
texts["EP5_DAY10_DAY_END3"] = "Je l'avais apporté au cas où ce serait long. Je vois maintenant que c'était une erreur."
texts["EP5_DAY10_DAY_END4"] = "Chut ! Il se lève ! Oh, je pleure déjà, et il n'a pas encore fait un pas."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Tiens ma canne, s'il te plaît. Je n'en aurai pas besoin."
texts["EP5_DAY10_DAY_END6"] = "Tu es sûr ? Je suis juste là, Tovin. Je ne te laisserai pas tomber."
texts["EP5_DAY10_DAY_END7"] = "Tu ne l'as jamais fait. C'est bien pour ça. Maintenant, recule. Plus loin. Jusqu'à la porte."
texts["EP5_DAY10_DAY_END8"] = "Pied gauche... pied droit... Ne regardez pas vos pieds, docteur Tovin, regardez-la !"
texts["EP5_DAY10_DAY_END9"] = "Régulier comme une vieille horloge. Le voilà parti."
texts["EP5_DAY10_DAY_END10"] = "J'ai vu des bébés faire leurs premiers pas avec moins d'histoires, Tovin. Mais rarement avec plus de courage."
texts["EP5_DAY10_DAY_END11"] = "À mi-chemin. Cette salle est plus longue qu'elle n'en a l'air. Qui l'a construite aussi longue ?"
texts["EP5_DAY10_DAY_END12"] = "Le conseil, docteur Tovin. C'était dans le budget. Continuez à marcher."
texts["EP5_DAY10_DAY_END13"] = "Doucement, docteur Tovin. Prenez votre temps. Nous avons toute la soirée."
texts["EP5_DAY10_DAY_END14"] = "Encore dix pas. Neuf. Tu y arrives. Huit..."
texts["EP5_DAY10_DAY_END15"] = "Ne compte pas à ma place, docteur. Je sais encore compter. Sept, six, cinq..."
texts["EP5_DAY10_DAY_END16"] = "Quatre, trois, deux..."
texts["EP5_DAY10_DAY_END17"] = "Un ! Oh, il y est ! Il y est, ma belle !"
texts["EP5_DAY10_DAY_END18"] = "Toute la salle, et pas un seul vacillement. Donne ma canne à Weylin, Merevinn. Pour le prochain vieil entêté."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Tu as marché. Tu as vraiment marché."
texts["EP5_DAY10_DAY_END20"] = "Grand frère ! Viens là ! Non, c'est moi qui viens. Tu as assez marché pour ce soir."
texts["EP5_DAY10_DAY_END21"] = "Pour mémoire, je n'en ai jamais douté. J'ai seulement pris quelques notes au cas où je me serais trompé."
texts["EP5_DAY10_DAY_END22"] = "Docteur Tovin. Quand vous serez prêt, et pas un jour plus tôt, votre service vous attendra."
texts["EP5_DAY10_DAY_END23"] = "Merci, professeure. Je reviendrai. Plus lentement qu'avant, et plus tôt que Merevinn ne le voudrait."
texts["EP5_DAY10_DAY_END24"] = "J'ai déjà préparé les formulaires pour votre retour. Onze pages seulement."
texts["EP5_DAY10_DAY_END25"] = "Pas encore le questionnaire ! Que quelqu'un cache le stylo de cet homme."
texts["EP5_DAY10_DAY_END26"] = "Une belle journée. Ce n'est pas la façon dont on tombe qui compte, c'est la façon dont on se relève."
texts["EP5_DAY10_DAY_END27"] = "Du gâteau, tout le monde. Weylin, posez ce couteau avant de vous blesser."
texts["EP5_DAY10_DAY_END28"] = "Docteur Merevinn, encore une question ? Vous pensez rester ici pour de bon ?"
texts["EP5_DAY10_DAY_END29"] = "Je crois que oui, Weylin. Je me suis arrêtée ici un soir de pluie pour faire le plein, et je vous ai tous trouvés."
texts["EP5_DAY10_DAY_END30"] = "Elle a vu un homme à terre près des pompes et elle s'est arrêtée, alors qu'elle aurait pu passer son chemin. J'ai su tout de suite qu'elle était médecin."
texts["EP5_DAY10_DAY_END31"] = "Arrêtez, arrêtez, je ne peux plus pleurer, je n'ai plus de mouchoirs !"
texts["EP5_DAY10_DAY_END32"] = "Prenez le mien. Il est stérile. Ne dites à personne que j'en ai toujours un de rechange."
texts["EP5_DAY10_DAY_END33"] = "Alors, portons un toast. Au docteur Tovin, de nouveau sur ses deux pieds, et au docteur Merevinn, qui est restée."
texts["EP5_DAY10_DAY_END34"] = "Au docteur Tovin et à Merevinn ! Et à nous autres, qui les supportons tous les deux."
texts["EP5_DAY10_DAY_END35"] = "Merci, Merevinn. Pour les pompes, pour les services, pour le sol du couloir. Pour tout."
texts["EP5_DAY10_DAY_END36"] = "Merci, Tovin. Tu m'as trouvée un soir de pluie, et j'ai trouvé ma maison. Maintenant, qui veut du gâteau ?"
