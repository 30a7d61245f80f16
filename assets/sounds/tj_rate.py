"""The heart-rate check-up's heartbeat, heard through the stethoscope."""

from soundkit import effect, mix, synth

# "Lub-dub": two soft, round thumps, the second a little higher and quieter. Short enough to
# play every 0.3 s while the heart races without running into the next.
def thump(seconds, sweep):
    return synth(seconds, f"sine {sweep}", fx=f"fade q 0.004 {seconds} {seconds * 0.8}")


heartbeat = mix(
    (thump(0.11, "95-55"), 0.0),
    (synth(0.06, "brownnoise", fx="lowpass 300 fade q 0.002 0.06 0.05"), 0.0, -10),
    (thump(0.09, "120-70"), 0.13, -3),
    fx="lowpass 900 reverb 10 50 15",
)

SOUNDS = [effect("mp3/TJ/TJ_beat_sound.mp3", heartbeat, "cue")]
