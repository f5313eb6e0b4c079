texts = texts or {}
-- Episode 5: the shifts of the maternity ward.
