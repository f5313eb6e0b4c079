texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "You’ll be Doctor Merevinn. I’m Ostrand, the midwife. Mind that cot, it bites ankles."
texts["EP5_DAY41_DAY_START2"] = "Pleased to meet you. Ilsed tells me you’ve delivered half the town."
texts["EP5_DAY41_DAY_START3"] = "More than half, love. She delivered me, both of mine, and the mayor."
texts["EP5_DAY41_DAY_START4"] = "The mayor was the loudest. Still is. Right: beds along the wall, scales by the door."
texts["EP5_DAY41_DAY_START5"] = "It’s so peaceful after the skin clinic. Nobody’s asking me to make their nose smaller."
texts["EP5_DAY41_DAY_START6"] = "Peaceful until ten o’clock. Then the mothers come, and every one of them has a question."
texts["EP5_DAY41_DAY_START7"] = "Any word from Doctor Tovin, love? They say he won’t even let his neighbour bring him soup."
texts["EP5_DAY41_DAY_START8"] = "One note. Hip fine. Ice rude. Work hard. For Tovin, that’s a long letter."
texts["EP5_DAY41_DAY_START9"] = "Tovin was the worst patient this ward ever had, and he was only visiting."
texts["EP5_DAY41_DAY_START10"] = "Don’t fret about him, love. Fret about the ultrasound. It’s older than I am."
texts["EP5_DAY41_DAY_START11"] = "The ultrasound shows us the baby. Gel, probe, and move gently, as if stroking a cat."
texts["EP5_DAY41_DAY_START12"] = "And the mats in the corner? Are those for the staff to have a nap?"
texts["EP5_DAY41_DAY_START13"] = "Those are for yoga. Breathing and stretching for the mothers. You’ll lead it with me."
texts["EP5_DAY41_DAY_START14"] = "Me? Lead yoga? I can barely touch my knees."
texts["EP5_DAY41_DAY_START15"] = "Neither can the mothers, love. That’s rather the point."
texts["EP5_DAY41_DAY_START16"] = "Every mother here is weighed, checked and listened to. Nobody waits alone on my ward."
texts["EP5_DAY41_DAY_START17"] = "Weighed, checked, listened to, never alone. I’ll remember."
texts["EP5_DAY41_DAY_START18"] = "I’ll be at the desk with the forms. Shout if anything beeps that shouldn’t."
texts["EP5_DAY41_DAY_START19"] = "Now, your first job. The Varrados are in the waiting chairs. First baby, first visit."
texts["EP5_DAY41_DAY_START20"] = "Take Mrs Varrado to the scales, then to a bed. Her husband will follow you. Closely."
texts["EP5_DAY41_DAY_START21"] = "To the scales, then to a bed. I can do that."
texts["EP5_DAY41_DAY_START22"] = "Off you go, love. And smile at the husband. He looks about ready to faint."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "Is it normal that she’s this calm, Doctor? I haven’t slept since March."
texts["EP5_DAY41_DAY_START24"] = "Quite normal. One of you has to stay calm, and it’s usually the one carrying the baby."
texts["EP5_DAY41_DAY_START25"] = "He’s painted the nursery three times. Yellow, then green, then yellow again."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Not bad for a first day. Nobody fainted, not even Mr Varrado."
texts["EP5_DAY41_DAY_END2"] = "I’m taking soup round to Doctor Tovin tonight, whether he likes it or not."
texts["EP5_DAY41_DAY_END3"] = "Tell him the ward misses him. No, wait. Tell him I have everything under control."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "Mrs Varrado’s first scan this morning. You hold the probe, Doctor. I’ll hold Mr Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, probe, gently… There. That little flicker is the heartbeat."
texts["EP5_DAY42_DAY_START3"] = "Oh! It’s so fast! Is it meant to be that fast?"
texts["EP5_DAY42_DAY_START4"] = "Faster than yours, and slower than your husband’s just now. All perfect."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "I’ve printed the picture forty times. My mother has one on her fridge already."
texts["EP5_DAY42_DAY_END2"] = "Doctor Tovin ate all my soup, love. Then he said I cut the carrots too thick."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Mats out, mothers waiting, and you’re leading the class today, Doctor."
texts["EP5_DAY43_DAY_START2"] = "I practised last night. Twice. I only fell off the sofa once."
texts["EP5_DAY43_DAY_START3"] = "I’ll join in at the back. My knees have been asking for this for years."
texts["EP5_DAY43_DAY_START4"] = "In through the nose, out through the mouth… Ilsed, you’re holding your breath."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "I may never stand up again. Leave me here on the mat and tell my children I was brave."
texts["EP5_DAY43_DAY_END2"] = "You talk too fast when you lead, Doctor. Babies aren’t in a hurry, and nor are their mothers."
texts["EP5_DAY43_DAY_END3"] = "Slower. Noted. Tomorrow I’ll breathe before I speak."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Mister Norvel has sent a new questionnaire. Eleven pages, for every mother, before her scan."
texts["EP5_DAY44_DAY_START2"] = "Eleven pages? Half of them will have had the baby by page six."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "The questionnaire desk has jammed! The drawer’s stuck with all the forms inside!"
texts["EP5_DAY44_DAY_START4"] = "Then I’ll get it open. Ostrand, can you keep everyone calm for a minute?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Got it! A folded form was wedged in the runner. Page eleven, of course."
texts["EP5_DAY44_DAY_START6"] = "I’ll tell Mister Norvel his questionnaire broke the furniture. He’ll be so proud."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "You didn’t panic. Good. Every ward needs one person who doesn’t."
texts["EP5_DAY44_DAY_END2"] = "Big news, love! Doctor Tovin’s back tomorrow. With a cane!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Don’t all stare at once. It’s a cane, not a crown."
texts["EP5_DAY45_DAY_START2"] = "Tovin! You’re back! Should you be back? You look tired."
texts["EP5_DAY45_DAY_START3"] = "I slipped on the ice, Merevinn. The ice and I have made our peace. Now, where are we?"
texts["EP5_DAY45_DAY_START4"] = "You’re on my ward, Tovin, where you sit when I say sit. It’s good to see you."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Still running the place, I see. I’ll only watch. Quietly."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "You sat down four times today. I counted."
texts["EP5_DAY45_DAY_END2"] = "I’m pacing myself. It’s my new hobby. That and falling over."
texts["EP5_DAY45_DAY_END3"] = "He’s grey around the mouth, Doctor. Keep an eye on him, because he won’t."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Post for you, love! A big envelope with the city hospital’s stamp. Very official."
texts["EP5_DAY46_DAY_START2"] = "For me? I… thank you, Ilsed. I’ll read it later."
texts["EP5_DAY46_DAY_START3"] = "Leave her be, Ilsed. Merevinn, the mothers are waiting. And my knee would like a chair."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, you’re limping worse than yesterday. Let me look at that hip."
texts["EP5_DAY46_DAY_END2"] = "My hip is fine. My pride is bruised. Go home, Merevinn. Get some sleep."
texts["EP5_DAY46_DAY_END3"] = "A fellowship at the city hospital… They want me. How do I tell them? How do I tell him?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "I’ll do the scans. Don’t look at me like that, I can hold a probe sitting down."
texts["EP5_DAY47_DAY_START2"] = "Then sit down. Properly. On a chair, not on the edge of a bed."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "The disinfection table’s broken down! It’s making that horrible noise again!"
texts["EP5_DAY47_DAY_START4"] = "Stay in that chair, Tovin. I’ll fix it. Ostrand, can you mind the ward?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Done. A loose hose. Tovin? You’re out of breath, and you were only watching."
texts["EP5_DAY47_DAY_START6"] = "Watching you work is exhausting. Back to the mothers, Doctor."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "You went pale when you stood up, Tovin. It isn’t the hip, is it?"
texts["EP5_DAY47_DAY_END2"] = "It’s the hip. And the stairs. And the winter. Goodnight, Doctor."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Doctor! She says it’s time! Is it time? It can’t be time, the bag’s still at home!"
texts["EP5_DAY48_DAY_START2"] = "Breathe, Mr Varrado. In through the nose. We have everything she needs right here."
texts["EP5_DAY48_DAY_START3"] = "Mrs Varrado, come with me. Doctor, you’re with us. Tovin, keep the ward."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Here we go. Warm towels, Doctor, and a steady pair of hands. Yours."
texts["EP5_DAY48_DAY_START5"] = "I can’t! I can’t… Yes, I can. Tell him to stop counting out loud!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "There she is. A little girl, ten fingers, ten toes, and lungs like a trumpet."
texts["EP5_DAY48_DAY_START7"] = "She’s… she’s perfect. I think I’ll sit on the floor for a moment."

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "Thank you, Doctor. You held my hand the whole time. I think I squeezed it flat."
texts["EP5_DAY48_DAY_END2"] = "Your first delivery, Merevinn. You did better than I did at mine. I fainted."
texts["EP5_DAY48_DAY_END3"] = "You fainted? You never told me that!"
texts["EP5_DAY48_DAY_END4"] = "Ostrand caught me. Don’t tell Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "We’re going home today! I’ve fitted the car seat twice. Then once more, facing the right way."
texts["EP5_DAY49_DAY_START2"] = "We wanted to thank you, Doctor. We’ve given her a middle name. It’s yours."
texts["EP5_DAY49_DAY_START3"] = "Mine? Oh… I don’t know what to say. Poor thing, it’s a lot of name for someone so small."

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, you keep rubbing your chest. Promise me you’ll have it looked at."
texts["EP5_DAY49_DAY_END2"] = "It’s the canteen’s stew. Nothing a night’s sleep won’t mend. Go home, Doctor."
texts["EP5_DAY49_DAY_END3"] = "I have to tell them about the fellowship. All of them, tomorrow, before I lose my nerve."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "There she is. You called us all here, Merevinn. Even Haskel got up early."
texts["EP5_DAY50_DAY_START2"] = "Thank you for coming. I have something to tell you, and I wanted all of you to hear it at once."
texts["EP5_DAY50_DAY_START3"] = "The city hospital has offered me a fellowship. Two years, in their heart unit."
texts["EP5_DAY50_DAY_START4"] = "I haven’t said yes. But I haven’t said no either. I’m sorry I kept it from you."
texts["EP5_DAY50_DAY_START5"] = "Sorry? You’d be mad not to go, Merevinn. They don’t offer those to just anyone. They chose well."
texts["EP5_DAY50_DAY_START6"] = "Peskel… that may be the kindest thing you’ve ever said to me."
texts["EP5_DAY50_DAY_START7"] = "I have until the end of the week to answer. I wanted you to hear it from me first."
texts["EP5_DAY50_DAY_START8"] = "Thank you for your honesty, Doctor Merevinn. We will speak after your shift. Now, all of you, to work."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "So you told them. Good. Secrets are heavy, and you need both hands free on my ward."
texts["EP5_DAY50_DAY_START10"] = "We’ll talk about the city later. The mothers don’t care about fellowships today."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Go on ahead, Merevinn. I’ll fetch my coat. Haskel’s walking me home tonight."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Come quickly! Doctor Tovin’s gone down in the corridor and he isn’t getting up!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! He just fell! One moment he was laughing at my scarf, and the next…"
texts["EP5_DAY50_DAY_END4"] = "Please, big brother, open your eyes. You can’t go before I’ve won an argument."
texts["EP5_DAY50_DAY_END5"] = "Mind the ice… Merevinn… mind the…"
texts["EP5_DAY50_DAY_END6"] = "He’s breathing! He’s looking at us! I’m not crying, it’s the hospital soap."
texts["EP5_DAY50_DAY_END7"] = "First a driver at the pumps, now me. You do make a habit of this, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Here they come! Gently now, sit him down. Obrec, the chair!"
texts["EP5_DAY50_DAY_END9"] = "All of you, waiting here for us… I didn’t expect that."
texts["EP5_DAY50_DAY_END10"] = "Stop looking at me like that. The heart unit says I’ll live. Mostly out of stubbornness."
texts["EP5_DAY50_DAY_END11"] = "I thought I’d lost you, Tovin. On the floor of a ward you taught me to run."
texts["EP5_DAY50_DAY_END12"] = "We all did. I’ve wept on three people tonight, and one of them was Mister Norvel."
texts["EP5_DAY50_DAY_END13"] = "My results for the patient: stubborn, overworked, and very lucky in his choice of resident."
texts["EP5_DAY50_DAY_END14"] = "And once he’s strong enough, he’s mine in the rehabilitation hall! I’ve planned his exercises!"
texts["EP5_DAY50_DAY_END15"] = "Forty years I’ve pushed trolleys here. A hospital is its people, Doctor, and you are one of ours."
texts["EP5_DAY50_DAY_END16"] = "Which brings me to a matter of paperwork. Doctor Merevinn, the board offers you a permanent post."
texts["EP5_DAY50_DAY_END17"] = "A permanent post… I’ve thought about the city all week. And about this lobby, and all of you."
texts["EP5_DAY50_DAY_END18"] = "The choice is yours, Doctor Merevinn. Whatever you decide, you leave us better than you found us."
texts["EP5_DAY50_DAY_END19"] = "Go if you want to go. But if you stay, somebody will have to make me do Weylin’s exercises."
texts["EP5_DAY50_DAY_END20"] = "Then I’m staying. The city will find another doctor. This is where I belong."
texts["EP5_DAY50_DAY_END21"] = "Oh, love! Come here! I knew it. I told the whole canteen you would."
texts["EP5_DAY50_DAY_END22"] = "Mad, then. Utterly mad. Good. My racks were just getting used to you."
texts["EP5_DAY50_DAY_END23"] = "Well chosen. As my father used to say, a good tree grows best where it was planted."
texts["EP5_DAY50_DAY_END24"] = "This calls for a celebration! I’ll bring a cake. Big brother gets the small slice."
texts["EP5_DAY50_DAY_END25"] = "Welcome to the staff, Doctor Merevinn. Properly, this time."
texts["EP5_DAY50_DAY_END26"] = "Thank you for staying, Merevinn. And for the other thing. The heart thing."
texts["EP5_DAY50_DAY_END27"] = "Any time, Tovin. Now, all of you… to work!"
