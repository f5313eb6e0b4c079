texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "到了，這就是兒童病房。兩位醫生都得了流感，病床全滿了。"
texts["EP3_DAY1_DAY_START2"] = "全滿？托文，我可從來沒治過個子比我胳膊肘還矮的病人。"
texts["EP3_DAY1_DAY_START3"] = "孩子不過是會跟你說實話的病人。嗓門很大，而且多半在早餐前。"
texts["EP3_DAY1_DAY_START4"] = "早餐前的大嗓門實話。好吧。我能行。大概吧。"

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "早啊，親愛的！創可貼在左邊，鑷子在右邊，當心四號床和五號床。"
texts["EP3_DAY1_DAY_START6"] = "為什麼？四號床和五號床上是什麼？"
texts["EP3_DAY1_DAY_START7"] = "是我們！我們同一天從同一棵樹上掉下來的。"
texts["EP3_DAY1_DAY_START8"] = "我先掉下來，他砸在我身上。現在我們倆的胳膊一模一樣。"
texts["EP3_DAY1_DAY_START9"] = "你們倆，不許再蹦了。哎，聽，病房裡所有的呼叫鈴一起響了！"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "整個病房的鈴一下子全響了！這裡一直都這樣嗎？"
texts["EP3_DAY1_DAY_START11"] = "只有在有人上完廁所回來，順手把鈴全按一遍的時候。"
texts["EP3_DAY1_DAY_START12"] = "不是我們。是他。"
texts["EP3_DAY1_DAY_START13"] = "是浣熊！這裡有隻浣熊，是它按的鈴。真的。"
texts["EP3_DAY1_DAY_START14"] = "一隻浣熊。當然了。我把它也記到病人名單上。"

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "看來你還站得住。跟小傢伙們過的第一天怎麼樣？"
texts["EP3_DAY1_DAY_END2"] = "四十張創可貼，六根刺，還有一隻只有那兩個男孩見過的浣熊。"
texts["EP3_DAY1_DAY_END3"] = "浣熊？告訴伊爾瑟德，晚餐前全醫院就都知道了。"
texts["EP3_DAY1_DAY_END4"] = "醫生？你明天還來嗎？新來的醫生從來都不回來。"
texts["EP3_DAY1_DAY_END5"] = "明天一大早我就到，皮拉。我保證。"
texts["EP3_DAY1_DAY_END6"] = "那就回家睡覺吧。對孩子許下的諾言，是最不能食言的。"

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "你回來了！我跟兔子先生說你會回來的，他還不信呢。"
texts["EP3_DAY2_DAY_START5"] = "早安，兔子先生。你的小主人今天腿怎麼樣？"
texts["EP3_DAY2_DAY_START6"] = "石膏裡面好癢，正好是我夠不著的地方。這是世界上最難受的事。"
texts["EP3_DAY2_DAY_START7"] = "發癢要緊嗎，醫生？我在書上看到，癢可能說明各種各樣的問題。"
texts["EP3_DAY2_DAY_START8"] = "說明骨頭在長好。是好消息，只不過特別煩人。"

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "皮拉的爸爸今天問了我十一個問題。我是掰著手指數的。"
texts["EP3_DAY2_DAY_END2"] = "他問了我十四個。我覺得我贏了。"
texts["EP3_DAY2_DAY_END3"] = "對他溫和點，親愛的。他妻子在外地工作，家裡全靠他一個人。"
texts["EP3_DAY2_DAY_END4"] = "那他明天可以問我十五個，我每個都回答。"

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "梅瑞文，四號床夜裡塌了。平平地趴在地上，跟張煎餅似的。"
texts["EP3_DAY3_DAY_START2"] = "床不會自己塌的。會嗎？"
texts["EP3_DAY3_DAY_START3"] = "要是有人試過它能不能當蹦床用，就會。"
texts["EP3_DAY3_DAY_START4"] = "不能當。我們試過了。能換張新的嗎？"
texts["EP3_DAY3_DAY_START5"] = "沒有新床。我修這張的時候，你們坐到那邊椅子上去，不許蹦。"

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "好了。一張床，跟新的一樣，只多出來一顆螺絲。"
texts["EP3_DAY3_DAY_START7"] = "螺絲留著吧，醫生。口袋裡放顆備用螺絲，就省得一夜睡地板。"

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "醫生，床的事真對不起。去年夏天他們在家弄壞了兩張床。還有一個棚子。"
texts["EP3_DAY3_DAY_END2"] = "他們只是悶得慌。悶壞了的男孩什麼都能當蹦床。"
texts["EP3_DAY3_DAY_END3"] = "我什麼時候能帶他們回家？他們的奶奶給他們織了一模一樣的毛衣。"
texts["EP3_DAY3_DAY_END4"] = "下星期吧，只要胳膊繼續長好，傢俱也能撐得住。"
texts["EP3_DAY3_DAY_END5"] = "我們能把床帶回家嗎？我們差不多又讓它能蹦了。"

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "伊爾瑟德，是誰偷吃了玩具櫃裡的餅乾？到處都是餅乾渣。"
texts["EP3_DAY4_DAY_START2"] = "不是我，親愛的。那兩個男孩發誓又是他們的浣熊做的好事。"

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "等等。剛才有個尾巴帶條紋的東西竄到七號床底下去了。"
texts["EP3_DAY4_DAY_START4"] = "我就說吧！我就說吧！從來沒人信我們！"
texts["EP3_DAY4_DAY_START5"] = "它最愛吃巧克力餅乾。我們一直在餵它。"
texts["EP3_DAY4_DAY_START6"] = "餵它？先把我們這位客人送回外面去，然後我再跟你們倆好好談談。"

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "你那位帶條紋的朋友是從洗衣房的窗戶鑽進來的。插銷我已經修好了。"
texts["EP3_DAY4_DAY_END2"] = "謝謝你，奧布雷克。我欠那兩個孩子一個道歉。他們從頭到尾說的都是實話。"
texts["EP3_DAY4_DAY_END3"] = "孩子多半都說實話，醫生。要留神的是大人。"

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "梅瑞文，快來！弟弟從頭到腳都是紅點！"
texts["EP3_DAY5_DAY_START2"] = "發燒嗎？咳嗽嗎？眼睛疼嗎？全都告訴我，慢慢說。"
texts["EP3_DAY5_DAY_START3"] = "我沒摸出發燒。可是那些紅點，親愛的，好幾十個！萬一是麻疹怎麼辦？"
texts["EP3_DAY5_DAY_START4"] = "那就小心行事。五號床圍上屏風，戴好口罩，取個拭子送實驗室。"
texts["EP3_DAY5_DAY_START5"] = "伊爾瑟德兩分鐘給我打了四次電話，所以我親自來了。把拭子給我。"

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "你的拭子沒問題，不是麻疹。還有那些紅點，梅瑞文，是紅色水彩筆畫的。"
texts["EP3_DAY5_DAY_END2"] = "我們想看看他裝病能不能多吃一份布丁。"
texts["EP3_DAY5_DAY_END3"] = "為了一支水彩筆，我讓半個病房都戴上了口罩！我的心到現在還在咚咚直跳。"
texts["EP3_DAY5_DAY_END4"] = "虛驚一場總比真出事強。不過從今往後，你們倆只許在紙上畫。"

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "壞消息，親愛的。派對請的魔術師來電話了。他被大雪困在山路上了。"
texts["EP3_DAY6_DAY_START2"] = "可孩子們一整個星期都在唸叨這件事。皮拉還給他做了張卡片。"
texts["EP3_DAY6_DAY_START3"] = "魔術師來了嗎？我一直在練習吃驚的表情。"

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "聽說這裡開派對需要一位魔術師。我不是魔術師。我是化學家。"
texts["EP3_DAY6_DAY_START5"] = "看仔細了。滴一滴，水就變藍。再變綠。再變粉。"
texts["EP3_DAY6_DAY_START6"] = "是魔法！再來一次！一直變下去！"
texts["EP3_DAY6_DAY_START7"] = "這是化學。好吧。今晚，這是魔法。"

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "您太棒了，佩斯克爾。皮拉想讓偉大的佩斯克爾每星期都來。"
texts["EP3_DAY6_DAY_END2"] = "這件事你要是在實驗室裡跟誰提一個字，你的樣本就會失蹤一個月。"
texts["EP3_DAY6_DAY_END3"] = "您的秘密在我這裡很安全。還有三十個孩子、他們的爸媽，以及伊爾瑟德。"
texts["EP3_DAY6_DAY_END4"] = "再見，偉大的佩斯克爾！下次把粉色的帶來！"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "今晚你值夜班，親愛的。天氣預報說有雷，誰也別想闔眼了。"
texts["EP3_DAY7_DAY_START2"] = "我帶了一壺茶和一本睡前故事書。什麼情況我都準備好了。"

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "醫生？打雷把兔子先生吵醒了，他現在睡不著了。"
texts["EP3_DAY7_DAY_START4"] = "那給他講個真事吧。從前，一個下雨的晚上，有個男人在加油站的油泵旁暈倒了…"
texts["EP3_DAY7_DAY_START5"] = "…有個停車加油的姑娘，幫一位累壞了的老醫生把他抬了進去。"
texts["EP3_DAY7_DAY_START6"] = "托文！現在是凌晨三點。您六點就回家了。"
texts["EP3_DAY7_DAY_START7"] = "是回了。家裡太安靜了。我帶了三人份的可可，還有一隻兔子。"

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "雨裡的那個人後來好了嗎？"
texts["EP3_DAY7_DAY_END2"] = "好了。幫他的那個姑娘，現在就在醫院裡上班。"
texts["EP3_DAY7_DAY_END3"] = "好好睡，皮拉。托文，回家去。這回要真回去。"
texts["EP3_DAY7_DAY_END4"] = "是，醫生。喝完可可就走。"

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "今天拆石膏，對吧？我一夜沒睡。我列了張單子。"
texts["EP3_DAY8_DAY_START2"] = "會疼嗎？她的腿會變細嗎？她還能騎腳踏車嗎？第四條也是腳踏車。"
texts["EP3_DAY8_DAY_START3"] = "爸爸，你當著兔子先生的面好丟人。"

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "不會疼，會細一陣子，腳踏車嘛，可以，過幾個星期就行。"
texts["EP3_DAY8_DAY_START5"] = "小心，寶貝。走一步，就一步。拉著梅瑞文醫生的手。"
texts["EP3_DAY8_DAY_START6"] = "看，我在走路！誰也別告訴兔子先生。我要給他一個驚喜。"

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "醫生，我都不知道該怎麼謝你。還有，那麼多問題，真是對不起。"
texts["EP3_DAY8_DAY_END2"] = "問問題永遠不用道歉。你問，是因為你愛她。那本來就是你的職責。"
texts["EP3_DAY8_DAY_END3"] = "你可千萬別不問。我見過的爸爸一半都一個問題也不問。"

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "就是今天了，醫生。他們的奶奶帶著那兩件一樣的毛衣，在車裡等著呢。"
texts["EP3_DAY9_DAY_START2"] = "我們給你畫了張畫。這是你，這是浣熊，這是那張床。"
texts["EP3_DAY9_DAY_START3"] = "我們還有話要說。所有的鈴都是我們按的。每一個都是。"
texts["EP3_DAY9_DAY_START4"] = "我就知道！謝謝你們告訴我。這需要勇氣。"

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "醫生！你那位帶條紋的朋友在洗衣筐裡睡著了，就睡在乾淨毛巾上。"
texts["EP3_DAY9_DAY_START6"] = "別傷害它！我們能把它放到公園裡去嗎，池塘邊上？"
texts["EP3_DAY9_DAY_START7"] = "傷害它？它可是鎮上吃得最好的動物。我親自送它過去。"

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "再見，梅瑞文醫生！替我們跟浣熊說再見！"
texts["EP3_DAY9_DAY_END2"] = "要是我們又從別的樹上掉下來，還能回來嗎？"
texts["EP3_DAY9_DAY_END3"] = "你們不許再從任何樹上掉下來了。醫生，謝謝你，為了所有的一切。"
texts["EP3_DAY9_DAY_END4"] = "隨時來玩。只是請別再帶著摔斷的胳膊來了。"

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "梅瑞文醫生。病房自己的醫生明天病假結束回來。"
texts["EP3_DAY10_DAY_START2"] = "這麼快？我是說，這真是好消息。明天。好的。"
texts["EP3_DAY10_DAY_START3"] = "病房報告說，你工作努力，臨危不亂。麻疹那次也是。"
texts["EP3_DAY10_DAY_START4"] = "那是水彩筆麻疹，教授。我可不想因為那件事被人記住。"
texts["EP3_DAY10_DAY_START5"] = "大家會記住你別的事。好好值完這一班。去工作吧。"

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "爸爸說我今天也要回家了。你會來我家喝茶嗎？"
texts["EP3_DAY10_DAY_START7"] = "只要你爸爸同意。我敢說他準會先備好一張問題單。"
texts["EP3_DAY10_DAY_START8"] = "兔子先生想留下來陪你。他說你需要有人照顧。"
texts["EP3_DAY10_DAY_START9"] = "它是你的，皮拉。叫它好好照顧你，我自己總能對付過去的。"

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "你走之前，孩子們給你做了張卡片。每個人都簽了名。有的還簽了兩遍。"
texts["EP3_DAY10_DAY_END2"] = "「給梅瑞文醫生，她相信了我們的浣熊。」哎呀，我要哭了。"
texts["EP3_DAY10_DAY_END3"] = "別哭在卡片上，你就只有這一張。準備好回來了嗎，梅瑞文？"
texts["EP3_DAY10_DAY_END4"] = "回到大人那邊？他們抱怨得更多，在窗戶上畫得更少。"
texts["EP3_DAY10_DAY_END5"] = "病房的醫生說，你把什麼都打理好了，他們回來只管坐著就行。做得好。"
texts["EP3_DAY10_DAY_END6"] = "醫生，等等！兔子先生跟你說再見。他有點難過，不過他很勇敢。"
texts["EP3_DAY10_DAY_END7"] = "告訴他，我也很勇敢。還有，你們倆誰都不許爬樹。"
texts["EP3_DAY10_DAY_END8"] = "走吧，梅瑞文。醫院其他地方都在等著你，我的晚餐也是。"
texts["EP3_DAY10_DAY_END9"] = "再見了，兒童病房。謝謝你們教會我相信浣熊。"
