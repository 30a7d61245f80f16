"""The eye tests' answers: a soft blip when the pointer shows the next symbol, two of the three
cheerful "that's right" sounds (one of the three is drawn at random for every right answer; the
second is the glasses' sharp-eye chime, in yk2_glasses.py) and a gentle "uh-oh" for a wrong one,
friendly enough that a child wants to try again."""

from midi import Song
from soundkit import effect, mix, speak, synth, tune

# The pointer moves: a short, round blip that rises a little, kept under the other effects.
blip = mix(
    synth(0.11, "sine 620-880", fx="fade q 0.003 0.11 0.08"),
    (synth(0.08, "sine 1240-1760", fx="fade q 0.003 0.08 0.06"), 0.0, -14),
    fx="lowpass 3200 reverb 10 50 15",
)


def _notes(program, notes, step, length=1.2, velocity=90, reverb=60, end=3.0):
    song = Song(tempo=120)
    part = song.part(program=program, volume=100, reverb=reverb)
    for i, n in enumerate(notes):
        chord = n if isinstance(n, list) else [n]
        for m in chord:
            part.note(m, at=step * i, length=length, velocity=velocity + 4 * i)
    return tune(song, end_beat=end, fx=f"trim 0 {end / 2:.2f} fade t 0 {end / 2:.2f} 0.4")


def _yay(text, voice, pitch, cents):
    """Rex's small happy voice."""
    return speak(text, voice=voice, pitch=pitch, speed=165,
                 fx=f"pitch {cents} silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse "
                    "lowpass 6000 reverb 15 50 20")


# 1: a xylophone hop and Rex's "yay!".
right1 = mix(_notes(13, ["G5", "C6", ["E6", "G6"]], 0.3, reverb=50, end=2.4),
             (_yay("yay!", "en+f3", 85, 600), 0.32, -2))
# 3: celesta and a little "hooray!".
right3 = mix(_notes(8, ["E6", "G6", "B6", ["E7", "G7"]], 0.24, velocity=84),
             (_yay("hooray!", "en+f4", 90, 500), 0.5, -4))

# A wrong card: two soft marimba notes stepping down, the second bent a little, like "uh-oh".
uh_oh = mix(
    _notes(12, ["E5", "C5"], 0.45, length=0.8, velocity=80, reverb=40, end=2.0),
    (synth(0.3, "sine 262-240", fx="fade q 0.02 0.3 0.2"), 0.22, -16),
    fx="lowpass 2600",
)

SOUNDS = [
    effect("mp3/YK2/YK2_tap_sound.mp3", blip, "click"),
    effect("mp3/YK2/YK2_right1_sound.mp3", right1, "reward"),
    effect("mp3/YK2/YK2_right3_sound.mp3", right3, "reward"),
    effect("mp3/YK2/YK2_wrong_sound.mp3", uh_oh, "action"),
]
