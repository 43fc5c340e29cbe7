"""Note scores (tools/assets/music/*.txt): tracks of notes on a grid, each note synthesised by sox.

The format is described in tools/assets/README.md."""
import re
from array import array
from dataclasses import dataclass, field
from fractions import Fraction

from . import audio
from .text import RecipeError, each_line

NOTE = re.compile(r"([A-G])([#b]?)(-?\d)$")
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
NOISES = {"noise", "whitenoise", "pinknoise", "brownnoise", "tpdfnoise"}
HOLD, REST, HIT = "-", ".", "x"


def frequency(note):
    match = NOTE.match(note)
    if not match:
        return None
    letter, accidental, octave = match.groups()
    semitones = SEMITONES_FROM_A[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) - 4)
    return 440.0 * 2 ** (semitones / 12)


@dataclass
class Instrument:
    oscillators: list  # (wave, frequency multiplier)
    fixed_pitch: str  # sox frequency text for unpitched hits, or None
    effects: list

    @property
    def pitched(self):
        return self.fixed_pitch is None and any(wave not in NOISES for wave, _ in self.oscillators)

    def synth(self, pitches, sample_count):
        """sox effects for one note of the given pitches (empty for a hit) and length."""
        waves = []
        for pitch in pitches or [None]:
            for wave, multiplier in self.oscillators:
                if wave in NOISES:
                    waves.append(wave)
                elif self.fixed_pitch:
                    waves += [wave, self.fixed_pitch]
                else:
                    waves += [wave, f"{pitch * multiplier:.3f}"]
        length = f"{sample_count / audio.RATE:.5f}"
        return ["synth", f"{sample_count}s"] + waves + [word.replace("{len}", length) for word in self.effects]


@dataclass
class Event:
    start: int  # grid step
    steps: int
    pitches: tuple  # empty for a hit


@dataclass
class Score:
    origin: str
    tempo: float = 120.0
    step: Fraction = Fraction(1, 8)
    bar: Fraction = Fraction(4, 4)
    level: float = -3.0
    bitrate: int = 64
    chords: dict = field(default_factory=dict)
    instruments: dict = field(default_factory=dict)
    tracks: dict = field(default_factory=dict)  # name -> (instrument name, gain dB)
    parts: dict = field(default_factory=dict)  # name -> {track: [tokens]}
    song: list = field(default_factory=list)

    @property
    def steps_per_bar(self):
        return self.bar / self.step

    @property
    def step_seconds(self):
        return 60.0 / self.tempo * 4 * float(self.step)


def parse(text, origin):
    score = Score(origin)
    part = None

    def read(words, line):
        nonlocal part
        keyword = words[0]
        if "|" in line:
            if part is None:
                raise RecipeError("a track line before any part")
            if keyword not in score.tracks:
                raise RecipeError(f"unknown track {keyword}")
            part.setdefault(keyword, []).extend(bar_tokens(line[len(keyword):], score.steps_per_bar))
        elif keyword in ("tempo", "level"):
            setattr(score, keyword, float(words[1]))
        elif keyword == "bitrate":
            score.bitrate = int(words[1])
        elif keyword in ("step", "bar"):
            setattr(score, keyword, Fraction(words[1]))
        elif keyword == "chord":
            if len(words) < 4 or words[2] != "=":
                raise RecipeError("expected: chord NAME = NOTE NOTE ...")
            score.chords[words[1]] = pitches_of(words[3:], {})
        elif keyword == "instrument":
            score.instruments[words[1]] = instrument(words[2], words[3:])
        elif keyword == "track":
            if words[2] not in score.instruments:
                raise RecipeError(f"unknown instrument {words[2]}")
            score.tracks[words[1]] = (words[2], float(words[3]) if len(words) > 3 else 0.0)
        elif keyword == "part":
            part = score.parts.setdefault(words[1], {})
        elif keyword == "song":
            score.song = words[1:]
        else:
            raise RecipeError(f"unknown line: {keyword}")

    each_line(text, origin, read)
    for name in score.song:
        if name not in score.parts:
            raise RecipeError(f"{origin}: song names unknown part {name}")
    if not score.song:
        raise RecipeError(f"{origin}: no song line")
    if score.steps_per_bar.denominator != 1:
        raise RecipeError(f"{origin}: a bar is not a whole number of steps")
    return score


def bar_tokens(text, steps_per_bar):
    tokens = []
    for bar in text.strip().strip("|").split("|"):
        words = bar.split()
        if len(words) != steps_per_bar:
            raise RecipeError(f"a bar has {len(words)} steps instead of {steps_per_bar}: |{bar}|")
        tokens += words
    return tokens


def instrument(waves, effects):
    wave_text, _, fixed = waves.partition("@")
    oscillators = []
    for wave in wave_text.split("+"):
        name, _, multiplier = wave.partition("*")
        oscillators.append((name, float(multiplier or 1)))
    return Instrument(oscillators, fixed or None, effects)


def pitches_of(names, chords):
    pitches = []
    for name in names:
        if name in chords:
            pitches += chords[name]
        elif frequency(name) is not None:
            pitches.append(frequency(name))
        else:
            raise RecipeError(f"not a note or chord: {name}")
    return tuple(pitches)


def events(score, track):
    """The notes a track plays through the whole song, in grid steps."""
    pitched = score.instruments[score.tracks[track][0]].pitched
    result, offset = [], 0
    for part_name in score.song:
        part = score.parts[part_name]
        length = max(len(tokens) for tokens in part.values())
        tokens = part.get(track, [])
        if tokens and length % len(tokens):
            raise RecipeError(f"{score.origin}: track {track} in part {part_name} does not fill the part evenly")
        current = None
        for index, token in enumerate(tokens * (length // len(tokens)) if tokens else []):
            if token == HOLD:
                if current is None:
                    raise RecipeError(f"{score.origin}: track {track} in part {part_name} holds nothing")
                current.steps += 1
                continue
            current = None
            if token == REST:
                continue
            if token == HIT and not pitched:
                current = Event(offset + index, 1, ())
            elif token != HIT and pitched:
                try:
                    current = Event(offset + index, 1, pitches_of(token.split("+"), score.chords))
                except RecipeError as error:
                    raise RecipeError(f"{score.origin}: track {track} in part {part_name}: {error}") from None
            else:
                raise RecipeError(f"{score.origin}: track {track} cannot play {token}")
            result.append(current)
        offset += length
    return result, offset


def render(text, origin):
    score = parse(text, origin)
    samples_per_step = score.step_seconds * audio.RATE
    cache = {}
    layers = []
    for track, (instrument_name, gain) in score.tracks.items():
        notes, total_steps = events(score, track)
        synth = score.instruments[instrument_name]
        buffer = audio.fitted(array("f"), round(total_steps * samples_per_step))
        for note in notes:
            first = round(note.start * samples_per_step)
            last = round((note.start + note.steps) * samples_per_step)
            key = (instrument_name, note.pitches, last - first)
            if key not in cache:
                cache[key] = audio.fitted(audio.render(synth.synth(note.pitches, last - first), origin), last - first)
            buffer[first:last] = cache[key]
        layers.append((buffer, gain))
    return audio.encode(layers, score.level, score.bitrate, origin)
