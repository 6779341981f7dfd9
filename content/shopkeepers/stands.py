"""What a shopkeeper stands on at a shop, the glow of it at work, and the mark over the shop.

The stand is a round wooden dais with a little signboard that carries the keeper's head; the mark
is a bubble over the shop's door that shows the head, or the buff's icon while the keeper serves.
Picture units, y down: a hundred to a world unit.
"""

from drawing import circle, ellipse, group, line, polygon, rect, star
from drawing.palette import CREAM, GOLD, INK, ORANGE, RED, WHITE, WOOD, YELLOW
from rigs import Keys, Rig
from rigs.rig import DEFAULT_SKIN

DAIS = "#C98A4B"
DAIS_SIDE = "#9C6535"
FELT = "#D9453B"


def dais():
    return group(ellipse(0, 22, 70, 24, INK, stroke=None, opacity=0.16),
                 polygon([(-62, 0), (62, 0), (62, 18), (-62, 18)], DAIS_SIDE, stroke=None),
                 ellipse(0, 18, 62, 20, DAIS_SIDE),
                 ellipse(0, 0, 62, 20, DAIS),
                 ellipse(0, 0, 48, 14, FELT, stroke=None),
                 ellipse(-14, -4, 16, 4, WHITE, stroke=None, opacity=0.35))


def signboard():
    """On its pole to the right of the dais; the head sits on the board."""
    return group(line([(100, 16), (100, -112)], WOOD, 7),
                 rect(64, -178, 72, 70, CREAM, r=14, width=4),
                 rect(70, -172, 60, 58, ORANGE, r=10, stroke=None, opacity=0.25))


def stand_rig():
    rig = Rig("Rigs/Leaders/Stand")
    rig.part("dais", dais())
    rig.part("sign", signboard())
    rig.clip("rc", 0.5, {"dais.scale": Keys([0.05, 1.15, 1]), "sign.scale": Keys([0, 0, 1.1, 1])})
    rig.clip("tc", 0.5, {"dais.scale": Keys([1, 1.12, 0.05]), "sign.scale": Keys([1, 0, 0])})
    rig.clip("xh", 2.4, {"sign.rotate": Keys([0, -3, 0, 3, 0])})
    return rig


def work_rig():
    """Sparkles that circle the keeper while a guest is served."""
    rig = Rig("Rigs/Leaders/Work")
    rig.part("ring", group(ellipse(0, 0, 74, 24, YELLOW, stroke=None, opacity=0.28),
                           ellipse(0, 0, 58, 17, GOLD, stroke=None, opacity=0.22)))
    rig.bone("spin", at=(0, 1.1))
    rig.slot("sparks", "spin")
    rig.skin(DEFAULT_SKIN, {"sparks": group(star(-60, 0, 13, YELLOW, 4, 0.4, width=2),
                                         star(52, -30, 9, WHITE, 4, 0.4, width=1.5),
                                         star(30, 40, 11, YELLOW, 4, 0.4, width=2))})
    rig.clip("xh", 1.6, {"spin.rotate": Keys([0, 360], "Linear"),
                         "ring.alpha": Keys([0.6, 1, 0.6]), "sparks.alpha": Keys([1, 0.5, 1])})
    return rig


def mark_rig():
    """The bubble over the shop; the head or the buff's icon is a picture laid on it."""
    rig = Rig("Rigs/Leaders/BuffMark")
    rig.part("bubble", group(polygon([(-12, 34), (12, 34), (0, 54)], WHITE, width=4),
                             circle(0, 0, 44, WHITE, width=4),
                             circle(0, 0, 36, "#FFF3DC", stroke=None)))
    rig.part("ribbon", group(rect(-36, 30, 72, 16, RED, r=8, width=3)))
    rig.clip("xh", 2, {"bubble.y": Keys([0, 0.06, 0]), "ribbon.y": Keys([0, 0.06, 0])})
    return rig


def build(out):
    for rig in (stand_rig(), work_rig(), mark_rig()):
        rig.write(out)
