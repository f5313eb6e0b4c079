texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "從今天起，診斷側翼正式開放。檢查、拍片和實驗室，全在一個屋簷下。"
texts["EP2_DAY11_DAY_START2"] = "那工作誰來做呢，教授？我的實驗室求多一雙手已經求了好幾個月了。"
texts["EP2_DAY11_DAY_START3"] = "那我的新拍片床呢？教授，我可沒法同時待在兩個房間裡！"
texts["EP2_DAY11_DAY_START4"] = "梅瑞文醫生今天上午就到側翼上班。她需要的幫助，一樣都不會少。"
texts["EP2_DAY11_DAY_START5"] = "那她可以先從替我取樣本開始。我相信她一定樂意得很。"
texts["EP2_DAY11_DAY_START6"] = "佩斯克爾醫生。梅瑞文醫生不是誰的跑腿。好了，各位，都去做事吧。"

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "原來你就是那位新醫生。歡迎來到我的實驗室。左手邊架子上的東西，一樣都別碰。"
texts["EP2_DAY11_DAY_START8"] = "早安，佩斯克爾醫生。左手邊的架子上放的是什麼？"
texts["EP2_DAY11_DAY_START9"] = "所有要緊的東西。病人在這裡接受檢查，樣本在這裡化驗，藥也在這裡配。"
texts["EP2_DAY11_DAY_START10"] = "那我來給病人做檢查，剩下的交給您。我覺得我們會合作得很愉快。"

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "梅瑞文，親愛的！快來看，兩張嶄新的拍片床，歸我管！"
texts["EP2_DAY11_DAY_START12"] = "伊爾瑟德！我還以為你會留在研究病房呢。"
texts["EP2_DAY11_DAY_START13"] = "教授派我過來盯著你。順便也盯著他。"
texts["EP2_DAY11_DAY_START14"] = "我聽見了。拍片床上拍片，樣本送到我這裡，誰也不許碰我的標籤。"
texts["EP2_DAY11_DAY_START15"] = "檢查臺、拍片床、實驗室。好，請第一位病人進來！"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "四十份樣本，沒有一張標籤糊掉。我…還算滿意。"
texts["EP2_DAY11_DAY_END2"] = "這是在誇我嗎，佩斯克爾醫生？"
texts["EP2_DAY11_DAY_END3"] = "這是客觀陳述。別把它裱起來。"
texts["EP2_DAY11_DAY_END4"] = "自從那臺舊顯微鏡退休以後，這是他對誰說過的最好聽的話了。"
texts["EP2_DAY11_DAY_END5"] = "那我就收下了。明天老時間見，佩斯克爾醫生？"
texts["EP2_DAY11_DAY_END6"] = "七點整。自己帶筆來。我的筆不外借。"

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "誰動了我的藍色架子？藍色架子就該待在窗邊。它一直都待在窗邊。"
texts["EP2_DAY12_DAY_START2"] = "是我動的。太陽把樣本曬熱了，我就把它們挪到陰涼處了。"
texts["EP2_DAY12_DAY_START3"] = "太陽。曬熱了。我的樣本。"
texts["EP2_DAY12_DAY_START4"] = "他在心裡數到十呢，親愛的。他不肯說你對，就這麼數。"
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "我已經把藍色架子挪到陰涼處了。永久挪過去了。出於我自己的理由。"
texts["EP2_DAY12_DAY_END2"] = "當然，佩斯克爾醫生。非常明智的理由。"
texts["EP2_DAY12_DAY_END3"] = "聽說你把佩斯克爾的實驗室重新擺了一遍，梅瑞文。膽子真大。"
texts["EP2_DAY12_DAY_END4"] = "就一個架子而已，托文。我又沒瘋。研究病房沒有我還好嗎？"
texts["EP2_DAY12_DAY_END5"] = "安靜。太安靜了。泰瑟莉太太問她的醫生去哪裡了，還衝我皺眉頭。"

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "二號拍片床上有位病人死活不肯躺下。多林先生覺得那機器會咬人。"
texts["EP2_DAY13_DAY_START2"] = "醫生，我是開大貨車的。我信得過引擎。那玩意兒連方向盤都沒有。"
texts["EP2_DAY13_DAY_START3"] = "它只拍一張片子，多林先生，比眨眼還快。我就在螢幕旁邊。"
texts["EP2_DAY13_DAY_START4"] = "比眨眼還快。行吧。不過我的靴子不脫。"
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "多林先生的手腕只是扭傷。他跟我握手握得那麼使勁，我自己都該去拍個片了。"
texts["EP2_DAY13_DAY_END2"] = "他還問拍片床有沒有紅色的。好配他的大貨車。"
texts["EP2_DAY13_DAY_END3"] = "這個側翼裡沒有紅色的東西。在實驗室裡，紅色意味著有東西灑了。"
texts["EP2_DAY13_DAY_END4"] = "記下了，不要紅色。您的規矩我都記在一個小本子上，佩斯克爾醫生。"
texts["EP2_DAY13_DAY_END5"] = "很好。第一條，誰也不許碰我的小本子。"

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "小凱斯比不肯吃藥。他說藥有一股舊襪子味。"
texts["EP2_DAY14_DAY_START2"] = "所有的藥都有舊襪子味。這樣你才知道它管用。"
texts["EP2_DAY14_DAY_START3"] = "他才七歲，佩斯克爾醫生。您就不能讓它好吃一點嗎？"
texts["EP2_DAY14_DAY_START4"] = "伊爾瑟德護士長，我是科學家，不是糖果店。請下一位病人進來。"
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "是草莓味的！那個板著臉的醫生專門給我做的。"
texts["EP2_DAY14_DAY_END2"] = "佩斯克爾醫生，您是特意留下來，給一個小男孩熬草莓糖漿嗎？"
texts["EP2_DAY14_DAY_END3"] = "我在測試一個配方。那孩子碰巧在旁邊。誰也別告訴。"
texts["EP2_DAY14_DAY_END4"] = "晚了，親愛的。我已經告訴所有人了，廚房還想要配方呢。"

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "今晚員工派對，就在側翼，送走最後一位病人就開始！芬尼克會把他的彩燈帶來。"
texts["EP2_DAY15_DAY_START2"] = "芬尼克？就是上個月躺在一號拍片床上的那位芬尼克先生？"
texts["EP2_DAY15_DAY_START3"] = "就是他。我們治好了他的髖骨，從那以後我們的派對都是他免費張羅。"
texts["EP2_DAY15_DAY_START4"] = "只要有一根彩帶靠近我的架子，派對就結束。我這麼說是出於愛。"
texts["EP2_DAY15_DAY_START5"] = "這還是我第一次聽您說出「愛」這個字，佩斯克爾醫生。"
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "梅瑞文！派對需要一位舞者，今晚就是你了。"
texts["EP2_DAY15_DAY_END2"] = "我？我連拍片機的提示音都跟不上拍子。"
texts["EP2_DAY15_DAY_END3"] = "看地板。哪一排亮了，就按亮起的順序踩上那些圓點！"
texts["EP2_DAY15_DAY_END4"] = "漂亮！盯住下一排。"
texts["EP2_DAY15_DAY_END5"] = "就是這樣！你天生就會跳！"
texts["EP2_DAY15_DAY_END6"] = "我的腳好疼，可我已經好幾個月沒這麼笑過了。"
texts["EP2_DAY15_DAY_END7"] = "好，下一個是誰？佩斯克爾醫生，我看見您的腳在打拍子了！"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "佩斯克爾醫生，這個側翼上個月用了四百根試管。四百根。"
texts["EP2_DAY16_DAY_START2"] = "這個月還要用五百根呢，諾維爾先生。病人非要有血不可。"
texts["EP2_DAY16_DAY_START3"] = "梅瑞文醫生，也許您可以幫佩斯克爾醫生稍微節省一點。"
texts["EP2_DAY16_DAY_START4"] = "我會盡力的，諾維爾先生。不過誰的血我都不會限量供應。"
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "我在地下室找到一箱試管。整整一千二百根，比我年紀還大。"
texts["EP2_DAY16_DAY_END2"] = "玻璃不會過期。醫生，你救了我的預算，說不定還救了我的脾氣。"
texts["EP2_DAY16_DAY_END3"] = "一千二百根試管，分文不花。我會在報告裡提上一筆。"
texts["EP2_DAY16_DAY_END4"] = "這可是很高的評價了，親愛的。他的報告裡很少提什麼事。"

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "今天拍片床可忙了。半個鎮子的人都在集市那段結冰的臺階上摔了跤。"
texts["EP2_DAY17_DAY_START2"] = "那我們得看好多片子了。佩斯克爾醫生，看片燈預熱好了嗎？"
texts["EP2_DAY17_DAY_START3"] = "看片燈又老又愛鬧脾氣，還沒法替換。跟我差不多。"
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "看片燈在閃！這些片子上我都分不清哪是骨頭哪是影子了。"
texts["EP2_DAY17_DAY_START5"] = "敲敲左上角，再檢查一下插頭。要用力。它吃硬不吃軟。"
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "你沒打它就把它修好了。我已經打了它十一年了。"
texts["EP2_DAY17_DAY_END2"] = "是插頭鬆了。推回去就好了。"
texts["EP2_DAY17_DAY_END3"] = "十一年啊，佩斯克爾醫生！喝茶的時候我要告訴所有人。"
texts["EP2_DAY17_DAY_END4"] = "伊爾瑟德護士長，你要是還想要你的拍片床，喝茶的時候就誰也別告訴。"

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "這份樣本上寫著艾爾貝特太太，四號床。艾爾貝特太太星期二就出院了。"
texts["EP2_DAY18_DAY_START2"] = "糟了。這是五號床的，我寫錯名字了。我馬上重新採一份。"
texts["EP2_DAY18_DAY_START3"] = "去吧。下次名字讀兩遍。我相信有人教過你這個。"
texts["EP2_DAY18_DAY_START4"] = "是托文教的，在我上班第二天。對不起。不會再有下次了。"
texts["EP2_DAY18_DAY_START5"] = "每個人都會犯一次。我犯過兩次。別告訴護士長。"
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "醫生，親愛的！我又回來了，給實驗室那位聰明的先生帶了餅乾。"
texts["EP2_DAY18_DAY_END2"] = "我不是誰家實驗室裡的先生。不過餅乾我收下了。為了科學。"
texts["EP2_DAY18_DAY_END3"] = "您在笑呢，佩斯克爾醫生。"
texts["EP2_DAY18_DAY_END4"] = "是光線的緣故。自從你修好了看片燈，它就一直亮得很。"

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "佩斯克爾醫生，梅瑞文醫生。這個月，這個側翼接診的病人比哪個科室都多。"
texts["EP2_DAY19_DAY_START2"] = "謝謝您，教授。功勞大部分當然歸實驗室。"
texts["EP2_DAY19_DAY_START3"] = "當然。那剩下的呢？"
texts["EP2_DAY19_DAY_START4"] = "剩下的歸梅瑞文。她手快，心細，還不碰我的架子。"
texts["EP2_DAY19_DAY_START5"] = "他叫我梅瑞文了。伊爾瑟德，你聽見沒有？他叫我梅瑞文了！"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "聽見了，親愛的。整個側翼都聽見了。多林先生在二號拍片床上都鼓掌了。"
texts["EP2_DAY19_DAY_END2"] = "那是口誤。明天你又是那位新醫生了。"
texts["EP2_DAY19_DAY_END3"] = "當然，佩斯克爾醫生。晚安，佩斯克爾醫生。明天見，佩斯克爾醫生。"
texts["EP2_DAY19_DAY_END4"] = "佩斯克爾叫了你的名字？我在這裡待了二十年，他到現在還管我叫高個子。"

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "這一季的最後一班！梅瑞文，你桌子底下那個大包裡裝的是什麼？"
texts["EP2_DAY20_DAY_START2"] = "沒什麼！病人要緊，伊爾瑟德。好多病人呢。看，這就來了一位。"
texts["EP2_DAY20_DAY_START3"] = "那包裡要是有什麼黏糊糊的東西，就得離我的架子一米遠。"
texts["EP2_DAY20_DAY_START4"] = "沒有黏糊糊的東西，佩斯克爾醫生。嗯，差不多沒有。"
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "大家先別回家，等一下！我給你們每個人都帶了點東西。"
texts["EP2_DAY20_DAY_END2"] = "禮物？在我的實驗室裡？要是有亮片，我就走了。"
texts["EP2_DAY20_DAY_END3"] = "沒有亮片，我保證。是你們讓這個側翼有了家的感覺。讓我一個一個謝過你們。"
texts["EP2_DAY20_DAY_END4"] = "一條圍巾！這下我實驗室裡的穿堂風儘管來吧。"
texts["EP2_DAY20_DAY_END5"] = "做了四十年，總算有了自己的杯子。好杯子讓長夜變短。"
texts["EP2_DAY20_DAY_END6"] = "一本書。謝謝你，梅瑞文醫生。我會在火車上讀。"
texts["EP2_DAY20_DAY_END7"] = "給我的一盆花？我一定把它養活，我保證！它多久喝一次水？"
texts["EP2_DAY20_DAY_END8"] = "我最愛喝的茶！你真是什麼都留意到了，親愛的。"
texts["EP2_DAY20_DAY_END9"] = "謝謝你們大家，給了我一個忘不了的季節。"
texts["EP2_DAY20_DAY_END10"] = "不，梅瑞文，是我們要謝謝你。現在回家去吧，不然我又要給你找份樣本去取了。"
