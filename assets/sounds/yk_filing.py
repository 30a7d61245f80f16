"""The cavity-filling game's sounds: giggling germs, brushing foam, water, the suction pipe, the
shutting mouth, the drill, the filler, the curing lamp and the bite. Soft attacks, nothing
shrill (every sound ends low-passed); the build brings each to the loudness of its kind."""

import os
import random
import runpy

from soundkit import effect, mix, speak, synth

SOFT = "lowpass 5000"


def chirp(seconds, f0, f1, shape="sine", fx=""):
    """One tone sliding from f0 to f1 Hz, eased in and out."""
    return synth(seconds, f"{shape} {f0}-{f1}",
                 fx=f"fade q {min(0.01, seconds / 4):.3f} {seconds:.3f} {seconds * 0.4:.3f} {fx}")


def bubbles(seconds, count, seed, low=500, high=1400, gain=-6):
    """Little bubbles popping: short rising blips at random moments."""
    rng = random.Random(seed)
    layers = []
    for _ in range(count):
        f0 = rng.uniform(low, high)
        length = rng.uniform(0.03, 0.06)
        layers.append((chirp(length, round(f0), round(f0 * rng.uniform(1.5, 2.2))),
                       round(rng.uniform(0, seconds - length), 3), round(gain + rng.uniform(-4, 0), 1)))
    return mix(*layers)


def hiss(seconds, band, fx="", noise="pinknoise"):
    """Band-passed noise with soft ends: water, air, brushing."""
    lo, hi = band
    return synth(seconds, noise, fx=f"sinc {lo}-{hi} fade h {seconds * 0.2:.3f} {seconds:.3f} "
                                    f"{seconds * 0.3:.3f} {fx}")


# Germs giggling "hee-hee-hee": three wobbly squeaks stepping down, and a little boing.
giggle = mix(*[(chirp(0.11, 1250 - 140 * k, 1450 - 160 * k, fx="tremolo 26 60"), 0.14 * k, -1.5 * k)
               for k in range(3)],
             (chirp(0.3, 420, 760, "triangle", fx="tremolo 12 40"), 0.44, -6), fx=SOFT)

brush_up = mix(chirp(0.14, 380, 900), (hiss(0.16, (1500, 4000)), 0.0, -14), fx=SOFT)
brush_down = mix(chirp(0.12, 700, 320), (chirp(0.05, 1500, 900), 0.0, -14), fx=SOFT)

# Scrub-scrub: two strokes of bristle noise with foam popping over them.
scrub = mix((hiss(0.16, (1800, 5000), "tremolo 18 50"), 0.0, -4),
            (hiss(0.16, (1600, 4500), "tremolo 18 50"), 0.18, -4),
            (bubbles(0.36, 9, seed=4), 0.0, 0), fx=SOFT)

# A germ pops and whoops away.
germ_gone = mix(chirp(0.05, 900, 300), (chirp(0.34, 1300, 420, fx="tremolo 20 35"), 0.05, -2),
                (bubbles(0.3, 4, seed=9, low=900, high=1600), 0.1, -4), fx=SOFT)

# The water gun sprays for its three seconds (it starts again every three seconds while held).
spray = mix((hiss(3.0, (700, 4200), "tremolo 7 20"), 0.0, -3), (bubbles(3.0, 30, seed=5), 0.0, -2),
            fx=SOFT)

pipe_tap = mix(chirp(0.07, 330, 220, "triangle"), (chirp(0.03, 1200, 800), 0.0, -12), fx=SOFT)

# "Mmp!": a soft low thump and a hum through closed lips.
mouth_shut = mix(chirp(0.16, 190, 90), (chirp(0.32, 230, 180, "triangle", fx="lowpass 900"), 0.05, -8),
                 fx=SOFT)

# Four seconds of "slurrrp": gurgling suction that wobbles and gulps.
slurp = mix((hiss(4.0, (300, 2200), "tremolo 5 70"), 0.0, -2),
            (bubbles(4.0, 34, seed=11, low=250, high=700), 0.0, 0),
            *[(chirp(0.22, 260, 140), t, -6) for t in (0.9, 2.1, 3.2)], fx=SOFT)

# The drill: picked up (click and spin up), idling, and grinding on the tooth.
drill_tap = mix(chirp(0.04, 1400, 700), (chirp(0.3, 120, 260, "triangle", fx="lowpass 1800"), 0.03, -4),
                fx=SOFT)
drill_idle = synth(1.0, "triangle 250", fx="tremolo 40 25 lowpass 1800 fade h 0.05 1.0 0.2")
drill_grind = mix((synth(1.6, "square 330", fx="tremolo 30 30 lowpass 1400 lowpass 1400 fade h 0.05 1.6 0.3"),
                   0.0, -2),
                  (hiss(1.6, (900, 3000), "tremolo 13 40"), 0.0, -10), fx=SOFT)

# The plunger presses the filling in: a squelch sliding down and a plop.
squish = mix((hiss(0.45, (200, 1200), "tremolo 9 60", noise="brownnoise"), 0.0, -2),
             (chirp(0.32, 330, 120), 0.08, -4), (chirp(0.08, 500, 900), 0.42, -6), fx=SOFT)

# The curing lamp: a warm hum with a little shimmer (it starts again every second, overlapping).
hum = mix(synth(1.0, "sine 520", fx="tremolo 5 25 fade h 0.15 1.0 0.3"),
          (synth(1.0, "sine 780", fx="tremolo 7 30 fade h 0.2 1.0 0.3"), 0.0, -8),
          (chirp(0.12, 1040, 1180), 0.0, -10), fx=SOFT)

# The patient bites the drill: a chomp and a small "ow!".
bite = mix(chirp(0.1, 200, 90), (speak("ow!", voice="en+f3", pitch=90, speed=160,
                                       fx="pitch 550 silence 1 0.01 -45d lowpass 6000 reverb 15 50 20"),
                                 0.08, 0), fx=SOFT)

# The same applause as the shell's, at the top of the resources where this game asks for it.
_shell = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "shell.py"))

SOUNDS = [
    effect("mp3/YK/buya/sound_virus.mp3", giggle, "voice"),
    effect("mp3/YK/buya/sound_brushUp.mp3", brush_up, "click"),
    effect("mp3/YK/buya/sound_brushInTooth.mp3", scrub, "action"),
    effect("mp3/YK/buya/sound_virusDie.mp3", germ_gone, "action"),
    effect("mp3/YK/buya/sound_waterGun.mp3", spray, "action"),
    effect("mp3/YK/buya/sound_tapPipe.mp3", pipe_tap, "click"),
    effect("mp3/YK/buya/sound_closeMouse.mp3", mouth_shut, "action"),
    effect("mp3/YK/buya/sound_pipe.mp3", slurp, "action"),
    effect("mp3/YK/buya/sound_brushDown.mp3", brush_down, "click"),
    effect("mp3/YK/buya/sound_TapDrill.mp3", drill_tap, "click"),
    effect("mp3/YK/buya/sound_drillMove.mp3", drill_idle, "action"),
    effect("mp3/YK/buya/sound_drillTooth.mp3", drill_grind, "action"),
    effect("mp3/YK/buya/sound_filler.mp3", squish, "action"),
    effect("mp3/YK/buya/sound_laser.mp3", hum, "action"),
    effect("mp3/YK/YK2_drillInMouse_sound.mp3", bite, "action"),
    effect("sound_guzhang.mp3", _shell["applause"], "applause"),
]
