texts = texts or {}
-- Episode 1: the intro scene, the first hospital lobby scene and the shifts of the research ward.
