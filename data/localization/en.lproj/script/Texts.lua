-- English interface texts, by key.
texts = texts or {}
texts.TEXT_VERSION_FMT = "Texts: %s (Original) - %s (Translation)"
-- The control that lets the player leave a cinematic early.
texts.SKIP = "Skip"

-- The game's name, as the dialogs show it.
texts.GAME_TITLE = "Vellamore Hospital"

-- The rooms by their chapter titles on the map: one line, and the two lines of the map's banner.
texts.TITLE_room1 = "The Research Ward"
texts.TITLE_2lines_room1 = "The Research\nWard"
texts.TITLE_2lines_room2 = "The Maternity\nWard"
texts.TITLE_2lines_room3 = "The Garden\nWing"
texts.TITLE_2lines_room4 = "The Rehabilitation\nHall"
texts.TITLE_2lines_room5 = "The Children's\nWard"
texts.TITLE_2lines_room6 = "The Hospital\nKitchen"
texts.TITLE_2lines_room7 = "Back Where\nIt Began"

-- Buttons.
texts.BUTTON_YES = "Yes"
texts.BUTTON_NO = "No"
texts.BUTTON_OK = "OK"
texts.BUTTON_CONTINUE = "Continue"
texts.BUTTON_SHARE = "Share"
texts.BUTTON_SEND = "Send"

-- Dialogs.
texts.THANKS_SHARING = "Thank you for sharing! Your friends will love hearing about your day at the hospital."
texts.CS_DESC = "Something not working as it should? Write to our support team and tell us what happened. We read every letter."
texts.SHIFT_CLOSED = "Shift closed!"

-- The trophy room: the heading and the letter of each trophy, and the prompt of the note box.
texts.TROPHY_TAP_TO_WRITE = "Tap here to write a note"
texts.TROPHY1_HEADER = "First Day Done"
texts.TROPHY1_DETAIL = "Dear Merevinn, you made it through your very first shift. The whole ward is talking about the new resident!"
texts.TROPHY2_HEADER = "Finding Your Feet"
texts.TROPHY2_DETAIL = "Five shifts behind you and not a single patient left without a smile. You are getting the hang of this."
texts.TROPHY3_HEADER = "Researcher at Heart"
texts.TROPHY3_DETAIL = "Every shift of the research ward is done. The professors have asked to keep your notes for the archive."
texts.TROPHY4_HEADER = "Welcome to the World"
texts.TROPHY4_DETAIL = "You finished every shift of the maternity ward. A good many little ones will hear your name one day."
texts.TROPHY5_HEADER = "Green Fingers"
texts.TROPHY5_DETAIL = "The garden wing is in full bloom, and even the raccoons behave when you are on duty."
texts.TROPHY6_HEADER = "Back on Their Feet"
texts.TROPHY6_DETAIL = "Every shift of the rehabilitation hall is complete. Your patients are walking, stretching and dancing again."
texts.TROPHY7_HEADER = "Friend of the Little Ones"
texts.TROPHY7_DETAIL = "The children's ward is done, and the crayon drawings of you now cover a whole wall."
texts.TROPHY8_HEADER = "Chef's Compliments"
texts.TROPHY8_DETAIL = "You finished every shift of the hospital kitchen. Nobody has ever served soup with so much care."
texts.TROPHY9_HEADER = "Above and Beyond"
texts.TROPHY9_DETAIL = "You completed every special event of the hospital. There is nothing you will not take on."
texts.TROPHY10_HEADER = "Home Comforts"
texts.TROPHY10_DETAIL = "You bought every item in the shops. The hospital has never looked so welcoming."
texts.TROPHY11_HEADER = "Best Equipped"
texts.TROPHY11_DETAIL = "Every upgrade is unlocked. Your wards run like clockwork."
texts.TROPHY12_HEADER = "Sharp Eyes"
texts.TROPHY12_DETAIL = "You found every hidden mouse in the hospital. Not one little whisker escaped you."
texts.TROPHY13_HEADER = "Among Friends"
texts.TROPHY13_DETAIL = "Your friends are playing too. A hospital is always better with good colleagues."
texts.TROPHY14_HEADER = "Star Resident"
texts.TROPHY14_DETAIL = "Three stars on every shift. The head of the hospital wants to know your secret."
texts.TROPHY15_HEADER = "Challenge Accepted"
texts.TROPHY15_DETAIL = "Three stars on every challenge. No rush hour can shake you any more."
texts.TROPHY16_HEADER = "The Whole Story"
texts.TROPHY16_DETAIL = "You have seen everything the hospital had to show. Thank you for every shift, Doctor."
