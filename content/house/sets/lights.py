"""Lamps and little lights: matt black iron, paper and warm brass, each with its own glow. The small
ones stand on a low table or a nightstand; the wall ones hang from either wall."""

import math

from art import props
from decor import floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WHITE
from house.sets.joinery import tripod
from house.sets.kit import GLOW, glow, shade_cone, pieces, write

IRON, PAPER, BRASS, MILK = "#3A3D44", "#F3EBDA", "#C9A45C", "#F4F1EA"
AMBER, ROSE, SALT, MOSS = "#F2A33A", "#E9A3A8", "#F1B48C", "#7FA36A"
FLOOR, LOW, WALL = "floor", "low", "wall"
LAMP, ORNAMENT, ART = 12, 13, 7


def _pharmacy(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.24, 0.04, IRON, 0.2)
    v.rod([(0.5, 0.5, 0.04), (0.5, 0.5, 1.5)], BRASS, 4)
    v.rod([(0.5, 0.5, 1.5), (0.5, 0.85, 1.5)], BRASS, 4)
    shade_cone(v, 0.5, 0.85, 1.32, 0.16, 0.08, 0.18, IRON)
    v.ball(0.5, 0.5, 1.52, 0.035, BRASS)
    glow(v, 0.5, 0.85, 1.05, 0.3, 0.25)


def _globe_floor(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.22, 0.06, BRASS)
    v.rod([(0.5, 0.5, 0.06), (0.5, 0.5, 1.3)], BRASS, 5)
    glow(v, 0.5, 0.5, 1.22, 0.42, 0.35)
    v.ball(0.5, 0.5, 1.52, 0.26, MILK)


def _lantern_floor(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    for x, y in ((0.3, 0.3), (0.7, 0.3), (0.3, 0.7), (0.7, 0.7)):
        v.rod([(x, y, 0), (x, y, 0.15)], INK, 4)
    glow(v, 0.5, 0.5, 0.1, 0.4, 0.3)
    v.sprite(0.5, 0.5, 0.12, path("M-26 0Q-34 -60 -24 -120H24Q34 -60 26 0Z", PAPER, width=2.5),
             [path(f"M-28 {-y}Q0 {-y + 6} 28 {-y}", None, stroke=shade(PAPER, 0.75), width=1.5)
              for y in (20, 40, 60, 80, 100)],
             ellipse(0, -120, 24, 6, shade(PAPER, 0.85), width=1.5),
             rect(-28, -4, 56, 6, INK, 2, width=1))


def _branch(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    v.cylinder(0.5, 0.5, 0, 0.28, 0.05, IRON)
    v.rod([(0.5, 0.5, 0.05), (0.5, 0.5, 1.2)], IRON, 4)
    for x, y, z in ((0.15, 0.5, 1.7), (0.85, 0.55, 1.6), (0.5, 0.85, 1.9)):
        v.rod([(0.5, 0.5, 1.0), (x, y, z)], IRON, 3, 20)
        glow(v, x, y, z - 0.15, 0.18, 0.3)
        v.ball(x, y, z, 0.08, GLOW)


def _tripod_spot(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    tripod(v, ((0.15, 0.8), (0.85, 0.8), (0.5, 0.15)), 1.0, IRON)
    v.rod([(0.5, 0.5, 1.0), (0.5, 0.5, 1.3)], IRON, 4)
    v.rod([(0.5, 0.4, 1.35), (0.5, 0.75, 1.45)], IRON, 26)
    v.front(0.9, ellipse(0.5, 1.45, 0.13, 0.13, GLOW, width=2))


def _mushroom(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.cylinder(0.5, 0.5, 0, 0.14, 0.26, MILK, 0.1)
    v.sprite(0.5, 0.5, 0.24, path("M-30 0Q-30 -30 0 -32Q30 -30 30 0Q0 6 -30 0Z", AMBER,
                                  width=2),
             [circle(x, y, 3.5, MILK, stroke=None) for x, y in ((-14, -14), (8, -22), (16, -8))],
             ellipse(0, 0, 24, 4, GLOW, stroke=None))


def _candlestick_lamp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.cylinder(0.5, 0.5, 0, 0.15, 0.05, BRASS)
    v.cylinder(0.5, 0.5, 0.05, 0.05, 0.16, BRASS, 0.03)
    v.ball(0.5, 0.5, 0.24, 0.05, BRASS)
    v.cylinder(0.5, 0.5, 0.27, 0.03, 0.16, BRASS)
    shade_cone(v, 0.5, 0.5, 0.42, 0.2, 0.11, 0.22, ROSE)
    v.cylinder(0.5, 0.5, 0.42, 0.21, 0.03, shade(ROSE, 0.85))


def _lava(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.3, 0.3, 0.4, 0.4, 0.2)
    v.cylinder(0.5, 0.5, 0, 0.16, 0.14, IRON, 0.1)
    v.sprite(0.5, 0.5, 0.14, path("M-9 0L-5 -50H5L9 0Z", "#F6C6D8", width=2),
             ellipse(1, -12, 4, 6, "#E8579A", stroke=None),
             ellipse(-2, -30, 3, 5, "#E8579A", stroke=None),
             ellipse(2, -42, 2, 3, "#E8579A", stroke=None))
    v.cylinder(0.5, 0.5, 0.64, 0.05, 0.06, IRON, 0.03)


def _salt(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.box(0.3, 0.3, 0, 0.4, 0.4, 0.06, "#7A5B44", 0.04)
    glow(v, 0.5, 0.5, 0.05, 0.3, 0.3)
    v.sprite(0.5, 0.5, 0.06, path("M-16 0L-20 -16L-10 -36L4 -44L14 -30L18 -12L14 0Z", SALT,
                                  width=2),
             path("M-10 -36L-2 -20L14 -30M-2 -20L-4 0", None, stroke=tint(SALT, 0.4), width=2))


def _candles(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.25, 0.6, 0.5, 0.2)
    v.cylinder(0.5, 0.5, 0, 0.28, 0.03, BRASS)
    for x, y, tall in ((0.38, 0.45, 0.32), (0.6, 0.42, 0.22), (0.5, 0.6, 0.14)):
        v.cylinder(x, y, 0.03, 0.07, tall, MILK, top=tint(MILK, 0.4))
        v.sprite(x, y, 0.03 + tall, path("M0 -14Q5 -6 0 0Q-5 -6 0 -14Z", AMBER, width=1),
                 circle(0, -6, 8, GLOW, stroke=None, opacity=0.5))


def _candelabra(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.3, 0.6, 0.4, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.16, 0.05, BRASS, 0.12)
    v.rod([(0.5, 0.5, 0.05), (0.5, 0.5, 0.5)], BRASS, 4)
    for x in (0.22, 0.78):
        v.rod([(0.5, 0.5, 0.3), (x, 0.5, 0.35), (x, 0.5, 0.45)], BRASS, 3, 10)
    for x, z in ((0.22, 0.45), (0.5, 0.5), (0.78, 0.45)):
        v.cylinder(x, 0.5, z, 0.04, 0.02, BRASS, 0.06)
        v.cylinder(x, 0.5, z + 0.02, 0.03, 0.2, MILK)
        v.sprite(x, 0.5, z + 0.22, path("M0 -12Q4 -5 0 0Q-4 -5 0 -12Z", AMBER, width=1))


def _hurricane(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.cylinder(0.5, 0.5, 0, 0.2, 0.04, IRON)
    v.cylinder(0.5, 0.5, 0.04, 0.06, 0.14, MILK)
    v.sprite(0.5, 0.5, 0.18, path("M0 -12Q4 -5 0 0Q-4 -5 0 -12Z", AMBER, width=1))
    v.sprite(0.5, 0.5, 0.04, path("M-12 0Q-26 -24 -12 -44Q-14 -52 -12 -56H12Q14 -52 12 -44"
                                  "Q26 -24 12 0Z", GLASS, width=2, opacity=0.6),
             line([(-10, -40), (-15, -20)], WHITE, 2.5, opacity=0.8))


def _pendant_sconce(s, w, h):
    v = wall_view(s, w)
    v.box(0.4, 0, 1.05, 0.2, 0.06, 0.2, IRON, 0.02)
    v.rod([(0.5, 0.06, 1.15), (0.5, 0.45, 1.2)], IRON, 4)
    v.rod([(0.5, 0.45, 1.2), (0.5, 0.45, 0.85)], INK, 1.5, stroke=None)
    v.cylinder(0.5, 0.45, 0.65, 0.22, 0.2, IRON, 0.06, top=IRON)
    glow(v, 0.5, 0.45, 0.35, 0.3, 0.3)
    v.ball(0.5, 0.45, 0.63, 0.06, GLOW)


def _swing_arm(s, w, h):
    """A long brass arm on a hinge, folded out over the bed, with a sage shade pointing down."""
    v = wall_view(s, w)
    v.box(0.2, 0, 0.6, 0.16, 0.05, 0.4, BRASS, 0.03)
    v.rod([(0.28, 0.05, 0.8), (0.9, 0.3, 0.8)], BRASS, 3)
    v.ball(0.9, 0.3, 0.8, 0.035, BRASS)
    v.rod([(0.9, 0.3, 0.8), (1.45, 0.4, 0.9), (1.5, 0.4, 0.8)], BRASS, 3, 6)
    glow(v, 1.5, 0.4, 0.35, 0.3, 0.25)
    shade_cone(v, 1.5, 0.4, 0.55, 0.18, 0.08, 0.26, MOSS)


def _fairy_lights(s, w, h):
    v = wall_view(s, w)
    points = [(0.1 + i * (w - 0.2) / 12, 1.2 - 0.25 * (1 - ((i - 6) / 6) ** 2) * 2)
              for i in range(13)]
    colors = (AMBER, ROSE, MOSS, AMBER)
    v.front(0.01, line(points, IRON, 1.4),
            [circle(x, z - 0.05, 0.08, GLOW, stroke=None, opacity=0.35) for x, z in points],
            [circle(x, z - 0.05, 0.055, colors[i % 4], width=1.2) for i, (x, z) in
             enumerate(points)])
    v.front(0.01, [rect(0.3 + i * 0.8, 0.35, 0.45, 0.45, MILK, 0.02, width=1.4)
                   for i in range(int((w - 0.4) / 0.8))],
            [line([(0.525 + i * 0.8, 0.8), (0.525 + i * 0.8, 0.9)], IRON, 1)
             for i in range(int((w - 0.4) / 0.8))],
            [rect(0.35 + i * 0.8, 0.45, 0.35, 0.3, (ROSE, MOSS, AMBER)[i % 3], stroke=None)
             for i in range(int((w - 0.4) / 0.8))])


def _star_lights(s, w, h):
    """A marquee star: a deep brass outline glowing inside, with bulbs all along its edges."""
    v = wall_view(s, w)
    cx, cz, big = w / 2, 0.78, 0.66

    def corners(size):  # point up: z runs up the wall
        return [(cx + size * (0.5 if i % 2 else 1) * math.sin(math.radians(36 * i)),
                 cz + size * (0.5 if i % 2 else 1) * math.cos(math.radians(36 * i)))
                for i in range(10)]
    bulbs = []
    points = corners(big)
    for i in range(10):
        (x0, z0), (x1, z1) = points[i], points[(i + 1) % 10]
        for t in (0.0, 0.5):
            x, z = x0 + (x1 - x0) * t, z0 + (z1 - z0) * t
            bulbs += [circle(x, z, 0.075, GLOW, stroke=None, opacity=0.5),
                      circle(x, z, 0.04, "#FFE9A0", stroke=shade(BRASS, 0.7), width=1.2)]
    v.front(0.01, polygon(corners(big * 1.12), GLOW, stroke=None, opacity=0.3),
            polygon(points, "#F7C96A", stroke=shade(BRASS, 0.6), width=7),
            polygon(points, None, stroke=BRASS, width=4),
            polygon(corners(big * 0.72), "#FFF1C4", stroke=shade(BRASS, 0.8), width=1.4),
            *bulbs)


def _wall_lantern(s, w, h):
    v = wall_view(s, w)
    v.rod([(0.5, 0.02, 1.0), (0.5, 0.3, 1.0), (0.5, 0.3, 0.9)], IRON, 4)
    glow(v, 0.5, 0.3, 0.4, 0.3, 0.3)
    v.box(0.36, 0.16, 0.45, 0.28, 0.28, 0.04, IRON)
    v.box(0.38, 0.18, 0.49, 0.24, 0.24, 0.3, GLOW, 0.01, opacity=0.7)
    v.roof(0.34, 0.14, 0.79, 0.32, 0.32, 0.1, IRON, hip=0.16)
    v.sprite(0.5, 0.3, 0.49, props.candle().scale(0.6))


def _string_globes(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 0.8, 0.2)
    for x in (0.2, 1.8):
        v.rod([(x, 0.5, 0), (x, 0.5, 1.6)], IRON, 4)
        v.cylinder(x, 0.5, 0, 0.1, 0.04, IRON)
    v.front(0.5, path("M0.2 1.6Q1.0 1.2 1.8 1.6", None, stroke=IRON, width=1.5))
    for i in range(5):
        t = (i + 1) / 6
        z = 1.6 - 1.6 * 0.25 * (1 - (2 * t - 1) ** 2) - 0.08
        glow(v, 0.2 + 1.6 * t, 0.5, z - 0.1, 0.12, 0.35)
        v.ball(0.2 + 1.6 * t, 0.5, z, 0.06, (AMBER, GLOW, ROSE, GLOW, AMBER)[i])


ROWS = [
    (286, "药房落地灯", "Pharmacy Floor Lamp", "细细的铜杆，小黑灯罩可以伸到椅子边。",
     "A slim brass pole whose small black shade reaches over to the chair.", "Decoration",
     FLOOR, (1, 1), 180, 4, LAMP, (17, 5), _pharmacy),
    (287, "奶白球灯", "Milk Globe Lamp", "一颗奶白的圆球，亮起来像一轮月亮。",
     "A milky globe that glows like a moon.", "Decoration", FLOOR, (1, 1), 220, 6, LAMP,
     (7, 3), _globe_floor),
    (288, "纸灯笼落地灯", "Paper Lantern Lamp", "褶皱纸灯罩，光透出来又软又暖。",
     "A pleated paper shade that lets out a soft, warm light.", "Decoration", FLOOR, (1, 1), 160,
     3, LAMP, (11, 1), _lantern_floor),
    (289, "树枝灯", "Branch Lamp", "三根铁枝各挑着一颗灯泡，像开了花。",
     "Three iron twigs each hold a bulb, like a tree in flower.", "Decoration", FLOOR, (1, 1),
     340, 11, LAMP, (7, 17), _branch),
    (290, "三脚射灯", "Tripod Spotlight", "摄影棚里借来的大射灯，照哪儿哪儿亮。",
     "A big studio spotlight: whatever it points at shines.", "Decoration", FLOOR, (1, 1), 300,
     9, LAMP, (17, 12), _tripod_spot),
    (291, "蘑菇台灯", "Mushroom Lamp", "橙色的小蘑菇，帽子上有三个白点。",
     "A little orange mushroom with three white spots on its cap.", "Decoration", FLOOR, (1, 1),
     70, 2, LAMP, (14, 6), _mushroom),
    (292, "烛台台灯", "Candlestick Lamp", "铜烛台配褶边粉灯罩，老奶奶家的味道。",
     "A brass candlestick with a pleated pink shade, like grandmother's.", "Decoration", FLOOR,
     (1, 1), 110, 5, LAMP, (5, 16), _candlestick_lamp),
    (293, "熔岩灯", "Lava Lamp", "粉色的泡泡慢慢往上浮，看多久都不腻。",
     "Pink blobs drift slowly upwards: you could watch for hours.", "Decoration", FLOOR, (1, 1),
     90, 4, LAMP, (12, 6), _lava),
    (294, "盐石灯", "Salt Lamp", "一块粉橙色的岩盐，从里面透出光来。",
     "A lump of rosy salt rock, lit from within.", "Decoration", FLOOR, (1, 1), 80, 3, LAMP,
     (1, 8), _salt),
    (295, "三支蜡烛", "Candle Trio", "高中低三支白蜡烛，点上就安静下来了。",
     "Three white candles, tall, middling and short: light them and all goes quiet.",
     "Decoration", FLOOR, (1, 1), 40, 1, ORNAMENT, (1, 18), _candles),
    (296, "三头烛台", "Candelabra", "铜臂向两边伸开，晚餐一下子隆重起来。",
     "Brass arms spread wide, and dinner suddenly feels grand.", "Decoration", FLOOR, (1, 1),
     150, 8, ORNAMENT, (13, 5), _candelabra),
    (297, "玻璃风灯", "Hurricane Lantern", "玻璃罩护着烛火，风吹不灭。",
     "A glass chimney guards the flame from every draught.", "Decoration", FLOOR, (1, 1), 60, 2,
     LAMP, (9, 8), _hurricane),
    (298, "吊臂壁灯", "Pendant Wall Lamp", "铁臂伸出，一只黑色吊灯垂在半空。",
     "An iron arm reaches out and a black pendant hangs from it.", "Decoration", WALL, (1, 3),
     140, 5, LAMP, (17, 7), _pendant_sconce),
    (299, "摇臂壁灯", "Swing-Arm Wall Lamp", "长长的铜摇臂，可以转到床头或书桌上方。",
     "A long brass arm that swings over the bed or the desk.", "Decoration", WALL, (2, 2), 170,
     7, LAMP, (5, 4), _swing_arm),
    (300, "照片串灯", "Photo Fairy Lights", "一串小灯，夹着几张旅行时的照片。",
     "A string of little lights with holiday photos pegged along it.", "Decoration", WALL,
     (4, 3), 120, 3, LAMP, (1, 18), _fairy_lights),
    (301, "星形灯框", "Star Light Frame", "铜丝弯成的一颗大星，五个角各亮一盏灯。",
     "A big star of brass wire with a light on each of its points.", "Decoration", WALL, (2, 3),
     200, 10, LAMP, (18, 3), _star_lights),
    (302, "门廊壁灯", "Porch Wall Lantern", "小屋檐下点着一支蜡烛，像挂在门廊上。",
     "A candle under a little roof, as if hung by a porch door.", "Decoration", WALL, (1, 3),
     130, 6, LAMP, (8, 10), _wall_lantern),
    (303, "灯泡串架", "Bulb Garland Stand", "两根铁杆间挂着一串彩色灯泡，派对随时开始。",
     "A garland of coloured bulbs between two iron poles: the party can start any time.",
     "Decoration", FLOOR, (2, 1), 260, 12, LAMP, (18, 6), _string_globes),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
