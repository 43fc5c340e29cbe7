"""The voices' check: what Debian's speech recogniser hears of every spoken line, said at its
16 kHz before the formants are raised (it knows adult voices only), and how loud every committed
sound is next to the voices."""
import concurrent.futures
import re
import statistics
import tempfile
from dataclasses import dataclass
from pathlib import Path

from . import audio, loudness, recogniser, voices, wer
from .text import RecipeError, each_line

UNHEARD = "unheard.conf"
MOST_ERRORS = 0.35   # word error rate over all lines
VOICE_SPREAD = 2.0   # dB of RMS level between the quietest and the loudest voice
# dB of RMS level a kind of sound stays below the voices' median: music plays under them all
# the time, an effect now and then beside one.
BELOW_VOICES = {"music": 8.0, "effects": 3.0}
WORD = re.compile(r"[a-z]+(?:'[a-z]+)*")


def words(text):
    return WORD.findall(text.lower())


def unheard(text, origin):
    """The words the recogniser is not held to, each with its reason."""
    found = {}

    def read(line_words, line):
        if len(line_words) < 2:
            raise RecipeError(f"a word and then the reason: {line}")
        found[line_words[0].lower()] = " ".join(line_words[1:])

    each_line(text, origin, read)
    return found


@dataclass
class Hearing:
    name: str
    said: list
    heard: list
    errors: int
    counted: int      # said words the recogniser is held to
    missed: bool      # none of those heard at all


class Listener:
    def __init__(self, excepted):
        self.known = recogniser.pronunciations()
        self.excepted = excepted

    def same(self, said, heard):
        """Words sound the same when the recogniser's dictionary says one way for both."""
        return said == heard or bool(self.known.get(said, set()) & self.known.get(heard, set()))

    def judge(self, name, said, heard):
        counted = [word for word in said if word not in self.excepted]
        errors = wer.errors(said, heard, self.same, self.excepted) if counted else 0
        missed = bool(counted) and not any(self.same(word, other) for word in counted for other in heard)
        return Hearing(name, said, heard, errors, len(counted), missed)

    def unknown(self, said):
        return sorted({word for word in said if word not in self.known and word not in self.excepted})


def hear(text, origin, speaker):
    """The words the recogniser hears of a line said with the voice's own formants."""
    said, options = voices.parse(text, origin, speaker)
    with tempfile.TemporaryDirectory() as work:
        spoken = voices.speak(said, options, speaker, work, origin, formants=False)
        sample = Path(work) / "16k.wav"
        # Half a second of silence either side lets the recogniser find where speech starts.
        audio.run(audio.SOX + [str(spoken), "-b", "16", "-r", str(recogniser.RATE), str(sample)]
                  + voices.trimmed(0.5, 0.5), origin)
        return words(said), recogniser.hear(sample)


def hearings(lines, speaker, listener, jobs):
    """(name, origin, text) lines to their Hearings, the recogniser running jobs at a time."""
    def one(line):
        name, origin, text = line
        return listener.judge(name, *hear(text, origin, speaker))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(one, lines))


def print_hearings(results, listener):
    print(f"{'WER':>5}  {'line':<44} said -> heard")
    unknown = sorted({word for result in results for word in listener.unknown(result.said)})
    for result in results:
        rate = f"{result.errors / result.counted:5.2f}" if result.counted else "  -  "
        mark = "  MISSED" if result.missed else ""
        print(f"{rate}  {result.name:<44} {' '.join(result.said)} -> {' '.join(result.heard)}{mark}")
    for word, reason in sorted(listener.excepted.items()):
        print(f"not held to \"{word}\": {reason}")
    counted = sum(result.counted for result in results)
    overall = sum(result.errors for result in results) / counted
    missed = [result.name for result in results if result.missed]
    print(f"word error rate over {counted} words of {len(results)} lines: {overall:.3f} "
          f"(at most {MOST_ERRORS}); lines missed entirely: {len(missed)}")
    if unknown:
        print(f"not in the recogniser's dictionary, so list them in {UNHEARD} with a reason: {' '.join(unknown)}")
    return overall <= MOST_ERRORS and not missed and not unknown


def print_levels(sounds):
    """sounds: kind ("voices", "effects", "music") to {name: mp3 file} of that kind."""
    measured = {kind: {name: loudness.levels(path) for name, path in files.items()} for kind, files in sounds.items()}
    voice_rms = [rms for rms, _ in measured["voices"].values()]
    median = statistics.median(voice_rms)
    ok = True
    print(f"{'RMS dB':>7} {'peak dB':>7}  sound")
    for kind, files in measured.items():
        for name, (rms, peak) in sorted(files.items(), key=lambda item: item[1][0]):
            limit = BELOW_VOICES.get(kind)
            loud = limit is not None and rms > median - limit
            ok &= not loud
            print(f"{rms:7.2f} {peak:7.2f}  {kind}: {name}{'  TOO LOUD' if loud else ''}")
    spread = max(voice_rms) - min(voice_rms)
    print(f"voices: RMS {min(voice_rms):.2f} to {max(voice_rms):.2f} dB, median {median:.2f}, "
          f"spread {spread:.2f} dB (at most {VOICE_SPREAD})")
    for kind, limit in BELOW_VOICES.items():
        print(f"{kind}: RMS at least {limit} dB below the voices' median, at most {median - limit:.2f} dB")
    return ok and spread <= VOICE_SPREAD


def run(folder, lines, sounds, jobs, origin_of):
    """Prints both tables; true when the voices are heard well enough and every sound's level fits.
    lines: (name, origin, text) of every spoken line; sounds as print_levels takes them."""
    speaker = voices.Speaker(folder, origin_of)
    exceptions = folder / UNHEARD
    excepted = unheard(exceptions.read_text(), origin_of(exceptions)) if exceptions.is_file() else {}
    listener = Listener(excepted)
    heard = print_hearings(hearings(lines, speaker, listener, jobs), listener)
    print()
    return print_levels(sounds) and heard
