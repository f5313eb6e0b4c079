texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Hello? Is anyone there? I need help over here!"
texts["INTRO_SCENE_START2"] = "You, in the car! Switch off your engine and come quickly, please!"
texts["INTRO_SCENE_START3"] = "Thank goodness. I'm Doctor Tovin, from the hospital. This man fainted at the pump."
texts["INTRO_SCENE_START4"] = "I'm Merevinn. I only stopped for petrol, but I'm a doctor too, newly qualified. What can I do?"
texts["INTRO_SCENE_START5"] = "A doctor! Then fetch my bag, by the kerb over there. Quickly, and mind the puddles!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Oh no, the clasp's gone! Everything has fallen out into the rain."
texts["INTRO_SCENE_START8"] = "Never mind the mess. Bring me what I ask for, one thing at a time."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "That's all of it. His pulse is steady now, but he's chilled to the bone."
texts["INTRO_SCENE_START10"] = "We can't leave him lying out here in this rain."
texts["INTRO_SCENE_START11"] = "No. The shop is warm and the ambulance is on its way. We'll carry him in."
texts["INTRO_SCENE_START12"] = "Tell me what to do."
texts["INTRO_SCENE_START13"] = "You take his legs, I'll take his shoulders. Bend your knees, not your back."
texts["INTRO_SCENE_START14"] = "When I say LIFT, we both stand up together. Not a moment before."
texts["INTRO_SCENE_START15"] = "Three..."
texts["INTRO_SCENE_START16"] = "Two..."
texts["INTRO_SCENE_START17"] = "One..."
texts["INTRO_SCENE_START18"] = "LIFT"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Got him! He's heavier than he looks."
texts["INTRO_SCENE_START20"] = "Steady now. Small steps, towards the shop door."
texts["INTRO_SCENE_START21"] = "Door's shut, my hands are full. You call it: on PUSH, lean on it with your shoulder."
texts["INTRO_SCENE_START22"] = "PUSH"
texts["INTRO_SCENE_START23"] = "We're in. Down on the bench, gently. He's coming round, look."
texts["INTRO_SCENE_START24"] = "My hands haven't stopped shaking. Is it always like this?"
texts["INTRO_SCENE_START25"] = "Only on the good nights. You kept your head, Merevinn. We need doctors like that."
texts["INTRO_SCENE_START26"] = "Doctor Tovin, are you offering me a job?"
texts["INTRO_SCENE_START27"] = "The research ward, nine o'clock tomorrow. Sleep on it first."
texts["INTRO_SCENE_START28"] = "I'll sleep on it. But you'd better put the kettle on for nine."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! You came. And in a white coat already, I see."
texts["INTRO_LEVEL1_START2"] = "Thank you for last night, Doctor Tovin. My answer is yes, if you'll still have me."
texts["INTRO_LEVEL1_START3"] = "I told Professor Ysalt at dawn. And our driver went home with nothing worse than a cold."
texts["INTRO_LEVEL1_START4"] = "So. Are you ready for your first day on the research ward?"
texts["INTRO_LEVEL1_START5"] = "Good. Your trial month starts today. Ilsed, our head nurse, will keep you out of trouble."
texts["INTRO_LEVEL1_START6"] = "This way. And don't let the lobby fool you, it's the quietest room in the building."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "The research ward: four tables, two couches and never enough hours in the day."
texts["EP1_DAY1_DAY_START2"] = "Everyone's looking at me as if I know what I'm doing."
texts["EP1_DAY1_DAY_START3"] = "Let them. Greet each patient, read the chart, send them where the chart says."
texts["EP1_DAY1_DAY_START4"] = "You must be the new doctor! I'm Ilsed, head nurse. Tea's at ten, gossip's all day."
texts["EP1_DAY1_DAY_START5"] = "Merevinn. Pleased to meet you. I'll take the tea now and the gossip later."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Well, love, nobody left worse than they came in. That's a good first day in my book."
texts["EP1_DAY1_DAY_END2"] = "I sent a man with a sprained wrist to the couch for a nap. Twice."
texts["EP1_DAY1_DAY_END3"] = "And he had the best rest of his week. Next time, send him to a table."
texts["EP1_DAY1_DAY_END4"] = "Noted, Doctor Tovin. Tables for wrists, couches for naps."
texts["EP1_DAY1_DAY_END5"] = "Go home, Merevinn. Sleep. We open again at seven."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Have you heard? Doctor Tovin slept in his office again. Third time this month."
texts["EP1_DAY2_DAY_START2"] = "Doesn't he have a home to go to?"
texts["EP1_DAY2_DAY_START3"] = "A flat, a cat and a kettle, they say. He sees more of us than of any of them."
texts["EP1_DAY2_DAY_START4"] = "If you two have finished with my private life, the waiting room is full."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "I mixed up two charts today. Mister Gosswin nearly got Mister Ulvane's bandage."
texts["EP1_DAY2_DAY_END2"] = "Nearly is the word that matters. What did you do?"
texts["EP1_DAY2_DAY_END3"] = "Read both names twice and said sorry to both of them. Mister Gosswin laughed."
texts["EP1_DAY2_DAY_END4"] = "Then you've learnt the first rule of this ward: read the name twice, treat once."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Hide the spare biscuits, Mister Norvel is doing his rounds with the clipboard."
texts["EP1_DAY3_DAY_START2"] = "Good morning. Doctor Merevinn, I presume? Norvel, administrator. Beds, budgets and forms."
texts["EP1_DAY3_DAY_START3"] = "Good morning, Mister Norvel. Have I filled something in wrongly already?"
texts["EP1_DAY3_DAY_START4"] = "Not yet. But your trial month ends on your tenth day, and I shall watch that shift myself."
texts["EP1_DAY3_DAY_START5"] = "Don't let him worry you. He counts the paper clips too, and they've never failed him."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Ten days to prove myself. What does he even look for?"
texts["EP1_DAY3_DAY_END2"] = "Patients seen, patients happy, and forms in ink, not pencil. Mostly the forms."
texts["EP1_DAY3_DAY_END3"] = "He's softer than he looks, love. He cried at the nurses' leaving party last spring."
texts["EP1_DAY3_DAY_END4"] = "Then I'll buy a pen with proper ink. Two pens."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Busy morning. Mrs Tessaly is back, and she has opinions about our waiting room."
texts["EP1_DAY4_DAY_START2"] = "Young lady, your sign says “Patient's Lounge”. I count more than one patient in there."
texts["EP1_DAY4_DAY_START3"] = "I'll speak to the sign-writer, Mrs Tessaly. Now, about that cough of yours..."
texts["EP1_DAY4_DAY_START4"] = "It is not a cough, Doctor. It is a clearing of the throat that has lasted three weeks."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Mrs Tessaly gave me a gold star. An actual gold star, out of her handbag."
texts["EP1_DAY4_DAY_END2"] = "She taught Doctor Tovin at school. He still sits up straight when she walks in."
texts["EP1_DAY4_DAY_END3"] = "She gave me a detention for being late. I have never been late since."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Doctor Tovin, you're wearing yesterday's tie. Did you go home at all?"
texts["EP1_DAY5_DAY_START2"] = "I got as far as the car park. Then the night ward called. Coffee, please, not questions."
texts["EP1_DAY5_DAY_START3"] = "I've put a blanket in his office. He'll pretend he never saw it."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "You ran the tables on your own for an hour today. I only watched."
texts["EP1_DAY5_DAY_END2"] = "You were asleep in the chair by the window. I checked your pulse twice."
texts["EP1_DAY5_DAY_END3"] = "I was resting my eyes. A doctor's eyes need more rest than his feet."
texts["EP1_DAY5_DAY_END4"] = "Then rest them at home tonight. Doctor's orders, from the new doctor."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Rumour of the day: Doctor Tovin has a younger brother who fixes noses for actors."
texts["EP1_DAY6_DAY_START2"] = "Really? He's never said a word about his family."
texts["EP1_DAY6_DAY_START3"] = "Because my brother talks enough for the two of us. Patients, Doctor. Now."
texts["EP1_DAY6_DAY_START4"] = "That's a yes, love. He only goes that red when it's true."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Mister Gosswin wants to go home to his cows. I've said one more night."
texts["EP1_DAY6_DAY_END2"] = "One more night, she says! My cows will have forgotten my face."
texts["EP1_DAY6_DAY_END3"] = "The cows will wait. His blood pressure won't. You decided well, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "That's the first time you've told me that."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Samples day. The lab wants every tube spun and labelled before noon."
texts["EP1_DAY7_DAY_START2"] = "I've labelled every tube twice. Name, date, bed. I'm learning."
texts["EP1_DAY7_DAY_START3"] = "Mind the centrifuge, love. It's been groaning like an old dog all week."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "There, listen! It's stopped dead, with six samples still inside!"
texts["EP1_DAY7_DAY_START5"] = "Lid off, check the belt and get it turning again. The patients can't wait for a new one."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "A loose belt and a biscuit wrapper. I've never been so proud of a screwdriver."
texts["EP1_DAY7_DAY_END2"] = "Mending is half the job on this ward. The budget never covers the other half."
texts["EP1_DAY7_DAY_END3"] = "Don't let Mister Norvel hear that, or he'll have her fixing the boiler too."
texts["EP1_DAY7_DAY_END4"] = "Only if he signs my report in ink."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "The baker from Mill Street brought rolls for the whole ward. Mister Bramo, bless him."
texts["EP1_DAY8_DAY_START2"] = "He had a dizzy spell in his shop last week. I've asked him to come in for tests."
texts["EP1_DAY8_DAY_START3"] = "He looked well enough this morning. Pale, perhaps. Floury, certainly."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "The microscope lamp's gone out, right in the middle of a blood count!"
texts["EP1_DAY8_DAY_START5"] = "There's a spare bulb in the second drawer. Change it, and mind your fingers, it's hot."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Mister Bramo's tests are back. Nothing clear, and I don't like it. Keep an eye on him."
texts["EP1_DAY8_DAY_END2"] = "I'll put it on the board: if Mister Bramo feels dizzy, call a doctor at once."
texts["EP1_DAY8_DAY_END3"] = "And Mrs Bramo says if we make him well, there's cake for the ward for a year."
texts["EP1_DAY8_DAY_END4"] = "Then we'd better be good at our jobs. Goodnight, both of you."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Mister Norvel watches my shift tomorrow. I've read my notes four times and still feel sick."
texts["EP1_DAY9_DAY_START2"] = "Eat something, love. Nobody ever passed anything on an empty stomach."
texts["EP1_DAY9_DAY_START3"] = "He doesn't mark notes. He watches how you treat people. You do that well."
texts["EP1_DAY9_DAY_START4"] = "Then why won't my hands keep still?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Your hands shook on that rainy night too, and you still carried a man in."
texts["EP1_DAY9_DAY_END2"] = "I'd forgotten that. I was too busy worrying about the forms."
texts["EP1_DAY9_DAY_END3"] = "I've ironed your coat and hidden the wobbly chair. He won't find a thing."
texts["EP1_DAY9_DAY_END4"] = "Go home, Merevinn. Sleep. Tomorrow I'll be right beside you."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Mister Norvel's here, everyone! And he's brought flowers for the nurses' station."
texts["EP1_DAY10_DAY_START2"] = "For the nurses, who keep this hospital standing. But today, Nurse Ilsed, I'm here on business."
texts["EP1_DAY10_DAY_START3"] = "Mister Norvel, Doctor Merevinn. Ten days on my ward, and the patients ask for her."
texts["EP1_DAY10_DAY_START4"] = "So I have read. Today I watch, Doctor. At the end of the shift I decide whether you stay."
texts["EP1_DAY10_DAY_START5"] = "Then I hope it's a quiet day, Mister Norvel. I'll do my best."
texts["EP1_DAY10_DAY_START6"] = "A quiet day, on this ward? Just do what you always do. I'll be right here."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Doctor... my hands won't keep still... the whole room is spinning..."
texts["EP1_DAY10_DAY_START8"] = "It's Mister Bramo. He's going into a fit. Clear the way, everyone!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, with me. Mrs Bramo, stand back, please. We've got him."
texts["EP1_DAY10_DAY_START10"] = "Each time he shakes, hold his shoulders, firmly but gently, while I inject."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Well held, thank you. Stay with him."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "He's through it. Breathing easy, and no more fits. He'll sleep until supper."
texts["EP1_DAY10_DAY_END2"] = "Thank you, thank you both! I thought I'd lost him, right there on the floor."
texts["EP1_DAY10_DAY_END3"] = "Thank Doctor Merevinn, Mrs Bramo. She held him seven times and never let go."
texts["EP1_DAY10_DAY_END4"] = "I came to count beds and read forms. I did not expect to see that."
texts["EP1_DAY10_DAY_END5"] = "Your trial month ends today, Doctor. My report is written. Would you like to hear it?"
texts["EP1_DAY10_DAY_END6"] = "Yes. No. Yes! Please, Mister Norvel, before my knees give way."
texts["EP1_DAY10_DAY_END7"] = "The post of resident doctor is yours, Doctor Merevinn. Signed, stamped and in ink."
texts["EP1_DAY10_DAY_END8"] = "Welcome to the staff. And do fill in your forms properly. I shall be watching."
