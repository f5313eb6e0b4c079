texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Aquí estamos, la planta de pediatría. Sus dos médicos tienen gripe, y todas las camas están ocupadas."
texts["EP3_DAY1_DAY_START2"] = "¿Todas las camas? Tovin, nunca he tratado a nadie más bajito que mi codo."
texts["EP3_DAY1_DAY_START3"] = "Los niños no son más que pacientes que dicen la verdad. A gritos, y casi siempre antes del desayuno."
texts["EP3_DAY1_DAY_START4"] = "La verdad a gritos antes del desayuno. Vale. Puedo con esto. Seguramente."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "¡Buenos días, cariño! Las tiritas a la izquierda, las pinzas a la derecha, y ojo con las camas cuatro y cinco."
texts["EP3_DAY1_DAY_START6"] = "¿Por qué? ¿Qué hay en las camas cuatro y cinco?"
texts["EP3_DAY1_DAY_START7"] = "¡Nosotros! Nos caímos del mismo árbol el mismo día."
texts["EP3_DAY1_DAY_START8"] = "Yo me caí primero y él me cayó encima. Ahora tenemos los brazos a juego."
texts["EP3_DAY1_DAY_START9"] = "Se acabó botar, vosotros dos. Ay, escuchad eso: ¡todos los timbres de la planta a la vez!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "¡Todos los timbres de la planta a la vez! ¿Aquí siempre es así?"
texts["EP3_DAY1_DAY_START11"] = "Solo cuando alguien los aprieta todos al volver del baño."
texts["EP3_DAY1_DAY_START12"] = "No hemos sido nosotros. Ha sido él."
texts["EP3_DAY1_DAY_START13"] = "¡Ha sido el mapache! Hay un mapache, y los ha tocado él. De verdad."
texts["EP3_DAY1_DAY_START14"] = "Un mapache. Claro. Lo añadiré a mi lista de pacientes."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Sigues en pie, por lo que veo. ¿Qué tal tu primer día con los pequeños?"
texts["EP3_DAY1_DAY_END2"] = "Cuarenta tiritas, seis astillas y un mapache que solo han visto los chicos."
texts["EP3_DAY1_DAY_END3"] = "¿Un mapache? Cuéntaselo a Ilsed, y lo sabrá todo el hospital antes de la cena."
texts["EP3_DAY1_DAY_END4"] = "¿Doctora? ¿Vas a volver mañana? Los médicos nuevos nunca vuelven."
texts["EP3_DAY1_DAY_END5"] = "Mañana estaré aquí a primera hora, Pirra. Te lo prometo."
texts["EP3_DAY1_DAY_END6"] = "Entonces vete a casa a dormir. Una promesa a un niño es la que más obliga."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "¡Has vuelto! Le dije al señor Conejo que volverías, y no me creyó."
texts["EP3_DAY2_DAY_START5"] = "Buenos días, señor Conejo. ¿Qué tal está hoy la pierna de tu dueña?"
texts["EP3_DAY2_DAY_START6"] = "Me pica dentro de la escayola, justo donde no llego. Es lo peor del mundo."
texts["EP3_DAY2_DAY_START7"] = "¿El picor es malo, doctora? He leído que puede significar muchas cosas."
texts["EP3_DAY2_DAY_START8"] = "Significa que el hueso se está soldando. Es una buena noticia que resulta muy molesta."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "El padre de Pirra me ha hecho once preguntas hoy. Las he contado con los dedos."
texts["EP3_DAY2_DAY_END2"] = "A mí me ha hecho catorce. Creo que voy ganando."
texts["EP3_DAY2_DAY_END3"] = "Ten paciencia con él, cariño. Su mujer trabaja fuera, y se las está apañando solo."
texts["EP3_DAY2_DAY_END4"] = "Entonces mañana que me haga quince, y las contestaré todas."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, la cama cuatro se ha hundido esta noche. Plana en el suelo, como una tortita."
texts["EP3_DAY3_DAY_START2"] = "Las camas no se hunden porque sí. ¿O sí?"
texts["EP3_DAY3_DAY_START3"] = "Sí, si compruebas si sirven de cama elástica."
texts["EP3_DAY3_DAY_START4"] = "No sirven. Lo hemos comprobado. ¿Nos dan una nueva?"
texts["EP3_DAY3_DAY_START5"] = "Nada de camas nuevas. Sentaos en esas sillas mientras arreglo esta, y sin botar."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Listo. Una cama como nueva, y solo me ha sobrado un tornillo."
texts["EP3_DAY3_DAY_START7"] = "Guárdese el tornillo, doctora. Un tornillo de más en el bolsillo ahorra una noche en el suelo."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Doctora, cuánto lo siento por la cama. El verano pasado rompieron dos en casa. Y un cobertizo."
texts["EP3_DAY3_DAY_END2"] = "Se aburren, nada más. Los niños aburridos convierten cualquier cosa en una cama elástica."
texts["EP3_DAY3_DAY_END3"] = "¿Cuándo podré llevármelos a casa? Su abuela les ha tejido unos jerséis a juego."
texts["EP3_DAY3_DAY_END4"] = "La semana que viene, si los brazos siguen curándose y los muebles sobreviven."
texts["EP3_DAY3_DAY_END5"] = "¿Podemos llevarnos la cama a casa? Ya casi vuelve a botar."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, ¿quién ha tocado las galletas del armario de los juguetes? Hay migas por todas partes."
texts["EP3_DAY4_DAY_START2"] = "Yo no, cariño. Los chicos juran que ha vuelto a ser su mapache."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Un momento. Algo con la cola a rayas acaba de meterse debajo de la cama siete."
texts["EP3_DAY4_DAY_START4"] = "¡Te lo dijimos! ¡Te lo dijimos! ¡Nadie nos cree nunca!"
texts["EP3_DAY4_DAY_START5"] = "Las que más le gustan son las de chocolate. Le hemos estado dando de comer."
texts["EP3_DAY4_DAY_START6"] = "¿Dándole de comer? Nuestro visitante vuelve a la calle, y luego tengo que hablar con vosotros dos."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Su amigo rayado entraba por la ventana de la lavandería. Ya he arreglado el pestillo."
texts["EP3_DAY4_DAY_END2"] = "Gracias, Obrec. Les debo una disculpa a los chicos. Decían la verdad desde el principio."
texts["EP3_DAY4_DAY_END3"] = "Los niños casi siempre la dicen, doctora. Es a los mayores a los que hay que vigilar."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "¡Merevinn, ven rápido! ¡El hermano pequeño está lleno de manchas rojas, de la cabeza a los pies!"
texts["EP3_DAY5_DAY_START2"] = "¿Fiebre? ¿Tos? ¿Le duelen los ojos? Cuéntamelo todo, y despacio."
texts["EP3_DAY5_DAY_START3"] = "Fiebre no le he encontrado. ¡Pero manchas, cariño, docenas! ¿Y si es sarampión?"
texts["EP3_DAY5_DAY_START4"] = "Entonces, prudencia. Biombos alrededor de la cama cinco, mascarillas puestas y un frotis al laboratorio."
texts["EP3_DAY5_DAY_START5"] = "He venido en persona, ya que Ilsed me ha llamado cuatro veces en dos minutos. Deme ese frotis."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Su frotis es negativo, no hay sarampión. Y esas manchas, Merevinn, son de rotulador rojo."
texts["EP3_DAY5_DAY_END2"] = "Queríamos ver si le daban más postre si parecía malito."
texts["EP3_DAY5_DAY_END3"] = "¡He puesto mascarilla a media planta por un rotulador! Todavía me va el corazón como un tambor."
texts["EP3_DAY5_DAY_END4"] = "Mejor una falsa alarma que una de verdad. Pero a partir de ahora, vosotros dos pintáis en papel."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Malas noticias, cariño. Ha llamado el mago de la fiesta. La nieve lo ha dejado atrapado en la carretera de la colina."
texts["EP3_DAY6_DAY_START2"] = "Pero los niños no han hablado de otra cosa en toda la semana. Pirra le ha hecho una tarjeta."
texts["EP3_DAY6_DAY_START3"] = "¿Ha llegado ya el mago? He estado ensayando mi cara de asombro."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Me dicen que una fiesta aquí necesita un mago. Yo no soy mago. Soy químico."
texts["EP3_DAY6_DAY_START5"] = "Mirad con atención. Una gota, y el agua se vuelve azul. Luego verde. Luego rosa."
texts["EP3_DAY6_DAY_START6"] = "¡Es magia! ¡Otra vez! ¡Para siempre!"
texts["EP3_DAY6_DAY_START7"] = "Es química. Está bien. Esta noche, es magia."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "Ha estado maravilloso, Peskel. Pirra quiere que el Gran Peskel venga todas las semanas."
texts["EP3_DAY6_DAY_END2"] = "Cuénteselo a alguien del laboratorio y sus muestras desaparecerán durante un mes."
texts["EP3_DAY6_DAY_END3"] = "Su secreto está a salvo conmigo. Y con treinta niños, sus padres e Ilsed."
texts["EP3_DAY6_DAY_END4"] = "¡Adiós, Gran Peskel! ¡La próxima vez trae la rosa!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Esta noche te toca guardia, cariño. Anuncian tormenta, así que nadie va a pegar ojo."
texts["EP3_DAY7_DAY_START2"] = "He traído un termo de té y un libro de cuentos para dormir. Estoy preparada para todo."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "¿Doctora? Los truenos han despertado al señor Conejo, y ahora no se puede volver a dormir."
texts["EP3_DAY7_DAY_START4"] = "Pues aquí tienes una historia real para él. Una noche de lluvia, un hombre se desmayó junto a los surtidores de gasolina..."
texts["EP3_DAY7_DAY_START5"] = "...y una chica que había parado a echar gasolina ayudó a un viejo médico cansado a llevarlo dentro."
texts["EP3_DAY7_DAY_START6"] = "¡Tovin! Son las tres de la mañana. Te fuiste a casa a las seis."
texts["EP3_DAY7_DAY_START7"] = "Sí. La casa estaba demasiado callada. He traído chocolate caliente para tres y un conejo."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "¿Y el señor de la lluvia se puso bien?"
texts["EP3_DAY7_DAY_END2"] = "Sí. Y la chica que lo ayudó ahora trabaja en el hospital."
texts["EP3_DAY7_DAY_END3"] = "Que duermas bien, Pirra. Tovin, vete a casa. De verdad, esta vez."
texts["EP3_DAY7_DAY_END4"] = "Sí, doctora. En cuanto me acabe el chocolate."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "Hoy le quitan la escayola, ¿verdad? No he dormido. He traído una lista."
texts["EP3_DAY8_DAY_START2"] = "¿Le va a doler? ¿Tendrá la pierna delgada? ¿Podrá montar en bici? La número cuatro también es la bici."
texts["EP3_DAY8_DAY_START3"] = "Papá, me estás dejando en ridículo delante del señor Conejo."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "No le dolerá, se verá delgada una temporada, y sí a la bici, dentro de unas semanas."
texts["EP3_DAY8_DAY_START5"] = "Con cuidado, cielo. Un paso, solo uno. Dale la mano a la doctora Merevinn."
texts["EP3_DAY8_DAY_START6"] = "¡Mira, estoy andando! Que nadie se lo diga al señor Conejo. Quiero darle una sorpresa."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Doctora, no sé cómo darle las gracias. Y perdone por tantas preguntas."
texts["EP3_DAY8_DAY_END2"] = "Nunca pida perdón por preguntar. Pregunta porque la quiere. Ese es su trabajo."
texts["EP3_DAY8_DAY_END3"] = "Y ni se le ocurra dejar de hacerlo. La mitad de los padres que conozco no hacen ni una."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "Hoy es el día, doctora. Su abuela espera en el coche con los jerséis a juego."
texts["EP3_DAY9_DAY_START2"] = "Te hemos hecho un dibujo. Esta eres tú, este es el mapache y esta es la cama."
texts["EP3_DAY9_DAY_START3"] = "Y tenemos que decirte una cosa. Fuimos nosotros los que tocamos todos los timbres. Todos."
texts["EP3_DAY9_DAY_START4"] = "¡Lo sabía! Gracias por contármelo. Eso ha sido muy valiente."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "¡Doctora! Su amigo rayado está dormido en el cesto de la ropa, encima de las toallas limpias."
texts["EP3_DAY9_DAY_START6"] = "¡No le haga daño! ¿Podemos soltarlo en el parque, junto al estanque?"
texts["EP3_DAY9_DAY_START7"] = "¿Hacerle daño? Es el animal mejor alimentado de la ciudad. Lo llevaré yo mismo."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "¡Adiós, doctora Merevinn! ¡Despídete del mapache de nuestra parte!"
texts["EP3_DAY9_DAY_END2"] = "¿Podemos volver si nos caemos de otro árbol?"
texts["EP3_DAY9_DAY_END3"] = "No os vais a caer de ningún árbol más. Gracias, doctora, por todo."
texts["EP3_DAY9_DAY_END4"] = "Venid a verme cuando queráis. Pero sin más brazos rotos, por favor."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Doctora Merevinn. Los médicos de la planta vuelven mañana de su baja."
texts["EP3_DAY10_DAY_START2"] = "¿Ya? Quiero decir, es una noticia estupenda. Mañana. Bien."
texts["EP3_DAY10_DAY_START3"] = "La planta informa de que ha trabajado mucho y ha mantenido la calma. Incluso durante el sarampión."
texts["EP3_DAY10_DAY_START4"] = "El sarampión de rotulador, profesora. Preferiría que no me recordaran por eso."
texts["EP3_DAY10_DAY_START5"] = "La recordarán por todo lo demás. Termine bien su turno. Y ahora, a trabajar."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Papá dice que yo también me voy hoy a casa. ¿Vendrás a merendar a mi casa?"
texts["EP3_DAY10_DAY_START7"] = "Si tu padre dice que sí. Seguro que tendrá una lista de preguntas preparada."
texts["EP3_DAY10_DAY_START8"] = "El señor Conejo quiere quedarse contigo. Dice que necesitas a alguien que te cuide."
texts["EP3_DAY10_DAY_START9"] = "Es tuyo, Pirra. Dile que te cuide a ti, y yo ya me las arreglaré."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Antes de que te vayas: los niños te han hecho una tarjeta. La han firmado todos. Algunos, dos veces."
texts["EP3_DAY10_DAY_END2"] = "'Para la doctora Merevinn, que nos creyó lo del mapache.' Ay, que me echo a llorar."
texts["EP3_DAY10_DAY_END3"] = "Encima de la tarjeta no, que es la única que vas a tener. ¿Lista para volver, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "¿Con los mayores? Se quejan más y pintan menos en las ventanas."
texts["EP3_DAY10_DAY_END5"] = "Los médicos de la planta dicen que no les has dejado nada que hacer salvo sentarse. Bien hecho."
texts["EP3_DAY10_DAY_END6"] = "¡Doctora, espera! El señor Conejo te dice adiós. Está un poco triste, pero está siendo valiente."
texts["EP3_DAY10_DAY_END7"] = "Dile que yo también estoy siendo valiente. Y nada de subirse a los árboles, ninguno de los dos."
texts["EP3_DAY10_DAY_END8"] = "Vamos, Merevinn. El resto del hospital te espera, y mi cena también."
texts["EP3_DAY10_DAY_END9"] = "Adiós, planta de pediatría. Gracias por enseñarme a creer en los mapaches."
