"""The rent panel's maps of Sunset Bay: cottages under red and blue roofs among palms, with a
landmark for each area."""

from art import bay, ground
from districts.area_maps import WIDTH, Maps, write
from drawing import circle, polygon, rect, tint
from drawing.palette import CREAM, INK, RED, WHITE, YELLOW

ROOFS = ("#C8553D", "#2F6E8F", "#D9824B")
WALLS = ("#F6E7CF", "#DDEFE6", "#F9DDD2", "#FFFFFF")
BOARDWALK = "#E3C99E"


def cottage(s, x, y, w, d, h, wall, roof):
    s = s.at(x, y)
    with s.together():
        s.box(0, 0, 0, w, d, h, wall)
        s.at(0, d).front(0, rect(w / 2 - 0.4, 0, 0.8, 1.2, tint(roof, 0.2), stroke=INK),
                         [rect(u, 1.4, 0.7, 0.6, "#8FD3E8", width=1.2) for u in (0.4, w - 1.1)])
        s.roof(-0.3, -0.3, h, w + 0.6, d + 0.6, 1.4, roof)


def _palm(s, x, y, lean=1):
    s.sprite(x, y, 0, bay.palm(lean, 240).scale(0.9))


def lighthouse(s):
    with s.together():
        s.cylinder(4, 4, 0, 1.6, 6, WHITE, top_radius=1.1)
        for z in (1.2, 3.2):
            s.cylinder(4, 4, z, 1.5 - z * 0.07, 0.9, RED, top_radius=1.45 - z * 0.07)
        s.cylinder(4, 4, 6, 1.2, 1.1, "#FFE2A6", top=YELLOW)
        s.roof(2.8, 2.8, 7.1, 2.4, 2.4, 0.9, RED, 1.2)
    cottage(s, 8, 6, 4, 3, 2.4, WALLS[0], ROOFS[1])
    s.sprite(4, 11, 0, bay.buoy())


def fish_market(s):
    with s.together():
        s.box(1, 1, 0, 11, 4, 0.3, bay.PLANK)
        for x in (1.2, 6.3, 11.4):
            s.box(x, 1.2, 0.3, 0.3, 0.3, 2.4, bay.DRIFTWOOD)
        s.roof(0.6, 0.6, 2.7, 11.8, 4.8, 0.9, ROOFS[1])
    for x, color in ((2, "#8FD3E8"), (5.5, CREAM), (9, "#8FD3E8")):
        s.box(x, 7, 0, 2.4, 1.4, 0.9, color, top=tint(color, 0.3))
    s.sprite(4, 10.5, 0, bay.dinghy("left").scale(0.8))


def beach_huts(s):
    for x, color in ((1, "#F08A6C"), (4, "#8FD3B6"), (7, "#7DBBE0"), (10, "#F6D57A")):
        s.sprite(x, 2, 0, bay.beach_hut(color).scale(1.1))
    s.sprite(3, 10, 0, bay.beach_umbrella(RED).scale(0.9))
    s.sprite(9, 10, 0, bay.beach_umbrella("#3FA7C9").scale(0.9))


def surf_shack(s):
    cottage(s, 1, 1, 6, 5, 2.6, WALLS[3], ROOFS[2])
    for i, color in enumerate((RED, "#3FA7C9", YELLOW)):
        s.sprite(8 + i * 1.2, 3, 0, polygon([(-14, 0), (-10, -150), (0, -170), (10, -150),
                                            (14, 0)], color, width=2))
    _palm(s, 10, 10)


def marina(s):
    with s.together():
        s.box(0.5, 5, 0, 12, 1.4, 0.3, bay.PLANK)
    for x in (1.5, 5.5, 9.5):
        s.sprite(x, 9, 0, bay.yacht("left").scale(0.55))
    s.sprite(6, 2, 0, rect(-8, -220, 16, 220, WHITE), polygon([(8, -210), (110, -40), (8, -40)],
                                                               CREAM, width=2))


def resort(s):
    cottage(s, 1, 1, 8, 6, 4.5, WALLS[3], ROOFS[1])
    with s.together():
        s.box(1, 8.5, 0, 8, 3.5, 0.15, "#8FD3E8")
    _palm(s, 11, 3, -1)
    _palm(s, 11, 9)


def palm_cove(s):
    for x, y, lean in ((2, 2, 1), (6, 1.5, -1), (10, 3, 1), (4, 8, -1), (9, 9, 1)):
        _palm(s, x, y, lean)
    s.sprite(6.5, 6, 0, circle(0, -20, 40, "#F2DDB0", stroke=None), bay.seagull().move(0, -120))


# By zone, in the order of its areas: the landmark, and its block of the town.
AREAS = {
    7: ((lighthouse, (-1, -1)), (fish_market, (-1, 0)), (beach_huts, (0, -1))),
    8: ((surf_shack, (-1, 0)), (marina, (0, -1))),
    9: ((resort, (-1, 0)), (palm_cove, (0, -1))),
}


def _cottages(scene, corner, block, zone):
    """A free block: cottages under the bay's roofs, and a palm."""
    i, j = block
    x, y = corner
    for n, (u, v, w, d) in enumerate(((1, 1, 5, 4), (7, 1, 4, 4), (1, 7, 4, 4))):
        cottage(scene, x + u, y + v, w, d, 2 + ((i + j + n) % 2) * 1.2,
                WALLS[(i + n + zone) % 4], ROOFS[(i * 2 + j + n) % 3])
    _palm(scene, x + 9, y + 9, (-1) ** (i + j))
    return []


def _boardwalk(scene, corner):
    scene.floor(0, ground.paving(*corner, 13, 13, r=1, color=BOARDWALK))


def _lot(lot):
    lot.floor(0, ground.paving(0, 0, 13, 13, r=1, color=tint(BOARDWALK, 0.3)))


MAPS = Maps(AREAS, {7: (WIDTH / 2, 530), 8: (WIDTH / 2, 460), 9: (WIDTH / 2, 460)}, _cottages,
            _boardwalk, _lot, frame="#2B86B0", glaze=0.08)


def build(out):
    write(out, MAPS)
