texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "오늘부터 진단동을 엽니다. 진찰, 엑스레이, 검사실을 한 지붕 아래에 두었습니다."
texts["EP2_DAY11_DAY_START2"] = "그럼 일은 누가 합니까, 교수님? 제 검사실은 몇 달째 일손 하나만 더 달라고 사정하고 있습니다만."
texts["EP2_DAY11_DAY_START3"] = "제 새 엑스레이 침대는요? 제가 두 방에 동시에 있을 수는 없잖아요, 교수님!"
texts["EP2_DAY11_DAY_START4"] = "오늘 아침부터 메레빈 선생님이 진단동에서 일합니다. 필요한 도움은 모두 받게 될 겁니다."
texts["EP2_DAY11_DAY_START5"] = "그럼 제 검체 가져오는 일부터 시작하면 되겠군요. 분명 아주 기뻐하실 겁니다."
texts["EP2_DAY11_DAY_START6"] = "페스켈 선생님. 메레빈 선생님은 누구의 심부름꾼도 아닙니다. 자, 모두 일하러 가세요."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "자네가 새로 온 선생이로군. 내 검사실에 온 걸 환영하네. 왼쪽 선반에 있는 건 아무것도 건드리지 말게."
texts["EP2_DAY11_DAY_START8"] = "안녕하세요, 페스켈 선생님. 왼쪽 선반에는 뭐가 있는데요?"
texts["EP2_DAY11_DAY_START9"] = "중요한 건 전부 다. 여기서 환자를 진찰하고, 검체를 검사하고, 약을 조제하지."
texts["EP2_DAY11_DAY_START10"] = "그럼 진찰은 제가 하고, 나머지는 선생님이 하시면 되겠네요. 우리 잘 지낼 것 같아요."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "메레빈 선생님! 와서 봐요. 새 엑스레이 침대가 두 대나 있고, 내가 맡게 됐어요."
texts["EP2_DAY11_DAY_START12"] = "일세드! 연구 병동에 계속 있을 줄 알았어요."
texts["EP2_DAY11_DAY_START13"] = "교수님이 선생님 좀 지켜보라고 나를 보내셨어요. 저분도 같이요."
texts["EP2_DAY11_DAY_START14"] = "다 들리네. 촬영은 침대에서, 검체는 나한테, 그리고 내 라벨은 아무도 건드리지 않는다."
texts["EP2_DAY11_DAY_START15"] = "진료대, 엑스레이 침대, 검사실. 좋아요. 첫 환자분 들여보내 주세요!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "검체 마흔 개에 번진 라벨은 하나도 없군. 나는... 불만이 없네."
texts["EP2_DAY11_DAY_END2"] = "지금 그거 칭찬이에요, 페스켈 선생님?"
texts["EP2_DAY11_DAY_END3"] = "관찰 결과일 뿐이네. 액자에 넣어 걸지는 말게."
texts["EP2_DAY11_DAY_END4"] = "옛날 현미경이 은퇴한 뒤로 저분이 누구한테 한 말 중에 제일 다정한 말이에요."
texts["EP2_DAY11_DAY_END5"] = "그럼 감사히 받을게요. 내일도 같은 시간이죠, 페스켈 선생님?"
texts["EP2_DAY11_DAY_END6"] = "일곱 시 정각. 그리고 펜은 자네 걸 가져오게. 내 건 빌려줄 생각 없으니까."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "누가 내 파란 선반을 옮겼나? 파란 선반 자리는 창가야. 언제나 창가였다고."
texts["EP2_DAY12_DAY_START2"] = "제가 그랬어요. 햇볕에 검체가 데워지고 있어서 그늘로 옮겼어요."
texts["EP2_DAY12_DAY_START3"] = "햇볕에. 데워지고 있었다. 내 검체가."
texts["EP2_DAY12_DAY_START4"] = "열까지 세고 계신 거예요, 우리 선생님. '자네 말이 맞네' 하는 대신에 저러신다니까요."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "파란 선반은 그늘로 옮겼네. 영영. 나름의 이유가 있어서."
texts["EP2_DAY12_DAY_END2"] = "물론이죠, 페스켈 선생님. 아주 현명한 이유겠죠."
texts["EP2_DAY12_DAY_END3"] = "페스켈의 검사실을 뜯어고치고 있다면서요, 메레빈. 용감하네요."
texts["EP2_DAY12_DAY_END4"] = "선반 하나예요, 토빈. 저 안 미쳤어요. 제가 없는 연구 병동은 어때요?"
texts["EP2_DAY12_DAY_END5"] = "조용해요. 너무 조용해요. 테살리 부인이 자기 의사 선생님은 어디 갔냐고 물으시면서 저를 째려보셨어요."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "2번 침대에 누우려고 안 하는 환자가 있어요. 도린 씨가 엑스레이가 물어뜯을 거라고 생각하세요."
texts["EP2_DAY13_DAY_START2"] = "전 트럭 모는 사람이에요, 선생님. 엔진만 믿어요. 저건 운전대도 없잖아요."
texts["EP2_DAY13_DAY_START3"] = "사진 한 장 찍는 거예요, 도린 씨. 눈 깜짝할 새보다 빨라요. 전 바로 저 가림막 옆에 있을게요."
texts["EP2_DAY13_DAY_START4"] = "눈 깜짝할 새보다 빠르다. 좋아요, 그럼. 하지만 장화는 안 벗을 거예요."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "도린 씨 손목은 그냥 삔 거였어요. 악수를 얼마나 세게 하시던지, 제가 엑스레이를 찍어야 할 판이에요."
texts["EP2_DAY13_DAY_END2"] = "그리고 저 침대 빨간색은 없냐고 물어보셨어요. 자기 트럭이랑 맞추고 싶으시대요."
texts["EP2_DAY13_DAY_END3"] = "이 진단동에 빨간색은 없네. 검사실에서 빨간색은 뭔가 쏟아졌다는 뜻이니까."
texts["EP2_DAY13_DAY_END4"] = "알겠어요, 빨간색 금지. 선생님 규칙은 전부 작은 수첩에 적고 있어요, 페스켈 선생님."
texts["EP2_DAY13_DAY_END5"] = "좋네. 규칙 하나, 그 작은 수첩도 아무도 건드리지 않는다."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "꼬마 케스비가 약을 안 먹으려고 해요. 헌 양말 맛이 난대요."
texts["EP2_DAY14_DAY_START2"] = "약은 원래 다 헌 양말 맛이 나네. 그래야 효과가 있다는 걸 알 수 있지."
texts["EP2_DAY14_DAY_START3"] = "일곱 살이에요, 페스켈 선생님. 좀 더 맛있는 맛으로 만들어 줄 수는 없어요?"
texts["EP2_DAY14_DAY_START4"] = "일세드 수간호사, 나는 과학자지 사탕 가게 주인이 아니오. 다음 환자나 들여보내게."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "딸기 맛이 나요! 화난 얼굴 의사 선생님이 저만을 위해 만들어 주셨어요."
texts["EP2_DAY14_DAY_END2"] = "페스켈 선생님, 꼬마 하나를 위해 남아서 딸기 시럽을 만드신 거예요?"
texts["EP2_DAY14_DAY_END3"] = "배합을 시험하던 중이었네. 마침 그 아이가 근처에 있었을 뿐이고. 아무한테도 말하지 말게."
texts["EP2_DAY14_DAY_END4"] = "너무 늦었어요, 선생님. 벌써 다들한테 말했고, 주방에서 조리법을 달래요."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "오늘 밤 직원 파티예요, 여기 진단동에서, 마지막 환자가 가고 나면요! 페닉 씨가 조명을 가져온대요."
texts["EP2_DAY15_DAY_START2"] = "페닉 씨요? 지난달 1번 침대에 계셨던 그 페닉 씨요?"
texts["EP2_DAY15_DAY_START3"] = "바로 그분이요. 고관절을 고쳐 드렸더니 그 뒤로 우리 파티를 공짜로 맡아 주셔요."
texts["EP2_DAY15_DAY_START4"] = "색종이 테이프 하나라도 내 선반에 가까이 오면 파티는 끝이네. 이건 사랑을 담아 하는 말이야."
texts["EP2_DAY15_DAY_START5"] = "페스켈 선생님 입에서 사랑이라는 말은 처음 들어 봐요."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "메레빈! 파티엔 춤출 사람이 필요해요. 오늘 밤엔 선생님이에요."
texts["EP2_DAY15_DAY_END2"] = "제가요? 엑스레이 삑삑 소리에도 박자를 못 맞추는데요."
texts["EP2_DAY15_DAY_END3"] = "바닥을 봐요. 한 줄에 불이 들어오면, 빛나는 순서대로 점을 밟는 거예요!"
texts["EP2_DAY15_DAY_END4"] = "멋져요! 다음 줄을 봐요."
texts["EP2_DAY15_DAY_END5"] = "바로 그거예요! 타고났네요!"
texts["EP2_DAY15_DAY_END6"] = "발은 아프지만, 이렇게 웃어 본 건 몇 달 만이에요."
texts["EP2_DAY15_DAY_END7"] = "자, 다음은 누구죠? 페스켈 선생님, 발로 박자 맞추시는 거 봤어요!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "페스켈 선생님, 이 진단동은 지난달 시험관을 사백 개나 썼습니다. 사백 개입니다."
texts["EP2_DAY16_DAY_START2"] = "이번 달엔 오백 개를 쓸 겁니다, 노벨 씨. 환자들이 꼭 피를 가지고 오겠다고 고집을 부려서 말이죠."
texts["EP2_DAY16_DAY_START3"] = "메레빈 선생님, 페스켈 선생님이 조금 더 아껴 쓰시도록 도와주실 수 있겠습니까?"
texts["EP2_DAY16_DAY_START4"] = "할 수 있는 건 할게요, 노벨 씨. 하지만 누구 피도 아껴 쓰게 하진 않을 거예요."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "지하실에서 시험관 상자를 찾았어요. 천이백 개요. 저보다 나이가 많아요."
texts["EP2_DAY16_DAY_END2"] = "유리는 상하지 않지. 선생, 자네가 내 예산을 살렸네. 어쩌면 내 성질머리도."
texts["EP2_DAY16_DAY_END3"] = "시험관 천이백 개를 비용 없이. 제 보고서에 언급하겠습니다."
texts["EP2_DAY16_DAY_END4"] = "그거 대단한 칭찬이에요, 우리 선생님. 저분은 보고서에 뭘 언급하는 일이 거의 없거든요."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "오늘은 엑스레이 침대가 바빠요. 시장 얼음 계단에서 동네 사람 절반이 미끄러졌대요."
texts["EP2_DAY17_DAY_START2"] = "그럼 엑스레이를 많이 판독하겠네요. 페스켈 선생님, 판독대 예열됐어요?"
texts["EP2_DAY17_DAY_START3"] = "그 판독대는 낡고, 변덕스럽고, 대체할 수가 없지. 나랑 꽤 닮았어."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "판독대가 깜박거려요! 이 필름으로는 뼈랑 그림자를 구분할 수가 없어요."
texts["EP2_DAY17_DAY_START5"] = "왼쪽 모서리를 톡 치고, 그다음 플러그를 확인하게. 단호하게. 단호함에 반응하는 물건이야."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "때리지도 않고 고쳤군. 난 십일 년 동안 때려 왔는데."
texts["EP2_DAY17_DAY_END2"] = "플러그가 헐거웠어요. 다시 밀어 넣기만 하면 됐어요."
texts["EP2_DAY17_DAY_END3"] = "십일 년이래요, 페스켈 선생님! 차 마실 때 다들한테 말해야지."
texts["EP2_DAY17_DAY_END4"] = "일세드 수간호사, 엑스레이 침대가 소중하다면 차 마실 때 아무한테도 말하지 않을 거요."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "이 검체엔 엘벳 부인, 4번 침대라고 적혀 있군. 엘벳 부인은 화요일에 퇴원했는데."
texts["EP2_DAY18_DAY_START2"] = "이런. 5번 침대 거예요. 이름을 잘못 적었어요. 바로 새로 채취할게요."
texts["EP2_DAY18_DAY_START3"] = "그러게. 그리고 다음부터는 이름을 두 번 읽게. 누가 그렇게 가르쳐 준 걸로 아는데."
texts["EP2_DAY18_DAY_START4"] = "토빈이요, 제 둘째 날에요. 죄송해요. 다시는 안 그럴게요."
texts["EP2_DAY18_DAY_START5"] = "누구나 한 번은 그러지. 난 두 번 그랬네. 수간호사한테는 말하지 말게."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "선생님! 검사실의 그 똑똑한 양반 드리려고 비스킷을 들고 다시 왔어요."
texts["EP2_DAY18_DAY_END2"] = "전 검사실의 누구네 양반도 아닙니다. 하지만 비스킷은 받겠습니다. 과학을 위해서."
texts["EP2_DAY18_DAY_END3"] = "웃고 계시네요, 페스켈 선생님."
texts["EP2_DAY18_DAY_END4"] = "조명 때문이네. 자네가 고친 뒤로 판독대가 아주 밝거든."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "페스켈 선생님, 메레빈 선생님. 이번 달 이 진단동은 다른 어느 곳보다 많은 환자를 진료했습니다."
texts["EP2_DAY19_DAY_START2"] = "감사합니다, 교수님. 공의 대부분은 당연히 검사실 몫입니다."
texts["EP2_DAY19_DAY_START3"] = "당연히요. 그럼 나머지는요?"
texts["EP2_DAY19_DAY_START4"] = "나머지는 메레빈 몫입니다. 빠르고, 꼼꼼하고, 제 선반을 건드리지 않습니다."
texts["EP2_DAY19_DAY_START5"] = "저를 메레빈이라고 부르셨어요. 일세드, 들었어요? 저를 메레빈이라고 불렀다고요!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "들었어요, 우리 선생님. 진단동 전체가 다 들었어요. 도린 씨는 2번 침대에서 박수까지 쳤다니까요."
texts["EP2_DAY19_DAY_END2"] = "말실수였네. 내일이면 자네는 다시 새로 온 선생이야."
texts["EP2_DAY19_DAY_END3"] = "물론이죠, 페스켈 선생님. 안녕히 가세요, 페스켈 선생님. 내일 봬요, 페스켈 선생님."
texts["EP2_DAY19_DAY_END4"] = "페스켈이 당신 이름을 불렀다고요? 난 여기서 이십 년을 일했는데, 아직도 나를 키 큰 양반이라고 불러요."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "이번 시즌 마지막 근무예요! 메레빈 선생님, 책상 밑에 그 큰 가방엔 뭐가 들었어요?"
texts["EP2_DAY20_DAY_START2"] = "아무것도 아니에요! 환자분들이요, 일세드. 환자분들이 잔뜩이요. 봐요, 마침 한 분 오시네요."
texts["EP2_DAY20_DAY_START3"] = "그 가방에 끈적한 게 들었다면 내 선반에서 일 미터는 떨어뜨려 놓게."
texts["EP2_DAY20_DAY_START4"] = "끈적한 건 없어요, 페스켈 선생님. 음, 거의 없어요."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "다들 집에 가기 전에, 잠깐만요! 한 분 한 분께 드릴 걸 가져왔어요."
texts["EP2_DAY20_DAY_END2"] = "선물? 내 검사실에서? 반짝이가 들어 있다면 난 나가겠네."
texts["EP2_DAY20_DAY_END3"] = "반짝이는 없어요, 약속해요. 여러분 덕분에 이곳이 집처럼 느껴졌어요. 한 분씩 감사 인사를 드릴게요."
texts["EP2_DAY20_DAY_END4"] = "목도리로군! 이제 검사실 외풍이 아무리 불어도 괜찮겠어."
texts["EP2_DAY20_DAY_END5"] = "사십 년 만에 내 머그잔이 생겼구먼. 좋은 차 한 잔이면 밤이 짧아지는 법이지."
texts["EP2_DAY20_DAY_END6"] = "책이군요. 고마워요, 메레빈 선생님. 기차에서 읽겠습니다."
texts["EP2_DAY20_DAY_END7"] = "저한테 화분을요? 꼭 살려 둘게요, 약속해요! 물은 얼마나 자주 줘야 해요?"
texts["EP2_DAY20_DAY_END8"] = "내가 제일 좋아하는 차네! 정말 뭐든지 다 알아채는군요, 우리 선생님."
texts["EP2_DAY20_DAY_END9"] = "모두 고마워요. 잊지 못할 시즌이었어요."
texts["EP2_DAY20_DAY_END10"] = "아니, 메레빈, 고마운 건 우리일세. 자, 이제 집에 가게. 내가 가져올 검체를 찾아내기 전에."
