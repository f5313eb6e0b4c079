texts["VERSION_FMT"] = "バージョン : %s"
texts["TEXT_VERSION_FMT"] = "テキスト: %s(オリジナル) - %s (翻訳)"
