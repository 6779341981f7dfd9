"""Lawns, paving and roads, drawn in plan and in cells: lay them with `scene.floor(0, ...)`."""

import random

from drawing import circle, clip, group, line, rect, shade, tint
from drawing.palette import GRASS, PAVING, ROAD, STONE, WATER, WHITE, YELLOW


def lawn(x, y, w, d, r=0.6, color=GRASS, edge=STONE):
    """Grass with lighter and darker patches, inside a kerb unless `edge` is None."""
    chance = random.Random(f"{x} {y} {w} {d}")
    area = rect(x, y, w, d, color, r, stroke=edge and shade(color, 0.8), width=1.6)

    def somewhere():
        return x + chance.uniform(0, w), y + chance.uniform(0, d)

    patches = [
        circle(*somewhere(), chance.uniform(0.5, 1.4),
               chance.choice((tint(color, 0.12), shade(color, 0.975))), stroke=None)
        for _ in range(int(w * d / 22))]
    daisies = [
        circle(*somewhere(), 0.08, chance.choice((WHITE, YELLOW)), stroke=None)
        for _ in range(int(w * d / 14))]
    return group(edge and rect(x - 0.25, y - 0.25, w + 0.5, d + 0.5, edge, r + 0.25, width=1.6),
                 area, clip(patches + daisies, area))


def paving(x, y, w, d, r=0.4, color=PAVING, flag=2):
    """Flagstones. They line up from one area to the next."""
    area = rect(x, y, w, d, color, r, stroke=shade(color, 0.78), width=2)
    columns, rows = (range(int(start // flag),
                           int((start + size) // flag) + 1) for start, size in ((x, w), (y, d)))
    odd = [
        rect(i * flag, j * flag, flag, flag, tint(color, 0.28), stroke=None) for i in columns
        for j in rows if (i * i * 3 + j * 5 + i * j) % 7 == 0]
    joints = [[(i * flag, y), (i * flag, y + d)] for i in columns] + [[(x, j * flag),
                                                                       (x + w, j * flag)]
                                                                      for j in rows]
    return group(area, clip([odd, [line(joint, shade(color, 0.95), 1.6) for joint in joints]],
                            area), area.styled(fill=None))


def _along(axis, drawing):
    return drawing if axis == "x" else drawing.transform(0, 1, 1, 0)


def road(axis, start, end, middle, width=7):
    """Tarmac along the axis "x" or "y". Lay every road before any of their markings."""
    return _along(axis, rect(start, middle - width / 2, end - start, width, ROAD, stroke=None))


def road_markings(axis, start, end, middle, width=7):
    dashes = [
        rect(start + 0.6 + 3 * i, middle - 0.11, 1.6, 0.22, WHITE, 0.1, stroke=None)
        for i in range(int((end - start + 0.8) / 3))]
    edges = [
        rect(start, middle + side * (width / 2 - 0.35) - 0.05, end - start, 0.1, tint(ROAD, 0.45),
             stroke=None) for side in (-1, 1)]
    return _along(axis, group(dashes, edges))


def crossing(axis, start, middle, width=7):
    """Stripes, three cells long, across a road that runs along the axis."""
    count = int(width) - 1
    return _along(
        axis,
        group(
            rect(start, middle - count / 2 + i + 0.22, 3, 0.56, WHITE, 0.08, stroke=None)
            for i in range(count)))


def pond(x, y, w, d):
    r = min(w, d) * 0.45
    pads = [
        circle(x + w * u, y + d * v, size, shade(GRASS, 0.86), width=1.4)
        for u, v, size in ((0.3, 0.6, 0.4), (0.42, 0.72, 0.28), (0.7, 0.35, 0.34))]
    return group(rect(x - 0.35, y - 0.35, w + 0.7, d + 0.7, STONE, r + 0.35),
                 rect(x, y, w, d, shade(WATER, 0.92), r, width=1.6),
                 rect(x + 0.4, y + 0.4, w - 0.5, d - 0.5, WATER, r, stroke=None), pads)
