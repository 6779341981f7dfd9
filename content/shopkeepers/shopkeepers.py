"""The shopkeepers' rows: the shopkeepers themselves, their lines, the coin shop and the draw."""

from shopkeepers.cast import BUFFS, KEEPERS, SKELETONS, UPGRADE
from shopkeepers.lines import numbered

LINES_EACH = 3  # lines a shopkeeper has at each moment

# What a figure's clips sound like, from Manager/ (content/sounds/events.py): every keeper is heard
# arriving and going, greeting a guest, at work while its buff runs, and glad when a guest is done.
SOUNDS = {"rcSound": "appear", "tcSound": "leave",
          **{f"yr_{clip}{take}Sound": sound for clip, sound in
             (("rc", "greet"), ("xh", "work"), ("tc", "cheer")) for take in (1, 2)}}

# The coin shop, cell by cell: (a shopkeeper's card or tenant experience, amount, price).
SHOP = [
    ("card", 102, 1, 20),
    ("card", 106, 1, 20),
    ("exp", None, 200, 15),
    ("card", 107, 1, 60),
    ("card", 116, 1, 60),
    ("exp", None, 1200, 80),
    ("card", 113, 1, 200),
    ("card", 117, 1, 200),
]


def _pick(lines, index):
    """A few of a moment's lines, different from one shopkeeper to the next."""
    count = len(lines)
    return [lines[(index * LINES_EACH + k) % count] for k in range(min(LINES_EACH, count))]


def leader_rows():
    by_moment = {}
    for line_id, moment, _, _ in numbered():
        by_moment.setdefault(moment, []).append(line_id)
    for index, keeper in enumerate(KEEPERS):
        levels = UPGRADE[keeper.stage]
        yield {
            "id": keeper.id,
            "Stage": keeper.stage,
            "Classify": keeper.trade,
            "UpgradeExpArray": levels,
            "Name": f"Leader_{keeper.id}_Name",
            "Des": f"Leader_{keeper.id}_Des",
            "SpineIndex": SKELETONS.index(keeper.skeleton),
            "HeadIconName": f"Leader{keeper.id}",
            "BodyIconName": f"Leader{keeper.id}",
            "BuffType": keeper.buff,
            "BuffValue": BUFFS[keeper.stage, keeper.buff],
            **{moment: _pick(ids, index) for moment, ids in by_moment.items()},
            **SOUNDS,
        }


def shop_rows():
    for number, (kind, leader, amount, price) in enumerate(SHOP, 1):
        yield {"id": number, "ItemType": 0 if kind == "card" else 1, "LeaderId": leader or 0,
               "ItemNum": amount, "NeedNum": price}


def build(out):
    out.rows("Leader", list(leader_rows()))
    out.rows("LeaderComment", [{"id": line_id, "Comment": f"LeaderComment_{line_id}"}
                               for line_id, _, _, _ in numbered()])
    out.rows("LeaderShop", list(shop_rows()))
    # The tutorial's first draw gives the noodle house its chef.
    out.rows("Global", [{"id": 1, "LeaderFirstGetPool": [101]}])
    for keeper in KEEPERS:
        out.text(f"Leader_{keeper.id}_Name", *keeper.name)
        out.text(f"Leader_{keeper.id}_Des", *keeper.description)
    for line_id, _, chinese, english in numbered():
        out.text(f"LeaderComment_{line_id}", chinese, english)
