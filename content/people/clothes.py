"""Bodies and limbs. A torso's origin is the hip, a sleeve's the shoulder and a leg's its top."""

from typing import NamedTuple

from drawing import (circle, clip, ellipse, group, line, path, polygon, rect, shade, star, stroke,
                     tint)
from drawing.palette import GOLD, INK, SLATE, STEEL, WHITE

MIDDLE = -6  # Of the chest, which is turned a little left.


def _body(hem=2, flare=0):
    side = 32 + flare
    return (f"M-22 -66 L22 -66 Q31 -62 31 -44 L{side} {hem - 3} Q0 {hem + 9} {-side} {hem - 3} "
            "L-31 -44 Q-31 -62 -22 -66 Z")


def _buttons(color, *heights, x=MIDDLE):
    return [circle(x, y, 2.4, color, stroke=None) for y in heights]


def _collar(color):
    return polygon([(0, -58), (9, -47), (17, -61)], color, 2, width=2).paired().move(MIDDLE, 0)


def _tie(color):
    return polygon([(0, -56), (5, -32), (0, -24), (-5, -32)], color, 1, width=1.8).move(MIDDLE, 0)


def _opening(color, hem):
    return rect(MIDDLE - 9, -64, 18, 67 + hem, color, width=2)


def _lapels(look):
    return group(polygon([(-21, -64), (MIDDLE, -22), (11, -64)], WHITE, width=2), _tie(look.accent),
                 line([(MIDDLE, -22), (MIDDLE, 3)], INK, 2), _buttons(GOLD, -14, -5, x=-1))


def _hood(look):
    return group(ellipse(0, -60, 30, 11, shade(look.color, 0.9)),
                 [line([(x, -50), (x, -36)], look.accent, 2.5) for x in (-13, 1)],
                 polygon([(-19, -24), (9, -24), (14, -8), (-24, -8)], shade(look.color, 0.92), 3,
                         width=2))


def _bib(color):
    return path("M-19 -64 L-19 -46 L9 -46 L9 -64 L14 -64 L16 -28 L26 -24 L28 8 Q-2 16 -31 8 "
                "L-29 -24 L-23 -28 L-23 -64 Z", color, width=2)


def _apron(look):
    return group(_bib(look.accent),
                 rect(-16, -18, 22, 15, tint(look.accent), (1, 1, 7, 7), width=1.8))


def _apron_strings(look):
    return group(line([(-31, -25), (31, -25)], look.accent, 5),
                 polygon([(0, 0), (13, -7), (13, 7)], look.accent, 3, width=2).paired().move(4,
                                                                                             -25))


def _stripes(look):
    return [rect(-40, y, 80, 7, look.accent, stroke=None) for y in (-48, -32, -16)]


def _dots(look):
    return [star(x, y, 6, look.accent, inner=0.6, r=2, stroke=None) for x, y in
            ((-18, -44), (8, -40), (-6, -24), (-24, -8), (18, -16), (2, -2), (28, 4))]


def _plain(look):
    return None


class Top(NamedTuple):
    front: object = _plain
    back: object = _plain
    pattern: object = _plain  # All the way round.
    long_sleeves: bool = True
    hem: int = 2
    flare: int = 0


TOPS = {
    "tee": Top(lambda k: star(MIDDLE, -30, 12, k.accent, r=2, stroke=None), long_sleeves=False),
    "stripes": Top(pattern=_stripes),
    "swimsuit": Top(pattern=_stripes, long_sleeves=False, hem=6),
    "holiday": Top(lambda k: _collar(k.color), pattern=_dots, long_sleeves=False),
    "hoodie": Top(_hood, lambda k: path("M-22 -64 C-22 -26 28 -26 28 -64 Z", shade(k.color, 0.9))),
    "shirt": Top(lambda k: [_tie(k.accent), _collar(WHITE)]),
    "polo": Top(lambda k: [_collar(k.accent), _buttons(k.accent, -42, -33)], long_sleeves=False),
    "check": Top(lambda k: [_collar(k.color), _buttons(WHITE, -40, -26, -12)], pattern=lambda k: [
        group(_stripes(k)).fade(0.45),
        [rect(x, -70, 7, 80, k.accent, stroke=None, opacity=0.45) for x in (-22, -2, 18)]]),
    "suit": Top(_lapels, lambda k: line([(4, -14), (4, 5)], INK, 2)),
    "jacket": Top(lambda k: [_opening(k.accent, 0), _collar(shade(k.color, 0.88))]),
    "cardigan": Top(lambda k: [polygon([(-19, -64), (MIDDLE, -38), (9, -64)], k.accent, width=2),
                               line([(MIDDLE, -38), (MIDDLE, 4)], INK, 2),
                               _buttons(k.accent, -28, -17, -6, x=0)]),
    "coat": Top(lambda k: [_opening(k.accent, 13), _collar(k.color),
                           rect(10, -14, 14, 13, k.color, 2, width=1.8)],
                lambda k: line([(4, -10), (4, 18)], INK, 2), hem=15, flare=4),
    "tracksuit": Top(lambda k: [line([(MIDDLE, -60), (MIDDLE, 4)], INK, 2), _collar(k.accent)],
                     pattern=lambda k: rect(-40, -40, 80, 11, k.accent, stroke=None)),
    "whites": Top(lambda k: [_buttons(SLATE, -36, -24, -12, x=-15),
                             _buttons(SLATE, -36, -24, -12, x=3),
                             _collar(k.accent)], hem=6),
    "apron": Top(_apron, _apron_strings, long_sleeves=False),
    "dress": Top(lambda k: _collar(WHITE), long_sleeves=False, hem=17, flare=11,
                 pattern=lambda k: rect(-40, -28, 80, 8, k.accent, stroke=None)),
    "floral": Top(lambda k: _collar(WHITE), pattern=_dots, long_sleeves=False, hem=17, flare=11),
    "bomber": Top(lambda k: [_opening(k.accent, 0), line([(-31, -62), (31, -62)], k.accent, 6)],
                  pattern=lambda k: rect(-40, -4, 80, 9, k.accent, stroke=None)),
    "jersey": Top(lambda k: [polygon([(-31, -40), (MIDDLE, -22), (31, -40), (31, -30),
                                      (MIDDLE, -12), (-31, -30)], k.accent, width=1.8),
                             _collar(k.accent)], long_sleeves=False),
    "waistcoat": Top(lambda k: [_collar(WHITE), polygon([(-19, -64), (MIDDLE, -30), (9, -64)],
                                                        WHITE, width=2), _tie(k.accent),
                                _buttons(INK, -22, -12, -2, x=MIDDLE)], hem=6),
    "sequins": Top(lambda k: _collar(k.accent), long_sleeves=False, hem=17, flare=11,
                   pattern=lambda k: [star(x, y, 5, k.accent, inner=0.5, r=1, stroke=None)
                                      for x in range(-36, 40, 12) for y in range(-60, 24, 12)]),
    "blouse": Top(lambda k: [_collar(WHITE), circle(MIDDLE, -50, 4, k.accent, width=1.8)], hem=16,
                  flare=8, pattern=lambda k: rect(-50, -16, 100, 50, k.accent, width=2)),
}

# Each takes the colour and whether it is seen from behind.
ON_THE_BODY = {
    "backpack": lambda c, back: (
        [rect(-18, -56, 46, 52, c, 13), rect(-8, -28, 28, 18, tint(c, 0.3), 5, width=2)] if back
        else [line([(x, -62), (x - 1, -26)], c, 6) for x in (-21, 14)]),
    "satchel": lambda c, back: [line([(-22, -62), (22, -12)], shade(c, 0.8), 4),
                                rect(6, -18, 28, 22, c, 5)],
    "lanyard": lambda c, back: not back and [line([(-17, -62), (MIDDLE, -32), (6, -62)], c, 2.5),
                                             rect(-13, -33, 14, 17, WHITE, 2, width=1.8)],
    "stethoscope": lambda c, back: not back and [
        stroke("M-20 -62 C-24 -30 10 -30 8 -62 M-6 -38 Q-6 -24 4 -22", SLATE, 3),
        circle(7, -22, 5, STEEL, width=2)],
    "pearls": lambda c, back: not back and [
        circle(MIDDLE + x, -45 - x * x / 24, 3.6, c, width=1.3) for x in range(-18, 19, 6)],
    "keys": lambda c, back: [circle(14, -12, 6, None, stroke=shade(GOLD, 0.8), width=2.5),
                             [rect(-2.5, 4, 5, 17, GOLD, 2, width=1.5).rotate(turn).move(14, -12)
                              for turn in (-22, 4, 30)]],
    "chain": lambda c, back: not back and stroke(f"M-18 -62 Q{MIDDLE} -28 6 -62", GOLD,
                                                 3).outlined(1.5),
    "press_badge": lambda c, back: not back and [rect(8, -50, 17, 12, WHITE, 2, width=1.8),
                                                 line([(11, -44), (22, -44)], c, 3)],
    "towel": lambda c, back: not back and [rect(x, -64, 12, 30, c, 3, width=2) for x in (-24, 5)],
}


def torso(look, back):
    top = TOPS[look.top]
    body = _body(top.hem, top.flare)
    shape = path(body, look.color, stroke=None)
    shadow = path("M19 -70 L60 -70 L60 40 L14 40 Q24 -10 19 -70 Z", INK, stroke=None, opacity=0.1)
    return group(shape, clip(group(top.pattern(look), shadow), shape), path(body, None),
                 (top.back if back else top.front)(look),
                 [ON_THE_BODY[name](look.trim or look.accent, back)
                  for name in look.extras if name in ON_THE_BODY])


def bare_arm(look):
    return rect(-7.5, -5, 15, 47, look.skin, 7.5)


def sleeve(look):
    if TOPS[look.top].long_sleeves:
        return rect(-9.5, -7, 19, 45, look.color, (9.5, 9.5, 4, 4))
    return group(bare_arm(look), rect(-10, -7, 20, 27, look.color, (10, 10, 3, 3)))


def hand(look):
    return circle(0, 0, 9.5, look.skin)


def legs(look):
    color = look.legs or look.skin
    width = 21 if look.legs else 16

    def leg(points, toe):
        x, y = points[-1]
        shoe = rect(-19, -7, 31, 16, look.shoes, (9, 6, 4, 5)).rotate(toe).move(x, y + 6)
        return group(line(points, color, width, r=6).outlined(2.5), shoe)

    straight = [(0, 0), (0, 37)]
    return {"main": leg(straight, -8), "back": leg(straight, 14),
            "sit": leg([(2, -2), (-23, 10), (-24, 29)], -8),
            "sit_back": leg([(2, -2), (-24, -8), (-25, 16)], 14)}


def quilt(look):
    """Over a sleeper whose feet point down and to the left, on a bed half a unit high."""
    color = tint(look.color if look.color != WHITE else look.accent, 0.25)
    return group(
        path("M-4 -96 C-30 -92 -62 -70 -88 -52 Q-98 -42 -84 -34 L-32 -9 Q-20 -4 -8 -10 "
             "C20 -22 52 -34 70 -52 Z", color),
        [star(x, y, 6, WHITE, r=1.5, stroke=None, opacity=0.7)
         for x, y in ((-62, -46), (-32, -62), (-26, -30), (6, -44))],
        path("M-14 -92 Q-8 -104 4 -99 C24 -82 48 -72 72 -62 Q80 -52 64 -44 C34 -52 6 -68 -14 -92 Z",
             WHITE),
        circle(8, -82, 8, look.skin), circle(52, -60, 8, look.skin))
