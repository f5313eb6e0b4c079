texts = texts or {}
-- Episode 4: the shifts of the skin clinic. Each group names its speakers in order.

-- Day 31: room4_1
-- In the hospital lobby, hospital_lobby_3: peskel, merevinn, merevinn, tovin, haskel, peskel, haskel, merevinn, tovin, haskel.
texts["EP4_DAY31_DAY_START1"] = "Tám giờ mười rồi. Sáng nay Merevinn bắt đầu ở phòng khám da liễu, vậy mà chẳng thấy bóng dáng đâu."
texts["EP4_DAY31_DAY_START2"] = "Xin lỗi, xin lỗi! Xe buýt trượt băng xuống nửa con dốc. Tôi có lỡ mất gì không?"
texts["EP4_DAY31_DAY_START3"] = "Chào buổi sáng, Tovin! Và chào buổi sáng cả người trông giống Tovin lắm kia nữa."
texts["EP4_DAY31_DAY_START4"] = "Merevinn, đây là Haskel, em trai tôi, trưởng phòng khám da liễu của chúng ta. Kiên nhẫn với nó nhé."
texts["EP4_DAY31_DAY_START5"] = "Em trai? Em là người đẹp trai hơn đấy, anh hai. Hân hạnh được gặp cô, bác sĩ. Tôi nghe kể về cô nhiều lắm."
texts["EP4_DAY31_DAY_START6"] = "Chào Haskel. Mái tóc của anh đến trước cả anh một phút tròn."
texts["EP4_DAY31_DAY_START7"] = "Ghen tị hại da lắm đấy, Peskel. Thứ Ba tôi có thể xếp lịch cho anh."
texts["EP4_DAY31_DAY_START8"] = "Phòng khám da liễu! Tôi rất muốn xem. Ở đó toàn kem dưỡng với gương thôi à?"
texts["EP4_DAY31_DAY_START9"] = "Giáo sư Ysalt muốn cô làm ở đó tháng này. Haskel cần một bác sĩ dám nói không với nó. Cô đi chứ?"
texts["EP4_DAY31_DAY_START10"] = "Chẳng ai nói không với tôi cả. Đi nào, bác sĩ! Phòng khám của tôi đang chờ, và nó lộng lẫy lắm."

-- In the skin clinic: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START11"] = "Chiêm ngưỡng đi! Ghế laser, gương soi, và chiếc bàn lạnh tốt nhất cả nước."
texts["EP4_DAY31_DAY_START12"] = "Bóng loáng thật đấy. Bệnh nhân ở đây là ai vậy?"
texts["EP4_DAY31_DAY_START13"] = "Những người muốn trông đẹp nhất. Và vài người chỉ muốn lại được trông như chính mình."

-- Before the morning list: haskel, merevinn, haskel, haskel, merevinn, haskel, ulvane, haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START14"] = "Ghế laser làm mờ sẹo và vết thâm. Chỉnh máy, nhắm đúng chỗ, và đừng bao giờ vội."
texts["EP4_DAY31_DAY_START15"] = "Còn cái bàn có hơi sương tuôn ra kia?"
texts["EP4_DAY31_DAY_START16"] = "Nitơ lỏng. Mụn cóc và vết nám đông cứng rồi rụng trong vài giây. Cẩn thận ngón tay."
texts["EP4_DAY31_DAY_START17"] = "Vitamin ở cạnh cửa sổ, còn gương là bước cuối, để họ ngắm thành quả của tôi."
texts["EP4_DAY31_DAY_START18"] = "Thành quả của anh?"
texts["EP4_DAY31_DAY_START19"] = "Của chúng ta. Thôi được. Chủ yếu là của tôi."
texts["EP4_DAY31_DAY_START20"] = "Bác sĩ Haskel! Sáng nay tôi phát hiện một nếp nhăn mới trên trán. Sâu lắm!"
texts["EP4_DAY31_DAY_START21"] = "Ông Ulvane, thứ Hai nào cũng một nếp nhăn mới. Bác sĩ Merevinn, cô xem giúp được không?"
texts["EP4_DAY31_DAY_START22"] = "E rằng đó là vết hằn của gối thôi. Đến trưa là hết."
texts["EP4_DAY31_DAY_START23"] = "Và cả danh sách buổi sáng kéo đến cùng lúc kìa! Bác sĩ, vào vị trí!"

-- After the morning list: haskel, merevinn, haskel.
texts["EP4_DAY31_DAY_START24"] = "Cô theo kịp đấy! Trợ lý trước của tôi mới mười giờ đã trốn vào tủ đồ vải rồi."
texts["EP4_DAY31_DAY_START25"] = "Suýt nữa tôi cũng trốn theo. Người phụ nữ có đôi tay quấn băng kia là ai vậy?"
texts["EP4_DAY31_DAY_START26"] = "Yselle, một đầu bếp bị bỏng trong vụ cháy bếp. Cô ấy chẳng bao giờ đòi soi gương, chỉ hỏi khi nào mới cầm được chảo."

-- After the shift: tovin, merevinn, haskel, tovin.
texts["EP4_DAY31_DAY_END1"] = "Thế nào? Em tôi đã dụ được cô sửa mũi chưa?"
texts["EP4_DAY31_DAY_END2"] = "Chưa ạ. Anh ấy mời hai lần, và một lần cho cái cằm."
texts["EP4_DAY31_DAY_END3"] = "Cô ấy khéo tay, anh hai, lại còn nói thật. Anh tìm được cô ấy ở đâu thế?"
texts["EP4_DAY31_DAY_END4"] = "Ở một trạm xăng, dưới trời mưa. Anh khuyên em thử đi."

-- Day 32: room4_2
-- Before the shift: ilsed, merevinn.
texts["EP4_DAY32_DAY_START1"] = "Giờ em ở phòng khám da liễu à, cưng? Em có biết Haskel từng lên ti vi một lần không?"
texts["EP4_DAY32_DAY_START2"] = "Anh ấy kể rồi ạ. Bốn lần, trước bữa trưa."

-- During the shift: haskel, yselle, merevinn, yselle.
texts["EP4_DAY32_DAY_START3"] = "Yselle thân mến! Sáu buổi nữa thôi là những vết sẹo ấy sẽ biến mất. Không còn một vết nào, tôi hứa."
texts["EP4_DAY32_DAY_START4"] = "Bác sĩ tốt quá. Nhưng ngón tay tôi có co lại được không? Tôi không cầm nổi con dao."
texts["EP4_DAY32_DAY_START5"] = "Cho tôi xem nhé? Nắm tay lại giúp tôi, từ từ, được đến đâu hay đến đó."
texts["EP4_DAY32_DAY_START6"] = "Chỉ đến thế thôi. Hai mươi năm đứng bếp, giờ tôi không thái nổi một củ hành."

-- After the shift: merevinn, haskel, merevinn.
texts["EP4_DAY32_DAY_END1"] = "Haskel, Yselle đâu có hỏi về vết sẹo. Cô ấy hỏi về ngón tay."
texts["EP4_DAY32_DAY_END2"] = "Ngón tay rồi sẽ theo sau. Trước hết cô ấy phải trông như chính mình đã."
texts["EP4_DAY32_DAY_END3"] = "Tôi nghĩ cô ấy muốn lại được cảm thấy là chính mình hơn."

-- Day 33: room4_3
-- Before the shift, with the cooling unit overheating: haskel, merevinn, ulvane.
texts["EP4_DAY33_DAY_START1"] = "Thảm họa! Bộ làm mát đang quá nóng, mà năm phút nữa ông Ulvane đến rồi!"
texts["EP4_DAY33_DAY_START2"] = "Để tôi xem. Cầm đèn pin giúp tôi, và làm ơn đừng quạt lấy quạt để nữa."
texts["EP4_DAY33_DAY_START3"] = "Có chuyện gì à? Tôi quay lại sau cũng được. Nếu cần, ngày nào tôi cũng quay lại được."

-- With the cooling unit mended: merevinn, haskel, merevinn.
texts["EP4_DAY33_DAY_START4"] = "Một sợi dây điện lỏng ở phía sau. Xong, bộ làm mát tốt như mới rồi."
texts["EP4_DAY33_DAY_START5"] = "Cô sửa được cả máy móc ư? Anh hai chưa bao giờ kể với tôi chuyện đó!"
texts["EP4_DAY33_DAY_START6"] = "Tôi từng sửa một cái giường ở khoa nhi. Máy móc dễ hơn. Chúng không nhảy nhót."

-- After the shift: ulvane, haskel.
texts["EP4_DAY33_DAY_END1"] = "Bác sĩ Haskel, cô bác sĩ mới bảo trán tôi hoàn hảo. Cô ấy có chắc không?"
texts["EP4_DAY33_DAY_END2"] = "Cô ấy lúc nào cũng chắc chắn, ông Ulvane. Đó là điều đáng ghét nhất ở cô ấy."

-- Day 34: room4_4
-- Before the shift, after the storm: obrec, merevinn, obrec, haskel.
texts["EP4_DAY34_DAY_START1"] = "Cơn bão làm mất điện trong đêm, bác sĩ ạ. Máy phát đang chạy, nhưng máy móc của cô dỗi cả rồi."
texts["EP4_DAY34_DAY_START2"] = "Tất cả sao? Ghế, bàn lạnh, cả gương nữa?"
texts["EP4_DAY34_DAY_START3"] = "Không sót cái nào. Và coi chừng bậc thềm trước. Băng trơn như kính, mà tôi hết muối rồi."
texts["EP4_DAY34_DAY_START4"] = "Sáu trạm! Cô sửa cả sáu, tôi ở bên mấy cái gương. Chúng hiểu tôi nhất."

-- With the stations mended: haskel.
texts["EP4_DAY34_DAY_START5"] = "Chúng ta làm được rồi! Máy nào cũng chạy êm ru, mà tôi không gãy lấy một cái móng."

-- After the shift: obrec, merevinn, obrec.
texts["EP4_DAY34_DAY_END1"] = "Cuối cùng muối cũng tới. Tôi rải bậc thềm hai lượt rồi, nhưng tôi rải đến đâu nó đóng băng đến đó."
texts["EP4_DAY34_DAY_END2"] = "Bác nhắn Tovin đi cửa hông giúp tôi nhé? Anh ấy chẳng bao giờ nhìn đường."
texts["EP4_DAY34_DAY_END3"] = "Chưa bao giờ, ba mươi năm nay rồi. Băng luôn tìm đến người vội vàng trước, bác sĩ ạ."

-- Day 35: room4_5
-- Before the shift: haskel.
texts["EP4_DAY35_DAY_START1"] = "Giáo sư Ysalt sắp xuống kiểm tra phòng khám. Nhanh lên, lau gương đi!"

-- The inspection: ysalt, haskel, ysalt, merevinn, ysalt.
texts["EP4_DAY35_DAY_START2"] = "Bác sĩ Haskel. Mười một tấm gương, và ba bệnh nhân chờ từ tám giờ. Giải thích đi."
texts["EP4_DAY35_DAY_START3"] = "Gương là một phần của liệu trình, thưa giáo sư. Bệnh nhân phải được thấy kết quả."
texts["EP4_DAY35_DAY_START4"] = "Bệnh nhân trước hết phải được khám. Bác sĩ Merevinn, ý cô thế nào?"
texts["EP4_DAY35_DAY_START5"] = "Bớt gương, thêm một cái ghế, thưa giáo sư. Bàn lạnh có thể chuyển ra cạnh cửa sổ."
texts["EP4_DAY35_DAY_START6"] = "Làm xong trước thứ Năm. Giờ thì cả hai, đi làm việc."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY35_DAY_END1"] = "Mười một tấm gương. Bà ấy đếm hẳn hoi. Ai lại đi đếm gương chứ?"
texts["EP4_DAY35_DAY_END2"] = "Người có ba bệnh nhân chờ từ tám giờ ấy. Để tôi giúp anh khiêng chúng ra."
texts["EP4_DAY35_DAY_END3"] = "Ít nhất để lại cho tôi một tấm. Đàn ông cũng phải soi lại mái tóc chứ."

-- Day 36: room4_6
-- Before the shift: merevinn, haskel.
texts["EP4_DAY36_DAY_START1"] = "Hôm nay Yselle quay lại. Haskel, mình chữa ngón tay cho cô ấy trước, rồi mới đến vết sẹo được không?"
texts["EP4_DAY36_DAY_START2"] = "Laser làm mềm sẹo, mà sẹo mềm thì kéo giãn được. Thôi được. Cho tôi xem ý cô thế nào."

-- During the shift: merevinn, yselle, haskel, yselle.
texts["EP4_DAY36_DAY_START3"] = "Làm mềm, rồi kéo giãn. Yselle, bóp quả bóng này giúp tôi, mỗi ngày mười lần."
texts["EP4_DAY36_DAY_START4"] = "Giống như nhào bột vậy. Ồ! Nhìn này, nó nắm được sâu hơn tuần trước một chút."
texts["EP4_DAY36_DAY_START5"] = "Đúng thật! Lần nữa nào, cô thân mến. Lần nữa. Kệ vết sẹo, tôi muốn thấy cái nắm tay ấy."
texts["EP4_DAY36_DAY_START6"] = "Trước giờ bác sĩ chưa từng nói ‘kệ vết sẹo’ đâu nhé."

-- After the shift: haskel.
texts["EP4_DAY36_DAY_END1"] = "Tôi đã chữa cho cái gương, chứ không phải cho con người. Đừng kể với anh hai là tôi nói thế."

-- Day 37: room4_7
-- Before the shift: the brothers' mother, event_boy1.
texts["EP4_DAY37_DAY_START1"] = "Bác sĩ Merevinn! Cô còn nhớ hai thằng nhà tôi chứ. Cái cây để lại một vết sẹo trên cằm đứa này."
texts["EP4_DAY37_DAY_START2"] = "Tay tụi cháu lành rồi. Mẹ muốn xóa sẹo, nhưng cháu muốn giữ lại. Nó ngầu lắm."

-- During the shift: haskel, event_boy1, the brothers' mother, haskel.
texts["EP4_DAY37_DAY_START3"] = "Để tôi xem nào. Một đường gọn gàng, lành đẹp. Ba buổi là tôi làm nó biến mất."
texts["EP4_DAY37_DAY_START4"] = "Nhưng thế thì chẳng ai biết cháu từng ngã từ trên cây. Đè lên em cháu nữa."
texts["EP4_DAY37_DAY_START5"] = "Bác sĩ nghĩ sao? Cứ nói thật với tôi."
texts["EP4_DAY37_DAY_START6"] = "Nói thật ạ? Đó là cái cằm của cháu, và câu chuyện của cháu. Nếu cháu không thấy phiền, tôi sẽ để nguyên."

-- After the shift: event_boy2, haskel.
texts["EP4_DAY37_DAY_END1"] = "Thế không công bằng. Cháu cũng muốn có sẹo!"
texts["EP4_DAY37_DAY_END2"] = "Tôi vừa thuyết phục một bệnh nhân bỏ điều trị đấy à? Merevinn, hình như tôi ốm rồi."

-- Day 38: room4_8
-- Before the shift: haskel, haskel.
texts["EP4_DAY38_DAY_START1"] = "Tuần này anh hai trực đêm ba lần. Anh ấy tưởng tôi không biết."
texts["EP4_DAY38_DAY_START2"] = "Mặt anh ấy xám ngoét, Merevinn. Anh ấy chẳng nghe tôi. Chưa bao giờ nghe."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY38_DAY_START3"] = "Tôi chỉ đi ngang qua thôi. Đừng nhìn tôi như thế, cả hai người."
texts["EP4_DAY38_DAY_START4"] = "Ngồi xuống năm phút thôi, anh hai. Chỉ vậy thôi. Năm phút."
texts["EP4_DAY38_DAY_START5"] = "Anh mà ngồi xuống thì sẽ chẳng bao giờ đứng dậy nổi. Ngoan đi, em trai."

-- After the shift: haskel, merevinn, haskel.
texts["EP4_DAY38_DAY_END1"] = "Hồi đi học, bọn nó gọi tôi là ‘Thằng Mụn’. Ngày nào anh hai cũng đưa tôi đến trường cho đến khi bọn nó thôi."
texts["EP4_DAY38_DAY_END2"] = "Và giờ anh giúp mọi người thấy thoải mái với chính gương mặt mình. Lý do ấy thật đẹp."
texts["EP4_DAY38_DAY_END3"] = "Đừng làm tôi khóc. Mặt tôi sẽ lốm đốm đỏ, mà tôi là trưởng phòng khám da liễu đấy."

-- Day 39: room4_9
-- Before the shift: yselle, haskel, yselle.
texts["EP4_DAY39_DAY_START1"] = "Tôi mang cho bác sĩ một món quà. Tối qua tôi nướng nó, bằng chính hai bàn tay mình."
texts["EP4_DAY39_DAY_START2"] = "Một chiếc bánh! Yselle, cô tự làm đấy à? Cô cầm bát, cầm thìa, tất cả sao?"
texts["EP4_DAY39_DAY_START3"] = "Tất cả. Nó hơi méo, nhưng tôi tự cắt. Lần đầu tiên kể từ vụ cháy."

-- During the shift: haskel, merevinn, ulvane, haskel.
texts["EP4_DAY39_DAY_START4"] = "Tôi không khóc. Tại nitơ đấy. Hơi sương bay vào mắt."
texts["EP4_DAY39_DAY_START5"] = "Bàn lạnh đang tắt mà, Haskel."
texts["EP4_DAY39_DAY_START6"] = "Tôi quyết định rồi, nếp nhăn của tôi trông rất đạo mạo. Thứ Hai tôi vẫn đến được chứ? Vì cái bánh?"
texts["EP4_DAY39_DAY_START7"] = "Ông Ulvane, thứ Hai ông cứ đến bao lâu tùy thích. Có bánh hay không cũng được."

-- After the shift: yselle, haskel.
texts["EP4_DAY39_DAY_END1"] = "Vết sẹo vẫn còn đó, bác sĩ. Tôi không bận tâm nữa. Giờ chúng là một phần của tôi."
texts["EP4_DAY39_DAY_END2"] = "Vậy là chúng ta đã làm xong việc của mình. Cảm ơn cô đã dạy tôi điều đó, Yselle."

-- Day 40: room4_10
-- Before the shift: haskel, merevinn, haskel.
texts["EP4_DAY40_DAY_START1"] = "Ngày cuối cùng của cô ở phòng khám của tôi. Tôi có quà cho cô. Không, không phải gương đâu."
texts["EP4_DAY40_DAY_START2"] = "Một chiếc túi bác sĩ? Haskel, đẹp quá. Lại có cả tên tôi trên đó."
texts["EP4_DAY40_DAY_START3"] = "Anh hai kể túi của anh ấy bung ra giữa trời mưa. Túi của cô thì sẽ không bao giờ."

-- During the shift: tovin, haskel, tovin.
texts["EP4_DAY40_DAY_START4"] = "Tôi đến đưa Merevinn về lại các khoa chính. Cô ấy xong chưa?"
texts["EP4_DAY40_DAY_START5"] = "Chưa. Anh đi đi. Em giữ cô ấy lại."
texts["EP4_DAY40_DAY_START6"] = "Em không giữ được đâu. Anh tìm thấy cô ấy trước."

-- After the shift, on the front steps: merevinn, tovin, ilsed, merevinn, tovin, haskel, merevinn, ysalt, tovin, ysalt, haskel, tovin, merevinn.
texts["EP4_DAY40_DAY_END1"] = "Cẩn thận, Tovin! Đừng đi bậc thềm trước, chỗ đó đóng băng cứng rồi!"
texts["EP4_DAY40_DAY_END2"] = "Tôi đi mấy bậc này ba mươi năm rồi. Tôi thuộc từng bậc một... ối!"
texts["EP4_DAY40_DAY_END3"] = "Bác sĩ Tovin ngã rồi! Ai đó, mau lên! Đừng di chuyển anh ấy!"
texts["EP4_DAY40_DAY_END4"] = "Tovin, nằm yên. Nhìn tôi này. Đau ở đâu?"
texts["EP4_DAY40_DAY_END5"] = "Hông tôi. Và lòng tự trọng. Nói thật thì chủ yếu là hông."
texts["EP4_DAY40_DAY_END6"] = "Anh hai! Em đã bảo anh đi cửa hông rồi mà! Em bảo cả trăm lần rồi!"
texts["EP4_DAY40_DAY_END7"] = "Tôi nghĩ không gãy, nhưng bị thương nặng. Anh ấy cần cáng và chụp X-quang."
texts["EP4_DAY40_DAY_END8"] = "Bác sĩ Tovin. Anh nghỉ làm cho đến khi cái hông lành hẳn. Hàng tuần, không phải vài ngày."
texts["EP4_DAY40_DAY_END9"] = "Hàng tuần? Nhưng ai sẽ trông nom bệnh viện?"
texts["EP4_DAY40_DAY_END10"] = "Bệnh viện đã tồn tại trước khi anh ra đời, bác sĩ Tovin. Giờ nó cũng sẽ ổn thôi."
texts["EP4_DAY40_DAY_END11"] = "Tối nay em sẽ ngồi trông anh ấy. Cả ngày mai nữa. Và em sẽ giấu chìa khóa xe của anh ấy."
texts["EP4_DAY40_DAY_END12"] = "Tôi cố tình trượt đấy, biết không. Tôi thèm được nghỉ ngơi. Đừng nói với ai."
texts["EP4_DAY40_DAY_END13"] = "Mau khỏe nhé, Tovin. Không có anh, bệnh viện sẽ trở nên rộng lớn lắm."
