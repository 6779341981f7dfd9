"""The face puzzle's reward track: the button's icon, the gift at the track's end and its
templates' texts live beside the panels in content/templates/Prefabs/UI/FacePuzzle*."""

from art.ui.finish import lit
from art.ui.icons import icon
from drawing import circle, ellipse, group, path, rect, star, stroke
from drawing.palette import COIN, GOLD, INK, PINK, RED, SKIN, WHITE, YELLOW
from rigs import Keys, Rig

GIFT_RIG = "Rigs/UI/FacePuzzleGift"


def puzzle_face():
    """A round face with one eye in place and the other hovering over its dashed spot."""
    cheeks = ellipse(-32, 14, 9, 6, RED, stroke=None, opacity=0.4).paired()
    spot = ellipse(19, -8, 12, 14, None, stroke=INK, width=3, opacity=0.35)
    eye = group(ellipse(0, 0, 13, 15, WHITE, width=3.5), circle(2, 2, 7, INK, stroke=None))
    return group(lit(circle(0, 6, 50, SKIN)),
                 path("M-48 -8C-50 -58 50 -58 48 -8Q30 -30 0 -34Q-30 -30 -48 -8Z", "#7A5238"),
                 cheeks, eye.move(-19, -8), spot, stroke("M-16 26Q0 38 16 26", width=4.5),
                 eye.rotate(-14).move(34, -46))


def _gift():
    """The present at the end of the track: it pops up and drops its bubble ("rc"), then rocks
    while it waits ("xh_lqq"), and once its points are reached stands open and glowing
    ("xh_lqh")."""
    rig = Rig(GIFT_RIG)
    rig.bone("box")
    rig.bone("lid", parent="box", at=(0, 0.66))
    rig.part("glow", circle(0, 0, 150, YELLOW, stroke=None, opacity=0.45), parent="box",
             at=(0, 0.1))
    rig.part("body", group(rect(-95, -70, 190, 130, PINK, 14), rect(-18, -70, 36, 130, GOLD),
                           star(-52, -10, 14, WHITE, stroke=None, opacity=0.7)), parent="box",
             at=(0, -0.1))
    rig.part("cover", group(rect(-110, -30, 220, 52, RED, 12), rect(-20, -30, 40, 52, GOLD),
                            path("M0 -30C-30 -80 -70 -60 -40 -30Z", GOLD),
                            path("M0 -30C30 -80 70 -60 40 -30Z", GOLD)), parent="lid")
    rig.part("sparkles", group(star(-120, -60, 16, COIN, stroke=None),
                               star(115, -90, 12, COIN, stroke=None),
                               star(90, 60, 10, WHITE, stroke=None)), parent="box")
    rig.clip("rc", 0.6, {"box.scale": Keys([0.2, 1.15, 0.95, 1]), "glow.alpha": Keys([0, 0]),
                         "sparkles.alpha": Keys([0, 0])},
             events=[(0.45, "bubble")], ease="OutBack")
    rig.clip("xh_lqq", 2.4, {"box.rotate": Keys([0, 0, -5, 5, -4, 3, 0, 0]),
                             "glow.alpha": Keys([0, 0]), "sparkles.alpha": Keys([0, 0])})
    rig.clip("xh_lqh", 1.6, {"lid.y": Keys([0.5, 0.58, 0.5]), "lid.rotate": Keys([-14, -10, -14]),
                             "glow.alpha": Keys([0.6, 1, 0.6]), "glow.scale": Keys([1, 1.12, 1]),
                             "sparkles.alpha": Keys([1, 0.3, 1])})
    return rig


def build(out):
    out.picture("UI/Icons/FacePuzzle", icon(puzzle_face()))
    _gift().write(out)
