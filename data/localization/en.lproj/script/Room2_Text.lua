texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "From today the diagnostics wing is open: examinations, x-rays and the laboratory under one roof."
texts["EP2_DAY11_DAY_START2"] = "And who will do the work, Professor? My laboratory has begged for an extra pair of hands for months."
texts["EP2_DAY11_DAY_START3"] = "What about my new x-ray couches? I can't be in two rooms at once, Professor!"
texts["EP2_DAY11_DAY_START4"] = "Doctor Merevinn starts in the wing this morning. She will have all the help she needs."
texts["EP2_DAY11_DAY_START5"] = "Then she can start by fetching my samples. I am sure she will be delighted."
texts["EP2_DAY11_DAY_START6"] = "Doctor Peskel. Doctor Merevinn is nobody's errand runner. Now, all of you, to work."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "So you are the new doctor. Welcome to my laboratory. Touch nothing on the left-hand racks."
texts["EP2_DAY11_DAY_START8"] = "Good morning, Doctor Peskel. What's on the left-hand racks?"
texts["EP2_DAY11_DAY_START9"] = "Everything that matters. Here patients are examined, their samples tested and their medicine made up."
texts["EP2_DAY11_DAY_START10"] = "Then I'll examine them, and you'll do the rest. I think we'll get along fine."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, love! Come and see: two brand-new x-ray couches, and they're mine to run."
texts["EP2_DAY11_DAY_START12"] = "Ilsed! I thought you'd stay on the research ward."
texts["EP2_DAY11_DAY_START13"] = "The Professor sent me along to keep an eye on you. And on him."
texts["EP2_DAY11_DAY_START14"] = "I heard that. Pictures are taken on the couches, samples come to me, and nobody touches my labels."
texts["EP2_DAY11_DAY_START15"] = "Exam tables, x-ray couches, laboratory. Right. Send in the first patient!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Forty samples, and not one label smudged. I am... not displeased."
texts["EP2_DAY11_DAY_END2"] = "Was that a compliment, Doctor Peskel?"
texts["EP2_DAY11_DAY_END3"] = "It was an observation. Do not frame it."
texts["EP2_DAY11_DAY_END4"] = "That's the nicest thing he's said to anyone since the old microscope retired."
texts["EP2_DAY11_DAY_END5"] = "Then I'll take it. Same time tomorrow, Doctor Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Seven sharp. And bring your own pen. You will not be borrowing mine."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Who moved my blue rack? The blue rack lives by the window. It has always lived by the window."
texts["EP2_DAY12_DAY_START2"] = "That was me. The sun was warming the samples, so I moved them into the shade."
texts["EP2_DAY12_DAY_START3"] = "The sun. Was warming. My samples."
texts["EP2_DAY12_DAY_START4"] = "He's counting to ten, love. He does that instead of saying you're right."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "I have moved the blue rack into the shade. For good. For reasons of my own."
texts["EP2_DAY12_DAY_END2"] = "Of course, Doctor Peskel. Very wise reasons."
texts["EP2_DAY12_DAY_END3"] = "I hear you've been rearranging Peskel's laboratory, Merevinn. Brave woman."
texts["EP2_DAY12_DAY_END4"] = "One rack, Tovin. I'm not mad. How is the research ward without me?"
texts["EP2_DAY12_DAY_END5"] = "Quiet. Too quiet. Mrs Tessaly asked where her doctor had gone, and gave me a frown."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Couch two has a patient who won't lie down. Mister Dorrin thinks the x-ray will bite."
texts["EP2_DAY13_DAY_START2"] = "I drive lorries, Doctor. I trust engines. That thing hasn't even got a steering wheel."
texts["EP2_DAY13_DAY_START3"] = "It takes one picture, Mister Dorrin, quicker than a wink. I'll be right by the screen."
texts["EP2_DAY13_DAY_START4"] = "Quicker than a wink. All right, then. But I'm keeping my boots on."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Mister Dorrin's wrist is only sprained. He shook my hand so hard I may need an x-ray myself."
texts["EP2_DAY13_DAY_END2"] = "And he's asked whether the couch comes in red. To match his lorry."
texts["EP2_DAY13_DAY_END3"] = "Nothing in this wing comes in red. In a laboratory, red means something has been spilt."
texts["EP2_DAY13_DAY_END4"] = "Noted: no red. I'm writing all your rules down in a little book, Doctor Peskel."
texts["EP2_DAY13_DAY_END5"] = "Good. Rule one: nobody touches my little book either."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Young Kesby won't take his medicine. He says it tastes of old socks."
texts["EP2_DAY14_DAY_START2"] = "All medicine tastes of old socks. That is how you know it works."
texts["EP2_DAY14_DAY_START3"] = "He's seven, Doctor Peskel. Couldn't you make it taste of something nicer?"
texts["EP2_DAY14_DAY_START4"] = "I am a scientist, Nurse Ilsed, not a sweet shop. Send in the next patient."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "It tastes of strawberries! The doctor with the cross face made it just for me."
texts["EP2_DAY14_DAY_END2"] = "Doctor Peskel, did you stay behind to make strawberry syrup for one little boy?"
texts["EP2_DAY14_DAY_END3"] = "I was testing a formula. The boy happened to be nearby. Tell no one."
texts["EP2_DAY14_DAY_END4"] = "Too late, love. I've told everyone, and the kitchen wants the recipe."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Staff party tonight, here in the wing, after the last patient! Fennick is bringing his lights."
texts["EP2_DAY15_DAY_START2"] = "Fennick? The Mister Fennick who was on couch one last month?"
texts["EP2_DAY15_DAY_START3"] = "The very one. We mended his hip, and he's run our parties for free ever since."
texts["EP2_DAY15_DAY_START4"] = "If a single streamer comes near my racks, the party is over. I say this with love."
texts["EP2_DAY15_DAY_START5"] = "That's the first time I've heard you say the word love, Doctor Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! The party needs a dancer, and tonight that's you."
texts["EP2_DAY15_DAY_END2"] = "Me? I can barely keep time with the x-ray beeper."
texts["EP2_DAY15_DAY_END3"] = "Watch the floor. When a row lights up, step on the spots in the order they shine!"
texts["EP2_DAY15_DAY_END4"] = "Lovely! Eyes on the next row."
texts["EP2_DAY15_DAY_END5"] = "That's it! You're a natural!"
texts["EP2_DAY15_DAY_END6"] = "My feet hurt, but I haven't laughed like that in months."
texts["EP2_DAY15_DAY_END7"] = "Now, who's next? Doctor Peskel, I saw your foot tapping!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Doctor Peskel, this wing used four hundred test tubes last month. Four hundred."
texts["EP2_DAY16_DAY_START2"] = "And it will use five hundred this month, Mister Norvel. Patients insist on having blood."
texts["EP2_DAY16_DAY_START3"] = "Doctor Merevinn, perhaps you could help Doctor Peskel to be a little more thrifty."
texts["EP2_DAY16_DAY_START4"] = "I'll do what I can, Mister Norvel. But I won't ration anyone's blood."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "I found a box of test tubes in the cellar. Twelve hundred of them, older than I am."
texts["EP2_DAY16_DAY_END2"] = "Glass does not go off. Doctor, you have saved my budget, and possibly my temper."
texts["EP2_DAY16_DAY_END3"] = "Twelve hundred tubes at no cost. I shall mention this in my report."
texts["EP2_DAY16_DAY_END4"] = "That's high praise, love. He mentions very few things in his reports."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Busy couches today. Half the town has slipped on the icy market steps."
texts["EP2_DAY17_DAY_START2"] = "Then we'll read a lot of x-rays. Doctor Peskel, is the lightbox warmed up?"
texts["EP2_DAY17_DAY_START3"] = "The lightbox is old, moody and irreplaceable. Rather like me."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "The lightbox is flickering! I can't tell a bone from a shadow on these films."
texts["EP2_DAY17_DAY_START5"] = "Tap the left corner, then check the plug. Firmly. It responds to firmness."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "You mended it without hitting it. I have been hitting it for eleven years."
texts["EP2_DAY17_DAY_END2"] = "The plug was loose. It only needed pushing back in."
texts["EP2_DAY17_DAY_END3"] = "Eleven years, Doctor Peskel! I'm telling everyone at tea."
texts["EP2_DAY17_DAY_END4"] = "Nurse Ilsed, if you value your x-ray couches, you will tell no one at tea."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "This sample says Mrs Elbet, bed four. Mrs Elbet went home on Tuesday."
texts["EP2_DAY18_DAY_START2"] = "Oh no. It's from bed five, I wrote the wrong name. I'll take a fresh one at once."
texts["EP2_DAY18_DAY_START3"] = "Do. And next time, read the name twice. I believe someone taught you that."
texts["EP2_DAY18_DAY_START4"] = "Tovin did, on my second day. I'm sorry. It won't happen again."
texts["EP2_DAY18_DAY_START5"] = "Everyone does it once. I did it twice. Do not tell the nurse."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Doctor, dear! I came back with biscuits for that clever man in the laboratory."
texts["EP2_DAY18_DAY_END2"] = "I am not anybody's man in the laboratory. But I will accept the biscuits. For science."
texts["EP2_DAY18_DAY_END3"] = "You're smiling, Doctor Peskel."
texts["EP2_DAY18_DAY_END4"] = "It is the light. The lightbox has been very bright since you mended it."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Doctor Peskel, Doctor Merevinn. This wing has seen more patients than any other this month."
texts["EP2_DAY19_DAY_START2"] = "Thank you, Professor. Most of the credit belongs to the laboratory, naturally."
texts["EP2_DAY19_DAY_START3"] = "Naturally. And the rest of it?"
texts["EP2_DAY19_DAY_START4"] = "The rest belongs to Merevinn. She is quick, she is careful, and she leaves my racks alone."
texts["EP2_DAY19_DAY_START5"] = "He called me Merevinn. Ilsed, did you hear that? He called me Merevinn!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "I heard, love. The whole wing heard. Mister Dorrin clapped from couch two."
texts["EP2_DAY19_DAY_END2"] = "It was a slip of the tongue. Tomorrow you will be the new doctor again."
texts["EP2_DAY19_DAY_END3"] = "Of course, Doctor Peskel. Goodnight, Doctor Peskel. See you tomorrow, Doctor Peskel."
texts["EP2_DAY19_DAY_END4"] = "Peskel said your name? Twenty years I've worked here, and he still calls me the tall one."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Last shift of the season! Merevinn, what's in that big bag under your desk?"
texts["EP2_DAY20_DAY_START2"] = "Nothing! Patients, Ilsed. Lots of patients. Look, here comes one now."
texts["EP2_DAY20_DAY_START3"] = "If that bag holds anything sticky, it stays a metre away from my racks."
texts["EP2_DAY20_DAY_START4"] = "Nothing sticky, Doctor Peskel. Well, almost nothing."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Before anyone goes home, wait! I've brought something for each of you."
texts["EP2_DAY20_DAY_END2"] = "Presents? In my laboratory? If there is glitter involved, I am leaving."
texts["EP2_DAY20_DAY_END3"] = "No glitter, I promise. You made this wing feel like home. Let me thank you one at a time."
texts["EP2_DAY20_DAY_END4"] = "A scarf! Now the draught in my laboratory can do its worst."
texts["EP2_DAY20_DAY_END5"] = "A mug of my own, after forty years. A good cup makes a short night."
texts["EP2_DAY20_DAY_END6"] = "A book. Thank you, Doctor Merevinn. I shall read it on the train."
texts["EP2_DAY20_DAY_END7"] = "A plant, for me? I'll keep it alive, I promise! How often does it drink?"
texts["EP2_DAY20_DAY_END8"] = "My favourite tea! You really do notice everything, love."
texts["EP2_DAY20_DAY_END9"] = "Thank you, all of you, for a season I won't forget."
texts["EP2_DAY20_DAY_END10"] = "No, Merevinn, thank you. Now go home, before I find you a sample to fetch."
