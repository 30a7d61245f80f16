"""The ear inflammation game: its room, Rex's ear and ear canal, the swellings, the viruses, the
straw, the bottle and its drop."""

import sys

import nekinflam as art
import style


def main(outdir):
    pictures = {
        "NEK_inflam_bg": art.room(),
        "NEK_inflam_ear": art.ear(),
        "NEK_inflam_earcanal1": art.canal(sore=True),
        "NEK_inflam_earcanal3": art.canal(sore=False),
        "NEK_inflam_swell": art.swelling(),
        "NEK_inflam_straw1": art.straw(squeezed=False),
        "NEK_inflam_straw2": art.straw(squeezed=True),
        "NEK_inflam_drug1": art.bottle(pressed=False),
        "NEK_inflam_drug2": art.bottle(pressed=True),
        "NEK_inflam_water": art.water(),
    }
    for k in range(5):
        pictures[f"NEK_inflam_virus{k + 1}"] = art.virus(k)
    for name, svg in pictures.items():
        style.write(outdir, name, svg)


if __name__ == "__main__":
    main(sys.argv[1])
