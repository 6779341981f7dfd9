"""The house's ready-made plans fit their rooms."""

import dataclasses
import sys
import unittest
from pathlib import Path
from unittest import mock

PROJECT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(PROJECT / "tools/content"), str(PROJECT / "content")]

from house import schemes  # noqa: E402

SOFA, BOOKCASE, RUG, LAMP_TABLE, OAK = 1, 11, 18, 5, 21  # 4 x 2, 3 x 1, a 3 x 2 rug, 2 x 2, a floor


class PlansTest(unittest.TestCase):
    def test_every_plan_fits_its_room(self):
        for scheme in schemes.SCHEMES:
            room = scheme[9] if len(scheme) > 9 else 1
            with self.subTest(scheme=scheme[0]):
                self.assertEqual(schemes.misfits(room, scheme[8]), [])

    def test_what_does_not_fit_is_named(self):
        # (room, pieces, the ones named)
        for room, pieces, wrong in [
            (1, [(SOFA, 17, 0, 0)], [(SOFA, 17, 0)]),  # runs off the floor at x 20
            (1, [(SOFA, 17, 0, 1)], []),  # turned it runs 2 along x
            (1, [(SOFA, 0, 18, 0)], [(SOFA, 0, 18)]),  # over the fireplace
            (2, [(SOFA, 0, 18, 0), (SOFA, 20, 22, 0)], []),  # room 2 is 24 across, no fireplace
            (1, [(SOFA, 5, 5, 0), (LAMP_TABLE, 8, 6, 0)], [(LAMP_TABLE, 8, 6)]),
            (1, [(RUG, 5, 5, 0), (LAMP_TABLE, 6, 5, 0)], []),  # a piece stands on a rug
            (1, [(RUG, 5, 5, 0), (RUG, 7, 6, 0)], [(RUG, 7, 6)]),
            (1, [(OAK, 0, 0, 0)], [(OAK, 0, 0)]),  # the covering is the plan's own
        ]:
            with self.subTest(pieces=pieces):
                self.assertEqual(schemes.misfits(room, pieces), wrong)

    def test_a_scheme_picture_is_drawn_again_when_a_piece_it_shows_changes(self):
        def inputs():
            schemes._art.cache_clear()
            return {scheme[0]: schemes.picture_inputs(
                scheme[7], scheme[8], scheme[6], schemes.ROOMS[scheme[9] if len(scheme) > 9 else 1])
                for scheme in schemes.SCHEMES}

        def redraw(scene, width, height):
            scene.at().box(0, 0, 0, 1, 1, 1, "#123456")

        before = inputs()
        self.assertEqual(inputs(), before, "the same pieces give the same inputs")
        for piece in (SOFA, OAK):
            with self.subTest(piece=piece):
                showing = {scheme[0] for scheme in schemes.SCHEMES
                           if piece == scheme[7] or piece in [p for p, *_ in scheme[8]]}
                changed = dataclasses.replace(schemes.BY_ID[piece], draw=redraw)
                with mock.patch.dict(schemes.BY_ID, {piece: changed}):
                    after = inputs()
                self.assertTrue(showing)
                self.assertEqual({i for i in before if after[i] != before[i]}, showing)
        schemes._art.cache_clear()


if __name__ == "__main__":
    unittest.main()
