texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Desde hoy, el ala de diagnóstico está abierta: exploraciones, radiografías y laboratorio bajo un mismo techo."
texts["EP2_DAY11_DAY_START2"] = "¿Y quién va a hacer el trabajo, profesora? Mi laboratorio lleva meses suplicando otro par de manos."
texts["EP2_DAY11_DAY_START3"] = "¿Y mis camillas de rayos nuevas? ¡No puedo estar en dos salas a la vez, profesora!"
texts["EP2_DAY11_DAY_START4"] = "La doctora Merevinn empieza en el ala esta mañana. Tendrá toda la ayuda que necesite."
texts["EP2_DAY11_DAY_START5"] = "Entonces puede empezar por traerme las muestras. Seguro que estará encantada."
texts["EP2_DAY11_DAY_START6"] = "Doctor Peskel. La doctora Merevinn no es la recadera de nadie. Y ahora, todos a trabajar."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Así que usted es la nueva. Bienvenida a mi laboratorio. No toque nada de las gradillas de la izquierda."
texts["EP2_DAY11_DAY_START8"] = "Buenos días, doctor Peskel. ¿Qué hay en las gradillas de la izquierda?"
texts["EP2_DAY11_DAY_START9"] = "Todo lo que importa. Aquí se explora a los pacientes, se analizan sus muestras y se preparan sus medicamentos."
texts["EP2_DAY11_DAY_START10"] = "Entonces yo los exploro y usted hace el resto. Creo que nos vamos a llevar bien."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "¡Merevinn, cariño! Ven a ver: dos camillas de rayos recién estrenadas, y las llevo yo."
texts["EP2_DAY11_DAY_START12"] = "¡Ilsed! Creía que te quedabas en la sala de investigación."
texts["EP2_DAY11_DAY_START13"] = "La profesora me ha mandado para no quitarte el ojo de encima. Ni a él."
texts["EP2_DAY11_DAY_START14"] = "Lo he oído. Las placas se hacen en las camillas, las muestras vienen a mí y nadie toca mis etiquetas."
texts["EP2_DAY11_DAY_START15"] = "Mesas de exploración, camillas de rayos, laboratorio. Entendido. ¡Que pase el primer paciente!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Cuarenta muestras, y ni una etiqueta corrida. No estoy... descontento."
texts["EP2_DAY11_DAY_END2"] = "¿Eso ha sido un cumplido, doctor Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Ha sido una observación. No la enmarque."
texts["EP2_DAY11_DAY_END4"] = "Es lo más bonito que le ha dicho a nadie desde que se jubiló el microscopio viejo."
texts["EP2_DAY11_DAY_END5"] = "Entonces me lo quedo. ¿Mañana a la misma hora, doctor Peskel?"
texts["EP2_DAY11_DAY_END6"] = "A las siete en punto. Y traiga su propio bolígrafo. El mío no se lo pienso prestar."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "¿Quién ha movido mi gradilla azul? La gradilla azul vive junto a la ventana. Siempre ha vivido junto a la ventana."
texts["EP2_DAY12_DAY_START2"] = "He sido yo. El sol calentaba las muestras, así que las puse a la sombra."
texts["EP2_DAY12_DAY_START3"] = "El sol. Calentaba. Mis muestras."
texts["EP2_DAY12_DAY_START4"] = "Está contando hasta diez, cariño. Lo hace en lugar de decir que tienes razón."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "He puesto la gradilla azul a la sombra. Para siempre. Por motivos propios."
texts["EP2_DAY12_DAY_END2"] = "Por supuesto, doctor Peskel. Motivos muy sabios."
texts["EP2_DAY12_DAY_END3"] = "Me dicen que andas reorganizando el laboratorio de Peskel, Merevinn. Qué valiente."
texts["EP2_DAY12_DAY_END4"] = "Una gradilla, Tovin. No estoy loca. ¿Qué tal la sala de investigación sin mí?"
texts["EP2_DAY12_DAY_END5"] = "Tranquila. Demasiado tranquila. La señora Tessaly me preguntó adónde se había ido su doctora, y me miró con el ceño fruncido."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "En la camilla dos hay un paciente que no quiere tumbarse. El señor Dorrin cree que los rayos muerden."
texts["EP2_DAY13_DAY_START2"] = "Yo conduzco camiones, doctora. Me fío de los motores. Ese trasto ni siquiera tiene volante."
texts["EP2_DAY13_DAY_START3"] = "Hace una sola foto, señor Dorrin, en menos que canta un gallo. Estaré justo detrás de la pantalla."
texts["EP2_DAY13_DAY_START4"] = "En menos que canta un gallo. Bueno, vale. Pero las botas no me las quito."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "El señor Dorrin solo tiene un esguince de muñeca. Me ha dado la mano tan fuerte que a lo mejor la que necesita rayos soy yo."
texts["EP2_DAY13_DAY_END2"] = "Y ha preguntado si la camilla viene en rojo. Para que haga juego con su camión."
texts["EP2_DAY13_DAY_END3"] = "En esta ala nada viene en rojo. En un laboratorio, el rojo significa que algo se ha derramado."
texts["EP2_DAY13_DAY_END4"] = "Anotado: nada de rojo. Estoy apuntando todas sus normas en una libretita, doctor Peskel."
texts["EP2_DAY13_DAY_END5"] = "Bien. Norma número uno: nadie toca tampoco mi libretita."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "El pequeño Kesby no quiere tomarse la medicina. Dice que sabe a calcetines viejos."
texts["EP2_DAY14_DAY_START2"] = "Todas las medicinas saben a calcetines viejos. Así es como se sabe que funcionan."
texts["EP2_DAY14_DAY_START3"] = "Tiene siete años, doctor Peskel. ¿No podría darle un sabor más rico?"
texts["EP2_DAY14_DAY_START4"] = "Soy un científico, enfermera Ilsed, no una tienda de golosinas. Que pase el siguiente paciente."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "¡Sabe a fresa! El doctor de la cara de enfadado la ha hecho solo para mí."
texts["EP2_DAY14_DAY_END2"] = "Doctor Peskel, ¿se quedó después de su hora para hacerle jarabe de fresa a un niño pequeño?"
texts["EP2_DAY14_DAY_END3"] = "Estaba probando una fórmula. El niño estaba por ahí cerca. No se lo diga a nadie."
texts["EP2_DAY14_DAY_END4"] = "Demasiado tarde, cariño. Se lo he contado a todo el mundo, y la cocina quiere la receta."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "¡Esta noche hay fiesta del personal, aquí en el ala, después del último paciente! Fennick trae sus luces."
texts["EP2_DAY15_DAY_START2"] = "¿Fennick? ¿El señor Fennick de la camilla uno, el mes pasado?"
texts["EP2_DAY15_DAY_START3"] = "El mismo. Le arreglamos la cadera, y desde entonces nos anima las fiestas gratis."
texts["EP2_DAY15_DAY_START4"] = "Si una sola serpentina se acerca a mis gradillas, se acabó la fiesta. Lo digo con cariño."
texts["EP2_DAY15_DAY_START5"] = "Es la primera vez que le oigo decir la palabra cariño, doctor Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "¡Merevinn! La fiesta necesita una bailarina, y esta noche eres tú."
texts["EP2_DAY15_DAY_END2"] = "¿Yo? Si apenas sigo el ritmo del pitido de los rayos."
texts["EP2_DAY15_DAY_END3"] = "Mira la pista. Cuando se encienda una fila, pisa las casillas en el orden en que brillan."
texts["EP2_DAY15_DAY_END4"] = "¡Precioso! Los ojos en la fila siguiente."
texts["EP2_DAY15_DAY_END5"] = "¡Eso es! ¡Lo llevas en la sangre!"
texts["EP2_DAY15_DAY_END6"] = "Me duelen los pies, pero hacía meses que no me reía tanto."
texts["EP2_DAY15_DAY_END7"] = "Y ahora, ¿quién sigue? ¡Doctor Peskel, le he visto marcar el ritmo con el pie!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Doctor Peskel, esta ala gastó cuatrocientos tubos de ensayo el mes pasado. Cuatrocientos."
texts["EP2_DAY16_DAY_START2"] = "Y este mes gastará quinientos, señor Norvel. Los pacientes se empeñan en tener sangre."
texts["EP2_DAY16_DAY_START3"] = "Doctora Merevinn, quizá usted pueda ayudar al doctor Peskel a ser un poco más ahorrador."
texts["EP2_DAY16_DAY_START4"] = "Haré lo que pueda, señor Norvel. Pero no pienso racionar la sangre de nadie."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "He encontrado una caja de tubos de ensayo en el sótano. Mil doscientos, más viejos que yo."
texts["EP2_DAY16_DAY_END2"] = "El cristal no caduca. Doctora, me ha salvado el presupuesto, y puede que también el humor."
texts["EP2_DAY16_DAY_END3"] = "Mil doscientos tubos sin coste alguno. Lo mencionaré en mi informe."
texts["EP2_DAY16_DAY_END4"] = "Eso es todo un elogio, cariño. Menciona muy pocas cosas en sus informes."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Hoy las camillas no paran. Media ciudad se ha resbalado en las escaleras heladas del mercado."
texts["EP2_DAY17_DAY_START2"] = "Entonces leeremos muchas radiografías. Doctor Peskel, ¿está caliente el negatoscopio?"
texts["EP2_DAY17_DAY_START3"] = "El negatoscopio es viejo, caprichoso e insustituible. Un poco como yo."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "¡El negatoscopio parpadea! En estas placas no distingo un hueso de una sombra."
texts["EP2_DAY17_DAY_START5"] = "Dele un golpecito en la esquina izquierda y luego revise el enchufe. Con firmeza. Responde a la firmeza."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Lo ha arreglado sin pegarle. Yo llevo once años pegándole."
texts["EP2_DAY17_DAY_END2"] = "El enchufe estaba flojo. Solo había que volver a meterlo."
texts["EP2_DAY17_DAY_END3"] = "¡Once años, doctor Peskel! Esto lo cuento a la hora del té."
texts["EP2_DAY17_DAY_END4"] = "Enfermera Ilsed, si aprecia sus camillas de rayos, no contará nada a la hora del té."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Esta muestra dice: señora Elbet, cama cuatro. La señora Elbet se fue a casa el martes."
texts["EP2_DAY18_DAY_START2"] = "Oh, no. Es de la cama cinco, puse el nombre equivocado. Tomo una nueva ahora mismo."
texts["EP2_DAY18_DAY_START3"] = "Hágalo. Y la próxima vez, lea el nombre dos veces. Creo que alguien se lo enseñó."
texts["EP2_DAY18_DAY_START4"] = "Tovin, en mi segundo día. Lo siento. No volverá a pasar."
texts["EP2_DAY18_DAY_START5"] = "A todo el mundo le pasa una vez. A mí me pasó dos. No se lo diga a la enfermera."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "¡Doctora, querida! He vuelto con galletas para ese señor tan listo del laboratorio."
texts["EP2_DAY18_DAY_END2"] = "No soy el señor de nadie en el laboratorio. Pero acepto las galletas. Por la ciencia."
texts["EP2_DAY18_DAY_END3"] = "Está sonriendo, doctor Peskel."
texts["EP2_DAY18_DAY_END4"] = "Es la luz. El negatoscopio brilla muchísimo desde que usted lo arregló."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Doctor Peskel, doctora Merevinn. Este mes, esta ala ha atendido a más pacientes que ninguna otra."
texts["EP2_DAY19_DAY_START2"] = "Gracias, profesora. La mayor parte del mérito es del laboratorio, naturalmente."
texts["EP2_DAY19_DAY_START3"] = "Naturalmente. ¿Y el resto?"
texts["EP2_DAY19_DAY_START4"] = "El resto es de Merevinn. Es rápida, es cuidadosa y deja en paz mis gradillas."
texts["EP2_DAY19_DAY_START5"] = "Me ha llamado Merevinn. Ilsed, ¿lo has oído? ¡Me ha llamado Merevinn!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Lo he oído, cariño. Lo ha oído toda el ala. El señor Dorrin ha aplaudido desde la camilla dos."
texts["EP2_DAY19_DAY_END2"] = "Ha sido un lapsus. Mañana volverá a ser la nueva."
texts["EP2_DAY19_DAY_END3"] = "Por supuesto, doctor Peskel. Buenas noches, doctor Peskel. Hasta mañana, doctor Peskel."
texts["EP2_DAY19_DAY_END4"] = "¿Peskel ha dicho tu nombre? Llevo veinte años trabajando aquí y todavía me llama 'el alto'."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "¡Último turno de la temporada! Merevinn, ¿qué hay en esa bolsa tan grande debajo de tu mesa?"
texts["EP2_DAY20_DAY_START2"] = "¡Nada! Pacientes, Ilsed. Muchos pacientes. Mira, ahí viene uno."
texts["EP2_DAY20_DAY_START3"] = "Si esa bolsa contiene algo pegajoso, se queda a un metro de mis gradillas."
texts["EP2_DAY20_DAY_START4"] = "Nada pegajoso, doctor Peskel. Bueno, casi nada."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "¡Esperad, que nadie se vaya todavía! He traído algo para cada uno."
texts["EP2_DAY20_DAY_END2"] = "¿Regalos? ¿En mi laboratorio? Si hay purpurina de por medio, me marcho."
texts["EP2_DAY20_DAY_END3"] = "Nada de purpurina, lo prometo. Gracias a vosotros, esta ala ha sido como mi casa. Dejadme daros las gracias uno a uno."
texts["EP2_DAY20_DAY_END4"] = "¡Una bufanda! Ahora, que la corriente de mi laboratorio haga lo que quiera."
texts["EP2_DAY20_DAY_END5"] = "Una taza para mí solo, después de cuarenta años. Buena taza, noche corta."
texts["EP2_DAY20_DAY_END6"] = "Un libro. Gracias, doctora Merevinn. Lo leeré en el tren."
texts["EP2_DAY20_DAY_END7"] = "¿Una planta, para mí? ¡La mantendré viva, lo prometo! ¿Cada cuánto bebe?"
texts["EP2_DAY20_DAY_END8"] = "¡Mi té favorito! De verdad que te fijas en todo, cariño."
texts["EP2_DAY20_DAY_END9"] = "Gracias a todos por una temporada que no olvidaré."
texts["EP2_DAY20_DAY_END10"] = "No, Merevinn, gracias a ti. Y ahora vete a casa, antes de que te encuentre una muestra que ir a buscar."
