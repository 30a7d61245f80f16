"""The patient's "ow!" in each department: one small cartoon creature (the same throat and the
same voice, soundkit.voice), a different cry in each room."""

from soundkit import effect, mix, voice

ROOM = "lowpass 6500 reverb 12 50 20"


def cry(seconds, pitch, vowels, vibrato=(7.0, 0.025), seed=1):
    return voice(seconds, pitch, vowels, vibrato=vibrato, seed=seed, fx=ROOM)


def ow(seed=1, lift=1.0):
    """"ow!": up into the cry and down, from an open "a" to a rounded "u"."""
    return voice(0.42, [(0, 560 * lift), (0.07, 800 * lift), (0.42, 430 * lift)],
                 [(0, "a"), (0.14, "a"), (0.38, "u")], seed=seed)


SOUNDS = [
    effect("mp3/YK_pain_sound.mp3", ow().fx(ROOM), "voice"),
    # "ooh-ow": a little moan that breaks into the cry.
    effect("mp3/NEK_pain_sound.mp3", cry(0.58, [(0, 470), (0.16, 520), (0.24, 780), (0.58, 430)],
                                         [(0, "u"), (0.16, "u"), (0.26, "a"), (0.5, "u")], seed=2), "voice"),
    # "owww!": held long and shaking, as a bumped bone would make anyone cry.
    effect("mp3/GK_pain_sound.mp3", cry(0.62, [(0, 600), (0.08, 820), (0.35, 700), (0.62, 410)],
                                        [(0, "a"), (0.3, "a"), (0.58, "u")], vibrato=(9.0, 0.05), seed=3),
           "voice"),
    # "ow-ie": the hot, poorly patient, ending on a thin "ee".
    effect("mp3/BF_pain_sound.mp3", cry(0.5, [(0, 540), (0.08, 740), (0.3, 600), (0.5, 690)],
                                        [(0, "a"), (0.12, "a"), (0.26, "u"), (0.4, "i")], seed=4), "voice"),
    # "yow!": a startled emergency cry, from "ee" into the open "a".
    effect("mp3/JZ_pain_sound.mp3", cry(0.46, [(0, 700), (0.08, 860), (0.46, 450)],
                                        [(0, "i"), (0.08, "a"), (0.24, "a"), (0.44, "u")], seed=5), "voice"),
    # "ow, ow!": two quick ones, the second higher, for a stinging eye.
    effect("mp3/YK2_pain_sound.mp3", mix(ow(seed=6, lift=0.95).fx("trim 0 0.24 fade t 0 0.24 0.08"),
                                         (ow(seed=7, lift=1.08), 0.22), fx=ROOM), "voice"),
    # "ooh!": a low, round tummy-ache moan.
    effect("mp3/NK_pain_sound.mp3", cry(0.55, [(0, 620), (0.1, 680), (0.55, 420)],
                                        [(0, "o"), (0.3, "o"), (0.5, "u")], vibrato=(6.0, 0.035), seed=8),
           "voice"),
    # "eek!": a short squeak of surprise at the check-up.
    effect("mp3/TJ_pain_sound.mp3", cry(0.3, [(0, 660), (0.12, 940), (0.3, 820)],
                                        [(0, "e"), (0.1, "i")], seed=9), "voice"),
]
