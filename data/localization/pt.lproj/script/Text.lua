texts["VERSION_FMT"] = "Versão: %s"
texts["TEXT_VERSION_FMT"] = "Textos: %s (Original) - %s (Tradução)"
