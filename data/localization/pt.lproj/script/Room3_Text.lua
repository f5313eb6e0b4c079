texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Chegamos, a ala infantil. Os dois médicos daqui estão gripados, e todos os leitos estão ocupados."
texts["EP3_DAY1_DAY_START2"] = "Todos os leitos? Tovin, eu nunca tratei ninguém mais baixo que o meu cotovelo."
texts["EP3_DAY1_DAY_START3"] = "Crianças são só pacientes que dizem a verdade. Bem alto, e quase sempre antes do café da manhã."
texts["EP3_DAY1_DAY_START4"] = "A verdade bem alto antes do café. Certo. Eu consigo. Provavelmente."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Bom dia, querida! Curativos à esquerda, pinças à direita, e cuidado com os leitos quatro e cinco."
texts["EP3_DAY1_DAY_START6"] = "Por quê? O que tem nos leitos quatro e cinco?"
texts["EP3_DAY1_DAY_START7"] = "A gente! Nós caímos da mesma árvore no mesmo dia."
texts["EP3_DAY1_DAY_START8"] = "Eu caí primeiro e ele caiu em cima de mim. Agora a gente tem braços combinando."
texts["EP3_DAY1_DAY_START9"] = "Chega de pular, vocês dois. Ai, escutem só: todas as campainhas da ala ao mesmo tempo!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Todas as campainhas da ala de uma vez! Aqui é sempre assim?"
texts["EP3_DAY1_DAY_START11"] = "Só quando alguém aperta todas na volta do banheiro."
texts["EP3_DAY1_DAY_START12"] = "Não fomos nós. Foi ele."
texts["EP3_DAY1_DAY_START13"] = "Foi o guaxinim! Tem um guaxinim, e foi ele que tocou. Juro."
texts["EP3_DAY1_DAY_START14"] = "Um guaxinim. Claro. Vou pôr na minha lista de pacientes."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Ainda de pé, pelo que vejo. Como foi o seu primeiro dia com os pequenos?"
texts["EP3_DAY1_DAY_END2"] = "Quarenta curativos, seis farpas e um guaxinim que só os meninos viram."
texts["EP3_DAY1_DAY_END3"] = "Um guaxinim? Conte para a Ilsed, e o hospital inteiro vai saber antes do jantar."
texts["EP3_DAY1_DAY_END4"] = "Doutora? Você vai voltar amanhã? Os médicos novos nunca voltam."
texts["EP3_DAY1_DAY_END5"] = "Amanhã cedinho eu estou aqui, Pirra. Prometo."
texts["EP3_DAY1_DAY_END6"] = "Então vá para casa dormir. Promessa feita a uma criança é a mais séria que existe."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Você voltou! Eu disse ao Senhor Coelho que você ia voltar, e ele não acreditou."
texts["EP3_DAY2_DAY_START5"] = "Bom dia, Senhor Coelho. Como está a perna da sua dona hoje?"
texts["EP3_DAY2_DAY_START6"] = "Coça dentro do gesso, bem onde eu não alcanço. É a pior coisa do mundo."
texts["EP3_DAY2_DAY_START7"] = "Coceira é ruim, doutora? Eu li que pode significar um monte de coisas."
texts["EP3_DAY2_DAY_START8"] = "Significa que o osso está colando. É uma boa notícia que por acaso é muito irritante."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "O pai da Pirra me fez onze perguntas hoje. Contei nos dedos."
texts["EP3_DAY2_DAY_END2"] = "Para mim ele fez catorze. Acho que estou ganhando."
texts["EP3_DAY2_DAY_END3"] = "Vá com calma com ele, querida. A esposa trabalha fora da cidade, e ele está se virando sozinho."
texts["EP3_DAY2_DAY_END4"] = "Então amanhã ele pode me fazer quinze, e eu respondo todas."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, o leito quatro desabou durante a noite. Achatado no chão, feito uma panqueca."
texts["EP3_DAY3_DAY_START2"] = "Cama não desaba à toa. Ou desaba?"
texts["EP3_DAY3_DAY_START3"] = "Desaba, se alguém testar se ela funciona como cama elástica."
texts["EP3_DAY3_DAY_START4"] = "Não funciona. A gente testou. Podemos ganhar uma nova?"
texts["EP3_DAY3_DAY_START5"] = "Nada de cama nova. Sentem naquelas cadeiras enquanto eu conserto esta, e nada de pular."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Pronto. Uma cama novinha em folha, e só sobrou um parafuso."
texts["EP3_DAY3_DAY_START7"] = "Guarde o parafuso, doutora. Um parafuso de reserva no bolso poupa uma noite no chão."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Doutora, sinto muito pela cama. No verão passado eles quebraram duas em casa. E um galpão."
texts["EP3_DAY3_DAY_END2"] = "Eles estão entediados, só isso. Menino entediado transforma tudo em cama elástica."
texts["EP3_DAY3_DAY_END3"] = "Quando vou poder levá-los para casa? A avó tricotou suéteres iguais para os dois."
texts["EP3_DAY3_DAY_END4"] = "Semana que vem, se os braços continuarem sarando e os móveis sobreviverem."
texts["EP3_DAY3_DAY_END5"] = "A gente pode levar a cama para casa? Ela já está quase pulando de novo."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, quem mexeu nos biscoitos do armário de brinquedos? Tem farelo para todo lado."
texts["EP3_DAY4_DAY_START2"] = "Eu não, querida. Os meninos juram que foi o guaxinim deles de novo."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Esperem. Uma coisa com o rabo listrado acabou de correr para debaixo do leito sete."
texts["EP3_DAY4_DAY_START4"] = "Falei! Falei! Ninguém nunca acredita na gente!"
texts["EP3_DAY4_DAY_START5"] = "Ele gosta mais dos biscoitos de chocolate. A gente está dando comida para ele."
texts["EP3_DAY4_DAY_START6"] = "Dando comida? O nosso visitante volta lá para fora, e depois eu vou ter uma conversinha com vocês dois."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "O seu amigo listrado entrava pela janela da lavanderia. Já consertei o trinco."
texts["EP3_DAY4_DAY_END2"] = "Obrigada, Obrec. Estou devendo desculpas aos meninos. Eles falaram a verdade o tempo todo."
texts["EP3_DAY4_DAY_END3"] = "Criança quase sempre fala, doutora. É de olho nos adultos que a gente tem que ficar."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, venha rápido! O irmão mais novo está coberto de manchas vermelhas, da cabeça aos pés!"
texts["EP3_DAY5_DAY_START2"] = "Febre? Tosse? Olhos ardendo? Me conte tudo, e devagar."
texts["EP3_DAY5_DAY_START3"] = "Febre eu não achei. Mas manchas, querida, dezenas! E se for sarampo?"
texts["EP3_DAY5_DAY_START4"] = "Então vamos ter cuidado. Biombos em volta do leito cinco, máscaras em todo mundo e um swab para o laboratório."
texts["EP3_DAY5_DAY_START5"] = "Vim pessoalmente, já que a Ilsed me ligou quatro vezes em dois minutos. Me dê esse swab."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "O seu swab deu negativo, nada de sarampo. E essas manchas, Merevinn, são de canetinha vermelha."
texts["EP3_DAY5_DAY_END2"] = "A gente queria ver se ele ganhava mais sobremesa se parecesse doente."
texts["EP3_DAY5_DAY_END3"] = "Pus máscara em meia ala por causa de uma canetinha! Meu coração ainda está batendo feito tambor."
texts["EP3_DAY5_DAY_END4"] = "Melhor um alarme falso do que um de verdade. Mas de agora em diante, vocês dois desenham no papel."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Má notícia, querida. O mágico da festa ligou. Ficou preso na neve na estrada do morro."
texts["EP3_DAY6_DAY_START2"] = "Mas as crianças não falaram de outra coisa a semana inteira. A Pirra até fez um cartão para ele."
texts["EP3_DAY6_DAY_START3"] = "O mágico já chegou? Eu fiquei treinando a minha cara de espanto."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Me disseram que uma festa aqui precisa de um mágico. Eu não sou mágico. Sou químico."
texts["EP3_DAY6_DAY_START5"] = "Prestem atenção. Uma gota, e a água fica azul. Depois verde. Depois rosa."
texts["EP3_DAY6_DAY_START6"] = "É mágica! De novo! Para sempre!"
texts["EP3_DAY6_DAY_START7"] = "É química. Está bem. Hoje à noite, é mágica."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "O senhor foi maravilhoso, Peskel. A Pirra quer que o Grande Peskel venha toda semana."
texts["EP3_DAY6_DAY_END2"] = "Conte isso para alguém no laboratório, e as suas amostras somem por um mês."
texts["EP3_DAY6_DAY_END3"] = "O seu segredo está seguro comigo. E com trinta crianças, os pais delas e a Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Tchau, Grande Peskel! Da próxima vez traz a rosa!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Hoje você está no plantão da noite, querida. Tem previsão de trovoada, então ninguém vai pregar o olho."
texts["EP3_DAY7_DAY_START2"] = "Trouxe uma garrafa térmica de chá e um livro de histórias para dormir. Estou pronta para tudo."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Doutora? O trovão acordou o Senhor Coelho, e agora ele não consegue dormir de novo."
texts["EP3_DAY7_DAY_START4"] = "Então aqui vai uma história de verdade para ele. Numa noite de chuva, um homem desmaiou perto das bombas de gasolina..."
texts["EP3_DAY7_DAY_START5"] = "...e uma moça que tinha parado para abastecer ajudou um velho médico cansado a carregá-lo para dentro."
texts["EP3_DAY7_DAY_START6"] = "Tovin! São três da manhã. Você foi para casa às seis."
texts["EP3_DAY7_DAY_START7"] = "Fui. A casa estava silenciosa demais. Trouxe chocolate quente para três e um coelho."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "E o moço da chuva ficou bom?"
texts["EP3_DAY7_DAY_END2"] = "Ficou. E a moça que ajudou agora trabalha no hospital."
texts["EP3_DAY7_DAY_END3"] = "Durma bem, Pirra. Tovin, vá para casa. De verdade, desta vez."
texts["EP3_DAY7_DAY_END4"] = "Sim, doutora. Logo depois do meu chocolate."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "O gesso sai hoje, não sai? Eu não dormi. Trouxe uma lista."
texts["EP3_DAY8_DAY_START2"] = "Vai doer? A perna vai ficar fina? Ela vai poder andar de bicicleta? A número quatro também é a bicicleta."
texts["EP3_DAY8_DAY_START3"] = "Pai, você está me fazendo passar vergonha na frente do Senhor Coelho."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Não vai doer, vai parecer fina por um tempo, e sim para a bicicleta, daqui a algumas semanas."
texts["EP3_DAY8_DAY_START5"] = "Cuidado, meu bem. Um passo, só um. Segure a mão da doutora Merevinn."
texts["EP3_DAY8_DAY_START6"] = "Olhe, estou andando! Ninguém conta para o Senhor Coelho. Quero fazer uma surpresa."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Doutora, não sei como agradecer. E desculpe por tantas perguntas."
texts["EP3_DAY8_DAY_END2"] = "Nunca peça desculpas por perguntar. O senhor pergunta porque ama a sua filha. Esse é o seu papel."
texts["EP3_DAY8_DAY_END3"] = "E nem pense em parar. Metade dos pais que eu conheço não faz nenhuma."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "Chegou o dia, doutora. A avó deles está esperando no carro com os suéteres iguais."
texts["EP3_DAY9_DAY_START2"] = "A gente fez um desenho para você. Essa é você, esse é o guaxinim e essa é a cama."
texts["EP3_DAY9_DAY_START3"] = "E a gente tem uma coisa para contar. Fomos nós que apertamos todas as campainhas. Todas."
texts["EP3_DAY9_DAY_START4"] = "Eu sabia! Obrigada por me contarem. Isso exigiu coragem."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Doutora! O seu amigo listrado está dormindo no cesto de roupa, em cima das toalhas limpas."
texts["EP3_DAY9_DAY_START6"] = "Não machuque ele! Podemos soltá-lo no parque, perto do lago?"
texts["EP3_DAY9_DAY_START7"] = "Machucar? Ele é o bicho mais bem alimentado da cidade. Eu mesmo levo ele lá."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Tchau, doutora Merevinn! Diga tchau para o guaxinim por nós!"
texts["EP3_DAY9_DAY_END2"] = "A gente pode voltar se cair de outra árvore?"
texts["EP3_DAY9_DAY_END3"] = "Vocês não vão cair de mais árvore nenhuma. Obrigada, doutora, por tudo."
texts["EP3_DAY9_DAY_END4"] = "Venham me visitar quando quiserem. Só que sem braço quebrado, por favor."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Doutora Merevinn. Os médicos da ala voltam da licença médica amanhã."
texts["EP3_DAY10_DAY_START2"] = "Já? Quer dizer, que notícia ótima. Amanhã. Certo."
texts["EP3_DAY10_DAY_START3"] = "A ala relata que a senhora trabalhou muito e manteve a calma. Até durante o sarampo."
texts["EP3_DAY10_DAY_START4"] = "O sarampo de canetinha, professora. Preferia não ser lembrada por isso."
texts["EP3_DAY10_DAY_START5"] = "Será lembrada pelo resto. Termine bem o seu turno. Agora, ao trabalho."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "O papai disse que eu também vou para casa hoje. Você vem tomar um lanche lá em casa?"
texts["EP3_DAY10_DAY_START7"] = "Se o seu pai deixar. Tenho certeza de que ele vai ter uma lista de perguntas prontinha."
texts["EP3_DAY10_DAY_START8"] = "O Senhor Coelho quer ficar com você. Ele diz que você precisa de alguém para cuidar de você."
texts["EP3_DAY10_DAY_START9"] = "Ele é seu, Pirra. Diga para ele cuidar de você, que eu me viro de algum jeito."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Antes de você ir: as crianças fizeram um cartão para você. Todas assinaram. Algumas, duas vezes."
texts["EP3_DAY10_DAY_END2"] = "'Para a doutora Merevinn, que acreditou na gente sobre o guaxinim.' Ai, vou chorar."
texts["EP3_DAY10_DAY_END3"] = "Em cima do cartão não, é o único que você vai ganhar. Pronta para voltar, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "Para os adultos? Eles reclamam mais e desenham menos nas janelas."
texts["EP3_DAY10_DAY_END5"] = "Os médicos da ala dizem que você não deixou nada para eles fazerem, só sentar. Muito bem."
texts["EP3_DAY10_DAY_END6"] = "Doutora, espere! O Senhor Coelho está dizendo tchau. Ele está um pouco triste, mas está sendo corajoso."
texts["EP3_DAY10_DAY_END7"] = "Diga a ele que eu também estou sendo corajosa. E nada de subir em árvore, nenhum dos dois."
texts["EP3_DAY10_DAY_END8"] = "Vamos, Merevinn. O resto do hospital está esperando, e o meu jantar também."
texts["EP3_DAY10_DAY_END9"] = "Tchau, ala infantil. Obrigada por me ensinar a acreditar em guaxinins."
