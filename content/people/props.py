"""What people hold, with the grip at the origin, and the signs that float about them."""

from drawing import (arc, circle, ellipse, group, line, path, polygon, rect, sector, shade, star,
                     stroke, union)
from drawing.palette import (BLUE, COIN, CREAM, DARK_WOOD, GLASS, GOLD, GREEN, INK, LEAF, NAVY,
                             ORANGE, PALE_WOOD, PINK, PURPLE, QUIET, RED, SLATE, STEEL, TEAL, WATER,
                             WHITE, WOOD, YELLOW)
from people.heads import heart


def _rod(x0, y0, x1, y1, color=WOOD, width=4):
    return line([(x0, y0), (x1, y1)], color, width).outlined(2)


def _puffs(color, *circles, edge=INK):
    return union([circle(x, y, radius, color) for x, y, radius in circles], color=edge)


def _writing(x, y, width, rows, gap=7):
    return [line([(x, y + i * gap), (x + width, y + i * gap)], QUIET, 1.8) for i in range(rows)]


def _shirt(color):
    return group(stroke("M0 8 L0 0 Q6 -6 0 -9", INK, 2.5), polygon(
        [(-10, 8), (10, 8), (31, 20), (24, 33), (17, 29), (17, 58), (-17, 58), (-17, 29), (-24, 33),
         (-31, 20)], color, 2), heart(0, 32, 8, WHITE, stroke=None))


def _bowl():
    return group(ellipse(0, -20, 17, 10, WHITE),
                 path("M-21 -19 L21 -19 C20 6 -20 6 -21 -19 Z", RED),
                 line([(-14, -12), (14, -12)], WHITE, 2.5))


def _bag(color):
    return group(stroke("M-9 16 C-9 -6 9 -6 9 16", INK, 3),
                 polygon([(-18, 12), (18, 12), (21, 50), (-21, 50)], color, 3))


def held():
    """By name. Most stand upright, and one that is held in both hands reaches to the right."""
    return {
        "suitcase": group(_rod(0, 0, 0, 20, STEEL), [circle(x, 69, 5, SLATE) for x in (-10, 18)],
                          rect(-16, 16, 42, 52, ORANGE, 8),
                          [line([(x, 24), (x, 60)], shade(ORANGE, 0.85), 3) for x in (-5, 5, 15)],
                          circle(14, 32, 6, WHITE, width=1.5)),
        "broom": group(_rod(0, -44, 0, 52),
                       polygon([(-9, 48), (9, 48), (22, 84), (-22, 84)], YELLOW, 4),
                       [line([(x / 2, 64), (x, 83)], INK, 1.5) for x in (-11, 0, 11)],
                       rect(-11, 46, 22, 9, RED, 3)),
        "torch": group(polygon([(-22, -8), (-95, -34), (-95, 34), (-22, 8)], YELLOW, stroke=None,
                               opacity=0.5), rect(-16, -6, 30, 12, RED, 3),
                       rect(-25, -10, 11, 20, STEEL, 3)),
        "fan": group(sector(0, 0, 44, -150, -30, "#F7839B"), arc(0, 0, 34, -146, -34, WHITE, 4),
                     [line([(0, 0), (0, -42)], INK, 1.3).rotate(turn) for turn in (-30, 0, 30)]),
        "book": group(polygon([(-6, -32), (25, -24), (56, -32), (56, 4), (25, 12), (-6, 4)], WHITE,
                              2),
                      polygon([(-8, -26), (25, -18), (58, -26), (58, 9), (25, 17), (-8, 9)], TEAL,
                              2),
                      line([(25, -18), (25, 16)], INK, 2), star(9, -5, 8, YELLOW, stroke=None)),
        "newspaper": group(polygon([(-4, -36), (35, -30), (74, -36), (74, 16), (35, 22), (-4, 16)],
                                   "#F4F1EA", 2), line([(35, -30), (35, 21)], INK, 1.5),
                           rect(5, -25, 23, 17, BLUE, width=1.5), _writing(8, 0, 20, 2),
                           _writing(42, -22, 22, 5)),
        "keys": group(circle(0, -8, 9, None, stroke=STEEL, width=3),
                      rect(-4, -4, 8, 30, GOLD, 3), rect(4, 16, 8, 5, GOLD, 1),
                      rect(6, -6, 20, 9, RED, 4), circle(20, -1.5, 2, WHITE, stroke=None)),
        "phone": group(rect(-4, -36, 24, 40, NAVY, 5), circle(3, -29, 2.5, GLASS, stroke=None),
                       heart(9, -16, 5, WHITE, stroke=None)),
        "bottle": group(rect(-24, -22, 18, 36, WATER, 6), rect(-20, -30, 10, 9, WHITE, 2),
                        rect(-24, -8, 18, 11, BLUE, width=1.5)),
        "cup": group(rect(-28, -16, 23, 25, WHITE, (2, 2, 8, 8)),
                     heart(-17, -4, 6, RED, stroke=None)),
        "juice": group(_rod(-17, -16, -13, -34, WHITE, 2),
                       polygon([(-28, -20), (-3, -20), (-7, 12), (-24, 12)], ORANGE, 3),
                       circle(-28, -19, 7, YELLOW, width=2)),
        "bowl": _bowl(),
        "chopsticks": group(_rod(10, 2, -32, -6, PALE_WOOD, 2),
                            _rod(10, -4, -32, -11, PALE_WOOD, 2)),
        "remote": group(rect(-32, -9, 38, 13, SLATE, 4),
                        circle(-24, -3, 3, RED, stroke=None)).rotate(20),
        "hand_mirror": group(_rod(0, 6, -3, -20, PINK, 5), ellipse(-6, -36, 16, 20, PINK),
                             ellipse(-5, -36, 10, 14, GLASS, width=1.5)),
        "puff": circle(-8, -6, 12, PINK),
        "hoop": group(circle(18, -8, 25, PALE_WOOD), circle(18, -8, 19, WHITE, width=1.5),
                      star(18, -8, 12, RED, inner=0.6, r=4, stroke=None)),
        "needle": group(stroke("M-8 -8 Q-28 10 -40 6", RED, 2), _rod(0, 0, -14, -16, STEEL, 1.5)),
        "pan": group(_rod(6, 0, -22, -2, DARK_WOOD, 6), ellipse(-46, -2, 29, 14, SLATE),
                     ellipse(-46, -5, 16, 7, WHITE, stroke=None),
                     ellipse(-46, -6, 6, 4, COIN, stroke=None)),
        "spatula": group(_rod(0, 6, 0, -26), rect(-8, -44, 16, 20, STEEL, 3)),
        "comb": group(rect(-7, -34, 8, 40, RED, 3),
                      [line([(-7, y), (-16, y)], INK, 2.2) for y in range(-31, -10, 5)]),
        "red_shirt": _shirt(RED),
        "blue_shirt": _shirt(BLUE),
        "laundry": group(_puffs(PINK, (18, -10, 14)), _puffs(WHITE, (50, -9, 14)),
                         _puffs(BLUE, (34, -14, 13)),
                         polygon([(0, -6), (68, -6), (61, 30), (7, 30)], PALE_WOOD, 5),
                         [line([(x, 2), (x, 22)], WOOD, 3) for x in range(16, 56, 9)]),
        "jar": group(rect(-17, -38, 30, 34, GLASS, 8), rect(-14, -44, 24, 9, RED, 3),
                     circle(-6, -16, 6, WOOD, width=1.5), circle(3, -25, 6, WOOD, width=1.5)),
        "alarm_clock": group(circle(-5, -40, 8, GOLD), circle(21, -40, 8, GOLD),
                             circle(8, -22, 20, RED),
                             circle(8, -22, 14, WHITE, width=1.5),
                             line([(8, -31), (8, -22), (14, -19)])),
        "toothbrush": group(_rod(6, 0, -30, -2, TEAL), _puffs(WHITE, (-32, -4, 6), (-40, 0, 5))),
        "picture": group(rect(-40, -46, 46, 54, WOOD, 3), rect(-34, -40, 34, 42, GLASS, width=1.5),
                         polygon([(-34, 2), (-20, -22), (0, 2)], LEAF, width=1.5),
                         circle(-9, -30, 5, YELLOW, stroke=None)),
        "watering_can": group(_rod(-30, 20, -54, -2, TEAL, 6), ellipse(-56, -4, 5, 9, STEEL),
                              arc(-10, 6, 13, 180, 400, INK, 4), rect(-36, 2, 34, 30, TEAL, 6),
                              [line([(x, y), (x - 5, y + 4)], BLUE, 3.5) for x, y in
                               ((-68, -4), (-66, 8), (-82, 6), (-78, 18), (-93, 20))]),
        "camera": group(rect(12, -32, 18, 10, STEEL, 3), rect(2, -26, 52, 34, SLATE, 6),
                        circle(22, -9, 14, STEEL), circle(21, -9, 8, BLUE, width=2),
                        circle(45, -18, 3, RED, stroke=None)),
        "palette": group(ellipse(2, -8, 29, 17, PALE_WOOD), [
            circle(x, y, 5, color, stroke=None)
            for x, y,
            color in ((-17, -9, RED), (-6, -17, YELLOW), (8, -17, GREEN), (20, -10, BLUE))]),
        "brush": group(_rod(0, 8, 0, -28), path("M-5 -28 Q-7 -40 0 -47 Q7 -40 5 -28 Z", RED)),
        "shoe": group(path("M-18 -6 Q-20 -20 0 -22 L8 -32 L26 -32 L28 -6 Z", RED),
                      rect(-20, -8, 49, 7, WHITE, 3)),
        "cloth": polygon([(-24, -4), (4, -12), (12, 12), (-18, 18)], YELLOW, 4),
        "guitar": group(rect(-4, -5, 56, 10, DARK_WOOD, 2), rect(-20, -8, 18, 16, WOOD, 3),
                        _puffs(ORANGE, (52, 0, 18), (76, 0, 24)), circle(58, 0, 8, INK),
                        line([(-4, 0), (84, 0)], CREAM, 1.5),
                        rect(82, -9, 5, 18, DARK_WOOD, width=1.5)).rotate(22),
        "spyglass": group(rect(0, -7, 32, 14, GOLD, 3), rect(-30, -10, 38, 20, NAVY, 3),
                          rect(-44, -14, 18, 28, GOLD, 4)).rotate(18).move(0, -8),
        "duster": group(_rod(0, 6, 0, -24),
                        _puffs(PURPLE, (0, -30, 10), (-4, -43, 12), (4, -54, 11), (0, -64, 8))),
        "basket": group(stroke("M-20 22 C-18 -8 18 -8 20 22", INK, 3), circle(-9, 18, 9, RED),
                        circle(9, 16, 10, LEAF),
                        polygon([(-25, 20), (25, 20), (19, 46), (-19, 46)], PALE_WOOD, 4)),
        "banknote": group(rect(-38, -14, 38, 21, GREEN, 3),
                          circle(-20, -3.5, 6, CREAM, width=1.5)).rotate(12),
        "bag": group(_bag(PINK), heart(0, 32, 9, WHITE, stroke=None)),
        "greens": group(_puffs(LEAF, (-14, 4, 11), (-20, -6, 8)), _rod(10, 16, 20, -6, ORANGE, 8),
                        _bag(PALE_WOOD)),
        "parcel": group(rect(-8, -32, 54, 42, "#DDB27C", 3),
                        rect(13, -32, 12, 18, CREAM, width=1.5),
                        rect(27, -6, 13, 10, WHITE, width=1.5)),
        "tray": group(rect(-44, -14, 70, 7, WOOD, 3), _bowl().move(-18, -13),
                      rect(7, -34, 14, 20, YELLOW, 3)),
        "scanner": group(_rod(2, 4, -2, -16, SLATE, 8), rect(-24, -26, 30, 14, STEEL, 5),
                         line([(-29, -25), (-29, -13)], RED, 3)),
        "stethoscope": group(stroke("M0 0 Q26 24 52 -6", SLATE, 3.5), circle(-12, -3, 9, STEEL)),
        "clipboard": group(rect(-4, -38, 38, 48, WOOD, 4), rect(1, -32, 28, 37, WHITE, width=1.5),
                           _writing(6, -22, 18, 3), rect(8, -42, 14, 9, STEEL, 3, width=2)),
        "pen": _rod(6, -18, -10, 10, BLUE, 3),
        "flag": group(polygon([(0, -52), (-36, -40), (0, -26)], RED, 2), _rod(0, 8, 0, -52)),
        "dumbbell": group(_rod(-18, 0, 18, 0, STEEL), rect(12, -13, 12, 26, SLATE, 4).paired()),
        "glove": group(circle(0, 0, 16, RED), arc(0, 0, 10, 200, 260, WHITE, 3)),
        "laptop": group(rect(-6, -38, 58, 40, STEEL, 4), circle(23, -18, 6, WHITE, stroke=None),
                        rect(-10, 0, 66, 7, SLATE, 3)),
        "burger": group(rect(-19, -12, 40, 11, ORANGE, 5), rect(-21, -19, 44, 9, DARK_WOOD, 4),
                        rect(-23, -23, 48, 6, LEAF, 3, width=2),
                        path("M-20 -22 C-20 -46 22 -46 22 -22 Z", ORANGE)),
        "skewers": group([group(_rod(x, 6, x + 8, -50, PALE_WOOD, 2.5),
                                [rect(x + 1 + y / 8, y - 8, 12, 11, color, 4, width=1.5)
                                 for y, color in ((-40, DARK_WOOD), (-28, RED), (-16, DARK_WOOD))])
                          for x in (-8, 6)]),
        "microphone": group(_rod(0, 10, 0, -18, SLATE, 7), circle(0, -28, 12, STEEL),
                            stroke("M-9 -30 Q0 -22 9 -30", INK, 1.5)),
        "beer": group(rect(-32, -34, 26, 40, "#F2B33D", (3, 3, 7, 7)),
                      _puffs(WHITE, (-27, -36, 7), (-17, -38, 8), (-9, -35, 6)),
                      arc(-6, -14, 9, -90, 90, INK, 4)),
        "shaker": group(rect(-12, -40, 20, 42, STEEL, (4, 4, 8, 8)), rect(-9, -50, 14, 11, SLATE, 4),
                        line([(-6, -30), (-6, -8)], WHITE, 3, opacity=0.6)),
        "record": group(circle(14, -16, 28, INK), circle(14, -16, 19, None, stroke=SLATE, width=1.5),
                        circle(14, -16, 9, PINK, width=1.5), circle(14, -16, 2, WHITE, stroke=None)),
        # The wharf's: a rod with its line and float, an oar, and the catch held up by the tail.
        "fishing_rod": group(_rod(0, 12, -58, -92, DARK_WOOD, 3.5),
                             line([(-58, -92), (-74, -30)], WHITE, 1.2),
                             circle(-74, -28, 4, RED, width=1.2)),
        "oar": group(_rod(0, -34, 0, 40, PALE_WOOD, 4),
                     path("M-7 38 L7 38 L9 74 Q0 82 -9 74 Z", WOOD, width=2)),
        "fish": group(path("M0 4 L-13 -14 L13 -14 Z", ORANGE, width=2),
                      ellipse(0, 26, 15, 28, "#4F9FD6", width=2.5),
                      ellipse(-4, 30, 7, 16, "#BFE3F7", stroke=None),
                      circle(-5, 44, 3, INK, stroke=None),
                      path("M12 22 L22 16 L20 30 Z", ORANGE, width=1.8)),
        "gamepad": group(rect(-6, -20, 52, 26, SLATE, 12), circle(33, -10, 3.5, RED, stroke=None),
                         stroke("M4 -9 L16 -9 M10 -15 L10 -3", WHITE, 3)),
    }


def covers():
    """In front of the whole figure, whose feet are at the origin."""
    return {
        "foam": group(_puffs(WHITE, (-28, -92, 22), (2, -88, 24), (30, -92, 22), (-36, -60, 22),
                             (0, -56, 30),
                             (36, -60, 22), (-22, -34, 20), (20, -34, 20), edge="#8FB9D0"),
                      _puffs(WHITE, (-26, -216, 16), (0, -226, 20), (26, -216, 16), edge="#8FB9D0"),
                      [circle(x, y, radius, GLASS, stroke=None)
                       for x, y, radius in ((-20, -74, 7), (16, -50, 9), (24, -86, 5))]),
        "swim_ring": group(
            path("M-52 -26 Q-46 -34 -34 -34 Q0 -18 34 -34 Q46 -34 52 -26 C66 18 -66 18 -52 -26 Z",
                 YELLOW),
            [line([(x, -24), (x * 1.15, -1)], RED, 9) for x in (-24, 24)]),
    }


def backdrops():
    return {"ripples": group(ellipse(0, -6, 74, 26, WHITE, stroke=None, opacity=0.35),
                             ellipse(0, -6, 86, 32, None, stroke=WHITE, width=3, opacity=0.7))}


def signs():
    def z(x, y, size):
        return line([(x, y), (x + size, y), (x, y + size), (x + size, y + size)], WHITE,
                    4).outlined(2, NAVY)

    def twinkle(x, y, radius):
        return star(x, y, radius, YELLOW, 4, 0.38, width=1.8)

    return {
        "zzz": group(z(-14, 0, 11), z(4, -24, 17)),
        "heart": heart(0, 0, 16, RED),
        "sparkle": group(twinkle(0, 0, 16), twinkle(17, -19, 9)),
        "star": star(0, 0, 16, YELLOW, r=2),
        "notes": union(line([(-4, 8), (-4, -16), (16, -21), (16, 3)], PURPLE, 4),
                       ellipse(-9, 9, 7, 5.5, PURPLE), ellipse(11, 4, 7, 5.5, PURPLE), width=1.8),
        "steam": group([stroke(f"M{x} 12 Q{x - 8} 4 {x} -3 Q{x + 8} -10 {x} -18", WHITE, 5)
                        for x in (-8, 8)]),
        "bubbles": group([circle(x, y, radius, GLASS, stroke="#8FB9D0", width=2) for x, y, radius in
                          ((-14, 0, 9), (8, -14, 12), (20, 8, 6))]),
        "sweat": path("M0 -14 C14 4 8 12 0 12 C-8 12 -14 4 0 -14 Z", WATER, width=2),
        "anger": group([stroke("M4 -15 Q5 -5 15 -4", RED, 5).rotate(turn)
                        for turn in range(0, 360, 90)]),
        "question": union(stroke("M-9 -12 C-8 -26 12 -24 10 -11 Q8 -5 0 -1 L0 3", ORANGE, 6),
                          circle(0, 15, 4, ORANGE), width=2),
        "coins": group([[circle(x, y, 11, COIN), rect(x - 2, y - 5, 4, 10, ORANGE, 2, stroke=None)]
                        for x, y in ((10, -10), (-6, 2))]),
    }
