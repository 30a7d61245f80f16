"""YK2_sight_Info.plist: the sight test's answer key, made from the same tables as its charts,
pointer pictures and cards (assets/lib/yk2sight.py)."""

import os
import plistlib
import sys

import yk2sight

with open(os.path.join(sys.argv[1], "YK2_sight_Info.plist"), "wb") as f:
    plistlib.dump(yk2sight.answer_key(), f)
