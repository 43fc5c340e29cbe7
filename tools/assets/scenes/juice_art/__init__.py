"""Level 7's glasses and what decorates the filled glass: the four glasses to choose from (each
drawn as its body, its juice and its front, which stack into one glass), and the four categories
of six items the decoration grid offers, drawn at full size for the glass and small for the grid.
Full-size items are drawn at twice the size they show: they stand at scale 0.5, as the flying
item does.

The glass ("glassBack", 180 x 260) holds its "juice" and "front" and three of the decoration
targets: the straw ("dressUpitem0", between the juice and the front), the fruit on the rim
("dressUpitem1") and the umbrella ("dressUpitem2"); the treat ("dressUpitem3") stands on the
counter beside it."""
from pathlib import Path

from pipeline.templates import PLACEHOLDER
from scenelib.sized import sized
from scenelib.values import PALETTE

ART = Path(__file__).resolve().parent
FOLDER = "scenes"
THUMB = (70, 70)
GLASS = (180, 260)
# Where each category's item sits (its centre; in the glass's pixels, the treat in the counter's),
# its canvas and its drawing order among the glass's layers (the juice is 1, the front 3).
PLACES = {
    0: ((118, 172), (80, 400), 2),   # straw
    1: ((150, 244), (180, 180), 5),  # fruit on the rim
    2: ((58, 292), (220, 280), 4),   # umbrella
    3: ((350, 140), (200, 200), 0),  # treat, beside the glass
}


def category_dir(category):
    return f"juiceMaking/Appleditem{category + 1}/"


def painted(fragment):
    """Markup handed to a template with its palette names already turned into colours."""
    return PLACEHOLDER.sub(lambda match: PALETTE[match.group(1)], fragment)


# --- the glasses ------------------------------------------------------------------------------

# Outline and juice shapes of the four glasses (rim at y 20, foot at y 254), and what each adds.
GLASSES = [
    # a tumbler, narrower at its foot
    ("M28 20 L44 244 Q46 254 56 254 H124 Q134 254 136 244 L152 20 Z",
     "M38 70 L50 240 Q51 246 58 246 H122 Q129 246 130 240 L142 70 Z", ""),
    # a tall straight glass
    ("M36 20 V242 Q36 254 48 254 H132 Q144 254 144 242 V20 Z",
     "M44 64 V240 Q44 246 50 246 H130 Q136 246 136 240 V64 Z", ""),
    # a goblet on a stem
    ("M22 20 Q20 150 90 170 Q160 150 158 20 Z",
     "M32 64 Q32 146 90 162 Q148 146 148 64 Z",
     '<path d="M84 168 V236 M96 168 V236" stroke="{{outline}}" stroke-width="6"/>'
     '<rect x="84" y="168" width="12" height="70" fill="{{sky_light}}"/>'
     '<ellipse cx="90" cy="244" rx="50" ry="10" fill="{{sky_light}}" stroke="{{outline}}" stroke-width="6"/>'),
    # a jar with a handle
    ("M30 30 Q30 20 40 20 H140 Q150 20 150 30 V238 Q150 254 134 254 H46 Q30 254 30 238 Z",
     "M40 70 H140 V236 Q140 244 132 244 H48 Q40 244 40 236 Z",
     '<path d="M150 70 Q178 70 178 120 Q178 170 150 170" fill="none" stroke="{{outline}}" stroke-width="16"/>'
     '<path d="M150 70 Q178 70 178 120 Q178 170 150 170" fill="none" stroke="{{sky_light}}" stroke-width="7"/>'),
]
LAYERS = ("back", "juice", "front")


def glass_layer(g, layer, name=None, size=None, crop=None):
    outline, inner, extra = GLASSES[g]
    shown = {part: "visible" if part == layer or layer == "all" else "hidden" for part in LAYERS}
    return sized(FOLDER, name or f"glass/{g}/{layer}.png", ART / "glass.svg", GLASS, size, crop, outline=outline,
                 inner=inner, extra=painted(extra), outline_colour="outline", **shown)


def glass_pictures():
    return [glass_layer(g, layer) for g in range(len(GLASSES)) for layer in LAYERS]


def glass_button(g):
    """The glass, filled, as its button in the glass grid."""
    return glass_layer(g, "all", f"juice/glassbtn{g}.png", (74, 100))


# --- the four categories ----------------------------------------------------------------------

STRAWS = ["red", "blue", "green", "pink", "purple", "orange"]
RIM_FRUITS = [("citrus", {"peel": "orange", "flesh": "yellow"}), ("citrus", {"peel": "yellow", "flesh": "cream"}),
              ("citrus", {"peel": "green_dark", "flesh": "green"}), ("watermelon", {}), ("kiwi", {}),
              ("strawberry_half", {})]
UMBRELLAS = [("pink", "pink_dark"), ("blue", "sky"), ("yellow", "orange"), ("green", "green_dark"),
             ("purple", "pink_light"), ("red", "yellow")]
TREATS = [
    # a chocolate chip cookie
    '<ellipse cx="100" cy="130" rx="64" ry="34" fill="{{yellow_dark}}" stroke="{{outline}}" stroke-width="6"/>'
    '<g fill="{{brown_dark}}"><circle cx="76" cy="122" r="8"/><circle cx="112" cy="116" r="8"/>'
    '<circle cx="128" cy="136" r="7"/><circle cx="94" cy="144" r="7"/></g>',
    # a pink donut with sprinkles
    '<ellipse cx="100" cy="128" rx="66" ry="36" fill="{{yellow_dark}}" stroke="{{outline}}" stroke-width="6"/>'
    '<path d="M40 122 Q44 92 100 90 Q156 92 160 122 Q150 140 128 132 Q110 146 90 134 Q66 146 40 122 Z" '
    'fill="{{pink}}" stroke="{{outline}}" stroke-width="5"/>'
    '<ellipse cx="100" cy="118" rx="20" ry="9" fill="{{sky_light}}" stroke="{{outline}}" stroke-width="5"/>'
    '<g stroke-width="5" stroke-linecap="round"><path d="M62 112 l8 -4" stroke="{{yellow}}"/>'
    '<path d="M134 106 l8 4" stroke="{{blue}}"/><path d="M80 100 l6 -6" stroke="{{green}}"/>'
    '<path d="M122 128 l8 2" stroke="{{white}}"/></g>',
    # a macaron
    '<ellipse cx="100" cy="140" rx="56" ry="20" fill="{{purple}}" stroke="{{outline}}" stroke-width="6"/>'
    '<rect x="50" y="114" width="100" height="18" rx="9" fill="{{cream}}" stroke="{{outline}}" stroke-width="5"/>'
    '<ellipse cx="100" cy="104" rx="56" ry="22" fill="{{purple}}" stroke="{{outline}}" stroke-width="6"/>'
    '<path d="M70 96 Q84 88 100 88" fill="none" stroke="{{white}}" stroke-width="6" stroke-linecap="round"/>',
    # a little cupcake
    '<path d="M64 104 H136 L126 160 H74 Z" fill="{{teal}}" stroke="{{outline}}" stroke-width="6" '
    'stroke-linejoin="round"/>'
    '<path d="M58 106 Q56 70 100 66 Q144 70 142 106 Q100 116 58 106 Z" fill="{{pink_light}}" stroke="{{outline}}" '
    'stroke-width="6"/><circle cx="100" cy="58" r="12" fill="{{red}}" stroke="{{outline}}" stroke-width="5"/>',
    # a swirl lollipop
    '<path d="M100 130 V164" stroke="{{outline}}" stroke-width="12" stroke-linecap="round"/>'
    '<path d="M100 130 V164" stroke="{{white}}" stroke-width="5" stroke-linecap="round"/>'
    '<circle cx="100" cy="86" r="48" fill="{{yellow}}" stroke="{{outline}}" stroke-width="6"/>'
    '<path d="M100 86 m-8 0 a8 8 0 1 1 16 0 a16 16 0 1 1 -32 0 a24 24 0 1 1 48 0 a32 32 0 1 1 -64 0" '
    'fill="none" stroke="{{red}}" stroke-width="7"/>',
    # a slice of strawberry cake
    '<path d="M40 150 L150 150 L150 104 L40 130 Z" fill="{{cream}}" stroke="{{outline}}" stroke-width="6" '
    'stroke-linejoin="round"/><path d="M40 130 L150 104 L150 116 L40 142 Z" fill="{{pink}}"/>'
    '<path d="M40 128 L150 102 Q140 86 120 90 L40 122 Z" fill="{{white}}" stroke="{{outline}}" stroke-width="5" '
    'stroke-linejoin="round"/><circle cx="130" cy="88" r="12" fill="{{red}}" stroke="{{outline}}" stroke-width="5"/>',
]


def item(category, n, size=None):
    """Item n (1 to 6) of a category at full size, or at `size`."""
    name = category_dir(category) + ("Small/" if size else "") + f"{n}.png"
    k = n - 1
    canvas = PLACES[category][1]
    if category == 0:
        # Small, only its bent top shows, large enough to read.
        return sized(FOLDER, name, ART / "straw.svg", canvas, size, (0, 0, 80, 150) if size else None,
                     stripe=STRAWS[k])
    if category == 1:
        template, colours = RIM_FRUITS[k]
        return sized(FOLDER, name, ART / f"{template}.svg", canvas, size, **colours)
    if category == 2:
        canopy, canopy_dark = UMBRELLAS[k]
        return sized(FOLDER, name, ART / "umbrella.svg", canvas, size, canopy=canopy, canopy_dark=canopy_dark)
    return sized(FOLDER, name, ART / "treat.svg", canvas, size, food=painted(TREATS[k]))


def grid_pictures():
    """Every picture the level loads by name for its grid, its glass and its glasses."""
    return [item(c, n, size) for c in range(4) for n in range(1, 7) for size in (THUMB, None)] + glass_pictures()
