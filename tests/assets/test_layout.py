"""A game's layout file read both ways: the C++ header the game compiles and the values the
picture generators import must carry the same numbers; a bad file stops with its fault."""

import json
import os
import re
import sys
import tempfile
import unittest

import testsupport
import layout_header

sys.path.insert(0, os.path.join(testsupport.REPO, "assets", "lib"))
import layout  # noqa: E402


def write(folder, name, data):
    path = os.path.join(folder, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f)
    return path


def flatten(value):
    if isinstance(value, (list, tuple)):
        return [n for v in value for n in flatten(v)]
    return [float(value)]


class LayoutHeader(unittest.TestCase):
    def test_each_kind_of_value_becomes_its_declaration(self):
        cases = [
            (7, "inline constexpr float kThing = 7;"),
            (0.5, "inline constexpr float kThing = 0.5f;"),
            ([516, 286.5], "inline constexpr rex::Vec2 kThing{516, 286.5f};"),
            ([[1, 2], [3, 4]], "inline constexpr rex::Vec2 kThing[] = {{1, 2}, {3, 4}};"),
            ([320, 374, 430], "inline constexpr float kThing[] = {320, 374, 430};"),
        ]
        with tempfile.TemporaryDirectory() as d:
            for value, declaration in cases:
                with self.subTest(value=value):
                    text = layout_header.header(write(d, "G_game", {"values": {"thing": value}}))
                    self.assertIn(declaration, text)
                    self.assertIn("namespace layout::G_game {", text)

    def test_a_note_becomes_the_comment_above_its_value(self):
        with tempfile.TemporaryDirectory() as d:
            text = layout_header.header(write(d, "G_game", {"values": {"y": 1},
                                                           "notes": {"y": "Height, points."}}))
        self.assertIn("// Height, points.\ninline constexpr float kY = 1;", text)

    def test_a_bad_file_names_its_fault(self):
        cases = [
            ({"values": {}}, "no \"values\""),
            ({"values": {"Bad_name": 1}}, "lower camel case"),
            ({"values": {"flag": True}}, "is not a number"),
            ({"values": {"word": "x"}}, "is not a number"),
        ]
        with tempfile.TemporaryDirectory() as d:
            for data, fault in cases:
                with self.subTest(data=data):
                    with self.assertRaises(layout_header.LayoutError) as e:
                        layout_header.header(write(d, "G_game", data))
                    self.assertIn(fault, str(e.exception))


class ShippedLayouts(unittest.TestCase):
    def test_the_header_and_the_generators_read_the_same_numbers(self):
        names = [n[:-5] for n in os.listdir(layout.LAYOUT_DIR) if n.endswith(".json")]
        self.assertTrue(names)
        for name in names:
            with self.subTest(layout=name):
                text = layout_header.header(layout.path(name))
                for key, value in layout.load(name).items():
                    cpp = "k" + key[0].upper() + key[1:]
                    declared = re.search(rf"{cpp}(?:\[\])?(?: = |{{)(.*);", text).group(1)
                    numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", declared)]
                    self.assertEqual(numbers, flatten(value), key)


if __name__ == "__main__":
    unittest.main()
