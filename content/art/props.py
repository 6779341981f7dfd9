"""Small things that stand on furniture. Each is a flat drawing with its base at the origin."""

from drawing import (circle, clip, ellipse, group, line, path, polygon, rect, shade, star, stroke,
                     tint, union)
from drawing.palette import (BLUE, BRICK, CREAM, GLASS, GOLD, GREEN, INK, LEAF, ORANGE, PINK,
                             PURPLE, RED, TEAL, WATER, WHITE, WOOD, YELLOW)

BRIGHTS = (RED, YELLOW, TEAL, BLUE, CREAM, ORANGE, PURPLE, GREEN, PINK)
FINE = 1.6  # The outline of details.


def dot(x, y, radius, color=INK):
    return circle(x, y, radius, color, stroke=None)


def leaf(length, color=LEAF, breadth=0.3):
    """Points up from the origin."""
    w = length * breadth
    return group(
        path(
            f"M0 0C{-w} {-length * .3} {-w} {-length * .75} 0 {-length}"
            f"C{w} {-length * .75} {w} {-length * .3} 0 0Z", color, width=2),
        line([(0, -length * 0.15), (0, -length * 0.7)], shade(color, 0.8), FINE))


def fronds(length, count=5, spread=55, breadth=0.3):
    """A fan of leaves, the outer ones behind."""
    turns = sorted((2 * i / (count - 1) - 1 for i in range(count)), key=abs, reverse=True)
    return group(
        leaf(length * (1 - 0.2 * abs(t)), shade(LEAF, 1.04 - 0.18 * abs(t)), breadth).rotate(t *
                                                                                             spread)
        for t in turns)


def blossom(x, y, color, size=7):
    petals = [circle(0, -0.62 * size, 0.5 * size, color).rotate(72 * i) for i in range(5)]
    return group(union(petals, width=1.3), dot(0, 0, 0.36 * size, GOLD)).move(x, y)


def pot(color=BRICK, w=12, h=18):
    return group(path(f"M{-w} {-h}H{w}L{w * .75} -1Q0 5 {-w * .75} -1Z", color, width=2),
                 rect(-w - 2, -h - 3, 2 * w + 4, 7, tint(color, 0.2), 3, width=2))


def houseplant(color=BRICK):
    return fronds(30).move(0, -17) + pot(color)


def cactus():
    return group(
        union(rect(-6, -44, 12, 30, LEAF, 6), stroke("M-13 -36Q-14 -26 -3 -26", LEAF, 7),
              stroke("M13 -40Q14 -30 3 -30", LEAF, 7), width=2), pot(w=10, h=14))


def vase(color=WHITE, flower=PINK):
    heads = ((-13, -40), (13, -42), (0, -52))
    return group([line([(0, -20), head], shade(LEAF, 0.8), 2.5) for head in heads],
                 [blossom(*head, flower, 8) for head in heads],
                 path("M-5 -26H5C3 -18 16 -10 7 1Q0 3 -7 1C-16 -10 -3 -18 -5 -26Z", color, width=2))


def lamp(color=YELLOW, stem=WOOD, height=22):
    return group(
        ellipse(0, -1, 11, 5, stem, width=2), rect(-2.5, -height - 2, 5, height, stem, width=2),
        path("M-11 -26Q0 -30 11 -26L19 0Q0 7 -19 0Z", tint(color, 0.35), width=2).move(0, -height),
        line([(-7, -height - 21), (-11, -height - 5)], WHITE, 3, opacity=0.6))


def cup(color=WHITE):
    return group(circle(8, -7, 4, None, width=2), rect(-7, -14, 14, 15, color, (0, 0, 5, 5),
                                                       width=2),
                 ellipse(0, -14, 7, 3, "#9A6B48", width=FINE))


def teapot(color=WHITE):
    return group(stroke("M10 -17C24 -20 22 -4 11 -6"),
                 polygon([(-10, -4), (-23, -20), (-10, -14)], color, width=2),
                 ellipse(0, -10, 14, 12, color, width=2), circle(0, -23, 3, GOLD, width=FINE))


def bottle(color=GREEN):
    return group(path("M-3 -32H3V-23Q7 -20 7 -15V0Q0 3 -7 0V-15Q-7 -20 -3 -23Z", color, width=FINE),
                 rect(-5.5, -13, 11, 8, CREAM, stroke=None))


def fruit_bowl():
    fruit = [
        circle(x, y, 7, color, width=FINE)
        for x, y, color in ((0, -19, GREEN), (-8, -13, RED), (8, -13, ORANGE))]
    return group(fruit, path("M-19 -11Q0 -5 19 -11C16 6 -16 6 -19 -11Z", WHITE, width=2))


def cake():
    return group(ellipse(0, -1, 23, 9, WHITE, width=2), rect(-16, -24, 32, 25, PINK, 7, width=2),
                 ellipse(0, -21, 16, 7, CREAM, width=2), circle(0, -26, 4.5, RED, width=FINE))


def candle():
    return group(ellipse(0, -1, 8, 4, GOLD, width=FINE), rect(-3, -24, 6, 23, CREAM, 2, width=FINE),
                 path("M0 -37Q8 -25 0 -25T0 -37Z", ORANGE, width=1))


def alarm_clock(color=RED):
    return group(
        circle(-7, -20, 4, GOLD, width=FINE).paired(), circle(0, -10, 11, color, width=2),
        dot(0, -10, 7.5, WHITE), line([(0, -15), (0, -10), (4, -8)], INK, FINE))


def teddy(color=WOOD):
    return group(
        circle(-10, -38, 5.5, color, width=2).paired(), ellipse(0, -11, 12, 12, color, width=2),
        circle(-10, -3, 5.5, color, width=2).paired(), ellipse(0, -29, 13, 11, color, width=2),
        ellipse(0, -25, 5, 4, CREAM, stroke=None),
        dot(-5, -31, 1.5).paired(), dot(0, -27, 1.6))


def trophy():
    return group(
        stroke("M-9 -31C-21 -32 -17 -19 -6 -18").paired(),
        path("M-11 -35H11Q11 -16 2 -13V-6H-2V-13Q-11 -16 -11 -35Z", GOLD, width=2),
        rect(-9, -7, 18, 8, WOOD, 2, width=2))


def globe():
    sea = circle(0, -25, 15, BLUE, width=2)
    return group(polygon([(0, -14), (10, 1), (-10, 1)], GOLD, 2, width=2), sea,
                 clip(dot(-9, -32, 8, GREEN) + dot(8, -20, 6, GREEN), sea), sea.styled(fill=None))


def fish(color=ORANGE):
    return group(polygon([(4, 0), (14, -6), (14, 6)], color, width=1),
                 ellipse(0, 0, 8, 5.5, color, width=1), dot(-4, -1, 1.2))


def fishbowl():
    bowl = path("M-11 -33H11C28 -20 20 2 0 2S-28 -20 -11 -33Z", GLASS, width=2)
    return group(bowl, clip(rect(-30, -24, 60, 30, WATER, stroke=None), bowl),
                 fish().move(-2, -12), bowl.styled(fill=None))


def books(width, height=24, seed=0):
    """A row of spines that starts at the origin and runs right."""
    spines, x, i = [], 0, seed
    while x + (w := 7 + i * 5 % 4) <= width:
        h = height * (1 - i * 7 % 4 * 0.08)
        spines += [
            rect(x, -h, w, h, BRIGHTS[i * 2 % len(BRIGHTS)], 1, width=1.2),
            line([(x + 2.5, -h + 5), (x + w - 2.5, -h + 5)], WHITE, 1.5)]
        x, i = x + w, i + 1
    return group(spines)


def shoes(color=RED):
    shoe = path("M-11 0V-12H-3Q0 -7 8 -6Q13 -4 11 0Z", color, width=FINE)
    return shoe.move(-4, -2) + shoe.move(4, 1)


def painting(w, h, subject=0, frame=WOOD):
    """A framed picture around the origin: hills, the sea, a flower or the night."""
    scenes = ([
        rect(-50, -50, 100, 100, "#CDEBFA"),
        circle(22, -22, 12, YELLOW),
        ellipse(-28, 44, 55, 42, GREEN),
        ellipse(34, 52, 50, 36, shade(GREEN, 0.86))], [
            rect(-50, -50, 100, 100, "#FFDDB8"),
            circle(-20, 8, 20, RED),
            rect(-50, 12, 100, 40, BLUE),
            polygon([(18, -28), (38, 14), (8, 14)], WHITE),
            polygon([(2, 18), (42, 18), (34, 28), (10, 28)], WOOD)], [
                rect(-50, -50, 100, 100, CREAM),
                rect(-3, 0, 6, 50, LEAF),
                ellipse(14, 28, 13, 7, LEAF),
                [circle(0, -17, 13, PINK).rotate(72 * i).move(0, -10) for i in range(5)],
                circle(0, -10, 10, GOLD)], [
                    rect(-50, -50, 100, 100, "#56669E"),
                    circle(-14, -10, 20, YELLOW),
                    circle(-4, -16, 18, "#56669E"),
                    star(24, -24, 10, WHITE),
                    star(20, 10, 7, WHITE),
                    ellipse(0, 58, 80, 28, "#3F4C7C")])
    canvas = rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, None, width=1.2)
    scene = group(scenes[subject % 4]).styled(stroke=None).scale(max(w, h) / 100)
    return group(rect(-w / 2, -h / 2, w, h, frame, 2, width=2), clip(scene, canvas), canvas)


def wall_clock(color=WOOD):
    return group(circle(0, 0, 20, color), circle(0, 0, 15, WHITE, width=1.2),
                 line([(0, -10), (0, 0), (7, 4)], INK, 2))


def bunting(width, sag=14):
    """A string of flags from the origin to the right."""
    count = int(width // 20)
    points = [(width * i / count, sag * (1 - (2 * i / count - 1)**2)) for i in range(count + 1)]
    return group(
        polygon([a, b, ((a[0] + b[0]) / 2, a[1] + 19)], BRIGHTS[i % 4], width=FINE)
        for i, (a, b) in enumerate(zip(points, points[1:])))


def glints(x, y, size=16):
    """Two slanting highlights on glass."""
    return group(line([(x - size / 2, y + size / 2), (x + size / 2, y - size / 2)], WHITE, 4),
                 line([(x, y + size * 0.7), (x + size / 2, y + size * 0.2)], WHITE, 2)).fade(0.75)
