"""The first pieces of the landlord's house: what the tutorial needs, and a few of every kind, with
floor and wall coverings for the brush. Each is one line; the kit in decor.py does the rest."""

from art.rooms import FLOORINGS, WALLPAPERS
from art.furniture.parts import inlay, stud
from art.furniture.walls import pane
from art.themes import THEMES
from house.sets.figures import first_figures
from decor import Decor, build_pieces, theme_card, district, district_size, flat, floor_view, wall_view
from drawing import circle, clip, ellipse, group, polygon, rect, shade, tint
from drawing.palette import CREAM, GOLD, INK, WHITE

FIRST_PIECE = 1  # the sofa that the tutorial drags in

# What building missions ask for: id, developers' name, Chinese, English.
TYPES = [(1, "Seat", "座椅", "Seating"), (2, "Table", "桌子", "Table"), (3, "Bed", "床", "Bed"),
         (4, "Storage", "收纳", "Storage"), (5, "Appliance", "电器", "Appliance"),
         (6, "Plant", "植物", "Plant"), (7, "WallArt", "墙饰", "Wall Decoration"),
         (8, "Flooring", "地板", "Flooring"), (9, "Wallpaper", "墙纸", "Wallpaper"),
         (10, "Rug", "地毯", "Rug"), (11, "Figure", "角色", "Figure"), (12, "Lamp", "灯具", "Lamp"),
         (13, "Ornament", "摆件", "Ornament")]

# The styles a piece can have, to filter the lists by: id, developers' name, Chinese, English.
TAGS = [(1, "Cosy", "温馨", "Cosy"), (2, "Wooden", "原木", "Wooden"), (3, "Bright", "明亮", "Bright"),
        (4, "Green", "绿意", "Green"), (5, "Classic", "经典", "Classic"),
        (6, "Playful", "俏皮", "Playful"), (7, "Modern", "现代", "Modern"),
        (8, "Rustic", "田园", "Rustic"), (9, "Seaside", "海风", "Seaside"),
        (10, "Winter", "冬日", "Winter"), (11, "Oriental", "东方", "Oriental"),
        (12, "Retro", "复古", "Retro"), (13, "Luxury", "奢华", "Luxury"), (14, "Cute", "可爱", "Cute"),
        (15, "Simple", "简约", "Simple"), (16, "Floral", "花语", "Floral"),
        (17, "Industrial", "工业", "Industrial"), (18, "Festive", "节庆", "Festive")]
# Each piece's description, by id: Chinese, English.
DESCRIBE = {
    1: ("软软的布艺沙发，坐下就不想起来。", "A soft fabric sofa that is hard to get up from."),
    2: ("窗边一把软椅，正好读完一本书。", "An easy chair by the window, just right for a whole book."),
    3: ("四个人吃饭刚刚好的原木餐桌。", "A wooden table that seats four for dinner."),
    4: ("铺着厚被子的双人床，一觉到天亮。", "A double bed with a thick quilt, for sleeping till dawn."),
    5: ("放得下台灯、闹钟和一杯水。", "Room for a lamp, an alarm clock and a glass of water."),
    6: ("高高的衣柜，四季的衣服都装得下。", "A tall wardrobe with room for every season's clothes."),
    7: ("带水槽和灶台的整面橱柜。", "A run of kitchen cupboards with a sink and a hob."),
    8: ("装满牛奶和剩菜的大冰箱。", "A big fridge full of milk and leftovers."),
    9: ("洗手、刷牙、照镜子。", "For washing hands, brushing teeth and a look in the mirror."),
    10: ("放一张老唱片，屋里就热闹了。", "One old record and the room comes alive."),
    11: ("一格一格摆满了书。", "Shelf after shelf of books."),
    12: ("一盆好养的绿植，浇水就行。", "An easy green plant: water it and that is all."),
    13: ("矮矮的柜子，上面能摆些小东西。", "A low cabinet with a top for small things."),
    14: ("一幅青山蓝天的风景画。", "A painting of green hills under a blue sky."),
    15: ("滴答滴答，提醒房东别误了收租。", "Tick-tock: it reminds the landlord when rent is due."),
    16: ("一扇大窗，阳光洒满一地。", "A big window that fills the floor with sunshine."),
    17: ("挂在墙上的小书架，放几本常看的书。", "A little shelf on the wall for the books read most."),
    18: ("红色的圆角地毯，光脚踩着正舒服。", "A red rug with round corners, soft under bare feet."),
    19: ("一只爱晒太阳的橘猫。", "A ginger cat that loves a sunny spot."),
    20: ("喜欢待在家里的租客，请他来坐坐。", "A tenant who likes staying in: ask him round."),
    21: ("浅色的原木长条地板。", "Long boards of pale oak."),
    22: ("方块拼花的木地板，老房子的味道。", "Block parquet, the floor of an old house."),
    23: ("深浅相间的米色方格地砖，好擦好洗。", "Cream check tiles in two shades, easy to mop."),
    24: ("清新的绿色条纹墙纸。", "Fresh green striped wallpaper."),
    25: ("满墙的小星星，孩子们最喜欢。", "A wall of little stars that children love."),
    26: ("暖红色的砖墙饰面。", "A facing of warm red brick."),
    27: ("玫瑰色绒面沙发，配着蕾丝靠垫。", "A rose velvet sofa with lace cushions."),
    28: ("玫瑰色的扶手软椅。", "A rose armchair to curl up in."),
    29: ("铺着玫瑰桌布的小餐桌。", "A small table with a rose tablecloth."),
    30: ("玫瑰色床幔的大床。", "A big bed hung with rose curtains."),
    31: ("雕着玫瑰花的床头柜。", "A nightstand carved with roses."),
    32: ("玫瑰小屋的衣柜，门上画着花。", "The Rose Cottage wardrobe, with flowers on its doors."),
    33: ("玫瑰色的书架，摆着诗集。", "A rose bookcase of poetry."),
    34: ("带圆镜的梳妆台，抽屉里是香水。", "A dresser with a round mirror and perfume in its drawers."),
    35: ("一盆盛开的玫瑰。", "A planter of roses in full bloom."),
    36: ("黄铜喇叭的留声机，放着老情歌。", "A gramophone with a brass horn, playing old love songs."),
}
# Each piece's tags, by id.
PIECE_TAGS = {1: (1,), 2: (1, 5), 3: (2, 5), 4: (1,), 5: (2,), 6: (2, 5), 7: (3,), 8: (3,),
              9: (3,), 10: (5, 6), 11: (2, 5), 12: (4,), 13: (2,), 14: (4, 5), 15: (5,),
              16: (3,), 17: (2,), 18: (1, 6), 19: (6,), 20: (6,), 21: (2,), 22: (2, 5),
              23: (3,), 24: (4, 3), 25: (6,), 26: (5,)}


def _from(name, level, theme):
    return {"size": district_size(name), "draw": district(name, level, theme)}


def _flooring(style, color):
    def draw(scene, width, height):
        area = rect(0, 0, width, height, color, stroke=None)
        edge = rect(0, 0, width, height, None, stroke=shade(color, 0.8), width=1.2)
        floor_view(scene, width, height).floor(
            0, area, clip(FLOORINGS[style](width, height, shade(color, 0.92)), area), edge)
    return draw


def _wallpaper(style, color):
    def draw(scene, width, height):
        tall = height * 0.5
        area = rect(0, 0, width, tall, color, stroke=None)
        wall_view(scene, width).front(
            0.01, area, clip(WALLPAPERS[style](width, tall, shade(color, 0.93)), area))
    return draw


def _rug(color, trim):
    def draw(scene, width, height):
        floor_view(scene, width, height).floor(
            0.01, rect(0.2, 0.2, width - 0.4, height - 0.4, color, 0.3),
            rect(0.45, 0.45, width - 0.9, height - 0.9, None, 0.2, stroke=trim, width=3))
    return draw


def _painting(frame, sky, hill):
    def picture(width, tall):
        x, z, w, h = 0.25, 0.25, width - 0.5, tall - 0.5
        return [rect(x - 0.08, z - 0.08, w + 0.16, h + 0.16, frame, 0.03),
                rect(x, z, w, h, sky, stroke=None),
                polygon([(x, z), (x + w, z), (x + w, z + h * 0.45), (x + w * 0.55, z + h * 0.2),
                         (x, z + h * 0.5)], hill, stroke=None),
                circle(x + w * 0.75, z + h * 0.72, 0.18 * h, WHITE, stroke=None, opacity=0.8)]
    return flat(picture)


def _clock(width, tall):
    x, z = width / 2, tall / 2
    return [ellipse(x, z, 0.4, 0.4, CREAM, width=2.5), ellipse(x, z, 0.3, 0.3, WHITE),
            rect(x - 0.03, z, 0.06, 0.22, INK, stroke=None),
            rect(x, z - 0.02, 0.17, 0.05, INK, stroke=None), stud(x, z, GOLD)]


def _window(scene, width, height):
    view = wall_view(scene, width)
    view.hang(width / 2, 0, height * 0.25, pane(width * 40, height * 22))
    view.box(0.3, 0, height * 0.1 - 0.05, width - 0.6, 0.22, 0.06, WHITE)


def _shelf(scene, width, height):
    view = wall_view(scene, width)
    wood = "#C99A66"
    view.box(0.1, 0, 0.3, width - 0.2, 0.7, 0.08, wood)
    for i, color in enumerate(("#E77B6A", "#6DB1E6", "#F6C64E", "#7FB46A")):
        view.box(0.3 + i * 0.32, 0.1, 0.38, 0.22, 0.45, 0.42 + 0.05 * (i % 2), color)


def _kinds():
    # id, Chinese, English, kind, price, then the look; the sofa is the tutorial's first piece.
    floor = [
        (FIRST_PIECE, "布艺沙发", "Fabric Sofa", "LivingRoom", 120, _from("SOFA1", 3, "Mint")),
        (2, "单人软椅", "Easy Chair", "LivingRoom", 60, _from("SmallSeat", 3, "Mint")),
        (3, "餐桌", "Dining Table", "LivingRoom", 90, _from("DiningTable", 3, "Honey")),
        (4, "双人床", "Double Bed", "BedRoom", 150, _from("BED1", 3, "Sky")),
        (5, "床头柜", "Bedside Table", "BedRoom", 40, _from("BedTable", 3, "Sky")),
        (6, "衣柜", "Wardrobe", "BedRoom", 110, _from("Wardrobe", 3, "Sky")),
        (7, "橱柜", "Kitchen Counter", "KitchenAndBath", 130, _from("KITCHEN1", 3, "Coral")),
        (8, "冰箱", "Fridge", "KitchenAndBath", 100, _from("IceBox", 3, "Coral")),
        (9, "洗手台", "Wash Basin", "KitchenAndBath", 70, _from("Basin", 3, "Lagoon")),
        (10, "唱片机", "Record Player", "Hobby", 80, _from("RecordPlayer", 3, "Berry")),
        (11, "书架", "Bookcase", "Hobby", 90, _from("BookCase", 3, "Honey")),
        (12, "盆栽", "Potted Plant", "OutDoor", 30, _from("Plant", 3, "Forest")),
        (13, "小矮柜", "Side Cabinet", "Decoration", 70, _from("SideCabinet", 3, "Tea")),
    ]
    kinds = {1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 4, 7: 5, 8: 5, 9: 5, 10: 5, 11: 4, 12: 6, 13: 4}
    pieces = [Decor(i, (zh, en), kind, price=price, type=kinds[i], **look)
              for i, zh, en, kind, price, look in floor]
    pieces += [
        Decor(14, ("风景画", "Landscape"), "Decoration", (2, 2), 50,
              _painting("#B4835A", "#BFE3F5", "#7FB46A"), grid="LeftWall", type=7),
        Decor(15, ("挂钟", "Wall Clock"), "Decoration", (1, 2), 40, flat(_clock), grid="LeftWall",
              type=7),
        Decor(16, ("明窗", "Bright Window"), "Decoration", (2, 3), 80, _window, grid="LeftWall",
              type=7),
        Decor(17, ("墙上书架", "Wall Shelf"), "Hobby", (2, 1), 60, _shelf, grid="LeftWall", type=4),
        Decor(18, ("圆角地毯", "Round Rug"), "Decoration", (3, 2), 50, _rug("#E77B6A", CREAM),
              layer="Middle", type=10),
    ]
    pieces += first_figures()
    # The coverings: bought once, laid one after another, and brushed over a whole room.
    coverings = [
        (21, "原木地板", "Oak Boards", "planks", "#E7C58F", "Floor"),
        (22, "拼花地板", "Parquet", "parquet", "#D9A873", "Floor"),
        (23, "方格地砖", "Check Tiles", "checks", "#E9E2D2", "Floor"),
        (24, "条纹墙纸", "Striped Paper", "stripes", "#DDF1D8", "LeftWall"),
        (25, "星星墙纸", "Starry Paper", "stars", "#EBE2F8", "LeftWall"),
        (26, "砖墙饰面", "Brick Facing", "bricks", "#F0BFA2", "LeftWall"),
    ]
    for i, zh, en, style, color, grid in coverings:
        draw = _flooring(style, color) if grid == "Floor" else _wallpaper(style, color)
        # A wall's paper is one cell wide, so that it fills a wall of any length.
        size = (2, 2) if grid == "Floor" else (1, 2)
        pieces.append(Decor(i, (zh, en), "Base", size, 20, draw, grid=grid, layer="Low",
                            buy_count=1, exit_edit=1, type=8 if grid == "Floor" else 9))
    return pieces


# The theme sets: id, Chinese, English, the district theme they are drawn in, and their pieces:
# id, Chinese, English, kind, diamonds, district piece, type, tags.
THEME_SETS = [
    (1, "玫瑰小屋", "Rose Cottage", "Rose", [
        (27, "玫瑰沙发", "Rose Sofa", "LivingRoom", 16, "SOFA1", 1, (1, 5)),
        (28, "玫瑰软椅", "Rose Armchair", "LivingRoom", 12, "SmallSeat", 1, (1,)),
        (29, "玫瑰餐桌", "Rose Table", "LivingRoom", 14, "DiningTable", 2, (5,)),
        (30, "玫瑰大床", "Rose Bed", "BedRoom", 20, "BED1", 3, (1, 5)),
        (31, "玫瑰床头柜", "Rose Nightstand", "BedRoom", 8, "BedTable", 4, (1,)),
        (32, "玫瑰衣柜", "Rose Wardrobe", "BedRoom", 16, "Wardrobe", 4, (5,)),
        (33, "玫瑰书架", "Rose Bookcase", "Hobby", 14, "BookCase", 4, (5, 2)),
        (34, "玫瑰梳妆台", "Rose Dresser", "BedRoom", 15, "DressingTable", 4, (1, 6)),
        (35, "玫瑰盆栽", "Rose Planter", "OutDoor", 6, "Plant", 6, (4, 1)),
        (36, "玫瑰唱片机", "Rose Gramophone", "Hobby", 10, "RecordPlayer", 5, (5, 6)),
    ]),
]


def _theme_pieces():
    return [Decor(i, (zh, en), kind, price=price, type=kind_type, tags=tags, theme=theme,
                  theme_name=(set_zh, set_en), **_from(name, 5, style))
            for theme, set_zh, set_en, style, pieces in THEME_SETS
            for i, zh, en, kind, price, name, kind_type, tags in pieces]


PIECES = _kinds() + _theme_pieces()
for _piece in PIECES:
    _piece.tags = _piece.tags or PIECE_TAGS.get(_piece.id, ())
    _piece.describe = _piece.describe if _piece.describe[0] else DESCRIBE[_piece.id]


def build(out):
    out.rows("BuildingSystemFurnitureType", [
        {"id": i, "Name": name, "Language": [zh, en]} for i, name, zh, en in TYPES])
    out.rows("BuildingSystemFurnitureTag", [
        {"id": i, "Name": name, "Language": [zh, en]} for i, name, zh, en in TAGS])
    build_pieces(out, PIECES)
    sets = []
    for theme, zh, en, style, pieces in THEME_SETS:
        own = [decor for decor in PIECES if decor.theme == theme]
        look = THEMES[style]
        background = f"Theme{theme}"
        out.picture(f"BuildingSystem/themeBg/{background}", theme_card(own, look.wall, look.fabric))
        sets.append({"id": theme, "Name": [zh, en], "ThemeBg": background,
                     "FurnitureIDList": [decor.id for decor in own]})
    out.rows("BuildingFurnitureTheme", sets)
