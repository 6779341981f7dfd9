"""Pictures of the contract and of a career's stars."""

from art.ui import treasure
from art.ui.icons import icon
from drawing import circle, group, polygon, rect, star
from drawing.palette import RED, WHITE
from rigs import Rig


def seal():
    """The landlord's red stamp."""
    return group(circle(0, 0, 57, None, stroke=RED, width=6), circle(0, 0, 47, RED, stroke=None),
                 polygon([(-32, -2), (0, -32), (32, -2), (22, -2), (22, 26), (-22, 26), (-22, -2)],
                         WHITE, 3, stroke=None), rect(-7, 6, 14, 21, RED, (7, 7, 0, 0), stroke=None))


def build(out):
    out.picture("UI/Recruiting/Seal", icon(seal()))
    out.picture("UI/Recruiting/Star", icon(star(0, 4, 58, WHITE, r=7)))  # Tinted when it is lit.

    arrow = Rig("Rigs/UI/NextStar")
    arrow.part("arrow", treasure.upgrade().scale(0.42))
    arrow.pop_clips()
    arrow.write(out)
