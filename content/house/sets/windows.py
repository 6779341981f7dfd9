"""Windows, clocks and mirrors: painted white joinery and warm brass, with the sky through the
glass. The windows open onto one clear day, so that any two of them sit well on one wall."""

import math

from decor import wall_view
from drawing import circle, clip, ellipse, group, line, path, polygon, rect, sector, shade, tint
from drawing.palette import CREAM, GLASS, INK, WHITE
from house.sets.frames import BLACK, GILT, WALNUT
from house.sets.kit import pieces, write

PAINT, BRASS, SKY, CLOUD = "#F7F4EC", "#D2A85A", "#A9D8F0", "#FFFFFF"
SAGE, GERANIUM, PINEWOOD, RATTAN = "#7FA88A", "#E8475A", "#B07A4A", "#D9B27A"
MIRROR = "#D8E6EC"
WALL, ART = "wall", 7


def _sky(x, z, w, h):
    """What a window looks out on: sky, two clouds and far green hills."""
    return [rect(x, z, w, h, SKY, stroke=None),
            rect(x, z + h * 0.6, w, h * 0.4, tint(SKY, 0.25), stroke=None),
            path(f"M{x} {z + h * 0.18}Q{x + w * 0.3} {z + h * 0.3} {x + w * 0.6} {z + h * 0.2}"
                 f"T{x + w} {z + h * 0.24}V{z}H{x}Z", "#9CCB84", stroke=None),
            ellipse(x + w * 0.3, z + h * 0.72, w * 0.16, h * 0.05, CLOUD, stroke=None),
            ellipse(x + w * 0.38, z + h * 0.75, w * 0.1, h * 0.05, CLOUD, stroke=None),
            ellipse(x + w * 0.75, z + h * 0.55, w * 0.12, h * 0.04, CLOUD, stroke=None)]


def _glazed(outline, bars, frame=PAINT):
    """A pane of `outline` with the sky in it, a glint, and glazing bars over it."""
    left, top, right, bottom = outline.styled(stroke=None).bounds()
    view = _sky(left, top, right - left, bottom - top)
    return [outline.styled(fill=frame), clip(group(view), outline),
            line([(left + (right - left) * 0.2, top + (bottom - top) * 0.3),
                  (left + (right - left) * 0.45, top + (bottom - top) * 0.7)], WHITE, 3,
                 opacity=0.6),
            group(bars), outline.styled(fill=None, width=2.2)]


def _sill(v, x, w, z, color=PAINT):
    v.box(x - 0.08, 0, z - 0.08, w + 0.16, 0.2, 0.08, color, 0.02)


def _arched(s, w, h):
    v = wall_view(s, w)
    x, z, width, tall = 0.3, 0.25, w - 0.6, 1.0
    r, mid = width / 2, 0.3 + width / 2
    spring = z + tall - r
    arch = path(f"M{x} {z}V{spring}" + "".join(
        f"L{mid - r * math.cos(math.radians(a))} {spring + r * math.sin(math.radians(a)) * 1.1}"
        for a in range(0, 181, 10)) + f"V{z}Z", SKY)
    bars = [line([(mid, z), (mid, spring + r * 1.1)], PAINT, 5),
            line([(x, spring), (x + width, spring)], PAINT, 5),
            line([(x, z + (spring - z) / 2), (x + width, z + (spring - z) / 2)], PAINT, 4),
            [line([(mid, spring), (mid - r * math.cos(math.radians(a)),
                                   spring + r * 1.1 * math.sin(math.radians(a)))], PAINT, 4)
             for a in (45, 135)]]
    rim = [(mid - (r + 0.08) * math.cos(math.radians(a)),
            spring + (r * 1.1 + 0.08) * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    v.extrude([(x - 0.08, z)] + rim + [(x + width + 0.08, z)], 0, 0.04, PAINT)
    v.front(0.041, *_glazed(arch, bars))
    _sill(v, x, width, z)


def _porthole(s, w, h):
    v = wall_view(s, w)
    cx, cz, r = w / 2, 0.5, 0.4
    pane = circle(cx, cz, r * 0.78, SKY)
    gull = path(f"M{cx - 0.15} {cz + 0.1}q0.07 0.06 0.12 0q0.05 0.06 0.12 0", None, stroke=INK,
                width=1.6)
    v.front(0.05, circle(cx, cz, r, BRASS, width=2.2),
            circle(cx, cz, r * 0.9, None, stroke=shade(BRASS, 0.75), width=1.4),
            [circle(cx + r * 0.86 * math.cos(math.radians(a)),
                    cz + r * 0.86 * math.sin(math.radians(a)), 0.025, shade(BRASS, 0.7),
                    stroke=None) for a in range(0, 360, 45)],
            *_glazed(pane, [gull], BRASS),
            # The hinge and the dog that screws it shut.
            rect(cx + r - 0.04, cz - 0.06, 0.1, 0.12, shade(BRASS, 0.8), 0.02, width=1.2),
            rect(cx - r - 0.06, cz - 0.04, 0.1, 0.08, shade(BRASS, 0.8), 0.02, width=1.2))


def _sash(s, w, h):
    v = wall_view(s, w)
    x, z, width, tall = 0.35, 0.2, w - 0.7, 1.6
    v.box(x - 0.08, 0, z, width + 0.16, 0.04, tall + 0.08, PAINT, 0.01)
    pane = rect(x, z, width, tall, SKY)
    half = z + tall * 0.52
    bars = [line([(x + width / 2, z), (x + width / 2, z + tall)], PAINT, 4),
            line([(x, half), (x + width, half)], PAINT, 9),
            [line([(x, z + tall * t), (x + width, z + tall * t)], PAINT, 4) for t in (0.26, 0.76)]]
    v.front(0.041, *_glazed(pane, bars),
            # The brass catch on the meeting rail and the lifts on the lower sash.
            rect(x + width / 2 - 0.06, half - 0.02, 0.12, 0.05, BRASS, 0.02, width=1),
            [rect(x + width * u, z + 0.06, 0.06, 0.04, BRASS, width=1) for u in (0.2, 0.72)])
    _sill(v, x, width, z)


def _bay(s, w, h):
    v = wall_view(s, w)
    out, z, tall = 0.45, 0.35, 0.95
    left, right = 0.35, w - 0.35
    front = (left + 0.55, right - 0.55)
    # The seat under it, with its cushion and two pillows, and the roof over it.
    v.prism([(left, 0), (right, 0), (front[1], out), (front[0], out)], 0, z, PAINT)
    v.prism([(left + 0.05, 0), (right - 0.05, 0), (front[1] - 0.02, out - 0.04),
             (front[0] + 0.02, out - 0.04)], z, 0.08, "#7FA0C8")
    for ends in ((left, 0, front[0], out), (front[1], out, right, 0)):
        a, b, c, d = ends
        v.sheet([(a, b, z + 0.08), (c, d, z + 0.08), (c, d, z + tall), (a, b, z + tall)],
                SKY, stroke=INK, width=1.6)
        v.rod([((a + c) / 2, (b + d) / 2, z + 0.08), ((a + c) / 2, (b + d) / 2, z + tall)],
              PAINT, 4)
    pane = rect(front[0], z + 0.08, front[1] - front[0], tall - 0.08, SKY)
    bars = [line([(front[0] + (front[1] - front[0]) * t, z + 0.08),
                  (front[0] + (front[1] - front[0]) * t, z + tall)], PAINT, 5) for t in (1 / 3, 2 / 3)]
    v.front(out, *_glazed(pane, bars))
    v.prism([(left - 0.05, 0), (right + 0.05, 0), (front[1] + 0.05, out + 0.05),
             (front[0] - 0.05, out + 0.05)], z + tall, 0.08, PAINT)
    for u, color in ((front[0] + 0.35, "#F2C14E"), (front[1] - 0.35, "#E77B6A")):
        v.sprite(u, out - 0.15, z + 0.08, rect(-16, -22, 32, 22, color, 6, width=1.6))


def _shuttered(s, w, h):
    v = wall_view(s, w)
    x, z, width, tall = 0.55, 0.35, w - 1.1, 0.95
    pane = rect(x, z, width, tall, SKY)
    bars = [line([(x + width / 2, z), (x + width / 2, z + tall)], PAINT, 4),
            line([(x, z + tall / 2), (x + width, z + tall / 2)], PAINT, 4)]
    v.box(x - 0.06, 0, z, width + 0.12, 0.03, tall + 0.06, PAINT)
    v.front(0.031, *_glazed(pane, bars))
    for edge, step in ((x - 0.06, -1), (x + width + 0.06, 1)):
        u = edge if step > 0 else edge - 0.4
        v.box(u, 0, z - 0.02, 0.4, 0.03, tall + 0.1, SAGE)
        v.front(0.031, [line([(u + 0.05, z + t), (u + 0.35, z + t - 0.03)], shade(SAGE, 0.75),
                             2) for t in [0.1 + i * 0.09 for i in range(10)]])
    # The window box, full of geraniums.
    v.box(x - 0.05, 0, z - 0.22, width + 0.1, 0.24, 0.2, PINEWOOD, 0.02)
    v.front(0.2, [ellipse(x + width * u, z + 0.02, 0.11, 0.07, "#6FA35A", width=1)
                  for u in (0.1, 0.35, 0.6, 0.85)],
            [circle(x + width * u, z + 0.08, 0.06, GERANIUM, width=1)
             for u in (0.05, 0.28, 0.5, 0.72, 0.95)])


def _hands(cx, cz, r, hour, minute, color=INK, width=3):
    def hand(turn, length, thick):
        a = math.radians(90 - turn * 360)
        return line([(cx, cz), (cx + length * math.cos(a), cz + length * math.sin(a))], color,
                    thick)
    return [hand(hour / 12 + minute / 720, r * 0.5, width * 1.3), hand(minute / 60, r * 0.78,
                                                                        width)]


def _cuckoo(s, w, h):
    v = wall_view(s, w)
    wood = "#8A5A3A"
    v.box(0.18, 0, 0.8, 0.64, 0.16, 0.42, wood, 0.01, top=tint(wood, 0.2))
    v.front(0.161, path("M0.18 1.22L0.5 1.42L0.82 1.22Z", wood, width=1.6),
            [path(f"M{0.18 + i * 0.08} {1.22 - 0.0}l0.04 -0.05l0.04 0.05", None,
                  stroke=tint(wood, 0.4), width=1.4) for i in range(8)],
            rect(0.42, 1.17, 0.16, 0.12, "#4A2E1E", 0.02, width=1),
            circle(0.5, 1.24, 0.045, "#F2C14E", width=1),
            circle(0.5, 0.98, 0.15, CREAM, width=1.6),
            [circle(0.5 + 0.12 * math.cos(math.radians(a)), 0.98 + 0.12 * math.sin(math.radians(a)),
                    0.01, INK, stroke=None) for a in range(0, 360, 30)],
            *_hands(0.5, 0.98, 0.15, 3, 40, INK, 2),
            # Carved leaves either side of the face.
            [path(f"M{0.5 + s * 0.17} 0.88q{s * 0.1} 0.05 {s * 0.12} 0.18q{-s * 0.08} -0.02"
                  f" {-s * 0.12} -0.18Z", "#6B8F4A", width=1) for s in (-1, 1)])
    v.roof(0.1, -0.02, 1.2, 0.8, 0.28, 0.28, "#5E3A24")
    for u, bottom in ((0.36, 0.2), (0.64, 0.3)):
        v.front(0.08, line([(u, 0.8), (u, bottom + 0.12)], "#B8A47E", 1.2))
        v.sprite(u, 0.08, bottom, path("M-5 0Q-7 -8 0 -14Q7 -8 5 0Z", "#7A4A2A", width=1.2),
                 [line([(-4, -4 - 3 * i), (4, -4 - 3 * i)], shade("#7A4A2A", 0.7), 0.8)
                  for i in range(3)])
    v.front(0.09, line([(0.5, 0.8), (0.5, 0.45)], BRASS, 1.4),
            path("M0.5 0.36q0.07 0.05 0 0.12q-0.07 -0.07 0 -0.12Z", "#6B8F4A", width=1))


def _station(s, w, h):
    v = wall_view(s, w)
    cx, cz, r = w / 2, 0.45, 0.4
    v.rod([(cx, 0.0, cz + r + 0.02), (cx, 0.12, cz + r + 0.02)], BLACK, 6)
    v.front(0.1, circle(cx, cz, r, BLACK, width=2), circle(cx, cz, r * 0.88, WHITE, width=1),
            [line([(cx + r * 0.84 * math.cos(math.radians(a)),
                    cz + r * 0.84 * math.sin(math.radians(a))),
                   (cx + r * (0.66 if a % 90 == 0 else 0.72) * math.cos(math.radians(a)),
                    cz + r * (0.66 if a % 90 == 0 else 0.72) * math.sin(math.radians(a)))],
                  BLACK, 5 if a % 90 == 0 else 3.2) for a in range(0, 360, 30)],
            *_hands(cx, cz, r, 10, 8, BLACK, 4.5),
            line([(cx, cz), (cx + r * 0.7 * math.cos(math.radians(-60)),
                             cz + r * 0.7 * math.sin(math.radians(-60)))], "#D9403A", 1.8),
            circle(cx + r * 0.62 * math.cos(math.radians(-60)),
                   cz + r * 0.62 * math.sin(math.radians(-60)), 0.04, "#D9403A", stroke=None),
            circle(cx, cz, 0.03, BLACK, stroke=None))
    v.box(cx - 0.06, 0, cz + r - 0.02, 0.12, 0.12, 0.12, BLACK, 0.02)


def _dots(s, w, h):
    v = wall_view(s, w)
    cx, cz, r = w / 2, 0.5, 0.42
    colors = ("#F2A65A", "#7FB3A8", "#E77B8A", "#8AA4D6")
    v.front(0.01, [circle(cx + r * math.cos(math.radians(a)), cz + r * math.sin(math.radians(a)),
                          0.07 if a % 90 == 0 else 0.045, colors[(a // 30) % 4], width=1.2)
                   for a in range(0, 360, 30)])
    v.front(0.03, *_hands(cx, cz, r, 2, 50, "#3A3D44", 4))
    v.box(cx - 0.05, 0, cz - 0.05, 0.1, 0.04, 0.1, "#3A3D44", 0.05)


def _sunburst(s, w, h):
    v = wall_view(s, w)
    cx, cz = w / 2, 0.5
    rays = []
    for i in range(24):
        a = math.radians(i * 15)
        length = 0.46 if i % 2 else 0.36
        rays.append(line([(cx + 0.16 * math.cos(a), cz + 0.16 * math.sin(a)),
                          (cx + length * math.cos(a), cz + length * math.sin(a))], BRASS,
                         4 if i % 2 else 6))
        if i % 2:
            rays.append(circle(cx + length * math.cos(a), cz + length * math.sin(a), 0.025,
                               tint(BRASS, 0.3), width=1))
    v.front(0.01, *rays)
    v.front(0.02, circle(cx, cz, 0.18, BRASS, width=1.6),
            circle(cx, cz, 0.14, CREAM, width=1.4), *_hands(cx, cz, 0.14, 4, 10, INK, 2))


def _glass(outline, streaks=True):
    left, top, right, bottom = outline.styled(stroke=None).bounds()
    w, h = right - left, bottom - top
    shine = [polygon([(left + w * 0.15, top + h * 0.55), (left + w * 0.35, top + h * 0.95),
                      (left + w * 0.5, top + h * 0.95), (left + w * 0.3, top + h * 0.55)], WHITE,
                     stroke=None, opacity=0.55),
             polygon([(left + w * 0.45, top + h * 0.4), (left + w * 0.6, top + h * 0.7),
                      (left + w * 0.66, top + h * 0.7), (left + w * 0.51, top + h * 0.4)],
                     WHITE, stroke=None, opacity=0.45)] if streaks else []
    return [outline.styled(fill=MIRROR),
            clip(group(rect(left, top, w, h * 0.35, tint(MIRROR, 0.5), stroke=None), shine),
                 outline), outline.styled(fill=None, width=1.6)]


def _oval(s, w, h):
    v = wall_view(s, w)
    cx, cz = w / 2, 0.7
    v.front(0.01, ellipse(cx, cz, 0.62, 0.58, GILT, width=2),
            [circle(cx + 0.57 * math.cos(math.radians(a)), cz + 0.53 * math.sin(math.radians(a)),
                    0.035, tint(GILT, 0.35), stroke=shade(GILT, 0.7), width=1)
             for a in range(0, 360, 20)],
            # The ribbon bow at its crown.
            path(f"M{cx} {cz + 0.58}l-0.2 0.1l0.02 -0.16Z", GILT, width=1.4),
            path(f"M{cx} {cz + 0.58}l0.2 0.1l-0.02 -0.16Z", GILT, width=1.4),
            circle(cx, cz + 0.58, 0.05, tint(GILT, 0.2), width=1.4))
    v.front(0.02, *_glass(ellipse(cx, cz, 0.5, 0.46, MIRROR)))


def _rattan(s, w, h):
    v = wall_view(s, w)
    cx, cz, r = w / 2, 0.5, 0.28
    petals = [circle(cx + 0.36 * math.cos(math.radians(a)), cz + 0.36 * math.sin(math.radians(a)),
                     0.11, RATTAN, stroke=shade(RATTAN, 0.65), width=1.4)
              for a in range(0, 360, 30)]
    weave = [circle(cx, cz, r + 0.05 + i * 0.04, None, stroke=shade(RATTAN, 0.8), width=1)
             for i in range(2)]
    v.front(0.01, *petals, circle(cx, cz, 0.42, RATTAN, stroke=None), *weave)
    v.front(0.02, *_glass(circle(cx, cz, r, MIRROR)))


def _cloud(s, w, h):
    v = wall_view(s, w)
    puffs = [(0.45, 0.45, 0.25), (0.8, 0.62, 0.32), (1.2, 0.5, 0.26), (1.5, 0.4, 0.2),
             (0.75, 0.35, 0.22), (1.1, 0.32, 0.22)]
    v.front(0.01, [circle(x, z, r + 0.05, "#F8C8D0", width=2) for x, z, r in puffs],
            [circle(x, z, r + 0.03, "#F8C8D0", stroke=None) for x, z, r in puffs])
    v.front(0.02, [circle(x, z, r - 0.03, MIRROR, stroke=None) for x, z, r in puffs],
            polygon([(0.6, 0.45), (0.78, 0.8), (0.9, 0.8), (0.72, 0.45)], WHITE, stroke=None,
                    opacity=0.6),
            polygon([(1.05, 0.35), (1.18, 0.62), (1.24, 0.62), (1.11, 0.35)], WHITE, stroke=None,
                    opacity=0.5))


ROWS = [
    (339, "拱形窗", "Arched Window", "白色窗棂在顶上散开，像半个太阳。",
     "White glazing bars fan out at the top like half a sun.", "Decoration", WALL, (2, 3), 220,
     6, ART, (5, 3), _arched),
    (340, "圆舷窗", "Porthole Window", "黄铜圆框拧着螺栓，窗外有只海鸥飞过。",
     "A bolted brass ring, with a gull flying past outside.", "Decoration", WALL, (2, 2), 160, 5,
     ART, (9, 12), _porthole),
    (341, "高推拉窗", "Tall Sash Window", "上下两扇玻璃，推上去就有风吹进来。",
     "Two sashes, one over the other: push the lower up and in comes the breeze.", "Decoration",
     WALL, (2, 4), 300, 9, ART, (5, 3), _sash),
    (342, "飘窗", "Bay Window Seat", "向外凸出的三面窗，窗台铺了软垫，最适合发呆。",
     "Three panes bowed out over a cushioned seat, made for daydreaming.", "Decoration", WALL,
     (4, 3), 560, 14, ART, (1, 13), _bay),
    (343, "百叶窗", "Shuttered Window", "推开绿色的百叶窗，窗台上的天竺葵开得正好。",
     "Green shutters folded back over a box of blooming geraniums.", "Decoration", WALL, (2, 3),
     240, 7, ART, (8, 16), _shuttered),
    (344, "布谷鸟钟", "Cuckoo Clock", "木雕小屋，整点时小鸟会探出头来叫两声。",
     "A carved wooden chalet: on the hour, the bird pops out to sing.", "Decoration", WALL,
     (1, 3), 260, 8, ART, (8, 2), _cuckoo),
    (345, "车站钟", "Station Clock", "黑框白盘，红色秒针一圈一圈从不迟到。",
     "Black rim, white dial and a red second hand that is never late.", "Decoration", WALL,
     (2, 2), 300, 10, ART, (17, 12), _station),
    (346, "圆点挂钟", "Dot Clock", "没有表盘，只有十二个彩色圆点绕着墙走。",
     "No dial at all, just twelve coloured dots circling on the wall.", "Decoration", WALL,
     (2, 2), 90, 3, ART, (7, 15), _dots),
    (347, "太阳挂钟", "Sunburst Clock", "一圈铜光芒围着小钟面，客厅一下子亮了。",
     "A ring of brass rays round a little dial lights up the room.", "Decoration", WALL, (2, 2),
     280, 11, ART, (12, 13), _sunburst),
    (348, "椭圆金镜", "Gilt Oval Mirror", "金色珠边，顶上系着蝴蝶结，照得人也精神。",
     "A beaded gilt oval tied with a bow: everyone looks their best in it.", "Decoration", WALL,
     (2, 3), 380, 12, ART, (13, 5), _oval),
    (349, "藤编花边镜", "Rattan Petal Mirror", "一圈藤编花瓣围着圆镜，有海边小屋的味道。",
     "Woven rattan petals around a round glass, like a beach cottage.", "Decoration", WALL,
     (2, 2), 140, 4, ART, (8, 9), _rattan),
    (350, "云朵镜", "Cloud Mirror", "粉粉的一朵云，照镜子也变得开心。",
     "A soft pink cloud that makes a glance in the mirror a happy one.", "Decoration", WALL,
     (2, 2), 100, 3, ART, (14, 6), _cloud),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
