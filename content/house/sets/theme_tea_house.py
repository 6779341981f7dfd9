"""The tea house theme set: dark tea-stained wood, bamboo, celadon glaze and a touch of red
lacquer, with plum blossom for its motif. Sold for diamonds on the shop's theme page."""

from decor import flat, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import INK, WHITE
from house.room2 import ROOM2
from house.sets.themes import pieces, write_set

THEME, NAME = 2, ("茶香小院", "Tea House")
WOOD, BAMBOO, CELADON, LACQUER = "#6E4B3A", "#C9B36A", "#A6CDB7", "#B8423A"
PAPER, INKWASH, BLOSSOM, MOSS = "#F5EEDC", "#5E6A70", "#F2A7B5", "#7FA36A"
FLOOR, LOW, WALL = "floor", "low", "wall"
ROOM2_ID = ROOM2.landlord_id


def _plum(x, z, size, back=None):
    """A plum blossom on a face in (x, z): five round petals and a yellow heart."""
    petals = [circle(x + size * dx, z + size * dz, size * 0.55, BLOSSOM, stroke=None)
              for dx, dz in ((0, 0.7), (0.67, 0.22), (0.41, -0.57), (-0.41, -0.57),
                             (-0.67, 0.22))]
    return group(petals, circle(x, z, size * 0.3, "#F6C64E", stroke=None))


def _tea_table(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.15, w - 0.2, h - 0.3, 0.2)
    for x, y in ((0.2, 0.25), (w - 0.35, 0.25), (0.2, h - 0.4), (w - 0.35, h - 0.4)):
        v.box(x, y, 0, 0.15, 0.15, 0.22, shade(WOOD, 0.8))
    v.box(0.1, 0.15, 0.22, w - 0.2, h - 0.3, 0.1, WOOD, 0.04, top=tint(WOOD, 0.12))
    v.floor(0.32, rect(0.35, 0.4, w - 0.7, h - 0.8, None, 0.05, stroke=shade(WOOD, 0.7),
                       width=2))
    v.front(h - 0.15, line([(0.15, 0.27), (w - 0.15, 0.27)], LACQUER, 3))


def _teapot(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.25, 0.6, 0.5, 0.2)
    v.box(0.15, 0.25, 0, 0.7, 0.5, 0.04, BAMBOO, 0.05)
    v.sprite(0.42, 0.5, 0.04,
             path("M-22 0Q-30 -22 -14 -32H14Q30 -22 22 0Z", CELADON, width=2),
             path("M20 -20Q34 -22 36 -36", None, stroke=INK, width=5),
             path("M20 -20Q34 -22 36 -36", None, stroke=CELADON, width=3),
             path("M-22 -26Q-36 -24 -32 -10", None, stroke=INK, width=2.5),
             ellipse(0, -33, 9, 3, shade(CELADON, 0.85), width=1.5),
             circle(0, -38, 3.5, shade(CELADON, 0.8), width=1.2),
             _plum(0, -14, 5))
    v.cylinder(0.7, 0.62, 0.04, 0.07, 0.08, PAPER, 0.09, top=CELADON)
    v.cylinder(0.68, 0.38, 0.04, 0.07, 0.08, PAPER, 0.09, top=CELADON)


def _cushion(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.25)
    v.box(0.1, 0.1, 0, 0.8, 0.8, 0.14, LACQUER, 0.12, top=tint(LACQUER, 0.12))
    v.floor(0.14, circle(0.5, 0.5, 0.05, "#F6C64E", stroke=None),
            rect(0.2, 0.2, 0.6, 0.6, None, 0.1, stroke=tint(LACQUER, 0.35), width=1.5))
    for x, y in ((0.1, 0.1), (0.9, 0.1), (0.1, 0.9), (0.9, 0.9)):
        v.ball(x, y, 0.12, 0.035, "#F6C64E")


def _silk_lantern(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.box(0.3, 0.3, 0, 0.4, 0.4, 0.05, WOOD, 0.03)
    v.rod([(0.5, 0.5, 0.05), (0.5, 0.5, 1.5), (0.5, 0.75, 1.55)], WOOD, 4)
    v.sprite(0.5, 0.75, 0.85,
             circle(0, -30, 52, "#FFE7A8", stroke=None, opacity=0.3),
             ellipse(0, -30, 28, 32, LACQUER, width=2),
             [path(f"M{-k} -2Q{-k * 1.15} -30 {-k} -58", None, stroke=shade(LACQUER, 0.75),
                   width=1.2) for k in (-18, -8, 8, 18)],
             rect(-12, -66, 24, 8, "#E0B04A", 2, width=1.4), rect(-12, -4, 24, 7, "#E0B04A", 2,
                                                                 width=1.4),
             line([(0, 3), (0, 26)], "#E0B04A", 3), line([(-4, 26), (4, 26)], "#E0B04A", 3))


def _screen(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.2, w - 0.1, 0.6, 0.1)
    tall = 1.6
    panels = 4
    each = (w - 0.1) / panels
    for i in range(panels):
        x, y = 0.05 + i * each, 0.35 if i % 2 else 0.55
        v.sheet([(x, y, 0.05), (x + each, 0.9 - y, 0.05), (x + each, 0.9 - y, tall),
                 (x, y, tall)], PAPER)
        v.rod([(x, y, 0), (x, y, tall + 0.04)], WOOD, 4)
    v.rod([(w - 0.05, 0.55, 0), (w - 0.05, 0.55, tall + 0.04)], WOOD, 4)
    v.front(0.9, path(f"M0.2 0.35Q{w * 0.4} 0.7 {w * 0.55} 1.1T{w - 0.25} 1.45", None,
                      stroke=shade(WOOD, 0.9), width=3),
            [_plum(x, z, 0.06) for x, z in ((w * 0.3, 0.62), (w * 0.5, 0.98), (w * 0.62, 1.2),
                                            (w * 0.78, 1.36), (w * 0.2, 0.5))])


def _spout(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.35)
    stone = "#A9A393"
    v.cylinder(0.55, 0.6, 0, 0.32, 0.22, stone, 0.28, top=shade(stone, 0.9))
    v.floor(0.22, ellipse(0.55, 0.6, 0.24, 0.24, "#9CCBD8", stroke=None))
    v.rod([(0.15, 0.3, 0), (0.15, 0.3, 0.75)], BAMBOO, 9)
    v.rod([(0.15, 0.3, 0.7), (0.5, 0.5, 0.55)], BAMBOO, 7)
    v.sprite(0.5, 0.5, 0.55, path("M0 0Q4 10 4 26", None, stroke="#9CCBD8", width=3))
    v.sprite(0.55, 0.6, 0.22, ellipse(0, 0, 10, 3, None, stroke=WHITE, width=1.2))
    for x, y in ((0.2, 0.75), (0.85, 0.3), (0.85, 0.8)):
        v.sprite(x, y, 0, ellipse(0, -4, 9, 6, "#C9C3B4", width=1.2))
    v.sprite(0.15, 0.3, 0.75, path("M0 0Q-12 -8 -20 -2Q-10 -2 0 0Z", MOSS, width=1),
             path("M0 0Q12 -10 22 -6Q10 -2 0 0Z", MOSS, width=1))


def _tea_cabinet(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0.05, w, 0.9, 0.1)
    v.box(0.05, 0.1, 0, w - 0.1, 0.8, 0.1, shade(WOOD, 0.7))
    v.box(0, 0.05, 0.1, w, 0.9, 0.9, WOOD, 0.02, top=tint(WOOD, 0.1))
    half = w / 2
    for i in range(2):
        x = 0.08 + i * half
        v.front(0.95, rect(x, 0.18, half - 0.16, 0.55, PAPER, 0.02, width=1.5),
                [line([(x + (half - 0.16) * k / 3, 0.18), (x + (half - 0.16) * k / 3, 0.73)],
                      shade(WOOD, 0.9), 1.5) for k in (1, 2)],
                line([(x, 0.45), (x + half - 0.16, 0.45)], shade(WOOD, 0.9), 1.5),
                circle(x + (half - 0.16) * (0.85 if i == 0 else 0.15), 0.45, 0.035, "#E0B04A"))
    v.front(0.95, rect(0.08, 0.8, w - 0.16, 0.12, shade(WOOD, 0.85), 0.02, width=1.5),
            circle(w / 2, 0.86, 0.03, "#E0B04A"))
    for i, color in enumerate((CELADON, PAPER, "#8FA9B8")):
        v.cylinder(0.35 + i * 0.6, 0.5, 1.0, 0.1, 0.22 + 0.06 * (i % 2), color, 0.08)
        v.cylinder(0.35 + i * 0.6, 0.5, 1.22 + 0.06 * (i % 2), 0.06, 0.04, LACQUER)


def _scroll(width, tall):
    x, z, w = width * 0.15, 0.15, width * 0.7
    top = tall - 0.12
    hills = f"M{x} {z + 0.5}L{x + w * 0.3} {z + 1.0}L{x + w * 0.5} {z + 0.75}L{x + w * 0.75} " \
            f"{z + 1.05}L{x + w} {z + 0.6}V{z + 0.4}H{x}Z"
    return [rect(x - 0.05, top - 0.02, w + 0.1, 0.08, WOOD, 0.03),
            rect(x, z + 0.05, w, top - z - 0.07, PAPER, stroke=shade(PAPER, 0.8), width=1.2),
            path(hills, tint(INKWASH, 0.45), stroke=None),
            path(f"M{x} {z + 0.4}L{x + w * 0.4} {z + 0.7}L{x + w} {z + 0.45}V{z + 0.3}H{x}Z",
                 INKWASH, stroke=None),
            circle(x + w * 0.7, z + 1.2, 0.07, LACQUER, stroke=None),
            rect(x + w * 0.1, z + 1.25, 0.05, 0.1, LACQUER, stroke=None),
            rect(x - 0.05, z - 0.02, w + 0.1, 0.08, WOOD, 0.03),
            line([(x + w / 2, top + 0.06), (x + w * 0.3, top + 0.16), (x + w * 0.7, top + 0.16),
                  (x + w / 2, top + 0.06)], INK, 1)]


def _moon_window(s, w, h):
    v = wall_view(s, w)
    cx, cz, r = w / 2, 0.8, 0.62
    v.front(0.01, circle(cx, cz, r + 0.1, WOOD, width=2),
            circle(cx, cz, r, "#CFE7F0", width=1.5),
            path(f"M{cx - r} {cz - 0.15}Q{cx - 0.2} {cz + 0.25} {cx + 0.1} {cz - 0.05}"
                 f"Q{cx + 0.35} {cz + 0.1} {cx + r} {cz - 0.2}V{cz - r}H{cx - r}Z",
                 tint(MOSS, 0.2), stroke=None),
            [line([(cx - r * 0.9, cz + d), (cx + r * 0.9, cz + d)], shade(WOOD, 0.9), 2)
             for d in (-0.3, 0, 0.3)],
            [line([(cx + d, cz - r * 0.9), (cx + d, cz + r * 0.9)], shade(WOOD, 0.9), 2)
             for d in (-0.3, 0, 0.3)],
            path(f"M{cx - r - 0.05} {cz + 0.45}Q{cx - 0.3} {cz + 0.3} {cx - 0.05} {cz + 0.5}",
                 None, stroke=shade(WOOD, 0.8), width=3),
            [_plum(x, z, 0.05) for x, z in ((cx - 0.45, cz + 0.4), (cx - 0.2, cz + 0.38),
                                            (cx - 0.6, cz + 0.5))])
    v.box(cx - r, 0, cz - r - 0.12, 2 * r, 0.12, 0.06, WOOD)


def _censer(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    for x, y in ((0.36, 0.56), (0.64, 0.56), (0.5, 0.36)):
        v.rod([(x, y, 0), (x, y, 0.08)], "#8A6A3A", 4)
    v.sprite(0.5, 0.5, 0.06,
             path("M-22 -4Q-24 -26 0 -28Q24 -26 22 -4Q0 4 -22 -4Z", "#A88A4E", width=2),
             path("M-24 -22Q-32 -20 -30 -12M24 -22Q32 -20 30 -12", None, stroke=INK, width=2),
             path("M-14 -28Q0 -44 14 -28Z", shade("#A88A4E", 0.85), width=1.5),
             circle(0, -42, 3, "#A88A4E", width=1.2),
             path("M0 -46Q-8 -58 0 -66Q8 -74 2 -86", None, stroke="#C8C8C8", width=2.5),
             path("M4 -50Q10 -60 4 -70", None, stroke="#DADADA", width=1.8))


def _stone_lantern(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    stone, dark = "#BDB7A8", "#9C9686"
    v.cylinder(0.5, 0.5, 0, 0.3, 0.12, dark, 0.26)
    v.cylinder(0.5, 0.5, 0.12, 0.1, 0.55, stone, 0.08)
    v.box(0.25, 0.25, 0.67, 0.5, 0.5, 0.1, stone, 0.04)
    v.box(0.3, 0.3, 0.77, 0.4, 0.4, 0.36, stone, 0.02)
    v.front(0.7, rect(0.38, 0.84, 0.24, 0.22, "#FFE7A8", 0.02, width=1.5),
            circle(0.5, 0.95, 0.05, "#F2A33A", stroke=None))
    v.sprite(0.5, 0.5, 0.9, circle(0, 0, 30, "#FFE7A8", stroke=None, opacity=0.25))
    v.roof(0.12, 0.12, 1.13, 0.76, 0.76, 0.28, dark, hip=0.38)
    v.ball(0.5, 0.5, 1.45, 0.07, stone)
    v.floor(0.0, [ellipse(0.5 + dx, 0.5 + dy, 0.07, 0.05, MOSS, stroke=None, opacity=0.8)
                  for dx, dy in ((-0.3, 0.25), (0.28, 0.3), (0.3, -0.2))])


def _tatami(s, w, h):
    v = floor_view(s, w, h)
    v.box(0, 0, 0, w, h, 0.12, "#D9CC8F", 0.02, top="#E4D89E")
    v.floor(0.12, [rect(0, y, w, 0.08, "#3E4A3A", stroke=None) for y in (0, h - 0.08)],
            [rect(x, 0, 0.08, h, "#3E4A3A", stroke=None) for x in (0, w - 0.08)],
            line([(w / 2, 0.08), (w / 2, h - 0.08)], "#3E4A3A", 2),
            [line([(0.1, y), (w - 0.1, y)], "#CBBE80", 1) for y in
             [0.2 + 0.14 * i for i in range(int((h - 0.3) / 0.14))]])


ROWS = [
    (381, "茶席矮桌", "Low Tea Table", "矮矮的深色木桌，放上一壶茶就是一下午。",
     "A low table of dark wood: set a pot of tea on it and the afternoon is gone.", "LivingRoom",
     LOW, (2, 2), 12, 3, 2, (11, 2), _tea_table),
    (382, "青瓷茶具", "Celadon Tea Set", "青瓷茶壶配两只小杯，壶身开着一朵梅花。",
     "A celadon pot and two little cups, a plum blossom on the pot.", "KitchenAndBath", FLOOR,
     (1, 1), 6, 1, 13, (11, 1), _teapot),
    (383, "红缎坐垫", "Red Silk Cushion", "四角缀着金色小球，坐着喝茶刚刚好。",
     "Gold tassels at its corners, just right for sitting to tea.", "LivingRoom", FLOOR, (1, 1),
     5, 1, 1, (11, 1), _cushion),
    (384, "红纱宫灯", "Red Silk Lantern", "木杆上挑着一盏红灯笼，光晕暖暖的。",
     "A red lantern hung from a wooden post, glowing warm.", "Decoration", FLOOR, (1, 1), 9, 5,
     12, (11, 18), _silk_lantern),
    (385, "梅花屏风", "Plum Blossom Screen", "四扇纸屏风，一枝梅花从这扇开到那扇。",
     "Four paper panels with a plum branch flowering across them all.", "Decoration", FLOOR,
     (3, 1), 18, 10, 13, (11, 16), _screen),
    (386, "竹筒流水", "Bamboo Spout", "竹筒里的水滴进石钵，叮咚叮咚，一整天都不停。",
     "Water trickles from a bamboo spout into a stone basin, all day long.", "OutDoor", FLOOR,
     (1, 1), 8, 4, 13, (4, 11), _spout),
    (387, "纸门茶柜", "Paper-Door Tea Cabinet", "纸糊的推拉门后面，藏着一年的好茶。",
     "Behind its sliding paper doors waits a whole year of good tea.", "KitchenAndBath", FLOOR,
     (2, 1), 15, 8, 4, (11, 2), _tea_cabinet),
    (388, "山水挂轴", "Landscape Scroll", "淡墨画的远山，角上盖着一枚红印。",
     "Far hills in pale ink, a red seal in the corner.", "Decoration", WALL, (1, 3), 10, 6, 7,
     (11, 5), flat(_scroll)),
    (389, "月洞窗", "Moon Window", "圆圆的窗格外，一枝梅花探进来。",
     "A round lattice window, a plum branch reaching in.", "Decoration", WALL, (2, 3), 16, 12, 7,
     (11, 16), _moon_window),
    (390, "铜香炉", "Bronze Censer", "三只小脚的香炉，一缕青烟慢慢升起。",
     "A three-legged censer with a thread of smoke curling up.", "Decoration", FLOOR, (1, 1), 7,
     2, 13, (11, 12), _censer),
    (391, "石灯笼", "Stone Lantern", "庭院里的石灯笼，小窗里透出一点烛光。",
     "A garden lantern of stone with candlelight in its little window.", "OutDoor", FLOOR,
     (1, 1), 14, 14, 12, (11, 5), _stone_lantern),
    (392, "榻榻米茶台", "Tatami Dais", "草编的矮台，摆上茶桌就成了茶室。",
     "A low dais of woven rush: add the tea table and it is a tea room.", "LivingRoom", LOW,
     (3, 3), 20, 16, 10, (11, 15), _tatami),
]


PIECES = pieces(ROWS, THEME, NAME)

# The set's ready-made schemes, one for each room (see house/schemes.py for a row's fields).
SCHEMES = [
    (7, ("茶室小憩", "Tea Room"),
     ("榻榻米上放两只坐垫，矮桌上一壶青瓷茶，屏风边是竹筒流水和石灯笼。",
      "Cushions on the tatami, celadon tea on the low table, a bamboo spout and a stone lantern by the screen."),
     ("茶香小院主题", "From the Tea House set"), 8, 300, ("#EFE6D2", WOOD), 55,
     [(392, 8, 8, 0), (383, 8, 9, 0), (383, 10, 9, 0), (381, 12, 12, 0), (382, 12, 12, 0),
      (383, 14, 12, 0), (383, 12, 14, 0), (385, 4, 19, 0), (387, 8, 19, 0), (386, 11, 19, 0),
      (391, 13, 19, 0), (390, 15, 19, 0), (384, 18, 18, 0), (384, 4, 12, 0)]),
    (8, ("湖畔茶寮", "Lakeside Tea Pavilion"),
     ("宽敞的竹地板上，两处茶席，一排茶柜，窗外就是湖。",
      "Two tea corners on a wide bamboo floor, a row of tea cabinets and the lake outside."),
     ("茶香小院主题", "From the Tea House set"), 8, 400, ("#EFE6D2", WOOD), 55,
     [(392, 9, 9, 0), (383, 9, 10, 0), (383, 11, 10, 0), (382, 10, 9, 0), (381, 15, 10, 0),
      (382, 15, 10, 0), (383, 14, 10, 0), (383, 17, 11, 0), (383, 15, 12, 0), (385, 3, 23, 0),
      (387, 7, 23, 0), (387, 10, 23, 0), (386, 13, 23, 0), (391, 15, 23, 0), (390, 17, 23, 0),
      (384, 21, 21, 0), (384, 3, 14, 0), (386, 21, 3, 0), (391, 5, 5, 0)], ROOM2_ID),
]


def build(out):
    write_set(out, THEME, NAME, PIECES, "#EFE6D2", WOOD, card=(4, 0, 1))
