"""Sound building blocks: sox renders mono float samples, mixes and levels them, lame encodes mp3."""
import math
import subprocess
import tempfile
from array import array
from pathlib import Path

RATE = 44100
# -R seeds sox's noise and dither generators, so the same recipe gives the same bytes.
SOX = ["sox", "-R", "-V1"]
FLOAT_RAW = ["-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RATE), "-c", "1"]
PCM_RAW = ["-t", "raw", "-e", "signed-integer", "-b", "16", "-r", str(RATE), "-c", "1", "-L"]


class AudioError(Exception):
    pass


def run(command, origin, **options):
    result = subprocess.run(command, capture_output=True, **options)
    if result.returncode != 0:
        raise AudioError(f"{origin}: {command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def render(effects, origin):
    """Samples sox makes from nothing through the given effects (which start with synth)."""
    samples = array("f")
    samples.frombytes(run(SOX + ["-n"] + FLOAT_RAW + ["-"] + effects, origin))
    return samples


def convert(path, effects, origin):
    """Samples of a sound file, as mono 44.1 kHz, through the given effects."""
    samples = array("f")
    samples.frombytes(run(SOX + [str(path)] + FLOAT_RAW + ["-"] + effects, origin))
    return samples


def fitted(samples, count):
    """The samples cut or padded with silence to exactly count samples."""
    if len(samples) >= count:
        return samples[:count]
    return samples + array("f", bytes(4 * (count - len(samples))))


def decibels(value):
    return 20 * math.log10(max(value, 1e-10))


def gain_to(samples, loudness_db, ceiling_db):
    """The gain in dB that brings the RMS level of the samples to loudness_db, or less, so that
    the peak stays at or below ceiling_db."""
    rms = math.sqrt(sum(value * value for value in samples) / max(len(samples), 1))
    peak = max((abs(value) for value in samples), default=0.0)
    return min(loudness_db - decibels(rms), ceiling_db - decibels(peak))


def encode(layers, level_db, bitrate, origin, final_effects=(), gain_db=None):
    """Mixes (samples, gain in dB) layers, scales the peak to level_db (or, given gain_db, applies
    that gain instead) and returns the mp3 bytes."""
    level = ["gain", "-n", str(level_db)] if gain_db is None else ["gain", f"{gain_db:.3f}"]
    with tempfile.TemporaryDirectory() as work:
        inputs = []
        # Each layer is scaled down by the layer count so the sum cannot clip; the peak is
        # set afterwards anyway.
        share = 1 / len(layers)
        for index, (samples, gain_db) in enumerate(layers):
            path = Path(work) / f"layer{index}.raw"
            path.write_bytes(samples.tobytes())
            inputs += ["-v", f"{share * 10 ** (gain_db / 20):.6f}"] + FLOAT_RAW + [str(path)]
        mix = ["-m"] if len(layers) > 1 else []
        pcm = Path(work) / "mix.pcm"
        run(SOX + mix + inputs + PCM_RAW + [str(pcm)] + list(final_effects) + level, origin)
        mp3 = Path(work) / "out.mp3"
        run(["lame", "--quiet", "-r", "-s", "44.1", "--bitwidth", "16", "--signed", "--little-endian",
             "-m", "m", "--cbr", "-b", str(bitrate), "--resample", "44.1", "--noreplaygain",
             str(pcm), str(mp3)], origin)
        return mp3.read_bytes()


def seconds(samples):
    return len(samples) / RATE
