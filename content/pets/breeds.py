"""The twelve breeds: their rigs, templates, head icons and Pet rows, and the pets' names."""

from drawing import circle, group
from drawing.palette import CREAM, INK, WHITE
from markup import Element
from pets.figures import CAT, DOG, Coat, base_rig, breed_rig
from rigs import still

# They sleep through the night and nap after lunch. They play alone in two short spells of the
# day, each too short for a second play (an angry end bars plays for 10 s, about 28 minutes with
# its walk), so at least two of the day's four plays are left for the evening, when each breed
# plays with its tenant while every career that brings it is home and has had half an hour to get
# in: a second try if the first found the tenant still out. The corgi's and the poodle's tenants come home late, so those two stay up for them.
SLEEP = "2230 700|1300 1400"
LATE_SLEEP = {"KeJi": "2300 700|1300 1400", "TaiDi": "2300 700|1300 1400"}
ALONE = "900 920|1530 1550"
TOGETHER = {"JuMao": "1900 2000", "CaiQuan": "1840 2030", "YingDuan": "1830 2000",
            "KeJi": "2230 2300", "BuOu": "2000 2130", "BaoMao": "1900 2000", "FaDou": "1930 2000",
            "MianYinMao": "1630 1700", "GuiBin": "1940 2000", "TaiDi": "2230 2300",
            "MaErJiSi": "1930 2100", "BoSiMao": "2000 2030"}


class Breed:
    def __init__(self, name, kind, chinese, english, coats, traits, together, scale, goes_out):
        self.name, self.kind, self.chinese, self.english = name, kind, chinese, english
        self.coats, self.traits, self.together = coats, traits, together
        self.scale, self.goes_out = scale, goes_out


BREEDS = [
    Breed("YingDuan", CAT, "英短猫", "British Shorthair",
          [Coat("#9AA3AE", "#C9CFD6", eyes="#F2B134"), Coat("#D9C9B0", CREAM, eyes="#F2B134")],
          ["Quiet", "BigEater", "Shy"], ["Clingy"], "Small", False),
    Breed("JuMao", CAT, "橘猫", "Ginger Cat",
          [Coat("#F2A65A", WHITE, "#E08A3A"), Coat("#F7C07A", CREAM)],
          ["BigEater", "Lively", "Climber"], ["Clingy"], "Small", False),
    Breed("BaoMao", CAT, "豹猫", "Bengal Cat",
          [Coat("#D9A45B", "#F1DDB8", "#8A5A2B"), Coat("#B8B0A2", WHITE, "#5E5A55")],
          ["Agile", "Climber", "Curious"], ["Sportsman"], "Small", False),
    Breed("BuOu", CAT, "布偶猫", "Ragdoll",
          [Coat("#F4EDE2", WHITE, "#9C8775", "#6CA8E8"), Coat("#EDE6DC", WHITE, "#8C8C9C", "#6CA8E8")],
          ["Beauty", "Quiet", "LongHair"], ["Clingy"], "Small", False),
    Breed("BoSiMao", CAT, "波斯猫", "Persian",
          [Coat("#FFFFFF", CREAM, eyes="#6CA8E8"), Coat("#E8D8C0", CREAM, eyes="#F2B134")],
          ["LongHair", "SelfHigh", "Beauty"], ["SkinSensitive"], "Small", False),
    Breed("MianYinMao", CAT, "缅因猫", "Maine Coon",
          [Coat("#8C6A4F", "#E6D3BC", "#5E4634"), Coat("#A7A7A7", WHITE, "#6E6E6E")],
          ["Curious", "Climber", "BigEater"], ["Relatives"], "Middle", False),
    Breed("CaiQuan", DOG, "中华田园犬", "Village Dog",
          [Coat("#D9A066", CREAM), Coat("#F0E0C8", WHITE, "#C08850")],
          ["Sportsman", "BigEater", "Relatives"], ["Sportsman"], "Middle", True),
    Breed("TaiDi", DOG, "泰迪", "Toy Poodle",
          [Coat("#B5703F", "#D9A37A"), Coat("#4A3A33", "#7A665C")],
          ["Lively", "Clingy", "LongHair"], ["Clingy"], "Small", True),
    Breed("KeJi", DOG, "柯基", "Corgi",
          [Coat("#F08C3A", WHITE), Coat("#2E2A2A", WHITE, "#C97A3A")],
          ["Lively", "BigEater", "Sportsman"], ["Sportsman"], "Small", True),
    Breed("FaDou", DOG, "法斗", "French Bulldog",
          [Coat("#D8C3A5", "#EDE1CF"), Coat("#3A3A3A", "#8A8A8A")],
          ["Quiet", "AfraidHeat", "Bite"], ["Relatives"], "Small", True),
    Breed("MaErJiSi", DOG, "马尔济斯", "Maltese",
          [Coat("#FFFFFF", CREAM), Coat("#F6EEDC", WHITE)],
          ["Beauty", "LongHair", "Shy"], ["Clingy"], "Small", True),
    Breed("GuiBin", DOG, "贵宾", "Standard Poodle",
          [Coat("#F3E7D3", WHITE), Coat("#6B5B53", "#9C8A80")],
          ["SelfHigh", "Agile", "Destroy"], ["Sportsman"], "Middle", True),
]

NAMES = [("豆豆", "Bean"), ("团子", "Dumpling"), ("可乐", "Cola"), ("布丁", "Pudding"),
         ("奶茶", "Bubble"), ("旺财", "Lucky"), ("年糕", "Mochi"), ("芝麻", "Sesame"),
         ("小七", "Seven"), ("球球", "Pompom"), ("煤球", "Coal"), ("橘子", "Tangerine"),
         ("毛毛", "Fluff"), ("咖啡", "Coffee"), ("米粒", "Rice"), ("饼干", "Biscuit"),
         ("雪球", "Snowball"), ("花卷", "Twist"), ("栗子", "Chestnut"), ("元宝", "Nugget")]


# How large a breed is drawn in a room, by its size: a small pet comes up to its tenant's knee,
# read at a glance at the camera's usual distance.
DRAWN_SIZE = {"Small": 1.8, "Middle": 2.1}


def pet_id(breed):
    return 1 + BREEDS.index(breed)


def template_path(breed):
    return f"Prefabs/Pets/{breed.name}"


def icon_name(breed, skin):
    return f"{breed.name}_{skin}"


def _icon(rig, skin):
    """The head and shoulders, on a soft round."""
    figure = still(rig, "hx", skin=skin)
    return group(circle(0, -40, 56, CREAM, stroke=INK, width=3), figure.move(20, 0).scale(1.2))


def pet_rows():
    return [{"id": pet_id(breed), "CanGoOut": int(breed.goes_out), "LifeCount": 4,
             "PetType": breed.name, "PetTypeName": [breed.chinese, breed.english],
             "SleepTime": LATE_SLEEP.get(breed.name, SLEEP), "InteractiveTime": ALONE, "InteractiveWithRenterTime": TOGETHER[breed.name],
             "PetAttribute": breed.traits + [t for t in breed.together if t not in breed.traits],
             "PetNeedRenterAttribute": breed.together, "PetScale": breed.scale,
             "HeadIconSprite": [icon_name(breed, n) for n in range(1, len(breed.coats) + 1)],
             "PetSkins": [str(n) for n in range(1, len(breed.coats) + 1)],
             "PrefabName": template_path(breed)} for breed in BREEDS]


def build(out):
    bases = {kind: base_rig(kind) for kind in (CAT, DOG)}
    for rig in bases.values():
        rig.write(out)
    for breed in BREEDS:
        rig = breed_rig(bases[breed.kind], breed.name, breed.coats)
        rig.write(out)
        for skin in range(1, len(breed.coats) + 1):
            out.picture(f"Common/PetIcon/{icon_name(breed, skin)}", _icon(rig, str(skin)))
        out.template(template_path(breed), Element(
            "PetStateData", with_="SkeletonAnimation", rig=f"Rigs/Pets/{breed.name}",
            animation="hx", layer="Floor0", order=3, speed=1.6, scale=DRAWN_SIZE[breed.scale]))
    out.rows("Pet", pet_rows())
    out.rows("PetName", [{"id": n, "Name": list(name)} for n, name in enumerate(NAMES, 1)])
