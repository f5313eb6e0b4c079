texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Ohé ? Il y a quelqu'un ? J'ai besoin d'aide, par ici !"
texts["INTRO_SCENE_START2"] = "Vous, dans la voiture ! Coupez le moteur et venez vite, s'il vous plaît !"
texts["INTRO_SCENE_START3"] = "Dieu merci. Je suis le docteur Tovin, de l'hôpital. Cet homme s'est évanoui près de la pompe."
texts["INTRO_SCENE_START4"] = "Je m'appelle Merevinn. Je m'arrêtais juste pour faire le plein, mais je suis médecin moi aussi, tout juste diplômée. Que puis-je faire ?"
texts["INTRO_SCENE_START5"] = "Un médecin ! Alors allez chercher ma sacoche, là-bas, au bord du trottoir. Vite, et attention aux flaques !"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Oh non, le fermoir a lâché ! Tout est tombé sous la pluie."
texts["INTRO_SCENE_START8"] = "Laissez le désordre. Apportez-moi ce que je vous demande, une chose à la fois."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "C'est tout. Son pouls est régulier maintenant, mais il est glacé jusqu'aux os."
texts["INTRO_SCENE_START10"] = "On ne peut pas le laisser allongé là, sous cette pluie."
texts["INTRO_SCENE_START11"] = "Non. La boutique est chauffée et l'ambulance est en route. Nous allons le porter à l'intérieur."
texts["INTRO_SCENE_START12"] = "Dites-moi quoi faire."
texts["INTRO_SCENE_START13"] = "Prenez ses jambes, je prends ses épaules. Pliez les genoux, pas le dos."
texts["INTRO_SCENE_START14"] = "Quand je dis HOP, on se relève ensemble. Pas une seconde avant."
texts["INTRO_SCENE_START15"] = "Trois..."
texts["INTRO_SCENE_START16"] = "Deux..."
texts["INTRO_SCENE_START17"] = "Un..."
texts["INTRO_SCENE_START18"] = "HOP"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Je le tiens ! Il est plus lourd qu'il n'en a l'air."
texts["INTRO_SCENE_START20"] = "Doucement. Petits pas, vers la porte de la boutique."
texts["INTRO_SCENE_START21"] = "La porte est fermée et j'ai les mains prises. À vous de donner le signal : à POUSSEZ, appuyez-vous dessus de l'épaule."
texts["INTRO_SCENE_START22"] = "POUSSEZ"
texts["INTRO_SCENE_START23"] = "Nous y sommes. Sur le banc, doucement. Regardez, il revient à lui."
texts["INTRO_SCENE_START24"] = "Mes mains n'arrêtent pas de trembler. C'est toujours comme ça ?"
texts["INTRO_SCENE_START25"] = "Seulement les bonnes nuits. Vous avez gardé votre sang-froid, Merevinn. Nous avons besoin de médecins comme vous."
texts["INTRO_SCENE_START26"] = "Docteur Tovin, vous êtes en train de m'offrir un poste ?"
texts["INTRO_SCENE_START27"] = "Le service de recherche, demain à neuf heures. Mais la nuit porte conseil."
texts["INTRO_SCENE_START28"] = "Je vais y réfléchir cette nuit. Mais prévoyez du thé pour neuf heures."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn ! Vous êtes venue. Et déjà en blouse blanche, à ce que je vois."
texts["INTRO_LEVEL1_START2"] = "Merci pour hier soir, docteur Tovin. Ma réponse est oui, si vous voulez toujours de moi."
texts["INTRO_LEVEL1_START3"] = "J'ai prévenu la professeure Ysalt à l'aube. Et notre conducteur est rentré chez lui avec un simple rhume."
texts["INTRO_LEVEL1_START4"] = "Bien. Vous êtes prête pour votre premier jour au service de recherche ?"
texts["INTRO_LEVEL1_START5"] = "Parfait. Votre mois d'essai commence aujourd'hui. Ilsed, notre infirmière en chef, vous évitera les ennuis."
texts["INTRO_LEVEL1_START6"] = "Par ici. Et ne vous fiez pas au hall : c'est la pièce la plus calme du bâtiment."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "Le service de recherche : quatre tables, deux divans et jamais assez d'heures dans une journée."
texts["EP1_DAY1_DAY_START2"] = "Tout le monde me regarde comme si je savais ce que je fais."
texts["EP1_DAY1_DAY_START3"] = "Laissez-les regarder. Accueillez chaque patient, lisez son dossier, envoyez-le là où le dossier l'indique."
texts["EP1_DAY1_DAY_START4"] = "Tu dois être la nouvelle ! Moi, c'est Ilsed, infirmière en chef. Le thé est à dix heures, les potins toute la journée."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Enchantée. Je prends le thé maintenant et les potins plus tard."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Eh bien, ma belle, personne n'est reparti en plus mauvais état qu'à son arrivée. Pour moi, c'est un bon premier jour."
texts["EP1_DAY1_DAY_END2"] = "J'ai envoyé un homme avec une entorse au poignet faire la sieste sur un divan. Deux fois."
texts["EP1_DAY1_DAY_END3"] = "Et il s'est reposé comme jamais de la semaine. La prochaine fois, envoyez-le à une table."
texts["EP1_DAY1_DAY_END4"] = "C'est noté, docteur Tovin. Les tables pour les poignets, les divans pour les siestes."
texts["EP1_DAY1_DAY_END5"] = "Rentrez chez vous, Merevinn. Dormez. Nous rouvrons à sept heures."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Tu sais la dernière ? Le docteur Tovin a encore dormi dans son bureau. Troisième fois ce mois-ci."
texts["EP1_DAY2_DAY_START2"] = "Il n'a pas de chez-lui ?"
texts["EP1_DAY2_DAY_START3"] = "Un appartement, un chat et une bouilloire, à ce qu'on dit. Il nous voit plus souvent qu'eux."
texts["EP1_DAY2_DAY_START4"] = "Si vous avez fini avec ma vie privée, toutes les deux, la salle d'attente est pleine."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "J'ai confondu deux dossiers aujourd'hui. Monsieur Gosswin a failli recevoir le pansement de monsieur Ulvane."
texts["EP1_DAY2_DAY_END2"] = "Failli, c'est le mot qui compte. Qu'avez-vous fait ?"
texts["EP1_DAY2_DAY_END3"] = "J'ai relu les deux noms deux fois et je leur ai présenté mes excuses à tous les deux. Monsieur Gosswin a ri."
texts["EP1_DAY2_DAY_END4"] = "Alors vous connaissez la première règle de ce service : on lit le nom deux fois, on soigne une fois."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Cachez les biscuits de réserve, monsieur Norvel fait sa tournée avec son porte-bloc."
texts["EP1_DAY3_DAY_START2"] = "Bonjour. Docteur Merevinn, je présume ? Norvel, administrateur. Les lits, les budgets et les formulaires."
texts["EP1_DAY3_DAY_START3"] = "Bonjour, monsieur Norvel. J'ai déjà mal rempli quelque chose ?"
texts["EP1_DAY3_DAY_START4"] = "Pas encore. Mais votre mois d'essai s'achève à votre dixième jour, et j'observerai cette garde en personne."
texts["EP1_DAY3_DAY_START5"] = "Ne vous laissez pas impressionner. Il compte aussi les trombones, et eux ne l'ont jamais déçu."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Dix jours pour faire mes preuves. Mais qu'est-ce qu'il regarde, au juste ?"
texts["EP1_DAY3_DAY_END2"] = "Les patients vus, les patients contents, et les formulaires à l'encre, pas au crayon. Surtout les formulaires."
texts["EP1_DAY3_DAY_END3"] = "Il est plus tendre qu'il n'en a l'air, ma belle. Il a pleuré au pot de départ des infirmières, au printemps dernier."
texts["EP1_DAY3_DAY_END4"] = "Alors je vais m'acheter un vrai stylo à encre. Deux stylos."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Matinée chargée. Madame Tessaly est revenue, et elle a un avis sur notre salle d'attente."
texts["EP1_DAY4_DAY_START2"] = "Mademoiselle, votre panneau dit « Salon du patient ». Je compte plus d'un patient là-dedans."
texts["EP1_DAY4_DAY_START3"] = "J'en parlerai au peintre en lettres, madame Tessaly. Bon, cette toux..."
texts["EP1_DAY4_DAY_START4"] = "Ce n'est pas une toux, docteur. C'est un raclement de gorge qui dure depuis trois semaines."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Madame Tessaly m'a donné une étoile dorée. Une vraie étoile dorée, sortie de son sac à main."
texts["EP1_DAY4_DAY_END2"] = "Elle a été l'institutrice du docteur Tovin. Il se tient encore droit quand elle entre."
texts["EP1_DAY4_DAY_END3"] = "Elle m'a collé une retenue pour un retard. Je n'ai plus jamais été en retard depuis."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Docteur Tovin, vous portez la cravate d'hier. Vous êtes rentré chez vous, au moins ?"
texts["EP1_DAY5_DAY_START2"] = "Je suis allé jusqu'au parking. Puis le service de nuit a appelé. Du café, s'il vous plaît, pas des questions."
texts["EP1_DAY5_DAY_START3"] = "J'ai mis une couverture dans son bureau. Il fera semblant de ne l'avoir jamais vue."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Vous avez tenu les tables seule pendant une heure aujourd'hui. Je n'ai fait que regarder."
texts["EP1_DAY5_DAY_END2"] = "Vous dormiez dans le fauteuil près de la fenêtre. J'ai pris votre pouls deux fois."
texts["EP1_DAY5_DAY_END3"] = "Je reposais mes yeux. Les yeux d'un médecin ont plus besoin de repos que ses pieds."
texts["EP1_DAY5_DAY_END4"] = "Alors reposez-les chez vous ce soir. Ordre du médecin, de la part de la nouvelle."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "La rumeur du jour : le docteur Tovin aurait un petit frère qui refait le nez des acteurs."
texts["EP1_DAY6_DAY_START2"] = "Vraiment ? Il n'a jamais dit un mot sur sa famille."
texts["EP1_DAY6_DAY_START3"] = "Parce que mon frère parle assez pour deux. Les patients, docteur. Tout de suite."
texts["EP1_DAY6_DAY_START4"] = "Ça veut dire oui, ma belle. Il ne devient aussi rouge que quand c'est vrai."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Monsieur Gosswin veut rentrer retrouver ses vaches. Je lui ai dit : encore une nuit."
texts["EP1_DAY6_DAY_END2"] = "Encore une nuit, qu'elle dit ! Mes vaches auront oublié ma tête."
texts["EP1_DAY6_DAY_END3"] = "Les vaches attendront. Sa tension, non. Vous avez bien décidé, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "C'est la première fois que vous me dites ça."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Jour des prélèvements. Le labo veut chaque tube centrifugé et étiqueté avant midi."
texts["EP1_DAY7_DAY_START2"] = "J'ai étiqueté chaque tube deux fois. Nom, date, lit. J'apprends."
texts["EP1_DAY7_DAY_START3"] = "Attention à la centrifugeuse, ma belle. Elle grogne comme un vieux chien depuis lundi."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Là, écoutez ! Elle s'est arrêtée net, avec six échantillons dedans !"
texts["EP1_DAY7_DAY_START5"] = "Ouvrez le couvercle, vérifiez la courroie et faites-la repartir. Les patients ne peuvent pas attendre une neuve."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Une courroie desserrée et un emballage de biscuit. Je n'ai jamais été aussi fière d'un tournevis."
texts["EP1_DAY7_DAY_END2"] = "Réparer, c'est la moitié du travail dans ce service. Le budget ne couvre jamais l'autre moitié."
texts["EP1_DAY7_DAY_END3"] = "Que monsieur Norvel ne vous entende pas, ou il lui fera réparer la chaudière aussi."
texts["EP1_DAY7_DAY_END4"] = "Seulement s'il signe mon rapport à l'encre."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "Le boulanger de la rue du Moulin a apporté des petits pains pour tout le service. Monsieur Bramo, quel ange."
texts["EP1_DAY8_DAY_START2"] = "Il a eu un malaise dans sa boutique la semaine dernière. Je lui ai demandé de venir faire des examens."
texts["EP1_DAY8_DAY_START3"] = "Il avait l'air en forme ce matin. Un peu pâle, peut-être. Enfariné, c'est sûr."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "La lampe du microscope s'est éteinte, en plein milieu d'une numération sanguine !"
texts["EP1_DAY8_DAY_START5"] = "Il y a une ampoule de rechange dans le deuxième tiroir. Changez-la, et attention aux doigts, elle est brûlante."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Les résultats de monsieur Bramo sont arrivés. Rien de net, et ça ne me plaît pas. Gardez un œil sur lui."
texts["EP1_DAY8_DAY_END2"] = "Je l'écris au tableau : si monsieur Bramo a un vertige, on appelle un médecin tout de suite."
texts["EP1_DAY8_DAY_END3"] = "Et madame Bramo dit que si on le guérit, il y aura du gâteau pour le service pendant un an."
texts["EP1_DAY8_DAY_END4"] = "Alors tâchons d'être bons dans notre métier. Bonne nuit, toutes les deux."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Monsieur Norvel observe ma garde demain. J'ai relu mes notes quatre fois et j'ai toujours la nausée."
texts["EP1_DAY9_DAY_START2"] = "Mange quelque chose, ma belle. Personne n'a jamais réussi un examen le ventre vide."
texts["EP1_DAY9_DAY_START3"] = "Il ne juge pas vos notes. Il regarde comment vous traitez les gens. Et ça, vous le faites bien."
texts["EP1_DAY9_DAY_START4"] = "Alors pourquoi mes mains ne veulent-elles pas rester tranquilles ?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Vos mains tremblaient aussi pendant cette nuit de pluie, et vous avez quand même porté un homme à l'abri."
texts["EP1_DAY9_DAY_END2"] = "Je l'avais oublié. J'étais trop occupée à m'inquiéter pour les formulaires."
texts["EP1_DAY9_DAY_END3"] = "J'ai repassé ta blouse et caché la chaise bancale. Il ne trouvera rien à redire."
texts["EP1_DAY9_DAY_END4"] = "Rentrez chez vous, Merevinn. Dormez. Demain, je serai juste à côté de vous."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Monsieur Norvel est arrivé, tout le monde ! Et il a apporté des fleurs pour le poste des infirmières."
texts["EP1_DAY10_DAY_START2"] = "Pour les infirmières, qui font tenir cet hôpital debout. Mais aujourd'hui, infirmière Ilsed, je suis ici pour affaires."
texts["EP1_DAY10_DAY_START3"] = "Monsieur Norvel, le docteur Merevinn. Dix jours dans mon service, et les patients la réclament."
texts["EP1_DAY10_DAY_START4"] = "C'est ce que j'ai lu. Aujourd'hui, j'observe, docteur. À la fin de la garde, je déciderai si vous restez."
texts["EP1_DAY10_DAY_START5"] = "Alors j'espère que la journée sera calme, monsieur Norvel. Je ferai de mon mieux."
texts["EP1_DAY10_DAY_START6"] = "Une journée calme, dans ce service ? Faites simplement comme d'habitude. Je serai juste là."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Docteur... mes mains ne tiennent plus en place... toute la pièce tourne..."
texts["EP1_DAY10_DAY_START8"] = "C'est monsieur Bramo. Il fait une crise. Écartez-vous, tout le monde !"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, avec moi. Madame Bramo, reculez, s'il vous plaît. On s'occupe de lui."
texts["EP1_DAY10_DAY_START10"] = "Chaque fois qu'il tremble, tenez-lui les épaules, fermement mais doucement, pendant que je fais l'injection."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Bien tenu, merci. Restez avec lui."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "C'est passé. Il respire calmement, et plus aucune crise. Il dormira jusqu'au dîner."
texts["EP1_DAY10_DAY_END2"] = "Merci, merci à tous les deux ! J'ai cru que je l'avais perdu, là, par terre."
texts["EP1_DAY10_DAY_END3"] = "Remerciez le docteur Merevinn, madame Bramo. Elle l'a tenu sept fois sans jamais lâcher prise."
texts["EP1_DAY10_DAY_END4"] = "Je suis venu compter des lits et lire des formulaires. Je ne m'attendais pas à voir une chose pareille."
texts["EP1_DAY10_DAY_END5"] = "Votre mois d'essai s'achève aujourd'hui, docteur. Mon rapport est rédigé. Voulez-vous l'entendre ?"
texts["EP1_DAY10_DAY_END6"] = "Oui. Non. Oui ! Je vous en prie, monsieur Norvel, avant que mes genoux ne me lâchent."
texts["EP1_DAY10_DAY_END7"] = "Le poste de médecin résident est à vous, docteur Merevinn. Signé, tamponné et à l'encre."
texts["EP1_DAY10_DAY_END8"] = "Bienvenue dans l'équipe. Et remplissez bien vos formulaires. J'y veillerai."
