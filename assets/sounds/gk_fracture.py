"""The fracture game's effects: the x-ray viewer's soft hum, the beep over the break, the bone
clicking back into place and the bandage wrapping on. Nothing shrill: every sound ends
low-passed; the build brings them all to the same loudness."""

from midi import Song
from soundkit import effect, mix, synth, tune

# The viewer's hum: a warm low drone with a slow shimmer sweeping up over it. It restarts every
# two seconds while the viewer is in use, so it fades out before then.
scan = mix(
    (synth(1.7, "sine 110", "sine 220", fx="tremolo 6 30 fade h 0.15 1.7 0.6"), 0.0, -4),
    (synth(1.5, "sine 600-1100", fx="tremolo 9 60 fade h 0.4 1.5 0.7"), 0.1, -14),
    (synth(1.6, "pinknoise", fx="sinc 300-1200 tremolo 3 40 fade h 0.3 1.6 0.8"), 0.0, -22),
    fx="lowpass 2400 reverb 20 50 30",
)

# The beep over the break: a round "bip" that comes every half second, kept gentle.
beep = mix(
    synth(0.13, "sine 880", fx="fade q 0.008 0.13 0.07"),
    (synth(0.13, "sine 1320", fx="fade q 0.008 0.13 0.06"), 0.0, -14),
    fx="lowpass 3000 reverb 8 50 15",
)

# The bone clicks home: a woody knock, then a springy "boop" rising.
click_home = mix(
    (synth(0.05, "sine 260-140", fx="fade q 0.002 0.05 0.04"), 0.0, -2),
    (synth(0.03, "pinknoise", fx="sinc 800-2600 fade q 0.001 0.03 0.025"), 0.0, -8),
    (synth(0.22, "sine 330-700", fx="fade q 0.01 0.22 0.12"), 0.07, -3),
    (synth(0.18, "sine 660-1400", fx="fade q 0.01 0.18 0.1"), 0.09, -16),
    fx="lowpass 3200 reverb 12 50 20",
)


def bandage():
    """Two soft wraps of gauze, then a little harp chord: all better."""
    song = Song(tempo=140)
    harp = song.part(program=46, volume=90, reverb=60)
    for i, n in enumerate(["C5", "E5", "G5", "C6"]):
        harp.note(n, at=0.25 * i, length=1.2, velocity=72 + 4 * i)
    chord = tune(song, end_beat=3.0, fx="trim 0 1.2 fade t 0 1.2 0.5")
    wrap = synth(0.22, "pinknoise", fx="sinc 600-2600 fade h 0.08 0.22 0.12")
    return mix((wrap, 0.0, -6), (wrap, 0.24, -8), (chord, 0.42, 0), fx="lowpass 4200")


SOUNDS = [
    effect("mp3/GK/GK_scan.mp3", scan, "cue"),
    effect("mp3/GK/GK_mark.mp3", beep, "cue"),
    effect("mp3/GK/GK_back.mp3", click_home, "action"),
    effect("mp3/GK/GK_badge_sound.mp3", bandage(), "reward"),
]
