"""The street's cards: daily life below the flats."""

from cards.kit import (birds, bricks, box, cloud, flowers, ground, lamp_post, lanterns, moon, rain,
                       shine,
                       sky, skyline, snow, stars, sun, tenant, window)
from drawing import arc, circle, ellipse, group, line, path, polygon, rect, sector, star, stroke
from drawing.palette import (BLUE, BRICK, COIN, DARK_WOOD, GLASS, GOLD, GREEN, INK, LEAF, NAVY,
                             ORANGE, PALE_WOOD, PAVING, PINK, RED, SLATE, STEEL, STONE, TEAL, WATER,
                             WHITE, WOOD, YELLOW)
from people.look import BROWN, CHESTNUT, man, woman


def _van(x, y):
    """A removal van facing left, its wheels on y, its back open on a load of boxes."""
    return group(
        rect(x + 60, y - 150, 150, 124, WHITE, 8), rect(x + 196, y - 144, 14, 112, "#3E4A5E", 2),
        box(x + 150, y - 32, 40, 36), box(x + 156, y - 68, 30, 30, "#D9AE7E"),
        rect(x + 60, y - 96, 150, 16, BLUE, stroke=None),
        path(f"M{x + 60} {y - 110} H{x + 10} Q{x} {y - 110} {x} {y - 92} V{y - 26} H{x + 60} Z",
             BLUE),
        rect(x + 12, y - 100, 40, 30, GLASS, 5), rect(x - 4, y - 42, 20, 12, YELLOW, 4),
        rect(x, y - 34, 212, 10, SLATE, 4),
        *(group(circle(wx, y - 10, 20, "#4A4A55"), circle(wx, y - 10, 8, STEEL))
          for wx in (x + 40, x + 170)),
        rect(x + 80, y - 176, 110, 18, DARK_WOOD, 3), rect(x + 90, y - 196, 44, 22, PINK, 6),
        line([(x + 150, y - 158), (x + 150, y - 204), (x + 178, y - 204)], DARK_WOOD, 5))


def moving_day(rng):
    return group(
        sky("#8FD3F4", "#DDF4FF"), sun(50, 50, 24), cloud(150, 46, 1.1),
        birds([(130, 92), (176, 104)]),
        rect(230, -10, 140, 320, "#E9B872"), window(262, 26, 62, 56),
        rect(240, 130, 104, 8, DARK_WOOD, 2),
        rect(250, 140, 84, 162, "#6B4E3A", 3), rect(256, 146, 72, 150, "#8A6A52", 2, stroke=None),
        box(262, 300, 60, 44), box(270, 256, 44, 34, "#D9AE7E"),
        ground(300, PAVING), rect(236, 300, 112, 14, STONE, 2),
        _van(14, 330), box(210, 356, 56, 40, "#D9AE7E"), box(300, 356, 50, 34),
        tenant("mia", "happy", holds="parcel", right=(0.5, 0.7)).scale(0.6).move(292, 350),
        flowers([(28, 348), (46, 352)]))


def _loaf(x, y, color="#D58E45"):
    return group(ellipse(x, y, 22, 12, color), *(stroke(f"M{x + d - 4} {y - 8} l8 8", "#A8683A", 2)
                                                   for d in (-10, 0, 10)))


def _croissant(x, y):
    return group(path(f"M{x - 20} {y + 4} Q{x} {y - 22} {x + 20} {y + 4} "
                      f"Q{x} {y - 6} {x - 20} {y + 4} Z",
                      "#E6A857"), line([(x - 6, y - 8), (x - 2, y - 2)], "#A8683A", 2),
                 line([(x + 6, y - 8), (x + 2, y - 2)], "#A8683A", 2))


def corner_bakery(rng):
    scallops = [sector(40 + i * 40, 118, 20, 0, 180, RED if i % 2 else WHITE) for i in range(8)]
    stripes = [rect(20 + i * 40, 76, 40, 44, RED if i % 2 else WHITE) for i in range(8)]
    cake = group(rect(110, 196, 66, 34, PINK, 6), rect(110, 196, 66, 10, WHITE, 4),
                 rect(141, 180, 4, 16, BLUE, 1), circle(143, 176, 4, ORANGE, stroke=None),
                 rect(132, 230, 22, 8, STEEL, 2))
    return group(
        sky("#FFC9A8", "#FFF1D6", height=80), sun(330, 30, 18, "#FFB347"),
        rect(-10, 0, 380, 370, "#F6D8B8", stroke=None),
        rect(-10, 0, 24, 370, "#E9C29A", stroke=None),
        rect(60, 12, 240, 56, DARK_WOOD, 10), rect(68, 20, 224, 40, "#B57F58", 6),
        _loaf(150, 40, "#F0B86A"), _croissant(210, 44), star(100, 40, 9, COIN, stroke=None),
        star(260, 40, 9, COIN, stroke=None),
        *stripes, *scallops,
        rect(24, 150, 190, 150, "#5B4636", 6), rect(32, 158, 174, 134, "#FDF1D8", 4),
        rect(32, 228, 174, 8, DARK_WOOD, stroke=None),
        rect(32, 284, 174, 8, DARK_WOOD, stroke=None),
        _loaf(66, 216), _loaf(66, 272, "#C77E3A"), _croissant(188, 222), cake,
        _croissant(120, 276), _croissant(170, 276),
        rect(32, 158, 40, 40, WHITE, stroke=None, opacity=0.35),
        rect(236, 146, 104, 160, "#4E8F86", 6), rect(248, 160, 80, 80, GLASS, 4),
        circle(320, 262, 6, GOLD), rect(268, 178, 40, 26, WHITE, 4),
        circle(288, 191, 6, RED, stroke=None),
        tenant(man("short", BROWN, "whites", WHITE, legs=SLATE, wears="toque"), "happy",
               holds="tray", right=(0.52, 0.7)).scale(0.6).move(288, 342),
        ground(300, "#D9C7A6"), rect(-10, 300, 380, 10, "#C4B08C", stroke=None),
        polygon([(30, 356), (56, 300), (100, 300), (126, 356)], "#4A4A55"),
        rect(50, 300, 56, 40, "#3B3F45", 2), _croissant(78, 322),
        ellipse(180, 344, 36, 14, "#C99A6B"),
        rect(150, 318, 8, 30, "#E6A857", 3).rotate(-14, (154, 330)),
        rect(172, 312, 8, 34, "#E6A857", 3),
        rect(192, 318, 8, 30, "#E6A857", 3).rotate(14, (196, 330)),
        ellipse(180, 344, 36, 14, "#C99A6B"))


def _umbrella(x, y, color):
    return group(line([(x, y), (x, y + 70)], INK, 4), arc(x + 7, y + 70, 7, 0, 180, INK, 4),
                 path(f"M{x - 62} {y} Q{x} {y - 70} {x + 62} {y} Q{x + 42} {y - 10} {x + 21} {y}"
                      f" Q{x} {y - 10} {x - 21} {y} Q{x - 42} {y - 10} {x - 62} {y} Z", color),
                 stroke(f"M{x} {y - 36} Q{x - 18} {y - 20} {x - 21} {y}", INK, 2),
                 stroke(f"M{x} {y - 36} Q{x + 18} {y - 20} {x + 21} {y}", INK, 2))


def rainy_stop(rng):
    return group(
        sky("#7E8FA6", "#C2CEDC"),
        *(group(ellipse(x, y, 50, 20, "#9AA8BA", stroke=None),
                ellipse(x - 22, y - 12, 26, 18, "#9AA8BA", stroke=None),
                ellipse(x + 16, y - 16, 30, 22, "#9AA8BA", stroke=None)) for x,
                y in ((170, 40), (310, 56))),
        skyline([(60, 150), (70, 190), (50, 120), (80, 210), (60, 160), (80, 140)], "#A4B1C2", 300,
                "#E7EDF4", rng),
        ground(296, "#8D96A3"), rect(-10, 296, 380, 12, "#B0B7C0", stroke=None),
        rect(120, 120, 230, 176, GLASS, 4, opacity=0.45), rect(116, 104, 244, 20, NAVY, 5),
        rect(124, 124, 8, 172, NAVY), rect(336, 124, 8, 172, NAVY),
        rect(220, 150, 100, 70, "#FFE9A8", 3), circle(270, 185, 20, RED),
        rect(256, 176, 28, 18, WHITE, 4),
        rect(150, 250, 180, 12, WOOD, 4), rect(160, 262, 8, 30, SLATE),
        rect(310, 262, 8, 30, SLATE),
        tenant("ana", "content", holds="phone", sit=True).scale(0.55).move(290, 262),
        rect(56, 80, 8, 220, STEEL, 2), circle(60, 70, 30, "#3F8F5B"),
        circle(60, 70, 22, WHITE, stroke=None),
        rect(46, 58, 28, 22, "#3F8F5B", 5, stroke=None), circle(52, 82, 4, "#3F8F5B", stroke=None),
        circle(68, 82, 4, "#3F8F5B", stroke=None),
        tenant("sam", "smile", right=(0.3, 1.3)).scale(0.6).move(170, 340),
        _umbrella(188, 194, RED),
        ellipse(70, 330, 44, 10, "#A9C8E2"), ellipse(70, 330, 26, 5, None, stroke=WHITE, width=2),
        ellipse(300, 344, 38, 8, "#A9C8E2"), ellipse(300, 344, 20, 4, None, stroke=WHITE, width=2),
        rain(rng, count=60))


def _sunflower(x, y, top):
    petals = [ellipse(x, top - 24, 9, 16, YELLOW).rotate(turn, (x, top))
              for turn in range(0, 360, 40)]
    return group(line([(x, y), (x, top)], "#4F9A45", 6),
                 ellipse(x - 18, (y + top) / 2, 18, 8, LEAF),
                 ellipse(x + 16, (y + top) / 2 + 30, 16, 7, LEAF), *petals,
                 circle(x, top, 14, "#8A5A3B"))


def _tomatoes(x, y, w):
    leaves = [circle(x + 18 + i * 30, y - 30 - (i % 2) * 10, 22, LEAF) for i in range(int(w // 30))]
    fruit = [circle(x + 10 + i * 30, y - 22 - (i % 2) * 14, 8, RED) for i in range(int(w // 30))]
    return group(*leaves, *fruit, rect(x, y - 6, w, 40, DARK_WOOD, 4),
                 rect(x, y - 6, w, 8, WOOD, 3))


def rooftop_garden(rng):
    return group(
        sky("#7FCBF0", "#E3F6FF"), sun(300, 56, 26), cloud(90, 44), cloud(200, 86, 0.7),
        skyline([(50, 70), (40, 110), (60, 56), (30, 150), (70, 90), (50, 120), (60, 80), (60, 60)],
                "#A8C3DC", 210, "#D7E7F4", rng),
        rect(40, 120, 24, 40, "#A8C3DC", stroke=None),
        rect(36, 112, 32, 10, "#A8C3DC", stroke=None),
        ground(230, "#E7B48E"), *(line([(x, 230), (x - 40 + x // 6, 370)], "#D49C74", 2)
                                  for x in range(20, 400, 44)),
        rect(-10, 200, 380, 30, BRICK, 2), rect(-10, 196, 380, 10, "#EFC1A5", 3),
        _sunflower(44, 250, 100), _sunflower(88, 256, 140),
        _tomatoes(14, 322, 150),
        tenant("zoe", "happy", holds="watering_can", hand="right", right=(0.58, 0.72),
               wears="sunhat").scale(0.62).move(226, 330),
        rect(282, 262, 60, 50, "#6FA7D8", 5), circle(312, 244, 28, LEAF),
        flowers([(300, 236), (324, 246), (312, 226)]),
        rect(292, 320, 40, 34, BRICK, 5), circle(312, 308, 18, "#5FAF4E"),
        stroke("M254 350 q10 -8 20 0 q10 -8 20 0", WATER, 3))


def _stall(x, y, w, stripe, goods):
    stripes = [rect(x + i * w / 6, y, w / 6, 34, stripe if i % 2 else WHITE) for i in range(6)]
    return group(rect(x + 6, y + 30, 8, 150, DARK_WOOD),
                 rect(x + w - 14, y + 30, 8, 150, DARK_WOOD),
                 *stripes, *(sector(x + (i + 0.5) * w / 6, y + 34, w / 12, 0, 180,
                                    stripe if i % 2 else WHITE) for i in range(6)), goods)


def _skewer(x, y):
    pieces = [circle(x, y - 14 - i * 10, 6, color)
              for i, color in enumerate((ORANGE, RED, "#9C5A3C"))]
    return group(line([(x, y), (x, y - 40)], PALE_WOOD, 3), *pieces)


def night_market(rng):
    steam = [stroke(f"M{x} 200 q-8 -12 0 -24 q8 -12 0 -24", WHITE, 3,
                    opacity=0.7) for x in (60, 84, 108)]
    return group(
        sky("#1F2A52", "#4A5A92"), stars([(40, 24, 4), (150, 14, 5), (250, 30, 4), (330, 16, 5)]),
        moon(300, 110, 18, sky="#2E3B6A"),
        skyline([(70, 120), (60, 170), (80, 140), (60, 190), (100, 130)], "#2E3B6A", 240,
                "#FFD36B", rng),
        lanterns(-10, 30, 370, 40, (RED, ORANGE, COIN), 7),
        _stall(10, 120, 160, RED, group(
            ellipse(84, 230, 60, 12, STEEL), rect(24, 230, 120, 16, "#5C6474", 3), *steam,
            *(circle(x, 222, 12, WHITE) for x in (60, 84, 108)))),
        _stall(190, 110, 160, TEAL, group(*(circle(212 + i * 24, 228, 11, color)
                                            for i, color in enumerate((ORANGE, RED, YELLOW, GREEN,
                                                                       ORANGE, PINK))))),
        tenant("leo", "talk", holds="spatula", hand="right",
               right=(0.5, 0.5)).scale(0.5).move(84, 300),
        rect(0, 240, 176, 70, "#B5523E", 4), rect(0, 240, 176, 10, "#D46A52", 3),
        rect(190, 240, 170, 70, "#3F7F77", 4), rect(190, 240, 170, 10, "#55A399", 3),
        ground(300, "#4A4260"),
        *(line([(x, 300), (x + (x - 180) // 3, 370)], "#5C5478", 2) for x in range(0, 380, 48)),
        tenant("ivy", "happy", holds="skewers").scale(0.6).move(270, 358),
        _skewer(40, 350), _skewer(56, 352),
        rect(120, 318, 76, 40, WOOD, 3), line([(120, 332), (196, 332)], DARK_WOOD, 2),
        *(group(circle(x, 310, 16, "#4F9A45"),
                stroke(f"M{x - 10} 302 q4 8 0 16 M{x + 4} 298 q4 10 0 22",
                                                      "#2F6E3A", 2)) for x in (138, 176)),
        group(sector(158, 296, 16, 180, 360, "#EF6F61"),
              line([(142, 296), (174, 296)], "#4F9A45", 4)))


def _cat(x, y):
    """A ginger cat sitting, seen from the front, its feet on y."""
    stripes = [stroke(f"M{x + dx} {y - 96} q6 10 0 20", "#C9742F", 4) for dx in (-16, 0, 16)]
    tail = (f"M{x + 40} {y - 8} Q{x + 96} {y - 6} {x + 84} {y - 60} "
            f"Q{x + 80} {y - 80} {x + 96} {y - 84}")
    return group(
        stroke(tail, INK, 18), stroke(tail, ORANGE, 12),
        path(f"M{x - 46} {y} C{x - 56} {y - 70} {x - 30} {y - 104} {x} {y - 104} "
             f"C{x + 30} {y - 104} {x + 56} {y - 70} {x + 46} {y} Z", ORANGE),
        ellipse(x, y - 40, 22, 34, "#FFE6C7", stroke=None), *stripes,
        ellipse(x - 20, y - 4, 14, 9, "#FFE6C7"), ellipse(x + 20, y - 4, 14, 9, "#FFE6C7"),
        polygon([(x - 52, y - 150), (x - 44, y - 196), (x - 14, y - 168)], ORANGE, 4),
        polygon([(x + 52, y - 150), (x + 44, y - 196), (x + 14, y - 168)], ORANGE, 4),
        polygon([(x - 44, y - 160), (x - 41, y - 184), (x - 24, y - 168)], PINK, 3, stroke=None),
        polygon([(x + 44, y - 160), (x + 41, y - 184), (x + 24, y - 168)], PINK, 3, stroke=None),
        ellipse(x, y - 140, 58, 50, ORANGE),
        stroke(f"M{x - 12} {y - 186} q6 10 0 18 M{x + 12} {y - 186} q-6 10 0 18", "#C9742F", 4),
        ellipse(x - 22, y - 146, 11, 13, "#9BD36B"), ellipse(x + 22, y - 146, 11, 13, "#9BD36B"),
        ellipse(x - 22, y - 146, 4, 10, INK, stroke=None),
        ellipse(x + 22, y - 146, 4, 10, INK, stroke=None),
        circle(x - 19, y - 151, 3, WHITE, stroke=None),
        circle(x + 25, y - 151, 3, WHITE, stroke=None),
        polygon([(x - 7, y - 128), (x + 7, y - 128), (x, y - 120)], PINK, 2),
        stroke(f"M{x} {y - 120} q-8 10 -16 4 M{x} {y - 120} q8 10 16 4", INK, 2.5),
        *(line([(x + side * 30, y - 124 + dy), (x + side * 76, y - 130 + dy * 2)], INK, 2)
          for side in (-1, 1) for dy in (0, 8)))


def stray_cat(rng):
    return group(
        sky("#F08E6E", "#FFD29A", height=90), moon(300, 40, 16, "#FFF1C9", sky="#F6A47C"),
        bricks(-10, 70, 380, 240, "#B9664F", "#9A5140"), rect(-10, 64, 380, 12, "#8A4A3A", 2),
        line([(-10, 30), (370, 54)], INK, 2), *(group(circle(bx, 34 + bx / 16, 6, INK, stroke=None),
                                                    polygon([(bx + 4, 30 + bx / 16),
                                                             (bx + 12, 28 + bx / 16),
                                                             (bx + 6, 36 + bx / 16)], INK,
                                                             stroke=None))
                                              for bx in (120, 150)),
        window(250, 100, 80, 70, "#FFE08A", "#E9DCC6"), rect(254, 176, 72, 20, BRICK, 3),
        *(circle(270 + i * 20, 172, 10, color) for i, color in enumerate((PINK, RED, YELLOW))),
        rect(40, 60, 14, 260, STEEL, 3), rect(34, 120, 26, 8, SLATE, 2),
        rect(34, 240, 26, 8, SLATE, 2),
        rect(76, 120, 70, 90, "#F4E3C0", 3), circle(111, 155, 20, "#62AEE8"),
        star(111, 155, 10, WHITE),
        ground(300, "#8F8A93"), *(ellipse(x, y, 20, 8, "#A29DA6", width=2)
                                  for y in (316, 344) for x in range(10 + (y % 3) * 10, 380, 46)),
        rect(6, 230, 70, 90, "#5F8C6A", 6), rect(0, 220, 82, 16, "#4B735A", 5),
        rect(30, 212, 22, 10, "#4B735A", 3),
        _cat(186, 320),
        ellipse(312, 330, 34, 10, WHITE), ellipse(312, 328, 26, 6, "#F4F0E6", stroke=None),
        polygon([(278, 292), (346, 300), (342, 326), (272, 318)], "#C99A6B", 3))


def _key(x, y):
    """A big door key lying across, its bow to the left."""
    return group(rect(x - 10, y - 7, 66, 14, GOLD, 4), rect(x + 30, y + 5, 10, 14, GOLD, 2),
                 rect(x + 44, y + 5, 10, 18, GOLD, 2), circle(x - 26, y, 24, GOLD),
                 circle(x - 26, y, 9, "#E3F3EE"), circle(x - 34, y - 10, 4, WHITE, stroke=None))


def key_handover(rng):
    stripes = [rect(x, -10, 14, 310, "#CFE8E0", stroke=None) for x in range(0, 380, 40)]
    return group(
        rect(-10, -10, 380, 310, "#E3F3EE", stroke=None), *stripes,
        rect(112, 40, 136, 264, "#F3E6CF", 4), rect(124, 52, 112, 252, "#D98B5F", 4),
        rect(138, 70, 84, 90, "#C87A50", 4), rect(138, 180, 84, 100, "#C87A50", 4),
        circle(224, 190, 7, GOLD), circle(180, 30, 16, "#FFF4C2"),
        ellipse(180, 115, 18, 12, WHITE), *(rect(170 + i * 8, 108, 6, 14, INK, 1, stroke=None)
                                            for i in range(0)),
        rect(30, 40, 50, 40, "#FFF4C2", 6), rect(50, 80, 10, 30, DARK_WOOD),
        rect(14, 150, 70, 10, DARK_WOOD, 3), circle(30, 164, 5, GOLD), circle(70, 164, 5, GOLD),
        ellipse(30, 168, 20, 6, "#6FA7D8"),
        path("M18 168 Q18 146 30 146 Q42 146 42 168 Z", "#6FA7D8"),
        rect(64, 166, 12, 60, RED, 3), rect(64, 190, 12, 8, WHITE, stroke=None),
        rect(290, 60, 56, 70, WOOD, 3), rect(298, 68, 40, 54, "#B5DB8C", 2),
        circle(318, 90, 10, COIN, stroke=None),
        rect(-10, 300, 380, 70, "#C99A6B", stroke=None), line([(-10, 300), (370, 300)], INK, 3),
        *(line([(x, 300), (x, 370)], "#B08458", 2) for x in range(30, 380, 60)),
        rect(120, 310, 120, 30, "#86CB62", 8), rect(132, 318, 96, 14, "#A7DB8A", 5, stroke=None),
        tenant(man("short", BROWN, "cardigan", "#C8B79A", shoes=DARK_WOOD, wears="glasses"),
               "happy",
               right=(0.75, 1.15)).scale(0.62).move(70, 350),
        tenant("tom", "wow", holds="suitcase", hand="right",
               left=(-0.75, 1.15)).scale(0.62).move(290, 350),
        _key(180, 262), shine(140, 236, 12, COIN), shine(222, 228, 10, COIN),
        shine(196, 290, 8, WHITE),
        rect(320, 240, 36, 40, BRICK, 5), circle(338, 226, 22, LEAF))


def _cottage(x, y, w, h, color, lit, rng):
    roof = polygon([(x - 12, y - h), (x + w / 2, y - h - 50), (x + w + 12, y - h)], "#7C5A6E", 3)
    cap = path(f"M{x - 14} {y - h + 2} L{x + w / 2} {y - h - 54} L{x + w + 14} {y - h + 2} "
               f"Q{x + w / 2 + 20} {y - h - 20} {x + w / 2} {y - h - 34} "
               f"Q{x + w / 2 - 20} {y - h - 18} {x - 14} {y - h + 2} Z",
               WHITE)
    return group(rect(x + w - 30, y - h - 44, 16, 30, "#7C5A6E", 2),
                 rect(x + w - 32, y - h - 50, 20, 8, WHITE, 3),
                 rect(x, y - h, w, h, color, 3), roof, cap,
                 window(x + 12, y - h + 20, 28, 30, lit, "#F1E6D6", sill=False),
                 window(x + w - 40, y - h + 20, 28, 30, lit if rng.random() < 0.7 else "#A9B6D8",
                        "#F1E6D6", sill=False))


def snowy_street(rng):
    return group(
        sky("#243262", "#6A7BB4"), moon(60, 50, 22, sky="#2A386A"),
        stars([(140, 30, 4), (220, 20, 5), (320, 44, 4), (260, 70, 3)]),
        _cottage(16, 230, 96, 90, "#C98F7A", "#FFD36B", rng),
        _cottage(136, 220, 100, 110, "#8FAFCB", "#FFE08A", rng),
        _cottage(262, 236, 90, 84, "#D9B36F", "#FFD36B", rng),
        stroke("M244 118 q-10 -16 0 -28 q10 -14 0 -28", "#C8D2EA", 4, opacity=0.7),
        ground(232, "#F4F7FF", "#C8D2EA"), ellipse(200, 300, 220, 30, "#E2E9F8", stroke=None),
        *(ellipse(120 + i * 26, 300 + (i % 2) * 14, 6, 4, "#C8D2EA",
                  stroke=None) for i in range(6)),
        lamp_post(312, 352, 170, "#FFE08A"),
        group(circle(54, 318, 30, WHITE), circle(54, 270, 22, WHITE),
              circle(47, 266, 3, INK, stroke=None),
              circle(61, 266, 3, INK, stroke=None),
              polygon([(54, 272), (74, 276), (54, 280)], ORANGE, stroke=None),
              rect(36, 240, 36, 10, RED, 3), rect(42, 222, 24, 22, RED, 3),
              line([(28, 306), (6, 290)], DARK_WOOD, 3),
              line([(80, 306), (100, 288)], DARK_WOOD, 3)),
        tenant(woman("long", CHESTNUT, "coat", RED, legs=NAVY, shoes=INK, wears="beanie scarf",
                     trim=WHITE), "content").scale(0.6).move(190, 350),
        snow(rng, count=60))


SCENES = {"MovingDay": moving_day, "CornerBakery": corner_bakery, "RainyStop": rainy_stop,
          "RooftopGarden": rooftop_garden, "NightMarket": night_market, "StrayCat": stray_cat,
          "KeyHandover": key_handover, "SnowyStreet": snowy_street}
