"""The head maze's effects: a ball taken by a finger, two balls bumping into each other, a ball
rolling out of the tube. (The applause the last ball brings, "sound_guzhang.mp3", is the
dentistry's recipe.)"""

from soundkit import effect, mix, synth

# Picked up: a small round "bloop" that rises, like a ball lifted off the floor.
bloop = mix(
    synth(0.13, "sine 260-560", fx="fade q 0.004 0.13 0.09"),
    (synth(0.09, "sine 520-1050", fx="fade q 0.004 0.09 0.07"), 0.015, -14),
    fx="lowpass 2400 reverb 10 50 15",
)

# Two rubber balls meeting: a soft, hollow bonk that falls a little in pitch. It may play many
# times a second while the balls jostle, so it is short and round, with no click.
bonk = mix(
    (synth(0.16, "sine 430-250", fx="fade q 0.002 0.16 0.13"), 0.0),
    (synth(0.07, "sine 1150-700", fx="fade q 0.001 0.07 0.06"), 0.0, -16),
    (synth(0.05, "sine 130-90", fx="fade q 0.002 0.05 0.04"), 0.0, -8),
    fx="lowpass 1800 reverb 8 50 12",
)

# Out of the tube: a cheerful slide whistle up, landing on a little pop.
whee = mix(
    (synth(0.3, "sine 480-1150", fx="bend 0.18,200,0.1 tremolo 9 25 fade q 0.01 0.3 0.12"), 0.0, -2),
    (synth(0.3, "sine 960-2300", fx="bend 0.18,200,0.1 fade q 0.01 0.3 0.12"), 0.0, -20),
    (synth(0.09, "sine 820-330", fx="fade q 0.002 0.09 0.075"), 0.28),
    fx="lowpass 3200 reverb 12 50 20",
)

SOUNDS = [
    effect("mp3/NEK/NEK_mass_touchIn.mp3", bloop, "click"),
    effect("mp3/NEK/NEK_mass_contact.mp3", bonk, "action"),
    effect("mp3/NEK/NEK_mass_out.mp3", whee, "action"),
]
