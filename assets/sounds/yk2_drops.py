"""The eye-drop game's sounds: the soft squeeze of the bottle, the bubbly plip of a drop
(other games' drops and sips use it too) and Rex's happy giggle as he wags his head."""

from soundkit import effect, mix, synth, voice

# A soft plastic bottle pressed: a short puff of air and a low, rubbery squeak.
squeeze = mix(
    (synth(0.16, "pinknoise", fx="sinc 400-1800 fade h 0.03 0.16 0.1"), 0.0, -6),
    (synth(0.14, "sine 260-380", fx="tremolo 30 40 fade q 0.01 0.14 0.1"), 0.01, -2),
    fx="lowpass 2600 reverb 8 50 15",
)

# A drop lands: a round "plip" that rises, and a tiny bubble after it.
plip = mix(
    (synth(0.09, "sine 520-1250", fx="fade q 0.002 0.09 0.07"), 0.0),
    (synth(0.05, "sine 900-1700", fx="fade q 0.002 0.05 0.045"), 0.1, -8),
    (synth(0.06, "pinknoise", fx="sinc 1500-4000 fade h 0.005 0.06 0.05"), 0.0, -22),
    fx="lowpass 4500 reverb 20 50 30",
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
    effect("mp3/YK2/YK2_water_sound.mp3", plip, "action"),
    effect("mp3/YK2/YK2_drop_happy_sound.mp3", giggle, "voice"),
]
