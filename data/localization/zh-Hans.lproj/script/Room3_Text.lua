texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "到了，这就是儿童病区。两位医生都得了流感，病床全满了。"
texts["EP3_DAY1_DAY_START2"] = "全满？托文，我可从来没治过个子比我胳膊肘还矮的病人。"
texts["EP3_DAY1_DAY_START3"] = "孩子不过是会跟你说实话的病人。嗓门很大，而且多半在早饭前。"
texts["EP3_DAY1_DAY_START4"] = "早饭前的大嗓门实话。好吧。我能行。大概吧。"

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "早啊，亲爱的！创可贴在左边，镊子在右边，当心四号床和五号床。"
texts["EP3_DAY1_DAY_START6"] = "为什么？四号床和五号床上是什么？"
texts["EP3_DAY1_DAY_START7"] = "是我们！我们同一天从同一棵树上掉下来的。"
texts["EP3_DAY1_DAY_START8"] = "我先掉下来，他砸在我身上。现在我们俩的胳膊一模一样。"
texts["EP3_DAY1_DAY_START9"] = "你们俩，不许再蹦了。哎，听，病区里所有的呼叫铃一起响了！"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "整个病区的铃一下子全响了！这里一直都这样吗？"
texts["EP3_DAY1_DAY_START11"] = "只有在有人上完厕所回来，顺手把铃全按一遍的时候。"
texts["EP3_DAY1_DAY_START12"] = "不是我们。是他。"
texts["EP3_DAY1_DAY_START13"] = "是浣熊！这儿有只浣熊，是它按的铃。真的。"
texts["EP3_DAY1_DAY_START14"] = "一只浣熊。当然了。我把它也记到病人名单上。"

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "看来你还站得住。跟小家伙们过的第一天怎么样？"
texts["EP3_DAY1_DAY_END2"] = "四十张创可贴，六根刺，还有一只只有那两个男孩见过的浣熊。"
texts["EP3_DAY1_DAY_END3"] = "浣熊？告诉伊尔瑟德，晚饭前全医院就都知道了。"
texts["EP3_DAY1_DAY_END4"] = "医生？你明天还来吗？新来的医生从来都不回来。"
texts["EP3_DAY1_DAY_END5"] = "明天一大早我就到，皮拉。我保证。"
texts["EP3_DAY1_DAY_END6"] = "那就回家睡觉吧。对孩子许下的诺言，是最不能食言的。"

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "你回来了！我跟兔子先生说你会回来的，他还不信呢。"
texts["EP3_DAY2_DAY_START5"] = "早上好，兔子先生。你的小主人今天腿怎么样？"
texts["EP3_DAY2_DAY_START6"] = "石膏里面好痒，正好是我够不着的地方。这是世界上最难受的事。"
texts["EP3_DAY2_DAY_START7"] = "发痒要紧吗，医生？我在书上看到，痒可能说明各种各样的问题。"
texts["EP3_DAY2_DAY_START8"] = "说明骨头在长好。是好消息，只不过特别烦人。"

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "皮拉的爸爸今天问了我十一个问题。我是掰着手指数的。"
texts["EP3_DAY2_DAY_END2"] = "他问了我十四个。我觉得我赢了。"
texts["EP3_DAY2_DAY_END3"] = "对他温和点，亲爱的。他妻子在外地工作，家里全靠他一个人。"
texts["EP3_DAY2_DAY_END4"] = "那他明天可以问我十五个，我每个都回答。"

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "梅瑞文，四号床夜里塌了。平平地趴在地上，跟张煎饼似的。"
texts["EP3_DAY3_DAY_START2"] = "床不会自己塌的。会吗？"
texts["EP3_DAY3_DAY_START3"] = "要是有人试过它能不能当蹦床用，就会。"
texts["EP3_DAY3_DAY_START4"] = "不能当。我们试过了。能换张新的吗？"
texts["EP3_DAY3_DAY_START5"] = "没有新床。我修这张的时候，你们坐到那边椅子上去，不许蹦。"

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "好了。一张床，跟新的一样，只多出来一颗螺丝。"
texts["EP3_DAY3_DAY_START7"] = "螺丝留着吧，医生。兜里揣颗备用螺丝，就省得一夜睡地板。"

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "医生，床的事真对不起。去年夏天他们在家弄坏了两张床。还有一个棚子。"
texts["EP3_DAY3_DAY_END2"] = "他们只是闷得慌。闷坏了的男孩什么都能当蹦床。"
texts["EP3_DAY3_DAY_END3"] = "我什么时候能带他们回家？他们的奶奶给他们织了一模一样的毛衣。"
texts["EP3_DAY3_DAY_END4"] = "下星期吧，只要胳膊继续长好，家具也能撑得住。"
texts["EP3_DAY3_DAY_END5"] = "我们能把床带回家吗？我们差不多又让它能蹦了。"

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "伊尔瑟德，是谁偷吃了玩具柜里的饼干？到处都是饼干渣。"
texts["EP3_DAY4_DAY_START2"] = "不是我，亲爱的。那两个男孩发誓又是他们的浣熊干的。"

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "等等。刚才有个尾巴带条纹的东西窜到七号床底下去了。"
texts["EP3_DAY4_DAY_START4"] = "我就说吧！我就说吧！从来没人信我们！"
texts["EP3_DAY4_DAY_START5"] = "它最爱吃巧克力饼干。我们一直在喂它。"
texts["EP3_DAY4_DAY_START6"] = "喂它？先把我们这位客人送回外面去，然后我再跟你们俩好好谈谈。"

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "你那位带条纹的朋友是从洗衣房的窗户钻进来的。插销我已经修好了。"
texts["EP3_DAY4_DAY_END2"] = "谢谢你，奥布雷克。我欠那两个孩子一个道歉。他们从头到尾说的都是实话。"
texts["EP3_DAY4_DAY_END3"] = "孩子多半都说实话，医生。要留神的是大人。"

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "梅瑞文，快来！弟弟从头到脚都是红点！"
texts["EP3_DAY5_DAY_START2"] = "发烧吗？咳嗽吗？眼睛疼吗？全都告诉我，慢慢说。"
texts["EP3_DAY5_DAY_START3"] = "我没摸出发烧。可是那些红点，亲爱的，好几十个！万一是麻疹怎么办？"
texts["EP3_DAY5_DAY_START4"] = "那就小心行事。五号床围上屏风，戴好口罩，取个拭子送实验室。"
texts["EP3_DAY5_DAY_START5"] = "伊尔瑟德两分钟给我打了四次电话，所以我亲自来了。把拭子给我。"

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "你的拭子没问题，不是麻疹。还有那些红点，梅瑞文，是红色水彩笔画的。"
texts["EP3_DAY5_DAY_END2"] = "我们想看看他装病能不能多吃一份布丁。"
texts["EP3_DAY5_DAY_END3"] = "为了一支水彩笔，我让半个病区都戴上了口罩！我的心到现在还在咚咚直跳。"
texts["EP3_DAY5_DAY_END4"] = "虚惊一场总比真出事强。不过从今往后，你们俩只许在纸上画。"

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "坏消息，亲爱的。派对请的魔术师来电话了。他被大雪困在山路上了。"
texts["EP3_DAY6_DAY_START2"] = "可孩子们一整个星期都在念叨这件事。皮拉还给他做了张卡片。"
texts["EP3_DAY6_DAY_START3"] = "魔术师来了吗？我一直在练习吃惊的表情。"

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "听说这里开派对需要一位魔术师。我不是魔术师。我是化学家。"
texts["EP3_DAY6_DAY_START5"] = "看仔细了。滴一滴，水就变蓝。再变绿。再变粉。"
texts["EP3_DAY6_DAY_START6"] = "是魔法！再来一次！一直变下去！"
texts["EP3_DAY6_DAY_START7"] = "这是化学。好吧。今晚，这是魔法。"

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "您太棒了，佩斯克尔。皮拉想让伟大的佩斯克尔每星期都来。"
texts["EP3_DAY6_DAY_END2"] = "这件事你要是在实验室里跟谁提一个字，你的样本就会失踪一个月。"
texts["EP3_DAY6_DAY_END3"] = "您的秘密在我这儿很安全。还有三十个孩子，他们的爸妈，以及伊尔瑟德。"
texts["EP3_DAY6_DAY_END4"] = "再见，伟大的佩斯克尔！下次把粉色的带来！"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "今晚你值夜班，亲爱的。天气预报说有雷，谁也别想合眼了。"
texts["EP3_DAY7_DAY_START2"] = "我带了一壶茶和一本睡前故事书。什么情况我都准备好了。"

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "医生？打雷把兔子先生吵醒了，他现在睡不着了。"
texts["EP3_DAY7_DAY_START4"] = "那给他讲个真事吧。从前，一个下雨的晚上，有个男人在加油站的油泵旁晕倒了，"
texts["EP3_DAY7_DAY_START5"] = "有个停车加油的姑娘，帮一位累坏了的老医生把他抬了进去。"
texts["EP3_DAY7_DAY_START6"] = "托文！现在是凌晨三点。您六点就回家了。"
texts["EP3_DAY7_DAY_START7"] = "是回了。家里太安静了。我带了三人份的可可，还有一只兔子。"

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "雨里的那个人后来好了吗？"
texts["EP3_DAY7_DAY_END2"] = "好了。帮他的那个姑娘，现在就在医院里上班。"
texts["EP3_DAY7_DAY_END3"] = "好好睡，皮拉。托文，回家去。这回要真回去。"
texts["EP3_DAY7_DAY_END4"] = "是，医生。喝完可可就走。"

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "今天拆石膏，对吧？我一夜没睡。我列了张单子。"
texts["EP3_DAY8_DAY_START2"] = "会疼吗？她的腿会变细吗？她还能骑自行车吗？第四条也是自行车。"
texts["EP3_DAY8_DAY_START3"] = "爸爸，你当着兔子先生的面好丢人。"

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "不会疼，会细一阵子，自行车嘛，可以，过几个星期就行。"
texts["EP3_DAY8_DAY_START5"] = "小心，宝贝。走一步，就一步。拉着梅瑞文医生的手。"
texts["EP3_DAY8_DAY_START6"] = "看，我在走路！谁也别告诉兔子先生。我要给他一个惊喜。"

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "医生，我都不知道该怎么谢你。还有，那么多问题，真是对不起。"
texts["EP3_DAY8_DAY_END2"] = "问问题永远不用道歉。你问，是因为你爱她。那本来就是你的职责。"
texts["EP3_DAY8_DAY_END3"] = "你可千万别不问。我见过的爸爸一半都一个问题也不问。"

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "就是今天了，医生。他们的奶奶带着那两件一样的毛衣，在车里等着呢。"
texts["EP3_DAY9_DAY_START2"] = "我们给你画了张画。这是你，这是浣熊，这是那张床。"
texts["EP3_DAY9_DAY_START3"] = "我们还有话要说。所有的铃都是我们按的。每一个都是。"
texts["EP3_DAY9_DAY_START4"] = "我就知道！谢谢你们告诉我。这需要勇气。"

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "医生！你那位带条纹的朋友在洗衣筐里睡着了，就睡在干净毛巾上。"
texts["EP3_DAY9_DAY_START6"] = "别伤害它！我们能把它放到公园里去吗，池塘边上？"
texts["EP3_DAY9_DAY_START7"] = "伤害它？它可是镇上吃得最好的动物。我亲自送它过去。"

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "再见，梅瑞文医生！替我们跟浣熊说再见！"
texts["EP3_DAY9_DAY_END2"] = "要是我们又从别的树上掉下来，还能回来吗？"
texts["EP3_DAY9_DAY_END3"] = "你们不许再从任何树上掉下来了。医生，谢谢你，为了所有的一切。"
texts["EP3_DAY9_DAY_END4"] = "随时来玩。只是请别再带着摔断的胳膊来了。"

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "梅瑞文医生。病区自己的医生明天病假结束回来。"
texts["EP3_DAY10_DAY_START2"] = "这么快？我是说，这真是好消息。明天。好的。"
texts["EP3_DAY10_DAY_START3"] = "病区报告说，你工作努力，临危不乱。麻疹那次也是。"
texts["EP3_DAY10_DAY_START4"] = "那是水彩笔麻疹，教授。我可不想因为那件事被人记住。"
texts["EP3_DAY10_DAY_START5"] = "大家会记住你别的事。好好值完这一班。去工作吧。"

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "爸爸说我今天也要回家了。你会来我家喝茶吗？"
texts["EP3_DAY10_DAY_START7"] = "只要你爸爸同意。我敢说他准会先备好一张问题单。"
texts["EP3_DAY10_DAY_START8"] = "兔子先生想留下来陪你。他说你需要有人照顾。"
texts["EP3_DAY10_DAY_START9"] = "它是你的，皮拉。叫它好好照顾你，我自己总能对付过去的。"

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "你走之前，孩子们给你做了张卡片。每个人都签了名。有的还签了两遍。"
texts["EP3_DAY10_DAY_END2"] = "“给梅瑞文医生，她相信了我们的浣熊。”哎呀，我要哭了。"
texts["EP3_DAY10_DAY_END3"] = "别哭在卡片上，你就只有这一张。准备好回来了吗，梅瑞文？"
texts["EP3_DAY10_DAY_END4"] = "回到大人那边？他们抱怨得更多，在窗户上画得更少。"
texts["EP3_DAY10_DAY_END5"] = "病区的医生说，你把什么都打理好了，他们回来只管坐着就行。干得好。"
texts["EP3_DAY10_DAY_END6"] = "医生，等等！兔子先生跟你说再见。他有点难过，不过他很勇敢。"
texts["EP3_DAY10_DAY_END7"] = "告诉他，我也很勇敢。还有，你们俩谁都不许爬树。"
texts["EP3_DAY10_DAY_END8"] = "走吧，梅瑞文。医院其他地方都在等着你，我的晚饭也是。"
texts["EP3_DAY10_DAY_END9"] = "再见了，儿童病区。谢谢你们教会我相信浣熊。"
