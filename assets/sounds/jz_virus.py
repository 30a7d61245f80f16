"""The virus wipe's own effect: a virus wiped away, a soft fluffy swish of the cotton and a
little popping sparkle as the virus lets go of the hand."""

from soundkit import effect, mix, synth

# A brushed swish (soft noise rising and falling) under a bubbly pop and a small bright ping.
cotton = mix(
    (synth(0.32, "pinknoise", fx="sinc 500-2600 fade h 0.08 0.32 0.2"), 0.0, -8),
    (synth(0.1, "sine 420-900", fx="fade q 0.005 0.1 0.06"), 0.12, -4),
    (synth(0.22, "sine 1320", fx="fade q 0.005 0.22 0.18"), 0.18, -12),
    fx="lowpass 5000 reverb 20 50 30",
)

SOUNDS = [
    effect("mp3/JZ/JZ_cotton_sound.mp3", cotton, "action"),
]
