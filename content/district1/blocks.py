"""The apartment blocks around the rooms: what the floors stand on, galleries, railings and stairs."""

from art import props, rooms, scenery, structures
from art.furniture.parts import inlay
from district1 import plan
from districts.blocks import (FOOT, HEADROOM, RAIL_ORDER, STAIR_ORDER, TOP, UPPER_STAIR_ORDER,
                              gallery, handrail, has_bridge, landing, railings)
from districts.plan import BAY, BAYS, STAIR_BAYS, STOREY, floor_of
from drawing import Iso, circle, group, line, project, rect, shade, tint
from drawing.palette import INK, PALE_WOOD, WHITE, WOOD, YELLOW
from markup import Element

def _base(block, bay):
    """The two faces below an upper bay. The rooms in front hide most of them."""
    scene = Iso()
    faces = ((scene.at(y=BAY), (bay[0], bay[1] + 1)),
             (scene.at(x=BAY, facing="right"), (bay[0] + 1, bay[1])))
    for (face, in_front), light in zip(faces, (0.97, 0.88)):
        height = STOREY if in_front in BAYS else STOREY * (floor_of(bay) - 1)
        with face.together():
            face.front(0, rect(0, -height, BAY, height, shade(block.wall, light)),
                       inlay(0, -height, BAY, 0.4, shade(block.trim, light), 0))
            if in_front in BAYS:
                for x in (1, BAY - 1):
                    face.hang(x, 0, -1.1, line([(0, -26), (0, -12)], INK, 3),
                              circle(0, 0, 13, tint(YELLOW, 0.45)))
                continue
            face.front(0, inlay(0, -STOREY - 0.14, BAY, 0.14, WHITE, 0))
            for z in (-1.9, -1.9 - STOREY):
                for x in (2, 5, 8, 11):
                    face.hang(x, 0, z, rect(-58, -104, 20, 102, block.trim, 2, width=2).paired())
                    rooms.window(face, x, z, 78, 106)
                    face.hang(x, 0.2, z, [props.blossom(u, -10, props.BRIGHTS[u % 2], 9)
                                          for u in (-24, -9, 8, 23)],
                              rect(-36, -6, 72, 16, WOOD, 3, width=2))
    return scene.drawing()


def _deck(block):
    top = tint(block.trim, 0.72)

    def deck(scene, x, y, width, depth):
        with scene.together():
            scene.box(x, y, -rooms.SLAB, width, depth, rooms.SLAB, block.trim, top=top)
            scene.floor(0, [rect(x + i + 0.06, y + j + 0.06, 0.88, 0.88, tint(top, 0.5), 0.1,
                                 stroke=None)
                            for i in range(width) for j in range(depth) if (x + y + i + j) % 2])
    return deck


def _railings(block, bay):
    return railings(bay, lambda scene, a, b: structures.railing(scene, (*a, 0), (*b, 0), WHITE,
                                                                block.trim, 0.6))


def _stairs(block):
    scene = Iso()
    scene.box(0, 0, 0, TOP, 2, STOREY - rooms.SLAB, shade(block.wall, 1.02))
    structures.stairs(scene.at(x=TOP, facing="right"), 2, FOOT - TOP, STOREY, block.wall, PALE_WOOD,
                      rails=())
    return scene.drawing()


def _front_garden(bay):
    """Hedges and flowers along a ground-floor bay, leaving the way in free."""
    left = range(6 if bay in ((1, -1), (0, 0)) else 2, BAY - 1, 4)
    right = range(6 if bay == (0, 0) else 2, BAY - 1, 4)
    parts = [scenery.flower_bed(3, 1.4).move(*project(x, BAY + 1.6)) for x in left]
    parts += [scenery.flower_bed(1.4, 3).move(*project(BAY + 1.6, y)) for y in right]
    parts.append(scenery.bush(flower=WHITE).move(*project(BAY + 2.4, BAY + 2.4)))
    return group(parts)


def parts(block):
    """Each part of a block as (name, bay, picture's name, how to draw it, floor, order)."""
    for number, bay in enumerate(BAYS):
        floor = floor_of(bay)
        yield "Gallery", bay, "Gallery", lambda: gallery(_deck(block)), floor, 2
        if has_bridge(bay):
            yield "Landing", bay, "Landing", lambda: landing(_deck(block)), floor, 4
        if floor == 1:
            yield "Garden", bay, f"Garden{number}", lambda: _front_garden(bay), 1, RAIL_ORDER
        else:
            yield "Walls", bay, f"Walls{number}", lambda: _base(block, bay), 1, 2 - floor
            yield "Railing", bay, f"Railing{number}", lambda: _railings(block, bay), floor, RAIL_ORDER
        if bay in STAIR_BAYS:
            yield "Stairs", bay, "Stairs", lambda: _stairs(block), floor, 5
            yield "Handrail", bay, "RailLow", lambda: handrail(block, 0, HEADROOM), floor, STAIR_ORDER + 1
            yield ("Handrail", bay, "RailHigh", lambda: handrail(block, HEADROOM, 1), floor + 1,
                   UPPER_STAIR_ORDER + 1)


def shell_object(block):
    shell = Element("Object", name="Shell")
    for name, bay, picture, _, floor, order in parts(block):
        shell.add("SpriteRenderer", name=name, sprite=f"Scene1/{block.name}/{picture}",
                  position=block.bay_origin(bay), layer=f"Floor{floor}", order=order)
    return shell


def build(out):
    for block in plan.BLOCKS:
        drawn = set()
        for _, _, picture, draw, _, _ in parts(block):
            if picture not in drawn:
                drawn.add(picture)
                out.picture(f"Scene1/{block.name}/{picture}", draw())
