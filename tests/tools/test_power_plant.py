"""Checks the power plant's machines as data: how long each lasts."""

import sys
import tomllib
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from power_plant import plant

DISTRICTS = tomllib.loads((ROOT / "content/tables/districts.toml").read_text(encoding="utf-8"))
NEON_HEIGHTS = next(row for row in DISTRICTS["BigScene"] if row["id"] == plant.SCENE)
# Wear periods between two machines' breaking, so that a player mends one before the next goes.
APART = 2


def full_life(machine):
    return sum(row["LifeCount"] for row in plant.part_rows()
               if row["id"] in [plant.part_id(machine, kind, 1) for kind in (1, 2, 3)])


class PowerPlantTest(unittest.TestCase):
    def test_the_first_machines_wear_out_one_after_another(self):
        first = NEON_HEIGHTS["PowerMachineIdList"]
        lives = sorted(full_life(machine) for machine in first)
        self.assertEqual(len(first), 3)
        for shorter, longer in zip(lives, lives[1:]):
            self.assertGreaterEqual(longer - shorter, APART, lives)
        # And so do each slot's later models, once all three are upgraded alike.
        for tier in (1, 2):
            lives = sorted(full_life(machine + tier) for machine in first)
            self.assertGreaterEqual(min(b - a for a, b in zip(lives, lives[1:])), APART, lives)


if __name__ == "__main__":
    unittest.main()
