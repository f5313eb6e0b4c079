texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "여덟 시 십 분. 메레빈은 오늘 아침부터 피부과 클리닉에서 일하기로 했는데, 코빼기도 안 보이는군."
texts["EP4_DAY31_DAY_START2"] = "죄송해요, 죄송해요! 버스가 얼음 때문에 언덕을 반쯤 미끄러져 내려갔어요. 제가 놓친 거 있어요?"
texts["EP4_DAY31_DAY_START3"] = "안녕하세요, 토빈! 그리고 토빈이랑 꼭 닮은 분도 안녕하세요."
texts["EP4_DAY31_DAY_START4"] = "메레빈, 이쪽은 하스켈이에요. 내 동생이고, 우리 피부과 클리닉 책임자죠. 너그럽게 봐줘요."
texts["EP4_DAY31_DAY_START5"] = "동생이라니? 잘생긴 건 나잖아, 형. 만나서 영광이에요, 선생님. 말씀 많이 들었어요."
texts["EP4_DAY31_DAY_START6"] = "좋은 아침, 하스켈. 자네 머리카락이 자네보다 일 분이나 먼저 도착했군."
texts["EP4_DAY31_DAY_START7"] = "질투는 피부에 최악이에요, 페스켈. 화요일에 예약 잡아 드릴 수 있는데."
texts["EP4_DAY31_DAY_START8"] = "피부과 클리닉이라니! 꼭 보고 싶어요. 온통 크림이랑 거울이에요?"
texts["EP4_DAY31_DAY_START9"] = "이살트 교수님이 이번 달엔 거기서 일해 달래요. 하스켈한테는 안 된다고 말해 줄 의사가 필요하거든요. 해 줄래요?"
texts["EP4_DAY31_DAY_START10"] = "나한테 안 된다고 하는 사람은 없어요. 가요, 선생님! 내 클리닉이 기다리고 있어요. 그것도 아주 근사하게."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "보시라! 레이저 의자, 거울, 그리고 이 나라 최고의 냉각대."
texts["EP4_DAY31_DAY_START12"] = "정말 반짝반짝하네요. 환자분들은 어떤 분들이에요?"
texts["EP4_DAY31_DAY_START13"] = "가장 멋진 모습이고 싶은 사람들이죠. 그리고 그저 다시 자기 얼굴로 돌아가고 싶은 사람들도 몇 명 있고요."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "레이저 의자는 흉터와 자국을 매끈하게 지워 줘요. 맞추고, 겨누고, 절대 서두르지 말 것."
texts["EP4_DAY31_DAY_START15"] = "그럼 안개가 쏟아져 나오는 저 테이블은요?"
texts["EP4_DAY31_DAY_START16"] = "액체 질소예요. 사마귀나 잡티를 몇 초 만에 얼려서 떼어 내죠. 손가락 조심해요."
texts["EP4_DAY31_DAY_START17"] = "비타민은 창가에, 거울은 마지막에. 다들 내 작품을 감상할 수 있게요."
texts["EP4_DAY31_DAY_START18"] = "선생님 작품이요?"
texts["EP4_DAY31_DAY_START19"] = "우리 작품. 알았어요. 대부분 내 작품이지만."
texts["EP4_DAY31_DAY_START20"] = "하스켈 선생님! 오늘 아침에 이마에서 새 주름을 찾았어요. 깊은 걸로요!"
texts["EP4_DAY31_DAY_START21"] = "울베인 씨, 월요일마다 새 주름이네요. 메레빈 선생님, 한번 봐 줄래요?"
texts["EP4_DAY31_DAY_START22"] = "죄송하지만, 그건 베개 자국이에요. 점심때면 없어질 거예요."
texts["EP4_DAY31_DAY_START23"] = "그리고 오전 예약 환자들이 한꺼번에 들어오시네! 선생님, 각자 자리로!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "따라왔네요! 내 지난번 조수는 열 시쯤 리넨 창고에 숨어 버렸는데."
texts["EP4_DAY31_DAY_START25"] = "저도 거기 합류할 뻔했어요. 손에 붕대 감은 여자분은 누구세요?"
texts["EP4_DAY31_DAY_START26"] = "이젤 씨, 요리사예요. 주방 화재로 화상을 입었죠. 거울을 보여 달라는 말은 한 번도 안 해요. 언제 다시 프라이팬을 잡을 수 있냐고만 물어요."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "그래서요? 내 동생이 벌써 새 코를 권하던가요?"
texts["EP4_DAY31_DAY_END2"] = "아직이요. 두 번 권했고, 턱도 한 번 권했어요."
texts["EP4_DAY31_DAY_END3"] = "손이 빠르고, 솔직한 사람이야, 형. 어디서 찾았어?"
texts["EP4_DAY31_DAY_END4"] = "비 오는 날 주유소에서. 추천한다."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "이제 피부과 클리닉에 있는 거예요, 우리 선생님? 하스켈 선생님이 텔레비전에 한 번 나왔던 거 알아요?"
texts["EP4_DAY32_DAY_START2"] = "본인이 말하던데요. 점심 전에 네 번이나요."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "이젤 씨! 여섯 번만 더 치료하면 그 흉터는 싹 사라질 거예요. 자국 하나 안 남게, 약속해요."
texts["EP4_DAY32_DAY_START4"] = "고마워요, 선생님. 그런데 손가락이 다시 구부러질까요? 칼을 쥘 수가 없어요."
texts["EP4_DAY32_DAY_START5"] = "봐도 될까요? 천천히, 되는 데까지 주먹을 쥐어 보세요."
texts["EP4_DAY32_DAY_START6"] = "여기까지예요. 이십 년을 요리했는데, 이젠 양파 하나 못 썰어요."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "하스켈, 이젤 씨는 자국에 대해서는 묻지 않았어요. 손가락에 대해서 물었죠."
texts["EP4_DAY32_DAY_END2"] = "손가락은 따라올 거예요. 우선 다시 자기 얼굴로 돌아가야죠."
texts["EP4_DAY32_DAY_END3"] = "제 생각엔 그분은 다시 자기답게 느끼고 싶어 하시는 것 같아요."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "큰일 났다! 냉각 장치가 과열됐어요. 울베인 씨는 오 분 뒤에 오는데!"
texts["EP4_DAY33_DAY_START2"] = "제가 볼게요. 손전등 좀 들고 계세요. 그리고 부채질 좀 그만하세요."
texts["EP4_DAY33_DAY_START3"] = "무슨 문제 있어요? 다시 와도 돼요. 필요하면 매일이라도 다시 올 수 있어요."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "뒤쪽에 케이블이 헐거웠어요. 자, 냉각 장치가 새것처럼 됐어요."
texts["EP4_DAY33_DAY_START5"] = "기계도 고쳐요? 형은 그런 말 한 번도 안 했는데!"
texts["EP4_DAY33_DAY_START6"] = "소아 병동에서 침대를 고친 적이 있어요. 기계가 더 쉬워요. 튀지를 않거든요."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "하스켈 선생님, 새로 온 선생님이 제 이마가 완벽하대요. 확실한 걸까요?"
texts["EP4_DAY33_DAY_END2"] = "저 사람은 언제나 확실해요, 울베인 씨. 그게 저 사람의 제일 얄미운 점이죠."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "밤사이 폭풍에 전기가 나갔소, 선생님. 발전기는 돌아가는데, 기계들이 토라져 있구먼."
texts["EP4_DAY34_DAY_START2"] = "전부요? 의자도, 냉각대도, 거울까지요?"
texts["EP4_DAY34_DAY_START3"] = "하나도 빠짐없이. 그리고 앞 계단 조심하시오. 유리처럼 얼었는데 소금이 다 떨어졌소."
texts["EP4_DAY34_DAY_START4"] = "여섯 곳이나! 선생님이 여섯 곳 다 고쳐요. 난 거울 곁을 지킬게요. 거울들은 나를 제일 잘 알거든요."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "해냈다! 기계가 전부 윙윙 돌아가고, 내 손톱은 하나도 안 부러졌어요."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "드디어 소금이 왔소. 계단에 두 번 뿌렸는데, 뿌리는 족족 다시 어는구먼."
texts["EP4_DAY34_DAY_END2"] = "토빈한테 옆문으로 다니라고 전해 주실래요? 그분은 발밑을 안 보고 다니세요."
texts["EP4_DAY34_DAY_END3"] = "삼십 년 동안 한 번도 본 적이 없지. 얼음은 서두르는 사람부터 잡는 법이오, 선생님."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "이살트 교수님이 클리닉을 점검하러 오신대요. 빨리, 거울 닦아요!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "하스켈 선생님. 거울은 열한 개, 여덟 시부터 기다리는 환자는 세 명. 설명하세요."
texts["EP4_DAY35_DAY_START3"] = "거울은 치료의 일부입니다, 교수님. 환자는 결과를 봐야 하니까요."
texts["EP4_DAY35_DAY_START4"] = "환자는 먼저 진료를 받아야 합니다. 메레빈 선생님, 의견은?"
texts["EP4_DAY35_DAY_START5"] = "거울은 줄이고 의자를 하나 더 두면 좋겠어요, 교수님. 냉각대는 창가로 옮겨도 될 것 같고요."
texts["EP4_DAY35_DAY_START6"] = "목요일까지 하세요. 자, 두 사람 다 일하러 가세요."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "거울 열한 개. 그걸 세셨어요. 누가 거울을 세요?"
texts["EP4_DAY35_DAY_END2"] = "여덟 시부터 기다리는 환자가 세 명 있는 사람이요. 내가는 거 도와드릴게요."
texts["EP4_DAY35_DAY_END3"] = "하나는 남겨 줘요. 남자라면 머리 정도는 확인해야죠."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "오늘 이젤 씨가 다시 와요. 하스켈, 자국보다 손가락 먼저 치료하면 안 될까요?"
texts["EP4_DAY36_DAY_START2"] = "레이저로 흉터가 부드러워지면, 부드러운 흉터는 늘어나죠. 좋아요. 무슨 말인지 보여 줘요."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "부드럽게 하고, 그다음 늘린다. 이젤 씨, 이 공을 하루에 열 번씩 쥐어 주세요."
texts["EP4_DAY36_DAY_START4"] = "반죽 치대는 것처럼요. 어머! 봐요, 지난주보다 조금 더 쥐어져요."
texts["EP4_DAY36_DAY_START5"] = "그러네요! 다시 한번요. 또 한 번. 자국은 신경 쓰지 마요. 난 그 주먹이 보고 싶어요."
texts["EP4_DAY36_DAY_START6"] = "자국은 신경 쓰지 말라는 말, 선생님한테서 처음 들어요."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "난 거울을 치료하고 있었어요, 사람이 아니라. 형한테는 내가 이렇게 말했다고 하지 마요."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "메레빈 선생님! 우리 애들 기억하시죠? 그 나무 때문에 얘 턱에 흉터가 남았어요."
texts["EP4_DAY37_DAY_START2"] = "팔은 다 나았어요. 엄마는 흉터 없애고 싶어 하는데, 난 남기고 싶어요. 완전 멋지거든요."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "어디 보자. 선이 깨끗하고 잘 아물었네. 세 번만 오면 싹 없애 줄 수 있어."
texts["EP4_DAY37_DAY_START4"] = "근데 그러면 내가 나무에서 떨어진 걸 아무도 모르잖아요. 동생 위로 떨어진 건데."
texts["EP4_DAY37_DAY_START5"] = "선생님, 어떻게 생각하세요? 솔직하게 말씀해 주세요."
texts["EP4_DAY37_DAY_START6"] = "솔직히요? 얘 턱이고, 얘 이야기예요. 본인이 신경 안 쓰면, 저라면 그냥 두겠어요."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "불공평해. 나도 흉터 갖고 싶어!"
texts["EP4_DAY37_DAY_END2"] = "내가 방금 환자한테 치료를 하지 말라고 설득한 거예요? 메레빈, 나 어디 아픈가 봐요."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "형이 이번 주에 야간 근무를 세 번이나 했어요. 내가 모르는 줄 알아요."
texts["EP4_DAY38_DAY_START2"] = "얼굴이 잿빛이에요, 메레빈. 내 말은 안 들어요. 옛날부터 그랬어요."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "그냥 지나가는 길이야. 둘 다 그런 눈으로 보지 마."
texts["EP4_DAY38_DAY_START4"] = "오 분만 앉아, 형. 그게 다야. 딱 오 분."
texts["EP4_DAY38_DAY_START5"] = "앉으면 다시는 못 일어날 거다. 얌전히 있어, 동생아."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "학교에서 날 여드름이라고 불렀어요. 그 애들이 그만둘 때까지 형이 매일 학교에 데려다줬죠."
texts["EP4_DAY38_DAY_END2"] = "그리고 지금은 사람들이 자기 얼굴을 편하게 여기도록 돕고 있네요. 정말 멋진 이유예요."
texts["EP4_DAY38_DAY_END3"] = "울리지 마요. 울면 얼굴이 얼룩덜룩해진다고요. 명색이 피부과 클리닉 책임자인데."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "드릴 게 있어요. 어젯밤에 구웠어요. 제 두 손으로요."
texts["EP4_DAY39_DAY_START2"] = "케이크잖아! 이젤 씨, 이걸 직접 만들었어요? 그릇도, 숟가락도, 전부 직접 들고?"
texts["EP4_DAY39_DAY_START3"] = "전부요. 좀 기울긴 했지만, 제가 직접 잘랐어요. 화재 이후 처음으로요."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "우는 거 아니에요. 질소 때문이에요. 안개가 눈에 들어가서."
texts["EP4_DAY39_DAY_START5"] = "냉각대 꺼져 있는데요, 하스켈."
texts["EP4_DAY39_DAY_START6"] = "제 주름은 품격 있는 거라고 생각하기로 했어요. 그래도 월요일마다 와도 될까요? 케이크 먹으러요."
texts["EP4_DAY39_DAY_START7"] = "울베인 씨, 월요일엔 얼마든지 오세요. 케이크가 있든 없든요."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "자국은 아직 남아 있네요, 선생님. 그래도 괜찮아요. 이제 제 일부니까요."
texts["EP4_DAY39_DAY_END2"] = "그럼 우리 일은 다 한 거네요. 그걸 가르쳐 줘서 고마워요, 이젤 씨."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "내 클리닉에서의 마지막 날이네요. 선물을 가져왔어요. 아니, 거울 아니에요."
texts["EP4_DAY40_DAY_START2"] = "왕진 가방이요? 하스켈, 정말 예뻐요. 게다가 제 이름까지 새겨져 있네요."
texts["EP4_DAY40_DAY_START3"] = "형 가방이 빗속에서 터졌다고 들었어요. 선생님 가방은 절대 안 터질 거예요."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "메레빈을 본관 병동까지 데려가려고 왔어요. 준비됐어요?"
texts["EP4_DAY40_DAY_START5"] = "아니. 가. 내가 데리고 있을 거야."
texts["EP4_DAY40_DAY_START6"] = "데리고 있을 순 없어. 내가 먼저 찾았거든."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "조심해요, 토빈! 앞 계단은 안 돼요, 꽁꽁 얼었어요!"
texts["EP4_DAY40_DAY_END2"] = "이 계단을 삼십 년이나 걸었어요. 한 칸 한 칸 다 알고... 어어!"
texts["EP4_DAY40_DAY_END3"] = "토빈 선생님이 넘어지셨어요! 누구 좀, 빨리요! 움직이게 하지 마요!"
texts["EP4_DAY40_DAY_END4"] = "토빈, 가만히 있어요. 저 봐요. 어디가 아파요?"
texts["EP4_DAY40_DAY_END5"] = "엉덩이요. 그리고 자존심. 솔직히 말하면 주로 엉덩이."
texts["EP4_DAY40_DAY_END6"] = "형! 옆문으로 다니라고 했잖아! 백 번은 말했잖아!"
texts["EP4_DAY40_DAY_END7"] = "부러진 것 같진 않지만, 많이 다쳤어요. 들것이랑 엑스레이가 필요해요."
texts["EP4_DAY40_DAY_END8"] = "토빈 선생님. 그 엉덩이가 나을 때까지 근무는 쉬세요. 며칠이 아니라 몇 주입니다."
texts["EP4_DAY40_DAY_END9"] = "몇 주요? 그럼 병원은 누가 돌봅니까?"
texts["EP4_DAY40_DAY_END10"] = "이 병원은 선생님이 태어나기 전에도 잘 돌아갔습니다, 토빈 선생님. 지금도 잘 돌아갈 겁니다."
texts["EP4_DAY40_DAY_END11"] = "오늘 밤엔 내가 옆에 있을게요. 내일도요. 그리고 차 열쇠는 숨겨 둘 거예요."
texts["EP4_DAY40_DAY_END12"] = "일부러 미끄러진 거예요, 사실은. 좀 쉬고 싶었거든요. 아무한테도 말하지 마요."
texts["EP4_DAY40_DAY_END13"] = "얼른 나으세요, 토빈. 당신이 없으면 병원이 너무 넓게 느껴질 거예요."
