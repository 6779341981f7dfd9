"""The rent panel's maps of Neon Heights: towers with their windows lit, and a landmark for each
area."""

from art import ground, vehicles
from districts.area_maps import WIDTH, Maps, write
from drawing import circle, ellipse, group, line, path, polygon, rect, star, tint
from drawing.palette import COIN, CREAM, INK, ORANGE, RED, SLATE, STEEL, STONE, WHITE, WOOD, YELLOW
from people.heads import heart

NIGHT = "#3B3556"
DUSK = "#5A5480"
MAGENTA = "#E855C8"
CYAN = "#4FD8EA"
LIME = "#B6F03C"
VIOLET = "#8A6CF0"
PAVEMENT = "#C9C5DA"
GLOWS = (YELLOW, CYAN, MAGENTA)


def _faces(s, w, d):
    """The two faces that the viewer sees, each with its length."""
    return ((s.at(y=d), w), (s.at(x=w, facing="right"), d))


def tower(s, x, y, w, d, h, wall=DUSK, glow=YELLOW, top=None):
    """A block of flats or offices, every other window lit."""
    s = s.at(x, y)
    with s.together():
        s.box(0, 0, 0, w, d, h, wall, top=top or tint(wall, 0.2))
        for face, length in _faces(s, w, d):
            columns, rows = max(1, int(length / 1.2)), max(1, int(h / 1.3))
            face.front(0, [rect(length * (c + 0.25) / columns, 0.5 + r * h / rows, 0.55 * length /
                                columns, 0.55, glow if (c * 3 + r) % 4 else tint(wall, 0.35),
                                stroke=None)
                           for c in range(columns) for r in range(rows)])


def _sign(s, x, y, z, *shapes):
    """A glowing sign, with a soft halo."""
    s.hang(x, y, z, group(shapes).styled(opacity=0.35).scale(1.25), *shapes)


def _lanterns(s, x0, x1, y, z, color=RED):
    s.hang((x0 + x1) / 2, y, z, line([((x0 - x1) * 28, 0), ((x1 - x0) * 28, 0)], INK, 2),
           [ellipse(u, 16, 11, 14, color) for u in range(round((x0 - x1) * 28) + 10,
                                                        round((x1 - x0) * 28), 34)])


def _stall(s, x, y, awning):
    s.box(x, y, 0, 3, 2, 0.9, SLATE, top=tint(SLATE, 0.3))
    for u in (0.1, 2.7):
        s.box(x + u, y + 1.7, 0.9, 0.2, 0.2, 1, STEEL)
    s.roof(x - 0.25, y - 0.3, 1.9, 3.5, 2.6, 0.5, awning)


def _smoke(s, x, y, z):
    s.sprite(x, y, z, [circle(u, -v, r, WHITE, stroke=None, opacity=0.7)
                       for u, v, r in ((0, 0, 22), (18, 34, 28), (-6, 72, 24))])


def skewers(s):
    tower(s, 1, 1, 5, 5, 4, NIGHT, ORANGE)
    tower(s, 7, 1, 5, 4, 2.6, DUSK, YELLOW)
    for x, awning in ((1.5, RED), (6.5, ORANGE)):
        _stall(s, x, 8, awning)
        _smoke(s, x + 1.5, 9, 2.6)
    _lanterns(s, 1, 12, 11.5, 2.6)


def newsstand(s):
    tower(s, 1, 1, 5, 5, 5.5, NIGHT, CYAN)
    s.cylinder(3.5, 3.5, 5.5, 0.15, 1.2, STEEL)
    s.sprite(3.5, 3.5, 6.7, circle(0, 0, 16, RED))
    with s.together():
        s.box(8, 7, 0, 3, 2.4, 1.6, CYAN, top=STONE)
        s.roof(7.6, 6.7, 1.6, 3.8, 3, 0.4, RED)
        s.at(8, 7).front(2.4, [rect(0.3 + i * 0.9, 0.2, 0.7, 1, (WHITE, YELLOW, MAGENTA)[i],
                                    stroke=None) for i in range(3)])
    _sign(s, 3.5, 6, 4.4, group(rect(-70, -34, 140, 68, MAGENTA, 14),
                                [line([(-48, y), (48, y)], WHITE, 6) for y in (-12, 10)]).scale(1.6))


def station(s):
    with s.together():
        s.box(0.5, 2, 0, 12, 4, 0.5, STONE)
        for x in (1, 6.2, 11.4):
            s.box(x, 2.4, 0.5, 0.4, 0.4, 2.4, STEEL)
        s.roof(0.3, 1.6, 2.9, 12.4, 4.8, 0.6, CYAN)
    for n in range(3):
        with s.together():
            s.box(0.6 + n * 4.1, 7, 0.15, 3.9, 2, 1.6, WHITE, r=0.3, top=STEEL)
            s.at(0.6 + n * 4.1, 7).front(2, rect(0.3, 0.7, 3.3, 0.5, CYAN, stroke=None),
                                         rect(0.2, 0.2, 3.5, 0.2, MAGENTA, stroke=None))
    _sign(s, 6.5, 4, 3.4, circle(0, 0, 40, LIME), rect(-22, -8, 44, 16, NIGHT, 4, stroke=None))


def skybridge(s):
    tower(s, 1, 1, 4, 4, 6, NIGHT, CYAN)
    tower(s, 8, 1, 4, 4, 5, DUSK, MAGENTA)
    s.box(5, 2.4, 3.6, 3, 1.2, 0.9, CYAN, top=WHITE)
    s.sprite(4, 10.5, 0, vehicles.taxi("left").scale(0.9))


def arena(s):
    with s.together():
        s.cylinder(6.5, 6.5, 0, 5.5, 1.8, NIGHT, top=DUSK)
        s.cylinder(6.5, 6.5, 1.8, 4.6, 0.5, VIOLET, top=tint(VIOLET, 0.4))
    s.sprite(6.5, 6.5, 2.3, rect(-150, -190, 300, 170, INK, 16),
             rect(-136, -178, 272, 146, CYAN, 10, stroke=None),
             rect(-60, -128, 120, 56, NIGHT, 26, stroke=None),
             [circle(x, -100, 9, c, stroke=None) for x, c in ((28, MAGENTA), (44, LIME))],
             line([(-42, -100), (-18, -100)], WHITE, 8), line([(-30, -112), (-30, -88)], WHITE, 8))
    for x, y in ((1, 12), (12, 1.5)):
        s.sprite(x, y, 0, star(0, -60, 40, (MAGENTA, LIME)[x > 5], r=6))


def nightmarket(s):
    with s.together():
        for x in (1, 11):
            s.box(x, 1, 0, 1, 1, 3.4, RED)
        s.box(0.6, 0.6, 3.4, 11.8, 1.8, 0.5, RED, top=COIN)
        s.roof(0.2, 0.2, 3.9, 12.6, 2.6, 0.7, NIGHT, hip=0.8)
    _sign(s, 6.5, 2.4, 3.6, rect(-90, -30, 180, 60, COIN, 10),
          [star(x, 0, 14, RED, r=2, stroke=None) for x in (-50, 0, 50)])
    for x, awning in ((1.5, MAGENTA), (5.3, CYAN), (9.1, LIME)):
        _stall(s, x, 6, awning)
    _lanterns(s, 0.5, 12.5, 10.5, 2.4)


def karaoke(s):
    tower(s, 2, 1, 6, 6, 5.5, NIGHT, MAGENTA, top=VIOLET)
    mic = group(circle(0, -52, 24, VIOLET), rect(-10, -30, 20, 60, STEEL, 8),
                path("M-30 -52 Q-30 -10 0 -10 Q30 -10 30 -52", None, width=6))
    _sign(s, 5, 7, 3.6, mic.scale(2.2))
    notes = group(line([(-10, 14), (-10, -20), (18, -26), (18, 8)], CYAN, 7),
                  ellipse(-17, 14, 10, 8, CYAN), ellipse(11, 8, 10, 8, CYAN))
    _sign(s, 8, 4, 4.2, notes.scale(2.2))
    s.sprite(10.5, 10, 0, heart(0, -60, 36, MAGENTA))
    s.sprite(2, 11, 0, rect(-10, -130, 20, 130, STEEL, 4), circle(0, -138, 16, YELLOW))


# By zone, in the order of its areas: the landmark, and its block of the town.
AREAS = {
    4: ((skewers, (-1, -1)), (newsstand, (-1, 0)), (station, (0, -1))),
    5: ((skybridge, (-1, 0)), (arena, (0, -1))),
    6: ((nightmarket, (-1, 0)), (karaoke, (0, -1))),
}
HEIGHTS = (2, 3.5, 5, 2.5, 4)


def _towers(scene, corner, block, zone):
    """A free block: towers of flats and offices, lit in the zone's colours, round a plaza."""
    i, j = block
    x, y = corner
    for n, (u, v, w, d) in enumerate(((1, 1, 5, 5), (7, 1, 5, 4), (1, 7, 4, 5))):
        height = HEIGHTS[(i * 3 + j * 5 + n + zone) % len(HEIGHTS)] + (zone - 4) / 2
        tower(scene, x + u, y + v, w, d, height, (NIGHT, DUSK)[(i + j + n) % 2],
              GLOWS[(i + n + zone) % 3])
    return []


def _pavement(scene, corner):
    scene.floor(0, ground.paving(*corner, 13, 13, r=1, color=PAVEMENT))


def _lot(lot):
    lot.floor(0, ground.paving(0, 0, 13, 13, r=1, color=tint(PAVEMENT, 0.3)))


MAPS = Maps(AREAS, {4: (WIDTH / 2, 530), 5: (WIDTH / 2, 460), 6: (WIDTH / 2, 460)}, _towers,
            _pavement, _lot, frame=NIGHT, glaze=0.12)


def build(out):
    write(out, MAPS)
