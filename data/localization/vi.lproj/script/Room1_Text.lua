texts = texts or {}
-- Episode 1: the intro, the first lobby scene and the research ward.

-- Intro (intro_scene_1), a rainy night at the petrol station: Tovin, Tovin, Tovin, Merevinn, Tovin.
texts["INTRO_SCENE_START1"] = "Có ai không? Có ai ở đây không? Giúp tôi với!"
texts["INTRO_SCENE_START2"] = "Cô ở trong xe kia! Tắt máy đi, rồi mau lại đây giúp tôi!"
texts["INTRO_SCENE_START3"] = "Ơn trời. Tôi là bác sĩ Tovin, ở bệnh viện. Người đàn ông này ngất xỉu ngay cạnh cột bơm."
texts["INTRO_SCENE_START4"] = "Tôi là Merevinn. Tôi chỉ ghé đổ xăng, nhưng tôi cũng là bác sĩ, vừa mới ra trường. Tôi giúp được gì?"
texts["INTRO_SCENE_START5"] = "Bác sĩ à! Vậy cô lấy giúp tôi cái túi, ở sát lề đường đằng kia. Nhanh lên, và coi chừng vũng nước!"
-- The bag bursts open: Merevinn, Tovin.
texts["INTRO_SCENE_START7"] = "Ôi không, cái khóa hỏng rồi! Đồ đạc rơi hết ra ngoài mưa."
texts["INTRO_SCENE_START8"] = "Kệ đống lộn xộn đó. Tôi cần gì thì cô đưa nấy, từng thứ một."
-- All fetched: Tovin, Merevinn, Tovin, Merevinn, then Tovin.
texts["INTRO_SCENE_START9"] = "Đủ cả rồi. Mạch anh ấy đã ổn định, nhưng người lạnh buốt đến tận xương."
texts["INTRO_SCENE_START10"] = "Mình không thể để anh ấy nằm ngoài mưa thế này được."
texts["INTRO_SCENE_START11"] = "Không. Trong cửa hàng ấm hơn, và xe cứu thương đang tới. Ta sẽ khiêng anh ấy vào."
texts["INTRO_SCENE_START12"] = "Anh bảo tôi phải làm gì đi."
texts["INTRO_SCENE_START13"] = "Cô giữ chân, tôi giữ vai. Khuỵu gối xuống, đừng cúi lưng."
texts["INTRO_SCENE_START14"] = "Khi tôi hô NHẤC, cả hai cùng đứng lên một lượt. Không được sớm hơn một giây."
texts["INTRO_SCENE_START15"] = "Ba..."
texts["INTRO_SCENE_START16"] = "Hai..."
texts["INTRO_SCENE_START17"] = "Một..."
texts["INTRO_SCENE_START18"] = "NHẤC"
-- Carrying him in: Merevinn, Tovin, Tovin, then by turns.
texts["INTRO_SCENE_START19"] = "Được rồi! Anh ấy nặng hơn vẻ ngoài đấy."
texts["INTRO_SCENE_START20"] = "Vững nào. Bước ngắn thôi, về phía cửa hàng."
texts["INTRO_SCENE_START21"] = "Cửa đóng, tay tôi thì bận. Cô hô đi: khi hô ĐẨY, tì vai vào cửa mà đẩy."
texts["INTRO_SCENE_START22"] = "ĐẨY"
texts["INTRO_SCENE_START23"] = "Vào được rồi. Đặt xuống ghế dài, nhẹ thôi. Nhìn kìa, anh ấy đang tỉnh lại."
texts["INTRO_SCENE_START24"] = "Tay tôi vẫn run mãi không thôi. Lúc nào cũng thế này sao?"
texts["INTRO_SCENE_START25"] = "Chỉ vào những đêm may mắn thôi. Cô đã giữ được bình tĩnh, Merevinn. Chúng tôi cần những bác sĩ như thế."
texts["INTRO_SCENE_START26"] = "Bác sĩ Tovin, anh đang mời tôi làm việc đấy à?"
texts["INTRO_SCENE_START27"] = "Khoa nghiên cứu, chín giờ sáng mai. Về ngủ một giấc rồi hãy quyết."
texts["INTRO_SCENE_START28"] = "Tôi sẽ ngủ một giấc. Nhưng anh cứ đun sẵn ấm nước lúc chín giờ đi nhé."

-- Lobby (hospital_lobby_1), the next morning: Tovin, Merevinn, Tovin.
texts["INTRO_LEVEL1_START1"] = "Merevinn! Cô đến thật. Lại còn mặc sẵn áo blouse trắng nữa chứ."
texts["INTRO_LEVEL1_START2"] = "Cảm ơn anh về chuyện tối qua, bác sĩ Tovin. Câu trả lời của tôi là có, nếu anh vẫn muốn nhận tôi."
texts["INTRO_LEVEL1_START3"] = "Tôi đã báo với giáo sư Ysalt từ lúc rạng sáng. Còn anh tài xế của chúng ta đã về nhà, chỉ bị cảm lạnh thôi."
texts["INTRO_LEVEL1_START4"] = "Thế nào. Cô sẵn sàng cho ngày đầu tiên ở khoa nghiên cứu chưa?"
texts["INTRO_LEVEL1_START5"] = "Tốt. Tháng thử việc của cô bắt đầu từ hôm nay. Ilsed, y tá trưởng của chúng ta, sẽ trông chừng để cô khỏi gặp rắc rối."
texts["INTRO_LEVEL1_START6"] = "Lối này. Và đừng để sảnh chính đánh lừa, đây là chỗ yên tĩnh nhất trong cả tòa nhà đấy."

-- Day 1: room1_1
-- Pre-shift: Tovin, Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY1_DAY_START1"] = "Khoa nghiên cứu: bốn bàn khám, hai giường, và chẳng bao giờ đủ giờ trong ngày."
texts["EP1_DAY1_DAY_START2"] = "Ai cũng nhìn tôi như thể tôi biết mình đang làm gì vậy."
texts["EP1_DAY1_DAY_START3"] = "Cứ để họ nhìn. Chào từng bệnh nhân, đọc hồ sơ, rồi gửi họ đến nơi hồ sơ ghi."
texts["EP1_DAY1_DAY_START4"] = "Em là bác sĩ mới phải không! Chị là Ilsed, y tá trưởng. Trà lúc mười giờ, còn chuyện phiếm thì cả ngày."
texts["EP1_DAY1_DAY_START5"] = "Em là Merevinn. Rất vui được gặp chị. Em xin trà trước, chuyện phiếm để sau nhé."
-- Post-shift: Ilsed, Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY1_DAY_END1"] = "Thế là được rồi, cưng. Chẳng ai ra về tệ hơn lúc đến. Với chị, thế là một ngày đầu tốt lắm."
texts["EP1_DAY1_DAY_END2"] = "Tôi gửi một ông bị bong gân cổ tay lên giường để ngủ trưa. Những hai lần."
texts["EP1_DAY1_DAY_END3"] = "Và ông ấy được nghỉ ngơi ngon nhất cả tuần. Lần sau, gửi ông ấy đến bàn khám nhé."
texts["EP1_DAY1_DAY_END4"] = "Rõ, bác sĩ Tovin. Bàn khám cho cổ tay, giường cho giấc ngủ trưa."
texts["EP1_DAY1_DAY_END5"] = "Về nhà đi, Merevinn. Ngủ đi. Bảy giờ chúng ta lại mở cửa."

-- Day 2: room1_2
-- Pre-shift: Ilsed, Merevinn, Ilsed, Tovin.
texts["EP1_DAY2_DAY_START1"] = "Nghe gì chưa? Bác sĩ Tovin lại ngủ trong phòng làm việc. Lần thứ ba trong tháng rồi đấy."
texts["EP1_DAY2_DAY_START2"] = "Anh ấy không có nhà để về sao chị?"
texts["EP1_DAY2_DAY_START3"] = "Nghe đâu có một căn hộ, một con mèo và một cái ấm đun nước. Anh ấy gặp bọn mình còn nhiều hơn gặp chúng."
texts["EP1_DAY2_DAY_START4"] = "Nếu hai người bàn xong chuyện riêng của tôi rồi thì phòng chờ đã kín chỗ."
-- Post-shift: Merevinn, Tovin, Merevinn, Tovin.
texts["EP1_DAY2_DAY_END1"] = "Hôm nay tôi nhầm hai bộ hồ sơ. Ông Gosswin suýt nữa thì bị băng cái băng của ông Ulvane."
texts["EP1_DAY2_DAY_END2"] = "Chữ suýt mới là chữ quan trọng. Cô đã làm gì?"
texts["EP1_DAY2_DAY_END3"] = "Đọc lại cả hai cái tên hai lần, và xin lỗi cả hai người. Ông Gosswin cười phá lên."
texts["EP1_DAY2_DAY_END4"] = "Vậy là cô đã học được quy tắc đầu tiên của khoa: đọc tên hai lần, chữa một lần."

-- Day 3: room1_3
-- Pre-shift: Ilsed, Norvel, Merevinn, Norvel, Tovin.
texts["EP1_DAY3_DAY_START1"] = "Giấu bánh quy dự trữ đi, ông Norvel đang cầm bìa kẹp hồ sơ đi kiểm tra đấy."
texts["EP1_DAY3_DAY_START2"] = "Chào buổi sáng. Bác sĩ Merevinn, phải không? Tôi là Norvel, quản lý. Giường bệnh, ngân sách và giấy tờ."
texts["EP1_DAY3_DAY_START3"] = "Chào buổi sáng, ông Norvel. Tôi đã điền sai cái gì rồi sao?"
texts["EP1_DAY3_DAY_START4"] = "Chưa. Nhưng tháng thử việc của cô kết thúc vào ngày thứ mười, và tôi sẽ đích thân theo dõi ca trực đó."
texts["EP1_DAY3_DAY_START5"] = "Đừng để ông ấy làm cô lo. Ông ấy đếm cả kẹp giấy, và chúng chưa bao giờ làm ông ấy thất vọng."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY3_DAY_END1"] = "Mười ngày để chứng tỏ bản thân. Rốt cuộc ông ấy xem những gì chứ?"
texts["EP1_DAY3_DAY_END2"] = "Bệnh nhân được khám, bệnh nhân hài lòng, và giấy tờ viết bằng mực, không phải bút chì. Chủ yếu là giấy tờ."
texts["EP1_DAY3_DAY_END3"] = "Ông ấy mềm lòng hơn vẻ ngoài đấy, cưng. Mùa xuân năm ngoái ông ấy khóc ở tiệc chia tay các y tá."
texts["EP1_DAY3_DAY_END4"] = "Vậy em sẽ mua một cây bút mực tử tế. Hai cây luôn."

-- Day 4: room1_4
-- Pre-shift: Tovin, Tessaly, Merevinn, Tessaly.
texts["EP1_DAY4_DAY_START1"] = "Sáng nay bận đây. Bà Tessaly quay lại rồi, và bà ấy có ý kiến về phòng chờ của chúng ta."
texts["EP1_DAY4_DAY_START2"] = "Cô gái trẻ, tấm biển ngoài cửa ghi “Phòng nghỉ thoải mái”, vậy mà ghế trong đó cứng như đá."
texts["EP1_DAY4_DAY_START3"] = "Tôi sẽ nói với người viết biển, bà Tessaly. Giờ thì, về cơn ho của bà..."
texts["EP1_DAY4_DAY_START4"] = "Đó không phải là ho, thưa bác sĩ. Đó là một lần hắng giọng đã kéo dài ba tuần."
-- Post-shift: Merevinn, Ilsed, Tovin.
texts["EP1_DAY4_DAY_END1"] = "Bà Tessaly tặng tôi một ngôi sao vàng. Sao vàng thật, lấy ra từ túi xách của bà ấy."
texts["EP1_DAY4_DAY_END2"] = "Bà ấy từng dạy bác sĩ Tovin hồi đi học. Đến giờ hễ bà ấy bước vào là anh ấy vẫn ngồi thẳng lưng."
texts["EP1_DAY4_DAY_END3"] = "Bà ấy từng phạt tôi ở lại sau giờ học vì đến muộn. Từ đó tôi chưa bao giờ đến muộn nữa."

-- Day 5: room1_5
-- Pre-shift: Merevinn, Tovin, Ilsed.
texts["EP1_DAY5_DAY_START1"] = "Bác sĩ Tovin, anh đang đeo cái cà vạt hôm qua. Anh có về nhà không vậy?"
texts["EP1_DAY5_DAY_START2"] = "Tôi mới ra đến bãi đỗ xe. Rồi khoa trực đêm gọi. Cà phê, làm ơn, đừng hỏi han gì."
texts["EP1_DAY5_DAY_START3"] = "Chị để một cái chăn trong phòng anh ấy rồi. Anh ấy sẽ vờ như chưa từng thấy."
-- Post-shift: Tovin, Merevinn, Tovin, Merevinn.
texts["EP1_DAY5_DAY_END1"] = "Hôm nay cô tự lo các bàn khám suốt một tiếng. Tôi chỉ ngồi xem."
texts["EP1_DAY5_DAY_END2"] = "Anh ngủ gật trên ghế cạnh cửa sổ thì có. Tôi đã bắt mạch anh hai lần."
texts["EP1_DAY5_DAY_END3"] = "Tôi chỉ cho mắt nghỉ thôi. Mắt bác sĩ cần nghỉ nhiều hơn chân."
texts["EP1_DAY5_DAY_END4"] = "Vậy tối nay anh về nhà mà cho mắt nghỉ. Y lệnh đấy, của bác sĩ mới."

-- Day 6: room1_6
-- Pre-shift: Ilsed, Merevinn, Tovin, Ilsed.
texts["EP1_DAY6_DAY_START1"] = "Tin đồn hôm nay: bác sĩ Tovin có một cậu em trai chuyên sửa mũi cho diễn viên."
texts["EP1_DAY6_DAY_START2"] = "Thật ạ? Anh ấy chưa bao giờ nói một lời về gia đình."
texts["EP1_DAY6_DAY_START3"] = "Vì em tôi nói đủ cho cả hai anh em rồi. Bệnh nhân, bác sĩ. Ngay bây giờ."
texts["EP1_DAY6_DAY_START4"] = "Thế là đúng rồi đấy, cưng. Anh ấy chỉ đỏ mặt cỡ đó khi chuyện là thật thôi."
-- Post-shift: Merevinn, Gosswin, Tovin, Merevinn.
texts["EP1_DAY6_DAY_END1"] = "Ông Gosswin muốn về nhà với đàn bò. Tôi đã bảo thêm một đêm nữa."
texts["EP1_DAY6_DAY_END2"] = "Thêm một đêm nữa, cô ấy bảo thế đấy! Đàn bò của tôi sẽ quên mặt tôi mất."
texts["EP1_DAY6_DAY_END3"] = "Đàn bò chờ được. Huyết áp của ông ấy thì không. Cô quyết định đúng lắm, Merevinn."
texts["EP1_DAY6_DAY_END4"] = "Đó là lần đầu tiên anh nói với tôi câu ấy."

-- Day 7: room1_7
-- Pre-shift: Tovin, Merevinn, Ilsed.
texts["EP1_DAY7_DAY_START1"] = "Hôm nay là ngày mẫu xét nghiệm. Phòng xét nghiệm muốn mọi ống đều được quay ly tâm và dán nhãn trước trưa."
texts["EP1_DAY7_DAY_START2"] = "Tôi dán nhãn mỗi ống hai lần rồi. Tên, ngày, số giường. Tôi đang tiến bộ đấy."
texts["EP1_DAY7_DAY_START3"] = "Coi chừng cái máy ly tâm, cưng. Cả tuần nay nó rên như con chó già."
-- The centrifuge gives out: Ilsed, Tovin.
texts["EP1_DAY7_DAY_START4"] = "Đó, nghe kìa! Nó đứng im luôn rồi, còn sáu mẫu kẹt bên trong!"
texts["EP1_DAY7_DAY_START5"] = "Mở nắp, kiểm tra dây curoa, rồi cho nó quay lại. Bệnh nhân không chờ được máy mới đâu."
-- Post-shift: Merevinn, Tovin, Ilsed, Merevinn.
texts["EP1_DAY7_DAY_END1"] = "Một sợi dây curoa lỏng và một vỏ bánh quy. Tôi chưa bao giờ tự hào về cái tua vít đến thế."
texts["EP1_DAY7_DAY_END2"] = "Sửa chữa là một nửa công việc ở khoa này. Ngân sách chẳng bao giờ đủ cho nửa kia."
texts["EP1_DAY7_DAY_END3"] = "Đừng để ông Norvel nghe thấy, kẻo ông ấy bắt cô sửa luôn cả nồi hơi."
texts["EP1_DAY7_DAY_END4"] = "Chỉ khi ông ấy ký báo cáo của em bằng mực thôi."

-- Day 8: room1_8
-- Pre-shift: Ilsed, Tovin, Merevinn.
texts["EP1_DAY8_DAY_START1"] = "Ông thợ làm bánh ở phố Cối Xay mang bánh mì đến cho cả khoa đấy. Ông Bramo, tốt bụng thật."
texts["EP1_DAY8_DAY_START2"] = "Tuần trước ông ấy bị một cơn chóng mặt ngay trong tiệm. Tôi đã mời ông ấy đến làm xét nghiệm."
texts["EP1_DAY8_DAY_START3"] = "Sáng nay trông ông ấy khỏe mà. Hơi xanh xao, có lẽ vậy. Còn dính đầy bột thì chắc chắn."
-- The microscope lamp fails: Merevinn, Tovin.
texts["EP1_DAY8_DAY_START4"] = "Đèn kính hiển vi tắt rồi, ngay giữa lúc đang đếm tế bào máu!"
texts["EP1_DAY8_DAY_START5"] = "Có bóng đèn dự phòng trong ngăn kéo thứ hai. Thay đi, và cẩn thận ngón tay, nó nóng đấy."
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY8_DAY_END1"] = "Kết quả xét nghiệm của ông Bramo có rồi. Không có gì rõ ràng, và tôi không thích thế. Để mắt đến ông ấy."
texts["EP1_DAY8_DAY_END2"] = "Tôi sẽ ghi lên bảng: nếu ông Bramo thấy chóng mặt, gọi bác sĩ ngay lập tức."
texts["EP1_DAY8_DAY_END3"] = "Còn bà Bramo bảo nếu mình chữa khỏi cho ông ấy, cả khoa sẽ có bánh ngọt ăn suốt một năm."
texts["EP1_DAY8_DAY_END4"] = "Vậy thì chúng ta phải làm việc cho giỏi. Chúc ngủ ngon, cả hai."

-- Day 9: room1_9
-- Pre-shift: Merevinn, Ilsed, Tovin, Merevinn.
texts["EP1_DAY9_DAY_START1"] = "Mai ông Norvel theo dõi ca trực của tôi. Tôi đã đọc ghi chép bốn lần mà vẫn thấy buồn nôn."
texts["EP1_DAY9_DAY_START2"] = "Ăn chút gì đi, cưng. Chưa ai thi đỗ thứ gì với cái bụng rỗng cả."
texts["EP1_DAY9_DAY_START3"] = "Ông ấy không chấm điểm ghi chép. Ông ấy xem cách cô đối xử với con người. Việc đó cô làm tốt."
texts["EP1_DAY9_DAY_START4"] = "Vậy sao tay tôi cứ không chịu yên?"
-- Post-shift: Tovin, Merevinn, Ilsed, Tovin.
texts["EP1_DAY9_DAY_END1"] = "Đêm mưa hôm ấy tay cô cũng run, vậy mà cô vẫn khiêng được một người vào trong."
texts["EP1_DAY9_DAY_END2"] = "Tôi quên mất chuyện đó. Tôi mải lo về giấy tờ quá."
texts["EP1_DAY9_DAY_END3"] = "Chị đã là phẳng áo cho em và giấu cái ghế lung lay đi rồi. Ông ấy chẳng tìm ra lỗi gì đâu."
texts["EP1_DAY9_DAY_END4"] = "Về nhà đi, Merevinn. Ngủ đi. Ngày mai tôi sẽ ở ngay bên cạnh cô."

-- Day 10: room1_10
-- Pre-shift: Ilsed, Norvel, Tovin, Norvel, Merevinn, Tovin.
texts["EP1_DAY10_DAY_START1"] = "Mọi người ơi, ông Norvel đến rồi! Ông ấy còn mang hoa đến cho quầy y tá nữa."
texts["EP1_DAY10_DAY_START2"] = "Tặng các y tá, những người giữ cho bệnh viện này đứng vững. Nhưng hôm nay, y tá Ilsed, tôi đến vì công việc."
texts["EP1_DAY10_DAY_START3"] = "Ông Norvel, đây là bác sĩ Merevinn. Mười ngày ở khoa tôi, và bệnh nhân đều hỏi tìm cô ấy."
texts["EP1_DAY10_DAY_START4"] = "Tôi đã đọc thấy. Hôm nay tôi quan sát, bác sĩ. Cuối ca tôi sẽ quyết định cô có được ở lại hay không."
texts["EP1_DAY10_DAY_START5"] = "Vậy tôi mong hôm nay là một ngày yên ả, ông Norvel. Tôi sẽ cố hết sức."
texts["EP1_DAY10_DAY_START6"] = "Một ngày yên ả, ở khoa này ư? Cứ làm như cô vẫn làm mỗi ngày. Tôi ở ngay đây."

-- Bramo's fit: Bramo, then Tovin.
texts["EP1_DAY10_DAY_START7"] = "Bác sĩ... tay tôi không giữ yên được... cả căn phòng đang quay cuồng..."
texts["EP1_DAY10_DAY_START8"] = "Là ông Bramo. Ông ấy đang lên cơn co giật. Mọi người tránh đường!"
texts["EP1_DAY10_DAY_START9"] = "Merevinn, đi với tôi. Bà Bramo, xin bà lùi lại. Chúng tôi lo được."
texts["EP1_DAY10_DAY_START10"] = "Mỗi lần ông ấy co giật, giữ vai ông ấy, chắc tay nhưng nhẹ nhàng, trong lúc tôi tiêm."

-- Each time the fit passes: Tovin.
texts["EP1_DAY10_DAY_START11"] = "Giữ tốt lắm, cảm ơn cô. Ở bên ông ấy nhé."

-- Post-shift: Tovin, Mrs Bramo, Tovin, Norvel, Norvel, Merevinn, Norvel, Norvel.
texts["EP1_DAY10_DAY_END1"] = "Ông ấy qua cơn rồi. Thở đều, không co giật nữa. Ông ấy sẽ ngủ đến bữa tối."
texts["EP1_DAY10_DAY_END2"] = "Cảm ơn, cảm ơn cả hai người! Tôi cứ tưởng đã mất ông ấy rồi, ngay trên sàn nhà kia."
texts["EP1_DAY10_DAY_END3"] = "Bà hãy cảm ơn bác sĩ Merevinn, bà Bramo. Cô ấy giữ ông ấy bảy lần mà không hề buông tay."
texts["EP1_DAY10_DAY_END4"] = "Tôi đến để đếm giường và đọc giấy tờ. Tôi không ngờ lại được thấy cảnh đó."
texts["EP1_DAY10_DAY_END5"] = "Tháng thử việc của cô kết thúc hôm nay, bác sĩ. Báo cáo của tôi đã viết xong. Cô có muốn nghe không?"
texts["EP1_DAY10_DAY_END6"] = "Có. Không. Có! Xin ông, ông Norvel, trước khi đầu gối tôi khuỵu xuống."
texts["EP1_DAY10_DAY_END7"] = "Vị trí bác sĩ nội trú là của cô, bác sĩ Merevinn. Đã ký, đã đóng dấu, và viết bằng mực."
texts["EP1_DAY10_DAY_END8"] = "Chào mừng cô vào đội ngũ. Và nhớ điền giấy tờ cho đàng hoàng. Tôi sẽ để mắt đấy."
