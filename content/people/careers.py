"""The looks of the careers, and the rigs and icons made from them."""

from drawing.palette import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, NAVY, ORANGE, PINK, PURPLE, RED,
                             SLATE, STEEL, STONE, TEAL, WHITE, WOOD, YELLOW)
from people.figure import body_icon, head_icon, person
from people.poses import act
from people.look import (BLACK, BLONDE, BROWN, CHESTNUT, DEEP, FAIR, GINGER, PLUM, ROSE, SILVER,
                         TAN, man, woman)

DENIM = "#6F8FBF"
MINT = "#A9E0CF"


def with_prop(prop, *looks):
    return [look._replace(prop=prop) for look in looks]


# By the career's name. Skin "k" is the k-th look. Later districts keep theirs in their own folders.
LOOKS = {
    "AtHouse": with_prop(  # 1001, a homebody
        "gamepad",
        man("messy", BLACK, "hoodie", GREEN, wears="headphones", trim=ORANGE, shoes=YELLOW),
        woman("buns", CHESTNUT, "hoodie", PINK, legs=PURPLE, shoes=WHITE, skin=FAIR,
              wears="glasses"),
        man("mop", BROWN, "stripes", BLUE, legs=BLUE, shoes=CREAM, skin=TAN, wears="beanie",
            trim=RED),
        woman("bob", PLUM, "hoodie", YELLOW, shoes=PINK, wears="headphones", trim=TEAL)),
    "Model": with_prop(  # 1003
        "hand_mirror",
        woman("wavy", BLONDE, "dress", RED, GOLD, None, RED, FAIR, "shades earring"),
        man("quiff", GINGER, "jacket", PURPLE, legs=WHITE, wears="earring"),
        woman("sleek", BLACK, "coat", CREAM, RED, None, BLACK, DEEP, "beret"),
        man("short", SILVER, "coat", WOOD, BLACK, BLACK, skin=TAN, wears="shades")),
    "Programmer": with_prop(  # 1004
        "laptop",
        man("short", BLACK, "check", RED, NAVY, DENIM, wears="glasses backpack", trim=SLATE),
        woman("ponytail", BROWN, "check", TEAL, NAVY, DENIM, WHITE, FAIR, "glasses lanyard"),
        man("curly", BROWN, "check", BLUE, WHITE, skin=DEEP, wears="glasses lanyard", trim=ORANGE),
        woman("bob", BLACK, "hoodie", NAVY, YELLOW, STEEL, RED, TAN, "glasses")),
    "Teacher": with_prop(  # 1005
        "book",
        woman("long", BROWN, "cardigan", YELLOW, skin=FAIR),
        man("short", BROWN, "shirt", "#CFE6F7", NAVY, wears="gold_glasses"),
        woman("bun", BLACK, "blouse", CREAM, TEAL, None, wears="gold_glasses"),
        man("crop", BLACK, "cardigan", GREEN, legs=DARK_WOOD, shoes=BLACK, skin=TAN,
            wears="glasses")),
    "Unemployed": with_prop(  # 1006, between jobs
        "newspaper",
        man("messy", BROWN, "tee", STONE, ORANGE, DENIM, BLUE, wears="stubble"),
        woman("plaits", GINGER, "stripes", CREAM, RED, DENIM, skin=FAIR, wears="freckles"),
        man("spiky", BLACK, "jacket", "#9DAA72", skin=TAN, wears="satchel", trim=WOOD),
        woman("bob", BROWN, "tee", PURPLE, WHITE, wears="beanie", trim=YELLOW)),
    "Inhabitants": with_prop(  # 1007, a local born and bred
        "fan",
        man("quiff", BLACK, "holiday", TEAL, YELLOW, CREAM, skin=TAN, wears="towel", trim=WHITE),
        woman("curly", CHESTNUT, "floral", PURPLE, WHITE, None, RED, wears="earring"),
        man("short", BROWN, "polo", ORANGE, WHITE, NAVY, wears="sunhat", trim=NAVY),
        woman("wavy", BLACK, "holiday", RED, CREAM, NAVY, skin=FAIR, wears="sunhat", trim=RED)),
    "FastFoodFan": with_prop(  # 1008
        "burger",
        man("mop", GINGER, "tee", YELLOW, RED, DENIM, RED, FAIR, "cap freckles"),
        woman("bunches", BROWN, "stripes", ORANGE, CREAM, DENIM, WHITE),
        man("curly", BLACK, "hoodie", RED, YELLOW, shoes=WHITE, skin=DEEP),
        woman("ponytail", BLONDE, "tee", RED, YELLOW, NAVY, YELLOW, TAN, "cap")),
    "Chief": with_prop(  # 1009, a chef
        "spatula",
        man("crop", BROWN, "whites", WHITE, RED, shoes=BLACK, wears="toque moustache"),
        woman("bob", CHESTNUT, "whites", WHITE, ORANGE, skin=FAIR, wears="toque"),
        man("short", BLACK, "whites", WHITE, BLUE, NAVY, skin=TAN, wears="toque"),
        woman("plaits", BLACK, "whites", WHITE, GREEN, skin=DEEP, wears="toque")),
    "RetiredMan": with_prop(  # 1010
        "cup",
        man("bald", SILVER, "cardigan", WOOD, CREAM, wears="moustache"),
        woman("bun", SILVER, "cardigan", PURPLE, skin=FAIR, wears="gold_glasses"),
        man("crop", SILVER, "jacket", NAVY, STONE, STONE, skin=TAN, wears="beret glasses",
            trim=WOOD),
        woman("curly", SILVER, "floral", TEAL, CREAM, SLATE, wears="pearls")),
    "Health": with_prop(  # 1011, a fitness lover
        "dumbbell",
        man("spiky", BROWN, "tee", RED, WHITE, BLACK, WHITE, TAN, "headband"),
        woman("ponytail", BLACK, "tracksuit", PINK, WHITE, SLATE, WHITE, wears="headband",
              trim=TEAL),
        man("crop", BLACK, "tracksuit", BLUE, WHITE, BLUE, ORANGE, DEEP, "towel", YELLOW),
        woman("bun", GINGER, "tee", TEAL, YELLOW, NAVY, PINK, FAIR, "headband")),
    "HouseWife": with_prop(  # 1012, a homemaker
        "greens",
        woman("bun", BROWN, "apron", PINK, CREAM, WOOD, RED),
        man("short", CHESTNUT, "apron", BLUE, YELLOW, skin=FAIR),
        woman("long", BLACK, "apron", CREAM, GREEN, DENIM, skin=TAN, wears="scarf", trim=RED),
        man("mop", BLACK, "apron", STONE, TEAL, wears="glasses")),
    "Nurse": with_prop(  # 1013
        "clipboard",
        woman("bob", BROWN, "dress", "#FCD0DC", WHITE, WHITE, WHITE, FAIR, "nurse_cap", RED),
        man("short", BLACK, "polo", TEAL, WHITE, TEAL, WHITE, wears="stethoscope"),
        woman("buns", BLACK, "dress", WHITE, BLUE, None, WHITE, TAN, "nurse_cap"),
        man("curly", CHESTNUT, "polo", BLUE, WHITE, BLUE, WHITE, DEEP, "lanyard")),
    "LittleModel": with_prop(  # 1014, a child model
        "bag",
        woman("bunches", BLONDE, "floral", PINK, WHITE, WHITE, RED, FAIR, "bow", RED),
        man("mop", CHESTNUT, "suit", MINT, RED, CREAM, wears="beret"),
        woman("buns", ROSE, "dress", YELLOW, ORANGE, None, WHITE, wears="flower", trim=WHITE),
        man("quiff", BLACK, "stripes", WHITE, NAVY, RED, WHITE, TAN, "shades")),
    "TopStudent": with_prop(  # 1015
        "book",
        man("mop", BLACK, "tracksuit", WHITE, BLUE, BLUE, WHITE, wears="glasses backpack",
            trim=ORANGE),
        woman("plaits", BLACK, "blouse", WHITE, NAVY, None, skin=FAIR, wears="glasses backpack",
              trim=RED),
        man("short", CHESTNUT, "suit", NAVY, RED, STEEL, skin=TAN, wears="backpack", trim=GREEN),
        woman("sleek", BROWN, "suit", NAVY, RED, SLATE, wears="bow")),
}


def profession_fields(career, looks=LOOKS):
    """The fields of a career's Profession row that follow from its looks."""
    skins = [str(k) for k in range(1, len(looks[career]) + 1)]
    icons = [f"{career}_{skin}" for skin in skins]
    return {"SkinName": skins, "HeadIconSprite": icons, "BodyIconSprite": icons,
            "HeadIconGender": [look.gender for look in looks[career]]}


# A career's own clip, "work": its tenants at their trade, the career's prop held up and shown off.
# Every career has one, and its figure in the landlord's house poses with it.
WORK = "work"


def add_work(rig, prop):
    act(rig, WORK, 2.2, face=["calm", "talk", "happy", "smile"], nod=[4, -3], lean=[0, 4],
        left=[(-0.52, 0.86), (-0.62, 1.12), (-0.56, 1.02)], left_holds=prop,
        right=[(0.3, 0.7), (0.44, 1.0), (0.36, 0.82)])


def write(out, looks):
    """The rigs and icons of careers, from their looks by name."""
    for career, career_looks in looks.items():
        rig = person(career, career_looks)
        add_work(rig, career_looks[0].prop)
        rig.write(out)
        for icon, look in zip(profession_fields(career, looks)["HeadIconSprite"], career_looks):
            out.picture(f"Common/roleicon/{icon}", head_icon(look))
            out.picture(f"Common/RoleBodyIcon/{icon}", body_icon(look))


def build(out):
    write(out, LOOKS)
