"""The internal medicine games' shared effect: a finger takes hold of something soft (a swallowed
object, an organ piece, a pill, a bit of food)."""

from soundkit import effect, mix, synth

# A soft, squishy "blup": a round tone rising under a breath of filtered noise, quiet enough
# for every grab.
grab = mix(
    (synth(0.13, "sine 230-520", fx="fade q 0.006 0.13 0.09"), 0.0, 0),
    (synth(0.08, "sine 460-900", fx="fade q 0.004 0.08 0.06"), 0.01, -14),
    (synth(0.05, "pinknoise", fx="sinc 400-1600 fade q 0.002 0.05 0.04"), 0.0, -12),
    fx="lowpass 2400 reverb 10 50 12",
)

SOUNDS = [effect("mp3/NK/NK_touchIn_sound.mp3", grab, "click")]
