"""The dinosaur's small cute "ouch" in each department, every one a little different: a spoken
word pitched up to a small creature's voice, or a squeaky toy."""

from soundkit import effect, mix, speak, synth

# Leading and trailing silence off, highs softened, a touch of room.
_TIDY = "silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse lowpass 6500 reverb 15 50 20"


def ouch(text, voice, pitch, speed, cents, tempo=1.0):
    """text is spelt as it should sound; [[...]] gives the speech engine's phonemes directly."""
    return speak(text, voice=voice, pitch=pitch, speed=speed,
                 fx=f"pitch {cents} tempo {tempo} {_TIDY}")


def squeak(rise, fall, seconds):
    """A rubber toy squeezed: a sine that swoops up and down with a quick wobble."""
    up = synth(seconds * 0.45, f"sine {rise[0]}-{rise[1]}", fx="fade q 0.01 0 0.02")
    down = synth(seconds * 0.55, f"sine {fall[0]}-{fall[1]}", fx="fade t 0.01 0 0.12")
    return mix(up, (down, seconds * 0.43),
               fx="tremolo 28 35 overdrive 4 lowpass 5000 reverb 10 50 20")


SOUNDS = [
    effect("mp3/YK_pain_sound.mp3", ouch("ouch!", "en+f3", 88, 150, 500)),
    effect("mp3/NEK_pain_sound.mp3", ouch("[['aU]]", "en+f4", 95, 140, 650)),
    effect("mp3/GK_pain_sound.mp3", ouch("uh-oh!", "en+f2", 80, 165, 450)),
    effect("mp3/BF_pain_sound.mp3", ouch("aïe!", "fr+f3", 90, 150, 550)),
    effect("mp3/JZ_pain_sound.mp3", ouch("ouchie!", "en+f5", 85, 170, 600)),
    effect("mp3/YK2_pain_sound.mp3", ouch("ouwee!", "en-us+f4", 92, 160, 550)),
    effect("mp3/NK_pain_sound.mp3", ouch("ay ay!", "es+f3", 90, 190, 500)),
    effect("mp3/TJ_pain_sound.mp3", squeak((700, 1250), (1250, 820), 0.36)),
]
