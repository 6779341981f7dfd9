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

from art.rooms import shell
from art.themes import THEMES
from decor import HALF, floor_marker, wall_marker
from drawing import Iso, Picture, group, line, polygon, rect, shade
from drawing.palette import CREAM, WHITE
from house.pieces import PIECES
from markup import Element
from tilemap import tilemap_attributes

SIZE = 20  # cells along each side of the floor
ROWS = 8  # cells up a wall
THEME = THEMES["Honey"]
CELL = (0.5, 0.25)
DOOR = 2  # its width, at the front end of the right wall
FIREPLACE = (0, 3, 1)  # its first cell along the left wall, width and depth
LANDLORD_ID = 1


def anchor(x, y):
    """The lower corner of tile (x, y), in the world."""
    return (x - y) * CELL[0] / 2, (x + y) * CELL[1] / 2


def _floor_cells(blocked=()):
    return {(x, y): "Cell" for x in range(SIZE) for y in range(SIZE) if (x, y) not in blocked}


def _fireplace_cells():
    start, width, depth = FIREPLACE
    return {(x, y) for x in range(start, start + width) for y in range(SIZE - depth, SIZE)}


def _wall_cells(side):
    """A wall's cells, beyond the door or the fireplace at its front end."""
    start = DOOR if side == "right" else FIREPLACE[0] + FIREPLACE[1]
    cells = {}
    for along in range(start, SIZE):
        for up in range(ROWS):
            cell = (along + up, SIZE + up) if side == "left" else (SIZE + up, along + up)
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


def grids():
    floor_low, floor_high = (0, 0), (SIZE, SIZE)  # with the walls' bottom rows
    return Element(
        "Object",
        _grid("FloorBase", _floor_cells(), floor_low, floor_high, (0, 0)),
        _grid("Normal", _floor_cells(_fireplace_cells()), floor_low, floor_high, (0, 0)),
        _grid("LeftWall", _wall_cells("left"), (0, SIZE), (SIZE + ROWS - 1, SIZE + ROWS - 1),
              (FIREPLACE[0] + FIREPLACE[1], SIZE)),
        _grid("RightWall", _wall_cells("right"), (SIZE, 0), (SIZE + ROWS - 1, SIZE + ROWS - 1),
              (SIZE, DOOR)),
        name="Grids")


def shell_drawing():
    # The shell's walls run from the back corner: the front end of the right wall is x = SIZE.
    return shell(THEME, SIZE, SIZE, ROWS * 0.5, doors=[("right", SIZE - DOOR)]).scale(HALF)


def fireplace_drawing():
    start, width, depth = FIREPLACE
    scene = Iso()
    # Its far corner is the shell's back corner; it stands against the left wall.
    view = scene.at(0, SIZE - start - width, 0, facing="right")
    brick = "#C9775E"
    view.box(0, 0, 0, width, depth, 1.5, brick, top=shade(CREAM, 0.95))
    view.front(depth, rect(0.6, 0, width - 1.2, 0.9, "#4A3A35"),
               rect(0.9, 0, width - 1.8, 0.3, "#F2A65A", stroke=None))
    view.box(-0.1, -0.05, 1.5, width + 0.2, depth + 0.2, 0.12, shade(CREAM, 0.9))
    return scene.drawing().scale(HALF)


def roof_drawing():
    scene = Iso()
    scene.roof(-0.3, -0.3, ROWS * 0.5, SIZE + 0.6, SIZE + 0.6, 2.2, "#C0694E")
    return scene.drawing().scale(HALF)


def grid_lines():
    """The grid shown while a piece is carried: the floor's cells and the walls'."""
    ink = dict(color=WHITE, width=1.5, opacity=0.55)
    lines = []
    to_picture = lambda x, y, up=0: ((x - y) * 25, -((x + y) * 12.5 + up * 25))
    for i in range(SIZE + 1):
        lines.append(line([to_picture(i, 0), to_picture(i, SIZE)], **ink))
        lines.append(line([to_picture(0, i), to_picture(SIZE, i)], **ink))
        lines.append(line([to_picture(i, SIZE), to_picture(i, SIZE, ROWS)], **ink))
        lines.append(line([to_picture(SIZE, i), to_picture(SIZE, i, ROWS)], **ink))
    for up in range(ROWS + 1):
        lines.append(line([to_picture(0, SIZE, up), to_picture(SIZE, SIZE, up)], **ink))
        lines.append(line([to_picture(SIZE, 0, up), to_picture(SIZE, SIZE, up)], **ink))
    return group(lines)


def default_layout():
    """Oak boards over the floor, a bed and its table, a plant, a rug and a picture."""
    records = []

    def add(cfg, grid, x, y, direction=0):
        records.append({"idx": len(records) + 1, "CfgId": cfg, "GridType": grid, "PosX": x,
                        "PosY": y, "Dir": direction})

    for x in range(0, SIZE, 2):
        for y in range(0, SIZE, 2):
            add(21, 0, x, y)
    add(4, 0, 6, 16)  # the bed, its head to the left wall
    add(5, 0, 4, 18)
    add(12, 0, 17, 18)
    add(18, 0, 8, 8)
    add(14, 1, 9 + 3, 3)  # on the left wall, 9 along and 3 up: cells climb (+1, +1)
    return records


def room_row():
    return {
        "id": LANDLORD_ID,
        "Name": ["温馨小屋", "Cosy Cottage"],
        "LandlordIcon": "Room1",
        "NeedProsperityLv": 5,
        "GridFurnitureList": default_layout(),
        "SchemeLockDescoration": [0, 0, 500, 1000, 2000],
        "Describe": ["房东自己的家，等着你来布置。", "The landlord's own home, waiting to be furnished."],
    }


def scene():
    fire_x, fire_y = anchor(FIREPLACE[0], SIZE - FIREPLACE[2])
    back_x, back_y = anchor(SIZE, SIZE)
    return Element(
        "Scene",
        Element("Camera", name="Main Camera", size=9.5, position=(0, 3.0), background="#F3E3C6"),
        Element("Include", path="Prefabs/UI/UILvRoot"),
        Element("Include", path="Prefabs/UI/ToppestUIRoot"),
        Element("Include", path="Prefabs/UI/ToastUI"),
        grids(),
        Element("SpriteRenderer", name="Shell", sprite="BuildingSystem/Room1/Shell",
                layer="Ground", position=(back_x, back_y)),
        Element("SpriteRenderer", name="SceneGrid", sprite="BuildingSystem/Room1/Grid",
                layer="Floor0", order=30, position=(0, 0), active=False),
        Element("Object", Element("Object", Element("SpriteRenderer",
                                                    sprite="BuildingSystem/Room1/Fireplace",
                                                    position=(back_x - fire_x, back_y - fire_y),
                                                    layer="Floor3"), name="FurnitureRoot"),
                Element("Object", name="Foot"), with_="PlacedObject ScenePlacedObject",
                name="Fireplace", position=(fire_x, fire_y), gridType=0,
                width=FIREPLACE[1], height=FIREPLACE[2], worldPos="Foot"),
        Element("LandlordGridBuildingSystem", name="Editor", floorBase="FloorBase",
                normal="Normal", leftWall="LeftWall", rightWall="RightWall", sceneGrid="SceneGrid",
                colorGridNormal="Prefabs/BuildingSystem/ColorGridNormal",
                colorGridWall="Prefabs/BuildingSystem/ColorGridWall"),
        Element("BuildingGhost", name="Ghost", buildHelp="Prefabs/BuildingSystem/BuildHelp",
                with_="BrushBtnScript"),
        Element("BuildingSystemManager",
                Element("SpriteRenderer", name="Roof", sprite="BuildingSystem/Room1/Roof",
                        layer="Sky", position=(back_x, back_y)),
                name="Manager", landlordId=LANDLORD_ID),
        Element("Include", path="Prefabs/UI/BuildingSystemMainUI"),
    )


def icon():
    """The room with its roof on, as the loading screen shows it."""
    whole = shell_drawing() + roof_drawing()
    return Picture(whole.fit(10, 10, 380, 380), (400, 400))


def build(out):
    out.picture("Common/LandlordIcon/Room1", icon())
    out.picture("BuildingSystem/Room1/Shell", shell_drawing())
    out.picture("BuildingSystem/Room1/Fireplace", fireplace_drawing())
    out.picture("BuildingSystem/Room1/Roof", roof_drawing())
    out.picture("BuildingSystem/Room1/Grid", grid_lines())
    out.picture("BuildingSystem/ColorGrid/Floor", floor_marker())
    out.picture("BuildingSystem/ColorGrid/Wall", wall_marker())
    for name, sprite in (("ColorGridNormal", "Floor"), ("ColorGridWall", "Wall")):
        out.template(f"Prefabs/BuildingSystem/{name}", Element(
            "SpriteRenderer", sprite=f"BuildingSystem/ColorGrid/{sprite}", layer="WorldUI",
            color="#8FE666B3"))
    out.rows("BuildingSystemRoom", [room_row()])
    out.template("Scenes/Scene_BuildingSystem", scene())
