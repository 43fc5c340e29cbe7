#!/usr/bin/env python3
"""Builds the game's particle files and their pictures.

The recipes below become XML property lists in assets/misc/particles/ (keys documented in
docs/particle-format.md); the SVGs in tools/assets/pictures/particles/ become PNGs beside them.
Colours are palette names from tools/assets/palette.json. Needs Python 3 and rsvg-convert.
"""
import json
import pathlib
import subprocess
import sys
from xml.sax.saxutils import escape

ROOT = pathlib.Path(__file__).resolve().parents[3]
PALETTE = json.loads((ROOT / "tools/assets/palette.json").read_text())
SVG_DIR = ROOT / "tools/assets/pictures/particles"
OUT_DIR = ROOT / "assets/misc/particles"
PICTURE_SIDE = 64


def colour(prefix, name, spread=0.0, alpha=1.0, alpha_spread=0.0):
    """The four channel keys (and variances) of a palette colour, e.g. startColorRed."""
    hex_digits = PALETTE[name].lstrip("#")
    channels = [int(hex_digits[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [alpha]
    spreads = [spread] * 3 + [alpha_spread]
    keys = {}
    for channel, value, variance in zip(("Red", "Green", "Blue", "Alpha"), channels, spreads):
        keys[prefix + channel] = round(value, 3)
        if variance:
            keys[prefix + channel + "Variance"] = variance
    return keys


def fade(name, spread=0.0, alpha=1.0):
    """Born in a palette colour (each particle strays by spread), then fading out in it."""
    return {**colour("startColor", name, spread, alpha), "endColorAlpha": 0.0}


# Everywhere: all directions of a full turn.
ALL_AROUND = {"angle": 90.0, "angleVariance": 180.0}

RECIPES = {
    # Music notes drifting up from the sound button while the music plays. They are born on a
    # ring round the button's upper side and float outwards, so the speaker stays readable.
    "tinySound": {
        "emitterMode": "radius", "maxParticles": 14, "emissionRate": 4.0, "duration": -1.0,
        "life": 2.0, "lifeVariance": 0.5, "angle": 80.0, "angleVariance": 30.0,
        "startRadius": 46.0, "startRadiusVariance": 4.0, "endRadius": 84.0, "endRadiusVariance": 8.0,
        "rotatePerSecond": -6.0, "rotatePerSecondVariance": 4.0,
        "startSize": 24.0, "startSizeVariance": 4.0, "endSize": 18.0,
        **fade("purple", spread=0.2),
        "startSpin": -15.0, "startSpinVariance": 15.0, "endSpin": 15.0, "endSpinVariance": 15.0,
        "texture": "particles/note.png", "blendAdditive": False, "positionType": "relative",
    },
    # Golden twinkles left behind by the finger. Normal blending throughout: the game's rooms are
    # bright, and added light would wash out to white on them.
    "tinyExp": {
        "emitterMode": "gravity", "maxParticles": 50, "emissionRate": 60.0, "duration": -1.0,
        "life": 0.5, "lifeVariance": 0.15, **ALL_AROUND, "speed": 50.0, "speedVariance": 25.0,
        "gravityY": -80.0, "startSize": 24.0, "startSizeVariance": 6.0, "endSize": 6.0,
        **fade("yellow_dark", spread=0.1),
        "startSpin": 0.0, "startSpinVariance": 90.0, "endSpin": 0.0, "endSpinVariance": 90.0,
        "texture": "particles/sparkle.png", "blendAdditive": False, "positionType": "free",
    },
    # The reward: a burst of stars that fall away.
    "explosion": {
        "emitterMode": "gravity", "maxParticles": 100, "emissionRate": 1000.0, "duration": 0.1,
        "life": 1.1, "lifeVariance": 0.3, **ALL_AROUND, "speed": 280.0, "speedVariance": 150.0,
        "gravityY": -300.0, "startSize": 34.0, "startSizeVariance": 8.0,
        "endSize": 14.0, "endSizeVariance": 4.0,
        **fade("yellow", spread=0.12),
        "startSpin": 0.0, "startSpinVariance": 180.0, "endSpin": 360.0, "endSpinVariance": 180.0,
        "texture": "particles/star.png", "blendAdditive": False, "positionType": "free",
    },
    # Soft sea-green bubbles under the finger, floating up.
    "moveParticle": {
        "emitterMode": "gravity", "maxParticles": 80, "emissionRate": 70.0, "duration": -1.0,
        "life": 0.8, "lifeVariance": 0.25, **ALL_AROUND, "speed": 25.0, "speedVariance": 15.0,
        "gravityY": 40.0, "startSize": 28.0, "startSizeVariance": 8.0,
        "endSize": 6.0, "endSizeVariance": 2.0,
        **fade("teal", spread=0.25, alpha=0.9),
        "texture": "particles/dot.png", "blendAdditive": False, "positionType": "free",
    },
    # A swirl of stars that spreads out, slows down and turns.
    "endScene": {
        "emitterMode": "gravity", "maxParticles": 120, "emissionRate": 800.0, "duration": 0.15,
        "life": 1.4, "lifeVariance": 0.4, **ALL_AROUND, "speed": 220.0, "speedVariance": 110.0,
        "radialAcceleration": -120.0, "radialAccelerationVariance": 30.0,
        "tangentialAcceleration": 60.0, "tangentialAccelerationVariance": 40.0,
        "startSize": 30.0, "startSizeVariance": 8.0, "endSize": 12.0,
        **fade("pink", spread=0.2),
        "startSpin": 0.0, "startSpinVariance": 90.0, "endSpin": 270.0, "endSpinVariance": 90.0,
        "texture": "particles/star.png", "blendAdditive": False, "positionType": "free",
    },
    # Pink twinkles trailing a decoration as it flies to its place.
    "dressExp": {
        "emitterMode": "gravity", "maxParticles": 60, "emissionRate": 70.0, "duration": -1.0,
        "life": 0.6, "lifeVariance": 0.2, **ALL_AROUND, "speed": 20.0, "speedVariance": 10.0,
        "gravityY": -30.0, "startSize": 26.0, "startSizeVariance": 6.0, "endSize": 4.0,
        **fade("pink", spread=0.15),
        "startSpin": 0.0, "startSpinVariance": 45.0, "endSpin": 90.0, "endSpinVariance": 45.0,
        "texture": "particles/sparkle.png", "blendAdditive": False, "positionType": "free",
    },
    # Hearts rising from the finger on the main menu.
    "playHeart": {
        "emitterMode": "gravity", "maxParticles": 40, "emissionRate": 24.0, "duration": -1.0,
        "life": 1.1, "lifeVariance": 0.3, "angle": 90.0, "angleVariance": 30.0,
        "speed": 70.0, "speedVariance": 20.0, "gravityY": 30.0,
        "positionVarianceX": 6.0, "positionVarianceY": 6.0,
        "startSize": 30.0, "startSizeVariance": 8.0, "endSize": 16.0, "endSizeVariance": 4.0,
        **fade("pink", spread=0.12),
        "startSpin": 0.0, "startSpinVariance": 20.0, "endSpin": 0.0, "endSpinVariance": 30.0,
        "texture": "particles/heart.png", "blendAdditive": False, "positionType": "free",
    },
    # The level-complete popup's reward: a puff of hearts that spring out and drift down.
    "heartBurst": {
        "emitterMode": "gravity", "maxParticles": 36, "emissionRate": 360.0, "duration": 0.1,
        "life": 1.2, "lifeVariance": 0.3, **ALL_AROUND, "speed": 230.0, "speedVariance": 90.0,
        "gravityY": -220.0, "positionVarianceX": 10.0, "positionVarianceY": 10.0,
        "startSize": 40.0, "startSizeVariance": 10.0, "endSize": 20.0, "endSizeVariance": 6.0,
        **fade("pink", spread=0.15),
        "startSpin": 0.0, "startSpinVariance": 30.0, "endSpin": 0.0, "endSpinVariance": 60.0,
        "texture": "particles/heart.png", "blendAdditive": False, "positionType": "free",
    },
    # A ring of twinkles that opens and turns around the tapped spot.
    "click_1": {
        "emitterMode": "radius", "maxParticles": 24, "emissionRate": 480.0, "duration": 0.05,
        "life": 0.55, "lifeVariance": 0.1, "angle": 0.0, "angleVariance": 180.0,
        "startRadius": 4.0, "endRadius": 80.0, "endRadiusVariance": 12.0,
        "rotatePerSecond": 140.0, "rotatePerSecondVariance": 40.0,
        "startSize": 24.0, "startSizeVariance": 6.0, "endSize": 4.0,
        **fade("orange", spread=0.15),
        "texture": "particles/sparkle.png", "blendAdditive": False, "positionType": "relative",
    },
    # The level selection's pointer: golden stars circling the button of the level to play next.
    "indicator": {
        "emitterMode": "radius", "maxParticles": 50, "emissionRate": 34.0, "duration": -1.0,
        "life": 1.4, "lifeVariance": 0.2, "angle": 90.0, "angleVariance": 180.0,
        "startRadius": 60.0, "startRadiusVariance": 3.0, "endRadius": 52.0,
        "rotatePerSecond": 110.0, "rotatePerSecondVariance": 10.0,
        "startSize": 34.0, "startSizeVariance": 6.0, "endSize": 14.0,
        **fade("yellow", spread=0.08),
        "startSpin": 0.0, "startSpinVariance": 90.0, "endSpin": 180.0, "endSpinVariance": 90.0,
        "texture": "particles/star.png", "blendAdditive": False, "positionType": "relative",
    },
    # Grey dust puffed up by a scrubbing brush, drifting and thinning out.
    "dustPuff": {
        "emitterMode": "gravity", "maxParticles": 40, "emissionRate": 26.0, "duration": -1.0,
        "life": 0.9, "lifeVariance": 0.3, "angle": 90.0, "angleVariance": 70.0,
        "speed": 45.0, "speedVariance": 20.0, "gravityY": 20.0,
        "positionVarianceX": 50.0, "positionVarianceY": 14.0,
        "startSize": 34.0, "startSizeVariance": 10.0, "endSize": 60.0, "endSizeVariance": 10.0,
        **fade("grey_dark", spread=0.08, alpha=0.85),
        "texture": "particles/dot.png", "blendAdditive": False, "positionType": "free",
    },
    # Soap bubbles rising from a brush or a sponge as it scrubs.
    "soapBubbles": {
        "emitterMode": "gravity", "maxParticles": 40, "emissionRate": 22.0, "duration": -1.0,
        "life": 1.3, "lifeVariance": 0.4, "angle": 90.0, "angleVariance": 50.0,
        "speed": 50.0, "speedVariance": 20.0, "gravityY": 25.0,
        "positionVarianceX": 40.0, "positionVarianceY": 20.0,
        "startSize": 30.0, "startSizeVariance": 10.0, "endSize": 44.0, "endSizeVariance": 10.0,
        # Blue rims show on the pale glass as well as on the floor; they pale as they rise.
        **colour("startColor", "blue", 0.08), **colour("endColor", "sky"), "endColorAlpha": 0.0,
        "texture": "particles/bubble.png", "blendAdditive": False, "positionType": "free",
    },
    # Party confetti thrown up over the podium, tumbling down.
    "onPodium": {
        "emitterMode": "gravity", "maxParticles": 180, "emissionRate": 520.0, "duration": 0.35,
        "life": 2.2, "lifeVariance": 0.5, "angle": 90.0, "angleVariance": 35.0,
        "speed": 420.0, "speedVariance": 90.0, "gravityY": -380.0,
        "tangentialAccelerationVariance": 40.0,
        "positionVarianceX": 40.0, "positionVarianceY": 6.0,
        "startSize": 26.0, "startSizeVariance": 6.0, "endSize": 22.0, "endSizeVariance": 6.0,
        **fade("purple", spread=0.45),
        "startSpin": 0.0, "startSpinVariance": 180.0, "endSpin": 540.0, "endSpinVariance": 360.0,
        "texture": "particles/confetti.png", "blendAdditive": False, "positionType": "free",
    },
    # Hot oil bubbling in the fryer: small cream bubbles popping up along the oil's surface.
    "fryBubbles": {
        "emitterMode": "gravity", "maxParticles": 60, "emissionRate": 50.0, "duration": -1.0,
        "life": 0.7, "lifeVariance": 0.2, "angle": 90.0, "angleVariance": 15.0,
        "speed": 40.0, "speedVariance": 15.0, "positionVarianceX": 110.0, "positionVarianceY": 3.0,
        "startSize": 24.0, "startSizeVariance": 6.0, "endSize": 12.0, "endSizeVariance": 4.0,
        **fade("cream", spread=0.05),
        "texture": "particles/bubble.png", "blendAdditive": False, "positionType": "relative",
    },
}


def plist_value(value):
    if isinstance(value, bool):
        return "<true/>" if value else "<false/>"
    if isinstance(value, int):
        return f"<integer>{value}</integer>"
    if isinstance(value, float):
        return f"<real>{round(value, 4):g}</real>"
    return f"<string>{escape(value)}</string>"


def plist(settings):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
    for key, value in settings.items():
        lines.append(f"\t<key>{key}</key>")
        lines.append(f"\t{plist_value(value)}")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for name, settings in RECIPES.items():
        picture = SVG_DIR / (pathlib.Path(settings["texture"]).stem + ".svg")
        if not picture.exists():
            sys.exit(f"{name}: no picture source {picture.relative_to(ROOT)}")
        (OUT_DIR / f"{name}.plist").write_text(plist(settings))
    for svg in sorted(SVG_DIR.glob("*.svg")):
        png = OUT_DIR / (svg.stem + ".png")
        subprocess.run(["rsvg-convert", "-w", str(PICTURE_SIDE), "-h", str(PICTURE_SIDE),
                        "-o", str(png), str(svg)], check=True)
    print(f"{len(RECIPES)} particle files and their pictures in {OUT_DIR.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
