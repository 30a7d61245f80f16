"""The braces game's sounds: the tune that greets the crooked teeth, a bright note for each tooth
set straight (rising with the tooth's number, so a row of them sings up a scale), the snap of a
brace, and Rex's happy giggle when his teeth are straight."""

from midi import Song
from soundkit import effect, mix, synth, tune, voice

ROOM = "lowpass 6000 reverb 15 50 20"
SCALE = ["C6", "D6", "E6", "G6", "A6", "C7", "D7"]  # tooth 1..7


def greeting():
    """"Let's fix them!": a bouncy marimba run up and a pluck to close."""
    song = Song(tempo=132)
    marimba = song.part(program=12, volume=100, reverb=40)
    for i, n in enumerate(["G5", "C6", "E6", "G6"]):
        marimba.note(n, at=0.25 * i, length=0.4, velocity=88 + 4 * i)
    marimba.chord(["C6", "E6", "C7"], at=1.1, length=1.0, velocity=92)
    return tune(song, end_beat=3.5, fx="trim 0 1.6 fade t 0 1.6 0.4")


def tooth_note(n):
    """A glockenspiel "pling" and a soft click as tooth n clicks upright."""
    song = Song(tempo=120)
    glock = song.part(program=9, volume=100, reverb=45)
    glock.note(SCALE[n - 1], at=0, length=0.8, velocity=96)
    click = synth(0.03, "pinknoise", fx="sinc 1500-5000 fade q 0.002 0.03 0.025")
    return mix(tune(song, end_beat=1.6, fx="trim 0 0.7 fade t 0 0.7 0.35"), (click, 0.0, -10),
               fx="lowpass 7000")


# The brace clicks home: a springy metal snap and a tiny twang of the wire.
snap = mix(synth(0.05, "pinknoise", fx="sinc 2000-6000 fade q 0.002 0.05 0.04"),
           (synth(0.35, "sine 1320-1250", fx="tremolo 30 40 fade q 0.005 0.35 0.3"), 0.02, -10),
           (synth(0.08, "triangle 260-180", fx="fade q 0.005 0.08 0.06"), 0.0, -6), fx=ROOM)

# "Hee-hee!": Rex giggles at his straight teeth (the patient's own voice, happy for once).
giggle = mix(*[(voice(0.16, [(0, 820 + 40 * k), (0.05, 980 + 40 * k), (0.16, 760 + 40 * k)],
                      [(0, "i"), (0.1, "e")], seed=20 + k), 0.19 * k, -1.5 * k) for k in range(3)],
             fx=ROOM)

SOUNDS = [
    effect("jiuzheng.mp3", greeting(), "cue"),
    *[effect(f"mp3/YK/jz/sound_tooth{n}.mp3", tooth_note(n), "action") for n in range(1, 8)],
    effect("mp3/YK/jz/sound_brace.mp3", snap, "action"),
    effect("mp3/YK/jz/YK_smile_sound.mp3", giggle, "voice"),
]
