"""The goods that tenants order in, one kind for each shop type of Winter Valley. The kit's shop rows
of the district name their kind's (`venues/rows.py`), and the compiler holds every row of a type in a
district with depots to the same goods."""

from drawing import Picture, circle, ellipse, group, line, path, polygon, rect, star
from drawing.palette import INK, ORANGE, PINK, RED, TEAL, WHITE, WOOD, YELLOW

FIRST_ID = 100
# The shop type, its goods' names, what they are, pieces in an ordinary order, and its drawing.
KINDS = [
    ("MilkTea", ("珍珠奶茶", "Bubble Tea"), ("热乎乎的奶茶，雪天最想喝。", "Hot milk tea: just the thing on a snowy day."), 2),
    ("Noodles", ("牛肉拉面", "Beef Noodles"), ("一大碗热汤面，暖到脚尖。", "A big bowl of hot noodles, warm to the toes."), 2),
    ("ConvenienceStore", ("夜宵零食袋", "Snack Bag"), ("薯片、饭团和热饮。", "Crisps, rice balls and a hot drink."), 2),
    ("BookStore", ("新书礼盒", "Book Parcel"), ("围炉夜读的好伙伴。", "Good company by the stove at night."), 1),
    ("Grocery", ("生活用品包", "Household Box"), ("纸巾、洗衣液和电池，一箱送到。", "Tissues, washing powder and batteries in one box."), 1),
]


# The shop types whose goods tenants order.
DELIVERED = {kind for kind, *_ in KINDS}


def goods_id(kind):
    """The DeliveryGoods row of a shop type."""
    for index, (name, *_) in enumerate(KINDS):
        if name == kind:
            return FIRST_ID + index
    raise KeyError(kind)


def icon_path(kind):
    return f"Delivery/Goods/{kind}"


def _cup():
    return group(polygon([(-34, -40), (34, -40), (24, 48), (-24, 48)], "#E9C9A0"),
                 rect(-38, -52, 76, 14, WHITE, 6), line([(8, -52), (20, -86)], RED, 8),
                 [circle(x, y, 7, INK, stroke=None) for x, y in ((-10, 34), (6, 38), (14, 26),
                                                                 (-4, 24))])


def _bowl():
    return group(path("M-56 -6 H56 C52 38 26 54 0 54 C-26 54 -52 38 -56 -6 Z", RED),
                 ellipse(0, -6, 56, 14, "#F6D58E"),
                 [path(f"M{x} -8 Q{x + 6} -30 {x} -52", None, width=5) for x in (-18, 0, 18)],
                 line([(22, -58), (50, -14)], WOOD, 7), line([(32, -60), (58, -18)], WOOD, 7))


def box():
    return group(polygon([(-56, -18), (0, -40), (56, -18), (0, 4)], "#E8C48F"),
                 polygon([(-56, -18), (0, 4), (0, 56), (-56, 32)], "#D6A86E"),
                 polygon([(56, -18), (0, 4), (0, 56), (56, 32)], "#C4955A"),
                 line([(-28, -29), (28, -7)], RED, 8))


def _bag():
    return group(path("M-46 -30 H46 L54 52 H-54 Z", ORANGE),
                 path("M-22 -30 C-22 -62 22 -62 22 -30", None, width=7),
                 star(0, 12, 20, YELLOW, r=3))


def _books():
    return group(rect(-50, 16, 100, 26, TEAL, 4), rect(-44, -12, 92, 28, PINK, 4),
                 rect(-52, -40, 98, 28, YELLOW, 4),
                 path("M-6 -40 L0 -60 L6 -40", RED, width=3))


DRAWINGS = {"MilkTea": _cup, "Noodles": _bowl, "ConvenienceStore": _bag, "BookStore": _books,
            "Grocery": box}


def goods_picture(kind):
    return Picture(DRAWINGS[kind]().move(64, 64), (128, 128), line=5)


def build(out):
    rows = []
    for index, (kind, name, about, count) in enumerate(KINDS):
        out.picture(icon_path(kind), goods_picture(kind))
        rows.append({"id": FIRST_ID + index, "Name": list(name), "Describe": list(about),
                     "GoodsIcon": icon_path(kind), "GoodsCount": count})
    out.rows("DeliveryGoods", rows)
    # The HUD's flag: a parcel with a question.
    out.picture("Delivery/Icons/GoodsFlag", Picture(
        group(box().scale(0.9).move(0, 8), circle(40, -40, 22, RED),
              path("M33 -48 Q40 -60 47 -48 Q47 -42 40 -38 V-32", None, stroke=WHITE, width=5),
              circle(40, -24, 3, WHITE, stroke=None)).move(64, 64), (128, 128), line=5))
