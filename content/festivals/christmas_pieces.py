"""The festive pieces of the first district's shops for Christmas: four levels a shop, the first
the bare front (free, and every shop's default), then a wreath on the door, lights along the eaves
and a decorated tree by the entrance. A piece's id is 1000000 + (shop - 10000) x 10000 + 500 +
level, so that the game finds the shop from the piece and the first of a series from any of it."""

SHOPS = range(10001, 10009)  # The first district's shops, the supermarket too.
LEVELS = 4
# Each level's price, in times of the shop's worth (what a customer pays at its first level).
PRICE = {1: 0, 2: 6, 3: 15, 4: 36}
LOOKS = {
    1: (("朴素门面", "Plain front"), ("还没有装饰的店面，等你来打扮。",
                                     "The shop front as it stands, waiting to be dressed.")),
    2: (("圣诞花环", "Christmas wreath"), ("门上挂一只冬青花环，系着红色蝴蝶结。",
                                         "A holly wreath with a red bow on the door.")),
    3: (("彩灯屋檐", "Fairy lights"), ("屋檐下挂满彩灯，天一黑就亮晶晶。",
                                      "Strings of coloured lights along the eaves, bright at dusk.")),
    4: (("圣诞树", "Christmas tree"), ("门口立起一棵挂满彩球的圣诞树，顶上一颗金星。",
                                      "A tree hung with baubles by the door, a gold star on top.")),
}


def piece_id(shop_id, level):
    return 1000000 + (shop_id - 10000) * 10000 + 500 + level


def world_sprite(level):
    """What the shop shows in the street at that level; the first shows nothing."""
    return f"Festival/Christmas/ShopPiece{level}"


def icon_name(level):
    """Under Common/FurnitureTypeIcon/."""
    return f"ChristmasPiece{level}"
