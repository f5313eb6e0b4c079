texts["VERSION_FMT"] = "Versie: %s"
texts["TEXT_VERSION_FMT"] = "Teksten: %s (Origineel) - %s (Vertaling)"
