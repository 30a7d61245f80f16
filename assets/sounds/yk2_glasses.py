"""The glasses-fitting game's sounds: a lens lifted from its box, the glassy clink of a lens in
the frame, the cheerful chime of an eye that sees sharply and the gentle "try another" after a
wrong lens (the same soft hint other games use as a reminder)."""

from midi import Song
from soundkit import effect, mix, synth, tune


def tink(f0, seconds, gain=0.0):
    """A small glass struck: a bright partial over a softer fifth, ringing out quickly."""
    return mix((synth(seconds, f"sine {f0}", fx=f"fade q 0.002 {seconds} {seconds * 0.9:.3f}"), 0.0, gain),
               (synth(seconds * 0.7, f"sine {round(f0 * 2.76)}", fx=f"fade q 0.002 {seconds * 0.7:.3f} "
                                                                   f"{seconds * 0.6:.3f}"), 0.0, gain - 12))


# Lifted out of the velvet: a soft airy pop that rises.
lens_up = mix(
    (synth(0.12, "sine 380-820", fx="fade q 0.004 0.12 0.09"), 0.0, -2),
    (synth(0.08, "pinknoise", fx="sinc 900-3000 fade h 0.02 0.08 0.05"), 0.0, -16),
    (tink(1320, 0.18), 0.06, -10),
    fx="lowpass 4200 reverb 10 50 20",
)

# Into the frame: two quick glassy tinks, a little click under them.
clink = mix(
    (synth(0.02, "sine 900-500", fx="fade q 0.001 0.02 0.015"), 0.0, -8),
    (tink(1568, 0.28), 0.005),
    (tink(2093, 0.22), 0.07, -4),
    fx="lowpass 5200 reverb 12 50 25",
)


def sharp_chime():
    """Sees sharply: a bright major arpeggio on the celesta with a glockenspiel sparkle."""
    song = Song(tempo=160)
    celesta = song.part(program=8, volume=100, reverb=60)
    glock = song.part(program=9, volume=70, reverb=70)
    for i, n in enumerate(["C6", "E6", "G6", "C7"]):
        celesta.note(n, at=0.16 * i, length=0.9, velocity=78 + 4 * i)
    glock.note("E7", at=0.6, length=1.2, velocity=70)
    return tune(song, end_beat=3.0, fx="trim 0 1.2 fade t 0 1.2 0.5")


def try_again():
    """A friendly "hmm, another one?": a soft marimba step down and back up, like a shrug."""
    song = Song(tempo=132)
    marimba = song.part(program=12, volume=96, reverb=50)
    for at, n in ((0.0, "E5"), (0.34, "C5"), (0.68, "D5")):
        marimba.note(n, at=at, length=0.5, velocity=84)
    return tune(song, end_beat=2.4, fx="trim 0 1.0 fade t 0 1.0 0.35")


SOUNDS = [
    effect("mp3/YK2/YK2_glassUp_sound.mp3", lens_up, "click"),
    effect("mp3/YK2/YK2_glassIn_sound.mp3", clink, "action"),
    effect("mp3/YK2/YK2_right2_sound.mp3", sharp_chime(), "reward"),
    effect("mp3/YK2/YK2_least_sound.mp3", try_again(), "action"),
]
