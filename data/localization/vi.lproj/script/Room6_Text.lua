texts = texts or {}
-- The shifts of the rehabilitation hall, numbered as episode 5 from day 1.

-- Day 1: room6_1
-- Before the shift, in the hospital lobby: Ilsed calls Merevinn to trouble in the new hall.
texts["EP5_DAY1_DAY_START1"] = "Chị Ilsed! Em nhận được tin nhắn rồi. Có chuyện gì vậy? Là Tovin sao?"
texts["EP5_DAY1_DAY_START2"] = "Là phòng phục hồi chức năng mới đấy, cưng. Có cái gì đó kêu bíp bíp và có người đang la hét."
texts["EP5_DAY1_DAY_START3"] = "Và người đang la hét là bác sĩ Tovin."
texts["EP5_DAY1_DAY_START4"] = "Dĩ nhiên rồi. Mới rời giường được hai tuần mà đã bắt đầu phá thiết bị mới."
texts["EP5_DAY1_DAY_START5"] = "Weylin chỉ quay lưng đi một chút để lấy khăn thôi."
texts["EP5_DAY1_DAY_START6"] = "Lúc cậu ấy quay lại thì bác sĩ Tovin đã leo lên cái máy tập đi mới, đang vặn núm điều chỉnh."
texts["EP5_DAY1_DAY_START7"] = "Vặn lên tận mức nhanh nhất, cưng ạ, để chứng tỏ mình khỏe. Giờ anh ấy không với tới nút, không chịu buông tay vịn, và đang gọi em."
texts["EP5_DAY1_DAY_START8"] = "Rồi ông Gosswin định giúp, thế là áo choàng ngủ của ông ấy mắc vào thang gióng trên tường. Giờ cả hai đều kẹt, và cả phòng đang đứng xem."
texts["EP5_DAY1_DAY_START9"] = "Là lỗi của em! Em để quên cái chốt an toàn trên ghế dài. Em chạy trước nhé, bác sĩ Merevinn, em biết cái công tắc đỏ to ở đâu!"
texts["EP5_DAY1_DAY_START10"] = "Đi đi, cả hai! Mà Merevinn này, cưng, khi đã đưa được anh ấy xuống thì đừng mắng anh ấy. Anh ấy mới rời giường được hai tuần thôi. Dù nếu em có mắng một chút thì cũng chẳng ai trách em đâu."
texts["EP5_DAY1_DAY_START11"] = "Xin lỗi anh Peskel, cà phê của mình phải đợi rồi. Weylin, chỉ cho tôi cái công tắc đó! Tovin, bám chắc vào, chúng tôi đến đây!"

-- Before the shift, in the hall.
texts["EP5_DAY1_DAY_START12"] = "Tắt rồi! Bác sĩ Tovin, giờ anh buông tay vịn ra được rồi. Từ từ thôi. Làm ơn."
texts["EP5_DAY1_DAY_START13"] = "Mọi thứ vẫn trong tầm kiểm soát của tôi. Tôi chỉ đang thử tốc độ tối đa. Vì khoa học."
texts["EP5_DAY1_DAY_START14"] = "Anh đang đi giật lùi đấy, Tovin. Weylin, gỡ ông Gosswin ra khỏi thang gióng, rồi chúng ta khai trương phòng cho đàng hoàng."
texts["EP5_DAY1_DAY_START15"] = "Chào mừng mọi người đến phòng phục hồi chức năng! Xe đạp tập, thang gióng, thảm tập và em đây. Cùng vận động nào!"

-- After the shift: the hall’s first day.
texts["EP5_DAY1_DAY_END1"] = "Xong ngày đầu tiên! Không ai ngã. À, không ai ngã sau chín giờ sáng."
texts["EP5_DAY1_DAY_END2"] = "Tôi muốn ghi nhận là tôi đã tập đủ mọi bài. Hai lần, vì lần đầu Weylin đếm sai."
texts["EP5_DAY1_DAY_END3"] = "Em đếm đúng mà, bác sĩ Tovin. Anh bỏ bốn bài."
texts["EP5_DAY1_DAY_END4"] = "Đúng đấy, Tovin. Tôi thấy rồi. Mai anh tập đủ hết, và không được đụng vào máy nào nếu không có Weylin."
texts["EP5_DAY1_DAY_END5"] = "Vâng, thưa bác sĩ. Từ khi quyết định ở lại, cô hách dịch lên nhiều đấy."
texts["EP5_DAY1_DAY_END6"] = "Phải có ai đó làm thế chứ. Đi nghỉ đi. Đó là y lệnh của bác sĩ anh."
texts["EP5_DAY1_DAY_END7"] = "Bác sĩ Merevinn, em hỏi chị một chuyện được không? Đêm anh ấy ngã quỵ, làm sao chị biết phải làm gì?"
texts["EP5_DAY1_DAY_END8"] = "Chị không biết, thật đấy. Đôi tay chị tự nhớ những gì anh ấy đã dạy. Chúc ngủ ngon, Weylin."

-- Day 2: room6_2
-- Before the shift: Weylin’s plan for Tovin.
texts["EP5_DAY2_DAY_START1"] = "Em đã soạn cho anh một kế hoạch, bác sĩ Tovin! Mười hai bài tập, chia theo màu. Mấy bài màu xanh lá vui lắm."
texts["EP5_DAY2_DAY_START2"] = "Chẳng bài nào vui cả. Từ đây tôi đã thấy quả bóng cao su to tướng kia rồi."
texts["EP5_DAY2_DAY_START3"] = "Quả bóng để tập thăng bằng mà! Sao nằm giường lâu thì mất thăng bằng nhỉ? Em cứ thắc mắc mãi."
texts["EP5_DAY2_DAY_START4"] = "Cơ bắp quên, Weylin ạ, và tai trong cũng quên. Tovin, mấy bài xanh lá trước. Làm ơn."
texts["EP5_DAY2_DAY_START5"] = "Làm ơn. Giờ cô ấy nói làm ơn với tôi. Ngày trước tôi mới là người nói làm ơn."

-- During the shift: Pirra is back.
texts["EP5_DAY2_DAY_START6"] = "Cô bác sĩ Merevinn! Chân cháu tháo bột rồi! Anh Weylin bảo ngày nào cháu cũng phải tập đi."
texts["EP5_DAY2_DAY_START7"] = "Pirra! Nhìn cháu kìa! Từ khi cháu đi, khoa nhi chẳng còn như trước nữa."
texts["EP5_DAY2_DAY_START8"] = "Ông kia là ông của cô ạ? Ông ấy đi còn chậm hơn cháu. Cháu cá là cháu chạy đến cửa sổ trước ông ấy."
texts["EP5_DAY2_DAY_START9"] = "Chơi luôn, cô bé. Ai thua phải ngồi xổm thêm mười cái."

-- After the shift: the race to the window.
texts["EP5_DAY2_DAY_END1"] = "Cháu thắng! Cháu thắng! Ông ấy phải ngồi xổm mười cái!"
texts["EP5_DAY2_DAY_END2"] = "Tôi nhường con bé đấy. Đừng ghi lại, Weylin. Cậu mà dám ghi lại thì biết tay."
texts["EP5_DAY2_DAY_END3"] = "Ghi rồi ạ, bác sĩ Tovin. Bằng màu xanh lá."
texts["EP5_DAY2_DAY_END4"] = "Mười cái, Tovin. Tôi sẽ đếm. Đếm to."

-- Day 3: room6_3
-- Before the shift: Haskel visits.
texts["EP5_DAY3_DAY_START1"] = "Anh hai! Em mang nho, một cái khăn sạch và một tấm gương đến, để anh thấy mình đang tiến bộ thế nào."
texts["EP5_DAY3_DAY_START2"] = "Anh thấy rõ mình tiến bộ thế nào rồi. Anh đang đổ mồ hôi trên một chiếc xe đạp chẳng đi đâu cả."
texts["EP5_DAY3_DAY_START3"] = "Bác sĩ Haskel, anh có muốn thử đạp xe không? Người nhà cũng được tập đấy!"
texts["EP5_DAY3_DAY_START4"] = "Với cái quần này á? Thôi được, vì gia đình. Khó đến mức nào chứ?"

-- During the shift: Haskel on the bicycle.
texts["EP5_DAY3_DAY_START5"] = "Chân tôi! Merevinn, tôi không còn cảm giác ở chân nữa! Thế có bình thường không?"
texts["EP5_DAY3_DAY_START6"] = "Hoàn toàn bình thường, sau ba phút ở mức nặng nhất. Weylin, giảm xuống đi."
texts["EP5_DAY3_DAY_START7"] = "Ha! Ối, đau quá. Từ trước vụ trượt băng đến giờ tôi chưa cười như thế."
texts["EP5_DAY3_DAY_START8"] = "Bác sĩ Merevinn, cười mà anh ấy đau ngực ạ? Thế có sao không? Em có nên bảo bác sĩ Haskel dừng lại không?"
texts["EP5_DAY3_DAY_START9"] = "Chỉ là cơ đang hồi phục thôi, Weylin. Cười là bài tập tốt đấy. Cứ để Haskel đạp tiếp."

-- After the shift: Tovin laughs again.
texts["EP5_DAY3_DAY_END1"] = "Em đến để làm anh vui, vậy mà anh cười em suốt cả buổi chiều."
texts["EP5_DAY3_DAY_END2"] = "Em đã làm anh vui thật mà, em trai. Thứ Năm lại đến nhé. Mặc cái quần đó."
texts["EP5_DAY3_DAY_END3"] = "Mấy tuần nay đây là lần đầu tôi nghe anh cười đấy, Tovin."
texts["EP5_DAY3_DAY_END4"] = "Đừng quen với chuyện đó. Mai tôi lại cáu kỉnh như cũ. Tôi còn phải giữ tiếng."

-- Day 4: room6_4
-- Before the shift: the balance board.
texts["EP5_DAY4_DAY_START1"] = "Hôm nay có đồ mới: tấm ván thăng bằng! Mình đứng lên, nó chao qua chao lại, và mình không được ngã. Xem em này!"
texts["EP5_DAY4_DAY_START2"] = "Ối... ối! Em không sao! Em không sao. Chẳng ai thấy đâu."
texts["EP5_DAY4_DAY_START3"] = "Ai cũng thấy. Các bà mẹ bên khoa sản cũng thấy."
texts["EP5_DAY4_DAY_START4"] = "Có đau không, Weylin? Không à? Vậy có lẽ Tovin sẽ làm mẫu cho cậu xem."

-- During the shift: Peskel brings results.
texts["EP5_DAY4_DAY_START5"] = "Merevinn. Kết quả xét nghiệm máu của bác sĩ Tovin. Tôi chạy hai lần, vì tôi không tin tin tốt."
texts["EP5_DAY4_DAY_START6"] = "Thế nào?"
texts["EP5_DAY4_DAY_START7"] = "Tim anh ta đang hồi phục. Nhanh hơn cả cách cư xử của anh ta. Đừng kể là tôi tự mang xuống."

-- After the shift: Tovin on the board.
texts["EP5_DAY4_DAY_END1"] = "Peskel đấy à? Xuống tận đây, xa mấy cái giá của anh ta? Chắc chuyện nghiêm trọng lắm."
texts["EP5_DAY4_DAY_END2"] = "Chuyện tốt đấy, Tovin. Kết quả của anh tốt nhất kể từ hôm anh ngã."
texts["EP5_DAY4_DAY_END3"] = "Vậy tôi sẽ thử tấm ván. Đứng gần vào, bác sĩ. Đừng gần quá. Vừa đủ gần thôi."
texts["EP5_DAY4_DAY_END4"] = "Trọn một phút không chao, bác sĩ Merevinn! Một phút! Em sẽ viết lên tường!"

-- Day 5: room6_5
-- Before the shift: Ysalt and Norvel inspect the hall.
texts["EP5_DAY5_DAY_START1"] = "Giáo sư Ysalt đang xuống cùng ông Norvel đấy, cưng. Xếp khăn lại, nhanh lên!"
texts["EP5_DAY5_DAY_START2"] = "Bác sĩ Merevinn. Hội đồng muốn biết căn phòng này có xứng với mấy chiếc xe đạp của nó không."
texts["EP5_DAY5_DAY_START3"] = "Sáu xe đạp, hai bộ thang gióng và một quả bóng cao su. Quả bóng không có trong ngân sách của tôi."
texts["EP5_DAY5_DAY_START4"] = "Quả bóng là quà của bác sĩ Haskel, ông Norvel. Ông có muốn thử không?"
texts["EP5_DAY5_DAY_START5"] = "Không. Cứ tiếp tục đi. Tôi sẽ quan sát."

-- During the shift: Mr Gosswin walks.
texts["EP5_DAY5_DAY_START6"] = "Cậu trai trẻ! Tôi đi đến cửa sổ rồi quay về mà không cần khung tập đi. Báo với giáo sư đi!"
texts["EP5_DAY5_DAY_START7"] = "Tôi thấy rồi, ông Gosswin. Giỏi lắm."
texts["EP5_DAY5_DAY_START8"] = "Thằng cháu tôi bảo tôi đi như chim cánh cụt. Nhưng là chim cánh cụt nhanh đấy nhé."

-- After the shift: the hall stays.
texts["EP5_DAY5_DAY_END1"] = "Căn phòng được giữ lại, bác sĩ Merevinn. Xe đạp cũng vậy. Ông Norvel hài lòng."
texts["EP5_DAY5_DAY_END2"] = "Tôi không đến mức hài lòng. Nhưng quả bóng có thể ở lại."
texts["EP5_DAY5_DAY_END3"] = "Ông ấy ngồi lên quả bóng lúc tưởng không ai nhìn đấy, cưng. Chị thấy ông ấy nhún nhún."
texts["EP5_DAY5_DAY_END4"] = "Chị Ilsed! Đừng kể với ai nhé. À... có lẽ kể với Tovin. Anh ấy sẽ vui cả ngày."

-- Day 6: room6_6
-- Before the shift: Tovin wants to give up.
texts["EP5_DAY6_DAY_START1"] = "Bác sĩ Merevinn, bác sĩ Tovin không chịu ra khỏi giường. Anh ấy bảo tập luyện chẳng được ích gì."
texts["EP5_DAY6_DAY_START2"] = "Để chị nói chuyện với anh ấy. Em cứ cho mọi người tập tiếp, Weylin. Em giỏi việc đó."
texts["EP5_DAY6_DAY_START3"] = "Ba mươi năm tôi chạy lên chạy xuống mấy hành lang ấy. Giờ leo ba bậc thang cũng phải nghỉ."
texts["EP5_DAY6_DAY_START4"] = "Ba tuần trước anh còn không ngồi dậy được. Anh đã dạy tôi đọc hồ sơ bệnh án, Tovin. Đọc hồ sơ của chính anh đi."
texts["EP5_DAY6_DAY_START5"] = "...Nó đang đi lên. Chậm thôi. Thôi được. Lấy gậy cho tôi. Và cả lòng tự trọng của tôi nữa, nếu cô thấy nó."

-- During the shift: he gets up.
texts["EP5_DAY6_DAY_START6"] = "Anh ấy tập rồi! Tất cả bài xanh lá và hai bài xanh dương! Chị nói gì không biết, nhưng hiệu quả thật!"
texts["EP5_DAY6_DAY_START7"] = "Đừng có reo hò, cậu nhóc. Tôi tập chỉ để cô ấy thôi nhìn tôi kiểu đó."

-- After the shift: a less terrible patient.
texts["EP5_DAY6_DAY_END1"] = "Merevinn. Về chuyện sáng nay. Tôi là một bệnh nhân tệ hại."
texts["EP5_DAY6_DAY_END2"] = "Đúng thế. Lúc nào anh cũng vậy. Mai thử làm một bệnh nhân bớt tệ hại hơn một chút nhé."
texts["EP5_DAY6_DAY_END3"] = "Cô nói giống tôi quá. Tôi không chắc mình thích thế."
texts["EP5_DAY6_DAY_END4"] = "Anh thích đấy. Chỉ là anh không chịu nói ra thôi."

-- Day 7: room6_7
-- Before the shift: Ilsed’s latest rumour.
texts["EP5_DAY7_DAY_START1"] = "Nghe gì chưa, cưng? Có người thấy Weylin đi mua hoa. Hai ngày liền đấy!"
texts["EP5_DAY7_DAY_START2"] = "Chị Ilsed, đâu phải chuyện gì cũng là chuyện tình. Có khi cậu ấy chỉ thích hoa thôi."
texts["EP5_DAY7_DAY_START3"] = "Hoa là để trang trí phòng tập mà! Cây cối giúp người ta mau lành bệnh, em đọc được thế. Có đúng không, bác sĩ Merevinn?"
texts["EP5_DAY7_DAY_START4"] = "Chẳng hại gì. Đặt ở chỗ bệnh nhân nhìn thấy nhé, Weylin."

-- During the shift: Pirra without crutches.
texts["EP5_DAY7_DAY_START5"] = "Nhìn này, cô bác sĩ Merevinn! Không cần nạng nữa! Cháu còn nhảy lò cò được. Xem cháu nhảy này!"
texts["EP5_DAY7_DAY_START6"] = "Cẩn thận, cô bé. Nhảy lò cò là trình độ cao đấy. Ông vẫn còn ở bài đi bộ."
texts["EP5_DAY7_DAY_START7"] = "Cháu dạy ông. Ông làm thế này. Không phải, thế này cơ! Ông làm sai rồi."

-- After the shift: Pirra’s last day.
texts["EP5_DAY7_DAY_END1"] = "Thôi được, có một bó là tặng cô gái ở căng tin. Đừng kể với y tá Ilsed nhé."
texts["EP5_DAY7_DAY_END2"] = "Weylin, chị Ilsed biết trước cả em đấy."
texts["EP5_DAY7_DAY_END3"] = "Hôm nay là ngày cuối của cháu. Mai cháu đi học lại rồi. Ông bác sĩ có nhớ cháu không?"
texts["EP5_DAY7_DAY_END4"] = "Chẳng ai quên người đã chạy thắng mình đến cửa sổ. Đi đi nào. Đi bộ, đừng nhảy lò cò."

-- Day 8: room6_8
-- Before the shift: Obrec comes down to the hall.
texts["EP5_DAY8_DAY_START1"] = "Chào bác sĩ. Đầu gối tôi báo thời tiết, và hôm nay chúng bảo tôi xuống đây."
texts["EP5_DAY8_DAY_START2"] = "Bác Obrec! Bác ngồi cái xe đạp cạnh bác sĩ Tovin đi! Hai người đua nhé!"
texts["EP5_DAY8_DAY_START3"] = "Chậm mà chắc, chàng trai ạ. Cỗ xe cũ rồi cũng tới nơi. Cỗ xe nhanh thì rụng bánh."
texts["EP5_DAY8_DAY_START4"] = "Bác Obrec, bác nói câu đó từ hồi tôi mới vào làm ở đây."
texts["EP5_DAY8_DAY_START5"] = "Và tôi nói đúng từ hồi anh mới vào làm ở đây, bác sĩ ạ."

-- During the shift: Tovin teaches Mr Gosswin the step.
texts["EP5_DAY8_DAY_START6"] = "Tôi không nhấc chân qua bậc đó được đâu, bác sĩ. Tôi già quá rồi, bậc thang không dành cho tôi."
texts["EP5_DAY8_DAY_START7"] = "Vớ vẩn. Nhìn tôi đây. Gậy trước, rồi đến chân khỏe, rồi chân kia. Giờ đến lượt ông."
texts["EP5_DAY8_DAY_START8"] = "Tôi làm được rồi! Ông bác sĩ già chỉ cho tôi, và tôi làm được rồi!"

-- After the shift: Weylin’s secret.
texts["EP5_DAY8_DAY_END1"] = "Hôm nay anh lại dạy người khác rồi đấy, Tovin. Tôi thấy anh với ông Gosswin."
texts["EP5_DAY8_DAY_END2"] = "Vậy à? Thói quen cũ thôi. Thấy dễ chịu. Thấy như đang làm việc."
texts["EP5_DAY8_DAY_END3"] = "Bác sĩ mà còn dạy người là bác sĩ đang hồi phục. Mẹ tôi nói thế, bà ấy từng lau chính những sàn nhà này."
texts["EP5_DAY8_DAY_END4"] = "Bác sĩ Merevinn, em kể chị nghe một bí mật được không? Anh ấy tập đi không gậy lúc tưởng chẳng có ai."

-- Day 9: room6_9
-- Before the shift: Tovin’s secret walks.
texts["EP5_DAY9_DAY_START1"] = "Weylin kể với tôi rồi. Anh tập đi không gậy, Tovin. Lén lút."
texts["EP5_DAY9_DAY_START2"] = "Thằng nhóc đó chẳng giữ được chuyện gì. Phải. Mười bước, rồi hai mươi. Hôm qua, hết chiều dài căn phòng."
texts["EP5_DAY9_DAY_START3"] = "Hết chiều dài căn phòng? Sao anh không nói với tôi?"
texts["EP5_DAY9_DAY_START4"] = "Vì tôi muốn tự đi đến chỗ cô cho cô bất ngờ. Giờ thì cô làm hỏng mất rồi."
texts["EP5_DAY9_DAY_START5"] = "Vậy đừng làm hỏng với những người khác. Ngày mai, sau ca trực, trước mặt tất cả mọi người."

-- During the shift: everyone plans the surprise.
texts["EP5_DAY9_DAY_START6"] = "Bất ngờ à? Ngày mai? Chuyện bánh cứ để chị, cưng. Cả cờ trang trí nữa."
texts["EP5_DAY9_DAY_START7"] = "Tôi sẽ mang hoa đến. Thật to. Và tôi sẽ cố hết sức để không khóc. Tôi sẽ không làm được đâu."
texts["EP5_DAY9_DAY_START8"] = "Em hồi hộp đến mức có thể ngã khỏi tấm ván thăng bằng. Lần nữa."
texts["EP5_DAY9_DAY_START9"] = "Vậy ngày mai tôi phải tỏ ra sửng sốt à? Tôi đã tập vẻ mặt đó trong phòng xét nghiệm rồi."

-- After the shift: the last practice.
texts["EP5_DAY9_DAY_END1"] = "Tập thêm một lần nữa, Weylin. Hết căn phòng, đi rồi về. Đừng đỡ tôi."
texts["EP5_DAY9_DAY_END2"] = "Em không đỡ đâu. Em chỉ đi bên cạnh thôi. Thật sát. Dang sẵn tay."
texts["EP5_DAY9_DAY_END3"] = "Anh ấy làm được rồi, Weylin. Đi rồi về, không một lần nhìn xuống."
texts["EP5_DAY9_DAY_END4"] = "Tất nhiên. Tôi nhìn cánh cửa. Ngày mai cả bệnh viện sẽ bước qua đó."

-- Day 10: room6_10
-- Before the shift: bunting and cake.
texts["EP5_DAY10_DAY_START1"] = "Cờ đã treo, bánh đã bày, và mọi người cư xử cho ngoan nhé! À, gần như mọi người."
texts["EP5_DAY10_DAY_START2"] = "Tôi sẽ ngoan khi tập xong. Mấy bài cuối rồi, Weylin. Cho ra trò vào."
texts["EP5_DAY10_DAY_START3"] = "Một ngày bình thường thôi, mọi người. Bệnh nhân trước, bất ngờ sau. Bắt đầu nào."

-- During the shift: the guests arrive.
texts["EP5_DAY10_DAY_START4"] = "Bác sĩ, hôm qua tôi đi bộ ra trạm xe buýt rồi về. Vợ tôi khóc. Rồi bắt tôi đi thêm lượt nữa."
texts["EP5_DAY10_DAY_START5"] = "Tuyệt vời lắm, ông Gosswin. Cứ tiếp tục, mỗi tuần đi xa thêm một chút."
texts["EP5_DAY10_DAY_START6"] = "Ai cũng đang đến đấy, cưng. Cả giáo sư Ysalt. Mà bà ấy còn cài trâm nữa. Một cái trâm đấy!"

-- After the shift: Tovin walks the length of the hall without his cane.
texts["EP5_DAY10_DAY_END1"] = "Bệnh nhân cuối cùng đã về. Cửa đóng chưa? Mọi người vào hết chưa? Bác sĩ Tovin, khi nào anh sẵn sàng ạ."
texts["EP5_DAY10_DAY_END2"] = "Mọi người đến đủ chưa? Peskel, đặt cái mẫu đó xuống rồi ra đứng cạnh Haskel."
texts["EP5_DAY10_DAY_END3"] = "Tôi mang theo phòng khi việc này lâu. Giờ tôi thấy đó là một sai lầm."
texts["EP5_DAY10_DAY_END4"] = "Suỵt! Anh ấy đứng dậy rồi! Ôi, tôi khóc mất rồi, mà anh ấy còn chưa bước bước nào."
texts["EP5_DAY10_DAY_END5"] = "Merevinn. Cầm gậy giúp tôi. Tôi sẽ không cần đến nó nữa."
texts["EP5_DAY10_DAY_END6"] = "Anh chắc chứ? Tôi ở ngay đây, Tovin. Tôi sẽ không để anh ngã đâu."
texts["EP5_DAY10_DAY_END7"] = "Cô chưa bao giờ để tôi ngã. Thế mới là vấn đề. Giờ lùi lại đi. Xa nữa. Tận cửa ấy."
texts["EP5_DAY10_DAY_END8"] = "Chân trái... chân phải... Đừng nhìn xuống, bác sĩ Tovin, nhìn chị ấy kìa!"
texts["EP5_DAY10_DAY_END9"] = "Vững như chiếc đồng hồ cũ. Anh ấy đi rồi kìa."
texts["EP5_DAY10_DAY_END10"] = "Tôi từng thấy em bé chập chững bước đầu mà ít ồn ào hơn, Tovin. Nhưng chẳng mấy đứa can đảm hơn."
texts["EP5_DAY10_DAY_END11"] = "Nửa đường rồi. Căn phòng này dài hơn vẻ ngoài. Ai xây nó dài thế không biết?"
texts["EP5_DAY10_DAY_END12"] = "Hội đồng đấy, bác sĩ Tovin. Có trong ngân sách. Đi tiếp đi."
texts["EP5_DAY10_DAY_END13"] = "Vững nào, bác sĩ Tovin. Cứ từ từ. Chúng ta có cả buổi tối."
texts["EP5_DAY10_DAY_END14"] = "Mười bước nữa. Chín. Anh làm được rồi. Tám..."
texts["EP5_DAY10_DAY_END15"] = "Đừng đếm hộ tôi, bác sĩ. Tôi vẫn tự đếm được. Bảy, sáu, năm..."
texts["EP5_DAY10_DAY_END16"] = "Bốn, ba, hai..."
texts["EP5_DAY10_DAY_END17"] = "Một! Ôi, anh ấy đến nơi rồi! Đến nơi rồi, cưng ơi!"
texts["EP5_DAY10_DAY_END18"] = "Hết cả căn phòng, không chao một lần. Đưa gậy của tôi cho Weylin đi, Merevinn. Để dành cho lão già cứng đầu tiếp theo."
texts["EP5_DAY10_DAY_END19"] = "Tovin... Anh đi được rồi. Anh đi được thật rồi."
texts["EP5_DAY10_DAY_END20"] = "Anh hai! Lại đây! Không, để em lại chỗ anh. Tối nay anh đi thế là đủ rồi."
texts["EP5_DAY10_DAY_END21"] = "Xin ghi nhận là tôi chưa bao giờ nghi ngờ. Tôi chỉ ghi vài dòng phòng khi tôi sai."
texts["EP5_DAY10_DAY_END22"] = "Bác sĩ Tovin. Khi nào anh sẵn sàng, và không sớm hơn một ngày, khoa của anh sẽ chờ anh."
texts["EP5_DAY10_DAY_END23"] = "Cảm ơn giáo sư. Tôi sẽ quay lại. Chậm hơn trước, và sớm hơn Merevinn muốn."
texts["EP5_DAY10_DAY_END24"] = "Tôi đã chuẩn bị sẵn giấy tờ cho anh trở lại làm việc. Chỉ mười một trang thôi."
texts["EP5_DAY10_DAY_END25"] = "Lại bảng câu hỏi đó nữa! Ai đó giấu cây bút của ông ấy đi."
texts["EP5_DAY10_DAY_END26"] = "Một ngày tốt lành. Điều quan trọng không phải là ta ngã thế nào, mà là ta đứng dậy ra sao."
texts["EP5_DAY10_DAY_END27"] = "Ăn bánh thôi mọi người. Weylin, đặt con dao xuống trước khi em tự làm mình đứt tay."
texts["EP5_DAY10_DAY_END28"] = "Bác sĩ Merevinn, thêm một câu hỏi nữa nhé? Chị có nghĩ mình sẽ ở đây mãi không?"
texts["EP5_DAY10_DAY_END29"] = "Chị nghĩ là có, Weylin. Một đêm mưa chị dừng lại đây đổ xăng, và chị đã tìm thấy tất cả mọi người."
texts["EP5_DAY10_DAY_END30"] = "Cô ấy thấy một người nằm cạnh cột bơm và dừng lại, dù có thể cứ thế lái đi. Ngay lúc đó tôi biết cô ấy là một bác sĩ."
texts["EP5_DAY10_DAY_END31"] = "Thôi, thôi, tôi không khóc thêm được nữa, tôi hết khăn tay rồi!"
texts["EP5_DAY10_DAY_END32"] = "Lấy của tôi này. Vô trùng đấy. Đừng kể với ai là tôi mang theo khăn dự phòng."
texts["EP5_DAY10_DAY_END33"] = "Vậy thì nâng ly. Vì bác sĩ Tovin, đã đứng vững trên đôi chân mình, và vì bác sĩ Merevinn, người đã ở lại."
texts["EP5_DAY10_DAY_END34"] = "Vì bác sĩ Tovin và Merevinn! Và vì tất cả chúng ta, đã chịu đựng được cả hai người!"
texts["EP5_DAY10_DAY_END35"] = "Cảm ơn cô, Merevinn. Vì đêm ở cột bơm, vì các khoa phòng, vì sàn hành lang hôm ấy. Vì tất cả."
texts["EP5_DAY10_DAY_END36"] = "Cảm ơn anh, Tovin. Anh đã tìm thấy tôi vào một đêm mưa, và tôi đã tìm thấy mái nhà của mình. Giờ thì, ai muốn ăn bánh nào?"
