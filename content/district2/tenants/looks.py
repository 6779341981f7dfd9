"""The looks of Neon Heights' careers: dark city clothes with a glow about them, made for the
hours after dark."""

from drawing.palette import CREAM, GOLD, NAVY, ORANGE, RED, SLATE, STEEL, WHITE, YELLOW
from people import tenants
from people.careers import with_prop, write
from people.look import (BLACK, BLONDE, BROWN, CHESTNUT, DEEP, FAIR, GINGER, PLUM, ROSE, SILVER,
                         TAN, man, woman)

# The district's own colours: night fabrics, and the neon that lights them.
NIGHT = "#3B3556"
GRAPHITE = "#4A4B5C"
MAGENTA = "#E855C8"
CYAN = "#4FD8EA"
LIME = "#B6F03C"
VIOLET = "#8A6CF0"
HOT_PINK = "#FF6FA8"
DENIM = "#52648F"

# By the career's name. Skin "k" is the k-th look. The first looks of the first zone's careers, which
# their cards show, differ in hair at a glance.
LOOKS = {
    "BBQ": with_prop(  # 1016, who runs the grill till dawn
        "skewers",
        man("crop", BLACK, "apron", GRAPHITE, ORANGE, NIGHT, BLACK, TAN, "headband", RED),
        woman("ponytail", CHESTNUT, "apron", NIGHT, RED, GRAPHITE, BLACK, wears="headband",
              trim=ORANGE),
        man("bald", BLACK, "tee", RED, YELLOW, NIGHT, BLACK, DEEP, "towel stubble", WHITE),
        woman("bun", BLACK, "apron", RED, YELLOW, NIGHT, ORANGE, FAIR, "headband", YELLOW)),
    "Reporter": with_prop(  # 1017, on the night desk
        "microphone",
        woman("bob", CHESTNUT, "coat", "#6E5A8A", CYAN, GRAPHITE, BLACK, FAIR, "press_badge", RED),
        man("short", BROWN, "jacket", NAVY, CYAN, GRAPHITE, BLACK, wears="glasses press_badge",
            trim=RED),
        woman("sleek", CHESTNUT, "jacket", MAGENTA, NIGHT, NIGHT, BLACK, DEEP, "press_badge",
              CYAN),
        man("quiff", BLACK, "coat", GRAPHITE, RED, NIGHT, BLACK, TAN, "press_badge earring")),
    "CrossCityMan": with_prop(  # 1018, home on the last train, out on the first
        "phone",
        man("short", BROWN, "suit", GRAPHITE, CYAN, GRAPHITE, BLACK, wears="backpack glasses", trim=SLATE),
        woman("ponytail", BROWN, "suit", NAVY, HOT_PINK, NAVY, BLACK, FAIR, "headphones", CYAN),
        man("crop", CHESTNUT, "shirt", "#CFE6F7", NAVY, GRAPHITE, BLACK, DEEP, "satchel glasses",
            NIGHT),
        woman("bob", PLUM, "coat", NIGHT, LIME, GRAPHITE, BLACK, TAN, "satchel", LIME)),
    "YouthCollege": with_prop(  # 1019, at evening classes after the day's work
        "book",
        woman("bunches", GINGER, "hoodie", VIOLET, LIME, DENIM, WHITE, wears="backpack",
              trim=LIME),
        man("mop", BROWN, "bomber", NIGHT, CYAN, DENIM, WHITE, FAIR, "backpack", CYAN),
        woman("long", GINGER, "stripes", WHITE, MAGENTA, NIGHT, WHITE, FAIR, "glasses"),
        man("spiky", BLACK, "hoodie", CYAN, NIGHT, NIGHT, LIME, DEEP, "headphones", VIOLET)),
    "BBQ_2": with_prop(  # 1020, whose day begins with supper
        "beer",
        man("messy", SILVER, "holiday", NIGHT, HOT_PINK, DENIM, CREAM, TAN, "stubble"),
        woman("wavy", BROWN, "tee", HOT_PINK, WHITE, DENIM, WHITE, FAIR, "cap", NIGHT),
        man("curly", BLACK, "tee", LIME, NIGHT, NIGHT, WHITE, DEEP, "chain"),
        woman("buns", ROSE, "bomber", NIGHT, HOT_PINK, GRAPHITE, HOT_PINK, wears="earring")),

    "YouthCollege_2": with_prop(  # 1021, learning street dance at night school
        "bottle",
        woman("ponytail", BLACK, "tracksuit", MAGENTA, CYAN, NIGHT, WHITE, wears="cap",
              trim=NIGHT),
        man("mohawk", BLACK, "tracksuit", NIGHT, LIME, NIGHT, LIME, DEEP, "chain"),
        woman("buns", BLONDE, "bomber", CYAN, MAGENTA, NIGHT, WHITE, FAIR, "headband", MAGENTA),
        man("spiky", CHESTNUT, "tee", VIOLET, LIME, GRAPHITE, WHITE, TAN, "cap", LIME)),
    "Reporter_2": with_prop(  # 1022, a photographer who chases the night's news
        "camera",
        man("messy", BROWN, "jacket", "#7D8A5A", ORANGE, GRAPHITE, BLACK, wears="cap satchel",
            trim=GRAPHITE),
        woman("short", BLACK, "bomber", GRAPHITE, ORANGE, NIGHT, BLACK, TAN, "press_badge", CYAN),
        man("crop", BLACK, "jacket", NIGHT, CYAN, GRAPHITE, BLACK, DEEP, "press_badge glasses",
            CYAN),
        woman("plaits", CHESTNUT, "coat", "#8F6F55", CREAM, NIGHT, BLACK, FAIR, "beret satchel",
              NIGHT)),
    "CrossCityMan_2": with_prop(  # 1024, who sleeps in the sky more than at home
        "suitcase",
        man("short", SILVER, "suit", NIGHT, GOLD, NIGHT, BLACK, wears="gold_glasses"),
        woman("sleek", BLACK, "coat", STEEL, NAVY, NIGHT, BLACK, FAIR, "shades"),
        man("quiff", BROWN, "suit", GRAPHITE, MAGENTA, GRAPHITE, BLACK, TAN, "earring"),
        woman("bob", BLACK, "suit", NAVY, CYAN, NAVY, BLACK, DEEP, "pearls", WHITE)),
    "EsportPlayer": with_prop(  # 1028, a pro on a team
        "gamepad",
        man("spiky", BLACK, "jersey", NIGHT, LIME, BLACK, LIME, wears="headset", trim=LIME),
        woman("bob", VIOLET, "jersey", MAGENTA, CYAN, BLACK, WHITE, FAIR, "headset", CYAN),
        man("mohawk", "#4FB8F0", "jersey", CYAN, NIGHT, NIGHT, WHITE, TAN, "headset", MAGENTA),
        woman("ponytail", BLACK, "jersey", VIOLET, LIME, BLACK, LIME, DEEP, "headset", LIME)),
    "EsportPlayer_2": with_prop(  # 1029, who plays for a crowd on a screen
        "microphone",
        woman("bunches", HOT_PINK, "hoodie", WHITE, MAGENTA, NIGHT, WHITE, FAIR, "headset",
              HOT_PINK),
        man("messy", BLACK, "hoodie", NIGHT, CYAN, GRAPHITE, CYAN, wears="headset glasses",
            trim=CYAN),
        woman("long", PLUM, "bomber", VIOLET, LIME, NIGHT, LIME, TAN, "headset", LIME),
        man("mop", CHESTNUT, "jersey", ORANGE, NIGHT, NIGHT, WHITE, DEEP, "headset", ORANGE)),

    "BBQ_3": with_prop(  # 1030, with a stall at the night market
        "pan",
        woman("bun", BROWN, "apron", MAGENTA, YELLOW, NIGHT, BLACK, TAN, "scarf", RED),
        man("short", BLACK, "holiday", RED, YELLOW, NIGHT, BLACK, DEEP, "towel", WHITE),
        woman("curly", BLACK, "apron", NIGHT, CYAN, DENIM, WHITE, wears="headband", trim=CYAN),
        man("crop", GINGER, "apron", GRAPHITE, ORANGE, NIGHT, BLACK, FAIR, "cap moustache",
            ORANGE)),
    "KTV": with_prop(  # 1034, who never lets go of the microphone
        "microphone",
        woman("wavy", BLONDE, "sequins", MAGENTA, GOLD, None, GOLD, FAIR, "earring"),
        man("quiff", BLACK, "sequins", VIOLET, CYAN, BLACK, WHITE, TAN, "shades"),
        woman("sleek", PLUM, "sequins", CYAN, WHITE, None, VIOLET, DEEP, "flower", HOT_PINK),
        man("curly", BROWN, "bomber", HOT_PINK, GOLD, BLACK, GOLD, wears="chain shades")),
    "KTV_2": with_prop(  # 1035, who sings in a lounge for a living
        "guitar",
        woman("long", BLACK, "dress", NIGHT, GOLD, None, GOLD, FAIR, "earring"),
        man("messy", CHESTNUT, "jacket", BLACK, MAGENTA, GRAPHITE, BLACK, wears="stubble earring"),
        woman("bob", ROSE, "sequins", VIOLET, WHITE, None, WHITE, TAN, "flower", WHITE),
        man("short", BLACK, "shirt", MAGENTA, BLACK, BLACK, BLACK, DEEP, "shades")),
    "Club": with_prop(  # 1037, who shakes the drinks
        "shaker",
        man("quiff", BLACK, "waistcoat", BLACK, RED, BLACK, BLACK, wears="moustache"),
        woman("sleek", BLACK, "waistcoat", NIGHT, MAGENTA, BLACK, BLACK, FAIR, "earring"),
        man("crop", SILVER, "waistcoat", GRAPHITE, CYAN, BLACK, BLACK, TAN, "gold_glasses"),
        woman("bun", GINGER, "waistcoat", BLACK, LIME, BLACK, BLACK, DEEP, "earring")),
    "Club_2": with_prop(  # 1038, who plays the records
        "record",
        man("mohawk", MAGENTA, "bomber", BLACK, MAGENTA, BLACK, MAGENTA, wears="headphones chain",
            trim=CYAN),
        woman("bob", CYAN, "sequins", NIGHT, CYAN, BLACK, CYAN, FAIR, "headphones visor",
              MAGENTA),
        man("spiky", BLACK, "tee", NIGHT, LIME, BLACK, LIME, DEEP, "headphones visor", LIME),
        woman("buns", VIOLET, "bomber", MAGENTA, VIOLET, BLACK, WHITE, TAN, "headphones", LIME)),
}


def build(out):
    write(out, LOOKS)
    tenants.write(out, LOOKS)
