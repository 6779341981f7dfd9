"""The fittings of the amenities, made like those in fittings.py, and the gym's moving machines."""

from art import ground, props, scenery
from art.furniture.parts import inlay, patch, stud
from art.furniture.piece import SEAT
from art.venues.fittings import BAY
from art.venues.goods import standing
from drawing import (circle, clip, ellipse, group, line, polygon, project, rect, sector,
                     shade, star, stroke, tint, to_world, union)
from drawing.palette import (BLUE, CREAM, GLASS, GOLD, INK, LEAF, ORANGE, PAVING, PINK, RED, SLATE,
                             STEEL, STONE, WATER, WHITE, WOOD, YELLOW)
from rigs import Keys, Rig, cycle


def fan():
    return group(sector(0, 36, 74, -145, -35, "#F7839B"), sector(0, 36, 30, -145, -35, CREAM), [
        line([(0, 8), (0, -36)], WHITE, 4).rotate(turn, (0, 36)) for turn in (-33, -11, 11, 33)],
                 circle(0, 36, 7, GOLD))


def dumbbell():
    return group(rect(-56, -7, 112, 14, STEEL, 6), rect(-48, -22, 16, 44, RED, 6).paired(),
                 rect(-36, -32, 18, 64, RED, 7).paired()).rotate(-25)


def lifebuoy():
    return group(circle(0, 0, 52, WHITE),
                 [sector(0, 0, 52, a, a + 45, RED) for a in range(22, 360, 90)],
                 circle(0, 0, 25, WATER))


def blossom_tree():
    return group(rect(-9, 10, 18, 44, WOOD, 4),
                 union([circle(x, y, 27, LEAF) for x, y in ((-26, 0), (26, 0), (0, -28), (0, 0))]),
                 [props.blossom(x, y, PINK, 12) for x, y in ((-26, 0), (2, -28), (24, 2))])


# The square.

def dance_floor(s, k):
    s.floor(
        0, rect(0, 0, 16, 12, tint(STONE, 0.4)), circle(9, 6.4, 5.2, k.soft, stroke=WHITE, width=5),
        k.stage > 1 and [
            sector(9, 6.4, 5.1, a, a + 22.5, tint(k.accent, 0.5), stroke=None)
            for a in range(0, 360, 45)], circle(9, 6.4, 2, CREAM, stroke=WHITE, width=4),
        star(9, 6.4, 1.7, GOLD if k.stage == 3 else k.fabric, 8, 0.6, stroke=None))


def dance_mark(s, k):
    s.floor(0, circle(0, 0, 0.8, WHITE, stroke=k.fabric, width=3),
            [circle(0, 0.33, 0.24, k.fabric, stroke=None).rotate(72 * i) for i in range(5)],
            circle(0, 0, 0.2, GOLD, stroke=None))


def _speaker(s, k, x, w, h):
    s.box(x, 0.2, 0, w, 0.9, h, k.by(WOOD, SLATE, SLATE, k.fabric), 0.06)
    for i in range(max(1, int(h / 0.55))):
        s.front(1.1, stud(x + w / 2, 0.3 + 0.55 * i, k.metal, 0.21),
                stud(x + w / 2, 0.3 + 0.55 * i, INK, 0.1))


def sound_system(s, k):
    h = k.by(0.6, 1.15, 1.15, 1.7, 1.7)
    _speaker(s, k, 0.1, 1, h)
    if k.level >= 3:
        s.box(1.15, 0.2, 0, 1.2, 0.9, 0.75, k.metal, top=SLATE)
        s.front(1.1, [
            patch(1.27 + 0.2 * i, 0.15, 0.14, 0.2 + i * 2 % 3 * 0.12, props.BRIGHTS[i])
            for i in range(5)])
        _speaker(s, k, 2.4, 1, h)
    if k.level == 5:
        s.rod([(0.6, 0.6, h), (0.6, 0.6, 2.4), (2.9, 0.6, 2.4), (2.9, 0.6, h)], GOLD, 4, 10)
        s.ball(1.75, 0.6, 2.05, 0.28, GLASS)


def lantern_post(s, k):
    s.rod([(0, 0, 0), (0, 0, 2.4), (0, 0.8, 2.4)], SLATE, 6, 12)
    for i in range(k.stage):
        s.sprite(0, 0.8, 2.15 - 0.42 * i, rect(-7, -21, 14, 42, GOLD, 2, width=2),
                 ellipse(0, 0, 21, 17, RED), ellipse(0, 0, 9, 17, None, stroke=GOLD, width=1.5))


def flower_border(s, k):
    colors = (PINK, YELLOW, WHITE, RED, BLUE)[:k.stage + 2]
    bed = scenery.flower_bed(BAY, 1.2 if k.stage > 1 else 0.9, colors)
    s.sprite(0, 0.3, 0, bed if k.facing == "left" else bed.flip())


# The park.

def park_lawn(s, k):
    s.floor(0, ground.lawn(0, 0, 20, 16, 0.1, k.theme.floor, None))
    paving = (tint(WOOD, 0.55), PAVING, CREAM)[k.stage - 1]
    s.floor(0, line([(18.5, 15.4), (18.5, 12.5), (12, 10)], paving, 70, 2),
            circle(10, 9, 5, paving, stroke=None), k.stage > 1
            and circle(10, 9, 4.2, None, stroke=k.soft, width=10))
    for i in range(4 * k.stage):
        x, y = ((2, 14.6), (16, 8), (13, 14.6), (2.2, 2.6), (5, 15), (18.6, 7), (9, 15.2), (7, 2.4),
                (18.4, 9.6), (1.6, 8), (15, 15), (13, 2.2))[i]
        s.sprite(x, y, 0, scenery.flowers(props.BRIGHTS[i * 4 % 9]))


def park_bench(s, k):
    color = (WOOD, WHITE, k.accent)[k.stage - 1]
    bench = scenery.bench(k.facing).recolor(
        {shade(WOOD, light): shade(color, light) for light in (1, 0.92, 0.82)})
    s.sprite(-1.5, -0.55, 0, bench)


def picnic_rug(s, k):
    s.floor(0, rect(-1.3, -1.3, 2.6, 2.6, WHITE, 0.1, width=2),
            [patch(-1.3 + 0.52 * i, -1.3 + 0.52 * j, 0.52, 0.52, tint(RED, 0.3)) for i in range(5)
             for j in range(5) if (i + j) % 2])
    s.sprite(-0.9, 0.9, 0, props.fruit_bowl())


def park_fountain(s, k):
    """From a bird bath to a fountain among flowers."""
    if k.level <= 2:
        with s.together():
            s.cylinder(0, 0, 0, k.by(1.2, 1.9), 0.15, STONE, top=k.by(LEAF, WATER))
            s.cylinder(0, 0, 0.15, 0.35, 0.6, STONE, 0.18)
            s.cylinder(0, 0, 0.75, 0.3, 0.2, CREAM, 0.9, top=WATER)
        return
    basin = scenery.fountain().scale(k.since(3, 0.7, 0.85))
    s.sprite(0, 0, 0, basin.recolor({CREAM: GOLD}) if k.level == 5 else basin,
             k.level == 5 and [scenery.flowers(props.BRIGHTS[i]).move(x, 84 - x * x / 420)
                               for i, x in enumerate(range(-140, 141, 56))])


def grove(fruit):
    def draw(s, k):
        tree = scenery.tree(*((LEAF, ), (LEAF, fruit), ("#F9B9CB", WHITE))[k.stage - 1])
        s.sprite(BAY / 2 + 0.3, 0.9, 0, tree.scale(0.75 + 0.08 * k.stage))

    return draw


# The gym.

def mirror_wall(s, k):
    s.hang(BAY / 2, 0, 0.35, rect(-96, -190, 192, 190, k.metal, 4),
           rect(-89, -183, 178, 176, GLASS, 2, width=1.5), props.glints(-40, -130, 36),
           props.glints(40, -70, 24))
    s.rod([(0.1, 0.3, 0.95), (BAY - 0.1, 0.3, 0.95)], k.wood, 6)


def weight_rack(s, k):
    s.box(0.1, 0.1, 0, BAY - 0.2, 0.9, 0.5, SLATE)
    for i in range(2 + k.stage):
        s.sprite(0.5 + 0.62 * i, 0.6, 0.5, standing(dumbbell().recolor({RED: props.BRIGHTS[i]}),
                                                    40))
    s.hang(BAY / 2, 0, 1.4, props.wall_clock(k.fabric).scale(1.3).move(0, -30))


def water_bar(s, k):
    w = k.by(1.1, 1.1, 2.2, 3.3)
    s.box(0.1, 0.1, 0, w, 0.9, 0.8, k.by(k.wood, WHITE, WHITE, k.fabric), top=k.top)
    if k.level == 1:
        return s.sprite(0.65, 0.55, 0.8, props.teapot(STEEL).scale(1.4))
    for i in range(k.by(1, 1, 2, 3)):
        s.cylinder(0.65 + 1.1 * i, 0.55, 0.8, 0.36, 0.55, (WATER, ORANGE, PINK)[i], top=k.metal)
        s.front(1, inlay(0.35 + 1.1 * i, 0.4, 0.6, 0.3, SLATE), stud(0.65 + 1.1 * i, 0.62, WHITE))
    if k.level == 5:
        s.hang(BAY / 2, 0, 1.75, [props.trophy().scale(1.2).move(x, 0) for x in (-55, 0, 55)],
               rect(-90, 0, 180, 8, GOLD, 3, width=2))


def gym_mat(s, k):
    s.box(-1.1, -1.1, 0, 2.2, 2.2, 0.04, k.accent, 0.3)


def treadmill(s, k):
    s.box(-0.65, -1.2, 0, 1.3, 2.6, 0.14, k.fabric, 0.15)
    s.floor(0.14, patch(-0.48, -1.05, 0.96, 2.2, SLATE, 0.1))
    s.rod([(-0.6, 1.3, 0.1), (-0.6, 1.3, 0.9), (0.6, 1.3, 0.9), (0.6, 1.3, 0.1)], k.metal, 5, 8)
    s.box(-0.4, 1.25, 0.82, 0.8, 0.14, 0.26, k.fabric)


def belt_rig():
    """The stripes that run along a treadmill in use."""
    rig = Rig("Rigs/Gym/Belt")
    rig.part("stripes", group(line([project(-0.42, y, 0.14), project(0.42, y, 0.14)], STEEL, 2.5)
                              for y in (-0.45, 0.05, 0.55, 1.05)))
    rig.clip("huxi", 1)
    rig.clip("xh", 0.25, {"stripes.move": [(0, 0), to_world(0, -0.5)]}, ease="Linear")
    return rig


def bike_rig(looks):
    """Under a rider who faces left. It has a skin for each stage, and "zxc_jt1" stands still."""
    def frame(k):
        return group(ellipse(-26, 8, 76, 20, INK, stroke=None, opacity=0.14),
                     line([(-84, 16), (24, -2)], SLATE, 10).outlined(2),
                     line([(6, -42), (2, -4), (-64, -18), (-66, -92)], k.fabric, 10, 8).outlined(2),
                     line([(-74, -98), (-40, -88)], k.metal, 7).outlined(2),
                     rect(-20, -100 * SEAT - 4, 48, 13, SLATE, 6))

    def wheel(k):
        return group(circle(0, 0, 30, k.metal), circle(0, 0, 22, WHITE, width=1.5),
                     [sector(0, 0, 22, a, a + 60, k.fabric, stroke=None) for a in (0, 120, 240)],
                     circle(0, 0, 5, SLATE, width=1.5))

    rig = Rig("Rigs/Gym/Bike")
    rig.part("frame")
    rig.part("wheel", at=(-0.68, 0.18))
    for k in looks:
        rig.skin(k.stage, {"frame": frame(k), "wheel": wheel(k)})
    rig.clip("zxc_xh", 0.6, {"wheel.rotate": Keys([0, 360], "Linear")})
    rig.clip("zxc_jt1", 1)
    return rig


def sandbag_rig(looks):
    """To the left of a boxer on the origin. "ss_sd_sj1" hangs still."""
    rig = Rig("Rigs/Gym/Sandbag")
    rig.part("stand")
    rig.part("bag", at=(-1.25, 2.05))
    for k in looks:
        rig.skin(
            k.stage, {
                "stand":
                group(ellipse(-172, 0, 34, 14, SLATE),
                      line([(-176, -2), (-176, -210), (-122, -210)], k.metal, 8, 16).outlined(2)),
                "bag":
                group(line([(-16, 40), (0, 0), (16, 40)]), rect(-26, 36, 52, 116, k.fabric, 18),
                      rect(-26, 78, 52, 26, GOLD if k.stage == 3 else WHITE, width=2))})
    rig.clip("ss_sd_xh", 1.2, {"bag.rotate": cycle(0, -12, 2, -9)})
    rig.clip("ss_sd_sj1", 1)
    return rig


# The pool.

def _basin(x, y, w, d, r, color, rim):
    water = rect(x, y, w, d, shade(color, 0.86), r, width=2)
    ripples = [
        stroke("M0 0q.3 -.3 .6 0t.6 0", WHITE, 2.5,
               opacity=0.6).rotate(-45).move(x + 0.6 + i * 3.7 % (w - 2),
                                             y + 1.6 + i * 1.3 % (d - 2))
        for i in range(int(w * d / 7))]
    return group(rect(x - 0.45, y - 0.45, w + 0.9, d + 0.9, rim, r + 0.4), water,
                 clip(rect(x + 0.4, y + 0.4, w, d, color, r, stroke=None), water), ripples)


def pool_deck(s, k):
    """The near edge of the big basin is y = 9, with its ladder at x = 11.4."""
    area = rect(0, 0, 20, 16, k.theme.floor)
    rim = (STONE, WHITE, GOLD)[k.stage - 1]
    joints = [line(ends, shade(k.theme.floor, 0.93), 1.5) for i in range(2, 20, 2)
              for ends in ([(i, 0), (i, 16)], [(0, min(i, 16)), (20, min(i, 16))])]
    s.floor(0, area, joints, _basin(3, 3, 15, 6, 0.6, WATER, rim),
            _basin(3, 11.2, 6, 3.8, 1.8, tint(WATER, 0.3), PINK if k.stage > 1 else rim),
            k.stage > 1 and [circle(3.5 + 0.4 * i, 6, 0.13, RED if i // 3 % 2 else WHITE, width=1)
                             for i in range(36)])
    for x in (11, 11.8):
        s.rod([(x, 8.7, -0.1), (x, 8.7, 0.45), (x, 9.4, 0.45), (x, 9.4, 0)], STEEL, 4, 10)
    s.sprite(4, 13.9, 0, ellipse(0, -8, 17, 11, YELLOW, width=2),
             polygon([(-18, -27), (-28, -22), (-17, -19)], ORANGE, width=1.5),
             circle(-10, -23, 10, YELLOW, width=2), props.dot(-13, -25, 1.6))


def float_mark(s, k):
    """A starting block beside each open lane."""
    s.box(-0.45, -0.4, 0, 0.9, 0.8, 0.06, WHITE, 0.15, top=k.accent)


def showers(s, k):
    count = k.by(1, 1, 2, 2, 3)
    if k.level >= 2:
        s.box(0, 0.1, 0, 1.15 * count, 0.15, 1.9, k.by(k.wood, k.wood, WHITE, k.fabric))
    for i in range(count):
        x = 0.575 + 1.15 * i
        s.box(x - 0.5, 0.25, 0, 1, 1, 0.06, WHITE, 0.15, top=WATER)
        s.rod([(x, 0.3, 0.06), (x, 0.3, 2), (x, 0.85, 2), (x, 0.85, 1.85)], k.metal, 4, 10)
        s.cylinder(x, 0.85, 1.76, 0.24, 0.1, k.metal, 0.08)


def sun_lounger(s, k):
    s.sprite(2.6, 0.7, 0, scenery.parasol_table(k.accent).scale(0.62 + 0.08 * k.stage))
    s.box(0.1, 0.3, 0, 1.5, 0.9, 0.3, WHITE, 0.15, top=k.fabric)


def buoy_stand(s, k):
    s.rod([(BAY / 2, 0.6, 0), (BAY / 2, 0.6, 1.4)], WHITE, 8)
    s.hang(BAY / 2, 0.7, 0.55, standing(lifebuoy(), 76))
    for i in range(k.stage):
        s.ball(0.5 + 1.25 * i, 1.1, 0.22, 0.22, props.BRIGHTS[i])


def juice_stand(s, k):
    s.shadow(-0.7, -0.6, 1.5, 1.3)
    s.box(-0.65, -0.55, 0, 1.3, 1.1, 0.7, k.accent, 0.1, top=WHITE)
    for i in range(k.stage):
        s.sprite(0.35 * i - 0.35, 0.1, 0.7, props.bottle(props.BRIGHTS[i]))
