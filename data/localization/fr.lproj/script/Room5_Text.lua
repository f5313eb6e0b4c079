texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Vous devez être le docteur Merevinn. Je suis Ostrand, la sage-femme. Attention à ce berceau, il mord les chevilles."
texts["EP5_DAY41_DAY_START2"] = "Enchantée. Ilsed m'a dit que vous aviez mis au monde la moitié de la ville."
texts["EP5_DAY41_DAY_START3"] = "Plus de la moitié, ma belle. Elle m'a mise au monde, puis mes deux enfants, et le maire."
texts["EP5_DAY41_DAY_START4"] = "Le maire était le plus bruyant. Il l'est toujours. Bon : les lits le long du mur, la balance près de la porte."
texts["EP5_DAY41_DAY_START5"] = "C'est si paisible après la clinique de dermatologie. Personne ne me demande de lui rapetisser le nez."
texts["EP5_DAY41_DAY_START6"] = "Paisible jusqu'à dix heures. Ensuite, les mères arrivent, et chacune a une question."
texts["EP5_DAY41_DAY_START7"] = "Des nouvelles du docteur Tovin, ma belle ? On dit qu'il ne laisse même pas sa voisine lui apporter de la soupe."
texts["EP5_DAY41_DAY_START8"] = "Un mot. Hanche bien. Verglas malpoli. Travaillez dur. Pour Tovin, c'est une longue lettre."
texts["EP5_DAY41_DAY_START9"] = "Tovin a été le pire patient que ce service ait jamais connu, et il n'était que de passage."
texts["EP5_DAY41_DAY_START10"] = "Ne te fais pas de souci pour lui, ma belle. Fais-toi du souci pour l'échographe. Il est plus vieux que moi."
texts["EP5_DAY41_DAY_START11"] = "L'échographe nous montre le bébé. Du gel, la sonde, et on bouge doucement, comme pour caresser un chat."
texts["EP5_DAY41_DAY_START12"] = "Et les tapis dans le coin ? C'est pour que le personnel fasse la sieste ?"
texts["EP5_DAY41_DAY_START13"] = "C'est pour le yoga. Respiration et étirements pour les mères. Vous l'animerez avec moi."
texts["EP5_DAY41_DAY_START14"] = "Moi ? Animer du yoga ? J'arrive à peine à toucher mes genoux."
texts["EP5_DAY41_DAY_START15"] = "Les mères non plus, ma belle. C'est un peu le principe."
texts["EP5_DAY41_DAY_START16"] = "Ici, chaque mère est pesée, examinée et écoutée. Personne n'attend seule dans mon service."
texts["EP5_DAY41_DAY_START17"] = "Pesée, examinée, écoutée, jamais seule. Je m'en souviendrai."
texts["EP5_DAY41_DAY_START18"] = "Je serai au bureau avec les formulaires. Crie si quelque chose bipe alors que ça ne devrait pas."
texts["EP5_DAY41_DAY_START19"] = "Maintenant, votre première tâche. Les Varrado sont dans la salle d'attente. Premier bébé, première visite."
texts["EP5_DAY41_DAY_START20"] = "Conduisez madame Varrado à la balance, puis à un lit. Son mari vous suivra. De près."
texts["EP5_DAY41_DAY_START21"] = "À la balance, puis à un lit. Je peux faire ça."
texts["EP5_DAY41_DAY_START22"] = "Vas-y, ma belle. Et souris au mari. On dirait qu'il va tourner de l'œil."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "C'est normal qu'elle soit aussi calme, docteur ? Moi, je n'ai pas dormi depuis mars."
texts["EP5_DAY41_DAY_START24"] = "Tout à fait normal. L'un de vous deux doit rester calme, et c'est en général celle qui porte le bébé."
texts["EP5_DAY41_DAY_START25"] = "Il a repeint la chambre du bébé trois fois. En jaune, puis en vert, puis de nouveau en jaune."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Pas mal pour un premier jour. Personne ne s'est évanoui, pas même monsieur Varrado."
texts["EP5_DAY41_DAY_END2"] = "J'apporte de la soupe au docteur Tovin ce soir, que ça lui plaise ou non."
texts["EP5_DAY41_DAY_END3"] = "Dis-lui que le service s'ennuie de lui. Non, attends. Dis-lui que j'ai tout sous contrôle."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado's first scan.
texts["EP5_DAY42_DAY_START1"] = "Première échographie de madame Varrado ce matin. Vous tenez la sonde, docteur. Moi, je tiens monsieur Varrado."
texts["EP5_DAY42_DAY_START2"] = "Du gel, la sonde, doucement... Voilà. Ce petit clignotement, c'est le cœur."
texts["EP5_DAY42_DAY_START3"] = "Oh ! Il bat si vite ! C'est normal qu'il batte aussi vite ?"
texts["EP5_DAY42_DAY_START4"] = "Plus vite que le vôtre, et moins vite que celui de votre mari à l'instant. Tout est parfait."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "J'ai imprimé l'image quarante fois. Ma mère en a déjà une sur son frigo."
texts["EP5_DAY42_DAY_END2"] = "Le docteur Tovin a mangé toute ma soupe, ma belle. Puis il m'a dit que je coupais les carottes trop épaisses."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Tapis sortis, mères qui attendent, et c'est vous qui animez le cours aujourd'hui, docteur."
texts["EP5_DAY43_DAY_START2"] = "Je me suis entraînée hier soir. Deux fois. Je ne suis tombée du canapé qu'une seule fois."
texts["EP5_DAY43_DAY_START3"] = "Je me mets au fond. Ça fait des années que mes genoux réclament ça."
texts["EP5_DAY43_DAY_START4"] = "On inspire par le nez, on expire par la bouche... Ilsed, tu retiens ta respiration."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Je ne me relèverai peut-être jamais. Laissez-moi sur ce tapis et dites à mes enfants que j'ai été courageuse."
texts["EP5_DAY43_DAY_END2"] = "Vous parlez trop vite quand vous animez, docteur. Les bébés ne sont pas pressés, et leurs mères non plus."
texts["EP5_DAY43_DAY_END3"] = "Plus lentement. C'est noté. Demain, je respirerai avant de parler."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Monsieur Norvel a envoyé un nouveau questionnaire. Onze pages, pour chaque mère, avant son échographie."
texts["EP5_DAY44_DAY_START2"] = "Onze pages ? La moitié d'entre elles auront accouché avant la page six."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "Le bureau des questionnaires est bloqué ! Le tiroir est coincé avec tous les formulaires dedans !"
texts["EP5_DAY44_DAY_START4"] = "Alors je vais l'ouvrir. Ostrand, vous pouvez garder tout le monde au calme une minute ?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Ça y est ! Un formulaire plié était coincé dans la glissière. La page onze, évidemment."
texts["EP5_DAY44_DAY_START6"] = "Je dirai à monsieur Norvel que son questionnaire a cassé les meubles. Il sera si fier."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Vous n'avez pas paniqué. Bien. Chaque service a besoin d'une personne qui ne panique pas."
texts["EP5_DAY44_DAY_END2"] = "Grande nouvelle, ma belle ! Le docteur Tovin revient demain. Avec une canne !"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Ne me dévisagez pas tous en même temps. C'est une canne, pas une couronne."
texts["EP5_DAY45_DAY_START2"] = "Tovin ! Tu es revenu ! Tu devrais vraiment être là ? Tu as l'air fatigué."
texts["EP5_DAY45_DAY_START3"] = "J'ai glissé sur le verglas, Merevinn. Le verglas et moi avons fait la paix. Bon, où en sommes-nous ?"
texts["EP5_DAY45_DAY_START4"] = "Vous êtes dans mon service, Tovin, où l'on s'assied quand je dis de s'asseoir. Ça fait plaisir de vous voir."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Toujours aux commandes, à ce que je vois. Je ne ferai que regarder. Sans bruit."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Tu t'es assis quatre fois aujourd'hui. J'ai compté."
texts["EP5_DAY45_DAY_END2"] = "Je me ménage. C'est mon nouveau passe-temps. Ça, et tomber par terre."
texts["EP5_DAY45_DAY_END3"] = "Il a le tour de la bouche tout gris, docteur. Gardez un œil sur lui, parce que lui ne le fera pas."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Du courrier pour toi, ma belle ! Une grande enveloppe avec le tampon de l'hôpital de la ville. Très officiel."
texts["EP5_DAY46_DAY_START2"] = "Pour moi ? Je... merci, Ilsed. Je la lirai plus tard."
texts["EP5_DAY46_DAY_START3"] = "Laisse-la tranquille, Ilsed. Merevinn, les mères attendent. Et mon genou aimerait une chaise."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, tu boites plus qu'hier. Laisse-moi regarder cette hanche."
texts["EP5_DAY46_DAY_END2"] = "Ma hanche va bien. C'est ma fierté qui a pris un coup. Rentre chez toi, Merevinn. Va dormir."
texts["EP5_DAY46_DAY_END3"] = "Un poste de chercheuse à l'hôpital de la ville... Ils veulent de moi. Comment le leur dire ? Comment le lui dire ?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Je m'occupe des échographies. Ne me regarde pas comme ça, je peux tenir une sonde assis."
texts["EP5_DAY47_DAY_START2"] = "Alors assieds-toi. Correctement. Sur une chaise, pas au bord d'un lit."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "La table de désinfection est en panne ! Elle refait cet horrible bruit !"
texts["EP5_DAY47_DAY_START4"] = "Reste sur cette chaise, Tovin. Je vais la réparer. Ostrand, vous pouvez surveiller le service ?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "C'est fait. Un tuyau desserré. Tovin ? Tu es essoufflé, et tu ne faisais que regarder."
texts["EP5_DAY47_DAY_START6"] = "Te regarder travailler, c'est épuisant. Retourne auprès des mères, docteur."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Tu es devenu tout pâle en te levant, Tovin. Ce n'est pas la hanche, n'est-ce pas ?"
texts["EP5_DAY47_DAY_END2"] = "C'est la hanche. Et les escaliers. Et l'hiver. Bonne nuit, docteur."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado's baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Docteur ! Elle dit que c'est le moment ! C'est le moment ? Ça ne peut pas être le moment, la valise est encore à la maison !"
texts["EP5_DAY48_DAY_START2"] = "Respirez, monsieur Varrado. On inspire par le nez. Nous avons ici tout ce dont elle a besoin."
texts["EP5_DAY48_DAY_START3"] = "Madame Varrado, venez avec moi. Docteur, vous êtes avec nous. Tovin, vous gardez le service."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "C'est parti. Des serviettes chaudes, docteur, et une paire de mains sûres. Les vôtres."
texts["EP5_DAY48_DAY_START5"] = "Je ne peux pas ! Je ne peux pas... Si, je peux. Dites-lui d'arrêter de compter à voix haute !"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "La voilà. Une petite fille, dix doigts, dix orteils, et des poumons comme une trompette."
texts["EP5_DAY48_DAY_START7"] = "Elle est... elle est parfaite. Je crois que je vais m'asseoir par terre un moment."

-- After the shift: Tovin's first delivery.
texts["EP5_DAY48_DAY_END1"] = "Merci, docteur. Vous m'avez tenu la main tout le temps. Je crois que je vous l'ai écrasée."
texts["EP5_DAY48_DAY_END2"] = "Ton premier accouchement, Merevinn. Tu as fait mieux que moi au mien. Je me suis évanoui."
texts["EP5_DAY48_DAY_END3"] = "Tu t'es évanoui ? Tu ne me l'avais jamais dit !"
texts["EP5_DAY48_DAY_END4"] = "Ostrand m'a rattrapé. Ne le dis pas à Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "On rentre à la maison aujourd'hui ! J'ai installé le siège auto deux fois. Puis une fois de plus, dans le bon sens."
texts["EP5_DAY49_DAY_START2"] = "Nous voulions vous remercier, docteur. Nous lui avons donné un deuxième prénom. Le vôtre."
texts["EP5_DAY49_DAY_START3"] = "Le mien ? Oh... je ne sais pas quoi dire. La pauvre, ça fait beaucoup de prénom pour une si petite personne."

-- After the shift: Tovin's chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, tu n'arrêtes pas de te frotter la poitrine. Promets-moi de te faire examiner."
texts["EP5_DAY49_DAY_END2"] = "C'est le ragoût de la cantine. Rien qu'une bonne nuit ne puisse arranger. Rentre chez toi, docteur."
texts["EP5_DAY49_DAY_END3"] = "Je dois leur parler de ce poste. À tous, demain, avant de perdre courage."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "La voilà. Tu nous as tous fait venir, Merevinn. Même Haskel s'est levé tôt."
texts["EP5_DAY50_DAY_START2"] = "Merci d'être venus. J'ai quelque chose à vous dire, et je voulais que vous l'entendiez tous en même temps."
texts["EP5_DAY50_DAY_START3"] = "L'hôpital de la ville m'a proposé un poste de chercheuse. Deux ans, dans leur service de cardiologie."
texts["EP5_DAY50_DAY_START4"] = "Je n'ai pas dit oui. Mais je n'ai pas dit non non plus. Je suis désolée de vous l'avoir caché."
texts["EP5_DAY50_DAY_START5"] = "Désolée ? Vous seriez folle de ne pas y aller, Merevinn. Ils ne proposent pas ça à n'importe qui. Ils ont bien choisi."
texts["EP5_DAY50_DAY_START6"] = "Peskel... c'est peut-être la chose la plus gentille que vous m'ayez jamais dite."
texts["EP5_DAY50_DAY_START7"] = "J'ai jusqu'à la fin de la semaine pour répondre. Je voulais que vous l'appreniez de ma bouche."
texts["EP5_DAY50_DAY_START8"] = "Merci de votre franchise, docteur Merevinn. Nous en reparlerons après votre garde. Maintenant, tout le monde au travail."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Alors vous le leur avez dit. Bien. Les secrets pèsent lourd, et dans mon service, il vous faut les deux mains libres."
texts["EP5_DAY50_DAY_START10"] = "Nous parlerons de la ville plus tard. Aujourd'hui, les mères se moquent bien des postes de chercheuse."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Vas-y, Merevinn. Je vais chercher mon manteau. Haskel me raccompagne ce soir."
texts["EP5_DAY50_DAY_END2"] = "Merevinn ! Viens vite ! Le docteur Tovin s'est effondré dans le couloir et il ne se relève pas !"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn ! Il est tombé d'un coup ! Il riait de mon écharpe, et l'instant d'après..."
texts["EP5_DAY50_DAY_END4"] = "Je t'en prie, grand frère, ouvre les yeux. Tu ne peux pas partir avant que j'aie gagné une dispute."
texts["EP5_DAY50_DAY_END5"] = "Attention au verglas... Merevinn... attention au..."
texts["EP5_DAY50_DAY_END6"] = "Il respire ! Il nous regarde ! Je ne pleure pas, c'est le savon de l'hôpital."
texts["EP5_DAY50_DAY_END7"] = "D'abord un conducteur près des pompes, maintenant moi. Tu en fais une habitude, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Les voilà ! Doucement, asseyez-le. Obrec, la chaise !"
texts["EP5_DAY50_DAY_END9"] = "Vous tous, là, à nous attendre... Je ne m'y attendais pas."
texts["EP5_DAY50_DAY_END10"] = "Arrêtez de me regarder comme ça. La cardiologie dit que je vivrai. Surtout par entêtement."
texts["EP5_DAY50_DAY_END11"] = "J'ai cru que je t'avais perdu, Tovin. Par terre, dans un service que tu m'as appris à faire tourner."
texts["EP5_DAY50_DAY_END12"] = "Nous tous. J'ai pleuré sur trois personnes ce soir, et l'une d'elles était monsieur Norvel."
texts["EP5_DAY50_DAY_END13"] = "Mes résultats pour le patient : têtu, surmené, et très chanceux dans le choix de sa résidente."
texts["EP5_DAY50_DAY_END14"] = "Et dès qu'il sera assez fort, il est à moi, dans la salle de rééducation ! J'ai déjà prévu ses exercices !"
texts["EP5_DAY50_DAY_END15"] = "Quarante ans que je pousse des chariots ici. Un hôpital, ce sont ses gens, docteur, et vous êtes des nôtres."
texts["EP5_DAY50_DAY_END16"] = "Ce qui m'amène à une question administrative. Docteur Merevinn, le conseil vous propose un poste permanent."
texts["EP5_DAY50_DAY_END17"] = "Un poste permanent... J'ai pensé à la ville toute la semaine. Et à ce hall, et à vous tous."
texts["EP5_DAY50_DAY_END18"] = "Le choix vous appartient, docteur Merevinn. Quoi que vous décidiez, vous nous laissez meilleurs que vous ne nous avez trouvés."
texts["EP5_DAY50_DAY_END19"] = "Pars si tu veux partir. Mais si tu restes, il faudra bien que quelqu'un me fasse faire les exercices de Weylin."
texts["EP5_DAY50_DAY_END20"] = "Alors je reste. La ville trouvera un autre médecin. C'est ici qu'est ma place."
texts["EP5_DAY50_DAY_END21"] = "Oh, ma belle ! Viens là ! Je le savais. J'avais dit à toute la cantine que tu resterais."
texts["EP5_DAY50_DAY_END22"] = "Folle, donc. Complètement folle. Tant mieux. Mes portoirs commençaient tout juste à s'habituer à vous."
texts["EP5_DAY50_DAY_END23"] = "Bien choisi. Comme disait mon père, un bon arbre pousse mieux là où on l'a planté."
texts["EP5_DAY50_DAY_END24"] = "Il faut fêter ça ! J'apporterai un gâteau. Grand frère aura la petite part."
texts["EP5_DAY50_DAY_END25"] = "Bienvenue dans l'équipe, docteur Merevinn. Pour de bon, cette fois."
texts["EP5_DAY50_DAY_END26"] = "Merci d'être restée, Merevinn. Et pour l'autre chose. L'histoire du cœur."
texts["EP5_DAY50_DAY_END27"] = "Quand tu veux, Tovin. Maintenant, vous tous... au travail !"
