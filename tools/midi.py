"""A tiny Standard MIDI File writer (format 1), enough for the game's tunes.

Times are in beats (quarter notes, floats allowed); notes are MIDI numbers or names ("C4" is 60,
"F#3", "Bb5"). Each part is one track on its own channel with one General MIDI program.

    song = Song(tempo=100, meter=(3, 4))
    piano = song.part(program=0, channel=0, volume=90)
    piano.note("C4", at=0, length=1, velocity=80)
    data = song.to_bytes(end=48)
"""

import struct

TICKS = 480  # per beat
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(note):
    if isinstance(note, int):
        return note
    name, rest = note[0].upper(), note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + _STEPS[name] + shift


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Part:
    def __init__(self, program, channel, volume, pan, reverb, chorus):
        self.channel = channel
        self.events = []  # (tick, order, bytes): note-offs sort before note-ons at one tick
        c = channel
        self._at(0, 0, bytes([0xB0 | c, 7, volume]))
        self._at(0, 0, bytes([0xB0 | c, 10, pan]))
        self._at(0, 0, bytes([0xB0 | c, 91, reverb]))
        self._at(0, 0, bytes([0xB0 | c, 93, chorus]))
        if channel != 9:
            self._at(0, 0, bytes([0xC0 | c, program]))

    def _at(self, tick, order, data):
        self.events.append((tick, order, data))

    def note(self, note, at, length, velocity=80):
        n = note_number(note)
        if not 0 <= n <= 127 or length <= 0:
            raise ValueError(f"bad note {note!r} (length {length})")
        start = round(at * TICKS)
        end = max(start + 1, round((at + length) * TICKS))
        self._at(start, 2, bytes([0x90 | self.channel, n, velocity]))
        self._at(end, 1, bytes([0x80 | self.channel, n, 0]))
        return self

    def chord(self, notes, at, length, velocity=70):
        for n in notes:
            self.note(n, at, length, velocity)
        return self


class Song:
    def __init__(self, tempo=100, meter=(4, 4)):
        self.tempo = tempo
        self.meter = meter
        self.parts = []

    def part(self, program=0, channel=None, volume=100, pan=64, reverb=40, chorus=0):
        if channel is None:
            channel = len(self.parts) + (1 if len(self.parts) >= 9 else 0)
        p = Part(program, channel, volume, pan, reverb, chorus)
        self.parts.append(p)
        return p

    def _track(self, events, end_tick):
        out = bytearray()
        last = 0
        for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
            out += _varlen(tick - last) + data
            last = tick
        out += _varlen(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)

    def to_bytes(self, end):
        """The file; every track ends at beat `end` (so renders last at least that long)."""
        end_tick = round(end * TICKS)
        num, den = self.meter
        conductor = [
            (0, 0, b"\xff\x51\x03" + (round(60_000_000 / self.tempo)).to_bytes(3, "big")),
            (0, 0, bytes([0xFF, 0x58, 4, num, den.bit_length() - 1, 24, 8])),
        ]
        tracks = [self._track(conductor, end_tick)]
        tracks += [self._track(p.events, end_tick) for p in self.parts]
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
        return header + b"".join(tracks)
