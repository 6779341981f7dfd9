"""How shopkeepers look on cards and at shops: "ScriptableObject/LeaderConfig".

Stages run ordinary, fine, elite: leaf green, sky blue and gold, so that rarity reads at a glance on
the game's cream panels. The pictures named here are drawn with the cards."""

import json

from drawing.palette import BLUE, CREAM, GO, GOLD, INK, INSET, NAVY, ORANGE, PANEL, QUIET, WHITE
from shopkeepers.cast import SKELETONS

STAGES = ["Normal", "Better", "Best"]
DEEP_GREEN = "#4E8F2E"
DEEP_GOLD = "#B5791F"


def config():
    return {
        "BgSprites": [f"UI/Leader/CardBack_{stage}" for stage in STAGES],
        "BgSmallSprites": [f"UI/Leader/ChipBack_{stage}" for stage in STAGES],
        "BaseSprites": [f"UI/Leader/CellBase_{stage}" for stage in STAGES],
        "BaseSpritesForLottery": [f"UI/Leader/DrawBase_{stage}" for stage in STAGES],
        "ClassifyColors": [GO, BLUE, GOLD],
        "ClassifyNameColors": [WHITE, WHITE, CREAM],
        "ClassifyNameOutlineColors": [DEEP_GREEN, NAVY, DEEP_GOLD],
        "ClassifyLevelColors": [DEEP_GREEN, NAVY, DEEP_GOLD],
        "StateTextColor": [QUIET, GO],
        "StateTextOutlineColor": [PANEL, WHITE],
        "StateTextColor2": [QUIET, GO, "#B9AE9C"],
        "StateBgColor": [PANEL, INSET],
        "StateNameColor": [INK, ORANGE],
        "StateLevelColor": ["#D9CDB8", "#F6E7C1"],
        "Skeletons": [f"Rigs/Leaders/{name}" for name in SKELETONS],
    }


def build(out):
    out.file("ScriptableObject/LeaderConfig.json", json.dumps(config()))
