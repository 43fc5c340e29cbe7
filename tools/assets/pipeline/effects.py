"""Effect recipes (tools/assets/effects/*.txt): layers of sox synth sounds mixed at given times."""
from . import audio
from .text import RecipeError, each_line


def render(text, origin):
    settings = {"level": -3.0, "bitrate": 64, "length": None}
    layers = []

    def read(words, _line):
        if words[0] in settings:
            settings[words[0]] = (int if words[0] == "bitrate" else float)(words[1])
        elif words[0] == "layer":
            start, gain = float(words[1]), float(words[2])
            if words[3] != "synth":
                raise RecipeError("a layer's sound starts with synth")
            # pad puts the layer's silence in front, so every layer starts at time zero
            layers.append((audio.render(words[3:] + ["pad", f"{start}"], origin), gain))
        else:
            raise RecipeError(f"unknown line: {words[0]}")

    each_line(text, origin, read)
    if not layers:
        raise RecipeError(f"{origin}: no layer")
    length = settings["length"]
    count = round(length * audio.RATE) if length else max(len(samples) for samples, _ in layers)
    layers = [(audio.fitted(samples, count), gain) for samples, gain in layers]
    return audio.encode(layers, settings["level"], settings["bitrate"], origin)
