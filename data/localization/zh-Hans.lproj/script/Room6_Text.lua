texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "伊尔瑟德！我收到你的消息了。出什么事了？是托文吗？"
texts["EP5_DAY1_DAY_START2"] = "是新开的康复大厅，亲爱的。有东西在嘀嘀响，还有人在大喊。"
texts["EP5_DAY1_DAY_START3"] = "大喊的那个人就是托文医生。"
texts["EP5_DAY1_DAY_START4"] = "还能是谁。下床才两个星期，就已经在弄坏新器材了。"
texts["EP5_DAY1_DAY_START5"] = "韦林只是转身去拿了一下毛巾。"
texts["EP5_DAY1_DAY_START6"] = "等他转回来，托文医生已经站上了新的步行机，正在拧旋钮。"
texts["EP5_DAY1_DAY_START7"] = "一直拧到最快那一挡，亲爱的，就为了证明他身体好了。现在他够不着按钮，又不肯松开扶手，正喊着要找你呢。"
texts["EP5_DAY1_DAY_START8"] = "戈斯温先生想去帮他，结果睡袍挂在了肋木上。现在他们俩都卡住了，整个大厅的人都在看。"
texts["EP5_DAY1_DAY_START9"] = "都怪我！我把安全夹落在长凳上了。我先跑过去，梅瑞文医生，我知道那个红色大开关在哪儿！"
texts["EP5_DAY1_DAY_START10"] = "快去吧，你们俩！还有梅瑞文，亲爱的，等你把他弄下来，别冲他嚷。他才下床两个星期。不过你就算嚷他几句，也没人会怪你。"
texts["EP5_DAY1_DAY_START11"] = "对不起，佩斯克尔，我们的咖啡只能等等了。韦林，带我去找那个开关！托文，坚持住，我们这就来！"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "关掉了！托文医生，您现在可以松开扶手了。慢慢来。拜托。"
texts["EP5_DAY1_DAY_START13"] = "一切都在我掌控之中。我只是在测试最高速度。为了科学。"
texts["EP5_DAY1_DAY_START14"] = "您刚才是在往后退，托文。韦林，先帮戈斯温先生从肋木上下来，然后我们把大厅正式开起来。"
texts["EP5_DAY1_DAY_START15"] = "欢迎大家来到康复大厅！有自行车，有肋木，有垫子，还有我。让我们都动起来吧！"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "第一天结束了！没人摔倒。好吧，九点以后没人摔倒。"
texts["EP5_DAY1_DAY_END2"] = "请记下来，每个动作我都做了。还做了两遍，因为韦林第一遍数错了。"
texts["EP5_DAY1_DAY_END3"] = "我没数错，托文医生。您跳过了四个。"
texts["EP5_DAY1_DAY_END4"] = "他是跳过了，托文。我看见了。明天您一个都不许落下，韦林不在，不许碰任何机器。"
texts["EP5_DAY1_DAY_END5"] = "是，医生。自从你决定留下，就变得特别爱管人了。"
texts["EP5_DAY1_DAY_END6"] = "总得有人管。去休息吧。这是您的医生下的命令。"
texts["EP5_DAY1_DAY_END7"] = "梅瑞文医生，我能问您一件事吗？他倒下的那天晚上，您怎么知道该做什么？"
texts["EP5_DAY1_DAY_END8"] = "其实我不知道。是我的手记住了他教我的东西。晚安，韦林。"

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "托文医生，我给您写了份计划！十二个动作，用不同颜色标的。绿色的很好玩。"
texts["EP5_DAY2_DAY_START2"] = "一个都不好玩。我在这儿就看得见那个大橡胶球。"
texts["EP5_DAY2_DAY_START3"] = "那个球是练平衡的！为什么在床上躺久了，平衡感就没了呢？我一直都想知道。"
texts["EP5_DAY2_DAY_START4"] = "肌肉会忘，韦林，内耳也会忘。托文，先做绿色的。拜托了。"
texts["EP5_DAY2_DAY_START5"] = "拜托了。她现在都对我说拜托了。以前说拜托的可是我。"

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "梅瑞文医生！我的腿拆石膏了！韦林说我每天都得用它走路。"
texts["EP5_DAY2_DAY_START7"] = "皮拉！看看你！你走了以后，儿童病区就不是原来的样子了。"
texts["EP5_DAY2_DAY_START8"] = "那个人是你爷爷吗？他走得比我还慢。我敢说我能比他先走到窗户那儿。"
texts["EP5_DAY2_DAY_START9"] = "一言为定，小姑娘。输了的多做十个深蹲。"

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "我赢了！我赢了！他得做十个深蹲！"
texts["EP5_DAY2_DAY_END2"] = "我是让着她的。别记下来，韦林。你敢记下来试试。"
texts["EP5_DAY2_DAY_END3"] = "已经记下了，托文医生。用的绿色。"
texts["EP5_DAY2_DAY_END4"] = "十个深蹲，托文。我来数。大声数。"

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "哥哥！我带了葡萄，一条干净毛巾，还有一面镜子，好让你看看自己恢复得多好。"
texts["EP5_DAY3_DAY_START2"] = "我看得见自己恢复得多好。我正骑着一辆哪儿也去不了的自行车流汗呢。"
texts["EP5_DAY3_DAY_START3"] = "哈斯克尔医生，您也想试试自行车吗？访客也可以骑！"
texts["EP5_DAY3_DAY_START4"] = "穿着这条裤子？好吧，为了家人。能有多难呢？"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "我的腿！梅瑞文，我感觉不到我的腿了！这正常吗？"
texts["EP5_DAY3_DAY_START6"] = "在最难的一挡上骑了三分钟，完全正常。韦林，调低一点。"
texts["EP5_DAY3_DAY_START7"] = "哈！哎哟，好疼。自从摔在冰上以后，我还没这么笑过。"
texts["EP5_DAY3_DAY_START8"] = "梅瑞文医生，他一笑胸口就疼？这要紧吗？要不要让哈斯克尔医生停下？"
texts["EP5_DAY3_DAY_START9"] = "那只是他正在恢复的肌肉，韦林。笑是很好的锻炼。让哈斯克尔接着骑。"

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "我是来给你打气的，结果你笑了我一下午。"
texts["EP5_DAY3_DAY_END2"] = "你确实给我打了气，弟弟。星期四再来。把那条裤子也穿上。"
texts["EP5_DAY3_DAY_END3"] = "这是好几个星期以来，我第一次听见您笑，托文。"
texts["EP5_DAY3_DAY_END4"] = "别习惯了。明天我又会板起脸来。我还得维护我的名声。"

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "今天的新器材，平衡板！站上去，它晃，你别倒。看我的！"
texts["EP5_DAY4_DAY_START2"] = "哇，哇！我没事！我没事。谁也没看见。"
texts["EP5_DAY4_DAY_START3"] = "谁都看见了。产科病区的妈妈们都看见了。"
texts["EP5_DAY4_DAY_START4"] = "你伤着了吗，韦林？没有？那也许托文可以给你示范一下。"

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "梅瑞文。托文医生的验血结果。我化验了两遍，因为我信不过好消息。"
texts["EP5_DAY4_DAY_START6"] = "结果呢？"
texts["EP5_DAY4_DAY_START7"] = "他的心脏在恢复。比他的礼貌恢复得快。别告诉他是我亲自送下来的。"

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "刚才那是佩斯克尔？跑到这儿来，离开了他的架子？看来事情很严重。"
texts["EP5_DAY4_DAY_END2"] = "事情很好，托文。您的结果是摔倒以来最好的一次。"
texts["EP5_DAY4_DAY_END3"] = "那我来试试平衡板。站近点，医生。别太近。就这么近。"
texts["EP5_DAY4_DAY_END4"] = "整整一分钟没晃，梅瑞文医生！一分钟！我要把它写在墙上！"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "伊萨尔特教授和诺维尔先生要下来了，亲爱的。快把毛巾收拾好！"
texts["EP5_DAY5_DAY_START2"] = "梅瑞文医生。董事会想知道，这个大厅配不配得上它的自行车。"
texts["EP5_DAY5_DAY_START3"] = "六辆自行车，两套肋木，一个橡胶球。那个球不在我的预算里。"
texts["EP5_DAY5_DAY_START4"] = "那个球是哈斯克尔医生送的礼物，诺维尔先生。您想试试吗？"
texts["EP5_DAY5_DAY_START5"] = "不想。你们继续。我来旁观。"

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "小伙子！我没用助行架，走到窗户那儿又走回来了。快告诉教授！"
texts["EP5_DAY5_DAY_START7"] = "我看见了，戈斯温先生。干得好。"
texts["EP5_DAY5_DAY_START8"] = "我孙子说我走路像企鹅。不过，是一只走得很快的企鹅。"

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "大厅保留，梅瑞文医生。自行车也保留。诺维尔先生很满意。"
texts["EP5_DAY5_DAY_END2"] = "我还谈不上满意。不过那个球可以留下。"
texts["EP5_DAY5_DAY_END3"] = "他以为没人看的时候，在那个球上坐了一会儿，亲爱的。我看见他弹了几下。"
texts["EP5_DAY5_DAY_END4"] = "伊尔瑟德！谁也别告诉。嗯，也许可以告诉托文。他准会高兴一整天。"

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "梅瑞文医生，托文医生不肯下床。他说做那些动作毫无意义。"
texts["EP5_DAY6_DAY_START2"] = "让我跟他谈谈。韦林，你带着其他人接着练。你很擅长这个。"
texts["EP5_DAY6_DAY_START3"] = "三十年来，我在那些走廊里跑上跑下。现在我爬三级台阶都得歇一歇。"
texts["EP5_DAY6_DAY_START4"] = "三个星期前您还坐不起来。托文，是您教我看病历的。看看您自己的吧。"
texts["EP5_DAY6_DAY_START5"] = "在往上走。慢慢地。好吧。把我的拐杖拿来。要是看见我的尊严，也一起拿来。"

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "他在做了！绿色的全做了，蓝色的也做了两个！不管您说了什么，都管用了！"
texts["EP5_DAY6_DAY_START7"] = "别欢呼，小子。我做这些，只是为了让她别再那样看着我。"

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "梅瑞文。今天早上的事。我是个糟糕的病人。"
texts["EP5_DAY6_DAY_END2"] = "您是。您一直都是。明天，试着做个稍微不那么糟糕的病人吧。"
texts["EP5_DAY6_DAY_END3"] = "你说话越来越像我了。我不确定我喜不喜欢。"
texts["EP5_DAY6_DAY_END4"] = "您喜欢。您就是嘴上不承认。"

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "听说了吗，亲爱的？有人看见韦林去买花了。连着两天！"
texts["EP5_DAY7_DAY_START2"] = "伊尔瑟德，不是什么事都是恋爱。也许他就是喜欢花。"
texts["EP5_DAY7_DAY_START3"] = "是给大厅买的！植物能帮人康复，我在书上看到的。是真的吗，梅瑞文医生？"
texts["EP5_DAY7_DAY_START4"] = "总没有坏处。把它们放在病人看得见的地方吧，韦林。"

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "看，梅瑞文医生！不用拐杖了！我还会单脚跳呢。看我跳！"
texts["EP5_DAY7_DAY_START6"] = "小心点，小姑娘。单脚跳是高级动作。我还在练走路呢。"
texts["EP5_DAY7_DAY_START7"] = "我教你。要这样。不对，是这样！你做错了。"

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "好吧，有一束是送给食堂那个姑娘的。别告诉伊尔瑟德护士长。"
texts["EP5_DAY7_DAY_END2"] = "韦林，伊尔瑟德比你自己知道得还早。"
texts["EP5_DAY7_DAY_END3"] = "今天是我最后一天了。明天我就回学校了。你会记得我吗，医生爷爷？"
texts["EP5_DAY7_DAY_END4"] = "谁也忘不了比自己先走到窗边的人。去吧。用走的，别跳。"

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "早啊，医生。我的膝盖会告诉我天气，今天它们叫我到这儿来。"
texts["EP5_DAY8_DAY_START2"] = "奥布雷克！骑托文医生旁边那辆自行车吧！你们可以比赛！"
texts["EP5_DAY8_DAY_START3"] = "慢慢来，稳着走，小伙子。老车总能到。跑得快的反倒掉轮子。"
texts["EP5_DAY8_DAY_START4"] = "奥布雷克，从我来这儿工作起，你就一直这么说。"
texts["EP5_DAY8_DAY_START5"] = "从你来这儿工作起，我也一直都说对了，医生。"

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "那级台阶我抬不过脚去，医生。我太老了，上不了台阶。"
texts["EP5_DAY8_DAY_START7"] = "胡说。看着我。先放拐杖，再迈好腿，然后另一条腿。该你了。"
texts["EP5_DAY8_DAY_START8"] = "我做到了！老医生教我的，我做到了！"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "您今天又在教人了，托文。我看见您和戈斯温先生了。"
texts["EP5_DAY8_DAY_END2"] = "是吗？老习惯了。感觉真好。感觉像在工作。"
texts["EP5_DAY8_DAY_END3"] = "会教人的医生，就是正在好起来的医生。这是我母亲说的，她当年就在这儿擦地板。"
texts["EP5_DAY8_DAY_END4"] = "梅瑞文医生，我能告诉您一个秘密吗？他以为没人在的时候，就不拄拐杖偷偷练。"

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "韦林告诉我了。您一直在偷偷不拄拐杖走路，托文。"
texts["EP5_DAY9_DAY_START2"] = "那孩子什么都藏不住。是的。先走十步，再走二十步。昨天，走了大厅一整趟。"
texts["EP5_DAY9_DAY_START3"] = "一整趟？您为什么不告诉我？"
texts["EP5_DAY9_DAY_START4"] = "因为我想走到你面前，给你一个惊喜。现在让你给搅了。"
texts["EP5_DAY9_DAY_START5"] = "那就别让别人的惊喜也被搅了。明天，下班以后，当着大家的面。"

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "惊喜？明天？蛋糕交给我吧，亲爱的。彩旗也交给我。"
texts["EP5_DAY9_DAY_START7"] = "我带花来。大束的。我会非常努力地忍住不哭。肯定忍不住。"
texts["EP5_DAY9_DAY_START8"] = "我紧张得都能从平衡板上摔下来。又一次。"
texts["EP5_DAY9_DAY_START9"] = "所以我明天得装出一副大吃一惊的样子？我已经在实验室里练过那个表情了。"

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "再练一次，韦林。整个大厅，走过去再走回来。别扶我。"
texts["EP5_DAY9_DAY_END2"] = "我不扶。我就在您旁边走。挨得很近。张着胳膊。"
texts["EP5_DAY9_DAY_END3"] = "他做到了，韦林。一个来回，一次都没低头看。"
texts["EP5_DAY9_DAY_END4"] = "当然没有。我在看那扇门。明天全医院的人都要从那儿进来。"

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "彩旗挂好了，蛋糕上桌了，大家都得规规矩矩的！嗯，差不多大家吧。"
texts["EP5_DAY10_DAY_START2"] = "等我做完训练，我就规矩。最后几个了，韦林。让它们算数。"
texts["EP5_DAY10_DAY_START3"] = "大家照常工作。病人优先，惊喜在后。开始吧。"

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "医生，我昨天走到公交车站又走回来了。我老伴哭了。然后又让我再走一遍。"
texts["EP5_DAY10_DAY_START5"] = "太好了，戈斯温先生。继续走，每个星期多走一点。"
texts["EP5_DAY10_DAY_START6"] = "大家都要来了，亲爱的。连伊萨尔特教授都来。她还别了一枚胸针。一枚胸针呢！"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "最后一位病人也回家了。门关好了？人都到齐了？托文医生，您准备好了就开始吧。"
texts["EP5_DAY10_DAY_END2"] = "大家都到了吗？佩斯克尔，把那份样本放下，过来站到哈斯克尔旁边。"
texts["EP5_DAY10_DAY_END3"] = "我带着它，是怕这事要拖很久。现在我明白那是个错误。"
texts["EP5_DAY10_DAY_END4"] = "嘘！他站起来了！哎，我已经哭了，他还一步都没迈呢。"
texts["EP5_DAY10_DAY_END5"] = "梅瑞文。请帮我拿着拐杖。我用不着它了。"
texts["EP5_DAY10_DAY_END6"] = "您确定吗？我就在这儿，托文。我不会让您摔倒的。"
texts["EP5_DAY10_DAY_END7"] = "你从来没让我摔倒过。关键就在这儿。现在往后退。再退。一直退到门口。"
texts["EP5_DAY10_DAY_END8"] = "左脚，右脚。别往下看，托文医生，看着她！"
texts["EP5_DAY10_DAY_END9"] = "稳得像一座老钟。他走起来了。"
texts["EP5_DAY10_DAY_END10"] = "我见过婴儿迈第一步都没这么大阵仗，托文。不过比这更有勇气的，可没几个。"
texts["EP5_DAY10_DAY_END11"] = "一半了。这个大厅比看上去长。是谁把它建得这么长的？"
texts["EP5_DAY10_DAY_END12"] = "是董事会，托文医生。预算里有的。接着走。"
texts["EP5_DAY10_DAY_END13"] = "稳住，托文医生。慢慢来。我们有一整晚的时间。"
texts["EP5_DAY10_DAY_END14"] = "还有十步。九步。您做到了。八步。"
texts["EP5_DAY10_DAY_END15"] = "别替我数，医生。我还会数数。七，六，五。"
texts["EP5_DAY10_DAY_END16"] = "四，三，二！"
texts["EP5_DAY10_DAY_END17"] = "一！哎呀，他走到了！他走到了，亲爱的！"
texts["EP5_DAY10_DAY_END18"] = "走完了整个大厅，一下都没晃。梅瑞文，把我的拐杖给韦林。留给下一个倔老头。"
texts["EP5_DAY10_DAY_END19"] = "托文。您走了。您真的走了。"
texts["EP5_DAY10_DAY_END20"] = "哥哥！过来！不，我过去。你今晚已经走得够多了。"
texts["EP5_DAY10_DAY_END21"] = "郑重声明，我从来没怀疑过。我只是记了几笔，以防万一我错了。"
texts["EP5_DAY10_DAY_END22"] = "托文医生。等你准备好了，一天都不要提前，你的病区会等着你。"
texts["EP5_DAY10_DAY_END23"] = "谢谢您，教授。我会回来的。比以前慢一点，比梅瑞文希望的早一点。"
texts["EP5_DAY10_DAY_END24"] = "您复职要填的表格我已经准备好了。只有十一页。"
texts["EP5_DAY10_DAY_END25"] = "又是那份问卷！谁快把那个人的笔藏起来。"
texts["EP5_DAY10_DAY_END26"] = "今天是个好日子。要紧的不是你怎么摔倒，而是你怎么重新站起来。"
texts["EP5_DAY10_DAY_END27"] = "大家来吃蛋糕。韦林，把刀放下，别伤着自己。"
texts["EP5_DAY10_DAY_END28"] = "梅瑞文医生，再问一个问题？您觉得您会一直留在这里吗？"
texts["EP5_DAY10_DAY_END29"] = "我想会的，韦林。一个下雨的晚上，我在这儿停车加油，结果遇见了你们所有人。"
texts["EP5_DAY10_DAY_END30"] = "她看见油泵旁倒着一个人，本可以开车走掉，却停了下来。那时我就知道，她是个医生。"
texts["EP5_DAY10_DAY_END31"] = "别说了，别说了，我哭不动了，手帕都用完了！"
texts["EP5_DAY10_DAY_END32"] = "用我的。是消过毒的。别告诉别人我随身带着备用的。"
texts["EP5_DAY10_DAY_END33"] = "那就举杯吧。敬托文医生，他又用自己的双脚站起来了，也敬梅瑞文医生，她留了下来。"
texts["EP5_DAY10_DAY_END34"] = "敬托文医生和梅瑞文！也敬我们其他人，能同时受得了他们俩。"
texts["EP5_DAY10_DAY_END35"] = "谢谢你，梅瑞文。为了加油站，为了病区，为了走廊的地板。为了这一切。"
texts["EP5_DAY10_DAY_END36"] = "谢谢您，托文。您在一个下雨的晚上找到了我，而我找到了我的家。好了，谁要吃蛋糕？"
