"""The ear inflammation game's sounds: a soft "bloop" when the straw tilts in or the bottle is
tapped, and the rubber bulb's squeeze and slurp as a virus goes up the straw."""

from soundkit import effect, mix, synth

SOFT = "lowpass 4500 reverb 10 50 20"

# Bloop: a round tone dropping in pitch, with a little water pop on top.
bloop = mix(synth(0.16, "sine 620-300", fx="fade q 0.005 0.16 0.1"),
            (synth(0.05, "sine 1200-1700", fx="fade q 0.003 0.05 0.04"), 0.03, -12), fx=SOFT)

# The bulb squeezed: a squeak of rubber, then air and a gurgle going up the tube.
squeeze = mix(synth(0.12, "triangle 420-520", fx="tremolo 30 40 fade q 0.005 0.12 0.06"),
              (synth(0.35, "pinknoise", fx="sinc 300-1800 tremolo 11 60 fade h 0.05 0.35 0.2"), 0.08, -6),
              (synth(0.08, "sine 300-700", fx="fade q 0.005 0.08 0.05"), 0.3, -8), fx=SOFT)

SOUNDS = [
    effect("mp3/NEK/NEK_ear_touchIn1.mp3", bloop, "click"),
    effect("mp3/NEK/NEK_ear_touchIn2.mp3", squeeze, "action"),
]
