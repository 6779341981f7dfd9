"""The built things around rooms. Functions that take a scene `s` draw into it."""

import math

from art import props, rooms, scenery
from art.furniture.parts import crate, inlay, patch
from art.ui import things
from drawing import Iso, circle, clip, polygon, rect, shade, tint
from drawing.geometry import lerp
from drawing.palette import (BRICK, CREAM, GLASS, ORANGE, PALE_WOOD, RED, SLATE, STEEL, STONE,
                             WHITE, WOOD, YELLOW)

EARTH = "#DFC59A"


def stairs(s, width, run, rise, color=CREAM, tread=PALE_WOOD, rails=(0, )):
    """A flight that climbs from (x, run, 0) to (x, 0, rise). `rails` gives each handrail's x."""
    count = max(2, round(rise / 0.24))
    going = run / count
    with s.together():
        for i in range(count):
            s.box(0, i * going, 0, width, going, rise * (count - i) / count, color, top=tread)
        edge = [
            (i * going + u, rise * (count - i) / count) for i in range(count) for u in (0, going)]
        s.side(width, polygon([(0, 0), *edge, (run, 0)], shade(color, 0.87)))
        for x in rails:
            x = min(max(x, 0.1), width - 0.1)
            railing(s, (x, going / 2, rise), (x, run - going / 2, rise / count))


def railing(s, start, end, color=WHITE, rail=WOOD, height=0.7):
    """Balusters and a handrail between two (x, y, z) points."""
    count = max(1, round(math.dist(start[:2], end[:2]) / 0.6))
    with s.together():
        for i in range(count + 1):
            x, y, z = lerp(start, end, i / count)
            s.rod([(x, y, z), (x, y, z + height)], color, 8 if i in (0, count) else 4)
        s.rod([(x, y, z + height) for x, y, z in (start, end)], rail, 7)


def storeys(s, width, depth, count=1, color=CREAM, trim=BRICK, height=3, entrance=None):
    """A closed block with windows: what upper rooms stand on, or a neighbour's house."""
    with s.together():
        s.box(0, 0, 0, width, depth, count * height, color)
        for face, length in ((s.at(y=depth), width), (s.at(x=width, facing="right"), depth)):
            face.front(0, inlay(0, 0, length, 0.4, trim, 0), [
                inlay(0,
                      height * (i + 1) - 0.14, length, 0.14, WHITE, 0) for i in range(count)])
            bays = max(1, int(length / 3))
            for storey in range(count):
                for bay in range(bays):
                    x = length * (bay + 0.5) / bays
                    if entrance is not None and (storey, bay) == (0, entrance):
                        rooms.door(face, x - rooms.DOOR / 2, shade(trim, 0.95))
                        continue
                    z = storey * height + 1.1
                    face.hang(x, 0, z,
                              rect(-58, -104, 20, 102, tint(trim, 0.15), 2, width=2).paired())
                    rooms.window(face, x, z, 78, 106)
                    if (storey + bay) % 2:
                        face.hang(x, 0.2, z, [
                            props.blossom(u, -10, props.BRIGHTS[u % 2], 9)
                            for u in (-24, -9, 8, 23)], rect(-36, -6, 72, 16, WOOD, 3, width=2))
            entrance = None


def tiled_roof(s, width, depth, color=RED, pitch=0.24):
    """A hipped roof with eaves and a chimney, for a block whose top is at height 0."""
    w, d = width + 1, depth + 1
    h, hip = d * pitch, min(d, w) * 0.4
    with s.together():
        s.box(-0.5, -0.5, 0, w, d, 0.14, WHITE)
        s.roof(-0.5, -0.5, 0.14, w, d, h, color, hip)
        for course in range(1, 6):
            t = course / 6
            u, v, z = hip * t - 0.5, d / 2 * t - 0.5, 0.14 + h * t
            s.rod([(u, depth - v, z), (width - u, depth - v, z), (width - u, v, z)],
                  shade(color, 0.76), 2, stroke=None)
        s.box(width * 0.35, depth * 0.6, h * 0.8, 0.9, 0.9, 0.9, CREAM)
        s.box(width * 0.35 - 0.1, depth * 0.6 - 0.1, h * 0.8 + 0.9, 1.1, 1.1, 0.12, BRICK,
              top=SLATE)


def house(width, depth, count=1, color=CREAM, roof=RED):
    """A whole house, for the edges of a district."""
    scene = Iso()
    scene.shadow(-0.2, -0.2, width + 0.9, depth + 0.6)
    storeys(scene, width, depth, count, color, tint(roof, 0.15), entrance=0)
    tiled_roof(scene.at(z=3 * count), width, depth, roof)
    return scene.drawing()


def signpost(s, x, y, emblem):
    s.rod([(x, y, 0), (x, y, 1)], WOOD, 9)
    s.box(x - 0.95, y + 0.02, 0.8, 1.9, 0.12, 0.95, WOOD)
    s.hang(x, y + 0.14, 1.275, rect(-45, -39, 90, 78, CREAM, 6, width=1.6),
           emblem.fit(-32, -30, 64, 60))


def traffic_cone(s, x, y):
    with s.together():
        s.box(x - 0.3, y - 0.3, 0, 0.6, 0.6, 0.05, ORANGE)
        for i, color in enumerate((ORANGE, WHITE, ORANGE)):
            s.cylinder(x, y, 0.05 + 0.16 * i, 0.23 - 0.06 * i, 0.16, color, 0.17 - 0.06 * i)


def barrier(s, x, y, length=2.2):
    board = rect(x, 0.4, length, 0.28, YELLOW)
    stripes = [
        polygon([(u, 0.4), (u + 0.25, 0.4), (u + 0.5, 0.68), (u + 0.25, 0.68)], SLATE, stroke=None)
        for u in (x + 0.55 * i - 0.2 for i in range(int(length / 0.55) + 1))]
    for u in (x + 0.25, x + length - 0.25):
        s.rod([(u, y - 0.3, 0), (u, y - 0.05, 0.7)], STEEL, 4)
    s.front(y, board, clip(stripes, board), board.styled(fill=None))


def _bare_earth(s, width, depth):
    pebbles = [
        circle(0.8 + i * 3.7 % (width - 1.6), 0.8 + i * i * 1.3 % (depth - 1.6), 0.1 + i % 3 * 0.05,
               shade(EARTH, 0.92), stroke=None) for i in range(int(width * depth / 5))]
    s.floor(0, rect(0, 0, width, depth, EARTH, 0.4, stroke=shade(EARTH, 0.8)), pebbles)


def vacant_plot(width, depth):
    """Pegged-out ground that waits for a building."""
    s = Iso()
    _bare_earth(s, width, depth)
    corners = [(0.4, 0.4), (width - 0.4, 0.4), (width - 0.4, depth - 0.4), (0.4, depth - 0.4)]
    with s.together():
        s.rod([(x, y, 0.3) for x, y in corners + corners[:1]], WHITE, 3, stroke=None)
        for x, y in corners:
            s.box(x - 0.09, y - 0.09, 0, 0.18, 0.18, 0.45, WOOD)
        for x, y in ((0.2, 0.7), (0.75, 0.25), (0.8, 0.8), (0.25, 0.2)):
            s.sprite(x * width, y * depth, 0, scenery.tuft())
        signpost(s, width * 0.55, depth * 0.72, things.hammer())
    return s.drawing()


def _scaffold(s, length):
    bays = max(1, round(length / 2.8))
    posts = [0.3 + (length - 0.6) * i / bays for i in range(bays + 1)]
    for a, b in zip(posts, posts[1:]):
        s.rod([(a, 0.3, 1.5), (b, 0.3, 2.6), (a, 0.3, 2.6)], STEEL, 3)
    for x in posts:
        s.rod([(x, 0.3, 0), (x, 0.3, 2.8)], shade(ORANGE, 0.9), 6)
    s.box(0.3, 0.3, 1.4, length - 0.6, 0.8, 0.07, PALE_WOOD)
    for x in posts:
        s.rod([(x, 1.1, 0), (x, 1.1, 2.8)], ORANGE, 6)
    s.rod([(posts[0], 1.1, 2.6), (posts[-1], 1.1, 2.6)], ORANGE, 6)


def _brickwork(s, x, y, columns, rows):
    for row in range(rows):
        for column in range(columns - row):
            s.box(x + 0.7 * column + 0.35 * row, y, 0.2 * row, 0.7, 0.45, 0.2,
                  tint(BRICK, (row + column) % 2 * 0.15))


def building_site(width, depth):
    """Scaffolding, materials and barriers, for a plot of at least 6 x 6 cells."""
    s = Iso()
    with s.together():
        _bare_earth(s, width, depth)
        _scaffold(s.at(facing="right"), depth)
        _scaffold(s, width)
    _brickwork(s, width * 0.4, 1.7, int(width * 0.6), 4)
    for i in range(3):
        s.box(1.7, depth * 0.42 + 0.1 * i, 0.1 * i, 0.9, depth * 0.36, 0.1, PALE_WOOD)
    s.cylinder(width * 0.72, depth * 0.55, 0, 1.1, 0.8, "#F2DCA2", 0.12)
    crate(s, width * 0.42, depth * 0.6, 0, 1.1, 1.1, 0.6, WOOD)
    s.cylinder(width * 0.42 + 0.55, depth * 0.6 + 0.55, 0.6, 0.25, 0.3, STEEL, 0.32, top=GLASS)
    barrier(s, width * 0.25, depth - 0.3)
    barrier(s.at(facing="right"), depth * 0.25, width - 0.3)
    traffic_cone(s, width - 0.7, depth - 0.7)
    traffic_cone(s, width - 2, depth - 0.6)
    return s.drawing()


def gateway(width=5, color=RED):
    """An arch over a path that runs along y."""
    s = Iso()
    for x in (0, width - 0.9):
        s.box(x - 0.1, -0.1, 0, 1.1, 1.1, 0.4, STONE)
        s.box(x, 0, 0.4, 0.9, 0.9, 2.7, CREAM)
        s.front(0.9, [
            patch(x + 0.1 + i % 2 * 0.25, 0.7 + 0.45 * i, 0.45, 0.16, tint(BRICK, 0.35))
            for i in range(5)])
    with s.together():
        s.box(-0.2, -0.1, 3.1, width + 0.4, 1.1, 0.5, WOOD)
        s.roof(-0.6, -0.45, 3.6, width + 1.2, 1.8, 0.6, color, 0.6)
        s.hang(width / 2, 1, 3.3,
               props.bunting(width * 56 - 100).move(50 - width * 28, 22), circle(0, 0, 34, CREAM),
               things.house().scale(0.42))
    return s.drawing()
