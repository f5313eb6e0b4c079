texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "八點十分了。梅瑞文今天上午該去皮膚科診所報到，可連人影都沒有。"
texts["EP4_DAY31_DAY_START2"] = "對不起，對不起！公車在結冰的坡上滑下去半截。我錯過了嗎？"
texts["EP4_DAY31_DAY_START3"] = "早安，托文！也給這位長得很像托文的先生道聲早。"
texts["EP4_DAY31_DAY_START4"] = "梅瑞文，這是哈斯克爾，我弟弟，我們皮膚科診所的主任。對他要有耐心。"
texts["EP4_DAY31_DAY_START5"] = "弟弟？我可是長得帥的那個，哥哥。幸會，醫生。久仰大名。"
texts["EP4_DAY31_DAY_START6"] = "早，哈斯克爾。你的髮型比你本人早到了整整一分鐘。"
texts["EP4_DAY31_DAY_START7"] = "嫉妒最傷皮膚了，佩斯克爾。星期二我可以給你擠出個號。"
texts["EP4_DAY31_DAY_START8"] = "皮膚科診所！我真想去看看。那裡全是面霜和鏡子嗎？"
texts["EP4_DAY31_DAY_START9"] = "伊薩爾特教授要你這個月去那裡。哈斯克爾需要一個敢對他說不的醫生。你敢嗎？"
texts["EP4_DAY31_DAY_START10"] = "沒人對我說不。來吧，醫生！我的診所在等你，它美極了。"

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "請看！鐳射椅，鏡子，還有全國最好的冷凍臺。"
texts["EP4_DAY31_DAY_START12"] = "真是亮閃閃的。病人都是些什麼人？"
texts["EP4_DAY31_DAY_START13"] = "想讓自己最好看的人。還有幾位，只想重新看起來像自己。"

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "鐳射椅能把疤痕和斑點撫平。調好，對準，千萬別急。"
texts["EP4_DAY31_DAY_START15"] = "那張往外冒白霧的臺子呢？"
texts["EP4_DAY31_DAY_START16"] = "液氮。疣子和瑕疵幾秒鐘就凍掉了。當心手指。"
texts["EP4_DAY31_DAY_START17"] = "維生素在窗邊，鏡子放在最後，好讓他們欣賞我的作品。"
texts["EP4_DAY31_DAY_START18"] = "您的作品？"
texts["EP4_DAY31_DAY_START19"] = "我們的作品。好吧。主要是我的作品。"
texts["EP4_DAY31_DAY_START20"] = "哈斯克爾醫生！我今天早上在額頭上發現了一條新皺紋。很深的一條！"
texts["EP4_DAY31_DAY_START21"] = "烏爾萬先生，每個星期一都有一條新皺紋。梅瑞文醫生，你來看看好嗎？"
texts["EP4_DAY31_DAY_START22"] = "恐怕這是枕頭壓出來的印子。到午餐就沒了。"
texts["EP4_DAY31_DAY_START23"] = "上午的病人一下子全來了！醫生，各就各位！"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "你跟上了！我上一個助手不到十點就躲進被服櫃了。"
texts["EP4_DAY31_DAY_START25"] = "我也差點躲進去。那位手上纏著繃帶的女士是誰？"
texts["EP4_DAY31_DAY_START26"] = "伊塞爾，是個廚師，在廚房火災裡燒傷了。她從來不要鏡子，只問什麼時候能再握住鍋。"

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "怎麼樣？我弟弟勸你換個新鼻子了沒有？"
texts["EP4_DAY31_DAY_END2"] = "還沒有。他提了兩次，還有一次是下巴。"
texts["EP4_DAY31_DAY_END3"] = "她手快，哥哥，而且說實話。你是在哪裡找到她的？"
texts["EP4_DAY31_DAY_END4"] = "在一個加油站，下著雨。我推薦這個辦法。"

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "你現在去皮膚科診所了，親愛的？你知道哈斯克爾上過一次電視嗎？"
texts["EP4_DAY32_DAY_START2"] = "他提過了。午餐前就提了四次。"

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "伊塞爾，親愛的！再做六次，這些疤就沒了。一點印子都不留，我保證。"
texts["EP4_DAY32_DAY_START4"] = "您真好，醫生。可我的手指還能彎嗎？我連刀都握不住。"
texts["EP4_DAY32_DAY_START5"] = "我能看看嗎？慢慢握個拳給我看，能握多緊就握多緊。"
texts["EP4_DAY32_DAY_START6"] = "就只能到這裡了。我做了二十年飯，現在連個洋蔥都切不了。"

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "哈斯克爾，伊塞爾沒問疤的事。她問的是她的手指。"
texts["EP4_DAY32_DAY_END2"] = "手指會跟上的。首先她得重新看起來像她自己。"
texts["EP4_DAY32_DAY_END3"] = "我覺得她更想重新覺得自己是自己。"

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "大事不好！冷卻裝置過熱了，烏爾萬先生五分鐘後就到！"
texts["EP4_DAY33_DAY_START2"] = "我來看看。拿著手電筒，還有，請別再給自己扇風了。"
texts["EP4_DAY33_DAY_START3"] = "出什麼事了嗎？我可以改天再來。需要的話，我可以每天都來。"

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "後面一根電線鬆了。好了，冷卻裝置跟新的一樣。"
texts["EP4_DAY33_DAY_START5"] = "你還會修機器？哥哥從來沒跟我說過！"
texts["EP4_DAY33_DAY_START6"] = "我在兒童病房修過一張床。機器簡單多了。機器不會蹦。"

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "哈斯克爾醫生，那位新醫生說我的額頭完美無缺。她確定嗎？"
texts["EP4_DAY33_DAY_END2"] = "她永遠都很確定，烏爾萬先生。這是她最讓人受不了的地方。"

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "醫生，夜裡暴風雨把電弄斷了。發電機開著，可你們的機器都在鬧脾氣。"
texts["EP4_DAY34_DAY_START2"] = "全部嗎？椅子、冷凍臺，連鏡子也是？"
texts["EP4_DAY34_DAY_START3"] = "一個不落。還有，當心大門口的臺階。冰滑得像玻璃，我的鹽也撒完了。"
texts["EP4_DAY34_DAY_START4"] = "六個工作臺！六個都歸你修，我去陪陪鏡子。它們跟我最熟。"

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "我們做到了！每臺機器都嗡嗡轉起來了，我一片指甲都沒弄斷。"

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "鹽總算到了。臺階我撒了兩遍，可我撒多快，它就凍多快。"
texts["EP4_DAY34_DAY_END2"] = "跟托文說一聲走側門，好嗎？他走路從來不看腳下。"
texts["EP4_DAY34_DAY_END3"] = "三十年了，他一直都不看。醫生，冰最先找上的就是急性子。"

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "伊薩爾特教授要來檢查診所。快，把鏡子擦亮！"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "哈斯克爾醫生。十一面鏡子，三位病人從八點等到現在。解釋一下。"
texts["EP4_DAY35_DAY_START3"] = "鏡子是治療的一部分，教授。病人得看到效果。"
texts["EP4_DAY35_DAY_START4"] = "病人首先得有人看診。梅瑞文醫生，你的意見呢？"
texts["EP4_DAY35_DAY_START5"] = "少幾面鏡子，多一把椅子，教授。冷凍臺可以挪到窗邊。"
texts["EP4_DAY35_DAY_START6"] = "星期四之前辦好。好了，你們倆，去工作吧。"

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "十一面鏡子。她數過了。誰會去數鏡子啊？"
texts["EP4_DAY35_DAY_END2"] = "讓三位病人從八點等到現在的人。我幫你把它們搬出去。"
texts["EP4_DAY35_DAY_END3"] = "至少給我留一面吧。男人總得照照頭髮。"

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "伊塞爾今天又來了。哈斯克爾，我們能不能先治她的手指，再管那些疤？"
texts["EP4_DAY36_DAY_START2"] = "鐳射能讓疤變軟，軟了的疤就能拉開。好吧。你想怎麼做，做給我看。"

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "先軟化，再拉伸。伊塞爾，幫我捏這個球，每天十次。"
texts["EP4_DAY36_DAY_START4"] = "就像揉麵團。哎！看，比上星期又多握緊了一點。"
texts["EP4_DAY36_DAY_START5"] = "真的！再來，親愛的。再來一次。別管那些疤了，我要看到那個拳頭。"
texts["EP4_DAY36_DAY_START6"] = "您以前可從來沒說過「別管那些疤」，醫生。"

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "我一直在治鏡子，沒在治人。別告訴哥哥這話是我說的。"

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "梅瑞文醫生！您還記得我那兩個兒子吧。那棵樹在這個的下巴上留了道疤。"
texts["EP4_DAY37_DAY_START2"] = "我們的胳膊好了。媽媽想把疤去掉，可我想留著。它酷斃了。"

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "我看看。一道乾淨的線，長得很好。來三次，我就能讓它消失。"
texts["EP4_DAY37_DAY_START4"] = "可那樣就沒人知道我從樹上掉下來過了。還砸在我弟弟身上。"
texts["EP4_DAY37_DAY_START5"] = "醫生，您怎麼看？跟我說實話。"
texts["EP4_DAY37_DAY_START6"] = "說實話？那是他的下巴，也是他的故事。要是他不在意，我就不動它。"

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "這不公平。我也想要一道疤！"
texts["EP4_DAY37_DAY_END2"] = "我剛才是勸病人別做治療了嗎？梅瑞文，我怕是病了。"

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "哥哥這星期上了三個夜班。他以為我不知道。"
texts["EP4_DAY38_DAY_START2"] = "他臉色發灰，梅瑞文。他不聽我的。他從來都不聽。"

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "我只是路過。你們倆都別那樣看著我。"
texts["EP4_DAY38_DAY_START4"] = "坐五分鐘吧，哥哥。就這麼點要求。五分鐘。"
texts["EP4_DAY38_DAY_START5"] = "我要是坐下，就再也站不起來了。規矩點，弟弟。"

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "上學的時候他們管我叫「痘痘臉」。哥哥每天送我去學校，一直送到他們不叫了為止。"
texts["EP4_DAY38_DAY_END2"] = "所以現在你幫人們在自己的臉上找回自在。這個理由真美。"
texts["EP4_DAY38_DAY_END3"] = "別把我弄哭。我一哭臉上就起紅斑，我可是皮膚科診所的主任。"

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "我給您帶了樣東西。昨晚烤的，用我自己的這雙手。"
texts["EP4_DAY39_DAY_START2"] = "蛋糕！伊塞爾，這是你做的？碗、勺子，全都是你自己拿的？"
texts["EP4_DAY39_DAY_START3"] = "全都是。有點歪，不過是我自己切的。火災以後頭一回。"

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "我沒哭。是液氮。白霧跑進眼睛裡了。"
texts["EP4_DAY39_DAY_START5"] = "冷凍臺關著呢，哈斯克爾。"
texts["EP4_DAY39_DAY_START6"] = "我決定了，我的皺紋很有氣質。星期一我還能來嗎？為了蛋糕？"
texts["EP4_DAY39_DAY_START7"] = "烏爾萬先生，星期一您想來多久就來多久。有沒有蛋糕都行。"

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "疤還在，醫生。我不在乎了。它們現在是我的一部分了。"
texts["EP4_DAY39_DAY_END2"] = "那我們的工作就完成了。謝謝你教會我這一點，伊塞爾。"

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "你在我診所的最後一天。我給你帶了份禮物。不，不是鏡子。"
texts["EP4_DAY40_DAY_START2"] = "一個醫生包？哈斯克爾，真漂亮。上面還有我的名字。"
texts["EP4_DAY40_DAY_START3"] = "哥哥跟我說過，他的包在雨裡崩開了。你的永遠不會。"

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "我來接梅瑞文回主病房。她準備好了嗎？"
texts["EP4_DAY40_DAY_START5"] = "沒有。走開。她歸我了。"
texts["EP4_DAY40_DAY_START6"] = "她不能歸你。是我先找到她的。"

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "小心，托文！別走大門臺階，全是冰！"
texts["EP4_DAY40_DAY_END2"] = "這臺階我走了三十年了。每一級我都認得…哎喲！"
texts["EP4_DAY40_DAY_END3"] = "托文醫生摔倒了！快來人！別挪動他！"
texts["EP4_DAY40_DAY_END4"] = "托文，別動。看著我。哪裡疼？"
texts["EP4_DAY40_DAY_END5"] = "髖部。還有我的面子。說實話，主要是髖部。"
texts["EP4_DAY40_DAY_END6"] = "哥哥！我跟你說過走側門！說過一百遍了！"
texts["EP4_DAY40_DAY_END7"] = "我想沒有骨折，但傷得不輕。他需要擔架，還得拍片。"
texts["EP4_DAY40_DAY_END8"] = "托文醫生。你的髖部好之前不許上班。要幾個星期，不是幾天。"
texts["EP4_DAY40_DAY_END9"] = "幾個星期？那醫院誰來照看？"
texts["EP4_DAY40_DAY_END10"] = "你出生之前這家醫院就照樣運轉，托文醫生。現在也一樣。"
texts["EP4_DAY40_DAY_END11"] = "今晚我陪著他。明天也陪。我還要把他的車鑰匙藏起來。"
texts["EP4_DAY40_DAY_END12"] = "你們知道嗎，我是故意滑倒的。想休息一下。別告訴別人。"
texts["EP4_DAY40_DAY_END13"] = "快點好起來，托文。沒有您，醫院會顯得好大好大。"
