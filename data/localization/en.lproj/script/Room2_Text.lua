texts = texts or {}
-- Episode 2: the shifts of the diagnostics wing.

-- The staff party in the diagnostics wing: the dance.
texts["EP2_DAY15_DAY_END1"] = "Merevinn! The party needs a dancer, and tonight that's you."
texts["EP2_DAY15_DAY_END2"] = "Me? I can barely keep time with the x-ray beeper."
texts["EP2_DAY15_DAY_END3"] = "Watch my feet, then step where the floor lights up. Right, centre, left!"
texts["EP2_DAY15_DAY_END4"] = "Not bad at all! Now the same the other way round."
texts["EP2_DAY15_DAY_END5"] = "That's it! You're a natural."
texts["EP2_DAY15_DAY_END6"] = "My feet hurt, but I haven't laughed like that in months."
texts["EP2_DAY15_DAY_END7"] = "Same time at the next party, then. Now, back to the slides!"

-- The last evening of the season in the diagnostics wing: the presents.
texts["EP2_DAY20_DAY_END1"] = "Before anyone goes home, wait! I've brought something for each of you."
texts["EP2_DAY20_DAY_END2"] = "Presents? For us? Merevinn, you shouldn't have!"
texts["EP2_DAY20_DAY_END3"] = "You made this wing feel like home. Let me thank you properly, one at a time."
texts["EP2_DAY20_DAY_END4"] = "A scarf! Now the draught in the x-ray suite can do its worst."
texts["EP2_DAY20_DAY_END5"] = "A mug of my own. No more drinking out of the chipped one."
texts["EP2_DAY20_DAY_END6"] = "Something new to read on the night shift. Thank you!"
texts["EP2_DAY20_DAY_END7"] = "A plant for the windowsill. I'll keep it alive, I promise."
texts["EP2_DAY20_DAY_END8"] = "My favourite tea! You really do notice everything."
texts["EP2_DAY20_DAY_END9"] = "Thank you, all of you, for a season I won't forget."
texts["EP2_DAY20_DAY_END10"] = "No, thank you. Now go home and rest, Doctor. That's an order."
texts["EP2_DAY11_DAY_START1"] = "The diagnostics wing opens today. I expect every scan read before lunch."
texts["EP2_DAY11_DAY_START2"] = "Read by whom, Professor? My lab has been asking for an extra pair of hands for months."
texts["EP2_DAY11_DAY_START3"] = "And the x-ray couches? Nobody has even told me who stocks the stain racks!"
texts["EP2_DAY11_DAY_START4"] = "Doctor Merevinn starts there this morning. She will have all the help she needs."
texts["EP2_DAY11_DAY_START5"] = "Then she can start by fetching my samples. I am sure she will be delighted."
texts["EP2_DAY11_DAY_START6"] = "Peskel. The new doctor is nobody's errand runner. Now, all of you, to work."
