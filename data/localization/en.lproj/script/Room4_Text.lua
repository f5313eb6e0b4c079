texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Ten past eight. Merevinn starts at the skin clinic this morning, and she is nowhere to be seen."
texts["EP4_DAY31_DAY_START2"] = "Sorry, sorry! The bus slid halfway down the hill on the ice. Have I missed it?"
texts["EP4_DAY31_DAY_START3"] = "Good morning, Tovin! And good morning to someone who looks a lot like Tovin."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, this is Haskel, my little brother, head of our skin clinic. Be patient with him."
texts["EP4_DAY31_DAY_START5"] = "Little? I'm the handsome one, big brother. Enchanted, Doctor. I've heard so much."
texts["EP4_DAY31_DAY_START6"] = "Morning, Haskel. Your hair arrived a full minute before you did."
texts["EP4_DAY31_DAY_START7"] = "Jealousy is terrible for the complexion, Peskel. I could fit you in on Tuesday."
texts["EP4_DAY31_DAY_START8"] = "A skin clinic! I'd love to see it. Is it all creams and mirrors?"
texts["EP4_DAY31_DAY_START9"] = "Professor Ysalt wants you there this month. Haskel needs a doctor who'll tell him no. Will you?"
texts["EP4_DAY31_DAY_START10"] = "Nobody tells me no. Come, Doctor! My clinic awaits, and it is gorgeous."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Behold! Laser chairs, mirrors, and the finest cold table in the country."
texts["EP4_DAY31_DAY_START12"] = "It's very shiny. Who are the patients?"
texts["EP4_DAY31_DAY_START13"] = "People who want to look their best. And a few who only want to look like themselves again."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "The laser chair smooths scars and marks away. Set it, aim it, and never rush it."
texts["EP4_DAY31_DAY_START15"] = "And the table with the mist pouring off it?"
texts["EP4_DAY31_DAY_START16"] = "Liquid nitrogen. Warts and blemishes frozen off in seconds. Mind your fingers."
texts["EP4_DAY31_DAY_START17"] = "Vitamins by the window, and the mirror last, so they can admire my work."
texts["EP4_DAY31_DAY_START18"] = "Your work?"
texts["EP4_DAY31_DAY_START19"] = "Our work. Fine. Mostly my work."
texts["EP4_DAY31_DAY_START20"] = "Doctor Haskel! I found a new line on my forehead this morning. A deep one!"
texts["EP4_DAY31_DAY_START21"] = "Mister Ulvane, every Monday, a new line. Doctor Merevinn, would you take a look?"
texts["EP4_DAY31_DAY_START22"] = "I'm afraid that's the crease from your pillow. It'll be gone by lunch."
texts["EP4_DAY31_DAY_START23"] = "And here comes the whole morning list at once! Doctor, to your stations!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "You kept up! My last assistant hid in the linen cupboard by ten o'clock."
texts["EP4_DAY31_DAY_START25"] = "I nearly joined him. Who was the lady with the bandaged hands?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, a cook, burned in a kitchen fire. She never asks for the mirror, only when she'll hold a pan again."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "Well? Has my brother talked you into a new nose yet?"
texts["EP4_DAY31_DAY_END2"] = "Not yet. He offered twice, and once for my chin."
texts["EP4_DAY31_DAY_END3"] = "She has quick hands, big brother, and she tells the truth. Where did you find her?"
texts["EP4_DAY31_DAY_END4"] = "At a petrol station, in the rain. I'd recommend it."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "So you're in the skin clinic now, love? Did you know Haskel was on the television once?"
texts["EP4_DAY32_DAY_START2"] = "He's mentioned it. Four times, before lunch."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle, my dear! Six more sessions and those scars will vanish. Not a mark, I promise."
texts["EP4_DAY32_DAY_START4"] = "That's kind, Doctor. But will my fingers bend again? I can't grip a knife."
texts["EP4_DAY32_DAY_START5"] = "May I see? Make a fist for me, slowly, as far as it goes."
texts["EP4_DAY32_DAY_START6"] = "That's as far. Twenty years I've cooked, and now I can't chop an onion."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle didn't ask about the marks. She asked about her fingers."
texts["EP4_DAY32_DAY_END2"] = "The fingers will follow. First she must look like herself again."
texts["EP4_DAY32_DAY_END3"] = "I think she'd rather feel like herself again."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Disaster! The cooling unit is overheating, and Mister Ulvane is due in five minutes!"
texts["EP4_DAY33_DAY_START2"] = "Let me look. Hold the torch, and please stop fanning yourself."
texts["EP4_DAY33_DAY_START3"] = "Is something wrong? I can come back. I can come back every day, if needed."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "A loose cable at the back. There, the cooling unit's as good as new."
texts["EP4_DAY33_DAY_START5"] = "You mend machines too? Big brother never told me that!"
texts["EP4_DAY33_DAY_START6"] = "I mended a bed on the children's ward. Machines are easier. They don't bounce."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Doctor Haskel, the new doctor says my forehead is perfect. Is she certain?"
texts["EP4_DAY33_DAY_END2"] = "She is always certain, Mister Ulvane. It's the most annoying thing about her."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "The storm took the power in the night, Doctor. The generator's on, but your machines are sulking."
texts["EP4_DAY34_DAY_START2"] = "All of them? The chairs, the cold tables, even the mirrors?"
texts["EP4_DAY34_DAY_START3"] = "Every one. And mind the front steps. Ice like glass, and I've run out of salt."
texts["EP4_DAY34_DAY_START4"] = "Six stations! You mend all six, and I'll keep the mirrors company. They know me best."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "We did it! Every machine humming, and I didn't break a single nail."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "The salt's come at last. I've done the steps twice, but they freeze as fast as I go."
texts["EP4_DAY34_DAY_END2"] = "Tell Tovin to use the side door, will you? He never looks where he's going."
texts["EP4_DAY34_DAY_END3"] = "He never has, not in thirty years. Ice finds the hurried ones first, Doctor."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "Professor Ysalt is coming to inspect the clinic. Quick, polish the mirrors!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Doctor Haskel. Eleven mirrors, and three patients waiting since eight. Explain."
texts["EP4_DAY35_DAY_START3"] = "The mirrors are part of the treatment, Professor. A patient must see the result."
texts["EP4_DAY35_DAY_START4"] = "A patient must first be seen. Doctor Merevinn, your view?"
texts["EP4_DAY35_DAY_START5"] = "Fewer mirrors and another chair, Professor. The cold table could go by the window."
texts["EP4_DAY35_DAY_START6"] = "Do it by Thursday. Now, both of you, to work."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Eleven mirrors. She counted them. Who counts mirrors?"
texts["EP4_DAY35_DAY_END2"] = "Someone with three patients waiting since eight. I'll help you carry them out."
texts["EP4_DAY35_DAY_END3"] = "Leave me one, at least. A man has to check his hair."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Yselle's back today. Haskel, could we work on her fingers first, before the marks?"
texts["EP4_DAY36_DAY_START2"] = "The laser softens a scar, and a soft scar stretches. Fine. Show me what you mean."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Soften, then stretch. Yselle, squeeze this ball for me, ten times a day."
texts["EP4_DAY36_DAY_START4"] = "Like kneading dough. Oh! Look, it closed a little further than last week."
texts["EP4_DAY36_DAY_START5"] = "It did! Again, my dear. And again. Never mind the marks, I want to see that fist."
texts["EP4_DAY36_DAY_START6"] = "You've never said ‘never mind the marks’ before, Doctor."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "I've been treating the mirror, not the woman. Don't tell big brother I said so."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Doctor Merevinn! You remember my boys. The tree left a scar on this one's chin."
texts["EP4_DAY37_DAY_START2"] = "Our arms are mended. Mum wants the scar gone, but I want to keep it. It's brilliant."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Let me see. A clean line, nicely healed. I could make it vanish in three visits."
texts["EP4_DAY37_DAY_START4"] = "But then nobody would know I fell out of a tree. On top of my brother."
texts["EP4_DAY37_DAY_START5"] = "Doctor, what do you think? Be honest with me."
texts["EP4_DAY37_DAY_START6"] = "Honestly? It's his chin and his story. If it doesn't bother him, I'd leave it be."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "That's not fair. I want a scar too!"
texts["EP4_DAY37_DAY_END2"] = "Did I just talk a patient out of a treatment? Merevinn, I think I'm unwell."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Big brother did three night shifts this week. He thinks I don't know."
texts["EP4_DAY38_DAY_START2"] = "He looks grey, Merevinn. He won't listen to me. He never has."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "I'm only passing through. Don't look at me like that, either of you."
texts["EP4_DAY38_DAY_START4"] = "Sit down for five minutes, big brother. That's all. Five."
texts["EP4_DAY38_DAY_START5"] = "If I sit down, I'll never get up again. Behave yourself, little brother."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "At school they called me ‘Spots’. Big brother walked me there every day until they stopped."
texts["EP4_DAY38_DAY_END2"] = "And now you help people feel at home in their own faces. That's a lovely reason."
texts["EP4_DAY38_DAY_END3"] = "Don't make me cry. My face goes blotchy, and I'm the head of a skin clinic."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "I've brought you something. I baked it last night, with my own two hands."
texts["EP4_DAY39_DAY_START2"] = "A cake! Yselle, you made this? You held the bowl, the spoon, all of it?"
texts["EP4_DAY39_DAY_START3"] = "All of it. It's lopsided, but I cut it myself. The first time since the fire."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "I'm not crying. It's the nitrogen. The mist gets in the eyes."
texts["EP4_DAY39_DAY_START5"] = "The cold table's switched off, Haskel."
texts["EP4_DAY39_DAY_START6"] = "I've decided my wrinkles are distinguished. May I still come on Mondays? For the cake?"
texts["EP4_DAY39_DAY_START7"] = "Mister Ulvane, you may come on Mondays for as long as you like. Cake or no cake."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "The marks are still there, Doctor. I don't mind them. They're part of me now."
texts["EP4_DAY39_DAY_END2"] = "Then we've done our work. Thank you for teaching me that, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Your last day in my clinic. I've brought you a present. No, it isn't a mirror."
texts["EP4_DAY40_DAY_START2"] = "A doctor's bag? Haskel, it's beautiful. And it has my name on it."
texts["EP4_DAY40_DAY_START3"] = "Big brother's bag burst open in the rain, he told me. Yours never will."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "I've come to walk Merevinn back to the main wards. Is she ready?"
texts["EP4_DAY40_DAY_START5"] = "No. Go away. I'm keeping her."
texts["EP4_DAY40_DAY_START6"] = "You can't keep her. I found her first."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Careful, Tovin! Not the front steps, they're solid ice!"
texts["EP4_DAY40_DAY_END2"] = "I've walked these steps for thirty years. I know every one of... whoa!"
texts["EP4_DAY40_DAY_END3"] = "Doctor Tovin's fallen! Somebody, quickly! Don't move him!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, stay still. Look at me. Where does it hurt?"
texts["EP4_DAY40_DAY_END5"] = "My hip. And my pride. Mostly my hip, if I'm honest."
texts["EP4_DAY40_DAY_END6"] = "Big brother! I told you to use the side door! I told you a hundred times!"
texts["EP4_DAY40_DAY_END7"] = "I don't think it's broken, but it's badly hurt. He needs a stretcher and an x-ray."
texts["EP4_DAY40_DAY_END8"] = "Doctor Tovin. You are off work until that hip has healed. Weeks, not days."
texts["EP4_DAY40_DAY_END9"] = "Weeks? But who will look after the hospital?"
texts["EP4_DAY40_DAY_END10"] = "The hospital managed before you were born, Doctor Tovin. It will manage now."
texts["EP4_DAY40_DAY_END11"] = "I'll sit with him tonight. And tomorrow. And I'll hide his car keys."
texts["EP4_DAY40_DAY_END12"] = "I slipped on purpose, you know. I fancied a rest. Don't tell anyone."
texts["EP4_DAY40_DAY_END13"] = "Get well, Tovin. The hospital is going to feel very big without you."
