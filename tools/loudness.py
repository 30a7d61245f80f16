"""Loudness of a sound file: K-weighted, gated integrated loudness (LUFS) after ITU-R BS.1770.

sox runs the two K-weighting biquads (a +4 dB high shelf near 1.7 kHz, then a 38 Hz high-pass),
designed here for the file's sample rate, and hands the samples over as raw floats; the 400 ms
blocks (100 ms hop), the -70 LUFS absolute gate and the -10 LU relative gate are computed here. A sound shorter than one block is measured as one
400 ms block, silence included, so a 60 ms pop is not rated as loud as a sustained tone.
"""

import array
import math
import operator
import subprocess



def k_weighting(rate):
    """sox biquad effects of the K-weighting filter at this sample rate."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    high_pass = [1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return ["biquad", *map(repr, shelf), "biquad", *map(repr, high_pass)]



def _samples(path, effects=()):
    """(rate, channels, interleaved float samples) of a sound file, through sox effects."""
    def info(flag):
        return int(float(subprocess.run(["soxi", flag, path], capture_output=True, text=True,
                                        check=True).stdout))
    rate, channels = info("-r"), info("-c")
    raw = subprocess.run(["sox", path, "-t", "f32", "-", *effects],
                         capture_output=True, check=True).stdout
    data = array.array("f")
    data.frombytes(raw[:len(raw) // 4 * 4])
    return rate, channels, data


def _energy(samples):
    return sum(map(operator.mul, samples, samples))


def _block_powers(rate, channels, data):
    frames = len(data) // channels
    hop = rate // 10
    block = 4 * hop
    # Mean square of every 100 ms step, summed over channels.
    steps = []
    for start in range(0, frames, hop):
        chunk = data[start * channels:min(frames, start + hop) * channels]
        steps.append(_energy(chunk))
    if frames <= block:
        return [sum(steps) / block]
    return [sum(steps[i:i + 4]) / block for i in range(0, len(steps) - 3)]


def integrated(rate, channels, data):
    powers = _block_powers(rate, channels, data)

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else -math.inf
    gated = [p for p in powers if lufs(p) > -70]
    if not gated:
        return -math.inf
    threshold = lufs(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if lufs(p) > threshold]
    return lufs(sum(gated) / len(gated))


def measure(path):
    """{'lufs', 'peak_db', 'rms_db', 'seconds'} of a WAV (or any file sox reads)."""
    rate, channels, data = _samples(path)
    peak = max(map(abs, data), default=0.0)
    rms = math.sqrt(_energy(data) / len(data)) if data else 0.0
    _, _, weighted = _samples(path, k_weighting(rate))

    def db(v):
        return 20 * math.log10(v) if v > 0 else -math.inf
    return {
        "lufs": integrated(rate, channels, weighted),
        "peak_db": db(peak),
        "rms_db": db(rms),
        "seconds": len(data) / channels / rate,
    }
