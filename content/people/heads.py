"""Heads, hair, hats and faces. The origin is the neck, and the face is turned a little left."""

from typing import NamedTuple

from drawing import (Drawing, circle, ellipse, group, line, mix, path, polygon, rect, shade, star,
                     stroke, tint, union)
from drawing.palette import GLASS, GOLD, INK, RED, SLATE, STEEL, WHITE, YELLOW
from people.look import WOMAN

MIDDLE = -11  # Of the face.
EYE_X, EYE_Y = (MIDDLE - 22, MIDDLE + 22), -42
PUPIL = "#46352C"

CROWN = "M-58 -40 C-71 -90 -36 -115 0 -115 C42 -115 73 -88 60 -38 "
HAIRLINES = {
    "side": "L55 -26 C46 -34 42 -48 39 -63 C18 -62 -4 -70 -18 -84 C-26 -70 -42 -62 -52 -60 Z",
    "straight": "L54 -22 C44 -34 41 -48 39 -63 Q24 -60 12 -60 L8 -71 L3 -60 Q-26 -58 -51 -63 Z",
    "parted": "L54 -20 C48 -54 8 -58 -12 -88 C-22 -66 -48 -62 -54 -30 Z",
    "ragged": "L53 -36 L42 -52 L38 -68 L24 -59 L17 -74 L0 -60 L-8 -76 L-26 -60 L-32 -74 L-50 -58 Z",
    "high": "L53 -38 Q42 -50 41 -73 Q-4 -90 -47 -74 Q-54 -60 -58 -40 Z",
}
NAPE = "Q56 -10 22 -7 Q-22 -2 -40 -22 Q-44 -44 -58 -40 Z"


def _nothing(color):
    return None


def _long(color):
    return path("M-58 -62 C-70 -30 -68 6 -58 26 Q0 42 60 26 C72 6 72 -30 60 -62 Z", color)


def _bob(color):
    return path("M-58 -66 C-74 -34 -72 -2 -50 2 L52 2 C76 -2 76 -34 60 -66 Z", color)


def _waves(color):
    return union([circle(x * side + 1, y, 19, color) for side in (-1, 1)
                  for x, y in ((52, -50), (55, -22), (50, 6), (26, 16))],
                 rect(-50, -60, 100, 88, color))


def _tail(color):
    return path("M0 0 C30 -14 44 20 34 48 C30 62 22 72 12 78 C16 50 -8 34 0 0 Z", color)


def _bunches(color):
    return _tail(color).scale(0.85).move(50, -58).paired(1)


def _plaits(color):
    return group([ellipse(52 - i * 3, -18 + i * 16, 12 - i, 11, color)
                  for i in (2, 1, 0)]).paired(1)


def _spikes(color):
    return polygon([(-56, -78), (-60, -106), (-38, -104), (-30, -128), (-8, -112), (10, -131),
                    (22, -110), (48, -118), (46, -98), (68, -92), (56, -70)], color, 3)


def _curls(color):
    return [circle(x, y, 21, color) for x, y in
            ((-55, -74), (-42, -95), (-20, -104), (6, -107), (32, -100), (50, -82), (57, -62))]


class Hair(NamedTuple):
    hairline: str | None
    hangs: object = _nothing  # Behind the shoulders.
    crest: object = _nothing  # Part of the outline of the crown.
    ears: bool = True


HAIRS = {
    "short": Hair("side"),
    "crop": Hair("high"),
    "mop": Hair("straight"),
    "messy": Hair("ragged", crest=lambda c: path("M-6 -110 Q-12 -130 -28 -130 Q-2 -140 8 -118 "
                                                 "Q16 -130 28 -126 Q18 -120 16 -108 Z", c)),
    "spiky": Hair("ragged", crest=_spikes),
    "mohawk": Hair("high", crest=lambda c: polygon([(-40, -96), (-28, -132), (-10, -112),
                                                    (4, -142), (18, -114), (36, -130), (42, -92)],
                                                   c, 3)),
    "quiff": Hair("high", crest=lambda c: ellipse(-22, -102, 40, 22, c).rotate(-10, (-22, -102))),
    "curly": Hair("high", crest=_curls),
    "bald": Hair(None),
    "bob": Hair("straight", _bob, ears=False),
    "long": Hair("parted", _long, ears=False),
    "sleek": Hair("straight", _long, ears=False),
    "wavy": Hair("side", _waves, ears=False),
    "ponytail": Hair("side", lambda c: _tail(c).move(46, -92)),
    "bunches": Hair("straight", _bunches, ears=False),
    "plaits": Hair("parted", _plaits, ears=False),
    "bun": Hair("parted", lambda c: circle(14, -118, 21, c)),
    "buns": Hair("straight", lambda c: circle(46, -104, 20, c).paired(1)),
}


def _dome(color, low=-76):
    return path(f"M-61 {low} C-60 -136 62 -136 63 {low} Q0 {low - 10} -61 {low} Z", color)


def _cap(color, back):
    peak = path("M-58 -84 Q-92 -76 -86 -66 Q-40 -62 6 -80 Z", shade(color, 0.88))
    badge = circle(-18, -102, 8, WHITE)
    return group(peak.move(4, -14), _dome(color)) if back else group(_dome(color), peak, badge)


def _glasses(lens, frame=INK, opacity=0.35):
    return group(line([(EYE_X[1] + 15, -45), (52, -49)], frame, 3),
                 line([(MIDDLE - 7, -44), (MIDDLE + 7, -44)], frame, 3),
                 [[circle(x, EYE_Y, 15.5, lens, stroke=None, opacity=opacity),
                   circle(x, EYE_Y, 15.5, None, stroke=frame, width=3)] for x in EYE_X])


def _band(color, width=11):
    return stroke("M-57 -74 Q0 -92 60 -72", color, width).outlined(2.5)


# Each takes the colour and whether it is seen from behind.
HATS = {
    "cap": _cap,
    "beanie": lambda c,
    back: group(circle(2, -128, 11, tint(c)), _dome(c), _band(tint(c, 0.3), 14)),
    "beret": lambda c, back: group(line([(12, -124), (15, -136)], INK, 5),
                                   ellipse(8, -106, 58, 21, c).rotate(9, (8, -106))),
    "sunhat": lambda c, back: group(
        ellipse(0, -86, 84, 19, "#F3DCA0"),
        path("M-48 -90 C-48 -140 50 -140 50 -90 Q0 -76 -48 -90 Z", "#F3DCA0"),
        path("M-47 -101 Q0 -88 49 -101 L50 -90 Q0 -76 -48 -90 Z", c)),
    "toque": lambda c, back: group(
        union([circle(x, y, 22, WHITE) for x, y in ((-30, -126), (2, -136), (34, -126))]),
        path("M-42 -116 Q2 -124 46 -116 L48 -90 Q2 -100 -44 -90 Z", WHITE)),
    "top_hat": lambda c, back: group(
        ellipse(2, -98, 66, 14, SLATE), rect(-38, -150, 80, 52, SLATE, (8, 8, 12, 12)),
        rect(-38, -114, 80, 15, c, (0, 0, 10, 10))),
    "nurse_cap": lambda c, back: group(
        polygon([(-40, -98), (-44, -126), (-4, -134), (36, -126), (32, -98), (-4, -104)], WHITE, 4),
        not back and heart(-5, -117, 9, c)),
    "festive_hat": lambda c, back: group(
        path("M-56 -82 C-44 -150 50 -160 80 -96 L58 -80 Z", RED), _band(WHITE, 16),
        circle(80, -94, 12, WHITE)),
    "scarf": lambda c, back: group(ellipse(70, -66, 14, 8, c), ellipse(64, -56, 8, 13, c), _dome(c),
                                   [circle(x, y, 3.5, WHITE, stroke=None) for x, y in
                                    ((-32, -96), (-6, -108), (16, -94), (38, -100))]),
    "headband": lambda c, back: _band(c),
    "headphones": lambda c, back: group(
        stroke("M-60 -56 C-70 -134 70 -134 60 -56", SLATE, 7).outlined(2),
        rect(-69, -66, 14, 36, c, 7), rect(46, -66, 24, 40, c, 11)),
    "bow": lambda c, back: group(polygon([(0, 0), (22, -13), (22, 13)], c, 5).paired(),
                                 circle(0, 0, 6, c)).rotate(28).move(34, -102),
    "flower": lambda c,
    back: group(star(40, -86, 19, c, inner=0.6, r=6), circle(40, -86, 5, YELLOW)),
    "shades": lambda c, back: not back and group(
        line([(-46, -96), (44, -94)], INK, 4),
        [[rect(x - 17, -106, 34, 23, "#514B66", (5, 5, 12, 12)),
          line([(x - 8, -91), (x - 2, -100)], WHITE, 3, opacity=0.6)] for x in (-27, 13)]),
    "rollers": lambda c, back: [rect(-13, -8, 26, 16, c, 7).rotate(turn).move(x, y)
                                for x, y, turn in ((-38, -100, -35), (0, -114, 0), (38, -102, 35))],
    "headset": lambda c, back: group(
        stroke("M-60 -56 C-70 -134 70 -134 60 -56", SLATE, 8).outlined(2),
        rect(-70, -68, 16, 38, c, 8), rect(44, -70, 26, 44, c, 12),
        not back and stroke("M-62 -38 Q-58 -14 -32 -14", SLATE, 4).outlined(1.5),
        not back and circle(-30, -14, 5, c, width=1.5)),
    "visor": lambda c, back: not back and group(
        rect(-58, -62, 116, 26, c, 12, opacity=0.75), line([(-48, -56), (40, -56)], WHITE, 3,
                                                            opacity=0.7)),
    "head_mirror": lambda c, back: group(
        _band(SLATE, 6), not back and [circle(-24, -88, 15, STEEL), circle(-24, -88, 6, WHITE)]),
}

# These take the look, and are seen from the front only.
ON_THE_FACE = {
    "glasses": lambda look: _glasses(GLASS),
    "gold_glasses": lambda look: _glasses(WHITE, shade(GOLD, 0.8)),
    "monocle": lambda look: group(stroke("M26 -38 Q40 -20 32 -2", shade(GOLD, 0.8), 2),
                                  circle(EYE_X[1], EYE_Y, 15, GLASS, stroke=shade(GOLD, 0.8),
                                         width=4)),
    "moustache": lambda look: path("M0 -34 Q14 -40 23 -26 Q8 -23 0 -29 Z", look.hair_color,
                                   width=2).paired().move(MIDDLE, 1),
    "stubble": lambda look: [circle(MIDDLE + x, y, 1.3, INK, stroke=None, opacity=0.55) for x, y in
                             ((-16, -13), (-8, -9), (1, -8), (10, -9), (19, -12))],
    "freckles": lambda look: [circle(side + x, y, 1.4, "#B9774F", stroke=None)
                              for side in (-41, 24) for x, y in ((-5, -29), (0, -25), (5, -29))],
    "earring": lambda look: circle(51, -24, 5.5, GOLD, width=2),
}


def heart(x, y, size, color, **style):
    return path("M0 9 C-18 -3 -7 -15 0 -5 C7 -15 18 -3 0 9 Z", color,
                **{"width": 1.5, **style}).scale(size / 10).move(x, y)


def _skull(look):
    return path("M-57 -48 C-57 -84 -32 -103 0 -103 C32 -103 57 -84 57 -48 C57 -14 32 2 -3 2 "
                "C-36 2 -57 -14 -57 -48 Z", look.skin)


def _ear(look):
    return group(ellipse(55, -38, 9, 11, look.skin),
                 stroke("M54 -42 Q59 -39 55 -34", shade(look.skin, 0.78), 2))


def _shine(color):
    return stroke("M-44 -88 Q-34 -101 -18 -104", tint(color, 0.38), 5)


def _hats(look, back):
    return [HATS[name](look.trim or look.accent, back) for name in look.extras if name in HATS]


def hanging_hair(look):
    return HAIRS[look.hair].hangs(shade(look.hair_color, 0.9))


def front(look):
    hair, color = HAIRS[look.hair], look.hair_color
    blush = mix(look.skin, "#FF7F86", 0.45)
    lashes = [line([(x + 5 * way, EYE_Y - 3), (x + 10 * way, EYE_Y - 6)], PUPIL, 2.2)
              for x, way in zip(EYE_X, (-1, 1))]
    if hair.hairline:
        crown = union(hair.crest(color), path(CROWN + HAIRLINES[hair.hairline], color))
    else:
        crown = group(ellipse(-55, -60, 8, 15, color), ellipse(51, -60, 13, 18, color),
                      [line([(x - 7, -59), (x + 7, -60)], shade(color, 0.8), 5) for x in EYE_X])
    return group(
        _skull(look), ellipse(-41, -27, 9, 6, blush, stroke=None),
        ellipse(25, -27, 10.5, 6.5, blush, stroke=None), look.gender == WOMAN and lashes,
        crown, _shine(color) if hair.hairline else _shine(look.skin).move(6, 9),
        hair.ears and _ear(look),
        [ON_THE_FACE[name](look) for name in look.extras if name in ON_THE_FACE],
        _hats(look, False))


def back(look):
    hair, color = HAIRS[look.hair], look.hair_color
    if not hair.hairline:
        fringe = path("M-50 -62 Q4 -40 58 -64 Q62 -14 20 -8 Q-36 -4 -50 -62 Z", color)
        return group(_skull(look), fringe, _ear(look).flip(2), _hats(look, True))
    hangs = hair.hangs(color)
    crown = path(CROWN + NAPE, color)
    if hair.ears:
        crown = group(union(hair.crest(color), crown), _ear(look).flip(2),
                      hangs and hangs.move(-22 if look.hair == "ponytail" else 0, 8))
    else:
        filled = Drawing(shape for shape in hangs.shapes if shape.fill)
        crown = union(filled, crown, ellipse(1, -44, 58, 42, color))
    strands = stroke("M-12 -52 Q-12 -32 -4 -20 M32 -56 Q34 -36 26 -22", shade(color, 0.8), 2.5)
    return group(_skull(look), crown, look.hair != "ponytail" and strands, _shine(color),
                 _hats(look, True))


def faces():
    """Everybody's expressions."""
    def eyes(left, right=None):
        return [eye.move(x, EYE_Y) for eye, x in zip((left, right or left.flip()), EYE_X)]

    dot = group(ellipse(0, 0, 6, 7.8, PUPIL, stroke=None),
                circle(-1.8, -3, 2.3, WHITE, stroke=None))
    wide = eyes(dot, dot)
    shut = stroke("M-7 0 Q0 6 7 0", PUPIL, 3)
    glad = stroke("M-7 2 Q0 -7 7 2", PUPIL, 3)
    smile = stroke("M-7 -2 Q0 5 7 -2", INK, 2.6)
    frown = stroke("M-6 3 Q0 -3 6 3", INK, 2.6)
    laugh = group(path("M-9 -3 Q0 -1 9 -3 C9 12 -9 12 -9 -3 Z", "#B5504A", width=2),
                  ellipse(0, 4.5, 4.5, 2.5, "#F79A9A", stroke=None))
    round_mouth = ellipse(0, 2, 4.5, 5.5, "#B5504A", width=2)
    expressions = {
        "smile": (wide, smile),
        "calm": (group(wide).move(-2, 2), smile.scale(0.7, 0.8)),
        "blink": (eyes(shut), smile),
        "content": (eyes(glad), smile),
        "happy": (eyes(glad), laugh),
        "talk": (wide, laugh.scale(0.8)),
        "wow": (wide, round_mouth),
        "wink": (eyes(dot, glad), smile),
        "grin": (wide, rect(-10, -3, 20, 9, WHITE, 4, width=2)),
        "sleep": (eyes(shut), round_mouth.scale(0.65)),
        "angry": (wide + eyes(line([(-8, -15), (7, -9)], PUPIL, 3)), frown),
        "sad": (wide + eyes(line([(-8, -11), (6, -16)], PUPIL, 2.6)), frown),
    }
    return {name: group(upper, mouth.move(MIDDLE, -23))
            for name, (upper, mouth) in expressions.items()}
