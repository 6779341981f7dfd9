"""Checks the drawing kit's geometry, and the furniture that is drawn with it."""

import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from art.furniture import LEVELS, PIECES
from art.themes import THEMES
from drawing import Iso, project, rect
from drawing.palette import BLUE, RED


class DrawingTest(unittest.TestCase):
    def test_a_cropped_picture_pivots_on_the_origin(self):
        root = ElementTree.fromstring(rect(-18, -78, 76, 96, RED, stroke=None).svg())
        self.assertEqual([root.get(name) for name in ("width", "height", "data-pivot")],
                         ["80", "100", "0.25 0.2"])

    def test_the_nearer_solid_is_painted_last_however_the_scene_is_turned(self):
        for facing, nearer in (("left", RED), ("right", RED), ("back_left", BLUE),
                               ("back_right", BLUE)):
            scene = Iso(facing)
            scene.box(0, 1, 0, 1, 1, 1, RED)
            scene.box(0, 0, 0, 1, 1, 1, BLUE)
            tops = [shape.fill for shape in scene.drawing().shapes if shape.fill in (RED, BLUE)]
            self.assertEqual(tops[-1], nearer, facing)

    def test_every_level_of_a_piece_looks_different_and_keeps_to_its_footprint(self):
        for name, piece in PIECES.items():
            with self.subTest(name):
                drawings = [piece.drawing(level, THEMES["Mint"], "right") for level in LEVELS]
                self.assertEqual(len({drawing.shapes for drawing in drawings}), len(LEVELS))
                width, depth = piece.footprint("right")
                for drawing in drawings:
                    left, _, right, bottom = drawing.bounds()
                    self.assertGreater(left, project(0, depth)[0] - 30)
                    self.assertLess(right, project(width, 0)[0] + 30)
                    self.assertLess(bottom, project(width, depth)[1] + 30)


if __name__ == "__main__":
    unittest.main()
