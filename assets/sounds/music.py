"""The two looping tunes: a gentle waltz for the title and a light walking tune for the corridor.

Each tune is written out twice and rendered, and the second pass is kept: it begins with the
first pass's ringing notes and ends where the next pass begins, so it loops without a seam. The
loop lengths are whole multiples of the synthesiser's 64-sample block at 44.1 kHz, so both passes
land on the same samples.
"""

from midi import Song, note_number
from soundkit import music, tune

VOICING = {  # chord -> close voicing around middle C
    "C": ["E4", "G4", "C5"], "Am": ["E4", "A4", "C5"], "F": ["F4", "A4", "C5"],
    "G": ["D4", "G4", "B4"], "G7": ["F4", "G4", "B4"], "Dm": ["D4", "F4", "A4"],
    "Gm": ["D4", "G4", "Bb4"], "Bb": ["D4", "F4", "Bb4"], "C7": ["E4", "G4", "Bb4"],
    "D7": ["F#4", "A4", "C5"], "Em": ["E4", "G4", "B4"],
}
ROOT = {  # chord -> bass root, E2..Eb3
    "C": 48, "Am": 45, "F": 41, "G": 43, "G7": 43, "Dm": 50, "Gm": 43, "Bb": 46, "C7": 48,
    "D7": 50, "Em": 40,
}


def _melody(part, bars, beats_per_bar, at, velocity, shift=0):
    """Plays bars of (note or None, beats) from beat `at`, shifted by `shift` semitones."""
    t = at
    for number, bar in enumerate(bars, 1):
        if sum(length for _, length in bar) != beats_per_bar:
            raise ValueError(f"bar {number} of the tune does not last {beats_per_bar} beats")
        for note, length in bar:
            if note:
                part.note(note_number(note) + shift, at=t, length=length * 0.95,
                          velocity=velocity)
            t += length


# Title: C major waltz, 3/4 at 100 beats a minute, 16 bars = 28.8 s. --------------------------

TITLE_CHORDS = ["C", "Am", "F", "G", "C", "Am", "F", "G",
                "F", "C", "Dm", "G", "F", "C", "Dm", "G7"]
TITLE_TUNE = [
    [("E5", 2), ("G5", 1)], [("A5", 1), ("G5", 1), ("E5", 1)], [("F5", 2), ("A5", 1)],
    [("G5", 3)], [("E5", 2), ("G5", 1)], [("C6", 2), ("A5", 1)],
    [("A5", 1), ("G5", 1), ("F5", 1)], [("D5", 3)],
    [("C5", 1), ("F5", 1), ("A5", 1)], [("G5", 2), ("E5", 1)], [("F5", 1), ("E5", 1), ("D5", 1)],
    [("B4", 2), ("D5", 1)], [("C5", 1), ("F5", 1), ("A5", 1)],
    [("G5", 1.5), ("E5", 0.5), ("C5", 1)], [("D5", 1), ("F5", 1), ("A5", 1)],
    [("G5", 2), ("F5", 1)],
]


def title_pass(parts, at):
    marimba, flute, harp, bass, strings = parts
    # First half on the marimba; second half the flute sings it, the marimba an octave down.
    _melody(marimba, TITLE_TUNE[:8], 3, at, 88)
    _melody(flute, TITLE_TUNE[8:], 3, at + 24, 72)
    _melody(marimba, TITLE_TUNE[8:], 3, at + 24, 52, shift=-12)
    for i, chord in enumerate(TITLE_CHORDS):
        bar = at + 3 * i
        bass.note(ROOT[chord], at=bar, length=1.6, velocity=70)
        low, mid, high = VOICING[chord]
        for k, n in enumerate([low, mid, high, mid]):  # broken chord on beats 2 and 3
            harp.note(n, at=bar + 1 + 0.5 * k, length=1.2, velocity=50 + (6 if k == 2 else 0))
        strings.chord(VOICING[chord], at=bar, length=2.9, velocity=38)


def title():
    beats = 48
    song = Song(tempo=100, meter=(3, 4))
    parts = (song.part(program=12, volume=100, reverb=50),   # marimba
             song.part(program=73, volume=85, reverb=60),    # flute
             song.part(program=46, volume=80, reverb=60),    # harp
             song.part(program=45, volume=90, reverb=40),    # pizzicato strings
             song.part(program=48, volume=60, reverb=70))    # string ensemble
    for n in range(2):
        title_pass(parts, n * beats)
    seconds = beats * 60 / 100
    return music("mp3/Begin_sound.mp3", tune(song, end_beat=2 * beats + 6),
                 loop=(seconds, seconds))


# Corridor: F major, 4/4 at 120 beats a minute, 16 bars = 32 s. -------------------------------

CORRIDOR_CHORDS = [  # two chords a bar
    ("F", "F"), ("Dm", "Dm"), ("Gm", "C"), ("F", "F"), ("F", "F"), ("Bb", "Bb"), ("G7", "G7"),
    ("C7", "C7"), ("Bb", "Bb"), ("F", "F"), ("Gm", "Gm"), ("C", "C"), ("F", "D7"), ("Gm", "C"),
    ("F", "Dm"), ("Gm", "C7"),
]
CORRIDOR_TUNE = [
    [("C5", 1), ("A4", 0.5), ("C5", 0.5), ("F5", 1), ("C5", 1)],
    [("D5", 1.5), ("E5", 0.5), ("F5", 1), ("D5", 1)],
    [("G4", 1), ("Bb4", 1), ("E5", 1), ("G5", 1)],
    [("F5", 3), (None, 1)],
    [("C5", 1), ("A4", 0.5), ("C5", 0.5), ("F5", 1), ("A5", 1)],
    [("Bb5", 1.5), ("A5", 0.5), ("G5", 1), ("F5", 1)],
    [("G5", 1), ("F5", 1), ("D5", 1), ("B4", 1)],
    [("C5", 1), ("E5", 1), ("G5", 1), ("Bb5", 1)],
    [("Bb5", 1), ("F5", 1), ("D5", 1), ("F5", 1)],
    [("A5", 2), ("F5", 2)],
    [("G5", 1), ("Bb5", 1), ("A5", 1), ("G5", 1)],
    [("E5", 2), ("C5", 1), ("E5", 1)],
    [("F5", 1), ("A5", 1), ("F#5", 1), ("A5", 1)],
    [("G5", 1), ("Bb5", 0.5), ("A5", 0.5), ("G5", 1), ("E5", 1)],
    [("F5", 1), ("C5", 1), ("D5", 1), ("F5", 1)],
    [("D5", 1), ("Bb4", 1), ("C5", 1), ("E5", 1)],
]


def corridor_pass(parts, at):
    clarinet, xylophone, vibes, bass, drums = parts
    _melody(clarinet, CORRIDOR_TUNE, 4, at, 80)
    _melody(xylophone, CORRIDOR_TUNE[8:], 4, at + 32, 62, shift=12)
    for i, pair in enumerate(CORRIDOR_CHORDS):
        for h, chord in enumerate(pair):
            t = at + 4 * i + 2 * h
            root = ROOT[chord]
            fifth = root + 7 if root + 7 <= 52 else root - 5
            bass.note(root, at=t, length=0.9, velocity=78)
            bass.note(fifth, at=t + 1, length=0.9, velocity=66)
            vibes.chord(VOICING[chord], at=t + 1, length=0.6, velocity=48)
            for k in range(2):
                drums.note(70, at=t + 0.5 + k, length=0.2, velocity=30 + 8 * k)  # maracas


def corridor():
    beats = 64
    song = Song(tempo=120, meter=(4, 4))
    parts = (song.part(program=71, volume=90, reverb=50),   # clarinet
             song.part(program=13, volume=80, reverb=50),   # xylophone
             song.part(program=11, volume=80, reverb=60),   # vibraphone
             song.part(program=32, volume=95, reverb=30),   # acoustic bass
             song.part(channel=9, volume=70, reverb=30))    # percussion
    for n in range(2):
        corridor_pass(parts, n * beats)
    seconds = beats * 60 / 120
    return music("mp3/choose_sound.mp3", tune(song, end_beat=2 * beats + 8),
                 loop=(seconds, seconds))


SOUNDS = [title(), corridor()]
