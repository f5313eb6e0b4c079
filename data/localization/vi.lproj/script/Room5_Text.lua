texts = texts or {}
-- Episode 5: the shifts of the maternity ward.

-- Day 41: room5_1
-- Before the shift: Ostrand and Ilsed show Merevinn round the ward while Tovin is off after his fall.
texts["EP5_DAY41_DAY_START1"] = "Cô hẳn là bác sĩ Merevinn. Tôi là Ostrand, nữ hộ sinh. Coi chừng cái nôi kia, nó hay cắn mắt cá chân."
texts["EP5_DAY41_DAY_START2"] = "Rất vui được gặp chị. Chị Ilsed bảo chị đã đỡ đẻ cho nửa thị trấn."
texts["EP5_DAY41_DAY_START3"] = "Hơn nửa ấy chứ, cưng. Bà ấy đỡ đẻ cho chị, cho cả hai đứa nhà chị, và cho ông thị trưởng."
texts["EP5_DAY41_DAY_START4"] = "Ông thị trưởng khóc to nhất. Đến giờ vẫn thế. Được rồi: giường dọc theo tường, cân ở cạnh cửa."
texts["EP5_DAY41_DAY_START5"] = "Sau phòng khám da liễu, ở đây yên bình quá. Chẳng ai đòi tôi thu nhỏ mũi cho họ."
texts["EP5_DAY41_DAY_START6"] = "Yên bình đến mười giờ thôi. Rồi các bà mẹ kéo đến, và ai cũng có một câu hỏi."
texts["EP5_DAY41_DAY_START7"] = "Có tin gì của bác sĩ Tovin không, cưng? Nghe nói anh ấy còn không cho hàng xóm mang súp sang."
texts["EP5_DAY41_DAY_START8"] = "Một mẩu giấy ạ. Hông ổn. Băng láo. Làm việc chăm vào. Với Tovin, thế là một lá thư dài rồi."
texts["EP5_DAY41_DAY_START9"] = "Tovin là bệnh nhân tệ nhất khoa này từng có, mà anh ấy chỉ đến thăm thôi đấy."
texts["EP5_DAY41_DAY_START10"] = "Đừng lo cho anh ấy, cưng. Lo cho cái máy siêu âm ấy. Nó còn già hơn chị."
texts["EP5_DAY41_DAY_START11"] = "Máy siêu âm cho ta thấy em bé. Bôi gel, đặt đầu dò, và di thật nhẹ, như đang vuốt ve một con mèo."
texts["EP5_DAY41_DAY_START12"] = "Còn mấy tấm thảm ở góc kia? Cho nhân viên chợp mắt à?"
texts["EP5_DAY41_DAY_START13"] = "Thảm để tập yoga. Thở và giãn cơ cho các bà mẹ. Cô sẽ hướng dẫn cùng tôi."
texts["EP5_DAY41_DAY_START14"] = "Tôi á? Hướng dẫn yoga? Tôi còn chẳng chạm nổi vào đầu gối."
texts["EP5_DAY41_DAY_START15"] = "Các bà mẹ cũng chẳng chạm nổi đâu, cưng. Chính vì thế mới tập."
texts["EP5_DAY41_DAY_START16"] = "Mỗi bà mẹ ở đây đều được cân, được khám và được lắng nghe. Ở khoa tôi, không ai phải chờ một mình."
texts["EP5_DAY41_DAY_START17"] = "Được cân, được khám, được lắng nghe, không bao giờ một mình. Tôi sẽ nhớ."
texts["EP5_DAY41_DAY_START18"] = "Chị sẽ ngồi ở bàn với đống giấy tờ. Có gì kêu bíp mà lẽ ra không được kêu thì gọi chị nhé."
texts["EP5_DAY41_DAY_START19"] = "Giờ thì việc đầu tiên của cô. Vợ chồng Varrado đang ngồi ở ghế chờ. Con đầu lòng, lần khám đầu tiên."
texts["EP5_DAY41_DAY_START20"] = "Đưa bà Varrado đến bàn cân, rồi đến giường. Chồng cô ấy sẽ theo cô. Sát nút."
texts["EP5_DAY41_DAY_START21"] = "Đến bàn cân, rồi đến giường. Tôi làm được."
texts["EP5_DAY41_DAY_START22"] = "Đi đi, cưng. Và nhớ cười với anh chồng nhé. Trông anh ta sắp ngất đến nơi rồi."

-- During the shift: the Varrados settle in and the ward opens.
texts["EP5_DAY41_DAY_START23"] = "Cô ấy bình tĩnh thế này có bình thường không, bác sĩ? Tôi mất ngủ từ tháng Ba rồi."
texts["EP5_DAY41_DAY_START24"] = "Hoàn toàn bình thường. Một trong hai người phải bình tĩnh, và thường là người đang mang bầu."
texts["EP5_DAY41_DAY_START25"] = "Anh ấy sơn phòng em bé ba lần rồi. Vàng, rồi xanh lá, rồi lại vàng."

-- After the shift: Ilsed takes soup to Tovin.
texts["EP5_DAY41_DAY_END1"] = "Ngày đầu thế là không tệ. Chẳng ai ngất, kể cả anh Varrado."
texts["EP5_DAY41_DAY_END2"] = "Tối nay chị mang súp sang cho bác sĩ Tovin, anh ấy thích hay không cũng mặc."
texts["EP5_DAY41_DAY_END3"] = "Chị bảo anh ấy là cả khoa nhớ anh ấy. À không, khoan. Bảo anh ấy là em lo được hết mọi việc."

-- Day 42: room5_2
-- Before the shift: Mrs Varrado’s first scan.
texts["EP5_DAY42_DAY_START1"] = "Sáng nay bà Varrado siêu âm lần đầu. Cô cầm đầu dò nhé, bác sĩ. Tôi sẽ giữ anh Varrado."
texts["EP5_DAY42_DAY_START2"] = "Gel, đầu dò, nhẹ nhàng... Đây rồi. Đốm nhấp nháy nhỏ kia là nhịp tim."
texts["EP5_DAY42_DAY_START3"] = "Ôi! Nhanh quá! Nó phải nhanh như thế sao?"
texts["EP5_DAY42_DAY_START4"] = "Nhanh hơn tim chị, và chậm hơn tim chồng chị lúc nãy. Mọi thứ đều hoàn hảo."

-- After the shift: news of Tovin.
texts["EP5_DAY42_DAY_END1"] = "Tôi in tấm ảnh bốn mươi lần rồi. Mẹ tôi đã dán một tấm lên tủ lạnh."
texts["EP5_DAY42_DAY_END2"] = "Bác sĩ Tovin ăn sạch súp của chị, cưng ạ. Xong lại chê chị thái cà rốt dày quá."

-- Day 43: room5_3
-- Before the shift: Merevinn leads her first yoga class.
texts["EP5_DAY43_DAY_START1"] = "Thảm trải rồi, các bà mẹ đang chờ, và hôm nay cô đứng lớp đấy, bác sĩ."
texts["EP5_DAY43_DAY_START2"] = "Tối qua tôi tập rồi. Hai lần. Chỉ ngã khỏi ghế sofa có một lần."
texts["EP5_DAY43_DAY_START3"] = "Chị sẽ tập cùng ở hàng cuối. Đầu gối chị đòi món này bao nhiêu năm nay rồi."
texts["EP5_DAY43_DAY_START4"] = "Hít vào bằng mũi, thở ra bằng miệng... Chị Ilsed, chị đang nín thở đấy."

-- After the shift: the class lies on the mats.
texts["EP5_DAY43_DAY_END1"] = "Chắc chị chẳng bao giờ đứng dậy nổi nữa. Cứ để chị nằm đây trên thảm, và bảo các con chị là chị đã rất dũng cảm."
texts["EP5_DAY43_DAY_END2"] = "Cô nói nhanh quá khi hướng dẫn đấy, bác sĩ. Em bé không vội, và mẹ của chúng cũng vậy."
texts["EP5_DAY43_DAY_END3"] = "Chậm lại. Đã ghi nhận. Mai tôi sẽ thở trước rồi mới nói."

-- Day 44: room5_4
-- Before the shift: eleven pages of new forms.
texts["EP5_DAY44_DAY_START1"] = "Ông Norvel gửi một bảng câu hỏi mới. Mười một trang, cho mỗi bà mẹ, trước khi siêu âm."
texts["EP5_DAY44_DAY_START2"] = "Mười một trang? Một nửa số người sẽ sinh xong trước khi đến trang sáu mất."

-- The questionnaire desk jams.
texts["EP5_DAY44_DAY_START3"] = "Bàn phát phiếu bị kẹt rồi! Ngăn kéo kẹt cứng với cả đống phiếu bên trong!"
texts["EP5_DAY44_DAY_START4"] = "Vậy để tôi mở nó ra. Chị Ostrand, chị giữ cho mọi người bình tĩnh một phút được không?"

-- The desk mended.
texts["EP5_DAY44_DAY_START5"] = "Được rồi! Một tờ phiếu gấp bị chèn trong rãnh trượt. Trang mười một, tất nhiên rồi."
texts["EP5_DAY44_DAY_START6"] = "Tôi sẽ báo ông Norvel là bảng câu hỏi của ông ấy làm hỏng cả đồ đạc. Ông ấy sẽ tự hào lắm đây."

-- After the shift: Tovin is coming back.
texts["EP5_DAY44_DAY_END1"] = "Cô không hoảng. Tốt. Khoa nào cũng cần một người không hoảng."
texts["EP5_DAY44_DAY_END2"] = "Tin lớn đây, cưng! Mai bác sĩ Tovin quay lại rồi. Có cả cây gậy nữa!"

-- Day 45: room5_5
-- Before the shift: Tovin comes back with his cane.
texts["EP5_DAY45_DAY_START1"] = "Đừng có cùng nhìn chằm chằm thế. Đây là cây gậy, không phải vương miện."
texts["EP5_DAY45_DAY_START2"] = "Tovin! Anh quay lại rồi! Anh đã nên quay lại chưa? Trông anh mệt lắm."
texts["EP5_DAY45_DAY_START3"] = "Tôi trượt trên băng thôi, Merevinn. Tôi với băng đã làm hòa rồi. Nào, chúng ta đang ở đâu?"
texts["EP5_DAY45_DAY_START4"] = "Anh đang ở khoa của tôi, Tovin, nơi anh ngồi khi tôi bảo ngồi. Gặp lại anh vui lắm."
texts["EP5_DAY45_DAY_START5"] = "Ostrand. Vẫn cai quản chỗ này như xưa nhỉ. Tôi chỉ đứng xem thôi. Lặng lẽ."

-- After the shift: Merevinn counts how often he sat down.
texts["EP5_DAY45_DAY_END1"] = "Hôm nay anh ngồi xuống bốn lần. Tôi đếm rồi."
texts["EP5_DAY45_DAY_END2"] = "Tôi đang giữ sức. Đó là thú vui mới của tôi. Cùng với việc ngã."
texts["EP5_DAY45_DAY_END3"] = "Quanh miệng anh ấy xám ngoét, bác sĩ. Để mắt đến anh ấy, vì anh ấy sẽ không tự để ý đâu."

-- Day 46: room5_6
-- Before the shift: a letter from the city hospital.
texts["EP5_DAY46_DAY_START1"] = "Có thư cho em này, cưng! Phong bì to, đóng dấu bệnh viện thành phố. Trang trọng lắm."
texts["EP5_DAY46_DAY_START2"] = "Cho em ạ? Em... cảm ơn chị Ilsed. Lát nữa em đọc."
texts["EP5_DAY46_DAY_START3"] = "Để cô ấy yên đi, Ilsed. Merevinn, các bà mẹ đang chờ. Còn đầu gối tôi thì muốn một cái ghế."

-- After the shift: Merevinn reads the letter alone.
texts["EP5_DAY46_DAY_END1"] = "Tovin, hôm nay anh đi khập khiễng hơn hôm qua. Để tôi xem cái hông."
texts["EP5_DAY46_DAY_END2"] = "Hông tôi ổn. Lòng tự trọng mới bầm dập. Về nhà đi, Merevinn. Ngủ một chút."
texts["EP5_DAY46_DAY_END3"] = "Một suất nghiên cứu sinh ở bệnh viện thành phố... Họ muốn nhận mình. Nói với mọi người thế nào đây? Nói với anh ấy thế nào đây?"

-- Day 47: room5_7
-- Before the shift: Tovin wants to do the scans.
texts["EP5_DAY47_DAY_START1"] = "Để tôi làm siêu âm. Đừng nhìn tôi như thế, ngồi tôi vẫn cầm được đầu dò."
texts["EP5_DAY47_DAY_START2"] = "Vậy thì ngồi xuống. Cho đàng hoàng. Trên ghế, không phải trên mép giường."

-- The disinfection table breaks down.
texts["EP5_DAY47_DAY_START3"] = "Bàn khử trùng hỏng rồi! Nó lại phát ra cái tiếng kinh khủng ấy!"
texts["EP5_DAY47_DAY_START4"] = "Cứ ngồi yên trên ghế, Tovin. Tôi sẽ sửa. Chị Ostrand, chị trông khoa giúp em được không?"

-- The table mended.
texts["EP5_DAY47_DAY_START5"] = "Xong. Một ống dẫn bị lỏng. Tovin? Anh thở dốc kìa, mà anh chỉ ngồi xem thôi."
texts["EP5_DAY47_DAY_START6"] = "Xem cô làm việc mệt lắm. Quay lại với các bà mẹ đi, bác sĩ."

-- After the shift: Merevinn worries.
texts["EP5_DAY47_DAY_END1"] = "Lúc đứng dậy mặt anh tái đi, Tovin. Không phải do cái hông, đúng không?"
texts["EP5_DAY47_DAY_END2"] = "Do cái hông. Và cầu thang. Và mùa đông. Chúc ngủ ngon, bác sĩ."

-- Day 48: room5_8
-- Before the shift: Mrs Varrado’s baby is on its way.
texts["EP5_DAY48_DAY_START1"] = "Bác sĩ! Cô ấy bảo đến lúc rồi! Đến lúc rồi sao? Không thể nào, túi đồ vẫn còn ở nhà!"
texts["EP5_DAY48_DAY_START2"] = "Thở đi, anh Varrado. Hít vào bằng mũi. Mọi thứ cô ấy cần đều có sẵn ở đây."
texts["EP5_DAY48_DAY_START3"] = "Bà Varrado, đi với tôi. Bác sĩ, cô theo chúng tôi. Tovin, trông khoa nhé."

-- The birth.
texts["EP5_DAY48_DAY_START4"] = "Bắt đầu nào. Khăn ấm, bác sĩ, và một đôi tay vững vàng. Tay của cô."
texts["EP5_DAY48_DAY_START5"] = "Tôi không làm được! Tôi không... Có, tôi làm được. Bảo anh ấy đừng đếm to nữa!"

-- A girl.
texts["EP5_DAY48_DAY_START6"] = "Đây rồi. Một bé gái, mười ngón tay, mười ngón chân, và hai lá phổi khỏe như kèn đồng."
texts["EP5_DAY48_DAY_START7"] = "Con bé... con bé hoàn hảo. Chắc tôi phải ngồi xuống sàn một lát."

-- After the shift: Tovin’s first delivery.
texts["EP5_DAY48_DAY_END1"] = "Cảm ơn bác sĩ. Cô nắm tay tôi suốt. Chắc tôi bóp tay cô bẹp dí rồi."
texts["EP5_DAY48_DAY_END2"] = "Ca đỡ đẻ đầu tiên của cô, Merevinn. Cô làm tốt hơn tôi ở ca đầu của tôi. Tôi ngất."
texts["EP5_DAY48_DAY_END3"] = "Anh ngất á? Anh chưa bao giờ kể với tôi chuyện đó!"
texts["EP5_DAY48_DAY_END4"] = "Ostrand đỡ được tôi. Đừng kể với Haskel."

-- Day 49: room5_9
-- Before the shift: the Varrados go home.
texts["EP5_DAY49_DAY_START1"] = "Hôm nay chúng tôi về nhà! Tôi lắp ghế ô tô cho bé hai lần. Rồi thêm một lần nữa, quay đúng chiều."
texts["EP5_DAY49_DAY_START2"] = "Chúng tôi muốn cảm ơn bác sĩ. Chúng tôi đặt tên đệm cho bé rồi. Là tên của bác sĩ."
texts["EP5_DAY49_DAY_START3"] = "Tên tôi ư? Ôi... tôi không biết nói gì. Tội nghiệp con bé, cái tên dài quá cho một người bé tí."

-- After the shift: Tovin’s chest, and Merevinn makes up her mind to speak.
texts["EP5_DAY49_DAY_END1"] = "Tovin, anh cứ xoa ngực mãi. Hứa với tôi là anh sẽ đi khám đi."
texts["EP5_DAY49_DAY_END2"] = "Tại món hầm ở căng tin thôi. Ngủ một đêm là khỏi. Về nhà đi, bác sĩ."
texts["EP5_DAY49_DAY_END3"] = "Mình phải nói với họ về suất nghiên cứu sinh. Tất cả mọi người, ngày mai, trước khi mình mất can đảm."

-- Day 50: room5_10
-- Before the shift, in the hospital lobby: Merevinn tells everyone about the fellowship.
texts["EP5_DAY50_DAY_START1"] = "Cô ấy đây rồi. Cô gọi tất cả chúng tôi đến đây, Merevinn. Đến Haskel cũng dậy sớm."
texts["EP5_DAY50_DAY_START2"] = "Cảm ơn mọi người đã đến. Tôi có chuyện muốn nói, và muốn tất cả cùng nghe một lúc."
texts["EP5_DAY50_DAY_START3"] = "Bệnh viện thành phố đã mời tôi một suất nghiên cứu sinh. Hai năm, ở khoa tim mạch của họ."
texts["EP5_DAY50_DAY_START4"] = "Tôi chưa nhận lời. Nhưng tôi cũng chưa từ chối. Xin lỗi vì đã giấu mọi người."
texts["EP5_DAY50_DAY_START5"] = "Xin lỗi? Cô mà không đi thì mới là điên, Merevinn. Họ đâu có mời bừa ai. Họ chọn đúng người rồi."
texts["EP5_DAY50_DAY_START6"] = "Peskel... đó có lẽ là câu tử tế nhất anh từng nói với tôi."
texts["EP5_DAY50_DAY_START7"] = "Tôi có đến cuối tuần để trả lời. Tôi muốn mọi người nghe chuyện này từ chính tôi trước."
texts["EP5_DAY50_DAY_START8"] = "Cảm ơn sự thẳng thắn của cô, bác sĩ Merevinn. Chúng ta sẽ nói chuyện sau ca trực. Giờ thì tất cả, đi làm việc."

-- Before the shift, on the ward.
texts["EP5_DAY50_DAY_START9"] = "Vậy là cô đã nói với họ. Tốt. Bí mật nặng lắm, mà ở khoa tôi cô cần rảnh cả hai tay."
texts["EP5_DAY50_DAY_START10"] = "Chuyện thành phố để sau. Hôm nay các bà mẹ chẳng quan tâm đến suất nghiên cứu sinh đâu."

-- After the shift: Tovin collapses.
texts["EP5_DAY50_DAY_END1"] = "Cô cứ đi trước đi, Merevinn. Tôi đi lấy áo khoác. Tối nay Haskel đưa tôi về."
texts["EP5_DAY50_DAY_END2"] = "Merevinn! Mau lên! Bác sĩ Tovin ngã quỵ ngoài hành lang và không dậy được!"

-- The outro: Merevinn brings Tovin round while Haskel weeps beside him.
texts["EP5_DAY50_DAY_END3"] = "Merevinn! Anh ấy tự dưng ngã xuống! Vừa mới còn cười cái khăn quàng của tôi, thế rồi..."
texts["EP5_DAY50_DAY_END4"] = "Xin anh, anh hai, mở mắt ra đi. Anh không được đi khi em còn chưa thắng anh lấy một trận cãi nào."
texts["EP5_DAY50_DAY_END5"] = "Coi chừng băng... Merevinn... coi chừng..."
texts["EP5_DAY50_DAY_END6"] = "Anh ấy thở rồi! Anh ấy đang nhìn chúng ta! Tôi không khóc đâu, tại xà phòng bệnh viện đấy."
texts["EP5_DAY50_DAY_END7"] = "Lần trước là người tài xế bên cột bơm, giờ đến tôi. Cô thành thói quen rồi đấy, Merevinn."

-- The hospital lobby: everyone together, and Merevinn decides.
texts["EP5_DAY50_DAY_END8"] = "Họ đến rồi! Nhẹ thôi, cho anh ấy ngồi xuống. Bác Obrec, cái ghế!"
texts["EP5_DAY50_DAY_END9"] = "Mọi người, đều đợi chúng tôi ở đây... Tôi không ngờ đấy."
texts["EP5_DAY50_DAY_END10"] = "Đừng nhìn tôi như thế nữa. Khoa tim mạch bảo tôi sẽ sống. Chủ yếu là nhờ cứng đầu."
texts["EP5_DAY50_DAY_END11"] = "Tôi cứ ngỡ đã mất anh rồi, Tovin. Ngay trên sàn của khoa mà anh đã dạy tôi điều hành."
texts["EP5_DAY50_DAY_END12"] = "Tất cả chúng ta đều thế. Tối nay tôi đã khóc trên vai ba người, một trong số đó là ông Norvel."
texts["EP5_DAY50_DAY_END13"] = "Kết quả của bệnh nhân: cứng đầu, làm việc quá sức, và rất may mắn khi chọn bác sĩ nội trú."
texts["EP5_DAY50_DAY_END14"] = "Và khi nào anh ấy đủ khỏe, anh ấy thuộc về em ở phòng phục hồi chức năng! Em đã lên kế hoạch bài tập cho anh ấy rồi!"
texts["EP5_DAY50_DAY_END15"] = "Bốn mươi năm tôi đẩy xe ở đây. Bệnh viện là con người của nó, bác sĩ ạ, và cô là người của chúng tôi."
texts["EP5_DAY50_DAY_END16"] = "Điều này đưa tôi đến một việc giấy tờ. Bác sĩ Merevinn, hội đồng đề nghị cô một vị trí chính thức lâu dài."
texts["EP5_DAY50_DAY_END17"] = "Một vị trí lâu dài... Cả tuần nay tôi nghĩ về thành phố. Và về sảnh này, về tất cả mọi người."
texts["EP5_DAY50_DAY_END18"] = "Lựa chọn là của cô, bác sĩ Merevinn. Dù cô quyết định thế nào, nơi này cũng đã tốt đẹp hơn nhờ cô."
texts["EP5_DAY50_DAY_END19"] = "Muốn đi thì cứ đi. Nhưng nếu cô ở lại, sẽ phải có người bắt tôi tập mấy bài của Weylin."
texts["EP5_DAY50_DAY_END20"] = "Vậy tôi ở lại. Thành phố sẽ tìm được bác sĩ khác. Đây mới là nơi tôi thuộc về."
texts["EP5_DAY50_DAY_END21"] = "Ôi, cưng ơi! Lại đây nào! Chị biết mà. Chị đã bảo cả căng tin là em sẽ ở lại."
texts["EP5_DAY50_DAY_END22"] = "Vậy là điên. Điên hết chỗ nói. Tốt. Mấy cái giá của tôi vừa mới quen với cô."
texts["EP5_DAY50_DAY_END23"] = "Chọn hay lắm. Như cha tôi vẫn nói, cây tốt thì mọc khỏe nhất ở nơi nó được trồng."
texts["EP5_DAY50_DAY_END24"] = "Phải ăn mừng thôi! Tôi sẽ mang bánh đến. Anh hai được miếng nhỏ."
texts["EP5_DAY50_DAY_END25"] = "Chào mừng cô vào đội ngũ, bác sĩ Merevinn. Lần này là chính thức."
texts["EP5_DAY50_DAY_END26"] = "Cảm ơn cô đã ở lại, Merevinn. Và vì chuyện kia nữa. Chuyện trái tim ấy."
texts["EP5_DAY50_DAY_END27"] = "Lúc nào cũng được, Tovin. Giờ thì, tất cả mọi người... đi làm việc!"
