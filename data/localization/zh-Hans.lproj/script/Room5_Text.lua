texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "你就是梅瑞文医生吧。我是助产士奥斯特兰。当心那张婴儿床，它专咬脚踝。"
texts["EP5_DAY41_DAY_START2"] = "很高兴认识您。伊尔瑟德说，镇上一半的人都是您接生的。"
texts["EP5_DAY41_DAY_START3"] = "不止一半，亲爱的。我是她接生的，我两个孩子也是，还有镇长。"
texts["EP5_DAY41_DAY_START4"] = "镇长哭得最响。现在也还是。好了，病床靠墙，体重秤在门边。"
texts["EP5_DAY41_DAY_START5"] = "从皮肤科诊所过来，这里真安静。没人要我把他们的鼻子弄小一点。"
texts["EP5_DAY41_DAY_START6"] = "安静到十点为止。然后妈妈们就来了，个个都有问题要问。"
texts["EP5_DAY41_DAY_START7"] = "托文医生有消息吗，亲爱的？听说他连邻居给他送汤都不让。"
texts["EP5_DAY41_DAY_START8"] = "就一张便条。髋部没事。冰很无礼。好好干活。对托文来说，这算长信了。"
texts["EP5_DAY41_DAY_START9"] = "托文是这个病区见过的最难伺候的病人，而他只是来探个病。"
texts["EP5_DAY41_DAY_START10"] = "别为他操心了，亲爱的。该操心的是那台超声仪。它比我年纪还大。"
texts["EP5_DAY41_DAY_START11"] = "超声仪能让我们看见宝宝。涂凝胶，放探头，动作要轻，就像在摸一只猫。"
texts["EP5_DAY41_DAY_START12"] = "那角落里的垫子呢？是给医护人员打盹用的吗？"
texts["EP5_DAY41_DAY_START13"] = "那是做瑜伽用的。给妈妈们做呼吸和伸展。你跟我一起带。"
texts["EP5_DAY41_DAY_START14"] = "我？带瑜伽？我弯腰连膝盖都快够不着。"
texts["EP5_DAY41_DAY_START15"] = "妈妈们也够不着，亲爱的。要的就是这个。"
texts["EP5_DAY41_DAY_START16"] = "这里的每位妈妈都要称体重，做检查，有人倾听。在我的病区，没有人孤零零地等。"
texts["EP5_DAY41_DAY_START17"] = "称体重，做检查，有人倾听，从不孤单。我记住了。"
texts["EP5_DAY41_DAY_START18"] = "我在服务台填表。要是有什么不该响的东西响了，就喊我。"
texts["EP5_DAY41_DAY_START19"] = "好，你的第一件工作。瓦拉多夫妇在候诊椅上。第一个孩子，第一次来。"
texts["EP5_DAY41_DAY_START20"] = "带瓦拉多太太先去称体重，再去病床。她丈夫会跟着你。跟得很紧。"
texts["EP5_DAY41_DAY_START21"] = "先称体重，再去病床。这个我能行。"
texts["EP5_DAY41_DAY_START22"] = "去吧，亲爱的。对那位丈夫笑一笑。他看上去快晕过去了。"

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "医生，她这么镇定正常吗？我从三月起就没睡过觉了。"
texts["EP5_DAY41_DAY_START24"] = "很正常。你们俩总得有一个镇定，通常是怀着宝宝的那一个。"
texts["EP5_DAY41_DAY_START25"] = "婴儿房他刷了三遍。黄色，绿色，然后又刷回黄色。"

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "第一天还不错。没人晕倒，连瓦拉多先生都没有。"
texts["EP5_DAY41_DAY_END2"] = "今晚我要给托文医生送汤去，不管他乐不乐意。"
texts["EP5_DAY41_DAY_END3"] = "告诉他病区想他了。不，等等。告诉他一切都在我掌控之中。"

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "今天上午瓦拉多太太第一次做超声。医生，探头你来拿。瓦拉多先生我来扶。"
texts["EP5_DAY42_DAY_START2"] = "凝胶，探头，轻一点。看，那一闪一闪的小点就是心跳。"
texts["EP5_DAY42_DAY_START3"] = "哎呀！跳得好快！应该跳这么快吗？"
texts["EP5_DAY42_DAY_START4"] = "比您的快，比您丈夫这会儿的慢。一切都好极了。"

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "那张照片我打印了四十张。我妈妈已经贴了一张在冰箱上。"
texts["EP5_DAY42_DAY_END2"] = "托文医生把我的汤喝光了，亲爱的。然后说我胡萝卜切得太厚。"

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "垫子铺好了，妈妈们也到了，今天由你来带课，医生。"
texts["EP5_DAY43_DAY_START2"] = "我昨晚练过了。练了两遍。只从沙发上摔下来一次。"
texts["EP5_DAY43_DAY_START3"] = "我在后排跟着做。我的膝盖盼这个盼了好多年了。"
texts["EP5_DAY43_DAY_START4"] = "用鼻子吸气，用嘴呼气。伊尔瑟德，你在憋气。"

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "我可能再也站不起来了。把我留在垫子上吧，告诉我的孩子们我很勇敢。"
texts["EP5_DAY43_DAY_END2"] = "你带课的时候说话太快了，医生。宝宝不着急，妈妈们也不着急。"
texts["EP5_DAY43_DAY_END3"] = "慢一点。记下了。明天我先呼吸再开口。"

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "诺维尔先生发来一份新问卷。十一页，每位妈妈做超声之前都要填。"
texts["EP5_DAY44_DAY_START2"] = "十一页？一半人填到第六页孩子就生了。"

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "问卷台卡住了！抽屉卡死了，表格全在里面！"
texts["EP5_DAY44_DAY_START4"] = "那我来把它打开。奥斯特兰，您能让大家先安静一分钟吗？"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "开了！有张折起来的表格卡在滑轨里。当然是第十一页。"
texts["EP5_DAY44_DAY_START6"] = "我要告诉诺维尔先生，他的问卷把家具都弄坏了。他一定会很自豪的。"

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "你没慌。很好。每个病区都需要一个不慌的人。"
texts["EP5_DAY44_DAY_END2"] = "大新闻，亲爱的！托文医生明天回来了。还拄着拐杖！"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "别一起盯着看。这是拐杖，又不是王冠。"
texts["EP5_DAY45_DAY_START2"] = "托文！您回来了！您该回来吗？您看上去很累。"
texts["EP5_DAY45_DAY_START3"] = "我在冰上滑了一跤，梅瑞文。我和冰已经讲和了。好了，我们进行到哪儿了？"
texts["EP5_DAY45_DAY_START4"] = "你在我的病区，托文，我说坐你就得坐。见到你真好。"
texts["EP5_DAY45_DAY_START5"] = "奥斯特兰。看来还是你在当家。我只看着。不出声。"

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "您今天坐下了四次。我数过了。"
texts["EP5_DAY45_DAY_END2"] = "我在控制节奏。这是我的新爱好。还有一个是摔跤。"
texts["EP5_DAY45_DAY_END3"] = "他嘴唇周围发灰，医生。你要多留意他，因为他自己不会。"

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "有你的信，亲爱的！好大一个信封，盖着市医院的章。很正式呢。"
texts["EP5_DAY46_DAY_START2"] = "给我的？我，谢谢你，伊尔瑟德。我待会儿再看。"
texts["EP5_DAY46_DAY_START3"] = "别管她了，伊尔瑟德。梅瑞文，妈妈们在等着呢。我的膝盖也想要把椅子。"

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "托文，您今天比昨天瘸得更厉害了。让我看看您的髋部。"
texts["EP5_DAY46_DAY_END2"] = "我的髋部没事。是面子摔青了。回家吧，梅瑞文。睡一会儿。"
texts["EP5_DAY46_DAY_END3"] = "市医院的进修职位。他们想要我。我该怎么跟大家说？又该怎么跟他说？"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "超声我来做。别那样看着我，坐着我也拿得住探头。"
texts["EP5_DAY47_DAY_START2"] = "那就坐下。好好坐。坐在椅子上，别坐在床边上。"

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "消毒台坏了！又在发出那种可怕的声音！"
texts["EP5_DAY47_DAY_START4"] = "坐在椅子上别动，托文。我来修。奥斯特兰，您能照看一下病区吗？"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "好了。一根软管松了。托文？您喘不上气了，您明明只是在看。"
texts["EP5_DAY47_DAY_START6"] = "看你干活真累人。回妈妈们那儿去吧，医生。"

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "您站起来的时候脸都白了，托文。不是髋部的问题，对不对？"
texts["EP5_DAY47_DAY_END2"] = "是髋部。还有楼梯。还有冬天。晚安，医生。"

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "医生！她说时候到了！时候到了吗？不可能啊，待产包还在家里呢！"
texts["EP5_DAY48_DAY_START2"] = "深呼吸，瓦拉多先生。用鼻子吸气。她需要的东西这里全都有。"
texts["EP5_DAY48_DAY_START3"] = "瓦拉多太太，跟我来。医生，你跟我们一起。托文，病区交给你。"

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "开始了。医生，拿热毛巾来，再要一双稳当的手。就是你的。"
texts["EP5_DAY48_DAY_START5"] = "我不行！我不行。不，我行。叫他别再大声数数了！"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "她来了。是个小姑娘，十个手指，十个脚趾，嗓门像小喇叭。"
texts["EP5_DAY48_DAY_START7"] = "她，她真完美。我想我得在地上坐一会儿。"

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "谢谢您，医生。您一直握着我的手。我想我都把它捏扁了。"
texts["EP5_DAY48_DAY_END2"] = "你第一次接生，梅瑞文。比我第一次强多了。我那次晕倒了。"
texts["EP5_DAY48_DAY_END3"] = "您晕倒了？您从来没跟我说过！"
texts["EP5_DAY48_DAY_END4"] = "奥斯特兰接住了我。别告诉哈斯克尔。"

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "我们今天回家了！安全座椅我装了两遍。然后又装了一遍，这回朝向对了。"
texts["EP5_DAY49_DAY_START2"] = "我们想谢谢您，医生。我们给她起了个中间名。就是您的名字。"
texts["EP5_DAY49_DAY_START3"] = "我的名字？哎呀，我都不知道说什么好了。可怜的小家伙，这么小的人，名字可够长的。"

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "托文，您一直在揉胸口。答应我，去检查一下。"
texts["EP5_DAY49_DAY_END2"] = "是食堂的炖菜。睡一晚就好了。回家吧，医生。"
texts["EP5_DAY49_DAY_END3"] = "我得把进修的事告诉他们。所有人，明天就说，趁我还没泄气。"

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "她来了。是你把我们都叫来的，梅瑞文。连哈斯克尔都早起了。"
texts["EP5_DAY50_DAY_START2"] = "谢谢大家过来。我有件事要告诉你们，我想让你们所有人一起听到。"
texts["EP5_DAY50_DAY_START3"] = "市医院给了我一个进修职位。两年，在他们的心脏科。"
texts["EP5_DAY50_DAY_START4"] = "我还没答应。可我也还没拒绝。对不起，一直瞒着你们。"
texts["EP5_DAY50_DAY_START5"] = "对不起？你不去才是疯了，梅瑞文。这种机会可不是随便给谁的。他们选对了人。"
texts["EP5_DAY50_DAY_START6"] = "佩斯克尔，这大概是您对我说过的最暖心的话了。"
texts["EP5_DAY50_DAY_START7"] = "我要在这周结束前答复。我想让你们先从我这里听到。"
texts["EP5_DAY50_DAY_START8"] = "谢谢你的坦诚，梅瑞文医生。下班后我们再谈。好了，各位，都去干活吧。"

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "这么说你告诉他们了。很好。秘密是很沉的，在我的病区，你得腾出两只手。"
texts["EP5_DAY50_DAY_START10"] = "城里的事以后再说。今天妈妈们可不关心什么进修。"

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "你先走吧，梅瑞文。我去拿外套。今晚哈斯克尔送我回家。"
texts["EP5_DAY50_DAY_END2"] = "梅瑞文！快来！托文医生在走廊里倒下了，起不来了！"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "梅瑞文！他说倒就倒了！前一秒他还在笑我的围巾，下一秒就没了动静！"
texts["EP5_DAY50_DAY_END4"] = "求你了，哥哥，睁开眼睛。我还没吵赢过你一回，你不能走。"
texts["EP5_DAY50_DAY_END5"] = "当心冰。梅瑞文。当心脚下。"
texts["EP5_DAY50_DAY_END6"] = "他在呼吸！他在看着我们！我没哭，是医院的肥皂。"
texts["EP5_DAY50_DAY_END7"] = "先是加油站的司机，现在轮到我了。你可真是养成习惯了，梅瑞文。"

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "他们来了！轻一点，扶他坐下。奥布雷克，椅子！"
texts["EP5_DAY50_DAY_END9"] = "你们大家都在这里等我们，我真没想到。"
texts["EP5_DAY50_DAY_END10"] = "别那样看着我。心脏科说我死不了。主要是因为我太倔。"
texts["EP5_DAY50_DAY_END11"] = "我还以为我失去您了，托文。就倒在您教我管的病区地板上。"
texts["EP5_DAY50_DAY_END12"] = "我们都这么以为。今晚我趴在三个人身上哭过，其中一个是诺维尔先生。"
texts["EP5_DAY50_DAY_END13"] = "我对这位病人的化验结论，倔强，过劳，而且挑住院医生的眼光非常走运。"
texts["EP5_DAY50_DAY_END14"] = "等他身体够结实了，就归我了，去康复大厅！他的训练计划我都排好了！"
texts["EP5_DAY50_DAY_END15"] = "我在这里推了四十年推车。医院就是它的人，医生，而你是我们自己人。"
texts["EP5_DAY50_DAY_END16"] = "这就说到一件文书上的事了。梅瑞文医生，董事会为您提供一个正式职位。"
texts["EP5_DAY50_DAY_END17"] = "正式职位。这一整周我都在想城里的事。也在想这个大厅，想你们所有人。"
texts["EP5_DAY50_DAY_END18"] = "选择在你，梅瑞文医生。不管你怎么决定，你让我们比你来的时候更好了。"
texts["EP5_DAY50_DAY_END19"] = "想走就走吧。不过你要是留下，总得有人逼我做韦林的那些训练。"
texts["EP5_DAY50_DAY_END20"] = "那我留下。城里会找到别的医生的。这里才是我该待的地方。"
texts["EP5_DAY50_DAY_END21"] = "哎哟，亲爱的！快过来！我就知道。我跟整个食堂都说过你会留下。"
texts["EP5_DAY50_DAY_END22"] = "那就是疯了。彻头彻尾地疯了。很好。我的架子刚刚习惯你。"
texts["EP5_DAY50_DAY_END23"] = "选得好。我父亲常说，好树种在哪儿，就在哪儿长得最好。"
texts["EP5_DAY50_DAY_END24"] = "这得好好庆祝一下！我带个蛋糕来。哥哥只能分小块的。"
texts["EP5_DAY50_DAY_END25"] = "欢迎加入，梅瑞文医生。这一回，是正式的。"
texts["EP5_DAY50_DAY_END26"] = "谢谢你留下来，梅瑞文。还有另一件事。心脏那件事。"
texts["EP5_DAY50_DAY_END27"] = "随时效劳，托文。好了，各位，都去干活吧！"
