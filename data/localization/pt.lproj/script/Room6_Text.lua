texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! Recebi o seu recado. O que aconteceu? É o Tovin?"
texts["EP5_DAY1_DAY_START2"] = "É a sala de reabilitação nova, querida. Tem alguma coisa apitando e alguém gritando."
texts["EP5_DAY1_DAY_START3"] = "E o alguém que está gritando é o doutor Tovin."
texts["EP5_DAY1_DAY_START4"] = "Mas é claro. Quinze dias fora da cama e ele já está quebrando o equipamento novo."
texts["EP5_DAY1_DAY_START5"] = "O Weylin só virou as costas por um instante para buscar as toalhas."
texts["EP5_DAY1_DAY_START6"] = "Quando ele se virou de novo, o doutor Tovin estava na esteira nova, girando o botão."
texts["EP5_DAY1_DAY_START7"] = "Até a velocidade máxima, querida, para provar que está em forma. Agora ele não alcança o botão, não larga as barras e está chamando por você."
texts["EP5_DAY1_DAY_START8"] = "E o senhor Gosswin tentou ajudar e prendeu o roupão no espaldar. Agora os dois estão presos, e a sala inteira está assistindo."
texts["EP5_DAY1_DAY_START9"] = "A culpa é minha! Deixei a trava de segurança no banco. Vou correndo na frente, doutora Merevinn, sei onde fica o interruptor vermelho grande!"
texts["EP5_DAY1_DAY_START10"] = "Vão, os dois! E Merevinn, querida, quando você tirar ele de lá, não grite com ele. Faz só quinze dias que ele saiu da cama. Se bem que, se você gritasse um pouquinho, ninguém ia te culpar."
texts["EP5_DAY1_DAY_START11"] = "Desculpe, Peskel, o nosso café vai ter que esperar. Weylin, me mostre esse interruptor! Tovin, aguente firme, estamos indo!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Desligado! Doutor Tovin, pode soltar as barras agora. Devagar. Por favor."
texts["EP5_DAY1_DAY_START13"] = "Estava tudo sob controle. Eu só estava testando a velocidade máxima. Pela ciência."
texts["EP5_DAY1_DAY_START14"] = "Você estava andando para trás, Tovin. Weylin, ajude o senhor Gosswin a sair do espaldar, e depois vamos abrir a sala direito."
texts["EP5_DAY1_DAY_START15"] = "Bem-vindos à sala de reabilitação, pessoal! Bicicletas, barras, colchonetes e eu. Vamos todo mundo se mexer!"

-- After the shift: the hall's first day.
texts["EP5_DAY1_DAY_END1"] = "Primeiro dia concluído! Ninguém caiu. Bom, ninguém caiu depois das nove."
texts["EP5_DAY1_DAY_END2"] = "Quero que fique registrado que fiz todos os exercícios. Duas vezes, porque o Weylin contou errado na primeira."
texts["EP5_DAY1_DAY_END3"] = "Eu contei certo, doutor Tovin. O senhor pulou quatro."
texts["EP5_DAY1_DAY_END4"] = "Pulou mesmo, Tovin. Eu vi. Amanhã você faz todos, e nada de máquinas sem o Weylin."
texts["EP5_DAY1_DAY_END5"] = "Sim, doutora. Você ficou muito mandona desde que decidiu ficar."
texts["EP5_DAY1_DAY_END6"] = "Alguém tem que ser. Vá descansar. É uma ordem da sua médica."
texts["EP5_DAY1_DAY_END7"] = "Doutora Merevinn, posso perguntar uma coisa? Como a senhora soube o que fazer na noite em que ele desmaiou?"
texts["EP5_DAY1_DAY_END8"] = "Eu não sabia, não de verdade. As minhas mãos lembraram o que ele me ensinou. Boa noite, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin's plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Escrevi um plano para o senhor, doutor Tovin! Doze exercícios, coloridos. Os verdes são divertidos."
texts["EP5_DAY2_DAY_START2"] = "Nenhum deles é divertido. Estou vendo a bola grande de borracha daqui."
texts["EP5_DAY2_DAY_START3"] = "A bola é para o equilíbrio! Por que a gente perde o equilíbrio depois de muito tempo na cama? Sempre quis saber."
texts["EP5_DAY2_DAY_START4"] = "Os músculos esquecem, Weylin, e o ouvido interno também. Tovin, os verdes primeiro. Por favor."
texts["EP5_DAY2_DAY_START5"] = "Por favor. Agora ela me diz por favor. Antes era eu quem dizia por favor."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Doutora Merevinn! Tirei o gesso! O Weylin disse que tenho que andar com a perna todo dia."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Olhe só para você! A ala infantil nunca mais foi a mesma depois que você saiu."
texts["EP5_DAY2_DAY_START8"] = "Aquele moço é seu avô? Ele anda mais devagar que eu. Aposto que chego na janela antes dele."
texts["EP5_DAY2_DAY_START9"] = "Aposta aceita, mocinha. Quem perder faz dez agachamentos a mais."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Ganhei! Ganhei! Ele tem que fazer dez agachamentos!"
texts["EP5_DAY2_DAY_END2"] = "Eu deixei ela ganhar. Não anote isso, Weylin. Nem pense em anotar isso."
texts["EP5_DAY2_DAY_END3"] = "Já anotei, doutor Tovin. Em verde."
texts["EP5_DAY2_DAY_END4"] = "Dez agachamentos, Tovin. Eu conto. Em voz alta."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Irmãozão! Trouxe uvas, uma toalha limpa e um espelho, para você ver como está indo bem."
texts["EP5_DAY3_DAY_START2"] = "Eu sei como estou indo. Estou suando numa bicicleta que não vai a lugar nenhum."
texts["EP5_DAY3_DAY_START3"] = "Doutor Haskel, quer experimentar uma bicicleta também? Visitante pode!"
texts["EP5_DAY3_DAY_START4"] = "Com esta calça? Bom, pela família. Não deve ser tão difícil."

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "As minhas pernas! Merevinn, não estou sentindo as pernas! Isso é normal?"
texts["EP5_DAY3_DAY_START6"] = "Totalmente normal, depois de três minutos no nível mais pesado. Weylin, abaixe isso."
texts["EP5_DAY3_DAY_START7"] = "Ha! Ai, isso dói. Não ria assim desde antes do gelo."
texts["EP5_DAY3_DAY_START8"] = "Doutora Merevinn, rir dói no peito dele? Isso é ruim? Eu devo parar o doutor Haskel?"
texts["EP5_DAY3_DAY_START9"] = "São só os músculos se recuperando, Weylin. Rir é um ótimo exercício. Deixe o Haskel nessa bicicleta."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Vim te animar, e você riu de mim a tarde inteira."
texts["EP5_DAY3_DAY_END2"] = "Você me animou, caçula. Volte na quinta. Traga a calça."
texts["EP5_DAY3_DAY_END3"] = "É a primeira vez em semanas que ouço você rir, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Não se acostume. Amanhã vou estar rabugento de novo. Tenho uma reputação a zelar."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Novidade de hoje: a prancha de equilíbrio! Você sobe, ela balança, e você não cai. Olhem só!"
texts["EP5_DAY4_DAY_START2"] = "Opa... opa! Estou bem! Estou bem. Ninguém viu nada."
texts["EP5_DAY4_DAY_START3"] = "Todo mundo viu. As mães da maternidade viram."
texts["EP5_DAY4_DAY_START4"] = "Você se machucou, Weylin? Não? Então talvez o Tovin possa mostrar como se faz."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Os exames de sangue do doutor Tovin. Fiz duas vezes, porque não confio em notícia boa."
texts["EP5_DAY4_DAY_START6"] = "E então?"
texts["EP5_DAY4_DAY_START7"] = "O coração dele está se recuperando. Mais rápido que os modos dele. Não conte que eu mesmo desci até aqui."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "Aquele era o Peskel? Aqui embaixo, longe das estantes dele? A coisa deve ser séria."
texts["EP5_DAY4_DAY_END2"] = "A coisa está boa, Tovin. Os seus exames são os melhores desde a queda."
texts["EP5_DAY4_DAY_END3"] = "Então vou tentar a prancha. Fique perto, doutora. Não tão perto. Perto o bastante."
texts["EP5_DAY4_DAY_END4"] = "Um minuto inteiro sem balançar, doutora Merevinn! Um minuto! Vou escrever na parede!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "A professora Ysalt está descendo com o senhor Norvel, querida. Arrume as toalhas, rápido!"
texts["EP5_DAY5_DAY_START2"] = "Doutora Merevinn. A diretoria quer saber se esta sala vale as bicicletas que tem."
texts["EP5_DAY5_DAY_START3"] = "Seis bicicletas, dois conjuntos de barras e uma bola de borracha. A bola não estava no meu orçamento."
texts["EP5_DAY5_DAY_START4"] = "A bola foi um presente do doutor Haskel, senhor Norvel. O senhor quer experimentar?"
texts["EP5_DAY5_DAY_START5"] = "Não quero. Continuem. Eu vou observar."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Rapaz! Fui até a janela e voltei sem o andador. Conte para a professora!"
texts["EP5_DAY5_DAY_START7"] = "Eu vi, senhor Gosswin. Muito bem."
texts["EP5_DAY5_DAY_START8"] = "O meu neto diz que eu ando feito pinguim. Um pinguim rápido, veja bem."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "A sala fica, doutora Merevinn. As bicicletas também. O senhor Norvel está satisfeito."
texts["EP5_DAY5_DAY_END2"] = "Eu não chegaria a dizer satisfeito. Mas a bola pode ficar."
texts["EP5_DAY5_DAY_END3"] = "Ele sentou na bola quando achou que ninguém estava olhando, querida. Eu vi ele quicar."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Não conte para ninguém. Bom... talvez conte para o Tovin. Ia ganhar o dia dele."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Doutora Merevinn, o doutor Tovin não quer sair da cama. Ele diz que os exercícios não servem para nada."
texts["EP5_DAY6_DAY_START2"] = "Deixe eu conversar com ele. Mantenha os outros em movimento, Weylin. Você é bom nisso."
texts["EP5_DAY6_DAY_START3"] = "Trinta anos correndo para cima e para baixo naqueles corredores. Agora não subo três degraus sem parar para descansar."
texts["EP5_DAY6_DAY_START4"] = "Três semanas atrás você nem conseguia sentar. Você me ensinou a ler um prontuário, Tovin. Leia o seu."
texts["EP5_DAY6_DAY_START5"] = "...Está subindo. Devagar. Muito bem. Me traga a bengala. E a minha dignidade, se você encontrar."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Ele está fazendo! Todos os verdes e dois dos azuis! O que quer que a senhora tenha dito, funcionou!"
texts["EP5_DAY6_DAY_START7"] = "Não comemore, rapaz. Só estou fazendo para ela parar de me olhar desse jeito."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Sobre hoje de manhã. Eu fui um paciente terrível."
texts["EP5_DAY6_DAY_END2"] = "Foi. Você sempre é. Amanhã, tente ser um pouquinho menos terrível."
texts["EP5_DAY6_DAY_END3"] = "Você fala igual a mim. Não sei se eu gosto disso."
texts["EP5_DAY6_DAY_END4"] = "Gosta. Só não quer admitir."

-- Day 7: room6_7
-- Before the shift: Ilsed's latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Ficou sabendo, querida? Viram o Weylin comprando flores. Dois dias seguidos!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, nem tudo é romance. Vai ver ele só gosta de flores."
texts["EP5_DAY7_DAY_START3"] = "São para a sala! Plantas ajudam as pessoas a sarar, eu li. É verdade, doutora Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Mal não faz. Coloque onde os pacientes possam ver, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Olhe, doutora Merevinn! Sem muletas! E eu sei pular num pé só também. Olhe só!"
texts["EP5_DAY7_DAY_START6"] = "Cuidado, mocinha. Pular num pé só é nível avançado. Eu ainda estou no andar."
texts["EP5_DAY7_DAY_START7"] = "Eu te ensino. É assim. Não, assim! Você está fazendo errado."

-- After the shift: Pirra's last day.
texts["EP5_DAY7_DAY_END1"] = "Está bem, um buquê era para a moça do refeitório. Não conte para a enfermeira Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, a Ilsed já sabia antes de você."
texts["EP5_DAY7_DAY_END3"] = "É o meu último dia. Amanhã eu volto para a escola. Você vai lembrar de mim, vovô doutor?"
texts["EP5_DAY7_DAY_END4"] = "Ninguém esquece quem ganhou dele na corrida até a janela. Pode ir. Andando, não pulando."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Bom dia, doutora. Os meus joelhos me contam o tempo que vai fazer, e hoje mandaram eu descer até aqui."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Pegue a bicicleta do lado do doutor Tovin! Vocês podem apostar corrida!"
texts["EP5_DAY8_DAY_START3"] = "Devagar se vai ao longe, rapaz. A carroça velha chega. A rápida perde uma roda."
texts["EP5_DAY8_DAY_START4"] = "Obrec, você diz isso desde que eu comecei a trabalhar aqui."
texts["EP5_DAY8_DAY_START5"] = "E tenho razão desde que a senhora começou a trabalhar aqui, doutora."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Não consigo levantar o pé por cima desse degrau, doutor. Estou velho demais para degraus."
texts["EP5_DAY8_DAY_START7"] = "Bobagem. Olhe para mim. Primeiro a bengala, depois a perna boa, depois a outra. Agora o senhor."
texts["EP5_DAY8_DAY_START8"] = "Consegui! O doutor velho me mostrou, e eu consegui!"

-- After the shift: Weylin's secret.
texts["EP5_DAY8_DAY_END1"] = "Você estava ensinando de novo hoje, Tovin. Eu vi você com o senhor Gosswin."
texts["EP5_DAY8_DAY_END2"] = "Estava? Velhos hábitos. Foi bom. Pareceu trabalho."
texts["EP5_DAY8_DAY_END3"] = "Médico que ensina é médico que está sarando. A minha mãe dizia isso, e ela esfregava estes chãos."
texts["EP5_DAY8_DAY_END4"] = "Doutora Merevinn, posso contar um segredo? Ele treina sem a bengala quando acha que não tem ninguém aqui."

-- Day 9: room6_9
-- Before the shift: Tovin's secret walks.
texts["EP5_DAY9_DAY_START1"] = "O Weylin me contou. Você anda sem a bengala, Tovin. Escondido."
texts["EP5_DAY9_DAY_START2"] = "Aquele rapaz não consegue guardar nada. Sim. Dez passos, depois vinte. Ontem, a sala de ponta a ponta."
texts["EP5_DAY9_DAY_START3"] = "De ponta a ponta? Por que você não me contou?"
texts["EP5_DAY9_DAY_START4"] = "Porque eu queria andar até você e fazer uma surpresa. Agora você estragou tudo."
texts["EP5_DAY9_DAY_START5"] = "Então não vamos estragar para mais ninguém. Amanhã, depois do turno, na frente de todos."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Uma surpresa? Amanhã? Deixe o bolo comigo, querida. E as bandeirinhas."
texts["EP5_DAY9_DAY_START7"] = "Vou trazer flores. Das grandes. E vou me esforçar muito para não chorar. Não vou conseguir."
texts["EP5_DAY9_DAY_START8"] = "Estou tão nervoso que podia cair da prancha de equilíbrio. De novo."
texts["EP5_DAY9_DAY_START9"] = "Então amanhã eu tenho que fazer cara de espanto? Estou treinando a expressão no laboratório."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Mais um treino, Weylin. A sala inteira, ida e volta. Não me ajude."
texts["EP5_DAY9_DAY_END2"] = "Não vou ajudar. Só vou andar do seu lado. Bem pertinho. Com os braços abertos."
texts["EP5_DAY9_DAY_END3"] = "Ele conseguiu, Weylin. Ida e volta, e nem uma vez olhou para baixo."
texts["EP5_DAY9_DAY_END4"] = "Claro que não. Eu estava olhando para a porta. Amanhã o hospital inteiro vai passar por ela."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Bandeirinhas penduradas, bolo na mesa, e todo mundo se comportando direitinho! Bom, quase todo mundo."
texts["EP5_DAY10_DAY_START2"] = "Eu me comporto quando terminar os meus exercícios. Os últimos, Weylin. Que valham a pena."
texts["EP5_DAY10_DAY_START3"] = "Um dia normal, pessoal. Os pacientes primeiro, a surpresa depois. Vamos começar."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Doutora, ontem eu fui a pé até o ponto de ônibus e voltei. A minha esposa chorou. Depois me fez ir de novo."
texts["EP5_DAY10_DAY_START5"] = "Que maravilha, senhor Gosswin. Continue assim, um pouco mais longe a cada semana."
texts["EP5_DAY10_DAY_START6"] = "Estão todos vindo, querida. Até a professora Ysalt. E ela está usando um broche. Um broche!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "O último paciente já foi para casa. Portas fechadas? Todo mundo aqui? Doutor Tovin, quando o senhor quiser."
texts["EP5_DAY10_DAY_END2"] = "Estão todos aqui? Peskel, largue essa amostra e venha ficar do lado do Haskel."
texts["EP5_DAY10_DAY_END3"] = "Eu trouxe caso isto demorasse. Agora vejo que foi um erro."
texts["EP5_DAY10_DAY_END4"] = "Psiu! Ele está levantando! Ai, já estou chorando, e ele nem deu um passo."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Segure a minha bengala, por favor. Não vou precisar dela."
texts["EP5_DAY10_DAY_END6"] = "Tem certeza? Estou bem aqui, Tovin. Não vou deixar você cair."
texts["EP5_DAY10_DAY_END7"] = "Você nunca deixou. É justamente isso. Agora, para trás. Mais. Até a porta."
texts["EP5_DAY10_DAY_END8"] = "Pé esquerdo... pé direito... Não olhe para baixo, doutor Tovin, olhe para ela!"
texts["EP5_DAY10_DAY_END9"] = "Firme feito relógio antigo. Lá vai ele."
texts["EP5_DAY10_DAY_END10"] = "Já vi bebês darem os primeiros passos com menos drama, Tovin. Mas poucos com mais coragem."
texts["EP5_DAY10_DAY_END11"] = "Metade do caminho. Esta sala é mais comprida do que parece. Quem fez ela tão comprida?"
texts["EP5_DAY10_DAY_END12"] = "A diretoria, doutor Tovin. Estava no orçamento. Continue andando."
texts["EP5_DAY10_DAY_END13"] = "Com calma, doutor Tovin. Não tenha pressa. Temos a noite inteira."
texts["EP5_DAY10_DAY_END14"] = "Mais dez passos. Nove. Você está conseguindo. Oito..."
texts["EP5_DAY10_DAY_END15"] = "Não conte por mim, doutora. Eu ainda sei contar. Sete, seis, cinco..."
texts["EP5_DAY10_DAY_END16"] = "Quatro, três, dois..."
texts["EP5_DAY10_DAY_END17"] = "Um! Ah, ele chegou! Ele chegou, querida!"
texts["EP5_DAY10_DAY_END18"] = "A sala inteira, e nem uma balançada. Dê a minha bengala para o Weylin, Merevinn. Para o próximo velho teimoso."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Você andou. Você andou de verdade."
texts["EP5_DAY10_DAY_END20"] = "Irmãozão! Venha cá! Não, deixa que eu vou até você. Você já andou bastante por hoje."
texts["EP5_DAY10_DAY_END21"] = "Para constar, eu nunca duvidei. Só fiz umas anotações caso estivesse errado."
texts["EP5_DAY10_DAY_END22"] = "Doutor Tovin. Quando o senhor estiver pronto, e nem um dia antes, a sua ala vai estar esperando."
texts["EP5_DAY10_DAY_END23"] = "Obrigado, professora. Eu vou voltar. Mais devagar que antes, e mais cedo do que a Merevinn gostaria."
texts["EP5_DAY10_DAY_END24"] = "Os formulários do seu retorno já estão prontos. Só onze páginas."
texts["EP5_DAY10_DAY_END25"] = "O questionário de novo não! Alguém esconda a caneta desse homem."
texts["EP5_DAY10_DAY_END26"] = "Um dia bom, este. Não importa como a gente cai, importa como a gente levanta."
texts["EP5_DAY10_DAY_END27"] = "Bolo para todo mundo. Weylin, largue essa faca antes que você se machuque."
texts["EP5_DAY10_DAY_END28"] = "Doutora Merevinn, só mais uma pergunta? A senhora acha que vai ficar aqui para sempre?"
texts["EP5_DAY10_DAY_END29"] = "Acho que sim, Weylin. Parei aqui numa noite de chuva para abastecer, e encontrei todos vocês."
texts["EP5_DAY10_DAY_END30"] = "Ela viu um homem caído perto das bombas e parou, quando podia ter seguido viagem. Ali eu soube que ela era médica."
texts["EP5_DAY10_DAY_END31"] = "Parem, parem, não consigo mais chorar, acabaram os meus lenços!"
texts["EP5_DAY10_DAY_END32"] = "Pegue o meu. É estéril. Não conte a ninguém que eu ando com um de reserva."
texts["EP5_DAY10_DAY_END33"] = "Um brinde, então. Ao doutor Tovin, de novo sobre os próprios pés, e à doutora Merevinn, que ficou."
texts["EP5_DAY10_DAY_END34"] = "Ao doutor Tovin e à Merevinn! E ao resto de nós, por aguentar os dois."
texts["EP5_DAY10_DAY_END35"] = "Obrigado, Merevinn. Pelas bombas, pelas alas, pelo chão do corredor. Por tudo."
texts["EP5_DAY10_DAY_END36"] = "Obrigada, Tovin. Você me encontrou numa noite de chuva, e eu encontrei o meu lugar. Agora, quem quer bolo?"
