#!/usr/bin/env python3
"""The sheet checker on a small folder of its own: a sheet made by `make` passes,
and changed art, a sheet redrawn at another size, a picture no recipe makes
and a missing sheet each fail with a message naming it and `make sheets`."""

import contextlib
import io
import os
import struct
import sys
import tempfile
import types
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sheets  # noqa: E402

# Writes the start of a PNG file (signature and IHDR) of the given size:
# all the checker reads of a picture.
FAKE_PNG = ("import struct, sys; open(sys.argv[1], 'wb').write(b'\\x89PNG\\r\\n\\x1a\\n' + struct.pack('>I', 13) + "
            "b'IHDR' + struct.pack('>II', int(sys.argv[2]), int(sys.argv[3])))")


def fake_png(path, width, height):
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + struct.pack(">II", width, height))


class SheetCheckTest(unittest.TestCase):
    def setUp(self):
        self.saved = (sheets.ROOT, sheets.SHEETS, sheets.MANIFEST, sheets.RECIPES, sheets.PACK_BITS)
        self.folders = []
        self.fresh()

    def tearDown(self):
        sheets.ROOT, sheets.SHEETS, sheets.MANIFEST, sheets.RECIPES, sheets.PACK_BITS = self.saved
        for folder in self.folders:
            folder.cleanup()

    # A folder of art with one recipe of two sheets, made.
    def fresh(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.folders.append(self.tmp)
        root = self.tmp.name
        os.makedirs(os.path.join(root, "assets", "sheets"))
        os.makedirs(os.path.join(root, "assets", "kitchen"))
        self.write("assets/kitchen/cup.json", '{"symbols": []}')
        self.write("assets/other.json", "{}")
        sheets.ROOT = root
        sheets.SHEETS = os.path.join(root, "assets", "sheets")
        sheets.MANIFEST = os.path.join(sheets.SHEETS, "sheets.json")
        sheets.PACK_BITS = 8  # the fake pictures are not packed
        sheets.RECIPES = [sheets.recipe("cups", ["assets/kitchen/*.json"], [
            [sys.executable, "-c", FAKE_PNG, "{dir}/cups.png", "40", "30"],
            [sys.executable, "-c", FAKE_PNG, "{dir}/lids.png", "20", "10"],
        ], ["cups.png", "lids.png"])]
        self.run_quietly(sheets.make, types.SimpleNamespace(build=root, recipes=[]))

    def write(self, rel, text):
        with open(os.path.join(self.tmp.name, rel), "w") as f:
            f.write(text)

    def run_quietly(self, fn, args=None):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = fn(args)
        return status, out.getvalue()

    def check(self):
        return self.run_quietly(sheets.check)

    def test_freshly_made_sheets_pass_and_their_sizes_are_recorded(self):
        status, text = self.check()
        self.assertEqual(status, 0, text)
        self.assertEqual(sheets.load_manifest()["recipes"]["cups"]["sheets"]["cups.png"],
                         {"width": 40, "height": 30})

    def test_art_outside_the_inputs_changes_nothing(self):
        self.write("assets/other.json", '{"changed": true}')
        self.assertEqual(self.check()[0], 0)

    def test_each_fault_fails_and_says_to_run_make_sheets(self):
        faults = {
            "changed art": (lambda: self.write("assets/kitchen/cup.json", '{"symbols": [1]}'), "cups sheets"),
            "new art file": (lambda: self.write("assets/kitchen/lid.json", "{}"), "are stale"),
            "another size": (lambda: fake_png(os.path.join(sheets.SHEETS, "cups.png"), 41, 30), "cups.png is 41x30, but make sheets drew it 40x30"),
            "unknown picture": (lambda: fake_png(os.path.join(sheets.SHEETS, "old.png"), 5, 5),
                                "old.png is made by no recipe"),
            "missing sheet": (lambda: os.remove(os.path.join(sheets.SHEETS, "cups.png")), "cups.png is missing"),
            "no manifest": (lambda: os.remove(sheets.MANIFEST), "sheets.json is missing"),
        }
        for name, (damage, message) in faults.items():
            with self.subTest(name):
                self.fresh()
                damage()
                status, text = self.check()
                self.assertEqual(status, 1, text)
                self.assertIn(message, text)
                self.assertIn("make sheets", text)

    def test_a_changed_command_makes_the_recipe_stale(self):
        sheets.RECIPES[0]["commands"][0][-1] = "31"
        status, text = self.check()
        self.assertEqual(status, 1)
        self.assertIn("commands changed", text)


if __name__ == "__main__":
    unittest.main()
