"""What the house furniture's content tests ask of every set alike: the fields that the shop, the
backpack and the filters read, and a picture that keeps to its own cells."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from decor import HALF, drawing  # noqa: E402
from house.pieces import TAGS, TYPES  # noqa: E402

PLACES = {("Floor", "Top"), ("Floor", "Middle"), ("LeftWall", "Top")}


def check_fields(test, pieces, classes, sold=True):
    """Both names and descriptions, a class of `classes`, a type, one to three tags of the table's,
    none twice, a place, a price and one to four cells a side. A piece `sold` in the shop is also
    counted, sold from a level of 1 to 16 and drawn as its id's template."""
    types, tags = {row[0] for row in TYPES}, {row[0] for row in TAGS}
    for decor in pieces:
        with test.subTest(decor.id):
            test.assertTrue(all(decor.name) and all(decor.describe))
            test.assertIn(decor.kind, classes)
            test.assertIn(decor.type, types)
            test.assertTrue(1 <= len(decor.tags) <= 3 and set(decor.tags) <= tags)
            test.assertEqual(len(set(decor.tags)), len(decor.tags))
            test.assertIn((decor.grid, decor.layer), PLACES)
            test.assertGreater(decor.price, 0)
            test.assertTrue(all(1 <= side <= 4 for side in decor.size))
            if sold:
                test.assertTrue(1 <= decor.level <= 16)
                test.assertEqual((decor.buy_count, decor.prefab), (-1, f"Decor{decor.id}"))


def check_own_cells(test, pieces, least=None):
    """A picture wider than its footprint would overlap its neighbours and sort wrongly; one
    narrower than `least` of its width (or a few pixels) is drawn too small."""
    for decor in pieces:
        with test.subTest(decor.id):
            left, top, right, bottom = drawing(decor).bounds(0)
            width, height = decor.size
            test.assertGreater(right - left, width * 50 * HALF * least if least else 10,
                               "drawn too small")
            if decor.grid == "Floor":
                test.assertGreaterEqual(left, -height * 50 * HALF - 8)
                test.assertLessEqual(right, width * 50 * HALF + 8)
            else:
                test.assertGreaterEqual(left, -4)
                test.assertLessEqual(right, width * 50 * HALF + 20)
