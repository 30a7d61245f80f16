"""The fever ward's effects: the target's ding, the thermometer tucked in and its reading, the ice
clinking on, Rex's blink and giggle, the plunger's push and the drink (the ding, the push and the
gulps serve other departments too)."""

from soundkit import effect, mix, synth, voice

SOFT = "lowpass 4500 reverb 12 50 20"


def chirp(seconds, f0, f1, shape="sine", fx=""):
    return synth(seconds, f"{shape} {f0}-{f1}",
                 fx=f"fade q {min(0.01, seconds / 4):.3f} {seconds:.3f} {seconds * 0.4:.3f} {fx}")


# A bright little "ding-ding" that says: here!
mark = mix(chirp(0.35, 1175, 1175), (chirp(0.35, 1568, 1568), 0.12, -2),
           (chirp(0.3, 2350, 2350), 0.12, -16), fx=SOFT)

# The thermometer tucked under the arm: a soft slide and a click.
tucked = mix((synth(0.18, "pinknoise", fx="sinc 700-2400 fade h 0.06 0.18 0.1"), 0.0, -8),
             (chirp(0.06, 900, 520, "triangle"), 0.16, 0), fx=SOFT)


def reading():
    """The reading shown: three digital beeps, then a warm "it's hot" wobble."""
    beeps = [(chirp(0.1, 1320, 1320), 0.16 * k, -2) for k in range(3)]
    wobble = chirp(0.5, 520, 380, fx="tremolo 9 50")
    return mix(*beeps, (wobble, 0.55, -4), fx=SOFT)


# An ice cube set down: a glassy clink and a little cold fizz.
clink = mix(chirp(0.08, 2100, 1900), (chirp(0.12, 3100, 2800), 0.02, -9),
            (synth(0.3, "whitenoise", fx="sinc 3000-7000 fade h 0.02 0.3 0.25"), 0.04, -22),
            fx="lowpass 6000 reverb 20 50 30")

# A blink: a tiny soft "plink".
blink = mix(chirp(0.07, 1500, 1900), (chirp(0.05, 3000, 3400), 0.0, -14), fx=SOFT)

# Rex giggles, in the patient's own small voice: "hee-hee!", each "hee" rising.
def hee(seed):
    return voice(0.17, [(0, 720), (0.08, 900), (0.17, 820)], [(0, "e"), (0.05, "i"), (0.17, "i")],
                 seed=seed).fx("fade t 0.01 0.17 0.05")


giggle = mix(hee(11), (hee(12), 0.21, -1), fx="lowpass 6500 reverb 12 50 20")

# The plunger pushed: a soft, steady squeeze (stopped as soon as the push pauses).
squeeze = mix((synth(1.6, "pinknoise", fx="sinc 300-1400 tremolo 5 30 fade h 0.05 1.6 0.3"), 0.0, -6),
              (chirp(1.6, 240, 300, "triangle", fx="tremolo 7 25"), 0.0, -10), fx="lowpass 2500")


# Drinking: three round gulps.
gulps = mix(*[(chirp(0.14, 300, 170, fx="tremolo 14 40"), 0.3 * k, -1 * k) for k in range(3)],
            (synth(0.9, "pinknoise", fx="sinc 400-1600 fade h 0.1 0.9 0.3"), 0.0, -20), fx=SOFT)

SOUNDS = [
    effect("mp3/BF/BF_mark_sound.mp3", mark, "cue"),
    effect("mp3/BF/BF_tem_sound.mp3", tucked, "action"),
    effect("mp3/BF/BF_showTem_sound.mp3", reading(), "action"),
    effect("mp3/BF/BF_bound_sound.mp3", clink, "action"),
    effect("mp3/BF/BF_blink_sound.mp3", blink, "click"),
    effect("mp3/BF/BF_smile_sound.mp3", giggle, "voice"),
    effect("mp3/JZ/JZ_inject_sound.mp3", squeeze, "cue"),
    effect("mp3/YK2/YK2_water_sound.mp3", gulps, "action"),
]
