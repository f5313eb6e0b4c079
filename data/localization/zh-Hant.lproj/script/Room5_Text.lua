texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "你就是梅瑞文醫生吧。我是助產士奧斯特蘭。當心那張嬰兒床，它專咬腳踝。"
texts["EP5_DAY41_DAY_START2"] = "很高興認識您。伊爾瑟德說，鎮上一半的人都是您接生的。"
texts["EP5_DAY41_DAY_START3"] = "不止一半，親愛的。我是她接生的，我兩個孩子也是，還有鎮長。"
texts["EP5_DAY41_DAY_START4"] = "鎮長哭得最響。現在也還是。好了，病床靠牆，體重秤在門邊。"
texts["EP5_DAY41_DAY_START5"] = "從皮膚科診所過來，這裡真安靜。沒人要我把他們的鼻子弄小一點。"
texts["EP5_DAY41_DAY_START6"] = "安靜到十點為止。然後媽媽們就來了，個個都有問題要問。"
texts["EP5_DAY41_DAY_START7"] = "托文醫生有消息嗎，親愛的？聽說他連鄰居給他送湯都不讓。"
texts["EP5_DAY41_DAY_START8"] = "就一張便條。髖部沒事。冰很無禮。好好做事。對托文來說，這算長信了。"
texts["EP5_DAY41_DAY_START9"] = "托文是這個病房見過的最難伺候的病人，而他只是來探個病。"
texts["EP5_DAY41_DAY_START10"] = "別為他操心了，親愛的。該操心的是那臺超音波儀。它比我年紀還大。"
texts["EP5_DAY41_DAY_START11"] = "超音波儀能讓我們看見寶寶。塗凝膠，放探頭，動作要輕，就像在摸一隻貓。"
texts["EP5_DAY41_DAY_START12"] = "那角落裡的墊子呢？是給醫護人員打盹用的嗎？"
texts["EP5_DAY41_DAY_START13"] = "那是做瑜伽用的。給媽媽們做呼吸和伸展。你跟我一起帶。"
texts["EP5_DAY41_DAY_START14"] = "我？帶瑜伽？我彎腰連膝蓋都快夠不著。"
texts["EP5_DAY41_DAY_START15"] = "媽媽們也夠不著，親愛的。要的就是這個。"
texts["EP5_DAY41_DAY_START16"] = "這裡的每位媽媽都要稱體重、做檢查、有人傾聽。在我的病房，沒有人孤零零地等。"
texts["EP5_DAY41_DAY_START17"] = "稱體重，做檢查，有人傾聽，從不孤單。我記住了。"
texts["EP5_DAY41_DAY_START18"] = "我在服務檯填表。要是有什麼不該響的東西響了，就喊我。"
texts["EP5_DAY41_DAY_START19"] = "好，你的第一件工作。瓦拉多夫婦在候診椅上。第一個孩子，第一次來。"
texts["EP5_DAY41_DAY_START20"] = "帶瓦拉多太太先去稱體重，再去病床。她丈夫會跟著你。跟得很緊。"
texts["EP5_DAY41_DAY_START21"] = "先稱體重，再去病床。這個我能行。"
texts["EP5_DAY41_DAY_START22"] = "去吧，親愛的。對那位丈夫笑一笑。他看上去快暈過去了。"

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "醫生，她這麼鎮定正常嗎？我從三月起就沒睡過覺了。"
texts["EP5_DAY41_DAY_START24"] = "很正常。你們倆總得有一個鎮定，通常是懷著寶寶的那一個。"
texts["EP5_DAY41_DAY_START25"] = "嬰兒房他刷了三遍。黃色，綠色，然後又刷回黃色。"

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "第一天還不錯。沒人暈倒，連瓦拉多先生都沒有。"
texts["EP5_DAY41_DAY_END2"] = "今晚我要給托文醫生送湯去，不管他樂不樂意。"
texts["EP5_DAY41_DAY_END3"] = "告訴他病房想他了。不，等等。告訴他一切都在我掌控之中。"

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "今天上午瓦拉多太太第一次照超音波。醫生，探頭你來拿。瓦拉多先生我來扶。"
texts["EP5_DAY42_DAY_START2"] = "凝膠，探頭，輕一點…看，那一閃一閃的小點就是心跳。"
texts["EP5_DAY42_DAY_START3"] = "哎呀！跳得好快！應該跳這麼快嗎？"
texts["EP5_DAY42_DAY_START4"] = "比您的快，比您丈夫這會兒的慢。一切都好極了。"

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "那張照片我列印了四十張。我媽媽已經貼了一張在冰箱上。"
texts["EP5_DAY42_DAY_END2"] = "托文醫生把我的湯喝光了，親愛的。然後說我胡蘿蔔切得太厚。"

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "墊子鋪好了，媽媽們也到了，今天由你來帶課，醫生。"
texts["EP5_DAY43_DAY_START2"] = "我昨晚練過了。練了兩遍。只從沙發上摔下來一次。"
texts["EP5_DAY43_DAY_START3"] = "我在後排跟著做。我的膝蓋盼這個盼了好多年了。"
texts["EP5_DAY43_DAY_START4"] = "用鼻子吸氣，用嘴呼氣。伊爾瑟德，你在憋氣。"

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "我可能再也站不起來了。把我留在墊子上吧，告訴我的孩子們我很勇敢。"
texts["EP5_DAY43_DAY_END2"] = "你帶課的時候說話太快了，醫生。寶寶不著急，媽媽們也不著急。"
texts["EP5_DAY43_DAY_END3"] = "慢一點。記下了。明天我先呼吸再開口。"

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "諾維爾先生發來一份新問卷。十一頁，每位媽媽照超音波之前都要填。"
texts["EP5_DAY44_DAY_START2"] = "十一頁？一半人填到第六頁孩子就生了。"

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "問卷臺卡住了！抽屜卡死了，表格全在裡面！"
texts["EP5_DAY44_DAY_START4"] = "那我來把它打開。奧斯特蘭，您能讓大家先安靜一分鐘嗎？"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "開了！有張折起來的表格卡在滑軌裡。當然是第十一頁。"
texts["EP5_DAY44_DAY_START6"] = "我要告訴諾維爾先生，他的問卷把傢俱都弄壞了。他一定會很自豪的。"

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "你沒慌。很好。每個病房都需要一個不慌的人。"
texts["EP5_DAY44_DAY_END2"] = "大新聞，親愛的！托文醫生明天回來了。還拄著柺杖！"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "別一起盯著看。這是柺杖，又不是王冠。"
texts["EP5_DAY45_DAY_START2"] = "托文！您回來了！您該回來嗎？您看上去很累。"
texts["EP5_DAY45_DAY_START3"] = "我在冰上滑了一跤，梅瑞文。我和冰已經講和了。好了，我們進行到哪裡了？"
texts["EP5_DAY45_DAY_START4"] = "你在我的病房，托文，我說坐你就得坐。見到你真好。"
texts["EP5_DAY45_DAY_START5"] = "奧斯特蘭。看來還是你在當家。我只看著。不出聲。"

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "您今天坐下了四次。我數過了。"
texts["EP5_DAY45_DAY_END2"] = "我在控制節奏。這是我的新愛好。還有一個是摔跤。"
texts["EP5_DAY45_DAY_END3"] = "他嘴唇周圍發灰，醫生。你要多留意他，因為他自己不會。"

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "有你的信，親愛的！好大一個信封，蓋著市醫院的章。很正式呢。"
texts["EP5_DAY46_DAY_START2"] = "給我的？我…謝謝你，伊爾瑟德。我待會兒再看。"
texts["EP5_DAY46_DAY_START3"] = "別管她了，伊爾瑟德。梅瑞文，媽媽們在等著呢。我的膝蓋也想要把椅子。"

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "托文，您今天比昨天瘸得更厲害了。讓我看看您的髖部。"
texts["EP5_DAY46_DAY_END2"] = "我的髖部沒事。是面子摔青了。回家吧，梅瑞文。睡一會兒。"
texts["EP5_DAY46_DAY_END3"] = "市醫院的進修職位。他們想要我。我該怎麼跟大家說？又該怎麼跟他說？"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "超音波我來照。別那樣看著我，坐著我也拿得住探頭。"
texts["EP5_DAY47_DAY_START2"] = "那就坐下。好好坐。坐在椅子上，別坐在床邊上。"

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "消毒臺壞了！又在發出那種可怕的聲音！"
texts["EP5_DAY47_DAY_START4"] = "坐在椅子上別動，托文。我來修。奧斯特蘭，您能照看一下病房嗎？"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "好了。一根軟管鬆了。托文？您喘不上氣了，您明明只是在看。"
texts["EP5_DAY47_DAY_START6"] = "看你做事真累人。回媽媽們那裡去吧，醫生。"

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "您站起來的時候臉都白了，托文。不是髖部的問題，對不對？"
texts["EP5_DAY47_DAY_END2"] = "是髖部。還有樓梯。還有冬天。晚安，醫生。"

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "醫生！她說時候到了！時候到了嗎？不可能啊，待產包還在家裡呢！"
texts["EP5_DAY48_DAY_START2"] = "深呼吸，瓦拉多先生。用鼻子吸氣。她需要的東西這裡全都有。"
texts["EP5_DAY48_DAY_START3"] = "瓦拉多太太，跟我來。醫生，你跟我們一起。托文，病房交給你。"

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "開始了。醫生，拿熱毛巾來，再要一雙穩當的手。就是你的。"
texts["EP5_DAY48_DAY_START5"] = "我不行！我不行…不，我行。叫他別再大聲數數了！"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "她來了。是個小姑娘，十個手指，十個腳趾，嗓門像小喇叭。"
texts["EP5_DAY48_DAY_START7"] = "她…她真完美。我想我得在地上坐一會兒。"

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "謝謝您，醫生。您一直握著我的手。我想我都把它捏扁了。"
texts["EP5_DAY48_DAY_END2"] = "你第一次接生，梅瑞文。比我第一次強多了。我那次暈倒了。"
texts["EP5_DAY48_DAY_END3"] = "您暈倒了？您從來沒跟我說過！"
texts["EP5_DAY48_DAY_END4"] = "奧斯特蘭接住了我。別告訴哈斯克爾。"

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "我們今天回家了！安全座椅我裝了兩遍。然後又裝了一遍，這回朝向對了。"
texts["EP5_DAY49_DAY_START2"] = "我們想謝謝您，醫生。我們給她起了個中間名。就是您的名字。"
texts["EP5_DAY49_DAY_START3"] = "我的名字？哎呀，我都不知道說什麼好了。可憐的小傢伙，這麼小的人，名字可夠長的。"

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "托文，您一直在揉胸口。答應我，去檢查一下。"
texts["EP5_DAY49_DAY_END2"] = "是食堂的燉菜。睡一晚就好了。回家吧，醫生。"
texts["EP5_DAY49_DAY_END3"] = "我得把進修的事告訴他們。所有人，明天就說，趁我還沒洩氣。"

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "她來了。是你把我們都叫來的，梅瑞文。連哈斯克爾都早起了。"
texts["EP5_DAY50_DAY_START2"] = "謝謝大家過來。我有件事要告訴你們，我想讓你們所有人一起聽到。"
texts["EP5_DAY50_DAY_START3"] = "市醫院給了我一個進修職位。兩年，在他們的心臟科。"
texts["EP5_DAY50_DAY_START4"] = "我還沒答應。可我也還沒拒絕。對不起，一直瞞著你們。"
texts["EP5_DAY50_DAY_START5"] = "對不起？你不去才是瘋了，梅瑞文。這種機會可不是隨便給誰的。他們選對了人。"
texts["EP5_DAY50_DAY_START6"] = "佩斯克爾，這大概是您對我說過的最暖心的話了。"
texts["EP5_DAY50_DAY_START7"] = "我要在這周結束前答覆。我想讓你們先從我這裡聽到。"
texts["EP5_DAY50_DAY_START8"] = "謝謝你的坦誠，梅瑞文醫生。下班後我們再談。好了，各位，都去做事吧。"

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "這麼說你告訴他們了。很好。秘密是很沉的，在我的病房，你得騰出兩隻手。"
texts["EP5_DAY50_DAY_START10"] = "城裡的事以後再說。今天媽媽們可不關心什麼進修。"

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "你先走吧，梅瑞文。我去拿外套。今晚哈斯克爾送我回家。"
texts["EP5_DAY50_DAY_END2"] = "梅瑞文！快來！托文醫生在走廊裡倒下了，起不來了！"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "梅瑞文！他說倒就倒了！前一秒他還在笑我的圍巾，下一秒就沒了動靜！"
texts["EP5_DAY50_DAY_END4"] = "求你了，哥哥，睜開眼睛。我還沒吵贏過你一回，你不能走。"
texts["EP5_DAY50_DAY_END5"] = "當心冰…梅瑞文…當心…"
texts["EP5_DAY50_DAY_END6"] = "他在呼吸！他在看著我們！我沒哭，是醫院的肥皂。"
texts["EP5_DAY50_DAY_END7"] = "先是加油站的司機，現在輪到我了。你可真是養成習慣了，梅瑞文。"

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "他們來了！輕一點，扶他坐下。奧布雷克，椅子！"
texts["EP5_DAY50_DAY_END9"] = "你們大家都在這裡等我們，我真沒想到。"
texts["EP5_DAY50_DAY_END10"] = "別那樣看著我。心臟科說我死不了。主要是因為我太倔。"
texts["EP5_DAY50_DAY_END11"] = "我還以為我失去您了，托文。就倒在您教我管的病房地板上。"
texts["EP5_DAY50_DAY_END12"] = "我們都這麼以為。今晚我趴在三個人身上哭過，其中一個是諾維爾先生。"
texts["EP5_DAY50_DAY_END13"] = "我對這位病人的化驗結論，倔強，過勞，而且挑住院醫生的眼光非常走運。"
texts["EP5_DAY50_DAY_END14"] = "等他身體夠結實了，就歸我了，去復健大廳！他的訓練計畫我都排好了！"
texts["EP5_DAY50_DAY_END15"] = "我在這裡推了四十年推車。醫院就是它的人，醫生，而你是我們自己人。"
texts["EP5_DAY50_DAY_END16"] = "這就說到一件文書上的事了。梅瑞文醫生，董事會為您提供一個正式職位。"
texts["EP5_DAY50_DAY_END17"] = "正式職位。這一整週我都在想城裡的事。也在想這個大廳，想你們所有人。"
texts["EP5_DAY50_DAY_END18"] = "選擇在你，梅瑞文醫生。不管你怎麼決定，你讓我們比你來的時候更好了。"
texts["EP5_DAY50_DAY_END19"] = "想走就走吧。不過你要是留下，總得有人逼我做韋林的那些訓練。"
texts["EP5_DAY50_DAY_END20"] = "那我留下。城裡會找到別的醫生的。這裡才是我該待的地方。"
texts["EP5_DAY50_DAY_END21"] = "哎喲，親愛的！快過來！我就知道。我跟整個食堂都說過你會留下。"
texts["EP5_DAY50_DAY_END22"] = "那就是瘋了。徹頭徹尾地瘋了。很好。我的架子剛剛習慣你。"
texts["EP5_DAY50_DAY_END23"] = "選得好。我父親常說，好樹種在哪裡，就在哪裡長得最好。"
texts["EP5_DAY50_DAY_END24"] = "這得好好慶祝一下！我帶個蛋糕來。哥哥只能分小塊的。"
texts["EP5_DAY50_DAY_END25"] = "歡迎加入，梅瑞文醫生。這一回，是正式的。"
texts["EP5_DAY50_DAY_END26"] = "謝謝你留下來，梅瑞文。還有另一件事。心臟那件事。"
texts["EP5_DAY50_DAY_END27"] = "隨時效勞，托文。好了，各位，都去做事吧！"
