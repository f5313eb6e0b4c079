texts["VERSION_FMT"] = "Version : %s"
texts["TEXT_VERSION_FMT"] = "Textes : %s (originaux) - %s (traduction)"
