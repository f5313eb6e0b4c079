texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "おーい！誰かいないか？こっちだ、手を貸してくれ！"
texts["INTRO_SCENE_START2"] = "そこの車の人！エンジンを切って、急いで来てくれ！"
texts["INTRO_SCENE_START3"] = "助かった。病院の医師、トーヴィンだ。この人が給油機のそばで倒れたんだ。"
texts["INTRO_SCENE_START4"] = "メレヴィンです。ガソリンを入れに寄っただけですけど、私も医者なんです。なりたてですが。何をすればいいですか？"
texts["INTRO_SCENE_START5"] = "医者か！なら、あそこの縁石のそばにある私の鞄を取ってきてくれ。急いで、水たまりに気をつけて！"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "ああっ、留め金が外れちゃった！中身が全部、雨の中に散らばってます。"
texts["INTRO_SCENE_START8"] = "散らかったのは気にしなくていい。私が言うものを、一つずつ持ってきてくれ。"
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "これで全部だ。脈は落ち着いたが、体が芯まで冷え切っている。"
texts["INTRO_SCENE_START10"] = "この雨の中に寝かせておくわけにはいきませんね。"
texts["INTRO_SCENE_START11"] = "ああ。店の中は暖かいし、救急車もこっちに向かっている。中まで運ぼう。"
texts["INTRO_SCENE_START12"] = "どうすればいいか、教えてください。"
texts["INTRO_SCENE_START13"] = "君は脚を、私は肩を持つ。曲げるのは腰じゃない、膝だ。"
texts["INTRO_SCENE_START14"] = "私が「持ち上げろ！」と言ったら、二人一緒に立ち上がる。それより先に動いちゃだめだ。"
texts["INTRO_SCENE_START15"] = "三…"
texts["INTRO_SCENE_START16"] = "二…"
texts["INTRO_SCENE_START17"] = "一…"
texts["INTRO_SCENE_START18"] = "持ち上げろ！"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "持ちました！見た目より重いですね。"
texts["INTRO_SCENE_START20"] = "落ち着いて。小さな歩幅で、店のドアのほうへ。"
texts["INTRO_SCENE_START21"] = "ドアが閉まっているのに、両手がふさがっている。合図は君に任せた。「押して！」で、肩からドアに寄りかかるんだ。"
texts["INTRO_SCENE_START22"] = "押して！"
texts["INTRO_SCENE_START23"] = "入れたぞ。ベンチにそっと下ろそう。ほら、気がつき始めた。"
texts["INTRO_SCENE_START24"] = "手の震えがまだ止まりません。いつもこんな感じなんですか？"
texts["INTRO_SCENE_START25"] = "いい夜に限ってね。君は冷静だったよ、メレヴィン。うちにはそういう医者が必要なんだ。"
texts["INTRO_SCENE_START26"] = "トーヴィン先生、もしかして、私を仕事に誘ってくださってます？"
texts["INTRO_SCENE_START27"] = "研究病棟、明日の九時だ。まずは一晩、よく考えてみてくれ。"
texts["INTRO_SCENE_START28"] = "一晩考えます。でも九時には、お茶の用意をしておいてくださいね。"

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "メレヴィン！来てくれたか。しかも、もう白衣まで着ているじゃないか。"
texts["INTRO_LEVEL1_START2"] = "昨夜はありがとうございました、トーヴィン先生。お返事は「はい」です。まだ私でよければ、ですけど。"
texts["INTRO_LEVEL1_START3"] = "夜明けにイサルト教授には話しておいた。あの運転手も、軽い風邪だけで家に帰ったよ。"
texts["INTRO_LEVEL1_START4"] = "さて。研究病棟での初日、準備はいいか？"
texts["INTRO_LEVEL1_START5"] = "よし。今日から一か月、君の試用期間だ。看護師長のイルセドが、君が困らないように見ていてくれる。"
texts["INTRO_LEVEL1_START6"] = "こっちだ。ロビーにだまされるなよ、ここはこの建物でいちばん静かな場所なんだ。"

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "ここが研究病棟だ。診察台が四つに寝台が二つ、そして時間はいつも足りない。"
texts["EP1_DAY1_DAY_START2"] = "みんな、私が何でもわかってるみたいな目で見てくるんです。"
texts["EP1_DAY1_DAY_START3"] = "見させておけばいい。患者に挨拶して、カルテを読んで、カルテのとおりの場所へ案内するんだ。"
texts["EP1_DAY1_DAY_START4"] = "あなたが新しい先生ね！看護師長のイルセドよ。お茶は十時、うわさ話は一日中。"
texts["EP1_DAY1_DAY_START5"] = "メレヴィンです。よろしくお願いします。お茶は今いただいて、うわさ話はまた後で。"
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "ねえ、あなた。来たときより悪くなって帰った人は一人もいないわ。私に言わせれば、立派な初日よ。"
texts["EP1_DAY1_DAY_END2"] = "手首をくじいた男性を、お昼寝用の寝台に案内しちゃいました。二回も。"
texts["EP1_DAY1_DAY_END3"] = "おかげで彼は今週いちばんよく休めたさ。次は診察台に案内してやってくれ。"
texts["EP1_DAY1_DAY_END4"] = "了解です、トーヴィン先生。手首は診察台、お昼寝は寝台。"
texts["EP1_DAY1_DAY_END5"] = "帰りなさい、メレヴィン。よく眠るんだ。明日も七時に開けるぞ。"

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "聞いた？トーヴィン先生、また自分の部屋に泊まったんですって。今月もう三回目よ。"
texts["EP1_DAY2_DAY_START2"] = "帰るお家はないんですか？"
texts["EP1_DAY2_DAY_START3"] = "アパートと猫とやかんがあるって話よ。でも、そのどれよりも私たちと顔を合わせてるの。"
texts["EP1_DAY2_DAY_START4"] = "私の私生活の話が済んだなら、待合室が満員だぞ。"
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "今日、カルテを二枚取り違えました。ゴスウィンさんが、危うくウルヴェインさんの包帯を巻かれるところでした。"
texts["EP1_DAY2_DAY_END2"] = "大事なのは「危うく」のほうだ。それで、どうした？"
texts["EP1_DAY2_DAY_END3"] = "両方の名前を二回読んで、お二人に謝りました。ゴスウィンさんは笑ってくれました。"
texts["EP1_DAY2_DAY_END4"] = "なら、この病棟の第一の決まりはもう覚えたな。名前は二度読み、治療は一度。"

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "予備のビスケットを隠して！ノーヴェルさんが、クリップボードを持って見回りに来るわ。"
texts["EP1_DAY3_DAY_START2"] = "おはようございます。メレヴィン先生ですな？事務長のノーヴェルです。病床と予算と書類を預かっております。"
texts["EP1_DAY3_DAY_START3"] = "おはようございます、ノーヴェルさん。私、もう何か書き間違えてしまいましたか？"
texts["EP1_DAY3_DAY_START4"] = "今のところは、まだ。ですが、あなたの試用期間は十日目で終わります。その日の勤務は、私がこの目で見届けましょう。"
texts["EP1_DAY3_DAY_START5"] = "気にするな。あの人はクリップまで数えるが、おかげでクリップが足りなくなったことは一度もない。"
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "十日で自分を証明しなきゃ。あの人、いったい何を見るんでしょう？"
texts["EP1_DAY3_DAY_END2"] = "診た患者の数、患者の笑顔、それに鉛筆じゃなくインクで書いた書類。主に書類だな。"
texts["EP1_DAY3_DAY_END3"] = "見た目よりずっと優しい人よ、あなた。去年の春、看護師の送別会で泣いてたもの。"
texts["EP1_DAY3_DAY_END4"] = "じゃあ、ちゃんとしたインクのペンを買います。二本。"

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "忙しい朝だ。テッサリーさんがまた来ている。うちの待合室について、ご意見がおありだそうだ。"
texts["EP1_DAY4_DAY_START2"] = "お嬢さん、あの看板には「患者さまの休憩室」とありますけどね。あそこで休憩できている患者なんて、一人もいませんよ。"
texts["EP1_DAY4_DAY_START3"] = "看板屋さんに伝えておきます、テッサリーさん。それで、その咳のことなんですけど…"
texts["EP1_DAY4_DAY_START4"] = "咳ではありませんよ、先生。三週間続いている、ただの咳払いです。"
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "テッサリーさんに金の星をもらいました。本物の金の星シールです、ハンドバッグから出して。"
texts["EP1_DAY4_DAY_END2"] = "あの人、学校でトーヴィン先生の先生だったのよ。今でも先生、あの人が入ってくると背筋が伸びるの。"
texts["EP1_DAY4_DAY_END3"] = "遅刻して居残りをさせられた。それ以来、一度も遅刻していない。"

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "トーヴィン先生、そのネクタイ、昨日と同じですよね。そもそもお家に帰りました？"
texts["EP1_DAY5_DAY_START2"] = "駐車場まではたどり着いた。そこで夜間病棟から呼び出されてね。質問じゃなく、コーヒーを頼む。"
texts["EP1_DAY5_DAY_START3"] = "先生の部屋に毛布を置いておいたわ。きっと、見なかったふりをするでしょうけどね。"
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "今日は一時間、君ひとりで診察台を回したな。私は見ていただけだ。"
texts["EP1_DAY5_DAY_END2"] = "先生は窓際の椅子で寝てましたよ。脈を二回測りました。"
texts["EP1_DAY5_DAY_END3"] = "目を休めていただけだ。医者の目は、足よりも休息が必要なものでね。"
texts["EP1_DAY5_DAY_END4"] = "じゃあ今夜は、お家で休ませてあげてください。医師の指示です。新米医師からの、ですけど。"

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "今日のうわさ。トーヴィン先生には、役者さんの鼻を直してる弟さんがいるんですって。"
texts["EP1_DAY6_DAY_START2"] = "本当ですか？ご家族のこと、一言も聞いたことがないです。"
texts["EP1_DAY6_DAY_START3"] = "弟が二人分しゃべるからだ。患者が待ってるぞ、先生。さあ。"
texts["EP1_DAY6_DAY_START4"] = "今のは「そうだ」って意味よ、あなた。本当のときだけ、あんなに赤くなるの。"
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "ゴスウィンさんが、牛のところへ帰りたいそうです。もう一晩だけ、と言っておきました。"
texts["EP1_DAY6_DAY_END2"] = "もう一晩だと！うちの牛どもが、わしの顔を忘れちまうよ。"
texts["EP1_DAY6_DAY_END3"] = "牛は待ってくれる。血圧は待ってくれない。いい判断だった、メレヴィン。"
texts["EP1_DAY6_DAY_END4"] = "そう言ってもらえたの、初めてです。"

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "今日は検体の日だ。検査室は、昼までに試験管を全部遠心して、ラベルを貼っておいてほしいそうだ。"
texts["EP1_DAY7_DAY_START2"] = "どの試験管もラベルを二回確かめました。名前、日付、ベッド。私、成長してますよね。"
texts["EP1_DAY7_DAY_START3"] = "遠心分離機に気をつけてね、あなた。今週ずっと、年寄りの犬みたいにうなってるのよ。"
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "ほら、聞いて！止まっちゃった、検体が六本も入ったままよ！"
texts["EP1_DAY7_DAY_START5"] = "ふたを開けて、ベルトを確かめて、また回してくれ。新しいのが届くまで、患者は待ってくれない。"
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "ベルトのゆるみと、ビスケットの包み紙でした。ドライバーをこんなに誇らしく思ったのは初めてです。"
texts["EP1_DAY7_DAY_END2"] = "この病棟では、修理も仕事の半分だ。残りの半分まで予算が回ってきたためしはない。"
texts["EP1_DAY7_DAY_END3"] = "ノーヴェルさんに聞かれないようにね。ボイラーの修理まで押しつけられちゃうわよ。"
texts["EP1_DAY7_DAY_END4"] = "報告書にインクでサインしてくれるなら、やりますけど。"

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "ミル通りのパン屋さんが、病棟のみんなにロールパンを持ってきてくれたの。ブラモさん、ほんとにいい人。"
texts["EP1_DAY8_DAY_START2"] = "先週、店でめまいを起こしたそうだ。検査を受けに来るよう頼んでおいた。"
texts["EP1_DAY8_DAY_START3"] = "今朝はお元気そうでしたよ。顔色は少し悪かったかも。粉まみれだったのは確かですけど。"
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "顕微鏡のランプが消えちゃいました、血球を数えてる真っ最中に！"
texts["EP1_DAY8_DAY_START5"] = "二段目の引き出しに予備の電球がある。取り替えてくれ。熱いから指に気をつけて。"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "ブラモさんの検査結果が出た。はっきりしたことは何もない。それが気に入らない。目を離さないでくれ。"
texts["EP1_DAY8_DAY_END2"] = "掲示板に書いておきます。ブラモさんがめまいを訴えたら、すぐに医師を呼ぶこと。"
texts["EP1_DAY8_DAY_END3"] = "それにね、ブラモさんの奥さんが言うには、ご主人を治してくれたら、一年間病棟にケーキを届けてくれるって。"
texts["EP1_DAY8_DAY_END4"] = "なら、しっかり仕事をしないとな。二人とも、おやすみ。"

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "明日、ノーヴェルさんが私の勤務を見に来るんです。メモを四回読み返したのに、まだ胃がむかむかして。"
texts["EP1_DAY9_DAY_START2"] = "何か食べなさい、あなた。空っぽのお腹で合格した人なんて、一人もいないのよ。"
texts["EP1_DAY9_DAY_START3"] = "あの人はメモなんか採点しない。君が人にどう接するかを見るんだ。それは君の得意なことだろう。"
texts["EP1_DAY9_DAY_START4"] = "じゃあ、どうして手の震えが止まらないんでしょう？"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "あの雨の夜も、君の手は震えていた。それでも君は、人ひとりを運び込んだんだ。"
texts["EP1_DAY9_DAY_END2"] = "忘れてました。書類の心配ばかりしていて。"
texts["EP1_DAY9_DAY_END3"] = "白衣にアイロンをかけて、がたつく椅子は隠しておいたわ。あの人、何ひとつ見つけられないわよ。"
texts["EP1_DAY9_DAY_END4"] = "帰りなさい、メレヴィン。よく眠るんだ。明日は私がすぐ隣にいる。"

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "みんな、ノーヴェルさんがいらしたわよ！ナースステーションにお花まで持ってきてくださったの。"
texts["EP1_DAY10_DAY_START2"] = "この病院を支える看護師の皆さんに。ですがイルセド看護師長、今日は仕事で参りました。"
texts["EP1_DAY10_DAY_START3"] = "ノーヴェルさん、こちらがメレヴィン先生です。私の病棟に来て十日、もう患者が彼女を指名するほどです。"
texts["EP1_DAY10_DAY_START4"] = "報告書で読みました。今日は見学させていただきますよ、先生。勤務の終わりに、あなたに残っていただくかどうかを決めます。"
texts["EP1_DAY10_DAY_START5"] = "それなら、静かな一日になるといいんですけど、ノーヴェルさん。精一杯がんばります。"
texts["EP1_DAY10_DAY_START6"] = "この病棟で、静かな一日？いつもどおりにやればいい。私はすぐそばにいる。"

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "先生…手が、止まらない…部屋じゅうが、ぐるぐる回って…"
texts["EP1_DAY10_DAY_START8"] = "ブラモさんだ。発作が始まった。みんな、道を空けてくれ！"
texts["EP1_DAY10_DAY_START9"] = "メレヴィン、一緒に来い。奥さん、下がっていてください。私たちがついています。"
texts["EP1_DAY10_DAY_START10"] = "彼が震えるたびに、肩を押さえてくれ。しっかり、でもやさしく。その間に私が注射する。"

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "よく押さえてくれた、ありがとう。そのまま、そばにいてやってくれ。"

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "乗り切ったぞ。呼吸も楽になったし、発作ももう起きない。夕食まで眠るだろう。"
texts["EP1_DAY10_DAY_END2"] = "ありがとうございます、本当に、お二人とも！あの床の上で、主人を失うかと思いました。"
texts["EP1_DAY10_DAY_END3"] = "お礼ならメレヴィン先生に言ってください、奥さん。七回も押さえて、一度も手を離さなかったんですから。"
texts["EP1_DAY10_DAY_END4"] = "私は病床を数え、書類を読みに来たのです。あのような場面を目にするとは思いませんでした。"
texts["EP1_DAY10_DAY_END5"] = "あなたの試用期間は今日で終わりです、先生。報告書はもう書いてあります。お聞きになりますか？"
texts["EP1_DAY10_DAY_END6"] = "はい。いいえ。はい！お願いします、ノーヴェルさん、膝から崩れ落ちる前に。"
texts["EP1_DAY10_DAY_END7"] = "研修医の職は、あなたのものです、メレヴィン先生。署名も押印も済ませました。もちろんインクで。"
texts["EP1_DAY10_DAY_END8"] = "職員一同を代表して歓迎します。それから、書類はきちんと書くように。見ておりますからな。"
