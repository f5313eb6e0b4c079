texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "일세드! 메시지 받았어요. 무슨 일이에요? 토빈 때문이에요?"
texts["EP5_DAY1_DAY_START2"] = "새로 생긴 재활 홀이에요, 우리 선생님. 뭔가 삑삑 울리고 누가 소리를 지르고 있어요."
texts["EP5_DAY1_DAY_START3"] = "그리고 소리 지르는 그 누구가 토빈 선생님이에요."
texts["EP5_DAY1_DAY_START4"] = "그럼 그렇지. 침대에서 일어난 지 두 주 만에 벌써 새 장비를 망가뜨리고 있군."
texts["EP5_DAY1_DAY_START5"] = "웨일린이 수건 가지러 잠깐 등을 돌렸을 뿐이래요."
texts["EP5_DAY1_DAY_START6"] = "다시 돌아봤더니 토빈 선생님이 새 보행 기계에 올라가서 다이얼을 돌리고 계셨대요."
texts["EP5_DAY1_DAY_START7"] = "제일 빠른 단계까지요, 우리 선생님. 다 나았다는 걸 증명하겠다고요. 그런데 이제 버튼에 손이 안 닿고, 손잡이는 안 놓으시고, 선생님을 찾고 계세요."
texts["EP5_DAY1_DAY_START8"] = "게다가 고스윈 씨가 도와드리려다가 가운이 늑목에 걸려 버렸어요. 지금 두 분 다 꼼짝 못 하고, 홀 사람들이 전부 구경하고 있어요."
texts["EP5_DAY1_DAY_START9"] = "제 잘못이에요! 안전 클립을 벤치에 두고 왔어요. 제가 먼저 달려갈게요, 메레빈 선생님. 커다란 빨간 스위치가 어디 있는지 알아요!"
texts["EP5_DAY1_DAY_START10"] = "둘 다 어서 가요! 그리고 메레빈 선생님, 그분 내려 드리고 나서 소리 지르지 말아요. 침대에서 일어난 지 겨우 두 주예요. 뭐, 조금 소리 질러도 아무도 뭐라 안 하겠지만요."
texts["EP5_DAY1_DAY_START11"] = "미안해요, 페스켈. 커피는 나중에요. 웨일린, 그 스위치로 안내해요! 토빈, 버텨요, 지금 가요!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "스위치 껐어요! 토빈 선생님, 이제 손잡이 놓으셔도 돼요. 천천히요. 제발요."
texts["EP5_DAY1_DAY_START13"] = "다 통제하고 있었어요. 최고 속도를 시험해 본 것뿐이에요. 과학을 위해서."
texts["EP5_DAY1_DAY_START14"] = "뒤로 가고 계셨잖아요, 토빈. 웨일린, 고스윈 씨를 늑목에서 빼 드려요. 그리고 홀을 제대로 열어요."
texts["EP5_DAY1_DAY_START15"] = "여러분, 재활 홀에 오신 걸 환영해요! 자전거, 늑목, 매트, 그리고 저. 다 같이 몸을 움직여 봐요!"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "첫날 끝! 아무도 안 넘어졌어요. 음, 아홉 시 이후로는요."
texts["EP5_DAY1_DAY_END2"] = "기록해 둬요. 난 운동을 전부 했어요. 두 번이나. 처음엔 웨일린이 잘못 셌으니까."
texts["EP5_DAY1_DAY_END3"] = "제대로 셌어요, 토빈 선생님. 네 개 건너뛰셨잖아요."
texts["EP5_DAY1_DAY_END4"] = "건너뛰셨어요, 토빈. 제가 봤어요. 내일은 전부 하시는 거고, 웨일린 없이 기계 타는 건 금지예요."
texts["EP5_DAY1_DAY_END5"] = "네, 선생님. 남기로 한 뒤로 아주 잔소리꾼이 됐네요."
texts["EP5_DAY1_DAY_END6"] = "누군가는 그래야죠. 가서 쉬세요. 주치의의 명령이에요."
texts["EP5_DAY1_DAY_END7"] = "메레빈 선생님, 하나 여쭤봐도 돼요? 그분이 쓰러지신 밤에, 뭘 해야 할지 어떻게 아셨어요?"
texts["EP5_DAY1_DAY_END8"] = "사실은 몰랐어요. 그분한테 배운 걸 손이 기억하고 있었던 거예요. 잘 자요, 웨일린."

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "토빈 선생님, 계획표를 짜 왔어요! 운동 열두 가지를 색깔별로요. 초록색은 재미있어요."
texts["EP5_DAY2_DAY_START2"] = "재미있는 건 하나도 없어요. 여기서도 저 커다란 고무공이 보이는데."
texts["EP5_DAY2_DAY_START3"] = "공은 균형 잡기용이에요! 오래 누워 있으면 왜 균형 감각이 없어질까요? 늘 궁금했어요."
texts["EP5_DAY2_DAY_START4"] = "근육이 잊어버리거든요, 웨일린. 속귀도 그렇고요. 토빈, 초록색부터 해요. 부탁이에요."
texts["EP5_DAY2_DAY_START5"] = "부탁이래. 이젠 나한테 부탁이라고 하네. 예전엔 부탁하는 쪽이 나였는데."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "메레빈 선생님! 제 다리 깁스 풀었어요! 웨일린 선생님이 매일 걸어야 한대요."
texts["EP5_DAY2_DAY_START7"] = "피라! 이게 누구야! 네가 떠난 뒤로 소아 병동이 예전 같지 않아."
texts["EP5_DAY2_DAY_START8"] = "저 아저씨 선생님 할아버지예요? 나보다 느리게 걸어요. 창문까지 경주하면 내가 이길걸요."
texts["EP5_DAY2_DAY_START9"] = "좋아, 아가씨. 지는 사람이 스쿼트 열 번 더 하기다."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "내가 이겼다! 내가 이겼어! 아저씨 스쿼트 열 번이에요!"
texts["EP5_DAY2_DAY_END2"] = "일부러 져 준 거예요. 적지 마요, 웨일린. 그거 적기만 해 봐요."
texts["EP5_DAY2_DAY_END3"] = "벌써 적었어요, 토빈 선생님. 초록색으로요."
texts["EP5_DAY2_DAY_END4"] = "스쿼트 열 번이에요, 토빈. 제가 셀게요. 소리 내서요."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "형! 포도랑 새 수건이랑 거울 가져왔어. 얼마나 잘하고 있는지 직접 볼 수 있게."
texts["EP5_DAY3_DAY_START2"] = "얼마나 잘하고 있는지는 보여. 아무 데도 안 가는 자전거 위에서 땀 흘리고 있잖아."
texts["EP5_DAY3_DAY_START3"] = "하스켈 선생님도 자전거 타 보실래요? 방문객도 타도 돼요!"
texts["EP5_DAY3_DAY_START4"] = "이 바지를 입고? 뭐, 가족을 위해서라면. 어려워 봤자 얼마나 어렵겠어요?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "내 다리! 메레빈, 다리에 감각이 없어요! 이거 정상이에요?"
texts["EP5_DAY3_DAY_START6"] = "완전히 정상이에요. 제일 무거운 단계로 삼 분 밟으면요. 웨일린, 좀 낮춰 줘요."
texts["EP5_DAY3_DAY_START7"] = "하! 아이고, 아프다. 얼음에서 넘어지기 전 이후로 이렇게 웃어 본 적이 없어."
texts["EP5_DAY3_DAY_START8"] = "메레빈 선생님, 웃으면 가슴이 아프신 거예요? 그거 안 좋은 거예요? 하스켈 선생님을 말려야 해요?"
texts["EP5_DAY3_DAY_START9"] = "회복 중인 근육 때문이에요, 웨일린. 웃는 건 좋은 운동이에요. 하스켈은 계속 자전거에 태워 둬요."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "기운 내라고 왔더니, 형은 오후 내내 나를 보고 웃기만 했잖아."
texts["EP5_DAY3_DAY_END2"] = "기운 나게 해 줬어, 동생아. 목요일에 또 와. 그 바지 입고."
texts["EP5_DAY3_DAY_END3"] = "웃으시는 걸 몇 주 만에 처음 들었어요, 토빈."
texts["EP5_DAY3_DAY_END4"] = "익숙해지진 말아요. 내일은 다시 심술궂게 굴 거예요. 지켜야 할 평판이 있거든요."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "오늘의 새 기구는 균형판이에요! 위에 서면 흔들흔들하는데, 안 떨어지는 거예요. 보세요!"
texts["EP5_DAY4_DAY_START2"] = "어어... 어어어! 괜찮아요! 괜찮아요. 아무도 못 봤죠?"
texts["EP5_DAY4_DAY_START3"] = "다들 봤어요. 산과 병동 엄마들까지 봤어요."
texts["EP5_DAY4_DAY_START4"] = "안 다쳤어요, 웨일린? 안 다쳤다고요? 그럼 토빈이 시범을 보여 주시면 되겠네요."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "메레빈. 토빈 선생님 혈액 검사 결과일세. 두 번 돌렸네. 좋은 소식은 안 믿는 주의라서."
texts["EP5_DAY4_DAY_START6"] = "그래서요?"
texts["EP5_DAY4_DAY_START7"] = "심장이 회복되고 있어. 그 사람 예의보다 빨리. 내가 직접 내려왔다는 건 본인한테 말하지 말게."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "방금 그거 페스켈이었어요? 자기 선반을 떠나서 여기까지? 심각한가 보네요."
texts["EP5_DAY4_DAY_END2"] = "좋은 소식이에요, 토빈. 넘어지신 뒤로 지금 결과가 제일 좋아요."
texts["EP5_DAY4_DAY_END3"] = "그럼 균형판을 해 보죠. 가까이 서 있어요, 선생님. 너무 가까이는 말고. 딱 적당히."
texts["EP5_DAY4_DAY_END4"] = "일 분 동안 한 번도 안 흔들리셨어요, 메레빈 선생님! 일 분이요! 벽에 적어 둘게요!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "이살트 교수님이 노벨 씨랑 같이 내려오신대요, 우리 선생님. 수건 정리해요, 빨리!"
texts["EP5_DAY5_DAY_START2"] = "메레빈 선생님. 이사회는 이 홀이 자전거 값을 하는지 알고 싶어 합니다."
texts["EP5_DAY5_DAY_START3"] = "자전거 여섯 대, 늑목 두 세트, 고무공 하나. 공은 제 예산에 없었습니다."
texts["EP5_DAY5_DAY_START4"] = "공은 하스켈 선생님이 선물하신 거예요, 노벨 씨. 한번 타 보시겠어요?"
texts["EP5_DAY5_DAY_START5"] = "사양하겠습니다. 계속하십시오. 저는 지켜보겠습니다."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "젊은이! 보행기 없이 창문까지 갔다 왔소. 교수님께 말씀드려 주시오!"
texts["EP5_DAY5_DAY_START7"] = "봤습니다, 고스윈 씨. 잘하셨어요."
texts["EP5_DAY5_DAY_START8"] = "손주 녀석이 내가 펭귄처럼 걷는다고 하더이다. 그래도 빠른 펭귄이라오."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "홀은 유지됩니다, 메레빈 선생님. 자전거도요. 노벨 씨도 만족하셨습니다."
texts["EP5_DAY5_DAY_END2"] = "만족이라고까지 할 수는 없습니다. 하지만 공은 두어도 좋습니다."
texts["EP5_DAY5_DAY_END3"] = "아무도 안 보는 줄 알고 그 공에 앉으셨어요, 우리 선생님. 통통 튀시는 거 내가 봤어요."
texts["EP5_DAY5_DAY_END4"] = "일세드! 아무한테도 말하지 마요. 음... 토빈한테는 말해도 될지도. 하루 종일 기분 좋으실 거예요."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "메레빈 선생님, 토빈 선생님이 침대에서 안 나오세요. 운동이 다 소용없대요."
texts["EP5_DAY6_DAY_START2"] = "제가 얘기해 볼게요. 다른 분들은 계속 운동시켜 줘요, 웨일린. 그런 거 잘하잖아요."
texts["EP5_DAY6_DAY_START3"] = "삼십 년을 그 복도를 뛰어다녔어요. 그런데 이젠 계단 세 칸도 쉬지 않고는 못 올라가요."
texts["EP5_DAY6_DAY_START4"] = "삼 주 전엔 앉지도 못하셨어요. 저한테 차트 읽는 법을 가르쳐 주신 건 당신이에요, 토빈. 당신 차트를 읽어 보세요."
texts["EP5_DAY6_DAY_START5"] = "...올라가고 있네. 천천히. 좋아요. 지팡이 가져다줘요. 그리고 내 체면도, 보이면요."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "하고 계세요! 초록색 전부랑 파란색 두 개요! 무슨 말씀을 하셨는지 몰라도 효과가 있었네요!"
texts["EP5_DAY6_DAY_START7"] = "환호하지 마, 얘야. 저 사람이 그런 눈으로 나를 그만 보게 하려고 하는 것뿐이야."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "메레빈. 오늘 아침 일 말인데요. 내가 형편없는 환자였어요."
texts["EP5_DAY6_DAY_END2"] = "그러셨죠. 늘 그러시고요. 내일은 조금만 덜 형편없는 환자가 돼 보세요."
texts["EP5_DAY6_DAY_END3"] = "꼭 나처럼 말하네요. 그게 마음에 드는지 잘 모르겠어요."
texts["EP5_DAY6_DAY_END4"] = "마음에 드시잖아요. 말을 안 하실 뿐이지."

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "들었어요, 우리 선생님? 웨일린이 꽃 사는 걸 본 사람이 있대요. 이틀 연속이래요!"
texts["EP5_DAY7_DAY_START2"] = "일세드, 모든 게 연애는 아니에요. 그냥 꽃을 좋아하는 걸 수도 있잖아요."
texts["EP5_DAY7_DAY_START3"] = "홀에 두려고 산 거예요! 식물이 사람 회복을 돕는다고 읽었거든요. 정말이에요, 메레빈 선생님?"
texts["EP5_DAY7_DAY_START4"] = "손해 볼 건 없죠. 환자분들 눈에 보이는 곳에 둬요, 웨일린."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "봐요, 메레빈 선생님! 목발 없어요! 깡충깡충도 할 수 있어요. 깡충 뛰는 거 봐요!"
texts["EP5_DAY7_DAY_START6"] = "조심해라, 아가씨. 깡충 뛰기는 고급 과정이야. 난 아직 걷기 단계거든."
texts["EP5_DAY7_DAY_START7"] = "제가 가르쳐 줄게요. 이렇게 하는 거예요. 아니, 이렇게! 아저씨 틀렸어요."

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "알았어요, 한 다발은 구내식당 아가씨한테 줬어요. 일세드 수간호사님한텐 말하지 마세요."
texts["EP5_DAY7_DAY_END2"] = "웨일린, 일세드는 당신보다 먼저 알았어요."
texts["EP5_DAY7_DAY_END3"] = "오늘이 마지막 날이에요. 내일부터 학교 다시 가요. 나 기억해 줄 거예요, 할아버지 선생님?"
texts["EP5_DAY7_DAY_END4"] = "창문까지 경주에서 자기를 이긴 사람을 잊는 사람은 없지. 어서 가거라. 깡충 뛰지 말고, 걸어서."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "안녕하시오, 선생님. 내 무릎이 날씨를 알려 주는데, 오늘은 여기로 내려가라고 하더구먼."
texts["EP5_DAY8_DAY_START2"] = "오브렉! 토빈 선생님 옆 자전거에 앉으세요! 경주하시면 돼요!"
texts["EP5_DAY8_DAY_START3"] = "천천히 꾸준히, 젊은이. 낡은 수레는 결국 도착하지. 빠른 수레는 바퀴를 잃는 법이고."
texts["EP5_DAY8_DAY_START4"] = "오브렉, 그 말은 내가 여기서 일한 내내 하셨잖아요."
texts["EP5_DAY8_DAY_START5"] = "그리고 선생님이 여기서 일한 내내 그 말이 맞았지요."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "저 턱을 넘을 만큼 발이 안 올라가오, 선생님. 이제 턱을 넘기엔 너무 늙었소."
texts["EP5_DAY8_DAY_START7"] = "무슨 말씀을요. 저를 보세요. 지팡이 먼저, 그다음 성한 다리, 그다음 나머지 다리. 이제 해 보세요."
texts["EP5_DAY8_DAY_START8"] = "해냈소! 늙은 의사 선생이 보여 줘서 해냈어!"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "오늘 또 가르치고 계셨네요, 토빈. 고스윈 씨랑 계신 거 봤어요."
texts["EP5_DAY8_DAY_END2"] = "그랬어요? 오랜 버릇이죠. 기분이 좋았어요. 일하는 기분이었어요."
texts["EP5_DAY8_DAY_END3"] = "가르치는 의사는 낫고 있는 의사요. 우리 어머니가 그러셨지. 이 바닥을 문질러 닦던 분이었소."
texts["EP5_DAY8_DAY_END4"] = "메레빈 선생님, 비밀 하나 말씀드려도 돼요? 토빈 선생님, 아무도 없는 줄 알 때는 지팡이 없이 연습하세요."

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "웨일린이 말해 줬어요. 지팡이 없이 걷고 계셨다면서요, 토빈. 몰래요."
texts["EP5_DAY9_DAY_START2"] = "그 녀석은 뭘 혼자 간직하질 못하는군. 그래요. 열 걸음, 그다음 스무 걸음. 어제는 홀 끝에서 끝까지."
texts["EP5_DAY9_DAY_START3"] = "끝에서 끝까지요? 왜 말씀 안 하셨어요?"
texts["EP5_DAY9_DAY_START4"] = "당신한테 걸어가서 깜짝 놀라게 해 주고 싶었으니까요. 이제 다 망쳐 버렸네."
texts["EP5_DAY9_DAY_START5"] = "그럼 다른 사람들한테는 망치지 말아요. 내일, 근무 끝나고, 모두 앞에서요."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "깜짝 파티? 내일? 케이크는 나한테 맡겨요, 우리 선생님. 가랜드 장식도요."
texts["EP5_DAY9_DAY_START7"] = "난 꽃을 가져올게요. 큰 걸로요. 그리고 안 울려고 정말 노력할 거예요. 못 참겠지만."
texts["EP5_DAY9_DAY_START8"] = "너무 떨려서 균형판에서 떨어질 것 같아요. 또요."
texts["EP5_DAY9_DAY_START9"] = "그러니까 내일 깜짝 놀란 표정을 지으면 된다는 거군? 검사실에서 그 표정 연습은 해 뒀네."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "한 번만 더 연습해요, 웨일린. 홀 끝까지 갔다가 돌아오기. 도와주지 말고."
texts["EP5_DAY9_DAY_END2"] = "안 도와드릴게요. 그냥 옆에서 걸을게요. 아주 가까이서요. 두 팔 벌리고요."
texts["EP5_DAY9_DAY_END3"] = "해내셨어요, 웨일린. 갔다가 돌아오면서 한 번도 아래를 안 보셨어요."
texts["EP5_DAY9_DAY_END4"] = "당연하죠. 문을 보고 있었어요. 내일은 병원 사람들이 전부 저 문으로 들어올 테니까."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "장식 달았고, 케이크는 테이블 위에, 다들 얌전히 굴기예요! 음, 거의 다들."
texts["EP5_DAY10_DAY_START2"] = "운동 끝나면 얌전히 굴게요. 마지막 운동이에요, 웨일린. 제대로 시켜 줘요."
texts["EP5_DAY10_DAY_START3"] = "여러분, 오늘은 평범한 하루예요. 환자분들이 먼저, 깜짝 선물은 그다음. 시작해요."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "선생님, 어제는 버스 정류장까지 걸어갔다 왔소. 집사람이 울더이다. 그러고는 한 번 더 시키더구먼."
texts["EP5_DAY10_DAY_START5"] = "정말 멋져요, 고스윈 씨. 계속하세요. 매주 조금씩 더 멀리요."
texts["EP5_DAY10_DAY_START6"] = "다들 오고 있어요, 우리 선생님. 이살트 교수님까지요. 게다가 브로치를 하셨어요. 브로치를요!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "마지막 환자분까지 댁으로 가셨어요. 문 닫았어요? 다들 들어왔어요? 토빈 선생님, 준비되시면 언제든지요."
texts["EP5_DAY10_DAY_END2"] = "다 모였어요? 페스켈, 그 검체 내려놓고 하스켈 옆에 와서 서요."
texts["EP5_DAY10_DAY_END3"] = "오래 걸릴까 봐 가져온 걸세. 이제 보니 실수였군."
texts["EP5_DAY10_DAY_END4"] = "쉿! 형이 일어나요! 아, 벌써 눈물 나. 아직 한 걸음도 안 뗐는데."
texts["EP5_DAY10_DAY_END5"] = "메레빈. 지팡이 좀 들어 줄래요. 이제 필요 없을 테니까."
texts["EP5_DAY10_DAY_END6"] = "정말 괜찮으시겠어요? 저 바로 여기 있어요, 토빈. 넘어지게 두지 않을게요."
texts["EP5_DAY10_DAY_END7"] = "한 번도 그런 적 없었죠. 그게 핵심이에요. 자, 물러나요. 더. 저 문까지."
texts["EP5_DAY10_DAY_END8"] = "왼발... 오른발... 아래 보지 마세요, 토빈 선생님. 저분을 보세요!"
texts["EP5_DAY10_DAY_END9"] = "낡은 괘종시계처럼 든든하구먼. 저기 가시네."
texts["EP5_DAY10_DAY_END10"] = "첫걸음 떼는 아기들도 이보다는 덜 법석을 떨어요, 토빈. 하지만 이만큼 용감한 아기는 많지 않죠."
texts["EP5_DAY10_DAY_END11"] = "절반이다. 이 홀은 보기보다 길군. 누가 이렇게 길게 지었어요?"
texts["EP5_DAY10_DAY_END12"] = "이사회가 지었습니다, 토빈 선생님. 예산에 있던 겁니다. 계속 걸으십시오."
texts["EP5_DAY10_DAY_END13"] = "침착하게, 토빈 선생님. 천천히 하세요. 저녁 시간은 넉넉합니다."
texts["EP5_DAY10_DAY_END14"] = "열 걸음 남았어요. 아홉. 하고 계세요. 여덟..."
texts["EP5_DAY10_DAY_END15"] = "대신 세지 말아요, 선생님. 숫자는 아직 나도 셀 수 있어요. 일곱, 여섯, 다섯..."
texts["EP5_DAY10_DAY_END16"] = "넷, 셋, 둘..."
texts["EP5_DAY10_DAY_END17"] = "하나! 어머, 도착하셨어! 도착하셨어요, 우리 선생님!"
texts["EP5_DAY10_DAY_END18"] = "홀 끝까지, 한 번도 안 흔들리고. 내 지팡이는 웨일린한테 줘요, 메레빈. 다음번 고집쟁이 영감을 위해서."
texts["EP5_DAY10_DAY_END19"] = "토빈... 걸으셨어요. 정말로 걸으셨어요."
texts["EP5_DAY10_DAY_END20"] = "형! 이리 와! 아니, 내가 갈게. 오늘 밤은 충분히 걸었잖아."
texts["EP5_DAY10_DAY_END21"] = "분명히 해 두자면, 난 한 번도 의심하지 않았네. 내가 틀릴 경우에 대비해서 메모를 좀 해 뒀을 뿐이야."
texts["EP5_DAY10_DAY_END22"] = "토빈 선생님. 준비가 되면, 그리고 단 하루도 그보다 이르지 않게, 선생님의 병동이 기다리고 있을 겁니다."
texts["EP5_DAY10_DAY_END23"] = "감사합니다, 교수님. 돌아가겠습니다. 예전보다 느리게, 그리고 메레빈이 원하는 것보다는 빨리."
texts["EP5_DAY10_DAY_END24"] = "복귀 서류는 이미 준비해 두었습니다. 겨우 열한 쪽입니다."
texts["EP5_DAY10_DAY_END25"] = "또 그 설문지! 누가 저분 펜 좀 숨겨요."
texts["EP5_DAY10_DAY_END26"] = "좋은 날이구먼. 어떻게 넘어지느냐가 중요한 게 아니라, 어떻게 다시 일어서느냐가 중요한 거지."
texts["EP5_DAY10_DAY_END27"] = "다들 케이크 드세요. 웨일린, 다치기 전에 그 칼 내려놔요."
texts["EP5_DAY10_DAY_END28"] = "메레빈 선생님, 하나만 더 여쭤봐도 돼요? 여기 계속 계실 거예요?"
texts["EP5_DAY10_DAY_END29"] = "그럴 것 같아요, 웨일린. 비 오는 밤에 기름 넣으러 여기 들렀다가, 여러분 모두를 찾았거든요."
texts["EP5_DAY10_DAY_END30"] = "주유기 옆에 쓰러진 남자를 보고, 그냥 지나칠 수도 있었는데 차를 세웠죠. 그때 알았어요, 이 사람은 의사라는 걸."
texts["EP5_DAY10_DAY_END31"] = "그만, 그만해요. 더는 못 울겠어요. 손수건이 다 떨어졌어요!"
texts["EP5_DAY10_DAY_END32"] = "내 걸 쓰게. 멸균된 거야. 여분을 들고 다닌다는 건 아무한테도 말하지 말게."
texts["EP5_DAY10_DAY_END33"] = "그럼 건배합시다. 자기 두 발로 선 토빈 선생님과, 우리 곁에 남은 메레빈 선생님을 위하여."
texts["EP5_DAY10_DAY_END34"] = "토빈 선생님과 메레빈을 위하여! 그리고 그 두 사람을 견뎌 온 우리 모두를 위하여!"
texts["EP5_DAY10_DAY_END35"] = "고마워요, 메레빈. 주유소 일도, 병동 일도, 복도 바닥 일도요. 전부 다요."
texts["EP5_DAY10_DAY_END36"] = "고마워요, 토빈. 비 오는 밤에 당신이 저를 찾아 주었고, 저는 제 집을 찾았어요. 자, 케이크 드실 분?"
