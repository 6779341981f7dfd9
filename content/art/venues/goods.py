"""What shops sell. Each is a flat drawing of about 100 units around the origin."""

from art.ui.finish import lit, shine
from drawing import (Drawing, circle, clip, ellipse, group, line, path, polygon, rect, shade,
                     stroke, tint, union)
from drawing.palette import (BLUE, CREAM, DARK_WOOD, GLASS, GOLD, GREEN, INK, LEAF, ORANGE,
                             PALE_WOOD, PURPLE, RED, SLATE, STEEL, TEAL, WHITE, WOOD, YELLOW)

CARDBOARD = "#E2B97F"


def standing(good, size):
    """A good as it stands in the world: that big, finely outlined, with its base at the origin."""
    small = good.fit(-size / 2, -size, size, size)
    return Drawing(shape._replace(width=shape.width or 1.8)
                   for shape in small.move(0, -small.bounds(0)[3]).shapes)


def _spot(x, y, radius, color):
    return circle(x, y, radius, color, stroke=None)


def _mark(drawing, x, y, size):
    small = drawing.fit(x - size / 2, y - size / 2, size, size)
    return Drawing(shape._replace(width=shape.width or 2.5) for shape in small.shapes)


def _leaf(x, y, turn, size=1):
    return path("M0 0Q-14 -16 0 -32Q14 -16 0 0Z", LEAF).scale(size).rotate(turn).move(x, y)


# Meals.

def bowl(color, soup=YELLOW, topping=None, egg=False):
    return group(
        [line([(4, -12), (40 + dx, -52 + dx)], PALE_WOOD, 5).outlined(2.5) for dx in (0, 10)],
        rect(-18, 34, 36, 12, color, 4), ellipse(0, -8, 50, 19, soup),
        [stroke(f"M{x} -2q2 -18 18 -14", shade(soup, 0.8), 3) for x in (-12, -2, 8)],
        topping and [ellipse(x, -13, 11, 8, topping, width=2.5) for x in (18, 31)],
        egg and [ellipse(-24, -12, 15, 10, WHITE, width=2.5), _spot(-24, -12, 6, ORANGE)],
        lit(path("M-50 -8Q0 16 50 -8C48 52 -48 52 -50 -8Z", color)),
        stroke("M-36 14Q0 30 36 14", WHITE, 5))


def steamer(color=WHITE):
    bun = group(path("M-22 8C-28 -14 -8 -20 0 -28C8 -20 28 -14 22 8Z", color),
                stroke("M0 -24L-8 -12M0 -24L8 -12", shade(color, 0.75), 3))
    return group(ellipse(0, 2, 50, 16, WOOD), bun.move(0, -14), bun.move(-22, 2).paired(),
                 path("M-50 2Q0 24 50 2V30Q0 54 -50 30Z", PALE_WOOD),
                 stroke("M-48 17Q0 39 48 17", WOOD, 4))


def plate(food):
    return group(ellipse(0, 20, 54, 22, WHITE), ellipse(0, 19, 40, 13, None, stroke=BLUE,
                                                        width=2.5), food)


def rice():
    return plate(group(lit(path("M-36 20C-38 -34 38 -34 36 20Q0 34 -36 20Z", YELLOW)), [
        _spot(x, y, 4, color) for x, y, color in (
            (-16, 0, GREEN), (4, -10, RED), (16, 6, GREEN), (-4, 14, ORANGE), (-22, 14, RED))]))


def dumplings():
    one = group(path("M-24 8C-20 -26 20 -26 24 8Q0 18 -24 8Z", CREAM),
                stroke("M-9 -13L-7 -3M0 -16V-5M9 -13L7 -3", WOOD, 2.5))
    return plate(one.move(0, -4) + one.move(-20, 14).paired())


def fish_dish():
    return plate(group(polygon([(22, 6), (48, -16), (46, 22)], ORANGE, 5),
                       lit(ellipse(-6, 6, 36, 20, ORANGE)), _spot(-28, 2, 3.5, INK),
                       stroke("M-10 -6q6 10 0 22M4 -6q6 10 0 22", RED, 3), _leaf(0, -8, 30, 0.7)))


def hot_pot(color=GOLD):
    return group(rect(-26, 28, 52, 20, SLATE, 5), circle(-48, 6, 9, None).paired(),
                 ellipse(0, -6, 46, 17, RED), _spot(-26, -8, 6, WHITE), _spot(26, -7, 6, GREEN),
                 polygon([(-14, -4), (-8, -48), (8, -48), (14, -4)], color, 3),
                 lit(path("M-46 -6Q0 16 46 -6C44 46 -44 46 -46 -6Z", color)))


# Parcels and groceries.

def letter(color=CREAM):
    return group(lit(rect(-50, -33, 100, 68, color, 7)), stroke("M-46 -28L0 8L46 -28"),
                 circle(0, 8, 10, RED))


def parcel(color=CARDBOARD, mark=None):
    return group(polygon([(-48, -22), (-28, -42), (48, -42), (28, -22)], tint(color, 0.25)),
                 polygon([(28, -22), (48, -42), (48, 24), (28, 44)], shade(color, 0.82)),
                 rect(-48, -22, 76, 66, color),
                 polygon([(-18, -8), (-18, -22), (2, -42), (18, -42), (-2, -22), (-2, -8)], CREAM,
                         width=2.5),
                 _mark(mark, -10, 17, 42) if mark else rect(-4, 18, 24, 17, WHITE, 2, width=2.5))


def packet(color, mark):
    return group(path("M-38 -48H38Q30 -36 38 0T38 48H-38Q-30 36 -38 0T-38 -48Z", color),
                 stroke("M-33 -38H33M-33 38H33", tint(color, 0.6), 4), _spot(0, 0, 28, WHITE),
                 _mark(mark, 0, 0, 40))


def bottle(color, cap=WHITE):
    return group(path("M-10 -40H10Q10 -26 24 -16V42Q0 54 -24 42V-16Q-10 -26 -10 -40Z", color),
                 rect(-13, -52, 26, 14, cap, 4), rect(-24, 0, 48, 28, CREAM),
                 _spot(0, 14, 8, color), shine("M-14 -8Q-14 -16 -6 -22", 4))


def milk(color=BLUE):
    return group(rect(-22, -52, 44, 12, WHITE), rect(-30, -18, 60, 68, WHITE),
                 polygon([(-30, -18), (-22, -40), (22, -40), (30, -18)], color),
                 path("M0 -6C20 18 14 30 0 30S-20 18 0 -6Z", color, stroke=None),
                 rect(-30, 38, 60, 12, color))


def jar(color, lid=RED):
    return group(lit(rect(-36, -30, 72, 78, color, 18)), rect(-30, -46, 60, 18, lid, 6),
                 ellipse(0, 12, 22, 17, CREAM, width=2.5), shine("M-25 -6V-16", 5))


def paper_roll():
    return group(rect(14, -14, 36, 60, WHITE, 3), lit(rect(-44, -32, 70, 74, WHITE, 14)),
                 ellipse(-9, -28, 35, 15, WHITE), ellipse(-9, -28, 12, 5, WOOD),
                 [_spot(x, y, 4, "#F8A9BE") for x, y in ((-26, 6), (-6, 20), (10, 2))])


def loaf():
    return group(lit(path("M-52 26C-60 -40 60 -40 52 26Q0 38 -52 26Z", "#E9A95B")),
                 stroke("M-28 -10l8 14M-4 -16l8 16M20 -12l8 14", CREAM, 6))


def cheese():
    return group(polygon([(-50, -4), (22, -38), (50, -4)], tint(YELLOW, 0.3), 3),
                 rect(-50, -4, 100, 42, YELLOW, 3),
                 [_spot(x, y, r, ORANGE) for x, y, r in ((-26, 16, 9), (6, 24, 6), (28, 12, 8))])


def ice_cream(color):
    return group(polygon([(-24, -4), (24, -4), (0, 54)], PALE_WOOD, 4),
                 stroke("M-14 10L8 26M14 10L-8 26", WOOD, 3),
                 union(circle(0, -22, 27, color), [circle(x, -2, 11, color) for x in (-18, 0, 18)]),
                 circle(4, -50, 7, RED))


def basket(*contents):
    return group([_mark(good, x, -16, 54) for good, x in zip(contents, (-24, 24, 0))],
                 lit(polygon([(-50, 0), (50, 0), (38, 46), (-38, 46)], PALE_WOOD, 7)),
                 stroke("M-24 12V36M0 12V36M24 12V36", WOOD, 4), rect(-54, -4, 108, 12, WOOD, 6))


# The greengrocer's.

def fruit(color):
    return group(lit(ellipse(0, 8, 44, 39, color)), _leaf(0, -24, 55, 0.9),
                 line([(0, -22), (-4, -40)], DARK_WOOD, 6), shine("M-30 2Q-28 -12 -16 -18"))


def carrot():
    return group([_leaf(0, -24, turn, 1.1) for turn in (-35, 35, 0)],
                 lit(path("M-21 -18C-21 -36 21 -36 21 -18Q14 34 0 58Q-14 34 -21 -18Z", ORANGE), 5),
                 stroke("M-18 -6h12M14 12h-10M-10 28h8", width=3)).rotate(35)


def cabbage():
    return group(
        union([circle(x, y, 22, LEAF) for x, y in ((-22, -12), (22, -12), (0, -28))]),
        path("M-28 -4Q-16 8 -10 -18Q0 4 10 -18Q16 8 28 -4C36 62 -36 62 -28 -4Z", "#F2F8DC"),
        stroke("M-8 10Q-10 28 -4 40M10 10Q12 28 6 40", LEAF, 3))


def aubergine():
    return group(path("M14 -34C-4 -6 -48 -4 -44 26C-36 66 52 34 40 -26Z", "#8F68C4"),
                 polygon([(8, -24), (22, -46), (46, -38), (46, -12), (30, -24)], LEAF, 4),
                 shine("M-30 22Q-26 10 -12 6"))


def corn():
    cob = ellipse(0, -6, 22, 46, YELLOW)
    rows = [line([(-24, y), (24, y)], ORANGE, 2.5) for y in range(-38, 30, 12)]
    return group(cob, clip(rows, cob), stroke("M-7 -48V30M7 -48V30", ORANGE, 2.5),
                 path("M4 50Q-36 44 -36 -12Q-4 6 4 50Z", LEAF).paired()).rotate(20)


def mushroom(color=DARK_WOOD):
    return group(rect(-16, 0, 32, 46, CREAM, 13),
                 lit(path("M-50 6C-48 -58 48 -58 50 6Q0 20 -50 6Z", color)),
                 [_spot(x, y, 7, CREAM) for x, y in ((-24, -10), (0, -26), (22, -8))])


def melon():
    return group(path("M-54 -22H54C54 62 -54 62 -54 -22Z", LEAF),
                 path("M-43 -22H43C43 44 -43 44 -43 -22Z", RED, stroke=CREAM),
                 line([(-54, -22), (54, -22)]),
                 [ellipse(x, y, 3, 5, INK, stroke=None) for x, y in ((-22, -6), (0, 8), (22, -6))])


def grapes():
    berries = ((0, 36), (-13, 14), (13, 14), (-26, -10), (26, -10), (0, -10))
    return group(_leaf(0, -20, -50), _leaf(0, -20, 35, 1.1),
                 [lit(circle(x, y, 16, PURPLE), 4) for x, y in berries])


# The clinic's.

def cross(color=TEAL):
    return union(rect(-16, -46, 32, 92, color, 8), rect(-46, -16, 92, 32, color, 8))


def plaster():
    return group(rect(-56, -19, 112, 38, "#F6C9A0", 19), rect(-18, -19, 36, 38, CREAM),
                 [_spot(x, y, 2.5, WOOD) for x in (-40, -30, 30, 40) for y in (-6, 6)]).rotate(-35)


def thermometer():
    return group(union(rect(-13, -56, 26, 90, WHITE, 13), circle(0, 36, 20, WHITE)),
                 _spot(0, 36, 12, RED), line([(0, 30), (0, -22)], RED, 8),
                 stroke("M6 -40h7M6 -26h7M6 -12h7", width=2.5)).rotate(30)


def capsule(color=RED):
    return group(rect(-52, -23, 104, 46, WHITE, 23), rect(-52, -23, 52, 46, color, (23, 0, 0, 23)),
                 shine("M-34 -10H-12")).rotate(-35)


def syringe():
    return group(line([(0, 30), (0, 62)]), rect(-5, -52, 10, 26, STEEL),
                 rect(-16, -58, 32, 9, STEEL, 4), rect(-16, -28, 32, 62, GLASS, 6),
                 rect(-16, 0, 32, 34, TEAL, 6), rect(-24, -32, 48, 9, WHITE, 4)).rotate(40)


def tooth():
    return path("M0 -36C50 -62 52 -8 36 14Q32 50 18 48Q10 14 0 14T-18 48Q-32 50 -36 14"
                "C-52 -8 -50 -62 0 -36Z", WHITE) + stroke("M-28 -16Q-28 -30 -16 -28", GLASS, 6)


def spectacles():
    lens = circle(-28, 0, 23, GLASS, stroke=RED, width=7).outlined(2.5)
    return stroke("M-8 -4Q0 -12 8 -4", RED, 7) + lens.paired()


def first_aid(color=WHITE):
    return group(rect(-20, -44, 40, 30, None, 9), lit(rect(-52, -28, 104, 72, color, 12)),
                 _mark(cross(), 0, 8, 46))


# Clothes and books.

def sock(color):
    return group(path("M-8 -46H32V14Q32 28 18 34L-16 48C-42 54 -48 26 -28 18L-8 8Z", color),
                 rect(-11, -50, 46, 16, WHITE, 4), stroke("M-4 -20H28M-4 -6H28", WHITE, 5))


def bobble_hat(color):
    return group(circle(0, -38, 13, WHITE), lit(path("M-42 22C-44 -48 44 -48 42 22Z", color)),
                 rect(-47, 16, 94, 24, tint(color, 0.55), 9))


def top(color, mark=None, length=42):
    outline = [(-15, -42), (0, -32), (15, -42), (54, -20), (42, 2), (29, -4), (29, length),
               (-29, length), (-29, -4), (-42, 2), (-54, -20)]
    front = _mark(mark, 0, 6, 34) if mark else [_spot(0, y, 4, WHITE) for y in (-14, 6, 26)]
    return group(polygon(outline, color, 4), front)


def dungarees(color=BLUE):
    return group(rect(-22, -52, 11, 30, color, 4).paired(),
                 polygon([(-23, -28), (23, -28), (24, -4), (34, 2), (38, 50), (6, 50), (0, 22),
                          (-6, 50), (-38, 50), (-34, 2), (-24, -4)], color, 3),
                 rect(-12, -14, 24, 18, tint(color, 0.4), 4, width=2.5),
                 _spot(-16, -22, 4, GOLD).paired())


def dress(color, trim=WHITE):
    return group([circle(x, 40, 10, trim) for x in range(-40, 41, 16)],
                 circle(-24, -34, 12, trim).paired(),
                 path("M-18 -46Q0 -32 18 -46L16 -10L48 36Q0 48 -48 36L-16 -10Z", color),
                 rect(-19, -15, 38, 10, trim, 4))


def boots(color=YELLOW):
    one = group(path("M-8 -40H26V36H-32C-38 10 -8 14 -8 2Z", color),
                rect(-34, 30, 62, 10, WHITE, 4), rect(-11, -44, 40, 11, WHITE, 4))
    return one.move(20, -6) + one.move(-14, 6)


def book(color, mark):
    return group(rect(-36, -34, 76, 84, WHITE, 8), rect(-40, -50, 80, 88, color, 8),
                 line([(-27, -47), (-27, 35)], shade(color, 0.75), 4), _mark(mark, 6, -6, 48))
