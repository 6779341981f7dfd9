"""The year's cards: the seasons of the city."""

from cards.kit import (SIDE, cloud, flowers, ground, moon, sky, skyline, snow, stars, sun, tenant,
                       tree, window)
from drawing import circle, ellipse, group, line, path, polygon, rect, sector, star, stroke
from drawing.palette import (BLUE, COIN, DARK_WOOD, GOLD, GREEN, INK, NAVY, ORANGE, PINK, RED,
                             STONE, TEAL, WHITE, WOOD, YELLOW)
from people.look import BLONDE, BROWN, CHESTNUT, GINGER, man, woman

# The bay's own colours.
SEA, DEEP_SEA, SAND, WET_SAND, FOAM = "#3FA7C9", "#2B86B0", "#F2DDB0", "#E2C48D", "#F4FBFF"


def _petal(x, y, turn, color=PINK):
    return ellipse(0, 0, 6, 4, color, width=1.5).rotate(turn).move(x, y)


_BOUGHS = "M340 370 C330 250 336 170 320 100 M330 200 Q270 160 230 90 M326 140 Q360 110 372 60"


def spring_blossom(rng):
    blossoms = [circle(x, y, r, color) for x, y, r, color in (
        (20, 30, 50, "#F8A9BE"), (90, 10, 46, "#FBC4D2"), (160, 40, 40, "#F8A9BE"),
        (230, 14, 44, "#FBC4D2"),
        (300, 40, 50, "#F8A9BE"), (350, 100, 40, "#FBC4D2"), (50, 100, 36, "#FBC4D2"),
        (260, 96, 30, "#F8A9BE"))]
    return group(
        sky("#9ED8F5", "#E9F8FF"), cloud(190, 130, 0.8),
        *(group(ellipse(x - 8, y, 8, 11, color, width=2).rotate(-30, (x - 8, y)),
                ellipse(x + 8, y, 8, 11, color, width=2).rotate(30, (x + 8, y)),
                line([(x, y - 8), (x, y + 8)], INK, 3)) for x, y,
                color in ((70, 200, YELLOW), (150, 176, "#B192DD"))),
        path("M-10 250 Q120 226 240 244 T370 236 V370 H-10 Z", "#B5DB8C"),
        rect(110, 270, 10, 40, DARK_WOOD), rect(20, 270, 10, 40, DARK_WOOD),
        rect(6, 256, 128, 12, WOOD, 3), rect(6, 238, 128, 10, WOOD, 3),
        stroke(_BOUGHS, DARK_WOOD, 22), stroke(_BOUGHS, "#A8785A", 14),
        stroke("M-10 60 Q80 90 150 40 M60 76 Q80 120 40 150", DARK_WOOD, 12),
        *blossoms, *(circle(rng.randrange(SIDE), rng.randrange(150), 4, WHITE,
                            stroke=None) for _ in range(20)),
        ellipse(200, 330, 80, 18, "#8FD8F2"),
        ellipse(186, 326, 30, 5, WHITE, stroke=None, opacity=0.6),
        tenant(woman("bob", BROWN, "blouse", "#FFF3DC", legs=BLUE, shoes=PINK, wears="flower"),
               "happy",
               holds="camera").scale(0.6).move(250, 350),
        flowers([(30, 330), (60, 346), (110, 320), (330, 330)]),
        *(_petal(rng.randrange(SIDE), rng.randrange(120, SIDE),
                 rng.randrange(180)) for _ in range(18)))


def _jet(x0, y0, x1, y1, height):
    return group(stroke(f"M{x0} {y0} Q{(x0 + x1) / 2} {y0 - height} {x1} {y1}", "#5FBFE6", 12),
                 stroke(f"M{x0} {y0} Q{(x0 + x1) / 2} {y0 - height} {x1} {y1}", FOAM, 5))


def summer_fountain(rng):
    return group(
        sky("#59C2F0", "#D2F1FF"), sun(60, 56, 32), cloud(240, 40, 0.9),
        tree(320, 220, "#6FB85A", size=0.9), tree(40, 230, "#7CC264", size=0.8),
        ground(220, "#F0E2C2"),
        *(line([(x, 220), (x + (x - 180) // 2, 370)], "#DCCBA6", 2) for x in range(-40, 420, 40)),
        line([(-10, 280), (370, 280)], "#DCCBA6", 2),
        ellipse(180, 272, 150, 40, STONE), ellipse(180, 268, 134, 30, SEA),
        ellipse(180, 262, 120, 22, "#7FD0EE", stroke=None),
        rect(164, 150, 32, 118, STONE, 4), ellipse(180, 150, 52, 14, STONE),
        ellipse(180, 146, 42, 9, "#7FD0EE"),
        _jet(180, 140, 80, 262, 110), _jet(180, 140, 280, 262, 110), _jet(180, 140, 130, 262, 150),
        _jet(180, 140, 230, 262, 150), line([(180, 140), (180, 40)], "#5FBFE6", 12),
        line([(180, 140), (180, 40)], FOAM, 5),
        *(circle(180 + dx, 40 + dy, 5, "#9EDCF5", stroke=None) for dx,
          dy in ((-14, -4), (12, -8), (0, -14), (-22, 10), (20, 8))),
        tenant(woman("bunches", BLONDE, "swimsuit", RED, legs=None, shoes=YELLOW), "happy",
               left=(-0.7, 1.3), right=(0.7, 1.3)).scale(0.54).move(86, 350),
        tenant("sam", "talk", holds="juice", hand="right",
               wears="sunhat").scale(0.54).move(290, 352),
        *(circle(rng.randrange(60, 300), rng.randrange(230, 300), 4, FOAM,
                 stroke=None) for _ in range(10)))


def _leaf(x, y, turn, color):
    return path("M0 -12 Q10 -4 0 12 Q-10 -4 0 -12 Z", color, width=2).rotate(turn).move(x, y)


def autumn_leaves(rng):
    crowns = ("#F7A04B", "#EF6F61", "#FFC93C")
    colors = ("#F7A04B", "#EF6F61", "#FFC93C", "#C9742F")
    return group(
        sky("#F59E7A", "#FFE1AE"), sun(300, 110, 30, "#FF8A4C"),
        path("M-10 220 Q100 200 200 214 T370 206 V370 H-10 Z", "#D9B36F"),
        tree(70, 240, crowns[0], size=1.2), tree(300, 230, crowns[1], size=1.0),
        tree(190, 210, crowns[2], size=0.8),
        path("M140 370 Q170 300 200 240 L230 240 Q230 300 290 370 Z", "#EBD8B4"),
        ellipse(60, 330, 60, 24, "#E88A3E"),
        *(_leaf(60 + dx, 314 + dy, dx * 7, colors[i % 4])
          for i, (dx, dy) in enumerate(((-30, 6), (-10, -6), (14, 0), (34, 10), (0, 10)))),
        rect(300, 250, 60, 10, WOOD, 3), rect(300, 268, 60, 10, WOOD, 3),
        rect(306, 278, 8, 24, DARK_WOOD),
        rect(346, 278, 8, 24, DARK_WOOD),
        tenant(man("short", GINGER, "cardigan", "#C9742F", legs=NAVY, wears="scarf"), "content",
               holds="broom", hand="right", right=(0.5, 1.0)).scale(0.6).move(210, 350),
        *(_leaf(rng.randrange(SIDE), rng.randrange(20, 300), rng.randrange(360),
                rng.choice(colors)) for _ in range(22)))


def _pine(x, y, size):
    tiers = [polygon([(x - 70 * size + i * 14 * size, y - i * 50 * size),
                      (x + 70 * size - i * 14 * size, y - i * 50 * size),
                      (x, y - (i + 1.6) * 50 * size)], "#3F8F5B", 4) for i in range(3)]
    return group(rect(x - 10 * size, y, 20 * size, 30 * size, DARK_WOOD), *tiers)


def winter_lights(rng):
    bulbs = (RED, YELLOW, TEAL, PINK, ORANGE)
    return group(
        sky("#1E2A58", "#4A5C9A"),
        rect(-10, 60, 110, 260, "#6E5C7E", 3), rect(270, 40, 100, 280, "#5E6E94", 3),
        *(window(14 + c * 46, 80 + r * 70, 26, 34, "#FFD36B" if (r + c) % 2 else "#7F8CC0",
                 "#E9E2F0", sill=False)
          for r in range(3) for c in range(2)),
        *(window(290 + c * 44, 60 + r * 70, 26, 34, "#FFD36B" if (r + c) % 3 else "#7F8CC0",
                 "#E9E2F0", sill=False)
          for r in range(3) for c in range(2)),
        *(group(line([(x0, y0), (180, y0 + 40), (x1, y1)], INK, 2, r=160),
                *(circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 40 * (1 - (2 * t - 1) ** 2) + 4,
                         6,
                         bulbs[i % 5], width=1.5) for i,
                         t in enumerate(k / 11 for k in range(1, 11))))
          for x0, y0, x1, y1 in ((-10, 20, 370, 20), (-10, 100, 370, 90))),
        ground(300, "#F4F7FF", "#C8D2EA"),
        _pine(180, 290, 1.05),
        *(circle(180 + dx, 290 - dy, 7, bulbs[i % 5], width=1.5)
          for i, (dx, dy) in enumerate(((-50, 20), (30, 30), (-20, 60), (40, 80), (-30, 110),
                                        (10, 130), (20, 170), (-10, 90)))),
        star(180, 124, 22, COIN),
        rect(120, 320, 36, 30, RED, 3), rect(134, 320, 8, 30, WHITE, stroke=None),
        rect(204, 316, 44, 34, GREEN, 3), rect(222, 316, 8, 34, YELLOW, stroke=None),
        tenant(woman("long", CHESTNUT, "coat", "#86CB62", legs=NAVY, shoes=RED,
                     wears="festive_hat scarf"), "happy",
               hand="right", holds="cup").scale(0.56).move(60, 352),
        tenant(man("curly", BROWN, "jacket", RED, skin="#C48A5F", wears="beanie scarf"),
               "wow").scale(0.56).move(312, 352),
        snow(rng, count=40))


def _burst(x, y, radius, color, rays=12):
    return group(circle(x, y, radius * 1.1, color, stroke=None, opacity=0.16),
                 *(line([(0, -radius * 0.35), (0, -radius)], color,
                        5).rotate(360 * i / rays).move(x, y)
                   for i in range(rays)),
                 *(circle(0, -radius - 8, 4, WHITE,
                          stroke=None).rotate(360 * i / rays + 15).move(x, y)
                   for i in range(rays)), circle(x, y, 6, WHITE, stroke=None))


def fireworks(rng):
    return group(
        sky("#141C40", "#3C3F7A"),
        stars([(rng.randrange(SIDE), rng.randrange(220), 3) for _ in range(14)]),
        _burst(80, 76, 56, "#FF7B7B"), _burst(250, 60, 48, COIN), _burst(180, 160, 40, "#7FE0D0"),
        _burst(320, 170, 30, "#D6A8FF"), _burst(40, 190, 26, "#9FE08A"),
        stroke("M150 320 Q160 260 180 200", "#FFE9A8", 3, opacity=0.7),
        skyline([(50, 90), (40, 120), (60, 70), (30, 140), (50, 100), (70, 80), (60, 110),
                 (50, 90)],
                "#252A52", 300, "#FFD36B", rng),
        polygon([(220, 230), (250, 200), (280, 230)], "#252A52", stroke=None),
        rect(-10, 280, 380, 90, "#3A3566", stroke=None), line([(-10, 280), (370, 280)], INK, 3),
        tenant("mia", "wow").scale(0.56).move(70, 370),
        tenant("kai", "happy", left=(-0.7, 1.4)).scale(0.56).move(180, 370),
        tenant("ivy", "wow", holds="camera").scale(0.56).move(296, 370))


def _parasol(x, y, height):
    top = y - height
    panels = [path(f"M{x} {top} L{x - 90 + i * 36} {top + 46} "
                   f"Q{x - 72 + i * 36} {top + 36} {x - 54 + i * 36} {top + 46} Z",
                   RED if i % 2 else WHITE) for i in range(5)]
    return group(line([(x, y), (x + 6, top)], INK, 5), *panels, circle(x, top - 4, 5, RED))


def beach_day(rng):
    waves = [stroke(f"M{x} {y} q10 -8 20 0 q10 -8 20 0", FOAM, 3) for x,
             y in ((40, 170), (210, 190), (120, 214), (290, 224))]
    return group(
        sky("#62C4EE", "#DFF5FF"), sun(300, 50, 30), cloud(90, 50), cloud(200, 80, 0.6),
        stroke("M120 110 q6 -6 12 0 q6 -6 12 0 M160 96 q5 -5 10 0 q5 -5 10 0", INK, 2),
        path("M-10 150 Q40 120 100 150 Z", "#7FB9A0"), rect(40, 110, 14, 40, WHITE, 2),
        rect(38, 102, 18, 10, RED, 2),
        rect(-10, 146, 380, 110, SEA, stroke=None), rect(-10, 146, 380, 24, DEEP_SEA, stroke=None),
        line([(-10, 146), (370, 146)], INK, 3), *waves,
        group(polygon([(262, 176), (308, 176), (300, 188), (270, 188)], WHITE, 3),
              line([(284, 176), (284, 116)], INK, 3),
              polygon([(286, 118), (286, 172), (318, 172)], "#FFE08A", 3),
              polygon([(282, 124), (282, 172), (256, 172)], WHITE, 3)),
        path("M-10 250 Q90 236 180 246 T370 240 V370 H-10 Z", SAND),
        path("M-10 250 Q90 236 180 246 T370 240 V262 Q270 252 180 262 T-10 266 Z", WET_SAND,
             stroke=None),
        stroke("M-10 250 Q90 236 180 246 T370 240", FOAM, 6),
        _parasol(110, 330, 140),
        rect(40, 300, 110, 40, "#63C5B5", 4),
        *(rect(40 + i * 22, 300, 11, 40, "#A9E0CF", stroke=None) for i in range(5)),
        tenant("leo", "happy", bathing=True, wears="shades",
               left=(-0.7, 1.4)).scale(0.58).move(230, 350),
        group(rect(288, 300, 56, 40, "#E9C98F", 3), rect(300, 280, 32, 22, "#E9C98F", 3),
              *(rect(288 + i * 14, 292, 10, 10, "#E9C98F", 1) for i in range(4)),
              line([(316, 280), (316, 260)], INK, 2),
              polygon([(316, 260), (332, 266), (316, 272)], RED, 2)),
        group(circle(186, 354, 16, WHITE), sector(186, 354, 16, 200, 280, RED, stroke=None),
              sector(186, 354, 16, 20, 100, BLUE, stroke=None), circle(186, 354, 16, None)),
        star(30, 352, 10, ORANGE, r=2))


def _kite(x, y, size, color, tail):
    body = [polygon([(x, y - 40 * size), (x + 30 * size, y), (x, y + 50 * size),
                     (x - 30 * size, y)], color, 3),
            line([(x, y - 40 * size), (x, y + 50 * size)], INK, 2),
            line([(x - 30 * size, y), (x + 30 * size, y)], INK, 2)]
    bows = [polygon([(bx - 7, by - 5), (bx + 7, by + 5), (bx + 7, by - 5), (bx - 7, by + 5)], c, 2)
            for (bx, by), c in zip(tail, (YELLOW, BLUE, RED))]
    (bend_x, bend_y), (end_x, end_y) = tail[0], tail[-1]
    string = stroke(f"M{x} {y + 50 * size} Q{bend_x} {bend_y} {end_x} {end_y}", INK, 2)
    return group(string, *body, *bows)


def kite_hill(rng):
    return group(
        sky("#6CC6F2", "#E6F7FF"), cloud(70, 150, 1.1), cloud(300, 200, 0.8), sun(320, 44, 24),
        _kite(80, 60, 1.0, RED, [(70, 130), (90, 150), (74, 170)]),
        _kite(200, 40, 0.8, "#B192DD", [(212, 100), (200, 118), (214, 134)]),
        _kite(290, 120, 0.7, TEAL, [(300, 176), (290, 190), (304, 204)]),
        path("M-10 370 L-10 300 Q140 170 370 230 V370 Z", "#86CB62"),
        path("M-10 370 L-10 330 Q180 240 370 290 V370 Z", "#6FB85A"),
        tree(300, 236, "#4F9A45", size=0.6),
        flowers([(40, 350), (90, 320), (180, 300), (250, 340), (330, 320), (140, 350)]),
        line([(80, 110), (150, 262)], INK, 1.5), line([(200, 80), (160, 262)], INK, 1.5),
        tenant("zoe", "happy", left=(-0.3, 1.5), right=(0.3, 1.5)).scale(0.54).move(150, 340),
        tenant("tom", "talk", hand="right", right=(0.6, 1.4),
               holds="bottle").scale(0.5).move(240, 322))


def _telescope(x, y):
    return group(line([(x, y), (x - 24, y + 60)], INK, 4), line([(x, y), (x + 24, y + 60)], INK, 4),
                 line([(x, y), (x, y + 60)], INK, 4),
                 rect(-40, -9, 80, 18, NAVY, 5).rotate(-30).move(x + 4, y - 12),
                 rect(-10, -12, 16, 24, GOLD, 3).rotate(-30).move(x + 40, y - 32))


def starry_roof(rng):
    milky = [circle(x, 150 - x * 0.35 + rng.randrange(-26, 26), rng.choice((2, 2, 3)), WHITE,
                    stroke=None, opacity=0.8)
             for x in range(0, 380, 6)]
    return group(
        sky("#0F163A", "#33407A"),
        path("M-10 170 Q180 60 370 30 L370 80 Q180 110 -10 220 Z", "#4A5796", stroke=None,
             opacity=0.45),
        *milky, moon(300, 230, 22, sky="#2E3A72"),
        stars([(40, 40, 7), (90, 70, 5), (140, 36, 6), (300, 120, 5), (230, 180, 6)], "#FFF4C2"),
        line([(40, 40), (90, 70), (140, 36)], "#FFF4C2", 1.5, opacity=0.7),
        line([(300, 120), (230, 180)], "#FFF4C2", 1.5, opacity=0.7),
        stroke("M250 40 L196 70", WHITE, 3), star(252, 38, 6, WHITE, stroke=None),
        skyline([(70, 40), (50, 70), (80, 30), (60, 60), (60, 40), (60, 50)], "#232B5A", 262,
                "#FFD36B", rng),
        rect(30, 176, 40, 50, "#3A3F6A", 3),
        polygon([(26, 178), (50, 160), (74, 178)], "#3A3F6A", 3),
        rect(36, 226, 6, 36, "#3A3F6A"), rect(58, 226, 6, 36, "#3A3F6A"),
        rect(-10, 262, 380, 110, "#6E5C7E", stroke=None), line([(-10, 262), (370, 262)], INK, 3),
        rect(-10, 256, 380, 10, "#8F7EA2", 3),
        *(line([(x, 266), (x - 20, 370)], "#5F4F70", 2) for x in range(30, 400, 50)),
        rect(40, 300, 120, 44, "#E0736A", 6), rect(40, 300, 120, 12, "#F3A29A", 5),
        tenant("ana", "content", sit=True, left=(-0.5, 1.0)).scale(0.5).move(90, 314),
        tenant("sam", "wow", sit=True, right=(0.6, 1.4)).scale(0.5).move(190, 316),
        _telescope(270, 276),
        rect(300, 320, 40, 32, "#FFF3DC", 5), stroke("M340 328 q10 0 8 10 q-2 6 -8 6", INK, 3))


SCENES = {"SpringBlossom": spring_blossom, "SummerFountain": summer_fountain,
          "AutumnLeaves": autumn_leaves, "WinterLights": winter_lights, "Fireworks": fireworks,
          "BeachDay": beach_day, "KiteHill": kite_hill, "StarryRoof": starry_roof}
