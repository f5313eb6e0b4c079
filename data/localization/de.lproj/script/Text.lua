texts["VERSION_FMT"] = "Version: %s"
texts["TEXT_VERSION_FMT"] = "Texte: %s (Original) - %s (Übersetzung)"
