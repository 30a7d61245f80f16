"""The eye-drop game's sounds: the soft squeeze of the bottle and Rex's happy giggle as he wags
his head (the drop itself makes the water sound the ward's drinking shares)."""

from soundkit import effect, mix, synth, voice

# A soft plastic bottle pressed: a short puff of air and a low, rubbery squeak.
squeeze = mix(
    (synth(0.16, "pinknoise", fx="sinc 400-1800 fade h 0.03 0.16 0.1"), 0.0, -6),
    (synth(0.14, "sine 260-380", fx="tremolo 30 40 fade q 0.01 0.14 0.1"), 0.01, -2),
    fx="lowpass 2600 reverb 8 50 15",
)

# Rex is happy, in his own small voice: "hee-hee-hee, yay!", each giggle a little higher.
ROOM = "lowpass 6500 reverb 12 50 20"
giggle = mix(
    *[(voice(0.12, [(0, 720 + 60 * k), (0.05, 880 + 60 * k), (0.12, 760 + 60 * k)],
             [(0, "i"), (0.12, "e")], breath=0.1, seed=11 + k), 0.16 * k) for k in range(3)],
    (voice(0.4, [(0, 640), (0.12, 960), (0.4, 820)], [(0, "e"), (0.1, "a"), (0.34, "i")],
           vibrato=(8.0, 0.04), seed=14), 0.56),
    fx=ROOM,
)

SOUNDS = [
    effect("mp3/YK2/YK2_bottle_sound.mp3", squeeze, "action"),
    effect("mp3/YK2/YK2_drop_happy_sound.mp3", giggle, "voice"),
]
