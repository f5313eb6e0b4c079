-- English interface texts, by key.
texts = texts or {}
texts.TEXT_VERSION_FMT = "Texts: %s (Original) - %s (Translation)"
-- The control that lets the player leave a cinematic early.
texts.SKIP = "Skip"
