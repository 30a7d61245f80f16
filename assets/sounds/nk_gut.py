"""The gut game's own effects: two pieces of food knocking together inside the intestine, and a
piece dropping out at the bottom, digested. (The food's arrival and a finger taking a piece are
the department's shared sounds.)"""

from soundkit import effect, mix, synth

# Two soft foods meeting in a soft tube: a muffled, squishy "puk" that falls in pitch. It may
# play several times a second while the food jostles under shaking, so it is short and round,
# with no click, and quieter than the game's actions.
puk = mix(
    (synth(0.11, "sine 330-170", fx="fade q 0.003 0.11 0.09"), 0.0),
    (synth(0.06, "sine 700-420", fx="fade q 0.002 0.06 0.05"), 0.0, -14),
    (synth(0.08, "pinknoise", fx="lowpass 600 fade q 0.003 0.08 0.07"), 0.0, -18),
    fx="lowpass 1400 reverb 10 50 20",
)

# Out at the bottom: a round gurgle down, then a happy little plop and a rising two-note chime.
gulp = mix(
    (synth(0.26, "sine 520-190", fx="tremolo 14 60 fade q 0.008 0.26 0.1"), 0.0, -2),
    (synth(0.1, "sine 900-360", fx="fade q 0.002 0.1 0.08"), 0.22),
    (synth(0.16, "sine 1046", fx="fade q 0.004 0.16 0.12"), 0.3, -8),
    (synth(0.22, "sine 1568", fx="fade q 0.004 0.22 0.18"), 0.4, -8),
    fx="lowpass 3600 reverb 14 50 25",
)

SOUNDS = [
    effect("mp3/NK/NK_gutContact_sound.mp3", puk, "click"),
    effect("mp3/NK/NK_gutout2_sound.mp3", gulp, "action"),
]
