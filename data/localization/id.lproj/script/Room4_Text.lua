texts = texts or {}
-- Episode 4: the shifts of the skin clinic.
