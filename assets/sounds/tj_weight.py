"""The weight check-up's weighing: the scale's spring takes the dinosaur and the hand swings."""

from soundkit import effect, mix, synth

# A springy "boi-oi-oing" that wobbles down as the hand swings, over a soft ratchet of the dial.
spring = synth(1.3, "sine 300-190", fx="tremolo 7 70 bend 0.05,300,0.25 0.3,-200,0.5 "
                                        "fade q 0.01 1.3 0.7")
ratchet = mix(*[(synth(0.018, "pinknoise", fx="sinc 1500-4000 fade q 0.001 0.018 0.016"),
                 0.05 + 0.085 * k, -6 - k) for k in range(12)])
weighing = mix(
    (spring, 0.0),
    (synth(0.9, "sine 600-380", fx="tremolo 7 60 fade q 0.01 0.9 0.6"), 0.0, -16),
    (ratchet, 0.0, -10),
    fx="lowpass 2600 reverb 15 50 25",
)

SOUNDS = [effect("mp3/TJ/TJ_weight_sound.mp3", weighing, "action")]
