"""The loudness meter against tones of known loudness, the loudness of each kind of sound, the
creature's voice, and a music loop that comes out exactly as long as its loop."""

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


class KindTest(unittest.TestCase):
    def test_one_sound_comes_out_at_the_loudness_of_each_kind(self):
        bell = soundkit.synth(0.6, "pluck 660", fx="fade q 0.005 0.6 0.4")
        measured = {}
        with tempfile.TemporaryDirectory() as d:
            for kind in ("click", "action", "reward"):
                mp3 = os.path.join(d, kind + ".mp3")
                lufs = soundkit.render(soundkit.effect(f"mp3/{kind}.mp3", bell, kind), mp3)
                measured[kind] = soundkit.decoded_measure(mp3, d)["lufs"]
                self.assertAlmostEqual(lufs, measured[kind], delta=0.01)
                self.assertAlmostEqual(measured[kind], soundkit.KINDS[kind], delta=0.5)
        self.assertLess(measured["click"], measured["action"])
        self.assertLess(measured["action"], measured["reward"])

    def test_a_sound_further_than_the_tolerance_from_its_kind_fails(self):
        recipe = soundkit.effect("mp3/x.mp3", soundkit.synth(0.1, "sine 440"), "action")
        for lufs, fails in ((-18.0, False), (-16.1, False), (-19.9, False), (-15.5, True), (-20.6, True)):
            with self.subTest(lufs=lufs):
                self.assertEqual(soundkit.off_target(recipe, lufs) is not None, fails)
        self.assertIn("2.5 dB over the -18 LUFS of its kind, action", soundkit.off_target(recipe, -15.5))

    def test_every_effect_names_a_kind(self):
        part = soundkit.synth(0.1, "sine 440")
        for kind in ("loud", "music", None):
            with self.subTest(kind=kind), self.assertRaisesRegex(ValueError, "mp3/x.mp3: kind"):
                soundkit.effect("mp3/x.mp3", part, kind)


def fundamental(samples, start, seconds=0.04):
    """The pitch (Hz) of a stretch of samples, by autocorrelation over 250..1400 Hz."""
    a = samples[int(start * soundkit.RATE):int((start + seconds) * soundkit.RATE)]
    best = max(range(soundkit.RATE // 1400, soundkit.RATE // 250),
               key=lambda lag: sum(a[i] * a[i + lag] for i in range(len(a) - lag)))
    return soundkit.RATE / best


def band_energy(samples, low, high):
    """Energy of the samples between low and high Hz, by a plain DFT in 50 Hz steps."""
    total = 0.0
    for f in range(low, high + 1, 50):
        w = 2 * math.pi * f / soundkit.RATE
        re = sum(x * math.cos(w * i) for i, x in enumerate(samples))
        im = sum(x * math.sin(w * i) for i, x in enumerate(samples))
        total += re * re + im * im
    return total


class VoiceTest(unittest.TestCase):
    def test_the_pitch_follows_its_glide(self):
        part = soundkit.voice(0.5, [(0, 400), (0.5, 800)], [(0, "a")], vibrato=(7.0, 0.0))
        samples = soundkit.creature_voice(part)
        for at, expected in ((0.05, 440), (0.25, 600), (0.42, 736)):
            with self.subTest(at=at):
                self.assertAlmostEqual(fundamental(samples, at), expected, delta=expected * 0.05)

    def test_the_vowels_are_shaped_by_their_formants(self):
        """Where one vowel has a formant and the other none, the first is far louder there."""
        def sung(vowel):
            part = soundkit.voice(0.2, [(0, 150)], [(0, vowel)], breath=0.0, vibrato=(7.0, 0.0))
            return soundkit.creature_voice(part)[2000:2000 + 4410]
        voices = {v: sung(v) for v in "iua"}
        for loud, quiet, band in (("u", "a", (400, 550)), ("a", "u", (1500, 1800)),
                                  ("i", "u", (2800, 3200))):
            with self.subTest(formant_of=loud, band=band):
                self.assertGreater(band_energy(voices[loud], *band), 10 * band_energy(voices[quiet], *band))

    def test_unknown_vowels_are_refused(self):
        with self.assertRaisesRegex(ValueError, "vowel 'y'"):
            soundkit.voice(0.2, [(0, 500)], [(0, "y")])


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
        self.assertAlmostEqual(m["lufs"], soundkit.KINDS["music"], delta=0.5)


if __name__ == "__main__":
    unittest.main()
