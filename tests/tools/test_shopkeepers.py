"""The shipped shopkeepers: enough of every kind for the draw, the shops and the tutorial."""

import sys
import unittest
from collections import Counter
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(PROJECT / "content"), str(PROJECT / "tools/content")]

from shopkeepers import shopkeepers  # noqa: E402
from shopkeepers.cast import KEEPERS, SKELETONS  # noqa: E402
from shopkeepers.lines import numbered  # noqa: E402


class ShopkeepersContentTest(unittest.TestCase):
    def test_every_trade_has_every_stage(self):
        kinds = Counter((keeper.trade, keeper.stage) for keeper in KEEPERS)
        for trade in ("BeautyShop", "FoodFruit", "DailyGoods", "ArtSport"):
            for stage in ("Normal", "Better", "Best"):
                self.assertIn((trade, stage), kinds)
        self.assertTrue(15 <= len(KEEPERS) <= 20)
        self.assertEqual(len(SKELETONS), len(set(SKELETONS)))

    def test_the_tutorials_first_draw_is_a_fine_cook(self):
        first = next(keeper for keeper in KEEPERS if keeper.id == 101)
        self.assertEqual((first.stage, first.trade), ("Better", "FoodFruit"))

    def test_lines_and_goods(self):
        self.assertTrue(90 <= len(list(numbered())) <= 110)
        rows = list(shopkeepers.leader_rows())
        for row in rows:
            self.assertEqual(len(row["BuffValue"]), len(row["UpgradeExpArray"]))
            for moment in ("Paidui0Comment", "JiesuanComment", "ZhuangbeiComment"):
                self.assertEqual(len(set(row[moment])), shopkeepers.LINES_EACH)
        goods = list(shopkeepers.shop_rows())
        self.assertTrue(6 <= len(goods) <= 10)
        self.assertEqual([good["id"] for good in goods], list(range(1, len(goods) + 1)))


if __name__ == "__main__":
    unittest.main()
