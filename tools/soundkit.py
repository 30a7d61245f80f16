"""Sound recipes: what a sound is made of, as plain data, and the renderer that makes the MP3.

A recipe file (assets/sounds/*.py) builds a list SOUNDS of effect(...) and music(...) entries
from parts:

    synth(seconds, "sine 900-350", fx="fade q 0.003 0.09 0.06")   sox's synth generators
    speak("ouch", voice="en+f3", pitch=90, speed=150, fx="pitch 500")   espeak-ng
    tune(song, end_beat)                                          a midi.Song, fluidsynth + GM font
    mix((part, at_seconds, gain_db), ...)                         parts laid over one another
    any part: .fx("reverb 30 ...") adds sox effects after it is rendered

Every part renders at 44.1 kHz (mono for effects, stereo for music). The finished sound gets a
soft attack (effects), is brought to its loudness (-16 LUFS for effects, music 4 dB quieter)
without going over -1 dBFS (a limiter takes the rest), and is encoded with lame: effects mono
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
EFFECT_LUFS = -16.0
MUSIC_LUFS = -20.0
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


def effect(name, part, lufs=EFFECT_LUFS):
    return {"name": name, "kind": "effect", "part": part, "lufs": lufs}


def music(name, part, loop=None, lufs=MUSIC_LUFS):
    """loop=(start_seconds, length_seconds): keep only that span, so a tune rendered twice can
    be cut to a seamless loop (the second pass starts with the first pass's tails)."""
    entry = {"name": name, "kind": "music", "part": part, "lufs": lufs}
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


def render(recipe, out_mp3):
    kind = recipe["kind"]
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
            miss = recipe["lufs"] - decoded_measure(mp3, work)["lufs"]
            if abs(miss) < 0.25:
                break
            gain += miss
        shutil.copyfile(mp3, out_mp3 + ".part")
        os.replace(out_mp3 + ".part", out_mp3)


def main(argv):
    if len(argv) != 3 or argv[0] != "render":
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    with open(argv[1]) as f:
        recipe = json.load(f)
    try:
        render(recipe, argv[2])
    except (SoundError, subprocess.CalledProcessError, OSError) as e:
        print(f"{recipe['name']}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
