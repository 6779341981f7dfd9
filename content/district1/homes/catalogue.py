"""The rooms of the first district, one short description each (districts/homes.py says how).

Ids are in saved games: a room may be rearranged at will, but keeps its id and its place.
"""

from districts.homes import MIRRORED, Home
from districts.homes import items as _items

FIRST_ROOM = 10000

# Eight to a block. The first and the fifth of each lie beside the stairs, and have no right wall.
_DESCRIPTIONS = (
    ("Mint", "薄荷小屋", "Mint Nook",
     "BED1 BedTable BookCase DESK1", "^Window SHOWER1 TOILET1", "DECORATE Plant"),
    ("Rose", "蔷薇小屋", "Rose Nook",
     "BED1 BedTable Wardrobe DESK1", "^FeatureWall MIRROR Basin TOILET1", "SOFA1 Plant", MIRRORED),
    ("Sky", "晴空小屋", "Sky Nook",
     "BED1 DESK1 Window IceBox", "SHOWER1 Basin TOILET1", "TV DECORATE AuraDecorate"),
    ("Honey", "蜂蜜小屋", "Honey Nook",
     "BED1 DESK1 KITCHEN1", "^WallCabinet IceBox Basin TOILET1", "DiningTable Plant", MIRRORED),
    ("Lilac", "丁香书房", "Lilac Study",
     "BED1 Wardrobe DESK1 ShoeCabinet", "^FeatureWall BookCase TOILET1", "SmallSeat> DECORATE"),
    ("Forest", "森林画室", "Forest Studio",
     "SHOWER1 TOILET1 Window FineArt", "BED1 BedTable Shelf", "DESK1 Plant DECORATE"),
    ("Coral", "珊瑚双人间", "Coral Twin",
     "BED1x2 BedTable KITCHEN1", "^Window IceBox SHOWER1 TOILET1", "DiningTable DESK1>"),
    ("Navy", "观星阁", "Stargazer's Attic",
     "BED1 BookCase Astronomy DESK1", "^FloorWall SOFA1 TOILET1", "TV DECORATE AuraDecorate",
     MIRRORED),

    ("Loft", "红砖琴房", "Brick Music Room",
     "BED1 Music IceBox DESK1", "^FeatureWall SHOWER1 TOILET1", "SmallSeat DECORATE"),
    ("Tea", "清茶居", "Tea Room",
     "BED1 SideCabinet Window DESK1", "Shelf Basin TOILET1", "LivingRoomGroup Plant", MIRRORED),
    ("Lagoon", "海风双人间", "Sea Breeze Twin",
     "BED1x2 Wardrobe DESK1", "^Window WashingMechine Basin TOILET1", "TV> SmallSeat Plant"),
    ("Berry", "莓果裁缝间", "Berry Atelier",
     "BED1 Wardrobe MIRROR FashionDesign", "^Window SHOWER1 Basin TOILET1",
     "DressingTable DECORATE", MIRRORED),
    ("Sky", "云朵双人间", "Cloud Twin",
     "BED1x2 BookCase DESK1", "^Window SHOWER1 TOILET1", "TV Plant AuraDecorate"),
    ("Rose", "花影摄影间", "Petal Photo Room",
     "SHOWER1 TOILET1 MIRROR Photography", "BED1 BedTable Wardrobe", "DressingTable> DESK1 DECORATE",
     MIRRORED),
    ("Honey", "暖阳双人间", "Sunshine Twin",
     "BED1x2 IceBox KITCHEN1", "^FeatureWall SOFA1 TOILET1", "BarCounter DESK1> Plant", MIRRORED),
    ("Mint", "青草三人间", "Meadow Triple",
     "BED1x3 BedTable Wardrobe", "^Window SHOWER1 Basin TOILET1", "DiningTable DESK1> Plant"),

    ("Forest", "绿荫居", "Leafy Retreat",
     "BED1 BookCase IceBox ShoeCabinet", "^Window SHOWER1 TOILET1", "TV Plant DECORATE"),
    ("Coral", "美食家双人间", "Foodies' Twin",
     "BED1x2 KITCHEN1 IceBox", "^WallCabinet SHOWER1 Basin TOILET1", "DiningTable TV> Plant",
     MIRRORED),
    ("Tea", "听雨轩", "Rainsong Room",
     "SHOWER1 TOILET1 Window SideCabinet", "BED1 BookCase DECORATE2", "LivingRoomGroup AuraDecorate Plant"),
    ("Navy", "远航双人间", "Voyager Twin",
     "BED1x2 MIRROR KITCHEN1", "^FloorWall IceBox SHOWER1 TOILET1", "TV SOFA1> Plant"),
    ("Loft", "老友双人间", "Old Friends' Twin",
     "BED1x2 IceBox SOFA1", "^FeatureWall SHOWER1 TOILET1", "TV DECORATE Plant"),
    ("Lagoon", "浅滩三人间", "Shoreline Triple",
     "BED1x3 KITCHEN1", "^Window IceBox SHOWER1 TOILET1", "TV DECORATE Plant", MIRRORED),
    ("Honey", "麦香居", "Harvest Room",
     "BED1 SideCabinet IceBox KITCHEN1", "^Window MIRROR SHOWER1 TOILET1", "BarCounter Plant"),
    ("Lilac", "紫藤三人间", "Wisteria Triple",
     "BED1x3 MIRROR BookCase", "^FeatureWall SHOWER1 Basin TOILET1", "TV> SmallSeat Plant"),

    ("Berry", "星光套房", "Starlight Suite",
     "BED1 Wardrobe MIRROR Music", "^Window Basin TOILET1", "DressingTable DECORATE Plant"),
    ("Navy", "学者双人套房", "Scholars' Suite",
     "BED1x2 BookCase Astronomy", "^Window Wardrobe Basin TOILET1", "DESK1 SOFA1> AuraDecorate",
     MIRRORED),
    ("Mint", "晨露家庭套房", "Morning Dew Suite",
     "BED1x3 KITCHEN1", "^WallCabinet WashingMechine Basin TOILET1", "DiningTable DESK1> Plant"),
    ("Rose", "玫瑰双人套房", "Rose Suite",
     "BED1x2 Wardrobe FashionDesign", "^FeatureWall MIRROR Basin TOILET1",
     "DressingTable> SOFA1 AuraDecorate"),
    ("Tea", "墨香双人套房", "Ink and Tea Suite",
     "BED1x2 Wardrobe BookCase", "^Window Basin TOILET1", "DESK1> SmallSeat Plant"),
    ("Lagoon", "碧波套房", "Lagoon Suite",
     "SHOWER1 TOILET1 Basin WashingMechine", "BED1 Wardrobe DECORATE2", "LivingRoomGroup> DESK1 Plant",
     MIRRORED),
    ("Sky", "云端三人套房", "Cloud Nine Suite",
     "BED1x3 BedTable Wardrobe", "^Window BookCase Basin TOILET1", "DiningTable> DressingTable Plant",
     MIRRORED),
    ("Lilac", "银河顶层套房", "Galaxy Penthouse",
     "BED1x3 Music", "^Window Wardrobe Basin TOILET1", "LivingRoomGroup DressingTable> Plant DECORATE"),
)

HOMES = tuple(
    Home(FIRST_ROOM + i, max(1, i // 8), theme, (chinese, english), _items(*pieces), 5 if i < 8 else 6)
    for i, (theme, chinese, english, *pieces) in enumerate(_DESCRIPTIONS))

# The first machine of each stands from the start.
WATER_ROOM = Home(10104, 1, "Supply", ("水泵房", "Water Works"),
                  _items("WaterMechine Water1 Water3", "Water2", ""), 6)
ELECTRIC_ROOM = Home(10105, 1, "Supply", ("配电房", "Power House"),
                     _items("ElectricMechine Electric1 Electric2", "Electric3", ""), 6)
SUPPLY_ROOMS = (WATER_ROOM, ELECTRIC_ROOM)

BY_ID = {home.id: home for home in HOMES + SUPPLY_ROOMS}


def furniture_types(zone):
    """For each room of a zone, the set of its furniture types."""
    return [{item.kind for item in home.items} for home in HOMES if home.zone == zone]
