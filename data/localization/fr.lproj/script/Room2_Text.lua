texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "À partir d'aujourd'hui, l'aile des diagnostics est ouverte : examens, radiographies et laboratoire sous un même toit."
texts["EP2_DAY11_DAY_START2"] = "Et qui fera le travail, professeure ? Voilà des mois que mon laboratoire réclame une paire de bras supplémentaire."
texts["EP2_DAY11_DAY_START3"] = "Et mes nouveaux lits de radiographie, alors ? Je ne peux pas être dans deux salles à la fois, professeure !"
texts["EP2_DAY11_DAY_START4"] = "Le docteur Merevinn commence dans l'aile ce matin. Elle aura toute l'aide dont elle a besoin."
texts["EP2_DAY11_DAY_START5"] = "Alors elle peut commencer par aller chercher mes échantillons. Je suis sûr qu'elle en sera ravie."
texts["EP2_DAY11_DAY_START6"] = "Docteur Peskel. Le docteur Merevinn n'est le coursier de personne. Maintenant, tout le monde au travail."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Ainsi, c'est vous la nouvelle. Bienvenue dans mon laboratoire. Ne touchez à rien sur les portoirs de gauche."
texts["EP2_DAY11_DAY_START8"] = "Bonjour, docteur Peskel. Qu'y a-t-il sur les portoirs de gauche ?"
texts["EP2_DAY11_DAY_START9"] = "Tout ce qui compte. Ici, on examine les patients, on analyse leurs échantillons et on prépare leurs médicaments."
texts["EP2_DAY11_DAY_START10"] = "Alors je les examine, et vous faites le reste. Je crois qu'on va bien s'entendre."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, ma belle ! Viens voir : deux lits de radiographie tout neufs, et c'est moi qui les fais tourner."
texts["EP2_DAY11_DAY_START12"] = "Ilsed ! Je croyais que tu restais au service de recherche."
texts["EP2_DAY11_DAY_START13"] = "La professeure m'a envoyée ici pour garder un œil sur toi. Et sur lui."
texts["EP2_DAY11_DAY_START14"] = "J'ai entendu. Les clichés se font sur les lits, les échantillons viennent à moi, et personne ne touche à mes étiquettes."
texts["EP2_DAY11_DAY_START15"] = "Tables d'examen, lits de radiographie, laboratoire. Bon. Faites entrer le premier patient !"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Quarante échantillons, et pas une étiquette bavée. Je ne suis... pas mécontent."
texts["EP2_DAY11_DAY_END2"] = "C'était un compliment, docteur Peskel ?"
texts["EP2_DAY11_DAY_END3"] = "C'était une observation. Ne l'encadrez pas."
texts["EP2_DAY11_DAY_END4"] = "C'est ce qu'il a dit de plus gentil à quelqu'un depuis que le vieux microscope a pris sa retraite."
texts["EP2_DAY11_DAY_END5"] = "Alors je le prends. Demain, même heure, docteur Peskel ?"
texts["EP2_DAY11_DAY_END6"] = "Sept heures pile. Et apportez votre propre stylo. Vous n'emprunterez pas le mien."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Qui a déplacé mon portoir bleu ? Le portoir bleu vit près de la fenêtre. Il a toujours vécu près de la fenêtre."
texts["EP2_DAY12_DAY_START2"] = "C'est moi. Le soleil chauffait les échantillons, alors je les ai mis à l'ombre."
texts["EP2_DAY12_DAY_START3"] = "Le soleil. Chauffait. Mes échantillons."
texts["EP2_DAY12_DAY_START4"] = "Il compte jusqu'à dix, ma belle. Il fait ça au lieu de dire que tu as raison."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "J'ai mis le portoir bleu à l'ombre. Définitivement. Pour des raisons qui me sont propres."
texts["EP2_DAY12_DAY_END2"] = "Bien sûr, docteur Peskel. Des raisons très sages."
texts["EP2_DAY12_DAY_END3"] = "Il paraît que tu réaménages le laboratoire de Peskel, Merevinn. Quel courage."
texts["EP2_DAY12_DAY_END4"] = "Un portoir, Tovin. Je ne suis pas folle. Comment va le service de recherche sans moi ?"
texts["EP2_DAY12_DAY_END5"] = "Calme. Trop calme. Madame Tessaly m'a demandé où était passé son docteur, en fronçant les sourcils."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Au lit deux, il y a un patient qui refuse de s'allonger. Monsieur Dorrin croit que la radio va le mordre."
texts["EP2_DAY13_DAY_START2"] = "Je conduis des camions, docteur. Moi, je fais confiance aux moteurs. Cette machine n'a même pas de volant."
texts["EP2_DAY13_DAY_START3"] = "Elle prend une seule photo, monsieur Dorrin, plus vite qu'un clin d'œil. Je serai juste derrière l'écran."
texts["EP2_DAY13_DAY_START4"] = "Plus vite qu'un clin d'œil. Bon, d'accord. Mais je garde mes bottes."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Monsieur Dorrin n'a qu'une entorse au poignet. Il m'a serré la main si fort que j'ai peut-être besoin d'une radio moi aussi."
texts["EP2_DAY13_DAY_END2"] = "Et il a demandé si le lit existait en rouge. Pour aller avec son camion."
texts["EP2_DAY13_DAY_END3"] = "Rien n'existe en rouge dans cette aile. Dans un laboratoire, le rouge signifie qu'on a renversé quelque chose."
texts["EP2_DAY13_DAY_END4"] = "C'est noté : pas de rouge. J'écris toutes vos règles dans un petit carnet, docteur Peskel."
texts["EP2_DAY13_DAY_END5"] = "Bien. Règle numéro un : personne ne touche non plus à mon petit carnet."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Le petit Kesby refuse de prendre son médicament. Il dit que ça a le goût de vieilles chaussettes."
texts["EP2_DAY14_DAY_START2"] = "Tous les médicaments ont le goût de vieilles chaussettes. C'est comme ça qu'on sait qu'ils marchent."
texts["EP2_DAY14_DAY_START3"] = "Il a sept ans, docteur Peskel. Vous ne pourriez pas lui donner un goût plus agréable ?"
texts["EP2_DAY14_DAY_START4"] = "Je suis un scientifique, infirmière Ilsed, pas une confiserie. Faites entrer le patient suivant."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Ça a le goût de fraise ! Le docteur qui fait la tête l'a fait rien que pour moi."
texts["EP2_DAY14_DAY_END2"] = "Docteur Peskel, vous êtes resté après l'heure pour préparer un sirop à la fraise pour un petit garçon ?"
texts["EP2_DAY14_DAY_END3"] = "Je testais une formule. Le garçon se trouvait dans les parages. N'en dites rien à personne."
texts["EP2_DAY14_DAY_END4"] = "Trop tard, ma belle. Je l'ai dit à tout le monde, et les cuisines veulent la recette."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Fête du personnel ce soir, ici même, après le dernier patient ! Fennick apporte ses projecteurs."
texts["EP2_DAY15_DAY_START2"] = "Fennick ? Le monsieur Fennick du lit un, le mois dernier ?"
texts["EP2_DAY15_DAY_START3"] = "Lui-même. On lui a réparé la hanche, et depuis, il anime nos fêtes gratuitement."
texts["EP2_DAY15_DAY_START4"] = "Si un seul serpentin approche de mes portoirs, la fête est finie. Je le dis avec amour."
texts["EP2_DAY15_DAY_START5"] = "C'est la première fois que je vous entends prononcer le mot amour, docteur Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn ! La fête a besoin d'une danseuse, et ce soir, c'est toi."
texts["EP2_DAY15_DAY_END2"] = "Moi ? J'arrive à peine à suivre le rythme du bip de la radio."
texts["EP2_DAY15_DAY_END3"] = "Regarde la piste. Quand une rangée s'allume, marche sur les cases dans l'ordre où elles brillent !"
texts["EP2_DAY15_DAY_END4"] = "Superbe ! Les yeux sur la rangée suivante."
texts["EP2_DAY15_DAY_END5"] = "C'est ça ! Tu es douée !"
texts["EP2_DAY15_DAY_END6"] = "J'ai mal aux pieds, mais je n'avais pas ri comme ça depuis des mois."
texts["EP2_DAY15_DAY_END7"] = "Bon, à qui le tour ? Docteur Peskel, j'ai vu votre pied battre la mesure !"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Docteur Peskel, cette aile a utilisé quatre cents tubes à essai le mois dernier. Quatre cents."
texts["EP2_DAY16_DAY_START2"] = "Et elle en utilisera cinq cents ce mois-ci, monsieur Norvel. Les patients tiennent absolument à avoir du sang."
texts["EP2_DAY16_DAY_START3"] = "Docteur Merevinn, vous pourriez peut-être aider le docteur Peskel à se montrer un peu plus économe."
texts["EP2_DAY16_DAY_START4"] = "Je ferai ce que je peux, monsieur Norvel. Mais je ne rationnerai le sang de personne."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "J'ai trouvé un carton de tubes à essai à la cave. Mille deux cents, plus vieux que moi."
texts["EP2_DAY16_DAY_END2"] = "Le verre ne se périme pas. Docteur, vous avez sauvé mon budget, et peut-être mon humeur."
texts["EP2_DAY16_DAY_END3"] = "Mille deux cents tubes sans rien débourser. Je le mentionnerai dans mon rapport."
texts["EP2_DAY16_DAY_END4"] = "C'est un grand honneur, ma belle. Il mentionne très peu de choses dans ses rapports."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Les lits de radio ne désemplissent pas. La moitié de la ville a glissé sur les marches verglacées du marché."
texts["EP2_DAY17_DAY_START2"] = "Alors on va lire beaucoup de radios. Docteur Peskel, le négatoscope est chaud ?"
texts["EP2_DAY17_DAY_START3"] = "Le négatoscope est vieux, lunatique et irremplaçable. Un peu comme moi."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "Le négatoscope clignote ! Je ne distingue plus un os d'une ombre sur ces clichés."
texts["EP2_DAY17_DAY_START5"] = "Tapotez le coin gauche, puis vérifiez la prise. Fermement. Il est sensible à la fermeté."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Vous l'avez réparé sans le frapper. Moi, je le frappe depuis onze ans."
texts["EP2_DAY17_DAY_END2"] = "La prise était mal enfoncée. Il suffisait de la remettre en place."
texts["EP2_DAY17_DAY_END3"] = "Onze ans, docteur Peskel ! Je vais le raconter à tout le monde à l'heure du thé."
texts["EP2_DAY17_DAY_END4"] = "Infirmière Ilsed, si vous tenez à vos lits de radiographie, vous ne raconterez rien à l'heure du thé."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Cet échantillon dit : madame Elbet, lit quatre. Madame Elbet est rentrée chez elle mardi."
texts["EP2_DAY18_DAY_START2"] = "Oh non. Il vient du lit cinq, j'ai écrit le mauvais nom. Je refais un prélèvement tout de suite."
texts["EP2_DAY18_DAY_START3"] = "Faites donc. Et la prochaine fois, lisez le nom deux fois. Je crois que quelqu'un vous l'a appris."
texts["EP2_DAY18_DAY_START4"] = "Tovin, le deuxième jour. Je suis désolée. Ça ne se reproduira pas."
texts["EP2_DAY18_DAY_START5"] = "Tout le monde le fait une fois. Moi, je l'ai fait deux fois. Ne le dites pas à l'infirmière."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Docteur, ma chère ! Je suis revenue avec des biscuits pour ce monsieur si intelligent du laboratoire."
texts["EP2_DAY18_DAY_END2"] = "Je ne suis le monsieur de personne, au laboratoire. Mais j'accepte les biscuits. Pour la science."
texts["EP2_DAY18_DAY_END3"] = "Vous souriez, docteur Peskel."
texts["EP2_DAY18_DAY_END4"] = "C'est la lumière. Le négatoscope éclaire très fort depuis que vous l'avez réparé."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Docteur Peskel, docteur Merevinn. Cette aile a reçu plus de patients que toutes les autres ce mois-ci."
texts["EP2_DAY19_DAY_START2"] = "Merci, professeure. Le mérite en revient surtout au laboratoire, naturellement."
texts["EP2_DAY19_DAY_START3"] = "Naturellement. Et le reste ?"
texts["EP2_DAY19_DAY_START4"] = "Le reste revient à Merevinn. Elle est rapide, elle est soigneuse, et elle laisse mes portoirs tranquilles."
texts["EP2_DAY19_DAY_START5"] = "Il m'a appelée Merevinn. Ilsed, tu as entendu ? Il m'a appelée Merevinn !"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "J'ai entendu, ma belle. Toute l'aile a entendu. Monsieur Dorrin a applaudi depuis le lit deux."
texts["EP2_DAY19_DAY_END2"] = "C'était un lapsus. Demain, vous serez de nouveau la nouvelle."
texts["EP2_DAY19_DAY_END3"] = "Bien sûr, docteur Peskel. Bonne nuit, docteur Peskel. À demain, docteur Peskel."
texts["EP2_DAY19_DAY_END4"] = "Peskel a dit ton nom ? Ça fait vingt ans que je travaille ici, et il m'appelle encore « le grand »."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Dernière garde de la saison ! Merevinn, qu'est-ce qu'il y a dans ce grand sac sous ton bureau ?"
texts["EP2_DAY20_DAY_START2"] = "Rien ! Des patients, Ilsed. Plein de patients. Tiens, en voilà un qui arrive."
texts["EP2_DAY20_DAY_START3"] = "Si ce sac contient quoi que ce soit de collant, il reste à un mètre de mes portoirs."
texts["EP2_DAY20_DAY_START4"] = "Rien de collant, docteur Peskel. Enfin, presque rien."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Attendez, ne partez pas tout de suite ! J'ai apporté quelque chose pour chacun de vous."
texts["EP2_DAY20_DAY_END2"] = "Des cadeaux ? Dans mon laboratoire ? S'il y a des paillettes là-dedans, je m'en vais."
texts["EP2_DAY20_DAY_END3"] = "Pas de paillettes, promis. Grâce à vous, je me suis sentie chez moi dans cette aile. Laissez-moi vous remercier un par un."
texts["EP2_DAY20_DAY_END4"] = "Une écharpe ! Maintenant, les courants d'air de mon laboratoire peuvent toujours essayer."
texts["EP2_DAY20_DAY_END5"] = "Une tasse à moi, après quarante ans. Bonne tasse fait courte nuit."
texts["EP2_DAY20_DAY_END6"] = "Un livre. Merci, docteur Merevinn. Je le lirai dans le train."
texts["EP2_DAY20_DAY_END7"] = "Une plante, pour moi ? Je la garderai en vie, promis ! Elle boit tous les combien ?"
texts["EP2_DAY20_DAY_END8"] = "Mon thé préféré ! Tu remarques vraiment tout, ma belle."
texts["EP2_DAY20_DAY_END9"] = "Merci à vous tous pour une saison que je n'oublierai pas."
texts["EP2_DAY20_DAY_END10"] = "Non, Merevinn, merci à toi. Maintenant, rentre chez toi, avant que je te trouve un échantillon à aller chercher."
