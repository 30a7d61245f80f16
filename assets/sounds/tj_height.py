"""The height check-up's effects: the dinosaur's soft landing on the stand, the ruler's tick under
the head-piece, the numbers' sparkle and the card's whoosh home."""

from midi import Song
from soundkit import effect, mix, synth, tune

# A soft boing: a low thump, then a round tone that springs up and wobbles down as it settles.
boing = mix(
    (synth(0.12, "sine 150-70", fx="fade q 0.003 0.12 0.1"), 0.0, -3),
    (synth(0.42, "sine 190-330", fx="bend 0,400,0.08 0.08,-500,0.14 0.22,250,0.1 "
                                    "tremolo 11 45 fade q 0.008 0.42 0.3"), 0.02),
    (synth(0.3, "sine 380-660", fx="bend 0.08,-500,0.14 fade q 0.008 0.3 0.24"), 0.02, -14),
    fx="lowpass 2200 reverb 15 50 25",
)

# The ruler's tick plays on every step of the head-piece (up to one a frame, and the player
# starts a tick still under way over again), so it is one short ratchet click, done within a
# frame: a bright snap of the pawl and the wooden knock of the tooth just after it.
# (Every effect fades in over 5 ms and out over 10 ms, so the click sits between the fades.)
tick = mix(
    (synth(0.004, "whitenoise", fx="sinc 2500-7000 fade q 0.0005 0.004 0.003"), 0.004),
    (synth(0.009, "sine 1100-700", fx="fade q 0.0005 0.009 0.008"), 0.008, -3),
    fx="lowpass 6000 pad 0 0.007",
)


def sparkle():
    """Celesta and glockenspiel run up a major arpeggio, with a soft shimmer over it."""
    song = Song(tempo=150)
    celesta = song.part(program=8, volume=96, reverb=70)
    glock = song.part(program=9, volume=70, reverb=70)
    for i, n in enumerate(["G5", "B5", "D6", "G6", "B6", "D7"]):
        celesta.note(n, at=0.18 * i, length=1.0, velocity=70 + 5 * i)
    glock.note("G7", at=0.95, length=1.5, velocity=78)
    glock.note("D7", at=1.0, length=1.5, velocity=60)
    shimmer = synth(1.1, "sine 2600", "sine 3300",
                    fx="tremolo 17 80 lowpass 4500 fade h 0.25 1.1 0.6")
    return mix(tune(song, end_beat=4.0, fx="trim 0 1.5 fade t 0 1.5 0.6"), (shimmer, 0.15, -22))


# A card flying home: a short airy whoosh that ends in a round pop.
whoosh_pop = mix(
    (synth(0.2, "pinknoise", fx="sinc 500-2200 fade h 0.12 0.2 0.07"), 0.0, -4),
    (synth(0.09, "sine 640-260", fx="fade q 0.002 0.09 0.075"), 0.17),
    (synth(0.05, "sine 1280-520", fx="fade q 0.002 0.05 0.045"), 0.17, -12),
    fx="lowpass 3200 reverb 12 50 20",
)

SOUNDS = [
    effect("mp3/TJ/TJ_height_sound.mp3", boing, "action"),
    effect("mp3/TJ/TJ_ruler_sound.mp3", tick, "click"),
    effect("mp3/TJ/TJ_NOappear_sound.mp3", sparkle(), "reward"),
    effect("mp3/TJ/TJ_back_sound.mp3", whoosh_pop, "action"),
]
