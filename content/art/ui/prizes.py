"""Icons of the rewards that have a currency or a collection of their own."""

from art.ui import treasure
from art.ui.finish import lit, shine
from drawing import circle, group, path, polygon, rect, shade, star, tint
from drawing.palette import BLUE, COIN, GREEN, ORANGE, PURPLE, RED, WHITE

PACK_COLORS = (GREEN, BLUE, PURPLE, ORANGE, RED)
_STAR_PLACES = ([(0, 0)], [(0, -14), (0, 14)], [(0, -14), (-14, 12), (14, 12)],
                [(-14, -14), (14, -14), (-14, 14), (14, 14)],
                [(-17, -19), (17, -19), (0, 0), (-17, 19), (17, 19)])


def leader_coin():
    bow_tie = polygon([(0, 0), (26, -17), (26, 17)], BLUE, 4).paired() + circle(0, 0, 9, BLUE)
    return treasure.minted(BLUE, bow_tie)


def festival_coin():
    lantern = group(rect(-10, -27, 20, 48, RED, 3), rect(-25, -19, 50, 33, RED, 16),
                    path("M-3 18H3L5 31H-5Z", RED))
    return treasure.minted(RED, lantern)


def card_pack(stars):
    color = PACK_COLORS[stars - 1]
    size = {1: 26, 2: 17}.get(stars, 14)
    return group(lit(rect(-38, -48, 76, 96, color, 6)),
                 [rect(-41, y, 82, 14, tint(color, 0.45), 4) for y in (-54, 40)],
                 [star(x, y + 1, size, tint(COIN, 0.3) if stars < 4 else WHITE, inner=0.55, r=2,
                       stroke=shade(color, 0.6), width=2.5) for x, y in _STAR_PLACES[stars - 1]],
                 shine("M-31 -48H-12", 4)).rotate(8)
