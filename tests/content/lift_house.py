"""A yard with a lift of four places, and stairs beside it. Its three floors are islands."""

from markup import Element
from rigs import Rig
from drawing import rect
from tilemap import cell_to_world, tilemap_attributes

FLOORS = (1, 2, 3)


def _point(name, floor, x, y=0):
    return Element("Object", name=name, position=cell_to_world(x, 10 * floor + y))


def _door(floor):
    inside, outside = (Element("Object", (_point("Place", floor, x, y) for x in range(4)), name=name)
                       for name, y in (("Inside", 3), ("Outside", 2)))
    return Element("ElevatorInfo", Element("SkeletonAnimation", name="Door", rig="Test/LiftDoor"),
                   _point("WaitPoint", floor, 1, 1), inside, outside, name=f"Door{floor}",
                   floor=f"Floor{floor}")


def build(out):
    door = Rig("Test/LiftDoor")
    door.part("leaf", rect(0, 0, 50, 200, "#CCCCCC"))
    for clip in ("km", "km_0", "gm", "gm_0"):
        door.clip(clip, 0.4)
    door.write(out)

    rows = [*range(14), *range(20, 24), *range(30, 34)]
    cells = {(x, y): "Path" for x in range(8) for y in rows}
    out.template("Test/LiftHouse", Element(
        "GameMapManager",
        Element("GameMap", _point("MinTile", 0, 0), _point("MaxTile", 3, 7, 3), name="RoleMap",
                **tilemap_attributes(cells)),
        Element("ElevatorFloor", _point("Lobby", 0, 4, 8), map(_door, FLOORS), name="Lift"),
        Element("StairFloor", (Element("FloorInfo", _point("Enter", floor, 6), _point("ToNext", floor, 7),
                                       floor=f"Floor{floor}") for floor in (0, *FLOORS)),
                name="Stairs"),
        (_point(f"Goal{floor}", floor, 5, 2) for floor in (0, *FLOORS))))
