texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "八時十分。メレヴィンは今朝から皮膚科クリニックに入るはずなのに、影も形もない。"
texts["EP4_DAY31_DAY_START2"] = "すみません、すみません！バスが凍った坂道を半分滑り落ちちゃって。もう終わっちゃいました？"
texts["EP4_DAY31_DAY_START3"] = "おはようございます、トーヴィン！それと、トーヴィンにそっくりな方も、おはようございます。"
texts["EP4_DAY31_DAY_START4"] = "メレヴィン、こちらはハスケル。私の弟で、うちの皮膚科クリニックの責任者だ。大目に見てやってくれ。"
texts["EP4_DAY31_DAY_START5"] = "弟だって？顔がいいのは僕のほうだよ、兄さん。お会いできて光栄です、先生。お噂はかねがね。"
texts["EP4_DAY31_DAY_START6"] = "おはよう、ハスケル。君の髪は、本人よりまる一分早く到着したぞ。"
texts["EP4_DAY31_DAY_START7"] = "嫉妬はお肌に大敵だよ、ペスケル。火曜日なら予約を入れてあげられるけど。"
texts["EP4_DAY31_DAY_START8"] = "皮膚科クリニック！ぜひ見てみたいです。クリームと鏡だらけなんですか？"
texts["EP4_DAY31_DAY_START9"] = "今月はそこに行ってほしいと、イサルト教授がおっしゃっている。ハスケルには、だめと言える医者が必要なんだ。頼めるか？"
texts["EP4_DAY31_DAY_START10"] = "僕にだめなんて言う人はいないよ。さあ、先生！僕のクリニックがお待ちかねだ。しかも、とびきりすてきなんだから。"

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "ご覧あれ！レーザーチェアに、鏡に、そして国内最高の冷却台。"
texts["EP4_DAY31_DAY_START12"] = "ずいぶんぴかぴかですね。患者さんはどんな方たちなんですか？"
texts["EP4_DAY31_DAY_START13"] = "いちばんきれいな自分でいたい人たち。それと、ただもう一度自分らしい顔に戻りたいだけの人が、何人か。"

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "レーザーチェアは、傷跡やしみをなめらかに消してくれる。設定して、狙って、決して急がないこと。"
texts["EP4_DAY31_DAY_START15"] = "それと、霧があふれ出しているあの台は？"
texts["EP4_DAY31_DAY_START16"] = "液体窒素さ。いぼや吹き出物を、数秒で凍らせて取る。指に気をつけて。"
texts["EP4_DAY31_DAY_START17"] = "ビタミンは窓際。鏡は最後。僕の仕事をじっくり眺めてもらうためにね。"
texts["EP4_DAY31_DAY_START18"] = "先生の仕事、ですか？"
texts["EP4_DAY31_DAY_START19"] = "僕たちの仕事。わかったよ。ほとんど僕の仕事だけど。"
texts["EP4_DAY31_DAY_START20"] = "ハスケル先生！今朝、おでこに新しいしわを見つけたんです。深いのを！"
texts["EP4_DAY31_DAY_START21"] = "ウルヴェインさん、毎週月曜に新しいしわですね。メレヴィン先生、ちょっと診てもらえるかな？"
texts["EP4_DAY31_DAY_START22"] = "残念ですけど、それは枕の跡ですね。お昼までには消えますよ。"
texts["EP4_DAY31_DAY_START23"] = "そして、午前の予約の患者さんが一度にご到着だ！先生、持ち場について！"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "ついてこられたね！前の助手なんて、十時にはリネン室に隠れちゃったのに。"
texts["EP4_DAY31_DAY_START25"] = "私も仲間入りするところでした。手に包帯を巻いていた女性は、どなたですか？"
texts["EP4_DAY31_DAY_START26"] = "イゼルさん、料理人だよ。厨房の火事でやけどをしたんだ。鏡を見せてとは一度も言わない。いつまたフライパンを握れるか、それだけを聞くんだ。"

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "で、どうだった？弟に、新しい鼻をすすめられたか？"
texts["EP4_DAY31_DAY_END2"] = "まだです。二回すすめられました。それと、あごも一回。"
texts["EP4_DAY31_DAY_END3"] = "この人は手が速いし、本当のことを言う人だよ、兄さん。どこで見つけたの？"
texts["EP4_DAY31_DAY_END4"] = "雨のガソリンスタンドでさ。おすすめするよ。"

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "じゃあ、今は皮膚科クリニックにいるのね、あなた？ハスケル先生、一度テレビに出たことがあるって知ってた？"
texts["EP4_DAY32_DAY_START2"] = "本人から聞きました。お昼までに四回も。"

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "イゼルさん！あと六回治療すれば、その傷跡はすっかり消えますよ。跡ひとつ残しません、約束します。"
texts["EP4_DAY32_DAY_START4"] = "ありがとうございます、先生。でも、指はまた曲がるようになりますか？包丁が握れないんです。"
texts["EP4_DAY32_DAY_START5"] = "見せてもらえますか？ゆっくり、できるところまで、握りこぶしを作ってみてください。"
texts["EP4_DAY32_DAY_START6"] = "ここまでです。二十年料理をしてきたのに、今は玉ねぎひとつ刻めないんです。"

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "ハスケル、イゼルさんは傷跡のことは聞きませんでした。聞いたのは、指のことです。"
texts["EP4_DAY32_DAY_END2"] = "指はあとからついてくるさ。まずは、もう一度自分らしい顔に戻らなくちゃ。"
texts["EP4_DAY32_DAY_END3"] = "あの人は、顔より、もう一度自分らしく感じられるほうを望んでいると思います。"

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "大変だ！冷却装置がオーバーヒートしている。しかもウルヴェインさんがあと五分で来る！"
texts["EP4_DAY33_DAY_START2"] = "見せてください。懐中電灯を持っていて。それと、自分をあおぐのはやめてください。"
texts["EP4_DAY33_DAY_START3"] = "何か問題でも？出直してもいいですよ。必要なら、毎日でも出直します。"

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "背面でケーブルがゆるんでました。はい、これで冷却装置は新品同様です。"
texts["EP4_DAY33_DAY_START5"] = "機械まで直せるのかい？兄さんったら、そんなこと一言も言ってなかったよ！"
texts["EP4_DAY33_DAY_START6"] = "小児病棟でベッドを直したことがあるんです。機械のほうが楽ですよ。跳ねたりしませんから。"

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "ハスケル先生、新しい先生が、私のおでこは完璧だって言うんです。本当に確かなんでしょうか？"
texts["EP4_DAY33_DAY_END2"] = "彼女はいつだって確かなんですよ、ウルヴェインさん。そこがいちばん腹の立つところなんです。"

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "夜のうちに嵐で停電しましてな、先生。発電機は動いとるが、機械どもがすねておる。"
texts["EP4_DAY34_DAY_START2"] = "全部ですか？チェアも、冷却台も、鏡まで？"
texts["EP4_DAY34_DAY_START3"] = "一つ残らずじゃ。それと、正面の階段に気をつけなされ。ガラスみたいに凍っとるのに、塩を切らしてしもうた。"
texts["EP4_DAY34_DAY_START4"] = "持ち場が六つ！六つとも君が直して、僕は鏡のそばにいるよ。鏡とは、いちばん気心が知れてるからね。"

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "やったね！機械は全部うなりを上げてるし、僕の爪は一枚も欠けなかった。"

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "やっと塩が届きましてな。階段に二回まいたんじゃが、まいたそばから凍っていく。"
texts["EP4_DAY34_DAY_END2"] = "トーヴィンに、横の入口を使うよう伝えてもらえますか？あの人、足元を見て歩かないんです。"
texts["EP4_DAY34_DAY_END3"] = "三十年、一度も見たことがありませんな。氷は、急ぐ者から先に捕まえるもんじゃよ、先生。"

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "イサルト教授がクリニックの視察に来る。急いで、鏡を磨いて！"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "ハスケル先生。鏡が十一枚、そして八時から待っている患者が三人。説明しなさい。"
texts["EP4_DAY35_DAY_START3"] = "鏡は治療の一部なんです、教授。患者は結果を見なければなりませんから。"
texts["EP4_DAY35_DAY_START4"] = "患者はまず、診てもらわなければなりません。メレヴィン先生、あなたの意見は？"
texts["EP4_DAY35_DAY_START5"] = "鏡を減らして、チェアをもう一台。冷却台は窓際に移せると思います、教授。"
texts["EP4_DAY35_DAY_START6"] = "木曜日までにやりなさい。さあ、二人とも、仕事に。"

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "鏡十一枚。数えたんだよ、あの人。鏡を数える人なんているかい？"
texts["EP4_DAY35_DAY_END2"] = "八時から待っている患者さんが三人いる人なら、数えますよ。運び出すのを手伝います。"
texts["EP4_DAY35_DAY_END3"] = "せめて一枚は残しておいてよ。男には、髪を確かめる鏡が必要なんだ。"

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "今日はイゼルさんが来ます。ハスケル、傷跡より先に、まず指の治療をしませんか？"
texts["EP4_DAY36_DAY_START2"] = "レーザーで傷跡がやわらかくなれば、やわらかい傷跡は伸びる。わかったよ。どういうことか見せてごらん。"

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "やわらかくして、それから伸ばす。イゼルさん、このボールを一日十回、握ってください。"
texts["EP4_DAY36_DAY_START4"] = "パン生地をこねるみたいに。あら！見て、先週より少し深く握れたわ。"
texts["EP4_DAY36_DAY_START5"] = "握れましたね！もう一回、もう一回。傷跡なんていい、僕はそのこぶしが見たいんだ。"
texts["EP4_DAY36_DAY_START6"] = "傷跡なんていい、なんて、先生がおっしゃるのは初めてですね。"

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "僕は鏡を治療していて、その人を見ていなかった。兄さんには、僕がこう言ったって内緒だよ。"

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "メレヴィン先生！うちの子たち、覚えてらっしゃいます？あの木のせいで、こっちの子のあごに傷跡が残っちゃって。"
texts["EP4_DAY37_DAY_START2"] = "腕はもう治ったよ。ママは傷を消したいんだけど、ぼくは残したいの。かっこいいんだもん。"

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "見せてごらん。きれいな線で、よく治ってる。三回通えば消してあげられるよ。"
texts["EP4_DAY37_DAY_START4"] = "でも、そしたらぼくが木から落ちたって、誰にもわからなくなっちゃう。弟の上にだよ。"
texts["EP4_DAY37_DAY_START5"] = "先生、どう思います？正直におっしゃってください。"
texts["EP4_DAY37_DAY_START6"] = "正直に言いますとね？これはこの子のあごで、この子の武勇伝です。本人が気にしていないなら、僕はそのままにしておきますよ。"

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "ずるい。ぼくも傷跡がほしい！"
texts["EP4_DAY37_DAY_END2"] = "僕、今、患者に治療をやめるよう説得しちゃった？メレヴィン、僕、具合が悪いのかもしれない。"

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "兄さん、今週は夜勤を三回もやったんだ。僕が知らないと思ってる。"
texts["EP4_DAY38_DAY_START2"] = "顔が土気色なんだよ、メレヴィン。僕の言うことなんか聞きやしない。昔からずっとそうなんだ。"

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "通りかかっただけだ。二人とも、そんな目で私を見るな。"
texts["EP4_DAY38_DAY_START4"] = "五分だけ座ってよ、兄さん。それだけでいい。五分だけ。"
texts["EP4_DAY38_DAY_START5"] = "座ったら、二度と立ち上がれなくなる。いい子にしてろよ、弟よ。"

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "学校では、にきび、ってあだ名で呼ばれてたんだ。みんながやめるまで、兄さんが毎日学校まで送ってくれた。"
texts["EP4_DAY38_DAY_END2"] = "そして今は、みんなが自分の顔を好きになれるように手伝ってる。すてきな理由ですね。"
texts["EP4_DAY38_DAY_END3"] = "泣かせないでよ。泣くと顔がまだらになるんだ。皮膚科クリニックの責任者なのに。"

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "お持ちしたものがあるんです。昨夜焼いたんですよ、この両手で。"
texts["EP4_DAY39_DAY_START2"] = "ケーキだ！イゼルさん、これ、あなたが作ったの？ボウルも、スプーンも、全部自分で持って？"
texts["EP4_DAY39_DAY_START3"] = "全部です。少し傾いてますけど、自分で切り分けたんです。火事のあと、初めて。"

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "泣いてなんかいないよ。窒素のせいさ。霧が目にしみるんだ。"
texts["EP4_DAY39_DAY_START5"] = "冷却台、電源が切れてますよ、ハスケル。"
texts["EP4_DAY39_DAY_START6"] = "私のしわは、品格の証だと思うことにしました。それでも月曜日に来てもいいですか？ケーキのために。"
texts["EP4_DAY39_DAY_START7"] = "ウルヴェインさん、月曜日なら好きなだけいらしてください。ケーキがあってもなくても。"

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "傷跡はまだ残ってますね、先生。でも、もう気になりません。今では私の一部ですから。"
texts["EP4_DAY39_DAY_END2"] = "なら、僕たちの仕事はちゃんとできたんだ。それを教えてくれてありがとう、イゼルさん。"

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "僕のクリニックでの最後の日だね。プレゼントを持ってきたよ。いや、鏡じゃないって。"
texts["EP4_DAY40_DAY_START2"] = "往診鞄？ハスケル、すてき。しかも私の名前が入ってる。"
texts["EP4_DAY40_DAY_START3"] = "兄さんの鞄は雨の中で壊れて中身が飛び出したって、聞いたんだ。君のは、絶対にそうならないよ。"

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "メレヴィンを本館の病棟まで送りに来た。準備はできているか？"
texts["EP4_DAY40_DAY_START5"] = "できてない。帰ってよ。彼女はここに置いておく。"
texts["EP4_DAY40_DAY_START6"] = "置いておくわけにはいかないさ。見つけたのは私が先だ。"

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "気をつけて、トーヴィン！正面の階段はだめ、かちかちに凍ってます！"
texts["EP4_DAY40_DAY_END2"] = "この階段は三十年歩いてきた。一段残らず知って…うわっ！"
texts["EP4_DAY40_DAY_END3"] = "トーヴィン先生が転んだわ！誰か、早く！動かしちゃだめよ！"
texts["EP4_DAY40_DAY_END4"] = "トーヴィン、じっとしていて。私を見て。どこが痛みますか？"
texts["EP4_DAY40_DAY_END5"] = "腰だ。それとプライド。正直に言えば、主に腰だな。"
texts["EP4_DAY40_DAY_END6"] = "兄さん！横の入口を使えって言ったじゃないか！百回は言ったよ！"
texts["EP4_DAY40_DAY_END7"] = "折れてはいないと思いますけど、ひどく痛めています。担架と、レントゲンが必要です。"
texts["EP4_DAY40_DAY_END8"] = "トーヴィン先生。その腰が治るまで、仕事は休みです。何日ではなく、何週間も。"
texts["EP4_DAY40_DAY_END9"] = "何週間も？でも、誰が病院の面倒を見るんです？"
texts["EP4_DAY40_DAY_END10"] = "この病院は、あなたが生まれる前からやってきました、トーヴィン先生。今もやっていけます。"
texts["EP4_DAY40_DAY_END11"] = "今夜は僕がついてるよ。明日も。それに、車の鍵も隠しておくからね。"
texts["EP4_DAY40_DAY_END12"] = "わざと滑ったんだよ、実はな。ひと休みしたくなってね。誰にも言うなよ。"
texts["EP4_DAY40_DAY_END13"] = "早くよくなってくださいね、トーヴィン。あなたがいないと、病院がすごく広く感じられそう。"
