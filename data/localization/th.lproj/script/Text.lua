texts["VERSION_FMT"] = "เวอร์ชัน: %s"
texts["TEXT_VERSION_FMT"] = "Texts: %s (Original) - %s (Translation)"
