"""The shopkeepers' figures on the people rig, and their pictures on cards and over shops.

Each figure is a rig of its own, "Rigs/Leaders/<skeleton>", whose skin is the keeper's stage:
ordinary keepers wear their trade plainly, fine ones gain a sky-blue trim and elite ones gold.
"""

from drawing import Picture
from drawing.palette import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, NAVY, ORANGE, PINK, PURPLE,
                             RED, SLATE, TEAL, WHITE, WOOD, YELLOW)
from people.figure import body, body_icon, head_icon
from people.figure import _parts as parts_of
from people.look import (BLACK, BLONDE, BROWN, CHESTNUT, DEEP, FAIR, GINGER, PEACH, SILVER, TAN, man,
                         woman)
from rigs import Rig
from shopkeepers.cast import KEEPERS

FOLDER = "Rigs/Leaders"
STAGES = {"Normal": 1, "Better": 2, "Best": 3}
STAGE_TRIM = {"Normal": None, "Better": BLUE, "Best": GOLD}

# By skeleton: how each keeper looks at work.
LOOKS = {
    "Wok": man("crop", BLACK, "apron", WHITE, RED, wears="toque moustache", skin=TAN,
               prop="spatula"),
    "Apron": woman("bob", CHESTNUT, "apron", CREAM, ORANGE, wears="scarf", skin=FAIR, prop="tray"),
    "Basket": woman("curly", SILVER, "check", GREEN, WHITE, wears="sunhat", skin=PEACH,
                    prop="basket"),
    "Toque": man("short", BROWN, "coat", WHITE, GOLD, SLATE, wears="toque", skin=FAIR,
                 prop="spatula"),
    "Crate": man("spiky", BLACK, "tee", ORANGE, NAVY, wears="visor", skin=DEEP, prop="greens"),
    "Cap": man("short", GINGER, "tracksuit", RED, WHITE, NAVY, wears="cap", skin=FAIR,
               prop="parcel"),
    "Vest": woman("ponytail", BLACK, "waistcoat", NAVY, PINK, SLATE, wears="gold_glasses lanyard", skin=TAN,
                  prop="clipboard"),
    "Cardigan": woman("bun", BROWN, "cardigan", PINK, CREAM, wears="pearls glasses", skin=PEACH,
                      prop="fan"),
    "Scanner": man("crop", BLONDE, "polo", TEAL, WHITE, NAVY, wears="cap shades", skin=FAIR,
                   prop="scanner"),
    "Satchel": man("short", SILVER, "jacket", GREEN, YELLOW, NAVY, wears="cap moustache satchel",
                   skin=TAN, prop="parcel"),
    "Scissors": woman("sleek", PINK, "apron", WHITE, PINK, wears="earring flower", skin=FAIR,
                      prop="red_shirt"),
    "Coat": man("short", BLACK, "coat", WHITE, TEAL, wears="head_mirror stethoscope", skin=TAN,
                prop="clipboard"),
    "Gown": woman("wavy", BLONDE, "sequins", PURPLE, GOLD, SLATE, wears="shades earring", skin=FAIR,
                  prop="phone"),
    "Tape": man("crop", CHESTNUT, "shirt", CREAM, DARK_WOOD, WOOD, wears="gold_glasses",
                skin=PEACH, prop="red_shirt"),
    "Glasses": man("mop", BROWN, "hoodie", GREEN, CREAM, SLATE, wears="glasses", skin=FAIR,
                   prop="book"),
    "Headset": man("quiff", BLACK, "bomber", PINK, TEAL, SLATE, wears="headset chain", skin=DEEP,
                   prop="guitar"),
    "Jersey": woman("ponytail", GINGER, "jersey", BLUE, WHITE, NAVY, wears="headband",
                    skin=FAIR, prop="gamepad"),
    "Beret": woman("plaits", BLACK, "shirt", WHITE, RED, SLATE, wears="beret", skin=TAN,
                   prop="book"),
}


def look_of(keeper):
    look = LOOKS[keeper.skeleton]
    trim = STAGE_TRIM[keeper.stage]
    return look._replace(trim=trim) if trim else look


def figure(keeper):
    """The keeper's rig, on the shared body, with its stage as its skin."""
    rig = Rig(f"{FOLDER}/{keeper.skeleton}", body())
    rig.skin(str(STAGES[keeper.stage]), parts_of(look_of(keeper)))
    return rig


def locked(look):
    """A keeper not yet drawn: the same outline, in one shade of the card."""
    picture = body_icon(look)
    picture.drawing = picture.drawing.recolor(lambda color: "#8E8270" if color == INK else "#B9AE9C")
    return picture


def build(out):
    for keeper in KEEPERS:
        figure(keeper).write(out)
        look = look_of(keeper)
        name = f"Leader{keeper.id}"
        out.picture(f"Common/LeaderHeadIcon/{name}", head_icon(look))
        out.picture(f"Common/LeaderBodyIcon/{name}", body_icon(look))
        out.picture(f"Common/LeaderLockIcon/{name}_0", locked(look))
