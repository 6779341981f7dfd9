"""The draw's props: the mystery box that sits on the shop's shelf of nine, drops and opens; the gold
card that keeps an elite waiting for its reveal; the ribbon over an ordinary or fine card; and the
back of a card whose shopkeeper is not yet unlocked. Picture units, y down, about the middle."""

import math

from drawing import circle, ellipse, group, line, path, polygon, rect, star
from drawing.palette import BLUE, CREAM, GO, GOLD, INK, NAVY, ORANGE, RED, WHITE, YELLOW
from drawing import Picture
from rigs import Keys, Rig

STAGE_COLOURS = {"Normal": (GO, "#4E8F2E"), "Better": (BLUE, NAVY), "Best": (GOLD, "#B5791F")}

BOX = "#E9677A"
BOX_SIDE = "#C44B62"
LID = "#F4A3B0"


def box_body():
    return group(ellipse(0, 52, 64, 14, INK, stroke=None, opacity=0.16),
                 rect(-54, -20, 108, 72, BOX, r=8, width=4),
                 rect(-54, 20, 108, 32, BOX_SIDE, r=(0, 0, 8, 8), stroke=None, opacity=0.5),
                 rect(-10, -20, 20, 72, GOLD, stroke=None),
                 circle(0, 16, 13, WHITE, width=3), rect(-3, 8, 6, 11, INK, r=2, stroke=None),
                 circle(0, 24, 3, INK, stroke=None))


def box_lid():
    bow = group(ellipse(-18, -42, 18, 11, GOLD, width=3), ellipse(18, -42, 18, 11, GOLD, width=3),
                circle(0, -40, 8, YELLOW, width=3))
    return group(rect(-62, -34, 124, 22, LID, r=8, width=4),
                 rect(-10, -34, 20, 22, GOLD, stroke=None), bow)


def box_rig():
    rig = Rig("Rigs/Leaders/Box")
    rig.bone("all")
    rig.part("body", box_body(), parent="all")
    rig.part("lid", box_lid(), parent="all")
    wiggle = Keys([0, -6, 6, -4, 0])
    rig.clip("mh_x_huxi2", 0.6, {"all.scale-y": Keys([1, 0.96, 1])})
    rig.clip("mh_x_huxi1", 0.8, {"all.rotate": wiggle, "lid.y": Keys([0, 0.06, 0])})
    rig.clip("mh_x_huxi1_2", 0.5, {"all.y": Keys([0, 0.22, 0]), "all.scale-y": Keys([0.92, 1.06, 1])})
    rig.clip("mh_x_huxi1_3", 0.7, {"all.rotate": Keys([0, 10, -10, 0]), "lid.rotate": Keys([0, -8, 8, 0])})
    rig.clip("mh_x_diaoluo", 0.8, {"all.y": Keys([0, 0.3, -9]), "all.rotate": Keys([0, -10, -30]),
                                   "body.alpha": Keys([1, 1, 0]), "lid.alpha": Keys([1, 1, 0])})
    # Falls in, lands with a puff ("tx_yan"), then breathes until it is opened with a flash.
    rig.clip("mh_rc", 0.7, {"all.y": Keys([9, 0, 0.25, 0]), "all.scale-y": Keys([1, 1, 0.86, 1])},
             events=[(0.35, "tx_yan")])
    rig.clip("mh_huxi", 1.2, {"all.scale-y": Keys([1, 0.97, 1]), "lid.y": Keys([0, 0.04, 0])})
    rig.clip("mh_kai", 0.8, {"all.rotate": Keys([0, -6, 6, 0, 0]), "lid.y": Keys([0, 0, 0, 1.6, 3]),
                             "lid.rotate": Keys([0, 0, 0, 25, 40]), "lid.alpha": Keys([1, 1, 1, 1, 0])},
             events=[(0.5, "tx_guang")])
    return rig


def card_back(colour, trim):
    return group(rect(-90, -130, 180, 260, colour, r=18, width=5),
                 rect(-74, -114, 148, 228, trim, r=12, stroke=None, opacity=0.35),
                 star(0, 0, 46, WHITE, 5, 0.45, width=4), circle(0, 0, 70, WHITE, stroke=None,
                                                                 opacity=0.18))


def best_rig():
    rig = Rig("Rigs/Leaders/BestReveal")
    rig.bone("card")
    rig.part("glow", circle(0, 0, 150, YELLOW, stroke=None, opacity=0.35), parent="card")
    rig.part("back", card_back(GOLD, ORANGE), parent="card")
    rig.clip("jy_rc", 0.6, {"card.scale": Keys([0.1, 1.15, 1]), "card.rotate": Keys([-30, 8, 0])})
    rig.clip("jy_huxi", 1.2, {"card.scale": Keys([1, 1.04, 1]), "glow.alpha": Keys([0.6, 1, 0.6])})
    return rig


def ribbon_rig():
    rig = Rig("Rigs/Leaders/Ribbon")
    rig.part("band")
    for skin, colour in (("lv", GO), ("lan", BLUE)):
        rig.skin(skin, {"band": group(polygon([(-150, -16), (150, -16), (170, 16), (-170, 16)],
                                              colour, width=4),
                                      line([(-130, 0), (130, 0)], WHITE, 3, opacity=0.5))})
    rig.clip("rc", 0.4, {"band.scale-x": Keys([0, 1.1, 1])})
    return rig


def locked_card_rig():
    rig = Rig("Rigs/Leaders/LockedCard")
    rig.bone("card")
    rig.part("back", card_back(NAVY, BLUE), parent="card")
    rig.clip("pt_rc", 0.5, {"card.scale": Keys([0.2, 1.08, 1]), "card.rotate": Keys([12, -3, 0])})
    rig.clip("pt_huxi", 1.6, {"card.y": Keys([0, 0.05, 0])})
    return rig


def card_pictures(out):
    """The cards' faces by stage: a card's back, its pedestal, a cell's base and the chip."""
    for stage, (colour, deep) in STAGE_COLOURS.items():
        face = group(rect(0, 0, 460, 640, colour, r=30, width=5),
                     rect(16, 16, 428, 608, WHITE, r=22, stroke=None, opacity=0.82),
                     rect(16, 16, 428, 120, colour, r=(22, 22, 0, 0), stroke=None, opacity=0.45))
        out.picture(f"UI/Leader/CardBack_{stage}", Picture(face, (460, 640), slice=60, line=5))
        pedestal = group(ellipse(130, 60, 126, 40, deep, width=4), ellipse(130, 48, 120, 34, colour,
                                                                           width=4),
                         ellipse(110, 40, 50, 9, WHITE, stroke=None, opacity=0.4))
        out.picture(f"UI/Leader/DrawBase_{stage}", Picture(pedestal, (260, 110), line=5))
        out.picture(f"UI/Leader/CellBase_{stage}",
                    Picture(rect(0, 0, 200, 260, colour, r=20, width=5), (200, 260), slice=40,
                            line=5))
        out.picture(f"UI/Leader/ChipBack_{stage}",
                    Picture(circle(40, 40, 36, colour, width=4), (80, 80), line=5))


def step_background(colour, deep):
    """Behind a drawn card: a glow of its stage's colour with soft rays, brightest in the middle."""
    rays = group(*(polygon([(360, 360), (360 + 420 * math.cos(a - 0.09), 360 + 420 * math.sin(a - 0.09)),
                            (360 + 420 * math.cos(a + 0.09), 360 + 420 * math.sin(a + 0.09))],
                           colour, stroke=None, opacity=0.22)
                   for a in (k * math.pi / 8 for k in range(16))))
    halo = group(*(circle(360, 360, r, colour, stroke=None, opacity=o)
                   for r, o in ((340, 0.10), (260, 0.16), (180, 0.22), (110, 0.3))))
    return group(rays, halo, circle(360, 360, 300, None, stroke=deep, width=4, opacity=0.25))


def particle_pictures(out):
    """The draw's own sparks: a four-pointed glint and a soft gleam, white to be tinted."""
    glint = (path("M64 4 L76 52 L124 64 L76 76 L64 124 L52 76 L4 64 L52 52 Z", WHITE,
                  stroke=None)
             + circle(64, 64, 14, WHITE, stroke=None))
    gleam = group(*(circle(64, 64, r, WHITE, stroke=None, opacity=o)
                    for r, o in ((60, 0.15), (44, 0.3), (28, 0.6), (14, 1))))
    shard = polygon([(64, 8), (100, 64), (64, 120), (28, 64)], WHITE, stroke=None) + polygon(
        [(64, 8), (100, 64), (64, 64)], "#FFFFFF", stroke=None, opacity=0.6)
    for name, drawing in (("Glint", glint), ("Gleam", gleam), ("Shard", shard)):
        out.picture(f"Fx/{name}", Picture(drawing, size=(128, 128), pivot=(64, 64)))


def build(out):
    for rig in (box_rig(), best_rig(), ribbon_rig(), locked_card_rig()):
        rig.write(out)
    card_pictures(out)
    particle_pictures(out)
    for stage, (colour, deep) in STAGE_COLOURS.items():
        out.picture(f"UI/Leader/StepBg_{stage}", Picture(step_background(colour, deep), (720, 720)))
