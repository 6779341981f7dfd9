"""Checks that Neon Heights' traffic keeps clear of its tram, moving or pulled up."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from district2 import ground, life, plan, scene
from districts.arrival import drive
from districts.plan import BEND, grid_point

# Cells across from a lane's middle to a track's within which a car and the tram touch: half a
# car's width and half the tram's.
CLEARANCE = 1.25 + 1.1


def closest_approach(zone):
    """The fewest cells across between either lane of the zone and either track, at any x."""
    tracks = (life.FAR_TRACK, life.NEAR_TRACK)
    gaps = []
    for westward in (False, True):
        corners = zone.lane(westward)
        cells = (corners[0][1] - zone.street_at(corners[0][0])[1]) * -2
        for x in range(-3 * BEND, 3 * BEND + 1):
            lane = zone.street_at(x, cells)[1]
            gaps += [abs(lane - life.TRAM_STREET.street_at(x, track)[1]) * 2 for track in tracks]
    return min(gaps)


class TrafficTest(unittest.TestCase):
    def test_the_cars_keep_off_the_tram_street(self):
        self.assertNotIn(life.TRAM_STREET, scene.TRAFFIC)
        self.assertTrue(scene.TRAFFIC, "some street has cars")
        for zone in scene.TRAFFIC:
            self.assertGreater(closest_approach(zone), CLEARANCE, f"zone {zone.id}")
        # Which they would not, down the tram's own street.
        self.assertLess(closest_approach(life.TRAM_STREET), CLEARANCE)


    def test_the_taxi_and_the_rich_mans_car_pull_up_clear_of_both_tracks(self):
        zone = life.TRAM_STREET
        for name, stop, point in (("taxi", zone.stop, zone.vehicle_point),
                                  ("rich man's car", plan.RICH_MAN_STOP, plan.RICH_MAN_CAR)):
            for track in (life.FAR_TRACK, life.NEAR_TRACK):
                gap = abs(point[1] - zone.street_at(stop, track)[1]) * 2
                self.assertGreater(gap, CLEARANCE, name)
            x, y = grid_point(point)
            self.assertTrue(any(area.left <= x <= area.right and area.top <= y <= area.bottom
                                for area in ground.LAY_BYS), f"the {name} stands on a lay-by")
            # Its way in ends where it stands, and its way out starts there.
            for far_x in (stop + 40, -64):
                _, tracks = drive(zone, stop, far_x, "car")
                keys = tracks["car.move"].values
                self.assertEqual(keys[min(keys) if far_x < stop else max(keys)], (0, 0), name)


if __name__ == "__main__":
    unittest.main()
