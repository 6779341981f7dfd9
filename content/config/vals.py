"""What makes this build what it is. The game reads it as Vals."""

import json

from district2.tenants.looks import LOOKS as NEON_LOOKS
from district3.tenants.looks import LOOKS as BAY_LOOKS
from district4.tenants.looks import LOOKS as VALLEY_LOOKS
from people.careers import LOOKS


def build(out):
    out.file("Prefabs/Common/Vals.json", json.dumps({
        "AppVersion": "1.0.0",
        # A publisher fills these in. With no address, the update notices have no button.
        "UpdatePages": dict.fromkeys(("Web", "TapTap", "TC", "Japanese", "Korean", "English"), ""),
        "DebugMod": False,
        "DebugMod_IsShow": True,
        "OfflineMod": False,
        "Version": "CHS",
        "CurAndroidChannelType": "dez",
        "RenterAnimData": {career: f"Rigs/People/{career}"
                           for career in {**LOOKS, **NEON_LOOKS, **BAY_LOOKS, **VALLEY_LOOKS}},
    }))
