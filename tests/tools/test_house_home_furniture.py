"""The house's furniture for bedrooms, the child's room, the study, hobbies, lamps and plants: the
sets are whole, every piece carries what the shop, the backpack and the filters need, the small
pieces have low ones to stand on, and each is drawn on its own cells."""

import unittest

from house_furniture import check_fields, check_own_cells

from house import catalogue
from house.sets import bedroom, hobby, lights, nursery, plants, study

SETS = {"bedroom": bedroom, "nursery": nursery, "study": study, "hobby": hobby, "lights": lights,
        "plants": plants}
IDS = set(range(201, 321))
CLASSES = {"BedRoom", "KitchenAndBath", "LivingRoom", "Hobby", "OutDoor", "Decoration"}
LAMP, PLANT, BED = 12, 6, 3


def every_piece():
    return [decor for module in SETS.values() for decor in module.PIECES]


class WholeSetsTest(unittest.TestCase):
    def test_the_sets_hold_their_ids_once_each_and_the_catalogue_has_them(self):
        ids = [decor.id for decor in every_piece()]
        self.assertEqual(len(ids), len(set(ids)), "an id is used twice")
        self.assertEqual(set(ids), IDS)
        for module in SETS.values():
            own = sorted(decor.id for decor in module.PIECES)
            self.assertEqual(own, list(range(own[0], own[-1] + 1)), "a set's run has a gap")
        for number in IDS:
            self.assertIs(catalogue.BY_ID[number].draw, next(
                decor.draw for decor in every_piece() if decor.id == number))

    def test_each_piece_has_what_the_shop_and_the_filters_need(self):
        check_fields(self, every_piece(), CLASSES)
        for decor in every_piece():
            self.assertNotEqual(decor.describe[0], decor.name[0], decor.id)

    def test_the_rooms_have_beds_lamps_and_plants_of_several_kinds(self):
        pieces = every_piece()
        self.assertGreaterEqual(sum(decor.type == BED for decor in pieces), 6)
        lamps = [decor for decor in pieces if decor.type == LAMP]
        self.assertTrue({"Floor", "LeftWall"} <= {decor.grid for decor in lamps})
        plants_ = [decor for decor in pieces if decor.type == PLANT]
        self.assertTrue({"Floor", "LeftWall"} <= {decor.grid for decor in plants_})

    def test_small_pieces_have_low_ones_to_stand_on(self):
        small = [decor for decor in every_piece()
                 if decor.size == (1, 1) and decor.grid == "Floor" and decor.layer == "Top"]
        low = [decor for decor in every_piece() if decor.layer == "Middle"]
        self.assertGreaterEqual(len(small), 20)
        self.assertTrue(any(decor.size == (1, 1) for decor in low), "no low piece of one cell")
        self.assertTrue(any(decor.type != 10 for decor in low), "only rugs lie low")

    def test_levels_spread_from_the_first_to_the_last_with_grander_pieces_later(self):
        self.assertEqual({decor.level for decor in every_piece()}, set(range(1, 17)))
        for name, module in SETS.items():
            with self.subTest(name):
                early = [decor.price for decor in module.PIECES if decor.level <= 4]
                late = [decor.price for decor in module.PIECES if decor.level >= 10]
                self.assertTrue(early and late)
                self.assertLess(max(early), max(late))

    def test_each_piece_is_drawn_on_its_own_cells(self):
        check_own_cells(self, every_piece())


if __name__ == "__main__":
    unittest.main()
