"""The pet furniture: twenty pieces, each a small rig that idles ("xh") and shakes when played
with ("dong"), with its icon, its template with the places where pet and tenant stand, its row,
and one animation row for every breed at it."""

from drawing import Picture, circle, ellipse, group, line, path, polygon, rect, shade, star
from drawing.palette import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, LEAF, ORANGE, PALE_WOOD,
                             PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW)
from markup import Element
from pets.breeds import BREEDS
from rigs import Rig

DISTRICT = 3  # The pet district, whose folder holds the pieces' templates.
SLOT_TEMPLATE = "Prefabs/Pets/PetFurnitureSlot"


def _cushion(color, rim):
    """A round bed: a plump rim about a soft cushion, a paw on its front."""
    paw = group(ellipse(0, 0, 6, 5, WHITE, stroke=None),
                *[circle(x, y, 2.4, WHITE, stroke=None) for x, y in ((-6, -6), (-2, -9), (2, -9), (6, -6))])
    return group(ellipse(0, -8, 50, 8, shade(INK, 0.6), stroke=None, opacity=0.25),
                 ellipse(0, -22, 50, 22, shade(rim, 0.85)), ellipse(0, -26, 38, 14, color),
                 ellipse(-6, -30, 18, 6, shade(color, 1.35), stroke=None),
                 path("M-50 -22 Q-50 -2 0 -2 Q50 -2 50 -22 Q44 -12 0 -12 Q-44 -12 -50 -22 Z", rim),
                 paw.move(0, -6))


def pet_bed(color, rim):
    """The bed at each of a room's pet places, wide enough for a dog to curl up in: a basket with a
    raised back, told at a glance from the round cat bed sold in the shop."""
    back = path("M-52 -22 Q-54 -58 0 -60 Q54 -58 52 -22 Z", shade(rim, 0.9))
    weave = [line([(x, -50 + abs(x) * 0.3), (x, -30)], shade(rim, 0.7), 1.2) for x in range(-36, 40, 12)]
    return group(back, *weave, _cushion(color, rim)).scale(1.9, 1.45)


def _post(color, top):
    return group(ellipse(0, -4, 30, 10, shade(color, 0.8)), rect(-8, -96, 16, 92, PALE_WOOD),
                 *[line([(-8, -20 - 14 * i), (8, -26 - 14 * i)], DARK_WOOD, 1.4) for i in range(5)],
                 ellipse(0, -98, 26, 10, top))


def _tower(color):
    return group(rect(-34, -18, 68, 18, color, r=4), rect(-6, -110, 12, 92, PALE_WOOD),
                 ellipse(-16, -70, 24, 8, color), ellipse(14, -110, 26, 9, color))


def _bowl(color, food):
    return group(ellipse(0, -12, 30, 10, food), path("M-30 -12 L30 -12 L22 0 L-22 0 Z", color))


def _box(color):
    return group(polygon([(-34, 0), (34, 0), (34, -40), (-34, -40)], color, r=3),
                 polygon([(-34, -40), (-44, -58), (24, -58), (34, -40)], shade(color, 1.15), r=3),
                 ellipse(-6, -20, 14, 12, shade(color, 0.65), stroke=None))


def _house(color, roof):
    return group(rect(-34, -52, 68, 52, color, r=4), polygon([(-42, -50), (0, -86), (42, -50)], roof, r=4),
                 path("M-12 0 L-12 -24 Q0 -36 12 -24 L12 0 Z", shade(color, 0.6)))


def _ball(color):
    return group(ellipse(0, -2, 18, 5, shade(WHITE, 0.8), stroke=None), circle(0, -18, 16, color),
                 path("M-16 -18 Q0 -8 16 -18", None, stroke=INK, width=1.5))


def _wheel(color):
    return group(rect(-30, -8, 60, 8, STEEL, r=2), circle(0, -46, 40, color),
                 circle(0, -46, 30, shade(color, 1.4)), line([(0, -86), (0, -6)], INK, 2))


def _swing(color):
    return group(line([(-30, 0), (-22, -90), (22, -90), (30, 0)], DARK_WOOD, 4),
                 line([(-10, -88), (-10, -30)], INK, 1.5), line([(10, -88), (10, -30)], INK, 1.5),
                 rect(-16, -32, 32, 8, color, r=3))


def _toy(color, detail):
    return group(ellipse(0, -2, 20, 5, shade(WHITE, 0.8), stroke=None), detail(color))


def _mouse(color):
    return group(ellipse(0, -10, 16, 10, color), circle(-14, -14, 5, PINK),
                 path("M16 -8 Q28 -2 30 -12", None, stroke=INK, width=1.5))


def _fish(color):
    return group(ellipse(0, -12, 20, 10, color), polygon([(18, -12), (30, -22), (30, -2)], color),
                 circle(-10, -14, 2, INK))


def _bone(color):
    return group(rect(-18, -16, 36, 8, color, r=4), *[circle(x, y, 6, color) for x in (-20, 20)
                                                       for y in (-18, -8)])


def _sofa(color):
    return group(rect(-44, -30, 88, 30, color, r=8), rect(-44, -52, 88, 26, shade(color, 0.85), r=8),
                 rect(-50, -40, 14, 40, shade(color, 0.9), r=6), rect(36, -40, 14, 40, shade(color, 0.9), r=6))


def _burger(color):
    return group(ellipse(0, -8, 40, 10, "#E8A85A"), rect(-40, -22, 80, 10, LEAF, r=4),
                 rect(-40, -30, 80, 8, color, r=3), path("M-40 -30 Q0 -74 40 -30 Z", "#F2B866"),
                 *[ellipse(x, -44, 3, 2, CREAM, stroke=None) for x in (-14, 0, 14)])


def _moles(color):
    return group(rect(-40, -30, 80, 30, color, r=6), *[ellipse(x, -30, 10, 4, INK) for x in (-22, 0, 22)],
                 circle(0, -38, 8, "#B08060"))


def _hoop(color):
    return group(rect(-4, -100, 8, 100, STEEL), rect(-22, -118, 30, 22, WHITE),
                 ellipse(-18, -96, 14, 4, None, stroke=color, width=3), _ball(ORANGE).move(20, 0))


def _fan(color):
    return group(rect(-4, -70, 8, 70, STEEL), ellipse(0, -2, 20, 6, STEEL),
                 circle(0, -80, 26, None, stroke=color, width=3),
                 *[ellipse(0, -80, 6, 22, shade(color, 1.5), stroke=None).rotate(a, (0, -80))
                   for a in (0, 60, 120)])


def _brush(color):
    return group(rect(-30, -60, 10, 60, DARK_WOOD), rect(-36, -70, 70, 16, color, r=6),
                 *[line([(x, -54), (x, -48)], INK, 1.2) for x in range(-30, 32, 6)])


def _train(color):
    return group(rect(-40, -28, 50, 24, color, r=4), rect(10, -40, 30, 36, shade(color, 0.8), r=4),
                 *[circle(x, -4, 7, INK) for x in (-28, -4, 26)], rect(-34, -40, 8, 12, STEEL))


def _dresser(color):
    return group(rect(-30, -56, 60, 56, color, r=4), ellipse(0, -78, 22, 20, "#CFEFFF"),
                 rect(-24, -40, 48, 12, shade(color, 0.85), r=2), circle(0, -34, 2, GOLD))


def _pool(color):
    return group(ellipse(0, -10, 48, 16, WHITE), ellipse(0, -12, 40, 11, color, stroke=None))


def _mat(color):
    return group(ellipse(0, -6, 48, 14, color), *[circle(x, -6, 3, shade(color, 0.7), stroke=None)
                                                 for x in (-24, -8, 8, 24)])


def _stage(color):
    return group(rect(-40, -12, 80, 12, color, r=3), rect(-30, -90, 6, 78, STEEL), rect(24, -90, 6, 78, STEEL),
                 rect(-32, -96, 64, 10, shade(color, 0.8), r=3), star(0, -60, 12, YELLOW))


# kind, Chinese and English names and descriptions, drawing, traits, size, price, prosperity level
PIECES = [
    ("MaoWo", "软垫猫窝", "Soft Cat Bed", "圆圆软软，一窝就不想起来。", "Round and soft: in it, out of it never.",
     _cushion(PINK, "#E6A2A8"), ["Quiet", "Shy", "LongHair"], "Small", 600, 1),
    ("MaoLiang", "猫粮碗", "Food Bowl", "满满一碗，吃货的快乐。", "A full bowl, a big eater's joy.",
     _bowl(BLUE, "#C98A4B"), ["BigEater"], "Small", 400, 1),
    ("LaoShu", "玩具老鼠", "Toy Mouse", "追着跑，扑一扑。", "Chase it, pounce on it.",
     _toy(STEEL, _mouse), ["Lively", "Curious", "Agile"], "Small", 500, 1),
    ("MaoPaJia", "猫爬架", "Cat Tree", "爬得越高，看得越远。", "The higher the climb, the further the view.",
     _tower(TEAL), ["Climber", "Agile", "SelfHigh"], "Small", 1500, 2),
    ("ShaYu", "鲨鱼窝", "Shark Den", "钻进大鲨鱼的嘴里睡觉。", "A nap in a big soft shark's mouth.",
     _box(BLUE), ["Shy", "Curious", "Quiet"], "Small", 1200, 2),
    ("Box", "纸箱", "Cardboard Box", "一个纸箱，就是全世界。", "A box is the whole world.",
     _box(PALE_WOOD), ["Shy", "Curious"], "Middle", 300, 1),
    ("PaoBuJi", "宠物跑步机", "Pet Wheel", "跑起来，停不下来！", "Once it runs, it will not stop!",
     _wheel(ORANGE), ["Sportsman", "Lively", "Destroy"], "Small", 2200, 3),
    ("Bone", "磨牙骨头", "Chew Bone", "咬一咬，牙齿好。", "A good chew for good teeth.",
     _toy(CREAM, _bone), ["Bite", "Destroy", "BigEater"], "Middle", 500, 1),
    ("Sofa", "宠物沙发", "Pet Sofa", "和主人一起窝着。", "For curling up with its tenant.",
     _sofa(PURPLE), ["Clingy", "Relatives", "Quiet"], "Middle", 1800, 2),
    ("HanBaoWo", "汉堡窝", "Burger Bed", "夹在两片面包里的美梦。", "Sweet dreams in a bun.",
     _burger(RED), ["BigEater", "Quiet", "Clingy"], "Small", 1600, 3),
    ("DaDiShu", "打地鼠", "Whack-a-Mole", "冒出来，拍下去！", "Up it pops, down it goes!",
     _moles(GREEN), ["Agile", "Lively", "Sportsman"], "Middle", 2000, 3),
    ("LanQiu", "宠物篮球架", "Pet Hoop", "投篮高手就是我。", "Top scorer, that's me.",
     _hoop(RED), ["Sportsman", "SelfHigh", "Relatives"], "Middle", 2400, 4),
    ("FengShan", "小风扇", "Little Fan", "怕热的宝贝最爱。", "Loved by all who fear the heat.",
     _fan(TEAL), ["AfraidHeat", "Quiet"], "Small", 900, 2),
    ("QiuQian", "宠物秋千", "Pet Swing", "荡呀荡，好开心。", "Swing high, swing happy.",
     _swing(YELLOW), ["Lively", "Clingy", "Relatives"], "Small", 1400, 3),
    ("CatHairBrush", "蹭毛刷", "Rubbing Brush", "蹭一蹭，毛顺顺。", "A rub, and the coat lies smooth.",
     _brush(ORANGE), ["LongHair", "SkinSensitive", "Beauty"], "Small", 800, 2),
    ("XiaoHuoChe", "小火车", "Toy Train", "呜呜，出发啦！", "Toot toot, all aboard!",
     _train(RED), ["Curious", "Lively"], "Middle", 2600, 4),
    ("ShuZhuangTai", "宠物梳妆台", "Pet Dresser", "美美的，拍照去。", "Pretty, and ready for a photo.",
     _dresser(PINK), ["Beauty", "SelfHigh", "LongHair"], "Small", 2800, 4),
    ("YongChi", "宠物泳池", "Paddling Pool", "夏天就要玩水。", "Summer is for splashing.",
     _pool("#8FD8F2"), ["AfraidHeat", "Sportsman", "SkinSensitive"], "Middle", 3000, 5),
    ("MassageCushion", "按摩垫", "Massage Mat", "按一按，浑身舒服。", "A press here, comfort everywhere.",
     _mat(GREEN), ["SkinSensitive", "Quiet", "Relatives"], "Middle", 1700, 4),
    ("PaiZhaoQu", "拍照小台", "Photo Corner", "摆个姿势，咔嚓！", "Strike a pose: snap!",
     _stage(BLUE), ["Beauty", "SelfHigh", "Clingy"], "Middle", 3200, 5),
]

# The beds at a room's two pet places, the first and the second tenant's pet's.
BEDS = {"Bed0": ("#F7C9D2", "#D98A9A"), "Bed1": ("#F6E7C8", "#C08A55")}

# Where the pet waits and plays, and its tenant, in world units from the piece's foot: on its right,
# for both face left at play as the piece does (a mirrored slot mirrors all three).
PET_ENTRANCE, PET_PLAY = (1.35, -0.3), (1.0, -0.1)
TENANT_ENTRANCE, TENANT_PLAY = (1.3, -0.6), (1.1, -0.5)
USE_PLACES = (PET_ENTRANCE, PET_PLAY, TENANT_ENTRANCE, TENANT_PLAY)


PIECE_SCALE = 1.8  # The drawings are made small; this is their size in a room, beside its pets.


def prefab(kind):
    return f"PetFurniture_{kind}"


def rig_path(kind):
    return f"Rigs/PetFurniture/{kind}"


def piece_rig(kind, drawing):
    rig = Rig(rig_path(kind))
    rig.part("piece", drawing.scale(PIECE_SCALE))
    rig.clip("xh", 2.4, {"piece.scale-y": [1, 1.015, 1]})
    rig.clip("dong", 0.5, {"piece.rotate": [0, 4, -4, 0], "piece.scale-y": [1, 0.94, 1]})
    return rig


def _point(name, at):
    return Element("Object", name=name, position=f"{at[0]:g} {at[1]:g}")


def piece_template(kind):
    return Element(
        "PetFurnitureInfo", Element("Object", Element(
            "PetFurnitureAnimInfo", _point("PetEntrans", PET_ENTRANCE), _point("RenterEntrans", TENANT_ENTRANCE),
            _point("PetInteract", PET_PLAY), _point("RenterInteract", TENANT_PLAY), usePosId=1,
            name="Use1"), name="UsePositions"),
        with_="SkeletonAnimation", rig=rig_path(kind), animation="xh", order=4)


def empty_slot():
    """An empty pet slot on the floor: a ring about a paw print, which says what goes there."""
    paw = group(ellipse(0, 3, 10, 8, WHITE, stroke=None),
                *[circle(x, y, 4, WHITE, stroke=None) for x, y in ((-12, -7), (-4, -13), (4, -13), (12, -7))])
    return group(ellipse(0, 0, 44, 16, None, stroke=WHITE, width=3), paw.scale(1, 0.6))


def slot_template():
    marker = Element("SpriteRenderer", name="Marker", sprite="Common/PetFurnitureIcon/EmptySlot", order=2)
    return Element("PetFurnitureSlot", Element("Object", marker, name="SlotObj"),
                   Element("Object", name="PetFurnitureParent", active=False))


GUIDED, GUIDED_NAME = "LaoShu", "PetFurniture_3_1_Name_2"  # The tutorial buys it; texts/pets.toml


def furniture_rows():
    return [{"id": n, "NeedProsperityLv": level, "PrefabName": prefab(kind), "ImageIcon": kind,
             "FurnitureIconScaler": 100, "ItemIcon": kind, "FurnitureType": kind,
             "Name": GUIDED_NAME if kind == GUIDED else [zh, en], "Describe": [zh_about, en_about], "FurnitureAttribute": traits,
             "FurnitureScale": scale, "Price": price, "RecyclePrice": price // 2,
             "PositiveComment": [1 + (n - 1) % len(PRAISE), 1 + n % len(PRAISE)]}
            for n, (kind, zh, en, zh_about, en_about, _, traits, scale, price, level)
            in enumerate(PIECES, 1)]


def animation_rows():
    rows = []
    for breed in BREEDS:
        for kind, *_ in PIECES:
            rows.append({"id": len(rows) + 1, "PetType": breed.name, "FurnitureType": kind,
                         "UsePosInfo": 1, "RcAnim": "wan_rc", "RandomAnim": ["wan1", "wan2", "wan3"],
                         "RandomWeight": [4, 3, 3], "TcAnim": "wan_tc",
                         "InteractSoundName": "hd_hudong", "InteractSoundParam": "hudongindex",
                         "InteractSoundValue": 3, "RenderOffset": 2})
    return rows


# What pets say: praise of a piece, and complaints of a trait that no piece serves.
PRAISE = [("{PetName}玩得好开心！", "{PetName} is having a lovely time!"),
          ("{PetName}喵喵叫，好喜欢这个！", "{PetName} loves this one!"),
          ("{PetName}舍不得离开了。", "{PetName} won't leave it alone."),
          ("主人最懂{PetName}了！", "Nobody knows {PetName} like its tenant!"),
          ("{PetName}摇着尾巴转圈圈。", "{PetName} is chasing its own tail for joy."),
          ("{PetName}的新宝贝！", "{PetName}'s new treasure!")]
COMPLAINTS = {
    "Quiet": ("{PetName}想要个安静的角落。", "{PetName} wants a quiet corner."),
    "Shy": ("{PetName}没有地方躲起来。", "{PetName} has nowhere to hide."),
    "SelfHigh": ("{PetName}觉得这里配不上它。", "{PetName} thinks this place beneath it."),
    "BigEater": ("{PetName}的肚子咕咕叫。", "{PetName}'s tummy is rumbling."),
    "Climber": ("{PetName}没有地方可以爬。", "{PetName} has nothing to climb."),
    "Clingy": ("{PetName}想和主人腻在一起。", "{PetName} wants a cuddle with its tenant."),
    "Beauty": ("{PetName}想打扮得漂漂亮亮。", "{PetName} wants to look its best."),
    "Sportsman": ("{PetName}精力多得用不完。", "{PetName} has energy to burn."),
    "Bite": ("{PetName}想找个东西咬一咬。", "{PetName} needs something to chew."),
    "Destroy": ("{PetName}快要拆家了！", "{PetName} is about to wreck the place!"),
    "Curious": ("{PetName}觉得好无聊。", "{PetName} is bored stiff."),
    "Relatives": ("{PetName}想要一起玩的伙伴。", "{PetName} wants someone to play with."),
    "Agile": ("{PetName}想活动活动身手。", "{PetName} wants to show off its moves."),
    "AfraidHeat": ("{PetName}热得直吐舌头。", "{PetName} is panting in the heat."),
    "SkinSensitive": ("{PetName}浑身痒痒。", "{PetName} itches all over."),
    "LongHair": ("{PetName}的毛打结了。", "{PetName}'s coat is all tangled."),
    "Lively": ("{PetName}坐不住了！", "{PetName} can't sit still!"),
}


def comment_rows():
    rows = [{"id": n, "Comment": list(text)} for n, text in enumerate(PRAISE, 1)]
    start = len(rows) + 1
    rows += [{"id": start + i, "Comment": list(text)} for i, text in enumerate(COMPLAINTS.values())]
    return rows


def complaint_rows():
    start = len(PRAISE) + 1
    return [{"id": 1 + i * 3 + j, "PetAttribute": trait, "PetScale": scale, "CommentIdList": [start + i]}
            for i, trait in enumerate(COMPLAINTS) for j, scale in enumerate(("Small", "Middle", "Big"))]


def icon(drawing, side=200):
    """The drawing fitted into a square picture, as the rooms' furniture icons are."""
    return Picture(drawing.fit(8, 8, side - 16, side - 16), (side, side))


def write_pieces(out, district):
    """The pieces' templates in a district's folder."""
    for kind, *_ in PIECES:
        out.template(f"Scene{district}/PetFurniture/{prefab(kind)}", piece_template(kind))


def build(out):
    for kind, _, _, _, _, drawing, *_ in PIECES:
        piece_rig(kind, drawing).write(out)
        out.picture(f"Common/PetFurnitureIcon/{kind}", icon(drawing))
    for name, (color, rim) in BEDS.items():
        out.picture(f"Common/PetBed/{name}", pet_bed(color, rim))
    out.picture("Common/PetFurnitureIcon/EmptySlot", empty_slot())
    write_pieces(out, DISTRICT)
    out.template(SLOT_TEMPLATE, slot_template())
    out.rows("PetFurniture", furniture_rows())
    out.rows("PetFurnitureAnimation", animation_rows())
    out.rows("PetComment", comment_rows())
    out.rows("PetFurnitureNagativeComment", complaint_rows())
