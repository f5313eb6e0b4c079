texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "¡Ilsed! He recibido tu mensaje. ¿Qué ha pasado? ¿Es Tovin?"
texts["EP5_DAY1_DAY_START2"] = "Es la sala de rehabilitación nueva, cariño. Algo está pitando y alguien está gritando."
texts["EP5_DAY1_DAY_START3"] = "Y el que grita es el doctor Tovin."
texts["EP5_DAY1_DAY_START4"] = "Cómo no. Quince días fuera de la cama y ya está rompiendo el equipo nuevo."
texts["EP5_DAY1_DAY_START5"] = "Weylin solo se dio la vuelta un momento para ir a por las toallas."
texts["EP5_DAY1_DAY_START6"] = "Cuando se volvió, el doctor Tovin estaba en la cinta de andar nueva, girando la rueda."
texts["EP5_DAY1_DAY_START7"] = "Hasta la velocidad máxima, cariño, para demostrar que está en forma. Ahora no llega al botón, no quiere soltar las barras y te está llamando a ti."
texts["EP5_DAY1_DAY_START8"] = "Y el señor Gosswin intentó ayudarlo y se le enganchó la bata en las espalderas. Ahora están atascados los dos, y toda la sala mirando."
texts["EP5_DAY1_DAY_START9"] = "¡Es culpa mía! Me dejé la pinza de seguridad en el banco. ¡Voy delante, doctora Merevinn, sé dónde está el interruptor rojo grande!"
texts["EP5_DAY1_DAY_START10"] = "¡Id, los dos! Y Merevinn, cariño, cuando lo hayas bajado, no le grites. Solo lleva quince días fuera de la cama. Aunque si le gritaras un poquito, nadie te lo echaría en cara."
texts["EP5_DAY1_DAY_START11"] = "Lo siento, Peskel, el café tendrá que esperar. Weylin, ¡enséñeme ese interruptor! ¡Tovin, aguanta, ya vamos!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "¡Apagado! Doctor Tovin, ya puede soltar las barras. Despacio. Por favor."
texts["EP5_DAY1_DAY_START13"] = "Lo tenía todo controlado. Solo estaba probando la velocidad máxima. Por la ciencia."
texts["EP5_DAY1_DAY_START14"] = "Ibas hacia atrás, Tovin. Weylin, ayude al señor Gosswin a salir de las espalderas, y luego abramos la sala como es debido."
texts["EP5_DAY1_DAY_START15"] = "¡Bienvenidos a la sala de rehabilitación! Bicicletas, barras, colchonetas y yo. ¡A moverse todo el mundo!"

-- After the shift: the hall's first day.
texts["EP5_DAY1_DAY_END1"] = "¡Primer día terminado! Nadie se ha caído. Bueno, nadie se ha caído después de las nueve."
texts["EP5_DAY1_DAY_END2"] = "Quiero que conste que he hecho todos los ejercicios. Dos veces, porque Weylin contó mal la primera."
texts["EP5_DAY1_DAY_END3"] = "Conté bien, doctor Tovin. Se saltó cuatro."
texts["EP5_DAY1_DAY_END4"] = "Es verdad, Tovin. Te vi. Mañana los haces todos, y nada de máquinas sin Weylin."
texts["EP5_DAY1_DAY_END5"] = "Sí, doctora. Te has vuelto muy mandona desde que decidiste quedarte."
texts["EP5_DAY1_DAY_END6"] = "Alguien tiene que serlo. Ve a descansar. Es una orden de tu médica."
texts["EP5_DAY1_DAY_END7"] = "Doctora Merevinn, ¿puedo preguntarle una cosa? ¿Cómo supo qué hacer la noche en que se desplomó?"
texts["EP5_DAY1_DAY_END8"] = "No lo sabía, no del todo. Mis manos se acordaron de lo que él me enseñó. Buenas noches, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin's plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "¡Le he escrito un plan, doctor Tovin! Doce ejercicios, en colores. Los verdes son divertidos."
texts["EP5_DAY2_DAY_START2"] = "Ninguno es divertido. Desde aquí veo la pelota grande de goma."
texts["EP5_DAY2_DAY_START3"] = "¡La pelota es para el equilibrio! ¿Por qué se pierde el equilibrio después de mucho tiempo en la cama? Siempre me lo he preguntado."
texts["EP5_DAY2_DAY_START4"] = "Los músculos se olvidan, Weylin, y el oído interno también. Tovin, primero los verdes. Por favor."
texts["EP5_DAY2_DAY_START5"] = "Por favor. Ahora me dice por favor. Antes era yo el que decía por favor."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "¡Doctora Merevinn! ¡Ya no tengo la escayola! Weylin dice que tengo que andar con la pierna todos los días."
texts["EP5_DAY2_DAY_START7"] = "¡Pirra! ¡Mírate! La planta de pediatría no ha sido la misma desde que te fuiste."
texts["EP5_DAY2_DAY_START8"] = "¿Ese señor es tu abuelo? Anda más despacio que yo. Apuesto a que llego antes que él a la ventana."
texts["EP5_DAY2_DAY_START9"] = "Acepto el reto, jovencita. El que pierda hace diez sentadillas más."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "¡He ganado! ¡He ganado! ¡Tiene que hacer diez sentadillas!"
texts["EP5_DAY2_DAY_END2"] = "La he dejado ganar. No lo apunte, Weylin. Ni se le ocurra apuntarlo."
texts["EP5_DAY2_DAY_END3"] = "Ya está apuntado, doctor Tovin. En verde."
texts["EP5_DAY2_DAY_END4"] = "Diez sentadillas, Tovin. Yo cuento. En voz alta."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "¡Hermano! Te he traído uvas, una toalla limpia y un espejo, para que veas lo bien que vas."
texts["EP5_DAY3_DAY_START2"] = "Ya veo lo bien que voy. Sudando en una bicicleta que no va a ninguna parte."
texts["EP5_DAY3_DAY_START3"] = "Doctor Haskel, ¿quiere probar usted también una bicicleta? ¡Los visitantes pueden!"
texts["EP5_DAY3_DAY_START4"] = "¿Con estos pantalones? Bueno, por la familia. ¿Tan difícil puede ser?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "¡Mis piernas! ¡Merevinn, no me siento las piernas! ¿Esto es normal?"
texts["EP5_DAY3_DAY_START6"] = "Normalísimo, después de tres minutos en el nivel más duro. Weylin, bájelo."
texts["EP5_DAY3_DAY_START7"] = "¡Ja! Ay, cómo duele. No me reía así desde antes del hielo."
texts["EP5_DAY3_DAY_START8"] = "Doctora Merevinn, ¿reírse le duele en el pecho? ¿Es malo? ¿Paro al doctor Haskel?"
texts["EP5_DAY3_DAY_START9"] = "Solo son los músculos que se están recuperando, Weylin. Reírse es buen ejercicio. Que Haskel siga en esa bicicleta."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Vine a animarte, y te has pasado la tarde riéndote de mí."
texts["EP5_DAY3_DAY_END2"] = "Sí que me has animado, hermanito. Vuelve el jueves. Y trae los pantalones."
texts["EP5_DAY3_DAY_END3"] = "Es la primera vez en semanas que te oigo reír, Tovin."
texts["EP5_DAY3_DAY_END4"] = "No te acostumbres. Mañana volveré a estar gruñón. Tengo una reputación que mantener."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Novedad de hoy: ¡la tabla de equilibrio! Te subes, se tambalea y no te caes. ¡Mirad!"
texts["EP5_DAY4_DAY_START2"] = "Huy... ¡huy! ¡Estoy bien! Estoy bien. Nadie ha visto nada."
texts["EP5_DAY4_DAY_START3"] = "Lo ha visto todo el mundo. Lo han visto las madres de la maternidad."
texts["EP5_DAY4_DAY_START4"] = "¿Se ha hecho daño, Weylin? ¿No? Entonces quizá Tovin pueda enseñarle cómo se hace."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Los análisis de sangre del doctor Tovin. Los he hecho dos veces, porque no me fío de las buenas noticias."
texts["EP5_DAY4_DAY_START6"] = "¿Y?"
texts["EP5_DAY4_DAY_START7"] = "Su corazón se está recuperando. Más deprisa que sus modales. No le diga que he bajado yo mismo."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "¿Ese era Peskel? ¿Aquí abajo, lejos de sus gradillas? La cosa debe de ser seria."
texts["EP5_DAY4_DAY_END2"] = "La cosa va bien, Tovin. Tus resultados son los mejores desde la caída."
texts["EP5_DAY4_DAY_END3"] = "Entonces probaré la tabla. Ponte cerca, doctora. No tan cerca. Lo justo."
texts["EP5_DAY4_DAY_END4"] = "¡Un minuto entero sin tambalearse, doctora Merevinn! ¡Un minuto! ¡Lo voy a escribir en la pared!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "La profesora Ysalt baja con el señor Norvel, cariño. ¡Ordena las toallas, rápido!"
texts["EP5_DAY5_DAY_START2"] = "Doctora Merevinn. La junta desea saber si esta sala vale lo que cuestan sus bicicletas."
texts["EP5_DAY5_DAY_START3"] = "Seis bicicletas, dos juegos de barras y una pelota de goma. La pelota no estaba en mi presupuesto."
texts["EP5_DAY5_DAY_START4"] = "La pelota fue un regalo del doctor Haskel, señor Norvel. ¿Quiere probarla?"
texts["EP5_DAY5_DAY_START5"] = "No, no quiero. Continúen. Yo observo."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "¡Joven! He ido hasta la ventana y he vuelto sin el andador. ¡Dígaselo a la profesora!"
texts["EP5_DAY5_DAY_START7"] = "Lo he visto, señor Gosswin. Muy bien."
texts["EP5_DAY5_DAY_START8"] = "Mi nieto dice que ando como un pingüino. Un pingüino rápido, eso sí."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "La sala se queda, doctora Merevinn. Las bicicletas también. El señor Norvel está satisfecho."
texts["EP5_DAY5_DAY_END2"] = "Yo no diría tanto como satisfecho. Pero la pelota puede quedarse."
texts["EP5_DAY5_DAY_END3"] = "Se sentó en la pelota cuando creía que nadie miraba, cariño. Lo vi botar."
texts["EP5_DAY5_DAY_END4"] = "¡Ilsed! No se lo cuentes a nadie. Bueno... a Tovin quizá sí. Le alegraría el día."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Doctora Merevinn, el doctor Tovin no quiere levantarse de la cama. Dice que sus ejercicios no sirven para nada."
texts["EP5_DAY6_DAY_START2"] = "Déjeme hablar con él. Mantenga a los demás en marcha, Weylin. Se le da bien."
texts["EP5_DAY6_DAY_START3"] = "Treinta años corriendo arriba y abajo por esos pasillos. Y ahora no subo tres escalones sin pararme a descansar."
texts["EP5_DAY6_DAY_START4"] = "Hace tres semanas no podías ni sentarte. Tú me enseñaste a leer una historia clínica, Tovin. Lee la tuya."
texts["EP5_DAY6_DAY_START5"] = "...Va subiendo. Despacio. Está bien. Tráeme el bastón. Y mi dignidad, si la ves por ahí."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "¡Los está haciendo! ¡Todos los verdes y dos de los azules! ¡Lo que le haya dicho ha funcionado!"
texts["EP5_DAY6_DAY_START7"] = "No aplauda, muchacho. Solo los hago para que ella deje de mirarme así."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Sobre lo de esta mañana. He sido un paciente horrible."
texts["EP5_DAY6_DAY_END2"] = "Lo has sido. Siempre lo eres. Mañana intenta ser uno un poquito menos horrible."
texts["EP5_DAY6_DAY_END3"] = "Hablas como yo. No sé si me gusta."
texts["EP5_DAY6_DAY_END4"] = "Te gusta. Lo que pasa es que no lo quieres decir."

-- Day 7: room6_7
-- Before the shift: Ilsed's latest rumour.
texts["EP5_DAY7_DAY_START1"] = "¿Te has enterado, cariño? Han visto a Weylin comprando flores. ¡Dos días seguidos!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, no todo es un romance. A lo mejor simplemente le gustan las flores."
texts["EP5_DAY7_DAY_START3"] = "¡Son para la sala! Las plantas ayudan a curarse, lo he leído. ¿Es verdad, doctora Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Daño no hacen. Póngalas donde los pacientes puedan verlas, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "¡Mira, doctora Merevinn! ¡Sin muletas! Y también sé saltar a la pata coja. ¡Mírame!"
texts["EP5_DAY7_DAY_START6"] = "Cuidado, jovencita. Lo de la pata coja es nivel avanzado. Yo todavía voy por andar."
texts["EP5_DAY7_DAY_START7"] = "Yo te enseño. Se hace así. ¡No, así! Lo estás haciendo mal."

-- After the shift: Pirra's last day.
texts["EP5_DAY7_DAY_END1"] = "Vale, un ramo era para la chica de la cantina. No se lo diga a la enfermera Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed lo sabía antes que usted."
texts["EP5_DAY7_DAY_END3"] = "Es mi último día. Mañana vuelvo al cole. ¿Te acordarás de mí, abuelo doctor?"
texts["EP5_DAY7_DAY_END4"] = "Nadie olvida a quien le ganó la carrera hasta la ventana. Venga, vete. Andando, no a la pata coja."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Buenos días, doctora. Mis rodillas me dicen el tiempo que va a hacer, y hoy me han dicho que bajara aquí."
texts["EP5_DAY8_DAY_START2"] = "¡Obrec! ¡Coja la bicicleta de al lado del doctor Tovin! ¡Pueden hacer una carrera!"
texts["EP5_DAY8_DAY_START3"] = "Despacito y con buena letra, muchacho. El carro viejo llega. El rápido pierde una rueda."
texts["EP5_DAY8_DAY_START4"] = "Obrec, lleva diciendo eso desde que trabajo aquí."
texts["EP5_DAY8_DAY_START5"] = "Y llevo teniendo razón desde que trabaja aquí, doctora."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "No puedo pasar el pie por encima de ese escalón, doctor. Soy demasiado viejo para escalones."
texts["EP5_DAY8_DAY_START7"] = "Tonterías. Míreme. Primero el bastón, luego la pierna buena, luego la otra. Ahora usted."
texts["EP5_DAY8_DAY_START8"] = "¡Lo he conseguido! ¡El doctor mayor me ha enseñado, y lo he conseguido!"

-- After the shift: Weylin's secret.
texts["EP5_DAY8_DAY_END1"] = "Hoy volvías a enseñar, Tovin. Te he visto con el señor Gosswin."
texts["EP5_DAY8_DAY_END2"] = "¿Ah, sí? Viejas costumbres. Me ha sentado bien. Parecía trabajo."
texts["EP5_DAY8_DAY_END3"] = "Médico que enseña, médico que se cura. Lo decía mi madre, y ella fregaba estos suelos."
texts["EP5_DAY8_DAY_END4"] = "Doctora Merevinn, ¿le cuento un secreto? Practica sin el bastón cuando cree que no hay nadie."

-- Day 9: room6_9
-- Before the shift: Tovin's secret walks.
texts["EP5_DAY9_DAY_START1"] = "Me lo ha contado Weylin. Has estado andando sin bastón, Tovin. A escondidas."
texts["EP5_DAY9_DAY_START2"] = "Ese chico no sabe guardarse nada. Sí. Diez pasos, luego veinte. Ayer, todo lo largo de la sala."
texts["EP5_DAY9_DAY_START3"] = "¿Todo lo largo? ¿Por qué no me lo dijiste?"
texts["EP5_DAY9_DAY_START4"] = "Porque quería llegar andando hasta ti y darte una sorpresa. Ahora la has estropeado."
texts["EP5_DAY9_DAY_START5"] = "Entonces no se la estropeemos a nadie más. Mañana, después del turno, delante de todos."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "¿Una sorpresa? ¿Mañana? La tarta déjamela a mí, cariño. Y los banderines."
texts["EP5_DAY9_DAY_START7"] = "Traeré flores. Grandes. E intentaré con todas mis fuerzas no llorar. No lo conseguiré."
texts["EP5_DAY9_DAY_START8"] = "Estoy tan nervioso que podría caerme de la tabla de equilibrio. Otra vez."
texts["EP5_DAY9_DAY_START9"] = "¿Así que mañana tengo que poner cara de asombro? Llevo días ensayándola en el laboratorio."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Un último ensayo, Weylin. Toda la sala, ida y vuelta. No me ayude."
texts["EP5_DAY9_DAY_END2"] = "No lo haré. Solo caminaré a su lado. Muy cerca. Con los brazos extendidos."
texts["EP5_DAY9_DAY_END3"] = "Lo ha hecho, Weylin. Ida y vuelta, y ni una sola vez ha mirado al suelo."
texts["EP5_DAY9_DAY_END4"] = "Claro que no. Estaba mirando la puerta. Mañana entrará por ella todo el hospital."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "¡Banderines colgados, tarta en la mesa y todo el mundo portándose de maravilla! Bueno, casi todo el mundo."
texts["EP5_DAY10_DAY_START2"] = "Me portaré bien cuando termine mis ejercicios. Los últimos, Weylin. Que cuenten."
texts["EP5_DAY10_DAY_START3"] = "Un día normal, todo el mundo. Primero los pacientes, la sorpresa después. Empecemos."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Doctora, ayer fui andando hasta la parada del autobús y volví. Mi mujer lloró. Luego me hizo repetirlo."
texts["EP5_DAY10_DAY_START5"] = "Eso es maravilloso, señor Gosswin. Siga así, un poco más lejos cada semana."
texts["EP5_DAY10_DAY_START6"] = "Vienen todos, cariño. Hasta la profesora Ysalt. Y lleva un broche. ¡Un broche!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "El último paciente ya se ha ido a casa. ¿Puertas cerradas? ¿Estamos todos? Doctor Tovin, cuando quiera."
texts["EP5_DAY10_DAY_END2"] = "¿Estamos todos? Peskel, deje esa muestra y póngase al lado de Haskel."
texts["EP5_DAY10_DAY_END3"] = "La traje por si esto tardaba. Ahora veo que fue un error."
texts["EP5_DAY10_DAY_END4"] = "¡Chis! ¡Se está levantando! Ay, ya estoy llorando, y todavía no ha dado ni un paso."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Sujétame el bastón, por favor. No lo voy a necesitar."
texts["EP5_DAY10_DAY_END6"] = "¿Estás seguro? Estoy aquí mismo, Tovin. No dejaré que te caigas."
texts["EP5_DAY10_DAY_END7"] = "Nunca lo has hecho. Por eso mismo. Ahora, échate atrás. Más. Hasta la puerta."
texts["EP5_DAY10_DAY_END8"] = "Pie izquierdo... pie derecho... ¡No mire al suelo, doctor Tovin, mírela a ella!"
texts["EP5_DAY10_DAY_END9"] = "Firme como un reloj viejo. Ahí va."
texts["EP5_DAY10_DAY_END10"] = "He visto bebés dar sus primeros pasos con menos ceremonia, Tovin. Pero pocos con más valor."
texts["EP5_DAY10_DAY_END11"] = "A mitad de camino. Esta sala es más larga de lo que parece. ¿Quién la hizo tan larga?"
texts["EP5_DAY10_DAY_END12"] = "La junta, doctor Tovin. Estaba en el presupuesto. Siga andando."
texts["EP5_DAY10_DAY_END13"] = "Tranquilo, doctor Tovin. Tómese su tiempo. Tenemos toda la tarde."
texts["EP5_DAY10_DAY_END14"] = "Diez pasos más. Nueve. Lo estás haciendo. Ocho..."
texts["EP5_DAY10_DAY_END15"] = "No cuentes por mí, doctora. Todavía sé contar. Siete, seis, cinco..."
texts["EP5_DAY10_DAY_END16"] = "Cuatro, tres, dos..."
texts["EP5_DAY10_DAY_END17"] = "¡Uno! ¡Ay, ha llegado! ¡Ha llegado, cariño!"
texts["EP5_DAY10_DAY_END18"] = "Toda la sala, y ni un tambaleo. Dale mi bastón a Weylin, Merevinn. Para el próximo viejo cabezota."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Has andado. Has andado de verdad."
texts["EP5_DAY10_DAY_END20"] = "¡Hermano! ¡Ven aquí! No, ya voy yo. Por esta noche ya has andado bastante."
texts["EP5_DAY10_DAY_END21"] = "Que conste que nunca lo dudé. Solo tomé unas notas por si me equivocaba."
texts["EP5_DAY10_DAY_END22"] = "Doctor Tovin. Cuando esté preparado, y ni un día antes, su planta lo estará esperando."
texts["EP5_DAY10_DAY_END23"] = "Gracias, profesora. Volveré. Más despacio que antes, y antes de lo que a Merevinn le gustaría."
texts["EP5_DAY10_DAY_END24"] = "Ya tengo preparados los formularios para su vuelta. Solo once páginas."
texts["EP5_DAY10_DAY_END25"] = "¡Otra vez el cuestionario no! Que alguien le esconda el bolígrafo a ese hombre."
texts["EP5_DAY10_DAY_END26"] = "Buen día, este. No importa cómo te caes, sino cómo te levantas."
texts["EP5_DAY10_DAY_END27"] = "Tarta para todos. Weylin, suelte ese cuchillo antes de que se haga daño."
texts["EP5_DAY10_DAY_END28"] = "Doctora Merevinn, ¿una pregunta más? ¿Cree que se quedará aquí para siempre?"
texts["EP5_DAY10_DAY_END29"] = "Creo que sí, Weylin. Paré aquí una noche de lluvia a echar gasolina, y os encontré a todos."
texts["EP5_DAY10_DAY_END30"] = "Vio a un hombre en el suelo junto a los surtidores y paró cuando podía haber seguido. Entonces supe que era médica."
texts["EP5_DAY10_DAY_END31"] = "¡Basta, basta, que ya no puedo llorar más, me he quedado sin pañuelos!"
texts["EP5_DAY10_DAY_END32"] = "Tome el mío. Es estéril. No le diga a nadie que llevo uno de repuesto."
texts["EP5_DAY10_DAY_END33"] = "Un brindis, entonces. Por el doctor Tovin, de nuevo sobre sus dos pies, y por la doctora Merevinn, que se quedó."
texts["EP5_DAY10_DAY_END34"] = "¡Por el doctor Tovin y por Merevinn! Y por el resto de nosotros, por aguantarlos a los dos."
texts["EP5_DAY10_DAY_END35"] = "Gracias, Merevinn. Por los surtidores, por las plantas del hospital, por el suelo del pasillo. Por todo."
texts["EP5_DAY10_DAY_END36"] = "Gracias, Tovin. Tú me encontraste una noche de lluvia, y yo encontré mi hogar. Y ahora, ¿quién quiere tarta?"
