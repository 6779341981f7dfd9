"""Room 1 of the landlord's house, the scene "Scene_BuildingSystem": a floor of 20 x 20 cells, a
left and a right wall 8 cells high, a fireplace at the front end of the left wall, a door at the
front end of the right one, and the roof, which the scene keeps clear. Its first layout is a few
pieces on oak boards.

The four grids share one tile coordinate system, with tile (0, 0)'s lower corner at the world
origin. The floor covers tiles (0..19, 0..19); the left wall stands on the floor's far edge y = 20,
its cells (x + j, 20 + j) j cells up; the right wall on x = 20, its cells (20 + j, y + j). Both
floor grids also take the walls' bottom rows into their rectangle, so that the sorter knows them.

Each wall's cells are one sheared rectangle, with no holes: its pieces then share the floor origin
and sort width of its bottom row. So the door and the fireplace stand at the walls' ends, and the
wall has no cells in front of them."""

from dataclasses import dataclass

from art.rooms import shell
from art.themes import THEMES
from decor import HALF, floor_marker, wall_marker
from drawing import Iso, Picture, group, line, polygon, rect, shade
from drawing.palette import CREAM, WHITE
from house.pieces import PIECES
from markup import Element
from tilemap import tilemap_attributes

SIZE = 20  # cells along each side of room 1's floor
ROWS = 8  # cells up a wall
CELL = (0.5, 0.25)
DOOR = 2  # its width, at the front end of the right wall


@dataclass(frozen=True)
class RoomPlan:
    """What sets one room of the house apart: its size, its colours and its fireplace."""

    landlord_id: int
    theme: str
    size: int = SIZE
    fireplace: tuple = None  # its first cell along the left wall, width and depth
    camera: float = 9.5
    backdrop: str = "#F3E3C6"

    @property
    def folder(self):
        return f"BuildingSystem/Room{self.landlord_id}"


ROOM1 = RoomPlan(1, "Honey", fireplace=(0, 3, 1))
FIREPLACE = ROOM1.fireplace
LANDLORD_ID = ROOM1.landlord_id


def anchor(x, y):
    """The lower corner of tile (x, y), in the world."""
    return (x - y) * CELL[0] / 2, (x + y) * CELL[1] / 2


def _floor_cells(plan, blocked=()):
    return {(x, y): "Cell" for x in range(plan.size) for y in range(plan.size)
            if (x, y) not in blocked}


def _fireplace_cells(plan):
    if not plan.fireplace:
        return set()
    start, width, depth = plan.fireplace
    size = plan.size
    return {(x, y) for x in range(start, start + width) for y in range(size - depth, size)}


def _wall_cells(plan, side):
    """A wall's cells, beyond the door or the fireplace at its front end."""
    start = DOOR if side == "right" else sum(plan.fireplace[:2]) if plan.fireplace else 0
    size, cells = plan.size, {}
    for along in range(start, size):
        for up in range(ROWS):
            cell = (along + up, size + up) if side == "left" else (size + up, along + up)
            cells[cell] = "Cell"
    return cells


def _marker(name, cell):
    x, y = anchor(*cell)
    return Element("Object", name=name, position=(x, y + CELL[1] / 2))


def _grid(name, cells, low, high, block_cell):
    attributes = tilemap_attributes(cells)
    return Element("Tilemap", _marker(f"{name}Min", low), _marker(f"{name}Max", high),
                   _marker(f"{name}Room1", block_cell), name=name, with_="BuildingGridMap",
                   cellSize=CELL, min=f"{name}Min", max=f"{name}Max", blocks=f"{name}Room1",
                   **attributes)


def grids(plan=ROOM1):
    size = plan.size
    floor_low, floor_high = (0, 0), (size, size)  # with the walls' bottom rows
    left_start = sum(plan.fireplace[:2]) if plan.fireplace else 0
    return Element(
        "Object",
        _grid("FloorBase", _floor_cells(plan), floor_low, floor_high, (0, 0)),
        _grid("Normal", _floor_cells(plan, _fireplace_cells(plan)), floor_low, floor_high, (0, 0)),
        _grid("LeftWall", _wall_cells(plan, "left"), (0, size), (size + ROWS - 1, size + ROWS - 1),
              (left_start, size)),
        _grid("RightWall", _wall_cells(plan, "right"), (size, 0),
              (size + ROWS - 1, size + ROWS - 1), (size, DOOR)),
        name="Grids")


def shell_drawing(plan=ROOM1):
    # The shell's walls run from the back corner: the front end of the right wall is x = size.
    size = plan.size
    return shell(THEMES[plan.theme], size, size, ROWS * 0.5,
                 doors=[("right", size - DOOR)]).scale(HALF)


def fireplace_drawing(plan=ROOM1):
    start, width, depth = plan.fireplace
    scene = Iso()
    # Its far corner is the shell's back corner; it stands against the left wall.
    view = scene.at(0, plan.size - start - width, 0, facing="right")
    brick = "#C9775E"
    view.box(0, 0, 0, width, depth, 1.5, brick, top=shade(CREAM, 0.95))
    view.front(depth, rect(0.6, 0, width - 1.2, 0.9, "#4A3A35"),
               rect(0.9, 0, width - 1.8, 0.3, "#F2A65A", stroke=None))
    view.box(-0.1, -0.05, 1.5, width + 0.2, depth + 0.2, 0.12, shade(CREAM, 0.9))
    return scene.drawing().scale(HALF)


def roof_drawing(plan=ROOM1, colour="#C0694E"):
    scene = Iso()
    size = plan.size
    scene.roof(-0.3, -0.3, ROWS * 0.5, size + 0.6, size + 0.6, 2.2, colour)
    return scene.drawing().scale(HALF)


def grid_lines(plan=ROOM1):
    """The grid shown while a piece is carried: the floor's cells and the walls'."""
    size = plan.size
    ink = dict(color=WHITE, width=1.5, opacity=0.55)
    lines = []
    to_picture = lambda x, y, up=0: ((x - y) * 25, -((x + y) * 12.5 + up * 25))
    for i in range(size + 1):
        lines.append(line([to_picture(i, 0), to_picture(i, size)], **ink))
        lines.append(line([to_picture(0, i), to_picture(size, i)], **ink))
        lines.append(line([to_picture(i, size), to_picture(i, size, ROWS)], **ink))
        lines.append(line([to_picture(size, i), to_picture(size, i, ROWS)], **ink))
    for up in range(ROWS + 1):
        lines.append(line([to_picture(0, size, up), to_picture(size, size, up)], **ink))
        lines.append(line([to_picture(size, 0, up), to_picture(size, size, up)], **ink))
    return group(lines)


def layout_records(floor, size, pieces):
    """A first layout: the floor covered two cells at a time by `floor` (if any), then the pieces,
    each (id, grid, x, y)."""
    records = []

    def add(cfg, grid, x, y, direction=0):
        records.append({"idx": len(records) + 1, "CfgId": cfg, "GridType": grid, "PosX": x,
                        "PosY": y, "Dir": direction})

    for x in range(0, size if floor else 0, 2):
        for y in range(0, size, 2):
            add(floor, 0, x, y)
    for piece in pieces:
        add(*piece)
    return records


def default_layout():
    """Oak boards over the floor, a bed and its table, a plant, a rug and a picture."""
    return layout_records(21, SIZE, [
        (4, 0, 6, 16),  # the bed, its head to the left wall
        (5, 0, 4, 18),
        (12, 0, 17, 18),
        (18, 0, 8, 8),
        (14, 1, 9 + 3, 3),  # on the left wall, 9 along and 3 up: cells climb (+1, +1)
    ])


def room_row():
    return {
        "id": LANDLORD_ID,
        "Name": ["温馨小屋", "Cosy Cottage"],
        "LandlordIcon": "Room1",
        "NeedProsperityLv": 5,
        "GridFurnitureList": default_layout(),
        "SchemeLockDescoration": [0, 0, 500, 1000, 2000],
        "Describe": ["房东自己的家，等着你来布置。", "The landlord's own home, waiting to be furnished."],
        "BrightSpot": ["壁炉边的冬夜", "Winter nights by the fireplace"],
        "Layout": ["一室，带壁炉", "One room with a fireplace"],
        "SquareMeters": ["50平方米", "50 square metres"],
        "Address": ["老街1号", "1 Old Street"],
    }


def scene(plan=ROOM1):
    back_x, back_y = anchor(plan.size, plan.size)
    folder = plan.folder
    return Element(
        "Scene",
        Element("Camera", name="Main Camera", size=plan.camera,
                position=(0, 3.0 * plan.size / SIZE), background=plan.backdrop),
        Element("Include", path="Prefabs/UI/UILvRoot"),
        Element("Include", path="Prefabs/UI/ToppestUIRoot"),
        Element("Include", path="Prefabs/UI/ToastUI"),
        grids(plan),
        Element("SpriteRenderer", name="Shell", sprite=f"{folder}/Shell",
                layer="Ground", position=(back_x, back_y)),
        Element("SpriteRenderer", name="SceneGrid", sprite=f"{folder}/Grid",
                layer="Floor0", order=30, position=(0, 0), active=False),
        *([_fireplace(plan)] if plan.fireplace else []),
        Element("LandlordGridBuildingSystem", name="Editor", floorBase="FloorBase",
                normal="Normal", leftWall="LeftWall", rightWall="RightWall", sceneGrid="SceneGrid",
                colorGridNormal="Prefabs/BuildingSystem/ColorGridNormal",
                colorGridWall="Prefabs/BuildingSystem/ColorGridWall"),
        Element("BuildingGhost", name="Ghost", buildHelp="Prefabs/BuildingSystem/BuildHelp",
                with_="BrushBtnScript"),
        Element("BuildingSystemManager",
                Element("SpriteRenderer", name="Roof", sprite=f"{folder}/Roof",
                        layer="Sky", position=(back_x, back_y)),
                name="Manager", landlordId=plan.landlord_id),
        Element("Include", path="Prefabs/UI/BuildingSystemMainUI"),
    )


def _fireplace(plan):
    """The fireplace, a fixed part of the room that the sorter orders with its pieces."""
    start, width, depth = plan.fireplace
    fire_x, fire_y = anchor(start, plan.size - depth)
    back_x, back_y = anchor(plan.size, plan.size)
    return Element("Object", Element("Object", Element("SpriteRenderer",
                                                       sprite=f"{plan.folder}/Fireplace",
                                                       position=(back_x - fire_x, back_y - fire_y),
                                                       layer="Floor3"), name="FurnitureRoot"),
                   Element("Object", name="Foot"), with_="PlacedObject ScenePlacedObject",
                   name="Fireplace", position=(fire_x, fire_y), gridType=0,
                   width=width, height=depth, worldPos="Foot")


def icon(plan=ROOM1, roof="#C0694E"):
    """The room with its roof on, as the loading screen shows it."""
    whole = shell_drawing(plan) + roof_drawing(plan, roof)
    return Picture(whole.fit(10, 10, 380, 380), (400, 400))


def build_room(out, plan, row, scene_name, roof="#C0694E"):
    """A room's pictures, its row and its scene."""
    folder = plan.folder
    out.picture(f"Common/LandlordIcon/Room{plan.landlord_id}", icon(plan, roof))
    out.picture(f"{folder}/Shell", shell_drawing(plan))
    if plan.fireplace:
        out.picture(f"{folder}/Fireplace", fireplace_drawing(plan))
    out.picture(f"{folder}/Roof", roof_drawing(plan, roof))
    out.picture(f"{folder}/Grid", grid_lines(plan))
    out.rows("BuildingSystemRoom", [row])
    out.template(f"Scenes/{scene_name}", scene(plan))


def build(out):
    build_room(out, ROOM1, room_row(), "Scene_BuildingSystem")
    out.picture("BuildingSystem/ColorGrid/Floor", floor_marker())
    out.picture("BuildingSystem/ColorGrid/Wall", wall_marker())
    for name, sprite in (("ColorGridNormal", "Floor"), ("ColorGridWall", "Wall")):
        out.template(f"Prefabs/BuildingSystem/{name}", Element(
            "SpriteRenderer", sprite=f"BuildingSystem/ColorGrid/{sprite}", layer="WorldUI",
            color="#8FE666B3"))
