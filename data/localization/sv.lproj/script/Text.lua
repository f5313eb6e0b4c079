texts["VERSION_FMT"] = "Version: %s "
texts["TEXT_VERSION_FMT"] = "Texter: %s (original) - %s (översättning)"
