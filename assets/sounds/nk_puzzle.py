"""The organ puzzle's effects: two soft organs bumping into each other, and an organ settling
into its place in Rex's tummy (a squishy plop, then a small bright chime)."""

from soundkit import effect, mix, synth

# Two organs knocking: a soft, rubbery "boing" with a little wobble. The pieces jostle often, so
# it is short and round and has nothing sharp in it.
bump = mix(
    (synth(0.16, "sine 210-120", fx="tremolo 28 40 fade q 0.004 0.16 0.13"), 0.0, 0),
    (synth(0.08, "sine 420-260", fx="fade q 0.003 0.08 0.07"), 0.0, -10),
    (synth(0.03, "brownnoise", fx="lowpass 600 fade q 0.002 0.03 0.025"), 0.0, -12),
    fx="lowpass 1800 reverb 8 50 10",
)

# Into its place: a wet little plop sliding down, then a two-note chime going up.
settle = mix(
    (synth(0.09, "sine 520-180", fx="fade q 0.003 0.09 0.07"), 0.0, 0),
    (synth(0.04, "brownnoise", fx="lowpass 900 fade q 0.002 0.04 0.035"), 0.0, -10),
    (synth(0.35, "sine 1046", fx="fade q 0.004 0.35 0.3"), 0.08, -8),
    (synth(0.4, "sine 1568", fx="fade q 0.004 0.4 0.34"), 0.16, -8),
    (synth(0.4, "sine 3136", fx="fade q 0.004 0.4 0.34"), 0.16, -24),
    fx="lowpass 4500 reverb 16 50 25",
)

SOUNDS = [
    effect("mp3/NK/NK_contact_sound.mp3", bump, "action"),
    effect("mp3/NK/NK_back_sound.mp3", settle, "reward"),
]
