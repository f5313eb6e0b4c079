texts = texts or {}
-- Episode 3: the shifts of the garden wing.
