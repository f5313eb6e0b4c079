texts = texts or {}
-- Episode 3: the shifts of the children's ward. Each group names its speakers in order.

-- Day 1: room3_1
-- Before the shift, in the ward: tovin, merevinn, tovin, merevinn.
texts["EP3_DAY1_DAY_START1"] = "Đến nơi rồi, khoa nhi. Cả hai bác sĩ của khoa đều bị cúm, và giường nào cũng kín."
texts["EP3_DAY1_DAY_START2"] = "Giường nào cũng kín? Tovin, tôi chưa từng chữa cho ai thấp hơn khuỷu tay mình cả."
texts["EP3_DAY1_DAY_START3"] = "Trẻ con chỉ là những bệnh nhân nói thật với cô. Nói to, và thường là trước bữa sáng."
texts["EP3_DAY1_DAY_START4"] = "Sự thật nói to trước bữa sáng. Được rồi. Tôi làm được. Chắc thế."

-- Before the call bells: ilsed, merevinn, event_boy1, event_boy2, ilsed.
texts["EP3_DAY1_DAY_START5"] = "Chào buổi sáng, cưng! Băng dán bên trái, nhíp bên phải, và coi chừng giường bốn với giường năm."
texts["EP3_DAY1_DAY_START6"] = "Sao ạ? Giường bốn với giường năm có gì?"
texts["EP3_DAY1_DAY_START7"] = "Có tụi cháu! Tụi cháu ngã từ cùng một cái cây trong cùng một ngày."
texts["EP3_DAY1_DAY_START8"] = "Cháu ngã trước rồi nó rơi đè lên cháu. Giờ tụi cháu bó bột tay giống hệt nhau."
texts["EP3_DAY1_DAY_START9"] = "Không nhảy nữa, hai đứa. Ôi, nghe kìa: chuông gọi của cả khoa reo cùng một lúc!"

-- After the call bells: merevinn, ilsed, event_boy1, event_boy2, merevinn.
texts["EP3_DAY1_DAY_START10"] = "Chuông cả khoa reo cùng lúc! Ở đây lúc nào cũng thế này sao chị?"
texts["EP3_DAY1_DAY_START11"] = "Chỉ khi có ai đó bấm hết lượt trên đường đi vệ sinh về thôi."
texts["EP3_DAY1_DAY_START12"] = "Không phải tụi cháu. Là nó đấy."
texts["EP3_DAY1_DAY_START13"] = "Là con gấu mèo! Có một con gấu mèo, nó bấm chuông đấy. Thật mà."
texts["EP3_DAY1_DAY_START14"] = "Một con gấu mèo. Dĩ nhiên rồi. Cô sẽ thêm nó vào danh sách bệnh nhân."

-- After the shift: tovin, merevinn, tovin, pirra, merevinn, tovin.
texts["EP3_DAY1_DAY_END1"] = "Vẫn còn đứng vững đấy nhỉ. Ngày đầu tiên với lũ nhóc thế nào?"
texts["EP3_DAY1_DAY_END2"] = "Bốn mươi miếng băng dán, sáu cái dằm, và một con gấu mèo mà chỉ hai cậu bé nhìn thấy."
texts["EP3_DAY1_DAY_END3"] = "Gấu mèo à? Kể với Ilsed đi, trước bữa tối cả bệnh viện sẽ biết."
texts["EP3_DAY1_DAY_END4"] = "Cô bác sĩ ơi? Mai cô có quay lại không? Các bác sĩ mới chẳng bao giờ quay lại cả."
texts["EP3_DAY1_DAY_END5"] = "Sáng mai cô sẽ có mặt đầu tiên, Pirra. Cô hứa đấy."
texts["EP3_DAY1_DAY_END6"] = "Vậy thì về nhà ngủ đi. Lời hứa với một đứa trẻ là lời hứa ràng buộc nhất đấy."

-- Day 2: room3_2
-- Before the shift, the first three empty: pirra, merevinn, pirra, pirra's father, merevinn.
texts["EP3_DAY2_DAY_START1"] = ""
texts["EP3_DAY2_DAY_START2"] = ""
texts["EP3_DAY2_DAY_START3"] = ""
texts["EP3_DAY2_DAY_START4"] = "Cô quay lại thật này! Cháu đã bảo ngài Thỏ là cô sẽ đến, mà ngài ấy không tin."
texts["EP3_DAY2_DAY_START5"] = "Chào buổi sáng, ngài Thỏ. Hôm nay chân của cô chủ ngài thế nào rồi?"
texts["EP3_DAY2_DAY_START6"] = "Nó ngứa bên trong lớp bột, đúng chỗ cháu không gãi tới được. Tệ nhất trên đời luôn."
texts["EP3_DAY2_DAY_START7"] = "Ngứa có sao không, bác sĩ? Tôi đọc thấy nó có thể là dấu hiệu của đủ thứ bệnh."
texts["EP3_DAY2_DAY_START8"] = "Nghĩa là xương đang liền lại. Một tin tốt, chỉ là nó rất khó chịu thôi."

-- After the shift: ilsed, merevinn, ilsed, merevinn.
texts["EP3_DAY2_DAY_END1"] = "Hôm nay bố của Pirra hỏi chị mười một câu. Chị đếm trên đầu ngón tay đấy."
texts["EP3_DAY2_DAY_END2"] = "Anh ấy hỏi em mười bốn câu. Chắc em thắng rồi."
texts["EP3_DAY2_DAY_END3"] = "Nhẹ nhàng với anh ấy nhé, cưng. Vợ anh ấy đi làm xa, một mình anh ấy xoay xở."
texts["EP3_DAY2_DAY_END4"] = "Vậy mai anh ấy cứ hỏi em mười lăm câu, em sẽ trả lời hết."

-- Day 3: room3_3
-- Before the shift, with bed four broken: ilsed, merevinn, event_boy1, event_boy2, merevinn.
texts["EP3_DAY3_DAY_START1"] = "Merevinn, đêm qua giường số bốn sập rồi. Nằm bẹp dí dưới sàn như cái bánh kếp."
texts["EP3_DAY3_DAY_START2"] = "Giường đâu có tự nhiên sập. Phải không?"
texts["EP3_DAY3_DAY_START3"] = "Có đấy, nếu ai đó thử xem nó dùng làm bạt nhún được không."
texts["EP3_DAY3_DAY_START4"] = "Không được đâu. Tụi cháu thử rồi. Cho tụi cháu cái mới được không?"
texts["EP3_DAY3_DAY_START5"] = "Không có giường mới. Ngồi lên mấy cái ghế kia trong lúc cô sửa cái này, và cấm nhảy."

-- With the bed mended: merevinn, obrec.
texts["EP3_DAY3_DAY_START6"] = "Xong. Một cái giường, tốt như mới, và chỉ thừa đúng một con ốc."
texts["EP3_DAY3_DAY_START7"] = "Giữ lấy con ốc, bác sĩ. Một con ốc dự phòng trong túi đỡ cho cả đêm ngủ dưới sàn."

-- After the shift: the brothers' mother, merevinn, the brothers' mother, merevinn, event_boy1.
texts["EP3_DAY3_DAY_END1"] = "Bác sĩ ơi, tôi thật xin lỗi về cái giường. Hè năm ngoái ở nhà chúng nó làm gãy hai cái. Và một cái nhà kho."
texts["EP3_DAY3_DAY_END2"] = "Các cháu chỉ buồn chán thôi. Con trai mà chán thì cái gì cũng thành bạt nhún."
texts["EP3_DAY3_DAY_END3"] = "Khi nào tôi đưa chúng về được? Bà của chúng đã đan cho hai đứa hai cái áo len giống hệt nhau."
texts["EP3_DAY3_DAY_END4"] = "Tuần sau ạ, nếu tay tiếp tục lành và đồ đạc còn sống sót."
texts["EP3_DAY3_DAY_END5"] = "Tụi cháu mang cái giường về nhà được không? Sắp làm nó nảy lại được rồi."

-- Day 4: room3_4
-- Before the shift: merevinn, ilsed.
texts["EP3_DAY4_DAY_START1"] = "Chị Ilsed, ai ăn vụng bánh quy trong tủ đồ chơi vậy? Vụn bánh khắp nơi."
texts["EP3_DAY4_DAY_START2"] = "Không phải chị đâu, cưng. Hai thằng bé thề là lại tại con gấu mèo của tụi nó."

-- During the shift: merevinn, event_boy2, event_boy1, merevinn.
texts["EP3_DAY4_DAY_START3"] = "Khoan đã. Có thứ gì đuôi khoang vừa chạy xuống gầm giường số bảy."
texts["EP3_DAY4_DAY_START4"] = "Cháu nói rồi mà! Cháu nói rồi mà! Chẳng ai tin tụi cháu cả!"
texts["EP3_DAY4_DAY_START5"] = "Nó thích nhất là bánh quy sô-cô-la. Tụi cháu vẫn cho nó ăn."
texts["EP3_DAY4_DAY_START6"] = "Cho nó ăn à? Vị khách của chúng ta phải ra ngoài thôi, rồi cô sẽ nói chuyện với hai đứa."

-- After the shift: obrec, merevinn, obrec.
texts["EP3_DAY4_DAY_END1"] = "Anh bạn đuôi khoang của cô chui vào qua cửa sổ phòng giặt. Tôi sửa cái chốt rồi."
texts["EP3_DAY4_DAY_END2"] = "Cảm ơn bác Obrec. Tôi nợ hai cậu bé một lời xin lỗi. Chúng nói thật suốt từ đầu."
texts["EP3_DAY4_DAY_END3"] = "Trẻ con thường nói thật mà, bác sĩ. Người lớn mới là những người cần để mắt."

-- Day 5: room3_5
-- Before the shift: ilsed, merevinn, ilsed, merevinn, peskel.
texts["EP3_DAY5_DAY_START1"] = "Merevinn, mau lên! Thằng em nổi đầy chấm đỏ, từ đầu đến chân!"
texts["EP3_DAY5_DAY_START2"] = "Sốt không? Ho không? Đau mắt không? Kể hết cho em nghe, từ từ thôi."
texts["EP3_DAY5_DAY_START3"] = "Chị không thấy sốt. Nhưng chấm đỏ, cưng ơi, hàng chục cái! Lỡ là sởi thì sao?"
texts["EP3_DAY5_DAY_START4"] = "Thì ta cẩn thận. Dựng bình phong quanh giường năm, đeo khẩu trang, và gửi mẫu phết lên phòng xét nghiệm."
texts["EP3_DAY5_DAY_START5"] = "Tôi tự xuống đây, vì Ilsed gọi cho tôi bốn lần trong hai phút. Đưa mẫu phết cho tôi."

-- After the shift: peskel, event_boy1, ilsed, merevinn.
texts["EP3_DAY5_DAY_END1"] = "Mẫu phết sạch, không phải sởi. Còn mấy chấm đó, Merevinn, là bút dạ màu đỏ."
texts["EP3_DAY5_DAY_END2"] = "Tụi cháu muốn xem nếu trông nó ốm thì có được thêm bánh pudding không."
texts["EP3_DAY5_DAY_END3"] = "Chị bắt nửa khoa đeo khẩu trang vì một cây bút dạ! Tim chị vẫn còn đập như trống."
texts["EP3_DAY5_DAY_END4"] = "Báo động nhầm còn hơn báo động thật. Nhưng từ giờ, hai đứa vẽ lên giấy thôi nhé."

-- Day 6: room3_6
-- Before the shift: ilsed, merevinn, pirra.
texts["EP3_DAY6_DAY_START1"] = "Tin xấu, cưng ạ. Ảo thuật gia của bữa tiệc gọi điện. Ông ấy bị tuyết chặn trên đường đèo."
texts["EP3_DAY6_DAY_START2"] = "Nhưng bọn trẻ cả tuần nay chẳng nói chuyện gì khác. Pirra còn làm thiệp tặng ông ấy."
texts["EP3_DAY6_DAY_START3"] = "Ảo thuật gia đến chưa ạ? Cháu đã tập sẵn vẻ mặt kinh ngạc rồi."

-- The party: peskel, peskel, pirra, peskel.
texts["EP3_DAY6_DAY_START4"] = "Nghe nói tiệc ở đây cần một ảo thuật gia. Tôi không phải ảo thuật gia. Tôi là nhà hóa học."
texts["EP3_DAY6_DAY_START5"] = "Nhìn kỹ nhé. Một giọt, và nước chuyển sang màu xanh dương. Rồi xanh lá. Rồi hồng."
texts["EP3_DAY6_DAY_START6"] = "Phép thuật! Làm lại đi! Làm mãi mãi luôn!"
texts["EP3_DAY6_DAY_START7"] = "Đó là hóa học. Thôi được. Tối nay, nó là phép thuật."

-- After the shift: merevinn, peskel, merevinn, pirra.
texts["EP3_DAY6_DAY_END1"] = "Anh tuyệt lắm, Peskel. Pirra muốn Peskel Vĩ Đại đến mỗi tuần."
texts["EP3_DAY6_DAY_END2"] = "Cô mà kể chuyện này với bất kỳ ai ở phòng xét nghiệm, mẫu của cô sẽ thất lạc cả tháng."
texts["EP3_DAY6_DAY_END3"] = "Bí mật của anh an toàn với tôi. Và với ba mươi đứa trẻ, bố mẹ chúng, và chị Ilsed."
texts["EP3_DAY6_DAY_END4"] = "Tạm biệt Peskel Vĩ Đại! Lần sau mang màu hồng đến nữa nhé!"

-- Day 7: room3_7
-- Before the night shift: ilsed, merevinn.
texts["EP3_DAY7_DAY_START1"] = "Tối nay em trực đêm đấy, cưng. Dự báo có sấm, nên chẳng ai chợp mắt được đâu."
texts["EP3_DAY7_DAY_START2"] = "Em mang theo một bình trà và một cuốn truyện kể trước giờ ngủ. Em sẵn sàng cho mọi thứ rồi."

-- In the night: pirra, merevinn, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_START3"] = "Cô bác sĩ ơi? Tiếng sấm làm ngài Thỏ thức dậy, giờ ngài ấy không ngủ lại được."
texts["EP3_DAY7_DAY_START4"] = "Vậy đây là một câu chuyện có thật dành cho ngài ấy. Ngày xưa, vào một đêm mưa, có một người đàn ông ngất xỉu bên cột bơm xăng..."
texts["EP3_DAY7_DAY_START5"] = "...và một cô gái ghé vào đổ xăng đã giúp một ông bác sĩ già mệt mỏi khiêng ông ấy vào trong."
texts["EP3_DAY7_DAY_START6"] = "Tovin! Ba giờ sáng rồi đấy. Anh về nhà từ lúc sáu giờ cơ mà."
texts["EP3_DAY7_DAY_START7"] = "Tôi về rồi. Nhà yên tĩnh quá. Tôi mang ca cao cho ba người và một con thỏ."

-- After the shift: pirra, tovin, merevinn, tovin.
texts["EP3_DAY7_DAY_END1"] = "Chú ngồi dưới mưa ấy có khỏe lại không ạ?"
texts["EP3_DAY7_DAY_END2"] = "Có chứ. Và cô gái đã giúp chú ấy giờ làm việc ở bệnh viện."
texts["EP3_DAY7_DAY_END3"] = "Ngủ ngon nhé, Pirra. Tovin, về nhà đi. Lần này về cho đàng hoàng."
texts["EP3_DAY7_DAY_END4"] = "Vâng, bác sĩ. Uống xong ca cao là tôi về ngay."

-- Day 8: room3_8
-- Before the shift: pirra's father, pirra's father, pirra.
texts["EP3_DAY8_DAY_START1"] = "Hôm nay tháo bột phải không? Tôi không ngủ được. Tôi mang theo một danh sách đây."
texts["EP3_DAY8_DAY_START2"] = "Có đau không? Chân con bé có bị teo không? Nó đạp xe được không? Câu số bốn cũng là về xe đạp."
texts["EP3_DAY8_DAY_START3"] = "Bố ơi, bố làm con xấu hổ trước mặt ngài Thỏ đấy."

-- With the plaster off: merevinn, pirra's father, pirra.
texts["EP3_DAY8_DAY_START4"] = "Không đau đâu, chân sẽ trông gầy một thời gian, và đạp xe được, vài tuần nữa."
texts["EP3_DAY8_DAY_START5"] = "Cẩn thận, con yêu. Một bước, chỉ một bước thôi. Nắm tay bác sĩ Merevinn nhé."
texts["EP3_DAY8_DAY_START6"] = "Nhìn này, con đi được rồi! Đừng ai nói với ngài Thỏ nhé. Con muốn làm ngài ấy bất ngờ."

-- After the shift: pirra's father, merevinn, ilsed.
texts["EP3_DAY8_DAY_END1"] = "Bác sĩ, tôi không biết cảm ơn cô thế nào cho đủ. Và xin lỗi vì đã hỏi nhiều như vậy."
texts["EP3_DAY8_DAY_END2"] = "Đừng bao giờ xin lỗi vì đã hỏi. Anh hỏi vì anh thương con bé. Đó là việc của anh."
texts["EP3_DAY8_DAY_END3"] = "Và đừng có thôi hỏi đấy. Một nửa số ông bố tôi gặp chẳng hỏi lấy một câu."

-- Day 9: room3_9
-- Before the shift: the brothers' mother, event_boy1, event_boy2, merevinn.
texts["EP3_DAY9_DAY_START1"] = "Hôm nay là ngày ấy rồi, bác sĩ. Bà của chúng đang đợi trong xe với hai chiếc áo len giống nhau."
texts["EP3_DAY9_DAY_START2"] = "Tụi cháu vẽ tặng cô một bức tranh. Đây là cô, đây là con gấu mèo, còn đây là cái giường."
texts["EP3_DAY9_DAY_START3"] = "Và tụi cháu có chuyện muốn nói. Chính tụi cháu đã bấm hết chuông. Từng cái một."
texts["EP3_DAY9_DAY_START4"] = "Cô biết ngay mà! Cảm ơn các cháu đã nói thật. Việc đó cần can đảm lắm."

-- During the shift: obrec, merevinn, obrec.
texts["EP3_DAY9_DAY_START5"] = "Bác sĩ! Anh bạn đuôi khoang của cô đang ngủ trong giỏ đồ giặt, ngay trên đống khăn sạch."
texts["EP3_DAY9_DAY_START6"] = "Đừng làm nó đau nhé! Mình thả nó ở công viên, cạnh hồ nước được không bác?"
texts["EP3_DAY9_DAY_START7"] = "Làm nó đau à? Nó là con vật được ăn no nhất thị trấn đấy. Bác sẽ tự dắt nó ra đó."

-- After the shift: event_boy1, event_boy2, the brothers' mother, merevinn.
texts["EP3_DAY9_DAY_END1"] = "Tạm biệt cô bác sĩ Merevinn! Chào con gấu mèo giùm tụi cháu nhé!"
texts["EP3_DAY9_DAY_END2"] = "Nếu tụi cháu ngã từ cây khác thì có được quay lại đây không?"
texts["EP3_DAY9_DAY_END3"] = "Các con sẽ không ngã từ cây nào nữa đâu. Cảm ơn bác sĩ, vì tất cả."
texts["EP3_DAY9_DAY_END4"] = "Cứ đến thăm bất cứ lúc nào. Chỉ là đừng mang thêm cánh tay gãy nào nữa nhé."

-- Day 10: room3_10
-- Before the shift: ysalt, merevinn, ysalt, merevinn, ysalt.
texts["EP3_DAY10_DAY_START1"] = "Bác sĩ Merevinn. Ngày mai các bác sĩ của khoa sẽ trở lại sau kỳ nghỉ ốm."
texts["EP3_DAY10_DAY_START2"] = "Sớm vậy ạ? Ý tôi là, tin đó tuyệt quá. Ngày mai. Vâng."
texts["EP3_DAY10_DAY_START3"] = "Khoa báo cáo rằng cô làm việc chăm chỉ và giữ được bình tĩnh. Ngay cả trong vụ sởi."
texts["EP3_DAY10_DAY_START4"] = "Vụ sởi bút dạ, thưa giáo sư. Tôi không muốn được nhớ đến vì chuyện đó."
texts["EP3_DAY10_DAY_START5"] = "Người ta sẽ nhớ đến cô vì những việc khác. Hãy hoàn thành tốt ca trực này. Giờ thì, đi làm việc."

-- During the shift: pirra, merevinn, pirra, merevinn.
texts["EP3_DAY10_DAY_START6"] = "Bố bảo hôm nay cháu cũng được về nhà. Cô có đến nhà cháu uống trà không?"
texts["EP3_DAY10_DAY_START7"] = "Nếu bố cháu đồng ý. Cô chắc bố cháu sẽ chuẩn bị sẵn cả danh sách câu hỏi."
texts["EP3_DAY10_DAY_START8"] = "Ngài Thỏ muốn ở lại với cô. Ngài ấy bảo cô cần có ai đó chăm sóc."
texts["EP3_DAY10_DAY_START9"] = "Ngài ấy là của cháu, Pirra. Bảo ngài ấy chăm sóc cháu, còn cô sẽ tự lo liệu được."

-- After the shift: ilsed, merevinn, tovin, merevinn, tovin, pirra, merevinn, tovin, merevinn.
texts["EP3_DAY10_DAY_END1"] = "Trước khi em đi, bọn trẻ làm tặng em một tấm thiệp. Đứa nào cũng ký tên. Có đứa ký hai lần."
texts["EP3_DAY10_DAY_END2"] = "‘Gửi bác sĩ Merevinn, người đã tin tụi cháu về con gấu mèo.’ Ôi, em sắp khóc mất."
texts["EP3_DAY10_DAY_END3"] = "Đừng khóc lên tấm thiệp, cô chỉ có một tấm thôi. Sẵn sàng quay về chưa, Merevinn?"
texts["EP3_DAY10_DAY_END4"] = "Về với người lớn ạ? Họ than phiền nhiều hơn và ít vẽ lên cửa sổ hơn."
texts["EP3_DAY10_DAY_END5"] = "Các bác sĩ của khoa bảo cô chẳng để lại việc gì cho họ ngoài ngồi nghỉ. Làm tốt lắm."
texts["EP3_DAY10_DAY_END6"] = "Cô bác sĩ, chờ đã! Ngài Thỏ chào tạm biệt cô. Ngài ấy hơi buồn, nhưng đang cố dũng cảm."
texts["EP3_DAY10_DAY_END7"] = "Bảo ngài ấy là cô cũng đang cố dũng cảm. Và không ai được trèo cây nữa, cả hai người."
texts["EP3_DAY10_DAY_END8"] = "Đi thôi, Merevinn. Cả bệnh viện đang đợi, và bữa tối của tôi cũng thế."
texts["EP3_DAY10_DAY_END9"] = "Tạm biệt khoa nhi. Cảm ơn vì đã dạy tôi tin vào gấu mèo."
