texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Olá? Tem alguém aí? Preciso de ajuda aqui!"
texts["INTRO_SCENE_START2"] = "Você, no carro! Desligue o motor e venha rápido, por favor!"
texts["INTRO_SCENE_START3"] = "Graças a Deus. Sou o doutor Tovin, do hospital. Este homem desmaiou perto da bomba."
texts["INTRO_SCENE_START4"] = "Eu sou Merevinn. Só parei para abastecer, mas também sou médica, recém-formada. O que eu posso fazer?"
texts["INTRO_SCENE_START5"] = "Uma médica! Então pegue a minha maleta, ali perto do meio-fio. Rápido, e cuidado com as poças!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Ah, não, o fecho quebrou! Caiu tudo na chuva."
texts["INTRO_SCENE_START8"] = "Esqueça a bagunça. Traga o que eu pedir, uma coisa de cada vez."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "Isso é tudo. O pulso dele está estável agora, mas ele está gelado até os ossos."
texts["INTRO_SCENE_START10"] = "Não podemos deixá-lo caído aqui fora, nesta chuva."
texts["INTRO_SCENE_START11"] = "Não. A loja está quentinha e a ambulância está a caminho. Vamos carregá-lo para dentro."
texts["INTRO_SCENE_START12"] = "Me diga o que fazer."
texts["INTRO_SCENE_START13"] = "Você pega as pernas, eu pego os ombros. Dobre os joelhos, não as costas."
texts["INTRO_SCENE_START14"] = "Quando eu disser LEVANTA, nós dois ficamos de pé juntos. Nem um segundo antes."
texts["INTRO_SCENE_START15"] = "Três..."
texts["INTRO_SCENE_START16"] = "Dois..."
texts["INTRO_SCENE_START17"] = "Um..."
texts["INTRO_SCENE_START18"] = "LEVANTA"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Peguei! Ele é mais pesado do que parece."
texts["INTRO_SCENE_START20"] = "Firme agora. Passos curtos, até a porta da loja."
texts["INTRO_SCENE_START21"] = "A porta está fechada e estou com as mãos ocupadas. Você dá o sinal: no EMPURRA, encoste o ombro nela."
texts["INTRO_SCENE_START22"] = "EMPURRA"
texts["INTRO_SCENE_START23"] = "Entramos. No banco, com cuidado. Olhe, ele está voltando a si."
texts["INTRO_SCENE_START24"] = "Minhas mãos não param de tremer. É sempre assim?"
texts["INTRO_SCENE_START25"] = "Só nas noites boas. Você manteve a cabeça no lugar, Merevinn. Precisamos de médicos assim."
texts["INTRO_SCENE_START26"] = "Doutor Tovin, o senhor está me oferecendo um emprego?"
texts["INTRO_SCENE_START27"] = "A ala de pesquisa, amanhã às nove. Antes, durma e pense no assunto."
texts["INTRO_SCENE_START28"] = "Vou dormir e pensar. Mas é bom o senhor deixar a chaleira no fogo para as nove."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! Você veio. E já de jaleco branco, pelo que vejo."
texts["INTRO_LEVEL1_START2"] = "Obrigada por ontem à noite, doutor Tovin. Minha resposta é sim, se o senhor ainda me quiser."
texts["INTRO_LEVEL1_START3"] = "Contei à professora Ysalt ao amanhecer. E o nosso motorista foi para casa só com um resfriado."
texts["INTRO_LEVEL1_START4"] = "Então. Está pronta para o seu primeiro dia na ala de pesquisa?"
texts["INTRO_LEVEL1_START5"] = "Ótimo. Seu mês de experiência começa hoje. Ilsed, nossa enfermeira-chefe, vai manter você longe de encrenca."
texts["INTRO_LEVEL1_START6"] = "Por aqui. E não se deixe enganar pelo saguão: é o lugar mais tranquilo do prédio."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "A ala de pesquisa: quatro mesas, duas macas e nunca horas suficientes no dia."
texts["EP1_DAY1_DAY_START2"] = "Todo mundo está me olhando como se eu soubesse o que estou fazendo."
texts["EP1_DAY1_DAY_START3"] = "Deixe olharem. Cumprimente cada paciente, leia o prontuário e mande para onde o prontuário disser."
texts["EP1_DAY1_DAY_START4"] = "Você deve ser a médica nova! Eu sou a Ilsed, enfermeira-chefe. O chá é às dez, a fofoca é o dia inteiro."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Muito prazer. Aceito o chá agora e a fofoca depois."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Bom, querida, ninguém saiu pior do que entrou. Para mim, isso é um bom primeiro dia."
texts["EP1_DAY1_DAY_END2"] = "Mandei um homem com o pulso torcido tirar uma soneca numa maca. Duas vezes."
texts["EP1_DAY1_DAY_END3"] = "E ele descansou como não descansava a semana toda. Da próxima vez, mande-o para uma mesa."
texts["EP1_DAY1_DAY_END4"] = "Anotado, doutor Tovin. Mesas para pulsos, macas para sonecas."
texts["EP1_DAY1_DAY_END5"] = "Vá para casa, Merevinn. Durma. Abrimos de novo às sete."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Ficou sabendo? O doutor Tovin dormiu no consultório de novo. Terceira vez este mês."
texts["EP1_DAY2_DAY_START2"] = "Ele não tem casa, não?"
texts["EP1_DAY2_DAY_START3"] = "Um apartamento, um gato e uma chaleira, dizem. Ele vê mais a gente do que qualquer um deles."
texts["EP1_DAY2_DAY_START4"] = "Se as duas já terminaram com a minha vida particular, a sala de espera está cheia."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Hoje eu troquei dois prontuários. O senhor Gosswin quase recebeu o curativo do senhor Ulvane."
texts["EP1_DAY2_DAY_END2"] = "Quase é a palavra que importa. O que você fez?"
texts["EP1_DAY2_DAY_END3"] = "Li os dois nomes duas vezes e pedi desculpas aos dois. O senhor Gosswin deu risada."
texts["EP1_DAY2_DAY_END4"] = "Então você aprendeu a primeira regra desta ala: leia o nome duas vezes, trate uma só."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Escondam os biscoitos de reserva, o senhor Norvel está fazendo a ronda com a prancheta."
texts["EP1_DAY3_DAY_START2"] = "Bom dia. Doutora Merevinn, presumo? Norvel, administrador. Leitos, orçamentos e formulários."
texts["EP1_DAY3_DAY_START3"] = "Bom dia, senhor Norvel. Já preenchi alguma coisa errado?"
texts["EP1_DAY3_DAY_START4"] = "Ainda não. Mas o seu mês de experiência termina no seu décimo dia, e eu mesmo vou observar esse turno."
texts["EP1_DAY3_DAY_START5"] = "Não deixe que ele a preocupe. Ele conta os clipes também, e eles nunca o decepcionaram."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Dez dias para provar o meu valor. Mas o que é que ele observa, afinal?"
texts["EP1_DAY3_DAY_END2"] = "Pacientes atendidos, pacientes satisfeitos e formulários a caneta, não a lápis. Principalmente os formulários."
texts["EP1_DAY3_DAY_END3"] = "Ele é mais mole do que parece, querida. Chorou na festa de despedida das enfermeiras na primavera passada."
texts["EP1_DAY3_DAY_END4"] = "Então vou comprar uma caneta de tinta de verdade. Duas canetas."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Manhã corrida. A senhora Tessaly voltou, e tem opiniões sobre a nossa sala de espera."
texts["EP1_DAY4_DAY_START2"] = "Mocinha, a sua placa diz “Sala do Paciente”. Eu conto mais de um paciente lá dentro."
texts["EP1_DAY4_DAY_START3"] = "Vou falar com quem fez a placa, senhora Tessaly. Agora, sobre essa sua tosse..."
texts["EP1_DAY4_DAY_START4"] = "Não é tosse, doutora. É um pigarro que já dura três semanas."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "A senhora Tessaly me deu uma estrelinha dourada. Uma estrelinha dourada de verdade, tirada da bolsa."
texts["EP1_DAY4_DAY_END2"] = "Ela foi professora do doutor Tovin na escola. Ele ainda se senta direitinho quando ela entra."
texts["EP1_DAY4_DAY_END3"] = "Ela me deixou de castigo por chegar atrasado. Nunca mais me atrasei desde então."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Doutor Tovin, o senhor está com a gravata de ontem. Chegou a ir para casa?"
texts["EP1_DAY5_DAY_START2"] = "Cheguei até o estacionamento. Aí o plantão da noite ligou. Café, por favor, não perguntas."
texts["EP1_DAY5_DAY_START3"] = "Deixei um cobertor no consultório dele. Ele vai fingir que nunca viu."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Hoje você cuidou das mesas sozinha por uma hora. Eu só fiquei olhando."
texts["EP1_DAY5_DAY_END2"] = "O senhor estava dormindo na poltrona perto da janela. Medi o seu pulso duas vezes."
texts["EP1_DAY5_DAY_END3"] = "Eu estava descansando os olhos. Os olhos de um médico precisam de mais descanso que os pés."
texts["EP1_DAY5_DAY_END4"] = "Então descanse-os em casa hoje à noite. Ordens médicas, da médica nova."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Boato do dia: o doutor Tovin tem um irmão mais novo que conserta o nariz de atores."
texts["EP1_DAY6_DAY_START2"] = "Sério? Ele nunca disse uma palavra sobre a família."
texts["EP1_DAY6_DAY_START3"] = "Porque o meu irmão fala pelos dois. Os pacientes, doutora. Agora."
texts["EP1_DAY6_DAY_START4"] = "Isso é um sim, querida. Ele só fica vermelho desse jeito quando é verdade."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "O senhor Gosswin quer voltar para casa e para as vacas dele. Eu disse mais uma noite."
texts["EP1_DAY6_DAY_END2"] = "Mais uma noite, ela diz! Minhas vacas vão esquecer a minha cara."
texts["EP1_DAY6_DAY_END3"] = "As vacas podem esperar. A pressão dele, não. Você decidiu bem, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "É a primeira vez que o senhor me diz isso."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Dia de amostras. O laboratório quer todos os tubos centrifugados e etiquetados antes do meio-dia."
texts["EP1_DAY7_DAY_START2"] = "Etiquetei cada tubo duas vezes. Nome, data, leito. Estou aprendendo."
texts["EP1_DAY7_DAY_START3"] = "Cuidado com a centrífuga, querida. Ela está rosnando feito cachorro velho a semana inteira."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Ali, escutem! Ela parou de vez, com seis amostras ainda dentro!"
texts["EP1_DAY7_DAY_START5"] = "Tire a tampa, verifique a correia e faça-a girar de novo. Os pacientes não podem esperar uma nova."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Uma correia frouxa e um papel de biscoito. Nunca tive tanto orgulho de uma chave de fenda."
texts["EP1_DAY7_DAY_END2"] = "Consertar é metade do trabalho nesta ala. O orçamento nunca cobre a outra metade."
texts["EP1_DAY7_DAY_END3"] = "Que o senhor Norvel não escute isso, senão ele a põe para consertar a caldeira também."
texts["EP1_DAY7_DAY_END4"] = "Só se ele assinar o meu relatório a caneta."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "O padeiro da rua do Moinho trouxe pãezinhos para a ala inteira. O senhor Bramo, que amor."
texts["EP1_DAY8_DAY_START2"] = "Ele teve uma tontura na padaria semana passada. Pedi que viesse fazer uns exames."
texts["EP1_DAY8_DAY_START3"] = "Ele parecia bem hoje de manhã. Pálido, talvez. Enfarinhado, com certeza."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "A lâmpada do microscópio apagou, bem no meio de um hemograma!"
texts["EP1_DAY8_DAY_START5"] = "Tem uma lâmpada reserva na segunda gaveta. Troque, e cuidado com os dedos, ela está quente."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Os exames do senhor Bramo chegaram. Nada claro, e eu não gosto disso. Fique de olho nele."
texts["EP1_DAY8_DAY_END2"] = "Vou escrever no quadro: se o senhor Bramo sentir tontura, chamem um médico na hora."
texts["EP1_DAY8_DAY_END3"] = "E a senhora Bramo diz que, se a gente curar o marido dela, vai ter bolo para a ala durante um ano."
texts["EP1_DAY8_DAY_END4"] = "Então é bom sermos bons no que fazemos. Boa noite, vocês duas."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "O senhor Norvel vai observar o meu turno amanhã. Li minhas anotações quatro vezes e continuo enjoada."
texts["EP1_DAY9_DAY_START2"] = "Coma alguma coisa, querida. Ninguém nunca passou em nada de estômago vazio."
texts["EP1_DAY9_DAY_START3"] = "Ele não dá nota para anotações. Ele observa como você trata as pessoas. E isso você faz bem."
texts["EP1_DAY9_DAY_START4"] = "Então por que as minhas mãos não ficam paradas?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Suas mãos também tremiam naquela noite de chuva, e mesmo assim você carregou um homem para dentro."
texts["EP1_DAY9_DAY_END2"] = "Eu tinha esquecido. Estava ocupada demais me preocupando com os formulários."
texts["EP1_DAY9_DAY_END3"] = "Passei o seu jaleco e escondi a cadeira bamba. Ele não vai achar nada."
texts["EP1_DAY9_DAY_END4"] = "Vá para casa, Merevinn. Durma. Amanhã vou estar bem do seu lado."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "O senhor Norvel chegou, pessoal! E trouxe flores para o posto de enfermagem."
texts["EP1_DAY10_DAY_START2"] = "Para as enfermeiras, que mantêm este hospital de pé. Mas hoje, enfermeira Ilsed, estou aqui a trabalho."
texts["EP1_DAY10_DAY_START3"] = "Senhor Norvel, a doutora Merevinn. Dez dias na minha ala, e os pacientes pedem por ela."
texts["EP1_DAY10_DAY_START4"] = "Foi o que eu li. Hoje eu observo, doutora. No fim do turno, decido se a senhora fica."
texts["EP1_DAY10_DAY_START5"] = "Então espero que seja um dia tranquilo, senhor Norvel. Vou fazer o meu melhor."
texts["EP1_DAY10_DAY_START6"] = "Um dia tranquilo, nesta ala? Faça só o que você sempre faz. Vou estar bem aqui."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Doutor... minhas mãos não param quietas... a sala inteira está girando..."
texts["EP1_DAY10_DAY_START8"] = "É o senhor Bramo. Ele está tendo uma convulsão. Abram caminho, todo mundo!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, comigo. Senhora Bramo, afaste-se, por favor. Estamos cuidando dele."
texts["EP1_DAY10_DAY_START10"] = "Cada vez que ele tremer, segure os ombros dele, com firmeza mas com delicadeza, enquanto eu aplico a injeção."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Muito bem segurado, obrigado. Fique com ele."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Passou. Está respirando tranquilo, e nada de novas convulsões. Vai dormir até o jantar."
texts["EP1_DAY10_DAY_END2"] = "Obrigada, obrigada aos dois! Achei que tinha perdido ele, ali mesmo, no chão."
texts["EP1_DAY10_DAY_END3"] = "Agradeça à doutora Merevinn, senhora Bramo. Ela o segurou sete vezes e não largou nenhuma."
texts["EP1_DAY10_DAY_END4"] = "Vim para contar leitos e ler formulários. Não esperava ver uma coisa dessas."
texts["EP1_DAY10_DAY_END5"] = "Seu mês de experiência termina hoje, doutora. Meu relatório está escrito. Quer ouvir?"
texts["EP1_DAY10_DAY_END6"] = "Sim. Não. Sim! Por favor, senhor Norvel, antes que os meus joelhos cedam."
texts["EP1_DAY10_DAY_END7"] = "O cargo de médica residente é seu, doutora Merevinn. Assinado, carimbado e a caneta."
texts["EP1_DAY10_DAY_END8"] = "Bem-vinda à equipe. E preencha direito os seus formulários. Vou estar de olho."
