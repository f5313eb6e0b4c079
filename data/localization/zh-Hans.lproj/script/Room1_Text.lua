texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "喂？有人吗？这边需要帮忙！"
texts["INTRO_SCENE_START2"] = "车里那位！请把发动机熄了，快过来！"
texts["INTRO_SCENE_START3"] = "谢天谢地。我是医院的托文医生。这位先生在加油机旁晕倒了。"
texts["INTRO_SCENE_START4"] = "我叫梅瑞文。我只是来加油的，不过我也是医生，刚拿到执照。我能做什么？"
texts["INTRO_SCENE_START5"] = "医生！那就去把我的包拿来，在那边路边上。快，小心水坑！"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "糟了，搭扣坏了！东西全掉进雨里了。"
texts["INTRO_SCENE_START8"] = "别管乱不乱。我要什么你就拿什么，一样一样来。"
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "齐了。他的脉搏稳住了，可人已经冻透了。"
texts["INTRO_SCENE_START10"] = "不能让他一直躺在这雨里。"
texts["INTRO_SCENE_START11"] = "对。店里暖和，救护车也在路上了。我们把他抬进去。"
texts["INTRO_SCENE_START12"] = "告诉我该怎么做。"
texts["INTRO_SCENE_START13"] = "你抬腿，我抬肩。弯膝盖，别弯腰。"
texts["INTRO_SCENE_START14"] = "等我喊“抬”，我们俩一起站起来。早一秒都不行。"
texts["INTRO_SCENE_START15"] = "三！"
texts["INTRO_SCENE_START16"] = "二！"
texts["INTRO_SCENE_START17"] = "一！"
texts["INTRO_SCENE_START18"] = "抬"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "抬起来了！他比看上去重多了。"
texts["INTRO_SCENE_START20"] = "稳住。小步走，往店门那边去。"
texts["INTRO_SCENE_START21"] = "门关着，我腾不出手。你来喊，喊“推”的时候，用肩膀顶开它。"
texts["INTRO_SCENE_START22"] = "推"
texts["INTRO_SCENE_START23"] = "进来了。轻轻放到长椅上。你看，他醒过来了。"
texts["INTRO_SCENE_START24"] = "我的手到现在还在抖。一直都是这样吗？"
texts["INTRO_SCENE_START25"] = "只有运气好的晚上才这样。梅瑞文，你很沉得住气。我们正需要这样的医生。"
texts["INTRO_SCENE_START26"] = "托文医生，您这是要给我一份工作吗？"
texts["INTRO_SCENE_START27"] = "研究病区，明早九点。先睡一觉再决定。"
texts["INTRO_SCENE_START28"] = "我会睡一觉再决定的。不过九点钟您最好先把水烧上。"

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "梅瑞文！你来了。我看，白大褂都穿上了。"
texts["INTRO_LEVEL1_START2"] = "谢谢您昨晚的事，托文医生。如果您还愿意要我，我的回答是愿意。"
texts["INTRO_LEVEL1_START3"] = "天一亮我就告诉伊萨尔特教授了。那位司机也回家了，只是有点着凉。"
texts["INTRO_LEVEL1_START4"] = "那么，准备好在研究病区上第一天班了吗？"
texts["INTRO_LEVEL1_START5"] = "很好。你的试用期从今天开始。护士长伊尔瑟德会帮你少惹麻烦。"
texts["INTRO_LEVEL1_START6"] = "这边走。别被大厅骗了，这可是整栋楼里最清静的地方。"

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "这就是研究病区，四张诊疗台，两张诊疗床，时间永远不够用。"
texts["EP1_DAY1_DAY_START2"] = "大家都看着我，好像我很懂行似的。"
texts["EP1_DAY1_DAY_START3"] = "让他们看。跟每位病人打招呼，看病历，病历上写去哪儿就送去哪儿。"
texts["EP1_DAY1_DAY_START4"] = "你就是新来的医生吧！我是护士长伊尔瑟德。十点喝茶，八卦全天供应。"
texts["EP1_DAY1_DAY_START5"] = "我是梅瑞文，很高兴认识你。茶我现在就喝，八卦留到以后。"
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "好啦，亲爱的，没有一个人走的时候比来的时候更糟。照我看，这第一天过得不错。"
texts["EP1_DAY1_DAY_END2"] = "我把一个扭伤手腕的人送到诊疗床上去睡午觉了。还送了两次。"
texts["EP1_DAY1_DAY_END3"] = "他这一周就数今天休息得最好。下次把他送到诊疗台去。"
texts["EP1_DAY1_DAY_END4"] = "记住了，托文医生。手腕去诊疗台，午觉去诊疗床。"
texts["EP1_DAY1_DAY_END5"] = "回家吧，梅瑞文。好好睡一觉。我们七点又开门了。"

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "听说了吗？托文医生又睡在办公室了。这个月都第三回了。"
texts["EP1_DAY2_DAY_START2"] = "他没有家可回吗？"
texts["EP1_DAY2_DAY_START3"] = "听说有一间公寓，一只猫，一把水壶。他见我们的时候比见它们多。"
texts["EP1_DAY2_DAY_START4"] = "你们俩要是聊完了我的私生活，候诊室已经坐满了。"
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "我今天弄混了两份病历。戈斯温先生差点用上了乌尔万先生的绷带。"
texts["EP1_DAY2_DAY_END2"] = "关键就在“差点”两个字。你后来怎么做的？"
texts["EP1_DAY2_DAY_END3"] = "把两个名字各读了两遍，又给他们俩都道了歉。戈斯温先生笑了。"
texts["EP1_DAY2_DAY_END4"] = "那你已经学会这个病区的第一条规矩了，名字读两遍，治疗做一遍。"

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "快把多出来的饼干藏好，诺维尔先生拿着写字板来巡查了。"
texts["EP1_DAY3_DAY_START2"] = "早上好。想必您就是梅瑞文医生？我是诺维尔，院务主管。床位，预算和表格都归我管。"
texts["EP1_DAY3_DAY_START3"] = "早上好，诺维尔先生。我是不是已经有什么表填错了？"
texts["EP1_DAY3_DAY_START4"] = "暂时还没有。不过您的试用期到第十天结束，那天的班我要亲自来看。"
texts["EP1_DAY3_DAY_START5"] = "别让他吓着你。他连回形针都要数，回形针可从来没让他失望过。"
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "十天时间证明自己。他到底看什么呢？"
texts["EP1_DAY3_DAY_END2"] = "看了多少病人，病人满不满意，表格是用墨水填的还是铅笔。主要看表格。"
texts["EP1_DAY3_DAY_END3"] = "亲爱的，他心肠比看上去软。去年春天护士们的欢送会上，他都哭了。"
texts["EP1_DAY3_DAY_END4"] = "那我去买一支正经的墨水笔。买两支。"

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "今天上午很忙。泰瑟莉太太又来了，她对我们的候诊室很有意见。"
texts["EP1_DAY4_DAY_START2"] = "年轻人，你们的牌子上写着“病人的休息室”。可我数了数，里面不止一个病人。"
texts["EP1_DAY4_DAY_START3"] = "我会去跟写牌子的人说的，泰瑟莉太太。那么，说说您的咳嗽吧。"
texts["EP1_DAY4_DAY_START4"] = "那不是咳嗽，医生。那是清嗓子，已经清了三个星期了。"
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "泰瑟莉太太给了我一颗金星。真的金星，从她手提包里拿出来的。"
texts["EP1_DAY4_DAY_END2"] = "她在学校里教过托文医生。到现在她一进门，他还会马上坐直。"
texts["EP1_DAY4_DAY_END3"] = "她因为我迟到罚我留堂。从那以后我再也没迟到过。"

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "托文医生，您戴的还是昨天那条领带。您到底回家了没有？"
texts["EP1_DAY5_DAY_START2"] = "走到停车场，夜班病房就来电话了。请给我咖啡，别给我问题。"
texts["EP1_DAY5_DAY_START3"] = "我在他办公室放了条毯子。他会假装从来没看见。"
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "今天有一个钟头，诊疗台都是你一个人照看的。我只是在旁边看。"
texts["EP1_DAY5_DAY_END2"] = "您是在窗边的椅子上睡着了。我还给您量了两次脉搏。"
texts["EP1_DAY5_DAY_END3"] = "我是在闭目养神。医生的眼睛比脚更需要休息。"
texts["EP1_DAY5_DAY_END4"] = "那今晚就回家去养吧。这是医嘱，新来的医生开的。"

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "今日传闻，托文医生有个弟弟，专门给演员整鼻子。"
texts["EP1_DAY6_DAY_START2"] = "真的吗？他从来没提过自己家里的事。"
texts["EP1_DAY6_DAY_START3"] = "因为我弟弟一个人就能把两个人的话都说完。病人，医生。现在就去。"
texts["EP1_DAY6_DAY_START4"] = "那就是承认了，亲爱的。只有说中了，他的脸才会红成那样。"
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "戈斯温先生想回家看他的奶牛。我说了，再住一晚。"
texts["EP1_DAY6_DAY_END2"] = "再住一晚，她说得轻巧！我的牛都要忘了我长什么样了。"
texts["EP1_DAY6_DAY_END3"] = "牛可以等，他的血压可不等。你决定得对，梅瑞文。"
texts["EP1_DAY6_DAY_END4"] = "这还是您第一次这么对我说。"

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "今天是样本日。实验室要求中午前每根试管都离心好，贴好标签。"
texts["EP1_DAY7_DAY_START2"] = "每根试管我都贴了两遍标签。姓名，日期，床号。我在进步。"
texts["EP1_DAY7_DAY_START3"] = "当心那台离心机，亲爱的。它这一整周都像条老狗似的哼哼。"
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "听，停了！一下子就停了，里面还有六份样本！"
texts["EP1_DAY7_DAY_START5"] = "打开盖子，检查皮带，让它重新转起来。病人可等不及买台新的。"
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "一根松了的皮带，加一张饼干包装纸。我从没为一把螺丝刀这么骄傲过。"
texts["EP1_DAY7_DAY_END2"] = "在这个病区，修东西就占了一半工作。另一半，预算从来不管。"
texts["EP1_DAY7_DAY_END3"] = "这话可别让诺维尔先生听见，不然他连锅炉都要让她修。"
texts["EP1_DAY7_DAY_END4"] = "除非他用墨水在我的报告上签字。"

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "磨坊街那位面包师给全病区送来了面包卷。布拉莫先生，真是个好人。"
texts["EP1_DAY8_DAY_START2"] = "他上周在店里头晕过一次。我已经叫他来做检查了。"
texts["EP1_DAY8_DAY_START3"] = "今天早上他看着还挺好。也许有点苍白。满身面粉倒是肯定的。"
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "显微镜的灯灭了，偏偏在数血细胞数到一半的时候！"
texts["EP1_DAY8_DAY_START5"] = "第二个抽屉里有备用灯泡。换上，小心手指，灯泡是烫的。"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "布拉莫先生的检查结果出来了。看不出什么，我不喜欢这样。多留意他。"
texts["EP1_DAY8_DAY_END2"] = "我把这条写到白板上，布拉莫先生一觉得头晕，马上叫医生。"
texts["EP1_DAY8_DAY_END3"] = "布拉莫太太还说，要是我们把他治好了，全病区一年的蛋糕她包了。"
texts["EP1_DAY8_DAY_END4"] = "那我们最好把本职工作做好。晚安，你们俩。"

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "诺维尔先生明天来看我值班。笔记我看了四遍，还是紧张得想吐。"
texts["EP1_DAY9_DAY_START2"] = "吃点东西吧，亲爱的。空着肚子，谁也过不了关。"
texts["EP1_DAY9_DAY_START3"] = "他不给笔记打分。他看你怎么对待病人。这一点你做得很好。"
texts["EP1_DAY9_DAY_START4"] = "那我的手为什么停不下来？"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "那个下雨的晚上你的手也在抖，可你还是把一个人抬进去了。"
texts["EP1_DAY9_DAY_END2"] = "我都忘了。光顾着担心那些表格了。"
texts["EP1_DAY9_DAY_END3"] = "你的白大褂我熨好了，那把晃悠的椅子我也藏起来了。他什么毛病也挑不出来。"
texts["EP1_DAY9_DAY_END4"] = "回家吧，梅瑞文。好好睡一觉。明天我就在你身边。"

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "大家注意，诺维尔先生来了！他还给护士站带了花。"
texts["EP1_DAY10_DAY_START2"] = "花是送给护士们的，是你们撑起了这家医院。不过今天，伊尔瑟德护士长，我是来办公事的。"
texts["EP1_DAY10_DAY_START3"] = "诺维尔先生，这位是梅瑞文医生。在我的病区干了十天，病人都点名要她。"
texts["EP1_DAY10_DAY_START4"] = "我在报告里读到了。今天我来看，医生。下班时，我决定您能不能留下。"
texts["EP1_DAY10_DAY_START5"] = "那我希望今天清闲一点，诺维尔先生。我会尽力的。"
texts["EP1_DAY10_DAY_START6"] = "这个病区还能有清闲的一天？照平常那样做就行。我就在这儿。"

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "医生，我的手停不下来，整个屋子都在转。"
texts["EP1_DAY10_DAY_START8"] = "是布拉莫先生，他要发作了。大家让一让！"
texts["EP1_DAY10_DAY_START9"] = "梅瑞文，跟我来。布拉莫太太，请往后站。我们抓住他了。"
texts["EP1_DAY10_DAY_START10"] = "他每抽搐一次，你就按住他的肩膀，用力但要轻柔，我来注射。"

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "按得好，谢谢。守着他。"

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "他挺过来了。呼吸平稳，没再发作。他会一直睡到吃晚饭。"
texts["EP1_DAY10_DAY_END2"] = "谢谢，谢谢你们俩！我还以为他就要倒在那地板上走了。"
texts["EP1_DAY10_DAY_END3"] = "要谢就谢梅瑞文医生吧，布拉莫太太。她按住他七次，一次都没松手。"
texts["EP1_DAY10_DAY_END4"] = "我是来数床位，看表格的。没想到会看见这样的场面。"
texts["EP1_DAY10_DAY_END5"] = "您的试用期今天结束，医生。我的报告已经写好了。想听听吗？"
texts["EP1_DAY10_DAY_END6"] = "想。不想。想！诺维尔先生，趁我腿还没软，请快说吧。"
texts["EP1_DAY10_DAY_END7"] = "住院医生的职位归您了，梅瑞文医生。签了字，盖了章，用的是墨水。"
texts["EP1_DAY10_DAY_END8"] = "欢迎加入。还有，表格务必要好好填。我会盯着的。"
