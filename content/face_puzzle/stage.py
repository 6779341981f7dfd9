"""Around the faces: the phone that rings before each call, the tenant's room behind the face, and
the marks that the result stamps."""

from drawing import Picture, circle, ellipse, group, line, path, polygon, rect, star, stroke
from drawing.color import shade, tint
from drawing.palette import (BLUE, COIN, CREAM, GLASS, GO, GREEN, INK, LEAF, PALE_WOOD, PANEL,
                             PINK, SLATE, STEEL, TEAL, WHITE, WOOD, YELLOW)
from rigs import Keys, Rig

PHONE = "Rigs/FacePuzzle/Phone"
ROOM = "Rigs/FacePuzzle/Room"
SCREEN = "#FFF1D6"


def _phone_body():
    return group(rect(-280, -520, 560, 1040, "#3B3F4C", 70), rect(-60, -494, 120, 16, "#23262E", 8),
                 circle(0, 490, 14, "#23262E", stroke=None))


def _caller():
    """The phone's screen while it rings: somebody calling, with the answer button."""
    avatar = group(circle(0, -210, 110, tint(TEAL, 0.4)), circle(0, -235, 46, "#FFD9B8"),
                   path("M-80 -130 Q0 -210 80 -130 Q40 -104 0 -104 Q-40 -104 -80 -130 Z",
                        "#FFD9B8"))
    dots = [circle(x, 40, 12, tint(SLATE, 0.5), stroke=None) for x in (-40, 0, 40)]
    answer = group(circle(0, 300, 70, GO), path("M-30 290 Q-30 270 -16 270 L-6 286 Q-12 300 0 312 "
                                                "Q12 324 26 318 L42 328 Q42 342 22 342 "
                                                "Q-30 330 -30 290 Z", WHITE, stroke=None))
    return group(rect(-250, -460, 500, 920, SCREEN, 40, stroke=None), avatar, dots, answer)


def _waves():
    return group([stroke(f"M{x} -60 Q{x + 26 * side} 0 {x} 60", tint(GO, 0.2), 10)
                  for side in (-1, 1) for x in (300 * side, 340 * side)])


def phone_rig():
    rig = Rig(PHONE, line=6)
    rig.bone("lift")
    rig.part("waves", _waves(), parent="lift", at=(0, 2.2))
    rig.part("phone", _phone_body(), parent="lift")
    rig.part("screen", _caller(), parent="phone")
    rig.clip("shouji_rc", 1.9, {
        "lift.y": Keys({0: -14, 0.45: 0, 1.9: 0}, "OutBack"),
        "phone.rotate": Keys({0: 0, 0.5: 0, 0.6: 4, 0.7: -4, 0.8: 4, 0.9: -4, 1.0: 0}, "Linear"),
        "waves.alpha": Keys({0: 0, 0.5: 0, 0.6: 1, 1.0: 0.2, 1.1: 0}),
        "waves.scale": Keys({0: 0.8, 0.5: 0.8, 1.1: 1.3}),
        "lift.scale": Keys({0: 1, 1.15: 1, 1.6: 4.6, 1.9: 4.6}, "InQuad"),
        "screen.alpha": Keys({0: 1, 1.5: 1, 1.9: 0}),
        "phone.alpha": Keys({0: 1, 1.5: 1, 1.9: 0})},
        events=[(1.5, "wz_xs")])
    return rig


def _wall():
    paper = rect(-700, -1300, 1400, 2600, "#F6E3C4", stroke=None)
    stripes = [rect(x, -1300, 60, 2600, "#F0D6B0", stroke=None) for x in range(-680, 700, 160)]
    skirting = rect(-700, 760, 1400, 540, PALE_WOOD, stroke=None)
    rail = rect(-700, 740, 1400, 30, WOOD)
    return group(paper, stripes, skirting, rail)


def _window():
    sky = rect(-230, -260, 460, 420, "#BDE6F7")
    cloud = group(circle(-60, -140, 40, WHITE, stroke=None), circle(-10, -160, 52, WHITE,
                                                                  stroke=None),
                  circle(50, -140, 38, WHITE, stroke=None))
    frame = group(rect(-250, -280, 500, 460, None, 14, width=16, stroke=WOOD),
                  line([(0, -270), (0, 170)], WOOD, 14), line([(-240, -50), (240, -50)], WOOD, 14))
    sill = rect(-280, 170, 560, 36, PALE_WOOD, 8)
    plant = group(rect(120, 100, 80, 74, "#E07B5F", 10),
                  [ellipse(160 + dx, 70 + dy, 24, 44, LEAF).rotate(turn, (160, 100))
                   for dx, dy, turn in ((-20, 0, -25), (0, -16, 0), (20, 0, 25))])
    return group(sky, cloud, frame, sill, plant).move(-250, -500)


def _curtain(side):
    drape = path("M0 -820 L170 -820 Q150 -500 190 -160 Q90 -130 0 -150 Z", tint(PINK, 0.3))
    folds = [stroke(f"M{x} -800 Q{x - 10} -480 {x + 20} -170", shade(tint(PINK, 0.3), 0.85), 5)
             for x in (50, 110)]
    drawn = group(drape, folds)
    return drawn.move(-700, 0) if side < 0 else drawn.flip().move(200, 0)


def _shelf():
    board = rect(-220, 0, 440, 28, WOOD, 6)
    books = [rect(x, -height, 46, height, color, 6)
             for x, height, color in ((-200, 150, BLUE), (-150, 130, COIN), (-100, 160, TEAL))]
    frame = group(rect(20, -170, 170, 170, CREAM, 10), rect(38, -152, 134, 134, tint(GREEN, 0.4)),
                  circle(105, -95, 30, YELLOW, stroke=None))
    return group(board, books, frame).move(380, -180)


def _lamp():
    cord = line([(0, -1300), (0, -860)], INK, 6)
    shade_ = path("M-110 -760 L-60 -870 L60 -870 L110 -760 Z", COIN)
    bulb = circle(0, -748, 26, "#FFF7C2")
    return group(cord, shade_, bulb)


def _glow():
    return ellipse(0, -600, 320, 240, "#FFF7C2", stroke=None, opacity=0.35)


def room_rig():
    """A warm room behind the tenant, larger than the screen so that it may be zoomed."""
    rig = Rig(ROOM, line=6)
    rig.part("wall", _wall())
    rig.part("window", _window())
    rig.part("curtain_left", _curtain(-1), at=(0, 0))
    rig.part("curtain_right", _curtain(1), at=(0, 0))
    rig.part("shelf", _shelf())
    rig.bone("swing", at=(-3.6, 13))
    rig.slot("glow", "swing")
    rig.slot("lamp", "swing")
    rig.skin("default", {"glow": _glow(), "lamp": _lamp()})
    rig.clip("cj_jz", 4, {"swing.rotate": [0, 2, 0, -2, 0], "glow.alpha": [1, 0.8, 1],
                          "curtain_left.scale-x": [1, 1.02, 1],
                          "curtain_right.scale-x": [1, 0.98, 1]})
    rig.clip("cj_tjjt", 1, {"swing.rotate": Keys({0: 0, 0.5: 4, 1: 0}),
                            "glow.alpha": Keys({0: 1, 0.5: 0.6, 1: 1})})
    rig.clip("cj_tyjt", 1, {"swing.rotate": Keys({0: 0, 0.5: -4, 1: 0}),
                            "glow.alpha": Keys({0: 1, 0.5: 0.6, 1: 1})})
    return rig


def _badge(color, stars):
    ring = group(circle(0, 0, 118, shade(color, 0.85)), circle(0, 0, 96, color),
                 circle(0, 0, 80, None, stroke=tint(color, 0.5), width=6))
    spots = {1: [(0, 0, 58)], 2: [(-38, 6, 44), (38, 6, 44)],
             3: [(-52, 14, 36), (0, -14, 46), (52, 14, 36)]}[stars]
    shine = [star(x, y, r, COIN if stars == 2 else WHITE, r=4, width=5) for x, y, r in spots]
    ribbon = group(polygon([(-70, 80), (-100, 160), (-64, 146), (-40, 176), (-20, 96)],
                           shade(color, 0.8)).paired())
    return group(ribbon, ring, shine).move(130, 110)


def grade_marks():
    """The stamp for each grade, from a passable try to a perfect match."""
    return {0: _badge(tint(SLATE, 0.45), 1), 1: _badge(BLUE, 2), 2: _badge("#F2B230", 3)}


def _frame():
    """The call's frame on the result panel, behind each face."""
    return group(rect(0, 0, 440, 560, "#F6E3C4", 40, width=8),
                 rect(20, 420, 400, 120, PALE_WOOD, (0, 0, 28, 28), stroke=None))


def build(out):
    phone_rig().write(out)
    room_rig().write(out)
    for grade, badge in grade_marks().items():
        out.picture(f"FacePuzzle/Grade{grade}", Picture(badge, size=(260, 300), line=6))
    out.picture("FacePuzzle/CallFrame", Picture(_frame(), size=(440, 560), line=6))
    out.picture("FacePuzzle/Stop", Picture(group(circle(80, 80, 74, "#F28C5A"),
                                                 circle(80, 80, 56, tint("#F28C5A", 0.3)),
                                                 rect(58, 58, 44, 44, WHITE, 8, stroke=None)),
                                           size=(160, 160), line=6))
