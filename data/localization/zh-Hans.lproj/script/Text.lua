texts["VERSION_FMT"] = "版本：%s"
texts["TEXT_VERSION_FMT"] = "文本：%s（原文） - %s （译文）"
