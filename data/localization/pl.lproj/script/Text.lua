texts["VERSION_FMT"] = "Wersja: %s"
texts["TEXT_VERSION_FMT"] = "Teksty: %s (oryginalne) - %s (tłumaczenie)"
