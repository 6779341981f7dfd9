"""The rooms of Winter Valley, one short description each (districts/homes.py says how).

Chalet rooms against the snow: timber walls, woollen throws, a window on the pines and something
warm on the stove. Ids are in saved games: a room may be rearranged at will, but keeps its id and
its place.
"""

from districts.homes import MIRRORED, Home
from districts.homes import items as _items

FIRST_ROOM = 100000
FIRST_ZONE = 10

# Eight to a zone, in one block each. The first and the fifth lie beside the stairs.
_DESCRIPTIONS = (
    ("Chalet", "松木小屋", "Pine Cabin",
     "BED1 BedTable IceBox DESK1", "^SkiWall SHOWER1 TOILET1", "FurRug AuraDecorate"),
    ("Pinewood", "雪松单间", "Cedar Room",
     "BED1 BedTable Wardrobe Hearth", "^SnowWindow MIRROR Basin TOILET1", "SaunaBench Plant",
     MIRRORED),
    ("Fireside", "炉边小屋", "Fireside Nook",
     "BED1 DESK1 SnowWindow IceBox", "SHOWER1 Basin TOILET1", "TV FurRug AuraDecorate"),
    ("Snowdrift", "雪窗小屋", "Snow-Window Den",
     "BED1 DESK1 WoodStove", "^WallCabinet IceBox Basin TOILET1", "CocoaCorner Plant", MIRRORED),
    ("Aurora", "极光阁楼", "Aurora Attic",
     "BED1 Wardrobe DESK1 ShoeCabinet", "^FeatureWall BookCase TOILET1", "SmallSeat> FurRug"),
    ("Alpine", "山居画室", "Mountain Studio",
     "SHOWER1 TOILET1 SnowWindow FineArt", "BED1 BedTable Shelf", "DESK1 Plant FurRug"),
    ("Chalet", "木屋双人间", "Log Cabin Twin",
     "BED1x2 BedTable WoodStove", "^SnowWindow IceBox SHOWER1 TOILET1", "CocoaCorner DESK1>"),
    ("Pinewood", "望雪阁楼", "Snow-View Loft",
     "BED1 BookCase Hearth DESK1", "^FloorWall SaunaBench TOILET1", "TV FurRug AuraDecorate",
     MIRRORED),

    ("Snowdrift", "冰晶舞蹈间", "Ice-Crystal Dance Room",
     "BED1 Music IceBox DESK1", "^SkiWall SHOWER1 TOILET1", "SmallSeat FurRug"),
    ("Fireside", "壁炉公寓", "Hearth Flat",
     "BED1 SideCabinet SnowWindow DESK1", "Shelf Basin TOILET1", "LivingRoomGroup Plant",
     MIRRORED),
    ("Alpine", "山谷双人间", "Valley Twin",
     "BED1x2 Wardrobe DESK1", "^SnowWindow WashingMechine Basin TOILET1",
     "TV> SmallSeat Plant"),
    ("Chalet", "雪绒设计间", "Edelweiss Design Room",
     "BED1 Wardrobe MIRROR FashionDesign", "^FeatureWall SHOWER1 Basin TOILET1",
     "DressingTable FurRug", MIRRORED),
    ("Aurora", "学子双人间", "Students' Twin",
     "BED1x2 BookCase DESK1", "^SnowWindow SHOWER1 TOILET1", "TV Plant AuraDecorate"),
    ("Snowdrift", "雪景摄影间", "Snowscape Photo Room",
     "SHOWER1 TOILET1 MIRROR Photography", "BED1 BedTable Hearth",
     "DressingTable> DESK1 FurRug", MIRRORED),
    ("Pinewood", "司机双人间", "Drivers' Twin",
     "BED1x2 IceBox WoodStove", "^SkiWall SaunaBench TOILET1", "CocoaCorner DESK1> Plant",
     MIRRORED),
    ("Fireside", "暖炉三人间", "Warm Stove Triple",
     "BED1x3 BedTable Wardrobe", "^SnowWindow SHOWER1 Basin TOILET1",
     "DiningTable DESK1> Plant"),

    ("Alpine", "雪峰小筑", "Snow Peak Lodge",
     "BED1 BookCase IceBox ShoeCabinet", "^SnowWindow SHOWER1 TOILET1", "TV Plant FurRug"),
    ("Chalet", "火锅双人间", "Hot-Pot Lovers' Twin",
     "BED1x2 WoodStove IceBox", "^WallCabinet SHOWER1 Basin TOILET1", "DiningTable TV> Plant",
     MIRRORED),
    ("Aurora", "听雪轩", "Snow-Hush Lounge",
     "SHOWER1 TOILET1 SnowWindow SideCabinet", "BED1 Hearth Shelf",
     "LivingRoomGroup AuraDecorate Plant"),
    ("Fireside", "账房双人间", "Ledger Twin",
     "BED1x2 MIRROR DESK1", "^FeatureWall IceBox SHOWER1 TOILET1", "TV SaunaBench> Plant"),
    ("Snowdrift", "星光顶层套房", "Starlight Penthouse",
     "BED1 Wardrobe MIRROR Photography", "^SnowWindow Basin TOILET1",
     "DressingTable FurRug Plant"),
    ("Aurora", "观星双人套房", "Stargazers' Suite",
     "BED1x2 BookCase Astronomy", "^SnowWindow Wardrobe Basin TOILET1",
     "DESK1 SaunaBench> AuraDecorate", MIRRORED),
    ("Pinewood", "松林三人套房", "Pine Forest Family Suite",
     "BED1x3 WoodStove", "^SkiWall WashingMechine Basin TOILET1", "DiningTable DESK1> Plant"),
    ("Alpine", "雪山顶层套房", "Summit Penthouse",
     "BED1x3 Hearth", "^SnowWindow Wardrobe Basin TOILET1",
     "LivingRoomGroup DressingTable> Plant FurRug"),
)

HOMES = tuple(
    Home(FIRST_ROOM + i, FIRST_ZONE + i // 8, theme, (chinese, english), _items(*pieces),
         5 if i < 8 else 6)
    for i, (theme, chinese, english, *pieces) in enumerate(_DESCRIPTIONS))

WATER_ROOM = Home(100104, FIRST_ZONE, "Supply", ("山泉水站", "Spring Waterworks"),
                  _items("WaterMechine Water1 Water3", "Water2", ""), 6)
ELECTRIC_ROOM = Home(100105, FIRST_ZONE, "Supply", ("雪溪电站", "Snowmelt Power House"),
                     _items("ElectricMechine Electric1 Electric2", "Electric3", ""), 6)
SUPPLY_ROOMS = (WATER_ROOM, ELECTRIC_ROOM)

BY_ID = {home.id: home for home in HOMES + SUPPLY_ROOMS}
