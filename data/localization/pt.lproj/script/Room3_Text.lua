texts = texts or {}
-- Episode 3: the shifts of the children's ward.
