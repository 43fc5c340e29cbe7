"""Spoken lines (tools/assets/voices/**/*.txt) said by espeak-ng with the settings of speaker.conf."""
import subprocess
import tempfile
from pathlib import Path

from . import audio
from .text import RecipeError, lines

SETTINGS = "speaker.conf"
NUMBERS = {"pitch", "speed", "shift", "level", "bitrate", "gap"}


def settings(text, origin):
    """Key-value pairs from "key value" lines (or one line of pairs after "@")."""
    words = " ".join(line for _, line in lines(text)).split()
    if len(words) % 2:
        raise RecipeError(f"{origin}: settings come in pairs of name and value")
    pairs = dict(zip(words[::2], words[1::2]))
    for key, value in pairs.items():
        if key not in NUMBERS | {"voice"}:
            raise RecipeError(f"{origin}: unknown setting {key}")
        if key in NUMBERS:
            try:
                float(value)
            except ValueError:
                raise RecipeError(f"{origin}: {key} is not a number: {value}") from None
    return pairs


def render(text, origin, defaults):
    said = [line for line in text.splitlines() if line.strip() and not line.startswith("#")]
    overrides = {}
    if said and said[0].startswith("@"):
        overrides = settings(said.pop(0)[1:], origin)
    if not said:
        raise RecipeError(f"{origin}: nothing to say")
    options = {**defaults, **overrides}
    with tempfile.TemporaryDirectory() as work:
        spoken = Path(work) / "spoken.wav"
        command = ["espeak-ng", "-v", options["voice"], "-p", options["pitch"], "-s", options["speed"],
                   "-g", options.get("gap", "0"), "-w", str(spoken), " ".join(said)]
        result = subprocess.run(command, capture_output=True)
        if result.returncode != 0 or not spoken.is_file():
            raise RecipeError(f"{origin}: espeak-ng failed: {result.stderr.decode(errors='replace').strip()}")
        # The shift raises pitch and formants together, which sounds younger than espeak's pitch alone;
        # the silence effects trim espeak's quiet start and end.
        samples = audio.convert(spoken, [
            "rate", str(audio.RATE), "pitch", options["shift"],
            "silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01", "-45d", "reverse",
            "pad", "0.03", "0.08"], origin)
    return audio.encode([(samples, 0.0)], float(options["level"]), int(options["bitrate"]), origin)
