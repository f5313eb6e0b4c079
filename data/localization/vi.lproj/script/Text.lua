texts["VERSION_FMT"] = "Phiên bản: %s"
texts["TEXT_VERSION_FMT"] = "Văn bản: %s (Nguyên gốc) - %s (Bản dịch)"
