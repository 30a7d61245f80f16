"""The gear match's effects: a gear taken by a finger, two gears knocking together, a gear
clicking onto its axle, and the little tune of the machine running once all three are in."""

from midi import Song
from soundkit import effect, mix, synth, tune

# Picked up: a light plastic tick with a small rising lift.
lift = mix(
    (synth(0.03, "pinknoise", fx="sinc 1200-3000 fade q 0.001 0.03 0.025"), 0.0, -6),
    (synth(0.11, "sine 380-640", fx="fade q 0.004 0.11 0.08"), 0.0, 0),
    fx="lowpass 3000 reverb 8 50 10",
)

# Two gears knocking: a short hollow clonk of toy plastic. It may come many times while the gears
# jostle, so it is short and round.
clonk = mix(
    (synth(0.12, "sine 320-210", fx="fade q 0.002 0.12 0.1"), 0.0, 0),
    (synth(0.05, "sine 900-620", fx="fade q 0.001 0.05 0.045"), 0.0, -12),
    (synth(0.025, "pinknoise", fx="sinc 500-2000 fade q 0.001 0.025 0.02"), 0.0, -10),
    fx="lowpass 2200 reverb 6 50 10",
)

# Onto its axle: a firm double click, then a bright little "ding".
snap = mix(
    (synth(0.035, "pinknoise", fx="sinc 700-2600 fade q 0.001 0.035 0.03"), 0.0, -4),
    (synth(0.06, "sine 240-150", fx="fade q 0.002 0.06 0.05"), 0.0, -2),
    (synth(0.035, "pinknoise", fx="sinc 900-3000 fade q 0.001 0.035 0.03"), 0.07, -6),
    (synth(0.45, "sine 1318", fx="fade q 0.004 0.45 0.4"), 0.1, -6),
    (synth(0.45, "sine 1976", fx="fade q 0.004 0.45 0.4"), 0.1, -16),
    fx="lowpass 4200 reverb 14 50 25",
)


def running():
    """The machine runs: a ratchet ticking under a music box's happy run up and down."""
    song = Song(tempo=150)
    box = song.part(program=10, volume=96, reverb=50)
    for i, n in enumerate(["C6", "E6", "G6", "C7", "G6", "E6", "C7"]):
        box.note(n, at=0.5 * i, length=0.9 if i == 6 else 0.5, velocity=70 + 3 * i)
    melody = tune(song, end_beat=5.5, fx="trim 0 2.1 fade t 0 2.1 0.6")
    tick = synth(0.02, "pinknoise", fx="sinc 1500-3500 fade q 0.001 0.02 0.018")
    parts = [(tick, 0.1 * i, -10) for i in range(16)]
    return mix((melody, 0.0, 0), *parts, fx="lowpass 5000")


SOUNDS = [
    effect("mp3/NEK/NEK_touchIn.mp3", lift, "click"),
    effect("mp3/NEK/NEK_contact.mp3", clonk, "action"),
    effect("mp3/NEK/NEK_completed1_sound.mp3", snap, "reward"),
    effect("mp3/NEK/NEK_completed2_sound.mp3", running(), "reward"),
]
