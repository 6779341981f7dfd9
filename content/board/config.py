"""The board's configuration beside its maps: the local map that a developer's build plays, the
icon of each reward kind, the card of each event kind, and the mini-games' cards, the quiz's
backdrop on each map and the landmarks that the camera asks for."""

import json

CONFIG = "Configs/ChessConfig.json"

# The board's reward kinds (coin, gem, flower, leader coin, leader token, dice, move, festival coin).
REWARD_ICONS = ["UI/Icons/Coins", "UI/Icons/Diamond", "UI/Icons/Experience", "UI/Icons/LeaderCoin",
                "UI/Icons/LeaderToken", "UI/Icons/Dice", "UI/Icons/Speed", "UI/Icons/FestivalCoin"]

SOUNDS = {"rewardSoundWorst": "Monopoly/Monopoly_reward_worst",
          "rewardSoundMiddle": "Monopoly/Monopoly_reward_middle",
          "rewardSoundBest": "Monopoly/Monopoly_reward_best"}

# The event kinds: shopping, going out, the boss's gift.
EVENTS = ["Shopping", "GoOut", "BossGift"]

# The mini-game kinds: the quiz and the camera.
MINI_GAMES = ["Talking", "Camera"]

# The first district's square: its fountain, its clock tower and its bandstand.
LANDMARKS = [101, 102, 104]


def config():
    return {
        "mapPath": "ChessMaps/chessData.json",
        "rewardIconTypePairs": [{"type": i, "sprite": s} for i, s in enumerate(REWARD_ICONS)],
        "eventCards": [{"type": i, "title": f"ChessEvent_{name}", "description": f"ChessEvent_{name}Des",
                        "icon": f"Chess/Events/{name}", "resultTextBad": f"ChessEvent_{name}Bad",
                        "resultTextGood": f"ChessEvent_{name}Good", **SOUNDS}
                       for i, name in enumerate(EVENTS)],
        "miniGameCards": [{"type": i, "icon": f"Chess/MiniGames/{name}",
                           "titleKey": f"ChessMiniGame_{name}",
                           "preTitleKey": f"ChessMiniGame_{name}Pre"}
                          for i, name in enumerate(MINI_GAMES)],
        "talkingBGs": [{"sceneID": 1, "sprite": "Chess/MiniGames/TalkPark"},
                       {"sceneID": 2, "sprite": "Chess/MiniGames/TalkPlaza"}],
        "cameraLandMarks": [{"sceneID": 1, "ID": mark, "languageKey": f"LandMark_Name_{mark}"}
                            for mark in LANDMARKS],
        "cameraScenes": [1],
    }


def build(out):
    out.file(CONFIG, json.dumps(config(), ensure_ascii=False, indent=1))
