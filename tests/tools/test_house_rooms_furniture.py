"""The house's furniture for living rooms, dining rooms, kitchens and bathrooms: the sets are whole,
every piece carries what the shop, the backpack and the filters need, and each is drawn on its own
cells."""

import unittest

from house_furniture import check_fields, check_own_cells

from house import catalogue
from house.sets import bath, cottage, dining, living, modern, spa

SETS = {"living": living, "dining": dining, "cottage": cottage, "modern": modern, "bath": bath,
        "spa": spa}
IDS = {living.ARMCHAIR, *range(91, 201)}
CLASSES = {"LivingRoom", "KitchenAndBath", "Decoration", "OutDoor"}


def every_piece():
    return [decor for module in SETS.values() for decor in module.PIECES]


class WholeSetsTest(unittest.TestCase):
    def test_the_sets_hold_their_ids_once_each_and_the_catalogue_has_them(self):
        ids = [decor.id for decor in every_piece()]
        self.assertEqual(len(ids), len(set(ids)), "an id is used twice")
        self.assertEqual(set(ids), IDS)
        for number in IDS:
            self.assertIn(number, catalogue.BY_ID)

    def test_each_piece_has_what_the_shop_and_the_filters_need(self):
        check_fields(self, every_piece(), CLASSES)

    def test_no_two_pieces_share_a_name(self):
        for language in (0, 1):
            names = [decor.name[language] for decor in catalogue.PIECES]
            self.assertEqual(len(names), len(set(names)),
                             sorted({name for name in names if names.count(name) > 1}))

    def test_the_first_errands_piece_is_a_cheap_living_room_piece_from_the_start(self):
        armchair = catalogue.BY_ID[living.ARMCHAIR]
        self.assertEqual((armchair.kind, armchair.level, armchair.grid), ("LivingRoom", 1, "Floor"))
        self.assertLessEqual(armchair.price, 100)

    def test_levels_spread_from_the_first_to_the_last_with_grander_pieces_later(self):
        pieces = every_piece()
        self.assertEqual({decor.level for decor in pieces}, set(range(1, 17)))
        for name, module in SETS.items():
            with self.subTest(name):
                early = [decor.price for decor in module.PIECES if decor.level <= 4]
                late = [decor.price for decor in module.PIECES if decor.level >= 10]
                if early and late:
                    self.assertLess(max(early), max(late))

    def test_large_pieces_of_several_cells_are_among_them(self):
        large = [decor for decor in every_piece()
                 if decor.grid == "Floor" and decor.size[0] * decor.size[1] >= 4]
        self.assertGreaterEqual(len(large), 15)
        self.assertTrue(any(decor.size in ((3, 3), (4, 3), (3, 4)) for decor in large))

    def test_each_piece_is_drawn_on_its_own_cells(self):
        check_own_cells(self, every_piece())


if __name__ == "__main__":
    unittest.main()
