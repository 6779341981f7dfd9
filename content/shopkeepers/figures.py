"""The shopkeepers' figures on the people rig, and their pictures on cards and over shops.

Each figure is a rig of its own, "Rigs/Leaders/<skeleton>", whose skin is the keeper's stage:
ordinary keepers wear their trade plainly, fine ones gain a sky-blue trim and elite ones gold.
"""

from drawing import Picture
from drawing.palette import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, NAVY, ORANGE, PINK, PURPLE,
                             RED, SLATE, TEAL, WHITE, WOOD, YELLOW)
from people.figure import body, body_icon, head_icon
from people.figure import _parts as parts_of
from people.poses import act
from people.street_clips import ON_HIPS, TALKING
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


REST = (-0.4, 0.62)
OFFER = (-0.72, 0.96)
WAVE = [(0.56, 1.5), (0.74, 1.36)]


def _clips(rig, prop, suffix="", lively=False):
    """At the stand: walking on and off, then serving or idle, each with a way in and out. An elite
    keeper has two takes of the last six, "1" and "2"; the second is the livelier."""
    held = dict(left_holds=prop) if prop else {}
    act(rig, f"yr_rc{suffix}", 0.4, once=True, back_name=None, face="happy", lean=[0, 10, 4],
        left=[REST, OFFER, (-0.6, 0.9)], **held)
    act(rig, f"yr_xh{suffix}", 1.4 if lively else 1.8, back_name=None, face=TALKING,
        left=[(-0.6, 0.9), (-0.72, 1.0)] * (2 if lively else 1), nod=[-3, 6], lean=[4, 8],
        right=[(0.3, 0.7), (0.5, 1.1)] if lively else (0.3, 0.7),
        effect=("coins", -0.95, 1.2), **held)
    act(rig, f"yr_tc{suffix}", 0.4, once=True, back_name=None, face="content", lean=[4, 0],
        left=[(-0.6, 0.9), REST], **held)
    act(rig, f"mr_rc{suffix}", 0.4, once=True, back_name=None, face="smile", **ON_HIPS)
    act(rig, f"mr_xh{suffix}", 2.4, back_name=None,
        face=["smile", "blink", "calm", "smile"] if not lively else ["grin", "happy"],
        nod=[-5, 5], shift=[-0.04, 0.04], **ON_HIPS,
        **({"bob": [0, 0.05] * 2} if lively else {}))
    act(rig, f"mr_tc{suffix}", 0.4, once=True, back_name=None, face="smile", left=[(-0.34, 0.72),
                                                                                    REST])


def add_clips(rig, look, elite):
    """What the figure plays on its stand; the cards use "ui_rc" and "ui_idle"."""
    pop = {"root.scale": [0.05, 1.12, 1]}
    act(rig, "rc", 0.7, once=True, back_name=None, face=["wow", "happy", "happy"],
        right=[REST, *WAVE], tracks=pop)
    act(rig, "ui_rc", 0.7, once=True, back_name=None, face=["wow", "happy", "happy"],
        right=[REST, *WAVE], tracks=pop)
    act(rig, "tc", 0.5, once=True, back_name=None, face=["smile", "blink"], right=[REST, *WAVE],
        tracks={"root.scale": [1, 1.1, 0.05]})
    act(rig, "ui_idle", 2.4, back_name=None, face=["smile", "blink", "smile"], nod=[-4, 4],
        left=(-0.5, 0.86), left_holds=look.prop)
    act(rig, "huxi", 2, back_name=None, face="smile", nod=[-2, 2])
    for suffix, lively in (("1", False), ("2", True)) if elite else (("", False),):
        _clips(rig, look.prop, suffix, lively)


def figure(keeper):
    """The keeper's rig, on the shared body, with its stage as its skin."""
    rig = Rig(f"{FOLDER}/{keeper.skeleton}", body())
    look = look_of(keeper)
    rig.skin(str(STAGES[keeper.stage]), parts_of(look))
    add_clips(rig, look, keeper.stage == "Best")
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
