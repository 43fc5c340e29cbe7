"""The more-apps panel over the main menu: the advertisement ("ad", closed by its "cross"), the
thumbnail strip in the lower left ("newImg" under its "NEW" frame "newAppImages"), the privacy
button in the lower right, clear of the menu's own buttons, and the privacy window ("modal" with
"cross", "link" and "btnOk"). Frame 0 holds the advertisement and the window below the screen
and the veil clear; the privacy button starts hidden and the game shows it."""
from scenelib import Scene, node, sprite
from scenelib.dialog import arrive, leave, shade

AD_HOME, AD_AWAY = (480, 330), (480, -300)
AD = (600, 400)
WINDOW_HOME, WINDOW_AWAY = (480, 320), (480, -260)
WINDOW = (520, 340)


def build():
    ad = sprite("ad", "promo/ad.png", pos=AD_HOME)
    ad.add(sprite("cross", "exit/no.png", pos=(AD[0] - 16, AD[1] - 16), scale=0.8))
    thumbnails = sprite("newImg", "promo/thumb.png", pos=(92, 104), scale=0.8)
    thumbnails.add(sprite("newAppImages", "promo/new_frame.png", pos=(75.9, 85.76)))
    window = node("modal",
                  sprite("bg", "promo/privacy_window.png", pos=(WINDOW[0] / 2, WINDOW[1] / 2)),
                  sprite("cross", "exit/no.png", pos=(WINDOW[0] - 20, WINDOW[1] - 22), scale=0.7),
                  # The game moves the link 6 to the right, onto the window's middle.
                  sprite("link", "promo/privacy_link.png", pos=(WINDOW[0] / 2 - 6, 160)),
                  sprite("btnOk", "exit/yes.png", pos=(WINDOW[0] / 2, 62), scale=0.9),
                  size=WINDOW, anchor=(0.5, 0.5), pos=WINDOW_HOME)
    root = node("mainAd", shade(), ad, thumbnails,
                sprite("privacyBtn", "promo/privacy.png", pos=(912, 48), scale=0.72, visible=False),
                window, size=(960, 640))
    scene = Scene(root)
    timeline = scene.timeline
    timeline.add("adIncoming", arrive, start=0, part="ad", away=AD_AWAY, home=AD_HOME, fades=True)
    timeline.add("adOutGoing", leave, part="ad", home=AD_HOME, away=AD_AWAY, fades=True)
    timeline.add("policyInComing", arrive, part="modal", away=WINDOW_AWAY, home=WINDOW_HOME)
    timeline.add("policyOutGoing", leave, part="modal", home=WINDOW_HOME, away=WINDOW_AWAY, length=20)
    return scene
