"""Level 5's kitchen (nuggetsMaking.csb) and its hints (indication.csb): where the things a hint
points at stand on the 960 x 640 design area while the level waits for their tap."""

CHICKEN_ON_TRAY = (285, 285)  # as the washing corner has come up
CHICKEN_IN_TUB = (475, 285)  # under the hand at (475, 275)
BOWL = (490, 195)
BOWL_IN_FRIDGE = (250, 228)  # on the fridge's lower shelf
BOWL_IN_FRIDGE_SCALE = 0.8
