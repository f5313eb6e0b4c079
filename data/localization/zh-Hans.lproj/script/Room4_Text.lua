texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "八点十分了。梅瑞文今天上午该去皮肤科诊所报到，可连人影都没有。"
texts["EP4_DAY31_DAY_START2"] = "对不起，对不起！公交车在结冰的坡上滑下去半截。我错过了吗？"
texts["EP4_DAY31_DAY_START3"] = "早上好，托文！也给这位长得很像托文的先生道声早。"
texts["EP4_DAY31_DAY_START4"] = "梅瑞文，这是哈斯克尔，我弟弟，我们皮肤科诊所的主任。对他要有耐心。"
texts["EP4_DAY31_DAY_START5"] = "弟弟？我可是长得帅的那个，哥哥。幸会，医生。久仰大名。"
texts["EP4_DAY31_DAY_START6"] = "早，哈斯克尔。你的发型比你本人早到了整整一分钟。"
texts["EP4_DAY31_DAY_START7"] = "嫉妒最伤皮肤了，佩斯克尔。星期二我可以给你挤出个号。"
texts["EP4_DAY31_DAY_START8"] = "皮肤科诊所！我真想去看看。那里全是面霜和镜子吗？"
texts["EP4_DAY31_DAY_START9"] = "伊萨尔特教授要你这个月去那儿。哈斯克尔需要一个敢对他说不的医生。你敢吗？"
texts["EP4_DAY31_DAY_START10"] = "没人对我说不。来吧，医生！我的诊所在等你，它美极了。"

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "请看！激光椅，镜子，还有全国最好的冷冻台。"
texts["EP4_DAY31_DAY_START12"] = "真是亮闪闪的。病人都是些什么人？"
texts["EP4_DAY31_DAY_START13"] = "想让自己最好看的人。还有几位，只想重新看起来像自己。"

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "激光椅能把疤痕和斑点抚平。调好，对准，千万别急。"
texts["EP4_DAY31_DAY_START15"] = "那张往外冒白雾的台子呢？"
texts["EP4_DAY31_DAY_START16"] = "液氮。疣子和瑕疵几秒钟就冻掉了。当心手指。"
texts["EP4_DAY31_DAY_START17"] = "维生素在窗边，镜子放在最后，好让他们欣赏我的作品。"
texts["EP4_DAY31_DAY_START18"] = "您的作品？"
texts["EP4_DAY31_DAY_START19"] = "我们的作品。好吧。主要是我的作品。"
texts["EP4_DAY31_DAY_START20"] = "哈斯克尔医生！我今天早上在额头上发现了一条新皱纹。很深的一条！"
texts["EP4_DAY31_DAY_START21"] = "乌尔万先生，每个星期一都有一条新皱纹。梅瑞文医生，你来看看好吗？"
texts["EP4_DAY31_DAY_START22"] = "恐怕这是枕头压出来的印子。到午饭就没了。"
texts["EP4_DAY31_DAY_START23"] = "上午的病人一下子全来了！医生，各就各位！"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "你跟上了！我上一个助手不到十点就躲进被服柜了。"
texts["EP4_DAY31_DAY_START25"] = "我也差点躲进去。那位手上缠着绷带的女士是谁？"
texts["EP4_DAY31_DAY_START26"] = "伊塞尔，是个厨师，在厨房火灾里烧伤了。她从来不要镜子，只问什么时候能再握住锅。"

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "怎么样？我弟弟劝你换个新鼻子了没有？"
texts["EP4_DAY31_DAY_END2"] = "还没有。他提了两次，还有一次是下巴。"
texts["EP4_DAY31_DAY_END3"] = "她手快，哥哥，而且说实话。你是在哪儿找到她的？"
texts["EP4_DAY31_DAY_END4"] = "在一个加油站，下着雨。我推荐这个办法。"

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "你现在去皮肤科诊所了，亲爱的？你知道哈斯克尔上过一次电视吗？"
texts["EP4_DAY32_DAY_START2"] = "他提过了。午饭前就提了四次。"

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "伊塞尔，亲爱的！再做六次，这些疤就没了。一点印子都不留，我保证。"
texts["EP4_DAY32_DAY_START4"] = "您真好，医生。可我的手指还能弯吗？我连刀都握不住。"
texts["EP4_DAY32_DAY_START5"] = "我能看看吗？慢慢握个拳给我看，能握多紧就握多紧。"
texts["EP4_DAY32_DAY_START6"] = "就只能到这儿了。我做了二十年饭，现在连个洋葱都切不了。"

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "哈斯克尔，伊塞尔没问疤的事。她问的是她的手指。"
texts["EP4_DAY32_DAY_END2"] = "手指会跟上的。首先她得重新看起来像她自己。"
texts["EP4_DAY32_DAY_END3"] = "我觉得她更想重新觉得自己是自己。"

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "大事不好！冷却装置过热了，乌尔万先生五分钟后就到！"
texts["EP4_DAY33_DAY_START2"] = "我来看看。拿着手电筒，还有，请别再给自己扇风了。"
texts["EP4_DAY33_DAY_START3"] = "出什么事了吗？我可以改天再来。需要的话，我可以每天都来。"

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "后面一根电线松了。好了，冷却装置跟新的一样。"
texts["EP4_DAY33_DAY_START5"] = "你还会修机器？哥哥从来没跟我说过！"
texts["EP4_DAY33_DAY_START6"] = "我在儿童病区修过一张床。机器简单多了。机器不会蹦。"

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "哈斯克尔医生，那位新医生说我的额头完美无缺。她确定吗？"
texts["EP4_DAY33_DAY_END2"] = "她永远都很确定，乌尔万先生。这是她最让人受不了的地方。"

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "医生，夜里暴风雨把电弄断了。发电机开着，可你们的机器都在闹脾气。"
texts["EP4_DAY34_DAY_START2"] = "全部吗？椅子，冷冻台，连镜子也是？"
texts["EP4_DAY34_DAY_START3"] = "一个不落。还有，当心大门口的台阶。冰滑得像玻璃，我的盐也撒完了。"
texts["EP4_DAY34_DAY_START4"] = "六个工作台！六个都归你修，我去陪陪镜子。它们跟我最熟。"

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "我们做到了！每台机器都嗡嗡转起来了，我一片指甲都没弄断。"

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "盐总算到了。台阶我撒了两遍，可我撒多快，它就冻多快。"
texts["EP4_DAY34_DAY_END2"] = "跟托文说一声走侧门，好吗？他走路从来不看脚下。"
texts["EP4_DAY34_DAY_END3"] = "三十年了，他一直都不看。医生，冰最先找上的就是急性子。"

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "伊萨尔特教授要来检查诊所。快，把镜子擦亮！"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "哈斯克尔医生。十一面镜子，三位病人从八点等到现在。解释一下。"
texts["EP4_DAY35_DAY_START3"] = "镜子是治疗的一部分，教授。病人得看到效果。"
texts["EP4_DAY35_DAY_START4"] = "病人首先得有人看诊。梅瑞文医生，你的意见呢？"
texts["EP4_DAY35_DAY_START5"] = "少几面镜子，多一把椅子，教授。冷冻台可以挪到窗边。"
texts["EP4_DAY35_DAY_START6"] = "星期四之前办好。好了，你们俩，去工作吧。"

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "十一面镜子。她数过了。谁会去数镜子啊？"
texts["EP4_DAY35_DAY_END2"] = "让三位病人从八点等到现在的人。我帮你把它们搬出去。"
texts["EP4_DAY35_DAY_END3"] = "至少给我留一面吧。男人总得照照头发。"

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "伊塞尔今天又来了。哈斯克尔，我们能不能先治她的手指，再管那些疤？"
texts["EP4_DAY36_DAY_START2"] = "激光能让疤变软，软了的疤就能拉开。好吧。你想怎么做，做给我看。"

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "先软化，再拉伸。伊塞尔，帮我捏这个球，每天十次。"
texts["EP4_DAY36_DAY_START4"] = "就像揉面团。哎！看，比上星期又多握紧了一点。"
texts["EP4_DAY36_DAY_START5"] = "真的！再来，亲爱的。再来一次。别管那些疤了，我要看到那个拳头。"
texts["EP4_DAY36_DAY_START6"] = "您以前可从来没说过“别管那些疤”，医生。"

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "我一直在治镜子，没在治人。别告诉哥哥这话是我说的。"

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "梅瑞文医生！您还记得我那两个儿子吧。那棵树在这个的下巴上留了道疤。"
texts["EP4_DAY37_DAY_START2"] = "我们的胳膊好了。妈妈想把疤去掉，可我想留着。它酷毙了。"

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "我看看。一道干净的线，长得很好。来三次，我就能让它消失。"
texts["EP4_DAY37_DAY_START4"] = "可那样就没人知道我从树上掉下来过了。还砸在我弟弟身上。"
texts["EP4_DAY37_DAY_START5"] = "医生，您怎么看？跟我说实话。"
texts["EP4_DAY37_DAY_START6"] = "说实话？那是他的下巴，也是他的故事。要是他不在意，我就不动它。"

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "这不公平。我也想要一道疤！"
texts["EP4_DAY37_DAY_END2"] = "我刚才是劝病人别做治疗了吗？梅瑞文，我怕是病了。"

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "哥哥这星期上了三个夜班。他以为我不知道。"
texts["EP4_DAY38_DAY_START2"] = "他脸色发灰，梅瑞文。他不听我的。他从来都不听。"

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "我只是路过。你们俩都别那样看着我。"
texts["EP4_DAY38_DAY_START4"] = "坐五分钟吧，哥哥。就这么点要求。五分钟。"
texts["EP4_DAY38_DAY_START5"] = "我要是坐下，就再也站不起来了。规矩点，弟弟。"

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "上学的时候他们管我叫“痘痘脸”。哥哥每天送我去学校，一直送到他们不叫了为止。"
texts["EP4_DAY38_DAY_END2"] = "所以现在你帮人们在自己的脸上找回自在。这个理由真美。"
texts["EP4_DAY38_DAY_END3"] = "别把我弄哭。我一哭脸上就起红斑，我可是皮肤科诊所的主任。"

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "我给您带了样东西。昨晚烤的，用我自己的这双手。"
texts["EP4_DAY39_DAY_START2"] = "蛋糕！伊塞尔，这是你做的？碗，勺子，全都是你自己拿的？"
texts["EP4_DAY39_DAY_START3"] = "全都是。有点歪，不过是我自己切的。火灾以后头一回。"

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "我没哭。是液氮。白雾跑进眼睛里了。"
texts["EP4_DAY39_DAY_START5"] = "冷冻台关着呢，哈斯克尔。"
texts["EP4_DAY39_DAY_START6"] = "我决定了，我的皱纹很有气质。星期一我还能来吗？为了蛋糕？"
texts["EP4_DAY39_DAY_START7"] = "乌尔万先生，星期一您想来多久就来多久。有没有蛋糕都行。"

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "疤还在，医生。我不在乎了。它们现在是我的一部分了。"
texts["EP4_DAY39_DAY_END2"] = "那我们的工作就完成了。谢谢你教会我这一点，伊塞尔。"

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "你在我诊所的最后一天。我给你带了份礼物。不，不是镜子。"
texts["EP4_DAY40_DAY_START2"] = "一个医生包？哈斯克尔，真漂亮。上面还有我的名字。"
texts["EP4_DAY40_DAY_START3"] = "哥哥跟我说过，他的包在雨里崩开了。你的永远不会。"

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "我来接梅瑞文回主病区。她准备好了吗？"
texts["EP4_DAY40_DAY_START5"] = "没有。走开。她归我了。"
texts["EP4_DAY40_DAY_START6"] = "她不能归你。是我先找到她的。"

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "小心，托文！别走大门台阶，全是冰！"
texts["EP4_DAY40_DAY_END2"] = "这台阶我走了三十年了。每一级我都认得，哎哟！"
texts["EP4_DAY40_DAY_END3"] = "托文医生摔倒了！快来人！别挪动他！"
texts["EP4_DAY40_DAY_END4"] = "托文，别动。看着我。哪儿疼？"
texts["EP4_DAY40_DAY_END5"] = "髋部。还有我的面子。说实话，主要是髋部。"
texts["EP4_DAY40_DAY_END6"] = "哥哥！我跟你说过走侧门！说过一百遍了！"
texts["EP4_DAY40_DAY_END7"] = "我想没有骨折，但伤得不轻。他需要担架，还得拍片。"
texts["EP4_DAY40_DAY_END8"] = "托文医生。你的髋部好之前不许上班。要几个星期，不是几天。"
texts["EP4_DAY40_DAY_END9"] = "几个星期？那医院谁来照看？"
texts["EP4_DAY40_DAY_END10"] = "你出生之前这家医院就照样运转，托文医生。现在也一样。"
texts["EP4_DAY40_DAY_END11"] = "今晚我陪着他。明天也陪。我还要把他的车钥匙藏起来。"
texts["EP4_DAY40_DAY_END12"] = "你们知道吗，我是故意滑倒的。想休息一下。别告诉别人。"
texts["EP4_DAY40_DAY_END13"] = "快点好起来，托文。没有您，医院会显得好大好大。"
