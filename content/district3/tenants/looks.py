"""The looks of Sunset Bay's careers: light clothes for the sun and the sea breeze, in the bay's
sea blues, corals and sand."""

from drawing.palette import CREAM, GOLD, NAVY, ORANGE, RED, WHITE, YELLOW
from people import tenants
from people.careers import with_prop, write
from people.look import (BLACK, BLONDE, BROWN, CHESTNUT, DEEP, FAIR, GINGER, ROSE, SILVER, TAN,
                         man, woman)

# The district's own colours.
SEA = "#3FA7C9"
DEEP_SEA = "#2B86B0"
CORAL = "#F26D5B"
SAND = "#E9D3A6"
PALM = "#4FA35A"
SUNSET = "#FF9E5E"
DENIM = "#5C7FA8"
LINEN = "#F3EBDD"

# By the career's name. Skin "k" is the k-th look.
LOOKS = {
    "Coder_1": with_prop(  # 1041, who works from a deckchair
        "laptop",
        man("messy", BROWN, "holiday", SEA, WHITE, SAND, CREAM, FAIR, "glasses"),
        woman("bob", BLACK, "tee", CORAL, WHITE, DENIM, WHITE, TAN, "headphones", SEA),
        man("crop", BLACK, "hoodie", DEEP_SEA, WHITE, SAND, WHITE, DEEP, "glasses")),
    "Fishing_1": with_prop(  # 1043, on the wharf before the sun is up
        "basket",
        man("short", CHESTNUT, "check", PALM, CREAM, DENIM, BROWN, TAN, "cap stubble", SAND),
        woman("ponytail", BROWN, "jacket", YELLOW, NAVY, DENIM, BROWN, FAIR, "sunhat", SAND),
        man("bald", BLACK, "polo", DEEP_SEA, WHITE, SAND, BROWN, DEEP, "visor", WHITE)),
    "Oldman_1": with_prop(  # 1047, who still reads the weather by the clouds
        "spyglass",
        man("short", SILVER, "coat", NAVY, GOLD, NAVY, BLACK, FAIR, "cap moustache", NAVY),
        woman("bun", SILVER, "cardigan", SEA, WHITE, NAVY, BROWN, FAIR,
              "glasses"),
        man("bald", SILVER, "stripes", WHITE, NAVY, NAVY, BLACK, TAN, "stubble")),
    "Outdoor_1": with_prop(  # 1049, in the water from dawn
        "bottle",
        man("mop", BLONDE, "swimsuit", CORAL, YELLOW, None, SAND, TAN, "shades"),
        woman("wavy", GINGER, "swimsuit", SEA, WHITE, None, WHITE, FAIR, "shades"),
        man("spiky", BLACK, "tee", YELLOW, CORAL, SEA, WHITE, DEEP, "visor", CORAL)),
    "ArtStudent_1": with_prop(  # 1051, painting the evening light
        "palette",
        woman("plaits", CHESTNUT, "shirt", LINEN, CORAL, DENIM, WHITE, FAIR, "beret", CORAL),
        man("curly", BROWN, "apron", SUNSET, WHITE, SAND, BROWN, TAN, "freckles"),
        woman("long", BLACK, "floral", CORAL, YELLOW, None, WHITE, DEEP, "flower", WHITE)),

    "Coder_2": with_prop(  # 1042, making a game about the sea
        "laptop",
        woman("bunches", ROSE, "hoodie", SEA, CORAL, SAND, WHITE, FAIR, "headphones", CORAL),
        man("mop", BLACK, "tee", PALM, YELLOW, DENIM, WHITE, TAN, "glasses"),
        man("messy", GINGER, "hoodie", CORAL, WHITE, SAND, CREAM, FAIR, "beanie", SEA)),
    "Fishing_2": with_prop(  # 1044, out with the boats at four
        "basket",
        man("crop", BLACK, "jacket", ORANGE, NAVY, NAVY, BLACK, DEEP, "beanie", NAVY),
        woman("short", BROWN, "jacket", YELLOW, DEEP_SEA, NAVY, BLACK, TAN, "scarf", SEA),
        man("short", CHESTNUT, "stripes", WHITE, DEEP_SEA, NAVY, BROWN, FAIR, "stubble")),
    "Oldman_2": with_prop(  # 1048, who keeps the lamp lit all night
        "torch",
        man("short", SILVER, "coat", DEEP_SEA, YELLOW, NAVY, BLACK, TAN, "cap moustache", NAVY),
        woman("bun", SILVER, "cardigan", CORAL, WHITE, NAVY, BROWN, FAIR, "glasses scarf", SEA),
        man("bald", SILVER, "jacket", YELLOW, NAVY, NAVY, BLACK, FAIR, "gold_glasses")),
    "Outdoor_2": with_prop(  # 1050, who teaches diving on the reef
        "bottle",
        woman("ponytail", BLACK, "swimsuit", DEEP_SEA, YELLOW, None, YELLOW, TAN, "visor",
              YELLOW),
        man("crop", BLONDE, "swimsuit", SEA, WHITE, None, SAND, FAIR, "shades"),
        woman("sleek", BROWN, "tracksuit", CORAL, WHITE, SEA, WHITE, DEEP, "shades")),
    "ArtStudent_2": with_prop(  # 1052, who carves driftwood
        "brush",
        man("long", CHESTNUT, "apron", SAND, PALM, DENIM, BROWN, FAIR, "headband", CORAL),
        woman("bob", GINGER, "shirt", SEA, WHITE, SAND, WHITE, FAIR, "beret freckles", SEA),
        man("curly", BLACK, "tee", WHITE, CORAL, DENIM, BROWN, DEEP, "earring")),

    "Fishing_3": with_prop(  # 1046, who skippers the yachts in the marina
        "spyglass",
        man("quiff", BROWN, "polo", WHITE, NAVY, NAVY, WHITE, TAN, "cap shades", NAVY),
        woman("sleek", BLONDE, "stripes", WHITE, NAVY, NAVY, WHITE, FAIR, "cap", NAVY),
        man("short", BLACK, "polo", NAVY, GOLD, WHITE, WHITE, DEEP, "shades")),
    "WhiteCollar_1": with_prop(  # 1053, who runs the resort on the point
        "clipboard",
        woman("sleek", BLACK, "suit", LINEN, SEA, LINEN, BROWN, FAIR, "pearls", WHITE),
        man("short", BROWN, "suit", SAND, DEEP_SEA, SAND, BROWN, TAN, "gold_glasses"),
        woman("bob", CHESTNUT, "blouse", SEA, WHITE, LINEN, WHITE, DEEP, "earring")),
    "WhiteCollar_2": with_prop(  # 1054, who sells the houses with the views
        "phone",
        man("quiff", BLACK, "suit", DEEP_SEA, WHITE, DEEP_SEA, BLACK, FAIR, "gold_glasses"),
        woman("wavy", BROWN, "suit", CORAL, WHITE, CORAL, WHITE, TAN, "shades", WHITE),
        man("crop", CHESTNUT, "shirt", WHITE, SEA, SAND, BROWN, DEEP, "lanyard", SEA)),
    "LifeRecorder_1": with_prop(  # 1057, who films the bay for the world
        "camera",
        woman("long", BLONDE, "floral", SUNSET, WHITE, None, WHITE, FAIR, "sunhat", CORAL),
        man("messy", BLACK, "holiday", CORAL, YELLOW, SAND, WHITE, TAN, "shades backpack"),
        woman("buns", BLACK, "tee", SEA, CORAL, DENIM, WHITE, DEEP, "shades", CORAL)),
    "LifeRecorder_2": with_prop(  # 1058, whose pet has more followers than she has
        "camera",
        woman("bunches", ROSE, "dress", CORAL, WHITE, None, WHITE, FAIR, "bow", WHITE),
        man("mop", BROWN, "hoodie", YELLOW, SEA, DENIM, WHITE, FAIR, "cap", SEA),
        woman("wavy", CHESTNUT, "blouse", WHITE, RED, DENIM, WHITE, TAN, "flower", CORAL)),
}


def build(out):
    write(out, LOOKS)
    tenants.write(out, LOOKS)
