texts["VERSION_FMT"] = "Версия: %s"
texts["TEXT_VERSION_FMT"] = "Тексты: %s (Оригинал) — %s (Перевод)"
