"""party_tv.csb: the TV on the cabinet; "tvAni" (looped) plays a cartoon, a smiling star
bouncing over the hills under a rainbow."""
from scenelib import Scene, node, sprite

SIZE = (240, 180)


def build():
    root = node("tv",
                sprite("tvBody", "party/tv.png", pos=(120, 90)),
                sprite("screen", "party/tvScreen.png", pos=(120, 102)),
                sprite("star", "party/tvStar.png", pos=(50, 80)),
                size=SIZE, anchor=(0.5, 0.5))
    scene = Scene(root)
    scene.timeline.add("tvAni", cartoon, start=0)
    return scene


def cartoon(clip):
    """The star hops across the screen and back, turning as it goes; the picture glows brighter
    at each landing."""
    hops = [(0, (0, 0)), (15, (35, 30), "sineOut"), (30, (70, 0), "sineIn"), (45, (105, 30), "sineOut"),
            (60, (140, 0), "sineIn"), (75, (105, 30), "sineOut"), (90, (70, 0), "sineIn"),
            (105, (35, 30), "sineOut"), (120, (0, 0), "sineIn")]
    clip.keys("star", "pos", hops)
    clip.keys("star", "rot", [(0, 0), (60, 360), (120, 0)])
    clip.key("screen", "color", 0, [255, 255, 255])
    for landing in (30, 60, 90):
        clip.key("screen", "color", landing - 8, [255, 255, 255])
        clip.key("screen", "color", landing, [255, 240, 200])
    clip.key("screen", "color", 120, [255, 255, 255])
    return 120
