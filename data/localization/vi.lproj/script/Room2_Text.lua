texts = texts or {}
-- Episode 2: the diagnostics wing, the hospital's laboratory.

-- Day 11: hospital_lobby_2, then room2_1
-- The lobby: Ysalt, Peskel, Ilsed, Ysalt, Peskel, Ysalt.
texts["EP2_DAY11_DAY_START1"] = "Từ hôm nay khu chẩn đoán chính thức mở cửa: khám bệnh, chụp X-quang và phòng xét nghiệm dưới cùng một mái nhà."
texts["EP2_DAY11_DAY_START2"] = "Thế ai sẽ làm việc, thưa giáo sư? Phòng xét nghiệm của tôi đã xin thêm người phụ giúp mấy tháng nay rồi."
texts["EP2_DAY11_DAY_START3"] = "Còn mấy giường chụp X-quang mới của tôi thì sao? Tôi đâu thể ở hai phòng cùng lúc, thưa giáo sư!"
texts["EP2_DAY11_DAY_START4"] = "Bác sĩ Merevinn bắt đầu làm việc ở khu này từ sáng nay. Cô ấy sẽ có mọi sự trợ giúp cần thiết."
texts["EP2_DAY11_DAY_START5"] = "Vậy cô ấy có thể bắt đầu bằng việc đi lấy mẫu cho tôi. Tôi chắc cô ấy sẽ vui lắm."
texts["EP2_DAY11_DAY_START6"] = "Bác sĩ Peskel. Bác sĩ Merevinn không phải người chạy việc vặt cho ai cả. Giờ thì tất cả, đi làm việc."

-- In the wing: Peskel, Merevinn, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START7"] = "Vậy ra cô là bác sĩ mới. Chào mừng đến phòng xét nghiệm của tôi. Đừng đụng vào thứ gì trên giá bên trái."
texts["EP2_DAY11_DAY_START8"] = "Chào buổi sáng, bác sĩ Peskel. Trên giá bên trái có gì vậy?"
texts["EP2_DAY11_DAY_START9"] = "Mọi thứ quan trọng. Ở đây bệnh nhân được khám, mẫu của họ được xét nghiệm và thuốc của họ được pha chế."
texts["EP2_DAY11_DAY_START10"] = "Vậy tôi sẽ khám cho họ, còn anh lo phần còn lại. Tôi nghĩ chúng ta sẽ hợp nhau thôi."

-- Ilsed's couches: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY11_DAY_START11"] = "Merevinn, cưng! Lại đây xem này: hai giường chụp X-quang mới tinh, và chị là người phụ trách."
texts["EP2_DAY11_DAY_START12"] = "Chị Ilsed! Em cứ tưởng chị ở lại khoa nghiên cứu."
texts["EP2_DAY11_DAY_START13"] = "Giáo sư cử chị sang để trông chừng em. Và trông chừng cả anh ta nữa."
texts["EP2_DAY11_DAY_START14"] = "Tôi nghe thấy đấy. Chụp ảnh trên giường X-quang, mẫu thì mang đến chỗ tôi, và không ai được đụng vào nhãn của tôi."
texts["EP2_DAY11_DAY_START15"] = "Bàn khám, giường X-quang, phòng xét nghiệm. Được rồi. Mời bệnh nhân đầu tiên vào!"

-- Post-shift: Peskel, Merevinn, Peskel, Ilsed, Merevinn, Peskel.
texts["EP2_DAY11_DAY_END1"] = "Bốn mươi mẫu, không một cái nhãn nào bị nhòe. Tôi... không đến nỗi không hài lòng."
texts["EP2_DAY11_DAY_END2"] = "Đó là một lời khen à, bác sĩ Peskel?"
texts["EP2_DAY11_DAY_END3"] = "Đó là một nhận xét. Đừng có đóng khung nó."
texts["EP2_DAY11_DAY_END4"] = "Đó là câu dễ nghe nhất anh ta nói với ai đó kể từ khi cái kính hiển vi cũ nghỉ hưu đấy."
texts["EP2_DAY11_DAY_END5"] = "Vậy tôi xin nhận. Mai cùng giờ nhé, bác sĩ Peskel?"
texts["EP2_DAY11_DAY_END6"] = "Bảy giờ đúng. Và tự mang bút theo. Cô sẽ không được mượn bút của tôi đâu."

-- Day 12: room2_2
-- Pre-shift: Peskel, Merevinn, Peskel, Ilsed.
texts["EP2_DAY12_DAY_START1"] = "Ai đã dời cái giá màu xanh của tôi? Giá xanh phải ở cạnh cửa sổ. Nó luôn ở cạnh cửa sổ."
texts["EP2_DAY12_DAY_START2"] = "Là tôi. Nắng chiếu làm mẫu bị ấm lên, nên tôi dời chúng vào chỗ râm."
texts["EP2_DAY12_DAY_START3"] = "Nắng. Làm ấm. Mẫu của tôi."
texts["EP2_DAY12_DAY_START4"] = "Anh ta đang đếm đến mười đấy, cưng. Anh ta làm thế thay cho việc nói em đúng."
-- Post-shift: Peskel, Merevinn, Tovin, Merevinn, Tovin.
texts["EP2_DAY12_DAY_END1"] = "Tôi đã dời giá xanh vào chỗ râm. Vĩnh viễn. Vì những lý do của riêng tôi."
texts["EP2_DAY12_DAY_END2"] = "Tất nhiên rồi, bác sĩ Peskel. Những lý do rất sáng suốt."
texts["EP2_DAY12_DAY_END3"] = "Nghe nói cô đã sắp xếp lại phòng xét nghiệm của Peskel, Merevinn. Gan thật đấy."
texts["EP2_DAY12_DAY_END4"] = "Có một cái giá thôi, Tovin. Tôi đâu có điên. Khoa nghiên cứu không có tôi thế nào rồi?"
texts["EP2_DAY12_DAY_END5"] = "Yên ắng. Yên ắng quá. Bà Tessaly hỏi bác sĩ của bà đi đâu rồi, rồi cau mày với tôi."

-- Day 13: room2_3
-- Pre-shift: Ilsed, Dorrin, Merevinn, Dorrin.
texts["EP2_DAY13_DAY_START1"] = "Giường số hai có một bệnh nhân không chịu nằm xuống. Ông Dorrin nghĩ máy X-quang sẽ cắn ông ấy."
texts["EP2_DAY13_DAY_START2"] = "Tôi lái xe tải, bác sĩ ạ. Tôi tin động cơ. Cái máy kia còn chẳng có vô lăng."
texts["EP2_DAY13_DAY_START3"] = "Nó chỉ chụp một tấm thôi, ông Dorrin, nhanh hơn một cái chớp mắt. Tôi sẽ ở ngay cạnh màn hình."
texts["EP2_DAY13_DAY_START4"] = "Nhanh hơn một cái chớp mắt. Thôi được. Nhưng tôi không cởi ủng đâu."
-- Post-shift: Merevinn, Ilsed, Peskel, Merevinn, Peskel.
texts["EP2_DAY13_DAY_END1"] = "Cổ tay ông Dorrin chỉ bị bong gân. Ông ấy bắt tay tôi mạnh đến mức chắc tôi cũng phải đi chụp X-quang."
texts["EP2_DAY13_DAY_END2"] = "Ông ấy còn hỏi giường có màu đỏ không. Cho hợp với xe tải của ông ấy."
texts["EP2_DAY13_DAY_END3"] = "Ở khu này không có gì màu đỏ cả. Trong phòng xét nghiệm, màu đỏ nghĩa là có thứ gì bị đổ."
texts["EP2_DAY13_DAY_END4"] = "Đã ghi nhận: không màu đỏ. Tôi đang chép mọi quy tắc của anh vào một cuốn sổ nhỏ đấy, bác sĩ Peskel."
texts["EP2_DAY13_DAY_END5"] = "Tốt. Quy tắc số một: cũng không ai được đụng vào cuốn sổ nhỏ của tôi."

-- Day 14: room2_4
-- Pre-shift: Merevinn, Peskel, Ilsed, Peskel.
texts["EP2_DAY14_DAY_START1"] = "Bé Kesby không chịu uống thuốc. Thằng bé bảo thuốc có vị như tất cũ."
texts["EP2_DAY14_DAY_START2"] = "Thuốc nào mà chẳng có vị tất cũ. Nhờ thế mới biết là nó có tác dụng."
texts["EP2_DAY14_DAY_START3"] = "Thằng bé mới bảy tuổi, bác sĩ Peskel. Anh không làm cho nó ngon hơn chút được sao?"
texts["EP2_DAY14_DAY_START4"] = "Tôi là nhà khoa học, y tá Ilsed, không phải tiệm kẹo. Mời bệnh nhân tiếp theo."
-- Post-shift: Kesby, Merevinn, Peskel, Ilsed.
texts["EP2_DAY14_DAY_END1"] = "Vị dâu tây! Ông bác sĩ mặt khó đăm đăm làm riêng cho cháu đấy."
texts["EP2_DAY14_DAY_END2"] = "Bác sĩ Peskel, anh ở lại sau giờ làm để pha si-rô dâu cho một cậu bé sao?"
texts["EP2_DAY14_DAY_END3"] = "Tôi đang thử nghiệm một công thức. Thằng bé tình cờ ở gần đó. Đừng kể với ai."
texts["EP2_DAY14_DAY_END4"] = "Muộn rồi, cưng. Chị kể với mọi người rồi, nhà bếp còn xin công thức nữa."

-- Day 15: room2_5, then the staff party
-- Pre-shift: Ilsed, Merevinn, Ilsed, Peskel, Merevinn.
texts["EP2_DAY15_DAY_START1"] = "Tối nay có tiệc nhân viên, ngay tại khu này, sau bệnh nhân cuối cùng! Fennick sẽ mang đèn của anh ấy đến."
texts["EP2_DAY15_DAY_START2"] = "Fennick ạ? Ông Fennick nằm giường số một tháng trước ấy ạ?"
texts["EP2_DAY15_DAY_START3"] = "Chính ông ấy. Mình chữa khỏi hông cho ông ấy, và từ đó ông ấy tổ chức tiệc cho mình miễn phí."
texts["EP2_DAY15_DAY_START4"] = "Chỉ cần một dải dây trang trí lại gần giá của tôi là bữa tiệc kết thúc. Tôi nói thế với tất cả tình thương mến."
texts["EP2_DAY15_DAY_START5"] = "Lần đầu tiên tôi nghe anh nói hai chữ thương mến đấy, bác sĩ Peskel."
-- The dance: Fennick, Merevinn, Fennick, Fennick after each row, Merevinn, Fennick.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! Bữa tiệc cần một người nhảy, và tối nay người đó là cô."
texts["EP2_DAY15_DAY_END2"] = "Tôi ư? Tôi còn chẳng theo kịp nhịp tiếng bíp của máy X-quang."
texts["EP2_DAY15_DAY_END3"] = "Nhìn xuống sàn. Khi một hàng sáng lên, bước lên các điểm theo đúng thứ tự chúng sáng!"
texts["EP2_DAY15_DAY_END4"] = "Tuyệt lắm! Nhìn hàng tiếp theo nào."
texts["EP2_DAY15_DAY_END5"] = "Đúng rồi! Cô có khiếu bẩm sinh đấy!"
texts["EP2_DAY15_DAY_END6"] = "Chân tôi đau nhừ, nhưng mấy tháng nay tôi chưa được cười như thế."
texts["EP2_DAY15_DAY_END7"] = "Nào, ai tiếp theo? Bác sĩ Peskel, tôi thấy chân anh gõ nhịp rồi nhé!"

-- Day 16: room2_6
-- Pre-shift: Norvel, Peskel, Norvel, Merevinn.
texts["EP2_DAY16_DAY_START1"] = "Bác sĩ Peskel, tháng trước khu này dùng bốn trăm ống nghiệm. Bốn trăm."
texts["EP2_DAY16_DAY_START2"] = "Và tháng này sẽ dùng năm trăm, ông Norvel. Bệnh nhân cứ khăng khăng là phải có máu."
texts["EP2_DAY16_DAY_START3"] = "Bác sĩ Merevinn, có lẽ cô có thể giúp bác sĩ Peskel tiết kiệm hơn một chút."
texts["EP2_DAY16_DAY_START4"] = "Tôi sẽ cố hết sức, ông Norvel. Nhưng tôi sẽ không chia khẩu phần máu của ai đâu."
-- Post-shift: Merevinn, Peskel, Norvel, Ilsed.
texts["EP2_DAY16_DAY_END1"] = "Tôi tìm thấy một thùng ống nghiệm dưới tầng hầm. Một nghìn hai trăm cái, còn già hơn cả tôi."
texts["EP2_DAY16_DAY_END2"] = "Thủy tinh thì không bao giờ hết hạn. Bác sĩ, cô đã cứu ngân sách của tôi, và có lẽ cả tính khí của tôi nữa."
texts["EP2_DAY16_DAY_END3"] = "Một nghìn hai trăm ống nghiệm không tốn một đồng. Tôi sẽ nhắc đến việc này trong báo cáo."
texts["EP2_DAY16_DAY_END4"] = "Khen thế là cao lắm đấy, cưng. Ông ấy nhắc đến rất ít chuyện trong báo cáo."

-- Day 17: room2_7
-- Pre-shift: Ilsed, Merevinn, Peskel.
texts["EP2_DAY17_DAY_START1"] = "Hôm nay giường X-quang sẽ bận rộn đây. Nửa thị trấn trượt ngã trên bậc thềm chợ đóng băng."
texts["EP2_DAY17_DAY_START2"] = "Vậy chúng ta sẽ đọc nhiều phim X-quang lắm. Bác sĩ Peskel, hộp đèn đọc phim đã bật lên chưa?"
texts["EP2_DAY17_DAY_START3"] = "Hộp đèn thì cũ, đỏng đảnh và không thể thay thế. Khá giống tôi."
-- The lightbox flickers: Merevinn, Peskel.
texts["EP2_DAY17_DAY_START4"] = "Hộp đèn đang nhấp nháy! Trên mấy tấm phim này tôi không phân biệt nổi đâu là xương, đâu là bóng."
texts["EP2_DAY17_DAY_START5"] = "Gõ vào góc trái, rồi kiểm tra phích cắm. Dứt khoát vào. Nó phản ứng với sự dứt khoát."
-- Post-shift: Peskel, Merevinn, Ilsed, Peskel.
texts["EP2_DAY17_DAY_END1"] = "Cô sửa được nó mà không cần đánh. Tôi đã đánh nó suốt mười một năm nay."
texts["EP2_DAY17_DAY_END2"] = "Phích cắm bị lỏng. Chỉ cần cắm lại cho chặt thôi."
texts["EP2_DAY17_DAY_END3"] = "Mười một năm, bác sĩ Peskel! Giờ uống trà chị sẽ kể cho cả làng nghe."
texts["EP2_DAY17_DAY_END4"] = "Y tá Ilsed, nếu còn quý mấy cái giường X-quang thì giờ uống trà cô sẽ không kể với ai hết."

-- Day 18: room2_8
-- Pre-shift: Peskel, Merevinn, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_START1"] = "Mẫu này ghi bà Elbet, giường số bốn. Bà Elbet đã về nhà từ hôm thứ Ba."
texts["EP2_DAY18_DAY_START2"] = "Ôi không. Mẫu của giường số năm, tôi ghi nhầm tên. Tôi sẽ lấy mẫu mới ngay."
texts["EP2_DAY18_DAY_START3"] = "Lấy đi. Và lần sau, đọc tên hai lần. Tôi tin là đã có người dạy cô điều đó."
texts["EP2_DAY18_DAY_START4"] = "Là Tovin, vào ngày thứ hai của tôi. Tôi xin lỗi. Sẽ không có lần sau đâu."
texts["EP2_DAY18_DAY_START5"] = "Ai cũng từng nhầm một lần. Tôi nhầm hai lần. Đừng kể với cô y tá."
-- Post-shift: Elbet, Peskel, Merevinn, Peskel.
texts["EP2_DAY18_DAY_END1"] = "Bác sĩ ơi! Tôi quay lại mang bánh quy cho anh chàng thông minh ở phòng xét nghiệm đây."
texts["EP2_DAY18_DAY_END2"] = "Tôi không phải anh chàng của ai ở phòng xét nghiệm cả. Nhưng tôi sẽ nhận bánh quy. Vì khoa học."
texts["EP2_DAY18_DAY_END3"] = "Anh đang cười kìa, bác sĩ Peskel."
texts["EP2_DAY18_DAY_END4"] = "Tại ánh đèn đấy. Từ khi cô sửa, hộp đèn sáng lắm."

-- Day 19: room2_9
-- Pre-shift: Ysalt, Peskel, Ysalt, Peskel, Merevinn.
texts["EP2_DAY19_DAY_START1"] = "Bác sĩ Peskel, bác sĩ Merevinn. Tháng này khu của các vị tiếp nhận nhiều bệnh nhân nhất bệnh viện."
texts["EP2_DAY19_DAY_START2"] = "Cảm ơn giáo sư. Dĩ nhiên, phần lớn công lao thuộc về phòng xét nghiệm."
texts["EP2_DAY19_DAY_START3"] = "Dĩ nhiên. Còn phần còn lại?"
texts["EP2_DAY19_DAY_START4"] = "Phần còn lại thuộc về Merevinn. Cô ấy nhanh nhẹn, cẩn thận, và không động đến giá của tôi."
texts["EP2_DAY19_DAY_START5"] = "Anh ấy gọi tôi là Merevinn. Chị Ilsed, chị nghe thấy không? Anh ấy gọi em là Merevinn!"
-- Post-shift: Ilsed, Peskel, Merevinn, Tovin.
texts["EP2_DAY19_DAY_END1"] = "Chị nghe rồi, cưng. Cả khu nghe rồi. Ông Dorrin còn vỗ tay từ giường số hai."
texts["EP2_DAY19_DAY_END2"] = "Chỉ là lỡ lời thôi. Ngày mai cô lại là bác sĩ mới như cũ."
texts["EP2_DAY19_DAY_END3"] = "Tất nhiên rồi, bác sĩ Peskel. Chúc ngủ ngon, bác sĩ Peskel. Mai gặp lại nhé, bác sĩ Peskel."
texts["EP2_DAY19_DAY_END4"] = "Peskel gọi tên cô à? Tôi làm ở đây hai mươi năm, vậy mà anh ta vẫn gọi tôi là ông cao kều."

-- Day 20: room2_10, then the last evening of the season
-- Pre-shift: Ilsed, Merevinn, Peskel, Merevinn.
texts["EP2_DAY20_DAY_START1"] = "Ca cuối cùng của mùa rồi! Merevinn, trong cái túi to dưới bàn em có gì thế?"
texts["EP2_DAY20_DAY_START2"] = "Không có gì đâu! Bệnh nhân, chị Ilsed. Nhiều bệnh nhân lắm. Kìa, có người đến rồi."
texts["EP2_DAY20_DAY_START3"] = "Nếu trong túi có thứ gì dính nhớp, nó phải cách giá của tôi một mét."
texts["EP2_DAY20_DAY_START4"] = "Không có gì dính cả, bác sĩ Peskel. À, gần như không có."
-- The presents: Merevinn, Peskel, Merevinn, then each receiver as the present is handed over:
-- Peskel, Obrec, Ysalt, Weylin, Ilsed; then Merevinn, Peskel.
texts["EP2_DAY20_DAY_END1"] = "Trước khi mọi người về, khoan đã! Tôi có chút quà cho từng người."
texts["EP2_DAY20_DAY_END2"] = "Quà? Trong phòng xét nghiệm của tôi? Nếu có kim tuyến, tôi xin về trước."
texts["EP2_DAY20_DAY_END3"] = "Không có kim tuyến, tôi hứa. Mọi người đã làm cho khu này như một mái nhà. Cho tôi cảm ơn từng người một nhé."
texts["EP2_DAY20_DAY_END4"] = "Một chiếc khăn quàng! Giờ thì gió lùa trong phòng xét nghiệm cứ việc làm gì thì làm."
texts["EP2_DAY20_DAY_END5"] = "Một cái cốc của riêng bác, sau bốn mươi năm. Chén trà ngon thì đêm dài cũng ngắn lại."
texts["EP2_DAY20_DAY_END6"] = "Một cuốn sách. Cảm ơn bác sĩ Merevinn. Tôi sẽ đọc nó trên tàu."
texts["EP2_DAY20_DAY_END7"] = "Một chậu cây, cho em ạ? Em sẽ giữ cho nó sống, em hứa! Bao lâu thì tưới một lần ạ?"
texts["EP2_DAY20_DAY_END8"] = "Loại trà chị thích nhất! Em đúng là để ý mọi thứ, cưng ạ."
texts["EP2_DAY20_DAY_END9"] = "Cảm ơn mọi người, vì một mùa mà tôi sẽ không bao giờ quên."
texts["EP2_DAY20_DAY_END10"] = "Không, Merevinn, cảm ơn cô mới đúng. Giờ thì về nhà đi, trước khi tôi tìm ra mẫu bắt cô đi lấy."
