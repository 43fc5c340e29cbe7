"""Level 8's room (cleaning.csb), its girl (cleaning_girl.csb) and its hints in indication.csb:
where everything stands on the 960 x 640 design area and which main-timeline frames the level
holds. The game moves some of these parts itself (the homes and tool spots below are the level's
own numbers), so the timeline starts and ends every move where the game leaves them."""

SCREEN = (960, 640)

# The girl's middle when she stands in the room, and off it on the left.
GIRL_IN = (125, 328)
GIRL_OUT = (-324, 328)
GIRL_SCALE = 1.15

# The dirty things on the floor and where the bin stands while they go in.
ITEM_HOMES = ((369.1, 74.76), (306, 244), (427.45, 166.76), (612.35, 84.67))
ITEM_FRAMES = (70, 170, 270, 370)
BASKET = (770, 72)
BASKET_MOUTH = (770, 120)
BASKET_AWAY = (1110, 72)

# The pots on the floor, their places on the wall shelf and the shelf's drop area ("dummy").
POT_HOMES = ((754.91, 193.81), (876.27, 151.05), (455.22, 241.93), (65.07, 181.1))
POT_FRAMES = (720, 820, 920, 1020)
POT_SLOTS = ((680, 392), (753, 392), (827, 392), (900, 392))
SHELF_AREA = ((790, 392), (300, 120))  # centre, size

# The dirt the tools rub away.
DUST = (210, 80)
WATER = (545, 100)

# The brush and the sponge: where each waits to be picked up, and where each leaves to.
BRUSH_AWAY = (1110, 276)
BRUSH_AT_DUST = (552.43, 275.58)
BRUSH_AFTER_DUST = (-137.05, 284.59)
BRUSH_AT_WATER = (203.18, 300.36)
BRUSH_AFTER_WATER = (1182.95, 291.18)
BRUSH_FRAMES = (570, 670)
SPONGE_AWAY = (680, -110)
SPONGE_AT_MIRROR = (680.62, 141.51)
SPONGE_AT_FRIDGE = (678.6, 79.95)
SPONGE_AFTER_FRIDGE = (651.03, -122.89)
SPONGE_FRAMES = (1440, 1590)

# The standing mirror, its glass (the sponge's target, "dummy2") and the cleaner beside it.
MIRROR = (330, 330)
MIRROR_AWAY = (-210, 330)
MIRROR_SIZE = (200, 330)
GLASS = ((330, 345), (140, 220))  # centre, size
CLEANER = (560, 205)
CLEANER_AWAY = (1110, 205)
CLEANER_SPRAYING = (505, 400)

# The fridge, the stain on its door ("dust3"), the egg bag and the shelves the eggs go on.
FRIDGE = (345, 300)
FRIDGE_AWAY = (-260, 300)
FRIDGE_STAIN = (352, 235)
BAG = (590, 240)
BAG_AWAY = (1110, 240)
EGGS_IN_BAG = ((568, 300), (612, 306))
EGGS_IN_FRIDGE = ((345, 352), (345, 258))
BAG_HAND = (565, 267)  # the level's hint hand points here


def offset(point, dx, dy):
    return (point[0] + dx, point[1] + dy)
