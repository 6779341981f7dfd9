"""Words that a player's own names may not hold.

A word is found anywhere in a name, even across spaces, so none here is part of an innocent one.
"""

import json

CHINESE = ["傻逼", "混蛋", "王八蛋", "他妈的", "去死", "贱人", "色情", "赌博", "毒品", "诈骗"]
ENGLISH = ["fuck", "bitch", "asshole", "bastard", "bullshit"]


def build(out):
    words = CHINESE + [case(word) for word in ENGLISH for case in (str.lower, str.title, str.upper)]
    groups = [{"length": length, "words": [word for word in words if len(word) == length]}
              for length in sorted({len(word) for word in words})]
    out.file("Lang_Sensitive.json", json.dumps({"wordGroup": groups}, ensure_ascii=False))
