"""The heartbeats: the one heard through the heart-rate check-up's stethoscope, and the slower,
fuller one of the internal medicine that the blood-pressure check-up also plays when it reaches
a reading."""

from soundkit import effect, mix, synth


# "Lub-dub": two soft, round thumps, the second a little higher and quieter.
def thump(seconds, sweep):
    return synth(seconds, f"sine {sweep}", fx=f"fade q 0.004 {seconds} {seconds * 0.8}")


def heartbeat(first, second, gap, noise_seconds, fx):
    return mix(
        (thump(first[0], first[1]), 0.0),
        (synth(noise_seconds, "brownnoise", fx=f"lowpass 300 fade q 0.002 {noise_seconds} "
                                                f"{noise_seconds * 0.8}"), 0.0, -10),
        (thump(second[0], second[1]), gap, -3),
        fx=fx,
    )


# Short enough to play every 0.3 s while the heart races without running into the next.
stethoscope = heartbeat((0.11, "95-55"), (0.09, "120-70"), 0.13, 0.06, "lowpass 900 reverb 10 50 15")
slow = heartbeat((0.14, "85-50"), (0.12, "110-62"), 0.17, 0.08, "lowpass 800 reverb 15 50 20")

SOUNDS = [
    effect("mp3/TJ/TJ_beat_sound.mp3", stethoscope, "cue"),
    effect("mp3/NK/NK_beat_sound.mp3", slow, "action"),
]
