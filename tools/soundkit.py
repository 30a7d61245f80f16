"""Sound recipes: what a sound is made of, as plain data, and the renderer that makes the MP3.

A recipe file (assets/sounds/*.py) builds a list SOUNDS of effect(name, part, kind) and
music(name, part) entries from parts:

    synth(seconds, "sine 900-350", fx="fade q 0.003 0.09 0.06")   sox's synth generators
    speak("ouch", voice="en+f3", pitch=90, speed=150, fx="pitch 500")   espeak-ng
    voice(0.4, [(0, 520), (0.1, 760), (0.4, 430)], [(0, "a"), (0.4, "u")])   a small creature
    tune(song, end_beat)                                          a midi.Song, fluidsynth + GM font
    mix((part, at_seconds, gain_db), ...)                         parts laid over one another
    any part: .fx("reverb 30 ...") adds sox effects after it is rendered

Every part renders at 44.1 kHz (mono for effects, stereo for music). The finished sound gets a
soft attack (effects), is brought to the loudness of its kind (KINDS: clicks lowest, actions in
the middle, rewards and applause highest, music under them all) without going over -1 dBFS (a
limiter takes the rest), is measured again as decoded and refused when it is more than
TOLERANCE_DB off its kind's target, and is encoded with lame: effects mono
22.05 kHz 48 kbit/s, music stereo 44.1 kHz. A recipe is data, so the build hashes it and
renders only the sounds whose recipe (or this renderer) changed.

    python3 soundkit.py render RECIPE.json OUT.mp3   (used by the build, one process per sound)
"""

import array
import json
import math
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402

RATE = 44100
# Loudness of each kind of sound, integrated LUFS as loudness.measure reads it (a sound shorter
# than 400 ms counts as one 400 ms block, so a click reads lower than it sounds). A new family
# of sounds gets a kind here.
KINDS = {
    "click": -23.0,     # button presses, taps, the ruler's tick: heard often, never in front
    "cue": -20.0,       # gentle cues that come again and again: a viewer's hum, a steady beep
    "action": -18.0,    # what the instruments and the game do
    "voice": -17.0,     # the patient's "ow!", the germs' giggles
    "reward": -14.0,    # chimes and sparkles of a success
    "applause": -14.0,  # the clapping crowd of a finished game
    "music": -24.0,     # the looping tunes, under every effect
}
TOLERANCE_DB = 2.0  # a finished file further off its kind's target fails the build
CEILING_DB = -1.0
ATTACK_SECONDS = 0.005
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


class Part(dict):
    """A node of a recipe: a dict with a "type", its arguments and a list of sox effects."""

    def fx(self, effects):
        out = Part(self)
        out["fx"] = list(self.get("fx", [])) + _split(effects)
        return out


def _split(effects):
    if not effects:
        return []
    return shlex.split(effects) if isinstance(effects, str) else [str(e) for e in effects]


def synth(seconds, *generators, fx=None):
    args = []
    for g in generators:
        args += _split(g)
    return Part(type="synth", seconds=float(seconds), generators=args, fx=_split(fx))


def speak(text, voice="en+f3", pitch=80, speed=150, amplitude=100, fx=None):
    return Part(type="speak", text=text, voice=voice, pitch=int(pitch), speed=int(speed),
                amplitude=int(amplitude), fx=_split(fx))


# Formants (Hz) and their bandwidths of the vowels of a small creature's voice: a child's,
# raised a little further, so every "ow!" of the patient comes from one throat.
VOWELS = {
    "a": ((1100, 1650, 3300), (110, 130, 220)),
    "o": ((700, 1150, 3100), (90, 110, 200)),
    "u": ((480, 1000, 2900), (80, 100, 200)),
    "e": ((650, 2500, 3500), (90, 140, 220)),
    "i": ((420, 3000, 3900), (70, 160, 240)),
}


def voice(seconds, pitch, vowels, breath=0.06, vibrato=(7.0, 0.025), seed=1, fx=None):
    """A voiced sound from a glottal source through three formants (source and filter, made
    here). pitch and vowels are breakpoints [(seconds, Hz)] and [(seconds, vowel of VOWELS)],
    glided between; breath mixes in air; vibrato is (Hz, depth as a share of the pitch)."""
    for _, v in vowels:
        if v not in VOWELS:
            raise ValueError(f"vowel {v!r} is none of {''.join(VOWELS)}")
    return Part(type="voice", seconds=float(seconds), pitch=[[float(a), float(b)] for a, b in pitch],
                vowels=[[float(a), v] for a, v in vowels], breath=float(breath),
                vibrato=[float(v) for v in vibrato], seed=int(seed), fx=_split(fx))


def tune(song, end_beat, gain=0.8, fx=None):
    """A midi.Song rendered to its end beat (set it past the last note to keep the release)."""
    return Part(type="tune", midi=song.to_bytes(end=end_beat).hex(), gain=float(gain),
                fx=_split(fx))


def mix(*layers, fx=None):
    """layers: (part, at_seconds, gain_db) or (part, at_seconds) or part."""
    out = []
    for layer in layers:
        if isinstance(layer, Part):
            layer = (layer, 0.0)
        part, at = layer[0], float(layer[1])
        gain = float(layer[2]) if len(layer) > 2 else 0.0
        out.append({"part": part, "at": at, "gain_db": gain})
    return Part(type="mix", layers=out, fx=_split(fx))


def effect(name, part, kind):
    """An effect of one of the KINDS (not "music"), which sets its loudness."""
    if kind not in KINDS or kind == "music":
        raise ValueError(f"{name}: kind {kind!r} is none of {', '.join(k for k in KINDS if k != 'music')}")
    return {"name": name, "format": "effect", "kind": kind, "part": part, "lufs": KINDS[kind]}


def music(name, part, loop=None):
    """loop=(start_seconds, length_seconds): keep only that span, so a tune rendered twice can
    be cut to a seamless loop (the second pass starts with the first pass's tails)."""
    entry = {"name": name, "format": "music", "kind": "music", "part": part, "lufs": KINDS["music"]}
    if loop:
        entry["loop"] = [float(loop[0]), float(loop[1])]
    return entry


# Rendering ----------------------------------------------------------------------------------

class SoundError(Exception):
    pass


def _run(cmd):
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        raise SoundError(f"{shlex.join(cmd)} failed: {result.stderr.strip()}")
    return result


def _run_bytes(cmd):
    result = subprocess.run(cmd, capture_output=True)
    if result.returncode != 0:
        raise SoundError(f"{shlex.join(cmd)} failed: {result.stderr.decode().strip()}")
    return result.stdout


def _float_wav(channels):
    """sox output options of the working format: 44.1 kHz, 32-bit float."""
    return ["-r", str(RATE), "-c", str(channels), "-e", "floating-point", "-b", "32"]


class _Renderer:
    def __init__(self, work, channels):
        self.work = work
        self.channels = channels
        self.count = 0

    def _path(self, ext="wav"):
        self.count += 1
        return os.path.join(self.work, f"p{self.count}.{ext}")

    def _format(self):
        return _float_wav(self.channels)

    def render(self, part):
        out = getattr(self, "_" + part["type"])(part)
        if part.get("fx"):
            done = self._path()
            _run(["sox", out, *self._format(), done, *part["fx"]])
            out = done
        return out

    def _synth(self, part):
        out = self._path()
        _run(["sox", "-n", *self._format(), out, "synth", str(part["seconds"]),
              *part["generators"]])
        return out

    def _speak(self, part):
        spoken, out = self._path(), self._path()
        _run(["espeak-ng", "-v", part["voice"], "-p", str(part["pitch"]), "-s",
              str(part["speed"]), "-a", str(part["amplitude"]), "-w", spoken, part["text"]])
        _run(["sox", spoken, *self._format(), out])
        return out

    def _voice(self, part):
        raw, out = self._path("f32"), self._path()
        samples = creature_voice(part)
        with open(raw, "wb") as f:
            samples.tofile(f)
        _run(["sox", "-t", "f32", "-r", str(RATE), "-c", "1", raw, *self._format(), out,
              "remix", *(["1"] * self.channels)])
        return out

    def _tune(self, part):
        mid, raw, out = self._path("mid"), self._path(), self._path()
        with open(mid, "wb") as f:
            f.write(bytes.fromhex(part["midi"]))
        _run(["fluidsynth", "-ni", "-q", "-g", str(part["gain"]), "-r", str(RATE), "-F", raw,
              SOUND_FONT, mid])
        _run(["sox", raw, *self._format(), out])
        return out

    def _read(self, path):
        data = array.array("f")
        data.frombytes(_run_bytes(["sox", path, "-t", "f32", "-"]))
        return data

    def _mix(self, part):
        ch = self.channels
        total = array.array("f")
        for layer in part["layers"]:
            data = self._read(self.render(layer["part"]))
            start = round(layer["at"] * RATE) * ch
            gain = 10 ** (layer["gain_db"] / 20)
            if len(total) < start + len(data):
                total.extend(array.array("f", bytes(4 * (start + len(data) - len(total)))))
            for i, x in enumerate(data, start):
                total[i] += x * gain
        raw, out = self._path("f32"), self._path()
        with open(raw, "wb") as f:
            total.tofile(f)
        _run(["sox", "-t", "f32", "-r", str(RATE), "-c", str(ch), raw, *self._format(), out])
        return out


def _glide(points, t):
    """The value at t of breakpoints [(t, value)], linear between them, held past the ends."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
    return points[-1][1]


def _formants_at(vowels, t):
    """Formants and bandwidths at t, glided between the vowel breakpoints."""
    if t <= vowels[0][0] or len(vowels) == 1:
        return VOWELS[vowels[0][1]]
    for (t0, a), (t1, b) in zip(vowels, vowels[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
            fa, ba = VOWELS[a]
            fb, bb = VOWELS[b]
            return ([x + (y - x) * k for x, y in zip(fa, fb)], [x + (y - x) * k for x, y in zip(ba, bb)])
    return VOWELS[vowels[-1][1]]


def creature_voice(part):
    """Samples of a voice part: a glottal pulse train (pitch glide, vibrato, a little jitter and
    breath) through a cascade of three two-pole formant resonators, under a soft envelope."""
    import random
    rng = random.Random(part["seed"])
    n = int(part["seconds"] * RATE)
    rate_hz, depth = part["vibrato"]
    out = array.array("f", bytes(4 * n))
    phase, jitter, last_flow = 0.0, 0.0, 0.0
    state = [[0.0, 0.0] for _ in range(3)]
    coeffs = None
    for i in range(n):
        t = i / RATE
        if i % 64 == 0:  # the tract moves slowly: its filters are set every 64 samples
            freqs, widths = _formants_at(part["vowels"], t)
            coeffs = []
            for fq, bw in zip(freqs, widths):
                r = math.exp(-math.pi * bw / RATE)
                b1, b2 = 2 * r * math.cos(2 * math.pi * fq / RATE), -r * r
                coeffs.append((1 - b1 - b2, b1, b2))
            jitter = rng.uniform(-0.006, 0.006)
        f0 = _glide(part["pitch"], t) * (1 + depth * math.sin(2 * math.pi * rate_hz * t) + jitter)
        phase += f0 / RATE
        if phase >= 1.0:
            phase -= 1.0
        # The glottal flow opens over 40 % of the cycle and shuts faster, over 16 %; its change
        # (what the lips radiate) is the excitation: the quick closure makes the voice bright.
        if phase < 0.4:
            flow = 0.5 * (1 - math.cos(math.pi * phase / 0.4))
        elif phase < 0.56:
            flow = math.cos(math.pi * (phase - 0.4) / 0.32)
        else:
            flow = 0.0
        x = (flow - last_flow) * RATE / max(f0, 1.0) + part["breath"] * rng.uniform(-1, 1)
        last_flow = flow
        for (a0, b1, b2), s in zip(coeffs, state):
            y = a0 * x + b1 * s[0] + b2 * s[1]
            s[1], s[0] = s[0], y
            x = y
        env = min(1.0, t / 0.02) * min(1.0, (part["seconds"] - t) / 0.08)
        out[i] = x * env
    peak = max(map(abs, out)) or 1.0
    return array.array("f", (v / peak * 0.7 for v in out))


def _gain_effects(peak_db, gain_db):
    """sox effects for gain_db on a sound peaking at peak_db, its peaks held at the ceiling.

    The sound is first normalised to 0 dBFS; what would then rise over the ceiling goes through
    sox's limiter (only ever given a positive gain: it misbehaves with a negative one)."""
    rest = gain_db + peak_db
    if rest <= CEILING_DB:
        return ["gain", "-n", f"{rest:.3f}"]
    return ["gain", "-n", "gain", "-l", f"{rest - CEILING_DB:.3f}", "gain", f"{CEILING_DB:.3f}"]


def _encode(wav, mp3, kind, channels, gains, work):
    """Gain and limiter, 16 bits, MP3."""
    final = os.path.join(work, "final.wav")
    _run(["sox", wav, "-r", str(RATE), "-c", str(channels), "-e", "signed", "-b", "16", final,
          *gains, "dither", "-s"])
    if kind == "music":
        lame = ["lame", "--quiet", "-m", "j", "--resample", "44.1", "-b", "96"]
    else:
        lame = ["lame", "--quiet", "-m", "m", "--resample", "22.05", "-b", "48"]
    _run([*lame, final, mp3])


def decoded_measure(mp3, work):
    """Loudness of what the game will play: the MP3 decoded again."""
    wav = os.path.join(work, "decoded.wav")
    _run(["lame", "--quiet", "--decode", mp3, wav])
    return loudness.measure(wav)


def off_target(recipe, lufs):
    """Why a finished sound of this loudness fails its kind, or None."""
    miss = lufs - KINDS[recipe["kind"]]
    if abs(miss) <= TOLERANCE_DB:
        return None
    return (f"{lufs:.1f} LUFS is {abs(miss):.1f} dB {'over' if miss > 0 else 'under'} the "
            f"{KINDS[recipe['kind']]:.0f} LUFS of its kind, {recipe['kind']}")


def render(recipe, out_mp3):
    """Renders the recipe to out_mp3; returns the decoded file's loudness (LUFS)."""
    kind = recipe["format"]
    channels = 2 if kind == "music" else 1
    with tempfile.TemporaryDirectory(prefix="rex-sound-") as work:
        r = _Renderer(work, channels)
        wav = r.render(recipe["part"])
        shaped = os.path.join(work, "shaped.wav")
        if kind == "music":
            effects = []
            if "loop" in recipe:
                start, length = recipe["loop"]
                effects = ["trim", f"{round(start * RATE)}s", f"{round(length * RATE)}s"]
        else:
            # A soft attack, and a short release so no sound ends on a click.
            effects = ["fade", "t", str(ATTACK_SECONDS), "-0", "0.01"]
        _run(["sox", wav, *_float_wav(channels), shaped, *effects])
        first = loudness.measure(shaped)
        if not math.isfinite(first["lufs"]):
            raise SoundError("the sound is silent")
        # Encoding takes off the top octave and the limiter some peaks, so the gain is found on
        # the decoded MP3 itself.
        gain = recipe["lufs"] - first["lufs"]
        mp3 = os.path.join(work, "encoded.mp3")  # lame --decode goes by the .mp3 name
        for _ in range(6):
            _encode(shaped, mp3, kind, channels, _gain_effects(first["peak_db"], gain), work)
            lufs = decoded_measure(mp3, work)["lufs"]
            miss = recipe["lufs"] - lufs
            if abs(miss) < 0.25:
                break
            gain += miss
        fault = off_target(recipe, lufs)
        if fault:
            raise SoundError(fault)
        shutil.copyfile(mp3, out_mp3 + ".part")
        os.replace(out_mp3 + ".part", out_mp3)
        return lufs


def main(argv):
    if len(argv) != 3 or argv[0] != "render":
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    with open(argv[1]) as f:
        recipe = json.load(f)
    try:
        lufs = render(recipe, argv[2])
        print(f"{lufs:.2f}")  # the build records it
    except (SoundError, subprocess.CalledProcessError, OSError) as e:
        print(f"{recipe['name']}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
