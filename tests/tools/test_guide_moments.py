"""Checks that every moment of the tutorial that the game's code asks for by name is named in
content/tables/guide.toml, so that a misspelt name fails here and not when a player reaches it."""

import re
import sys
import tomllib
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
ASKED = re.compile(r'\b(?:IsGuideMoment|GuideMomentStart)\("(\w+)"')


class GuideMomentsTest(unittest.TestCase):
    def test_every_moment_asked_for_is_named_once(self):
        guide = tomllib.loads((ROOT / "content/tables/guide.toml").read_text(encoding="utf-8"))
        named = [moment["id"] for moment in guide["GuideMoment"]]
        self.assertEqual(len(named), len(set(named)))
        asked = {(path.relative_to(ROOT).as_posix(), name)
                 for path in (ROOT / "src").rglob("*.cpp")
                 for name in ASKED.findall(path.read_text(encoding="utf-8"))}
        self.assertGreater(len(asked), 0)
        self.assertEqual({(file, name) for file, name in asked if name not in named}, set())


if __name__ == "__main__":
    unittest.main()
