texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "메레빈 선생님이죠. 조산사 오스트란드예요. 그 아기 침대 조심해요, 발목을 물거든요."
texts["EP5_DAY41_DAY_START2"] = "반가워요. 일세드한테 듣기로는 동네 아기 절반을 받으셨다던데요."
texts["EP5_DAY41_DAY_START3"] = "절반도 넘어요, 우리 선생님. 나도, 우리 애 둘도, 시장님도 이분이 받으셨어요."
texts["EP5_DAY41_DAY_START4"] = "제일 시끄러웠던 건 시장님이었죠. 지금도 그렇고요. 자, 침대는 벽을 따라, 체중계는 문 옆에."
texts["EP5_DAY41_DAY_START5"] = "피부과 클리닉에 있다 오니까 정말 평화롭네요. 코를 작게 해 달라는 사람이 아무도 없어요."
texts["EP5_DAY41_DAY_START6"] = "열 시까지만 평화로워요. 그다음엔 엄마들이 오는데, 하나같이 질문을 들고 와요."
texts["EP5_DAY41_DAY_START7"] = "토빈 선생님한테서 연락 있었어요, 우리 선생님? 이웃이 수프 가져다주는 것도 못 하게 하신대요."
texts["EP5_DAY41_DAY_START8"] = "쪽지 한 장이요. 엉덩이 괜찮음. 얼음 무례함. 열심히 일할 것. 토빈치고는 긴 편지예요."
texts["EP5_DAY41_DAY_START9"] = "토빈은 이 병동 역사상 최악의 환자였어요. 그냥 병문안 온 거였는데도요."
texts["EP5_DAY41_DAY_START10"] = "그분 걱정은 말아요, 우리 선생님. 걱정하려면 초음파 기계를 걱정해요. 나보다 나이가 많다니까요."
texts["EP5_DAY41_DAY_START11"] = "초음파로 아기를 봐요. 젤을 바르고, 탐촉자를 대고, 고양이를 쓰다듬듯이 살살 움직여요."
texts["EP5_DAY41_DAY_START12"] = "그럼 구석에 있는 매트는요? 직원들 낮잠용인가요?"
texts["EP5_DAY41_DAY_START13"] = "그건 요가용이에요. 엄마들을 위한 호흡이랑 스트레칭이죠. 선생님이 나랑 같이 이끌 거예요."
texts["EP5_DAY41_DAY_START14"] = "제가요? 요가를 이끈다고요? 전 무릎에 손도 겨우 닿는데요."
texts["EP5_DAY41_DAY_START15"] = "엄마들도 안 닿아요, 우리 선생님. 그게 바로 핵심이에요."
texts["EP5_DAY41_DAY_START16"] = "여기 엄마들은 모두 몸무게를 재고, 검진을 받고, 이야기를 들어 줘요. 내 병동에선 아무도 혼자 기다리지 않아요."
texts["EP5_DAY41_DAY_START17"] = "몸무게, 검진, 이야기 들어 주기, 절대 혼자 두지 않기. 기억할게요."
texts["EP5_DAY41_DAY_START18"] = "난 서류 들고 접수대에 있을게요. 울리면 안 되는 게 울리면 소리쳐요."
texts["EP5_DAY41_DAY_START19"] = "자, 첫 번째 일이에요. 바라도 부부가 대기 의자에 있어요. 첫 아기, 첫 진료예요."
texts["EP5_DAY41_DAY_START20"] = "바라도 부인을 체중계로, 그다음 침대로 모셔요. 남편분이 따라갈 거예요. 아주 바짝요."
texts["EP5_DAY41_DAY_START21"] = "체중계로, 그다음 침대로. 그건 할 수 있어요."
texts["EP5_DAY41_DAY_START22"] = "어서 가 봐요, 우리 선생님. 그리고 남편분한테 웃어 줘요. 금방이라도 기절할 것 같은 얼굴이니까."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "선생님, 아내가 이렇게 침착한 게 정상인가요? 전 삼월부터 잠을 못 잤어요."
texts["EP5_DAY41_DAY_START24"] = "아주 정상이에요. 둘 중 한 명은 침착해야 하는데, 대개는 아기를 품은 쪽이거든요."
texts["EP5_DAY41_DAY_START25"] = "이 사람이 아기 방 페인트를 세 번이나 칠했어요. 노란색, 초록색, 다시 노란색."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "첫날치고 나쁘지 않네요. 아무도 기절 안 했어요. 바라도 씨조차도요."
texts["EP5_DAY41_DAY_END2"] = "오늘 밤에 토빈 선생님한테 수프 가져갈 거예요. 좋아하시든 말든요."
texts["EP5_DAY41_DAY_END3"] = "병동 사람들이 다 보고 싶어 한다고 전해 주세요. 아니, 잠깐만요. 제가 다 잘 처리하고 있다고 전해 주세요."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "오늘 아침은 바라도 부인 첫 초음파예요. 탐촉자는 선생님이 잡아요. 난 바라도 씨를 잡고 있을게요."
texts["EP5_DAY42_DAY_START2"] = "젤, 탐촉자, 살살... 여기요. 이 작게 깜박이는 게 심장 박동이에요."
texts["EP5_DAY42_DAY_START3"] = "어머! 엄청 빨라요! 원래 이렇게 빨라요?"
texts["EP5_DAY42_DAY_START4"] = "어머님 것보다는 빠르고, 지금 남편분 것보다는 느려요. 전부 완벽해요."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "사진을 마흔 장이나 뽑았어요. 우리 어머니는 벌써 냉장고에 한 장 붙여 놓으셨어요."
texts["EP5_DAY42_DAY_END2"] = "토빈 선생님이 내 수프를 다 드셨어요, 우리 선생님. 그러고는 당근을 너무 두껍게 썰었다고 하시더라고요."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "매트 깔았고, 엄마들 기다리고 있어요. 오늘 수업은 선생님이 이끄는 거예요."
texts["EP5_DAY43_DAY_START2"] = "어젯밤에 연습했어요. 두 번이나요. 소파에서 떨어진 건 딱 한 번이에요."
texts["EP5_DAY43_DAY_START3"] = "난 뒤에서 같이 할게요. 내 무릎이 몇 년째 이런 걸 하자고 조르고 있었거든요."
texts["EP5_DAY43_DAY_START4"] = "코로 들이마시고, 입으로 내쉬고... 일세드, 숨 참고 계시잖아요."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "다시는 못 일어날 것 같아요. 그냥 매트 위에 두고 가요. 우리 애들한텐 엄마가 용감했다고 전해 주고요."
texts["EP5_DAY43_DAY_END2"] = "수업할 때 말이 너무 빨라요, 선생님. 아기들은 서두르지 않아요. 엄마들도 마찬가지고요."
texts["EP5_DAY43_DAY_END3"] = "더 천천히. 알겠어요. 내일은 말하기 전에 숨부터 쉴게요."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "노벨 씨가 새 설문지를 보냈어요. 열한 쪽짜리를, 엄마들 전부한테, 초음파 전에 받으래요."
texts["EP5_DAY44_DAY_START2"] = "열한 쪽이요? 엄마들 절반은 여섯 쪽쯤에서 아기를 낳겠네요."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "설문지 책상이 꽉 막혔어요! 서랍이 서류를 다 품은 채로 안 열려요!"
texts["EP5_DAY44_DAY_START4"] = "그럼 제가 열게요. 오스트란드, 잠깐만 다들 진정시켜 주실래요?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "열렸어요! 접힌 서류 한 장이 레일에 끼어 있었어요. 당연히 열한 쪽째요."
texts["EP5_DAY44_DAY_START6"] = "노벨 씨한테 당신 설문지가 가구를 망가뜨렸다고 전해 줄게요. 아주 뿌듯해하시겠네요."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "허둥대지 않았네요. 좋아요. 어느 병동에나 허둥대지 않는 사람이 한 명은 있어야 해요."
texts["EP5_DAY44_DAY_END2"] = "큰 소식이에요, 우리 선생님! 토빈 선생님이 내일 돌아오신대요. 지팡이 짚고요!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "다들 한꺼번에 쳐다보지 말아요. 지팡이지, 왕관이 아니에요."
texts["EP5_DAY45_DAY_START2"] = "토빈! 돌아오셨네요! 돌아오셔도 되는 거예요? 피곤해 보여요."
texts["EP5_DAY45_DAY_START3"] = "얼음에 미끄러졌을 뿐이에요, 메레빈. 얼음이랑은 화해했어요. 자, 어디까지 했어요?"
texts["EP5_DAY45_DAY_START4"] = "여긴 내 병동이에요, 토빈. 내가 앉으라면 앉는 곳이죠. 다시 봐서 반가워요."
texts["EP5_DAY45_DAY_START5"] = "오스트란드. 여전히 여기를 휘어잡고 있군요. 난 보기만 할게요. 조용히."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "오늘 네 번이나 앉으셨어요. 제가 세어 봤어요."
texts["EP5_DAY45_DAY_END2"] = "속도 조절을 하는 거예요. 새 취미죠. 그거랑 넘어지기."
texts["EP5_DAY45_DAY_END3"] = "입가가 잿빛이에요, 선생님. 그분 잘 지켜봐요. 본인은 안 챙길 테니까."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "우편이에요, 우리 선생님! 시립 병원 도장이 찍힌 큰 봉투예요. 아주 공식적이네요."
texts["EP5_DAY46_DAY_START2"] = "저한테요? 저... 고마워요, 일세드. 나중에 읽을게요."
texts["EP5_DAY46_DAY_START3"] = "그냥 둬요, 일세드. 메레빈, 엄마들이 기다려요. 그리고 내 무릎이 의자를 원하네요."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "토빈, 어제보다 더 절뚝거리시잖아요. 엉덩이 좀 보여 주세요."
texts["EP5_DAY46_DAY_END2"] = "엉덩이는 괜찮아요. 멍든 건 자존심이에요. 집에 가요, 메레빈. 좀 자고."
texts["EP5_DAY46_DAY_END3"] = "시립 병원 펠로우십... 나를 원한대. 어떻게 말하지? 그분한테는 어떻게 말하지?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "초음파는 내가 할게요. 그런 눈으로 보지 마요. 탐촉자 정도는 앉아서도 잡을 수 있어요."
texts["EP5_DAY47_DAY_START2"] = "그럼 앉아요. 제대로요. 침대 모서리 말고 의자에요."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "소독대가 고장 났어요! 또 그 끔찍한 소리를 내요!"
texts["EP5_DAY47_DAY_START4"] = "그 의자에 그대로 계세요, 토빈. 제가 고칠게요. 오스트란드, 병동 좀 봐 주실래요?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "됐어요. 호스가 헐거웠어요. 토빈? 숨이 차시네요. 보기만 하셨는데."
texts["EP5_DAY47_DAY_START6"] = "당신이 일하는 걸 보는 것만으로도 지쳐요. 엄마들한테 돌아가요, 선생님."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "일어나실 때 얼굴이 하얘지셨어요, 토빈. 엉덩이 때문이 아니죠?"
texts["EP5_DAY47_DAY_END2"] = "엉덩이 때문이에요. 그리고 계단이랑, 겨울 때문이고. 잘 자요, 선생님."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "선생님! 아내가 때가 됐대요! 때가 된 거예요? 그럴 리가 없어요, 가방이 아직 집에 있는데!"
texts["EP5_DAY48_DAY_START2"] = "숨 쉬세요, 바라도 씨. 코로 들이마시고요. 부인께 필요한 건 전부 여기 있어요."
texts["EP5_DAY48_DAY_START3"] = "바라도 부인, 나랑 같이 가요. 선생님도 같이 와요. 토빈, 병동 좀 맡아 줘요."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "자, 시작해요. 따뜻한 수건 부탁해요, 선생님. 그리고 흔들리지 않는 두 손도요. 선생님 손 말이에요."
texts["EP5_DAY48_DAY_START5"] = "못 해요! 못... 아니, 할 수 있어요. 저 사람 좀 소리 내서 세지 말라고 해 주세요!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "나왔어요. 여자아이예요. 손가락 열 개, 발가락 열 개, 나팔 같은 폐까지."
texts["EP5_DAY48_DAY_START7"] = "우리 딸... 완벽해요. 저 잠깐 바닥에 좀 앉아야겠어요."

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "고마워요, 선생님. 내내 제 손을 잡아 주셨죠. 제가 납작해지도록 꽉 쥔 것 같아요."
texts["EP5_DAY48_DAY_END2"] = "첫 분만이었네요, 메레빈. 내 첫 분만 때보다 훨씬 잘했어요. 난 기절했거든요."
texts["EP5_DAY48_DAY_END3"] = "기절하셨다고요? 그런 얘기 한 번도 안 하셨잖아요!"
texts["EP5_DAY48_DAY_END4"] = "오스트란드가 받아 줬어요. 하스켈한테는 말하지 마요."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "오늘 집에 가요! 카시트를 두 번 설치했어요. 그리고 방향 맞춰서 한 번 더."
texts["EP5_DAY49_DAY_START2"] = "선생님께 감사 인사를 드리고 싶었어요. 아기한테 가운데 이름을 지어 줬어요. 선생님 이름이에요."
texts["EP5_DAY49_DAY_START3"] = "제 이름이요? 어머... 뭐라고 말해야 할지 모르겠어요. 가엾어라, 이렇게 작은 아기한테 이름이 너무 길겠어요."

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "토빈, 자꾸 가슴을 문지르시네요. 꼭 검사받겠다고 약속해 주세요."
texts["EP5_DAY49_DAY_END2"] = "구내식당 스튜 때문이에요. 하룻밤 자면 나을 거예요. 집에 가요, 선생님."
texts["EP5_DAY49_DAY_END3"] = "펠로우십 얘기를 해야 해. 모두한테, 내일, 용기가 사라지기 전에."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "왔군요. 당신이 우리를 다 여기로 불렀죠, 메레빈. 하스켈까지 일찍 일어났어요."
texts["EP5_DAY50_DAY_START2"] = "와 주셔서 고마워요. 말씀드릴 게 있는데, 모두 한꺼번에 들어 주셨으면 했어요."
texts["EP5_DAY50_DAY_START3"] = "시립 병원에서 펠로우십을 제안받았어요. 이 년 동안, 심장 병동에서요."
texts["EP5_DAY50_DAY_START4"] = "아직 하겠다고는 안 했어요. 그렇다고 안 하겠다고도 안 했고요. 숨겨서 죄송해요."
texts["EP5_DAY50_DAY_START5"] = "죄송하다고? 안 가면 제정신이 아니지, 메레빈. 그런 자리는 아무한테나 주는 게 아니야. 그쪽이 사람 보는 눈이 있군."
texts["EP5_DAY50_DAY_START6"] = "페스켈... 그건 선생님이 저한테 해 주신 말 중에 제일 다정한 말일지도 몰라요."
texts["EP5_DAY50_DAY_START7"] = "이번 주 말까지 답을 해야 해요. 여러분이 제 입으로 먼저 듣기를 바랐어요."
texts["EP5_DAY50_DAY_START8"] = "솔직하게 말해 줘서 고맙습니다, 메레빈 선생님. 근무가 끝나고 이야기합시다. 자, 모두 일하러 가세요."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "말했군요. 잘했어요. 비밀은 무거워요. 내 병동에선 두 손이 다 자유로워야 하거든요."
texts["EP5_DAY50_DAY_START10"] = "시립 병원 얘기는 나중에 해요. 오늘 엄마들한텐 펠로우십 같은 건 상관없으니까."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "먼저 가요, 메레빈. 난 코트 가지러 갈게요. 오늘 밤엔 하스켈이 집까지 데려다준대요."
texts["EP5_DAY50_DAY_END2"] = "메레빈 선생님! 빨리 와요! 토빈 선생님이 복도에서 쓰러지셨는데 안 일어나세요!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "메레빈! 형이 갑자기 쓰러졌어요! 방금 전까지 내 목도리 보고 웃고 있었는데, 다음 순간..."
texts["EP5_DAY50_DAY_END4"] = "제발, 형, 눈 좀 떠 봐. 내가 말싸움에서 한 번도 이기기 전에 가면 안 돼."
texts["EP5_DAY50_DAY_END5"] = "얼음 조심해요... 메레빈... 조심..."
texts["EP5_DAY50_DAY_END6"] = "숨 쉬어요! 우리를 보고 있어요! 우는 거 아니에요, 병원 비누가 눈에 들어가서 그래요."
texts["EP5_DAY50_DAY_END7"] = "처음엔 주유기 옆의 운전자, 이번엔 나네요. 이게 버릇이 됐군요, 메레빈."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "오셨다! 살살, 앉혀 드려요. 오브렉, 의자요!"
texts["EP5_DAY50_DAY_END9"] = "여러분 모두, 여기서 우리를 기다리고 계셨다니... 생각도 못 했어요."
texts["EP5_DAY50_DAY_END10"] = "그런 눈으로 보지 말아요. 심장 병동에서 살 거래요. 주로 고집 덕분에요."
texts["EP5_DAY50_DAY_END11"] = "잃는 줄 알았어요, 토빈. 당신이 저한테 꾸려 가는 법을 가르쳐 준 그 병동 바닥에서요."
texts["EP5_DAY50_DAY_END12"] = "다들 그랬어요. 오늘 밤 세 사람한테 기대서 울었는데, 그중 한 명이 노벨 씨였어요."
texts["EP5_DAY50_DAY_END13"] = "환자 검사 결과. 고집 세고, 과로했고, 전공의 고르는 운은 아주 좋음."
texts["EP5_DAY50_DAY_END14"] = "그리고 기운을 차리시면 재활 홀에서 제가 맡을게요! 운동 계획도 다 짜 놨어요!"
texts["EP5_DAY50_DAY_END15"] = "사십 년 동안 여기서 수레를 밀었소. 병원은 사람이오, 선생님. 그리고 선생님은 우리 사람이오."
texts["EP5_DAY50_DAY_END16"] = "그래서 말인데, 서류 문제가 하나 있습니다. 메레빈 선생님, 이사회가 정규직을 제안합니다."
texts["EP5_DAY50_DAY_END17"] = "정규직... 이번 주 내내 시립 병원 생각을 했어요. 그리고 이 로비랑, 여러분 생각도요."
texts["EP5_DAY50_DAY_END18"] = "선택은 선생님 몫입니다, 메레빈 선생님. 무엇을 결정하든, 선생님은 처음 왔을 때보다 우리를 더 낫게 만들어 주었습니다."
texts["EP5_DAY50_DAY_END19"] = "가고 싶으면 가요. 하지만 남는다면, 누군가는 나한테 웨일린의 운동을 시켜야 할 거예요."
texts["EP5_DAY50_DAY_END20"] = "그럼 남을게요. 시립 병원은 다른 의사를 찾겠죠. 제가 있을 곳은 여기예요."
texts["EP5_DAY50_DAY_END21"] = "아이고, 우리 선생님! 이리 와요! 그럴 줄 알았어요. 구내식당 사람들한테 다 그럴 거라고 했다니까요."
texts["EP5_DAY50_DAY_END22"] = "그럼 제정신이 아니군. 완전히. 좋아. 내 선반들이 이제 막 자네한테 익숙해지던 참이었어."
texts["EP5_DAY50_DAY_END23"] = "잘 골랐소. 우리 아버지가 늘 말씀하셨지. 좋은 나무는 심긴 자리에서 제일 잘 자란다고."
texts["EP5_DAY50_DAY_END24"] = "이건 축하해야지! 내가 케이크 가져올게요. 형은 작은 조각이야."
texts["EP5_DAY50_DAY_END25"] = "우리 병원 직원이 된 것을 환영합니다, 메레빈 선생님. 이번엔 정식으로."
texts["EP5_DAY50_DAY_END26"] = "남아 줘서 고마워요, 메레빈. 그리고 그 일도요. 심장 일."
texts["EP5_DAY50_DAY_END27"] = "언제든지요, 토빈. 자, 여러분... 일하러 가요!"
