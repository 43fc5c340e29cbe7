"""The girl rig every room shares: a tree of bones whose display children are pictures drawn from
the SVG templates in tools/assets/scenes/girl/ in a look's hair and dress colours.

    MainBone (hips) ─ leftlegBone1 ─ leftleg, leftlegBone2 ─ leftshoes
                    ─ RightlegBone1 ─ rightleg, RightlegBone2 ─ Rightshoes
                    ─ DressDownBone ─ dressdown
                    ─ BodyBone (waist) ─ faceBone (neck) ─ hairBack (long hair), face, eyes, mouth,
                                       │                  HairBone ─ hair, leftTailBone ─ leftTail,
                                       │                             rightTailBone ─ rightTail (pigtails),
                                       │                             hairBone1 ─ hair1, hair2, hair3 (hidden)
                                       ─ upperDressBone ─ upperDress
                                       ─ leftArmBone ─ leftArm, leftForearmBone ─ leftForearm
                                       ─ rightArmBone ─ rightArm, rightForearmBone ─ rightForearm

"left" is the viewer's left. The rig stands on the middle of its root's bottom edge."""
from dataclasses import dataclass
from pathlib import Path

from .nodes import Picture, bone, node, sprite

TEMPLATES = Path(__file__).resolve().parents[1] / "girl"
FOLDER = "Armatures"  # a search folder: the pictures are found as "girls/..."
SIZE = (220, 300)
STYLES = ("pigtails", "long")


@dataclass(frozen=True)
class Look:
    name: str  # the folder of her own pictures, "girls/<name>/"
    hair: str  # palette names
    hair_dark: str
    dress: str
    dress_dark: str
    style: str  # one of STYLES

    def params(self):
        return (("hair", self.hair), ("hair_dark", self.hair_dark), ("dress", self.dress),
                ("dress_dark", self.dress_dark))


GIRL1 = Look("girl1", hair="brown", hair_dark="brown_dark", dress="pink", dress_dark="pink_dark", style="pigtails")
GIRL2 = Look("girl2", hair="yellow", hair_dark="orange", dress="teal", dress_dark="teal_dark", style="long")


def picture(part, look=None):
    """The picture of a part. Parts drawn in a look's colours need the look; the others (face, eyes,
    mouths, forearms, legs) are the same for every girl."""
    template = TEMPLATES / f"{part}_{look.style}.svg" if look else None
    if not (template and template.is_file()):
        template = TEMPLATES / f"{part}.svg"
    if not template.is_file():
        raise KeyError(f"no girl picture {part}")
    text = template.read_text()
    if any("{{" + name + "}}" in text for name, _ in Look.params(GIRL1)):
        if look is None:
            raise KeyError(f"the girl picture {part} needs a look")
        return Picture(FOLDER, f"girls/{look.name}/{part}.png", template, look.params())
    return Picture(FOLDER, f"girls/{part}.png", template)


def girl_rig(look, name="girl"):
    """A new rig in that look. Builders may add to it (a hair clip on "HairBone") before writing it."""
    if look.style not in STYLES:
        raise ValueError(f"{look.name}: unknown hair style {look.style}")
    def own(part):
        return picture(part, look)
    mirrored = (-1, 1)
    return node(name, bone("MainBone",
        bone("leftlegBone1",
             sprite("leftleg", own("leg"), anchor=(0.5, 0.96)),
             bone("leftlegBone2", sprite("leftshoes", own("shoe"), anchor=(0.5, 0.8)), pos=(0, -80)),
             pos=(-17, 8), z=-1),
        bone("RightlegBone1",
             sprite("rightleg", own("leg"), anchor=(0.5, 0.96)),
             bone("RightlegBone2", sprite("Rightshoes", own("shoe"), anchor=(0.5, 0.8)), pos=(0, -80)),
             pos=(17, 8), z=-1),
        bone("DressDownBone", sprite("dressdown", own("dressdown"), anchor=(0.5, 0.95)), pos=(0, 16)),
        bone("BodyBone",
             head(look),
             bone("upperDressBone", sprite("upperDress", own("upperDress"), anchor=(0.5, 0.03))),
             arm("left", own, pos=(-34, 54), rot=14),
             arm("right", own, pos=(34, 54), rot=-14, scale=mirrored),
             pos=(0, 10), z=1),
        pos=(SIZE[0] / 2, 96)), size=SIZE, anchor=(0.5, 0))


def head(look):
    """The neck joint with everything above it; behind the bodice so that long hair falls behind it."""
    centre = (0, 62)
    hair = bone("HairBone", sprite("hair", picture("hair", look)), pos=centre, z=1)
    if look.style == "pigtails":
        hair.add(bone("leftTailBone", sprite("leftTail", picture("tail", look), anchor=(0.72, 0.85)), pos=(-58, 22)),
                 bone("rightTailBone", sprite("rightTail", picture("tail", look), anchor=(0.72, 0.85), scale=(-1, 1)),
                      pos=(58, 22)))
    # Untidy tufts for a room to show and comb away.
    tufts = (((-30, 50), -30), ((0, 58), 0), ((30, 50), 30))
    hair.add(bone("hairBone1", *[sprite(f"hair{i}", picture("strand", look), anchor=(0.5, 0.1), pos=pos, rot=rot,
                                        visible=False)
                                 for i, (pos, rot) in enumerate(tufts, 1)]))
    face = bone("faceBone", pos=(0, 62), z=-1)
    if look.style == "long":
        face.add(sprite("hairBack", picture("hairBack", look), anchor=(0.5, 0.625), pos=centre, z=-1))
    return face.add(sprite("face", picture("face"), pos=centre),
                    sprite("eyes", picture("eyes"), pos=(0, 46)),
                    sprite("mouth", picture("mouth"), pos=(0, 22)),
                    hair)


def arm(side, own, **placement):
    """Shoulder, upper arm with its sleeve, elbow and forearm with the hand; the right arm is the
    left one mirrored."""
    return bone(f"{side}ArmBone",
                sprite(f"{side}Arm", own("arm"), anchor=(0.5, 0.75)),
                # Behind the upper arm, whose rounded end then hides the joint.
                bone(f"{side}ForearmBone", sprite(f"{side}Forearm", picture("forearm"), anchor=(0.5, 0.92)),
                     pos=(0, -28), z=-1),
                z=2, **placement)
