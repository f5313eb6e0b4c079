texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Nous y voilà, le service de pédiatrie. Ses deux médecins ont la grippe, et tous les lits sont occupés."
texts["EP3_DAY1_DAY_START2"] = "Tous les lits ? Tovin, je n'ai jamais soigné personne de plus petit que mon coude."
texts["EP3_DAY1_DAY_START3"] = "Les enfants sont juste des patients qui disent la vérité. Très fort, et surtout avant le petit-déjeuner."
texts["EP3_DAY1_DAY_START4"] = "La vérité très fort avant le petit-déjeuner. D'accord. J'y arriverai. Sans doute."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Bonjour, ma belle ! Les pansements à gauche, les pinces à droite, et méfie-toi des lits quatre et cinq."
texts["EP3_DAY1_DAY_START6"] = "Pourquoi ? Qu'est-ce qu'il y a dans les lits quatre et cinq ?"
texts["EP3_DAY1_DAY_START7"] = "Nous ! On est tombés du même arbre le même jour."
texts["EP3_DAY1_DAY_START8"] = "Je suis tombé le premier et il m'a atterri dessus. Maintenant, on a les bras assortis."
texts["EP3_DAY1_DAY_START9"] = "On arrête de sauter, vous deux. Oh, écoutez-moi ça : toutes les sonnettes du service en même temps !"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Toutes les sonnettes du service d'un coup ! C'est toujours comme ça, ici ?"
texts["EP3_DAY1_DAY_START11"] = "Seulement quand quelqu'un appuie sur toutes en revenant des toilettes."
texts["EP3_DAY1_DAY_START12"] = "C'est pas nous. C'est lui."
texts["EP3_DAY1_DAY_START13"] = "C'est le raton laveur ! Il y a un raton laveur, et c'est lui qui a sonné. Promis."
texts["EP3_DAY1_DAY_START14"] = "Un raton laveur. Évidemment. Je l'ajoute à ma liste de patients."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Toujours debout, à ce que je vois. Comment s'est passé ton premier jour chez les petits ?"
texts["EP3_DAY1_DAY_END2"] = "Quarante pansements, six échardes, et un raton laveur que seuls les garçons ont vu."
texts["EP3_DAY1_DAY_END3"] = "Un raton laveur ? Dis-le à Ilsed, et tout l'hôpital sera au courant avant le dîner."
texts["EP3_DAY1_DAY_END4"] = "Docteur ? Vous revenez demain ? Les nouveaux docteurs ne reviennent jamais."
texts["EP3_DAY1_DAY_END5"] = "Je serai là demain à la première heure, Pirra. C'est promis."
texts["EP3_DAY1_DAY_END6"] = "Alors rentre dormir. Une promesse faite à un enfant, c'est ce qui engage le plus au monde."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Vous êtes revenue ! J'ai dit à Monsieur Lapin que vous reviendriez, et il ne m'a pas crue."
texts["EP3_DAY2_DAY_START5"] = "Bonjour, Monsieur Lapin. Comment va la jambe de Pirra aujourd'hui ?"
texts["EP3_DAY2_DAY_START6"] = "Ça gratte sous le plâtre, juste là où je ne peux pas atteindre. C'est la pire chose du monde."
texts["EP3_DAY2_DAY_START7"] = "C'est grave, les démangeaisons, docteur ? J'ai lu que ça pouvait vouloir dire plein de choses."
texts["EP3_DAY2_DAY_START8"] = "Ça veut dire que l'os se ressoude. C'est une bonne nouvelle, qui se trouve être très agaçante."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Le papa de Pirra m'a posé onze questions aujourd'hui. Je les ai comptées sur mes doigts."
texts["EP3_DAY2_DAY_END2"] = "Moi, il m'en a posé quatorze. Je crois que je mène."
texts["EP3_DAY2_DAY_END3"] = "Vas-y doucement avec lui, ma belle. Sa femme travaille loin, et il se débrouille tout seul."
texts["EP3_DAY2_DAY_END4"] = "Alors il pourra m'en poser quinze demain, et je répondrai à chacune."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, le lit quatre s'est effondré cette nuit. À plat par terre, comme une crêpe."
texts["EP3_DAY3_DAY_START2"] = "Les lits ne s'effondrent pas tout seuls. Si ?"
texts["EP3_DAY3_DAY_START3"] = "Si, quand on vérifie s'ils marchent comme un trampoline."
texts["EP3_DAY3_DAY_START4"] = "Ils marchent pas. On a vérifié. On peut en avoir un nouveau ?"
texts["EP3_DAY3_DAY_START5"] = "Pas de lit neuf. Asseyez-vous sur ces chaises pendant que je répare celui-ci, et on ne saute pas."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Voilà. Un lit comme neuf, et une seule vis en trop."
texts["EP3_DAY3_DAY_START7"] = "Gardez la vis, docteur. Une vis en poche vous épargne une nuit par terre."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Docteur, je suis vraiment désolée pour le lit. Ils en ont cassé deux à la maison l'été dernier. Et une cabane de jardin."
texts["EP3_DAY3_DAY_END2"] = "Ils s'ennuient, c'est tout. Les garçons qui s'ennuient transforment tout en trampoline."
texts["EP3_DAY3_DAY_END3"] = "Quand pourrai-je les ramener à la maison ? Leur grand-mère leur a tricoté des pulls assortis."
texts["EP3_DAY3_DAY_END4"] = "La semaine prochaine, si les bras continuent de guérir et si les meubles survivent."
texts["EP3_DAY3_DAY_END5"] = "On peut emporter le lit à la maison ? On l'a presque refait rebondir."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, qui a touché aux biscuits dans l'armoire à jouets ? Il y a des miettes partout."
texts["EP3_DAY4_DAY_START2"] = "Pas moi, ma belle. Les garçons jurent que c'est encore leur raton laveur."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Attendez. Quelque chose avec une queue rayée vient de filer sous le lit sept."
texts["EP3_DAY4_DAY_START4"] = "On vous l'avait dit ! On vous l'avait dit ! Personne ne nous croit jamais !"
texts["EP3_DAY4_DAY_START5"] = "Il préfère les biscuits au chocolat. On le nourrit."
texts["EP3_DAY4_DAY_START6"] = "Vous le nourrissez ? Notre visiteur retourne dehors, et ensuite j'aurai deux mots à vous dire."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Votre ami rayé entrait par la fenêtre de la buanderie. J'ai réparé le loquet."
texts["EP3_DAY4_DAY_END2"] = "Merci, Obrec. Je dois des excuses aux garçons. Ils disaient la vérité depuis le début."
texts["EP3_DAY4_DAY_END3"] = "Les enfants la disent presque toujours, docteur. Ce sont les grands qu'il faut surveiller."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, viens vite ! Le petit frère est couvert de boutons rouges, de la tête aux pieds !"
texts["EP3_DAY5_DAY_START2"] = "De la fièvre ? De la toux ? Les yeux qui piquent ? Raconte-moi tout, et lentement."
texts["EP3_DAY5_DAY_START3"] = "Pas de fièvre, d'après moi. Mais des boutons, ma belle, des dizaines ! Et si c'était la rougeole ?"
texts["EP3_DAY5_DAY_START4"] = "Alors on fait attention. Paravents autour du lit cinq, masques pour tout le monde, et un prélèvement pour le laboratoire."
texts["EP3_DAY5_DAY_START5"] = "Je suis venu en personne, puisque Ilsed m'a appelé quatre fois en deux minutes. Donnez-moi ce prélèvement."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Votre prélèvement est négatif, pas de rougeole. Et ces boutons, Merevinn, sont du feutre rouge."
texts["EP3_DAY5_DAY_END2"] = "On voulait voir s'il aurait plus de dessert en ayant l'air malade."
texts["EP3_DAY5_DAY_END3"] = "J'ai fait porter un masque à la moitié du service pour un feutre ! Mon cœur bat encore comme un tambour."
texts["EP3_DAY5_DAY_END4"] = "Mieux vaut une fausse alerte qu'une vraie. Mais à partir de maintenant, vous deux, vous dessinez sur du papier."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Mauvaise nouvelle, ma belle. Le magicien de la fête a appelé. Il est bloqué par la neige sur la route de la colline."
texts["EP3_DAY6_DAY_START2"] = "Mais les enfants ne parlent que de ça depuis une semaine. Pirra lui a même fait une carte."
texts["EP3_DAY6_DAY_START3"] = "Le magicien est arrivé ? Je me suis entraînée à faire ma tête émerveillée."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "On me dit qu'une fête ici a besoin d'un magicien. Je ne suis pas magicien. Je suis chimiste."
texts["EP3_DAY6_DAY_START5"] = "Regardez bien. Une goutte, et l'eau devient bleue. Puis verte. Puis rose."
texts["EP3_DAY6_DAY_START6"] = "C'est de la magie ! Encore ! Pour toujours !"
texts["EP3_DAY6_DAY_START7"] = "C'est de la chimie. Bon. Ce soir, c'est de la magie."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "Vous avez été merveilleux, Peskel. Pirra veut que le Grand Peskel revienne chaque semaine."
texts["EP3_DAY6_DAY_END2"] = "Racontez ça à qui que ce soit au laboratoire, et vos échantillons disparaissent pendant un mois."
texts["EP3_DAY6_DAY_END3"] = "Votre secret est bien gardé avec moi. Et avec trente enfants, leurs parents, et Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Au revoir, Grand Peskel ! Apportez la rose la prochaine fois !"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Tu es de nuit ce soir, ma belle. On annonce de l'orage, alors personne ne fermera l'œil."
texts["EP3_DAY7_DAY_START2"] = "J'ai apporté un thermos de thé et un livre d'histoires du soir. Je suis prête à tout."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Docteur ? Le tonnerre a réveillé Monsieur Lapin, et maintenant il n'arrive pas à se rendormir."
texts["EP3_DAY7_DAY_START4"] = "Alors voici une histoire vraie pour lui. Un soir de pluie, un homme s'est évanoui près des pompes à essence..."
texts["EP3_DAY7_DAY_START5"] = "... et une jeune femme qui s'était arrêtée pour faire le plein a aidé un vieux docteur fatigué à le porter à l'abri."
texts["EP3_DAY7_DAY_START6"] = "Tovin ! Il est trois heures du matin. Tu es rentré chez toi à six heures."
texts["EP3_DAY7_DAY_START7"] = "C'est vrai. La maison était trop silencieuse. J'ai apporté du chocolat chaud pour trois, et un lapin."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "Et le monsieur de la pluie, il a guéri ?"
texts["EP3_DAY7_DAY_END2"] = "Oui. Et la jeune femme qui l'a aidé travaille maintenant à l'hôpital."
texts["EP3_DAY7_DAY_END3"] = "Dors bien, Pirra. Tovin, rentre chez toi. Pour de bon, cette fois."
texts["EP3_DAY7_DAY_END4"] = "Oui, docteur. Juste après mon chocolat."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "On enlève le plâtre aujourd'hui, n'est-ce pas ? Je n'ai pas dormi. J'ai apporté une liste."
texts["EP3_DAY8_DAY_START2"] = "Est-ce que ça va faire mal ? Sa jambe sera-t-elle toute maigre ? Pourra-t-elle faire du vélo ? Le numéro quatre, c'est aussi le vélo."
texts["EP3_DAY8_DAY_START3"] = "Papa, tu me fais honte devant Monsieur Lapin."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Ça ne fera pas mal, elle paraîtra maigre quelque temps, et oui pour le vélo, dans quelques semaines."
texts["EP3_DAY8_DAY_START5"] = "Doucement, ma chérie. Un pas, un seul. Tiens la main du docteur Merevinn."
texts["EP3_DAY8_DAY_START6"] = "Regardez, je marche ! Ne dites rien à Monsieur Lapin. Je veux lui faire la surprise."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Docteur, je ne sais pas comment vous remercier. Et pardon pour toutes ces questions."
texts["EP3_DAY8_DAY_END2"] = "Ne vous excusez jamais de poser des questions. Vous les posez parce que vous l'aimez. C'est votre rôle."
texts["EP3_DAY8_DAY_END3"] = "Et ne vous avisez pas d'arrêter. La moitié des pères que je vois n'en posent pas une seule."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "C'est le grand jour, docteur. Leur grand-mère attend dans la voiture avec les pulls assortis."
texts["EP3_DAY9_DAY_START2"] = "On vous a fait un dessin. Là, c'est vous, là, c'est le raton laveur, et là, c'est le lit."
texts["EP3_DAY9_DAY_START3"] = "Et on a quelque chose à vous dire. C'est nous qui avons appuyé sur toutes les sonnettes. Toutes."
texts["EP3_DAY9_DAY_START4"] = "Je le savais ! Merci de me l'avoir dit. Il fallait du courage."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Docteur ! Votre ami rayé dort dans le panier à linge, sur les serviettes propres."
texts["EP3_DAY9_DAY_START6"] = "Ne lui faites pas de mal ! On peut le relâcher dans le parc, près de l'étang ?"
texts["EP3_DAY9_DAY_START7"] = "Lui faire du mal ? C'est l'animal le mieux nourri de la ville. Je l'y emmène moi-même."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Au revoir, docteur Merevinn ! Dites au revoir au raton laveur pour nous !"
texts["EP3_DAY9_DAY_END2"] = "On pourra revenir si on tombe d'un autre arbre ?"
texts["EP3_DAY9_DAY_END3"] = "Vous ne tomberez plus d'aucun arbre. Merci, docteur, pour tout."
texts["EP3_DAY9_DAY_END4"] = "Revenez me voir quand vous voulez. Mais sans bras cassé, s'il vous plaît."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Docteur Merevinn. Les médecins du service reviennent de leur congé maladie demain."
texts["EP3_DAY10_DAY_START2"] = "Déjà ? Enfin, je veux dire, c'est une excellente nouvelle. Demain. Bien."
texts["EP3_DAY10_DAY_START3"] = "Le service rapporte que vous avez beaucoup travaillé et gardé votre calme. Même pendant la rougeole."
texts["EP3_DAY10_DAY_START4"] = "La rougeole au feutre, professeure. Je préférerais qu'on ne se souvienne pas de moi pour ça."
texts["EP3_DAY10_DAY_START5"] = "On se souviendra de vous pour tout le reste. Terminez bien votre garde. Maintenant, au travail."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Papa dit que moi aussi, je rentre à la maison aujourd'hui. Vous viendrez prendre le goûter chez moi ?"
texts["EP3_DAY10_DAY_START7"] = "Si ton papa est d'accord. Je suis sûre qu'il aura une liste de questions toute prête."
texts["EP3_DAY10_DAY_START8"] = "Monsieur Lapin veut rester avec vous. Il dit que vous avez besoin de quelqu'un pour s'occuper de vous."
texts["EP3_DAY10_DAY_START9"] = "Il est à toi, Pirra. Dis-lui de veiller sur toi, et moi, je me débrouillerai."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Avant que tu partes, les enfants t'ont fait une carte. Ils l'ont tous signée. Certains deux fois."
texts["EP3_DAY10_DAY_END2"] = "« Au docteur Merevinn, qui nous a crus pour le raton laveur. » Oh, je vais pleurer."
texts["EP3_DAY10_DAY_END3"] = "Pas sur la carte, c'est la seule que tu auras. Prête à revenir, Merevinn ?"
texts["EP3_DAY10_DAY_END4"] = "Chez les grands ? Ils se plaignent davantage et dessinent moins sur les fenêtres."
texts["EP3_DAY10_DAY_END5"] = "Les médecins du service disent que tu ne leur as rien laissé à faire, à part s'asseoir. Bravo."
texts["EP3_DAY10_DAY_END6"] = "Docteur, attendez ! Monsieur Lapin vous dit au revoir. Il est un peu triste, mais il est courageux."
texts["EP3_DAY10_DAY_END7"] = "Dis-lui que moi aussi, je suis courageuse. Et on ne grimpe plus aux arbres, ni l'un ni l'autre."
texts["EP3_DAY10_DAY_END8"] = "Viens, Merevinn. Le reste de l'hôpital t'attend, et mon dîner aussi."
texts["EP3_DAY10_DAY_END9"] = "Au revoir, le service de pédiatrie. Merci de m'avoir appris à croire aux ratons laveurs."
