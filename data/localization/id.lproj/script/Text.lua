texts["VERSION_FMT"] = "Versi: %s"
texts["TEXT_VERSION_FMT"] = "Teks: %s (Orisinil) - %s (Terjemahan)"
