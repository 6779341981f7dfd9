"""The rent panel's maps: for each zone a toy town, with a landmark for each of its areas.

A district gives its landmarks, where they stand, and how its other blocks look; the maps are the
templates "Scene1/Area/Zone<n>" that its zones' Prefab names.
"""

from typing import Callable, NamedTuple

from art import ground
from drawing import Iso, Picture, clip, group, rect
from drawing.iso import project
from drawing.palette import GRASS, WHITE
from markup import Element

WIDTH, HEIGHT = 924, 560
SCALE = 0.27
LINE = 1.6
LOT = 13  # Cells along a block,
STREET = 5  # and between two.
PITCH = LOT + STREET
LIFT = 50  # From a block's middle up to the middle of its button.


def _lot_paving(lot):
    lot.floor(0, ground.paving(0, 0, LOT, LOT, r=1))


def _lawn(scene, corner):
    scene.floor(0, ground.lawn(*corner, LOT, LOT, r=1))


class Maps(NamedTuple):
    areas: dict  # By zone, in the order of its areas: the landmark's drawing, and its block.
    origin: dict  # By zone: where the middle of block (0, 0) lies on the map.
    block: Callable  # (scene, corner, (i, j), zone): a free block; gives [(x, y, drawing)] to stand.
    ground: Callable = _lawn  # (scene, corner): under every block.
    lot: Callable = _lot_paving  # Under a landmark.
    frame: str = GRASS
    glaze: float = 0.22  # Of white over the town, to quiet it behind the buttons.


def _place(maps, zone, block):
    x, y = project(block[0] * PITCH, block[1] * PITCH)
    return maps.origin[zone][0] + x * SCALE, maps.origin[zone][1] + y * SCALE


def _landmark(maps, draw):
    scene = Iso()
    lot = scene.at(-LOT / 2, -LOT / 2)
    maps.lot(lot)
    draw(lot)
    return Picture(scene.drawing().scale(SCALE).move(200, 280), (400, 400), line=LINE)


def _town(maps, zone):
    taken = {block for _, block in maps.areas[zone]}
    scene = Iso()
    streets = [(axis, -70, 40, (n + 0.5) * PITCH) for axis in "xy" for n in range(-4, 2)]
    scene.floor(0, [ground.road(*street, width=STREET - 1.4) for street in streets])
    standing = []
    for i in range(-4, 2):
        for j in range(-4, 2):
            x, y = _place(maps, zone, (i, j))
            if not (-200 < x < WIDTH + 200 and -100 < y < HEIGHT + 120):
                continue
            corner = i * PITCH - LOT / 2, j * PITCH - LOT / 2
            maps.ground(scene, corner)
            if (i, j) not in taken:
                standing += maps.block(scene, corner, (i, j), zone)
    for x, y, drawing in standing:
        scene.sprite(x, y, 0, drawing)

    frame = rect(3, 3, WIDTH - 6, HEIGHT - 6, maps.frame, 36, width=5)
    town = scene.drawing().scale(SCALE).move(*maps.origin[zone])
    return Picture(group(frame, clip(town, frame), frame.styled(fill=WHITE, opacity=maps.glaze),
                         frame.styled(fill=None)), (WIDTH, HEIGHT), line=LINE)


def write(out, maps):
    for zone, areas in maps.areas.items():
        out.picture(f"Scene1/Area/Town{zone}", _town(maps, zone))
        town = Element("Image", with_="AreaMapUI", sprite=f"Scene1/Area/Town{zone}", anchor="fill")
        for draw, block in areas:
            name = draw.__name__.title()
            out.picture(f"Scene1/Area/{name}", _landmark(maps, draw))
            x, y = _place(maps, zone, block)
            area = town.add("MapArea", name=name, sprite=f"Scene1/Area/{name}",
                            pos=(x - WIDTH / 2, HEIGHT / 2 - y + LIFT))
            if block == (-1, -1):  # The two in front would hide a plate below it.
                area.set(plate="top", platePos=(0, 40))
        out.template(f"Scene1/Area/Zone{zone}", town)
