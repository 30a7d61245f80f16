"""The internal medicine games' shared room, NK_match_bg.png, behind the vomiting game and the
organ puzzle (drawn in nkart with the department's colours)."""

import sys

import nkart
import style


def main(outdir):
    style.write(outdir, "NK_match_bg", nkart.room())


if __name__ == "__main__":
    main(sys.argv[1])
