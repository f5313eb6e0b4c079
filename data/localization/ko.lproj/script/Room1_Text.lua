texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "저기요! 아무도 없어요? 여기 좀 도와주세요!"
texts["INTRO_SCENE_START2"] = "거기 차에 계신 분! 시동 끄고 얼른 와 주세요, 부탁합니다!"
texts["INTRO_SCENE_START3"] = "다행이다. 병원에서 일하는 의사 토빈입니다. 이분이 주유기 옆에서 쓰러졌어요."
texts["INTRO_SCENE_START4"] = "메레빈이에요. 기름 넣으러 잠깐 들렀는데, 저도 의사예요. 이제 막 면허를 땄지만요. 뭘 하면 될까요?"
texts["INTRO_SCENE_START5"] = "의사라고요! 그럼 저기 연석 옆에 있는 제 가방 좀 가져다줘요. 서둘러요, 물웅덩이 조심하고!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "어머, 잠금쇠가 망가졌어요! 안에 있던 게 다 빗속에 쏟아졌어요."
texts["INTRO_SCENE_START8"] = "어질러진 건 신경 쓰지 말아요. 내가 말하는 걸 하나씩 가져다줘요."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "이걸로 다 됐어요. 맥박은 안정됐는데, 몸이 뼛속까지 얼었어요."
texts["INTRO_SCENE_START10"] = "이 빗속에 계속 눕혀 둘 수는 없겠어요."
texts["INTRO_SCENE_START11"] = "그래요. 가게 안은 따뜻하고 구급차도 오고 있어요. 안으로 옮깁시다."
texts["INTRO_SCENE_START12"] = "어떻게 하면 되는지 알려 주세요."
texts["INTRO_SCENE_START13"] = "당신은 다리를, 나는 어깨를 잡아요. 허리 말고 무릎을 굽혀요."
texts["INTRO_SCENE_START14"] = "내가 '들어'라고 하면 둘이 같이 일어서는 거예요. 그 전에는 절대 움직이지 말고요."
texts["INTRO_SCENE_START15"] = "셋..."
texts["INTRO_SCENE_START16"] = "둘..."
texts["INTRO_SCENE_START17"] = "하나..."
texts["INTRO_SCENE_START18"] = "들어"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "잡았어요! 보기보다 무거우시네요."
texts["INTRO_SCENE_START20"] = "천천히. 작은 걸음으로, 가게 문 쪽으로."
texts["INTRO_SCENE_START21"] = "문이 닫혀 있는데 내 손이 꽉 찼어요. 신호는 당신이 해요. '밀어'에 맞춰 어깨로 문에 기대요."
texts["INTRO_SCENE_START22"] = "밀어"
texts["INTRO_SCENE_START23"] = "들어왔어요. 벤치에 살살 내려놓읍시다. 봐요, 정신이 돌아오고 있어요."
texts["INTRO_SCENE_START24"] = "손이 아직도 떨려요. 늘 이런가요?"
texts["INTRO_SCENE_START25"] = "좋은 밤에만요. 침착하게 잘 해냈어요, 메레빈. 우리 병원엔 그런 의사가 필요해요."
texts["INTRO_SCENE_START26"] = "토빈 선생님, 지금 저한테 일자리를 제안하시는 거예요?"
texts["INTRO_SCENE_START27"] = "연구 병동, 내일 아홉 시. 우선 하룻밤 잘 생각해 봐요."
texts["INTRO_SCENE_START28"] = "하룻밤 생각해 볼게요. 그래도 아홉 시엔 주전자에 물 올려 두세요."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "메레빈! 와 줬군요. 벌써 흰 가운까지 입었네요."
texts["INTRO_LEVEL1_START2"] = "어젯밤엔 감사했어요, 토빈 선생님. 제 대답은 '네'예요. 아직 저를 받아 주신다면요."
texts["INTRO_LEVEL1_START3"] = "새벽에 이살트 교수님께 말씀드렸어요. 그 운전자도 가벼운 감기만 걸린 채 집에 돌아갔고요."
texts["INTRO_LEVEL1_START4"] = "자, 연구 병동에서의 첫날, 준비됐어요?"
texts["INTRO_LEVEL1_START5"] = "좋아요. 오늘부터 한 달 동안 수습 기간이에요. 수간호사 일세드가 곤란한 일 없게 챙겨 줄 거예요."
texts["INTRO_LEVEL1_START6"] = "이쪽이에요. 로비만 보고 속지 말아요. 여기가 건물에서 제일 조용한 곳이니까."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "여기가 연구 병동이에요. 진료대 네 개, 침상 두 개, 그리고 하루는 늘 모자라죠."
texts["EP1_DAY1_DAY_START2"] = "다들 제가 뭘 하는지 아는 사람처럼 쳐다봐요."
texts["EP1_DAY1_DAY_START3"] = "보라고 해요. 환자한테 인사하고, 차트를 읽고, 차트에 적힌 곳으로 보내면 돼요."
texts["EP1_DAY1_DAY_START4"] = "새로 온 선생님이구나! 수간호사 일세드예요. 차는 열 시, 수다는 하루 종일."
texts["EP1_DAY1_DAY_START5"] = "메레빈이에요. 반가워요. 차는 지금 마시고, 수다는 나중에 할게요."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "우리 선생님, 들어올 때보다 나빠져서 나간 사람이 한 명도 없어요. 내가 보기엔 훌륭한 첫날이에요."
texts["EP1_DAY1_DAY_END2"] = "손목 삔 남자분을 낮잠용 침상으로 보냈어요. 두 번이나요."
texts["EP1_DAY1_DAY_END3"] = "덕분에 그분은 이번 주 들어 제일 잘 쉬었어요. 다음엔 진료대로 보내 줘요."
texts["EP1_DAY1_DAY_END4"] = "알겠습니다, 토빈 선생님. 손목은 진료대, 낮잠은 침상."
texts["EP1_DAY1_DAY_END5"] = "집에 가요, 메레빈. 푹 자고. 내일도 일곱 시에 문 열어요."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "들었어요? 토빈 선생님이 또 진료실에서 주무셨대요. 이번 달만 벌써 세 번째예요."
texts["EP1_DAY2_DAY_START2"] = "돌아갈 집이 없으신 거예요?"
texts["EP1_DAY2_DAY_START3"] = "아파트 하나, 고양이 한 마리, 주전자 하나가 있다던데요. 그것들보다 우리 얼굴을 더 자주 보시지만요."
texts["EP1_DAY2_DAY_START4"] = "내 사생활 얘기가 끝났으면, 대기실이 꽉 찼어요."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "오늘 차트 두 장을 헷갈렸어요. 고스윈 씨가 하마터면 울베인 씨 붕대를 감을 뻔했어요."
texts["EP1_DAY2_DAY_END2"] = "중요한 건 '하마터면'이라는 말이에요. 그래서 어떻게 했어요?"
texts["EP1_DAY2_DAY_END3"] = "두 분 이름을 두 번씩 읽고, 두 분께 다 사과드렸어요. 고스윈 씨는 웃으시더라고요."
texts["EP1_DAY2_DAY_END4"] = "그럼 이 병동의 첫 번째 규칙을 배운 거예요. 이름은 두 번 읽고, 치료는 한 번."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "남은 비스킷 숨겨요. 노벨 씨가 클립보드 들고 순회 오신대요."
texts["EP1_DAY3_DAY_START2"] = "안녕하십니까. 메레빈 선생님이시지요? 행정 책임자 노벨입니다. 병상과 예산과 서류를 맡고 있습니다."
texts["EP1_DAY3_DAY_START3"] = "안녕하세요, 노벨 씨. 제가 벌써 뭘 잘못 적었나요?"
texts["EP1_DAY3_DAY_START4"] = "아직은 아닙니다. 하지만 선생님의 수습 기간은 열흘째 되는 날 끝납니다. 그날 근무는 제가 직접 지켜보겠습니다."
texts["EP1_DAY3_DAY_START5"] = "걱정 말아요. 저분은 클립까지 세는데, 클립이 모자란 적은 한 번도 없었어요."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "열흘 안에 저를 증명해야 해요. 도대체 저분은 뭘 보시는 걸까요?"
texts["EP1_DAY3_DAY_END2"] = "진료한 환자 수, 환자들의 만족, 그리고 연필 말고 잉크로 쓴 서류. 주로 서류죠."
texts["EP1_DAY3_DAY_END3"] = "보기보다 마음 약한 분이에요, 우리 선생님. 작년 봄 간호사 송별회에서 우셨다니까요."
texts["EP1_DAY3_DAY_END4"] = "그럼 제대로 된 잉크 펜을 살게요. 두 자루요."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "바쁜 아침이에요. 테살리 부인이 또 오셨는데, 우리 대기실에 대해 하실 말씀이 많으시대요."
texts["EP1_DAY4_DAY_START2"] = "아가씨, 저 간판에 '환자 휴게실'이라고 적혀 있던데요. 저 안에서 쉬고 있는 환자는 한 명도 없어요."
texts["EP1_DAY4_DAY_START3"] = "간판 가게에 말해 둘게요, 테살리 부인. 그런데 그 기침 말인데요..."
texts["EP1_DAY4_DAY_START4"] = "기침이 아니에요, 선생님. 삼 주째 계속되는 헛기침일 뿐이에요."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "테살리 부인한테 금별을 받았어요. 진짜 금별 스티커요, 핸드백에서 꺼내 주셨어요."
texts["EP1_DAY4_DAY_END2"] = "저분이 학교에서 토빈 선생님 담임이셨대요. 지금도 저분이 들어오시면 선생님 허리가 꼿꼿해진다니까요."
texts["EP1_DAY4_DAY_END3"] = "지각했다고 방과 후에 남으라고 하셨어요. 그 뒤로 한 번도 지각한 적이 없어요."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "토빈 선생님, 그 넥타이 어제 거잖아요. 집에 가시긴 하셨어요?"
texts["EP1_DAY5_DAY_START2"] = "주차장까지는 갔어요. 그때 야간 병동에서 호출이 와서. 질문 말고 커피 부탁해요."
texts["EP1_DAY5_DAY_START3"] = "선생님 방에 담요를 갖다 놨어요. 못 본 척하시겠지만요."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "오늘 한 시간 동안 혼자서 진료대를 다 맡았네요. 나는 보기만 했어요."
texts["EP1_DAY5_DAY_END2"] = "선생님은 창가 의자에서 주무셨잖아요. 제가 맥박을 두 번이나 쟀어요."
texts["EP1_DAY5_DAY_END3"] = "눈을 쉬고 있었던 거예요. 의사의 눈은 발보다 더 많이 쉬어야 하거든요."
texts["EP1_DAY5_DAY_END4"] = "그럼 오늘 밤엔 집에서 쉬게 해 주세요. 의사의 지시예요. 새로 온 의사의 지시지만요."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "오늘의 소문! 토빈 선생님한테 배우들 코를 고쳐 주는 남동생이 있대요."
texts["EP1_DAY6_DAY_START2"] = "정말요? 가족 얘기는 한마디도 안 하셨는데."
texts["EP1_DAY6_DAY_START3"] = "내 동생이 둘 몫을 떠들거든요. 환자들 기다려요, 선생님. 어서."
texts["EP1_DAY6_DAY_START4"] = "그건 맞다는 뜻이에요, 우리 선생님. 진짜일 때만 저렇게 얼굴이 빨개지시거든요."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "고스윈 씨가 소들한테 돌아가고 싶으시대요. 하룻밤만 더 계시라고 했어요."
texts["EP1_DAY6_DAY_END2"] = "하룻밤만 더라니! 우리 소들이 내 얼굴을 잊어버릴 거요."
texts["EP1_DAY6_DAY_END3"] = "소는 기다려 줘요. 혈압은 안 기다려 주고요. 잘 판단했어요, 메레빈."
texts["EP1_DAY6_DAY_END4"] = "선생님이 그렇게 말씀해 주신 건 처음이에요."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "검체의 날이에요. 검사실에서 정오 전까지 시험관을 전부 원심 분리하고 라벨을 붙여 달래요."
texts["EP1_DAY7_DAY_START2"] = "시험관마다 라벨을 두 번씩 확인했어요. 이름, 날짜, 침대. 저 많이 늘었죠?"
texts["EP1_DAY7_DAY_START3"] = "원심 분리기 조심해요, 우리 선생님. 이번 주 내내 늙은 개처럼 끙끙댔거든요."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "저것 봐요, 들려요? 아예 멈춰 버렸어요. 검체가 여섯 개나 들어 있는데!"
texts["EP1_DAY7_DAY_START5"] = "뚜껑 열고, 벨트 확인하고, 다시 돌아가게 해 줘요. 새 걸 기다릴 여유는 환자들한테 없어요."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "벨트가 헐거워졌고 비스킷 포장지가 끼어 있었어요. 드라이버가 이렇게 자랑스러웠던 적은 처음이에요."
texts["EP1_DAY7_DAY_END2"] = "이 병동에선 고치는 게 일의 절반이에요. 나머지 절반까지 예산이 나온 적은 없고요."
texts["EP1_DAY7_DAY_END3"] = "노벨 씨한테는 들리지 않게 해요. 보일러 수리까지 맡기실 테니까."
texts["EP1_DAY7_DAY_END4"] = "제 보고서에 잉크로 서명해 주신다면야 할게요."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "방앗간 거리 빵집 사장님이 병동 사람들 먹으라고 롤빵을 가져오셨어요. 브라모 씨, 정말 좋은 분이에요."
texts["EP1_DAY8_DAY_START2"] = "지난주에 가게에서 어지럼증이 왔대요. 검사받으러 오시라고 해 뒀어요."
texts["EP1_DAY8_DAY_START3"] = "오늘 아침엔 괜찮아 보이셨어요. 조금 창백했던 것 같기도 하고요. 밀가루투성이였던 건 확실하지만요."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "현미경 램프가 나갔어요. 하필 혈구를 세는 중에!"
texts["EP1_DAY8_DAY_START5"] = "두 번째 서랍에 여분의 전구가 있어요. 갈아 끼워요. 뜨거우니까 손가락 조심하고."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "브라모 씨 검사 결과가 나왔어요. 확실한 건 아무것도 없는데, 그게 마음에 안 들어요. 눈여겨봐 줘요."
texts["EP1_DAY8_DAY_END2"] = "게시판에 적어 둘게요. 브라모 씨가 어지러워하시면 바로 의사를 부를 것."
texts["EP1_DAY8_DAY_END3"] = "그리고 브라모 부인 말로는, 남편을 낫게 해 주면 일 년 동안 병동에 케이크를 보내 주시겠대요."
texts["EP1_DAY8_DAY_END4"] = "그럼 일을 잘해야겠네요. 두 사람 다, 잘 자요."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "내일 노벨 씨가 제 근무를 보러 오세요. 메모를 네 번이나 다시 읽었는데도 속이 울렁거려요."
texts["EP1_DAY9_DAY_START2"] = "뭐라도 좀 먹어요, 우리 선생님. 빈속으로 합격한 사람은 세상에 없어요."
texts["EP1_DAY9_DAY_START3"] = "저분은 메모를 채점하지 않아요. 당신이 사람들을 어떻게 대하는지를 보죠. 당신은 그걸 잘해요."
texts["EP1_DAY9_DAY_START4"] = "그럼 왜 손이 가만히 있질 않을까요?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "그 비 오던 밤에도 손이 떨렸잖아요. 그래도 사람을 안으로 옮겼고요."
texts["EP1_DAY9_DAY_END2"] = "그건 잊고 있었어요. 서류 걱정만 하느라고요."
texts["EP1_DAY9_DAY_END3"] = "가운은 다려 놨고, 삐걱거리는 의자는 숨겨 뒀어요. 저분은 아무것도 못 찾아내실 거예요."
texts["EP1_DAY9_DAY_END4"] = "집에 가요, 메레빈. 푹 자고. 내일은 내가 바로 옆에 있을게요."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "여러분, 노벨 씨 오셨어요! 간호사실에 꽃까지 가져오셨어요."
texts["EP1_DAY10_DAY_START2"] = "이 병원을 떠받치는 간호사 여러분께 드리는 겁니다. 하지만 일세드 수간호사님, 오늘은 업무로 왔습니다."
texts["EP1_DAY10_DAY_START3"] = "노벨 씨, 이쪽은 메레빈 선생님입니다. 제 병동에서 열흘, 벌써 환자들이 이 선생님을 찾습니다."
texts["EP1_DAY10_DAY_START4"] = "보고서로 읽었습니다. 오늘은 지켜보겠습니다, 선생님. 근무가 끝나면 선생님이 남으실지 결정하겠습니다."
texts["EP1_DAY10_DAY_START5"] = "그럼 조용한 하루였으면 좋겠네요, 노벨 씨. 최선을 다할게요."
texts["EP1_DAY10_DAY_START6"] = "이 병동에서 조용한 하루라니요? 늘 하던 대로만 해요. 내가 바로 여기 있을게요."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "선생님... 손이 멈추질 않아요... 방 전체가 빙빙 돌아요..."
texts["EP1_DAY10_DAY_START8"] = "브라모 씨예요. 발작이 시작됐어요. 다들 길을 비켜 주세요!"
texts["EP1_DAY10_DAY_START9"] = "메레빈, 나랑 같이 가요. 부인, 뒤로 물러나 계세요. 저희가 붙잡고 있습니다."
texts["EP1_DAY10_DAY_START10"] = "떨릴 때마다 어깨를 잡아 줘요. 단단하게, 하지만 부드럽게. 그동안 내가 주사를 놓을게요."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "잘 잡았어요, 고마워요. 계속 곁에 있어 줘요."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "고비를 넘겼어요. 숨도 편해졌고 발작도 더는 없어요. 저녁 먹을 때까지 주무실 거예요."
texts["EP1_DAY10_DAY_END2"] = "고맙습니다, 두 분 다 정말 고맙습니다! 바로 저 바닥에서 남편을 잃는 줄 알았어요."
texts["EP1_DAY10_DAY_END3"] = "고마움은 메레빈 선생님께 전하세요, 부인. 일곱 번을 붙잡으면서 한 번도 손을 놓지 않았어요."
texts["EP1_DAY10_DAY_END4"] = "저는 병상을 세고 서류를 읽으러 왔습니다. 그런 장면을 보게 될 줄은 몰랐습니다."
texts["EP1_DAY10_DAY_END5"] = "선생님의 수습 기간은 오늘로 끝납니다. 제 보고서는 이미 작성했습니다. 들어 보시겠습니까?"
texts["EP1_DAY10_DAY_END6"] = "네. 아니요. 네! 부탁드려요, 노벨 씨. 무릎이 풀려 버리기 전에요."
texts["EP1_DAY10_DAY_END7"] = "전공의 자리는 선생님 것입니다, 메레빈 선생님. 서명하고, 도장 찍고, 잉크로 썼습니다."
texts["EP1_DAY10_DAY_END8"] = "우리 병원에 오신 것을 환영합니다. 그리고 서류는 제대로 작성해 주십시오. 지켜보겠습니다."
