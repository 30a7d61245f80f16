"""The injection's syringe as built, its three pictures placed where the game places them: in
place, the needle's tip is at the mark; wherever the plunger stands, its shaft hides the medicine
behind its stopper, so pushing it in empties the glass; the ghost is the docked syringe's shape."""

import json
import os
import unittest

import wallart

LAYOUT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "layout", "JZ_inject.json")


class OnScreen:
    """A built picture centred on a screen point (design points, y up)."""

    def __init__(self, name, at):
        self.pic = wallart.Picture(name)
        self.at = at

    def opaque(self, x, y):
        p = (x + 0.5 - self.at[0], y + 0.5 - self.at[1])
        return self.pic.holds(p) and self.pic.at(p)[3] >= 128

    def columns(self, y):
        """The screen x of every opaque pixel on the row through screen y."""
        x0 = int(self.at[0] - self.pic.w / 2)
        return [x for x in range(x0, x0 + self.pic.w) if self.opaque(x, y)]

    def box(self):
        x0, y0 = int(self.at[0] - self.pic.w / 2), int(self.at[1] - self.pic.h / 2)
        pts = [(x, y) for y in range(y0, y0 + self.pic.h) for x in range(x0, x0 + self.pic.w) if self.opaque(x, y)]
        return (min(x for x, _ in pts), min(y for _, y in pts), max(x for x, _ in pts), max(y for _, y in pts))


class SyringeFitsTogether(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(LAYOUT, encoding="utf-8") as f:
            cls.L = {k: tuple(v) if isinstance(v, list) else v for k, v in json.load(f)["values"].items()}

    def test_in_place_the_needle_goes_into_the_mark(self):
        mark_x, y = self.L["markAt"][0], self.L["dockedBarrelAt"][1]
        tip_in = min(OnScreen("JZ_inject_inject2.2.png", self.L["dockedBarrelAt"]).columns(y))
        tip_out = min(OnScreen("JZ_inject_inject2.1.png", self.L["dockedBarrelAt"]).columns(y))
        self.assertAlmostEqual(tip_in, mark_x, delta=6)
        self.assertLess(tip_out, tip_in, "the needle's tip is hidden once it is in")
        self.assertLess(abs(y - self.L["markAt"][1]), 2)

    def test_the_shaft_hides_the_medicine_behind_its_stopper_wherever_the_plunger_stands(self):
        medicine = OnScreen("JZ_drops.png", self.L["dockedDropsAt"])
        mx0, my0, mx1, my1 = medicine.box()
        docked, pushed = self.L["dockedPlungerAt"][0], self.L["pushedX"]
        shown = {}
        for px in (docked, (docked + pushed) / 2, pushed):
            with self.subTest(plunger_x=px):
                plunger = OnScreen("JZ_inject_inject1.png", (px, self.L["dockedPlungerAt"][1]))
                stopper = px + self.L["stopper"]
                self.assertGreater(stopper, mx0, "the stopper stays inside the glass")
                uncovered = [(x, y) for y in range(my0, my1 + 1) for x in range(mx0, mx1 + 1)
                             if medicine.opaque(x, y) and not plunger.opaque(x, y)]
                self.assertTrue(all(x < stopper + 2 for x, _ in uncovered),
                                "medicine shows behind the stopper")
                shown[px] = max((x for x, _ in uncovered), default=mx0) - mx0
        self.assertGreater(shown[docked], 0.5 * (mx1 - mx0), "pulled out, the syringe is full")
        self.assertLess(shown[pushed], 0.1 * (mx1 - mx0), "pushed in, it is empty")

    def test_the_ghost_is_the_docked_syringe(self):
        ghost = OnScreen("JZ_inject_inject0.png", self.L["outlineAt"]).box()
        barrel = OnScreen("JZ_inject_inject2.1.png", self.L["dockedBarrelAt"]).box()
        plunger = OnScreen("JZ_inject_inject1.png", self.L["dockedPlungerAt"]).box()
        syringe = (min(barrel[0], plunger[0]), min(barrel[1], plunger[1]),
                   max(barrel[2], plunger[2]), max(barrel[3], plunger[3]))
        for g, s, side in zip(ghost, syringe, ("left", "bottom", "right", "top")):
            with self.subTest(side=side):
                self.assertAlmostEqual(g, s, delta=8)


if __name__ == "__main__":
    unittest.main()
