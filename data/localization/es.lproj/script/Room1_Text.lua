texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "¿Hola? ¿Hay alguien ahí? ¡Necesito ayuda aquí!"
texts["INTRO_SCENE_START2"] = "¡Usted, la del coche! ¡Apague el motor y venga rápido, por favor!"
texts["INTRO_SCENE_START3"] = "Menos mal. Soy el doctor Tovin, del hospital. Este hombre se ha desmayado junto al surtidor."
texts["INTRO_SCENE_START4"] = "Me llamo Merevinn. Solo paré a echar gasolina, pero yo también soy médica, recién titulada. ¿Qué puedo hacer?"
texts["INTRO_SCENE_START5"] = "¡Una médica! Entonces traiga mi maletín, está junto al bordillo. ¡Rápido, y cuidado con los charcos!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "¡Oh, no, se ha roto el cierre! Se ha caído todo a la lluvia."
texts["INTRO_SCENE_START8"] = "Olvídese del desorden. Tráigame lo que le pida, una cosa cada vez."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "Ya está todo. Ahora tiene el pulso estable, pero está helado hasta los huesos."
texts["INTRO_SCENE_START10"] = "No podemos dejarlo aquí tirado con esta lluvia."
texts["INTRO_SCENE_START11"] = "No. En la tienda hace calor y la ambulancia viene de camino. Lo llevaremos dentro."
texts["INTRO_SCENE_START12"] = "Dígame qué hago."
texts["INTRO_SCENE_START13"] = "Usted cójalo de las piernas, yo de los hombros. Doble las rodillas, no la espalda."
texts["INTRO_SCENE_START14"] = "Cuando diga ARRIBA, nos levantamos los dos a la vez. Ni un segundo antes."
texts["INTRO_SCENE_START15"] = "Tres..."
texts["INTRO_SCENE_START16"] = "Dos..."
texts["INTRO_SCENE_START17"] = "Uno..."
texts["INTRO_SCENE_START18"] = "ARRIBA"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "¡Lo tengo! Pesa más de lo que parece."
texts["INTRO_SCENE_START20"] = "Despacio. Pasos cortos, hacia la puerta de la tienda."
texts["INTRO_SCENE_START21"] = "La puerta está cerrada y tengo las manos ocupadas. Dé usted la señal: al grito de EMPUJE, apóyese en ella con el hombro."
texts["INTRO_SCENE_START22"] = "EMPUJE"
texts["INTRO_SCENE_START23"] = "Ya estamos dentro. En el banco, con cuidado. Mire, está volviendo en sí."
texts["INTRO_SCENE_START24"] = "No me dejan de temblar las manos. ¿Siempre es así?"
texts["INTRO_SCENE_START25"] = "Solo las noches buenas. No ha perdido la cabeza, Merevinn. Necesitamos médicos así."
texts["INTRO_SCENE_START26"] = "Doctor Tovin, ¿me está ofreciendo un trabajo?"
texts["INTRO_SCENE_START27"] = "La sala de investigación, mañana a las nueve. Antes, consúltelo con la almohada."
texts["INTRO_SCENE_START28"] = "Lo consultaré con la almohada. Pero vaya poniendo el agua para el té a las nueve."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "¡Merevinn! Ha venido. Y ya con bata blanca, por lo que veo."
texts["INTRO_LEVEL1_START2"] = "Gracias por lo de anoche, doctor Tovin. Mi respuesta es sí, si todavía me quiere."
texts["INTRO_LEVEL1_START3"] = "Se lo conté a la profesora Ysalt al amanecer. Y nuestro conductor se fue a casa con nada peor que un resfriado."
texts["INTRO_LEVEL1_START4"] = "Bueno. ¿Está lista para su primer día en la sala de investigación?"
texts["INTRO_LEVEL1_START5"] = "Bien. Su mes de prueba empieza hoy. Ilsed, nuestra enfermera jefa, la mantendrá lejos de los líos."
texts["INTRO_LEVEL1_START6"] = "Por aquí. Y que no la engañe el vestíbulo: es la sala más tranquila del edificio."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "La sala de investigación: cuatro mesas, dos camillas y nunca suficientes horas al día."
texts["EP1_DAY1_DAY_START2"] = "Todo el mundo me mira como si supiera lo que hago."
texts["EP1_DAY1_DAY_START3"] = "Que miren. Salude a cada paciente, lea su historia y mándelo adonde diga la historia."
texts["EP1_DAY1_DAY_START4"] = "¡Tú debes de ser la nueva! Soy Ilsed, la enfermera jefa. El té es a las diez; los cotilleos, todo el día."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Encantada. Me apunto al té ahora y a los cotilleos luego."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Bueno, cariño, nadie ha salido peor de lo que entró. Para mí, eso es un buen primer día."
texts["EP1_DAY1_DAY_END2"] = "Mandé a un hombre con la muñeca torcida a echarse la siesta en una camilla. Dos veces."
texts["EP1_DAY1_DAY_END3"] = "Y descansó como no lo había hecho en toda la semana. La próxima vez, mándelo a una mesa."
texts["EP1_DAY1_DAY_END4"] = "Anotado, doctor Tovin. Mesas para las muñecas, camillas para las siestas."
texts["EP1_DAY1_DAY_END5"] = "Váyase a casa, Merevinn. Duerma. Abrimos otra vez a las siete."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "¿Te has enterado? El doctor Tovin ha vuelto a dormir en su despacho. Es la tercera vez este mes."
texts["EP1_DAY2_DAY_START2"] = "¿Es que no tiene casa?"
texts["EP1_DAY2_DAY_START3"] = "Un piso, un gato y una tetera, dicen. Nos ve más a nosotras que a ellos."
texts["EP1_DAY2_DAY_START4"] = "Si ya han terminado con mi vida privada, la sala de espera está llena."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Hoy he confundido dos historias. Al señor Gosswin casi le ponen el vendaje del señor Ulvane."
texts["EP1_DAY2_DAY_END2"] = "Casi es la palabra que importa. ¿Qué hizo?"
texts["EP1_DAY2_DAY_END3"] = "Leí los dos nombres dos veces y les pedí perdón a los dos. El señor Gosswin se rio."
texts["EP1_DAY2_DAY_END4"] = "Entonces ya sabe la primera regla de esta sala: se lee el nombre dos veces y se trata una."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Escondan las galletas de reserva, que el señor Norvel hace la ronda con su carpeta."
texts["EP1_DAY3_DAY_START2"] = "Buenos días. ¿La doctora Merevinn, supongo? Norvel, administrador. Camas, presupuestos y formularios."
texts["EP1_DAY3_DAY_START3"] = "Buenos días, señor Norvel. ¿Ya he rellenado algo mal?"
texts["EP1_DAY3_DAY_START4"] = "Todavía no. Pero su mes de prueba termina en su décimo día, y yo mismo observaré ese turno."
texts["EP1_DAY3_DAY_START5"] = "Que no la preocupe. También cuenta los clips, y ellos nunca le han fallado."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Diez días para demostrar lo que valgo. ¿Pero en qué se fija?"
texts["EP1_DAY3_DAY_END2"] = "Pacientes atendidos, pacientes contentos y formularios a tinta, no a lápiz. Sobre todo los formularios."
texts["EP1_DAY3_DAY_END3"] = "Es más blando de lo que parece, cariño. Lloró en la despedida de las enfermeras la primavera pasada."
texts["EP1_DAY3_DAY_END4"] = "Entonces me compraré un bolígrafo de tinta de verdad. Dos bolígrafos."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Mañana ajetreada. La señora Tessaly ha vuelto, y tiene opiniones sobre nuestra sala de espera."
texts["EP1_DAY4_DAY_START2"] = "Jovencita, su cartel dice 'Salón del paciente'. Yo ahí dentro cuento más de un paciente."
texts["EP1_DAY4_DAY_START3"] = "Hablaré con el rotulista, señora Tessaly. Y ahora, sobre esa tos suya..."
texts["EP1_DAY4_DAY_START4"] = "No es una tos, doctora. Es un carraspeo que dura ya tres semanas."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "La señora Tessaly me ha dado una estrella dorada. Una estrella dorada de verdad, sacada del bolso."
texts["EP1_DAY4_DAY_END2"] = "Fue la maestra del doctor Tovin. Todavía se sienta bien derecho cuando ella entra."
texts["EP1_DAY4_DAY_END3"] = "Me castigó por llegar tarde. Desde entonces no he vuelto a llegar tarde nunca."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Doctor Tovin, lleva la corbata de ayer. ¿Llegó a irse a casa?"
texts["EP1_DAY5_DAY_START2"] = "Llegué hasta el aparcamiento. Entonces llamaron de la guardia de noche. Café, por favor, no preguntas."
texts["EP1_DAY5_DAY_START3"] = "Le he dejado una manta en el despacho. Hará como que no la ha visto."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Hoy ha llevado las mesas usted sola durante una hora. Yo solo miraba."
texts["EP1_DAY5_DAY_END2"] = "Usted estaba dormido en el sillón de la ventana. Le tomé el pulso dos veces."
texts["EP1_DAY5_DAY_END3"] = "Estaba descansando la vista. Los ojos de un médico necesitan más descanso que sus pies."
texts["EP1_DAY5_DAY_END4"] = "Pues descánselos esta noche en casa. Órdenes de la médica, de la nueva."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Rumor del día: el doctor Tovin tiene un hermano pequeño que arregla narices a los actores."
texts["EP1_DAY6_DAY_START2"] = "¿En serio? Nunca ha dicho ni una palabra de su familia."
texts["EP1_DAY6_DAY_START3"] = "Porque mi hermano ya habla por los dos. Los pacientes, doctora. Ya."
texts["EP1_DAY6_DAY_START4"] = "Eso es un sí, cariño. Solo se pone así de rojo cuando es verdad."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "El señor Gosswin quiere volver a casa con sus vacas. Le he dicho que una noche más."
texts["EP1_DAY6_DAY_END2"] = "¡Una noche más, dice! Mis vacas se van a olvidar de mi cara."
texts["EP1_DAY6_DAY_END3"] = "Las vacas esperarán. Su tensión, no. Ha decidido bien, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "Es la primera vez que me dice eso."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Día de muestras. El laboratorio quiere todos los tubos centrifugados y etiquetados antes de mediodía."
texts["EP1_DAY7_DAY_START2"] = "He etiquetado cada tubo dos veces. Nombre, fecha, cama. Voy aprendiendo."
texts["EP1_DAY7_DAY_START3"] = "Cuidado con la centrifugadora, cariño. Lleva toda la semana gruñendo como un perro viejo."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "¡Ahí, escuchad! ¡Se ha parado en seco, con seis muestras dentro!"
texts["EP1_DAY7_DAY_START5"] = "Quite la tapa, revise la correa y vuelva a ponerla en marcha. Los pacientes no pueden esperar a una nueva."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Una correa floja y el envoltorio de una galleta. Nunca había estado tan orgullosa de un destornillador."
texts["EP1_DAY7_DAY_END2"] = "Arreglar cosas es la mitad del trabajo en esta sala. El presupuesto nunca cubre la otra mitad."
texts["EP1_DAY7_DAY_END3"] = "Que no lo oiga el señor Norvel, o la pondrá a arreglar también la caldera."
texts["EP1_DAY7_DAY_END4"] = "Solo si firma mi informe a tinta."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "El panadero de la calle del Molino ha traído panecillos para toda la sala. El señor Bramo, qué encanto."
texts["EP1_DAY8_DAY_START2"] = "La semana pasada tuvo un mareo en su tienda. Le he pedido que venga a hacerse unas pruebas."
texts["EP1_DAY8_DAY_START3"] = "Esta mañana tenía buen aspecto. Algo pálido, quizá. Enharinado, seguro."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "¡Se ha fundido la lámpara del microscopio, en plena cuenta de sangre!"
texts["EP1_DAY8_DAY_START5"] = "En el segundo cajón hay una bombilla de repuesto. Cámbiela, y cuidado con los dedos, que quema."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Han llegado las pruebas del señor Bramo. Nada claro, y no me gusta. No le quite el ojo de encima."
texts["EP1_DAY8_DAY_END2"] = "Lo pondré en la pizarra: si el señor Bramo se marea, avisad a un médico enseguida."
texts["EP1_DAY8_DAY_END3"] = "Y la señora Bramo dice que si lo curamos, habrá tarta para la sala durante un año."
texts["EP1_DAY8_DAY_END4"] = "Entonces más nos vale hacer bien nuestro trabajo. Buenas noches a las dos."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Mañana el señor Norvel observa mi turno. Me he leído los apuntes cuatro veces y sigo con el estómago revuelto."
texts["EP1_DAY9_DAY_START2"] = "Come algo, cariño. Nadie ha aprobado nada nunca con el estómago vacío."
texts["EP1_DAY9_DAY_START3"] = "Él no corrige apuntes. Se fija en cómo trata a la gente. Y eso lo hace bien."
texts["EP1_DAY9_DAY_START4"] = "¿Entonces por qué no se me quedan quietas las manos?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Aquella noche de lluvia también le temblaban las manos, y aun así metió dentro a un hombre."
texts["EP1_DAY9_DAY_END2"] = "Lo había olvidado. Estaba demasiado ocupada preocupándome por los formularios."
texts["EP1_DAY9_DAY_END3"] = "Te he planchado la bata y he escondido la silla que cojea. No va a encontrar nada."
texts["EP1_DAY9_DAY_END4"] = "Váyase a casa, Merevinn. Duerma. Mañana estaré a su lado."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "¡Ha llegado el señor Norvel, todos! Y ha traído flores para el control de enfermería."
texts["EP1_DAY10_DAY_START2"] = "Para las enfermeras, que mantienen en pie este hospital. Pero hoy, enfermera Ilsed, vengo por trabajo."
texts["EP1_DAY10_DAY_START3"] = "Señor Norvel, la doctora Merevinn. Diez días en mi sala, y los pacientes preguntan por ella."
texts["EP1_DAY10_DAY_START4"] = "Eso he leído. Hoy observo, doctora. Al final del turno decidiré si se queda."
texts["EP1_DAY10_DAY_START5"] = "Entonces espero que sea un día tranquilo, señor Norvel. Haré lo que pueda."
texts["EP1_DAY10_DAY_START6"] = "¿Un día tranquilo, en esta sala? Haga lo que hace siempre. Estaré justo aquí."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Doctor... las manos no se me están quietas... la sala entera da vueltas..."
texts["EP1_DAY10_DAY_START8"] = "Es el señor Bramo. Está sufriendo una crisis. ¡Apártense todos!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, conmigo. Señora Bramo, échese atrás, por favor. Ya lo tenemos."
texts["EP1_DAY10_DAY_START10"] = "Cada vez que le den las sacudidas, sujétele los hombros, con firmeza pero con suavidad, mientras yo le inyecto."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Bien sujeto, gracias. No se separe de él."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Ya ha pasado. Respira tranquilo y no ha vuelto a tener crisis. Dormirá hasta la cena."
texts["EP1_DAY10_DAY_END2"] = "¡Gracias, gracias a los dos! Creía que lo perdía, ahí mismo, en el suelo."
texts["EP1_DAY10_DAY_END3"] = "Dele las gracias a la doctora Merevinn, señora Bramo. Lo sujetó siete veces y no lo soltó nunca."
texts["EP1_DAY10_DAY_END4"] = "Vine a contar camas y a leer formularios. No esperaba ver algo así."
texts["EP1_DAY10_DAY_END5"] = "Su mes de prueba termina hoy, doctora. Mi informe está escrito. ¿Quiere oírlo?"
texts["EP1_DAY10_DAY_END6"] = "Sí. No. ¡Sí! Por favor, señor Norvel, antes de que me fallen las rodillas."
texts["EP1_DAY10_DAY_END7"] = "La plaza de médica residente es suya, doctora Merevinn. Firmado, sellado y a tinta."
texts["EP1_DAY10_DAY_END8"] = "Bienvenida a la plantilla. Y rellene bien sus formularios. Estaré vigilando."
