"""Animation snippets for the girl rig (scenelib.girl): each writes its keys into a clip and
returns its length in frames (60 a second). Add one to a file under the name a screen plays:

    scene.timeline.add("breathing", breathing)
    scene.timeline.add("ani5", joy)

Every snippet starts and ends in the rest pose and puts the face back to its resting pictures as
it begins, so a screen may switch between them at any time."""
from .girl import picture

SMOOTH = "sineInOut"
ARMS = (("left", 1), ("right", -1))  # side, the sign that turns its arm outwards and up
TAILS = (("leftTailBone", 1), ("rightTailBone", -1))


def resting_face(clip, frame=0):
    clip.key("eyes", "picture", frame, picture("eyes"))
    clip.key("mouth", "picture", frame, picture("mouth"))


def blink(clip, eyes="eyes"):
    """Eyes shut and open again, quickly."""
    clip.keys(eyes, "scale", [(0, 1), (3, (1, 0.1)), (5, (1, 0.1)), (8, 1)])
    return 8


def breathing(clip, length=90):
    """Idle loop: the chest swells, head and shoulders rise with it and sway a little; one blink."""
    half = length // 2
    resting_face(clip)
    clip.keys("upperDressBone", "scale", [(0, 1), (half, (1.02, 1.045)), (length, 1)], SMOOTH)
    clip.keys("faceBone", "pos", [(0, (0, 0)), (half, (0, 3)), (length, (0, 0))], SMOOTH)
    clip.keys("faceBone", "rot", [(0, 0), (half // 2, -2), (half + half // 2, 2), (length, 0)], SMOOTH)
    for side, outwards in ARMS:
        clip.keys(f"{side}ArmBone", "pos", [(0, (0, 0)), (half, (0, 2.5)), (length, (0, 0))], SMOOTH)
        clip.keys(f"{side}ArmBone", "rot", [(0, 0), (half, 3 * outwards), (length, 0)], SMOOTH)
    for tail, outwards in TAILS:
        if clip.has(tail):
            clip.keys(tail, "rot", [(0, 0), (half, 4 * outwards), (length, 0)], SMOOTH)
    if clip.has("hairBack"):
        clip.keys("hairBack", "scale", [(0, 1), (half, (1.02, 1)), (length, 1)], SMOOTH)
    blink(clip.later(length * 2 // 3))
    return length


def joy(clip):
    """Arms thrown up and waving, two happy hops with laughing eyes and mouth."""
    clip.key("eyes", "picture", 0, picture("eyes"))
    clip.key("eyes", "picture", 6, picture("eyes_happy"))
    clip.key("eyes", "picture", 82, picture("eyes"))
    clip.key("mouth", "picture", 0, picture("mouth"))
    clip.key("mouth", "picture", 6, picture("mouth_open"))
    clip.key("mouth", "picture", 82, picture("mouth"))
    hops = [(0, (0, 0)), (8, (0, -6), "sineOut"), (22, (0, 26), "sineOut"), (34, (0, 0), "sineIn"),
            (38, (0, -4), "sineOut"), (50, (0, 18), "sineOut"), (60, (0, 0), "sineIn"), (64, (0, -3)),
            (70, (0, 0))]
    clip.keys("MainBone", "pos", hops, "sineOut")
    clip.keys("upperDressBone", "scale", [(0, 1), (8, (1.06, 0.94)), (16, (0.97, 1.04)), (34, 1),
                                          (38, (1.05, 0.95)), (46, 1), (60, 1), (64, (1.04, 0.96)), (70, 1)], SMOOTH)
    clip.keys("faceBone", "rot", [(0, 0), (14, -6), (30, 6), (46, -6), (62, 4), (76, 0)], SMOOTH)
    # Arms up and out beside the head, the hands waving.
    for side, outwards in ARMS:
        clip.keys(f"{side}ArmBone", "rot", [(0, 0), (12, 110 * outwards, "backOut"), (74, 110 * outwards),
                                            (92, 0)], SMOOTH)
        wave = [(0, 0)] + [(12 + 10 * i, (25 if i % 2 else -10)) for i in range(7)] + [(92, 0)]
        clip.keys(f"{side}ForearmBone", "rot", wave, SMOOTH)
    for tail, outwards in TAILS:
        if clip.has(tail):
            clip.keys(tail, "rot", [(0, 0), (22, -18 * outwards), (34, 14 * outwards), (50, -12 * outwards),
                                    (60, 10 * outwards), (80, 0)], SMOOTH)
    return 96


def eating(clip, hand="right"):
    """The hand comes up to the mouth, three bites chewed with little nods, then a happy face."""
    outwards = dict(ARMS)[hand]
    resting_face(clip)
    # The arm folds across the body, the forearm points up: the hand is at the chin.
    clip.keys(f"{hand}ArmBone", "rot", [(0, 0), (16, -74 * outwards), (62, -74 * outwards), (78, 0)], SMOOTH)
    clip.keys(f"{hand}ForearmBone", "rot", [(0, 0), (16, -120), (62, -120), (78, 0)], SMOOTH)
    for bite in range(3):
        at = 16 + 14 * bite
        clip.key("mouth", "picture", at, picture("mouth_chew"))
        clip.key("mouth", "picture", at + 6, picture("mouth"))
    clip.keys("faceBone", "rot", [(0, 0), (16, 3 * outwards), (23, 0), (30, 3 * outwards), (37, 0),
                                  (44, 3 * outwards), (51, 0)], SMOOTH)
    clip.keys("faceBone", "pos", [(0, (0, 0)), (16, (0, -3)), (23, (0, 0)), (30, (0, -3)), (37, (0, 0)),
                                  (44, (0, -3)), (51, (0, 0))], SMOOTH)
    clip.key("eyes", "picture", 66, picture("eyes_happy"))
    clip.key("eyes", "picture", 100, picture("eyes"))
    clip.keys("upperDressBone", "scale", [(0, 1), (72, 1), (84, (1.03, 1.05)), (100, 1)], SMOOTH)
    return 104
