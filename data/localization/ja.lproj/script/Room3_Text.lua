texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "さあ着いた、小児病棟だ。ここの医者は二人ともインフルエンザで、ベッドは全部埋まっている。"
texts["EP3_DAY1_DAY_START2"] = "全部ですか？トーヴィン、私、自分の肘より背の低い患者さんなんて診たことありません。"
texts["EP3_DAY1_DAY_START3"] = "子どもは本当のことを言ってくれる患者というだけだ。大声で、たいていは朝ごはんの前にな。"
texts["EP3_DAY1_DAY_START4"] = "朝ごはん前の、大声の本当のこと。よし。私ならできる。たぶん。"

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "おはよう、あなた！ばんそうこうは左、ピンセットは右。それと、四番と五番のベッドには気をつけてね。"
texts["EP3_DAY1_DAY_START6"] = "どうしてですか？四番と五番には何が？"
texts["EP3_DAY1_DAY_START7"] = "ぼくたち！同じ日に、同じ木から落ちたんだ。"
texts["EP3_DAY1_DAY_START8"] = "ぼくが先に落ちて、その上にこいつが落ちてきたの。だから腕がおそろいなんだ。"
texts["EP3_DAY1_DAY_START9"] = "二人とも、もう跳ねないの。あら、聞いて。病棟じゅうのナースコールがいっせいに鳴ってる！"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "病棟のナースコールが全部、いっせいに！ここって、いつもこうなんですか？"
texts["EP3_DAY1_DAY_START11"] = "誰かさんがトイレの帰りに、全部押して回ったときだけよ。"
texts["EP3_DAY1_DAY_START12"] = "ぼくたちじゃないよ。こいつだよ。"
texts["EP3_DAY1_DAY_START13"] = "アライグマだよ！アライグマがいて、そいつが鳴らしたんだ。ほんとだよ。"
texts["EP3_DAY1_DAY_START14"] = "アライグマね。なるほど。患者さんの名簿に加えておくわ。"

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "まだ立っているようだな。ちびさんたちの中での初日はどうだった？"
texts["EP3_DAY1_DAY_END2"] = "ばんそうこう四十枚、とげ六本。それに、男の子たちにしか見えないアライグマが一匹。"
texts["EP3_DAY1_DAY_END3"] = "アライグマ？イルセドに話してみろ、夕食までには病院じゅうに知れ渡るぞ。"
texts["EP3_DAY1_DAY_END4"] = "先生？あしたも来てくれる？新しい先生って、みんな二度と来ないんだもん。"
texts["EP3_DAY1_DAY_END5"] = "あしたの朝いちばんに来るわ、ピッラ。約束する。"
texts["EP3_DAY1_DAY_END6"] = "なら帰って寝なさい。子どもとの約束ほど、守らなきゃならない約束はないぞ。"

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "来てくれた！ウサギさんに、先生は来るよって言ったのに、信じてくれなかったんだよ。"
texts["EP3_DAY2_DAY_START5"] = "おはよう、ウサギさん。あなたのご主人の脚、今日の具合はどう？"
texts["EP3_DAY2_DAY_START6"] = "ギプスの中がかゆいの、ちょうど手が届かないところ。世界でいちばんひどいことだよ。"
texts["EP3_DAY2_DAY_START7"] = "かゆいのはよくないんでしょうか、先生？いろんな意味があると読んだもので。"
texts["EP3_DAY2_DAY_START8"] = "骨がくっついてきているしるしです。とても迷惑な形でやってくる、いい知らせなんですよ。"

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "ピッラのお父さんに、今日は十一回も質問されました。指で数えたんです。"
texts["EP3_DAY2_DAY_END2"] = "私は十四回よ。勝ってるみたいね。"
texts["EP3_DAY2_DAY_END3"] = "やさしくしてあげてね、あなた。奥さんが遠くで働いてて、一人でなんとかやってるのよ。"
texts["EP3_DAY2_DAY_END4"] = "じゃあ明日は十五回質問してもらいます。全部に答えますから。"

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "メレヴィン、夜のうちに四番のベッドが崩れたの。床にぺちゃんこよ、パンケーキみたいに。"
texts["EP3_DAY3_DAY_START2"] = "ベッドって、ひとりでに崩れたりしませんよね？"
texts["EP3_DAY3_DAY_START3"] = "トランポリンとして使えるか確かめたりすれば、崩れるのよ。"
texts["EP3_DAY3_DAY_START4"] = "使えなかったよ。確かめたもん。新しいのもらえる？"
texts["EP3_DAY3_DAY_START5"] = "新しいベッドはなし。これを直すあいだ、そこの椅子に座ってて。跳ねるのは禁止よ。"

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "はい、できた。新品同様のベッドが一台。ねじが一本余っただけ。"
texts["EP3_DAY3_DAY_START7"] = "そのねじは取っておきなされ、先生。ポケットに予備のねじが一本あれば、床で一晩明かさずに済むもんじゃ。"

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "先生、ベッドのこと、本当にごめんなさい。去年の夏には家でも二台壊したんです。物置小屋もひとつ。"
texts["EP3_DAY3_DAY_END2"] = "退屈してるだけですよ。退屈した男の子には、何でもトランポリンに見えるんです。"
texts["EP3_DAY3_DAY_END3"] = "いつ家に連れて帰れますか？おばあちゃんが、二人におそろいのセーターを編んだんです。"
texts["EP3_DAY3_DAY_END4"] = "来週です。腕が順調に治って、家具が無事に生き延びればですけど。"
texts["EP3_DAY3_DAY_END5"] = "ベッド、家に持って帰っていい？もうちょっとでまた跳ねられるようになるんだ。"

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "イルセド、おもちゃ棚のビスケットに手を出したのは誰ですか？そこらじゅう、くずだらけです。"
texts["EP3_DAY4_DAY_START2"] = "私じゃないわよ、あなた。男の子たちは、またあのアライグマだって言い張ってるけど。"

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "待って。今、しましまのしっぽの何かが、七番のベッドの下に駆け込んだ。"
texts["EP3_DAY4_DAY_START4"] = "言ったでしょ！言ったでしょ！誰もぼくたちのこと信じてくれないんだから！"
texts["EP3_DAY4_DAY_START5"] = "あいつ、チョコのビスケットがいちばん好きなんだ。ぼくたちがえさをあげてたの。"
texts["EP3_DAY4_DAY_START6"] = "えさをあげてた？お客さんには外へお帰りいただいて、それから二人とはゆっくりお話しします。"

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "しましまのお友だちは、洗濯室の窓から入ってきておった。掛け金は直しておきましたぞ。"
texts["EP3_DAY4_DAY_END2"] = "ありがとう、オブレック。あの子たちに謝らないと。ずっと本当のことを言ってたんですね。"
texts["EP3_DAY4_DAY_END3"] = "子どもはたいてい本当のことを言うもんじゃよ、先生。目を離しちゃならんのは、大人のほうじゃ。"

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "メレヴィン、早く来て！弟くんが、頭のてっぺんから足の先まで赤い発疹だらけなの！"
texts["EP3_DAY5_DAY_START2"] = "熱は？咳は？目の痛みは？全部話してください、ゆっくりでいいですから。"
texts["EP3_DAY5_DAY_START3"] = "熱はなさそうだったわ。でも発疹が、あなた、何十個もあるのよ！はしかだったらどうしよう？"
texts["EP3_DAY5_DAY_START4"] = "だったら慎重に。五番のベッドのまわりに衝立を立てて、マスクをつけて、綿棒の検体を検査室へ。"
texts["EP3_DAY5_DAY_START5"] = "イルセドから二分で四回も電話が来たので、自分で来た。その綿棒をよこしたまえ。"

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "検体は陰性、はしかではない。それとメレヴィン、あの発疹は赤いフェルトペンだ。"
texts["EP3_DAY5_DAY_END2"] = "具合が悪そうに見えたら、プリンをもっともらえるか試したかったんだ。"
texts["EP3_DAY5_DAY_END3"] = "フェルトペンのために、病棟の半分にマスクをさせちゃったなんて！まだ心臓が太鼓みたいにどきどきしてるわ。"
texts["EP3_DAY5_DAY_END4"] = "本物の騒ぎより、空騒ぎのほうがずっといいわ。でもこれからは、二人とも絵は紙に描くこと。"

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "悪い知らせよ、あなた。パーティーの手品師さんから電話があったの。丘の道で雪に閉じこめられてるって。"
texts["EP3_DAY6_DAY_START2"] = "でも子どもたち、一週間ずっとその話ばかりしてたんですよ。ピッラなんて、手品師さんにカードまで作ったのに。"
texts["EP3_DAY6_DAY_START3"] = "手品師さん、もう来た？びっくりした顔の練習、ずっとしてたんだよ。"

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "ここのパーティーには手品師が必要だと聞いた。私は手品師ではない。化学者だ。"
texts["EP3_DAY6_DAY_START5"] = "よく見ていたまえ。一滴で、水が青くなる。次に緑。それから桃色。"
texts["EP3_DAY6_DAY_START6"] = "魔法だ！もう一回やって！ずっとやってて！"
texts["EP3_DAY6_DAY_START7"] = "これは化学だ。まあいい。今夜だけは、魔法ということにしておこう。"

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "すばらしかったですよ、ペスケル。ピッラが、偉大なるペスケルに毎週来てほしいって。"
texts["EP3_DAY6_DAY_END2"] = "このことを検査室の誰かに一言でも話してみたまえ。君の検体がひと月行方不明になるぞ。"
texts["EP3_DAY6_DAY_END3"] = "秘密は守ります。私と、子どもたち三十人と、そのご両親と、イルセドで。"
texts["EP3_DAY6_DAY_END4"] = "またね、偉大なるペスケル！今度は桃色のやつ持ってきてね！"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "今夜は夜勤よ、あなた。雷の予報が出てるから、誰も一睡もできないでしょうね。"
texts["EP3_DAY7_DAY_START2"] = "水筒にお茶と、寝る前のお話の本を持ってきました。何が来ても大丈夫です。"

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "先生？雷でウサギさんが起きちゃって、眠れなくなっちゃったの。"
texts["EP3_DAY7_DAY_START4"] = "じゃあ、ウサギさんに本当のお話をしてあげる。むかしむかし、雨の夜に、ガソリンスタンドで一人の男の人が倒れて…"
texts["EP3_DAY7_DAY_START5"] = "…ガソリンを入れに寄った女の子が、疲れた年寄りの医者を手伝って、その人を中へ運んだんだ。"
texts["EP3_DAY7_DAY_START6"] = "トーヴィン！朝の三時ですよ。六時に帰ったはずでしょう。"
texts["EP3_DAY7_DAY_START7"] = "帰ったさ。家が静かすぎてね。三人分のココアと、ウサギを一匹持ってきた。"

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "雨の中の男の人は、よくなったの？"
texts["EP3_DAY7_DAY_END2"] = "よくなったよ。それに、その人を助けた女の子は、今は病院で働いているんだ。"
texts["EP3_DAY7_DAY_END3"] = "おやすみ、ピッラ。トーヴィン、帰ってください。今度こそ、ちゃんと。"
texts["EP3_DAY7_DAY_END4"] = "はい、先生。ココアを飲んだらすぐに。"

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "今日はギプスが取れる日ですよね？一睡もできませんでした。質問を書き出してきたんです。"
texts["EP3_DAY8_DAY_START2"] = "痛むんでしょうか？脚は細くなってますか？自転車には乗れますか？四番目も自転車の質問です。"
texts["EP3_DAY8_DAY_START3"] = "パパ、ウサギさんの前で恥ずかしいよ。"

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "痛みはありません。しばらくは細く見えますが、自転車は大丈夫。数週間したらね。"
texts["EP3_DAY8_DAY_START5"] = "気をつけて、いい子だ。一歩だけ、一歩だけでいい。メレヴィン先生の手を握って。"
texts["EP3_DAY8_DAY_START6"] = "見て、歩けてる！ウサギさんには誰も言わないでね。びっくりさせたいの。"

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "先生、どうお礼を言えばいいのか。それに、質問ばかりしてすみませんでした。"
texts["EP3_DAY8_DAY_END2"] = "質問して謝ることなんてありません。娘さんを愛しているから聞くんです。それがお父さんの仕事ですよ。"
texts["EP3_DAY8_DAY_END3"] = "それに、やめたりしたら承知しないわよ。私が会うお父さんの半分は、一つも質問しないんだから。"

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "いよいよ今日ですね、先生。おばあちゃんが、おそろいのセーターを持って車で待ってます。"
texts["EP3_DAY9_DAY_START2"] = "先生に絵を描いたよ。これが先生で、これがアライグマで、これがベッド。"
texts["EP3_DAY9_DAY_START3"] = "それと、言わなきゃいけないことがあるんだ。ナースコールを全部押したの、ぼくたちなんだ。一個残らず。"
texts["EP3_DAY9_DAY_START4"] = "やっぱり！話してくれてありがとう。勇気がいったでしょう。"

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "先生！しましまのお友だちが、洗濯かごの中で寝ておる。洗いたてのタオルの上でな。"
texts["EP3_DAY9_DAY_START6"] = "いじめないであげて！公園の池のそばに放してあげられないかな？"
texts["EP3_DAY9_DAY_START7"] = "いじめる？あいつは町でいちばん栄養のいい動物じゃよ。わしが自分で連れていきましょう。"

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "さよなら、メレヴィン先生！アライグマにも、ぼくたちからさよならって言っておいて！"
texts["EP3_DAY9_DAY_END2"] = "また別の木から落ちたら、戻ってきてもいい？"
texts["EP3_DAY9_DAY_END3"] = "もう木から落ちたりしません。先生、何から何まで、ありがとうございました。"
texts["EP3_DAY9_DAY_END4"] = "いつでも遊びに来てね。ただし、もう腕は折らないでね。お願いだから。"

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "メレヴィン先生。この病棟の医師たちが、明日病気休暇から戻ります。"
texts["EP3_DAY10_DAY_START2"] = "もうですか？あ、いえ、すばらしい知らせです。明日。そうですか。"
texts["EP3_DAY10_DAY_START3"] = "病棟からは、あなたがよく働き、落ち着いていたと報告を受けています。はしかの騒ぎのときでさえ。"
texts["EP3_DAY10_DAY_START4"] = "フェルトペンのはしかです、教授。それで覚えられるのは、できれば遠慮したいです。"
texts["EP3_DAY10_DAY_START5"] = "覚えられるのは、それ以外のことです。最後の勤務をしっかり。さあ、仕事に。"

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "パパがね、わたしも今日おうちに帰れるって。先生、うちにお茶しに来てくれる？"
texts["EP3_DAY10_DAY_START7"] = "パパがいいって言ったらね。きっと質問のリストを用意して待ってるわ。"
texts["EP3_DAY10_DAY_START8"] = "ウサギさんが、先生と一緒にいたいって。先生には、お世話してくれる人が必要なんだって。"
texts["EP3_DAY10_DAY_START9"] = "ウサギさんはあなたのものよ、ピッラ。あなたのお世話をしてって伝えて。私はなんとかやっていくから。"

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "帰る前に。子どもたちがあなたにカードを作ったのよ。全員が名前を書いたの。二回書いた子もいるわ。"
texts["EP3_DAY10_DAY_END2"] = "アライグマの話を信じてくれたメレヴィン先生へ、だって。ああ、泣いちゃいそう。"
texts["EP3_DAY10_DAY_END3"] = "カードの上で泣くなよ、それ一枚きりなんだから。戻ってくる準備はいいか、メレヴィン？"
texts["EP3_DAY10_DAY_END4"] = "大人のところへ？大人は文句が多くて、窓にお絵かきはしてくれないんですよね。"
texts["EP3_DAY10_DAY_END5"] = "この病棟の先生たちが言うには、君のおかげで、座っている以外にすることが何も残っていないそうだ。よくやったな。"
texts["EP3_DAY10_DAY_END6"] = "先生、待って！ウサギさんがさよならって。ちょっとさみしいけど、がんばってるんだよ。"
texts["EP3_DAY10_DAY_END7"] = "私もがんばってるって伝えてね。それと、二人とも木登りは禁止よ。"
texts["EP3_DAY10_DAY_END8"] = "行くぞ、メレヴィン。病院のみんなが待っている。私の夕食もな。"
texts["EP3_DAY10_DAY_END9"] = "さよなら、小児病棟。アライグマを信じることを教えてくれて、ありがとう。"
