"""The rooms of Sunset Bay, one short description each (districts/homes.py says how).

Cottages by the sea: hammocks, porthole windows, surfboards on the walls and light off the water.
Ids are in saved games: a room may be rearranged at will, but keeps its id and its place. Every
room has the kit's pet anchors (docs/pets.md), and three pet furniture slots (rows.py).
"""

from districts.homes import MIRRORED, Home
from districts.homes import items as _items

FIRST_ROOM = 70000
FIRST_ZONE = 7

# Eight to a zone, in one block each. The first and the fifth lie beside the stairs.
_DESCRIPTIONS = (
    ("Seashell", "贝壳小屋", "Seashell Cottage",
     "BED1 BedTable IceBox DESK1", "^SurfBoard SHOWER1 TOILET1", "DECORATE AuraDecorate"),
    ("Driftwood", "浮木小屋", "Driftwood Hut",
     "BED1 BedTable Wardrobe DECORATE2", "^PortholeWindow MIRROR Basin TOILET1", "Hammock Plant",
     MIRRORED),
    ("Harbour", "港湾单间", "Harbour Room",
     "BED1 DESK1 PortholeWindow IceBox", "SHOWER1 Basin TOILET1", "TV DECORATE AuraDecorate"),
    ("Sunset", "晚霞小屋", "Sunset Nook",
     "BED1 DESK1 KITCHEN1", "^WallCabinet IceBox Basin TOILET1", "BarCounter Plant", MIRRORED),
    ("Lighthouse", "灯塔小屋", "Lighthouse Den",
     "BED1 Wardrobe DESK1 ShoeCabinet", "^SurfBoard BookCase TOILET1", "SmallSeat> DECORATE"),
    ("Coconut", "椰林画室", "Palm Studio",
     "SHOWER1 TOILET1 PortholeWindow FineArt", "BED1 BedTable Shelf", "DESK1 Plant DECORATE"),
    ("Seashell", "海边双人间", "Seaside Twin",
     "BED1x2 BedTable KITCHEN1", "^PortholeWindow IceBox SHOWER1 TOILET1", "BarCounter DESK1>"),
    ("Driftwood", "望海阁楼", "Sea-View Attic",
     "BED1 BookCase DECORATE2 DESK1", "^FloorWall Hammock TOILET1", "TV DECORATE AuraDecorate",
     MIRRORED),

    ("Sunset", "落日琴房", "Sundown Music Room",
     "BED1 Music IceBox DESK1", "^SurfBoard SHOWER1 TOILET1", "SmallSeat DECORATE"),
    ("Harbour", "船屋公寓", "Boathouse Flat",
     "BED1 SideCabinet PortholeWindow DESK1", "Shelf Basin TOILET1", "LivingRoomGroup Plant",
     MIRRORED),
    ("Coconut", "椰风双人间", "Coconut Twin",
     "BED1x2 Wardrobe DESK1", "^PortholeWindow WashingMechine Basin TOILET1",
     "TV> SmallSeat Plant"),
    ("Seashell", "珊瑚造型间", "Coral Styling Room",
     "BED1 Wardrobe MIRROR FashionDesign", "^SurfBoard SHOWER1 Basin TOILET1",
     "DressingTable DECORATE", MIRRORED),
    ("Lighthouse", "冲浪双人间", "Surfers' Twin",
     "BED1x2 BookCase DESK1", "^PortholeWindow SHOWER1 TOILET1", "TV Plant AuraDecorate"),
    ("Sunset", "海景摄影间", "Seascape Photo Room",
     "SHOWER1 TOILET1 MIRROR Photography", "BED1 BedTable DECORATE2",
     "DressingTable> DESK1 DECORATE", MIRRORED),
    ("Driftwood", "渔家双人间", "Fisher's Twin",
     "BED1x2 IceBox KITCHEN1", "^SurfBoard Hammock TOILET1", "BarCounter DESK1> Plant",
     MIRRORED),
    ("Coconut", "沙滩三人间", "Beach Triple",
     "BED1x3 BedTable Wardrobe", "^PortholeWindow SHOWER1 Basin TOILET1",
     "DiningTable DESK1> Plant"),

    ("Harbour", "帆影小筑", "Sailcloth Lodge",
     "BED1 BookCase IceBox ShoeCabinet", "^PortholeWindow SHOWER1 TOILET1", "TV Plant DECORATE"),
    ("Seashell", "海鲜双人间", "Seafood Lovers' Twin",
     "BED1x2 KITCHEN1 IceBox", "^WallCabinet SHOWER1 Basin TOILET1", "DiningTable TV> Plant",
     MIRRORED),
    ("Sunset", "听潮轩", "Tide-Song Lounge",
     "SHOWER1 TOILET1 PortholeWindow SideCabinet", "BED1 DECORATE2 Shelf",
     "LivingRoomGroup AuraDecorate Plant"),
    ("Lighthouse", "水手双人间", "Sailors' Twin",
     "BED1x2 MIRROR DESK1", "^SurfBoard IceBox SHOWER1 TOILET1", "TV Hammock> Plant"),
    ("Driftwood", "星海顶层套房", "Starry Sea Penthouse",
     "BED1 Wardrobe MIRROR Photography", "^PortholeWindow Basin TOILET1",
     "DressingTable DECORATE Plant"),
    ("Coconut", "灯塔双人套房", "Lighthouse Suite",
     "BED1x2 BookCase Astronomy", "^PortholeWindow Wardrobe Basin TOILET1",
     "DESK1 Hammock> AuraDecorate", MIRRORED),
    ("Seashell", "海湾三人套房", "Bay Family Suite",
     "BED1x3 KITCHEN1", "^SurfBoard WashingMechine Basin TOILET1", "DiningTable DESK1> Plant"),
    ("Harbour", "落日顶层套房", "Sunset Penthouse",
     "BED1x3 DECORATE2", "^PortholeWindow Wardrobe Basin TOILET1",
     "LivingRoomGroup DressingTable> Plant DECORATE"),
)

HOMES = tuple(
    Home(FIRST_ROOM + i, FIRST_ZONE + i // 8, theme, (chinese, english), _items(*pieces),
         5 if i < 8 else 6)
    for i, (theme, chinese, english, *pieces) in enumerate(_DESCRIPTIONS))

WATER_ROOM = Home(70104, FIRST_ZONE, "Supply", ("海湾水站", "Bay Waterworks"),
                  _items("WaterMechine Water1 Water3", "Water2", ""), 6)
ELECTRIC_ROOM = Home(70105, FIRST_ZONE, "Supply", ("潮汐电站", "Tide Power House"),
                     _items("ElectricMechine Electric1 Electric2", "Electric3", ""), 6)
SUPPLY_ROOMS = (WATER_ROOM, ELECTRIC_ROOM)

BY_ID = {home.id: home for home in HOMES + SUPPLY_ROOMS}
