"""PNG decoding is checked against librsvg's own encoder, so a fault shared by our reader and
writer cannot hide."""

import base64
import os
import subprocess
import tempfile
import unittest

import testsupport
import pngio

SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{body}</svg>"""


def render(svg_text, folder):
    svg, png = os.path.join(folder, "in.svg"), os.path.join(folder, "out.png")
    with open(svg, "w") as f:
        f.write(svg_text)
    subprocess.run(["rsvg-convert", svg, "-o", png], check=True)
    return png


class PngTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def test_reads_what_librsvg_writes(self):
        # Flat areas, a gradient (other row filters) and transparency, at known pixels.
        body = ('<rect x="0" y="0" width="20" height="10" fill="#FF0000"/>'
                '<rect x="20" y="10" width="20" height="10" fill="#00FF00" fill-opacity="1"/>'
                '<linearGradient id="g"><stop offset="0" stop-color="#000"/>'
                '<stop offset="1" stop-color="#FFF"/></linearGradient>'
                '<rect x="0" y="20" width="256" height="20" fill="url(#g)"/>')
        png = render(SVG.format(w=256, h=48, body=body), self.dir.name)
        w, h, px = pngio.read(png)
        self.assertEqual((w, h), (256, 48))
        self.assertEqual(pngio.read_size(png), (256, 48))

        def at(x, y):
            i = (y * w + x) * 4
            return tuple(px[i:i + 4])
        self.assertEqual(at(5, 5), (255, 0, 0, 255))
        self.assertEqual(at(30, 15), (0, 255, 0, 255))
        self.assertEqual(at(100, 5), (0, 0, 0, 0))
        self.assertEqual(at(100, 45), (0, 0, 0, 0))
        ramp = [at(x, 30)[0] for x in range(0, 256, 32)]
        self.assertEqual(ramp, sorted(ramp))
        self.assertLess(ramp[0], 20)
        self.assertGreater(ramp[-1], 200)

    def test_written_png_shows_the_same_pixels_in_librsvg(self):
        # Opaque and fully transparent pixels survive librsvg's premultiplied round trip.
        def paint(x, y):
            if (x + y) % 7 == 0:
                return (0, 0, 0, 0)
            return ((x * 37) % 256, (y * 59) % 256, (x * y) % 256, 255)
        w, h = 23, 17
        pixels = testsupport.image(w, h, paint)
        data = base64.b64encode(pngio.encode(w, h, pixels)).decode()
        body = f'<image width="{w}" height="{h}" href="data:image/png;base64,{data}"/>'
        w2, h2, back = pngio.read(render(SVG.format(w=w, h=h, body=body), self.dir.name))
        self.assertEqual((w2, h2), (w, h))
        self.assertEqual(back, pixels)

    def test_rejects_what_it_cannot_read(self):
        bad = os.path.join(self.dir.name, "bad.png")
        with open(bad, "wb") as f:
            f.write(b"GIF89a not a png at all")
        with self.assertRaises(pngio.PngError):
            pngio.read(bad)
        with self.assertRaises(pngio.PngError):
            pngio.read_size(bad)


if __name__ == "__main__":
    unittest.main()
