"""The vomiting game's effects: two swallowed things knocking together inside Rex, and Rex
spitting one out ("ptoo!", in his own voice, with a wet pop)."""

from soundkit import effect, mix, synth, voice

# A knock of a coin, a button or a marble on another, muffled by the tummy round them. It may
# come often while they jostle, so it is short and round.
knock = mix(
    (synth(0.07, "sine 780-520", fx="fade q 0.001 0.07 0.06"), 0.0, 0),
    (synth(0.04, "sine 1560-1100", fx="fade q 0.001 0.04 0.035"), 0.0, -10),
    (synth(0.02, "pinknoise", fx="sinc 800-2600 fade q 0.001 0.02 0.018"), 0.0, -8),
    fx="lowpass 1800 reverb 12 50 20",
)

# "Ptoo!": a lip pop, a puff of air and a short round "u" from Rex, then a wet little bloop.
ptoo = mix(
    (synth(0.03, "pinknoise", fx="sinc 300-2400 fade q 0.001 0.03 0.025"), 0.0, -2),
    (synth(0.06, "sine 180-90", fx="fade q 0.002 0.06 0.05"), 0.0, -4),
    (synth(0.16, "pinknoise", fx="sinc 900-3500 fade q 0.005 0.16 0.12"), 0.02, -14),
    (voice(0.22, [(0, 700), (0.05, 820), (0.22, 560)], [(0, "u"), (0.22, "u")], breath=0.2, seed=7),
     0.02, -3),
    (synth(0.12, "sine 300-900", fx="fade q 0.004 0.12 0.09"), 0.2, -8),
    fx="lowpass 4500 reverb 14 50 20",
)

SOUNDS = [
    effect("mp3/NK/NK_nkContact_sound.mp3", knock, "click"),
    effect("mp3/NK/NK_penti_sound.mp3", ptoo, "action"),
]
