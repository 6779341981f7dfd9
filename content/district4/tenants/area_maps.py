"""The rent panel's maps of Winter Valley: chalets under snow among pines, with a landmark for each
area."""

from art import ground, valley
from districts.area_maps import WIDTH, Maps, write
from drawing import rect, tint
from drawing.palette import RED, WHITE, YELLOW

WALLS = (valley.TIMBER, "#A0674A", valley.TIMBER_DARK, "#B5533C")
SWEPT = "#DCE3EA"


def chalet(s, x, y, w, d, h, wall):
    s = s.at(x, y)
    with s.together():
        s.box(0, 0, 0, w, d, h, wall)
        s.at(0, d).front(0, rect(w / 2 - 0.4, 0, 0.8, 1.2, tint(wall, 0.3)),
                         [rect(u, 1.4, 0.7, 0.6, valley.WARM, width=1.2) for u in (0.4, w - 1.1)])
        s.roof(-0.4, -0.4, h, w + 0.8, d + 0.8, 1.8, valley.SNOW)


def _pine(s, x, y, size=1.0):
    s.sprite(x, y, 0, valley.pine(size))


def post_office(s):
    chalet(s, 1, 1, 7, 5, 2.8, "#B5533C")
    s.sprite(10, 4, 0, valley.bus_stop().scale(0.9))
    s.sprite(4, 10, 0, valley.bus("left").scale(0.45))


def ski_slope(s):
    """A nursery slope in steps of snow, slalom flags down it and a ski rack at its foot."""
    with s.together():
        for step, height in enumerate((3.2, 2.2, 1.2, 0.4)):
            s.box(1 + step * 2.5, 1, 0, 2.5, 6, height, valley.SNOW if step % 2 else
                  valley.SNOW_SHADE)
    for i, (x, color) in enumerate(((3.5, RED), (6, "#2E86DE"), (8.5, YELLOW))):
        s.rod([(x, 7.5 - i, 0), (x, 7.5 - i, 1.6)], valley.TIMBER_DARK, 3)
        s.sheet([(x, 7.5 - i, 1.6), (x + 0.8, 7.5 - i, 1.35), (x, 7.5 - i, 1.1)], color)
    s.sprite(10, 10, 0, valley.ski_rack())
    _pine(s, 2, 10, 0.8)


def frozen_lake(s):
    s.floor(0, ground.paving(1, 1, 11, 8, r=3, color=valley.ICE))
    s.sprite(4, 4, 0, valley.frozen_pond_sheen().scale(0.6))
    s.sprite(9, 11, 0, valley.snowman().scale(0.9))
    _pine(s, 2, 11, 0.8)


def village_hall(s):
    chalet(s, 1, 1, 9, 6, 4, valley.TIMBER)
    s.rod([(5.5, 3.5, 6), (5.5, 3.5, 7.4)], valley.TIMBER_DARK, 4)
    s.sprite(5, 10, 0, valley.log_pile())
    _pine(s, 11, 9)


def weather_station(s):
    chalet(s, 2, 2, 5, 4, 2.6, valley.STONE)
    s.rod([(9, 4, 0), (9, 4, 4.5)], WHITE, 4)
    s.rod([(8.2, 4, 4.5), (9.8, 4, 4.5)], RED, 5)
    s.sprite(4, 10, 0, valley.sledge())
    _pine(s, 10, 10, 0.9)


def ski_jump(s):
    with s.together():
        s.box(1, 1, 0, 3, 10, 6, valley.SNOW_SHADE)
        s.box(4, 1, 0, 7, 3, 1.2, valley.SNOW)
    s.sprite(9, 9, 0, valley.ski_rack())
    _pine(s, 11, 5)


def starlight_lodge(s):
    chalet(s, 1, 1, 8, 6, 4.5, valley.TIMBER_DARK)
    with s.together():
        s.cylinder(10.5, 3, 0, 1.2, 2.4, WHITE)
        s.ball(10.5, 3, 2.6, 1.1, valley.STONE)
    _pine(s, 11, 9)
    _pine(s, 3, 10, 0.8)


# By zone, in the order of its areas: the landmark, and its block of the town.
AREAS = {
    10: ((post_office, (-1, -1)), (ski_slope, (-1, 0)), (frozen_lake, (0, -1))),
    11: ((village_hall, (-1, 0)), (weather_station, (0, -1))),
    12: ((ski_jump, (-1, 0)), (starlight_lodge, (0, -1))),
}


def _chalets(scene, corner, block, zone):
    """A free block: chalets under snow, and a pine."""
    i, j = block
    x, y = corner
    for n, (u, v, w, d) in enumerate(((1, 1, 5, 4), (7, 1, 4, 4), (1, 7, 4, 4))):
        chalet(scene, x + u, y + v, w, d, 2 + ((i + j + n) % 2) * 1.2, WALLS[(i + n + zone) % 4])
    _pine(scene, x + 9, y + 9, 0.9)
    return []


def _snow(scene, corner):
    scene.floor(0, ground.paving(*corner, 13, 13, r=1, color=valley.SNOW))


def _lot(lot):
    lot.floor(0, ground.paving(0, 0, 13, 13, r=1, color=SWEPT))


MAPS = Maps(AREAS, {10: (WIDTH / 2, 530), 11: (WIDTH / 2, 460), 12: (WIDTH / 2, 460)}, _chalets,
            _snow, _lot, frame="#5B7FC7", glaze=0.08)


def build(out):
    write(out, MAPS)
