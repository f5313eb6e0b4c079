texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "자, 여기가 소아 병동이에요. 여기 의사 둘이 다 독감에 걸렸고, 침대는 전부 찼어요."
texts["EP3_DAY1_DAY_START2"] = "전부요? 토빈, 전 제 팔꿈치보다 키 작은 환자는 치료해 본 적이 없어요."
texts["EP3_DAY1_DAY_START3"] = "아이들은 그냥 솔직하게 말해 주는 환자예요. 크게, 그리고 대개는 아침 먹기 전에."
texts["EP3_DAY1_DAY_START4"] = "아침 먹기 전의 큰 소리 솔직함. 좋아요. 할 수 있어요. 아마도요."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "좋은 아침, 우리 선생님! 반창고는 왼쪽, 핀셋은 오른쪽. 그리고 4번, 5번 침대는 조심해요."
texts["EP3_DAY1_DAY_START6"] = "왜요? 4번, 5번 침대에 뭐가 있는데요?"
texts["EP3_DAY1_DAY_START7"] = "우리요! 같은 날 같은 나무에서 떨어졌어요."
texts["EP3_DAY1_DAY_START8"] = "제가 먼저 떨어지고 얘가 제 위로 떨어졌어요. 그래서 팔이 똑같아요."
texts["EP3_DAY1_DAY_START9"] = "둘 다 그만 뛰어. 어머, 저 소리 좀 들어 봐요. 병동 호출 벨이 한꺼번에 다 울리네!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "병동 벨이 전부, 한꺼번에! 여긴 늘 이래요?"
texts["EP3_DAY1_DAY_START11"] = "누가 화장실 갔다 오는 길에 전부 눌러 놓았을 때만요."
texts["EP3_DAY1_DAY_START12"] = "우리 아니에요. 얘가 그랬어요."
texts["EP3_DAY1_DAY_START13"] = "라쿤이 그랬어요! 라쿤이 있는데, 걔가 울렸어요. 진짜예요."
texts["EP3_DAY1_DAY_START14"] = "라쿤이라. 그렇구나. 환자 명단에 올려 둘게."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "아직 서 있네요. 꼬마들 사이에서의 첫날은 어땠어요?"
texts["EP3_DAY1_DAY_END2"] = "반창고 마흔 장, 가시 여섯 개, 그리고 남자애들 눈에만 보이는 라쿤 한 마리요."
texts["EP3_DAY1_DAY_END3"] = "라쿤이요? 일세드한테 말하면 저녁 먹기 전에 병원 전체가 알 거예요."
texts["EP3_DAY1_DAY_END4"] = "선생님? 내일도 와요? 새로 온 선생님들은 다시는 안 오던데."
texts["EP3_DAY1_DAY_END5"] = "내일 아침 제일 먼저 올게, 피라. 약속해."
texts["EP3_DAY1_DAY_END6"] = "그럼 집에 가서 자요. 아이와의 약속만큼 꼭 지켜야 하는 약속은 없으니까."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "왔다! 토끼 씨한테 선생님 올 거라고 했는데, 안 믿었어요."
texts["EP3_DAY2_DAY_START5"] = "안녕, 토끼 씨. 오늘 네 주인 다리는 좀 어때?"
texts["EP3_DAY2_DAY_START6"] = "깁스 안이 가려워요. 딱 손이 안 닿는 데가요. 세상에서 제일 최악이에요."
texts["EP3_DAY2_DAY_START7"] = "가려운 게 안 좋은 건가요, 선생님? 별의별 뜻이 다 있을 수 있다고 읽었거든요."
texts["EP3_DAY2_DAY_START8"] = "뼈가 붙고 있다는 뜻이에요. 아주 성가신 모습으로 찾아온 좋은 소식이죠."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "피라 아버님이 오늘 저한테 질문을 열한 개나 하셨어요. 손가락으로 세어 봤어요."
texts["EP3_DAY2_DAY_END2"] = "나한텐 열네 개 했어요. 내가 이기고 있나 봐요."
texts["EP3_DAY2_DAY_END3"] = "살살 대해 드려요, 우리 선생님. 부인이 멀리서 일하셔서 혼자 꾸려 가고 계시거든요."
texts["EP3_DAY2_DAY_END4"] = "그럼 내일은 열다섯 개 물어보시라고 하죠. 하나도 빠짐없이 대답할게요."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "메레빈 선생님, 밤사이에 4번 침대가 주저앉았어요. 바닥에 납작하게, 팬케이크처럼요."
texts["EP3_DAY3_DAY_START2"] = "침대가 그냥 주저앉지는 않잖아요. 그렇죠?"
texts["EP3_DAY3_DAY_START3"] = "트램펄린으로 쓸 수 있나 시험해 보면 주저앉죠."
texts["EP3_DAY3_DAY_START4"] = "못 써요. 우리가 확인했어요. 새 거 주면 안 돼요?"
texts["EP3_DAY3_DAY_START5"] = "새 침대는 없어. 이거 고치는 동안 저 의자에 앉아 있어. 뛰는 건 금지야."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "됐다. 새것 같은 침대 하나. 나사가 하나 남았을 뿐이에요."
texts["EP3_DAY3_DAY_START7"] = "그 나사는 간직하시구려, 선생님. 주머니에 여분 나사 하나 있으면 바닥에서 밤새우는 일은 면하는 법이지."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "선생님, 침대 일은 정말 죄송해요. 지난여름엔 집에서도 두 개나 부쉈어요. 헛간 하나도요."
texts["EP3_DAY3_DAY_END2"] = "심심해서 그래요. 심심한 남자애들 눈엔 뭐든지 트램펄린이거든요."
texts["EP3_DAY3_DAY_END3"] = "언제 집에 데려갈 수 있을까요? 할머니가 둘한테 똑같은 스웨터를 떠 주셨거든요."
texts["EP3_DAY3_DAY_END4"] = "다음 주요. 팔이 계속 잘 붙고, 가구가 살아남는다면요."
texts["EP3_DAY3_DAY_END5"] = "침대 집에 가져가도 돼요? 거의 다시 튀게 만들었단 말이에요."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "일세드, 장난감 찬장에 있던 비스킷에 누가 손댔어요? 부스러기가 사방에 있어요."
texts["EP3_DAY4_DAY_START2"] = "난 아니에요, 우리 선생님. 남자애들은 또 그 라쿤이라고 우기던데요."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "잠깐만. 방금 줄무늬 꼬리 달린 뭔가가 7번 침대 밑으로 뛰어 들어갔어."
texts["EP3_DAY4_DAY_START4"] = "거봐요! 거봐요! 아무도 우리 말을 안 믿는다니까!"
texts["EP3_DAY4_DAY_START5"] = "걔는 초콜릿 비스킷을 제일 좋아해요. 우리가 먹이 줬어요."
texts["EP3_DAY4_DAY_START6"] = "먹이를 줬다고? 우리 손님은 밖으로 돌려보내고, 그다음에 너희 둘이랑 얘기 좀 해야겠다."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "줄무늬 친구는 세탁실 창문으로 들어왔더구먼. 걸쇠는 고쳐 놨소."
texts["EP3_DAY4_DAY_END2"] = "고마워요, 오브렉. 애들한테 사과해야겠어요. 처음부터 계속 진실을 말하고 있었네요."
texts["EP3_DAY4_DAY_END3"] = "애들은 대개 진실을 말한다오, 선생님. 눈여겨봐야 할 건 어른들이지."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "메레빈 선생님, 빨리 와요! 동생 녀석이 머리부터 발끝까지 빨간 반점투성이예요!"
texts["EP3_DAY5_DAY_START2"] = "열은요? 기침은요? 눈 아프대요? 전부 말해 주세요. 천천히요."
texts["EP3_DAY5_DAY_START3"] = "열은 없는 것 같았어요. 그런데 반점이, 선생님, 수십 개라니까요! 홍역이면 어떡해요?"
texts["EP3_DAY5_DAY_START4"] = "그럼 조심해야죠. 5번 침대에 가림막 치고, 마스크 쓰고, 면봉 검체는 검사실로."
texts["EP3_DAY5_DAY_START5"] = "일세드가 이 분 동안 네 번이나 전화해서 직접 왔네. 그 면봉 이리 주게."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "검체는 음성, 홍역 아니네. 그리고 메레빈, 그 반점들은 빨간 사인펜이야."
texts["EP3_DAY5_DAY_END2"] = "아파 보이면 푸딩을 더 받을 수 있는지 알아보고 싶었어요."
texts["EP3_DAY5_DAY_END3"] = "사인펜 때문에 병동 절반한테 마스크를 씌웠다니! 아직도 심장이 북처럼 쿵쾅거려요."
texts["EP3_DAY5_DAY_END4"] = "진짜 소동보다는 헛소동이 낫죠. 하지만 이제부터 너희 둘은 종이에만 그리는 거야."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "나쁜 소식이에요, 우리 선생님. 파티에 오기로 한 마술사한테 전화가 왔는데, 언덕길에서 눈에 갇혔대요."
texts["EP3_DAY6_DAY_START2"] = "하지만 애들이 일주일 내내 그 얘기만 했는데요. 피라는 마술사한테 줄 카드까지 만들었어요."
texts["EP3_DAY6_DAY_START3"] = "마술사 아저씨 왔어요? 깜짝 놀란 표정 연습 계속했단 말이에요."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "여기 파티에 마술사가 필요하다고 들었네. 나는 마술사가 아니야. 화학자지."
texts["EP3_DAY6_DAY_START5"] = "잘 보거라. 한 방울이면 물이 파랗게 변한다. 그다음엔 초록. 그다음엔 분홍."
texts["EP3_DAY6_DAY_START6"] = "마법이다! 또 해 줘요! 영원히 해 줘요!"
texts["EP3_DAY6_DAY_START7"] = "이건 화학이야. 좋아. 오늘 밤만은 마법이라고 해 두지."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "정말 멋졌어요, 페스켈. 피라가 위대한 페스켈이 매주 와 줬으면 좋겠대요."
texts["EP3_DAY6_DAY_END2"] = "이 일을 검사실 누구한테라도 말했다간, 자네 검체가 한 달 동안 행방불명될 걸세."
texts["EP3_DAY6_DAY_END3"] = "비밀은 지켜 드릴게요. 저랑, 아이들 서른 명이랑, 그 부모님들이랑, 일세드만 알아요."
texts["EP3_DAY6_DAY_END4"] = "안녕, 위대한 페스켈! 다음엔 분홍색 거 가져와요!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "오늘 밤은 야간 근무예요, 우리 선생님. 천둥 예보가 있어서 아무도 한숨도 못 잘 거예요."
texts["EP3_DAY7_DAY_START2"] = "보온병에 차랑, 잠자리 동화책을 가져왔어요. 뭐든 올 테면 오라죠."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "선생님? 천둥 때문에 토끼 씨가 깼는데, 다시 못 자요."
texts["EP3_DAY7_DAY_START4"] = "그럼 토끼 씨한테 진짜 이야기를 들려줄게. 옛날에, 비 오는 밤에, 한 남자가 주유기 옆에서 쓰러졌는데..."
texts["EP3_DAY7_DAY_START5"] = "...기름 넣으러 들른 아가씨가, 지친 늙은 의사를 도와서 그 사람을 안으로 옮겼단다."
texts["EP3_DAY7_DAY_START6"] = "토빈! 새벽 세 시예요. 여섯 시에 퇴근하셨잖아요."
texts["EP3_DAY7_DAY_START7"] = "했죠. 집이 너무 조용해서요. 코코아 세 잔이랑 토끼 한 마리를 가져왔어요."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "비 속의 그 아저씨는 나았어요?"
texts["EP3_DAY7_DAY_END2"] = "나았지. 그리고 그 사람을 도운 아가씨는 지금 병원에서 일한단다."
texts["EP3_DAY7_DAY_END3"] = "잘 자, 피라. 토빈, 집에 가세요. 이번엔 제대로요."
texts["EP3_DAY7_DAY_END4"] = "네, 선생님. 코코아 다 마시고 바로요."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "오늘 깁스 푸는 날이죠? 한숨도 못 잤어요. 질문 목록을 적어 왔어요."
texts["EP3_DAY8_DAY_START2"] = "아플까요? 다리가 가늘어졌을까요? 자전거는 탈 수 있을까요? 네 번째 질문도 자전거예요."
texts["EP3_DAY8_DAY_START3"] = "아빠, 토끼 씨 앞에서 창피하게 왜 그래."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "아프지 않을 거고요, 한동안은 가늘어 보일 거예요. 자전거는 돼요. 몇 주 뒤에요."
texts["EP3_DAY8_DAY_START5"] = "조심해, 우리 딸. 한 걸음, 딱 한 걸음만. 메레빈 선생님 손 꼭 잡고."
texts["EP3_DAY8_DAY_START6"] = "봐요, 나 걷고 있어! 토끼 씨한텐 아무도 말하지 마요. 깜짝 놀래 줄 거예요."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "선생님, 어떻게 감사드려야 할지 모르겠어요. 그리고 질문을 그렇게 많이 해서 죄송해요."
texts["EP3_DAY8_DAY_END2"] = "묻는 걸 죄송해하지 마세요. 따님을 사랑하니까 묻는 거잖아요. 그게 아버님이 할 일이에요."
texts["EP3_DAY8_DAY_END3"] = "그리고 그만두시기만 해 봐요. 내가 만나는 아버지들 절반은 질문을 하나도 안 한다니까요."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "드디어 오늘이네요, 선생님. 할머니가 똑같은 스웨터를 들고 차에서 기다리고 계세요."
texts["EP3_DAY9_DAY_START2"] = "선생님한테 그림 그려 왔어요. 이게 선생님, 이게 라쿤, 이게 침대예요."
texts["EP3_DAY9_DAY_START3"] = "그리고 할 말이 있어요. 벨을 전부 누른 건 우리였어요. 하나도 빠짐없이요."
texts["EP3_DAY9_DAY_START4"] = "그럴 줄 알았어! 말해 줘서 고마워. 용기가 필요했을 텐데."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "선생님! 줄무늬 친구가 세탁 바구니 안에서 자고 있소. 깨끗한 수건 위에서 말이오."
texts["EP3_DAY9_DAY_START6"] = "다치게 하지 마세요! 공원 연못가에 풀어 주면 안 될까요?"
texts["EP3_DAY9_DAY_START7"] = "다치게 하다니? 저 녀석은 이 동네에서 제일 잘 먹은 짐승이오. 내가 직접 데려다주겠소."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "안녕히 계세요, 메레빈 선생님! 라쿤한테도 우리 대신 인사해 주세요!"
texts["EP3_DAY9_DAY_END2"] = "다른 나무에서 또 떨어지면 다시 와도 돼요?"
texts["EP3_DAY9_DAY_END3"] = "이제 나무에서 떨어지는 일은 없을 거예요. 선생님, 모든 게 다 고마웠어요."
texts["EP3_DAY9_DAY_END4"] = "언제든 놀러 와. 다만 팔은 더 부러뜨리지 말고. 부탁이야."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "메레빈 선생님. 이 병동 의사들이 내일 병가에서 복귀합니다."
texts["EP3_DAY10_DAY_START2"] = "벌써요? 아니, 그러니까, 정말 좋은 소식이네요. 내일이요. 그렇군요."
texts["EP3_DAY10_DAY_START3"] = "병동에서는 선생님이 열심히 일했고 침착했다고 보고했습니다. 홍역 소동 때조차도요."
texts["EP3_DAY10_DAY_START4"] = "사인펜 홍역이었어요, 교수님. 그걸로 기억되고 싶지는 않아요."
texts["EP3_DAY10_DAY_START5"] = "선생님은 나머지 일로 기억될 겁니다. 근무 잘 마무리하세요. 자, 일하러 가세요."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "아빠가 나도 오늘 집에 간대요. 선생님, 우리 집에 차 마시러 올래요?"
texts["EP3_DAY10_DAY_START7"] = "아빠가 된다고 하시면. 분명 질문 목록을 준비해 두실 거야."
texts["EP3_DAY10_DAY_START8"] = "토끼 씨가 선생님이랑 같이 있고 싶대요. 선생님한텐 돌봐 줄 누군가가 필요하대요."
texts["EP3_DAY10_DAY_START9"] = "토끼 씨는 네 거야, 피라. 토끼 씨한테 너를 잘 돌봐 달라고 해. 나는 어떻게든 해 볼게."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "가기 전에, 애들이 선생님한테 카드를 만들었어요. 한 명도 빠짐없이 이름을 썼어요. 두 번 쓴 애도 있고요."
texts["EP3_DAY10_DAY_END2"] = "'라쿤 얘기를 믿어 준 메레빈 선생님께.' 아, 눈물 날 것 같아요."
texts["EP3_DAY10_DAY_END3"] = "카드 위엔 울지 마요. 그거 한 장뿐이니까. 돌아올 준비 됐어요, 메레빈?"
texts["EP3_DAY10_DAY_END4"] = "어른들한테요? 어른들은 불평은 더 하고, 창문에 낙서는 덜 하잖아요."
texts["EP3_DAY10_DAY_END5"] = "이 병동 의사들 말로는, 당신 덕분에 앉아 있는 것 말고는 할 일이 하나도 안 남았대요. 잘했어요."
texts["EP3_DAY10_DAY_END6"] = "선생님, 잠깐만요! 토끼 씨가 작별 인사한대요. 조금 슬프지만 씩씩하게 참고 있어요."
texts["EP3_DAY10_DAY_END7"] = "나도 씩씩하게 참고 있다고 전해 줘. 그리고 둘 다 나무 타기는 금지야."
texts["EP3_DAY10_DAY_END8"] = "갑시다, 메레빈. 병원 사람들이 기다리고 있어요. 내 저녁밥도요."
texts["EP3_DAY10_DAY_END9"] = "안녕, 소아 병동. 라쿤을 믿는 법을 가르쳐 줘서 고마워."
