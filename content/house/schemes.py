"""Ready-made schemes for the landlord's rooms: a plan of placements, its card's picture, its fee.

A plan is a list of pieces at floor cells of room 1 (its 20 x 20 floor, the fireplace at x 0-2 of
the back row y 19), with a covering laid in 2 x 2 tiles over the whole floor. The card's picture is
the room itself with the plan's pieces standing where the plan puts them."""

import json

from decor import drawing
from drawing import Picture, group, rect
from house.catalogue import PIECES
from house.room import LANDLORD_ID, SIZE, shell_drawing

BY_ID = {decor.id: decor for decor in PIECES}

# id, Chinese and English names, descriptions and origins, the prosperity level it needs, the fee
# in decoration coins, the card's colours (background, frame), the covering, and the pieces:
# (piece, x, y, facing).
SCHEMES = [
    (1, ("书香客厅", "Reading Nook"),
     ("书架靠墙，沙发围着地毯，唱片机放着老歌。", "Bookcases to the wall, a sofa round the rug, and old songs on the record player."),
     ("房东的第一套设计", "The landlord's first design"), 5, 200, ("#F6E7C8", "#B4835A"), 22,
     [(11, 4, 19, 0), (11, 8, 19, 0), (1, 5, 13, 0), (2, 2, 13, 0), (2, 10, 13, 0),
      (18, 5, 10, 0), (10, 16, 17, 0), (12, 18, 14, 0), (12, 13, 18, 0), (3, 14, 6, 0)]),
    (2, ("玫瑰卧室", "Rose Bedroom"),
     ("玫瑰主题的整套卧室，方格地砖配上一张大床。", "A bedroom all in roses: check tiles and a big bed."),
     ("玫瑰小屋主题", "From the Rose Cottage set"), 5, 300, ("#F8DCE0", "#C0586A"), 23,
     [(30, 8, 15, 0), (31, 11, 17, 0), (32, 14, 18, 0), (34, 3, 15, 0), (35, 18, 12, 0),
      (28, 12, 8, 0), (18, 7, 10, 0)]),
    (3, ("欢聚餐厅", "Dinner Party"),
     ("长桌、软椅和一整面书墙，请全楼的住客来吃饭。", "Long tables, easy chairs and a wall of books: dinner for the whole building."),
     ("繁荣的社区才办得起", "For a district that is doing well"), 16, 500, ("#E4EFD9", "#6F9A55"),
     21,
     [(3, 6, 8, 0), (3, 10, 8, 0), (2, 6, 5, 0), (2, 9, 5, 0), (2, 12, 5, 0), (2, 6, 12, 0),
      (2, 9, 12, 0), (2, 12, 12, 0), (11, 4, 19, 0), (11, 8, 19, 0), (11, 12, 19, 0),
      (12, 18, 18, 0), (12, 1, 4, 0), (1, 14, 15, 0)]),
]


def plan_records(covering, pieces):
    records = []

    def add(cfg, x, y, direction):
        records.append({"idx": len(records) + 1, "CfgId": cfg, "GridType": 0, "PosX": x,
                        "PosY": y, "Dir": direction})

    for x in range(0, SIZE, 2):
        for y in range(0, SIZE, 2):
            add(covering, x, y, 0)
    for piece, x, y, direction in pieces:
        add(piece, x, y, direction)
    return records


def _at(art, x, y, direction):
    """A piece's drawing where the room's sprite would show it: pivot on its cell's lower corner."""
    art = art.flip() if direction else art
    return art.move((x - y) * 25, -(x + y) * 12.5)


def room_view(covering, pieces):
    """The room with the plan in it, drawn as the scene stands: the back corner at (0, -500)."""
    parts = [shell_drawing().move(0, -SIZE * 25)]
    floor = BY_ID[covering]
    parts += [_at(drawing(floor), x, y, 0) for x in range(0, SIZE, 2) for y in range(0, SIZE, 2)]
    layered = sorted(pieces, key=lambda p: (BY_ID[p[0]].layer != "Middle", -(p[1] + p[2])))
    parts += [_at(drawing(BY_ID[piece]), x, y, direction) for piece, x, y, direction in layered]
    return group(parts)


def icon(covering, pieces, colors, side=(480, 360)):
    width, height = side
    background, frame = colors
    return Picture(group(rect(0, 0, width, height, background, 28, stroke=frame, width=8),
                         room_view(covering, pieces).fit(24, 20, width - 48, height - 40)), side)


def build(out):
    rows = []
    for scheme_id, name, describe, origin, level, fee, colors, covering, pieces in SCHEMES:
        file_name = f"Scheme{scheme_id}"
        out.file(f"BuildingSystem/Plans/{file_name}.json",
                 json.dumps(plan_records(covering, pieces)))
        out.picture(f"Common/SchemeIcon/{file_name}", icon(covering, pieces, colors))
        rows.append({"id": scheme_id, "Name": list(name), "Des": list(describe),
                     "PlanOrigin": list(origin), "SchemeIcon": file_name,
                     "SchemeBgColor": colors[0], "SchemeZsColor": colors[1],
                     "NeedProsperityLv": level, "BelongBuildingRoom": LANDLORD_ID,
                     "FileName": file_name, "NeedDecoration": fee})
    out.rows("BuildingSystemScheme", rows)
