"""The festival's pictures: the red lantern of its panel and of the HUD's flag."""

from art.ui.icons import icon
from drawing import ellipse, group, line, polygon, rect, shade, tint
from drawing.palette import COIN, WHITE
from rigs import Rig

RED = "#D8302F"
GOLD = COIN


def lantern(body=RED):
    """A round lantern on its cord, gold caps, ribs and a tassel; about 120 units tall."""
    ribs = [ellipse(0, 0, rx, 40, None, stroke=shade(body, 0.75), width=3) for rx in (12, 28)]
    return group(
        line([(0, -68), (0, -52)], shade(GOLD, 0.6), 4),
        polygon([(-8, 46), (8, 46), (12, 70), (-12, 70)], RED, 3),
        line([(-5, 52), (-7, 68)], shade(RED, 0.7), 2), line([(5, 52), (7, 68)], shade(RED, 0.7), 2),
        ellipse(0, 0, 48, 42, body), ribs,
        ellipse(-18, -14, 10, 16, tint(body, 0.45), stroke=None, opacity=0.7),
        rect(-22, -54, 44, 12, GOLD, 4), rect(-22, 40, 44, 12, GOLD, 4),
        rect(-10, -10, 20, 20, GOLD, 3, stroke=None).rotate(45),
        rect(-5, -5, 10, 10, WHITE, 2, stroke=None, opacity=0.55).rotate(45))


def _flag():
    rig = Rig("Rigs/Hud/FestivalFlag")
    rig.part("body", lantern().scale(1.2))
    rig.pop_clips("body")
    return rig


def build(out):
    out.picture("Festival/Lantern", icon(lantern()))
    _flag().write(out)
