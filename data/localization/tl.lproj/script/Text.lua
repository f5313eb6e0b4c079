texts["VERSION_FMT"] = "Bersyon: %s"
texts["TEXT_VERSION_FMT"] = "Mga text: %s (Orihinal) - %s (Pagsasalin)"
