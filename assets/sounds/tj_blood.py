"""The blood-pressure check-up's effects: the rubber bulb squeezed, and the air hissing out of
the cuff while the mercury sinks (it comes every half second, so it is soft and short)."""

from soundkit import effect, mix, synth

# A squeeze: a soft rubbery "pff" with a little squeak riding on it.
squeeze = mix(
    (synth(0.16, "pinknoise", fx="sinc 300-1800 fade q 0.01 0.16 0.12"), 0.0, -2),
    (synth(0.12, "sine 520-760", fx="tremolo 30 40 fade q 0.01 0.12 0.08"), 0.02, -12),
    (synth(0.08, "sine 160-110", fx="fade q 0.003 0.08 0.06"), 0.0, -6),
    fx="lowpass 2600 reverb 8 50 12",
)

# Air going out: a gentle hiss that swells and fades, with no sharp top.
hiss = mix(
    synth(0.45, "pinknoise", fx="sinc 1200-4500 fade h 0.08 0.45 0.25"),
    (synth(0.45, "brownnoise", fx="lowpass 900 fade h 0.08 0.45 0.25"), 0.0, -12),
    fx="lowpass 4800",
)

SOUNDS = [
    effect("mp3/TJ/TJ_presure_tap_sound.mp3", squeeze, "action"),
    effect("mp3/TJ/TJ_presure_out_sound.mp3", hiss, "cue"),
]
