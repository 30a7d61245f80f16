"""The nosebleed's two plugs: a soft cotton "pff" that settles with a small happy chirp, one a
little higher than the other so the two nostrils sound apart. (The drip is the eye clinic's
water sound.)"""

from soundkit import effect, mix, synth


def plug(pitch):
    return mix(
        (synth(0.12, "noise", fx="lowpass 900 fade q 0.005 0.12 0.1"), 0.0, -10),
        (synth(0.16, f"sine {pitch}-{pitch * 1.6:.0f}", fx="fade q 0.005 0.16 0.12"), 0.06),
        fx="reverb 10 50 15",
    )


SOUNDS = [
    effect("mp3/JZ/JZ_nose_right_sound.mp3", plug(440), "action"),
    effect("mp3/JZ/JZ_nose_left_sound.mp3", plug(520), "action"),
]
