#!/usr/bin/env python3
"""Listening by numbers: length, peak, RMS (sox stat) and loudness of MP3s as the game plays
them (decoded again with lame).

    sound_report.py build/Resources/mp3        every MP3 below that folder
    sound_report.py a.mp3 b.mp3
"""

import math
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402


def sox_stat(wav):
    """sox's stat figures: {'Length (seconds)': ..., 'Maximum amplitude': ..., ...}."""
    err = subprocess.run(["sox", wav, "-n", "stat"], capture_output=True, text=True).stderr
    out = {}
    for line in err.splitlines():
        key, sep, value = line.partition(":")
        if sep:
            try:
                out[key.strip()] = float(value)
            except ValueError:
                pass
    return out


def _db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def report(paths):
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for path in paths:
            wav = os.path.join(work, "x.wav")
            subprocess.run(["lame", "--quiet", "--decode", path, wav], check=True)
            stat = sox_stat(wav)
            peak = max(stat.get("Maximum amplitude", 0), -stat.get("Minimum amplitude", 0))
            rows.append((path, stat.get("Length (seconds)", 0), _db(peak),
                         _db(stat.get("RMS     amplitude", 0)), loudness.measure(wav)["lufs"]))
    return rows


def main(argv):
    if not argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    paths = []
    for arg in argv:
        if os.path.isdir(arg):
            for root, _, files in os.walk(arg):
                paths += [os.path.join(root, f) for f in files if f.endswith(".mp3")]
        else:
            paths.append(arg)
    base = os.path.commonpath([os.path.dirname(p) for p in paths]) if paths else ""
    print(f"{'file':40} {'seconds':>8} {'peak dB':>8} {'RMS dB':>8} {'LUFS':>7}")
    for path, seconds, peak, rms, lufs in report(sorted(paths)):
        print(f"{os.path.relpath(path, base):40} {seconds:8.2f} {peak:8.1f} {rms:8.1f} {lufs:7.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
