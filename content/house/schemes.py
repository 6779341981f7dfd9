"""Ready-made schemes for the landlord's rooms: a plan of placements, its card's picture, its fee.

A plan is a list of pieces at floor cells of its room (room 1: 20 x 20, the fireplace at x 0-2 of
the back row y 19; room 2: 24 x 24), with a covering laid in 2 x 2 tiles over the whole floor. Each
plan must fit its room: every piece on the floor, none over the fireplace or over another of its
layer (a rug's cells take a piece that stands). The card's picture is the room itself with the
plan's pieces standing where the plan puts them."""

import json
from functools import cache
from pathlib import Path

from compiler.errors import ContentError
from decor import drawing, kit_digest
from drawing import Picture, group, rect
from house.catalogue import BY_ID
from house.room import ROOM1, _fireplace_cells, shell_drawing
from house.room2 import ROOM2
from house.sets import theme_games_den, theme_seaside, theme_tea_house, theme_winter_lodge

ROOMS = {ROOM1.landlord_id: ROOM1, ROOM2.landlord_id: ROOM2}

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
    (4, ("冬夜炉边", "Winter Fireside"),
     ("胡桃木地板、波斯地毯和一张羊皮毯，炉火边听唱片。", "Walnut boards, a Persian carpet and a sheepskin: records by the fire."),
     ("冬天最适合窝在家里", "Winter is for staying in"), 12, 400, ("#F1DCCB", "#8A2E33"), 37,
     [(81, 6, 8, 0), (1, 6, 13, 0), (2, 12, 9, 0), (87, 12, 12, 0), (11, 4, 19, 0),
      (11, 8, 19, 0), (12, 17, 17, 0), (10, 14, 18, 0), (90, 14, 3, 0), (3, 14, 3, 0)]),
    (5, ("湖畔厨房", "Lakeside Kitchen"),
     ("陶土方砖上的大厨房，餐桌铺着基里姆毯，窗外就是湖。", "A big kitchen on terracotta, a kilim under the table and the lake outside."),
     ("湖景公寓的第一套设计", "The lakeside flat's first design"), 8, 300, ("#F6E1D3", "#C9683F"),
     41,
     [(7, 2, 22, 0), (8, 6, 22, 0), (9, 8, 22, 0), (86, 9, 9, 0), (3, 10, 10, 0),
      (2, 7, 10, 0), (2, 14, 10, 0), (2, 10, 14, 0), (2, 10, 7, 0), (80, 2, 18, 0),
      (12, 21, 21, 0), (12, 2, 2, 0), (11, 16, 23, 0), (1, 16, 4, 0), (78, 17, 7, 0)],
     ROOM2.landlord_id),
    (6, ("星星游戏房", "Starry Playroom"),
     ("星空地毯、云朵和星星，孩子们在这里玩一整天。", "Starry carpet, a cloud and a star: a whole day of play."),
     ("给小住客的房间", "A room for the little ones"), 10, 350, ("#DCE6F6", "#2E3F6E"), 53,
     [(85, 4, 4, 0), (84, 12, 12, 0), (89, 18, 6, 0), (4, 3, 18, 0), (5, 7, 21, 0),
      (6, 14, 22, 0), (10, 19, 20, 0), (12, 21, 2, 0), (88, 8, 4, 0), (2, 9, 5, 0)],
     ROOM2.landlord_id),
]

# The theme sets' own schemes, one for each room, kept with their sets.
SCHEMES += (theme_tea_house.SCHEMES + theme_seaside.SCHEMES + theme_winter_lodge.SCHEMES
            + theme_games_den.SCHEMES)


def footprint(decor, x, y, direction):
    """The floor cells a piece covers: W along x and H along y, the other way round turned."""
    width, height = decor.size if direction == 0 else decor.size[::-1]
    return {(x + i, y + j) for i in range(width) for j in range(height)}


def misfits(room, pieces):
    """What in a plan does not fit its room: off the floor, over the fireplace or over another."""
    plan = ROOMS[room]
    blocked = _fireplace_cells(plan)
    taken, wrong = {}, []
    for piece, x, y, direction in pieces:
        decor = BY_ID[piece]
        cells = footprint(decor, x, y, direction)
        layer = taken.setdefault(decor.layer, set())
        if (decor.grid != "Floor" or decor.layer == "Low"
                or any(not (0 <= i < plan.size and 0 <= j < plan.size) for i, j in cells)
                or cells & blocked or cells & layer):
            wrong.append((piece, x, y))
        layer |= cells
    return wrong


def plan_records(covering, pieces, size):
    records = []

    def add(cfg, x, y, direction):
        records.append({"idx": len(records) + 1, "CfgId": cfg, "GridType": 0, "PosX": x,
                        "PosY": y, "Dir": direction})

    for x in range(0, size, 2):
        for y in range(0, size, 2):
            add(covering, x, y, 0)
    for piece, x, y, direction in pieces:
        add(piece, x, y, direction)
    return records


@cache
def _art(piece):
    return drawing(BY_ID[piece])


@cache
def _shell(plan):
    return shell_drawing(plan)


def picture_inputs(covering, pieces, colors, plan):
    """Everything a scheme's picture is drawn from: the code that draws it, the room, the plan and
    the drawing and layer of every piece in it. A change to one piece redraws only the schemes
    that use it."""
    used = sorted({covering, *(piece for piece, *_ in pieces)})
    return (kit_digest(), Path(__file__).read_text(), plan.size, repr(_shell(plan).shapes), colors,
            covering, pieces, [(piece, BY_ID[piece].layer, repr(_art(piece).shapes))
                               for piece in used])


def _at(art, x, y, direction):
    """A piece's drawing where the room's sprite would show it: pivot on its cell's lower corner."""
    art = art.flip() if direction else art
    return art.move((x - y) * 25, -(x + y) * 12.5)


def room_view(covering, pieces, plan=ROOM1):
    """The room with the plan in it, drawn as the scene stands: the back corner at (0, -500)."""
    size = plan.size
    parts = [_shell(plan).move(0, -size * 25)]
    floor = _art(covering)
    parts += [_at(floor, x, y, 0) for x in range(0, size, 2) for y in range(0, size, 2)]
    layered = sorted(pieces, key=lambda p: (BY_ID[p[0]].layer != "Middle", -(p[1] + p[2])))
    parts += [_at(_art(piece), x, y, direction) for piece, x, y, direction in layered]
    return group(parts)


def icon(covering, pieces, colors, plan=ROOM1, side=(480, 360)):
    width, height = side
    background, frame = colors
    return Picture(group(rect(0, 0, width, height, background, 28, stroke=frame, width=8),
                         room_view(covering, pieces, plan).fit(24, 20, width - 48, height - 40)),
                   side)


def build(out):
    rows = []
    for scheme_id, name, describe, origin, level, fee, colors, covering, pieces, *room in SCHEMES:
        room = room[0] if room else ROOM1.landlord_id
        plan = ROOMS[room]
        if wrong := misfits(room, pieces):
            raise ContentError(f"scheme {scheme_id}: these pieces do not fit room {room}, off its "
                               f"floor or over another of their layer: {wrong}")
        if level > 16:
            raise ContentError(f"scheme {scheme_id}: opens at prosperity {level}, above 16")
        file_name = f"Scheme{scheme_id}"
        out.file(f"BuildingSystem/Plans/{file_name}.json",
                 json.dumps(plan_records(covering, pieces, plan.size)))
        # Six furnished rooms take seconds to draw: each is kept by what its picture is made of.
        picture = out.remembered(picture_inputs(covering, pieces, colors, plan),
                                 lambda: icon(covering, pieces, colors, plan).svg())
        out.picture(f"Common/SchemeIcon/{file_name}", picture)
        rows.append({"id": scheme_id, "Name": list(name), "Des": list(describe),
                     "PlanOrigin": list(origin), "SchemeIcon": file_name,
                     "SchemeBgColor": colors[0], "SchemeZsColor": colors[1],
                     "NeedProsperityLv": level, "BelongBuildingRoom": room,
                     "FileName": file_name, "NeedDecoration": fee})
    out.rows("BuildingSystemScheme", rows)
