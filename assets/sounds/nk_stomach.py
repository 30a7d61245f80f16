"""The tummy's effects: something dropping in at the top (the stomach game's pills and food, the
gut game's food laid in at the start)."""

from soundkit import effect, mix, synth

# Dropped in: a round, wet "gloop", a falling plop with two little bubbles rising after it.
gloop = mix(
    (synth(0.16, "sine 520-180", fx="fade q 0.003 0.16 0.12"), 0.0),
    (synth(0.08, "sine 110-70", fx="fade q 0.002 0.08 0.06"), 0.0, -8),
    (synth(0.06, "sine 700-1300", fx="fade q 0.003 0.06 0.045"), 0.15, -10),
    (synth(0.05, "sine 900-1600", fx="fade q 0.003 0.05 0.04"), 0.22, -14),
    fx="lowpass 2200 reverb 18 50 25",
)

SOUNDS = [
    effect("mp3/NK/NK_gutin_sound.mp3", gloop, "action"),
]
