texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Ilsed! I got your message. What’s happened? Is it Tovin?"
texts["EP5_DAY1_DAY_START2"] = "It’s the new rehabilitation hall, love. Something’s beeping and somebody’s shouting."
texts["EP5_DAY1_DAY_START3"] = "And the somebody shouting is Doctor Tovin."
texts["EP5_DAY1_DAY_START4"] = "Of course it is. A fortnight out of bed and he’s already breaking the new equipment."
texts["EP5_DAY1_DAY_START5"] = "Weylin only turned his back for a moment to fetch the towels."
texts["EP5_DAY1_DAY_START6"] = "When he turned round again, Doctor Tovin was on the new walking machine, turning the dial."
texts["EP5_DAY1_DAY_START7"] = "Right up to the fastest setting, love, to prove he’s fit. Now he can’t reach the button, he won’t let go of the rails, and he’s calling for you."
texts["EP5_DAY1_DAY_START8"] = "And Mr Gosswin tried to help him and got his dressing gown caught in the wall bars. Now they’re both stuck, and the whole hall is watching."
texts["EP5_DAY1_DAY_START9"] = "That’s my fault! I left the safety clip on the bench. I’ll run ahead, Doctor Merevinn, I know where the big red switch is!"
texts["EP5_DAY1_DAY_START10"] = "Go on, both of you! And Merevinn, love, when you’ve got him down, don’t shout at him. He’s only a fortnight out of bed. Though if you shouted a little, nobody would blame you."
texts["EP5_DAY1_DAY_START11"] = "Sorry, Peskel, our coffee will have to wait. Weylin, show me that switch! Tovin, hold on, we’re coming!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Switch off! Doctor Tovin, you can let go of the rails now. Slowly. Please."
texts["EP5_DAY1_DAY_START13"] = "I had it under control. I was simply testing the top speed. For science."
texts["EP5_DAY1_DAY_START14"] = "You were going backwards, Tovin. Weylin, help Mr Gosswin out of the bars, then let’s open the hall properly."
texts["EP5_DAY1_DAY_START15"] = "Welcome to the rehabilitation hall, everyone! Bicycles, bars, mats and me. Let’s get you all moving!"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "First day done! Nobody fell. Well, nobody fell after nine o’clock."
texts["EP5_DAY1_DAY_END2"] = "I’d like it noted that I did every exercise. Twice, because Weylin counted wrong the first time."
texts["EP5_DAY1_DAY_END3"] = "I counted right, Doctor Tovin. You skipped four. "
texts["EP5_DAY1_DAY_END4"] = "He did, Tovin. I saw you. Tomorrow you do all of them, and no machines without Weylin."
texts["EP5_DAY1_DAY_END5"] = "Yes, Doctor. You’ve become very bossy since you decided to stay."
texts["EP5_DAY1_DAY_END6"] = "Somebody has to be. Go and rest. That’s an order from your doctor."
texts["EP5_DAY1_DAY_END7"] = "Doctor Merevinn, can I ask you something? How did you know what to do, the night he collapsed?"
texts["EP5_DAY1_DAY_END8"] = "I didn’t, not really. My hands remembered what he taught me. Goodnight, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "I’ve written you a plan, Doctor Tovin! Twelve exercises, in colours. The green ones are fun."
texts["EP5_DAY2_DAY_START2"] = "None of them are fun. I can see the big rubber ball from here."
texts["EP5_DAY2_DAY_START3"] = "The ball is for balance! Why does balance go after a long time in bed? I’ve always wondered."
texts["EP5_DAY2_DAY_START4"] = "The muscles forget, Weylin, and so does the inner ear. Tovin, the green ones first. Please."
texts["EP5_DAY2_DAY_START5"] = "Please. She says please to me now. It used to be me who said please."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Doctor Merevinn! My leg’s out of the plaster! Weylin says I have to walk on it every day."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Look at you! The children’s ward hasn’t been the same since you left."
texts["EP5_DAY2_DAY_START8"] = "Is that man your grandad? He walks slower than me. I bet I can beat him to the window."
texts["EP5_DAY2_DAY_START9"] = "You’re on, young lady. The loser does ten more squats."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "I won! I won! He has to do ten squats!"
texts["EP5_DAY2_DAY_END2"] = "I let her win. Don’t write that down, Weylin. Don’t you dare write that down."
texts["EP5_DAY2_DAY_END3"] = "Already written, Doctor Tovin. In green."
texts["EP5_DAY2_DAY_END4"] = "Ten squats, Tovin. I’ll count. Out loud."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Big brother! I’ve brought grapes, a fresh towel and a mirror, so you can see how well you’re doing."
texts["EP5_DAY3_DAY_START2"] = "I can see how well I’m doing. I’m sweating on a bicycle that goes nowhere."
texts["EP5_DAY3_DAY_START3"] = "Doctor Haskel, would you like to try a bicycle too? Visitors are allowed!"
texts["EP5_DAY3_DAY_START4"] = "In these trousers? Well, for family. How hard can it be?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "My legs! Merevinn, I can’t feel my legs! Is this normal?"
texts["EP5_DAY3_DAY_START6"] = "Perfectly normal, after three minutes on the hardest setting. Weylin, turn it down."
texts["EP5_DAY3_DAY_START7"] = "Ha! Oh, that hurts. I haven’t laughed like that since before the ice."
texts["EP5_DAY3_DAY_START8"] = "Doctor Merevinn, laughing hurts his chest? Is that bad? Should I stop Doctor Haskel?"
texts["EP5_DAY3_DAY_START9"] = "It’s only his mending muscles, Weylin. Laughing is good exercise. Keep Haskel on that bicycle."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "I came to cheer you up, and you laughed at me the whole afternoon."
texts["EP5_DAY3_DAY_END2"] = "You did cheer me up, little brother. Come again on Thursday. Bring the trousers."
texts["EP5_DAY3_DAY_END3"] = "That’s the first time I’ve heard you laugh in weeks, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Don’t get used to it. Tomorrow I’ll be grumpy again. I have a reputation to keep."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "New today: the balance board! You stand on it, it wobbles, and you don’t fall. Watch me!"
texts["EP5_DAY4_DAY_START2"] = "Whoa… whoa! I’m fine! I’m fine. Nobody saw that."
texts["EP5_DAY4_DAY_START3"] = "Everybody saw that. The mothers in the maternity ward saw that."
texts["EP5_DAY4_DAY_START4"] = "Are you hurt, Weylin? No? Then perhaps Tovin can show you how it’s done."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Doctor Tovin’s blood results. I ran them twice, because I don’t trust good news."
texts["EP5_DAY4_DAY_START6"] = "And?"
texts["EP5_DAY4_DAY_START7"] = "His heart is mending. Faster than his manners. Don’t tell him I came down myself."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "Was that Peskel? Down here, away from his racks? Things must be serious."
texts["EP5_DAY4_DAY_END2"] = "Things are good, Tovin. Your results are the best they’ve been since the fall."
texts["EP5_DAY4_DAY_END3"] = "Then I’ll try the board. Stand close, Doctor. Not too close. Close enough."
texts["EP5_DAY4_DAY_END4"] = "A whole minute without wobbling, Doctor Merevinn! A minute! I’m writing it on the wall!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "Professor Ysalt’s coming down with Mister Norvel, love. Tidy the towels, quick!"
texts["EP5_DAY5_DAY_START2"] = "Doctor Merevinn. The board wishes to know whether this hall is worth its bicycles."
texts["EP5_DAY5_DAY_START3"] = "Six bicycles, two sets of bars and one rubber ball. The ball was not in my budget."
texts["EP5_DAY5_DAY_START4"] = "The ball was a present from Doctor Haskel, Mister Norvel. Would you like to try it?"
texts["EP5_DAY5_DAY_START5"] = "I would not. Carry on. I shall observe."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Young man! I walked to the window and back without my frame. Tell the professor!"
texts["EP5_DAY5_DAY_START7"] = "I saw, Mr Gosswin. Well done."
texts["EP5_DAY5_DAY_START8"] = "My grandson says I walk like a penguin. A fast penguin, mind you."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "The hall stays, Doctor Merevinn. So do the bicycles. Mister Norvel is satisfied."
texts["EP5_DAY5_DAY_END2"] = "I would not go as far as satisfied. But the ball may stay."
texts["EP5_DAY5_DAY_END3"] = "He sat on the ball when he thought nobody was looking, love. I saw him bounce."
texts["EP5_DAY5_DAY_END4"] = "Ilsed! Don’t tell anyone. Well… perhaps tell Tovin. It would make his day."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Doctor Merevinn, Doctor Tovin won’t get out of bed. He says his exercises are pointless."
texts["EP5_DAY6_DAY_START2"] = "Let me talk to him. Keep the others going, Weylin. You’re good at that."
texts["EP5_DAY6_DAY_START3"] = "Thirty years I ran up and down those corridors. Now I can’t climb three steps without a rest."
texts["EP5_DAY6_DAY_START4"] = "Three weeks ago you couldn’t sit up. You taught me to read a chart, Tovin. Read your own."
texts["EP5_DAY6_DAY_START5"] = "…It’s going up. Slowly. Very well. Fetch me my cane. And my dignity, if you see it."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "He’s doing them! All the green ones and two of the blue! Whatever you said, it worked!"
texts["EP5_DAY6_DAY_START7"] = "Don’t cheer, boy. I’m only doing them so that she stops looking at me like that."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. About this morning. I was a terrible patient."
texts["EP5_DAY6_DAY_END2"] = "You were. You always are. Tomorrow, try to be a slightly less terrible one."
texts["EP5_DAY6_DAY_END3"] = "You sound like me. I’m not sure I like it."
texts["EP5_DAY6_DAY_END4"] = "You do. You just won’t say so."

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Have you heard, love? Weylin’s been seen buying flowers. Two days running!"
texts["EP5_DAY7_DAY_START2"] = "Ilsed, not everything is a romance. Perhaps he just likes flowers."
texts["EP5_DAY7_DAY_START3"] = "They’re for the hall! Plants help people heal, I read it. Is that true, Doctor Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "It can’t hurt. Put them where the patients can see them, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Look, Doctor Merevinn! No crutches! I can hop, too. Watch me hop!"
texts["EP5_DAY7_DAY_START6"] = "Careful, young lady. Hopping is advanced. I’m still on walking."
texts["EP5_DAY7_DAY_START7"] = "I’ll teach you. You go like this. No, like this! You’re doing it wrong."

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "All right, one bunch was for the girl in the canteen. Don’t tell Nurse Ilsed."
texts["EP5_DAY7_DAY_END2"] = "Weylin, Ilsed knew before you did."
texts["EP5_DAY7_DAY_END3"] = "It’s my last day. Tomorrow I’m back at school. Will you remember me, grandad doctor?"
texts["EP5_DAY7_DAY_END4"] = "Nobody forgets the one who beat them to the window. Off you go. Walk, don’t hop."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Morning, Doctor. My knees tell me the weather, and today they told me to come down here."
texts["EP5_DAY8_DAY_START2"] = "Obrec! Take the bicycle next to Doctor Tovin! You can race!"
texts["EP5_DAY8_DAY_START3"] = "Slow and steady, lad. The old cart gets there. The fast one loses a wheel."
texts["EP5_DAY8_DAY_START4"] = "Obrec, you’ve been saying that for as long as I’ve worked here."
texts["EP5_DAY8_DAY_START5"] = "And I’ve been right for as long as you’ve worked here, Doctor."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "I can’t lift my foot over that step, Doctor. I’m too old for steps."
texts["EP5_DAY8_DAY_START7"] = "Nonsense. Watch me. Cane first, then the good leg, then the other. Now you."
texts["EP5_DAY8_DAY_START8"] = "I did it! The old doctor showed me, and I did it!"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "You were teaching again today, Tovin. I saw you with Mr Gosswin."
texts["EP5_DAY8_DAY_END2"] = "Was I? Old habits. It felt good. It felt like work."
texts["EP5_DAY8_DAY_END3"] = "A doctor who teaches is a doctor who’s mending. My mother said so, and she scrubbed these floors."
texts["EP5_DAY8_DAY_END4"] = "Doctor Merevinn, can I tell you a secret? He practises without his cane when he thinks nobody’s here."

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "Weylin told me. You’ve been walking without the cane, Tovin. In secret."
texts["EP5_DAY9_DAY_START2"] = "That boy can’t keep anything to himself. Yes. Ten steps, then twenty. Yesterday, the length of the hall."
texts["EP5_DAY9_DAY_START3"] = "The whole length? Why didn’t you tell me?"
texts["EP5_DAY9_DAY_START4"] = "Because I wanted to walk up to you and surprise you. Now you’ve spoiled it."
texts["EP5_DAY9_DAY_START5"] = "Then let’s not spoil it for anyone else. Tomorrow, after the shift, in front of all of them."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "A surprise? Tomorrow? Leave the cake to me, love. And the bunting."
texts["EP5_DAY9_DAY_START7"] = "I’ll bring flowers. Big ones. And I’ll try very hard not to cry. I won’t manage it."
texts["EP5_DAY9_DAY_START8"] = "I’m so nervous I could fall off the balance board. Again."
texts["EP5_DAY9_DAY_START9"] = "So I’m to look astonished tomorrow? I’ve been practising the face in the lab."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "One more practice, Weylin. The whole hall, there and back. Don’t help me."
texts["EP5_DAY9_DAY_END2"] = "I won’t. I’ll just walk beside you. Very close. With my arms out."
texts["EP5_DAY9_DAY_END3"] = "He did it, Weylin. There and back, and not once did he look down."
texts["EP5_DAY9_DAY_END4"] = "Of course not. I was looking at the door. Tomorrow the whole hospital comes through it."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Bunting up, cake on the table, and everyone on their best behaviour! Well, nearly everyone."
texts["EP5_DAY10_DAY_START2"] = "I’ll behave when my exercises are done. The last ones, Weylin. Make them count."
texts["EP5_DAY10_DAY_START3"] = "A normal day, everyone. The patients come first, the surprise comes after. Let’s begin."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Doctor, I walked to the bus stop and back yesterday. My wife cried. Then she made me do it again."
texts["EP5_DAY10_DAY_START5"] = "That’s wonderful, Mr Gosswin. Keep going, a little further every week."
texts["EP5_DAY10_DAY_START6"] = "They’re all coming, love. Even Professor Ysalt. And she’s wearing a brooch. A brooch!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "That’s the last patient home. Doors shut? Everyone in? Doctor Tovin, whenever you’re ready."
texts["EP5_DAY10_DAY_END2"] = "Is everybody here? Peskel, put down that sample and come and stand by Haskel."
texts["EP5_DAY10_DAY_END3"] = "I brought it in case this took a while. I see now that was a mistake."
texts["EP5_DAY10_DAY_END4"] = "Shh! He’s getting up! Oh, I’m crying already, and he hasn’t taken a step."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Hold my cane, please. I won’t be needing it."
texts["EP5_DAY10_DAY_END6"] = "Are you sure? I’m right here, Tovin. I won’t let you fall."
texts["EP5_DAY10_DAY_END7"] = "You never have. That’s the point. Now step back. Further. Right to the door."
texts["EP5_DAY10_DAY_END8"] = "Left foot… right foot… Don’t look down, Doctor Tovin, look at her!"
texts["EP5_DAY10_DAY_END9"] = "Steady as an old clock. There he goes."
texts["EP5_DAY10_DAY_END10"] = "I’ve seen babies take their first steps with less fuss, Tovin. But not many with more courage."
texts["EP5_DAY10_DAY_END11"] = "Halfway. This hall is longer than it looks. Who built it so long?"
texts["EP5_DAY10_DAY_END12"] = "The board did, Doctor Tovin. It was in the budget. Keep walking."
texts["EP5_DAY10_DAY_END13"] = "Steady, Doctor Tovin. Take your time. We have all evening."
texts["EP5_DAY10_DAY_END14"] = "Ten more steps. Nine. You’re doing it. Eight…"
texts["EP5_DAY10_DAY_END15"] = "Don’t count for me, Doctor. I can still count. Seven, six, five…"
texts["EP5_DAY10_DAY_END16"] = "Four, three, two…"
texts["EP5_DAY10_DAY_END17"] = "One! Oh, he’s there! He’s there, love!"
texts["EP5_DAY10_DAY_END18"] = "The whole hall, and not a wobble. Give my cane to Weylin, Merevinn. For the next stubborn old man."
texts["EP5_DAY10_DAY_END19"] = "Tovin… You walked. You really walked."
texts["EP5_DAY10_DAY_END20"] = "Big brother! Come here! No, I’ll come to you. You’ve walked enough for one night."
texts["EP5_DAY10_DAY_END21"] = "For the record, I never doubted it. I only wrote a few notes in case I was wrong."
texts["EP5_DAY10_DAY_END22"] = "Doctor Tovin. When you are ready, and not a day before, your ward will be waiting for you."
texts["EP5_DAY10_DAY_END23"] = "Thank you, Professor. I’ll be back. Slower than before, and sooner than Merevinn would like."
texts["EP5_DAY10_DAY_END24"] = "I have the forms for your return already prepared. Only eleven pages."
texts["EP5_DAY10_DAY_END25"] = "Not the questionnaire again! Somebody hide that man’s pen."
texts["EP5_DAY10_DAY_END26"] = "A good day, this. It’s not how you fall that matters, it’s how you get up again."
texts["EP5_DAY10_DAY_END27"] = "Cake, everyone. Weylin, put that knife down before you hurt yourself."
texts["EP5_DAY10_DAY_END28"] = "Doctor Merevinn, one more question? Do you think you’ll stay here for good?"
texts["EP5_DAY10_DAY_END29"] = "I think I will, Weylin. I stopped here one rainy night for petrol, and I found all of you."
texts["EP5_DAY10_DAY_END30"] = "She saw a man down by the pumps and stopped when she could have driven on. I knew then she was a doctor."
texts["EP5_DAY10_DAY_END31"] = "Stop, stop, I can’t cry any more, I’ve run out of handkerchiefs!"
texts["EP5_DAY10_DAY_END32"] = "Take mine. It’s sterile. Don’t tell anyone I carry a spare."
texts["EP5_DAY10_DAY_END33"] = "A toast, then. To Doctor Tovin, on his own two feet, and to Doctor Merevinn, who stayed."
texts["EP5_DAY10_DAY_END34"] = "To Doctor Tovin and Merevinn! And to the rest of us, for putting up with them both."
texts["EP5_DAY10_DAY_END35"] = "Thank you, Merevinn. For the pumps, for the wards, for the corridor floor. For all of it."
texts["EP5_DAY10_DAY_END36"] = "Thank you, Tovin. You found me on a rainy night, and I found my home. Now, who wants cake?"
