"""The seaside cabin theme set: whitewashed driftwood, navy and white stripes, rope and brass,
with the sea's own things (shells, starfish, a lighthouse) for its motif."""

import math

from decor import face_star, flat, floor_view, wall_view
from drawing import circle, clip, ellipse, group, line, path, polygon, rect, shade, star, tint
from drawing.palette import GLASS, INK, WHITE
from house.room2 import ROOM2
from house.sets.themes import pieces, write_set

THEME, NAME = 3, ("海风小屋", "Seaside Cabin")
DRIFT, NAVY, SAND, ROPE = "#E8E1D3", "#2F4E7A", "#EBD8B0", "#C9A66B"
CORAL, SEA, BRASS, FOAM = "#EF8A6F", "#6FB8C9", "#D1A955", "#F6F8F4"
FLOOR, LOW, WALL = "floor", "low", "wall"
ROOM2_ID = ROOM2.landlord_id


def _stripes(x, z, w, h, count, color=NAVY, across=False):
    """Navy stripes on a face: down a deck chair's canvas or across a quilt."""
    if across:
        return [rect(x, z + h * i / count, w, h / count / 2, color, stroke=None)
                for i in range(count)]
    return [rect(x + w * i / count, z, w / count / 2, h, color, stroke=None) for i in range(count)]


def _peacock_chair(s, w, h):
    """The fan back is the chair: wider than the seat, scalloped round its rim and woven in
    rings and spokes, over a round seat with a striped cushion on an hourglass base."""
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.05, 0.9, 0.9, 0.4)
    v.cylinder(0.5, 0.55, 0, 0.26, 0.05, shade(ROPE, 0.85), 0.2)
    v.cylinder(0.5, 0.55, 0.05, 0.2, 0.3, ROPE, 0.3, top=shade(ROPE, 0.9))
    weave = shade(ROPE, 0.72)
    wide, tall, middle = 48, 72, -88  # the fan's half width and height, and its centre
    rim = [(wide * math.cos(math.radians(a)), middle - tall * math.sin(math.radians(a)))
           for a in range(-20, 201, 20)]
    scallops = "".join(
        f"Q{(x0 + x1) / 2 * 1.2:.1f} {middle + ((y0 + y1) / 2 - middle) * 1.2:.1f} "
        f"{x1:.1f} {y1:.1f}" for (x0, y0), (x1, y1) in zip(rim, rim[1:]))
    outline = f"M34 -4Q58 -24 {rim[0][0]:.1f} {rim[0][1]:.1f}{scallops}Q-58 -24 -34 -4Z"
    spokes = [(math.cos(math.radians(a)), math.sin(math.radians(a))) for a in range(-10, 191, 20)]
    lattice = [line([(x, 0), (x + k * 120, -170)], tint(ROPE, 0.25), 1.2)
               for x in range(-150, 151, 12) for k in (-0.7, 0.7)]
    fan = group(
        path(outline, ROPE, width=2.5),
        clip(group(lattice), path(outline, None)),
        [path(f"M0 -14Q{wide * 0.5 * dx:.1f} {middle - tall * 0.5 * dz:.1f} "
              f"{wide * 0.95 * dx:.1f} {middle - tall * 0.95 * dz:.1f}", None, stroke=weave,
              width=1.4) for dx, dz in spokes],
        [path(f"M{-r * 0.75:.1f} {middle + r * 0.25:.1f}Q0 {middle - r * 1.2:.1f} "
              f"{r * 0.75:.1f} {middle + r * 0.25:.1f}", None, stroke=weave, width=1.6)
         for r in (20, 34, 48)],
        path("M-34 -4Q-30 -28 -8 -34M34 -4Q30 -28 8 -34", None, stroke=weave, width=2))
    v.sprite(0.5, 0.3, 0.35, fan)
    v.cylinder(0.5, 0.55, 0.33, 0.42, 0.12, ROPE, top=shade(ROPE, 0.95))
    v.front(0.97, [line([(0.12 + i * 0.08, 0.34), (0.16 + i * 0.08, 0.44)], shade(ROPE, 0.7), 1.2)
                   for i in range(10)])
    v.cylinder(0.5, 0.55, 0.45, 0.38, 0.12, FOAM, top=FOAM)
    v.floor(0.571, clip(group(rect(0.12 + 0.76 * i / 6, 0.1, 0.065, 0.9, NAVY, stroke=None)
                              for i in range(6)), circle(0.5, 0.55, 0.37, None)))


def _drift_table(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.1, 0.1, w - 0.2, h - 0.2, 0.3)
    v.cylinder(w / 2, h / 2, 0, 0.22, 0.1, shade(DRIFT, 0.8), 0.18)
    v.rod([(w / 2, h / 2, 0.1), (w / 2 - 0.1, h / 2, 0.3), (w / 2 + 0.05, h / 2, 0.5)],
          "#B9AD98", 14, 20)
    v.cylinder(w / 2, h / 2, 0.5, 0.7, 0.07, DRIFT, top=tint(DRIFT, 0.3))
    v.floor(0.57, ellipse(w / 2, h / 2, 0.5, 0.5, None, stroke=shade(DRIFT, 0.85), width=1.2),
            ellipse(w / 2, h / 2, 0.3, 0.3, None, stroke=shade(DRIFT, 0.85), width=1.2))


def _wheel(width, tall):
    """A helm that fills its wall: eight turned handles through a deep double rim, a brass hub."""
    cx, cz = width / 2, tall / 2
    wood, dark = "#A8703F", "#7A4A2A"
    turns = [(math.cos(math.radians(a)), math.sin(math.radians(a))) for a in range(0, 360, 45)]
    spokes = [line([(cx, cz), (cx + 0.62 * dx, cz + 0.62 * dz)], dark, 7) for dx, dz in turns]
    handles = [group(line([(cx + 0.56 * dx, cz + 0.56 * dz), (cx + 0.7 * dx, cz + 0.7 * dz)],
                          dark, 9),
                     line([(cx + 0.57 * dx, cz + 0.57 * dz), (cx + 0.69 * dx, cz + 0.69 * dz)],
                          wood, 6),
                     circle(cx + 0.72 * dx, cz + 0.72 * dz, 0.045, wood, width=1.4))
               for dx, dz in turns]
    return [group(handles), group(spokes), circle(cx, cz, 0.46, None, stroke=dark, width=12),
            circle(cx, cz, 0.46, None, stroke=wood, width=8),
            circle(cx, cz, 0.46, None, stroke=BRASS, width=2),
            circle(cx, cz, 0.34, None, stroke=dark, width=3),
            circle(cx, cz, 0.13, BRASS, width=1.8), circle(cx, cz, 0.05, shade(BRASS, 0.7),
                                                           width=1.2)]


def _porthole(s, w, h):
    v = wall_view(s, w)
    cx, cz = w / 2, 0.55
    v.front(0.01, circle(cx, cz, 0.4, BRASS, width=2),
            [circle(cx + 0.33 * dx, cz + 0.33 * dz, 0.025, shade(BRASS, 0.7), stroke=None)
             for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7),
                            (0.7, -0.7), (-0.7, -0.7))],
            circle(cx, cz, 0.28, SEA, width=1.5),
            path(f"M{cx - 0.28} {cz - 0.05}Q{cx - 0.14} {cz + 0.02} {cx} {cz - 0.05}"
                 f"Q{cx + 0.14} {cz - 0.12} {cx + 0.28} {cz - 0.05}V{cz - 0.28}H{cx - 0.28}Z",
                 shade(SEA, 0.8), stroke=None),
            path(f"M{cx + 0.02} {cz + 0.04}L{cx + 0.08} {cz + 0.14}L{cx + 0.14} {cz + 0.04}Z",
                 WHITE, width=1),
            path(f"M{cx - 0.16} {cz + 0.2}Q{cx - 0.1} {cz + 0.24} {cx - 0.02} {cz + 0.18}",
                 None, stroke=WHITE, width=3, opacity=0.8))


def _lighthouse(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.3, 0.08, "#9A8F80", top=SAND)
    v.sprite(0.5, 0.5, 0.08,
             path("M-18 0L-11 -80H11L18 0Z", FOAM, width=2),
             path("M-16.5 -16L-15 -30H15L16.5 -16Z", CORAL, stroke=None),
             path("M-14 -44L-13 -58H13L14 -44Z", CORAL, stroke=None),
             rect(-14, -82, 28, 5, NAVY, 1, width=1.2),
             circle(0, -90, 14, "#FFF0A0", stroke=None, opacity=0.5),
             rect(-8, -96, 16, 14, "#FFE27A", 2, width=1.5),
             path("M-11 -96L0 -108L11 -96Z", CORAL, width=1.5),
             rect(-4, -12, 8, 12, NAVY, 1, stroke=None))


def _rowboat(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.05, 0.15, w - 0.1, 0.7, 0.3)
    hull = [(0.05, 0.5), (0.45, 0.15), (w - 0.35, 0.15), (w - 0.1, 0.3), (w - 0.1, 0.7),
            (w - 0.35, 0.85), (0.45, 0.85)]
    v.prism([(x, y) for x, y in hull], 0.0, 0.12, shade(SEA, 0.8))
    v.prism(hull, 0.12, 0.3, SEA, top=tint(DRIFT, 0.1))
    # Hollow inside: the far half of the planking lies in the hull's shadow.
    v.floor(0.42, polygon([(0.2, 0.5), (0.5, 0.25), (w - 0.38, 0.25), (w - 0.2, 0.35),
                           (w - 0.2, 0.65), (w - 0.38, 0.75), (0.5, 0.75)], "#C9A66B",
                          width=1.2),
            polygon([(0.2, 0.5), (0.5, 0.25), (w - 0.38, 0.25), (w - 0.2, 0.35), (w - 0.2, 0.45),
                     (0.5, 0.42)], shade("#C9A66B", 0.7), stroke=None),
            [line([(x, 0.27), (x, 0.73)], shade("#C9A66B", 0.8), 1) for x in
             (0.8, 1.1, 1.4, 1.7, 2.0, 2.3)])
    for x in (0.9, 1.9):
        v.box(x, 0.22, 0.3, 0.18, 0.56, 0.14, DRIFT, 0.02)
    v.front(0.85, line([(0.6, 0.32), (w - 0.4, 0.32)], CORAL, 4),
            line([(0.6, 0.22), (w - 0.4, 0.22)], WHITE, 3))
    v.rod([(0.6, 0.35, 0.5), (w - 0.5, 0.55, 0.62)], "#C9A66B", 4)
    v.sprite(w - 0.5, 0.55, 0.62, path("M0 0Q10 -4 16 4Q10 10 0 4Z", "#C9A66B", width=1.2))
    v.sprite(1.0, 0.5, 0.44, star(0, -4, 9, CORAL, inner=0.45, width=1))


def _lifebuoy(width, tall):
    cx, cz = width / 2, tall / 2
    ring = [circle(cx, cz, 0.38, CORAL, width=2), circle(cx, cz, 0.2, "#EFE6D2", width=2)]
    bands = [path(f"M{cx + 0.2 * dx - 0.05 * dz} {cz + 0.2 * dz + 0.05 * dx}"
                  f"L{cx + 0.38 * dx - 0.09 * dz} {cz + 0.38 * dz + 0.09 * dx}"
                  f"L{cx + 0.38 * dx + 0.09 * dz} {cz + 0.38 * dz - 0.09 * dx}"
                  f"L{cx + 0.2 * dx + 0.05 * dz} {cz + 0.2 * dz - 0.05 * dx}Z", WHITE,
                  width=1.2) for dx, dz in ((0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
    rope = path(f"M{cx - 0.36} {cz}Q{cx} {cz + 0.5} {cx + 0.36} {cz}Q{cx} {cz - 0.5} "
                f"{cx - 0.36} {cz}", None, stroke=ROPE, width=2.5)
    return [*ring, group(bands), rope]


def _sea_chest(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0.1, w, 0.8, 0.1)
    v.box(0.05, 0.15, 0, w - 0.1, 0.7, 0.5, SEA, 0.03, top=tint(SEA, 0.2))
    v.extrude([(0.05, 0.5), (w - 0.05, 0.5), (w - 0.1, 0.66), (w / 2, 0.72), (0.1, 0.66)],
              0.15, 0.7, tint(SEA, 0.1))
    for x in (0.25, w - 0.35):
        v.front(0.85, rect(x, 0, 0.1, 0.52, BRASS, stroke=shade(BRASS, 0.7), width=1))
    v.front(0.85, rect(w / 2 - 0.08, 0.32, 0.16, 0.18, BRASS, 0.02, width=1.2),
            circle(w / 2, 0.4, 0.025, INK, stroke=None),
            rect(0.05, 0.42, w - 0.1, 0.04, ROPE, stroke=None))
    v.side(w - 0.05, path("M0.35 0.3Q0.5 0.15 0.65 0.3", None, stroke=ROPE, width=3))


def _shell_lamp(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.2, 0.2, 0.6, 0.6, 0.3)
    v.cylinder(0.5, 0.5, 0, 0.2, 0.05, ROPE)
    v.sprite(0.5, 0.5, 0.05,
             path("M-8 0Q-16 -24 -6 -40H6Q16 -24 8 0Z", GLASS, width=1.8, opacity=0.8),
             [circle(x, y, 4.5, c, width=1) for x, y, c in
              ((-3, -6, SAND), (4, -10, CORAL), (-2, -16, FOAM), (3, -22, SAND), (-3, -28, CORAL))],
             circle(0, -76, 40, "#FFF3B8", stroke=None, opacity=0.3),
             path("M-30 -50Q-26 -92 0 -96Q26 -92 30 -50Z", FOAM, width=2),
             [path(f"M0 -96Q{k * 8} -76 {k * 15} -50", None, stroke=shade(FOAM, 0.8), width=1.4)
              for k in (-1.6, -0.8, 0, 0.8, 1.6)],
             rect(-31, -52, 62, 5, ROPE, 2, stroke=None))


def _surfboard(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0.15, 0.15, 0.7, 0.7, 0.3)
    v.box(0.2, 0.3, 0, 0.6, 0.4, 0.08, DRIFT)
    v.sprite(0.5, 0.35, 0.05,
             path("M0 -200Q-26 -150 -24 -60Q-22 -10 0 0Q22 -10 24 -60Q26 -150 0 -200Z", SEA,
                  width=2.5),
             path("M0 -196Q-8 -120 0 -4", None, stroke=FOAM, width=3),
             path("M-22 -110H22", None, stroke=CORAL, width=5),
             path("M-20 -96H20", None, stroke=SAND, width=4))


def _net(s, w, h):
    """A fishing net swagged from a driftwood pole: a diamond mesh of rope that sags between its
    hooks, with a cork float line, glass floats in their rope cradles and two starfish caught."""
    v = wall_view(s, w)
    top, bottom = 1.38, 0.3

    def sag(x, z):  # the mesh hangs lower between the two hooks than at them
        return z - 0.18 * math.sin(math.pi * (x - 0.15) / (w - 0.3)) * (top - z) / (top - bottom)

    mesh = []
    cells = 9
    for k in range(-cells, cells + 1):
        a = [(0.15 + (w - 0.3) * i / cells, top - (top - bottom) * (i - k) / cells)
             for i in range(cells + 1)]
        b = [(0.15 + (w - 0.3) * i / cells, top - (top - bottom) * (k - i + cells) / cells)
             for i in range(cells + 1)]
        for run in (a, b):
            inside = [(x, sag(x, z)) for x, z in run if bottom - 1e-6 <= z <= top + 1e-6]
            if len(inside) > 1:
                mesh.append(line(inside, ROPE, 1.8))
    edge = [(0.15 + (w - 0.3) * i / 12, sag(0.15 + (w - 0.3) * i / 12, bottom))
            for i in range(13)]
    corks = [rect(x - 0.05, z - 0.03, 0.1, 0.06, CORAL, 0.02, width=1) for x, z in edge[1:-1:2]]
    floats = [group(circle(x, z, 0.13, color, width=1.6),
                    path(f"M{x - 0.05} {z + 0.06}Q{x} {z + 0.1} {x + 0.06} {z + 0.05}", None,
                         stroke=WHITE, width=2.5, opacity=0.8),
                    line([(x - 0.13, z), (x + 0.13, z)], shade(ROPE, 0.8), 1.4),
                    line([(x, z - 0.13), (x, z + 0.13)], shade(ROPE, 0.8), 1.4))
              for x, z, color in ((w * 0.22, 0.7, "#7CCBB3"), (w * 0.8, 0.95, "#8CC3E8"))]
    v.front(0.01, line([(0.15, top), (w / 2, top - 0.05), (w - 0.15, top)], shade(ROPE, 0.8),
                       2.2), line(edge, shade(ROPE, 0.75), 3), *mesh, *corks, *floats,
            face_star(w * 0.42, 0.95, 0.16, CORAL, inner=0.42, r=0.02, width=1.6),
            face_star(w * 0.62, 0.6, 0.12, "#F2B85A", inner=0.42, r=0.02, width=1.6),
            line([(0.02, top + 0.06), (w - 0.02, top + 0.1)], "#8A5A36", 9),
            line([(0.02, top + 0.06), (w - 0.02, top + 0.1)], "#B08860", 5),
            circle(0.15, top + 0.07, 0.035, shade(BRASS, 0.8), width=1),
            circle(w - 0.15, top + 0.09, 0.035, shade(BRASS, 0.8), width=1))


def _bunk(s, w, h):
    v = floor_view(s, w, h)
    v.shadow(0, 0.05, w, h - 0.1, 0.1)
    for x in (0.02, w - 0.14):
        for y in (0.05, h - 0.17):
            v.box(x, y, 0, 0.12, 0.12, 0.3, shade(DRIFT, 0.8))
    v.box(0, 0.05, 0.25, w, h - 0.1, 0.2, DRIFT, 0.03)
    v.box(0.05, 0.1, 0.45, w - 0.1, h - 0.2, 0.15, FOAM, 0.05)
    v.box(0.05, 0.05, 0, w - 0.1, 0.15, 1.1, DRIFT, 0.02)
    v.front(0.2, [rect(0.05, z, w - 0.1, 0.08, NAVY, stroke=None) for z in (0.7, 0.86)],
            circle(w / 2, 1.0, 0.06, BRASS, width=1.2))
    v.sprite(w / 2, 0.35, 0.62, path("M-34 -24Q0 -30 34 -24Q38 -12 34 0Q0 4 -34 0Q-38 -12 -34 -24Z",
                                     WHITE, width=2))
    v.box(0.03, 0.7, 0.5, w - 0.06, h - 0.8, 0.14, FOAM, 0.05, top=FOAM)
    v.floor(0.64, _stripes(0.03, 0.7, w - 0.06, h - 0.8, 5, across=True))
    v.box(0.03, 0.7, 0.64, w - 0.06, 0.2, 0.03, CORAL, 0.03)


ROWS = [
    (393, "藤编孔雀椅", "Peacock Wicker Chair", "扇形高背的藤椅，铺着蓝白条纹坐垫。",
     "A wicker chair with a tall fan back and a striped cushion.", "LivingRoom", FLOOR, (1, 1),
     9, 2, 1, (9, 8), _peacock_chair),
    (394, "浮木圆桌", "Driftwood Table", "一截漂流木托着圆桌面，海水把它磨得光光的。",
     "A round top on a branch of driftwood, worn smooth by the sea.", "LivingRoom", FLOOR, (2, 2),
     12, 4, 2, (9, 2), _drift_table),
    (395, "船舵", "Ship's Wheel", "老船上拆下来的舵轮，八根把手都磨亮了。",
     "A wheel from an old ship, its eight handles worn bright.", "Decoration", WALL, (2, 3), 14,
     8, 7, (9, 12), flat(_wheel)),
    (396, "舷窗镜", "Porthole Mirror", "黄铜舷窗里是一片海和一叶帆。",
     "A brass porthole with the sea and a little sail inside.", "Decoration", WALL, (1, 2), 8, 3,
     7, (9, 3), _porthole),
    (397, "灯塔模型", "Lighthouse Model", "红白相间的小灯塔，顶上的灯一直亮着。",
     "A red and white lighthouse whose lamp never goes out.", "Decoration", FLOOR, (1, 1), 7, 1,
     13, (9, 6), _lighthouse),
    (398, "小木船", "Little Rowboat", "退役的小木船，坐板上放着海星，木桨还靠在船舷。",
     "A retired rowboat with a starfish on its seat and an oar still across it.", "OutDoor",
     FLOOR, (3, 1), 18, 12, 13, (9, 2), _rowboat),
    (399, "救生圈", "Life Ring", "红白救生圈挂在墙上，绕着一圈麻绳。",
     "A red and white life ring on the wall, with its rope around it.", "Decoration", WALL,
     (1, 2), 5, 1, 7, (9, 6), flat(_lifebuoy)),
    (400, "水手木箱", "Sailor's Chest", "海蓝色的木箱，铜扣和绳把手，装着远方的故事。",
     "A sea-blue chest with brass straps and rope handles, full of far-off tales.", "BedRoom",
     FLOOR, (2, 1), 11, 6, 4, (9, 12), _sea_chest),
    (401, "贝壳台灯", "Shell Lamp", "玻璃灯座里装满贝壳，是夏天在海边捡的。",
     "A glass base full of the shells picked up on the beach one summer.", "Decoration", FLOOR,
     (1, 1), 8, 5, 12, (9, 3), _shell_lamp),
    (402, "冲浪板", "Surfboard", "靠在墙边的冲浪板，随时等着下一个浪。",
     "A surfboard on its stand, waiting for the next wave.", "Hobby", FLOOR, (1, 1), 10, 7, 13,
     (9, 6), _surfboard),
    (403, "渔网挂饰", "Fishing Net", "墙上挂着渔网，网住了海星和玻璃浮球。",
     "A fishing net on the wall that has caught starfish and glass floats.", "Decoration", WALL,
     (3, 3), 9, 9, 7, (9, 8), _net),
    (404, "船舱床", "Cabin Bunk", "白色船舱床，蓝条纹被子，枕着海浪睡。",
     "A white cabin bunk with a striped quilt: sleep to the sound of the sea.", "BedRoom", FLOOR,
     (2, 3), 20, 15, 3, (9, 1), _bunk),
]

PIECES = pieces(ROWS, THEME, NAME)

# The set's ready-made schemes, one for each room (see house/schemes.py for a row's fields).
SCHEMES = [
    (9, ("海边卧室", "Seaside Bedroom"),
     ("白木地板、船舱床和水手木箱，藤椅围着浮木圆桌。",
      "Whitewashed boards, a cabin bunk and a sailor's chest, wicker chairs round a driftwood table."),
     ("海风小屋主题", "From the Seaside Cabin set"), 10, 300, ("#DCEEF2", NAVY), 39,
     [(404, 4, 17, 0), (400, 7, 19, 0), (401, 9, 19, 0), (402, 11, 19, 0), (398, 14, 19, 0),
      (397, 18, 19, 0), (394, 9, 10, 0), (393, 12, 10, 0), (393, 6, 10, 0), (397, 17, 8, 0)]),
    (10, ("湖边船屋", "Boathouse Flat"),
     ("两张船舱床，一条小木船，冲浪板靠着墙：整个夏天都住在水边。",
      "Two cabin bunks, a rowboat and surfboards by the wall: a whole summer by the water."),
     ("海风小屋主题", "From the Seaside Cabin set"), 10, 400, ("#DCEEF2", NAVY), 39,
     [(404, 3, 21, 0), (404, 7, 21, 0), (400, 10, 23, 0), (401, 12, 23, 0), (402, 14, 23, 0),
      (402, 15, 23, 0), (398, 18, 23, 0), (394, 10, 11, 0), (393, 13, 11, 0),
      (393, 7, 11, 0), (393, 10, 14, 0), (397, 21, 20, 0), (397, 3, 4, 0), (400, 19, 4, 0)],
     ROOM2_ID),
]


def build(out):
    write_set(out, THEME, NAME, PIECES, "#DCEEF2", NAVY, card=(0, 3, 4))
