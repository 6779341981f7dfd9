"""The delivery news on the district's television: the set with its presenter, and the goods board
that shows the story's goods going up or down.

The presenter's clips are told apart by their names, "rc" switching the set on and "tc" off, so
the talking and idle loops are named to hold neither.
"""

from art.ui.finish import lit, shine
from drawing import circle, ellipse, group, path, polygon, rect, stroke, tint
from drawing.palette import INK, RED, SKIN, WHITE
from rigs import Rig

CASE = "#5A6C8F"
SCREEN = "#2F3B55"
STUDIO = "#9FD3F0"
SUIT = "#3F5C9A"
RISE, FALL = "#6DB83F", "#EF6F61"


def _set():
    """The television's case and stand, 620 wide; the screen's hole is filled by the studio."""
    legs = [polygon([(x - 14, 200), (x + 14, 200), (x + 34, 250), (x + 6, 250)], "#46557A", 6)
            for x in (-190, 170)]
    case = lit(rect(-310, -220, 620, 430, CASE, 44), 10)
    knobs = [circle(270, y, 14, "#D8E0EC") for y in (-120, -70)]
    aerial = [stroke("M-20 -222L-120 -320"), stroke("M20 -222L110 -330"),
              circle(-120, -320, 10, RED), circle(110, -330, 10, RED)]
    return group(*aerial, *legs, case, rect(-278, -190, 520, 370, SCREEN, 30), *knobs)


def _studio():
    """The lit screen behind the presenter: sky blue with a snowy skyline."""
    hills = path("M-250 120Q-160 40 -60 110T150 90T250 100V170H-250Z", "#E9F4FB", width=0)
    return group(rect(-250, -170, 500, 340, STUDIO, 22, stroke=None), hills,
                 *(circle(x, y, 6, WHITE, stroke=None) for x, y in ((-200, -120), (-120, -60),
                                                                 (180, -130), (90, -40)))).move(-18, 0)


def _presenter_body():
    """Shoulders and a suit down to the screen's lower edge, 60 below the bone."""
    tie = polygon([(0, -40), (10, -30), (4, 26), (0, 32), (-4, 26), (-10, -30)], RED, 4)
    return group(lit(path("M-112 60C-112 -60 112 -60 112 60Z", SUIT), 8),
                 polygon([(-30, -44), (30, -44), (0, 8)], WHITE, 4), tie)


def _presenter_head(mouth):
    hair = path("M-70 -10C-84 -110 84 -110 70 -10Q40 -40 10 -58Q-26 -28 -70 -10Z", "#5A3B2A")
    eyes = ellipse(-24, -6, 7, 9, INK, stroke=None).paired()
    cheeks = ellipse(-40, 18, 10, 6, RED, stroke=None, opacity=0.35).paired()
    mouths = {"shut": stroke("M-16 30Q0 40 16 30", width=5),
              "open": ellipse(0, 34, 14, 11, "#A8483F", width=4),
              "wide": ellipse(0, 36, 16, 15, "#A8483F", width=4)}
    return group(ellipse(0, 0, 68, 72, SKIN), hair, eyes, cheeks, mouths[mouth])


def news_set_rig():
    rig = Rig("Rigs/UI/NewsSet")
    rig.part("set", _set())
    rig.part("screen", _studio(), scale=(1, 1))
    rig.part("body", _presenter_body(), parent="screen", at=(-0.18, -1.08))
    rig.part("head", {name: _presenter_head(name) for name in ("shut", "open", "wide")},
             parent="body", at=(0, 1.02))
    rig.part("glare", shine("M-230 -150Q-200 -175 -150 -178", 10).move(0, 0), parent="screen")
    # The set switches on: a line of light opens into the studio.
    rig.clip("ds_rc_d", 0.8, {"screen.scale-y": {0: 0.02, 0.25: 0.02, 0.8: 1},
                              "screen.scale-x": {0: 0.2, 0.25: 1}}, ease="OutQuad")
    rig.clip("ds_tc", 0.5, {"screen.scale-y": {0: 1, 0.3: 0.02},
                            "screen.scale-x": {0: 1, 0.3: 1, 0.5: 0}}, ease="InQuad")
    rig.clip("zcr_JiangHua", 0.6, {"head.show": {0: "open", 0.15: "shut", 0.3: "wide", 0.45: "shut"},
                                   "head.rotate": [0, 3, -2, 0], "body.y": [0, 0.02, 0]})
    rig.clip("zcr_JingZhi", 2.4, {"head.show": {0: "shut"}, "head.rotate": [0, -2, 0],
                                  "body.y": [0, 0.015, 0]})
    return rig


def _board(header, arrow):
    frame = lit(rect(-220, -150, 440, 300, "#FFF7E8", 30), 8)
    band = rect(-220, -150, 440, 70, header, 30, width=5)
    return group(frame, band, arrow.move(170, -115), rect(-190, -60, 380, 180, WHITE, 18,
                                                          stroke=tint(header, 0.5), width=4))


def _arrow(up):
    points = [(0, -26), (22, 0), (8, 0), (8, 24), (-8, 24), (-8, 0), (-22, 0)]
    shape = polygon(points, WHITE, 4, width=4)
    return shape if up else shape.rotate(180)


def goods_board_rig():
    rig = Rig("Rigs/UI/NewsGoodsBoard")
    rig.part("board", _board(RISE, _arrow(True)))
    rig.skin("sp_ss", {"board": _board(RISE, _arrow(True))})
    rig.skin("sp_xj", {"board": _board(FALL, _arrow(False))})
    rig.clip("ds_rc", 0.4, {"board.scale": [0, 1]}, ease="OutBack")
    rig.clip("sp_jssp", 0.5, {"board.scale": {0: 0.9, 0.2: 1.06, 0.5: 1}, "board.rotate": [0, -3, 0]})
    rig.clip("sp_spjm", 0.6, {"board.scale-x": {0: 1, 0.25: 0.05, 0.6: 1}})
    return rig


def build(out):
    news_set_rig().write(out)
    goods_board_rig().write(out)
