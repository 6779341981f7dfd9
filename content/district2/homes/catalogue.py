"""The rooms of Neon Heights, one short description each (districts/homes.py says how).

City flats: platform beds, gaming desks, record players, windows on the towers and neon on the
walls. Ids are in saved games: a room may be rearranged at will, but keeps its id and its place.
"""

from districts.homes import MIRRORED, Home
from districts.homes import items as _items

FIRST_ROOM = 20000
FIRST_ZONE = 4

# Eight to a zone, in one block each. The first and the fifth lie beside the stairs.
_DESCRIPTIONS = (
    ("Neon", "霓虹小窝", "Neon Nook",
     "PlatformBed BedTable IceBox GamingDesk", "^NeonSign SHOWER1 TOILET1", "DECORATE AuraDecorate"),
    ("Midnight", "午夜小屋", "Midnight Den",
     "PlatformBed BedTable Wardrobe RecordPlayer", "^CityWindow MIRROR Basin TOILET1", "SOFA1 Plant",
     MIRRORED),
    ("Chrome", "镀铬单间", "Chrome Studio",
     "PlatformBed GamingDesk CityWindow IceBox", "SHOWER1 Basin TOILET1", "TV DECORATE AuraDecorate"),
    ("Jazz", "爵士小屋", "Jazz Nook",
     "PlatformBed DESK1 KITCHEN1", "^WallCabinet IceBox Basin TOILET1", "BarCounter Plant", MIRRORED),
    ("Arcade", "街机小屋", "Arcade Den",
     "PlatformBed Wardrobe GamingDesk ShoeCabinet", "^NeonSign BookCase TOILET1", "SmallSeat> DECORATE"),
    ("Skyline", "天际画室", "Skyline Studio",
     "SHOWER1 TOILET1 CityWindow FineArt", "PlatformBed BedTable Shelf", "DESK1 Plant DECORATE"),
    ("Neon", "霓虹双人间", "Neon Twin",
     "BED1x2 BedTable KITCHEN1", "^CityWindow IceBox SHOWER1 TOILET1", "BarCounter GamingDesk>"),
    ("Midnight", "夜猫子阁楼", "Night Owl's Attic",
     "PlatformBed BookCase RecordPlayer DESK1", "^FloorWall SOFA1 TOILET1", "TV DECORATE AuraDecorate",
     MIRRORED),

    ("Jazz", "蓝调琴房", "Blue Note Room",
     "PlatformBed Music IceBox DESK1", "^NeonSign SHOWER1 TOILET1", "SmallSeat DECORATE"),
    ("Chrome", "极简公寓", "Minimal Flat",
     "PlatformBed SideCabinet CityWindow GamingDesk", "Shelf Basin TOILET1", "LivingRoomGroup Plant",
     MIRRORED),
    ("Skyline", "高楼双人间", "High-Rise Twin",
     "BED1x2 Wardrobe DESK1", "^CityWindow WashingMechine Basin TOILET1", "TV> SmallSeat Plant"),
    ("Neon", "霓虹造型间", "Neon Styling Room",
     "PlatformBed Wardrobe MIRROR FashionDesign", "^NeonSign SHOWER1 Basin TOILET1",
     "DressingTable DECORATE", MIRRORED),
    ("Arcade", "电竞双人间", "Esports Twin",
     "BED1x2 BookCase GamingDesk", "^CityWindow SHOWER1 TOILET1", "TV Plant AuraDecorate"),
    ("Jazz", "黑胶摄影间", "Vinyl Photo Room",
     "SHOWER1 TOILET1 MIRROR Photography", "PlatformBed BedTable RecordPlayer",
     "DressingTable> DESK1 DECORATE", MIRRORED),
    ("Midnight", "夜宵双人间", "Late Supper Twin",
     "BED1x2 IceBox KITCHEN1", "^NeonSign SOFA1 TOILET1", "BarCounter DESK1> Plant", MIRRORED),
    ("Skyline", "天台三人间", "Rooftop Triple",
     "BED1x3 BedTable Wardrobe", "^CityWindow SHOWER1 Basin TOILET1", "DiningTable GamingDesk> Plant"),

    ("Chrome", "玻璃幕墙居", "Glass Tower Room",
     "PlatformBed BookCase IceBox ShoeCabinet", "^CityWindow SHOWER1 TOILET1", "TV Plant DECORATE"),
    ("Neon", "夜市双人间", "Night Market Twin",
     "BED1x2 KITCHEN1 IceBox", "^WallCabinet SHOWER1 Basin TOILET1", "DiningTable TV> Plant",
     MIRRORED),
    ("Jazz", "夜雨听歌轩", "Rainy Night Lounge",
     "SHOWER1 TOILET1 CityWindow SideCabinet", "PlatformBed RecordPlayer DECORATE2",
     "LivingRoomGroup AuraDecorate Plant"),
    ("Arcade", "玩家双人间", "Players' Twin",
     "BED1x2 MIRROR GamingDesk", "^NeonSign IceBox SHOWER1 TOILET1", "TV SOFA1> Plant"),
    ("Midnight", "星空顶层套房", "Starlit Penthouse",
     "PlatformBed Wardrobe MIRROR Music", "^CityWindow Basin TOILET1", "DressingTable DECORATE Plant"),
    ("Skyline", "云端双人套房", "Cloud Tower Suite",
     "BED1x2 BookCase Astronomy", "^CityWindow Wardrobe Basin TOILET1",
     "GamingDesk SOFA1> AuraDecorate", MIRRORED),
    ("Neon", "霓虹三人套房", "Neon Family Suite",
     "BED1x3 KITCHEN1", "^NeonSign WashingMechine Basin TOILET1", "DiningTable GamingDesk> Plant"),
    ("Chrome", "天际线顶层套房", "Skyline Penthouse",
     "BED1x3 RecordPlayer", "^CityWindow Wardrobe Basin TOILET1",
     "LivingRoomGroup DressingTable> Plant DECORATE"),
)

HOMES = tuple(
    Home(FIRST_ROOM + i, FIRST_ZONE + i // 8, theme, (chinese, english), _items(*pieces),
         5 if i < 8 else 6)
    for i, (theme, chinese, english, *pieces) in enumerate(_DESCRIPTIONS))

# The power plant supplies electricity, so the district has a water room alone. Its first machine
# stands from the start.
WATER_ROOM = Home(20104, FIRST_ZONE, "Supply", ("城市水站", "City Waterworks"),
                  _items("WaterMechine Water1 Water3", "Water2", ""), 6)
SUPPLY_ROOMS = (WATER_ROOM, )

BY_ID = {home.id: home for home in HOMES + SUPPLY_ROOMS}
