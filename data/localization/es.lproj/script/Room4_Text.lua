texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Las ocho y diez. Merevinn empieza esta mañana en la clínica dermatológica, y no hay ni rastro de ella."
texts["EP4_DAY31_DAY_START2"] = "¡Perdón, perdón! El autobús ha resbalado media cuesta por el hielo. ¿Me lo he perdido?"
texts["EP4_DAY31_DAY_START3"] = "¡Buenos días, Tovin! Y buenos días a alguien que se parece muchísimo a Tovin."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, este es Haskel, mi hermano pequeño, jefe de nuestra clínica dermatológica. Ten paciencia con él."
texts["EP4_DAY31_DAY_START5"] = "¿Pequeño? Yo soy el guapo, hermano mayor. Encantado, doctora. He oído hablar tanto de usted."
texts["EP4_DAY31_DAY_START6"] = "Buenos días, Haskel. Su peinado ha llegado un minuto entero antes que usted."
texts["EP4_DAY31_DAY_START7"] = "La envidia es fatal para el cutis, Peskel. Podría hacerle un hueco el martes."
texts["EP4_DAY31_DAY_START8"] = "¡Una clínica dermatológica! Me encantaría verla. ¿Todo son cremas y espejos?"
texts["EP4_DAY31_DAY_START9"] = "La profesora Ysalt te quiere allí este mes. Haskel necesita una médica que le diga que no. ¿Lo harás?"
texts["EP4_DAY31_DAY_START10"] = "A mí nadie me dice que no. ¡Venga, doctora! Mi clínica la espera, y es preciosa."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "¡Contemple! Sillones láser, espejos y la mejor mesa de crioterapia del país."
texts["EP4_DAY31_DAY_START12"] = "Brilla mucho. ¿Quiénes son los pacientes?"
texts["EP4_DAY31_DAY_START13"] = "Gente que quiere estar lo mejor posible. Y unos pocos que solo quieren volver a parecerse a sí mismos."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "El sillón láser alisa cicatrices y manchas. Se ajusta, se apunta y nunca se va con prisas."
texts["EP4_DAY31_DAY_START15"] = "¿Y la mesa que echa toda esa niebla?"
texts["EP4_DAY31_DAY_START16"] = "Nitrógeno líquido. Verrugas e imperfecciones congeladas en segundos. Cuidado con los dedos."
texts["EP4_DAY31_DAY_START17"] = "Las vitaminas junto a la ventana, y el espejo al final, para que admiren mi trabajo."
texts["EP4_DAY31_DAY_START18"] = "¿Su trabajo?"
texts["EP4_DAY31_DAY_START19"] = "Nuestro trabajo. Está bien. Sobre todo el mío."
texts["EP4_DAY31_DAY_START20"] = "¡Doctor Haskel! Esta mañana me he encontrado una arruga nueva en la frente. ¡Y profunda!"
texts["EP4_DAY31_DAY_START21"] = "Señor Ulvane, cada lunes, una arruga nueva. Doctora Merevinn, ¿le echa un vistazo?"
texts["EP4_DAY31_DAY_START22"] = "Me temo que es la marca de la almohada. Habrá desaparecido antes de comer."
texts["EP4_DAY31_DAY_START23"] = "¡Y aquí llega toda la lista de la mañana de golpe! ¡Doctora, a sus puestos!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "¡Ha aguantado el ritmo! Mi último ayudante se escondió en el armario de la ropa antes de las diez."
texts["EP4_DAY31_DAY_START25"] = "Por poco me escondo con él. ¿Quién era la señora de las manos vendadas?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, una cocinera que se quemó en un incendio en la cocina. Nunca pide el espejo, solo cuándo podrá volver a sujetar una sartén."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "¿Y bien? ¿Ya te ha convencido mi hermano para que te arregles la nariz?"
texts["EP4_DAY31_DAY_END2"] = "Todavía no. Me lo ha ofrecido dos veces, y una para la barbilla."
texts["EP4_DAY31_DAY_END3"] = "Tiene unas manos rápidas, hermano mayor, y dice la verdad. ¿Dónde la encontraste?"
texts["EP4_DAY31_DAY_END4"] = "En una gasolinera, bajo la lluvia. Te lo recomiendo."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "¿Así que ahora estás en la clínica dermatológica, cariño? ¿Sabías que Haskel salió una vez en la tele?"
texts["EP4_DAY32_DAY_START2"] = "Lo ha mencionado. Cuatro veces, antes de comer."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "¡Yselle, querida! Seis sesiones más y esas cicatrices desaparecerán. Ni una marca, se lo prometo."
texts["EP4_DAY32_DAY_START4"] = "Es usted muy amable, doctor. Pero ¿volverán a doblarse mis dedos? No puedo sujetar un cuchillo."
texts["EP4_DAY32_DAY_START5"] = "¿Me deja ver? Cierre el puño, despacio, hasta donde pueda."
texts["EP4_DAY32_DAY_START6"] = "Hasta ahí. Veinte años cocinando, y ahora no puedo picar una cebolla."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle no ha preguntado por las marcas. Ha preguntado por sus dedos."
texts["EP4_DAY32_DAY_END2"] = "Los dedos vendrán después. Primero tiene que volver a parecerse a sí misma."
texts["EP4_DAY32_DAY_END3"] = "Creo que preferiría volver a sentirse ella misma."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "¡Qué desastre! La unidad de refrigeración se está recalentando, ¡y el señor Ulvane llega en cinco minutos!"
texts["EP4_DAY33_DAY_START2"] = "Déjeme ver. Sujete la linterna, y por favor, deje de abanicarse."
texts["EP4_DAY33_DAY_START3"] = "¿Pasa algo? Puedo volver. Puedo volver todos los días, si hace falta."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Un cable suelto en la parte de atrás. Ya está, la unidad de refrigeración queda como nueva."
texts["EP4_DAY33_DAY_START5"] = "¿También arregla máquinas? ¡Mi hermano mayor nunca me lo dijo!"
texts["EP4_DAY33_DAY_START6"] = "Arreglé una cama en pediatría. Las máquinas son más fáciles. No botan."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Doctor Haskel, la doctora nueva dice que mi frente es perfecta. ¿Está segura?"
texts["EP4_DAY33_DAY_END2"] = "Siempre está segura, señor Ulvane. Es lo más irritante que tiene."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "La tormenta se llevó la luz por la noche, doctora. El generador funciona, pero sus máquinas están de morros."
texts["EP4_DAY34_DAY_START2"] = "¿Todas? ¿Los sillones, las mesas de crioterapia, hasta los espejos?"
texts["EP4_DAY34_DAY_START3"] = "Todas. Y cuidado con la escalinata de la entrada. Hielo como cristal, y se me ha acabado la sal."
texts["EP4_DAY34_DAY_START4"] = "¡Seis puestos! Usted arregle los seis, yo haré compañía a los espejos. A mí me conocen mejor."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "¡Lo hemos conseguido! Todas las máquinas zumbando, y no me he roto ni una uña."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Por fin ha llegado la sal. He echado en los escalones dos veces, pero se hielan tan rápido como avanzo."
texts["EP4_DAY34_DAY_END2"] = "Dígale a Tovin que use la puerta lateral, ¿quiere? Nunca mira por dónde pisa."
texts["EP4_DAY34_DAY_END3"] = "Nunca lo ha hecho, en treinta años. El hielo encuentra primero a los que van con prisa, doctora."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "La profesora Ysalt viene a inspeccionar la clínica. ¡Rápido, sacad brillo a los espejos!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Doctor Haskel. Once espejos, y tres pacientes esperando desde las ocho. Explíquese."
texts["EP4_DAY35_DAY_START3"] = "Los espejos forman parte del tratamiento, profesora. El paciente tiene que ver el resultado."
texts["EP4_DAY35_DAY_START4"] = "Al paciente primero hay que verlo. Doctora Merevinn, ¿su opinión?"
texts["EP4_DAY35_DAY_START5"] = "Menos espejos y otro sillón, profesora. La mesa de crioterapia podría ir junto a la ventana."
texts["EP4_DAY35_DAY_START6"] = "Háganlo antes del jueves. Y ahora, los dos, a trabajar."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Once espejos. Los ha contado. ¿Quién cuenta espejos?"
texts["EP4_DAY35_DAY_END2"] = "Alguien con tres pacientes esperando desde las ocho. Le ayudo a sacarlos."
texts["EP4_DAY35_DAY_END3"] = "Déjeme uno, al menos. Un hombre tiene que poder mirarse el pelo."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Yselle vuelve hoy. Haskel, ¿podríamos trabajar primero sus dedos, antes que las marcas?"
texts["EP4_DAY36_DAY_START2"] = "El láser ablanda la cicatriz, y una cicatriz blanda se estira. Está bien. Enséñeme a qué se refiere."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Ablandar y luego estirar. Yselle, apriete esta pelota, diez veces al día."
texts["EP4_DAY36_DAY_START4"] = "Como quien amasa. ¡Oh! Mire, se ha cerrado un poco más que la semana pasada."
texts["EP4_DAY36_DAY_START5"] = "¡Es verdad! Otra vez, querida. Y otra. Olvídese de las marcas, quiero ver ese puño."
texts["EP4_DAY36_DAY_START6"] = "Nunca le había oído decir 'olvídese de las marcas', doctor."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "He estado tratando al espejo, no a la mujer. No le diga a mi hermano mayor que lo he dicho."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "¡Doctora Merevinn! Se acuerda de mis chicos. El árbol le dejó a este una cicatriz en la barbilla."
texts["EP4_DAY37_DAY_START2"] = "Los brazos ya están curados. Mamá quiere quitar la cicatriz, pero yo quiero quedármela. Es genial."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "A ver. Una línea limpia, bien cicatrizada. Podría hacerla desaparecer en tres visitas."
texts["EP4_DAY37_DAY_START4"] = "Pero entonces nadie sabría que me caí de un árbol. Encima de mi hermano."
texts["EP4_DAY37_DAY_START5"] = "Doctor, ¿usted qué opina? Sea sincero conmigo."
texts["EP4_DAY37_DAY_START6"] = "¿Sinceramente? Es su barbilla y su historia. Si a él no le molesta, yo la dejaría estar."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "No es justo. ¡Yo también quiero una cicatriz!"
texts["EP4_DAY37_DAY_END2"] = "¿Acabo de convencer a un paciente de que no se trate? Merevinn, creo que estoy enfermo."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Mi hermano mayor ha hecho tres guardias de noche esta semana. Cree que no lo sé."
texts["EP4_DAY38_DAY_START2"] = "Tiene la cara gris, Merevinn. A mí no me escucha. Nunca me ha escuchado."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Solo estoy de paso. No me miréis así, ninguno de los dos."
texts["EP4_DAY38_DAY_START4"] = "Siéntate cinco minutos, hermano mayor. Nada más. Cinco."
texts["EP4_DAY38_DAY_START5"] = "Si me siento, no me vuelvo a levantar. Pórtate bien, hermano pequeño."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "En el colegio me llamaban 'Granitos'. Mi hermano mayor me acompañó todos los días hasta que dejaron de hacerlo."
texts["EP4_DAY38_DAY_END2"] = "Y ahora ayuda a la gente a sentirse a gusto en su propia cara. Es un motivo precioso."
texts["EP4_DAY38_DAY_END3"] = "No me haga llorar. Se me llena la cara de manchas, y soy el jefe de una clínica dermatológica."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Le he traído una cosa. La horneé anoche, con mis propias manos."
texts["EP4_DAY39_DAY_START2"] = "¡Un bizcocho! Yselle, ¿lo ha hecho usted? ¿Sujetó el cuenco, la cuchara, todo?"
texts["EP4_DAY39_DAY_START3"] = "Todo. Ha salido torcido, pero lo he cortado yo. La primera vez desde el incendio."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "No estoy llorando. Es el nitrógeno. La niebla se mete en los ojos."
texts["EP4_DAY39_DAY_START5"] = "La mesa de crioterapia está apagada, Haskel."
texts["EP4_DAY39_DAY_START6"] = "He decidido que mis arrugas son distinguidas. ¿Puedo seguir viniendo los lunes? ¿Por el bizcocho?"
texts["EP4_DAY39_DAY_START7"] = "Señor Ulvane, puede venir los lunes todo el tiempo que quiera. Con bizcocho o sin él."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "Las marcas siguen ahí, doctor. No me importan. Ahora son parte de mí."
texts["EP4_DAY39_DAY_END2"] = "Entonces hemos hecho nuestro trabajo. Gracias por enseñármelo, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Su último día en mi clínica. Le he traído un regalo. No, no es un espejo."
texts["EP4_DAY40_DAY_START2"] = "¿Un maletín de médico? Haskel, es precioso. Y lleva mi nombre."
texts["EP4_DAY40_DAY_START3"] = "Mi hermano me contó que su maletín se reventó bajo la lluvia. El suyo no lo hará nunca."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Vengo a acompañar a Merevinn de vuelta a las plantas generales. ¿Está lista?"
texts["EP4_DAY40_DAY_START5"] = "No. Vete. Me la quedo."
texts["EP4_DAY40_DAY_START6"] = "No puedes quedártela. La encontré yo primero."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "¡Cuidado, Tovin! ¡Por la escalinata no, que es puro hielo!"
texts["EP4_DAY40_DAY_END2"] = "Llevo treinta años bajando estos escalones. Me los sé uno por... ¡huy!"
texts["EP4_DAY40_DAY_END3"] = "¡El doctor Tovin se ha caído! ¡Que venga alguien, rápido! ¡No lo mováis!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, no te muevas. Mírame. ¿Dónde te duele?"
texts["EP4_DAY40_DAY_END5"] = "La cadera. Y el orgullo. Sobre todo la cadera, para ser sincero."
texts["EP4_DAY40_DAY_END6"] = "¡Hermano! ¡Te dije que usaras la puerta lateral! ¡Te lo dije cien veces!"
texts["EP4_DAY40_DAY_END7"] = "No creo que esté rota, pero tiene un golpe fuerte. Necesita una camilla y una radiografía."
texts["EP4_DAY40_DAY_END8"] = "Doctor Tovin. Está de baja hasta que esa cadera se cure. Semanas, no días."
texts["EP4_DAY40_DAY_END9"] = "¿Semanas? ¿Y quién va a cuidar del hospital?"
texts["EP4_DAY40_DAY_END10"] = "El hospital se las arreglaba antes de que usted naciera, doctor Tovin. Se las arreglará ahora."
texts["EP4_DAY40_DAY_END11"] = "Esta noche me quedo con él. Y mañana. Y le esconderé las llaves del coche."
texts["EP4_DAY40_DAY_END12"] = "Me he resbalado a propósito, ¿sabes? Me apetecía descansar. No se lo digas a nadie."
texts["EP4_DAY40_DAY_END13"] = "Ponte bueno, Tovin. El hospital va a parecer enorme sin ti."
