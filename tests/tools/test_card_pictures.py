"""Checks the collection cards' pictures: each card a scene of its own, in its own colours, and
each of the nine fragments that it is cut into showing something more than its backdrop."""

import itertools
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from cards.albums import ALBUMS
from cards.pictures import PIECE, SCENES, SIDE, card_scene, pieces
from compiler.errors import ContentError
from drawing import Drawing, circle, group, rect

CARDS = [source for album in ALBUMS for source, _, _ in album]


def colours(drawing):
    return {str(shape.fill) for shape in drawing.shapes if shape.fill is not None}


def things(piece):
    """The shapes in a fragment smaller than most of it: what is there besides sky, wall or floor."""
    def area(shape):
        left, top, right, bottom = Drawing([shape]).bounds(line=0)
        return (right - left) * (bottom - top)

    return [shape for shape in piece.shapes if area(shape) < 0.6 * PIECE * PIECE]


class CardPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scenes = {source: card_scene(source) for source in CARDS}

    def test_every_card_has_a_scene_of_its_own_and_every_scene_a_card(self):
        self.assertEqual(len(CARDS), 24)
        self.assertEqual(sorted(CARDS), sorted(SCENES))
        with self.assertRaises(ContentError):
            card_scene("NoSuchCard")

    def test_no_two_cards_share_their_colours(self):
        palettes = {source: colours(scene) for source, scene in self.scenes.items()}
        for first, second in itertools.combinations(CARDS, 2):
            shared = palettes[first] & palettes[second]
            overlap = len(shared) / len(palettes[first] | palettes[second])
            self.assertLess(overlap, 0.7, f"{first} and {second} are drawn in the same colours")

    def test_the_picture_fills_its_frame_and_each_fragment_shows_something(self):
        # A fragment of bare sky, or of sky and a sun alone, is not enough.
        sky = rect(0, 0, SIDE, SIDE, "#8FD3F4", stroke=None)
        self.assertEqual(len(things(next(pieces(group(sky, circle(60, 60, 30, "#FFC93C")))))), 1)
        for source, scene in self.scenes.items():
            left, top, right, bottom = scene.bounds(line=0)
            self.assertTrue(left <= 0 and top <= 0 and right >= SIDE and bottom >= SIDE, source)
            for place, piece in enumerate(pieces(scene)):
                self.assertGreaterEqual(len(things(piece)), 3, f"{source}'s fragment {place}")

if __name__ == "__main__":
    unittest.main()
