"""The tummy's effects: something dropping in at the top (the stomach game's pills and food, the
gut game's food laid in at the start), a germ bursting under a pill, and a piece of food going
down through the stomach's outlet."""

from soundkit import effect, mix, synth

# Dropped in: a round, wet "gloop", a falling plop with two little bubbles rising after it.
gloop = mix(
    (synth(0.16, "sine 520-180", fx="fade q 0.003 0.16 0.12"), 0.0),
    (synth(0.08, "sine 110-70", fx="fade q 0.002 0.08 0.06"), 0.0, -8),
    (synth(0.06, "sine 700-1300", fx="fade q 0.003 0.06 0.045"), 0.15, -10),
    (synth(0.05, "sine 900-1600", fx="fade q 0.003 0.05 0.04"), 0.22, -14),
    fx="lowpass 2200 reverb 18 50 25",
)

# A germ bursts: a bright fizzy pop, a puff of noise over a falling "pew", and a little sparkle.
pop = mix(
    (synth(0.09, "sine 900-260", fx="fade q 0.002 0.09 0.07"), 0.0),
    (synth(0.18, "pinknoise", fx="highpass 1500 lowpass 6000 fade q 0.002 0.18 0.16"), 0.0, -10),
    (synth(0.12, "sine 1800-2600", fx="fade q 0.003 0.12 0.1"), 0.08, -14),
    (synth(0.1, "sine 2400-3200", fx="fade q 0.003 0.1 0.08"), 0.16, -18),
    fx="reverb 15 50 20",
)

# Down the outlet: a round "gulp", swallowed low, with a soft slide after it.
gulp = mix(
    (synth(0.1, "sine 300-520", fx="fade q 0.003 0.1 0.05"), 0.0, -4),
    (synth(0.22, "sine 420-120", fx="fade q 0.004 0.22 0.16"), 0.07),
    (synth(0.2, "brownnoise", fx="lowpass 500 fade q 0.01 0.2 0.15"), 0.1, -14),
    fx="lowpass 2000 reverb 20 50 25",
)

SOUNDS = [
    effect("mp3/NK/NK_gutin_sound.mp3", gloop, "action"),
    effect("mp3/NK/NK_explode_sound.mp3", pop, "action"),
    effect("mp3/NK/NK_drop_sound.mp3", gulp, "action"),
]
