"""dishwashingSoap.csb: level 9's three tools, each off screen until its turn: the soap hand
("soaphand", held by its bar of soap), the tea towel ("towal") and the sponge ("soap").

Each tool has four animations: it comes to its home ("soapHandCome", "TowalCome",
"sponageCome"), waggles there while it waits to be picked up (looped: "soapHandAni", "TowalAni",
"sponageAni"), gives a little pop when it is picked up ("soapHandEmpty", "TowalEmpty",
"sponageEmpty") and goes away ("soapHandRemove", "TowalOut", "Sponageremove"). The pops come
first in the file, before any key of a tool's position, so that playing one never moves a tool
that follows the finger."""
from dishwashing_art import SCREEN, SMOOTH, SOAP_HAND_HOME, SPONGE_HOME, TOWEL_HOME, art
from scenelib import Scene, node, sprite

TOOLS = (  # node, picture, anchor (the point under the finger), home, where it waits off screen
    ("soaphand", "soaphand", (0.34, 0.65), SOAP_HAND_HOME, (1090, -120)),
    ("towal", "towal", (0.5, 0.5), TOWEL_HOME, (TOWEL_HOME[0], -130)),
    ("soap", "sponge", (0.5, 0.5), SPONGE_HOME, (SPONGE_HOME[0], -130)),
)
ANIMATIONS = {  # come, wait, pop, go
    "soaphand": ("soapHandCome", "soapHandAni", "soapHandEmpty", "soapHandRemove"),
    "towal": ("TowalCome", "TowalAni", "TowalEmpty", "TowalOut"),
    "soap": ("sponageCome", "sponageAni", "sponageEmpty", "Sponageremove"),
}


def build():
    root = node("soapBg", *[sprite(name, art(picture), pos=away, anchor=anchor)
                            for name, picture, anchor, _, away in TOOLS], size=SCREEN)
    scene = Scene(root)
    t = scene.timeline
    for name, *_ in TOOLS:
        t.add(ANIMATIONS[name][2], pops, part=name)
    for name, _, _, home, away in TOOLS:
        come, wait, _, go = ANIMATIONS[name]
        t.add(come, comes, part=name, home=home, away=away)
        t.add(wait, waggles, part=name)
        t.add(go, goes, part=name, home=home, away=away)
    return scene


def pops(clip, part):
    clip.key(part, "scale", 0, 1.15, "sineOut")
    clip.key(part, "scale", 6, 1)
    clip.key(part, "rot", 0, 0)
    return 6


def comes(clip, part, home, away):
    clip.key(part, "pos", 0, away, "backOut")
    clip.key(part, "pos", 40, home)
    clip.key(part, "rot", 0, -25, "sineOut")
    clip.key(part, "rot", 40, 0)
    return 40


def waggles(clip, part):
    """Swells and rocks, like scrubbing on its own: pick me up."""
    clip.key(part, "scale", 0, 1, SMOOTH)
    clip.key(part, "scale", 30, 1.12, SMOOTH)
    clip.key(part, "scale", 60, 1)
    for frame, tilt in ((0, 0), (15, -8), (45, 8), (60, 0)):
        clip.key(part, "rot", frame, tilt, SMOOTH)
    return 60


def goes(clip, part, home, away):
    clip.key(part, "pos", 0, home, "sineIn")
    clip.key(part, "pos", 35, away)
    clip.key(part, "rot", 0, 0, "sineIn")
    clip.key(part, "rot", 35, -25)
    return 35
