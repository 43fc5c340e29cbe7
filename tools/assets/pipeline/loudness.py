"""Levels of a sound file as sox's stats effect measures them."""
import subprocess


def levels(path):
    """(RMS level, peak level) in dB of the whole file."""
    result = subprocess.run(["sox", "-V1", str(path), "-n", "stats"], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"sox stats failed on {path}: {result.stderr.strip()}")
    found = {}
    for line in result.stderr.splitlines():
        name, _, value = line.rpartition(" ")
        found[name.strip()] = value
    return float(found["RMS lev dB"]), float(found["Pk lev dB"])
