"""The cards' pictures: each the scene its name says, 360 units square, cut 3 x 3 into its
fragments, row by row from the top left. The scenes are drawn in street.py, home.py and year.py."""

import random

from cards import home, street, year
from cards.kit import PIECE, SIDE
from compiler.errors import ContentError
from drawing import clip, rect
from drawing.palette import WHITE

SCENES = {**street.SCENES, **home.SCENES, **year.SCENES}

__all__ = ["PIECE", "SIDE", "SCENES", "card_scene", "pieces"]


def card_scene(source):
    """The whole picture of a card; its scattered rain, petals and stars are seeded by its name."""
    if source not in SCENES:
        raise ContentError(f"card picture '{source}' has no scene")
    return clip(SCENES[source](random.Random(source)), rect(0, 0, SIDE, SIDE, WHITE))


def pieces(scene):
    """The nine fragments, row by row from the top left, each moved to its own frame."""
    for place in range(9):
        x, y = place % 3 * PIECE, place // 3 * PIECE
        yield clip(scene, rect(x, y, PIECE, PIECE, WHITE)).move(-x, -y)
