"""The neighbours' cards: the tenants at home and out."""

from cards.kit import (bicycle, box, bunting, cloud, confetti, flowers, ground, lamp_post, moon,
                       shine, sky,
                       skyline, stars, sun, tenant, tree, window)
from drawing import arc, circle, ellipse, group, line, path, polygon, rect, sector, star, stroke
from drawing.palette import (BLUE, BRICK, COIN, DARK_WOOD, GLASS, GOLD, GREEN, INK, LEAF, NAVY,
                             ORANGE, PINK, PURPLE, RED, SLATE, STEEL, TEAL, WHITE, WOOD, YELLOW)
from people.look import BLACK, BLONDE, SILVER, man, woman


def _teapot(x, y):
    return group(stroke(f"M{x + 22} {y - 20} q22 -4 18 -22", INK, 7),
                 stroke(f"M{x + 22} {y - 20} q22 -4 18 -22", WHITE, 3),
                 arc(x - 24, y - 20, 12, 90, 270, INK, 5),
                 path(f"M{x - 24} {y} C{x - 34} {y - 40} {x + 34} {y - 40} {x + 24} {y} Z", TEAL),
                 rect(x - 8, y - 38, 16, 8, TEAL, 3), circle(x, y - 42, 4, TEAL))


def balcony_tea(rng):
    rails = [rect(x, 196, 8, 84, WHITE, 2) for x in range(14, 360, 32)]
    stools = [group(rect(x - 30, 300, 60, 12, DARK_WOOD, 4), rect(x - 24, 312, 8, 44, DARK_WOOD),
                    rect(x + 16, 312, 8, 44, DARK_WOOD)) for x in (70, 290)]
    return group(
        sky("#F3886A", "#FFD9A0"), sun(270, 116, 34, "#FFB04A"),
        skyline([(60, 60), (40, 90), (70, 50), (50, 110), (60, 70), (80, 56)], "#C46D6A", 200,
                "#FFD36B", rng),
        skyline([(90, 26), (80, 40), (100, 20), (110, 34)], "#A9565F", 206),
        rect(-10, -10, 380, 34, "#4E8F86", stroke=None),
        *(sector(20 + i * 40, 24, 20, 0, 180, "#4E8F86" if i % 2 else WHITE) for i in range(10)),
        line([(60, 24), (60, 60)], INK, 2), rect(44, 60, 32, 24, BRICK, 4),
        *(stroke(f"M{50 + i * 10} 80 q-6 30 {-4 + i * 4} 50", "#4F9A45", 4) for i in range(3)),
        ellipse(60, 66, 24, 12, LEAF),
        rect(-10, 188, 380, 12, WHITE, 4), *rails, rect(-10, 270, 380, 12, WHITE, 4),
        rect(-10, 282, 380, 90, "#D8C6B0", stroke=None), line([(-10, 282), (370, 282)], INK, 3),
        *(line([(x, 282), (x + (x - 180) // 4, 370)], "#C4B098", 2) for x in range(0, 380, 45)),
        *stools,
        tenant("ana", "content", holds="cup", hand="right", right=(0.5, 1.0),
               sit=True).scale(0.56).move(70, 304),
        tenant("kai", "happy", holds="cup", left=(-0.5, 1.0), sit=True).scale(0.56).move(290, 304),
        rect(124, 270, 112, 14, WOOD, 5), rect(174, 284, 12, 70, DARK_WOOD, 2),
        rect(146, 350, 68, 8, DARK_WOOD, 3),
        _teapot(166, 270), rect(204, 252, 18, 18, WHITE, 4), rect(134, 256, 16, 14, WHITE, 4),
        stroke("M158 222 q-6 -10 0 -20 M174 218 q6 -10 0 -20", WHITE, 3, opacity=0.8),
        flowers([(20, 340), (340, 344)]))


def _cake(x, y):
    candles = [group(rect(x + dx - 3, y - 104, 6, 22, (BLUE, PINK, YELLOW)[i], 1),
                     path(f"M{x + dx} {y - 120} q6 8 0 14 q-6 -6 0 -14 Z", ORANGE, width=1.5))
               for i, dx in enumerate((-24, 0, 24))]
    return group(rect(x - 70, y - 8, 140, 10, STEEL, 4), rect(x - 56, y - 56, 112, 48, PINK, 8),
                 path(f"M{x - 56} {y - 44} q14 14 28 0 q14 14 28 0 q14 14 28 0 q14 14 28 0 "
                      f"V{y - 56} H{x - 56} Z",
                      WHITE, width=2),
                 rect(x - 40, y - 84, 80, 30, "#FFE6A8", 8), *(circle(x + dx, y - 84, 5, RED)
                                                                for dx in (-30, -10, 10, 30)),
                 *candles)


def _present(x, y, w, h, color, ribbon):
    return group(rect(x, y - h, w, h, color, 3),
                 rect(x + w / 2 - 5, y - h, 10, h, ribbon, stroke=None),
                 rect(x - 4, y - h - 8, w + 8, 12, color, 3),
                 ellipse(x + w / 2 - 10, y - h - 14, 10, 7, ribbon),
                 ellipse(x + w / 2 + 10, y - h - 14, 10, 7, ribbon))


def _balloon(x, y, color, tail):
    return group(stroke(f"M{x} {y + 30} q-10 40 {tail} 90", INK, 2),
                 ellipse(x, y, 24, 30, color),
                 polygon([(x - 5, y + 34), (x + 5, y + 34), (x, y + 28)], color, 2),
                 ellipse(x - 9, y - 12, 5, 9, WHITE, stroke=None, opacity=0.6))


def birthday_party(rng):
    return group(
        rect(-10, -10, 380, 300, "#FFE1E6", stroke=None),
        *(rect(x, -10, 20, 300, "#FFD1DA", stroke=None) for x in range(10, 380, 48)),
        bunting(-10, 20, 370, 20, (RED, YELLOW, BLUE, GREEN, PURPLE), 34, 11),
        _balloon(40, 100, RED, 10), _balloon(84, 80, YELLOW, -6), _balloon(316, 90, PURPLE, -8),
        _balloon(276, 116, TEAL, 8),
        window(140, 70, 80, 70, "#2D3A66", "#FFF3DC"), star(160, 88, 5, WHITE, stroke=None),
        circle(200, 110, 8, "#FFF4C2", stroke=None),
        tenant("zoe", "happy", wears="festive_hat").scale(0.55).move(60, 322),
        tenant("leo", "talk", wears="festive_hat", holds="juice",
               hand="right").scale(0.55).move(306, 322),
        rect(-10, 290, 380, 80, "#C99A6B", stroke=None), line([(-10, 290), (370, 290)], INK, 3),
        rect(96, 250, 168, 80, WHITE, 6),
        path("M96 262 q21 16 42 0 q21 16 42 0 q21 16 42 0 q21 16 42 0 V250 H96 Z",
                                               "#F8A9BE", width=2),
        *(circle(x, y, 6, (YELLOW, BLUE, GREEN)[(x + y) % 3], stroke=None)
          for x in range(118, 250, 28) for y in (290, 314)),
        rect(110, 330, 10, 30, DARK_WOOD), rect(240, 330, 10, 30, DARK_WOOD),
        _cake(180, 252),
        _present(10, 356, 44, 34, BLUE, YELLOW), _present(300, 356, 50, 40, GREEN, RED),
        confetti(rng, 40))


def late_shift(rng):
    return group(
        sky("#1E2850", "#3D4C84"), moon(76, 60, 28, sky="#222D58"),
        stars([(150, 30, 5), (200, 70, 3), (250, 24, 4), (30, 130, 3), (170, 120, 3)]),
        ellipse(180, 90, 50, 8, "#4D5C94", stroke=None),
        ellipse(150, 100, 30, 6, "#4D5C94", stroke=None),
        rect(230, -10, 140, 310, "#7D7296", 3),
        *(window(250 + c * 60, 20 + r * 90, 36, 44,
                 "#FFD36B" if (r, c) in ((0, 1), (1, 0)) else "#5B6A9E",
                 "#ECE4F4", sill=False) for r in range(2) for c in range(2)),
        rect(236, 200, 120, 16, "#5E5478", 3), rect(252, 216, 88, 90, "#FFD36B", 3),
        rect(262, 226, 68, 80, "#FFE9A8", 2, stroke=None), circle(322, 262, 5, GOLD),
        skyline([(60, 90), (70, 130), (60, 70), (50, 110)], "#2E3A68", 300, "#FFD36B", rng),
        lamp_post(40, 330, 170, "#FFE08A"),
        ground(300, "#5D5A75"), bicycle(16, 352, TEAL), rect(230, 300, 140, 14, "#8A86A0", 2),
        rect(222, 314, 160, 14, "#8A86A0", 2),
        tenant(man("short", BLACK, "jacket", NAVY, legs=SLATE, wears="cap", trim=ORANGE), "sleep",
               holds="bag", hand="right").scale(0.6).move(170, 350),
        group(ellipse(312, 290, 20, 12, INK), circle(296, 282, 10, INK),
              polygon([(290, 276), (292, 266), (298, 274)], INK),
              polygon([(300, 274), (304, 266), (306, 276)], INK),
              circle(294, 282, 2, YELLOW, stroke=None),
              circle(300, 282, 2, YELLOW, stroke=None)).move(0, 8),
        stroke("M108 200 q10 -14 22 -6", "#C6D0EE", 2), star(132, 196, 6, "#FFF4C2", stroke=None))


def _garment(x, y, kind, color):
    if kind == "shirt":
        return group(polygon([(x - 24, y), (x + 24, y), (x + 34, y + 14), (x + 22, y + 20),
                              (x + 20, y + 60),
                              (x - 20, y + 60), (x - 22, y + 20), (x - 34, y + 14)], color, 3),
                     rect(x - 5, y - 4, 10, 8, WOOD, 2))
    if kind == "sheet":
        return group(path(f"M{x - 34} {y} H{x + 34} V{y + 74} Q{x} {y + 84} {x - 34} {y + 74} Z",
                          color),
                     *(circle(x + dx, y + dy, 5, WHITE, stroke=None) for dx,
                       dy in ((-16, 20), (10, 40), (-6, 58), (18, 16))),
                     rect(x - 30, y - 4, 8, 8, WOOD, 2), rect(x + 22, y - 4, 8, 8, WOOD, 2))
    if kind == "sock":
        return group(path(f"M{x - 7} {y} H{x + 7} V{y + 26} Q{x + 22} {y + 30} {x + 16} {y + 38} "
                          f"H{x - 7} Z", color),
                     rect(x - 7, y, 14, 6, WHITE, 1), rect(x - 3, y - 4, 6, 8, WOOD, 1))
    return group(path(f"M{x - 22} {y} H{x + 22} L{x + 26} {y + 46} H{x + 4} L{x} {y + 20} "
                      f"L{x - 4} {y + 46} H{x - 26} Z", color), rect(x - 4, y - 4, 8, 8, WOOD, 2))


def laundry_line(rng):
    first = [("shirt", 40, RED), ("sock", 92, YELLOW), ("sheet", 150, "#8FD3F4"),
             ("trousers", 226, NAVY),
             ("shirt", 290, GREEN), ("sock", 336, PINK)]
    second = [("sheet", 40, WHITE), ("shirt", 118, PURPLE), ("sock", 168, BLUE),
              ("shirt", 222, ORANGE),
              ("sheet", 310, "#FFE08A")]
    return group(
        sky("#7FCBF0", "#E3F6FF"), sun(180, 26, 20), cloud(260, 20, 0.7),
        rect(-10, -10, 60, 380, "#E8C39E", 3), rect(310, -10, 60, 380, "#B7D3C4", 3),
        window(6, 200, 30, 40, GLASS, WHITE), window(324, 50, 30, 40, GLASS, WHITE),
        line([(40, 54), (180, 66), (320, 54)], INK, 2, r=300),
        *(_garment(x, 54 + 12 * (1 - ((x - 180) / 140) ** 2), kind, color) for kind, x,
          color in first),
        line([(40, 168), (180, 182), (320, 168)], INK, 2, r=300),
        *(_garment(x, 170 + 12 * (1 - ((x - 180) / 140) ** 2), kind, color) for kind, x,
          color in second),
        ground(290, "#CFE3A6"),
        *(ellipse(x, 300 + (x * 7) % 40, 10, 4, "#A9CC7A",
                  stroke=None) for x in range(20, 360, 38)),
        tenant(woman("bun", SILVER, "floral", "#F6B3C6", legs=None, shoes=RED), "happy",
               holds="laundry",
               left=(-0.4, 1.3)).scale(0.62).move(230, 350),
        path("M60 312 h96 l-10 40 h-76 Z", "#E6C17A"),
        *(line([(x, 316), (x - 4, 350)], "#C99A5B", 2) for x in (80, 104, 128)),
        _garment(90, 292, "shirt", "#8FD3F4").scale(0.6, 0.5, (90, 292)),
        _garment(126, 292, "sock", RED).scale(0.8, 0.6, (126, 292)),
        group(ellipse(330, 330, 16, 11, SLATE), circle(318, 318, 8, SLATE),
              polygon([(310, 318), (302, 320), (310, 322)], ORANGE, stroke=None)))


def _drums(x, y):
    return group(ellipse(x, y - 40, 46, 46, WHITE), ellipse(x, y - 40, 34, 34, RED, stroke=None),
                 circle(x, y - 40, 12, WHITE), rect(x - 88, y - 86, 34, 36, BLUE, 4),
                 ellipse(x - 71, y - 86, 17, 6, WHITE),
                 rect(x + 54, y - 76, 36, 30, BLUE, 4), ellipse(x + 72, y - 76, 18, 6, WHITE),
                 line([(x + 96, y), (x + 96, y - 120)], STEEL, 4),
                 ellipse(x + 96, y - 120, 30, 6, GOLD),
                 line([(x - 112, y), (x - 112, y - 110)], STEEL, 4),
                 ellipse(x - 112, y - 110, 26, 5, GOLD))


def _note(x, y, color):
    return group(ellipse(x, y, 10, 8, color).rotate(-20, (x, y)),
                 line([(x + 9, y - 2), (x + 9, y - 38)], INK, 3),
                 path(f"M{x + 9} {y - 38} q14 4 12 18 q-2 -8 -12 -8 Z", INK))


def band_practice(rng):
    return group(
        rect(-10, -10, 380, 300, "#5B4E7A", stroke=None),
        *(rect(x, -10, 8, 300, "#544872", stroke=None) for x in range(20, 380, 36)),
        polygon([(60, -10), (120, -10), (200, 300), (-20, 300)], "#FFF1A8", stroke=None,
                opacity=0.18),
        polygon([(250, -10), (300, -10), (400, 300), (170, 300)], "#F8A9BE", stroke=None,
                opacity=0.16),
        rect(14, 30, 70, 90, "#F7A04B", 3), star(49, 70, 20, WHITE),
        rect(24, 100, 50, 8, WHITE, 2, stroke=None),
        rect(280, 24, 64, 84, "#63C5B5", 3), circle(312, 60, 18, "#FFD966"),
        _note(306, 68, INK).scale(0.6, about=(312, 60)),
        _note(150, 60, "#FFD966"), _note(210, 36, "#F8A9BE"), _note(240, 96, "#FFD966"),
        rect(-10, 290, 380, 80, "#8A6A52", stroke=None), line([(-10, 290), (370, 290)], INK, 3),
        *(line([(x, 290), (x - 20, 370)], "#76583F", 2) for x in range(40, 400, 60)),
        tenant("sam", "happy", left=(-0.6, 1.1), right=(0.6, 1.1)).scale(0.5).move(250, 280),
        _drums(250, 306),
        rect(16, 250, 64, 70, "#3B3F45", 6), circle(48, 280, 20, "#5C6474"),
        circle(48, 280, 8, "#2A2D33"),
        tenant("ivy", "talk", holds="guitar", wears="headband").scale(0.6).move(120, 350),
        line([(200, 350), (200, 230)], STEEL, 4), line([(186, 352), (214, 352)], STEEL, 5),
        rect(194, 214, 12, 22, "#3B3F45", 5))


def morning_jog(rng):
    return group(
        sky("#FFB997", "#FFF1D6"), sun(260, 150, 40, "#FFB04A"),
        cloud(60, 50), cloud(300, 40, 0.8),
        stroke("M150 60 q6 -6 12 0 q6 -6 12 0 M190 84 q5 -5 10 0 q5 -5 10 0", INK, 2),
        path("M-10 190 Q90 150 180 186 T370 170 V370 H-10 Z", "#A9D98A"),
        path("M-10 230 Q120 200 240 226 T370 220 V370 H-10 Z", "#8ECB6E"),
        tree(40, 240, "#6FB85A", size=0.9), tree(330, 222, "#7CC264", size=0.7),
        path("M120 370 Q160 300 230 260 Q270 240 300 236 L320 240 Q280 250 250 276 "
             "Q210 310 220 370 Z", "#F2DDB4"),
        group(rect(40, 290, 80, 10, WOOD, 3), rect(40, 272, 80, 10, WOOD, 3),
              rect(48, 300, 8, 24, DARK_WOOD),
              rect(104, 300, 8, 24, DARK_WOOD)),
        tenant(man("crop", BLACK, "tracksuit", RED, legs=RED, shoes=WHITE, wears="headband"),
               "happy",
               left=(-0.6, 1.1), right=(0.5, 0.6), left_step=-18, right_step=22,
               lean=6).scale(0.6).move(196, 346),
        group(ellipse(300, 324, 26, 16, "#C98B4B"), circle(326, 306, 14, "#C98B4B"),
              ellipse(334, 298, 6, 10, "#9A6433"),
              circle(330, 304, 2.5, INK, stroke=None), stroke("M274 318 q-12 -14 -4 -24", INK, 4),
              line([(286, 338), (282, 352)], INK, 5), line([(314, 338), (318, 352)], INK, 5)),
        flowers([(20, 330), (60, 352), (330, 350), (350, 280)]))


def study_night(rng):
    return group(
        rect(-10, -10, 380, 380, "#3B4470", stroke=None),
        circle(290, 150, 150, "#FFE08A", stroke=None, opacity=0.18),
        window(30, 30, 110, 110, "#1E2850", "#D9CBB5", sill=True), moon(60, 64, 16, sky="#1E2850"),
        stars([(110, 50, 4), (120, 110, 3), (50, 120, 3)]),
        rect(180, 30, 50, 64, "#FFF3DC", 3), circle(205, 62, 20, WHITE),
        line([(205, 62), (205, 48)], INK, 3),
        line([(205, 62), (216, 66)], INK, 3),
        rect(250, 20, 90, 8, DARK_WOOD, 2),
        *(rect(256 + i * 14, -4 - (i % 2) * 6, 12, 24 + (i % 2) * 6, color, 2)
                                            for i, color in enumerate((RED, BLUE, GREEN, YELLOW,
                                                                       PURPLE, ORANGE))),
        tenant(woman("ponytail", BLACK, "hoodie", "#86CB62", legs=NAVY, wears="glasses"),
               "content", holds="book",
               sit=True).scale(0.6).move(150, 306),
        polygon([(270, 118), (300, 118), (380, 250), (180, 250)], "#FFE08A", stroke=None,
                opacity=0.4),
        line([(320, 250), (320, 160), (290, 120)], "#4E6A9E", 6),
        path("M262 126 L300 104 L312 128 Z", "#FFD966"),
        rect(-10, 250, 380, 18, DARK_WOOD, 3), rect(20, 268, 16, 100, "#7A5238"),
        rect(320, 268, 16, 100, "#7A5238"),
        *(rect(40 + i * 4, 226 - i * 12, 70, 12, color, 3) for i,
          color in enumerate((BLUE, RED, TEAL))),
        rect(240, 222, 22, 28, WHITE, 5), stroke("M262 230 q10 0 8 10 q-2 6 -8 6", INK, 3),
        stroke("M246 216 q-4 -8 2 -14 M254 216 q4 -8 -2 -14", WHITE, 2, opacity=0.8),
        rect(140, 300, 110, 14, "#5B6A9E", 4), rect(150, 314, 8, 50, "#5B6A9E"),
        rect(234, 314, 8, 50, "#5B6A9E"),
        rect(-10, 340, 380, 40, "#2D3560", stroke=None), ellipse(190, 352, 130, 14, "#B5523E"),
        ellipse(190, 352, 110, 9, "#D46A52", stroke=None),
        path("M300 326 h40 l-6 36 h-28 Z", "#8FAFCB"), circle(312, 322, 7, WHITE),
        circle(326, 324, 6, WHITE),
        *(rect(60 + i * 70, 290 + (i % 2) * 10, 30, 22, "#FFF3DC",
               2).rotate(i * 12 - 10, (75 + i * 70, 300)) for i in (0, 4)))


def new_neighbour(rng):
    return group(
        rect(-10, -10, 380, 300, "#DCEFD0", stroke=None),
        *(circle(x, y, 4, "#C3E2B1", stroke=None)
          for x in range(20, 380, 40) for y in range(20, 300, 40)),
        rect(20, 40, 130, 262, "#F3E6CF", 4), rect(30, 50, 110, 252, "#5A4A3E", 3),
        polygon([(30, 50), (140, 50), (140, 302), (30, 302)], "#FFE08A", stroke=None, opacity=0.12),
        line([(86, 50), (86, 80)], INK, 2), path("M66 96 Q86 70 106 96 Z", "#FFD966"),
        circle(86, 100, 6, "#FFF4C2", stroke=None),
        box(40, 302, 60, 44), box(50, 258, 44, 36, "#D9AE7E"),
        rect(104, 200, 30, 100, "#6FA7D8", 3),
        polygon([(140, 50), (190, 70), (190, 292), (140, 302)], "#D98B5F", 3),
        circle(180, 190, 6, GOLD),
        bunting(180, 30, 360, 30, (RED, YELLOW, BLUE, GREEN), 26, 7),
        rect(230, 90, 100, 70, WOOD, 3), rect(238, 98, 84, 54, "#FFF3DC", 2),
        group(circle(280, 124, 16, "#F8A9BE"), path("M262 132 L280 112 L298 132 Z", "#EF6F61"),
              rect(270, 124, 20, 18, WHITE, 2)),
        rect(-10, 300, 380, 70, "#D1B48C", stroke=None), line([(-10, 300), (370, 300)], INK, 3),
        rect(40, 310, 110, 26, "#86CB62", 8),
        tenant("kai", "wow", holds="suitcase").scale(0.58).move(130, 350),
        tenant(woman("curly", BLONDE, "apron", "#F7A04B", accent=WHITE, legs=NAVY), "happy",
               hand="right", right=(0.7, 1.1)).scale(0.58).move(262, 350),
        group(ellipse(322, 280, 34, 8, WHITE),
              *(circle(x, 274, 9, "#C98B4B") for x in (306, 322, 338)),
              *(circle(x, 272, 2, DARK_WOOD, stroke=None) for x in (304, 322, 340))).move(-8, 0),
        shine(340, 250, 8, COIN), shine(196, 230, 10, COIN))


SCENES = {"BalconyTea": balcony_tea, "BirthdayParty": birthday_party, "LateShift": late_shift,
          "LaundryLine": laundry_line, "BandPractice": band_practice, "MorningJog": morning_jog,
          "StudyNight": study_night, "NewNeighbour": new_neighbour}
