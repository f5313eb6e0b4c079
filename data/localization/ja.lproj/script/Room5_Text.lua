texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "あなたがメレヴィン先生ね。助産師のオストランドよ。そのベビーベッドに気をつけて、足首にかみつくから。"
texts["EP5_DAY41_DAY_START2"] = "はじめまして。イルセドから、町の半分の赤ちゃんを取り上げた方だと聞いています。"
texts["EP5_DAY41_DAY_START3"] = "半分どころじゃないわよ、あなた。私も、うちの子二人も、町長さんも、みんなこの人に取り上げてもらったの。"
texts["EP5_DAY41_DAY_START4"] = "いちばん声が大きかったのは町長ね。今でもそう。さて、ベッドは壁ぞい、体重計はドアのそば。"
texts["EP5_DAY41_DAY_START5"] = "皮膚科クリニックのあとだと、すごく穏やかですね。鼻を小さくしてくれなんて、誰にも頼まれないし。"
texts["EP5_DAY41_DAY_START6"] = "穏やかなのは十時まで。そこからお母さんたちが来て、一人残らず質問を抱えてくるわ。"
texts["EP5_DAY41_DAY_START7"] = "トーヴィン先生から何か連絡はあった、あなた？お隣さんがスープを持っていくのも断ってるらしいのよ。"
texts["EP5_DAY41_DAY_START8"] = "メモが一枚だけ。腰、無事。氷、無礼。しっかり働け。トーヴィンにしては長い手紙です。"
texts["EP5_DAY41_DAY_START9"] = "トーヴィンはこの病棟始まって以来の最悪の患者だったわ。ただ見舞いに来ただけだったのに。"
texts["EP5_DAY41_DAY_START10"] = "あの人のことは心配しないの、あなた。心配するなら超音波の機械のほうよ。私より年寄りなんだから。"
texts["EP5_DAY41_DAY_START11"] = "超音波で赤ちゃんが見えるの。ジェルを塗って、プローブを当てて、猫をなでるようにやさしく動かす。"
texts["EP5_DAY41_DAY_START12"] = "それと、隅にあるマットは？職員がお昼寝するためのものですか？"
texts["EP5_DAY41_DAY_START13"] = "あれはヨガ用よ。お母さんたちのための呼吸とストレッチ。私と一緒に、あなたが教えるの。"
texts["EP5_DAY41_DAY_START14"] = "私が？ヨガを教える？膝にだって、やっと手が届くくらいなのに。"
texts["EP5_DAY41_DAY_START15"] = "お母さんたちだって届かないわよ、あなた。それがまさに大事なところなの。"
texts["EP5_DAY41_DAY_START16"] = "ここのお母さんは全員、体重を量って、診察して、話を聞いてもらう。私の病棟では、誰も一人で待たせない。"
texts["EP5_DAY41_DAY_START17"] = "体重を量って、診察して、話を聞いて、一人にしない。覚えました。"
texts["EP5_DAY41_DAY_START18"] = "私は書類を持って受付にいるわね。鳴っちゃいけないものが鳴ったら、大声で呼んで。"
texts["EP5_DAY41_DAY_START19"] = "さあ、最初のお仕事。待合の椅子にヴァラードさん夫婦がいるわ。初めての赤ちゃんで、初めての受診よ。"
texts["EP5_DAY41_DAY_START20"] = "ヴァラードさんの奥さんを体重計へ、それからベッドへ案内して。旦那さんもついてくるから。ぴったりとね。"
texts["EP5_DAY41_DAY_START21"] = "体重計へ、それからベッドへ。それならできます。"
texts["EP5_DAY41_DAY_START22"] = "行ってらっしゃい、あなた。それと、旦那さんに笑いかけてあげて。今にも気絶しそうな顔してるから。"

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "先生、妻がこんなに落ち着いているのって、普通なんですか？僕なんて三月から眠れてないんですよ。"
texts["EP5_DAY41_DAY_START24"] = "まったく普通です。どちらか一人は落ち着いていないと。たいていは、赤ちゃんを抱えているほうなんですよ。"
texts["EP5_DAY41_DAY_START25"] = "この人、子ども部屋のペンキを三回も塗り直したんです。黄色、緑、それからまた黄色。"

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "初日にしては悪くないわ。誰も気絶しなかった。ヴァラードさんの旦那さんでさえね。"
texts["EP5_DAY41_DAY_END2"] = "今夜、トーヴィン先生のところにスープを持っていくわ。喜ぼうが喜ぶまいがね。"
texts["EP5_DAY41_DAY_END3"] = "病棟のみんなが寂しがってるって伝えてください。あ、待って。全部私がちゃんと仕切ってるって伝えてください。"

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "今朝はヴァラードさんの奥さんの初めての検査よ。プローブは先生が持って。私は旦那さんを押さえておくから。"
texts["EP5_DAY42_DAY_START2"] = "ジェルを塗って、プローブを当てて、やさしく…ほら。この小さなちらちらが、心臓の音ですよ。"
texts["EP5_DAY42_DAY_START3"] = "まあ！すごく速い！こんなに速くていいんですか？"
texts["EP5_DAY42_DAY_START4"] = "お母さんのよりは速くて、今の旦那さんのよりは遅いくらい。すべて完璧です。"

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "写真を四十枚も印刷しちゃいました。母なんて、もう冷蔵庫に一枚貼ってますよ。"
texts["EP5_DAY42_DAY_END2"] = "トーヴィン先生、私のスープを全部たいらげたわよ、あなた。そのあとで、にんじんが厚すぎるって言ったの。"

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "マットは出した、お母さんたちも待ってる。今日のクラスは先生が教えるのよ。"
texts["EP5_DAY43_DAY_START2"] = "昨夜練習しました。二回も。ソファから落ちたのは一回だけです。"
texts["EP5_DAY43_DAY_START3"] = "私も後ろのほうで参加するわ。膝が何年も前から、こういうのをやれって言ってるのよ。"
texts["EP5_DAY43_DAY_START4"] = "鼻から吸って、口から吐いて…イルセド、息を止めちゃってますよ。"

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "もう二度と立ち上がれないかも。このままマットに置いてって、子どもたちには、母は勇敢だったって伝えて。"
texts["EP5_DAY43_DAY_END2"] = "教えるとき、話すのが速すぎるわ、先生。赤ちゃんは急がないし、お母さんたちも急がないのよ。"
texts["EP5_DAY43_DAY_END3"] = "もっとゆっくり。了解です。明日は、話す前に息をします。"

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "ノーヴェルさんから新しい問診票が届いたわ。十一ページ、お母さん全員に、検査の前に書いてもらうんですって。"
texts["EP5_DAY44_DAY_START2"] = "十一ページ？半分のお母さんは、六ページ目あたりで産んじゃうわね。"

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "問診票の机が動かなくなったわ！引き出しが、書類を全部入れたまま開かないの！"
texts["EP5_DAY44_DAY_START4"] = "じゃあ私が開けます。オストランド、少しのあいだ、みんなを落ち着かせておいてもらえますか？"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "開いた！折れた書類が一枚、レールに挟まってました。もちろん十一ページ目です。"
texts["EP5_DAY44_DAY_START6"] = "ノーヴェルさんに、あなたの問診票が家具を壊しましたって伝えておくわ。さぞ鼻が高いでしょうね。"

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "慌てなかったわね。いいことよ。どの病棟にも、慌てない人が一人は必要なの。"
texts["EP5_DAY44_DAY_END2"] = "大ニュースよ、あなた！トーヴィン先生、明日戻ってくるって。杖をついてね！"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "みんなでいっせいに見るな。杖だぞ、王冠じゃない。"
texts["EP5_DAY45_DAY_START2"] = "トーヴィン！戻ってきたんですね！戻ってきて大丈夫なんですか？疲れた顔してますよ。"
texts["EP5_DAY45_DAY_START3"] = "氷で滑っただけだよ、メレヴィン。氷とはもう和解した。さて、どこまで進んでる？"
texts["EP5_DAY45_DAY_START4"] = "ここは私の病棟よ、トーヴィン。私が座れと言ったら座る場所。会えてうれしいわ。"
texts["EP5_DAY45_DAY_START5"] = "オストランド。相変わらずここを仕切っているな。私は見ているだけにするよ。静かにな。"

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "今日、四回も座りましたね。数えてましたよ。"
texts["EP5_DAY45_DAY_END2"] = "ペース配分をしているんだ。新しい趣味でね。それと、転ぶことも。"
texts["EP5_DAY45_DAY_END3"] = "口のまわりが土気色よ、先生。あの人から目を離さないで。本人は自分のことなんて気にしないんだから。"

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "郵便よ、あなた！市立病院の判が押された大きな封筒。ずいぶん正式な感じね。"
texts["EP5_DAY46_DAY_START2"] = "私に？私…ありがとう、イルセド。あとで読みます。"
texts["EP5_DAY46_DAY_START3"] = "そっとしておいてやれ、イルセド。メレヴィン、お母さんたちが待ってる。それと、私の膝が椅子を欲しがっている。"

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "トーヴィン、昨日より足を引きずってますよ。その腰、診せてください。"
texts["EP5_DAY46_DAY_END2"] = "腰は大丈夫だ。傷ついたのはプライドのほうさ。帰りなさい、メレヴィン。少し眠るんだ。"
texts["EP5_DAY46_DAY_END3"] = "市立病院の研究医のポスト…私を欲しいって。どう返事しよう？あの人に、どう伝えればいいの？"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "検査は私がやる。そんな目で見るな、プローブくらい座ったままでも持てる。"
texts["EP5_DAY47_DAY_START2"] = "なら座って。ちゃんとね。ベッドの端じゃなくて、椅子に。"

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "消毒台が壊れちゃった！またあのひどい音を立ててるわ！"
texts["EP5_DAY47_DAY_START4"] = "その椅子から動かないでください、トーヴィン。私が直します。オストランド、病棟をお願いできますか？"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "直りました。ホースがゆるんでただけ。トーヴィン？息が上がってますよ、見ていただけなのに。"
texts["EP5_DAY47_DAY_START6"] = "君の働きぶりは、見ているだけで疲れるんだ。お母さんたちのところへ戻りなさい、先生。"

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "立ち上がったとき、顔が真っ青でしたよ、トーヴィン。腰のせいじゃないんでしょう？"
texts["EP5_DAY47_DAY_END2"] = "腰のせいだ。それと階段と、冬のせいだな。おやすみ、先生。"

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "先生！妻が、もうすぐだって！もうすぐなんですか？そんなはずない、荷物がまだ家にあるのに！"
texts["EP5_DAY48_DAY_START2"] = "息をして、ヴァラードさん。鼻から吸って。奥さんに必要なものは、全部ここにそろってますから。"
texts["EP5_DAY48_DAY_START3"] = "奥さん、一緒に来て。先生もこっちよ。トーヴィン、病棟をお願い。"

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "さあ、始めるわよ。温かいタオルを、先生。それと、しっかりした手がひと組。あなたの手よ。"
texts["EP5_DAY48_DAY_START5"] = "無理！無理…いいえ、できる。あの人に、声に出して数えるのをやめさせて！"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "ほら、出てきた。女の子よ。指が十本、足の指も十本、それにラッパみたいな肺。"
texts["EP5_DAY48_DAY_START7"] = "この子…この子、完璧だ。ちょっと床に座らせてもらいます。"

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "ありがとうございました、先生。ずっと手を握っていてくださって。ぺちゃんこになるくらい握っちゃったかも。"
texts["EP5_DAY48_DAY_END2"] = "初めてのお産だな、メレヴィン。私の初めてのときより、ずっとうまくやった。私は気絶したからな。"
texts["EP5_DAY48_DAY_END3"] = "気絶した？そんなこと、一度も聞いてませんよ！"
texts["EP5_DAY48_DAY_END4"] = "オストランドが受け止めてくれた。ハスケルには言うなよ。"

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "今日は家に帰ります！チャイルドシートを二回取りつけました。それから、正しい向きにもう一回。"
texts["EP5_DAY49_DAY_START2"] = "先生にお礼がしたくて。この子にミドルネームをつけたんです。先生のお名前を。"
texts["EP5_DAY49_DAY_START3"] = "私の？まあ…なんて言えばいいのか。かわいそうに、こんなに小さいのに、ずいぶん長い名前になっちゃうわね。"

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "トーヴィン、さっきから胸をさすってますね。ちゃんと診てもらうって約束してください。"
texts["EP5_DAY49_DAY_END2"] = "食堂のシチューのせいだ。一晩眠れば治るさ。帰りなさい、先生。"
texts["EP5_DAY49_DAY_END3"] = "研究医のこと、みんなに話さなきゃ。全員に、明日。怖気づく前に。"

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "来たな。みんなをここに呼んだのは君だろう、メレヴィン。ハスケルまで早起きしてきたぞ。"
texts["EP5_DAY50_DAY_START2"] = "来てくださってありがとうございます。お話ししたいことがあって、みなさんに一度に聞いてほしかったんです。"
texts["EP5_DAY50_DAY_START3"] = "市立病院から、研究医のポストをいただきました。二年間、心臓病の専門病棟で。"
texts["EP5_DAY50_DAY_START4"] = "まだ「はい」とは言っていません。でも「いいえ」とも言っていないんです。黙っていて、ごめんなさい。"
texts["EP5_DAY50_DAY_START5"] = "ごめんなさい？行かないなんて正気じゃないぞ、メレヴィン。あれは誰にでも声がかかるものじゃない。向こうは見る目がある。"
texts["EP5_DAY50_DAY_START6"] = "ペスケル…今のって、あなたが私に言ってくれた中で、いちばん優しい言葉かもしれません。"
texts["EP5_DAY50_DAY_START7"] = "返事の期限は週末までです。まず、私の口からみなさんに伝えたかったんです。"
texts["EP5_DAY50_DAY_START8"] = "正直に話してくれてありがとう、メレヴィン先生。勤務のあとで話しましょう。さあ、皆さん、仕事に。"

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "話したのね。よかった。秘密は重いもの。私の病棟では、両手を空けておいてもらわないと。"
texts["EP5_DAY50_DAY_START10"] = "市立病院の話はあとにしましょう。今日のお母さんたちには、研究医のポストなんて関係ないもの。"

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "先に行ってくれ、メレヴィン。コートを取ってくる。今夜はハスケルが家まで送ってくれるんだ。"
texts["EP5_DAY50_DAY_END2"] = "メレヴィン！早く来て！トーヴィン先生が廊下で倒れて、起き上がらないの！"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "メレヴィン！兄さんがいきなり倒れたんだ！さっきまで僕のマフラーを笑ってたのに、次の瞬間には…"
texts["EP5_DAY50_DAY_END4"] = "お願いだよ、兄さん、目を開けて。僕が一度も口げんかに勝たないうちに、逝っちゃだめだ。"
texts["EP5_DAY50_DAY_END5"] = "氷に気をつけろ…メレヴィン…気をつけ…"
texts["EP5_DAY50_DAY_END6"] = "息をしてる！僕たちを見てる！泣いてなんかいないよ、病院の石けんが目にしみただけさ。"
texts["EP5_DAY50_DAY_END7"] = "最初は給油機のそばの運転手、今度は私か。君はこういうのが癖になっているな、メレヴィン。"

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "来たわ！そっと、そっと座らせて。オブレック、椅子を！"
texts["EP5_DAY50_DAY_END9"] = "みなさん、ここで私たちを待っていてくれたなんて…思ってもみませんでした。"
texts["EP5_DAY50_DAY_END10"] = "そんな目で見るのはやめてくれ。心臓病棟の話では、私は助かるそうだ。主に頑固さのおかげでな。"
texts["EP5_DAY50_DAY_END11"] = "あなたを失ったかと思いました、トーヴィン。あなたが回し方を教えてくれた病棟の床の上で。"
texts["EP5_DAY50_DAY_END12"] = "みんなそう思ったさ。今夜は三人の胸を借りて泣いたよ。そのうち一人はノーヴェルさんだ。"
texts["EP5_DAY50_DAY_END13"] = "患者の検査結果。頑固、働きすぎ、そして研修医を選ぶ運には、実に恵まれている。"
texts["EP5_DAY50_DAY_END14"] = "それに、体力が戻ったら、リハビリホールで僕が預かります！運動メニューはもう考えてあるんです！"
texts["EP5_DAY50_DAY_END15"] = "わしは四十年、ここでワゴンを押してきた。病院は人でできておるんじゃよ、先生。そしてあんたは、わしらの一人じゃ。"
texts["EP5_DAY50_DAY_END16"] = "そこで、書類上の件がひとつございます。メレヴィン先生、理事会はあなたに正規の職をご用意しました。"
texts["EP5_DAY50_DAY_END17"] = "正規の職…今週はずっと市立病院のことを考えていました。それに、このロビーと、みなさんのことも。"
texts["EP5_DAY50_DAY_END18"] = "選ぶのはあなたです、メレヴィン先生。どちらを選んでも、あなたは来たときより私たちをよくしてくれました。"
texts["EP5_DAY50_DAY_END19"] = "行きたいなら行けばいい。だが残るなら、誰かが私にウェイリンの運動をさせなきゃならないな。"
texts["EP5_DAY50_DAY_END20"] = "じゃあ、残ります。市立病院はほかの医者を見つけるでしょう。私の居場所は、ここなんです。"
texts["EP5_DAY50_DAY_END21"] = "まあ、あなた！こっちにいらっしゃい！わかってたわ。食堂のみんなに、そうなるって言ってたのよ。"
texts["EP5_DAY50_DAY_END22"] = "ならば正気じゃないな。まったく正気じゃない。けっこう。私の棚も、ようやく君に慣れてきたところだ。"
texts["EP5_DAY50_DAY_END23"] = "いい選択じゃ。親父がよく言っておった。いい木は、植えられた場所でいちばんよく育つ、とな。"
texts["EP5_DAY50_DAY_END24"] = "これはお祝いしなきゃ！僕がケーキを持ってくるよ。兄さんは小さいひと切れね。"
texts["EP5_DAY50_DAY_END25"] = "職員としてあなたを歓迎します、メレヴィン先生。今度こそ、正式に。"
texts["EP5_DAY50_DAY_END26"] = "残ってくれてありがとう、メレヴィン。それと、もうひとつのことも。心臓のことだ。"
texts["EP5_DAY50_DAY_END27"] = "いつでもどうぞ、トーヴィン。さあ、みなさん…仕事に！"
