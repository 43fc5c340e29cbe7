"""Debian's offline recogniser (pocketsphinx with its US English model) and its dictionary."""
import re
import subprocess
from pathlib import Path

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
DICTIONARY = MODEL / "cmudict-en-us.dict"
RATE = 16000  # the model's sampling rate
# "word(2)" is the dictionary's second pronunciation of "word".
ENTRY = re.compile(r"([^\s(]+)(?:\(\d+\))?\s+(.+)")


def hear(wav):
    """The words the recogniser hears in a 16 kHz mono wav file."""
    result = subprocess.run(["pocketsphinx_continuous", "-infile", str(wav), "-logfn", "/dev/null"],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"pocketsphinx_continuous failed on {wav.name}: {result.stderr.strip()}")
    return result.stdout.split()


def pronunciations():
    """Every word of the recogniser's dictionary with the set of its pronunciations."""
    known = {}
    for line in DICTIONARY.read_text(errors="replace").splitlines():
        entry = ENTRY.fullmatch(line.strip())
        if entry:
            known.setdefault(entry.group(1), set()).add(entry.group(2))
    return known
