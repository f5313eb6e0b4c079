texts["VERSION_FMT"] = "Versión: %s"
texts["TEXT_VERSION_FMT"] = "Textos: %s (Original) - %s (Traducción)"
