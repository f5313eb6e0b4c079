texts["VERSION_FMT"] = "버전: %s"
texts["TEXT_VERSION_FMT"] = "텍스트: %s (오리지널) - %s (번역)"
