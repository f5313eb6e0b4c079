texts = texts or {}
-- Episode 2: the shifts of the diagnostics wing.
