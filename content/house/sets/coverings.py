"""The house's floors, wall coverings and rugs, in families: wood, tile, stone, carpet and tatami
floors; papers, paints, panelling, brick and tiled walls; rugs of many shapes.

A floor is a 2 x 2 tile and a wall covering a strip one cell wide and two up, and the brush lays
them edge to edge over a whole room: so every pattern here repeats within its tile (a floor's every
2 cells, a wall's every cell along and every 2 cells up), and the room reads as one floor or one
wall, not as a grid of tiles."""

import math
import random

from decor import Decor, build_pieces, floor_view, wall_view
from drawing import circle, clip, ellipse, group, line, polygon, rect, shade, star, tint, union
from drawing.palette import WHITE

TILE = 2  # a floor's tile, in cells
UP = 1.0  # a wall strip's height, in the drawing's units (two cells)


# Floor patterns: each fills the tile (0, 0)-(2, 2) with its own repeat.


def _boards(base, width, length, grain=True, nails=False):
    def draw(rng):
        parts = []
        rows = round(TILE / width)
        for j in range(rows):
            start = (j * length / 2) % TILE - TILE
            for i in range(int(TILE * 2 / length) + 2):
                x = start + i * length
                tone = shade(base, 1.04 - ((i + 2 * j) % 3) * 0.04)
                parts.append(rect(x, j * width, length, width, tone, stroke=shade(base, 0.78),
                                  width=1.1))
                if grain:
                    parts.append(line([(x + 0.15, j * width + width * 0.45),
                                       (x + length * 0.6, j * width + width * 0.55)],
                                      shade(base, 0.88), 0.8))
                if nails:
                    for end in (x + 0.12, x + length - 0.12):
                        parts.append(circle(end, j * width + width / 2, 0.03,
                                            shade(base, 0.5), stroke=None))
        return parts
    return base, draw


def _chevron(base, second):
    def draw(rng):
        parts = []
        for c in range(4):
            x = c * 0.5
            slope = 0.5 if c % 2 == 0 else -0.5
            for r in range(-1, 5):
                y = r * 0.5 + (0.5 if c % 2 else 0)
                tone = base if (r + c) % 2 else second
                parts.append(polygon([(x, y), (x + 0.5, y + slope), (x + 0.5, y + slope + 0.5),
                                      (x, y + 0.5)], tone, stroke=shade(base, 0.72), width=1))
        return parts
    return base, draw


def _squares(base, grout, size, motif=None, vary=0.05):
    def draw(rng):
        parts = [rect(0, 0, TILE, TILE, grout, stroke=None)]
        n = round(TILE / size)
        for i in range(n):
            for j in range(n):
                tone = shade(base, 1 - vary * ((i * 3 + j * 5) % 3))
                parts.append(rect(i * size + 0.04, j * size + 0.04, size - 0.08, size - 0.08,
                                  tone, 0.04, stroke=None))
                if motif:
                    parts.append(motif(i * size + size / 2, j * size + size / 2, size))
        return parts
    return base, draw


def _checker(light, dark, size=0.5):
    def draw(rng):
        n = round(TILE / size)
        return [rect(0, 0, TILE, TILE, light, stroke=None)] + [
            rect(i * size, j * size, size, size, dark, stroke=None)
            for i in range(n) for j in range(n) if (i + j) % 2]
    return light, draw


def _octagons(base, inset):
    def draw(rng):
        parts = [rect(0, 0, TILE, TILE, shade(base, 0.82), stroke=None)]
        k = 0.3
        for i in range(2):
            for j in range(2):
                x, y = i + 0.04, j + 0.04
                s = 0.92
                parts.append(polygon([(x + k, y), (x + s - k, y), (x + s, y + k), (x + s, y + s - k),
                                      (x + s - k, y + s), (x + k, y + s), (x, y + s - k),
                                      (x, y + k)], base, stroke=None))
        for i in range(3):
            for j in range(3):
                parts.append(polygon([(i, j - 0.2), (i + 0.2, j), (i, j + 0.2), (i - 0.2, j)],
                                     inset, stroke=None))
        return parts
    return base, draw


def _flags(base, grout):
    stones = [(0, 0, 1.2, 0.8), (1.2, 0, 0.8, 0.8), (0, 0.8, 0.7, 1.2), (0.7, 0.8, 1.3, 0.6),
              (0.7, 1.4, 0.8, 0.6), (1.5, 1.4, 0.5, 0.6)]

    def draw(rng):
        parts = [rect(0, 0, TILE, TILE, grout, stroke=None)]
        for n, (x, y, w, h) in enumerate(stones):
            parts.append(rect(x + 0.04, y + 0.04, w - 0.08, h - 0.08,
                              shade(base, 1.05 - (n % 3) * 0.06), 0.06, stroke=None))
        return parts
    return base, draw


def _marble(base, vein):
    def draw(rng):
        parts = [rect(0, 0, 1, 1, base, stroke=shade(base, 0.85), width=1),
                 rect(1, 0, 1, 1, shade(base, 0.97), stroke=shade(base, 0.85), width=1),
                 rect(0, 1, 1, 1, shade(base, 0.97), stroke=shade(base, 0.85), width=1),
                 rect(1, 1, 1, 1, base, stroke=shade(base, 0.85), width=1)]
        for _ in range(5):
            x, y = rng.uniform(0, 2), rng.uniform(0, 2)
            points = [(x, y)]
            for _ in range(4):
                x, y = x + rng.uniform(0.1, 0.35), y + rng.uniform(-0.2, 0.3)
                points.append((x, y))
            parts.append(line(points, vein, rng.uniform(0.8, 1.6), opacity=0.7))
        return parts
    return base, draw


def _scatter(base, colors, count, size, shape="chip"):
    def draw(rng):
        parts = [rect(0, 0, TILE, TILE, base, stroke=None)]
        for _ in range(count):
            x, y = rng.uniform(0, TILE), rng.uniform(0, TILE)
            color = rng.choice(colors)
            radius = size * rng.uniform(0.6, 1.2)
            if shape == "pebble":
                parts.append(ellipse(x, y, radius * 1.3, radius, color,
                                     stroke=shade(color, 0.75), width=0.8))
            else:
                corners = [(x + radius * math.cos(a), y + radius * math.sin(a))
                           for a in sorted(rng.uniform(0, 2 * math.pi) for _ in range(4))]
                parts.append(polygon(corners, color, stroke=None))
        return parts
    return base, draw


def _cork(base):
    """Cork tiles: four squares to the tile, each speckled dark and light."""
    squares = _squares(base, shade(base, 0.7), 1.0, vary=0.03)[1]
    specks = _scatter(base, [shade(base, 0.6), shade(base, 0.75), tint(base, 0.4)], 120, 0.035)[1]

    def draw(rng):
        return squares(rng) + specks(rng)[1:]
    return base, draw


def _pile(base, mark, pattern):
    """Carpet: a soft ground with a woven figure."""
    def draw(rng):
        parts = [rect(0, 0, TILE, TILE, base, stroke=None)]
        parts += [circle(0.125 + i * 0.25, 0.125 + j * 0.25, 0.03, shade(base, 0.93), stroke=None)
                  for i in range(8) for j in range(8)]
        if pattern == "tartan":
            for k in (0.25, 1.25):
                parts.append(rect(k, 0, 0.4, TILE, mark, stroke=None, opacity=0.45))
                parts.append(rect(0, k, TILE, 0.4, mark, stroke=None, opacity=0.45))
                parts.append(rect(k + 0.55, 0, 0.06, TILE, WHITE, stroke=None, opacity=0.6))
                parts.append(rect(0, k + 0.55, TILE, 0.06, WHITE, stroke=None, opacity=0.6))
        elif pattern == "diamonds":
            for i in range(2):
                for j in range(2):
                    # Square on the floor, a diamond on the screen.
                    parts.append(rect(i + 0.2, j + 0.2, 0.6, 0.6, None, stroke=mark, width=2.5))
                    parts.append(rect(i + 0.4, j + 0.4, 0.2, 0.2, mark, stroke=None))
        elif pattern == "stars":
            for x, y, r in ((0.5, 0.5, 0.22), (1.5, 1.5, 0.22), (1.4, 0.4, 0.1), (0.4, 1.5, 0.12)):
                parts.append(star(x, y, r, mark, stroke=None))
        return parts
    return base, draw


def _tatami(base, border):
    mats = [(0, 0, 2, 1), (0, 1, 1, 1), (1, 1, 1, 1)]

    def draw(rng):
        parts = [rect(0, 0, TILE, TILE, shade(base, 0.8), stroke=None)]
        for x, y, w, h in mats:
            parts.append(rect(x + 0.02, y + 0.02, w - 0.04, h - 0.04, base, stroke=None))
            along = w >= h
            for k in range(1, 10):
                if along:
                    parts.append(line([(x + 0.05, y + k * h / 10), (x + w - 0.05, y + k * h / 10)],
                                      shade(base, 0.9), 0.7))
                else:
                    parts.append(line([(x + k * w / 10, y + 0.05), (x + k * w / 10, y + h - 0.05)],
                                      shade(base, 0.9), 0.7))
            if along:
                parts += [rect(x, y, w, 0.1, border, stroke=None),
                          rect(x, y + h - 0.1, w, 0.1, border, stroke=None)]
            else:
                parts += [rect(x, y, 0.1, h, border, stroke=None),
                          rect(x + w - 0.1, y, 0.1, h, border, stroke=None)]
        return parts
    return base, draw


def _bamboo(base):
    def draw(rng):
        parts = []
        for i in range(8):
            tone = shade(base, 1.03 - (i % 3) * 0.04)
            parts.append(rect(i * 0.25, 0, 0.25, TILE, tone, stroke=shade(base, 0.75), width=0.9))
            for node in (0.3 + (i % 2) * 0.5, 1.3 + (i % 2) * 0.5):
                parts.append(line([(i * 0.25 + 0.03, node), (i * 0.25 + 0.22, node)],
                                  shade(base, 0.7), 1.2))
        return parts
    return base, draw


def _weave(base):
    def draw(rng):
        parts = [rect(0, 0, TILE, TILE, shade(base, 0.85), stroke=None)]
        for i in range(4):
            for j in range(4):
                x, y = i * 0.5, j * 0.5
                parts.append(rect(x + 0.02, y + 0.02, 0.46, 0.46, base, stroke=None))
                for k in (0.14, 0.25, 0.36):
                    if (i + j) % 2:
                        parts.append(line([(x + k, y + 0.05), (x + k, y + 0.45)],
                                          shade(base, 0.82), 0.9))
                    else:
                        parts.append(line([(x + 0.05, y + k), (x + 0.45, y + k)],
                                          shade(base, 0.82), 0.9))
        return parts
    return base, draw


def _floor(pattern):
    base, make = pattern

    def draw(scene, width, height):
        rng = random.Random(base)
        area = rect(0, 0, width, height, base, stroke=None)
        floor_view(scene, width, height).floor(0, area, clip(group(make(rng)), area))
    return draw


# Wall patterns: each fills the strip (0, 0)-(1, 1), x along the wall and z up it.


def _sprig(base, motif, second=None):
    def draw(rng):
        spots = [(0.25, 0.25), (0.75, 0.75)]
        parts = [rect(0, 0, 1, UP, base, stroke=None)]
        for n, (x, z) in enumerate(spots):
            parts.append(motif(x, z, second if (second and n) else None))
        return parts
    return base, draw


def _flower(color, leaf):
    def motif(x, z, other):
        petal = other or color
        return group([ellipse(x + 0.09, z - 0.06, 0.07, 0.035, leaf, stroke=None)] + [
            circle(x + 0.06 * math.cos(a * math.pi / 2.5), z + 0.06 * math.sin(a * math.pi / 2.5),
                   0.045, petal, stroke=None) for a in range(5)] + [
            circle(x, z, 0.03, "#F6D36B", stroke=None)])
    return motif


def _lozenge(color):
    def motif(x, z, other):
        return group(polygon([(x, z - 0.2), (x + 0.12, z), (x, z + 0.2), (x - 0.12, z)], color,
                             stroke=None),
                     polygon([(x, z - 0.1), (x + 0.06, z), (x, z + 0.1), (x - 0.06, z)],
                             tint(color, 0.5), stroke=None),
                     circle(x, z + 0.26, 0.025, color, stroke=None),
                     circle(x, z - 0.26, 0.025, color, stroke=None))
    return motif


def _dot(color, radius=0.08):
    def motif(x, z, other):
        return circle(x, z, radius, other or color, stroke=None)
    return motif


def _leaf(color):
    def motif(x, z, other):
        return group(ellipse(0, 0, 0.11, 0.045, other or color, stroke=None).rotate(35).move(x, z),
                     ellipse(0, 0, 0.08, 0.035, other or color, stroke=None).rotate(-40).move(
                         x + 0.1, z + 0.08))
    return motif


def _cloud(color):
    def motif(x, z, other):
        return group(ellipse(x, z, 0.14, 0.06, color, stroke=None),
                     circle(x - 0.04, z + 0.05, 0.06, color, stroke=None),
                     circle(x + 0.05, z + 0.04, 0.05, color, stroke=None))
    return motif


def _trellis(base, color):
    def draw(rng):
        parts = [rect(0, 0, 1, UP, base, stroke=None)]
        for k in (-1, 0, 1):
            parts.append(line([(k, 0), (k + 1, UP)], color, 1.6))
            parts.append(line([(k + 1, 0), (k, UP)], color, 1.6))
        parts += [circle(x, z, 0.035, shade(color, 0.8), stroke=None)
                  for x, z in ((0.5, 0.5), (0, 0), (1, 0), (0, 1), (1, 1))]
        return parts
    return base, draw


def _paint(base, strokes):
    """A painted wall: the colour and the faint marks of the roller."""
    def draw(rng):
        parts = [rect(0, 0, 1, UP, base, stroke=None)]
        for _ in range(strokes):
            x, z = rng.uniform(-0.1, 0.9), rng.uniform(-0.1, UP - 0.2)
            parts.append(rect(x, z, 0.22, 0.34, shade(base, rng.choice((0.97, 1.03))), 0.1,
                              stroke=None, opacity=0.5))
        return parts
    return base, draw


def _two_tone(top, bottom, rail):
    """A colour above, another below, with a rail between: repeated up the wall it bands it."""
    def draw(rng):
        return [rect(0, 0, 1, UP, top, stroke=None), rect(0, 0, 1, 0.5, bottom, stroke=None),
                rect(0, 0.47, 1, 0.06, rail, stroke=None)]
    return top, draw


def _framed(base):
    def draw(rng):
        return [rect(0, 0, 1, UP, base, stroke=None),
                rect(0.1, 0.1, 0.8, 0.8, shade(base, 1.05), 0.02, stroke=shade(base, 0.7),
                     width=1.5),
                rect(0.18, 0.18, 0.64, 0.64, None, stroke=shade(base, 1.2), width=1),
                line([(0, 0.02), (1, 0.02)], shade(base, 0.65), 1.5)]
    return base, draw


def _uprights(base, count):
    def draw(rng):
        w = 1 / count
        return [rect(i * w, 0, w, UP, shade(base, 1 - (i % 2) * 0.03), stroke=shade(base, 0.78),
                     width=1) for i in range(count)] + [
            line([(i * w + w / 2, 0), (i * w + w / 2, UP)], shade(base, 0.9), 0.6)
            for i in range(count)]
    return base, draw


def _courses(base, count, rounded):
    """Horizontal boards or logs, one above another."""
    def draw(rng):
        h = UP / count
        parts = [rect(0, 0, 1, UP, shade(base, 0.7), stroke=None)]
        for j in range(count):
            parts.append(rect(-0.1, j * h + 0.01, 1.2, h - 0.02, shade(base, 1 - (j % 2) * 0.05),
                              h / 2 if rounded else 0, stroke=None))
            if rounded:
                parts.append(line([(0.1, j * h + h * 0.35), (0.7, j * h + h * 0.4)],
                                  shade(base, 0.85), 1))
        return parts
    return base, draw


def _bricks(base, mortar, vary=0.06):
    def draw(rng):
        parts = [rect(0, 0, 1, UP, mortar, stroke=None)]
        for j in range(4):
            offset = 0.25 if j % 2 else 0
            for i in range(-1, 3):
                tone = shade(base, 1 - vary * ((i * 7 + j * 3) % 3))
                parts.append(rect(i * 0.5 + offset + 0.02, j * 0.25 + 0.02, 0.46, 0.21, tone,
                                  0.015, stroke=None))
        return parts
    return base, draw


def _stones(base, mortar):
    stones = [(0, 0, 0.55, 0.3), (0.55, 0, 0.45, 0.3), (0, 0.3, 0.35, 0.35), (0.35, 0.3, 0.65, 0.35),
              (0, 0.65, 0.6, 0.35), (0.6, 0.65, 0.4, 0.35)]

    def draw(rng):
        parts = [rect(0, 0, 1, UP, mortar, stroke=None)]
        for n, (x, z, w, h) in enumerate(stones):
            parts.append(rect(x + 0.025, z + 0.025, w - 0.05, h - 0.05,
                              shade(base, 1.06 - (n % 3) * 0.07), 0.08, stroke=None))
        return parts
    return base, draw


def _glazed(base, grout, w, h, stagger, motif=None):
    def draw(rng):
        parts = [rect(0, 0, 1, UP, grout, stroke=None)]
        for j in range(round(UP / h)):
            offset = w / 2 if stagger and j % 2 else 0
            for i in range(-1, round(1 / w) + 1):
                x, z = i * w + offset, j * h
                parts.append(rect(x + 0.015, z + 0.015, w - 0.03, h - 0.03, base, 0.02,
                                  stroke=None))
                parts.append(rect(x + 0.04, z + h - 0.06, w * 0.4, 0.02, WHITE, stroke=None,
                                  opacity=0.6))
                if motif:
                    parts.append(motif(x + w / 2, z + h / 2, w))
        return parts
    return base, draw


def _mosaic(colors):
    def draw(rng):
        parts = [rect(0, 0, 1, UP, "#F2EFE8", stroke=None)]
        for i in range(8):
            for j in range(8):
                parts.append(rect(i / 8 + 0.01, j / 8 + 0.01, 1 / 8 - 0.02, 1 / 8 - 0.02,
                                  rng.choice(colors), stroke=None))
        return parts
    return colors[0], draw


def _delft(x, z, size):
    blue = "#2F5FA8"
    return group(circle(x, z, size * 0.2, None, stroke=blue, width=1.5),
                 star(x, z, size * 0.12, blue, 4, 0.35, stroke=None),
                 *[circle(x + dx * size * 0.38, z + dz * size * 0.38, size * 0.05, blue,
                          stroke=None) for dx, dz in ((-1, -1), (1, -1), (1, 1), (-1, 1))])


def _moroccan(x, y, size):
    return group(star(x, y, size * 0.4, "#2C6FB0", 8, 0.6, stroke=None),
                 star(x, y, size * 0.22, "#F2E6C8", 4, 0.5, stroke=None))


def _wall(pattern):
    base, make = pattern

    def draw(scene, width, height):
        rng = random.Random(base)
        tall = height * 0.5
        area = rect(0, 0, width, tall, base, stroke=None)
        wall_view(scene, width).front(0.01, area, clip(group(make(rng)), area))
    return draw


# Rugs: a shape on the floor, a border and a figure within.


def _outline(shape, w, h, inset):
    x, y, iw, ih = inset, inset, w - 2 * inset, h - 2 * inset
    cx, cy = w / 2, h / 2
    if shape == "round":
        return ellipse(cx, cy, iw / 2, ih / 2, None)
    if shape == "hexagon":
        k = iw * 0.25
        return polygon([(x + k, y), (x + iw - k, y), (x + iw, cy), (x + iw - k, y + ih),
                        (x + k, y + ih), (x, cy)], None)
    if shape == "half":
        return polygon([(x + iw / 2 + iw / 2 * math.cos(a * math.pi / 16),
                         y + ih * math.sin(a * math.pi / 16)) for a in range(17)], None)
    if shape == "star":
        return star(cx, cy, min(iw, ih) / 2, None, 6, 0.62)
    if shape == "cloud":
        return group(ellipse(cx, cy + ih * 0.08, iw * 0.45, ih * 0.3, None),
                     circle(x + iw * 0.3, y + ih * 0.42, ih * 0.28, None),
                     circle(x + iw * 0.6, y + ih * 0.36, ih * 0.34, None),
                     circle(x + iw * 0.78, y + ih * 0.6, ih * 0.24, None))
    if shape == "hide":
        return polygon([(x, y + ih * 0.3), (x + iw * 0.15, y), (x + iw * 0.5, y + ih * 0.12),
                        (x + iw * 0.85, y), (x + iw, y + ih * 0.3), (x + iw * 0.9, y + ih * 0.7),
                        (x + iw, y + ih), (x + iw * 0.5, y + ih * 0.88), (x, y + ih),
                        (x + iw * 0.1, y + ih * 0.7)], None, r=0.08)
    return rect(x, y, iw, ih, None, 0.06)


def _rug(shape, ground, trim, figure):
    def draw(scene, width, height):
        view = floor_view(scene, width, height)
        if shape == "cloud":
            # Puffs melted into one soft shape, with a second, smaller one for its trim.
            body = union(_outline(shape, width, height, 0.2).styled(fill=ground), width=1.5,
                         color=shade(trim, 0.8))
            inner = union(_outline(shape, width, height, 0.5).styled(fill=tint(trim, 0.6)),
                          width=0.01, color=tint(trim, 0.6))
            view.floor(0.01, body, inner.fade(0.6))
            return
        body = _outline(shape, width, height, 0.2).styled(fill=ground, stroke=shade(ground, 0.7),
                                                          width=1.5)
        border = _outline(shape, width, height, 0.42).styled(fill=None, stroke=trim, width=3)
        inner = _outline(shape, width, height, 0.55)
        view.floor(0.01, body, border, clip(group(figure(width, height, trim, ground)), inner))
    return draw


def _medallion(w, h, trim, ground):
    return [ellipse(w / 2, h / 2, w * 0.2, h * 0.2, trim, stroke=None),
            ellipse(w / 2, h / 2, w * 0.1, h * 0.1, tint(trim, 0.5), stroke=None)]


def _rings(w, h, trim, ground):
    return [ellipse(w / 2, h / 2, w * k, h * k, None, stroke=shade(ground, 0.75), width=2)
            for k in (0.12, 0.2, 0.28)]


def _braid(w, h, trim, ground):
    """Rope coiled round and round: rings of two tones, each crossed by the plait's ticks."""
    parts = []
    for n, k in enumerate((0.34, 0.28, 0.22, 0.16, 0.1, 0.05)):
        tone = trim if n % 2 else tint(trim, 0.35)
        parts.append(ellipse(w / 2, h / 2, w * k, h * k, tone, stroke=shade(trim, 0.7), width=1))
    parts += [line([(w / 2 + w * 0.31 * math.cos(a), h / 2 + h * 0.31 * math.sin(a)),
                    (w / 2 + w * 0.25 * math.cos(a + 0.15), h / 2 + h * 0.25 * math.sin(a + 0.15))],
                   shade(trim, 0.6), 1.2) for a in [i * math.pi / 9 for i in range(18)]]
    return parts


def _bands(w, h, trim, ground):
    return [rect(0, k, w, 0.18, shade(trim, 0.9 + (n % 2) * 0.15), stroke=None)
            for n, k in enumerate([h * t for t in (0.3, 0.45, 0.6)])] + [
        polygon([(x, h * 0.5 - 0.25), (x + 0.2, h * 0.5), (x, h * 0.5 + 0.25), (x - 0.2, h * 0.5)],
                ground, stroke=None) for x in (w * 0.3, w * 0.5, w * 0.7)]


def _checks(w, h, trim, ground):
    return [rect(i * 0.5, j * 0.5, 0.5, 0.5, trim, stroke=None, opacity=0.55)
            for i in range(int(w * 2)) for j in range(int(h * 2)) if (i + j) % 2]


def _flowers(w, h, trim, ground):
    flower = _flower(trim, "#7FB46A")
    return [flower(x, y, None).scale(2.2).move(-x * 1.2, -y * 1.2)
            for x, y in ((w * 0.35, h * 0.4), (w * 0.65, h * 0.6))]


def _plain(w, h, trim, ground):
    return [rect(0, y, w, 0.04, shade(ground, 0.9), stroke=None) for y in (h * 0.35, h * 0.65)]


def _spots(w, h, trim, ground):
    return [circle(w * x, h * y, 0.12, trim, stroke=None)
            for x, y in ((0.3, 0.3), (0.6, 0.45), (0.4, 0.7), (0.75, 0.7), (0.25, 0.55))]


def _moon(w, h, trim, ground):
    return [ellipse(w / 2, h * 0.25, w * 0.12, h * 0.1, trim, stroke=None)] + [
        line([(w / 2 + w * 0.32 * math.cos(a), h * 0.25 + h * 0.55 * math.sin(a)),
              (w / 2 + w * 0.22 * math.cos(a), h * 0.25 + h * 0.4 * math.sin(a))], trim, 2.5)
        for a in (0.5, 1.0, 1.57, 2.1, 2.6)]


def _wool(w, h, trim, ground):
    return [line([(w * x, h * 0.25), (w * x + 0.1, h * 0.5), (w * x, h * 0.75)],
                 shade(ground, 0.88), 1.4) for x in (0.25, 0.4, 0.55, 0.7)]


# id, Chinese, English, description (Chinese, English), price, level, tags, pattern.
FLOORS = [
    (37, "胡桃木地板", "Walnut Boards", ("深色的胡桃木长条地板，沉稳又暖和。",
                                       "Long boards of dark walnut, calm and warm."),
     60, 2, (2, 5), _boards("#8B5A3C", 0.5, 2)),
    (38, "人字拼地板", "Herringbone", ("一人字一人字拼起来的橡木地板。",
                                     "Oak laid in herringbone, board by board."),
     120, 6, (2, 13), _chevron("#C8955E", "#B07E4C")),
    (39, "白蜡木地板", "Whitewashed Boards", ("刷了白漆的窄木板，海边小屋的样子。",
                                            "Narrow boards washed white, like a beach hut's."),
     80, 4, (9, 3), _boards("#E8E2D6", 0.4, 1)),
    (40, "谷仓宽木板", "Barn Planks", ("钉着铁钉的宽木板，有树结，也有故事。",
                                     "Wide planks with nail heads and knots, each with a story."),
     90, 5, (8, 2), _boards("#A9825C", 1.0, 2, nails=True)),
    (41, "陶土方砖", "Terracotta Tiles", ("赤陶色的方砖，夏天踩上去凉凉的。",
                                        "Red clay tiles, cool underfoot in summer."),
     70, 3, (8, 5), _squares("#C9683F", "#E9D4B8", 1.0)),
    (42, "八角地砖", "Octagon Tiles", ("白色八角砖，角上嵌着黑色小方块。",
                                     "White octagons with little black squares at their corners."),
     100, 7, (5, 15), _octagons("#F1EEE7", "#2E2E36")),
    (43, "摩洛哥花砖", "Moroccan Tiles", ("蓝白花砖，每一块都有一颗八角星。",
                                        "Blue and cream tiles, an eight-pointed star on each."),
     150, 10, (3, 11), _squares("#F2E6C8", "#B9C8D8", 1.0, _moroccan, 0)),
    (44, "黑白棋盘砖", "Chessboard Tiles", ("黑白相间的棋盘格，复古餐馆的地面。",
                                          "Black and white squares, the floor of an old diner."),
     90, 5, (12, 7), _checker("#F4F1EA", "#2B2B30")),
    (45, "青石板", "Slate Flags", ("大小不一的青石板，铺出一条小院的路。",
                                  "Slate flags of every size, like a courtyard path."),
     110, 8, (8, 17), _flags("#6F7B86", "#4A525A")),
    (46, "大理石", "Marble", ("带灰色纹路的白色大理石，光可鉴人。",
                             "White marble veined in grey, polished to a shine."),
     200, 14, (13, 7), _marble("#F3F1EC", "#9EA3AA")),
    (47, "鹅卵石", "Pebbles", ("河边捡来的鹅卵石，光着脚踩很舒服。",
                              "Pebbles from the river, kind to bare feet."),
     130, 9, (9, 4), _scatter("#B8B2A4", ["#D9D3C5", "#A49C8C", "#C7BFAE", "#8F8A80"], 40, 0.16,
                               "pebble")),
    (48, "水磨石", "Terrazzo", ("米色底子里嵌着彩色碎石。", "Cream stone set with coloured chips."),
     140, 11, (7, 12), _scatter("#EDE6D8", ["#E27B5F", "#5E9BC7", "#8DBA7A", "#F2C14E", "#7A7A80"],
                                60, 0.06)),
    (49, "长绒地毯", "Plush Carpet", ("厚厚的奶油色长绒地毯，一踩一个脚印。",
                                    "Thick cream carpet that keeps every footprint."),
     100, 4, (1, 15), _pile("#EFE3CF", None, "plain")),
    (50, "格纹地毯", "Tartan Carpet", ("红绿格子的苏格兰地毯，冬天最暖。",
                                     "Red and green tartan, warmest in winter."),
     160, 12, (10, 1), _pile("#A8353A", "#2E5A3C", "tartan")),
    (52, "菱格地毯", "Diamond Carpet", ("灰蓝色的地毯，织着一圈圈菱形。",
                                      "Slate-blue carpet woven with diamonds."),
     120, 8, (7, 15), _pile("#6E88A6", "#DCE5EF", "diamonds")),
    (53, "星空地毯", "Starry Carpet", ("深蓝地毯上的小星星，孩子们的最爱。",
                                     "Little stars on navy carpet, the children's favourite."),
     130, 6, (14, 6), _pile("#2E3F6E", "#F6D36B", "stars")),
    (54, "榻榻米", "Tatami", ("草席铺地，黑布包边，可以直接坐下。",
                             "Rush mats edged in black cloth, to sit right down on."),
     180, 13, (11, 4), _tatami("#C9C27A", "#2F3B2E")),
    (55, "竹地板", "Bamboo Floor", ("一根根竹条拼成，带着竹节。", "Strips of bamboo, joints and all."),
     110, 7, (11, 4), _bamboo("#D8C07A")),
    (56, "藤编地垫", "Woven Rush", ("一格横一格竖编起来的藤席。",
                                  "Rush woven one square across, the next along."),
     90, 3, (8, 11), _weave("#D6BD8A")),
    (57, "软木地板", "Cork Tiles", ("软木方砖，走起来静悄悄的。", "Cork tiles that hush every step."),
     70, 2, (15, 7), _cork("#C9A272")),
]

WALLS = [
    (58, "碎花墙纸", "Floral Paper", ("粉色的小碎花开满一墙。", "Little pink flowers all over the wall."),
     60, 2, (16, 1), _sprig("#FBF1EA", _flower("#E98AA0", "#8CB77A"), "#F2B15A")),
    (59, "大马士革墙纸", "Damask Paper", ("深红底子上的金色菱花，老宅子的气派。",
                                        "Gold lozenges on deep red, the grandeur of an old house."),
     150, 12, (13, 5), _sprig("#8E2F3A", _lozenge("#D9B45A"))),
    (60, "波点墙纸", "Polka Dots", ("奶黄色底子，白色大圆点。", "Big white dots on butter yellow."),
     50, 1, (6, 14), _sprig("#F6DC8B", _dot(WHITE, 0.1))),
    (61, "树叶墙纸", "Leaf Paper", ("满墙的绿叶，屋里像个小森林。",
                                  "Green leaves all over, a little forest indoors."),
     80, 4, (4, 16), _sprig("#E6F0DC", _leaf("#6FA35F"), "#8FBF6A")),
    (62, "云朵墙纸", "Cloud Paper", ("天蓝色墙上飘着白云，适合儿童房。",
                                   "White clouds on sky blue, for a child's room."),
     70, 3, (14, 3), _sprig("#BFE0F4", _cloud(WHITE))),
    (63, "花格墙纸", "Trellis Paper", ("白色花格爬满薄荷绿的墙。", "A white trellis over mint green."),
     90, 6, (4, 5), _trellis("#BFE3D2", WHITE)),
    (64, "鼠尾草绿漆", "Sage Paint", ("安静的鼠尾草绿。", "A quiet sage green."),
     40, 1, (15, 4), _paint("#A9BFA0", 10)),
    (65, "晴空蓝漆", "Sky Paint", ("晴天的那种蓝。", "The blue of a clear day."),
     40, 2, (15, 3), _paint("#9CC8E8", 10)),
    (66, "蜜桃粉漆", "Peach Paint", ("柔和的蜜桃粉，暖暖的。", "A soft, warm peach."),
     40, 3, (14, 1), _paint("#F4C3AE", 10)),
    (67, "双色墙漆", "Two-Tone Paint", ("上白下蓝，中间一道木腰线。",
                                      "White above, blue below, a wooden rail between."),
     100, 9, (9, 7), _two_tone("#F5F1E8", "#4F7FA8", "#B78A5C")),
    (68, "橡木护墙板", "Oak Panelling", ("一格一格的橡木护墙板，书房的味道。",
                                       "Oak panels frame by frame, the feel of a study."),
     160, 11, (2, 5), _framed("#B88A5A")),
    (69, "竖纹木板墙", "Beadboard", ("白色的竖条木板墙，乡间小屋常见。",
                                   "White tongue-and-groove boards, as in a country cottage."),
     90, 5, (8, 3), _uprights("#F1EDE3", 5)),
    (70, "原木墙", "Log Wall", ("一根根圆木垒起来的墙，像山里的小木屋。",
                               "Round logs laid one on another, like a cabin in the hills."),
     140, 10, (10, 2), _courses("#A86F44", 4, True)),
    (71, "海风横板墙", "Shiplap", ("刷成白色的横木板墙，带着海风。",
                                 "Boards laid flat and painted white, with the sea in them."),
     100, 7, (9, 2), _courses("#EEF2F2", 6, False)),
    (72, "白砖墙", "White Brick", ("刷了白漆的砖墙，简单干净。", "Brick painted white, plain and clean."),
     80, 4, (15, 17), _bricks("#F2F0EB", "#D4D0C8", 0.03)),
    (73, "毛石墙", "Fieldstone", ("大小石块砌成的墙，冬天也不透风。",
                                "A wall of fieldstones that keeps the winter out."),
     130, 13, (10, 8), _stones("#9C9A92", "#6E6B64")),
    (74, "红砖墙", "Red Brick", ("深红的清水砖墙，老厂房的感觉。",
                               "Bare dark red brick, like an old workshop."),
     110, 8, (17, 12), _bricks("#9E4A36", "#5E3B33")),
    (75, "白瓷砖", "Subway Tiles", ("一块块错缝贴的白瓷砖，亮晶晶的。",
                                  "White tiles laid brick-fashion, shining."),
     70, 2, (7, 3), _glazed("#F7F8F6", "#C9CDCF", 0.5, 0.25, True)),
    (76, "马赛克", "Mosaic", ("蓝绿色的小方块拼出一面墙。", "A wall of little tiles in blues and greens."),
     120, 9, (9, 6), _mosaic(["#3D8FB5", "#62B3C9", "#9AD3D8", "#3F9C8A", "#E9F4F2"])),
    (77, "青花瓷砖", "Delft Tiles", ("白底蓝花的方瓷砖，每块一朵花。",
                                   "White tiles painted in blue, a flower on each."),
     180, 15, (11, 5), _glazed("#F6F6F2", "#C8D3E0", 0.5, 0.5, False, _delft)),
]

# id, Chinese, English, description, price, level, tags, size, shape, ground, trim, figure.
RUGS = [
    (78, "圆形羊毛毯", "Round Wool Rug", ("一块圆圆的燕麦色羊毛毯。", "A round rug of oatmeal wool."),
     60, 1, (1, 15), (3, 3), "round", "#E8DCC4", "#B4835A", _rings),
    (79, "椭圆花毯", "Oval Flower Rug", ("椭圆的地毯，中间开着两朵花。",
                                       "An oval rug with two flowers in bloom."),
     90, 4, (16, 14), (4, 3), "round", "#F6D5D8", "#D9607A", _flowers),
    (80, "走廊长毯", "Hall Runner", ("长长的一条，从门口铺到窗边。",
                                   "A long runner from the door to the window."),
     80, 3, (5, 12), (6, 2), "rect", "#8E3B3B", "#E7C07A", _bands),
    (81, "波斯方毯", "Persian Carpet", ("深红底子，一圈圈的花边，中间一枚大圆章。",
                                      "Deep red with border on border and a great medallion."),
     260, 15, (13, 5), (5, 4), "rect", "#8A2E33", "#E0B45E", _medallion),
    (82, "六角地垫", "Hexagon Mat", ("六角形的地垫，像一块大蜂巢。",
                                   "A six-sided mat, like one cell of a honeycomb."),
     70, 5, (7, 6), (3, 3), "hexagon", "#F2C14E", "#B37A1E", _plain),
    (83, "半圆门垫", "Half-Moon Mat", ("门口的半圆地垫，进门先擦擦脚。",
                                     "A half-moon mat by the door, for wiping your feet."),
     40, 1, (8, 15), (3, 2), "half", "#B08A5A", "#6E4F2E", _moon),
    (84, "星星地毯", "Star Rug", ("一颗黄色的大星星，躺在上面数星星。",
                                "A big yellow star to lie on and count stars."),
     110, 7, (14, 6), (3, 3), "star", "#F6D36B", "#E59A3C", _spots),
    (85, "云朵地毯", "Cloud Rug", ("软软的云朵地毯，孩子们在上面打滚。",
                                 "A soft cloud of a rug for children to roll on."),
     100, 6, (14, 3), (4, 3), "cloud", "#F4F7FA", "#A9C8E0", _plain),
    (86, "基里姆条毯", "Kilim Rug", ("手织的条纹毯，红、橙、黑三种颜色。",
                                   "A hand-woven kilim in red, orange and black."),
     150, 10, (8, 12), (4, 3), "rect", "#C6553A", "#2E2A28", _bands),
    (87, "羊皮毯", "Sheepskin", ("一张白色的羊皮，冬天放在椅子边。",
                               "A white sheepskin for beside a chair in winter."),
     120, 9, (10, 1), (2, 2), "hide", "#F7F3EA", "#DCD3C2", _wool),
    (88, "格子野餐毯", "Picnic Blanket", ("红白格子，铺在地上就像在野餐。",
                                        "Red and white checks: a picnic on the floor."),
     70, 2, (6, 18), (4, 4), "rect", "#FBF6EE", "#D8443F", _checks),
    (89, "圆点儿童毯", "Spotty Play Mat", ("薄荷绿的圆毯上撒满彩色圆点。",
                                        "A round mint mat scattered with coloured spots."),
     60, 2, (6, 14), (3, 3), "round", "#BFE3D2", "#F08A6C", _spots),
    (90, "编织圆毯", "Braided Rug", ("一圈圈编起来的麻绳圆毯。", "A rug of rope braided round and round."),
     130, 16, (8, 2), (4, 4), "round", "#C9B089", "#8A6B44", _braid),
]


def _pieces():
    pieces = []
    for i, zh, en, describe, price, level, tags, pattern in FLOORS:
        pieces.append(Decor(i, (zh, en), "Base", (TILE, TILE), price, _floor(pattern),
                            layer="Low", buy_count=1, exit_edit=1, type=8, tags=tags,
                            describe=describe, level=level))
    for i, zh, en, describe, price, level, tags, pattern in WALLS:
        pieces.append(Decor(i, (zh, en), "Base", (1, 2), price, _wall(pattern), grid="LeftWall",
                            layer="Low", buy_count=1, exit_edit=1, type=9, tags=tags,
                            describe=describe, level=level))
    for i, zh, en, describe, price, level, tags, size, shape, ground, trim, figure in RUGS:
        pieces.append(Decor(i, (zh, en), "Decoration", size, price,
                            _rug(shape, ground, trim, figure), layer="Middle", type=10, tags=tags,
                            describe=describe, level=level))
    return pieces


PIECES = _pieces()


def build(out):
    build_pieces(out, PIECES)
