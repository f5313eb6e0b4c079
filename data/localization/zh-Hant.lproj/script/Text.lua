texts["VERSION_FMT"] = "版本：%s"
texts["TEXT_VERSION_FMT"] = "文字：%s（原文）－－%s（譯文）"
