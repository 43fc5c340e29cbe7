"""The publisher's animated logo on the splash: Orli the mascot drops in and bounces, the letters of
"Orlaby" pop up one by one with the jingle's notes (it starts 1 s into "timeLineSN"), Orli jumps
for joy, lands on the final chord and waves while twinkles come out. Frame 0 shows only the sky;
the file as it loads shows the finished logo."""
from scenelib import Scene, node, sprite
from scenelib.moves import blink

SCREEN = (960, 640)
ART = "orlaby/"
# Letters of the wordmark picture: name, first column, width (see the picture's source).
LETTERS = (("O", 13, 126), ("r", 139, 82), ("l", 221, 60), ("a", 281, 110), ("b", 391, 110), ("y", 501, 106))
WORDMARK = (620, 190)
FEET = (480, 322)  # where Orli stands
BUBBLES = (((90, 540), 1.6, "white"), ((210, 430), 0.8, "sky"), ((130, 170), 1.2, "pink_light"),
           ((300, 80), 0.6, "white"), ((860, 560), 1.1, "pink_light"), ((760, 470), 0.7, "white"),
           ((880, 200), 1.7, "sky"), ((690, 70), 0.9, "white"), ((40, 320), 0.7, "sky_light"))
STARS = (((335, 450), 0.9), ((625, 490), 1.1), ((380, 548), 0.7), ((640, 400), 0.8), ((150, 330), 0.8),
         ((810, 320), 0.9))
LENGTH = 162  # 2.7 s
LETTER_POP = 60  # the jingle's first note
LETTER_STEP = 8  # its notes come every 8 frames
LANDING = 132  # its final chord
SMOOTH = "sineInOut"


def build():
    letters = [sprite(name, ART + "wordmark.png", rect=(left, 0, width, WORDMARK[1]),
                      pos=(left + width / 2 - WORDMARK[0] / 2, 0))
               for name, left, width in LETTERS]
    root = node("splashLandOrlaby",
                sprite("background", ART + "bg.png", pos=(SCREEN[0] / 2, SCREEN[1] / 2), scale=(60, 4)),
                node("bubbles", *[sprite(f"bubble{i}", ART + "bubble.png", pos=pos, scale=scale, color=tint,
                                         opacity=170)
                                  for i, (pos, scale, tint) in enumerate(BUBBLES, 1)]),
                sprite("glow", ART + "glow.png", pos=(480, 330), scale=4.6),
                sprite("mascotShadow", ART + "shadow.png", pos=(FEET[0], FEET[1] + 2)),
                # Drawn over the podium's confetti, which bursts up behind Orli rather than across her face.
                node("mascot",
                     sprite("mascotSprout", ART + "mascot_sprout.png", anchor=(0.5, 0.04), pos=(0, 148), z=-1),
                     sprite("mascotBody", ART + "mascot_body.png", anchor=(0.5, 0.01)),
                     sprite("mascotEyes", ART + "mascot_eyes.png", pos=(0, 94)),
                     sprite("mascotArmLeft", ART + "mascot_arm.png", anchor=(0.82, 0.5), pos=(-72, 62), rot=-20),
                     sprite("mascotArmRight", ART + "mascot_arm.png", anchor=(0.82, 0.5), pos=(72, 62), rot=20,
                            scale=(-1, 1)),
                     pos=FEET, gz=1),
                node("wordmark", *letters, pos=(480, 196)),
                node("twinkles", *[sprite(f"star{i}", ART + "star.png", pos=pos, scale=scale)
                                   for i, (pos, scale) in enumerate(STARS, 1)]),
                size=SCREEN)
    scene = Scene(root)
    scene.timeline.add("timeLineSN", logo, start=0)
    return scene


def logo(clip):
    for i in range(1, len(BUBBLES) + 1):
        clip.keys(f"bubble{i}", "pos", [(0, (0, 0)), (LENGTH, (0, 14 if i % 2 else -10))], SMOOTH)
    clip.keys("glow", "scale", [(0, 0), (28, 0), (70, 1, "sineOut")])
    mascot_arrives(clip)
    for i, (name, _, _) in enumerate(LETTERS):
        letter_pops(clip.later(LETTER_POP + LETTER_STEP * i), name, tilt=8 if i % 2 else -8)
        letter_hops(clip.later(LANDING + 3 * i), name)
    mascot_jumps(clip.later(100))
    for i in range(1, len(STARS) + 1):
        clip.keys(f"star{i}", "scale", [(0, 0), (LANDING + 4 * i, 0), (LANDING + 4 * i + 8, 1.3, "backOut"),
                                        (LANDING + 4 * i + 14, 1)])
        clip.keys(f"star{i}", "rot", [(0, -90), (LANDING + 4 * i, -90), (LANDING + 4 * i + 14, 0, "sineOut")])
    return LENGTH


def mascot_arrives(clip):
    """From above the screen: falls, squashes on landing, bounces once and settles."""
    clip.keys("mascot", "pos", [(0, (0, 560)), (8, (0, 560), "cubicIn"), (30, (0, 0), "sineOut"),
                                (40, (0, 70), "sineIn"), (50, (0, 0))])
    clip.keys("mascot", "scale", [(0, 1), (8, 1), (28, (0.88, 1.14)), (31, (1.26, 0.76), "sineOut"),
                                  (38, (0.92, 1.08)), (46, 1), (49, (0.95, 1.05)), (51, (1.12, 0.88), "sineOut"),
                                  (57, (0.97, 1.03)), (62, 1)], SMOOTH)
    clip.keys("mascotShadow", "scale", [(0, 0), (8, 0.2, "cubicIn"), (30, 1, "sineOut"), (40, 0.7, "sineIn"),
                                        (50, 1)])
    sprout_wiggle(clip.later(30))
    blink(clip.later(70), eyes="mascotEyes")


def mascot_jumps(clip):
    """For joy, with its arms up; lands on the final chord and waves."""
    up, top, down = 8, 20, LANDING - 100
    clip.keys("mascot", "pos", [(0, (0, 0)), (up, (0, 0), "sineOut"), (top, (0, 96), "sineIn"), (down, (0, 0))])
    clip.keys("mascot", "scale", [(0, 1), (up, (1.16, 0.84)), (up + 4, (0.9, 1.12)), (top, 1), (down - 2, (0.92, 1.1)),
                                  (down + 1, (1.22, 0.8), "sineOut"), (down + 8, (0.95, 1.05)), (down + 16, 1)],
              SMOOTH)
    clip.keys("mascotShadow", "scale", [(0, 1), (up, 1, "sineOut"), (top, 0.6, "sineIn"), (down, 1)])
    for arm, up_turn in (("mascotArmLeft", 50), ("mascotArmRight", -50)):
        clip.keys(arm, "rot", [(0, 0), (up + 4, up_turn), (down + 4, up_turn), (down + 12, up_turn * 0.3),
                               (down + 20, up_turn), (down + 28, up_turn * 0.3), (down + 36, up_turn),
                               (LENGTH - 100, 0)], SMOOTH)
    sprout_wiggle(clip.later(down))
    blink(clip.later(down + 18), eyes="mascotEyes")


def sprout_wiggle(clip):
    clip.keys("mascotSprout", "rot", [(0, 0), (4, -18), (10, 14), (16, -8), (22, 6), (28, -3), (34, 0)], SMOOTH)


def letter_pops(clip, name, tilt):
    """From nothing to a bit too big, back a little and settled, jumping up as it grows."""
    clip.keys(name, "scale", [(0, 0), (7, 1.25, "sineOut"), (13, 0.9), (18, 1)], SMOOTH)
    clip.keys(name, "pos", [(0, (0, -40)), (7, (0, 14), "sineOut"), (13, (0, 0), "sineIn")])
    clip.keys(name, "rot", [(0, tilt * 2), (13, -tilt / 2), (18, 0)], SMOOTH)


def letter_hops(clip, name):
    """A small hop as Orli lands, passing along the word."""
    clip.keys(name, "pos", [(0, (0, 0)), (5, (0, 14), "sineOut"), (11, (0, 0), "sineIn")])
