"""The thorn removal: Rex's five "ouch"es, one for each thorn pushed in too deep (the same small
voice, a different little cry for each), and the thorn coming out: a cork-like pop and a bright
little plink of relief."""

from soundkit import effect, mix, synth, voice

ROOM = "lowpass 6500 reverb 12 50 20"


def cry(seconds, pitch, vowels, seed, vibrato=(7.0, 0.03)):
    return voice(seconds, pitch, vowels, vibrato=vibrato, seed=seed, fx=ROOM)


CRIES = [
    # "ouch!": up sharply, then down into a rounded "u".
    cry(0.4, [(0, 620), (0.06, 880), (0.4, 470)], [(0, "a"), (0.12, "a"), (0.34, "u")], seed=11),
    # "ai!": a startled squeak that ends on a thin "ee".
    cry(0.34, [(0, 700), (0.07, 960), (0.34, 760)], [(0, "a"), (0.1, "a"), (0.26, "i")], seed=12),
    # "ow-ow": two short ones, the second higher.
    mix(cry(0.2, [(0, 600), (0.05, 820), (0.2, 560)], [(0, "a"), (0.16, "u")], seed=13),
        (cry(0.24, [(0, 680), (0.05, 900), (0.24, 600)], [(0, "a"), (0.2, "u")], seed=14), 0.2)),
    # "eek!": short and high.
    cry(0.28, [(0, 760), (0.08, 1020), (0.28, 880)], [(0, "e"), (0.1, "i")], seed=15),
    # "oh-ouch": a little moan breaking into the cry.
    cry(0.5, [(0, 500), (0.14, 540), (0.22, 820), (0.5, 450)], [(0, "o"), (0.14, "o"), (0.24, "a"), (0.46, "u")],
        seed=16, vibrato=(8.0, 0.04)),
]

# The pop of a thorn drawn out (a short falling thump with a breath of noise), then a plink.
out = mix(
    (synth(0.07, "sine 520-160", fx="fade q 0.002 0.07 0.05"), 0.0),
    (synth(0.05, "pinknoise", fx="highpass 800 lowpass 3000 fade q 0.002 0.05 0.04"), 0.0, -12),
    (synth(0.18, "sine 1175", fx="fade q 0.005 0.18 0.15"), 0.06, -8),
    (synth(0.2, "sine 1568", fx="fade q 0.005 0.2 0.17"), 0.1, -11),
    fx="lowpass 5000 reverb 15 50 20",
)

SOUNDS = [effect(f"mp3/JZ/JZ_pain{n}_sound.mp3", c, "voice") for n, c in enumerate(CRIES, 1)]
SOUNDS.append(effect("mp3/JZ/JZ_thorn_sound.mp3", out, "action"))
