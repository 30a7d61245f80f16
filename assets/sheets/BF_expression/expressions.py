"""The fever ward's eye frames: a blink (also played for the smile) BF_BL1_expression_01..03 and
a cry BF_KL1_expression_01..06, each the eyes of Rex's head drawn with that face, cut like
KL_eye_normal2 (bfart.eye_frame), so that they play in place on the eye sprite."""

import sys

import bfart as b
import props
import style as s

BLINK = [dict(lid=0.65), dict(eyes="closed", lid=0.0), dict(lid=0.65)]
# The cry: eyes screw shut, tears well up and roll down, then the eyes open again, wet.
CRY = [dict(lid=0.6, worry=1.0), dict(eyes="squeeze", lid=0.0, worry=1.0),
       dict(eyes="squeeze", lid=0.0, worry=1.0, tears=("L", "R")),
       dict(eyes="squeeze", lid=0.0, worry=1.0, tears=("L", "R")),
       dict(eyes="squeeze", lid=0.0, worry=1.0, tears=("L", "R")),
       dict(lid=0.6, worry=1.0, tears=("L", "R"))]
TEAR_FALL = [0, 0, 0, 6, 12, 16]  # how far below the eyes a second tear has rolled, per frame


def falling_tears(drop):
    def draw(c):
        if not drop:
            return ""
        out = []
        for side in (-1, 1):
            x, y = c.p(*b.turned(b.EYES[0] + side * (b.EYE_GAP + 30 * b.K), b.EYES[1] - 38 * b.K - drop))
            out.append(props.drop(x, y, 9))
        return "".join(out)
    return draw


def main(outdir):
    for k, face in enumerate(BLINK, 1):
        s.write(outdir, f"BF_BL1_expression_{k:02d}", b.eye_frame(b.fever_face(**face)))
    for k, face in enumerate(CRY, 1):
        s.write(outdir, f"BF_KL1_expression_{k:02d}",
                b.eye_frame(b.fever_face(**face), falling_tears(TEAR_FALL[k - 1])))


if __name__ == "__main__":
    main(sys.argv[1])
