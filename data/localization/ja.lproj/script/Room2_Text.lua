texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "本日より診断棟を開きます。診察、レントゲン、検査室を一つ屋根の下に。"
texts["EP2_DAY11_DAY_START2"] = "で、その仕事は誰がやるんです、教授？私の検査室は何か月も前から、人手をもう一人と頼み続けているんですがね。"
texts["EP2_DAY11_DAY_START3"] = "私の新しいレントゲン台はどうなるんです？二つの部屋に同時にはいられませんよ、教授！"
texts["EP2_DAY11_DAY_START4"] = "今朝からメレヴィン先生が棟に入ります。必要な手助けは、すべて彼女が得られるでしょう。"
texts["EP2_DAY11_DAY_START5"] = "では手始めに、私の検体を取ってきてもらいましょうか。さぞお喜びでしょうな。"
texts["EP2_DAY11_DAY_START6"] = "ペスケル先生。メレヴィン先生は誰の使い走りでもありません。さあ、皆さん、仕事に。"

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "ほう、君が新しい先生か。私の検査室へようこそ。左側の棚には何ひとつ触らないように。"
texts["EP2_DAY11_DAY_START8"] = "おはようございます、ペスケル先生。左側の棚には何があるんですか？"
texts["EP2_DAY11_DAY_START9"] = "大事なものすべてだ。ここでは患者を診察し、検体を調べ、薬を調合する。"
texts["EP2_DAY11_DAY_START10"] = "じゃあ、診察は私が、残りは先生が。きっとうまくやっていけると思います。"

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "メレヴィン、いらっしゃい！見てちょうだい、新品のレントゲン台が二台。しかも私の担当なのよ。"
texts["EP2_DAY11_DAY_START12"] = "イルセド！研究病棟に残るんだと思ってました。"
texts["EP2_DAY11_DAY_START13"] = "教授があなたを見守るようにって、私をよこしたの。それに、あの人のこともね。"
texts["EP2_DAY11_DAY_START14"] = "聞こえているぞ。撮影はレントゲン台で、検体は私のところへ。そして私のラベルには誰も触らない。"
texts["EP2_DAY11_DAY_START15"] = "診察台、レントゲン台、検査室。よし。最初の患者さんをどうぞ！"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "検体四十本、ラベルのにじみは一つもなし。私は…不満ではない。"
texts["EP2_DAY11_DAY_END2"] = "今のは褒め言葉ですか、ペスケル先生？"
texts["EP2_DAY11_DAY_END3"] = "ただの所見だ。額に入れて飾ったりしないように。"
texts["EP2_DAY11_DAY_END4"] = "あの古い顕微鏡が引退して以来、あの人が誰かに言ったいちばん優しい言葉よ。"
texts["EP2_DAY11_DAY_END5"] = "じゃあ、ありがたく受け取っておきます。明日も同じ時間ですか、ペスケル先生？"
texts["EP2_DAY11_DAY_END6"] = "七時きっかりだ。それと、自分のペンを持ってきたまえ。私のを貸すつもりはない。"

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "私の青い棚を動かしたのは誰だ？青い棚の場所は窓際だ。昔からずっと窓際なんだ。"
texts["EP2_DAY12_DAY_START2"] = "私です。日差しで検体が温まっていたので、日陰に移しました。"
texts["EP2_DAY12_DAY_START3"] = "日差しで。温まっていた。私の検体が。"
texts["EP2_DAY12_DAY_START4"] = "十まで数えてるのよ、あなた。「君が正しい」って言う代わりに、ああするの。"
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "青い棚は日陰に移した。永久にだ。私なりの理由があってのことだ。"
texts["EP2_DAY12_DAY_END2"] = "もちろんです、ペスケル先生。とても賢明な理由ですね。"
texts["EP2_DAY12_DAY_END3"] = "ペスケルの検査室を模様替えしているそうじゃないか、メレヴィン。勇敢だな。"
texts["EP2_DAY12_DAY_END4"] = "棚ひとつですよ、トーヴィン。正気ですってば。私がいない研究病棟はどうですか？"
texts["EP2_DAY12_DAY_END5"] = "静かだ。静かすぎる。テッサリーさんに自分の先生はどこへ行ったのかと聞かれて、にらまれたよ。"

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "二番台に、横になってくれない患者さんがいるの。ドリンさん、レントゲンにかみつかれると思ってるのよ。"
texts["EP2_DAY13_DAY_START2"] = "俺はトラック乗りなんですよ、先生。信用するのはエンジンだけだ。あれにはハンドルすらついてない。"
texts["EP2_DAY13_DAY_START3"] = "写真を一枚撮るだけです、ドリンさん。まばたきより速いですよ。私はすぐそこの衝立のところにいますから。"
texts["EP2_DAY13_DAY_START4"] = "まばたきより速い、か。わかりましたよ。でも、ブーツは脱ぎませんからね。"
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "ドリンさんの手首はただのねんざでした。あんまり強く握手されたので、私のほうがレントゲンを撮るはめになりそうです。"
texts["EP2_DAY13_DAY_END2"] = "それにね、あの台に赤いのはないのかって聞かれたわ。自分のトラックとおそろいにしたいんですって。"
texts["EP2_DAY13_DAY_END3"] = "この棟に赤いものは置かない。検査室で赤といえば、何かがこぼれたという意味だ。"
texts["EP2_DAY13_DAY_END4"] = "了解、赤はなし。先生の決まりは全部、小さな手帳に書き留めてますからね、ペスケル先生。"
texts["EP2_DAY13_DAY_END5"] = "よろしい。第一の決まり、その小さな手帳にも誰も触らないこと。"

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "ケスビー君が薬を飲んでくれないんです。古い靴下の味がするって。"
texts["EP2_DAY14_DAY_START2"] = "薬というものは、どれも古い靴下の味がする。だから効くとわかるのだ。"
texts["EP2_DAY14_DAY_START3"] = "まだ七つなんですよ、ペスケル先生。もう少しおいしい味にできないんですか？"
texts["EP2_DAY14_DAY_START4"] = "イルセド看護師長、私は科学者であって、お菓子屋ではない。次の患者を入れたまえ。"
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "いちごの味がする！こわい顔の先生が、ぼくのために作ってくれたんだ。"
texts["EP2_DAY14_DAY_END2"] = "ペスケル先生、男の子ひとりのために居残って、いちごのシロップを作ったんですか？"
texts["EP2_DAY14_DAY_END3"] = "調合を試していただけだ。たまたま近くにあの子がいた。誰にも言うな。"
texts["EP2_DAY14_DAY_END4"] = "もう遅いわよ、あなた。みんなに話しちゃったし、厨房がレシピを欲しがってるわ。"

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "今夜は職員パーティーよ、この棟で、最後の患者さんが帰ったらね！フェニックさんが照明を持ってきてくれるの。"
texts["EP2_DAY15_DAY_START2"] = "フェニックさん？先月、一番台にいたあのフェニックさんですか？"
texts["EP2_DAY15_DAY_START3"] = "そう、その人。股関節を治してあげてから、ずっとただでパーティーを仕切ってくれてるのよ。"
texts["EP2_DAY15_DAY_START4"] = "紙テープが一本でも私の棚に近づいたら、パーティーは終わりだ。これは愛をこめて言っている。"
texts["EP2_DAY15_DAY_START5"] = "ペスケル先生の口から「愛」なんて言葉、初めて聞きました。"
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "メレヴィン！パーティーには踊り手が必要だ。今夜は君の番だよ。"
texts["EP2_DAY15_DAY_END2"] = "私がですか？レントゲンの電子音にだって、ろくにリズムを合わせられないのに。"
texts["EP2_DAY15_DAY_END3"] = "床を見ていて。列が光ったら、光った順番に丸の上を踏むんだ！"
texts["EP2_DAY15_DAY_END4"] = "すてき！次の列に目を向けて。"
texts["EP2_DAY15_DAY_END5"] = "その調子！才能があるね！"
texts["EP2_DAY15_DAY_END6"] = "足は痛いけど、こんなに笑ったのは何か月ぶりだろう。"
texts["EP2_DAY15_DAY_END7"] = "さて、次は誰だい？ペスケル先生、足でリズムを取ってたの、見てましたよ！"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "ペスケル先生、この棟は先月、試験管を四百本使いました。四百本ですぞ。"
texts["EP2_DAY16_DAY_START2"] = "今月は五百本使いますよ、ノーヴェルさん。患者がどうしても血を持っていると言い張るものでね。"
texts["EP2_DAY16_DAY_START3"] = "メレヴィン先生、ペスケル先生がもう少し倹約できるよう、手を貸していただけませんかな。"
texts["EP2_DAY16_DAY_START4"] = "できることはやります、ノーヴェルさん。でも、誰かの血を節約させるつもりはありません。"
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "地下室で試験管の箱を見つけました。千二百本、私より年上です。"
texts["EP2_DAY16_DAY_END2"] = "ガラスは腐らない。先生、君は私の予算を救った。ひょっとすると、私の堪忍袋もな。"
texts["EP2_DAY16_DAY_END3"] = "試験管千二百本、費用はゼロ。報告書に記しておきましょう。"
texts["EP2_DAY16_DAY_END4"] = "それは大したお褒めの言葉よ、あなた。あの人、報告書にはめったに何も書かないんだから。"

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "今日はレントゲン台が大忙しよ。町の半分が、凍った市場の階段で転んだの。"
texts["EP2_DAY17_DAY_START2"] = "じゃあ、レントゲン写真をたくさん読むことになりますね。ペスケル先生、シャウカステンは温まってますか？"
texts["EP2_DAY17_DAY_START3"] = "あのシャウカステンは古くて、気まぐれで、かけがえがない。私によく似ている。"
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "シャウカステンがちらついてます！これじゃ、骨と影の見分けがつきません。"
texts["EP2_DAY17_DAY_START5"] = "左の角を軽くたたいて、それからプラグを確かめたまえ。しっかりとだ。あれはしっかりした扱いに応える。"
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "たたかずに直したのか。私は十一年間たたき続けてきたというのに。"
texts["EP2_DAY17_DAY_END2"] = "プラグがゆるんでただけです。押し込み直せばよかったんですよ。"
texts["EP2_DAY17_DAY_END3"] = "十一年ですって、ペスケル先生！お茶の時間にみんなに話さなきゃ。"
texts["EP2_DAY17_DAY_END4"] = "イルセド看護師長、自分のレントゲン台が大事なら、お茶の時間には誰にも話さないことだ。"

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "この検体には、エルベットさん、四番ベッドとある。エルベットさんは火曜日に退院したはずだが。"
texts["EP2_DAY18_DAY_START2"] = "しまった。それは五番ベッドのです、名前を書き間違えました。すぐに採り直します。"
texts["EP2_DAY18_DAY_START3"] = "そうしたまえ。それと次からは、名前を二度読むことだ。誰かに教わったはずだがね。"
texts["EP2_DAY18_DAY_START4"] = "トーヴィンに教わりました、二日目に。すみません。もう二度としません。"
texts["EP2_DAY18_DAY_START5"] = "誰でも一度はやる。私は二度やった。看護師長には言うなよ。"
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "先生、こんにちは！検査室のあの賢い殿方に、ビスケットを持って戻ってきましたのよ。"
texts["EP2_DAY18_DAY_END2"] = "私は誰の殿方でもありません。ですが、ビスケットはいただきましょう。科学のために。"
texts["EP2_DAY18_DAY_END3"] = "笑ってますね、ペスケル先生。"
texts["EP2_DAY18_DAY_END4"] = "光のせいだ。君が直してから、シャウカステンがやけに明るいのでね。"

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "ペスケル先生、メレヴィン先生。今月この棟は、ほかのどの部署よりも多くの患者を診ました。"
texts["EP2_DAY19_DAY_START2"] = "ありがとうございます、教授。手柄の大半は、当然ながら検査室のものです。"
texts["EP2_DAY19_DAY_START3"] = "当然ながら。では、残りは？"
texts["EP2_DAY19_DAY_START4"] = "残りはメレヴィンのものです。手が速く、注意深く、しかも私の棚に手を出さない。"
texts["EP2_DAY19_DAY_START5"] = "今、メレヴィンって呼んだ。イルセド、聞きました？私のこと、メレヴィンって呼んだんですよ！"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "聞いたわよ、あなた。棟じゅうが聞いたわ。ドリンさんなんて、二番台から拍手してたもの。"
texts["EP2_DAY19_DAY_END2"] = "口がすべっただけだ。明日になれば、君はまた新しい先生に戻る。"
texts["EP2_DAY19_DAY_END3"] = "もちろんです、ペスケル先生。おやすみなさい、ペスケル先生。また明日、ペスケル先生。"
texts["EP2_DAY19_DAY_END4"] = "ペスケルが君の名前を？私はここで二十年働いているが、いまだに「背の高いの」と呼ばれているぞ。"

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "今季最後の勤務よ！メレヴィン、机の下のその大きな袋、何が入ってるの？"
texts["EP2_DAY20_DAY_START2"] = "何でもないです！患者さんですよ、イルセド。患者さんがいっぱい。ほら、ちょうど一人来ました。"
texts["EP2_DAY20_DAY_START3"] = "その袋に何かべたつくものが入っているなら、私の棚から一メートルは離しておきたまえ。"
texts["EP2_DAY20_DAY_START4"] = "べたつくものはありません、ペスケル先生。まあ、ほとんど。"
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "みんな、帰る前に待ってください！一人ひとりに、ちょっとしたものを用意してきたんです。"
texts["EP2_DAY20_DAY_END2"] = "プレゼント？私の検査室で？ラメが絡んでいるなら、私は帰るぞ。"
texts["EP2_DAY20_DAY_END3"] = "ラメはなしです、約束します。みなさんのおかげで、この棟が我が家みたいに思えました。一人ずつお礼をさせてください。"
texts["EP2_DAY20_DAY_END4"] = "マフラーか！これで検査室のすきま風も、好きなだけ吹くがいい。"
texts["EP2_DAY20_DAY_END5"] = "四十年目にして、わし専用のマグカップか。うまい一杯は、夜を短くしてくれるもんじゃ。"
texts["EP2_DAY20_DAY_END6"] = "本ですね。ありがとう、メレヴィン先生。電車で読ませていただきます。"
texts["EP2_DAY20_DAY_END7"] = "ぼくに植木ですか？ちゃんと枯らさずに育てます、約束します！水はどれくらいあげればいいんですか？"
texts["EP2_DAY20_DAY_END8"] = "私の大好きなお茶！あなたって、本当に何でも気づくのね。"
texts["EP2_DAY20_DAY_END9"] = "みなさん、本当にありがとう。忘れられない季節になりました。"
texts["EP2_DAY20_DAY_END10"] = "いや、メレヴィン、礼を言うのはこちらだ。さあ、帰りたまえ。取りに行かせる検体が見つからないうちに。"
