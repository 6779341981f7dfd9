"""The title screen: a corner of the estate afloat in a morning sky."""

from art import rooms, scenery, structures, vehicles
from art.furniture import PIECES
from art.themes import THEMES
from drawing import Gradient, Iso, Picture, circle, group, polygon, rect
from drawing.palette import (COIN, CREAM, GLASS, LEAF, PANEL, PAVING, PINK, RED, ROAD, TAB, TEAL,
                             WHITE, YELLOW)
from people import cast
from people.careers import LOOKS
from people.figure import portrait
from rigs import Keys, Rig
from title.diorama import at, plinth, standing

SIDE, ROOM, STOREY = 25, 8, 3


def _tenant(career, skin=0, flip=False):
    figure = portrait(list(LOOKS.values())[career][skin])
    return figure.flip() if flip else figure


def _room(theme, furniture, tenant):
    """`furniture` lists (piece, x, y, facing), back to front."""
    theme = THEMES[theme]
    return group(rooms.shell(theme, ROOM, ROOM, windows=(("left", 6), )),
                 [at(x, y, PIECES[name].drawing(5, theme, facing))
                  for name, x, y, facing in furniture],
                 at(5.6, 5.8, tenant))


def _block():
    base = Iso()
    structures.storeys(base, ROOM, ROOM, 1, CREAM, RED, STOREY)
    study = _room("Sky", (("Plant", 0.1, 0.1, "left"), ("BookCase", 1.7, 0, "left"),
                          ("SOFA1", 0, 3, "right"), ("DESK1", 4.8, 0, "left")), _tenant(4))
    bedroom = _room("Rose", (("Wardrobe", 0.2, 0, "left"), ("BedTable", 0, 3, "right"),
                             ("BED1", 0, 4.6, "right"), ("DressingTable", 3.4, 0, "left")),
                    _tenant(1, flip=True))
    kitchen = _room("Honey", (("IceBox", 0.2, 0, "left"), ("KITCHEN1", 2.4, 0, "left"),
                              ("Plant", 6.5, 0.1, "left"), ("DiningTable", 0.4, 4, "right")),
                    _tenant(7, 2))
    return group(at(1.5, 1.5, base.drawing()), at(1.5, 1.5, study, STOREY),
                 at(1.5, 1.5 + ROOM, bedroom), at(1.5 + ROOM, 1.5, kitchen))


def _street():
    s = Iso()
    with s.together():
        s.floor(0, rect(9, 9, 11, 11, PAVING, stroke=None),
                rect(0, 18.4, 20, 1.6, PAVING, stroke=None),
                rect(18.4, 0, 1.6, 20, PAVING, stroke=None),
                polygon([(0, 20), (20, 20), (20, 0), (24, 0), (24, 24), (0, 24)], ROAD),
                [rect(u, 21.9, 1.2, 0.2, WHITE, stroke=None) for u in range(1, 15, 3)],
                [rect(21.9, u, 0.2, 1.2, WHITE, stroke=None) for u in range(1, 20, 3)],
                [rect(16.5, 20.35 + 0.72 * i, 2.2, 0.4, WHITE, stroke=None) for i in range(5)])
    return s.drawing()


def _estate():
    behind = standing((-0.2, 12, scenery.tree().scale(1.5)),
                      (12, -0.2, scenery.tree(PINK, WHITE).scale(1.5)))
    before = standing(
        (12.4, 12.4, scenery.fountain().scale(0.85)),
        (1.2, 19, scenery.bush(LEAF, PINK)), (19, 1.2, scenery.bush(LEAF, YELLOW)),
        (9.6, 19.3, scenery.street_lamp()), (19.3, 9.6, scenery.street_lamp()),
        (6, 22, vehicles.taxi("right")), (22, 6.5, vehicles.van("left")),
        (18.4, 14, _tenant(9, 1)), (14, 18.6, _tenant(2, 2, flip=True)))
    hosts = group(portrait(cast.LANDLADY).flip().move(-72, 0), portrait(cast.LANDLORD).move(72, 0))
    return group(plinth(SIDE), _street(), behind, _block(), before, at(22.4, 22.4, hosts.scale(1.7)))


def _emblem():
    """A front door with its step."""
    return group(
        rect(128, 22, 22, 44, CREAM, 3),
        polygon([(40, 84), (100, 36), (160, 84), (160, 164), (40, 164)], PANEL, 6),
        polygon([(12, 90), (100, 12), (188, 90), (172, 106), (100, 44), (28, 106)], RED, 7),
        rect(74, 90, 52, 74, TEAL, (26, 26, 0, 0)), circle(100, 112, 10, GLASS, width=4),
        circle(115, 138, 4.5, COIN, width=3), rect(54, 160, 92, 18, TAB, 8))


def _cloud():
    puffs = (circle(120, 120, 70, WHITE), circle(220, 96, 88, WHITE), circle(320, 126, 62, WHITE),
             rect(10, 116, 420, 78, WHITE, 39))
    return group(puffs).styled(stroke=None)


def _blackout():
    rig = Rig("Rigs/UI/Blackout")
    rig.part("veil", rect(-50, -50, 100, 100, "#000000", stroke=None))
    rig.clip("zc", 1.32, {"veil.alpha": Keys({0: 0, 0.5: 1, 0.82: 1, 1.32: 0}, "Linear")})
    return rig


def build(out):
    sky = rect(-4, -4, 24, 264, Gradient("#7FCDF4", "#E4F7F4"), stroke=None)
    out.picture("Title/Sky", Picture(sky, size=(16, 256)))
    out.picture("Title/Cloud", Picture(_cloud(), size=(440, 200)))
    out.picture("Title/Estate", Picture(_estate().fit(5, 5, 1120, 990), size=(1130, 1000), line=2))
    out.picture("Title/Emblem", Picture(_emblem(), size=(200, 186), line=6))
    badge = circle(93, 93, 88, YELLOW) + _emblem().fit(30, 26, 126, 120)
    out.picture("Title/EmblemRound", Picture(badge, size=(186, 186), line=5))
    _blackout().write(out)
