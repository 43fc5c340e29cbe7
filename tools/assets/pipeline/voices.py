"""Spoken lines (tools/assets/voices/**/*.txt): festival reads the words for its HTS voice and
hts_engine says them from that voice's model with the settings of speaker.conf."""
import re
import subprocess
import tempfile
from pathlib import Path

from . import audio
from .text import RecipeError, each_line, lines

SETTINGS = "speaker.conf"
WORDS = "words.conf"
NUMBERS = {"pitch", "formants", "speed", "intonation", "loudness", "level", "bitrate"}
VOICE_NAME = re.compile(r"[a-z0-9_]+")
PHONE = re.compile(r"[a-z]+")


def trimmed(lead=0.03, tail=0.08):
    """sox effects that cut the synthesiser's quiet start and end and leave that much silence."""
    return ["silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01", "-45d", "reverse",
            "pad", str(lead), str(tail)]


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
    if "voice" in pairs and not VOICE_NAME.fullmatch(pairs["voice"]):
        raise RecipeError(f"{origin}: not a festival voice name: {pairs['voice']}")
    return pairs


def lexicon(text, origin):
    """festival's lexicon entries for the lines of words.conf: a word, then its phones."""
    entries = []

    def read(words, line):
        word, phones = words[0].lower(), words[1:]
        if not phones or not all(PHONE.fullmatch(phone) for phone in phones) or '"' in word:
            raise RecipeError(f"a word and then its phones: {line}")
        entries.append(f"(lex.add.entry '(\"{word}\" nil ((({' '.join(phones)}) 1))))")

    each_line(text, origin, read)
    return "\n".join(entries)


class Speaker:
    """The settings every line starts from and the words the voice is taught."""

    def __init__(self, folder, origin_of):
        conf, words = folder / SETTINGS, folder / WORDS
        self.defaults = settings(conf.read_text(), origin_of(conf))
        self.lexicon = lexicon(words.read_text(), origin_of(words)) if words.is_file() else ""


def parse(text, origin, speaker):
    """The words a line file says and the settings it is said with."""
    said = [line for line in text.splitlines() if line.strip() and not line.startswith("#")]
    overrides = {}
    if said and said[0].startswith("@"):
        overrides = settings(said.pop(0)[1:], origin)
    if not said:
        raise RecipeError(f"{origin}: nothing to say")
    return " ".join(said), {**speaker.defaults, **overrides}


def run(command, origin, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        raise RecipeError(f"{origin}: {command[0]} failed: {(result.stderr or result.stdout).strip()}")
    return result.stdout


def model_alpha(model, origin):
    """The all-pass constant the voice's spectrum was analysed with (its header's ALPHA option)."""
    header = model.read_bytes()[:4096].decode("latin-1")
    found = re.search(r"ALPHA=([0-9.]+)", header)
    if not found:
        raise RecipeError(f"{origin}: {model} names no all-pass constant")
    return float(found.group(1))


def warped_alpha(alpha, halftones):
    """The all-pass constant that says the voice with its formants raised by halftones: the warp
    scales low frequencies by (1 + a) / (1 - a), so a smaller constant moves the envelope up."""
    scale = (1 + alpha) / (1 - alpha) / 2 ** (halftones / 12)
    return (scale - 1) / (scale + 1)


def speak(said, options, speaker, work, origin, formants=True):
    """A wav file of the line as the synthesiser says it; without formants, at the voice's own."""
    labels = Path(work) / "labels.lab"
    quoted = said.replace("\\", "\\\\").replace('"', '\\"')
    # The front end also synthesises the line itself (a tenth of a second, thrown away): its labels
    # are what hts_engine needs, and the voice's model path is what it prints.
    script = "\n".join([
        f"(voice_{options['voice']})", speaker.lexicon,
        f'(set! utt (utt.synth (Utterance Text "{quoted}")))',
        f'(hts_dump_feats utt hts_feats_list "{labels}")',
        '(format t "%s\\n" (car (cdr (assoc_string "-m" hts_engine_params))))'])
    model = Path(run(["festival", "--pipe"], origin, input=script).strip().splitlines()[-1])
    alpha = model_alpha(model, origin)
    if formants:
        alpha = warped_alpha(alpha, float(options["formants"]))
    spoken = Path(work) / "spoken.wav"
    run(["hts_engine", "-m", str(model), "-ow", str(spoken), "-fm", options["pitch"], "-r", options["speed"],
         "-jf", options["intonation"], "-a", f"{alpha:.6f}", str(labels)], origin)
    return spoken


def render(text, origin, speaker):
    said, options = parse(text, origin, speaker)
    with tempfile.TemporaryDirectory() as work:
        spoken = speak(said, options, speaker, work, origin)
        samples = audio.convert(spoken, ["rate", str(audio.RATE)] + trimmed(), origin)
    # Lines are matched by their RMS level, as loud as each other whatever their peaks.
    gain = audio.gain_to(samples, float(options["loudness"]), float(options["level"]))
    return audio.encode([(samples, 0.0)], float(options["level"]), int(options["bitrate"]), origin, gain_db=gain)
