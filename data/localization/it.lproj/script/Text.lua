texts["VERSION_FMT"] = "Versione: %s"
texts["TEXT_VERSION_FMT"] = "Testi: %s (Originale) - %s (Traduzione)"
