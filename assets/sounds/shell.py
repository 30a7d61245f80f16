"""The shell's effects: button pop, corridor doors, applause, the completion chime."""

import random

from midi import Song
from soundkit import effect, mix, synth, speak, tune

# A soft pop: a falling sine with a little body an octave up, no click.
pop = mix(
    synth(0.09, "sine 720-260", fx="fade q 0.002 0.09 0.075"),
    (synth(0.05, "sine 1440-520", fx="fade q 0.002 0.05 0.045"), 0, -12),
    fx="lowpass 3000",
)

# A door sliding: band-passed noise swelling and fading, the bands staggered so it moves.
whoosh = mix(
    (synth(0.7, "pinknoise", fx="sinc 300-900 fade h 0.3 0.7 0.4"), 0.0, -2),
    (synth(0.7, "pinknoise", fx="sinc 600-1500 fade h 0.3 0.7 0.4"), 0.12, -4),
    (synth(0.6, "pinknoise", fx="sinc 1000-2400 fade h 0.25 0.6 0.35"), 0.25, -8),
    (synth(0.9, "brownnoise", fx="highpass 70 highpass 70 lowpass 300 fade h 0.3 0.9 0.5"), 0.0, -6),
    fx="phaser 0.6 0.66 3 0.5 0.4 -s reverb 20 50 30",
)


def clapping(seconds=2.6, clappers=12, seed=7):
    """Many short noise bursts: each clapper has one hand sound and claps 3.5..5 times a
    second, a little unsteadily, the crowd fading out at the end."""
    rng = random.Random(seed)
    layers = []
    for _ in range(clappers):
        centre = rng.uniform(900, 2200)
        length = rng.uniform(0.04, 0.075)
        clap = synth(length, "whitenoise",
                     fx=f"sinc {centre * 0.5:.0f}-{centre * 2.5:.0f} "
                        f"fade q 0.0015 {length:.3f} {length - 0.002:.3f}")
        t = rng.uniform(0.0, 0.12)
        rate = rng.uniform(3.5, 5.0)
        while t < seconds:
            fade_out = min(1.0, (seconds - t) / 0.9)
            layers.append((clap, round(t, 4), round(rng.uniform(-4, 0) + 20 * _log(fade_out), 2)))
            t += rng.uniform(0.85, 1.15) / rate
    return mix(*layers, fx="reverb 25 50 40 lowpass 7000")


def _log(x):
    import math
    return math.log10(max(x, 0.05))


def cheer(seed=3):
    """A few small voices calling "yay!" and "hooray!"."""
    rng = random.Random(seed)
    voices = [("yay!", "en+f3", 600), ("hooray!", "en+f4", 500), ("yay!", "en+f2", 700),
              ("yay!", "en+f5", 450), ("hooray!", "en+f1", 650)]
    layers = []
    for text, voice, cents in voices:
        part = speak(text, voice=voice, pitch=rng.randint(70, 95), speed=rng.randint(150, 180),
                     fx=f"pitch {cents} lowpass 6000")
        layers.append((part, round(rng.uniform(0.15, 0.5), 3), round(rng.uniform(-4, 0), 1)))
    return mix(*layers, fx="reverb 40 50 60")


applause = mix(clapping(), (cheer(), 0.0, -5))


def chime():
    """C major arpeggio up on glockenspiel and celesta, ending on a ringing chord."""
    song = Song(tempo=120)
    glock = song.part(program=9, volume=100, reverb=60)
    celesta = song.part(program=8, volume=90, reverb=60)
    for i, n in enumerate(["C6", "E6", "G6", "C7"]):
        glock.note(n, at=0.22 * i, length=1.5, velocity=92 + 4 * i)
        celesta.note(n, at=0.22 * i, length=1.5, velocity=70)
    celesta.chord(["E6", "G6", "C7"], at=0.9, length=2.0, velocity=75)
    glock.note("E7", at=0.9, length=2.0, velocity=80)
    return tune(song, end_beat=4.0, fx="trim 0 1.9 fade t 0 1.9 0.6")


SOUNDS = [
    effect("mp3/pressbutton.mp3", pop, "click"),
    effect("mp3/sound_door.mp3", whoosh, "action"),
    effect("mp3/sound_guzhang.mp3", applause, "applause"),
    effect("mp3/sound_completed.mp3", chime(), "reward"),
]
