texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Here we are, the children's ward. Both its doctors have flu, and every bed is full."
texts["EP3_DAY1_DAY_START2"] = "Every bed? Tovin, I've never treated anyone shorter than my own elbow."
texts["EP3_DAY1_DAY_START3"] = "Children are only patients who tell you the truth. Loudly, and mostly before breakfast."
texts["EP3_DAY1_DAY_START4"] = "Loud truth before breakfast. Right. I can do this. Probably."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Morning, love! Plasters on the left, tweezers on the right, and mind beds four and five."
texts["EP3_DAY1_DAY_START6"] = "Why? What's in beds four and five?"
texts["EP3_DAY1_DAY_START7"] = "Us! We fell out of the same tree on the same day."
texts["EP3_DAY1_DAY_START8"] = "I fell first and he landed on me. Now we've got matching arms."
texts["EP3_DAY1_DAY_START9"] = "No more bouncing, you two. Oh, listen to that: every call bell on the ward at once!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Every bell in the ward, all at once! Is it always like this in here?"
texts["EP3_DAY1_DAY_START11"] = "Only when somebody presses the lot on the way back from the toilet."
texts["EP3_DAY1_DAY_START12"] = "It wasn't us. It was him."
texts["EP3_DAY1_DAY_START13"] = "It was the raccoon! There's a raccoon, and it rang them. Honest."
texts["EP3_DAY1_DAY_START14"] = "A raccoon. Of course. I'll add it to my list of patients."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Still standing, I see. How was your first day among the little ones?"
texts["EP3_DAY1_DAY_END2"] = "Forty plasters, six splinters, and a raccoon only the boys have seen."
texts["EP3_DAY1_DAY_END3"] = "A raccoon? Tell Ilsed, and the whole hospital will know by supper."
texts["EP3_DAY1_DAY_END4"] = "Doctor? Are you coming back tomorrow? The new doctors never come back."
texts["EP3_DAY1_DAY_END5"] = "I'll be here first thing tomorrow, Pirra. I promise."
texts["EP3_DAY1_DAY_END6"] = "Then go home and sleep. A promise to a child is the most binding kind there is."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "You came back! I told Mister Rabbit you would, and he didn't believe me."
texts["EP3_DAY2_DAY_START5"] = "Good morning, Mister Rabbit. How's your owner's leg today?"
texts["EP3_DAY2_DAY_START6"] = "It itches inside the plaster, right where I can't reach. It's the worst thing ever."
texts["EP3_DAY2_DAY_START7"] = "Is itching bad, Doctor? I read that it can mean all sorts of things."
texts["EP3_DAY2_DAY_START8"] = "It means the bone is mending. It's good news that happens to be very annoying."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Pirra's dad asked me eleven questions today. I counted them on my fingers."
texts["EP3_DAY2_DAY_END2"] = "He asked me fourteen. I think I'm winning."
texts["EP3_DAY2_DAY_END3"] = "Go gently with him, love. His wife works away, and he's managing on his own."
texts["EP3_DAY2_DAY_END4"] = "Then he can ask me fifteen tomorrow, and I'll answer every one."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, bed four fell down in the night. Flat on the floor, like a pancake."
texts["EP3_DAY3_DAY_START2"] = "Beds don't just fall down. Do they?"
texts["EP3_DAY3_DAY_START3"] = "They do if you check whether they work as a trampoline."
texts["EP3_DAY3_DAY_START4"] = "They don't. We checked. Can we have a new one?"
texts["EP3_DAY3_DAY_START5"] = "No new beds. Sit on those chairs while I mend this one, and no bouncing."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "There. One bed, good as new, and only one screw left over."
texts["EP3_DAY3_DAY_START7"] = "Keep the screw, Doctor. A spare screw in the pocket saves a night on the floor."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Doctor, I'm so sorry about the bed. They broke two at home last summer. And a shed."
texts["EP3_DAY3_DAY_END2"] = "They're bored, that's all. Bored boys turn everything into a trampoline."
texts["EP3_DAY3_DAY_END3"] = "When can I take them home? Their gran has knitted them matching jumpers."
texts["EP3_DAY3_DAY_END4"] = "Next week, if the arms keep mending and the furniture survives."
texts["EP3_DAY3_DAY_END5"] = "Can we take the bed home? We've nearly got it bouncing again."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Ilsed, who's been at the biscuits in the toy cupboard? There are crumbs everywhere."
texts["EP3_DAY4_DAY_START2"] = "Not me, love. The boys swear it's their raccoon again."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Wait. Something with a striped tail just ran under bed seven."
texts["EP3_DAY4_DAY_START4"] = "Told you! Told you! Nobody ever believes us!"
texts["EP3_DAY4_DAY_START5"] = "He likes the chocolate biscuits best. We've been feeding him."
texts["EP3_DAY4_DAY_START6"] = "Feeding him? Our visitor goes back outside, and then I'll have a word with you two."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Your striped friend came in through the laundry window. I've mended the latch."
texts["EP3_DAY4_DAY_END2"] = "Thank you, Obrec. I owe the boys an apology. They were telling the truth all along."
texts["EP3_DAY4_DAY_END3"] = "Children mostly do, Doctor. It's the grown-ups you keep an eye on."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, come quickly! The younger brother is covered in red spots, head to toe!"
texts["EP3_DAY5_DAY_START2"] = "Fever? Cough? Sore eyes? Tell me everything, and slowly."
texts["EP3_DAY5_DAY_START3"] = "No fever that I could find. But spots, love, dozens of them! What if it's measles?"
texts["EP3_DAY5_DAY_START4"] = "Then we're careful. Screens round bed five, masks on, and a swab to the laboratory."
texts["EP3_DAY5_DAY_START5"] = "I came myself, since Ilsed rang me four times in two minutes. Give me that swab."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Your swab is clear, no measles. And those spots, Merevinn, are red felt-tip pen."
texts["EP3_DAY5_DAY_END2"] = "We wanted to see if he'd get more pudding if he looked poorly."
texts["EP3_DAY5_DAY_END3"] = "I put half the ward in masks for a felt-tip pen! My heart's still going like a drum."
texts["EP3_DAY5_DAY_END4"] = "Better a false alarm than a real one. But from now on, you two draw on paper."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Bad news, love. The magician for the party rang. He's snowed in on the hill road."
texts["EP3_DAY6_DAY_START2"] = "But the children have talked of nothing else all week. Pirra has made him a card."
texts["EP3_DAY6_DAY_START3"] = "Is the magician here yet? I've been practising my amazed face."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "I'm told a party here needs a magician. I am not a magician. I am a chemist."
texts["EP3_DAY6_DAY_START5"] = "Watch closely. One drop, and the water turns blue. Then green. Then pink."
texts["EP3_DAY6_DAY_START6"] = "It's magic! Do it again! Do it forever!"
texts["EP3_DAY6_DAY_START7"] = "It is chemistry. Fine. Tonight, it is magic."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "You were wonderful, Peskel. Pirra wants the Great Peskel to come every week."
texts["EP3_DAY6_DAY_END2"] = "Tell a soul in the laboratory about this, and your samples go missing for a month."
texts["EP3_DAY6_DAY_END3"] = "Your secret's safe with me. And with thirty children, their parents, and Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Bye, Great Peskel! Bring the pink one next time!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "You're on nights tonight, love. Thunder's forecast, so nobody will sleep a wink."
texts["EP3_DAY7_DAY_START2"] = "I've brought a flask of tea and a book of bedtime stories. I'm ready for anything."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Doctor? The thunder woke Mister Rabbit, and now he can't get back to sleep."
texts["EP3_DAY7_DAY_START4"] = "Then here's a true story for him. Once, on a rainy night, a man fainted by the petrol pumps..."
texts["EP3_DAY7_DAY_START5"] = "...and a girl who'd stopped for petrol helped a tired old doctor carry him inside."
texts["EP3_DAY7_DAY_START6"] = "Tovin! It's three in the morning. You went home at six."
texts["EP3_DAY7_DAY_START7"] = "I did. The house was too quiet. I've brought cocoa for three and a rabbit."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "Did the man from the rain get better?"
texts["EP3_DAY7_DAY_END2"] = "He did. And the girl who helped him now works at the hospital."
texts["EP3_DAY7_DAY_END3"] = "Sleep tight, Pirra. Tovin, go home. Properly, this time."
texts["EP3_DAY7_DAY_END4"] = "Yes, Doctor. Right after my cocoa."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "The plaster comes off today, doesn't it? I haven't slept. I've brought a list."
texts["EP3_DAY8_DAY_START2"] = "Will it hurt? Will her leg be thin? Can she ride her bike? Number four is also the bike."
texts["EP3_DAY8_DAY_START3"] = "Dad, you're being embarrassing in front of Mister Rabbit."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "It won't hurt, it will look thin for a while, and yes to the bike, in a few weeks."
texts["EP3_DAY8_DAY_START5"] = "Careful, sweetheart. One step, just one. Hold Doctor Merevinn's hand."
texts["EP3_DAY8_DAY_START6"] = "Look, I'm walking! Nobody tell Mister Rabbit. I want to surprise him."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Doctor, I don't know how to thank you. And I'm sorry about all the questions."
texts["EP3_DAY8_DAY_END2"] = "Never be sorry for asking. You ask because you love her. That's your job."
texts["EP3_DAY8_DAY_END3"] = "And don't you dare stop. Half the fathers I meet don't ask a single one."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "Today's the day, Doctor. Their gran's waiting in the car with the matching jumpers."
texts["EP3_DAY9_DAY_START2"] = "We made you a picture. That's you, that's the raccoon, and that's the bed."
texts["EP3_DAY9_DAY_START3"] = "And we've got something to say. It was us who pressed all the bells. Every one."
texts["EP3_DAY9_DAY_START4"] = "I knew it! Thank you for telling me. That took courage."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Doctor! Your striped friend is asleep in the laundry basket, on the clean towels."
texts["EP3_DAY9_DAY_START6"] = "Don't hurt him! Can we let him go in the park, by the pond?"
texts["EP3_DAY9_DAY_START7"] = "Hurt him? He's the best-fed animal in town. I'll walk him there myself."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Bye, Doctor Merevinn! Say bye to the raccoon for us!"
texts["EP3_DAY9_DAY_END2"] = "Can we come back if we fall out of another tree?"
texts["EP3_DAY9_DAY_END3"] = "You will not be falling out of any more trees. Thank you, Doctor, for everything."
texts["EP3_DAY9_DAY_END4"] = "Come and visit any time. Just not with any more broken arms, please."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Doctor Merevinn. The ward's own doctors return from their sick leave tomorrow."
texts["EP3_DAY10_DAY_START2"] = "Already? I mean, that's wonderful news. Tomorrow. Right."
texts["EP3_DAY10_DAY_START3"] = "The ward reports that you worked hard and kept calm. Even during the measles."
texts["EP3_DAY10_DAY_START4"] = "The felt-tip measles, Professor. I'd rather not be remembered for that."
texts["EP3_DAY10_DAY_START5"] = "You will be remembered for the rest. Finish your shift well. Now, to work."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Dad says I'm going home today too. Will you come to my house for tea?"
texts["EP3_DAY10_DAY_START7"] = "If your dad says yes. I'm sure he'll have a list of questions ready."
texts["EP3_DAY10_DAY_START8"] = "Mister Rabbit wants to stay with you. He says you need someone to look after you."
texts["EP3_DAY10_DAY_START9"] = "He's yours, Pirra. Tell him to look after you, and I'll manage somehow."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Before you go, the children made you a card. Every one of them signed it. Some twice."
texts["EP3_DAY10_DAY_END2"] = "‘To Doctor Merevinn, who believed us about the raccoon.’ Oh, I'm going to cry."
texts["EP3_DAY10_DAY_END3"] = "Not on the card, it's the only one you'll get. Ready to come back, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "To the grown-ups? They complain more and draw on the windows less."
texts["EP3_DAY10_DAY_END5"] = "The ward's doctors say you've left them nothing to do but sit down. Well done."
texts["EP3_DAY10_DAY_END6"] = "Doctor, wait! Mister Rabbit says goodbye. He's a bit sad, but he's being brave."
texts["EP3_DAY10_DAY_END7"] = "Tell him I'm being brave too. And no climbing trees, either of you."
texts["EP3_DAY10_DAY_END8"] = "Come on, Merevinn. The rest of the hospital is waiting, and so is my supper."
texts["EP3_DAY10_DAY_END9"] = "Goodbye, children's ward. Thank you for teaching me to believe in raccoons."
