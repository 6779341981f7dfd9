"""The spa bathroom: warm grey stone, oiled teak slats and black iron, eucalyptus green and
candlelight, with river pebbles underfoot. Its pieces come late and cost the most: a reward for a
landlord who has made it."""

from art import props
from decor import build_pieces, floor_view, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, WHITE
from house.sets.joinery import leafy, pieces, shine, steam

STONE, TEAK, IRON = "#D3CCC0", "#B47D50", "#474A50"
EUCALYPTUS, LINEN, WATER, FLAME = "#8DB69A", "#F3EEE5", "#A9D8E4", "#FFD27A"


def pebbles(x, y, w, d, seed=0):
    """The set's motif: a scatter of flat river stones, on a level face in (x, y)."""
    shades = (STONE, shade(STONE, 0.85), tint(STONE, 0.3), "#BDB5A8")
    stones = []
    for i in range(int(w / 0.22)):
        for j in range(int(d / 0.2)):
            px = x + 0.11 + i * 0.22 + (0.06 if j % 2 else 0)
            py = y + 0.1 + j * 0.2
            if px < x + w - 0.08:
                size = 0.07 + 0.02 * ((i * 3 + j + seed) % 3)
                stones.append(ellipse(px, py, size, size * 0.75,
                                      shades[(i + 2 * j + seed) % 4], width=1.2))
    return group(stones)


def slats(v, x, y, z, w, d, color, count, along="x", thick=0.05):
    """Teak slats laid side by side, with gaps: a bench top or a duckboard."""
    if along == "x":
        step = d / count
        for i in range(count):
            v.box(x, y + i * step + 0.02, z, w, step - 0.04, thick, color, 0.01)
    else:
        step = w / count
        for i in range(count):
            v.box(x + i * step + 0.02, y, z, step - 0.04, d, thick, color, 0.01)


def lantern_light():
    return polygon([(0, -16), (6, -6), (0, 0), (-6, -6)], FLAME, width=1)


def _stone_tub(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 2.7, 1.7, 0.8)
    v.box(0.2, 0.2, 0, 2.6, 1.6, 0.62, STONE, 0.8, top=tint(STONE, 0.25))
    v.floor(0.62, rect(0.38, 0.36, 2.24, 1.28, WATER, 0.62, stroke=shade(STONE, 0.7), width=1.4),
            [ellipse(1.1 + i * 0.35, 0.8 + (i % 2) * 0.3, 0.08, 0.05, "#E9A3B0", stroke=None)
             for i in range(4)])
    v.sprite(1.5, 1, 0.62, steam(-20, -10), steam(10, -16))
    v.rod([(2.95, 1.0, 0), (2.95, 1.0, 1.0), (2.75, 1.0, 1.05), (2.65, 1.0, 0.95)], IRON, 5, 10)


def _rain_shower(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.05, 0.05, 1.9, 1.9, shade(STONE, 0.8), 0.05, width=1.6),
            pebbles(0.1, 0.1, 1.8, 1.8, 1))
    v.front(0.05, rect(0.05, 0, 1.9, 2.3, STONE, stroke=shade(STONE, 0.7), width=1.2),
            [line([(0.05, j * 0.46), (1.95, j * 0.46)], shade(STONE, 0.85), 1.4)
             for j in range(1, 5)])
    v.rod([(1, 0.06, 2.3), (1, 0.7, 2.3)], IRON, 4)
    v.box(0.6, 0.5, 2.22, 0.8, 0.6, 0.04, IRON, 0.05)
    v.sprite(1, 0.8, 2.2, [line([(x, 0), (x, 180)], WATER, 1.8, opacity=0.75)
                           for x in range(-24, 25, 8)])
    v.sheet([(0.05, 1.95, 0), (1.4, 1.95, 0), (1.4, 1.95, 2.2), (0.05, 1.95, 2.2)], GLASS,
            stroke=IRON, width=2.5, opacity=0.35)
    v.rod([(0.05, 1.95, 2.2), (1.4, 1.95, 2.2)], IRON, 4)


def _vessel_console(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.1, 1.95, 0.85)
    for x in (0.12, 1.82):
        v.box(x, 0.12, 0, 0.06, 0.7, 0.78, IRON)
    slats(v, 0.1, 0.1, 0.25, 1.8, 0.75, TEAK, 4, "y")
    v.box(0.05, 0.05, 0.78, 1.9, 0.85, 0.08, TEAK, 0.02, top=tint(TEAK, 0.15))
    v.hang(1, 0.85, 0.3, [rect(-30 + i * 22, -14, 18, 14, c, 6, width=1.4)
                          for i, c in enumerate((LINEN, EUCALYPTUS, LINEN))])
    v.cylinder(0.85, 0.48, 0.86, 0.22, 0.2, STONE, 0.32, top=tint(STONE, 0.2))
    v.floor(1.06, circle(0.85, 0.48, 0.25, WATER, stroke=shade(STONE, 0.7), width=1.2))
    v.rod([(0.85, 0.1, 0.86), (0.85, 0.1, 1.3), (0.85, 0.35, 1.3), (0.85, 0.35, 1.22)], IRON, 4, 6)
    v.sprite(1.55, 0.5, 0.86, props.candle().scale(0.8), leafy(22, 3, EUCALYPTUS, 30,
                                                                0.35).move(-12, -2))


def _wall_toilet(s, w, h):
    """White china hung on a stone panel, its lid up and the floor clear beneath: the seat's ring,
    the flush plate and a roll of paper say what it is at a glance."""
    v = floor_view(s, w, h)
    v.box(0.08, 0.02, 0, 0.84, 0.1, 1.3, STONE, 0.02, top=tint(STONE, 0.2))
    v.front(0.12, [line([(0.08, z), (0.92, z)], shade(STONE, 0.85), 1.2) for z in (0.45, 0.9)],
            rect(0.33, 1.0, 0.34, 0.2, "#C8CDD3", 0.03, stroke=IRON, width=1.4),
            rect(0.36, 1.03, 0.13, 0.14, WHITE, 0.02, width=1),
            rect(0.51, 1.03, 0.13, 0.14, WHITE, 0.02, width=1))
    v.front(0.12, rect(0.26, 0.5, 0.48, 0.42, WHITE, (0.2, 0.2, 0.04, 0.04),
                       stroke=shade(STONE, 0.6), width=1.6))
    v.shadow(0.3, 0.2, 0.4, 0.55, 0.3)
    v.loft([(0.34, 0.12, 0.28), (0.66, 0.12, 0.28), (0.6, 0.5, 0.28), (0.5, 0.58, 0.28),
            (0.4, 0.5, 0.28)],
           [(0.27, 0.12, 0.5), (0.73, 0.12, 0.5), (0.7, 0.66, 0.5), (0.5, 0.8, 0.5),
            (0.3, 0.66, 0.5)], WHITE, top=WHITE)
    v.floor(0.5, path("M0.3 0.14H0.7L0.68 0.64Q0.5 0.8 0.32 0.64Z", "#F7F7F5",
                      stroke=shade(STONE, 0.55), width=1.6),
            path("M0.38 0.2H0.62L0.6 0.58Q0.5 0.68 0.4 0.58Z", WATER,
                 stroke=shade(STONE, 0.6), width=1.2))
    v.rod([(0.84, 0.12, 0.72), (0.84, 0.24, 0.72)], IRON, 3)
    v.cylinder(0.84, 0.22, 0.56, 0.065, 0.15, WHITE, top="#ECE8E0")


def _teak_bench(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.15, 1.8, 0.7)
    for x in (0.2, 1.65):
        v.box(x, 0.2, 0, 0.15, 0.6, 0.4, TEAK)
    v.box(0.35, 0.45, 0.12, 1.3, 0.1, 0.06, TEAK)
    slats(v, 0.1, 0.15, 0.4, 1.8, 0.7, TEAK, 5)
    v.sprite(0.6, 0.5, 0.45, rolled_towels())
    v.sprite(1.4, 0.5, 0.45, props.candle().scale(0.9))


def rolled_towels():
    rolls = [(-12, -8, LINEN), (12, -8, EUCALYPTUS), (0, -22, LINEN)]
    return group(group(ellipse(x, y, 13, 9, c, width=1.6),
                       ellipse(x - 5, y, 5, 7, shade(c, 0.85), width=1.2)) for x, y, c in rolls)


def _ofuro(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 1.8, 1.8, 0.2)
    v.box(0.15, 0.15, 0, 1.7, 1.7, 0.7, TEAK, 0.1, top=tint(TEAK, 0.2))
    v.front(1.85, [line([(0.15 + i * 0.21, 0.02), (0.15 + i * 0.21, 0.68)], shade(TEAK, 0.75),
                        1.4) for i in range(1, 8)],
            rect(0.15, 0.15, 1.7, 0.06, IRON, stroke=None),
            rect(0.15, 0.52, 1.7, 0.06, IRON, stroke=None))
    v.side(1.85, [line([(0.15 + i * 0.21, 0.02), (0.15 + i * 0.21, 0.68)], shade(TEAK, 0.7),
                       1.4) for i in range(1, 8)],
           rect(0.15, 0.15, 1.7, 0.06, IRON, stroke=None),
           rect(0.15, 0.52, 1.7, 0.06, IRON, stroke=None))
    v.floor(0.7, rect(0.28, 0.28, 1.44, 1.44, WATER, 0.05, stroke=shade(TEAK, 0.7), width=1.4))
    v.sprite(1, 1, 0.7, steam(-12, -8), steam(8, -14))
    v.sprite(0.5, 0.5, 0.7, ellipse(0, -4, 14, 7, TEAK, width=1.4))


def _iron_mirror(s, w, h):
    v = wall_view(s, w)
    x, z, mw, mh = 0.15, 0.2, w - 0.3, h * 0.5 - 0.35
    v.front(0.02, rect(x, z, mw, mh, IRON, (0.02, 0.02, mw / 2, mw / 2), width=2),
            rect(x + 0.06, z + 0.06, mw - 0.12, mh - 0.12, GLASS,
                 (0.01, 0.01, mw / 2 - 0.06, mw / 2 - 0.06), stroke=None),
            shine(x + 0.2, z + 0.3, 0.3))


def _towel_ladder(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.05, 0.8, 0.9)
    for x in (0.15, 0.85):
        v.rod([(x, 0.85, 0), (x, 0.1, 1.7)], TEAK, 7)
    for i in range(4):
        z = 0.35 + i * 0.38
        y = 0.85 - z / 1.7 * 0.75
        v.rod([(0.15, y, z), (0.85, y, z)], TEAK, 5)
    v.sheet([(0.2, 0.6, 0.9), (0.8, 0.6, 0.9), (0.8, 0.7, 0.45), (0.2, 0.7, 0.45)], LINEN,
            stroke=INK, width=1.6)
    v.sheet([(0.2, 0.42, 1.28), (0.8, 0.42, 1.28), (0.8, 0.5, 0.95), (0.2, 0.5, 0.95)],
            EUCALYPTUS, stroke=INK, width=1.6)


def _pebble_mat(s, w, h):
    v = floor_view(s, w, h)
    v.floor(0.01, rect(0.15, 0.15, w - 0.3, h - 0.3, shade(STONE, 0.75), 0.25, width=2),
            pebbles(0.2, 0.2, w - 0.4, h - 0.4, 2))


def _lantern(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.1)
    v.box(0.28, 0.28, 0, 0.44, 0.44, 0.04, IRON)
    for x in (0.3, 0.7):
        for y in (0.3, 0.7):
            v.rod([(x, y, 0.04), (x, y, 0.5)], IRON, 3)
    v.box(0.32, 0.32, 0.04, 0.36, 0.36, 0.46, FLAME, 0.02, opacity=0.35)
    v.cylinder(0.5, 0.5, 0.04, 0.08, 0.16, LINEN)
    v.sprite(0.5, 0.5, 0.2, lantern_light())
    v.loft([(0.26, 0.26, 0.5), (0.74, 0.26, 0.5), (0.74, 0.74, 0.5), (0.26, 0.74, 0.5)],
           [(0.5, 0.5, 0.66)] * 4, IRON)
    v.rod([(0.5, 0.5, 0.66), (0.5, 0.5, 0.74)], IRON, 3)


def _eucalyptus(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.25, 0.25, 0.5, 0.5, 0.25)
    v.cylinder(0.5, 0.5, 0, 0.12, 0.1, STONE, 0.18)
    v.cylinder(0.5, 0.5, 0.1, 0.18, 0.25, STONE, 0.08, top=tint(STONE, 0.2))
    branches = [line([(0, 0), (dx, -70)], "#8A7A66", 2) for dx in (-16, 0, 14)]
    leaves = [circle(dx * f, -70 * f, 5, EUCALYPTUS, width=1.2)
              for dx in (-16, 0, 14) for f in (0.45, 0.6, 0.75, 0.9)]
    v.sprite(0.5, 0.5, 0.35, branches, leaves)


def _monstera(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 0.8, 0.8, 0.4)
    v.cylinder(0.5, 0.5, 0, 0.28, 0.45, IRON, 0.32)
    v.floor(0.45, circle(0.5, 0.5, 0.3, "#7D5B41", stroke=None))
    leaf = path("M0 0C-30 -10 -36 -44 0 -54C36 -44 30 -10 0 0Z", "#4F9A5C", width=2)
    cuts = group(line([(0, -8), (0, -50)], shade("#4F9A5C", 0.75), 1.6),
                 [line([(side * 14, -18 - i * 10), (side * 26, -20 - i * 11)], "#F1EDE4", 2.5)
                  for i in range(3) for side in (-1, 1)])
    v.sprite(0.5, 0.5, 0.45, [group(leaf, cuts).rotate(a).move(dx, dy)
                              for a, dx, dy in ((-45, -14, -20), (40, 14, -24), (0, 0, -40))])


def _slat_shelf(s, w, h):
    v = wall_view(s, w)
    for x in (0.15, w - 0.2):
        v.box(x, 0, 0.15, 0.05, 0.3, 0.5, IRON)
    for z in (0.2, 0.6):
        slats(v, 0.1, 0, z, w - 0.2, 0.3, TEAK, 3)
    v.sprite(0.6, 0.15, 0.25, rolled_towels())
    v.sprite(1.4, 0.15, 0.65, props.candle(), props.candle().scale(0.7).move(14, 0))
    v.sprite(0.7, 0.15, 0.65, leafy(20, 3, EUCALYPTUS, 30, 0.35), props.pot(STONE, 8, 12))


def _cairn(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.25, 0.6, 0.5)
    v.box(0.2, 0.25, 0, 0.6, 0.5, 0.05, IRON, 0.15)
    v.floor(0.05, pebbles(0.25, 0.3, 0.5, 0.4, 3))
    v.sprite(0.5, 0.5, 0.05, [ellipse(0, -6 - i * 11, 16 - 3 * i, 6, c, width=1.6) for i, c in
                              enumerate((shade(STONE, 0.85), STONE, "#BDB5A8", tint(STONE, 0.3)))])


def _sauna_bucket(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    bucket = path("M-22 -34H22L18 -1Q0 4 -18 -1Z", TEAK, width=2.2)
    staves = [line([(x, -33), (x * 0.85, -1)], shade(TEAK, 0.75), 1.4) for x in (-11, 0, 11)]
    bands = [line([(-21.5 + f * 3.5, -28 + f * 20), (21.5 - f * 3.5, -28 + f * 20)], IRON, 3.5)
             for f in (0, 1)]
    v.sprite(0.5, 0.5, 0, line([(-4, -36), (26, -66)], TEAK, 5).outlined(1.6), bucket, staves,
             bands, ellipse(0, -34, 22, 8, WATER, width=2),
             ellipse(-4, -36, 7, 4, TEAK, width=1.4))


def _duckboard(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, w - 0.2, h - 0.2, 0.1)
    for x in (0.25, w - 0.35):
        v.box(x, 0.15, 0, 0.1, h - 0.3, 0.03, shade(TEAK, 0.8))
    slats(v, 0.15, 0.15, 0.03, w - 0.3, h - 0.3, TEAK, 7, "y", 0.04)


def _paper_sconce(s, w, h):
    v = wall_view(s, w)
    v.box(0.42, 0, 0.7, 0.16, 0.05, 0.3, IRON, 0.05)
    v.rod([(0.5, 0.05, 0.9), (0.5, 0.4, 0.9), (0.5, 0.4, 0.8)], IRON, 3, 4)
    ribs = [line([(-22 * f, y - 26), (22 * f, y - 26)], shade(LINEN, 0.78), 1.3)
            for y, f in ((-14, 0.8), (-6, 0.97), (2, 0.97), (10, 0.8))]
    v.sprite(0.5, 0.4, 0.4, circle(0, -26, 34, FLAME, stroke=None, opacity=0.22),
             ellipse(0, -26, 24, 24, "#FFF1CF", width=2), ribs,
             rect(-8, -52, 16, 5, IRON, 1, width=1.2), rect(-8, -3, 16, 5, IRON, 1, width=1.2))


def _daybed(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, 2.8, 1.8)
    for x in (0.2, 2.7):
        for y in (0.2, 1.7):
            v.box(x, y, 0, 0.12, 0.12, 0.3, TEAK)
    slats(v, 0.15, 0.15, 0.3, 2.7, 1.7, TEAK, 6)
    v.box(0.25, 0.25, 0.35, 2.5, 1.5, 0.16, LINEN, 0.15, top=tint(LINEN, 0.3))
    v.slab(0.25, 0.2, 0.35, 0.35, 1.5, 0.55, TEAK, 0.15)
    v.loft([(0.6, 0.3, 0.51), (1.2, 0.3, 0.51), (1.2, 1.7, 0.51), (0.6, 1.7, 0.51)],
           [(0.6, 0.3, 0.75), (0.7, 0.3, 0.75), (0.7, 1.7, 0.75), (0.6, 1.7, 0.75)], LINEN)
    v.sprite(0.85, 1.0, 0.55, ellipse(0, -10, 22, 12, EUCALYPTUS, width=1.6))
    v.sprite(2.2, 1.0, 0.51, rolled_towels().scale(0.8))
    v.front(1.85, [line([(0.15, 0.33 + i * 0.012), (2.85, 0.33 + i * 0.012)], IRON, 1.2)
                   for i in range(1)])


ROWS = [
    (183, "石砌泡澡缸", "Stone Soaking Tub", "一整块石头凿成的浴缸，热水上漂着花瓣。",
     "A tub carved from one stone, petals afloat on the hot water.", "kitchen", "floor", (3, 2),
     1600, 16, 5, (13, 15), _stone_tub),
    (184, "卵石雨淋房", "Pebble Rain Shower", "脚下是圆卵石，头顶是宽大的雨淋花洒。",
     "River pebbles underfoot and a wide rain head above.", "kitchen", "floor", (2, 2), 1100, 13,
     5, (13, 4), _rain_shower),
    (185, "柚木石盆台", "Teak Vessel Console", "柚木台面上放一只石头洗手盆，下层卷着毛巾。",
     "A stone basin on a teak console, with towels rolled on the shelf below.", "kitchen",
     "floor", (2, 1), 760, 11, 5, (13, 2), _vessel_console),
    (186, "壁挂马桶", "Wall-Hung Toilet", "挂在石墙上的马桶，地面干干净净。",
     "A toilet hung on the stone wall, leaving the floor clear.", "kitchen", "floor", (1, 1), 420,
     10, 5, (7, 15), _wall_toilet),
    (187, "柚木浴凳", "Teak Bath Bench", "条板柚木凳，搁着毛巾卷和一支蜡烛。",
     "A slatted teak bench with rolled towels and a candle.", "kitchen", "floor", (2, 1), 300, 9,
     1, (2, 13), _teak_bench),
    (188, "柚木泡澡桶", "Teak Soaking Tub", "铁箍箍着的深木桶，泡到下巴正好。",
     "A deep wooden tub bound with iron, just deep enough to soak to the chin.", "kitchen",
     "floor", (2, 2), 1300, 14, 5, (11, 2), _ofuro),
    (189, "铁框拱镜", "Arched Iron Mirror", "黑铁框的拱形镜子，又高又窄。",
     "A tall, narrow mirror arched in black iron.", "decor", "wall", (1, 3), 380, 11, 7, (17, 13),
     _iron_mirror),
    (190, "柚木毛巾梯", "Teak Towel Ladder", "斜靠墙的柚木梯，挂着两条毛巾。",
     "A teak ladder against the wall, with two towels over its rungs.", "kitchen", "floor", (1, 1),
     200, 10, 4, (2, 15), _towel_ladder),
    (191, "卵石地垫", "Pebble Mat", "踩上去凉凉的卵石地垫，像走在河边。",
     "A mat of cool pebbles, like stepping along a riverbank.", "decor", "low", (2, 1), 180, 10,
     10, (4, 15), _pebble_mat),
    (192, "铁艺烛灯", "Iron Lantern", "黑铁小灯笼里点着一支蜡烛。",
     "A little black iron lantern with a candle glowing inside.", "decor", "floor", (1, 1), 120,
     12, 12, (17, 1), _lantern),
    (193, "尤加利石瓶", "Eucalyptus Vase", "石瓶里插几枝尤加利，满屋清香。",
     "A few sprigs of eucalyptus in a stone vase, scenting the whole room.", "decor", "floor",
     (1, 1), 110, 11, 6, (4, 15), _eucalyptus),
    (194, "龟背竹", "Monstera", "叶子裂成一道道的大龟背竹，种在黑铁盆里。",
     "A big split-leaf monstera in a black iron pot.", "out", "floor", (1, 1), 260, 12, 6, (4, 7),
     _monstera),
    (195, "柚木条板架", "Slatted Teak Shelf", "两层柚木条板，放着毛巾卷、蜡烛和小绿植。",
     "Two teak shelves of rolled towels, candles and a little plant.", "kitchen", "wall", (2, 2),
     280, 13, 4, (2, 13), _slat_shelf),
    (196, "叠石摆件", "Stone Cairn", "托盘上叠着四块圆石，看着就心静。",
     "Four smooth stones balanced on a tray: calm just to look at.", "decor", "floor", (1, 1), 90,
     12, 13, (11, 15), _cairn),
    (197, "桑拿木桶", "Sauna Bucket", "柚木小桶配长柄木勺，往石头上浇水就起蒸汽。",
     "A teak pail and a long ladle: pour on the stones and up comes the steam.", "decor", "floor",
     (1, 1), 140, 14, 13, (2, 10), _sauna_bucket),
    (198, "柚木防滑踏板", "Teak Duckboard", "出浴时踩的柚木条板，不怕湿。",
     "Teak slats to step out onto, happy to get wet.", "decor", "low", (2, 2), 220, 13, 10, (2, 13),
     _duckboard),
    (199, "纸罩壁灯", "Paper Wall Lamp", "黑铁臂挑着一只亚麻纸灯罩，光线柔柔的。",
     "A black iron arm holding a linen paper shade, its light soft.", "decor", "wall", (1, 2),
     240, 15, 12, (11, 1), _paper_sconce),
    (200, "柚木休憩床", "Teak Daybed", "泡完澡躺一会儿的柚木卧榻，铺着亚麻垫。",
     "A teak daybed with a linen pad, for resting after a long soak.", "kitchen", "floor", (3, 2),
     1800, 16, 1, (13, 2), _daybed),
]

PIECES = pieces(ROWS)


def build(out):
    build_pieces(out, PIECES)
