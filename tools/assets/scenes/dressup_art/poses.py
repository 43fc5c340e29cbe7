"""How the dress-up girl shows off what she has just put on, one snippet per kind of piece (for the
rig of scenelib.girl). Each writes its keys into a clip and returns its length in frames; each
begins and ends at rest, so breathing may follow it at once."""
from scenelib.girl import picture
from scenelib.moves import ARMS, SMOOTH


def pleased_face(clip, start, end):
    """Laughing eyes and mouth from start to end, the resting face around them."""
    for part, happy in (("eyes", "eyes_happy"), ("mouth", "mouth_open")):
        clip.key(part, "picture", 0, picture(part))
        clip.key(part, "picture", start, picture(happy))
        clip.key(part, "picture", end, picture(part))


def arm(clip, side, upper, fore):
    """One arm through (frame, degrees) poses of the upper arm and the forearm, turned out and up
    by positive degrees on either side."""
    outwards = dict(ARMS)[side]
    clip.keys(f"{side}ArmBone", "rot", [(f, a * outwards) for f, a in upper], SMOOTH)
    clip.keys(f"{side}ForearmBone", "rot", fore, SMOOTH)


def hop(clip, at, height=14, length=24):
    clip.keys("MainBone", "pos", [(at, (0, 0)), (at + length // 2, (0, height), "sineOut"),
                                  (at + length, (0, 0), "sineIn")])


def admire_earrings(clip):
    """Both hands go up beside her ears and she tilts her head from side to side to show the earrings."""
    pleased_face(clip, 8, 100)
    for side, _ in ARMS:
        arm(clip, side, [(0, 0), (18, 150), (96, 150), (112, 0)], [(0, 0), (18, -95), (96, -95), (112, 0)])
    clip.keys("faceBone", "rot", [(0, 0), (24, -9), (44, 9), (64, -9), (84, 9), (104, 0)], SMOOTH)
    return 112


def twirl(clip):
    """She spins round once, arms out and the skirt flaring, and lands with a hop."""
    pleased_face(clip, 6, 104)
    spin = [(0, 1), (10, 1), (24, (0.08, 1)), (38, (-1, 1)), (52, (0.08, 1)), (66, 1)]
    clip.keys("MainBone", "scale", spin, SMOOTH)
    clip.keys("DressDownBone", "scale", [(0, 1), (10, 1), (30, (1.22, 0.9)), (58, (1.22, 0.9)), (74, 1)], SMOOTH)
    for side, _ in ARMS:
        arm(clip, side, [(0, 0), (12, 70), (66, 70), (84, 110), (100, 110), (112, 0)],
            [(0, 0), (12, 10), (66, 10), (84, 25), (92, -10), (100, 25), (112, 0)])
    hop(clip, 70, 18, 28)
    return 112


def touch_hair_clip(clip):
    """Her right hand (the viewer's right) goes up by her face, she leans her head towards the clip
    and hops; the other hand waves."""
    pleased_face(clip, 8, 100)
    arm(clip, "right", [(0, 0), (18, 165), (92, 165), (110, 0)], [(0, 0), (18, -70), (40, -80), (60, -70),
                                                                  (92, -70), (110, 0)])
    arm(clip, "left", [(0, 0), (20, 100), (90, 100), (110, 0)],
        [(0, 0)] + [(20 + 14 * i, 25 if i % 2 else -10) for i in range(6)] + [(110, 0)])
    clip.keys("faceBone", "rot", [(0, 0), (20, 10), (90, 10), (108, 0)], SMOOTH)
    hop(clip, 40, 10, 22)
    return 112


def hold_necklace(clip):
    """Both hands come to her chest, by the pendant, and she sways happily."""
    pleased_face(clip, 8, 104)
    for side, _ in ARMS:
        arm(clip, side, [(0, 0), (18, -45), (94, -45), (112, 0)], [(0, 0), (18, -105), (94, -105), (112, 0)])
    clip.keys("BodyBone", "rot", [(0, 0), (26, -5), (50, 5), (74, -5), (96, 0)], SMOOTH)
    clip.keys("faceBone", "rot", [(0, 0), (26, -6), (50, 6), (74, -6), (96, 0)], SMOOTH)
    return 112


def tap_dance(clip):
    """A little dance on her new shoes: each foot kicks out and taps in turn, arms out for balance."""
    pleased_face(clip, 8, 112)
    for leg, out in (("leftlegBone1", 1), ("RightlegBone1", -1)):
        start = 14 if out > 0 else 44
        kicks = [(0, 0), (start, 0), (start + 10, 28 * out), (start + 20, 0)]
        again = start + 60
        kicks += [(again, 0), (again + 10, 28 * out), (again + 20, 0)]
        clip.keys(leg, "rot", kicks, SMOOTH)
    for side, _ in ARMS:
        arm(clip, side, [(0, 0), (12, 60), (104, 60), (120, 0)], [(0, 0), (12, 20), (104, 20), (120, 0)])
    clip.keys("BodyBone", "rot", [(0, 0), (24, 4), (54, -4), (84, 4), (114, -4), (120, 0)], SMOOTH)
    return 120
