texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "イルセド！伝言を聞きました。何があったんですか？トーヴィンのこと？"
texts["EP5_DAY1_DAY_START2"] = "新しいリハビリホールなのよ、あなた。何かがピーピー鳴ってて、誰かが叫んでるの。"
texts["EP5_DAY1_DAY_START3"] = "で、その叫んでる誰かっていうのが、トーヴィン先生なのよ。"
texts["EP5_DAY1_DAY_START4"] = "だろうとも。ベッドを離れて二週間で、もう新しい機材を壊しにかかっているわけだ。"
texts["EP5_DAY1_DAY_START5"] = "ウェイリンがタオルを取りに、ほんの一瞬背中を向けただけなのよ。"
texts["EP5_DAY1_DAY_START6"] = "振り向いたら、トーヴィン先生が新しい歩行マシンに乗って、ダイヤルを回してたんですって。"
texts["EP5_DAY1_DAY_START7"] = "いちばん速い目盛りまでよ、あなた。自分はもう元気だって証明するためにね。なのに今はボタンに手が届かないし、手すりは離さないし、あなたを呼んでるの。"
texts["EP5_DAY1_DAY_START8"] = "それにゴスウィンさんが助けようとして、ガウンを肋木に引っかけちゃったの。今は二人とも動けなくて、ホールじゅうが見物してるわ。"
texts["EP5_DAY1_DAY_START9"] = "僕のせいです！安全クリップをベンチに置きっぱなしにしちゃったんです。先に走ります、メレヴィン先生、大きな赤いスイッチの場所なら知ってます！"
texts["EP5_DAY1_DAY_START10"] = "二人とも、行って！それとメレヴィン、あの人を降ろしても、どならないであげてね。まだベッドを離れて二週間なんだから。まあ、ちょっとくらいどなっても、誰も責めやしないけど。"
texts["EP5_DAY1_DAY_START11"] = "ごめんなさい、ペスケル、コーヒーはおあずけです。ウェイリン、そのスイッチに案内して！トーヴィン、がんばって、今行きます！"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "スイッチ、切りました！トーヴィン先生、もう手すりを離して大丈夫です。ゆっくり。お願いします。"
texts["EP5_DAY1_DAY_START13"] = "ちゃんと制御していたさ。最高速度を試していただけだ。科学のためにな。"
texts["EP5_DAY1_DAY_START14"] = "後ろ向きに進んでましたよ、トーヴィン。ウェイリン、ゴスウィンさんを肋木から助けてあげて。それから、ちゃんとホールを開けましょう。"
texts["EP5_DAY1_DAY_START15"] = "みなさん、リハビリホールへようこそ！自転車に、肋木に、マット、それに僕。さあ、みんなで体を動かしましょう！"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "初日、終わりました！誰も転びませんでした。まあ、九時以降は、ですけど。"
texts["EP5_DAY1_DAY_END2"] = "記録しておいてほしいんだが、私は全部の運動をやったぞ。二回だ。最初はウェイリンが数え間違えたからな。"
texts["EP5_DAY1_DAY_END3"] = "数え間違えてませんよ、トーヴィン先生。四つ飛ばしたんです。"
texts["EP5_DAY1_DAY_END4"] = "飛ばしてましたよ、トーヴィン。見てましたから。明日は全部やること。それと、ウェイリン抜きで機械に乗るのは禁止です。"
texts["EP5_DAY1_DAY_END5"] = "はい、先生。残ると決めてから、ずいぶん口うるさくなったな。"
texts["EP5_DAY1_DAY_END6"] = "誰かがそうならないと。行って休んでください。主治医からの命令です。"
texts["EP5_DAY1_DAY_END7"] = "メレヴィン先生、ひとつ聞いてもいいですか？先生が倒れた夜、どうして何をすればいいかわかったんですか？"
texts["EP5_DAY1_DAY_END8"] = "わかってなかったの、本当は。あの人に教わったことを、手が覚えていたのよ。おやすみなさい、ウェイリン。"

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "トーヴィン先生、計画表を作りました！十二の運動を色分けしてあります。緑のは楽しいですよ。"
texts["EP5_DAY2_DAY_START2"] = "楽しいのなんか一つもない。ここからでも、あの大きなゴムボールが見えるぞ。"
texts["EP5_DAY2_DAY_START3"] = "ボールはバランスのためです！長く寝ていると、どうしてバランス感覚がなくなるんでしょう？ずっと不思議だったんです。"
texts["EP5_DAY2_DAY_START4"] = "筋肉が忘れちゃうのよ、ウェイリン。内耳もね。トーヴィン、まずは緑のから。お願いします。"
texts["EP5_DAY2_DAY_START5"] = "お願いします、か。今じゃ私にお願いしますと言うんだな。昔は、お願いしますと言うのは私のほうだった。"

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "メレヴィン先生！わたしの脚、ギプスが取れたの！毎日歩かなきゃだめって、ウェイリンが言うんだよ。"
texts["EP5_DAY2_DAY_START7"] = "ピッラ！まあ、見違えたわね！あなたがいなくなってから、小児病棟はすっかり寂しくなっちゃったのよ。"
texts["EP5_DAY2_DAY_START8"] = "あのおじさん、先生のおじいちゃん？わたしより歩くの遅いよ。窓まで競走したら、絶対わたしが勝つもん。"
texts["EP5_DAY2_DAY_START9"] = "受けて立とう、お嬢さん。負けたほうはスクワット十回だ。"

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "勝った！勝った！おじさん、スクワット十回だよ！"
texts["EP5_DAY2_DAY_END2"] = "勝たせてやったんだ。書くなよ、ウェイリン。それを書いたら承知しないぞ。"
texts["EP5_DAY2_DAY_END3"] = "もう書きました、トーヴィン先生。緑色で。"
texts["EP5_DAY2_DAY_END4"] = "スクワット十回ですよ、トーヴィン。私が数えます。声に出して。"

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "兄さん！ぶどうと、新しいタオルと、鏡を持ってきたよ。どれだけ調子がいいか、自分の目で見られるようにね。"
texts["EP5_DAY3_DAY_START2"] = "どれだけ調子がいいかなら見えている。どこにも行かない自転車の上で、汗をかいているところだ。"
texts["EP5_DAY3_DAY_START3"] = "ハスケル先生も自転車、やってみませんか？お見舞いの方も大歓迎です！"
texts["EP5_DAY3_DAY_START4"] = "このズボンで？まあ、家族のためだ。どれほど大変だっていうんだい？"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "脚が！メレヴィン、脚の感覚がないよ！これって普通なのかい？"
texts["EP5_DAY3_DAY_START6"] = "まったく普通ですよ、いちばん重い設定で三分もこげば。ウェイリン、軽くしてあげて。"
texts["EP5_DAY3_DAY_START7"] = "はは！いたた、笑うと痛い。こんなに笑ったのは、氷で転ぶ前以来だ。"
texts["EP5_DAY3_DAY_START8"] = "メレヴィン先生、笑うと胸が痛むんですか？それってまずいですか？ハスケル先生を止めたほうがいいですか？"
texts["EP5_DAY3_DAY_START9"] = "治りかけの筋肉のせいよ、ウェイリン。笑うのはいい運動なの。ハスケルはそのまま自転車に乗せておいて。"

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "元気づけに来たのに、兄さんは午後じゅう僕を笑ってばかりだったじゃないか。"
texts["EP5_DAY3_DAY_END2"] = "ちゃんと元気づけてくれたよ、弟よ。木曜日にまた来い。あのズボンをはいてな。"
texts["EP5_DAY3_DAY_END3"] = "あなたの笑い声、何週間ぶりかに聞きましたよ、トーヴィン。"
texts["EP5_DAY3_DAY_END4"] = "慣れないでくれよ。明日はまた不機嫌に戻る。守らなきゃならない評判があるんでね。"

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "今日の新しいのは、バランスボードです！上に立つとぐらぐらするけど、落ちない。見ててください！"
texts["EP5_DAY4_DAY_START2"] = "おっと…おっとっと！大丈夫！大丈夫です。誰も見てませんよね。"
texts["EP5_DAY4_DAY_START3"] = "全員見ていたぞ。産科病棟のお母さんたちまで見ていた。"
texts["EP5_DAY4_DAY_START4"] = "けがはない、ウェイリン？ないのね？じゃあ、トーヴィンにお手本を見せてもらいましょうか。"

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "メレヴィン。トーヴィン先生の血液検査の結果だ。二回やり直した。いい知らせというのは信用しない主義でね。"
texts["EP5_DAY4_DAY_START6"] = "それで？"
texts["EP5_DAY4_DAY_START7"] = "心臓は回復している。あの男の行儀よりも速くな。私がわざわざ自分で降りてきたことは、本人には言うなよ。"

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "今のはペスケルか？自分の棚を離れて、こんなところまで？よほど深刻らしいな。"
texts["EP5_DAY4_DAY_END2"] = "いい知らせですよ、トーヴィン。転んでから、今がいちばんいい結果なんです。"
texts["EP5_DAY4_DAY_END3"] = "なら、ボードに乗ってみよう。そばに立っていてくれ、先生。近すぎず。ちょうどいいくらいに。"
texts["EP5_DAY4_DAY_END4"] = "一分間、ぐらつかずに立ってましたよ、メレヴィン先生！一分ですよ！壁に書いておきます！"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "イサルト教授が、ノーヴェルさんと一緒に降りてくるわよ、あなた。タオルを片づけて、早く！"
texts["EP5_DAY5_DAY_START2"] = "メレヴィン先生。理事会は、このホールが自転車に見合う価値があるのかを知りたがっています。"
texts["EP5_DAY5_DAY_START3"] = "自転車が六台、肋木が二組、ゴムボールが一つ。ボールは私の予算には入っておりませんでしたな。"
texts["EP5_DAY5_DAY_START4"] = "ボールはハスケル先生からの贈り物なんです、ノーヴェルさん。試してみますか？"
texts["EP5_DAY5_DAY_START5"] = "遠慮しておきます。続けてください。私は見学させていただく。"

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "お若いの！歩行器なしで、窓まで行って戻ってこられたぞ。教授さんに言っとくれ！"
texts["EP5_DAY5_DAY_START7"] = "見ていましたよ、ゴスウィンさん。よくできました。"
texts["EP5_DAY5_DAY_START8"] = "孫のやつ、わしの歩き方はペンギンみたいだと言うんじゃ。もっとも、足の速いペンギンじゃがな。"

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "ホールは存続です、メレヴィン先生。自転車も。ノーヴェルさんもご満足です。"
texts["EP5_DAY5_DAY_END2"] = "満足とまでは申しません。ですが、ボールは置いておいてよろしい。"
texts["EP5_DAY5_DAY_END3"] = "誰も見てないと思って、あの人ボールに座ってたのよ、あなた。ぽよんぽよん弾んでるの、見ちゃった。"
texts["EP5_DAY5_DAY_END4"] = "イルセド！誰にも言っちゃだめですよ。まあ…トーヴィンには言ってもいいかも。きっと一日いい気分でいられるから。"

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "メレヴィン先生、トーヴィン先生がベッドから出てこないんです。運動なんて無意味だって言って。"
texts["EP5_DAY6_DAY_START2"] = "私が話してみる。ほかのみんなは続けさせておいて、ウェイリン。あなた、そういうの得意でしょう。"
texts["EP5_DAY6_DAY_START3"] = "三十年、あの廊下を走り回ってきた。それが今じゃ、三段の階段すら休まずに上れない。"
texts["EP5_DAY6_DAY_START4"] = "三週間前は、起き上がることもできなかったんですよ。カルテの読み方を教えてくれたのはあなたです、トーヴィン。自分のを読んでください。"
texts["EP5_DAY6_DAY_START5"] = "…上向いているな。ゆっくりとだが。わかったよ。杖を取ってくれ。それと、私の威厳も、見かけたらな。"

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "やってます！緑のを全部と、青いのを二つ！先生が何を言ったのか知りませんけど、効きましたね！"
texts["EP5_DAY6_DAY_START7"] = "はしゃぐな、坊主。彼女があんな目で私を見るのをやめてくれるように、やっているだけだ。"

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "メレヴィン。今朝のことだが。私はひどい患者だった。"
texts["EP5_DAY6_DAY_END2"] = "ええ、ひどかったです。いつもそうですけど。明日は、もうちょっとだけましな患者になってみてください。"
texts["EP5_DAY6_DAY_END3"] = "まるで私みたいな口ぶりだな。それが気に入るかどうか、自信がない。"
texts["EP5_DAY6_DAY_END4"] = "気に入ってるくせに。口に出さないだけでしょう。"

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "聞いた、あなた？ウェイリンが花を買ってるところを見た人がいるのよ。二日続けて！"
texts["EP5_DAY7_DAY_START2"] = "イルセド、何でも恋の話にしないでください。ただ花が好きなだけかもしれないでしょう。"
texts["EP5_DAY7_DAY_START3"] = "ホールに飾るためです！植物は人の回復を助けるって、本で読んだんです。本当ですか、メレヴィン先生？"
texts["EP5_DAY7_DAY_START4"] = "害はないわね。患者さんから見えるところに置いてね、ウェイリン。"

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "見て、メレヴィン先生！松葉杖なし！けんけんもできるよ。けんけんするから見てて！"
texts["EP5_DAY7_DAY_START6"] = "気をつけなさい、お嬢さん。けんけんは上級者向けだ。私はまだ歩く段階でね。"
texts["EP5_DAY7_DAY_START7"] = "教えてあげる。こうやるの。ちがう、こう！おじさん、やり方がちがうよ。"

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "わかりました、一束は食堂の女の子にあげたんです。イルセド看護師長には言わないでください。"
texts["EP5_DAY7_DAY_END2"] = "ウェイリン、イルセドはあなたより先に知ってたわよ。"
texts["EP5_DAY7_DAY_END3"] = "今日で最後なの。あしたから学校に戻るんだ。わたしのこと、覚えててくれる、おじいちゃん先生？"
texts["EP5_DAY7_DAY_END4"] = "窓まで競走で自分を負かした相手を、忘れるやつはいないさ。さあ、行きなさい。けんけんじゃなく、歩いてな。"

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "おはようございます、先生。わしの膝は天気を教えてくれるんじゃが、今日はここへ降りてこいと言いましてな。"
texts["EP5_DAY8_DAY_START2"] = "オブレック！トーヴィン先生の隣の自転車にどうぞ！競走できますよ！"
texts["EP5_DAY8_DAY_START3"] = "ゆっくり着実に、じゃよ、若いの。古い荷車はちゃんと着く。速い荷車は車輪をなくすもんじゃ。"
texts["EP5_DAY8_DAY_START4"] = "オブレック、それは私がここで働き始めてから、ずっと言っているな。"
texts["EP5_DAY8_DAY_START5"] = "そして先生がここで働き始めてから、ずっと当たっておりますぞ。"

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "あの段差を越えるほど足が上がらんのです、先生。わしはもう段差には年を取りすぎました。"
texts["EP5_DAY8_DAY_START7"] = "ばかを言っちゃいけない。見ていてください。まず杖、次にいいほうの脚、それからもう片方。さあ、どうぞ。"
texts["EP5_DAY8_DAY_START8"] = "できた！年寄りの先生が見せてくれて、わしにもできたぞ！"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "今日はまた教えてましたね、トーヴィン。ゴスウィンさんと一緒のところ、見ましたよ。"
texts["EP5_DAY8_DAY_END2"] = "そうだったか？昔の癖だな。気分がよかった。仕事をしている気がした。"
texts["EP5_DAY8_DAY_END3"] = "教える医者は、治りかけの医者じゃよ。おふくろがそう言っておった。この床を磨いておった人じゃ。"
texts["EP5_DAY8_DAY_END4"] = "メレヴィン先生、秘密を教えてもいいですか？トーヴィン先生、誰もいないと思うと、杖なしで練習してるんですよ。"

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "ウェイリンから聞きました。杖なしで歩いてるんですってね、トーヴィン。こっそりと。"
texts["EP5_DAY9_DAY_START2"] = "あの坊主は何ひとつ黙っていられないな。そうだ。十歩、それから二十歩。昨日はホールの端から端までだ。"
texts["EP5_DAY9_DAY_START3"] = "端から端まで？どうして言ってくれなかったんですか？"
texts["EP5_DAY9_DAY_START4"] = "君のところまで歩いていって、驚かせたかったからさ。それなのに、台なしにされた。"
texts["EP5_DAY9_DAY_START5"] = "じゃあ、ほかのみんなには台なしにしないでおきましょう。明日、勤務のあとで、みんなの前で。"

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "サプライズ？明日？ケーキは任せて、あなた。それに飾りの旗もね。"
texts["EP5_DAY9_DAY_START7"] = "僕は花を持ってくるよ。大きいのをね。それに、泣かないように精一杯がんばる。無理だろうけど。"
texts["EP5_DAY9_DAY_START8"] = "緊張しすぎて、バランスボードから落ちちゃいそうです。また。"
texts["EP5_DAY9_DAY_START9"] = "つまり私は、明日驚いた顔をすればいいわけだな？検査室で、その顔の練習はしてある。"

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "もう一回練習だ、ウェイリン。ホールを行って戻る。手は貸すなよ。"
texts["EP5_DAY9_DAY_END2"] = "貸しません。ただ隣を歩くだけです。すごく近くで。両腕を広げて。"
texts["EP5_DAY9_DAY_END3"] = "やりましたね、ウェイリン。行って戻って、一度も下を見なかった。"
texts["EP5_DAY9_DAY_END4"] = "当たり前だ。私はドアを見ていた。明日は、病院じゅうの人があのドアから入ってくるんだからな。"

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "旗は飾った、ケーキはテーブルに、みんなお行儀よくね！まあ、ほとんどみんな、だけど。"
texts["EP5_DAY10_DAY_START2"] = "運動が終わったら行儀よくするさ。最後の運動だ、ウェイリン。しっかりやらせてくれ。"
texts["EP5_DAY10_DAY_START3"] = "みなさん、今日はいつもどおりの一日です。患者さんが先、サプライズはそのあと。始めましょう。"

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "先生、昨日はバス停まで歩いて戻ってこられましたぞ。家内が泣きましてな。それから、もう一回やらされましたわい。"
texts["EP5_DAY10_DAY_START5"] = "すばらしいです、ゴスウィンさん。その調子で、毎週少しずつ遠くまで。"
texts["EP5_DAY10_DAY_START6"] = "みんな来るわよ、あなた。イサルト教授まで。しかもブローチをつけてるの。ブローチよ！"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "最後の患者さんが帰りました。ドアは閉めました？みんないますか？トーヴィン先生、いつでもどうぞ。"
texts["EP5_DAY10_DAY_END2"] = "全員そろったか？ペスケル、その検体を置いて、ハスケルの隣に来てくれ。"
texts["EP5_DAY10_DAY_END3"] = "長引いたときのために持ってきたんだ。どうやら間違いだったようだな。"
texts["EP5_DAY10_DAY_END4"] = "しーっ！兄さんが立ち上がるよ！ああ、もう泣いちゃってる、まだ一歩も歩いてないのに。"
texts["EP5_DAY10_DAY_END5"] = "メレヴィン。杖を持っていてくれないか。もう必要ないんでね。"
texts["EP5_DAY10_DAY_END6"] = "本当に大丈夫ですか？私はすぐここにいますよ、トーヴィン。転ばせたりしません。"
texts["EP5_DAY10_DAY_END7"] = "君は一度だって転ばせたことはない。そこが大事なんだ。さあ、下がってくれ。もっと。ドアのところまで。"
texts["EP5_DAY10_DAY_END8"] = "左足…右足…下を見ないで、トーヴィン先生、彼女を見て！"
texts["EP5_DAY10_DAY_END9"] = "古い柱時計みたいに、どっしりしとる。ほら、歩いていくぞ。"
texts["EP5_DAY10_DAY_END10"] = "初めて歩く赤ちゃんだって、もっと大騒ぎしないわよ、トーヴィン。でも、これほど勇気のある子はそういないわね。"
texts["EP5_DAY10_DAY_END11"] = "半分だ。このホール、見た目より長いな。誰がこんなに長く造ったんだ？"
texts["EP5_DAY10_DAY_END12"] = "理事会でございます、トーヴィン先生。予算に組み込まれておりました。歩き続けてください。"
texts["EP5_DAY10_DAY_END13"] = "落ち着いて、トーヴィン先生。ゆっくりでいいのです。夜はまだ長いのですから。"
texts["EP5_DAY10_DAY_END14"] = "あと十歩。九。できてますよ。八…"
texts["EP5_DAY10_DAY_END15"] = "私のために数えなくていい、先生。数くらい、まだ自分で数えられる。七、六、五…"
texts["EP5_DAY10_DAY_END16"] = "四、三、二…"
texts["EP5_DAY10_DAY_END17"] = "一！ああ、着いたわ！着いたわよ、あなた！"
texts["EP5_DAY10_DAY_END18"] = "ホールの端から端まで、ぐらつきもせずにだ。私の杖はウェイリンに渡してくれ、メレヴィン。次の頑固じいさんのために。"
texts["EP5_DAY10_DAY_END19"] = "トーヴィン…歩いた。本当に歩いたんですね。"
texts["EP5_DAY10_DAY_END20"] = "兄さん！こっちに来て！いや、僕が行くよ。今夜はもう十分歩いたんだから。"
texts["EP5_DAY10_DAY_END21"] = "念のため言っておくが、私は一度も疑わなかった。間違っていたときのために、少しメモを取っておいただけだ。"
texts["EP5_DAY10_DAY_END22"] = "トーヴィン先生。準備ができたら、一日たりとも早まらずに。あなたの病棟は、あなたを待っています。"
texts["EP5_DAY10_DAY_END23"] = "ありがとうございます、教授。戻りますよ。前よりゆっくりと、そしてメレヴィンが望むより早く。"
texts["EP5_DAY10_DAY_END24"] = "復帰のための書類は、すでにご用意してあります。たったの十一ページです。"
texts["EP5_DAY10_DAY_END25"] = "また問診票！誰か、あの人のペンを隠して。"
texts["EP5_DAY10_DAY_END26"] = "いい日じゃのう。大事なのは、どう転ぶかではない。どう起き上がるかじゃ。"
texts["EP5_DAY10_DAY_END27"] = "さあ、みんなケーキよ。ウェイリン、けがをする前にそのナイフを置きなさい。"
texts["EP5_DAY10_DAY_END28"] = "メレヴィン先生、もうひとつだけ質問いいですか？先生は、ずっとここにいるつもりですか？"
texts["EP5_DAY10_DAY_END29"] = "そのつもりよ、ウェイリン。ある雨の夜、ガソリンを入れにここへ寄って、みんなに出会ったの。"
texts["EP5_DAY10_DAY_END30"] = "給油機のそばで倒れている男を見て、そのまま走り去ることもできたのに、車を止めた。あのとき、彼女は医者だとわかったんだ。"
texts["EP5_DAY10_DAY_END31"] = "やめて、やめてくれよ、もう泣けない、ハンカチが全部なくなっちゃった！"
texts["EP5_DAY10_DAY_END32"] = "私のを使いたまえ。滅菌済みだ。予備を持ち歩いていることは、誰にも言うなよ。"
texts["EP5_DAY10_DAY_END33"] = "では、乾杯を。自分の足で立ったトーヴィン先生に。そして、ここに残ったメレヴィン先生に。"
texts["EP5_DAY10_DAY_END34"] = "トーヴィン先生とメレヴィンに！それから、あの二人に付き合ってきた私たち全員に！"
texts["EP5_DAY10_DAY_END35"] = "ありがとう、メレヴィン。給油所のことも、病棟のことも、廊下の床でのことも。何もかも。"
texts["EP5_DAY10_DAY_END36"] = "ありがとう、トーヴィン。あなたが雨の夜に私を見つけてくれて、私は自分の居場所を見つけました。さあ、ケーキを食べたい人は？"
