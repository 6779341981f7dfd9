"""What hangs on a wall and holds things, and what makes a wall merry: shelves, plates, a
television, a chalk board, hooks, darts, a barometer, and strings of lights and flags. Honey pine
and white paint, with the cheerful colours of the things on them."""

import math

from art import props
from decor import face_star, wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, sector, shade, star, tint
from drawing.palette import CREAM, GLASS, INK, WHITE
from house.sets.frames import BLACK, GILT, WALNUT, framed
from house.sets.kit import GLOW, books_row, glow, pieces, write

PINE, PAINT, BRASS, CHALK = "#D9A66A", "#F7F4EC", "#D2A85A", "#3E4A44"
CORAL, TEAL, SUNNY, BERRY = "#EE7D6B", "#4FB3B0", "#F4C04E", "#C2527A"
DELFT, LEAF = "#2F5DA8", "#6FA35A"
WALL, ART, STORE, APPLIANCE, LAMP = "wall", 7, 4, 5, 12


def _board(v, x, z, w, color=PINE, depth=0.22, brackets=True):
    v.box(x, 0, z, w, depth, 0.05, color, 0.01, top=tint(color, 0.15))
    if brackets:
        for u in (x + 0.15, x + w - 0.2):
            v.prism([(u, 0), (u + 0.05, 0), (u + 0.05, depth * 0.8), (u, depth * 0.8)], z - 0.16,
                    0.16, shade(color, 0.8))


def _books_and_fern(s, w, h):
    v = wall_view(s, w)
    _board(v, 0.15, 0.3, w - 0.3)
    _board(v, 0.15, 0.75, w - 0.3)
    books_row(v, 0.75, 0.1, 0.35, 60, 30, 2)
    v.sprite(2.1, 0.12, 0.35, props.houseplant("#E9E2D2").scale(1.3))
    v.sprite(1.6, 0.12, 0.35, props.cup("#F4C04E"))
    books_row(v, 1.95, 0.1, 0.8, 50, 26, 5)
    v.sprite(0.55, 0.12, 0.8, props.vase(CREAM, CORAL))
    # A trailing plant spills over the top board's end.
    v.front(0.2, path("M0.95 0.8Q0.9 0.6 1.0 0.45", None, stroke=LEAF, width=2),
            [ellipse(0.93 + 0.03 * (i % 2), 0.75 - 0.09 * i, 0.04, 0.025, LEAF, width=0.8)
             for i in range(4)])
    v.sprite(1.05, 0.12, 0.8, props.pot("#C98B5A", 12, 12))


def _curios(s, w, h):
    v = wall_view(s, w)
    x, z, width, tall = 0.25, 0.2, w - 0.5, 1.2
    v.box(x, 0, z, width, 0.24, tall, WALNUT, 0.01, top=tint(WALNUT, 0.2))
    cells = [(0, 0, props.teapot(CREAM)), (1, 0, props.cactus()), (0, 1, props.globe()),
             (1, 1, props.trophy()), (0, 2, props.alarm_clock(CORAL)), (1, 2, props.fishbowl())]
    each, rows = width / 2, tall / 3
    v.front(0.241, [rect(x + 0.05 + c * each, z + 0.05 + r * rows, each - 0.1, rows - 0.1,
                         shade(WALNUT, 0.6), 0.01, width=1) for c, r, _ in cells])
    for c, r, thing in cells:
        v.sprite(x + (c + 0.5) * each, 0.16, z + 0.05 + r * rows, thing.scale(0.9))


def _house_shelf(s, w, h):
    v = wall_view(s, w)
    x, z, width = 0.3, 0.1, w - 0.6
    outline = [(x, z), (x + width, z), (x + width, z + 0.55), (x + width / 2, z + 0.9),
               (x, z + 0.55)]
    v.extrude(outline, 0, 0.05, PAINT)
    v.front(0.051, polygon([(x + 0.08, z + 0.06), (x + width - 0.08, z + 0.06),
                            (x + width - 0.08, z + 0.52), (x + width / 2, z + 0.8),
                            (x + 0.08, z + 0.52)], "#F7D7C4", stroke=None),
            rect(x + width * 0.62, z + 0.62, 0.1, 0.16, PAINT, width=1.2))
    _board(v, x + 0.04, z + 0.4, width - 0.08, PAINT, 0.18, brackets=False)
    v.box(x + 0.04, 0, z + 0.01, width - 0.08, 0.18, 0.05, PAINT)
    v.sprite(x + 0.4, 0.1, z + 0.06, props.teddy("#C98B5A").scale(0.9))
    v.sprite(x + width - 0.35, 0.1, z + 0.06, props.candle())
    v.sprite(x + width / 2, 0.1, z + 0.45, props.pot("#E77B8A", 10, 10),
             star(0, -16, 5, SUNNY, width=1))


def _teacups(s, w, h):
    v = wall_view(s, w)
    _board(v, 0.15, 0.65, w - 0.3, PAINT, 0.2)
    colors = (CORAL, TEAL, SUNNY, BERRY, "#8AA4D6")
    for i in range(5):
        u = 0.45 + i * (w - 0.9) / 4
        v.front(0.1, line([(u, 0.65), (u, 0.58)], BRASS, 1.6))
        v.hang(u, 0.1, 0.58, path("M-9 0H9Q9 14 0 15Q-9 14 -9 0Z", colors[i], width=1.4),
               path("M9 3Q15 4 13 9Q11 12 8 10", None, stroke=INK, width=1.4),
               circle(0, 8, 2.5, WHITE, stroke=None))
    for i, color in enumerate((DELFT, CORAL, LEAF)):
        v.sprite(0.7 + i * 0.8, 0.06, 0.7, circle(0, -17, 17, WHITE, width=1.6),
                 circle(0, -17, 11, None, stroke=color, width=2.4),
                 circle(0, -17, 4, color, stroke=None))
    v.sprite(1.1, 0.14, 0.7, props.teapot(WHITE).scale(0.9))


def _plate(x, z, r, rim, middle, pattern):
    parts = [circle(x, z, r, WHITE, width=1.6), circle(x, z, r * 0.72, None, stroke=rim,
                                                       width=2.2)]
    if pattern == "willow":
        parts += [path(f"M{x - r * 0.5} {z - r * 0.3}Q{x} {z + r * 0.1} {x + r * 0.5} "
                       f"{z - r * 0.2}", None, stroke=middle, width=2),
                  rect(x - r * 0.15, z - r * 0.1, r * 0.3, r * 0.25, middle, stroke=None),
                  polygon([(x - r * 0.25, z + r * 0.15), (x + r * 0.25, z + r * 0.15),
                           (x, z + r * 0.35)], middle, stroke=None)]
    elif pattern == "flower":
        parts += [circle(x + r * 0.28 * math.cos(math.radians(a)),
                         z + r * 0.28 * math.sin(math.radians(a)), r * 0.16, middle, stroke=None)
                  for a in range(0, 360, 60)] + [circle(x, z, r * 0.14, SUNNY, stroke=None)]
    elif pattern == "bird":
        parts += [path(f"M{x - r * 0.4} {z}Q{x} {z + r * 0.4} {x + r * 0.3} {z + r * 0.1}L"
                       f"{x + r * 0.5} {z + r * 0.2}L{x + r * 0.35} {z - r * 0.05}Q{x} "
                       f"{z - r * 0.3} {x - r * 0.4} {z}Z", middle, stroke=None),
                  circle(x + r * 0.2, z + r * 0.12, r * 0.04, WHITE, stroke=None)]
    elif pattern == "ring":
        parts += [circle(x, z, r * 0.45, None, stroke=middle, width=3),
                  [circle(x + r * 0.58 * math.cos(math.radians(a)),
                          z + r * 0.58 * math.sin(math.radians(a)), r * 0.05, middle,
                          stroke=None) for a in range(0, 360, 30)]]
    else:
        parts += [star(x, z, r * 0.4, middle, 8, 0.45, stroke=None)]
    return parts


def _delft_plates(s, w, h):
    v = wall_view(s, w)
    plates = [(0.55, 0.4, 0.26, "flower"), (1.45, 0.4, 0.26, "bird"), (1.0, 0.78, 0.3,
                                                                        "willow")]
    for x, z, r, pattern in plates:
        v.front(0.004, line([(x - r * 0.7, z + r * 0.7), (x, z + r + 0.06),
                             (x + r * 0.7, z + r * 0.7)], "#9AA0A8", 1))
        v.front(0.01, *_plate(x, z, r, DELFT, DELFT, pattern))


def _folk_plates(s, w, h):
    v = wall_view(s, w)
    plates = [(0.5, 0.55, 0.26, CORAL, TEAL, "flower"), (1.2, 0.72, 0.22, SUNNY, BERRY, "star"),
              (1.25, 0.28, 0.18, TEAL, CORAL, "ring"), (1.9, 0.5, 0.28, BERRY, SUNNY, "flower"),
              (2.55, 0.62, 0.22, LEAF, CORAL, "bird")]
    for x, z, r, rim, middle, pattern in plates:
        v.front(0.01, circle(x, z, r, tint(rim, 0.8), width=1.6),
                *_plate(x, z, r * 0.92, rim, middle, pattern)[1:])


def _television(s, w, h):
    v = wall_view(s, w)
    x, z, width, tall = 0.3, 0.3, w - 0.6, 1.1
    v.box(x, 0, z, width, 0.06, tall, BLACK, 0.01, top=tint(BLACK, 0.2))
    screen = [x + 0.05, z + 0.05, width - 0.1, tall - 0.1]
    v.front(0.061, rect(*screen, "#2E4A6B", stroke=None),
            rect(screen[0], screen[1] + screen[3] * 0.55, screen[2], screen[3] * 0.45, "#7FC4E8",
                 stroke=None),
            path(f"M{screen[0]} {screen[1] + screen[3] * 0.55}L{screen[0] + screen[2] * 0.3} "
                 f"{screen[1] + screen[3] * 0.85}L{screen[0] + screen[2] * 0.5} "
                 f"{screen[1] + screen[3] * 0.6}L{screen[0] + screen[2] * 0.7} "
                 f"{screen[1] + screen[3] * 0.9}L{screen[0] + screen[2]} "
                 f"{screen[1] + screen[3] * 0.55}Z", "#F2F6FA", stroke=None),
            rect(screen[0], screen[1], screen[2], screen[3] * 0.3, "#3D7E8A", stroke=None),
            # A whale's tail above the sea: the nature channel.
            path(f"M{x + width * 0.45} {screen[1] + screen[3] * 0.3}Q{x + width * 0.48} "
                 f"{screen[1] + screen[3] * 0.42} {x + width * 0.42} {screen[1] + screen[3] * 0.5}"
                 f"Q{x + width * 0.5} {screen[1] + screen[3] * 0.46} {x + width * 0.5} "
                 f"{screen[1] + screen[3] * 0.4}Q{x + width * 0.5} {screen[1] + screen[3] * 0.46}"
                 f" {x + width * 0.58} {screen[1] + screen[3] * 0.5}Q{x + width * 0.52} "
                 f"{screen[1] + screen[3] * 0.42} {x + width * 0.55} "
                 f"{screen[1] + screen[3] * 0.3}Z", "#2A3A4A", stroke=None),
            polygon([(screen[0] + screen[2] * 0.65, screen[1] + screen[3]),
                     (screen[0] + screen[2] * 0.75, screen[1] + screen[3]),
                     (screen[0] + screen[2] * 0.5, screen[1]), (screen[0] + screen[2] * 0.4,
                                                              screen[1])], WHITE, stroke=None,
                    opacity=0.12),
            rect(*screen, None, width=1.4))
    v.box(x + width * 0.25, 0, z - 0.2, width * 0.5, 0.12, 0.1, "#4A4D55", 0.03)
    v.front(0.121, [circle(x + width * 0.25 + 0.1 + i * 0.06, z - 0.15, 0.012, "#6B6F78",
                           stroke=None) for i in range(int(width * 0.5 / 0.06) - 3)])
    v.front(0.062, circle(x + width - 0.12, z + 0.025, 0.012, "#6FD36A", stroke=None))


def _chalkboard(s, w, h):
    v = wall_view(s, w)
    chalk = "#F2F0E6"

    def doodles(x, z, width, tall):
        return [rect(x, z, width, tall, CHALK, stroke=None),
                path(f"M{x + 0.5} {z + 0.9}c-0.12 0.12 -0.3 0 -0.15 -0.18l0.15 -0.15l0.15 0.15"
                     f"c0.15 0.18 -0.03 0.3 -0.15 0.18Z", None, stroke="#F2A3B0", width=2.2),
                path(f"M{x + 1.0} {z + 0.5}h0.3v0.25q0 0.12 -0.15 0.12q-0.15 0 -0.15 -0.12Z",
                     None, stroke=chalk, width=2),
                path(f"M{x + 1.3} {z + 0.7}q0.1 0 0.08 -0.08q-0.02 -0.06 -0.08 -0.04", None,
                     stroke=chalk, width=2),
                [path(f"M{x + 1.08 + i * 0.08} {z + 0.9}q0.03 0.05 0 0.1", None, stroke=chalk,
                      width=1.6) for i in range(3)],
                face_star(x + 1.95, z + 0.95, 0.12, None, stroke=SUNNY, width=2.2),
                [line([(x + 1.7 + i * 0.07, z + 0.3), (x + 1.7 + i * 0.07, z + 0.55)], chalk, 2)
                 for i in range(4)],
                line([(x + 1.66, z + 0.34), (x + 2.0, z + 0.52)], chalk, 2),
                [line([(x + 0.2, z + 0.2 + i * 0.12), (x + 0.7 - 0.1 * (i % 2), z + 0.2 + i *
                                                        0.12)], "#A8D8C8", 1.8)
                 for i in range(3)]]

    framed(v, 0.25, 0.25, w - 0.5, 1.2, PINE, doodles, rim=0.08, depth=0.05)
    _board(v, 0.25, 0.22, w - 0.5, PINE, 0.1, brackets=False)
    for u, color in ((0.9, WHITE), (1.1, "#F2A3B0"), (1.3, SUNNY)):
        v.rod([(u, 0.06, 0.29), (u + 0.14, 0.06, 0.29)], color, 4)
    v.front(0.06, rect(2.2, 1.05, 0.3, 0.3, "#FFF3A6", width=1), circle(2.35, 1.32, 0.03,
                                                                        CORAL, width=1))


def _coat_hooks(s, w, h):
    v = wall_view(s, w)
    v.box(0.1, 0, 0.78, w - 0.2, 0.05, 0.14, PINE, 0.01)
    pegs = [0.45, 1.1, 1.8, 2.5]
    for u in pegs:
        v.rod([(u, 0.05, 0.85), (u, 0.2, 0.9)], shade(PINE, 0.8), 6)
    # A yellow raincoat, a tweed cap, a striped scarf and a canvas bag.
    v.front(0.06, path("M0.45 0.88L0.25 0.8L0.18 0.2H0.72L0.65 0.8Z", SUNNY, width=1.8),
            line([(0.45, 0.84), (0.45, 0.2)], shade(SUNNY, 0.7), 1.6),
            [circle(0.49, 0.7 - i * 0.15, 0.02, INK, stroke=None) for i in range(4)],
            path("M0.3 0.88Q0.45 0.98 0.6 0.88L0.45 0.8Z", shade(SUNNY, 0.85), width=1.4))
    v.front(0.1, ellipse(1.1, 0.88, 0.18, 0.08, "#8A7258", width=1.6),
            path("M0.94 0.88Q1.1 1.04 1.26 0.88Z", "#9B8366", width=1.6))
    v.front(0.08, path("M1.72 0.9L1.7 0.3H1.82L1.86 0.9Z", CORAL, width=1.4),
            path("M1.88 0.9L1.92 0.4H2.02L1.94 0.9Z", CORAL, width=1.4),
            [line([(1.71, 0.8 - i * 0.12), (1.84, 0.8 - i * 0.12)], WHITE, 2.2)
             for i in range(4)])
    v.front(0.08, path("M2.5 0.9L2.3 0.55M2.5 0.9L2.7 0.55", None, stroke="#C9B48E", width=2),
            rect(2.25, 0.1, 0.5, 0.48, "#E8DCC2", 0.04, width=1.6),
            circle(2.5, 0.32, 0.09, LEAF, stroke=None))


def _bunting(s, w, h):
    v = wall_view(s, w)
    colors = (CORAL, SUNNY, TEAL, BERRY, "#8AA4D6", LEAF)
    count, top = 9, 0.9

    def sag(u):
        return top - 0.25 * (1 - ((u - w / 2) / (w / 2 - 0.1)) ** 2)

    flags = []
    for i in range(count):
        a, b = 0.15 + (w - 0.3) * i / count, 0.15 + (w - 0.3) * (i + 1) / count
        flags.append(polygon([(a + 0.02, sag(a)), (b - 0.02, sag(b)),
                              ((a + b) / 2, sag((a + b) / 2) - 0.3)], colors[i % 6], width=1.4))
        if i % 2:
            flags.append(circle((a + b) / 2, sag((a + b) / 2) - 0.1, 0.03, WHITE, stroke=None))
    cord = [(0.1 + (w - 0.2) * t / 20, sag(0.1 + (w - 0.2) * t / 20)) for t in range(21)]
    v.front(0.01, line(cord, INK, 1.4), *flags,
            [circle(u, top, 0.03, BRASS, width=1) for u in (0.1, w - 0.1)])


def _darts(s, w, h):
    v = wall_view(s, w)
    x, z, width, tall = 0.55, 0.3, w - 1.1, 1.1
    v.box(x, 0, z, width, 0.12, tall, WALNUT, 0.01, top=tint(WALNUT, 0.2))
    cx, cz, r = x + width / 2, z + tall / 2, 0.38
    rings = [sector(cx, cz, r, i * 18, (i + 1) * 18, BLACK if i % 2 else "#F2E6C8",
                    stroke=None) for i in range(20)]
    trebles = [sector(cx, cz, r * 0.65, i * 18, (i + 1) * 18, "#D9403A" if i % 2 else "#3C8A4A",
                      stroke=None) for i in range(20)]
    inner = [sector(cx, cz, r * 0.58, i * 18, (i + 1) * 18, BLACK if i % 2 else "#F2E6C8",
                    stroke=None) for i in range(20)]
    v.front(0.121, rect(x + 0.05, z + 0.05, width - 0.1, tall - 0.1, shade(WALNUT, 0.6),
                        stroke=None),
            circle(cx, cz, r + 0.05, "#2A2A30", width=1.4), rings, trebles, inner,
            circle(cx, cz, 0.06, "#3C8A4A", stroke=None), circle(cx, cz, 0.03, "#D9403A",
                                                                 stroke=None))
    # The doors stand open, a chalk score board inside each.
    for edge, step in ((x, -1), (x + width, 1)):
        u = edge - 0.45 if step < 0 else edge
        v.sheet([(edge, 0.12, z), (edge + step * 0.45, 0.25, z),
                 (edge + step * 0.45, 0.25, z + tall), (edge, 0.12, z + tall)], WALNUT,
                stroke=INK, width=1.6)
        v.sheet([(edge + step * 0.05, 0.135, z + 0.1), (edge + step * 0.4, 0.235, z + 0.1),
                 (edge + step * 0.4, 0.235, z + tall - 0.1),
                 (edge + step * 0.05, 0.135, z + tall - 0.1)], CHALK, stroke=None)
        for i in range(4):
            t = z + 0.3 + i * 0.18
            v.rod([(edge + step * 0.12, 0.16, t), (edge + step * 0.33, 0.22, t)], "#F2F0E6",
                  1.6, stroke=None)
    for a, b in ((0.1, 0.1), (-0.12, 0.18), (0.05, -0.15)):
        v.rod([(cx + a, 0.13, cz + b), (cx + a + 0.04, 0.3, cz + b + 0.05)], "#C9CED6", 2.5)
        v.sprite(cx + a + 0.04, 0.3, cz + b + 0.05, polygon([(0, 0), (-6, -6), (6, -6)],
                                                            CORAL, width=1))


def _barometer(s, w, h):
    v = wall_view(s, w)
    wood = "#6E4328"
    v.extrude([(0.3, 0.3), (0.7, 0.3), (0.76, 0.55), (0.7, 0.8), (0.6, 1.3), (0.5, 1.42),
               (0.4, 1.3), (0.3, 0.8), (0.24, 0.55)], 0, 0.05, wood)
    v.front(0.051, circle(0.5, 0.55, 0.22, BRASS, width=1.6),
            circle(0.5, 0.55, 0.18, CREAM, width=1),
            [line([(0.5 + 0.15 * math.cos(math.radians(a)), 0.55 + 0.15 * math.sin(math.radians(a))),
                   (0.5 + 0.17 * math.cos(math.radians(a)), 0.55 + 0.17 * math.sin(math.radians(a)))],
                  INK, 1) for a in range(-30, 211, 20)],
            sector(0.5, 0.55, 0.17, 210, 250, "#8AA4D6", stroke=None, opacity=0.6),
            sector(0.5, 0.55, 0.17, 290, 330, SUNNY, stroke=None, opacity=0.6),
            line([(0.5, 0.55), (0.58, 0.68)], INK, 1.6), circle(0.5, 0.55, 0.02, BRASS,
                                                                  stroke=None),
            rect(0.46, 0.85, 0.08, 0.38, CREAM, 0.04, width=1),
            rect(0.485, 0.88, 0.03, 0.2, "#D9403A", stroke=None),
            circle(0.5, 0.9, 0.03, "#D9403A", stroke=None),
            circle(0.5, 1.32, 0.04, BRASS, width=1))


def _icicles(s, w, h):
    """Long frosted icicles of light on a dark cable, each lit from inside and glowing cold
    around, with a spark at its tip: not flags on a line but drips of ice."""
    v = wall_view(s, w)
    top = 0.96
    halos, icicles = [], []
    for i in range(11):
        u = 0.22 + (w - 0.44) * i / 10
        drop = (0.42, 0.78, 0.56, 0.88, 0.48, 0.7)[i % 6]
        halos.append(ellipse(u, top - drop * 0.5, 0.13, drop * 0.55, "#CFEFFF", stroke=None,
                             opacity=0.55))
        icicles.append(path(f"M{u - 0.06} {top}Q{u - 0.05} {top - drop * 0.6} {u} {top - drop}"
                            f"Q{u + 0.05} {top - drop * 0.6} {u + 0.06} {top}Z", "#F2FBFF",
                            stroke="#3F7FB8", width=1.8))
        icicles.append(line([(u - 0.015, top - 0.05), (u - 0.005, top - drop * 0.7)], "#9FD0F2",
                            2))
        icicles += [circle(u, top - drop * k, 0.028, "#FFE79A", stroke="#D9A23E", width=0.8)
                    for k in (0.2, 0.42, 0.62)]
        icicles.append(face_star(u, top - drop - 0.05, 0.045, WHITE, 4, 0.3, stroke=None))
    v.front(0.01, halos, line([(0.1, top), (w - 0.1, top)], "#2F3A4A", 3), *icicles)


def _lanterns(s, w, h):
    v = wall_view(s, w)
    top = 0.95
    colors = (CORAL, "#F7A04B", "#F2A3B0", "#E8475A", SUNNY)

    def sag(u):
        return top - 0.22 * (1 - ((u - w / 2) / (w / 2 - 0.1)) ** 2)

    v.front(0.005, line([(0.1 + (w - 0.2) * t / 20, sag(0.1 + (w - 0.2) * t / 20))
                         for t in range(21)], INK, 1.3))
    for i in range(5):
        u = 0.45 + (w - 0.9) * i / 4
        z = sag(u) - 0.2
        glow(v, u, 0.1, z - 0.16, 0.2, 0.3)
        v.front(0.1, line([(u, sag(u)), (u, z + 0.15)], INK, 1),
                ellipse(u, z, 0.17, 0.15, colors[i], width=1.6),
                [ellipse(u, z, 0.17 * k, 0.15, None, stroke=shade(colors[i], 0.8), width=1)
                 for k in (0.35, 0.7)],
                rect(u - 0.06, z + 0.13, 0.12, 0.04, INK, stroke=None),
                rect(u - 0.06, z - 0.17, 0.12, 0.04, INK, stroke=None),
                line([(u, z - 0.17), (u, z - 0.3)], colors[(i + 2) % 5], 2.4))


def _butterflies(s, w, h):
    v = wall_view(s, w)

    def case(x, z, width, tall):
        wings = [(0.3, 0.35, "#3E8ED0", 1.0), (0.7, 0.62, "#F2A33A", 0.9),
                 (0.32, 0.75, "#C2527A", 0.7), (0.72, 0.28, "#6FB36A", 0.75)]
        parts = [rect(x, z, width, tall, "#F2EBDD", stroke=None)]
        for u, t, color, size in wings:
            bx, bz, k = x + width * u, z + tall * t, 0.14 * size
            parts += [path(f"M{bx} {bz}C{bx - k * 1.6} {bz + k * 1.4} {bx - k * 1.8} "
                           f"{bz - k * 0.2} {bx} {bz}Z", color, width=1),
                      path(f"M{bx} {bz}C{bx + k * 1.6} {bz + k * 1.4} {bx + k * 1.8} "
                           f"{bz - k * 0.2} {bx} {bz}Z", color, width=1),
                      path(f"M{bx} {bz}C{bx - k} {bz - k * 1.2} {bx - k * 0.2} {bz - k * 1.2} "
                           f"{bx} {bz}Z", shade(color, 0.8), width=1),
                      path(f"M{bx} {bz}C{bx + k} {bz - k * 1.2} {bx + k * 0.2} {bz - k * 1.2} "
                           f"{bx} {bz}Z", shade(color, 0.8), width=1),
                      line([(bx, bz - k * 0.6), (bx, bz + k * 0.5)], INK, 2)]
        return parts

    framed(v, 0.25, 0.12, w - 0.5, 0.8, BLACK, case, rim=0.07, depth=0.12)


def _rose_window(s, w, h):
    v = wall_view(s, w)
    cx, cz, r = w / 2, 0.75, 0.6
    jewels = ("#3E6FC2", "#D9403A", "#F4C04E", "#3C8A4A", "#8E4FB1", "#F7A04B")
    v.front(0.01, circle(cx, cz, r + 0.08, "#CFC6B4", width=2),
            [sector(cx, cz, r, i * 30, (i + 1) * 30, jewels[i % 6], stroke="#3A3A40", width=2)
             for i in range(12)],
            [circle(cx + r * 0.62 * math.cos(math.radians(i * 30 + 15)),
                    cz + r * 0.62 * math.sin(math.radians(i * 30 + 15)), r * 0.16,
                    jewels[(i + 3) % 6], stroke="#3A3A40", width=1.6) for i in range(12)],
            circle(cx, cz, r * 0.32, "#F4C04E", stroke="#3A3A40", width=2),
            star(cx, cz, r * 0.24, "#D9403A", 6, 0.5, stroke="#3A3A40", width=1.4),
            circle(cx, cz, r, None, stroke="#3A3A40", width=3),
            circle(cx, cz, r + 0.08, None, stroke=INK, width=2),
            [circle(cx + (r + 0.04) * math.cos(math.radians(a)),
                    cz + (r + 0.04) * math.sin(math.radians(a)), 0.02, "#A89E8A", stroke=None)
             for a in range(0, 360, 20)])


ROWS = [
    (351, "书与植物搁板", "Books and Ivy Shelf", "两层松木板，放着书、小花瓶和一盆垂下来的常春藤。",
     "Two pine boards with books, a little vase and trailing ivy.", "Hobby", WALL, (3, 2), 110,
     3, STORE, (2, 4), _books_and_fern),
    (352, "珍奇格子柜", "Curio Cubbies", "六个小格子，每格一件心爱的小玩意儿。",
     "Six little cubbies, one treasured knick-knack in each.", "Decoration", WALL, (2, 3), 260,
     9, STORE, (5, 12), _curios),
    (353, "小房子搁架", "Little House Shelf", "屋顶尖尖的白色小房子，住着一只小熊。",
     "A white little house with a pointed roof, where a teddy lives.", "BedRoom", WALL, (2, 2),
     120, 5, STORE, (14, 1), _house_shelf),
    (354, "茶杯挂架", "Teacup Shelf", "架上立着碟子，架下一排钩子挂着五只茶杯。",
     "Saucers stand on top and five teacups hang from hooks below.", "KitchenAndBath", WALL,
     (3, 2), 150, 6, STORE, (16, 1), _teacups),
    (355, "青花挂盘", "Blue Willow Plates", "三只青花瓷盘，画着小桥、花和一只鸟。",
     "Three blue-and-white plates with a bridge, a flower and a bird.", "Decoration", WALL,
     (2, 2), 150, 6, ART, (11, 5), _delft_plates),
    (356, "彩绘挂盘墙", "Painted Plate Wall", "大大小小五只手绘盘子，热热闹闹挂了一墙。",
     "Five hand-painted plates, large and small, make a merry wall.", "Decoration", WALL, (3, 2),
     200, 8, ART, (8, 6), _folk_plates),
    (357, "壁挂电视", "Wall-Mounted TV", "薄薄一块大屏，正在放鲸鱼的纪录片。",
     "A slim big screen showing a film about whales.", "LivingRoom", WALL, (4, 3), 480, 10,
     APPLIANCE, (7,), _television),
    (358, "粉笔留言板", "Chalk Noticeboard", "画颗心，记个数，贴张便签，家里的事都在这儿。",
     "Draw a heart, keep a tally, stick a note: the family's news lives here.", "Hobby", WALL,
     (3, 3), 120, 4, ART, (12, 15), _chalkboard),
    (359, "门口挂钩", "Peg Rail", "木挂钩上挂着雨衣、帽子、围巾和帆布包。",
     "Wooden pegs with a raincoat, a cap, a scarf and a canvas bag.", "Decoration", WALL, (3, 2),
     70, 2, STORE, (2, 8), _coat_hooks),
    (360, "三角彩旗", "Party Bunting", "一串彩色小三角旗，挂上就是过节。",
     "A string of bright little flags: hang it up and it's a holiday.", "Decoration", WALL,
     (4, 2), 50, 1, ART, (18, 6), _bunting),
    (361, "飞镖柜", "Darts Cabinet", "打开柜门就能开赛，两边的小黑板用来记分。",
     "Open the doors and the match begins, with chalk boards for the scores.", "Hobby", WALL,
     (3, 3), 240, 9, ART, (12, 17), _darts),
    (362, "晴雨表", "Banjo Barometer", "胡桃木表身，指针偏向太阳那边就是好天气。",
     "A walnut barometer: when the needle leans to the sun, the day is fine.", "Decoration",
     WALL, (1, 3), 230, 11, ART, (5, 13), _barometer),
    (363, "冰凌串灯", "Icicle Lights", "一条条垂下的小灯，像屋檐下挂着的冰凌。",
     "Strands of little lights hanging like icicles from the eaves.", "Decoration", WALL, (4, 2),
     110, 5, LAMP, (10, 18), _icicles),
    (364, "纸灯笼串", "Paper Lantern String", "五只圆圆的纸灯笼，红红火火挂一排。",
     "Five round paper lanterns glowing warm in a row.", "Decoration", WALL, (4, 2), 150, 7, LAMP,
     (11, 18), _lanterns),
    (365, "蝴蝶标本框", "Butterfly Case", "四只纸做的蝴蝶停在框里，颜色像刚从花园飞来。",
     "Four paper butterflies rest in a case, as bright as the garden.", "Decoration", WALL,
     (2, 2), 210, 9, ART, (16, 5), _butterflies),
    (366, "彩色玫瑰窗", "Rose Window", "十二瓣彩色玻璃，阳光一照满屋都是颜色。",
     "Twelve petals of coloured glass: when the sun shines, the room fills with colour.",
     "Decoration", WALL, (3, 3), 620, 15, ART, (13, 5), _rose_window),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
