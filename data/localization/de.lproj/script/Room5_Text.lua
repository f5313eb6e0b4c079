texts = texts or {}
-- Episode 5: the shifts of the children's ward.
