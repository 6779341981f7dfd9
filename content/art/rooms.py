"""The shells of rooms: a floor from (0, 0) to (width, depth) at height 0, and two walls behind it.

A wall is named for the side of the screen that it is on: "right" is the wall y = 0, and "left" the
wall x = 0. The open sides are named likewise: "left" is y = depth, and "right" is x = width.
"""

from art import props
from art.furniture.parts import inlay, patch, stud
from art.furniture.walls import pane
from art.ui.treasure import heart
from drawing import (Iso, circle, clip, ellipse, group, polygon, project, rect, shade, star, stroke,
                     tint)
from drawing.palette import CREAM, GLASS, GOLD, INK, WHITE

HEIGHT = 2.8  # Of a wall, in world units.
WALL = 0.25  # Its thickness, in cells.
SLAB = 0.2  # The thickness of a floor, in world units.
DOOR = 2  # The width of a doorway, in cells.


def _steps(length, step):
    return range(int(length / step) + 1)


def _planks(w, d, color):
    return [
        rect(i * 3 - j * 1.1 % 3, j * 0.7, 3, 0.7, shade(color, 1.02 - (i * 2 + j * j) % 3 * 0.02),
             stroke=shade(color, 0.88), width=1.3) for j in _steps(d, 0.7)
        for i in _steps(w + 3, 3)]


def _parquet(w, d, color):
    def block(i, j):
        boards = group(
            rect(-1, n * 2 / 3 - 1, 2, 2 /
                 3, shade(color, 1.01 - (i + j) % 2 * 0.04), stroke=shade(color, 0.89), width=1.3)
            for n in range(3))
        return boards.rotate(90 * ((i + j) % 2)).move(2 * i + 1, 2 * j + 1)

    return [block(i, j) for i in _steps(w, 2) for j in _steps(d, 2)]


def _checks(w, d, color):
    return [
        patch(i, j, 1, 1, shade(color, 0.94)) for i in _steps(w, 1) for j in _steps(d, 1)
        if (i + j) % 2]


def _tiles(w, d, color):
    return [
        rect(i * 1.5 + 0.04, j * 1.5 + 0.04, 1.42, 1.42, tint(color, 0.15 + (i * 3 + j) % 2 * 0.15),
             0.1, stroke=None) for i in _steps(w, 1.5) for j in _steps(d, 1.5)]


def _mats(w, d, color):
    return [
        rect(i * 4 - j % 2 * 2, j * 2, 4, 2, tint(color, (i + j) % 2 * 0.15),
             stroke=shade(color, 0.8), width=3) for j in _steps(d, 2) for i in _steps(w + 2, 4)]


FLOORINGS = {
    "planks": _planks, "parquet": _parquet, "checks": _checks, "tiles": _tiles, "mats": _mats}


def _sprigged(motif):
    """Wallpaper of one small drawing, repeated in staggered rows."""
    def paper(w, h, color):
        sprig = motif.styled(fill=color, stroke=None).fit(-10, -10, 20, 20).scale(1 / 56, -1 / 100)
        return [
            sprig.move(0.5 + 1.2 * i + j % 2 * 0.6, 0.45 + 0.42 * j) for j in _steps(h - 0.7, 0.42)
            for i in _steps(w - 0.8 - j % 2 * 0.6, 1.2)]

    return paper


def _stripes(w, h, color):
    return [patch(0.25 + i, 0, 0.5, h, color) for i in _steps(w, 1)]


def _bricks(w, h, color):
    return [
        patch(i * 1.1 - j % 2 * 0.55, j * 0.28, 1.03, 0.24, color) for j in _steps(h, 0.28)
        for i in _steps(w + 1, 1.1) if (i * 7 + j * 3) % 5]


def _panels(w, h, color):
    return [
        patch(0, 0, w, 1.05, color),
        inlay(0, 1.05, w, 0.07, WHITE, 0),
        [
            rect(0.2 + i * 1.25, 0.28, 1, 0.62, None, stroke=tint(color, 0.6), width=2)
            for i in _steps(w, 1.25)]]


def _waves(w, h, color):
    swell = "M0 0" + "q.3 .14 .6 0t.6 0" * len(_steps(w, 1.2))
    return [stroke(swell, color, 6).move(0, 0.5 + 0.3 * j) for j in range(3)]


WALLPAPERS = {
    "stripes": _stripes,
    "bricks": _bricks,
    "panels": _panels,
    "waves": _waves,
    "dots": _sprigged(circle(0, 0, 1, WHITE)),
    "hearts": _sprigged(heart().styled(opacity=1)),
    "stars": _sprigged(star(0, 0, 1, WHITE)),
    "diamonds": _sprigged(star(0, 0, 1, WHITE, 4)),
    "leaves": _sprigged(props.leaf(10).rotate(35)),
    "clouds": _sprigged(ellipse(0, 0, 10, 4.5, WHITE) + circle(-1, -4, 5, WHITE)), }


def floor(s, theme, width, depth):
    """A floor alone, for a landing or a corridor."""
    area = rect(0, 0, width, depth, None)
    with s.together():
        s.box(0, 0, -SLAB, width, depth, SLAB, shade(CREAM, 0.97), top=theme.floor)
        s.floor(0, clip(FLOORINGS[theme.flooring](width, depth, theme.floor), area), area)


def door(s, x, color, frame=WHITE):
    """A shut door on the face y = 0, from x to x + DOOR."""
    s.front(0, rect(x, 0, DOOR, 2.35, frame), rect(x + 0.14, 0, DOOR - 0.28, 2.26, color,
                                                   width=1.6),
            inlay(x + 0.4, 0.2, DOOR - 0.8, 0.75, tint(color, 0.2)),
            inlay(x + 0.4, 1.3, DOOR - 0.8, 0.72, GLASS, 0.15), stud(x + 0.36, 1.1, GOLD, 0.06))


def window(s, x, z=1.05, w=100, h=100):
    """A window on the face y = 0, around x. Its size is in picture units."""
    s.hang(x, 0, z, pane(w, h))
    s.box(x - w / 112 - 0.08, 0, z - 0.06, w / 56 + 0.16, 0.18, 0.06, WHITE)


def papered_wall(s, theme, length, height, light):
    color = shade(theme.wall, light)
    pattern = shade(color, 0.95) if theme.wallpaper != "clouds" else tint(color, 0.7)
    area = rect(0, 0, length, height, color, stroke=None)
    s.front(0, area, clip(WALLPAPERS[theme.wallpaper](length, height, pattern), area),
            inlay(0, 0, length, 0.15, shade(tint(theme.wood, 0.3), light), 0),
            patch(0, height - 0.1, length, 0.1, tint(color, 0.6)),
            area.styled(fill=None, stroke=INK, width=1.6))
    s.floor(0, rect(0, 0, length, 0.3, INK, stroke=None, opacity=0.07))


def shell(theme, width, depth, height=HEIGHT, doors=(), windows=(), right_wall=True):
    """A room with nothing in it. A door is (wall, its start) and a window (wall, its middle)."""
    scene = Iso()
    sides = {"right": scene, "left": scene.at(facing="right")}
    with scene.together():
        sides["left"].box(-WALL, -WALL, -SLAB, depth + WALL, WALL, height + SLAB, CREAM)
        if right_wall:
            scene.box(0, -WALL, -SLAB, width, WALL, height + SLAB, CREAM)
        floor(scene, theme, width, depth)
        papered_wall(sides["left"], theme, depth, height, 0.95)
        if right_wall:
            papered_wall(sides["right"], theme, width, height, 1)
        for wall, start in doors:
            door(sides[wall], start, theme.wood)
        for wall, middle in windows:
            window(sides[wall], middle)
    return scene.drawing()


def low_walls(theme, width, depth, doorway=None, height=0.22):
    """The stumps of the two cut-away walls, to sort in front of the tenants.

    The doorway is (open side, its start).
    """
    scene = Iso()
    for side, view, length, across in (("left", scene, width + WALL, depth),
                                       ("right", scene.at(facing="right"), depth, width)):
        spans = [(-WALL, length)]
        if doorway and doorway[0] == side:
            start = doorway[1]
            spans = [(-WALL, start), (start + DOOR, length)]
            view.box(start, across, -SLAB, DOOR, WALL, SLAB, CREAM, top=theme.wood)
        for begin, end in spans:
            view.box(begin, across, -SLAB, end - begin, WALL, height + SLAB, CREAM)
    return scene.drawing()


def silhouette(width, depth, height=HEIGHT):
    """The corners of a room on the screen, in picture units: for its collider and its lighting."""
    return [
        project(*corner) for corner in ((0, 0, height), (width, 0, height), (width, 0, 0),
                                        (width, depth, 0), (0, depth, 0), (0, depth, height))]


def veil(width, depth, color, opacity, height=HEIGHT):
    """A wash of colour over a whole room: lamplight, or the dark."""
    return polygon(silhouette(width, depth, height), color, stroke=None, opacity=opacity)
