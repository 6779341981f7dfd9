"""What makes this build what it is. The game reads it as Vals."""

import json

from people.careers import LOOKS


def build(out):
    out.file("Prefabs/Common/Vals.json", json.dumps({
        "AppVersion": "1.0.0",
        "DebugMod": False,
        "DebugMod_IsShow": True,
        "OfflineMod": False,
        "Version": "CHS",
        "CurAndroidChannelType": "dez",
        "RenterAnimData": {career: f"Rigs/People/{career}" for career in LOOKS},
    }))
