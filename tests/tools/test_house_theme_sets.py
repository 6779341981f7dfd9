"""The house's four theme sets and its rewards: each set is whole and sold for diamonds on the
theme page with its row and card, each has a ready-made scheme that fits room 1 and one that
fits room 2, the rewards are never sold, and every piece is drawn on its own cells."""

import unittest

from house_furniture import check_fields, check_own_cells

from compiler.output import Output
from house import catalogue, schemes
from house.room import ROOM1
from house.room2 import ROOM2
from house.sets import (rewards, theme_games_den, theme_seaside, theme_tea_house,
                        theme_winter_lodge)
from house.sets.themes import NEVER_SOLD

SETS = [theme_tea_house, theme_seaside, theme_winter_lodge, theme_games_den]
CLASSES = {"BedRoom", "KitchenAndBath", "LivingRoom", "Hobby", "OutDoor", "Base", "Decoration"}


def every_piece():
    return [decor for module in SETS + [rewards] for decor in module.PIECES]


class ThemeSetsTest(unittest.TestCase):
    def test_the_ids_run_densely_from_381_to_442_and_the_catalogue_has_them(self):
        ids = [decor.id for decor in every_piece()]
        self.assertEqual(sorted(ids), list(range(381, 443)))
        self.assertEqual([decor.id for decor in rewards.PIECES], list(range(427, 443)))
        for decor in every_piece():
            self.assertIs(catalogue.BY_ID[decor.id], decor)

    def test_each_piece_has_what_the_shop_and_the_filters_need(self):
        # The rewards are never sold, and a set's coverings are bought once: both asked below.
        check_fields(self, every_piece(), CLASSES, sold=False)
        names = [decor.name for decor in every_piece()]
        self.assertEqual(len(names), len(set(names)), "two pieces share a name")

    def test_a_set_is_sold_for_diamonds_over_the_levels_and_written_with_its_card(self):
        levels = set()
        for module in SETS:
            with self.subTest(module.NAME[1]):
                self.assertGreaterEqual(len(module.PIECES), 10)
                for decor in module.PIECES:
                    self.assertEqual((decor.theme, decor.theme_name), (module.THEME, module.NAME))
                    self.assertTrue(1 <= decor.level <= 16 and decor.price <= 20)
                    levels.add(decor.level)
                out = Output()
                module.build(out)
                [(_, table, rows)] = [row for row in out.table_rows
                                      if row[1] == "BuildingFurnitureTheme"]
                self.assertEqual(rows, [{"id": module.THEME, "Name": list(module.NAME),
                                         "ThemeBg": f"Theme{module.THEME}",
                                         "FurnitureIDList": [d.id for d in module.PIECES]}])
                self.assertIn(f"BuildingSystem/themeBg/Theme{module.THEME}.svg", out.files)
        self.assertEqual(len({module.THEME for module in SETS}), len(SETS))
        self.assertGreaterEqual(len(levels), 12, "the sets' levels bunch together")

    def test_each_set_has_a_scheme_of_its_own_pieces_that_fits_each_room(self):
        for module in SETS:
            rooms = []
            for row in module.SCHEMES:
                with self.subTest(row[0]):
                    room = row[9] if len(row) > 9 else ROOM1.landlord_id
                    rooms.append(room)
                    self.assertIn(row, schemes.SCHEMES)
                    self.assertEqual(schemes.misfits(room, row[8]), [])
                    self.assertLessEqual(row[4], 16)
                    own = {decor.id for decor in module.PIECES}
                    self.assertTrue({piece for piece, *_ in row[8]} <= own)
            self.assertEqual(sorted(rooms), [ROOM1.landlord_id, ROOM2.landlord_id])

    def test_the_rewards_are_never_sold_and_belong_to_no_theme(self):
        for decor in rewards.PIECES:
            self.assertEqual((decor.level, decor.theme), (NEVER_SOLD, 0))

    def test_each_piece_is_drawn_on_its_own_cells(self):
        check_own_cells(self, every_piece())


if __name__ == "__main__":
    unittest.main()
