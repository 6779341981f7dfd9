"""The power plant of Neon Heights: nine machine models, three to a slot, each with three parts of
four to six levels; their looks, icons, rows and texts."""

from art import power_machines
from markup import Element

SCENE = 2
# Three models to a slot: a slot's machine upgrades along its row.
MODELS = [
    # id, Chinese name, English name, body colour, trim colour
    (1001, "旧柴油机", "Old Diesel Set", "#C8784A", "#F2B231"),
    (1002, "柴油发电机", "Diesel Generator", "#4F86C6", "#F2B231"),
    (1003, "燃气轮机", "Gas Turbine", "#3F6F9C", "#6FE0F0"),
    (1004, "小型风机", "Small Wind Rig", "#7FA37A", "#FFFFFF"),
    (1005, "风力发电机", "Wind Generator", "#5D9468", "#C8F7A8"),
    (1006, "海上风机", "Offshore Turbine", "#3E7E5A", "#8FF0C0"),
    (1007, "太阳能板", "Solar Array", "#8E6FB0", "#FFD84A"),
    (1008, "光伏电站", "Photovoltaic Station", "#7451A0", "#FF9EE8"),
    (1009, "霓虹聚变核心", "Neon Fusion Core", "#5B2E8F", "#FF4FD8"),
]


def levels(machine):
    """A slot's first model is kept longest, so its parts go further."""
    return 6 if _tier(machine) == 0 else 4


# What each part improves, its names and how it grows.
KINDS = [
    # kind, icon, Chinese, English, (output, fee, life) at level 1 and per level
    (1, "Coil", "发电线圈", "Generator Coil"),
    (2, "Valve", "节能阀门", "Saver Valve"),
    (3, "Bearing", "耐磨轴承", "Hard Bearing"),
]
# A slot's first model's life, in wear periods: the three machines are built to last differently, so
# that they wear out one after another rather than all at once.
FIRST_LIFE = [8, 11, 14]
UPGRADE_PRICE = [0, 2400, 26000, 120000]  # coins to reach the next tier's model
TIER_OUTPUT_HALVES = [2, 5, 9]  # a tier's first output, in halves of its slot's first model's


def part_id(machine, kind, level):
    return machine * 1000 + kind * 100 + level


def _tier(machine):
    return (machine - 1001) % 3


def _slot(machine):
    return (machine - 1001) // 3


def _part_values(machine, kind, level):
    tier, slot = _tier(machine), _slot(machine)
    # Slot 1's first machine gives least, so the district starts short of nothing but spare power.
    # Each model starts above the top of the one it replaces, so that an upgrade never gives less.
    base_output = [60, 90, 70][slot] * TIER_OUTPUT_HALVES[tier] // 2
    if kind == 1:
        return base_output + (level - 1) * 15 * (1 + tier), 0, 0
    if kind == 2:
        return 0, max(1, 8 + 6 * tier - 2 * (level - 1)), 0
    return 0, 0, FIRST_LIFE[slot] + 4 * tier + (level - 1) * (2 + tier)


def _part_price(machine, level):
    return 0 if level == 1 else int(300 * (level - 1) * (1 + 3 * _tier(machine)) ** 1.6)


def part_rows():
    for machine, *_ in MODELS:
        for kind, icon, name_zh, name_en in KINDS:
            for level in range(1, levels(machine) + 1):
                output, fee, life = _part_values(machine, kind, level)
                yield {
                    "id": part_id(machine, kind, level),
                    "Name": f"PowerPart_{kind}_Name",
                    "UpgradeType": kind,
                    "Level": level,
                    "NextLevel": part_id(machine, kind, level + 1) if level < levels(machine) else 0,
                    "FurnitureIcon": f"{icon}{_tier(machine) + 1}",
                    "ImageIcon": f"{icon}{_tier(machine) + 1}",
                    "Describe": f"PowerPart_{kind}_About",
                    "NeedCoin": _part_price(machine, level),
                    "ElectricCount": output,
                    "RepairPrice": fee,
                    "LifeCount": life,
                }


def model_rows():
    for machine, *_ in MODELS:
        tier = _tier(machine)
        yield {
            "id": machine,
            "Name": f"PowerMachine_{machine}_Name",
            "NextLevel": machine + 1 if tier < 2 else 0,
            "FurnitureList": [part_id(machine, kind, 1) for kind, *_ in KINDS],
            "NeedMoney": UPGRADE_PRICE[tier] if tier else 0,
            "PrefabPath": f"Prefabs/PowerSystem/PowerMachine{machine}",
        }


# Drawings


def _machine_picture(machine, body, trim, look):
    """A machine's look: Body, Broken, Low or Lit."""
    slot, tier = _slot(machine), _tier(machine)
    if look == "Broken":
        return power_machines.broken(slot, tier)
    if look == "Low":
        return power_machines.low(slot, tier)
    if look == "Lit":
        return power_machines.lit(trim)
    return power_machines.body(slot, tier, body, trim)


def _icon_svg(kind, tier):
    colour = ["#58AF0F", "#3F8FD2", "#A51C9C"][tier]
    shape = {
        1: '<path d="M70 20 L40 70 H62 L50 108 L88 52 H66 Z" fill="#FFD84A" stroke="#3A3447" '
           'stroke-width="5" stroke-linejoin="round"/>',
        2: '<circle cx="64" cy="64" r="30" fill="none" stroke="#fff" stroke-width="12"/>'
           '<rect x="58" y="18" width="12" height="30" rx="4" fill="#fff"/>',
        3: '<circle cx="64" cy="64" r="34" fill="#fff"/><circle cx="64" cy="64" r="14" '
           f'fill="{colour}"/>',
    }[kind]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            f'<rect x="6" y="6" width="116" height="116" rx="26" fill="{colour}"/>{shape}</svg>')


def _machine_template(machine):
    sprite = f"Scene{SCENE}/PowerSystem/Machine{machine}"
    look = dict(layer="Floor0", order="3")
    return Element(
        "PowerMachine",
        Element("SpriteRenderer", name="Body", sprite=f"{sprite}Body", **look),
        Element("SpriteRenderer", name="MaskLight", sprite=f"{sprite}Lit",
                layer="Floor0", order="4"),
        Element("SpriteRenderer", name="LessPowerObj", sprite=f"{sprite}Low",
                layer="Floor0", order="5", active=False),
        Element("SpriteRenderer", name="BrokenObj", sprite=f"{sprite}Broken",
                layer="Floor0", order="5", active=False),
        Element("Object", name="CameraTarget", position="0 1.8"),
        with_="BoxCollider", size="3.6 3.6", offset="0 1.8",
        CameraFollowTargetTrans="CameraTarget", BrokenObj="BrokenObj",
        LessPowerObj="LessPowerObj", MaskLight="MaskLight")


TEXTS = {
    "PowerPart_1_Name": ("发电线圈", "Generator Coil"),
    "PowerPart_1_About": ("线圈越好，发的电越多。", "A better coil makes more power."),
    "PowerPart_2_Name": ("节能阀门", "Saver Valve"),
    "PowerPart_2_About": ("让每次检修都便宜一些。", "Makes every repair a little cheaper."),
    "PowerPart_3_Name": ("耐磨轴承", "Hard Bearing"),
    "PowerPart_3_About": ("机器能撑得更久才需要检修。", "The machine runs longer between repairs."),
    "PowerMachineUI_Kind1": ("发电线圈", "generator coil"),
    "PowerMachineUI_Kind2": ("节能阀门", "saver valve"),
    "PowerMachineUI_Kind3": ("耐磨轴承", "hard bearing"),
    "PowerSystemFurniture_ElectricNumber": ("发电量：", "Output: "),
    "PowerSystemFurniture_MaintainFee": ("检修费/间：", "Repair per room: "),
    "PowerSystemFurniture_Durable": ("耐久：", "Life: "),
    "PowerMachineUI_ElectricNumber": ("发电量 {0}", "Output {0}"),
    "PowerMachineUI_ElectricNumber2": ("发电量 {0}（+{1}）", "Output {0} (+{1})"),
    "PowerMachineUI_MaintainFee": ("检修费 {0}/间", "Repair {0} a room"),
    "PowerMachineUI_MaintainFee2": ("检修费 {0}/间（-{1}）", "Repair {0} a room (-{1})"),
    "PowerMachineUI_Durable": ("耐久 {0}", "Life {0}"),
    "PowerMachineUI_Durable2": ("耐久 {0}（+{1}）", "Life {0} (+{1})"),
    "PowerMachineUI_Durable3": ("耐久 {0}（已是最佳）", "Life {0} (as good as it gets)"),
    "PowerMachineUI_RoomCount": ("你有{0}间房", "You own {0} rooms"),
    "PowerMachineUI_Life": ("耐久", "Life"),
    "PowerMachineUI_Completion": ("零件升级", "Parts upgraded"),
    "PowerMachineUI_Output": ("发电量", "Output"),
    "PowerMachineUI_Repair": ("检修", "Repair"),
    "PowerMachineUI_ReplaceNew": ("换新", "Replace"),
    "PowerMachineUI_BrokenNote": ("机器坏了，换台新的吧！", "It has broken down. Get a new one!"),
    "PowerMachineUI_UpgradeMachine": ("升级机器", "Upgrade machine"),
    "PowerMachineUI_UpgradeTitle": ("升级机器", "Upgrade machine"),
    "PowerMachineUI_Upgrade": ("升级", "Upgrade"),
    "NormalNoticeUI_Content4": ("这台机器状态很好，不用检修。", "This machine is running fine: no repair needed."),
    "PowerSystem_Animation1": ("电力不足", "Power low"),
    "PowerSystem_Animation2": ("停电了！", "Power cut!"),
}


def build(out):
    out.rows("PowerSystem", model_rows())
    out.rows("PowerSystemFurniture", part_rows())
    for machine, name_zh, name_en, body, trim in MODELS:
        out.text(f"PowerMachine_{machine}_Name", name_zh, name_en)
        for look in ("Body", "Broken", "Low", "Lit"):
            out.picture(f"Scene{SCENE}/PowerSystem/Machine{machine}{look}",
                        _machine_picture(machine, body, trim, look))
        out.template(f"Prefabs/PowerSystem/PowerMachine{machine}", _machine_template(machine))
    for kind, icon, *_ in KINDS:
        for tier in range(3):
            out.picture(f"Scene{SCENE}/PowerSystemIcon/{icon}{tier + 1}", _icon_svg(kind, tier))
    for key, (chinese, english) in TEXTS.items():
        out.text(key, chinese, english)
