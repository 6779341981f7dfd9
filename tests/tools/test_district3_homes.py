"""Checks where the bay's homes put their pets' things."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from district3 import plan
from district3.homes.layout import floor_plan
from districts import room_objects
from districts.layout import Area


class PetSlotsTest(unittest.TestCase):
    def test_the_first_slot_of_every_home_is_seen_whole(self):
        """The first slot opens with the room, and its piece is the one a player sees first: no
        piece stands before it, nor a bed's foot just behind it, wherever the room has such a
        place where a piece fits."""
        for site in plan.ROOMS:
            floor = floor_plan(site)
            slot = room_objects._pet_anchors(floor)["PetSlot1"]
            clear = [point for point in floor.pet_points[3:] if room_objects._fits(floor, point)
                     and not room_objects._hidden(floor, point)
                     and not room_objects._at_bed_foot(floor, point)]
            with self.subTest(room=site.id):
                if clear:
                    self.assertIn(slot, clear)
        # The cottage whose bowl stood under the bed's foot.
        floor = floor_plan(plan.ROOMS[0])
        bed = next(piece for piece in floor.placed if piece.item.kind == "BED1")
        slot = room_objects._pet_anchors(floor)["PetSlot1"]
        self.assertEqual(plan.ROOMS[0].id, 70000)
        self.assertGreaterEqual(bed.area.gap(Area(*slot, 0, 0)), 1)


if __name__ == "__main__":
    unittest.main()
