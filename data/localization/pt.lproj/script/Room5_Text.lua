texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Você deve ser a doutora Merevinn. Eu sou a Ostrand, a parteira. Cuidado com aquele berço, ele morde tornozelos."
texts["EP5_DAY41_DAY_START2"] = "Muito prazer. A Ilsed me contou que a senhora trouxe ao mundo metade da cidade."
texts["EP5_DAY41_DAY_START3"] = "Mais da metade, querida. Ela fez o meu parto, o dos meus dois filhos e o do prefeito."
texts["EP5_DAY41_DAY_START4"] = "O prefeito foi o mais barulhento. Ainda é. Bom: leitos junto à parede, balança perto da porta."
texts["EP5_DAY41_DAY_START5"] = "Que paz, depois da clínica dermatológica. Ninguém me pedindo para diminuir o nariz."
texts["EP5_DAY41_DAY_START6"] = "Paz até as dez. Depois chegam as mães, e cada uma tem uma pergunta."
texts["EP5_DAY41_DAY_START7"] = "Alguma notícia do doutor Tovin, querida? Dizem que ele nem deixa a vizinha levar sopa para ele."
texts["EP5_DAY41_DAY_START8"] = "Um bilhete. Quadril bem. Gelo mal-educado. Trabalhem duro. Para o Tovin, isso é uma carta longa."
texts["EP5_DAY41_DAY_START9"] = "O Tovin foi o pior paciente que esta ala já teve, e ele só estava de visita."
texts["EP5_DAY41_DAY_START10"] = "Não se preocupe com ele, querida. Preocupe-se com o ultrassom. Ele é mais velho do que eu."
texts["EP5_DAY41_DAY_START11"] = "O ultrassom mostra o bebê. Gel, sonda, e movimentos suaves, como quem faz carinho num gato."
texts["EP5_DAY41_DAY_START12"] = "E os colchonetes no canto? São para a equipe tirar uma soneca?"
texts["EP5_DAY41_DAY_START13"] = "São para a ioga. Respiração e alongamento para as mães. Você vai conduzir comigo."
texts["EP5_DAY41_DAY_START14"] = "Eu? Conduzir ioga? Eu mal encosto nos joelhos."
texts["EP5_DAY41_DAY_START15"] = "As mães também não, querida. A graça é justamente essa."
texts["EP5_DAY41_DAY_START16"] = "Aqui toda mãe é pesada, examinada e ouvida. Na minha ala, ninguém espera sozinha."
texts["EP5_DAY41_DAY_START17"] = "Pesada, examinada, ouvida, nunca sozinha. Vou lembrar."
texts["EP5_DAY41_DAY_START18"] = "Vou estar no balcão com os formulários. Grite se alguma coisa apitar sem motivo."
texts["EP5_DAY41_DAY_START19"] = "Agora, a sua primeira tarefa. Os Varrado estão nas cadeiras de espera. Primeiro bebê, primeira consulta."
texts["EP5_DAY41_DAY_START20"] = "Leve a senhora Varrado até a balança, depois até um leito. O marido vai atrás. Bem de perto."
texts["EP5_DAY41_DAY_START21"] = "Para a balança, depois para um leito. Isso eu consigo."
texts["EP5_DAY41_DAY_START22"] = "Vai lá, querida. E sorria para o marido. Ele está com cara de quem vai desmaiar."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "É normal ela estar tão calma, doutora? Eu não durmo desde março."
texts["EP5_DAY41_DAY_START24"] = "Bem normal. Um dos dois precisa ficar calmo, e normalmente é quem está carregando o bebê."
texts["EP5_DAY41_DAY_START25"] = "Ele pintou o quarto do bebê três vezes. Amarelo, depois verde, depois amarelo de novo."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Nada mau para um primeiro dia. Ninguém desmaiou, nem o senhor Varrado."
texts["EP5_DAY41_DAY_END2"] = "Vou levar sopa para o doutor Tovin hoje à noite, ele querendo ou não."
texts["EP5_DAY41_DAY_END3"] = "Diga que a ala está com saudade dele. Não, espere. Diga que está tudo sob controle."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado's first scan.
texts["EP5_DAY42_DAY_START1"] = "Primeiro ultrassom da senhora Varrado hoje de manhã. Você segura a sonda, doutora. Eu seguro o senhor Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, sonda, com cuidado... Pronto. Essa piscadinha é o coração batendo."
texts["EP5_DAY42_DAY_START3"] = "Ah! É tão rápido! É para ser rápido assim?"
texts["EP5_DAY42_DAY_START4"] = "Mais rápido que o seu, e mais devagar que o do seu marido agora. Tudo perfeito."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Imprimi a imagem quarenta vezes. A minha mãe já pôs uma na geladeira."
texts["EP5_DAY42_DAY_END2"] = "O doutor Tovin tomou toda a minha sopa, querida. Depois disse que eu corto as cenouras grossas demais."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Colchonetes no chão, mães esperando, e hoje quem conduz a aula é você, doutora."
texts["EP5_DAY43_DAY_START2"] = "Treinei ontem à noite. Duas vezes. Só caí do sofá uma."
texts["EP5_DAY43_DAY_START3"] = "Vou participar lá do fundo. Os meus joelhos estão pedindo isso há anos."
texts["EP5_DAY43_DAY_START4"] = "Inspira pelo nariz, solta pela boca... Ilsed, você está prendendo a respiração."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Acho que nunca mais vou conseguir levantar. Me deixem aqui no colchonete e digam aos meus filhos que fui corajosa."
texts["EP5_DAY43_DAY_END2"] = "Você fala depressa demais quando conduz, doutora. Os bebês não têm pressa, e as mães deles também não."
texts["EP5_DAY43_DAY_END3"] = "Mais devagar. Anotado. Amanhã eu respiro antes de falar."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "O senhor Norvel mandou um questionário novo. Onze páginas, para cada mãe, antes do ultrassom."
texts["EP5_DAY44_DAY_START2"] = "Onze páginas? Metade delas vai ter dado à luz antes da página seis."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "O balcão dos questionários travou! A gaveta emperrou com todos os formulários dentro!"
texts["EP5_DAY44_DAY_START4"] = "Então eu abro. Ostrand, a senhora consegue manter todo mundo calmo por um minuto?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Consegui! Tinha um formulário dobrado preso no trilho. A página onze, claro."
texts["EP5_DAY44_DAY_START6"] = "Vou contar ao senhor Norvel que o questionário dele quebrou os móveis. Ele vai ficar todo orgulhoso."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Você não entrou em pânico. Ótimo. Toda ala precisa de alguém que mantenha a calma."
texts["EP5_DAY44_DAY_END2"] = "Grande notícia, querida! O doutor Tovin volta amanhã. De bengala!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Não fiquem todos olhando ao mesmo tempo. É uma bengala, não uma coroa."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Você voltou! Era para você ter voltado? Você parece cansado."
texts["EP5_DAY45_DAY_START3"] = "Escorreguei no gelo, Merevinn. O gelo e eu já fizemos as pazes. Agora, onde estávamos?"
texts["EP5_DAY45_DAY_START4"] = "Na minha ala, Tovin, onde se senta quando eu mando sentar. Que bom ver você."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Ainda no comando, pelo que vejo. Eu só vou observar. Quietinho."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Você sentou quatro vezes hoje. Eu contei."
texts["EP5_DAY45_DAY_END2"] = "Estou me poupando. É o meu novo passatempo. Isso e cair."
texts["EP5_DAY45_DAY_END3"] = "Ele está cinzento em volta da boca, doutora. Fique de olho nele, porque ele não vai ficar."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Correspondência para você, querida! Um envelope grande com o carimbo do hospital da cidade. Muito oficial."
texts["EP5_DAY46_DAY_START2"] = "Para mim? Eu... obrigada, Ilsed. Leio depois."
texts["EP5_DAY46_DAY_START3"] = "Deixe a moça em paz, Ilsed. Merevinn, as mães estão esperando. E o meu joelho gostaria de uma cadeira."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, você está mancando mais que ontem. Deixe eu ver esse quadril."
texts["EP5_DAY46_DAY_END2"] = "O quadril está ótimo. O orgulho é que está roxo. Vá para casa, Merevinn. Durma um pouco."
texts["EP5_DAY46_DAY_END3"] = "Uma bolsa no hospital da cidade... Eles me querem. Como eu conto para eles? Como eu conto para ele?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Eu faço os ultrassons. Não me olhe assim, consigo segurar uma sonda sentado."
texts["EP5_DAY47_DAY_START2"] = "Então sente. Direito. Numa cadeira, não na beirada de um leito."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "A mesa de desinfecção quebrou! Está fazendo aquele barulho horrível de novo!"
texts["EP5_DAY47_DAY_START4"] = "Fique nessa cadeira, Tovin. Eu conserto. Ostrand, a senhora pode cuidar da ala?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Pronto. Uma mangueira solta. Tovin? Você está sem fôlego, e só estava olhando."
texts["EP5_DAY47_DAY_START6"] = "Ver você trabalhar cansa. Volte para as mães, doutora."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Você ficou pálido quando levantou, Tovin. Não é o quadril, é?"
texts["EP5_DAY47_DAY_END2"] = "É o quadril. E a escada. E o inverno. Boa noite, doutora."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado's baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Doutora! Ela disse que está na hora! Está na hora? Não pode estar na hora, a mala ainda está em casa!"
texts["EP5_DAY48_DAY_START2"] = "Respire, senhor Varrado. Inspire pelo nariz. Temos aqui tudo de que ela precisa."
texts["EP5_DAY48_DAY_START3"] = "Senhora Varrado, venha comigo. Doutora, você vem com a gente. Tovin, fique com a ala."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Lá vamos nós. Toalhas quentes, doutora, e um par de mãos firmes. As suas."
texts["EP5_DAY48_DAY_START5"] = "Não consigo! Não consigo... Consigo, sim. Digam para ele parar de contar em voz alta!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Aqui está ela. Uma menina, dez dedinhos nas mãos, dez nos pés, e um pulmão que parece trompete."
texts["EP5_DAY48_DAY_START7"] = "Ela é... ela é perfeita. Acho que vou sentar no chão um pouquinho."

-- After the shift: Tovin's first delivery.
texts["EP5_DAY48_DAY_END1"] = "Obrigada, doutora. Você segurou a minha mão o tempo todo. Acho que eu a esmaguei."
texts["EP5_DAY48_DAY_END2"] = "O seu primeiro parto, Merevinn. Você se saiu melhor do que eu no meu. Eu desmaiei."
texts["EP5_DAY48_DAY_END3"] = "Você desmaiou? Nunca me contou isso!"
texts["EP5_DAY48_DAY_END4"] = "A Ostrand me segurou. Não conte ao Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "Hoje vamos para casa! Instalei a cadeirinha do carro duas vezes. Depois mais uma, virada para o lado certo."
texts["EP5_DAY49_DAY_START2"] = "Queríamos agradecer, doutora. Demos a ela um segundo nome. O seu."
texts["EP5_DAY49_DAY_START3"] = "O meu? Ah... não sei o que dizer. Coitadinha, é muito nome para alguém tão pequeno."

-- After the shift: Tovin's chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, você não para de esfregar o peito. Prometa que vai mandar examinar."
texts["EP5_DAY49_DAY_END2"] = "É o ensopado do refeitório. Nada que uma noite de sono não resolva. Vá para casa, doutora."
texts["EP5_DAY49_DAY_END3"] = "Preciso contar para eles sobre a bolsa. Para todos, amanhã, antes que eu perca a coragem."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Lá está ela. Você chamou todos nós aqui, Merevinn. Até o Haskel acordou cedo."
texts["EP5_DAY50_DAY_START2"] = "Obrigada por virem. Tenho uma coisa para contar, e queria que todos vocês ouvissem ao mesmo tempo."
texts["EP5_DAY50_DAY_START3"] = "O hospital da cidade me ofereceu uma bolsa de especialização. Dois anos, na unidade de cardiologia deles."
texts["EP5_DAY50_DAY_START4"] = "Não disse sim. Mas também não disse não. Desculpem por ter escondido isso de vocês."
texts["EP5_DAY50_DAY_START5"] = "Desculpar? Você seria louca se não fosse, Merevinn. Eles não oferecem isso para qualquer um. Escolheram bem."
texts["EP5_DAY50_DAY_START6"] = "Peskel... talvez seja a coisa mais gentil que o senhor já me disse."
texts["EP5_DAY50_DAY_START7"] = "Tenho até o fim da semana para responder. Queria que vocês soubessem por mim primeiro."
texts["EP5_DAY50_DAY_START8"] = "Obrigada pela sua sinceridade, doutora Merevinn. Conversaremos depois do seu turno. Agora, todos ao trabalho."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Então você contou. Ótimo. Segredo pesa, e na minha ala você precisa das duas mãos livres."
texts["EP5_DAY50_DAY_START10"] = "Sobre a cidade, a gente conversa depois. Hoje as mães não estão nem aí para bolsas."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Pode ir na frente, Merevinn. Vou pegar o meu casaco. O Haskel vai me levar para casa hoje."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Venha rápido! O doutor Tovin caiu no corredor e não está levantando!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! Ele simplesmente caiu! Num instante estava rindo do meu cachecol, e no outro..."
texts["EP5_DAY50_DAY_END4"] = "Por favor, irmãozão, abra os olhos. Você não pode ir antes de eu ganhar uma discussão."
texts["EP5_DAY50_DAY_END5"] = "Cuidado com o gelo... Merevinn... cuidado com o..."
texts["EP5_DAY50_DAY_END6"] = "Ele está respirando! Está olhando para a gente! Não estou chorando, é o sabonete do hospital."
texts["EP5_DAY50_DAY_END7"] = "Primeiro um motorista nas bombas, agora eu. Você está fazendo disso um hábito, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Lá vêm eles! Com cuidado, sentem ele. Obrec, a cadeira!"
texts["EP5_DAY50_DAY_END9"] = "Todos vocês, aqui esperando por nós... Eu não esperava por isso."
texts["EP5_DAY50_DAY_END10"] = "Parem de me olhar assim. A cardiologia diz que eu vou viver. Principalmente por teimosia."
texts["EP5_DAY50_DAY_END11"] = "Achei que tinha perdido você, Tovin. No chão de uma ala que você me ensinou a comandar."
texts["EP5_DAY50_DAY_END12"] = "Todos nós achamos. Chorei no ombro de três pessoas hoje, e uma delas foi o senhor Norvel."
texts["EP5_DAY50_DAY_END13"] = "Meus resultados sobre o paciente: teimoso, sobrecarregado e com muita sorte na escolha da residente."
texts["EP5_DAY50_DAY_END14"] = "E assim que ele estiver forte, é meu na sala de reabilitação! Já planejei os exercícios dele!"
texts["EP5_DAY50_DAY_END15"] = "Quarenta anos empurrando carrinho aqui. Um hospital é a sua gente, doutora, e a senhora é uma de nós."
texts["EP5_DAY50_DAY_END16"] = "O que me leva a uma questão burocrática. Doutora Merevinn, a diretoria lhe oferece um cargo efetivo."
texts["EP5_DAY50_DAY_END17"] = "Um cargo efetivo... Pensei na cidade a semana inteira. E neste saguão, e em todos vocês."
texts["EP5_DAY50_DAY_END18"] = "A escolha é sua, doutora Merevinn. Seja qual for a sua decisão, a senhora nos deixa melhores do que nos encontrou."
texts["EP5_DAY50_DAY_END19"] = "Vá, se quiser ir. Mas se ficar, alguém vai ter que me obrigar a fazer os exercícios do Weylin."
texts["EP5_DAY50_DAY_END20"] = "Então eu fico. A cidade vai achar outra médica. O meu lugar é aqui."
texts["EP5_DAY50_DAY_END21"] = "Ah, querida! Venha cá! Eu sabia. Falei para o refeitório inteiro que você ia ficar."
texts["EP5_DAY50_DAY_END22"] = "Louca, então. Completamente louca. Ótimo. As minhas estantes estavam começando a se acostumar com você."
texts["EP5_DAY50_DAY_END23"] = "Bem escolhido. Como dizia o meu pai, árvore boa cresce melhor onde foi plantada."
texts["EP5_DAY50_DAY_END24"] = "Isso pede uma comemoração! Vou trazer um bolo. O irmãozão fica com o pedaço pequeno."
texts["EP5_DAY50_DAY_END25"] = "Bem-vinda à equipe, doutora Merevinn. Para valer, desta vez."
texts["EP5_DAY50_DAY_END26"] = "Obrigado por ficar, Merevinn. E pela outra coisa. A do coração."
texts["EP5_DAY50_DAY_END27"] = "Sempre que precisar, Tovin. Agora, todos vocês... ao trabalho!"
