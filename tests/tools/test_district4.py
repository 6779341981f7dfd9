"""Checks what Winter Valley's scene holds for its delivery centres and its tenants' orders: a lot
and a centre in every zone, found by the path that the guide walks, and a place at every room's
door where a courier rings; and the valley's own pieces of furniture."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from art.furniture import PIECES
from art.themes import THEMES
from district4 import ground, life, plan, walk_grid
from district4.homes import names
from district4.homes.catalogue import HOMES
from district4.homes.objects import blocked_points, room_object
from districts.homes import STANDS_FOR
from districts.ground import points_of
from districts.plan import grid_point


def child(element, path):
    """The element at a path of names below this one, or None."""
    for name in path.split("/"):
        element = next((each for each in element.children
                        if not isinstance(each, str) and each.attributes.get("name") == name),
                       None)
        if element is None:
            return None
    return element


class DeliveryPlacesTest(unittest.TestCase):
    def test_each_zone_has_a_centre_on_a_lot_of_its_own(self):
        root = life.delivery_object()
        self.assertEqual(root.attributes["name"], "DeliveryCenterObject")
        # The guide moves the camera to the first by "DeliveryCenter1/Center", the depot template's
        # building.
        self.assertEqual(child(root, "DeliveryCenterManager/DeliveryCenter1").attributes["path"],
                         "Prefabs/Delivery/DeliveryCenter1")
        self.assertEqual(len(plan.DELIVERY_LOTS), len(plan.ZONES))
        lots = [points_of([lot]) for lot in ground.LOTS]
        # A building will stand there: clear of the lanes, the zebras, the plots, the stations,
        # the supply rooms, the beds before the blocks and the plazas.
        taken = points_of(ground.STREETS + ground.CROSSINGS + ground.PLOTS + ground.STATIONS
                          + ground.SUPPLY_ROOMS + ground.GARDENS + ground.PLAZAS)
        for number, (zone, lot) in enumerate(zip(plan.ZONES, lots), 1):
            centre = child(root, f"DeliveryCenterManager/DeliveryCenter{number}")
            self.assertIn(grid_point(centre.attributes["position"]), lot, f"zone {zone.id}")
            self.assertFalse(lot & taken, f"zone {zone.id}'s lot is free")
            # It lies in its own zone: nearer its street than any other's.
            y = centre.attributes["position"][1]
            self.assertEqual(min(plan.ZONES, key=lambda other: abs(other.street - y)), zone)
        self.assertFalse(set.intersection(*lots), "no two zones share a lot")

    def test_a_courier_can_walk_to_every_rooms_delivery_place(self):
        tiles = walk_grid.people(blocked_points)
        for site in plan.ROOMS:
            anchor = child(room_object(site), "Anchors/Delivery")
            self.assertIsNotNone(anchor, site.id)
            # Markers are in the room's own units, from its far corner.
            x, y = grid_point(anchor.attributes["position"])
            origin = grid_point(site.origin)
            self.assertIn((origin[0] + x, origin[1] + y), tiles, f"room {site.id}")


class ValleyPiecesTest(unittest.TestCase):
    def test_each_piece_takes_the_place_of_its_type_and_shows_every_level(self):
        for piece in names.VALLEY_PIECES:
            own, kind = PIECES[piece], PIECES[STANDS_FOR[piece]]
            # Rooms are laid out, priced and used by the type: the piece must fit where it stands.
            self.assertEqual((own.width, own.depth, own.mount), (kind.width, kind.depth, kind.mount),
                             piece)
            self.assertEqual(own.users, kind.users, piece)
            looks = [own.drawing(level, THEMES["Fireside"]).svg() for level in range(1, 7)]
            self.assertEqual(len(set(looks)), 6, f"{piece}: each level looks better")

    def test_every_room_has_something_of_the_valley(self):
        for home in HOMES:
            self.assertTrue({item.piece for item in home.items} & set(names.VALLEY_PIECES), home.id)
        used = {item.piece for home in HOMES for item in home.items}
        self.assertEqual(set(names.VALLEY_PIECES) - used, set(), "every piece is in some room")


if __name__ == "__main__":
    unittest.main()
