texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Oito e dez. A Merevinn começa na clínica dermatológica hoje de manhã, e nem sinal dela."
texts["EP4_DAY31_DAY_START2"] = "Desculpem, desculpem! O ônibus escorregou meia ladeira no gelo. Eu perdi alguma coisa?"
texts["EP4_DAY31_DAY_START3"] = "Bom dia, Tovin! E bom dia para alguém que é a cara do Tovin."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, este é o Haskel, meu irmão caçula, chefe da nossa clínica dermatológica. Tenha paciência com ele."
texts["EP4_DAY31_DAY_START5"] = "Caçula? O bonito da família sou eu, irmãozão. Encantado, doutora. Já ouvi falar tanto de você."
texts["EP4_DAY31_DAY_START6"] = "Bom dia, Haskel. O seu cabelo chegou um minuto inteiro antes de você."
texts["EP4_DAY31_DAY_START7"] = "Inveja faz muito mal para a pele, Peskel. Posso te encaixar na terça."
texts["EP4_DAY31_DAY_START8"] = "Uma clínica dermatológica! Eu adoraria conhecer. É só creme e espelho?"
texts["EP4_DAY31_DAY_START9"] = "A professora Ysalt quer você lá este mês. O Haskel precisa de uma médica que diga não para ele. Você topa?"
texts["EP4_DAY31_DAY_START10"] = "Ninguém me diz não. Venha, doutora! A minha clínica a espera, e ela é deslumbrante."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Contemple! Cadeiras a laser, espelhos e a melhor mesa de crioterapia do país."
texts["EP4_DAY31_DAY_START12"] = "Tudo muito brilhante. Quem são os pacientes?"
texts["EP4_DAY31_DAY_START13"] = "Gente que quer ficar no seu melhor. E alguns que só querem voltar a se parecer com eles mesmos."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "A cadeira a laser suaviza cicatrizes e manchas. Ajuste, mire e nunca tenha pressa."
texts["EP4_DAY31_DAY_START15"] = "E a mesa soltando toda essa névoa?"
texts["EP4_DAY31_DAY_START16"] = "Nitrogênio líquido. Verrugas e imperfeições congeladas em segundos. Cuidado com os dedos."
texts["EP4_DAY31_DAY_START17"] = "As vitaminas perto da janela, e o espelho por último, para admirarem o meu trabalho."
texts["EP4_DAY31_DAY_START18"] = "O seu trabalho?"
texts["EP4_DAY31_DAY_START19"] = "O nosso trabalho. Está bem. Principalmente o meu."
texts["EP4_DAY31_DAY_START20"] = "Doutor Haskel! Achei uma ruga nova na testa hoje de manhã. E funda!"
texts["EP4_DAY31_DAY_START21"] = "Senhor Ulvane, toda segunda uma ruga nova. Doutora Merevinn, pode dar uma olhada?"
texts["EP4_DAY31_DAY_START22"] = "Acho que é a marca do travesseiro. Até o almoço ela some."
texts["EP4_DAY31_DAY_START23"] = "E lá vem a lista da manhã inteira de uma vez! Doutora, aos seus postos!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Você acompanhou o ritmo! Meu último assistente se escondeu no armário de roupa de cama antes das dez."
texts["EP4_DAY31_DAY_START25"] = "Quase fui junto. Quem era a senhora com as mãos enfaixadas?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, uma cozinheira que se queimou num incêndio na cozinha. Ela nunca pede o espelho, só pergunta quando vai poder segurar uma panela de novo."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "E então? Meu irmão já te convenceu a fazer um nariz novo?"
texts["EP4_DAY31_DAY_END2"] = "Ainda não. Ele ofereceu duas vezes, e uma para o queixo."
texts["EP4_DAY31_DAY_END3"] = "Ela tem mãos ágeis, irmãozão, e fala a verdade. Onde você a encontrou?"
texts["EP4_DAY31_DAY_END4"] = "Num posto de gasolina, na chuva. Recomendo."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Então agora você está na clínica dermatológica, querida? Sabia que o Haskel já apareceu na televisão?"
texts["EP4_DAY32_DAY_START2"] = "Ele comentou. Quatro vezes, antes do almoço."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, minha querida! Mais seis sessões e essas cicatrizes vão sumir. Nem uma marca, prometo."
texts["EP4_DAY32_DAY_START4"] = "O senhor é muito gentil, doutor. Mas os meus dedos vão voltar a dobrar? Não consigo segurar uma faca."
texts["EP4_DAY32_DAY_START5"] = "Posso ver? Feche a mão para mim, devagar, até onde der."
texts["EP4_DAY32_DAY_START6"] = "Só até aqui. Vinte anos cozinhando, e agora não consigo picar uma cebola."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, a Yselle não perguntou das marcas. Ela perguntou dos dedos."
texts["EP4_DAY32_DAY_END2"] = "Os dedos vêm depois. Primeiro ela precisa voltar a se parecer com ela mesma."
texts["EP4_DAY32_DAY_END3"] = "Acho que ela preferia voltar a se sentir ela mesma."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Que desastre! A unidade de refrigeração está superaquecendo, e o senhor Ulvane chega em cinco minutos!"
texts["EP4_DAY33_DAY_START2"] = "Deixe eu ver. Segure a lanterna, e por favor pare de se abanar."
texts["EP4_DAY33_DAY_START3"] = "Algum problema? Eu posso voltar depois. Posso voltar todo dia, se precisar."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Um cabo solto na parte de trás. Pronto, a unidade de refrigeração está novinha."
texts["EP4_DAY33_DAY_START5"] = "Você conserta máquinas também? O irmãozão nunca me contou isso!"
texts["EP4_DAY33_DAY_START6"] = "Consertei uma cama na ala infantil. Máquinas são mais fáceis. Elas não pulam."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Doutor Haskel, a doutora nova disse que a minha testa é perfeita. Ela tem certeza?"
texts["EP4_DAY33_DAY_END2"] = "Ela sempre tem certeza, senhor Ulvane. É a coisa mais irritante nela."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "A tempestade derrubou a luz durante a noite, doutora. O gerador está ligado, mas as suas máquinas estão emburradas."
texts["EP4_DAY34_DAY_START2"] = "Todas? As cadeiras, as mesas de crioterapia, até os espelhos?"
texts["EP4_DAY34_DAY_START3"] = "Todas. E cuidado com a escada da entrada. Gelo que parece vidro, e o meu sal acabou."
texts["EP4_DAY34_DAY_START4"] = "Seis postos! Você conserta os seis, eu faço companhia aos espelhos. Eles me conhecem melhor."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Conseguimos! Todas as máquinas zumbindo, e eu não quebrei uma unha sequer."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "O sal finalmente chegou. Já joguei duas vezes nos degraus, mas eles congelam tão rápido quanto eu ando."
texts["EP4_DAY34_DAY_END2"] = "Diga ao Tovin para usar a porta lateral, está bem? Ele nunca olha por onde anda."
texts["EP4_DAY34_DAY_END3"] = "Nunca olhou, em trinta anos. O gelo pega primeiro quem anda com pressa, doutora."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "A professora Ysalt vem inspecionar a clínica. Rápido, lustrem os espelhos!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Doutor Haskel. Onze espelhos, e três pacientes esperando desde as oito. Explique-se."
texts["EP4_DAY35_DAY_START3"] = "Os espelhos fazem parte do tratamento, professora. O paciente precisa ver o resultado."
texts["EP4_DAY35_DAY_START4"] = "O paciente precisa primeiro ser atendido. Doutora Merevinn, a sua opinião?"
texts["EP4_DAY35_DAY_START5"] = "Menos espelhos e mais uma cadeira, professora. A mesa de crioterapia podia ir para perto da janela."
texts["EP4_DAY35_DAY_START6"] = "Façam isso até quinta. Agora, os dois, ao trabalho."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Onze espelhos. Ela contou. Quem conta espelhos?"
texts["EP4_DAY35_DAY_END2"] = "Alguém com três pacientes esperando desde as oito. Eu ajudo você a tirar os espelhos."
texts["EP4_DAY35_DAY_END3"] = "Deixe pelo menos um. Um homem precisa conferir o cabelo."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "A Yselle volta hoje. Haskel, podemos cuidar primeiro dos dedos dela, antes das marcas?"
texts["EP4_DAY36_DAY_START2"] = "O laser amolece a cicatriz, e uma cicatriz macia se estica. Está bem. Me mostre o que você quer dizer."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Amolecer, depois esticar. Yselle, aperte esta bolinha para mim, dez vezes por dia."
texts["EP4_DAY36_DAY_START4"] = "Como sovar massa. Ah! Olhe, fechou um pouco mais do que na semana passada."
texts["EP4_DAY36_DAY_START5"] = "Fechou mesmo! De novo, minha querida. E de novo. Esqueça as marcas, eu quero ver esse punho."
texts["EP4_DAY36_DAY_START6"] = "O senhor nunca tinha dito 'esqueça as marcas', doutor."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Eu estava tratando o espelho, não a mulher. Não conte ao irmãozão que eu disse isso."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Doutora Merevinn! A senhora se lembra dos meus meninos. A árvore deixou uma cicatriz no queixo deste aqui."
texts["EP4_DAY37_DAY_START2"] = "Os braços já sararam. A mamãe quer tirar a cicatriz, mas eu quero ficar com ela. Ela é demais."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Deixe eu ver. Uma linha limpa, bem cicatrizada. Eu conseguiria fazê-la sumir em três sessões."
texts["EP4_DAY37_DAY_START4"] = "Mas aí ninguém ia saber que eu caí de uma árvore. Em cima do meu irmão."
texts["EP4_DAY37_DAY_START5"] = "Doutor, o que o senhor acha? Seja sincero comigo."
texts["EP4_DAY37_DAY_START6"] = "Sinceramente? O queixo é dele, e a história também. Se não incomoda o menino, eu deixaria como está."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "Não é justo. Eu também quero uma cicatriz!"
texts["EP4_DAY37_DAY_END2"] = "Eu acabei de convencer um paciente a não se tratar? Merevinn, acho que não estou bem."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "O irmãozão fez três plantões noturnos esta semana. Ele acha que eu não sei."
texts["EP4_DAY38_DAY_START2"] = "Ele está com a cara cinzenta, Merevinn. Não me escuta. Nunca escutou."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Só estou de passagem. Não me olhem assim, vocês dois."
texts["EP4_DAY38_DAY_START4"] = "Sente cinco minutos, irmãozão. Só isso. Cinco."
texts["EP4_DAY38_DAY_START5"] = "Se eu sentar, nunca mais levanto. Comporte-se, caçula."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "Na escola me chamavam de 'Espinhento'. O irmãozão me levou até lá todos os dias até eles pararem."
texts["EP4_DAY38_DAY_END2"] = "E agora você ajuda as pessoas a se sentirem em casa no próprio rosto. Que motivo bonito."
texts["EP4_DAY38_DAY_END3"] = "Não me faça chorar. O meu rosto fica todo manchado, e eu sou o chefe de uma clínica dermatológica."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Trouxe uma coisa para o senhor. Assei ontem à noite, com as minhas próprias mãos."
texts["EP4_DAY39_DAY_START2"] = "Um bolo! Yselle, foi você que fez? Segurou a tigela, a colher, tudo?"
texts["EP4_DAY39_DAY_START3"] = "Tudo. Ficou meio torto, mas eu mesma cortei. A primeira vez desde o incêndio."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Não estou chorando. É o nitrogênio. A névoa entra nos olhos."
texts["EP4_DAY39_DAY_START5"] = "A mesa de crioterapia está desligada, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Decidi que as minhas rugas são distintas. Ainda posso vir às segundas? Por causa do bolo?"
texts["EP4_DAY39_DAY_START7"] = "Senhor Ulvane, o senhor pode vir às segundas pelo tempo que quiser. Com bolo ou sem bolo."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "As marcas continuam aí, doutor. Não me incomodam. Agora fazem parte de mim."
texts["EP4_DAY39_DAY_END2"] = "Então fizemos o nosso trabalho. Obrigado por me ensinar isso, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "O seu último dia na minha clínica. Trouxe um presente. Não, não é um espelho."
texts["EP4_DAY40_DAY_START2"] = "Uma maleta de médico? Haskel, é linda. E tem o meu nome."
texts["EP4_DAY40_DAY_START3"] = "O irmãozão me contou que a maleta dele arrebentou na chuva. A sua nunca vai arrebentar."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Vim levar a Merevinn de volta para as alas principais. Ela está pronta?"
texts["EP4_DAY40_DAY_START5"] = "Não. Vá embora. Ela fica comigo."
texts["EP4_DAY40_DAY_START6"] = "Ela não pode ficar com você. Eu achei primeiro."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Cuidado, Tovin! A escada da frente não, está puro gelo!"
texts["EP4_DAY40_DAY_END2"] = "Desço esses degraus há trinta anos. Conheço cada um de... opa!"
texts["EP4_DAY40_DAY_END3"] = "O doutor Tovin caiu! Alguém, rápido! Não mexam nele!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, fique parado. Olhe para mim. Onde está doendo?"
texts["EP4_DAY40_DAY_END5"] = "No quadril. E no orgulho. Mais no quadril, para ser sincero."
texts["EP4_DAY40_DAY_END6"] = "Irmãozão! Eu falei para você usar a porta lateral! Falei cem vezes!"
texts["EP4_DAY40_DAY_END7"] = "Acho que não quebrou, mas machucou feio. Ele precisa de uma maca e de um raio X."
texts["EP4_DAY40_DAY_END8"] = "Doutor Tovin. O senhor está afastado até esse quadril sarar. Semanas, não dias."
texts["EP4_DAY40_DAY_END9"] = "Semanas? Mas quem vai cuidar do hospital?"
texts["EP4_DAY40_DAY_END10"] = "O hospital se virava antes de o senhor nascer, doutor Tovin. Vai se virar agora."
texts["EP4_DAY40_DAY_END11"] = "Eu fico com ele esta noite. E amanhã. E vou esconder as chaves do carro dele."
texts["EP4_DAY40_DAY_END12"] = "Escorreguei de propósito, sabia? Estava com vontade de descansar. Não conte a ninguém."
texts["EP4_DAY40_DAY_END13"] = "Melhore logo, Tovin. O hospital vai parecer enorme sem você."
