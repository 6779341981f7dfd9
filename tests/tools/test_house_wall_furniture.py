"""The house's wall pieces and the balcony garden: the sets are whole and in the catalogue, each
piece carries what the shop and the filters need, hangs on the wall or stands on the floor as its
set says, and is drawn on its own cells."""

import unittest

from house_furniture import check_fields, check_own_cells

from house import catalogue
from house.sets import balcony, gallery, shelves, windows

# Each set, its run of ids and where its pieces go.
SETS = [(gallery, range(321, 339), "LeftWall"), (windows, range(339, 351), "LeftWall"),
        (shelves, range(351, 367), "LeftWall"), (balcony, range(367, 381), "Floor")]
CLASSES = {"BedRoom", "KitchenAndBath", "LivingRoom", "Hobby", "OutDoor", "Decoration"}


def every_piece():
    return [decor for module, _, _ in SETS for decor in module.PIECES]


class WallAndBalconySetsTest(unittest.TestCase):
    def test_each_set_holds_its_run_of_ids_and_the_catalogue_has_them(self):
        for module, ids, _ in SETS:
            self.assertEqual([decor.id for decor in module.PIECES], list(ids), module.__name__)
            for decor in module.PIECES:
                self.assertIs(catalogue.BY_ID[decor.id], decor)

    def test_each_piece_has_what_the_shop_and_the_filters_need(self):
        check_fields(self, every_piece(), CLASSES)
        names = [decor.name for decor in every_piece()]
        self.assertEqual(len(names), len(set(names)), "two pieces share a name")

    def test_wall_pieces_hang_and_the_balcony_stands_outdoors(self):
        for module, _, grid in SETS:
            for decor in module.PIECES:
                with self.subTest(decor.id):
                    self.assertEqual(decor.grid, grid)
                    if grid == "LeftWall":
                        self.assertEqual(decor.layer, "Top")
                    else:
                        self.assertEqual(decor.kind, "OutDoor")
        # The balcony's small pieces have low deck tiles to stand on.
        low = [decor for decor in balcony.PIECES if decor.layer == "Middle"]
        self.assertTrue(low and all(decor.size[0] >= 2 for decor in low))
        self.assertGreaterEqual(sum(decor.size == (1, 1) and decor.layer == "Top"
                                    for decor in balcony.PIECES), 4)

    def test_levels_spread_from_the_first_to_the_last_with_grander_pieces_later(self):
        self.assertEqual({decor.level for decor in every_piece()}, set(range(1, 17)))
        early = [decor.price for decor in every_piece() if decor.level <= 4]
        late = [decor.price for decor in every_piece() if decor.level >= 12]
        self.assertLess(max(early), min(late))

    def test_each_piece_is_drawn_on_its_own_cells(self):
        check_own_cells(self, every_piece(), least=0.4)


if __name__ == "__main__":
    unittest.main()
