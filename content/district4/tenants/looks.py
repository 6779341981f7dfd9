"""The looks of Winter Valley's careers: warm coats, knitted hats and scarves in the valley's pine
greens, hearth reds and snow blues."""

from drawing.palette import CREAM, GOLD, NAVY, WHITE, YELLOW
from people import tenants
from people.careers import with_prop, write
from people.look import (BLACK, BLONDE, BROWN, CHESTNUT, DEEP, FAIR, GINGER, PLUM, ROSE, SILVER,
                         TAN, man, woman)

# The district's own colours.
PINE = "#2F6B52"
HEARTH = "#B5533C"
SNOW_BLUE = "#5B8FC7"
ICE = "#A9D6EA"
WOOL = "#E8DCC8"
CHARCOAL = "#3A3F4A"
BERRY = "#C23B5A"
MUSTARD = "#E0A526"

# By the career's name. Skin "k" is the k-th look.
LOOKS = {
    "Delivery_1": with_prop(  # 1077, out in all weathers with the orders
        "parcel",
        man("crop", BLACK, "bomber", YELLOW, CHARCOAL, CHARCOAL, BLACK, TAN, "beanie", CHARCOAL),
        woman("ponytail", BROWN, "jacket", YELLOW, NAVY, NAVY, BLACK, FAIR, "cap scarf", NAVY),
        man("short", CHESTNUT, "bomber", HEARTH, YELLOW, CHARCOAL, BLACK, DEEP, "beanie",
            YELLOW)),
    "Driver_1": with_prop(  # 1079, who drives the post bus up the valley
        "keys",
        man("short", SILVER, "coat", NAVY, YELLOW, NAVY, BLACK, FAIR, "cap moustache", NAVY),
        woman("bob", BLACK, "jacket", PINE, MUSTARD, CHARCOAL, BLACK, TAN, "cap", PINE),
        man("bald", BLACK, "coat", CHARCOAL, YELLOW, NAVY, BLACK, DEEP, "beanie stubble",
            YELLOW)),
    "UniverityStudent_1": with_prop(  # 1071, who skis between lectures
        "book",
        woman("bunches", GINGER, "hoodie", SNOW_BLUE, WHITE, CHARCOAL, WHITE, FAIR, "beanie",
              BERRY),
        man("mop", BROWN, "tracksuit", HEARTH, WHITE, NAVY, WHITE, TAN, "headphones", WHITE),
        woman("long", BLACK, "bomber", PINE, WOOL, CHARCOAL, BROWN, DEEP, "scarf", MUSTARD)),
    "Accounting_1": with_prop(  # 1073, who keeps the lodge's books
        "clipboard",
        woman("sleek", BROWN, "cardigan", WOOL, HEARTH, CHARCOAL, BROWN, FAIR, "glasses"),
        man("short", BLACK, "suit", CHARCOAL, SNOW_BLUE, CHARCOAL, BLACK, TAN, "gold_glasses"),
        woman("bun", CHESTNUT, "coat", HEARTH, WOOL, CHARCOAL, BLACK, FAIR, "scarf", WOOL)),
    "Dancer_1": with_prop(  # 1069, on the ice at dawn
        "bottle",
        woman("bun", BLONDE, "sequins", ICE, WHITE, None, WHITE, FAIR, "headband", WHITE),
        man("quiff", BLACK, "jersey", NAVY, ICE, NAVY, WHITE, TAN, ""),
        woman("buns", BLACK, "dress", BERRY, WHITE, None, WHITE, DEEP, "bow", WHITE)),

    "UniverityStudent_2": with_prop(  # 1072, who maps the glaciers
        "book",
        man("messy", CHESTNUT, "jacket", MUSTARD, CHARCOAL, NAVY, BROWN, FAIR, "glasses beanie",
            HEARTH),
        woman("plaits", BROWN, "hoodie", PINE, WOOL, CHARCOAL, BROWN, TAN, "beanie", WOOL),
        man("curly", BLACK, "bomber", SNOW_BLUE, WHITE, CHARCOAL, WHITE, DEEP, "backpack")),
    "Dancer_2": with_prop(  # 1070, who teaches ballet in the village hall
        "fan",
        woman("bun", BLACK, "cardigan", ROSE, WHITE, None, WHITE, FAIR, "pearls"),
        man("sleek", BROWN, "tee", CHARCOAL, ROSE, CHARCOAL, WHITE, TAN, ""),
        woman("bun", GINGER, "blouse", WOOL, BERRY, None, WHITE, FAIR, "flower", BERRY)),
    "Designer_1": with_prop(  # 1061, who knits the valley's sweaters
        "needle",
        woman("wavy", CHESTNUT, "cardigan", BERRY, WOOL, CHARCOAL, BROWN, FAIR, "beret", WOOL),
        man("long", BLACK, "check", HEARTH, WOOL, NAVY, BROWN, TAN, "glasses"),
        woman("bob", PLUM, "waistcoat", PINE, WOOL, CHARCOAL, BLACK, DEEP, "earring")),
    "Astronomer_1": with_prop(  # 1067, who reads tomorrow's snow in the clouds
        "spyglass",
        man("short", BROWN, "coat", SNOW_BLUE, WHITE, NAVY, BLACK, FAIR, "beanie glasses",
            WHITE),
        woman("ponytail", BLACK, "jacket", CHARCOAL, ICE, NAVY, BLACK, TAN, "scarf", ICE),
        man("bald", SILVER, "coat", PINE, WOOL, CHARCOAL, BLACK, DEEP, "moustache")),
    "FashionMan_1": with_prop(  # 1059, who buys the season's skiwear
        "bag",
        man("quiff", BLONDE, "coat", WHITE, BERRY, CHARCOAL, WHITE, FAIR, "shades scarf", BERRY),
        woman("sleek", BLACK, "coat", BERRY, WHITE, CHARCOAL, BLACK, FAIR, "shades", WHITE),
        man("crop", BLACK, "bomber", MUSTARD, CHARCOAL, CHARCOAL, WHITE, DEEP, "chain")),

    "Designer_2": with_prop(  # 1062, who draws chalets for the snow to sit on
        "pen",
        man("short", CHESTNUT, "jacket", WOOL, HEARTH, CHARCOAL, BROWN, FAIR, "glasses"),
        woman("bob", BLACK, "coat", CHARCOAL, MUSTARD, CHARCOAL, BLACK, TAN, "scarf", MUSTARD),
        man("crop", BLACK, "waistcoat", PINE, WHITE, NAVY, BROWN, DEEP, "lanyard", WHITE)),
    "Astronomer_2": with_prop(  # 1068, up all night under the aurora
        "spyglass",
        woman("long", SILVER, "coat", NAVY, ICE, NAVY, BLACK, FAIR, "beanie", ICE),
        man("curly", BROWN, "cardigan", PLUM, WOOL, CHARCOAL, BROWN, TAN, "glasses"),
        woman("bunches", BLACK, "hoodie", CHARCOAL, GOLD, NAVY, WHITE, DEEP, "headphones",
              GOLD)),
    "FashionMan_2": with_prop(  # 1060, who shoots the models in the snow
        "camera",
        man("messy", BLACK, "bomber", CHARCOAL, BERRY, CHARCOAL, BLACK, FAIR, "beanie", BERRY),
        woman("wavy", BLONDE, "coat", CREAM, CHARCOAL, CHARCOAL, WHITE, FAIR, "sunhat", CHARCOAL),
        man("quiff", BROWN, "jacket", SNOW_BLUE, WHITE, NAVY, WHITE, DEEP, "shades")),
    "Star_1": with_prop(  # 1063, the valley's own champion
        "flag",
        woman("ponytail", BLONDE, "tracksuit", BERRY, WHITE, BERRY, WHITE, FAIR, "headband",
              WHITE),
        man("spiky", BLACK, "tracksuit", SNOW_BLUE, YELLOW, NAVY, WHITE, TAN, "shades"),
        woman("sleek", BLACK, "bomber", GOLD, WHITE, CHARCOAL, WHITE, DEEP, "earring")),
    "Star_2": with_prop(  # 1064, whose Christmas single is on every radio
        "microphone",
        woman("long", ROSE, "sequins", GOLD, WHITE, None, WHITE, FAIR, "bow", WHITE),
        man("mohawk", PLUM, "jacket", BERRY, GOLD, CHARCOAL, BLACK, FAIR, "earring"),
        woman("wavy", BLACK, "dress", SNOW_BLUE, WHITE, None, WHITE, TAN, "festive_hat", WHITE)),
}


def build(out):
    write(out, LOOKS)
    tenants.write(out, LOOKS)
