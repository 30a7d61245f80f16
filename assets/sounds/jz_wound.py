"""The wound cleaning game's effects: the cotton ball wiping at each cleaner stage, the tube
squeezed, the bandage snapping on."""

from soundkit import effect, mix, synth

# Wiping: a soft brushed swish, noise through a falling band, like cotton over skin.
swish = mix(
    synth(0.32, "pinknoise", fx="sinc 900-3500 fade q 0.03 0.32 0.16"),
    (synth(0.2, "sine 700-420", fx="fade q 0.01 0.2 0.15"), 0.05, -22),
    fx="lowpass 4000",
)

# The tube squeezed: a short wet "splort", a low bubble rising through a squelch.
squeeze = mix(
    synth(0.22, "sine 170-420", fx="tremolo 30 60 fade q 0.005 0.22 0.12"),
    (synth(0.12, "brownnoise", fx="lowpass 900 fade q 0.005 0.12 0.09"), 0.03, -6),
    fx="lowpass 2200 reverb 8 50 10",
)

# The bandage on: a bright little pat followed by a cheerful two-note chime.
pat = mix(
    synth(0.06, "sine 300-160", fx="fade q 0.002 0.06 0.05"),
    (synth(0.18, "sine 880", fx="fade q 0.005 0.18 0.14"), 0.05, -6),
    (synth(0.3, "sine 1318.5", fx="fade q 0.005 0.3 0.24"), 0.15, -6),
    fx="reverb 20 50 30",
)

SOUNDS = [
    effect("mp3/JZ/JZ_cashangkou.mp3", swish, "action"),
    effect("mp3/JZ/JZ_cream_sound.mp3", squeeze, "action"),
    effect("mp3/JZ/JZ_bound_sound.mp3", pat, "reward"),
]
