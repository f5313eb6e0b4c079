texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "伊爾瑟德！我收到你的訊息了。出什麼事了？是托文嗎？"
texts["EP5_DAY1_DAY_START2"] = "是新開的復健大廳，親愛的。有東西在嘀嘀響，還有人在大喊。"
texts["EP5_DAY1_DAY_START3"] = "大喊的那個人就是托文醫生。"
texts["EP5_DAY1_DAY_START4"] = "還能是誰。下床才兩個星期，就已經在弄壞新器材了。"
texts["EP5_DAY1_DAY_START5"] = "韋林只是轉身去拿了一下毛巾。"
texts["EP5_DAY1_DAY_START6"] = "等他轉回來，托文醫生已經站上了新的步行機，正在擰旋鈕。"
texts["EP5_DAY1_DAY_START7"] = "一直擰到最快那一檔，親愛的，就為了證明他身體好了。現在他夠不著按鈕，又不肯鬆開扶手，正喊著要找你呢。"
texts["EP5_DAY1_DAY_START8"] = "戈斯溫先生想去幫他，結果睡袍掛在了肋木上。現在他們倆都卡住了，整個大廳的人都在看。"
texts["EP5_DAY1_DAY_START9"] = "都怪我！我把安全夾落在長凳上了。我先跑過去，梅瑞文醫生，我知道那個紅色大開關在哪裡！"
texts["EP5_DAY1_DAY_START10"] = "快去吧，你們倆！還有梅瑞文，親愛的，等你把他弄下來，別衝他嚷。他才下床兩個星期。不過你就算嚷他幾句，也沒人會怪你。"
texts["EP5_DAY1_DAY_START11"] = "對不起，佩斯克爾，我們的咖啡只能等等了。韋林，帶我去找那個開關！托文，堅持住，我們這就來！"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "關掉了！托文醫生，您現在可以鬆開扶手了。慢慢來。拜託。"
texts["EP5_DAY1_DAY_START13"] = "一切都在我掌控之中。我只是在測試最高速度。為了科學。"
texts["EP5_DAY1_DAY_START14"] = "您剛才是在往後退，托文。韋林，先幫戈斯溫先生從肋木上下來，然後我們把大廳正式開起來。"
texts["EP5_DAY1_DAY_START15"] = "歡迎大家來到復健大廳！有腳踏車，有肋木，有墊子，還有我。讓我們都動起來吧！"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "第一天結束了！沒人摔倒。好吧，九點以後沒人摔倒。"
texts["EP5_DAY1_DAY_END2"] = "請記下來，每個動作我都做了。還做了兩遍，因為韋林第一遍數錯了。"
texts["EP5_DAY1_DAY_END3"] = "我沒數錯，托文醫生。您跳過了四個。"
texts["EP5_DAY1_DAY_END4"] = "他是跳過了，托文。我看見了。明天您一個都不許落下，韋林不在，不許碰任何機器。"
texts["EP5_DAY1_DAY_END5"] = "是，醫生。自從你決定留下，就變得特別愛管人了。"
texts["EP5_DAY1_DAY_END6"] = "總得有人管。去休息吧。這是您的醫生下的命令。"
texts["EP5_DAY1_DAY_END7"] = "梅瑞文醫生，我能問您一件事嗎？他倒下的那天晚上，您怎麼知道該做什麼？"
texts["EP5_DAY1_DAY_END8"] = "其實我不知道。是我的手記住了他教我的東西。晚安，韋林。"

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "托文醫生，我給您寫了份計畫！十二個動作，用不同顏色標的。綠色的很好玩。"
texts["EP5_DAY2_DAY_START2"] = "一個都不好玩。我在這裡就看得見那個大橡膠球。"
texts["EP5_DAY2_DAY_START3"] = "那個球是練平衡的！為什麼在床上躺久了，平衡感就沒了呢？我一直都想知道。"
texts["EP5_DAY2_DAY_START4"] = "肌肉會忘，韋林，內耳也會忘。托文，先做綠色的。拜託了。"
texts["EP5_DAY2_DAY_START5"] = "拜託了。她現在都對我說拜託了。以前說拜託的可是我。"

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "梅瑞文醫生！我的腿拆石膏了！韋林說我每天都得用它走路。"
texts["EP5_DAY2_DAY_START7"] = "皮拉！看看你！你走了以後，兒童病房就不是原來的樣子了。"
texts["EP5_DAY2_DAY_START8"] = "那個人是你爺爺嗎？他走得比我還慢。我敢說我能比他先走到窗戶那裡。"
texts["EP5_DAY2_DAY_START9"] = "一言為定，小姑娘。輸了的多做十個深蹲。"

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "我贏了！我贏了！他得做十個深蹲！"
texts["EP5_DAY2_DAY_END2"] = "我是讓著她的。別記下來，韋林。你敢記下來試試。"
texts["EP5_DAY2_DAY_END3"] = "已經記下了，托文醫生。用的綠色。"
texts["EP5_DAY2_DAY_END4"] = "十個深蹲，托文。我來數。大聲數。"

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "哥哥！我帶了葡萄，一條乾淨毛巾，還有一面鏡子，好讓你看看自己恢復得多好。"
texts["EP5_DAY3_DAY_START2"] = "我看得見自己恢復得多好。我正騎著一輛哪裡也去不了的腳踏車流汗呢。"
texts["EP5_DAY3_DAY_START3"] = "哈斯克爾醫生，您也想試試腳踏車嗎？訪客也可以騎！"
texts["EP5_DAY3_DAY_START4"] = "穿著這條褲子？好吧，為了家人。能有多難呢？"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "我的腿！梅瑞文，我感覺不到我的腿了！這正常嗎？"
texts["EP5_DAY3_DAY_START6"] = "在最難的一檔上騎了三分鐘，完全正常。韋林，調低一點。"
texts["EP5_DAY3_DAY_START7"] = "哈！哎喲，好疼。自從摔在冰上以後，我還沒這麼笑過。"
texts["EP5_DAY3_DAY_START8"] = "梅瑞文醫生，他一笑胸口就疼？這要緊嗎？要不要讓哈斯克爾醫生停下？"
texts["EP5_DAY3_DAY_START9"] = "那只是他正在恢復的肌肉，韋林。笑是很好的鍛鍊。讓哈斯克爾接著騎。"

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "我是來給你打氣的，結果你笑了我一下午。"
texts["EP5_DAY3_DAY_END2"] = "你確實給我打了氣，弟弟。星期四再來。把那條褲子也穿上。"
texts["EP5_DAY3_DAY_END3"] = "這是好幾個星期以來，我第一次聽見您笑，托文。"
texts["EP5_DAY3_DAY_END4"] = "別習慣了。明天我又會板起臉來。我還得維護我的名聲。"

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "今天的新器材，平衡板！站上去，它晃，你別倒。看我的！"
texts["EP5_DAY4_DAY_START2"] = "哇，哇！我沒事！我沒事。誰也沒看見。"
texts["EP5_DAY4_DAY_START3"] = "誰都看見了。產科病房的媽媽們都看見了。"
texts["EP5_DAY4_DAY_START4"] = "你傷著了嗎，韋林？沒有？那也許托文可以給你示範一下。"

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "梅瑞文。托文醫生的驗血結果。我化驗了兩遍，因為我信不過好消息。"
texts["EP5_DAY4_DAY_START6"] = "結果呢？"
texts["EP5_DAY4_DAY_START7"] = "他的心臟在恢復。比他的禮貌恢復得快。別告訴他是我親自送下來的。"

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "剛才那是佩斯克爾？跑到這裡來，離開了他的架子？看來事情很嚴重。"
texts["EP5_DAY4_DAY_END2"] = "事情很好，托文。您的結果是摔倒以來最好的一次。"
texts["EP5_DAY4_DAY_END3"] = "那我來試試平衡板。站近點，醫生。別太近。就這麼近。"
texts["EP5_DAY4_DAY_END4"] = "整整一分鐘沒晃，梅瑞文醫生！一分鐘！我要把它寫在牆上！"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "伊薩爾特教授和諾維爾先生要下來了，親愛的。快把毛巾收拾好！"
texts["EP5_DAY5_DAY_START2"] = "梅瑞文醫生。董事會想知道，這個大廳配不配得上它的腳踏車。"
texts["EP5_DAY5_DAY_START3"] = "六輛腳踏車，兩套肋木，一個橡膠球。那個球不在我的預算裡。"
texts["EP5_DAY5_DAY_START4"] = "那個球是哈斯克爾醫生送的禮物，諾維爾先生。您想試試嗎？"
texts["EP5_DAY5_DAY_START5"] = "不想。你們繼續。我來旁觀。"

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "小夥子！我沒用助行架，走到窗戶那裡又走回來了。快告訴教授！"
texts["EP5_DAY5_DAY_START7"] = "我看見了，戈斯溫先生。做得好。"
texts["EP5_DAY5_DAY_START8"] = "我孫子說我走路像企鵝。不過，是一隻走得很快的企鵝。"

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "大廳保留，梅瑞文醫生。腳踏車也保留。諾維爾先生很滿意。"
texts["EP5_DAY5_DAY_END2"] = "我還談不上滿意。不過那個球可以留下。"
texts["EP5_DAY5_DAY_END3"] = "他以為沒人看的時候，在那個球上坐了一會兒，親愛的。我看見他彈了幾下。"
texts["EP5_DAY5_DAY_END4"] = "伊爾瑟德！誰也別告訴。嗯，也許可以告訴托文。他準會高興一整天。"

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "梅瑞文醫生，托文醫生不肯下床。他說做那些動作毫無意義。"
texts["EP5_DAY6_DAY_START2"] = "讓我跟他談談。韋林，你帶著其他人接著練。你很擅長這個。"
texts["EP5_DAY6_DAY_START3"] = "三十年來，我在那些走廊裡跑上跑下。現在我爬三級臺階都得歇一歇。"
texts["EP5_DAY6_DAY_START4"] = "三個星期前您還坐不起來。托文，是您教我看病歷的。看看您自己的吧。"
texts["EP5_DAY6_DAY_START5"] = "…在往上走。慢慢地。好吧。把我的柺杖拿來。要是看見我的尊嚴，也一起拿來。"

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "他在做了！綠色的全做了，藍色的也做了兩個！不管您說了什麼，都管用了！"
texts["EP5_DAY6_DAY_START7"] = "別歡呼，小子。我做這些，只是為了讓她別再那樣看著我。"

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "梅瑞文。今天早上的事。我是個糟糕的病人。"
texts["EP5_DAY6_DAY_END2"] = "您是。您一直都是。明天，試著做個稍微不那麼糟糕的病人吧。"
texts["EP5_DAY6_DAY_END3"] = "你說話越來越像我了。我不確定我喜不喜歡。"
texts["EP5_DAY6_DAY_END4"] = "您喜歡。您就是嘴上不承認。"

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "聽說了嗎，親愛的？有人看見韋林去買花了。連著兩天！"
texts["EP5_DAY7_DAY_START2"] = "伊爾瑟德，不是什麼事都是戀愛。也許他就是喜歡花。"
texts["EP5_DAY7_DAY_START3"] = "是給大廳買的！植物能幫人康復，我在書上看到的。是真的嗎，梅瑞文醫生？"
texts["EP5_DAY7_DAY_START4"] = "總沒有壞處。把它們放在病人看得見的地方吧，韋林。"

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "看，梅瑞文醫生！不用柺杖了！我還會單腳跳呢。看我跳！"
texts["EP5_DAY7_DAY_START6"] = "小心點，小姑娘。單腳跳是高難度動作。我還在練走路呢。"
texts["EP5_DAY7_DAY_START7"] = "我教你。要這樣。不對，是這樣！你做錯了。"

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "好吧，有一束是送給食堂那個姑娘的。別告訴伊爾瑟德護士長。"
texts["EP5_DAY7_DAY_END2"] = "韋林，伊爾瑟德比你自己知道得還早。"
texts["EP5_DAY7_DAY_END3"] = "今天是我最後一天了。明天我就回學校了。你會記得我嗎，醫生爺爺？"
texts["EP5_DAY7_DAY_END4"] = "誰也忘不了比自己先走到窗邊的人。去吧。用走的，別跳。"

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "早啊，醫生。我的膝蓋會告訴我天氣，今天它們叫我到這裡來。"
texts["EP5_DAY8_DAY_START2"] = "奧布雷克！騎托文醫生旁邊那輛腳踏車吧！你們可以比賽！"
texts["EP5_DAY8_DAY_START3"] = "慢慢來，穩著走，小夥子。老車總能到。跑得快的反倒掉輪子。"
texts["EP5_DAY8_DAY_START4"] = "奧布雷克，從我來這裡工作起，你就一直這麼說。"
texts["EP5_DAY8_DAY_START5"] = "從你來這裡工作起，我也一直都說對了，醫生。"

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "那級臺階我抬不過腳去，醫生。我太老了，上不了臺階。"
texts["EP5_DAY8_DAY_START7"] = "胡說。看著我。先放柺杖，再邁好腿，然後另一條腿。該你了。"
texts["EP5_DAY8_DAY_START8"] = "我做到了！老醫生教我的，我做到了！"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "您今天又在教人了，托文。我看見您和戈斯溫先生了。"
texts["EP5_DAY8_DAY_END2"] = "是嗎？老習慣了。感覺真好。感覺像在工作。"
texts["EP5_DAY8_DAY_END3"] = "會教人的醫生，就是正在好起來的醫生。這是我母親說的，她當年就在這裡擦地板。"
texts["EP5_DAY8_DAY_END4"] = "梅瑞文醫生，我能告訴您一個秘密嗎？他以為沒人在的時候，就不拄柺杖偷偷練。"

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "韋林告訴我了。您一直在偷偷不拄柺杖走路，托文。"
texts["EP5_DAY9_DAY_START2"] = "那孩子什麼都藏不住。是的。先走十步，再走二十步。昨天，走了大廳一整趟。"
texts["EP5_DAY9_DAY_START3"] = "一整趟？您為什麼不告訴我？"
texts["EP5_DAY9_DAY_START4"] = "因為我想走到你面前，給你一個驚喜。現在讓你給攪了。"
texts["EP5_DAY9_DAY_START5"] = "那就別讓別人的驚喜也被攪了。明天，下班以後，當著大家的面。"

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "驚喜？明天？蛋糕交給我吧，親愛的。彩旗也交給我。"
texts["EP5_DAY9_DAY_START7"] = "我帶花來。大束的。我會非常努力地忍住不哭。肯定忍不住。"
texts["EP5_DAY9_DAY_START8"] = "我緊張得都能從平衡板上摔下來。又一次。"
texts["EP5_DAY9_DAY_START9"] = "所以我明天得裝出一副大吃一驚的樣子？我已經在實驗室裡練過那個表情了。"

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "再練一次，韋林。整個大廳，走過去再走回來。別扶我。"
texts["EP5_DAY9_DAY_END2"] = "我不扶。我就在您旁邊走。挨得很近。張著胳膊。"
texts["EP5_DAY9_DAY_END3"] = "他做到了，韋林。一個來回，一次都沒低頭看。"
texts["EP5_DAY9_DAY_END4"] = "當然沒有。我在看那扇門。明天全醫院的人都要從那裡進來。"

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "彩旗掛好了，蛋糕上桌了，大家都得規規矩矩的！嗯，差不多大家吧。"
texts["EP5_DAY10_DAY_START2"] = "等我做完訓練，我就規矩。最後幾個了，韋林。讓它們算數。"
texts["EP5_DAY10_DAY_START3"] = "大家照常工作。病人優先，驚喜在後。開始吧。"

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "醫生，我昨天走到公車站又走回來了。我老伴哭了。然後又讓我再走一遍。"
texts["EP5_DAY10_DAY_START5"] = "太好了，戈斯溫先生。繼續走，每個星期多走一點。"
texts["EP5_DAY10_DAY_START6"] = "大家都要來了，親愛的。連伊薩爾特教授都來。她還別了一枚胸針。一枚胸針呢！"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "最後一位病人也回家了。門關好了？人都到齊了？托文醫生，您準備好了就開始吧。"
texts["EP5_DAY10_DAY_END2"] = "大家都到了嗎？佩斯克爾，把那份樣本放下，過來站到哈斯克爾旁邊。"
texts["EP5_DAY10_DAY_END3"] = "我帶著它，是怕這事要拖很久。現在我明白那是個錯誤。"
texts["EP5_DAY10_DAY_END4"] = "噓！他站起來了！哎，我已經哭了，他還一步都沒邁呢。"
texts["EP5_DAY10_DAY_END5"] = "梅瑞文。請幫我拿著柺杖。我用不著它了。"
texts["EP5_DAY10_DAY_END6"] = "您確定嗎？我就在這裡，托文。我不會讓您摔倒的。"
texts["EP5_DAY10_DAY_END7"] = "你從來沒讓我摔倒過。關鍵就在這裡。現在往後退。再退。一直退到門口。"
texts["EP5_DAY10_DAY_END8"] = "左腳…右腳…別往下看，托文醫生，看著她！"
texts["EP5_DAY10_DAY_END9"] = "穩得像一座老鐘。他走起來了。"
texts["EP5_DAY10_DAY_END10"] = "我見過嬰兒邁第一步都沒這麼大陣仗，托文。不過比這更有勇氣的，可沒幾個。"
texts["EP5_DAY10_DAY_END11"] = "一半了。這個大廳比看上去長。是誰把它建得這麼長的？"
texts["EP5_DAY10_DAY_END12"] = "是董事會，托文醫生。預算裡有的。接著走。"
texts["EP5_DAY10_DAY_END13"] = "穩住，托文醫生。慢慢來。我們有一整晚的時間。"
texts["EP5_DAY10_DAY_END14"] = "還有十步。九步。您做到了。八步…"
texts["EP5_DAY10_DAY_END15"] = "別替我數，醫生。我還會數數。七，六，五…"
texts["EP5_DAY10_DAY_END16"] = "四，三，二…"
texts["EP5_DAY10_DAY_END17"] = "一！哎呀，他走到了！他走到了，親愛的！"
texts["EP5_DAY10_DAY_END18"] = "走完了整個大廳，一下都沒晃。梅瑞文，把我的柺杖給韋林。留給下一個倔老頭。"
texts["EP5_DAY10_DAY_END19"] = "托文…您走了。您真的走了。"
texts["EP5_DAY10_DAY_END20"] = "哥哥！過來！不，我過去。你今晚已經走得夠多了。"
texts["EP5_DAY10_DAY_END21"] = "我鄭重聲明，我從來沒懷疑過。我只是記了幾筆，以防萬一我錯了。"
texts["EP5_DAY10_DAY_END22"] = "托文醫生。等你準備好了，一天都不要提前，你的病房會等著你。"
texts["EP5_DAY10_DAY_END23"] = "謝謝您，教授。我會回來的。比以前慢一點，比梅瑞文希望的早一點。"
texts["EP5_DAY10_DAY_END24"] = "您復職要填的表格我已經準備好了。只有十一頁。"
texts["EP5_DAY10_DAY_END25"] = "又是那份問卷！誰快把那個人的筆藏起來。"
texts["EP5_DAY10_DAY_END26"] = "今天是個好日子。要緊的不是你怎麼摔倒，而是你怎麼重新站起來。"
texts["EP5_DAY10_DAY_END27"] = "大家來吃蛋糕。韋林，把刀放下，別傷著自己。"
texts["EP5_DAY10_DAY_END28"] = "梅瑞文醫生，再問一個問題？您覺得您會一直留在這裡嗎？"
texts["EP5_DAY10_DAY_END29"] = "我想會的，韋林。一個下雨的晚上，我在這裡停車加油，結果遇見了你們所有人。"
texts["EP5_DAY10_DAY_END30"] = "她看見油泵旁倒著一個人，本可以開車走掉，卻停了下來。那時我就知道，她是個醫生。"
texts["EP5_DAY10_DAY_END31"] = "別說了，別說了，我哭不動了，手帕都用完了！"
texts["EP5_DAY10_DAY_END32"] = "用我的。是消過毒的。別告訴別人我隨身帶著備用的。"
texts["EP5_DAY10_DAY_END33"] = "那就舉杯吧。敬托文醫生，他又用自己的雙腳站起來了，也敬梅瑞文醫生，她留了下來。"
texts["EP5_DAY10_DAY_END34"] = "敬托文醫生和梅瑞文！也敬我們其他人，能同時受得了他們倆。"
texts["EP5_DAY10_DAY_END35"] = "謝謝你，梅瑞文。為了加油站，為了病房，為了走廊的地板。為了這一切。"
texts["EP5_DAY10_DAY_END36"] = "謝謝您，托文。您在一個下雨的晚上找到了我，而我找到了我的家。好了，誰要吃蛋糕？"
