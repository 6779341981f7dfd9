"""The winter lodge theme set: honey pine logs, red buffalo plaid, cream wool and black iron,
with snowflakes and antlers for its motif."""

import math

from decor import flat, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WHITE
from house.room2 import ROOM2
from house.sets.themes import pieces, write_set

THEME, NAME = 4, ("冬日木屋", "Winter Lodge")
PINE, PLAID, WOOL, IRON = "#D49A5A", "#B9373A", "#F3EBDC", "#3B3B40"
FIR, SNOW, EMBER, BARK = "#4E7A5A", "#F7FAFC", "#F2A33A", "#8A5E3C"
ROPE = "#C9A66B"
FLOOR, LOW, WALL = "floor", "low", "wall"
ROOM2_ID = ROOM2.landlord_id


def _plaid(x, z, w, h, base=PLAID, size=0.2):
    """Buffalo check on a face: dark bands both ways over the red."""
    dark = shade(base, 0.55)
    across = int(w / size)
    up = int(h / size)
    return [rect(x, z, w, h, base, stroke=None),
            [rect(x + i * size, z, size / 2, h, dark, stroke=None, opacity=0.55)
             for i in range(across)],
            [rect(x, z + j * size, w, size / 2, dark, stroke=None, opacity=0.55)
             for j in range(up)]]


def _flake(x, z, size, color=WHITE):
    arms = []
    for dx, dz in ((1, 0), (0.5, 0.87), (-0.5, 0.87)):
        arms.append(line([(x - dx * size, z - dz * size), (x + dx * size, z + dz * size)], color,
                         2))
    return group(arms, circle(x, z, size * 0.2, color, stroke=None))


def _logs(s, x, y, z, w, d, h, count):
    """A wall of round logs along x, stacked `count` high."""
    each = h / count
    for i in range(count):
        v_z = z + i * each
        s.extrude([(x, v_z + each * 0.1), (x, v_z + each * 0.9), (x + w, v_z + each * 0.9),
                   (x + w, v_z + each * 0.1)], y, d, shade(PINE, 0.95 + 0.05 * (i % 2)))


def _plaid_chair(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.1, w - 0.1, h - 0.2, 0.3)
    for x in (0.15, w - 0.25):
        for y in (0.2, h - 0.3):
            v.box(x, y, 0, 0.1, 0.1, 0.15, BARK)
    v.box(0.1, 0.15, 0.15, w - 0.2, h - 0.3, 0.3, PLAID, 0.1)
    v.slab(0.1, 0.1, 0.15, w - 0.2, 0.25, 0.95, PLAID, 0.2)
    v.box(0.3, 0.35, 0.45, w - 0.6, h - 0.55, 0.12, WOOL, 0.1, top=tint(WOOL, 0.3))
    for x in (0.05, w - 0.3):
        v.box(x, 0.15, 0.15, 0.25, h - 0.3, 0.5, shade(PLAID, 0.9), 0.12)
    v.front(0.35, _plaid(0.25, 0.5, w - 0.5, 0.55))
    v.front(h - 0.15, _plaid(0.1, 0.2, w - 0.2, 0.25))


def _ring(x, y, z, radius, count=16):
    return [(x + radius * math.cos(2 * math.pi * i / count),
             y + radius * math.sin(2 * math.pi * i / count), z) for i in range(count)]


def _stove(s, w, h):
    """A pot belly of black iron on bowed legs, its door aglow, a short flue and a kettle on top."""
    v = floor_view(s, w, h)
    v.shadow(0.08, 0.08, 0.84, 0.84, 0.4)
    for x, y in ((0.28, 0.3), (0.72, 0.3), (0.28, 0.72), (0.72, 0.72)):
        v.rod([(0.5 + (x - 0.5) * 0.8, 0.5 + (y - 0.5) * 0.8, 0.2), (x, y, 0)], IRON, 5, 8)
    v.cylinder(0.5, 0.5, 0.14, 0.3, 0.1, shade(IRON, 1.2))
    v.loft(_ring(0.5, 0.5, 0.24, 0.3), _ring(0.5, 0.5, 0.52, 0.41), IRON)
    v.loft(_ring(0.5, 0.5, 0.52, 0.41), _ring(0.5, 0.5, 0.8, 0.3), IRON, top=shade(IRON, 1.25))
    v.cylinder(0.5, 0.5, 0.8, 0.34, 0.05, "#B08A4A")
    v.cylinder(0.5, 0.5, 0.85, 0.18, 0.1, shade(IRON, 1.2))
    v.sprite(0.5, 0.9, 0.22, ellipse(0, -34, 26, 24, EMBER, stroke=None, opacity=0.25),
             path("M-16 -12Q-18 -52 0 -56Q18 -52 16 -12Z", "#2A2A2E", width=2.2),
             path("M-12 -14Q-12 -30 -5 -34Q-4 -26 0 -40Q5 -28 6 -34Q12 -28 12 -14Z", EMBER,
                  stroke=None),
             path("M-6 -14Q-5 -22 0 -28Q5 -22 6 -14Z", "#FFE27A", stroke=None),
             line([(-16, -12), (16, -12)], "#B08A4A", 3))
    v.rod([(0.5, 0.5, 0.95), (0.5, 0.5, 1.6), (0.5, 0.2, 1.75)], IRON, 12, 8)
    v.cylinder(0.3, 0.64, 0.85, 0.1, 0.12, "#B9373A", 0.07, top=shade("#B9373A", 1.1))
    v.rod([(0.22, 0.64, 0.95), (0.14, 0.64, 1.02)], "#B9373A", 3)
    v.sprite(0.3, 0.64, 1.02, path("M0 0Q-6 -8 0 -14Q6 -20 0 -28", None, stroke=WOOL, width=3,
                                   opacity=0.85))


def _log_pile(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0.1, w, 0.8, 0.1)
    v.box(0.02, 0.1, 0, 0.06, 0.8, 0.8, IRON)
    v.box(w - 0.08, 0.1, 0, 0.06, 0.8, 0.8, IRON)
    ends = []
    for row in range(3):
        count = 4 - (row % 2)
        for i in range(count):
            x = 0.25 + i * (w - 0.5) / 3 + (0.12 if row % 2 else 0)
            z = 0.13 + row * 0.22
            ends.append(circle(x, z, 0.12, "#E9C28E", width=1.5))
            ends.append(circle(x, z, 0.06, None, stroke=shade(PINE, 0.8), width=1))
    v.box(0.1, 0.15, 0, w - 0.2, 0.7, 0.7, BARK, 0.05)
    v.front(0.85, ends)
    v.box(0.1, 0.15, 0.7, w - 0.2, 0.7, 0.06, SNOW, 0.06)


def _snow_globe(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.cylinder(0.5, 0.5, 0, 0.2, 0.1, BARK, 0.17)
    v.sprite(0.5, 0.5, 0.1,
             circle(0, -26, 26, GLASS, width=2, opacity=0.85),
             ellipse(0, -6, 20, 5, SNOW, stroke=None),
             path("M-12 -8L-12 -22L-4 -30L4 -22L4 -8Z", PLAID, width=1.2),
             path("M-14 -22L-4 -32L6 -22Z", SNOW, width=1),
             path("M12 -8L6 -14H9L4 -22H7L12 -32L17 -22H20L15 -14H18Z", FIR, width=1),
             [circle(x, y, 1.4, WHITE, stroke=None) for x, y in
              ((-16, -40), (-6, -44), (10, -40), (16, -30), (-18, -28), (2, -36))],
             path("M-14 -40Q-10 -46 -4 -48", None, stroke=WHITE, width=2.5, opacity=0.8))


ANTLER = ("M0 0V-80M0 -40Q-20 -50 -22 -70M-22 -70Q-30 -74 -32 -84M-22 -70Q-18 -80 -20 -90"
          "M0 -50Q18 -58 20 -76M20 -76Q28 -80 30 -88M20 -76Q16 -84 18 -94")


def _antler_lamp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.box(0.3, 0.3, 0, 0.4, 0.4, 0.06, BARK)
    v.sprite(0.5, 0.5, 0.06,
             [path(ANTLER, None, stroke=color, width=width)
              for color, width in ((INK, 10), ("#EDE2C8", 7))],
             circle(0, -104, 46, "#FFF3B8", stroke=None, opacity=0.25),
             path("M-34 -80L-22 -120H22L34 -80Z", WOOL, width=2),
             rect(-34, -86, 68, 6, PLAID, stroke=None),
             ellipse(0, -80, 34, 5, "#FFF3B8", stroke=None, opacity=0.8))


def _sled(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.2, w - 0.1, 0.6, 0.2)
    for y in (0.25, 0.75):
        v.rod([(0.1, y, 0.3), (0.05, y, 0.12), (0.2, y, 0.02), (w - 0.1, y, 0.02)], PLAID, 4, 8)
        for x in (0.5, w / 2 + 0.3, w - 0.3):
            v.rod([(x, y, 0.02), (x, y, 0.22)], PLAID, 4)
    for i in range(5):
        x = 0.3 + i * (w - 0.5) / 5
        v.box(x, 0.2, 0.22, (w - 0.5) / 5 - 0.04, 0.6, 0.05, PINE, 0.02)
    v.rod([(0.1, 0.25, 0.3), (-0.05, 0.5, 0.45), (0.1, 0.75, 0.3)], ROPE, 2, 10)
    v.box(w - 0.9, 0.3, 0.27, 0.5, 0.4, 0.14, WOOL, 0.08)
    v.floor(0.41, [line([(w - 0.85 + k * 0.1, 0.32), (w - 0.85 + k * 0.1, 0.68)],
                        shade(WOOL, 0.8), 1.5) for k in range(5)])


def _skis(s, w, h):
    v = wall_view(s, w)
    v.box(0.05, 0, 1.25, w - 0.1, 0.22, 0.06, PINE)
    for i, color in enumerate((PLAID, "#2F4E7A")):
        x = 0.3 + i * 0.35
        v.rod([(x, 0.18, 1.3), (x, 0.18, 0.1), (x + 0.05, 0.3, 0.02)], color, 7, 8)
        v.rod([(x, 0.2, 0.6), (x, 0.2, 0.68)], IRON, 9)
    for i in range(2):
        x = 0.35 + 0.7 + i * 0.3
        v.rod([(x, 0.12, 1.3), (x, 0.12, 0.35)], "#7A7A80", 2.5)
        v.sprite(x, 0.12, 0.35, circle(0, 0, 6, None, stroke=IRON, width=2))
    v.front(0.01, _flake(w - 0.35, 1.0, 0.1, "#9FC3DA"))


def _fir(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.35)
    v.box(0.25, 0.25, 0, 0.5, 0.5, 0.3, PLAID, 0.04, top=shade(PLAID, 0.8))
    v.front(0.75, _plaid(0.25, 0.0, 0.5, 0.3, size=0.12))
    v.cylinder(0.5, 0.5, 0.3, 0.06, 0.2, BARK)
    tiers = ((0.5, 0.42, 0.5), (0.95, 0.33, 0.45), (1.35, 0.24, 0.4))
    for z, radius, tall in tiers:
        v.cylinder(0.5, 0.5, z, radius, tall, FIR, 0.02, top=FIR)
        v.sprite(0.5, 0.5, z, path(f"M{-radius * 95} 0Q0 8 {radius * 95} 0", None, stroke=SNOW,
                                   width=4))
    v.sprite(0.5, 0.5, 1.75, _flake(0, -4, 8, "#F2C94C"))


def _lodge_bed(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0.05, w, h - 0.1, 0.1)
    for x in (0.0, w - 0.2):
        v.cylinder(x + 0.1, 0.15, 0, 0.1, 1.2, PINE, top=tint(PINE, 0.3))
        v.cylinder(x + 0.1, h - 0.15, 0, 0.1, 0.7, PINE, top=tint(PINE, 0.3))
    _logs(v, 0.15, 0.08, 0.3, w - 0.3, 0.14, 0.8, 4)
    v.box(0.1, 0.25, 0.2, w - 0.2, h - 0.4, 0.2, PINE, 0.03)
    v.box(0.14, 0.28, 0.4, w - 0.28, h - 0.45, 0.14, WOOL, 0.06)
    v.sprite(w / 2, 0.45, 0.56, path("M-40 -22Q0 -28 40 -22Q44 -10 40 0Q0 4 -40 0Q-44 -10 -40 -22Z",
                                     WOOL, width=2))
    v.box(0.12, 0.85, 0.42, w - 0.24, h - 1.0, 0.14, PLAID, 0.05)
    v.floor(0.56, _plaid(0.12, 0.85, w - 0.24, h - 1.0, size=0.25))
    v.box(0.12, 0.85, 0.56, w - 0.24, 0.22, 0.03, WOOL, 0.03)
    _logs(v, 0.15, h - 0.22, 0.2, w - 0.3, 0.12, 0.4, 2)


def _snowy_window(s, w, h):
    v = wall_view(s, w)
    x, z, ww, hh = 0.2, 0.3, w - 0.4, 1.0
    v.front(0.01, rect(x - 0.08, z - 0.08, ww + 0.16, hh + 0.16, PINE, 0.03, width=2),
            rect(x, z, ww, hh, "#BFD8EA", stroke=None),
            path(f"M{x} {z + 0.25}Q{x + ww * 0.3} {z + 0.45} {x + ww * 0.55} {z + 0.3}"
                 f"Q{x + ww * 0.8} {z + 0.2} {x + ww} {z + 0.35}V{z}H{x}Z", SNOW, stroke=None),
            [path(f"M{px} {z + 0.3}L{px - 0.12} {z + 0.3}L{px} {z + 0.62}L{px + 0.12} {z + 0.3}Z",
                  FIR, width=1) for px in (x + ww * 0.25, x + ww * 0.7)],
            [circle(x + ww * a, z + hh * b, 0.018, WHITE, stroke=None) for a, b in
             ((0.1, 0.8), (0.3, 0.9), (0.45, 0.7), (0.6, 0.85), (0.85, 0.75), (0.2, 0.6),
              (0.75, 0.55), (0.9, 0.92))],
            line([(x + ww / 2, z), (x + ww / 2, z + hh)], PINE, 4),
            line([(x, z + hh * 0.55), (x + ww, z + hh * 0.55)], PINE, 4),
            path(f"M{x - 0.1} {z + hh + 0.08}Q{x + 0.2} {z + hh + 0.2} {x + ww * 0.4} "
                 f"{z + hh + 0.1}Q{x + ww * 0.7} {z + hh + 0.22} {x + ww + 0.1} {z + hh + 0.08}Z",
                 SNOW, width=1.5))
    v.box(x - 0.12, 0, z - 0.14, ww + 0.24, 0.16, 0.06, PINE)


def _antlers(width, tall):
    cx, cz = width / 2, tall * 0.45
    shield = path(f"M{cx - 0.22} {cz + 0.2}H{cx + 0.22}V{cz - 0.05}Q{cx + 0.22} {cz - 0.25} "
                  f"{cx} {cz - 0.32}Q{cx - 0.22} {cz - 0.25} {cx - 0.22} {cz - 0.05}Z", BARK,
                  width=2)
    horns = []
    for side in (-1, 1):
        horns.append(path(f"M{cx + side * 0.08} {cz + 0.05}Q{cx + side * 0.35} {cz + 0.2} "
                          f"{cx + side * 0.42} {cz + 0.6}M{cx + side * 0.3} {cz + 0.22}Q"
                          f"{cx + side * 0.2} {cz + 0.4} {cx + side * 0.22} {cz + 0.5}"
                          f"M{cx + side * 0.4} {cz + 0.42}Q{cx + side * 0.52} {cz + 0.5} "
                          f"{cx + side * 0.58} {cz + 0.62}", None, stroke=INK, width=7))
        horns.append(path(f"M{cx + side * 0.08} {cz + 0.05}Q{cx + side * 0.35} {cz + 0.2} "
                          f"{cx + side * 0.42} {cz + 0.6}M{cx + side * 0.3} {cz + 0.22}Q"
                          f"{cx + side * 0.2} {cz + 0.4} {cx + side * 0.22} {cz + 0.5}"
                          f"M{cx + side * 0.4} {cz + 0.42}Q{cx + side * 0.52} {cz + 0.5} "
                          f"{cx + side * 0.58} {cz + 0.62}", None, stroke="#EDE2C8", width=4.5))
    return [shield, *horns, _flake(cx, cz - 0.08, 0.07)]


def _cocoa(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.2, 0.7, 0.6, 0.2)
    v.box(0.15, 0.25, 0, 0.7, 0.5, 0.05, PINE, 0.04)
    for x, y in ((0.35, 0.45), (0.62, 0.58)):
        v.cylinder(x, y, 0.05, 0.11, 0.16, PLAID, top=shade("#7A4A30", 0.9))
        v.floor(0.21, [circle(x + dx, y + dy, 0.03, WHITE, width=0.8) for dx, dy in
                       ((-0.03, 0), (0.03, 0.02), (0, -0.03))])
        v.sprite(x, y, 0.2, path("M-2 -6Q-8 -16 -2 -24M4 -6Q10 -14 4 -22", None, stroke="#D8D8D8",
                                 width=1.8))
        v.rod([(x + 0.11, y, 0.09), (x + 0.17, y, 0.12), (x + 0.11, y, 0.17)], PLAID, 3, 5)
    v.sprite(0.7, 0.35, 0.05, path("M-3 0V-16Q-3 -22 3 -22Q8 -22 8 -17", None, stroke=WHITE,
                                   width=5),
             path("M-3 -6V-12M-3 -16Q-3 -22 3 -22", None, stroke=PLAID, width=4))


ROWS = [
    (405, "格纹扶手椅", "Plaid Armchair", "红黑格纹的厚扶手椅，坐进去就不想起来。",
     "A deep armchair in red buffalo plaid: once you sit, you stay.", "LivingRoom", FLOOR,
     (2, 2), 14, 4, 1, (10, 1), _plaid_chair),
    (406, "铸铁火炉", "Iron Stove", "圆肚子的小火炉，炉门里火苗跳个不停。",
     "A pot-bellied stove with flames dancing behind its door.", "LivingRoom", FLOOR, (1, 1), 16,
     9, 5, (10, 17), _stove),
    (407, "柴火堆", "Log Pile", "码得整整齐齐的柴火，顶上落了一层雪。",
     "Firewood stacked neat and square, a little snow on top.", "OutDoor", FLOOR, (2, 1), 7, 2,
     4, (10, 8), _log_pile),
    (408, "雪花水晶球", "Snow Globe", "摇一摇，小木屋上就下起雪来。",
     "Give it a shake and snow falls on the little cabin.", "Decoration", FLOOR, (1, 1), 6, 1, 13,
     (10, 14), _snow_globe),
    (409, "鹿角台灯", "Antler Lamp", "鹿角做的灯座，顶着一只羊毛灯罩。",
     "An antler base under a woollen shade.", "Decoration", FLOOR, (1, 1), 10, 6, 12, (10, 8),
     _antler_lamp),
    (410, "木头雪橇", "Wooden Sled", "红色滑轨的雪橇，上面放着一条毛毯。",
     "A sled on red runners with a wool blanket folded on it.", "Hobby", FLOOR, (3, 1), 12, 7,
     13, (10, 6), _sled),
    (411, "滑雪架", "Ski Rack", "两副滑雪板和雪杖，等着明天上山。",
     "Two pairs of skis and their poles, ready for the slopes tomorrow.", "Hobby", WALL, (3, 3),
     11, 8, 7, (10, 7), _skis),
    (412, "雪松盆栽", "Potted Fir", "格纹盆里的小雪松，枝头挂着雪，顶上一颗星。",
     "A little fir in a plaid tub, snow on its branches and a star on top.", "OutDoor", FLOOR,
     (1, 1), 9, 3, 6, (10, 18), _fir),
    (413, "原木大床", "Log Bed", "圆木搭的大床，盖着厚厚的格纹被。",
     "A big bed of round logs under a thick plaid quilt.", "BedRoom", FLOOR, (3, 4), 20, 14, 3,
     (10, 8), _lodge_bed),
    (414, "雪景窗", "Snowy Window", "窗外是雪地和松树，窗台上也积了雪。",
     "Snowfields and firs outside, and snow on the sill too.", "Decoration", WALL, (2, 3), 13,
     11, 7, (10, 3), _snowy_window),
    (415, "鹿角挂饰", "Antler Mount", "木盾上一对鹿角，中间刻着一朵雪花。",
     "A pair of antlers on a wooden shield with a carved snowflake.", "Decoration", WALL, (2, 2),
     12, 16, 7, (10, 8), flat(_antlers)),
    (416, "热可可托盘", "Hot Cocoa Tray", "两杯热可可，漂着棉花糖，还有一根拐杖糖。",
     "Two hot cocoas with marshmallows, and a candy cane.", "KitchenAndBath", FLOOR, (1, 1), 5,
     1, 13, (10, 1), _cocoa),
]

PIECES = pieces(ROWS, THEME, NAME)

# The set's ready-made schemes, one for each room (see house/schemes.py for a row's fields).
SCHEMES = [
    (11, ("炉边冬夜", "Lodge Fireside"),
     ("原木大床、铸铁火炉和一堆柴，格纹扶手椅边放着热可可。",
      "A log bed, an iron stove and a stack of wood, hot cocoa by the plaid armchair."),
     ("冬日木屋主题", "From the Winter Lodge set"), 12, 300, ("#F0E2D0", PLAID), 37,
     [(413, 4, 16, 0), (406, 10, 19, 0), (407, 12, 19, 0), (412, 15, 19, 0), (412, 18, 19, 0),
      (405, 9, 10, 0), (416, 12, 11, 0), (408, 12, 10, 0), (409, 8, 13, 0), (410, 14, 6, 0)]),
    (12, ("山间木屋", "Mountain Cabin"),
     ("两张原木床，火炉边围着扶手椅，门口停着雪橇。",
      "Two log beds, armchairs round the stove and a sled by the door."),
     ("冬日木屋主题", "From the Winter Lodge set"), 12, 400, ("#F0E2D0", PLAID), 40,
     [(413, 3, 20, 0), (413, 7, 20, 0), (406, 12, 23, 0), (407, 14, 23, 0), (407, 17, 23, 0),
      (412, 20, 23, 0), (412, 22, 21, 0), (405, 11, 12, 0), (405, 14, 12, 0), (416, 13, 15, 0),
      (408, 11, 15, 0), (409, 16, 15, 0), (410, 3, 3, 0), (412, 21, 3, 0)], ROOM2_ID),
]


def build(out):
    write_set(out, THEME, NAME, PIECES, "#F0E2D0", PLAID, card=(0, 1, 11))
