texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "从今天起，诊断侧楼正式开放。检查，拍片和实验室，全在一个屋檐下。"
texts["EP2_DAY11_DAY_START2"] = "那活儿谁来干呢，教授？我的实验室求多一双手已经求了好几个月了。"
texts["EP2_DAY11_DAY_START3"] = "那我的新拍片床呢？教授，我可没法同时待在两个房间里！"
texts["EP2_DAY11_DAY_START4"] = "梅瑞文医生今天上午就到侧楼上班。她需要的帮助，一样都不会少。"
texts["EP2_DAY11_DAY_START5"] = "那她可以先从替我取样本开始。我相信她一定乐意得很。"
texts["EP2_DAY11_DAY_START6"] = "佩斯克尔医生。梅瑞文医生不是谁的跑腿。好了，各位，都去干活吧。"

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "原来你就是那位新医生。欢迎来到我的实验室。左手边架子上的东西，一样都别碰。"
texts["EP2_DAY11_DAY_START8"] = "早上好，佩斯克尔医生。左手边的架子上放的是什么？"
texts["EP2_DAY11_DAY_START9"] = "所有要紧的东西。病人在这里接受检查，样本在这里化验，药也在这里配。"
texts["EP2_DAY11_DAY_START10"] = "那我来给病人做检查，剩下的交给您。我觉得我们会合作得很愉快。"

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "梅瑞文，亲爱的！快来看，两张崭新的拍片床，归我管！"
texts["EP2_DAY11_DAY_START12"] = "伊尔瑟德！我还以为你会留在研究病区呢。"
texts["EP2_DAY11_DAY_START13"] = "教授派我过来盯着你。顺便也盯着他。"
texts["EP2_DAY11_DAY_START14"] = "我听见了。拍片床上拍片，样本送到我这儿，谁也不许碰我的标签。"
texts["EP2_DAY11_DAY_START15"] = "检查台，拍片床，实验室。好，请第一位病人进来！"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "四十份样本，没有一张标签糊掉。我，嗯，还算满意。"
texts["EP2_DAY11_DAY_END2"] = "这是在夸我吗，佩斯克尔医生？"
texts["EP2_DAY11_DAY_END3"] = "这是客观陈述。别把它裱起来。"
texts["EP2_DAY11_DAY_END4"] = "自从那台旧显微镜退休以后，这是他对谁说过的最好听的话了。"
texts["EP2_DAY11_DAY_END5"] = "那我就收下了。明天老时间见，佩斯克尔医生？"
texts["EP2_DAY11_DAY_END6"] = "七点整。自己带笔来。我的笔不外借。"

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "谁动了我的蓝色架子？蓝色架子就该待在窗边。它一直都待在窗边。"
texts["EP2_DAY12_DAY_START2"] = "是我动的。太阳把样本晒热了，我就把它们挪到阴凉处了。"
texts["EP2_DAY12_DAY_START3"] = "太阳。晒热了。我的样本。"
texts["EP2_DAY12_DAY_START4"] = "他在心里数到十呢，亲爱的。他不肯说你对，就这么数。"
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "我已经把蓝色架子挪到阴凉处了。永久挪过去了。出于我自己的理由。"
texts["EP2_DAY12_DAY_END2"] = "当然，佩斯克尔医生。非常明智的理由。"
texts["EP2_DAY12_DAY_END3"] = "听说你把佩斯克尔的实验室重新摆了一遍，梅瑞文。胆子真大。"
texts["EP2_DAY12_DAY_END4"] = "就一个架子而已，托文。我又没疯。研究病区没有我还好吗？"
texts["EP2_DAY12_DAY_END5"] = "安静。太安静了。泰瑟莉太太问她的医生去哪儿了，还冲我皱眉头。"

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "二号拍片床上有位病人死活不肯躺下。多林先生觉得那机器会咬人。"
texts["EP2_DAY13_DAY_START2"] = "医生，我是开大货车的。我信得过发动机。那玩意儿连方向盘都没有。"
texts["EP2_DAY13_DAY_START3"] = "它只拍一张片子，多林先生，比眨眼还快。我就在屏幕旁边。"
texts["EP2_DAY13_DAY_START4"] = "比眨眼还快。行吧。不过我的靴子不脱。"
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "多林先生的手腕只是扭伤。他跟我握手握得那么使劲，我自己都该去拍个片了。"
texts["EP2_DAY13_DAY_END2"] = "他还问拍片床有没有红色的。好配他的大货车。"
texts["EP2_DAY13_DAY_END3"] = "这个侧楼里没有红色的东西。在实验室里，红色意味着有东西洒了。"
texts["EP2_DAY13_DAY_END4"] = "记下了，不要红色。您的规矩我都记在一个小本子上，佩斯克尔医生。"
texts["EP2_DAY13_DAY_END5"] = "很好。第一条，谁也不许碰我的小本子。"

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "小凯斯比不肯吃药。他说药有一股旧袜子味。"
texts["EP2_DAY14_DAY_START2"] = "所有的药都有旧袜子味。这样你才知道它管用。"
texts["EP2_DAY14_DAY_START3"] = "他才七岁，佩斯克尔医生。您就不能让它好吃一点吗？"
texts["EP2_DAY14_DAY_START4"] = "伊尔瑟德护士长，我是科学家，不是糖果店。请下一位病人进来。"
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "是草莓味的！那个板着脸的医生专门给我做的。"
texts["EP2_DAY14_DAY_END2"] = "佩斯克尔医生，您是特意留下来，给一个小男孩熬草莓糖浆吗？"
texts["EP2_DAY14_DAY_END3"] = "我在测试一个配方。那孩子碰巧在旁边。谁也别告诉。"
texts["EP2_DAY14_DAY_END4"] = "晚了，亲爱的。我已经告诉所有人了，厨房还想要配方呢。"

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "今晚员工派对，就在侧楼，送走最后一位病人就开始！芬尼克会把他的彩灯带来。"
texts["EP2_DAY15_DAY_START2"] = "芬尼克？就是上个月躺在一号拍片床上的那位芬尼克先生？"
texts["EP2_DAY15_DAY_START3"] = "就是他。我们治好了他的髋骨，从那以后我们的派对都是他免费张罗。"
texts["EP2_DAY15_DAY_START4"] = "只要有一根彩带靠近我的架子，派对就结束。我这么说是出于爱。"
texts["EP2_DAY15_DAY_START5"] = "这还是我第一次听您说出“爱”这个字，佩斯克尔医生。"
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "梅瑞文！派对需要一位舞者，今晚就是你了。"
texts["EP2_DAY15_DAY_END2"] = "我？我连拍片机的提示音都跟不上拍子。"
texts["EP2_DAY15_DAY_END3"] = "看地板。哪一排亮了，就按亮起的顺序踩上那些圆点！"
texts["EP2_DAY15_DAY_END4"] = "漂亮！盯住下一排。"
texts["EP2_DAY15_DAY_END5"] = "就是这样！你天生就会跳！"
texts["EP2_DAY15_DAY_END6"] = "我的脚好疼，可我已经好几个月没这么笑过了。"
texts["EP2_DAY15_DAY_END7"] = "好，下一个是谁？佩斯克尔医生，我看见您的脚在打拍子了！"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "佩斯克尔医生，这个侧楼上个月用了四百根试管。四百根。"
texts["EP2_DAY16_DAY_START2"] = "这个月还要用五百根呢，诺维尔先生。病人非要有血不可。"
texts["EP2_DAY16_DAY_START3"] = "梅瑞文医生，也许您可以帮佩斯克尔医生稍微节省一点。"
texts["EP2_DAY16_DAY_START4"] = "我会尽力的，诺维尔先生。不过谁的血我都不会限量供应。"
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "我在地下室找到一箱试管。整整一千二百根，比我年纪还大。"
texts["EP2_DAY16_DAY_END2"] = "玻璃不会过期。医生，你救了我的预算，说不定还救了我的脾气。"
texts["EP2_DAY16_DAY_END3"] = "一千二百根试管，分文不花。我会在报告里提上一笔。"
texts["EP2_DAY16_DAY_END4"] = "这可是很高的评价了，亲爱的。他的报告里很少提什么事。"

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "今天拍片床可忙了。半个镇子的人都在集市那段结冰的台阶上摔了跤。"
texts["EP2_DAY17_DAY_START2"] = "那我们得看好多片子了。佩斯克尔医生，看片灯预热好了吗？"
texts["EP2_DAY17_DAY_START3"] = "看片灯又老又爱闹脾气，还没法替换。跟我差不多。"
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "看片灯在闪！这些片子上我都分不清哪是骨头哪是影子了。"
texts["EP2_DAY17_DAY_START5"] = "敲敲左上角，再检查一下插头。要用力。它吃硬不吃软。"
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "你没打它就把它修好了。我已经打了它十一年了。"
texts["EP2_DAY17_DAY_END2"] = "是插头松了。推回去就好了。"
texts["EP2_DAY17_DAY_END3"] = "十一年啊，佩斯克尔医生！喝茶的时候我要告诉所有人。"
texts["EP2_DAY17_DAY_END4"] = "伊尔瑟德护士长，你要是还想要你的拍片床，喝茶的时候就谁也别告诉。"

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "这份样本上写着艾尔贝特太太，四号床。艾尔贝特太太星期二就出院了。"
texts["EP2_DAY18_DAY_START2"] = "糟了。这是五号床的，我写错名字了。我马上重新采一份。"
texts["EP2_DAY18_DAY_START3"] = "去吧。下次名字读两遍。我相信有人教过你这个。"
texts["EP2_DAY18_DAY_START4"] = "是托文教的，在我上班第二天。对不起。不会再有下次了。"
texts["EP2_DAY18_DAY_START5"] = "每个人都会犯一次。我犯过两次。别告诉护士长。"
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "医生，亲爱的！我又回来了，给实验室那位聪明的先生带了饼干。"
texts["EP2_DAY18_DAY_END2"] = "我不是谁家实验室里的先生。不过饼干我收下了。为了科学。"
texts["EP2_DAY18_DAY_END3"] = "您在笑呢，佩斯克尔医生。"
texts["EP2_DAY18_DAY_END4"] = "是光线的缘故。自从你修好了看片灯，它就一直亮得很。"

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "佩斯克尔医生，梅瑞文医生。这个月，这个侧楼接诊的病人比哪个科室都多。"
texts["EP2_DAY19_DAY_START2"] = "谢谢您，教授。功劳大部分当然归实验室。"
texts["EP2_DAY19_DAY_START3"] = "当然。那剩下的呢？"
texts["EP2_DAY19_DAY_START4"] = "剩下的归梅瑞文。她手快，心细，还不碰我的架子。"
texts["EP2_DAY19_DAY_START5"] = "他叫我梅瑞文了。伊尔瑟德，你听见没有？他叫我梅瑞文了！"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "听见了，亲爱的。整个侧楼都听见了。多林先生在二号拍片床上都鼓掌了。"
texts["EP2_DAY19_DAY_END2"] = "那是口误。明天你又是那位新医生了。"
texts["EP2_DAY19_DAY_END3"] = "当然，佩斯克尔医生。晚安，佩斯克尔医生。明天见，佩斯克尔医生。"
texts["EP2_DAY19_DAY_END4"] = "佩斯克尔叫了你的名字？我在这儿干了二十年，他到现在还管我叫大高个。"

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "这一季的最后一班！梅瑞文，你桌子底下那个大包里装的是什么？"
texts["EP2_DAY20_DAY_START2"] = "没什么！病人要紧，伊尔瑟德。好多病人呢。看，这就来了一位。"
texts["EP2_DAY20_DAY_START3"] = "那包里要是有什么黏糊糊的东西，就得离我的架子一米远。"
texts["EP2_DAY20_DAY_START4"] = "没有黏糊糊的东西，佩斯克尔医生。嗯，差不多没有。"
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "大家先别回家，等一下！我给你们每个人都带了点东西。"
texts["EP2_DAY20_DAY_END2"] = "礼物？在我的实验室里？要是有亮片，我就走了。"
texts["EP2_DAY20_DAY_END3"] = "没有亮片，我保证。是你们让这个侧楼有了家的感觉。让我一个一个谢过你们。"
texts["EP2_DAY20_DAY_END4"] = "一条围巾！这下我实验室里的穿堂风尽管来吧。"
texts["EP2_DAY20_DAY_END5"] = "干了四十年，总算有了自己的杯子。好杯子让长夜变短。"
texts["EP2_DAY20_DAY_END6"] = "一本书。谢谢你，梅瑞文医生。我会在火车上读。"
texts["EP2_DAY20_DAY_END7"] = "给我的一盆花？我一定把它养活，我保证！它多久喝一次水？"
texts["EP2_DAY20_DAY_END8"] = "我最爱喝的茶！你真是什么都留意到了，亲爱的。"
texts["EP2_DAY20_DAY_END9"] = "谢谢你们大家，给了我一个忘不了的季节。"
texts["EP2_DAY20_DAY_END10"] = "不，梅瑞文，是我们要谢谢你。现在回家去吧，不然我又要给你找份样本去取了。"
