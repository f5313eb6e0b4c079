texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Usted será la doctora Merevinn. Soy Ostrand, la comadrona. Cuidado con esa cuna, muerde los tobillos."
texts["EP5_DAY41_DAY_START2"] = "Encantada. Ilsed me ha dicho que ha traído al mundo a media ciudad."
texts["EP5_DAY41_DAY_START3"] = "A más de media, cariño. Me trajo a mí, a mis dos hijos y al alcalde."
texts["EP5_DAY41_DAY_START4"] = "El alcalde fue el más escandaloso. Y lo sigue siendo. Bien: las camas junto a la pared, la báscula junto a la puerta."
texts["EP5_DAY41_DAY_START5"] = "Qué tranquilidad después de la clínica dermatológica. Nadie me pide que le haga la nariz más pequeña."
texts["EP5_DAY41_DAY_START6"] = "Tranquilidad hasta las diez. Luego llegan las madres, y cada una trae una pregunta."
texts["EP5_DAY41_DAY_START7"] = "¿Sabes algo del doctor Tovin, cariño? Dicen que ni siquiera deja que su vecina le lleve sopa."
texts["EP5_DAY41_DAY_START8"] = "Una nota. Cadera bien. Hielo maleducado. Trabajad duro. Para Tovin, eso es una carta larga."
texts["EP5_DAY41_DAY_START9"] = "Tovin fue el peor paciente que ha tenido nunca esta planta, y solo estaba de visita."
texts["EP5_DAY41_DAY_START10"] = "No te preocupes por él, cariño. Preocúpate por el ecógrafo. Es más viejo que yo."
texts["EP5_DAY41_DAY_START11"] = "El ecógrafo nos enseña al bebé. Gel, sonda, y moverla con suavidad, como quien acaricia a un gato."
texts["EP5_DAY41_DAY_START12"] = "¿Y las colchonetas del rincón? ¿Son para que el personal se eche la siesta?"
texts["EP5_DAY41_DAY_START13"] = "Son para el yoga. Respiración y estiramientos para las madres. Lo dirigirá conmigo."
texts["EP5_DAY41_DAY_START14"] = "¿Yo? ¿Dirigir yoga? Si apenas me llego a las rodillas."
texts["EP5_DAY41_DAY_START15"] = "Las madres tampoco, cariño. De eso se trata."
texts["EP5_DAY41_DAY_START16"] = "Aquí a cada madre se la pesa, se la examina y se la escucha. En mi planta nadie espera sola."
texts["EP5_DAY41_DAY_START17"] = "Pesada, examinada, escuchada y nunca sola. Me acordaré."
texts["EP5_DAY41_DAY_START18"] = "Estaré en el mostrador con los formularios. Grita si algo pita cuando no debe."
texts["EP5_DAY41_DAY_START19"] = "Y ahora, su primer trabajo. Los Varrado están en las sillas de espera. Primer bebé, primera visita."
texts["EP5_DAY41_DAY_START20"] = "Lleve a la señora Varrado a la báscula y luego a una cama. Su marido la seguirá. De cerca."
texts["EP5_DAY41_DAY_START21"] = "A la báscula y luego a una cama. Eso sé hacerlo."
texts["EP5_DAY41_DAY_START22"] = "Venga, cariño. Y sonríele al marido. Tiene pinta de ir a desmayarse."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "¿Es normal que ella esté tan tranquila, doctora? Yo no duermo desde marzo."
texts["EP5_DAY41_DAY_START24"] = "Totalmente normal. Uno de los dos tiene que mantener la calma, y suele ser la que lleva al bebé."
texts["EP5_DAY41_DAY_START25"] = "Ha pintado el cuarto del bebé tres veces. Amarillo, luego verde y luego otra vez amarillo."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Nada mal para un primer día. Nadie se ha desmayado, ni siquiera el señor Varrado."
texts["EP5_DAY41_DAY_END2"] = "Esta noche le llevo sopa al doctor Tovin, le guste o no."
texts["EP5_DAY41_DAY_END3"] = "Dile que la planta lo echa de menos. No, espera. Dile que lo tengo todo bajo control."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado's first scan.
texts["EP5_DAY42_DAY_START1"] = "Esta mañana, primera ecografía de la señora Varrado. Usted sujeta la sonda, doctora. Yo sujeto al señor Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, sonda, con suavidad... Ahí. Ese parpadeo pequeñito es el latido."
texts["EP5_DAY42_DAY_START3"] = "¡Oh! ¡Qué rápido va! ¿Tiene que ir tan rápido?"
texts["EP5_DAY42_DAY_START4"] = "Más rápido que el suyo, y más lento que el de su marido ahora mismo. Todo perfecto."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "He imprimido la imagen cuarenta veces. Mi madre ya tiene una en la nevera."
texts["EP5_DAY42_DAY_END2"] = "El doctor Tovin se ha comido toda mi sopa, cariño. Y luego me ha dicho que corto las zanahorias demasiado gruesas."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Colchonetas fuera, madres esperando, y hoy dirige usted la clase, doctora."
texts["EP5_DAY43_DAY_START2"] = "Anoche estuve practicando. Dos veces. Solo me caí del sofá una."
texts["EP5_DAY43_DAY_START3"] = "Yo me pongo detrás. Mis rodillas llevan años pidiéndome esto."
texts["EP5_DAY43_DAY_START4"] = "Tomamos aire por la nariz, lo soltamos por la boca... Ilsed, estás aguantando la respiración."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Puede que no vuelva a levantarme nunca. Dejadme aquí en la colchoneta y decidles a mis hijos que fui valiente."
texts["EP5_DAY43_DAY_END2"] = "Habla demasiado deprisa cuando dirige, doctora. Los bebés no tienen prisa, y sus madres tampoco."
texts["EP5_DAY43_DAY_END3"] = "Más despacio. Anotado. Mañana respiraré antes de hablar."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "El señor Norvel ha mandado un cuestionario nuevo. Once páginas, para cada madre, antes de su ecografía."
texts["EP5_DAY44_DAY_START2"] = "¿Once páginas? La mitad habrá dado a luz antes de la página seis."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "¡Se ha atascado el mostrador de los cuestionarios! ¡El cajón no se abre y tiene todos los formularios dentro!"
texts["EP5_DAY44_DAY_START4"] = "Pues lo abriré yo. Ostrand, ¿puede mantener a todo el mundo tranquilo un minuto?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "¡Ya está! Había un formulario doblado atascado en la guía. La página once, cómo no."
texts["EP5_DAY44_DAY_START6"] = "Le diré al señor Norvel que su cuestionario ha roto los muebles. Estará orgullosísimo."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "No se ha dejado llevar por el pánico. Bien. Toda planta necesita a alguien que no lo haga."
texts["EP5_DAY44_DAY_END2"] = "¡Noticia bomba, cariño! El doctor Tovin vuelve mañana. ¡Con bastón!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "No me miréis todos a la vez. Es un bastón, no una corona."
texts["EP5_DAY45_DAY_START2"] = "¡Tovin! ¡Has vuelto! ¿Deberías haber vuelto? Pareces cansado."
texts["EP5_DAY45_DAY_START3"] = "Me resbalé en el hielo, Merevinn. El hielo y yo ya hemos hecho las paces. Bueno, ¿por dónde íbamos?"
texts["EP5_DAY45_DAY_START4"] = "Está en mi planta, Tovin, donde uno se sienta cuando yo digo que se siente. Me alegro de verlo."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Sigue llevando el timón, ya veo. Yo solo miraré. En silencio."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Hoy te has sentado cuatro veces. Las he contado."
texts["EP5_DAY45_DAY_END2"] = "Me estoy dosificando. Es mi nueva afición. Eso y caerme."
texts["EP5_DAY45_DAY_END3"] = "Tiene la boca gris alrededor, doctora. No le quite el ojo de encima, porque él no lo hará."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "¡Correo para ti, cariño! Un sobre grande con el sello del hospital de la ciudad. Muy oficial."
texts["EP5_DAY46_DAY_START2"] = "¿Para mí? Yo... gracias, Ilsed. Luego lo leo."
texts["EP5_DAY46_DAY_START3"] = "Déjala, Ilsed. Merevinn, las madres esperan. Y a mi rodilla le vendría bien una silla."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, cojeas más que ayer. Déjame ver esa cadera."
texts["EP5_DAY46_DAY_END2"] = "La cadera está bien. Lo magullado es el orgullo. Vete a casa, Merevinn. Duerme un poco."
texts["EP5_DAY46_DAY_END3"] = "Una beca en el hospital de la ciudad... Me quieren a mí. ¿Cómo se lo digo a ellos? ¿Cómo se lo digo a él?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Yo hago las ecografías. No me mires así, puedo sujetar una sonda sentado."
texts["EP5_DAY47_DAY_START2"] = "Pues siéntate. Como es debido. En una silla, no en el borde de una cama."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "¡Se ha estropeado la mesa de desinfección! ¡Vuelve a hacer ese ruido horrible!"
texts["EP5_DAY47_DAY_START4"] = "Quédate en esa silla, Tovin. Yo la arreglo. Ostrand, ¿puede vigilar la planta?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Hecho. Una manguera suelta. ¿Tovin? Te falta el aire, y solo estabas mirando."
texts["EP5_DAY47_DAY_START6"] = "Verte trabajar agota a cualquiera. Vuelve con las madres, doctora."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Te has puesto pálido al levantarte, Tovin. No es la cadera, ¿verdad?"
texts["EP5_DAY47_DAY_END2"] = "Es la cadera. Y las escaleras. Y el invierno. Buenas noches, doctora."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado's baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "¡Doctora! ¡Dice que ya es la hora! ¿Es la hora? ¡No puede ser la hora, la bolsa está todavía en casa!"
texts["EP5_DAY48_DAY_START2"] = "Respire, señor Varrado. Aire por la nariz. Aquí tenemos todo lo que ella necesita."
texts["EP5_DAY48_DAY_START3"] = "Señora Varrado, venga conmigo. Doctora, usted con nosotras. Tovin, quédese con la planta."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Allá vamos. Toallas calientes, doctora, y un par de manos firmes. Las suyas."
texts["EP5_DAY48_DAY_START5"] = "¡No puedo! No puedo... Sí, sí que puedo. ¡Decidle que deje de contar en voz alta!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Aquí está. Una niña, diez dedos en las manos, diez en los pies, y unos pulmones como una trompeta."
texts["EP5_DAY48_DAY_START7"] = "Es... es perfecta. Creo que me voy a sentar en el suelo un momento."

-- After the shift: Tovin's first delivery.
texts["EP5_DAY48_DAY_END1"] = "Gracias, doctora. Me ha cogido la mano todo el rato. Creo que se la he dejado plana."
texts["EP5_DAY48_DAY_END2"] = "Tu primer parto, Merevinn. Lo has hecho mejor que yo en el mío. Yo me desmayé."
texts["EP5_DAY48_DAY_END3"] = "¿Te desmayaste? ¡Eso nunca me lo habías contado!"
texts["EP5_DAY48_DAY_END4"] = "Ostrand me sujetó. No se lo digas a Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "¡Hoy nos vamos a casa! He montado la silla del coche dos veces. Y una más, mirando hacia el lado correcto."
texts["EP5_DAY49_DAY_START2"] = "Queríamos darle las gracias, doctora. Le hemos puesto un segundo nombre. El suyo."
texts["EP5_DAY49_DAY_START3"] = "¿El mío? Oh... no sé qué decir. Pobrecita, es mucho nombre para alguien tan pequeño."

-- After the shift: Tovin's chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, no paras de frotarte el pecho. Prométeme que te lo vas a mirar."
texts["EP5_DAY49_DAY_END2"] = "Es el guiso de la cantina. Nada que no arregle una noche de sueño. Vete a casa, doctora."
texts["EP5_DAY49_DAY_END3"] = "Tengo que contarles lo de la beca. A todos, mañana, antes de que me falte el valor."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Ahí está. Nos has reunido a todos, Merevinn. Hasta Haskel se ha levantado temprano."
texts["EP5_DAY50_DAY_START2"] = "Gracias por venir. Tengo algo que deciros, y quería que lo oyerais todos a la vez."
texts["EP5_DAY50_DAY_START3"] = "El hospital de la ciudad me ha ofrecido una beca. Dos años, en su unidad de cardiología."
texts["EP5_DAY50_DAY_START4"] = "No he dicho que sí. Pero tampoco he dicho que no. Siento habéroslo ocultado."
texts["EP5_DAY50_DAY_START5"] = "¿Que lo siente? Estaría loca si no fuera, Merevinn. Eso no se lo ofrecen a cualquiera. Han elegido bien."
texts["EP5_DAY50_DAY_START6"] = "Peskel... puede que sea lo más amable que me ha dicho nunca."
texts["EP5_DAY50_DAY_START7"] = "Tengo hasta el final de la semana para contestar. Quería que lo supierais por mí antes que por nadie."
texts["EP5_DAY50_DAY_START8"] = "Gracias por su sinceridad, doctora Merevinn. Hablaremos después de su turno. Y ahora, todos a trabajar."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Así que se lo ha contado. Bien. Los secretos pesan, y en mi planta necesita las dos manos libres."
texts["EP5_DAY50_DAY_START10"] = "Ya hablaremos de la ciudad. Hoy a las madres las becas les dan igual."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Ve tú delante, Merevinn. Voy a por el abrigo. Esta noche me acompaña Haskel a casa."
texts["EP5_DAY50_DAY_END2"] = "¡Merevinn! ¡Ven rápido! ¡El doctor Tovin se ha desplomado en el pasillo y no se levanta!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "¡Merevinn! ¡Se ha caído sin más! Estaba riéndose de mi bufanda y, de repente..."
texts["EP5_DAY50_DAY_END4"] = "Por favor, hermano, abre los ojos. No puedes irte antes de que te gane una discusión."
texts["EP5_DAY50_DAY_END5"] = "Cuidado con el hielo... Merevinn... cuidado con el..."
texts["EP5_DAY50_DAY_END6"] = "¡Respira! ¡Nos está mirando! No estoy llorando, es el jabón del hospital."
texts["EP5_DAY50_DAY_END7"] = "Primero un conductor en los surtidores, y ahora yo. Se te está haciendo costumbre, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "¡Ahí vienen! Con cuidado, sentadlo. ¡Obrec, la silla!"
texts["EP5_DAY50_DAY_END9"] = "Todos vosotros, aquí esperándonos... No me lo esperaba."
texts["EP5_DAY50_DAY_END10"] = "Dejad de mirarme así. Los de cardiología dicen que viviré. Sobre todo por cabezota."
texts["EP5_DAY50_DAY_END11"] = "Creí que te había perdido, Tovin. En el suelo de una planta que tú me enseñaste a llevar."
texts["EP5_DAY50_DAY_END12"] = "Todos lo creímos. Esta noche he llorado sobre tres personas, y una era el señor Norvel."
texts["EP5_DAY50_DAY_END13"] = "Mis resultados del paciente: testarudo, agotado y con muy buen ojo para elegir residente."
texts["EP5_DAY50_DAY_END14"] = "¡Y en cuanto esté fuerte, es mío en la sala de rehabilitación! ¡Ya tengo planeados sus ejercicios!"
texts["EP5_DAY50_DAY_END15"] = "Cuarenta años empujando carritos aquí. Un hospital es su gente, doctora, y usted es de los nuestros."
texts["EP5_DAY50_DAY_END16"] = "Lo que me lleva a un asunto de papeleo. Doctora Merevinn, la junta le ofrece una plaza fija."
texts["EP5_DAY50_DAY_END17"] = "Una plaza fija... He pensado en la ciudad toda la semana. Y en este vestíbulo, y en todos vosotros."
texts["EP5_DAY50_DAY_END18"] = "La decisión es suya, doctora Merevinn. Decida lo que decida, nos deja mejor de lo que nos encontró."
texts["EP5_DAY50_DAY_END19"] = "Vete si quieres irte. Pero si te quedas, alguien tendrá que obligarme a hacer los ejercicios de Weylin."
texts["EP5_DAY50_DAY_END20"] = "Entonces me quedo. La ciudad encontrará otra médica. Mi sitio está aquí."
texts["EP5_DAY50_DAY_END21"] = "¡Ay, cariño! ¡Ven aquí! Lo sabía. Se lo dije a toda la cantina."
texts["EP5_DAY50_DAY_END22"] = "Loca, entonces. Loca de remate. Bien. Mis gradillas empezaban a acostumbrarse a usted."
texts["EP5_DAY50_DAY_END23"] = "Bien elegido. Como decía mi padre, el buen árbol crece mejor donde lo plantaron."
texts["EP5_DAY50_DAY_END24"] = "¡Esto hay que celebrarlo! Traeré una tarta. A mi hermano le toca el trozo pequeño."
texts["EP5_DAY50_DAY_END25"] = "Bienvenida a la plantilla, doctora Merevinn. Esta vez, como es debido."
texts["EP5_DAY50_DAY_END26"] = "Gracias por quedarte, Merevinn. Y por lo otro. Lo del corazón."
texts["EP5_DAY50_DAY_END27"] = "Cuando quieras, Tovin. Y ahora, todos... ¡a trabajar!"
