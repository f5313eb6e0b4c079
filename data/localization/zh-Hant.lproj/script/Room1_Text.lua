texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "喂？有人嗎？這邊需要幫忙！"
texts["INTRO_SCENE_START2"] = "車裡那位！請把引擎熄火，快過來！"
texts["INTRO_SCENE_START3"] = "謝天謝地。我是醫院的托文醫生。這位先生在加油機旁暈倒了。"
texts["INTRO_SCENE_START4"] = "我叫梅瑞文。我只是來加油的，不過我也是醫生，剛拿到執照。我能做什麼？"
texts["INTRO_SCENE_START5"] = "醫生！那就去把我的包拿來，在那邊路邊上。快，小心水坑！"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "糟了，搭扣壞了！東西全掉進雨裡了。"
texts["INTRO_SCENE_START8"] = "別管亂不亂。我要什麼你就拿什麼，一樣一樣來。"
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "齊了。他的脈搏穩住了，可人已經凍透了。"
texts["INTRO_SCENE_START10"] = "不能讓他一直躺在這雨裡。"
texts["INTRO_SCENE_START11"] = "對。店裡暖和，救護車也在路上了。我們把他抬進去。"
texts["INTRO_SCENE_START12"] = "告訴我該怎麼做。"
texts["INTRO_SCENE_START13"] = "你抬腿，我抬肩。彎膝蓋，別彎腰。"
texts["INTRO_SCENE_START14"] = "等我喊「LIFT」，我們倆一起站起來。早一秒都不行。"
texts["INTRO_SCENE_START15"] = "三…"
texts["INTRO_SCENE_START16"] = "二…"
texts["INTRO_SCENE_START17"] = "一…"
texts["INTRO_SCENE_START18"] = "LIFT"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "抬起來了！他比看上去重多了。"
texts["INTRO_SCENE_START20"] = "穩住。小步走，往店門那邊去。"
texts["INTRO_SCENE_START21"] = "門關著，我騰不出手。你來喊，喊「PUSH」的時候，用肩膀頂開它。"
texts["INTRO_SCENE_START22"] = "PUSH"
texts["INTRO_SCENE_START23"] = "進來了。輕輕放到長椅上。你看，他醒過來了。"
texts["INTRO_SCENE_START24"] = "我的手到現在還在抖。一直都是這樣嗎？"
texts["INTRO_SCENE_START25"] = "只有運氣好的晚上才這樣。梅瑞文，你很沉得住氣。我們正需要這樣的醫生。"
texts["INTRO_SCENE_START26"] = "托文醫生，您這是要給我一份工作嗎？"
texts["INTRO_SCENE_START27"] = "研究病房，明早九點。先睡一覺再決定。"
texts["INTRO_SCENE_START28"] = "我會睡一覺再決定的。不過九點鐘您最好先把水燒上。"

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "梅瑞文！你來了。我看，白袍都穿上了。"
texts["INTRO_LEVEL1_START2"] = "謝謝您昨晚的事，托文醫生。如果您還願意要我，我的回答是願意。"
texts["INTRO_LEVEL1_START3"] = "天一亮我就告訴伊薩爾特教授了。那位司機也回家了，只是有點著涼。"
texts["INTRO_LEVEL1_START4"] = "那麼，準備好在研究病房上第一天班了嗎？"
texts["INTRO_LEVEL1_START5"] = "很好。你的試用期從今天開始。護士長伊爾瑟德會幫你少惹麻煩。"
texts["INTRO_LEVEL1_START6"] = "這邊走。別被大廳騙了，這可是整棟樓裡最清靜的地方。"

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "這就是研究病房，四張診療臺，兩張診療床，時間永遠不夠用。"
texts["EP1_DAY1_DAY_START2"] = "大家都看著我，好像我很懂行似的。"
texts["EP1_DAY1_DAY_START3"] = "讓他們看。跟每位病人打招呼，看病歷，病歷上寫去哪裡就送去哪裡。"
texts["EP1_DAY1_DAY_START4"] = "你就是新來的醫生吧！我是護士長伊爾瑟德。十點喝茶，八卦全天供應。"
texts["EP1_DAY1_DAY_START5"] = "我是梅瑞文，很高興認識你。茶我現在就喝，八卦留到以後。"
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "好啦，親愛的，沒有一個人走的時候比來的時候更糟。照我看，這第一天過得不錯。"
texts["EP1_DAY1_DAY_END2"] = "我把一個扭傷手腕的人送到診療床上去睡午覺了。還送了兩次。"
texts["EP1_DAY1_DAY_END3"] = "他這一週就數今天休息得最好。下次把他送到診療臺去。"
texts["EP1_DAY1_DAY_END4"] = "記住了，托文醫生。手腕去診療臺，午覺去診療床。"
texts["EP1_DAY1_DAY_END5"] = "回家吧，梅瑞文。好好睡一覺。我們七點又開門了。"

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "聽說了嗎？托文醫生又睡在辦公室了。這個月都第三回了。"
texts["EP1_DAY2_DAY_START2"] = "他沒有家可回嗎？"
texts["EP1_DAY2_DAY_START3"] = "聽說有一間公寓，一隻貓，一把水壺。他見我們的時候比見它們多。"
texts["EP1_DAY2_DAY_START4"] = "你們倆要是聊完了我的私生活，候診室已經坐滿了。"
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "我今天弄混了兩份病歷。戈斯溫先生差點用上了烏爾萬先生的繃帶。"
texts["EP1_DAY2_DAY_END2"] = "關鍵就在「差點」兩個字。你後來怎麼做的？"
texts["EP1_DAY2_DAY_END3"] = "把兩個名字各讀了兩遍，又給他們倆都道了歉。戈斯溫先生笑了。"
texts["EP1_DAY2_DAY_END4"] = "那你已經學會這個病房的第一條規矩了，名字讀兩遍，治療做一遍。"

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "快把多出來的餅乾藏好，諾維爾先生拿著寫字板來巡查了。"
texts["EP1_DAY3_DAY_START2"] = "早安。想必您就是梅瑞文醫生？我是諾維爾，院務主管。床位、預算和表格都歸我管。"
texts["EP1_DAY3_DAY_START3"] = "早安，諾維爾先生。我是不是已經有什麼表填錯了？"
texts["EP1_DAY3_DAY_START4"] = "暫時還沒有。不過您的試用期到第十天結束，那天的班我要親自來看。"
texts["EP1_DAY3_DAY_START5"] = "別讓他嚇著你。他連迴紋針都要數，迴紋針可從來沒讓他失望過。"
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "十天時間證明自己。他到底看什麼呢？"
texts["EP1_DAY3_DAY_END2"] = "看了多少病人，病人滿不滿意，表格是用墨水填的還是鉛筆。主要看表格。"
texts["EP1_DAY3_DAY_END3"] = "親愛的，他心腸比看上去軟。去年春天護士們的歡送會上，他都哭了。"
texts["EP1_DAY3_DAY_END4"] = "那我去買一支正經的墨水筆。買兩支。"

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "今天上午很忙。泰瑟莉太太又來了，她對我們的候診室很有意見。"
texts["EP1_DAY4_DAY_START2"] = "年輕人，你們的牌子上寫著「病人的休息室」。可我數了數，裡面不止一個病人。"
texts["EP1_DAY4_DAY_START3"] = "我會去跟寫牌子的人說的，泰瑟莉太太。那麼，說說您的咳嗽…"
texts["EP1_DAY4_DAY_START4"] = "那不是咳嗽，醫生。那是清嗓子，已經清了三個星期了。"
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "泰瑟莉太太給了我一顆金星。真的金星，從她手提包裡拿出來的。"
texts["EP1_DAY4_DAY_END2"] = "她在學校裡教過托文醫生。到現在她一進門，他還會馬上坐直。"
texts["EP1_DAY4_DAY_END3"] = "她因為我遲到罰我留堂。從那以後我再也沒遲到過。"

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "托文醫生，您戴的還是昨天那條領帶。您到底回家了沒有？"
texts["EP1_DAY5_DAY_START2"] = "走到停車場，夜班病房就來電話了。請給我咖啡，別給我問題。"
texts["EP1_DAY5_DAY_START3"] = "我在他辦公室放了條毯子。他會假裝從來沒看見。"
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "今天有一個鐘頭，診療臺都是你一個人照看的。我只是在旁邊看。"
texts["EP1_DAY5_DAY_END2"] = "您是在窗邊的椅子上睡著了。我還給您量了兩次脈搏。"
texts["EP1_DAY5_DAY_END3"] = "我是在閉目養神。醫生的眼睛比腳更需要休息。"
texts["EP1_DAY5_DAY_END4"] = "那今晚就回家去養吧。這是醫囑，新來的醫生開的。"

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "今日傳聞，托文醫生有個弟弟，專門給演員整鼻子。"
texts["EP1_DAY6_DAY_START2"] = "真的嗎？他從來沒提過自己家裡的事。"
texts["EP1_DAY6_DAY_START3"] = "因為我弟弟一個人就能把兩個人的話都說完。病人，醫生。現在就去。"
texts["EP1_DAY6_DAY_START4"] = "那就是承認了，親愛的。只有說中了，他的臉才會紅成那樣。"
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "戈斯溫先生想回家看他的奶牛。我說了，再住一晚。"
texts["EP1_DAY6_DAY_END2"] = "再住一晚，她說得輕巧！我的牛都要忘了我長什麼樣了。"
texts["EP1_DAY6_DAY_END3"] = "牛可以等，他的血壓可不等。你決定得對，梅瑞文。"
texts["EP1_DAY6_DAY_END4"] = "這還是您第一次這麼對我說。"

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "今天是樣本日。實驗室要求中午前每根試管都離心好、貼好標籤。"
texts["EP1_DAY7_DAY_START2"] = "每根試管我都貼了兩遍標籤。姓名、日期、床號。我在進步。"
texts["EP1_DAY7_DAY_START3"] = "當心那臺離心機，親愛的。它這一整週都像條老狗似的哼哼。"
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "聽，停了！一下子就停了，裡面還有六份樣本！"
texts["EP1_DAY7_DAY_START5"] = "打開蓋子，檢查皮帶，讓它重新轉起來。病人可等不及買臺新的。"
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "一根鬆了的皮帶，加一張餅乾包裝紙。我從沒為一把螺絲起子這麼驕傲過。"
texts["EP1_DAY7_DAY_END2"] = "在這個病房，修東西就佔了一半工作。另一半，預算從來不管。"
texts["EP1_DAY7_DAY_END3"] = "這話可別讓諾維爾先生聽見，不然他連鍋爐都要讓她修。"
texts["EP1_DAY7_DAY_END4"] = "除非他用墨水在我的報告上簽字。"

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "磨坊街那位麵包師給全病房送來了麵包卷。布拉莫先生，真是個好人。"
texts["EP1_DAY8_DAY_START2"] = "他上週在店裡頭暈過一次。我已經叫他來做檢查了。"
texts["EP1_DAY8_DAY_START3"] = "今天早上他看著還挺好。也許有點蒼白。滿身麵粉倒是肯定的。"
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "顯微鏡的燈滅了，偏偏在數血細胞數到一半的時候！"
texts["EP1_DAY8_DAY_START5"] = "第二個抽屜裡有備用燈泡。換上，小心手指，燈泡是燙的。"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "布拉莫先生的檢查結果出來了。看不出什麼，我不喜歡這樣。多留意他。"
texts["EP1_DAY8_DAY_END2"] = "我把這條寫到白板上，布拉莫先生一覺得頭暈，馬上叫醫生。"
texts["EP1_DAY8_DAY_END3"] = "布拉莫太太還說，要是我們把他治好了，全病房一年的蛋糕她包了。"
texts["EP1_DAY8_DAY_END4"] = "那我們最好把本職工作做好。晚安，你們倆。"

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "諾維爾先生明天來看我值班。筆記我看了四遍，還是緊張得想吐。"
texts["EP1_DAY9_DAY_START2"] = "吃點東西吧，親愛的。空著肚子，誰也過不了關。"
texts["EP1_DAY9_DAY_START3"] = "他不給筆記打分。他看你怎麼對待病人。這一點你做得很好。"
texts["EP1_DAY9_DAY_START4"] = "那我的手為什麼停不下來？"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "那個下雨的晚上你的手也在抖，可你還是把一個人抬進去了。"
texts["EP1_DAY9_DAY_END2"] = "我都忘了。光顧著擔心那些表格了。"
texts["EP1_DAY9_DAY_END3"] = "你的白袍我熨好了，那把晃悠的椅子我也藏起來了。他什麼毛病也挑不出來。"
texts["EP1_DAY9_DAY_END4"] = "回家吧，梅瑞文。好好睡一覺。明天我就在你身邊。"

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "大家注意，諾維爾先生來了！他還給護士站帶了花。"
texts["EP1_DAY10_DAY_START2"] = "花是送給護士們的，是你們撐起了這家醫院。不過今天，伊爾瑟德護士長，我是來辦公事的。"
texts["EP1_DAY10_DAY_START3"] = "諾維爾先生，這位是梅瑞文醫生。在我的病房待了十天，病人都點名要她。"
texts["EP1_DAY10_DAY_START4"] = "我在報告裡讀到了。今天我來看，醫生。下班時，我決定您能不能留下。"
texts["EP1_DAY10_DAY_START5"] = "那我希望今天清閒一點，諾維爾先生。我會盡力的。"
texts["EP1_DAY10_DAY_START6"] = "這個病房還能有清閒的一天？照平常那樣做就行。我就在這裡。"

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "醫生…我的手停不下來…整個屋子都在轉…"
texts["EP1_DAY10_DAY_START8"] = "是布拉莫先生，他要發作了。大家讓一讓！"
texts["EP1_DAY10_DAY_START9"] = "梅瑞文，跟我來。布拉莫太太，請往後站。我們抓住他了。"
texts["EP1_DAY10_DAY_START10"] = "他每抽搐一次，你就按住他的肩膀，用力但要輕柔，我來注射。"

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "按得好，謝謝。守著他。"

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "他挺過來了。呼吸平穩，沒再發作。他會一直睡到吃晚餐。"
texts["EP1_DAY10_DAY_END2"] = "謝謝，謝謝你們倆！我還以為他就要倒在那地板上走了。"
texts["EP1_DAY10_DAY_END3"] = "要謝就謝梅瑞文醫生吧，布拉莫太太。她按住他七次，一次都沒鬆手。"
texts["EP1_DAY10_DAY_END4"] = "我是來數床位、看表格的。沒想到會看見這樣的場面。"
texts["EP1_DAY10_DAY_END5"] = "您的試用期今天結束，醫生。我的報告已經寫好了。想聽聽嗎？"
texts["EP1_DAY10_DAY_END6"] = "想。不想。想！諾維爾先生，趁我腿還沒軟，請快說吧。"
texts["EP1_DAY10_DAY_END7"] = "住院醫生的職位歸您了，梅瑞文醫生。簽了字，蓋了章，用的是墨水。"
texts["EP1_DAY10_DAY_END8"] = "歡迎加入。還有，表格務必要好好填。我會盯著的。"
