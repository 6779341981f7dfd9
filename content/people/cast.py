"""The people who are not tenants: the landlords, the rich man and the staff."""

from drawing.palette import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, NAVY, ORANGE, PINK, PURPLE, RED,
                             SLATE, TEAL, WHITE, WOOD, YELLOW)
from people.figure import body, body_icon, head_icon, person
from people.look import BLACK, BROWN, CHESTNUT, DEEP, FAIR, GINGER, SILVER, TAN, man, woman

LANDLORD = man("crop", BLACK, "holiday", ORANGE, CREAM, NAVY, BLUE, wears="moustache keys",
               prop="cup")
LANDLADY = woman("curly", CHESTNUT, "floral", RED, CREAM, None, PURPLE, FAIR,
                 "rollers earring keys",
                 TEAL, prop="fan")
RICH_MAN = man("short", SILVER, "suit", PURPLE, GOLD, SLATE, BLACK,
               wears="top_hat monocle moustache",
               prop="banknote")


def _festive(look):
    """The Spring Festival's red coat with gold trim."""
    return look._replace(top="coat", color=RED, accent=GOLD,
                         wears=look.wears.replace("rollers", "").strip())


def _pair(hairs, *uniform, **more):
    """A woman and a man in one uniform."""
    (her_hair, her_color, her_skin), (his_hair, his_color, his_skin) = hairs
    return [woman(her_hair, her_color, *uniform, skin=her_skin, **more),
            man(his_hair, his_color, *uniform, skin=his_skin, **more)]


TEAM_A = ("ponytail", BROWN, FAIR), ("short", BLACK, TAN)
TEAM_B = ("bob", BLACK, TAN), ("mop", CHESTNUT, FAIR)
TEAM_C = ("plaits", GINGER, FAIR), ("crop", BLACK, DEEP)

SKINS = {
    "Landlord": {"bzp": LANDLORD, "sd_bzp": _festive(LANDLORD)},
    "Landlady": {"bzp": LANDLADY, "sd_bzp": _festive(LANDLADY)},
    "RichMan": {"tzr": RICH_MAN, "sd_tzr": _festive(RICH_MAN)},
}

STAFF = {
    "Cook": _pair(TEAM_B, "apron", WHITE, RED, wears="toque", prop="spatula"),
    "Waiter": _pair(TEAM_A, "apron", CREAM, RED, wears="scarf", prop="tray"),
    "Courier": _pair(TEAM_C, "tracksuit", ORANGE, NAVY, NAVY, wears="cap", trim=ORANGE,
                     prop="parcel"),
    "Grocer": _pair(TEAM_B, "apron", YELLOW, BLUE, wears="cap", prop="scanner"),
    "Doctor": _pair(TEAM_A, "coat", WHITE, TEAL, wears="head_mirror stethoscope", prop="clipboard"),
    "Greengrocer": _pair(TEAM_C, "apron", CREAM, GREEN, WOOD, wears="sunhat", prop="greens"),
    "Tailor": _pair(TEAM_A, "apron", WHITE, PINK, wears="beret", prop="red_shirt"),
    "Bookseller": _pair(TEAM_B, "apron", CREAM, DARK_WOOD, wears="gold_glasses", prop="book"),
    "Coach": _pair(TEAM_A, "tracksuit", RED, WHITE, RED, WHITE, wears="headband", prop="flag"),
    "Gardener": _pair(TEAM_B, "check", GREEN, WHITE, NAVY, wears="sunhat", trim=RED,
                      prop="basket"),
    "Lifeguard": _pair(TEAM_C, "tee", YELLOW, RED, None, RED, wears="cap", prop="flag"),
    # The city centre's.
    "Griller": _pair(TEAM_C, "apron", SLATE, ORANGE, wears="headband", prop="spatula"),
    "Clerk": _pair(TEAM_A, "polo", GREEN, WHITE, NAVY, wears="cap", prop="scanner"),
    "NetAdmin": _pair(TEAM_B, "hoodie", PURPLE, TEAL, SLATE, wears="headphones glasses",
                      prop="gamepad"),
    "Host": _pair(TEAM_A, "suit", NAVY, PINK, SLATE, wears="bow", prop="phone"),
    "Bartender": _pair(TEAM_C, "shirt", WHITE, PURPLE, SLATE, wears="bow", prop="bottle"),
    "DJ": _pair(TEAM_B, "jacket", PINK, TEAL, SLATE, wears="headphones shades"),
    "Usher": _pair(TEAM_C, "suit", RED, GOLD, SLATE, wears="cap", prop="torch"),
    "Singer": _pair(TEAM_A, "jacket", GOLD, PURPLE, NAVY, wears="shades", prop="guitar"),
    # The bay's.
    "PetKeeper": _pair(TEAM_B, "apron", TEAL, YELLOW, NAVY, wears="cap", prop="basket"),
    "Groomer": _pair(TEAM_A, "apron", PINK, WHITE, SLATE, wears="headband", prop="comb"),
    "Baker": _pair(TEAM_C, "apron", CREAM, PINK, WOOD, wears="toque", prop="tray"),
    "Photographer": _pair(TEAM_B, "jacket", NAVY, ORANGE, SLATE, wears="beret", prop="camera"),
    "Concierge": _pair(TEAM_A, "suit", CREAM, GOLD, SLATE, wears="bow", prop="bag"),
    "Therapist": _pair(TEAM_C, "whites", WHITE, TEAL, WHITE, wears="flower", prop="cloth"),
    "Boatman": _pair(TEAM_B, "stripes", WHITE, NAVY, NAVY, wears="cap", prop="spyglass"),
    "Barista": _pair(TEAM_A, "apron", DARK_WOOD, CREAM, NAVY, wears="scarf", prop="cup"),
    "ParkKeeper": _pair(TEAM_C, "polo", GREEN, YELLOW, WOOD, wears="sunhat", prop="flag"),
}


def build(out):
    body().write(out)
    for name, looks in {**SKINS, **STAFF}.items():
        person(name, looks).write(out)
        first = next(iter(looks.values())) if name in SKINS else looks[0]
        out.picture(f"Common/roleicon/{name}", head_icon(first))
        out.picture(f"Common/RoleBodyIcon/{name}", body_icon(first))
