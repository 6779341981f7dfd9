"""The picture wall: oil paintings, photographs and hangings for any room. Gilt, walnut and silver
frames around painterly colours: dusky harbour pinks, snow blues, lemon yellow and night navy."""

import math

from decor import wall_view
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, star, tint
from drawing.palette import CREAM, INK, WHITE
from house.sets.frames import BLACK, GILT, SILVER, WALNUT, framed, hill, nail, ornate
from house.sets.kit import pieces, write

NAVY, DUSK, PEACH, SEA = "#2E3A63", "#F2B8A0", "#F8D9B0", "#4E9CA8"
SNOW, ICE, PINE, LEMON = "#F8FBFF", "#BFD9EE", "#2F6B4F", "#F6D548"
OLIVE, RUST, MUSTARD, CLAY = "#59613F", "#C4643F", "#E6B33C", "#D98362"
GINGER, PAPER = "#EE9A4A", "#FBF6EA"
WALL, ART = "wall", 7


def _harbour(x, z, w, h):
    sea = z + h * 0.38
    boats = [(0.22, RUST), (0.48, WHITE), (0.7, "#6C8FC7")]
    return [rect(x, z, w, h, DUSK, stroke=None),
            rect(x, z + h * 0.7, w, h * 0.3, PEACH, stroke=None),
            circle(x + w * 0.62, sea + h * 0.08, h * 0.1, "#FCE6A0", stroke=None),
            rect(x, z, w, sea - z, SEA, stroke=None),
            [line([(x + w * u, sea - h * t), (x + w * (u + 0.12), sea - h * t)],
                  tint(SEA, 0.4), 1.4) for u, t in ((0.1, 0.08), (0.5, 0.14), (0.3, 0.22),
                                                    (0.7, 0.28))],
            # The lighthouse on the far quay, and the houses along it.
            rect(x + w * 0.86, sea, w * 0.06, h * 0.36, WHITE, width=1),
            rect(x + w * 0.86, sea + h * 0.18, w * 0.06, h * 0.06, RUST, stroke=None),
            polygon([(x + w * 0.85, sea + h * 0.36), (x + w * 0.93, sea + h * 0.36),
                     (x + w * 0.89, sea + h * 0.44)], RUST, width=1),
            [rect(x + w * (0.02 + i * 0.07), sea, w * 0.06, h * (0.12 + 0.04 * (i % 2)),
                  ("#F4E1C1", "#E9A38B", "#F7F0E2", "#A9C7D8")[i % 4], width=0.8)
             for i in range(4)],
            [group(path(f"M{x + w * u - 0.14} {sea - h * 0.12}h0.28l-0.05 -0.07h-0.18Z", hull,
                        width=1.2),
                   line([(x + w * u, sea - h * 0.12), (x + w * u, sea + h * 0.2)], INK, 1),
                   polygon([(x + w * u + 0.02, sea - h * 0.09), (x + w * u + 0.02, sea + h * 0.2),
                            (x + w * u + 0.15, sea - h * 0.09)], CREAM, width=1))
             for u, hull in boats]]


def _snowy_valley(x, z, w, h):
    return [rect(x, z, w, h, ICE, stroke=None),
            hill(x, z, w, h, [(0, 0.55), (0.25, 0.9), (0.42, 0.6), (0.65, 0.95), (1, 0.5)],
                 "#E2ECF6"),
            hill(x, z, w, h, [(0, 0.55), (0.25, 0.9), (0.3, 0.7)], "#A9BCD2"),
            hill(x, z, w, h, [(0, 0.3), (0.5, 0.42), (1, 0.25)], SNOW),
            [polygon([(x + w * u - 0.07 * s, z + h * t), (x + w * u + 0.07 * s, z + h * t),
                      (x + w * u, z + h * t + 0.28 * s)], PINE, stroke=None)
             for u, t, s in ((0.08, 0.22, 1), (0.14, 0.2, 0.8), (0.82, 0.14, 1.1),
                             (0.9, 0.18, 0.9), (0.6, 0.3, 0.6))],
            rect(x + w * 0.4, z + h * 0.2, w * 0.1, h * 0.14, RUST, width=0.8),
            polygon([(x + w * 0.38, z + h * 0.34), (x + w * 0.52, z + h * 0.34),
                     (x + w * 0.45, z + h * 0.44)], SNOW, width=0.8),
            rect(x + w * 0.43, z + h * 0.24, w * 0.03, h * 0.05, LEMON, stroke=None)]


def _still_life(x, z, w, h):
    table = z + h * 0.3
    return [rect(x, z, w, h, OLIVE, stroke=None),
            rect(x, z, w, table - z, "#8A5A3A", stroke=None),
            path(f"M{x + w * 0.3} {table}C{x + w * 0.2} {table + h * 0.2} {x + w * 0.22} "
                 f"{table + h * 0.35} {x + w * 0.32} {table + h * 0.45}L{x + w * 0.3} "
                 f"{table + h * 0.52}H{x + w * 0.52}L{x + w * 0.5} {table + h * 0.45}C"
                 f"{x + w * 0.6} {table + h * 0.35} {x + w * 0.62} {table + h * 0.2} "
                 f"{x + w * 0.52} {table}Z", "#5C86C4", width=1.4),
            path(f"M{x + w * 0.55} {table + h * 0.4}Q{x + w * 0.7} {table + h * 0.35} "
                 f"{x + w * 0.58} {table + h * 0.2}", None, stroke="#5C86C4", width=3),
            [ellipse(x + w * u, table + h * 0.07, w * 0.09, h * 0.07, LEMON, width=1.2)
             for u in (0.62, 0.8)],
            ellipse(x + w * 0.2, table + h * 0.05, w * 0.08, h * 0.06, "#F0A23C", width=1.2),
            path(f"M{x + w * 0.7} {table + h * 0.12}q0.1 0.08 0.18 0q-0.1 -0.06 -0.18 0Z",
                 "#7BA35A", width=1)]


def _abstract(x, z, w, h):
    return [rect(x, z, w, h, "#F2E9D8", stroke=None),
            circle(x + w * 0.35, z + h * 0.62, w * 0.3, MUSTARD, stroke=None),
            rect(x + w * 0.5, z, w * 0.5, h * 0.45, NAVY, stroke=None),
            path(f"M{x} {z + h * 0.25}Q{x + w * 0.3} {z + h * 0.6} {x + w * 0.6} {z + h * 0.25}Z",
                 CLAY, stroke=None),
            line([(x + w * 0.1, z + h * 0.9), (x + w * 0.9, z + h * 0.55)], INK, 2.5),
            circle(x + w * 0.78, z + h * 0.78, w * 0.07, "#E46A5A", stroke=None)]


def _cat(x, z, w, h):
    cx, face = x + w / 2, z + h * 0.5
    r = w * 0.26
    return [rect(x, z, w, h, "#3F6152", stroke=None),
            ellipse(cx, z + h * 0.05, w * 0.42, h * 0.3, GINGER, width=1.4),
            polygon([(cx - r, face + r * 0.3), (cx - r * 0.9, face + r * 1.5),
                     (cx - r * 0.2, face + r * 0.8)], GINGER, width=1.4),
            polygon([(cx + r, face + r * 0.3), (cx + r * 0.9, face + r * 1.5),
                     (cx + r * 0.2, face + r * 0.8)], GINGER, width=1.4),
            ellipse(cx, face, r, r * 0.9, GINGER, width=1.4),
            [path(f"M{cx + s * r * 0.95} {face + r * 0.2}l{-s * r * 0.3} {-r * 0.05}", None,
                  stroke=shade(GINGER, 0.7), width=2) for s in (-1, 1)],
            ellipse(cx, face - r * 0.35, r * 0.45, r * 0.35, CREAM, stroke=None),
            [ellipse(cx + s * r * 0.4, face + r * 0.15, r * 0.16, r * 0.2, "#9BC46A", width=1)
             for s in (-1, 1)],
            [ellipse(cx + s * r * 0.4, face + r * 0.15, r * 0.05, r * 0.16, INK, stroke=None)
             for s in (-1, 1)],
            polygon([(cx - r * 0.1, face - r * 0.15), (cx + r * 0.1, face - r * 0.15),
                     (cx, face - r * 0.28)], "#E77B8A", stroke=None),
            # A little blue bow tie for the sitting.
            polygon([(cx, face - r * 1.05), (cx - r * 0.5, face - r * 0.85),
                     (cx - r * 0.5, face - r * 1.25)], "#5C86C4", width=1),
            polygon([(cx, face - r * 1.05), (cx + r * 0.5, face - r * 0.85),
                     (cx + r * 0.5, face - r * 1.25)], "#5C86C4", width=1)]


def _city(x, z, w, h):
    shore = z + h * 0.3
    towers = [(0.0, 0.08, 0.35), (0.09, 0.07, 0.55), (0.17, 0.1, 0.42), (0.3, 0.06, 0.75),
              (0.38, 0.09, 0.5), (0.5, 0.08, 0.62), (0.6, 0.12, 0.38), (0.74, 0.07, 0.58),
              (0.83, 0.1, 0.45), (0.94, 0.06, 0.3)]
    lit = []
    for i, (u, wide, tall) in enumerate(towers):
        for row in range(int(tall * 9)):
            for col in range(2):
                if (i + row * 3 + col) % 3:
                    lit.append(rect(x + w * (u + 0.015 + col * wide / 2), shore + h * (
                        0.04 + row * 0.07), w * 0.015, h * 0.035, "#FFD66B", stroke=None))
    return [rect(x, z, w, h, NAVY, stroke=None),
            [star(x + w * u, z + h * t, 0.03, "#FFF3B8", stroke=None)
             for u, t in ((0.12, 0.92), (0.45, 0.95), (0.66, 0.88), (0.88, 0.93), (0.25, 0.97))],
            circle(x + w * 0.66, z + h * 0.84, h * 0.09, "#FFF3B8", stroke=None),
            circle(x + w * 0.675, z + h * 0.86, h * 0.08, NAVY, stroke=None),
            [rect(x + w * u, shore, w * wide, h * tall, "#1E2544", stroke=None)
             for u, wide, tall in towers], lit,
            rect(x, z, w, shore - z, "#24305A", stroke=None),
            [line([(x + w * (u + 0.01), shore - h * t), (x + w * (u + 0.05), shore - h * t)],
                  "#FFD66B", 1.5) for u, t in ((0.05, 0.05), (0.32, 0.08), (0.52, 0.04),
                                               (0.76, 0.1), (0.2, 0.15), (0.6, 0.18))]]


def _seascape(x, z, w, h, sky, sea, thing):
    horizon = z + h * 0.45
    parts = [rect(x, z, w, h, sky, stroke=None), rect(x, z, w, horizon - z, sea, stroke=None)]
    if thing == "sail":
        parts += [polygon([(x + w * 0.5, horizon), (x + w * 0.5, horizon + h * 0.4),
                           (x + w * 0.75, horizon)], WHITE, width=1)]
    elif thing == "sun":
        parts += [circle(x + w * 0.5, horizon, w * 0.25, "#F7A24B", stroke=None),
                  rect(x, z, w, horizon - z, sea, stroke=None)]
    else:
        parts += [path(f"M{x} {horizon - h * 0.15}q{w * 0.25} {h * 0.2} {w * 0.5} 0t{w * 0.5} 0"
                       f"V{z}H{x}Z", tint(sea, 0.3), stroke=None)]
    return parts


def _three_seas(s, w, h):
    v = wall_view(s, w)
    for i, (sky, sea, thing) in enumerate(((("#CFE8F2", "#3F7FA8", "sail")),
                                           ("#F7D1A6", "#4A6FA0", "sun"),
                                           ("#E4EEF0", "#5AA6A0", "wave"))):
        framed(v, 0.15 + i * 0.95, 0.3 + 0.08 * (i % 2), 0.8, 0.6, WHITE,
               lambda *box, sky=sky, sea=sea, thing=thing: _seascape(*box, sky, sea, thing),
               rim=0.06)


def _family_photo(x, z, w, h):
    people = [(0.3, 0.42, "#E77B6A"), (0.55, 0.5, "#5C86C4"), (0.76, 0.32, LEMON)]
    return [rect(x, z, w, h, "#BFE3F5", stroke=None),
            hill(x, z, w, h, [(0, 0.25), (0.5, 0.35), (1, 0.2)], "#8DC474"),
            [group(rect(x + w * (u - 0.09), z + h * 0.1, w * 0.18, h * tall, color, w * 0.06,
                        width=0.8),
                   circle(x + w * u, z + h * (0.16 + tall), w * 0.08, "#F6D2B4", width=0.8))
             for u, tall, color in people]]


def _photo(p, tall, cell):
    def draw(s, w, h):
        framed(wall_view(s, w), p[0], p[1], w - 2 * p[0], tall, cell[0], cell[1], rim=cell[2],
               mat=cell[3])
    return draw


def _booth_strip(s, w, h):
    v = wall_view(s, w)
    faces = [("#F6D2B4", "smile"), ("#F6D2B4", "wink"), ("#F6D2B4", "tongue")]
    v.box(0.3, 0, 0.12, 0.4, 0.02, 1.25, WHITE, top=WHITE)
    shapes = []
    for i, (skin, look) in enumerate(faces):
        bottom = 0.96 - i * 0.4
        shapes += [rect(0.35, bottom, 0.3, 0.32, ("#F7B6C8", "#BDE2F0", "#F8E08A")[i],
                        stroke=None),
                   circle(0.5, bottom + 0.15, 0.09, skin, width=1),
                   circle(0.46, bottom + 0.17, 0.012, INK, stroke=None),
                   line([(0.52, bottom + 0.17), (0.56, bottom + 0.17)], INK, 1.2) if look ==
                   "wink" else circle(0.54, bottom + 0.17, 0.012, INK, stroke=None),
                   path(f"M0.46 {bottom + 0.12}Q0.5 {bottom + 0.09} 0.54 {bottom + 0.12}",
                        "#E77B8A" if look == "tongue" else None, stroke=INK, width=1.2),
                   path(f"M0.4 {bottom + 0.22}Q0.5 {bottom + 0.3} 0.6 {bottom + 0.22}", INK,
                        stroke=None)]
    v.front(0.021, *shapes)
    v.front(0.022, rect(0.42, 1.3, 0.16, 0.1, "#F3E3A6", stroke=None, opacity=0.8))


def _polaroids(s, w, h):
    v = wall_view(s, w)
    sag = [(0.1, 0.92), (w / 2, 0.8), (w - 0.1, 0.92)]
    v.front(0.002, path(f"M0.1 0.92Q{w / 2} 0.7 {w - 0.1} 0.92", None, stroke="#B48A5A",
                        width=1.6), [circle(x, z, 0.03, "#B48A5A", stroke=None) for x, z in
                                     (sag[0], sag[2])])
    scenes = [("#BFE3F5", "#8DC474"), ("#F7D1A6", "#3F7FA8"), ("#F7B6C8", "#FFFFFF")]
    for i, (sky, ground) in enumerate(scenes):
        u = 0.35 + i * 0.62
        t = 0.86 - 0.12 * (1 - ((u - w / 2) / (w / 2)) ** 2) * 1.5
        tilt = (-8, 5, -4)[i]
        card = group(rect(-0.2, -0.5, 0.4, 0.48, WHITE, 0.01, width=1.2),
                     rect(-0.16, -0.36, 0.32, 0.3, sky, stroke=None),
                     rect(-0.16, -0.36, 0.32, 0.12, ground, stroke=None),
                     circle(0.08 - i * 0.05, -0.14, 0.04, "#FCE6A0", stroke=None),
                     rect(-0.05, -0.04, 0.1, 0.07, "#C98B5A", stroke=None))
        v.front(0.01 + 0.001 * i, card.rotate(tilt).move(u, t))


def _wedding(x, z, w, h):
    return [rect(x, z, w, h, "#E9E4DA", stroke=None),
            ellipse(x + w * 0.5, z + h * 0.55, w * 0.45, h * 0.48, "#F4F0EA", stroke=None),
            path(f"M{x + w * 0.22} {z}L{x + w * 0.32} {z + h * 0.5}H{x + w * 0.44}L"
                 f"{x + w * 0.54} {z}Z", WHITE, width=1),
            circle(x + w * 0.38, z + h * 0.58, w * 0.08, "#F6D2B4", width=1),
            path(f"M{x + w * 0.3} {z + h * 0.6}Q{x + w * 0.38} {z + h * 0.78} {x + w * 0.46} "
                 f"{z + h * 0.6}L{x + w * 0.5} {z + h * 0.3}L{x + w * 0.26} {z + h * 0.3}Z",
                 WHITE, stroke=shade(WHITE, 0.8), width=1, opacity=0.8),
            rect(x + w * 0.52, z, w * 0.2, h * 0.56, "#3A3D4A", w * 0.05, width=1),
            circle(x + w * 0.62, z + h * 0.66, w * 0.08, "#F6D2B4", width=1),
            path(f"M{x + w * 0.54} {z + h * 0.7}Q{x + w * 0.62} {z + h * 0.8} {x + w * 0.7} "
                 f"{z + h * 0.7}", "#5B4636", stroke=None),
            [circle(x + w * (0.42 + 0.04 * i), z + h * 0.32, w * 0.03, c, stroke=None)
             for i, c in enumerate(("#F7B6C8", WHITE, "#F7B6C8"))]]


def _botanical(kind):
    def picture(x, z, w, h):
        stem = [(x + w * 0.5, z + h * 0.1), (x + w * 0.5, z + h * 0.85)]
        parts = [rect(x, z, w, h, PAPER, stroke=None), line(stem, "#5E8B4A", 1.6)]
        if kind == "fern":
            for i in range(7):
                t = z + h * (0.2 + i * 0.1)
                size = w * (0.36 - i * 0.04)
                for side in (-1, 1):
                    parts.append(path(f"M{x + w * 0.5} {t}q{side * size * 0.5} {h * 0.06} "
                                      f"{side * size} {h * 0.02}q{-side * size * 0.5} "
                                      f"{-h * 0.06} {-side * size} {-h * 0.02}Z", "#6FA35A",
                                      width=0.8))
        else:
            parts += [ellipse(x + w * 0.5 + side * w * 0.12, z + h * (0.8 + 0.04 * side),
                              w * 0.12, h * 0.05, "#E77B8A", width=0.8) for side in (-1, 1)]
            parts += [ellipse(x + w * 0.5, z + h * 0.85, w * 0.1, h * 0.07, "#D65A72",
                              width=0.8), circle(x + w * 0.5, z + h * 0.82, w * 0.04, LEMON,
                                                 stroke=None)]
            parts += [path(f"M{x + w * 0.5} {z + h * t}q{side * w * 0.3} {h * 0.02} "
                           f"{side * w * 0.3} {h * 0.14}q{-side * w * 0.2} 0 {-side * w * 0.3} "
                           f"{-h * 0.14}Z", "#6FA35A", width=0.8)
                      for side, t in ((-1, 0.3), (1, 0.45))]
        parts.append(line([(x + w * 0.3, z + h * 0.05), (x + w * 0.7, z + h * 0.05)],
                          shade(PAPER, 0.7), 1))
        return parts
    return picture


def _botanicals(s, w, h):
    v = wall_view(s, w)
    framed(v, 0.12, 0.2, 0.82, 1.1, "#2F3038", _botanical("fern"), rim=0.05, mat=WHITE)
    framed(v, 1.06, 0.2, 0.82, 1.1, "#2F3038", _botanical("flower"), rim=0.05, mat=WHITE)


def _tulips(x, z, w, h):
    rows = ["#E8475A", "#F6D548", "#F28DB4", "#E8475A", "#F7A24B"]
    ground = z + h * 0.45
    parts = [rect(x, z, w, h, "#CFE8F2", stroke=None),
             ellipse(x + w * 0.3, z + h * 0.78, w * 0.12, h * 0.06, WHITE, stroke=None),
             ellipse(x + w * 0.38, z + h * 0.8, w * 0.1, h * 0.07, WHITE, stroke=None)]
    for i, color in enumerate(rows):
        low, high = z + (ground - z) * i / len(rows), z + (ground - z) * (i + 1) / len(rows)
        parts.append(rect(x, low, w, high - low, color, stroke=None))
        parts.append(line([(x, high), (x + w, high)], "#6FA35A", 2.2))
    mill = x + w * 0.78
    parts += [polygon([(mill - 0.09, ground), (mill + 0.09, ground), (mill + 0.05, ground + 0.3),
                       (mill - 0.05, ground + 0.3)], "#8A5A3A", width=1),
              [line([(mill, ground + 0.3), (mill + 0.22 * math.cos(math.radians(a)),
                                            ground + 0.3 + 0.22 * math.sin(math.radians(a)))],
                    CREAM, 3) for a in (20, 110, 200, 290)]]
    return parts


def _tapestry(s, w, h):
    v = wall_view(s, w)
    top, bottom = 1.75, 0.3
    cloth = "#E9DCC0"
    v.rod([(0.05, 0.05, top + 0.05), (w - 0.05, 0.05, top + 0.05)], WALNUT, 7)
    v.front(0.04, rect(0.25, bottom, w - 0.5, top - bottom, cloth, width=1.4),
            rect(0.35, bottom + 0.1, w - 0.7, top - bottom - 0.2, "#C9D6B8", stroke=None),
            [polygon([(u - 0.22, bottom + 0.1), (u + 0.22, bottom + 0.1), (u, bottom + 0.9)],
                     PINE, stroke=None) for u in (0.7, 2.3)],
            [polygon([(u - 0.16, bottom + 0.45), (u + 0.16, bottom + 0.45), (u, bottom + 1.05)],
                     "#3F7D5A", stroke=None) for u in (0.7, 2.3)],
            # The stag in the clearing, antlers up.
            path("M1.2 0.55V0.85Q1.2 0.95 1.35 0.95H1.7L1.8 1.15H1.9L1.88 0.9V0.55H1.8V0.8H1.3"
                 "V0.55Z", RUST, stroke=None),
            path("M1.82 1.13L1.72 1.4M1.76 1.3L1.66 1.33M1.88 1.14L1.98 1.4M1.94 1.3L2.04 1.33",
                 None, stroke="#8A4A2A", width=2.4),
            circle(1.5, 1.5, 0.12, MUSTARD, stroke=None),
            [line([(0.35, t), (w - 0.35, t)], "#B8A47E", 1.6) for t in (bottom + 0.05,
                                                                         top - 0.05)])
    v.front(0.041, [line([(u, bottom), (u, bottom - 0.14)], "#B8A47E", 2)
                    for u in [0.3 + i * 0.12 for i in range(int((w - 0.6) / 0.12) + 1)]])


def _macrame(s, w, h):
    v = wall_view(s, w)
    yarn, dowel = "#F2E6CF", "#B48A5A"
    left, right, top = 0.35, w - 0.35, 1.28
    v.rod([(0.15, 0.04, top + 0.02), (w - 0.15, 0.04, top + 0.02)], dowel, 6)
    v.front(0.05, line([(w / 2 - 0.5, top + 0.02), (w / 2, 1.48), (w / 2 + 0.5, top + 0.02)],
                       yarn, 1.2))
    panel = [(left, top), (right, top), (right, 0.95), (w / 2, 0.62), (left, 0.95)]
    knots = [polygon([(u, t + 0.06), (u + 0.06, t), (u, t - 0.06), (u - 0.06, t)], None,
                     stroke=shade(yarn, 0.75), width=1.4)
             for row, t in enumerate((1.18, 1.06, 0.94))
             for u in [left + 0.12 + row * 0.06 + i * 0.14
                       for i in range(int((right - left - 0.24 - row * 0.12) / 0.14) + 1)]]
    fringe = [line([(u, 0.95 - 0.33 * (1 - abs(u - w / 2) / (w / 2 - left))),
                    (u, 0.55 - 0.25 * (1 - abs(u - w / 2) / (w / 2 - left)))],
                   shade(yarn, 0.8), 2.6)
              for u in [left + 0.04 + i * 0.08 for i in range(int((right - left) / 0.08))]]
    v.front(0.05, polygon(panel, yarn, width=1.4), *knots, *fringe,
            circle(w / 2, 0.92, 0.1, MUSTARD, stroke=shade(MUSTARD, 0.8), width=1.6),
            [line([(w / 2 + 0.12 * math.cos(a), 0.92 + 0.12 * math.sin(a)),
                   (w / 2 + 0.18 * math.cos(a), 0.92 + 0.18 * math.sin(a))], MUSTARD, 2.2)
             for a in [i * math.pi / 4 for i in range(8)]])


def _scroll(s, w, h):
    v = wall_view(s, w)
    silk, mount = "#F3EAD6", "#4E6E73"
    top, bottom = 1.85, 0.2
    nail(v, (0.5, w - 0.5), top + 0.06, top + 0.2)
    v.rod([(0.25, 0.05, top + 0.03), (w - 0.25, 0.05, top + 0.03)], WALNUT, 6)
    v.rod([(0.15, 0.05, bottom), (w - 0.15, 0.05, bottom)], WALNUT, 9)
    x, width = 0.45, w - 0.9
    v.front(0.03, rect(0.3, bottom, w - 0.6, top - bottom, mount, width=1.2),
            rect(x, bottom + 0.2, width, top - bottom - 0.5, silk, stroke=None),
            hill(x, bottom + 0.2, width, 1.0, [(0, 0.3), (0.3, 0.75), (0.5, 0.45), (0.75, 0.9),
                                              (1, 0.4)], "#B9C2BE"),
            hill(x, bottom + 0.2, width, 1.0, [(0, 0.2), (0.4, 0.4), (1, 0.15)], "#7E8E8A"),
            path(f"M{x + width} {bottom + 1.2}Q{x + width * 0.5} {bottom + 1.15} "
                 f"{x + width * 0.25} {bottom + 0.9}", None, stroke="#4A3A30", width=2.4),
            [circle(x + width * u, bottom + t, 0.05, "#E4708A", stroke=None)
             for u, t in ((0.85, 1.2), (0.62, 1.12), (0.45, 1.03), (0.32, 0.95), (0.72, 1.05))],
            rect(x + width * 0.1, bottom + 0.28, 0.08, 0.08, "#C8433A", stroke=None))


def _castle(x, z, w, h):
    base, mid = z + h * 0.42, x + w * 0.6
    keep, tower, tall = w * 0.09, w * 0.035, h * 0.36

    def turret(u):
        return group(rect(u - tower, base, 2 * tower, tall, "#E6DECC", width=1),
                     polygon([(u - tower * 1.3, base + tall), (u + tower * 1.3, base + tall),
                              (u, base + tall + h * 0.16)], "#5C6FA8", width=1))

    return [rect(x, z, w, h, "#9CC7E4", stroke=None),
            [ellipse(x + w * u, z + h * t, w * 0.08, h * 0.05, WHITE, stroke=None, opacity=0.9)
             for u, t in ((0.2, 0.85), (0.26, 0.88), (0.78, 0.9), (0.84, 0.87))],
            hill(x, z, w, h, [(0, 0.3), (0.35, 0.38), (0.6, 0.46), (0.85, 0.36), (1, 0.32)],
                 "#7FA35A"),
            hill(x, z, w, h, [(0, 0.2), (0.5, 0.16), (1, 0.22)], "#5E8B4A"),
            rect(mid - keep, base, 2 * keep, tall * 0.6, "#DCD3C0", width=1),
            [rect(mid - keep + i * keep / 3, base + tall * 0.6, keep / 6, h * 0.04, "#DCD3C0",
                  width=0.8) for i in range(7)],
            turret(mid - keep), turret(mid + keep),
            rect(mid - keep * 0.25, base, keep * 0.5, tall * 0.35, "#6B4A36", keep * 0.25,
                 stroke=None),
            line([(mid + keep, base + tall + h * 0.16), (mid + keep, base + tall + h * 0.26)],
                 INK, 1),
            polygon([(mid + keep, base + tall + h * 0.26), (mid + keep + w * 0.04,
                                                             base + tall + h * 0.23),
                     (mid + keep, base + tall + h * 0.2)], "#E8475A", stroke=None),
            path(f"M{x + w * 0.1} {z}Q{x + w * 0.35} {z + h * 0.2} {mid} {base}", None,
                 stroke="#E9D8A8", width=3)]


def _crayons(x, z, w, h):
    return [rect(x, z, w, h, WHITE, stroke=None),
            rect(x + w * 0.2, z + h * 0.12, w * 0.4, h * 0.35, None, stroke="#E8475A", width=2.4),
            polygon([(x + w * 0.15, z + h * 0.47), (x + w * 0.65, z + h * 0.47),
                     (x + w * 0.4, z + h * 0.7)], None, stroke="#5C86C4", width=2.4),
            rect(x + w * 0.35, z + h * 0.12, w * 0.1, h * 0.18, None, stroke="#8A5A3A", width=2),
            circle(x + w * 0.8, z + h * 0.8, w * 0.08, None, stroke="#F7A24B", width=2.4),
            [line([(x + w * 0.8 + w * 0.11 * math.cos(a), z + h * 0.8 + h * 0.11 * math.sin(a)),
                   (x + w * 0.8 + w * 0.16 * math.cos(a), z + h * 0.8 + h * 0.16 * math.sin(a))],
                  "#F7A24B", 2) for a in [i * math.pi / 4 for i in range(8)]],
            circle(x + w * 0.78, z + h * 0.33, w * 0.05, None, stroke=INK, width=1.8),
            line([(x + w * 0.78, z + h * 0.28), (x + w * 0.78, z + h * 0.14)], INK, 1.8),
            line([(x + w * 0.72, z + h * 0.22), (x + w * 0.84, z + h * 0.24)], INK, 1.8),
            line([(x + w * 0.05, z + h * 0.1), (x + w * 0.95, z + h * 0.1)], "#6FA35A", 2.4)]


def _hung(frame, picture, box, rim=0.09, mat=None, carved=False, cord=False):
    """A picture on the wall: `box` is its (x, z, w, h) in the piece's cells and world units."""
    def draw(s, w, h):
        v = wall_view(s, w)
        x, z, width, tall = box
        if cord:
            nail(v, (x + 0.2, x + width - 0.2), z + tall - 0.02, z + tall + 0.18)
        (ornate if carved else framed)(v, x, z, width, tall, frame, picture,
                                       **({"rim": rim} if not carved else {}),
                                       **({"mat": mat} if mat else {}))
    return draw


ROWS = [
    (321, "黄昏港湾", "Harbour at Dusk", "小船回港，灯塔刚刚亮起，天边还是粉色的。",
     "Boats come home as the lighthouse wakes and the sky is still pink.", "Decoration", WALL,
     (3, 3), 260, 7, ART, (9, 5), _hung(GILT, _harbour, (0.15, 0.25, 2.7, 1.1), rim=0.1)),
    (322, "雪谷小屋", "Snowy Valley", "群山积雪，松林里有间亮着灯的小红屋。",
     "Snow on every peak, and a little red cabin with its light on.", "Decoration", WALL,
     (3, 2), 220, 8, ART, (10, 8), _hung(WHITE, _snowy_valley, (0.12, 0.12, 2.76, 0.8),
                                         rim=0.06, mat="#E6EEF4")),
    (323, "柠檬静物", "Lemons and Jug", "蓝釉水罐旁放着三颗柠檬，是厨房里的一束阳光。",
     "Three lemons beside a blue jug: a patch of sunshine for the kitchen.", "Decoration", WALL,
     (2, 2), 150, 4, ART, (5, 3), _hung(WALNUT, _still_life, (0.2, 0.1, 1.6, 0.82),
                                        cord=True)),
    (324, "色块抽象画", "Colour Field", "一轮芥黄、一块深蓝，颜色自己会说话。",
     "A mustard sun and a block of navy: the colours do the talking.", "Decoration", WALL,
     (2, 3), 180, 6, ART, (7, 3), _hung(BLACK, _abstract, (0.25, 0.15, 1.5, 1.2), rim=0.04)),
    (325, "猫咪肖像", "Portrait of a Cat", "橘猫大人打着蓝领结，端坐了整整一下午。",
     "His Lordship the ginger cat sat all afternoon in a blue bow tie.", "Decoration", WALL,
     (2, 3), 280, 9, ART, (14, 13), _hung(GILT, _cat, (0.25, 0.15, 1.5, 1.2), carved=True)),
    (326, "城市夜景", "City at Night", "高楼的窗一格格亮着，河面上有它们的倒影。",
     "Tower windows glow square by square, mirrored in the river.", "Decoration", WALL,
     (4, 2), 380, 12, ART, (7, 17), _hung(SILVER, _city, (0.15, 0.12, 3.7, 0.8), rim=0.05)),
    (327, "三联海景", "Three Little Seas", "一张帆船、一张落日、一张浪花，排成一行。",
     "A sail, a sunset and a wave, three small seas in a row.", "Decoration", WALL, (3, 2), 120,
     3, ART, (9, 15), _three_seas),
    (328, "全家福", "Family Photo", "山坡上的一家三口，每个人都笑得眯起了眼。",
     "Three of the family on a hillside, all squinting with smiles.", "Decoration", WALL,
     (1, 2), 30, 1, ART, (1,), _photo((0.1, 0.25), 0.62, (WALNUT, _family_photo, 0.06,
                                                           WHITE))),
    (329, "大头贴", "Photo Booth Strip", "三格连拍：笑一个，眨个眼，再吐个舌头。",
     "Three shots in a row: a smile, a wink and a tongue out.", "Decoration", WALL, (1, 3), 40,
     2, ART, (6, 12), _booth_strip),
    (330, "拍立得串", "Polaroid Line", "麻绳上夹着三张拍立得，都是夏天的颜色。",
     "Three instant photos pegged on a twine, all in summer colours.", "Decoration", WALL,
     (2, 2), 60, 2, ART, (1, 14), _polaroids),
    (331, "银框婚照", "Silver Wedding Photo", "雕花银框里，是那天最美的一刻。",
     "The best moment of the day, in a chased silver frame.", "Decoration", WALL, (2, 2), 220,
     10, ART, (13, 5), _hung(SILVER, _wedding, (0.45, 0.1, 1.1, 0.85), carved=True)),
    (332, "植物图鉴", "Botanical Pair", "一片蕨叶、一朵山茶，像旧图鉴里撕下来的两页。",
     "A fern and a camellia, like two pages from an old field guide.", "Decoration", WALL,
     (2, 3), 140, 5, ART, (4, 16), _botanicals),
    (333, "郁金香花田", "Tulip Fields", "红黄粉一行行铺到天边，风车慢慢地转。",
     "Red, yellow and pink run in rows to the sky while a windmill turns.", "Decoration", WALL,
     (3, 2), 170, 5, ART, (16, 8), _hung("#E8C99B", _tulips,
                                         (0.15, 0.12, 2.7, 0.8), rim=0.07)),
    (334, "林鹿挂毯", "Forest Stag Tapestry", "厚实的羊毛织成，林间空地上站着一头鹿。",
     "Thick wool woven with a stag standing in a forest clearing.", "Decoration", WALL, (3, 4),
     320, 11, ART, (8, 1), _tapestry),
    (335, "太阳编织挂饰", "Macramé Sun", "棉绳打的结一排排垂下，中间挂着一个小太阳。",
     "Rows of knotted cotton cord with a little yarn sun in the middle.", "Decoration", WALL,
     (2, 3), 110, 4, ART, (1, 8), _macrame),
    (336, "梅花山水卷轴", "Plum Blossom Scroll", "远山淡淡，一枝梅花从画边探进来。",
     "Faint far mountains and a branch of plum blossom reaching in.", "Decoration", WALL, (2, 4),
     420, 13, ART, (11, 5), _scroll),
    (337, "山上的城堡", "Castle on the Hill", "金色雕花大框里的油画，小路一直通到城堡门口。",
     "A grand oil in carved gilt: the path winds right up to the castle gate.", "Decoration",
     WALL, (4, 3), 900, 16, ART, (13, 5), _hung(GILT, _castle, (0.15, 0.15, 3.7, 1.2),
                                                carved=True)),
    (338, "孩子的画", "Child's Drawing", "蜡笔画的房子和太阳，被郑重地裱了起来。",
     "A crayon house and sun, framed with all due ceremony.", "Decoration", WALL, (2, 2), 40, 1,
     ART, (6, 14), _hung("#E8475A", _crayons, (0.3, 0.12, 1.4, 0.8), rim=0.05)),
]

PIECES = pieces(ROWS)


def build(out):
    write(out, PIECES)
