"""Puts people together: the shared body, a rig of looks on it, and portraits."""

from functools import cache

from compiler.errors import ContentError
from drawing import Picture, ellipse
from drawing.palette import BLUE, INK, RED, WHITE
from people import (board_clips, clothes, heads, home_clips, poses, props, street_clips,
                    town_clips)
from people.look import WOMAN
from rigs import Rig, still
from rigs.rig import DEFAULT_SKIN

FOLDER = "Rigs/People"


@cache
def body():
    """The bones, the clips and the pictures that everybody shares."""
    rig = Rig(f"{FOLDER}/Body", only_base=True)
    poses.add_bones(rig)
    for clips in (street_clips, home_clips, town_clips, board_clips):
        clips.add(rig)
    held = props.held()
    rig.skin(DEFAULT_SKIN, {
        "shadow": ellipse(0, -2, 42, 14, INK, stroke=None, opacity=0.18), "face": heads.faces(),
        "left_prop": held, "right_prop": held, "cover": props.covers(), "behind": props.backdrops(),
        "effect": props.signs()})
    return rig


def _parts(look):
    for name in look.extras:
        if name not in {**heads.HATS, **heads.ON_THE_FACE, **clothes.ON_THE_BODY}:
            raise ContentError(f"nobody can wear '{name}'")
    bare = look._replace(wears="moustache" if "moustache" in look.extras else "")
    bather = bare._replace(top="swimsuit", color=RED if look.gender == WOMAN else BLUE,
                           accent=WHITE,
                           legs=None, shoes=look.skin)
    parts = {
        "head": {"main": heads.front(look), "back": heads.back(look),
                 "bare": heads.front(bare), "bare_back": heads.back(bare)},
        "hair": heads.hanging_hair(look) or {},
        "torso": {"main": clothes.torso(look, False), "back": clothes.torso(look, True),
                  "bathing": clothes.torso(bather, False)},
        "cover": {"quilt": clothes.quilt(look)},
    }
    limbs = {"sleeve": {"main": clothes.sleeve(look), "bathing": clothes.bare_arm(look)},
             "hand": clothes.hand(look),
             "leg": {**clothes.legs(look), "bathing": clothes.legs(bather)["main"]}}
    return parts | {f"{side}_{limb}": limbs[limb] for side in poses.SIDES for limb in limbs}


def person(name, looks):
    """The rig "Rigs/People/<name>", from {skin: look} or a list of looks for skins "1" to "n".

    The first look is also the one that shows before a skin is set.
    """
    rig = Rig(f"{FOLDER}/{name}", body())
    skins = looks if isinstance(looks, dict) else dict(enumerate(looks, 1))
    for skin, look in skins.items():
        rig.skin(skin, _parts(look))
    return rig


def portrait(look, face="smile"):
    """The whole figure as a drawing, with its prop in hand and its feet at the origin."""
    rig = person("Portrait", [look])
    holding = dict(left=(-0.52, 0.86), left_holds=look.prop) if look.prop else {}
    poses.act(rig, "pose", 1, back_name=None, face=face, **holding)
    return still(rig, "pose", skin=1)


def body_icon(look):
    return Picture(portrait(look).scale(1.16).move(130, 322), size=(260, 340), line=3)


def head_icon(look):
    """Head and shoulders."""
    bust = portrait(look._replace(prop=None)).scale(0.9).move(90, 251)
    return Picture(bust, size=(180, 180))
