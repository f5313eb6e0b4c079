texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "A partir de hoje, a ala de diagnóstico está aberta: exames, raios X e laboratório sob o mesmo teto."
texts["EP2_DAY11_DAY_START2"] = "E quem vai fazer o trabalho, professora? Meu laboratório implora por mais um par de mãos há meses."
texts["EP2_DAY11_DAY_START3"] = "E as minhas macas de raio X novas? Não posso estar em duas salas ao mesmo tempo, professora!"
texts["EP2_DAY11_DAY_START4"] = "A doutora Merevinn começa na ala hoje de manhã. Ela vai ter toda a ajuda de que precisar."
texts["EP2_DAY11_DAY_START5"] = "Então ela pode começar buscando as minhas amostras. Tenho certeza de que vai adorar."
texts["EP2_DAY11_DAY_START6"] = "Doutor Peskel. A doutora Merevinn não é garota de recados de ninguém. Agora, todos ao trabalho."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Então você é a médica nova. Bem-vinda ao meu laboratório. Não toque em nada nas estantes da esquerda."
texts["EP2_DAY11_DAY_START8"] = "Bom dia, doutor Peskel. O que tem nas estantes da esquerda?"
texts["EP2_DAY11_DAY_START9"] = "Tudo o que importa. Aqui os pacientes são examinados, as amostras são analisadas e os remédios são preparados."
texts["EP2_DAY11_DAY_START10"] = "Então eu examino, e o senhor faz o resto. Acho que vamos nos dar bem."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, querida! Venha ver: duas macas de raio X novinhas em folha, e quem cuida delas sou eu."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! Achei que você ia ficar na ala de pesquisa."
texts["EP2_DAY11_DAY_START13"] = "A professora me mandou para ficar de olho em você. E nele."
texts["EP2_DAY11_DAY_START14"] = "Eu ouvi isso. As chapas são tiradas nas macas, as amostras vêm para mim e ninguém mexe nas minhas etiquetas."
texts["EP2_DAY11_DAY_START15"] = "Mesas de exame, macas de raio X, laboratório. Certo. Podem mandar o primeiro paciente!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Quarenta amostras, e nenhuma etiqueta borrada. Não estou... descontente."
texts["EP2_DAY11_DAY_END2"] = "Isso foi um elogio, doutor Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Foi uma observação. Não vá emoldurar."
texts["EP2_DAY11_DAY_END4"] = "É a coisa mais gentil que ele diz a alguém desde que o microscópio velho se aposentou."
texts["EP2_DAY11_DAY_END5"] = "Então eu aceito. Amanhã no mesmo horário, doutor Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Sete em ponto. E traga a sua própria caneta. A minha você não vai pegar emprestada."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Quem mudou a minha estante azul de lugar? A estante azul mora perto da janela. Ela sempre morou perto da janela."
texts["EP2_DAY12_DAY_START2"] = "Fui eu. O sol estava esquentando as amostras, então eu as coloquei na sombra."
texts["EP2_DAY12_DAY_START3"] = "O sol. Estava esquentando. As minhas amostras."
texts["EP2_DAY12_DAY_START4"] = "Ele está contando até dez, querida. Ele faz isso em vez de dizer que você tem razão."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Coloquei a estante azul na sombra. Para sempre. Por motivos particulares."
texts["EP2_DAY12_DAY_END2"] = "Claro, doutor Peskel. Motivos muito sábios."
texts["EP2_DAY12_DAY_END3"] = "Ouvi dizer que você anda reorganizando o laboratório do Peskel, Merevinn. Que coragem."
texts["EP2_DAY12_DAY_END4"] = "Uma estante, Tovin. Não sou louca. Como está a ala de pesquisa sem mim?"
texts["EP2_DAY12_DAY_END5"] = "Quieta. Quieta demais. A senhora Tessaly perguntou para onde tinha ido a doutora dela, e me olhou feio."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Na maca dois tem um paciente que não quer deitar. O senhor Dorrin acha que o raio X morde."
texts["EP2_DAY13_DAY_START2"] = "Eu dirijo caminhão, doutora. Confio em motor. Essa coisa aí nem volante tem."
texts["EP2_DAY13_DAY_START3"] = "Ela tira uma foto só, senhor Dorrin, num piscar de olhos. Vou estar bem ali, atrás da tela."
texts["EP2_DAY13_DAY_START4"] = "Num piscar de olhos. Está bem, então. Mas as botas eu não tiro."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "O pulso do senhor Dorrin só está torcido. Ele apertou a minha mão com tanta força que talvez eu é que precise de um raio X."
texts["EP2_DAY13_DAY_END2"] = "E ele perguntou se a maca vem em vermelho. Para combinar com o caminhão."
texts["EP2_DAY13_DAY_END3"] = "Nada nesta ala vem em vermelho. Num laboratório, vermelho quer dizer que algo foi derramado."
texts["EP2_DAY13_DAY_END4"] = "Anotado: nada de vermelho. Estou escrevendo todas as suas regras num caderninho, doutor Peskel."
texts["EP2_DAY13_DAY_END5"] = "Ótimo. Regra número um: ninguém mexe no meu caderninho também."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "O pequeno Kesby não quer tomar o remédio. Diz que tem gosto de meia velha."
texts["EP2_DAY14_DAY_START2"] = "Todo remédio tem gosto de meia velha. É assim que se sabe que funciona."
texts["EP2_DAY14_DAY_START3"] = "Ele tem sete anos, doutor Peskel. O senhor não podia deixar o gosto um pouco melhor?"
texts["EP2_DAY14_DAY_START4"] = "Sou um cientista, enfermeira Ilsed, não uma loja de doces. Mande o próximo paciente."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Tem gosto de morango! O doutor da cara brava fez só para mim."
texts["EP2_DAY14_DAY_END2"] = "Doutor Peskel, o senhor ficou depois do horário para fazer xarope de morango para um menininho?"
texts["EP2_DAY14_DAY_END3"] = "Eu estava testando uma fórmula. O menino por acaso estava por perto. Não conte a ninguém."
texts["EP2_DAY14_DAY_END4"] = "Tarde demais, querida. Já contei para todo mundo, e a cozinha quer a receita."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Festa dos funcionários hoje à noite, aqui na ala, depois do último paciente! O Fennick vai trazer as luzes dele."
texts["EP2_DAY15_DAY_START2"] = "Fennick? O senhor Fennick que estava na maca um no mês passado?"
texts["EP2_DAY15_DAY_START3"] = "Ele mesmo. Nós consertamos o quadril dele, e desde então ele anima as nossas festas de graça."
texts["EP2_DAY15_DAY_START4"] = "Se uma única serpentina chegar perto das minhas estantes, a festa acabou. Digo isso com carinho."
texts["EP2_DAY15_DAY_START5"] = "É a primeira vez que ouço o senhor dizer a palavra carinho, doutor Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! A festa precisa de uma dançarina, e hoje é você."
texts["EP2_DAY15_DAY_END2"] = "Eu? Mal consigo acompanhar o bipe do raio X."
texts["EP2_DAY15_DAY_END3"] = "Olhe para a pista. Quando uma fileira acender, pise nos quadrados na ordem em que brilharem!"
texts["EP2_DAY15_DAY_END4"] = "Lindo! Olhos na próxima fileira."
texts["EP2_DAY15_DAY_END5"] = "Isso! Você leva jeito!"
texts["EP2_DAY15_DAY_END6"] = "Meus pés estão doendo, mas faz meses que eu não ria assim."
texts["EP2_DAY15_DAY_END7"] = "E agora, quem é o próximo? Doutor Peskel, eu vi o seu pé batendo no ritmo!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Doutor Peskel, esta ala usou quatrocentos tubos de ensaio no mês passado. Quatrocentos."
texts["EP2_DAY16_DAY_START2"] = "E vai usar quinhentos este mês, senhor Norvel. Os pacientes insistem em ter sangue."
texts["EP2_DAY16_DAY_START3"] = "Doutora Merevinn, talvez a senhora possa ajudar o doutor Peskel a ser um pouco mais econômico."
texts["EP2_DAY16_DAY_START4"] = "Vou fazer o que puder, senhor Norvel. Mas não vou racionar o sangue de ninguém."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "Achei uma caixa de tubos de ensaio no porão. Mil e duzentos, mais velhos do que eu."
texts["EP2_DAY16_DAY_END2"] = "Vidro não estraga. Doutora, você salvou o meu orçamento, e talvez o meu humor."
texts["EP2_DAY16_DAY_END3"] = "Mil e duzentos tubos sem custo algum. Vou mencionar isso no meu relatório."
texts["EP2_DAY16_DAY_END4"] = "Isso é um baita elogio, querida. Ele menciona pouquíssimas coisas nos relatórios."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Macas lotadas hoje. Meia cidade escorregou na escadaria congelada do mercado."
texts["EP2_DAY17_DAY_START2"] = "Então vamos ler muitas chapas. Doutor Peskel, o negatoscópio já esquentou?"
texts["EP2_DAY17_DAY_START3"] = "O negatoscópio é velho, temperamental e insubstituível. Mais ou menos como eu."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "O negatoscópio está piscando! Não consigo distinguir um osso de uma sombra nessas chapas."
texts["EP2_DAY17_DAY_START5"] = "Dê um tapinha no canto esquerdo, depois confira a tomada. Com firmeza. Ele responde à firmeza."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Você consertou sem bater nele. Eu bato nele há onze anos."
texts["EP2_DAY17_DAY_END2"] = "A tomada estava frouxa. Só precisava encaixar de novo."
texts["EP2_DAY17_DAY_END3"] = "Onze anos, doutor Peskel! Vou contar para todo mundo na hora do chá."
texts["EP2_DAY17_DAY_END4"] = "Enfermeira Ilsed, se a senhora tem apreço pelas suas macas de raio X, não vai contar nada na hora do chá."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Esta amostra diz senhora Elbet, leito quatro. A senhora Elbet foi para casa na terça."
texts["EP2_DAY18_DAY_START2"] = "Ah, não. É do leito cinco, escrevi o nome errado. Vou colher outra agora mesmo."
texts["EP2_DAY18_DAY_START3"] = "Faça isso. E da próxima vez, leia o nome duas vezes. Acho que alguém já lhe ensinou isso."
texts["EP2_DAY18_DAY_START4"] = "O Tovin, no meu segundo dia. Desculpe. Não vai acontecer de novo."
texts["EP2_DAY18_DAY_START5"] = "Todo mundo faz isso uma vez. Eu fiz duas. Não conte à enfermeira."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Doutora, querida! Voltei com biscoitos para aquele moço tão inteligente do laboratório."
texts["EP2_DAY18_DAY_END2"] = "Não sou moço de ninguém no laboratório. Mas aceito os biscoitos. Pela ciência."
texts["EP2_DAY18_DAY_END3"] = "O senhor está sorrindo, doutor Peskel."
texts["EP2_DAY18_DAY_END4"] = "É a luz. O negatoscópio está claríssimo desde que você o consertou."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Doutor Peskel, doutora Merevinn. Esta ala atendeu mais pacientes do que qualquer outra este mês."
texts["EP2_DAY19_DAY_START2"] = "Obrigado, professora. A maior parte do mérito é do laboratório, naturalmente."
texts["EP2_DAY19_DAY_START3"] = "Naturalmente. E o resto?"
texts["EP2_DAY19_DAY_START4"] = "O resto é da Merevinn. Ela é rápida, é cuidadosa e deixa as minhas estantes em paz."
texts["EP2_DAY19_DAY_START5"] = "Ele me chamou de Merevinn. Ilsed, você ouviu? Ele me chamou de Merevinn!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Ouvi, querida. A ala inteira ouviu. O senhor Dorrin aplaudiu da maca dois."
texts["EP2_DAY19_DAY_END2"] = "Foi um deslize. Amanhã você volta a ser a médica nova."
texts["EP2_DAY19_DAY_END3"] = "Claro, doutor Peskel. Boa noite, doutor Peskel. Até amanhã, doutor Peskel."
texts["EP2_DAY19_DAY_END4"] = "O Peskel disse o seu nome? Trabalho aqui há vinte anos e ele ainda me chama de “o alto”."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Último turno da temporada! Merevinn, o que tem nessa sacola grande debaixo da sua mesa?"
texts["EP2_DAY20_DAY_START2"] = "Nada! Pacientes, Ilsed. Muitos pacientes. Olhe, lá vem um."
texts["EP2_DAY20_DAY_START3"] = "Se essa sacola tiver qualquer coisa grudenta, ela fica a um metro das minhas estantes."
texts["EP2_DAY20_DAY_START4"] = "Nada grudento, doutor Peskel. Bom, quase nada."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Esperem, ninguém vai embora ainda! Trouxe uma coisa para cada um de vocês."
texts["EP2_DAY20_DAY_END2"] = "Presentes? No meu laboratório? Se tiver purpurina no meio, eu vou embora."
texts["EP2_DAY20_DAY_END3"] = "Nada de purpurina, prometo. Vocês fizeram esta ala parecer a minha casa. Deixem eu agradecer a cada um."
texts["EP2_DAY20_DAY_END4"] = "Um cachecol! Agora a corrente de ar do meu laboratório pode fazer o que quiser."
texts["EP2_DAY20_DAY_END5"] = "Uma caneca só minha, depois de quarenta anos. Caneca boa, noite curta."
texts["EP2_DAY20_DAY_END6"] = "Um livro. Obrigada, doutora Merevinn. Vou ler no trem."
texts["EP2_DAY20_DAY_END7"] = "Uma planta, para mim? Vou mantê-la viva, prometo! De quanto em quanto tempo ela bebe?"
texts["EP2_DAY20_DAY_END8"] = "Meu chá favorito! Você repara mesmo em tudo, querida."
texts["EP2_DAY20_DAY_END9"] = "Obrigada a todos vocês por uma temporada que eu não vou esquecer."
texts["EP2_DAY20_DAY_END10"] = "Não, Merevinn, obrigado a você. Agora vá para casa, antes que eu arranje uma amostra para você buscar."
