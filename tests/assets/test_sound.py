"""The loudness meter against tones of known loudness, and a music loop that comes out exactly
as long as its loop."""

import math
import os
import subprocess
import tempfile
import unittest

import testsupport  # noqa: F401
import check_manifest
import loudness
import soundkit
from midi import Song


def tone(path, seconds, amplitude, channels=1, then_silence=0.0):
    effects = ["vol", str(amplitude)]
    if then_silence:
        effects += ["pad", "0", str(then_silence)]
    subprocess.run(["sox", "-n", "-r", "44100", "-c", str(channels), "-b", "32", "-e",
                    "floating-point", path, "synth", str(seconds), "sine", "997", *effects],
                   check=True)


class LoudnessTest(unittest.TestCase):
    def test_tones_of_known_loudness(self):
        # A full-scale 997 Hz sine in one channel reads -3.01 LUFS.
        cases = [
            ("half scale", dict(seconds=2, amplitude=0.5), -3.01 - 6.02),
            ("a tenth", dict(seconds=2, amplitude=0.1), -3.01 - 20),
            ("two channels add", dict(seconds=2, amplitude=0.5, channels=2), -3.01 - 6.02 + 3.01),
            # Blocks of silence drop out; the three blocks over the tone's end stay in.
            ("silence is gated out", dict(seconds=1, amplitude=0.5, then_silence=3),
             -9.03 + 10 * math.log10(8.5 / 10)),
            ("short sound counts as one 400 ms block", dict(seconds=0.1, amplitude=0.5),
             -9.03 + 10 * math.log10(0.1 / 0.4)),
        ]
        with tempfile.TemporaryDirectory() as d:
            for name, args, expected in cases:
                with self.subTest(case=name):
                    path = os.path.join(d, "t.wav")
                    tone(path, **args)
                    m = loudness.measure(path)
                    self.assertAlmostEqual(m["lufs"], expected, delta=0.15)
                    self.assertAlmostEqual(m["peak_db"], 20 * math.log10(args["amplitude"]),
                                           delta=0.05)


class MusicLoopTest(unittest.TestCase):
    def test_loop_is_cut_to_its_exact_length(self):
        song = Song(tempo=120)
        piano = song.part(program=0)
        for n in range(2):  # one bar, written twice; the second pass is kept
            for i, note in enumerate(["C4", "E4", "G4", "C5"]):
                piano.note(note, at=4 * n + i, length=0.9)
        recipe = soundkit.music("mp3/loop.mp3", soundkit.tune(song, end_beat=10), loop=(2, 2))
        with tempfile.TemporaryDirectory() as d:
            mp3 = os.path.join(d, "loop.mp3")
            soundkit.render(recipe, mp3)
            self.assertEqual(check_manifest.mp3_format(mp3), (44100, 2))
            m = soundkit.decoded_measure(mp3, d)
        self.assertAlmostEqual(m["seconds"], 2.0, delta=0.001)
        self.assertAlmostEqual(m["lufs"], soundkit.MUSIC_LUFS, delta=0.5)


if __name__ == "__main__":
    unittest.main()
