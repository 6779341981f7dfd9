"""Christmas: the shops' festive pieces (their rows, their icons and their looks in the street), the
ten days' sign-in, the thirty tasks of raising a piece, the shop of Christmas coins, the Christmas
edition of the sign-in week, and the panel's pictures: the coin, the stocking and the snow."""

from art.ui.hud import fly_in
from art.ui.icons import icon
from art.ui.treasure import lit, minted, shine
from compiler.errors import ContentError
from district1.shops import (bookshop, boutique, clinic, corner_shop, greengrocer, noodle_house,
                             parcel_post, supermarket)
from drawing import (Gradient, Picture, circle, ellipse, group, line, path, polygon, rect, shade,
                     star, tint)
from drawing.palette import COIN, CREAM, WHITE
from festivals import christmas_pieces as pieces
from venues import prices

RED, HOLLY, PINE, SNOW = "#D8302F", "#3E8E4E", "#2F7A4A", "#F4FAFD"
BULBS = ("#FF5A5A", "#FFD24A", "#5AC8FA", "#7ED957", "#F78FD0")

# The shops, in the order of their prosperity, so that the first days ask of the first shops.
SHOPS = [module.SHOP for module in (noodle_house, parcel_post, corner_shop, greengrocer, clinic,
                                    supermarket, boutique, bookshop)]

# The sign-in's ten days: ItemType (0 coins, 1 diamonds, 2 ad-skip tickets, 3 Christmas coins), count.
SIGN_IN = [(0, 1000), (3, 20), (1, 10), (3, 30), (2, 2), (0, 3000), (3, 40), (1, 20), (3, 50),
           (1, 50)]

# The shop: ItemType (0 coins, 1 diamonds, 2 a house piece), the piece, count, price in Christmas
# coins, BuyCount (1 once a day, -1 no limit). The pieces are the winter lodge's.
SHOP = [(0, 0, 3000, 30, 1), (1, 0, 10, 40, 1), (2, 408, 1, 60, 1), (2, 416, 1, 80, -1),
        (2, 412, 1, 120, -1), (1, 0, 30, 150, -1)]

# Christmas coins for a task, by the level it asks for.
TASK_REWARD = {2: 10, 3: 15, 4: 20}
TASK_WORDS = {
    2: (("给{0}挂上圣诞花环", "Hang a Christmas wreath on {1}"),
        ("{0}挂上了圣诞花环", "{1} wears its Christmas wreath")),
    3: (("给{0}的屋檐挂上彩灯", "String fairy lights along {1}"),
        ("{0}的彩灯亮起来了", "The lights of {1} are shining")),
    4: (("在{0}门口立一棵圣诞树", "Put up a Christmas tree at {1}"),
        ("{0}门口的圣诞树真漂亮", "The tree at {1} looks lovely")),
}

# The Christmas edition of the sign-in week, a day each: (RewardType, count).
# Its rows follow the plain week's seven (content/tables/sign_in.toml).
FIRST_SIGN_WEEK_ROW = 7
SIGN_WEEK = [(0, 30), (1, 10), (0, 60), (9, 1), (1, 20), (0, 120), (8, 412)]

TEXTS = {
    "ActivityChristmasUI_Title": ("圣诞小镇", "Christmas Town"),
    "ActivityChristmasUI_Slogan": ("签到、装扮店铺，赢圣诞币换好礼！",
                                   "Sign in, dress the shops, and spend your Christmas coins!"),
    "ActivityChristmasUI_CoinTip": ("圣诞币：签到和任务可得", "Christmas coins: from signing in and tasks"),
    "ActivityChristmasUI_TaskHint": ("点击店铺，在升级面板里装扮它的圣诞饰品",
                                     "Tap a shop and dress it in its upgrade panel"),
    "ActivityChristmasUI_Always": ("不限次数", "Any time"),
    "ActivityChristmasUI_GotTitle": ("兑换成功", "Yours now"),
    "ActivityChristmasUI_SignIn": ("签到", "Sign in"),
    "ActivityChristmasUI_Task": ("任务", "Tasks"),
    "ActivityChristmasUI_Shop": ("圣诞商店", "Shop"),
    "ActivityChristmasUI_ShopTime": ("距离商店关闭：{0}天{1}小时", "The shop closes in {0}d {1}h"),
    "ActivityChristmasUI_TaskTime": ("每天零点换新任务", "New tasks every day at midnight"),
    "ActivityChristmasUI_Sign": ("签到", "Sign"),
    "ActivityChristmasUI_Repair": ("补签", "Make up"),
    "ActivityChristmasUI_Signed": ("已签到", "Signed"),
    "ActivityChristmasUI_Later": ("敬请期待", "Coming"),
    "ActivityChristmasUI_Missed": ("已错过", "Missed"),
    "ActivityChristmasUI_WaitNine": ("签满前九天可领", "Sign the nine days first"),
    "ActivityChristmasUI_Claim": ("领取", "Claim"),
    "ActivityChristmasUI_Go": ("未完成", "Not yet"),
    "ActivityChristmasUI_Got": ("已领取", "Claimed"),
    "ActivityChristmasUI_Buy": ("兑换", "Get"),
    "ActivityChristmasUI_Bought": ("今日已兑换", "Got today"),
    "ActivityChristmasUI_Daily": ("每日限兑", "Once a day"),
    "ActivityChristmasUI_Piece": ("可放进家里", "For your home"),
    "ActivityChristmasUI_NoCoin": ("圣诞币不足", "Not enough Christmas coins"),
    "ActivityChristmasUI_NotToday": ("今天已经兑换过了，明天再来吧", "Already got today: come back tomorrow"),
    "ActivityChristmasUI_Over": ("圣诞活动已经结束", "Christmas is over"),
    "ActivityChristmasUI_NoTask": ("今天没有任务", "No task today"),
    "ChristmasInfoUI_Title": ("活动规则", "How it works"),
    "ChristmasInfoUI_Text": (
        "1. 活动期间每天可以签到一次，领取当天的奖励；错过的日子可以花20钻石补签，最多补签5次。\n"
        "2. 第十天的大奖要先签满前九天。\n"
        "3. 每天有三个任务：在店铺的升级面板里装扮圣诞饰品，完成后领取圣诞币。\n"
        "4. 圣诞币可以在圣诞商店兑换金币、钻石和家具，部分商品每天限兑一次。\n"
        "5. 拆除或扩建店铺时，买圣诞饰品花的金币会全部退还。",
        "1. Sign in once a day for that day's gift; a missed day can be made up for 20 diamonds, "
        "five times at most.\n"
        "2. The tenth day's big gift waits until the nine before it are signed.\n"
        "3. Each day brings three tasks: dress a shop in its upgrade panel, then claim your "
        "Christmas coins.\n"
        "4. Spend Christmas coins in the shop on coins, diamonds and furniture; some items once "
        "a day.\n"
        "5. Demolishing or enlarging a shop gives back every coin its Christmas pieces cost."),
    "FacilityUpdateUI_Christmas": ("圣诞装饰", "Christmas look"),
}


# The pictures.

def wreath():
    """A holly wreath with berries and a red bow; about 64 units across."""
    leaves = [ellipse(0, -24, 9, 14, HOLLY if i % 2 else shade(HOLLY, 0.8), width=2).rotate(i * 30)
              for i in range(12)]
    berries = [circle(0, -26, 4.5, RED, width=1.5).rotate(15 + i * 60) for i in range(6)]
    bow = group(polygon([(0, 22), (-20, 12), (-20, 34)], RED, 2),
                polygon([(0, 22), (20, 12), (20, 34)], RED, 2),
                polygon([(-3, 24), (-12, 46), (-4, 44)], shade(RED, 0.8), 1),
                polygon([(3, 24), (12, 46), (4, 44)], shade(RED, 0.8), 1),
                circle(0, 22, 6, shade(RED, 0.85), width=2))
    return group(leaves, berries, bow)


def lights(width, sag=18, count=9):
    """A string of coloured bulbs slung between two points `width` apart."""
    half = width / 2
    wire = path(f"M{-half} 0Q0 {2 * sag} {half} 0", None, stroke="#3B3B40", width=3)
    bulbs = []
    for i in range(count):
        t = (i + 0.5) / count
        x = -half + width * t
        y = 2 * sag * 2 * t * (1 - t) + 6
        color = BULBS[i % len(BULBS)]
        bulbs.append(group(ellipse(x, y + 4, 11, 11, color, stroke=None, opacity=0.3),
                           rect(x - 3, y - 5, 6, 5, "#5B5B60", 1, stroke=None),
                           ellipse(x, y + 4, 5.5, 7.5, color, width=1.5)))
    return group(wire, bulbs)


def tree(height=120):
    """A fir hung with baubles, a gold star on top, in a red pot."""
    k = height / 120
    tiers = [polygon([(-44 * k, -20 * k), (44 * k, -20 * k), (0, -62 * k)], PINE, 4 * k),
             polygon([(-36 * k, -48 * k), (36 * k, -48 * k), (0, -86 * k)], tint(PINE, 0.1), 4 * k),
             polygon([(-26 * k, -74 * k), (26 * k, -74 * k), (0, -104 * k)], tint(PINE, 0.2), 4 * k)]
    garland = [path(f"M{-38 * k} {-30 * k}Q0 {-18 * k} {30 * k} {-44 * k}", None, stroke=COIN,
                    width=3 * k),
               path(f"M{-28 * k} {-58 * k}Q0 {-48 * k} {22 * k} {-72 * k}", None, stroke=COIN,
                    width=3 * k)]
    baubles = [circle(x * k, y * k, 5.5 * k, color, width=1.5 * k) for x, y, color in (
        (-24, -28, RED), (18, -32, "#5AC8FA"), (-6, -56, COIN), (20, -60, RED), (-16, -80, "#F78FD0"),
        (8, -88, "#5AC8FA"), (30, -26, COIN))]
    return group(rect(-7 * k, -22 * k, 14 * k, 10 * k, "#8A5E3C", 2 * k),
                 polygon([(-16 * k, -14 * k), (16 * k, -14 * k), (12 * k, 0), (-12 * k, 0)], RED,
                         3 * k),
                 tiers, garland, baubles, star(0, -106 * k, 12 * k, COIN, inner=0.48, r=2 * k,
                                               width=2 * k))


def snowman(height=80):
    k = height / 80
    return group(ellipse(0, -20 * k, 24 * k, 21 * k, SNOW, width=3 * k),
                 ellipse(0, -54 * k, 16 * k, 15 * k, SNOW, width=3 * k),
                 rect(-15 * k, -62 * k, 30 * k, 5 * k, RED, 2 * k),
                 polygon([(0, -54 * k), (12 * k, -51 * k), (0, -49 * k)], "#F7A04B", 1.5 * k),
                 circle(-5 * k, -58 * k, 1.8 * k, "#3B3B40", stroke=None),
                 circle(5 * k, -58 * k, 1.8 * k, "#3B3B40", stroke=None),
                 rect(-11 * k, -76 * k, 22 * k, 14 * k, "#3B3B40", 2 * k),
                 rect(-16 * k, -64 * k, 32 * k, 4 * k, "#3B3B40", 1 * k))


def street_piece(level):
    """A shop's look at a level, standing on the middle of its front: the wreath over the door,
    the lights along the eaves, and the tree with a snowman by the door."""
    parts = []
    if level >= 3:
        parts.append(lights(250).move(0, -150))
    if level >= 2:
        parts.append(wreath().scale(0.8).move(70, -86))
    if level >= 4:
        parts += [tree(130).move(-96, 8), snowman(64).move(-40, 10)]
    return group(parts)


def piece_icon(level):
    """The upgrade cell's picture of a level: a little shop front dressed to it."""
    front = group(rect(-44, -30, 88, 70, CREAM, 6), rect(-50, -44, 100, 18, RED, 5),
                  rect(-14, -4, 28, 44, "#C99A6B", 4), circle(8, 20, 2.5, "#5B4636", stroke=None))
    parts = [front]
    if level >= 2:
        parts.append(wreath().scale(0.42).move(0, -8))
    if level >= 3:
        parts.append(lights(100, sag=8, count=6).move(0, -44))
    if level >= 4:
        parts.append(tree(74).move(-42, 44))
    return group(parts).move(0, -4)


def stocking():
    """The Christmas coin's emblem: a red stocking with a white cuff."""
    return group(path("M-8 -18H10V6Q10 16 2 18L-10 20Q-18 20 -18 12Q-18 6 -10 4L-8 2Z", RED, width=3),
                 rect(-12, -26, 26, 10, WHITE, 4, width=3))


def christmas_coin():
    return minted(COIN, stocking())


def big_stocking():
    """The tenth day's prize: a stocking stuffed with gifts."""
    body = path("M-26 -50H28V28Q28 52 6 56L-34 62Q-58 62 -58 40Q-58 22 -34 16L-26 12Z", RED, width=4)
    cuff = rect(-34, -66, 70, 24, WHITE, 10, width=4)
    return group(rect(-20, -86, 26, 24, "#5AC8FA", 4), rect(2, -94, 24, 30, COIN, 4),
                 lit(body), cuff, shine("M-20 -6V20", 5),
                 star(2, 30, 10, COIN, inner=0.5, r=1, width=2))


def snowflake(size=40):
    arms = [line([(0, -size), (0, size)], WHITE, 4).rotate(a) for a in (0, 60, 120)]
    tips = [group(line([(0, -size * 0.6), (-size * 0.25, -size * 0.85)], WHITE, 3),
                  line([(0, -size * 0.6), (size * 0.25, -size * 0.85)], WHITE, 3)).rotate(a)
            for a in range(0, 360, 60)]
    return group(arms, tips)


def header():
    """The panel's banner across its top: a red sky, snow, a garland of lights, a tree and a
    stuffed stocking; 960 by 240."""
    sky = rect(0, 0, 960, 240, "#C8463C", 30, stroke=None)
    dusk = rect(0, 150, 960, 90, shade("#C8463C", 0.85), (0, 0, 30, 30), stroke=None)
    flakes = [snowflake(s).move(x, y).fade(0.7) for x, y, s in (
        (60, 60, 14), (170, 150, 10), (300, 50, 12), (420, 120, 9), (520, 40, 13), (640, 170, 10),
        (360, 190, 8), (90, 190, 9), (250, 110, 7))]
    hill = path("M0 200Q240 150 480 190T960 180V240H0Z", SNOW, stroke=None)
    return Picture(group(sky, dusk, flakes, hill, lights(900, sag=20, count=22).move(480, 8),
                         tree(190).move(780, 226), big_stocking().scale(0.9).move(660, 150),
                         snowman(90).move(880, 228)), size=(960, 240))


# The rows.

def _festive_rows():
    rows = []
    for shop in SHOPS:
        for level in range(1, pieces.LEVELS + 1):
            (name, about) = pieces.LOOKS[level]
            rows.append({
                "id": pieces.piece_id(shop.id, level), "Level": level,
                "Name": f"ChristmasPiece_{level}", "Describe": f"ChristmasPiece_{level}_Describe",
                "NextLevel": pieces.piece_id(shop.id, level + 1) if level < pieces.LEVELS else 0,
                "ImageIcon": pieces.icon_name(level),
                "NeedCoin": prices.coins(shop, pieces.PRICE[level]) if level > 1 else 0})
    return rows


def _tasks():
    """Three a day for ten days: the first days ask for wreaths on the first shops, the later ones
    for lights and then trees."""
    rows = []
    for n in range(30):
        day, slot = divmod(n, 3)
        shop = SHOPS[n % len(SHOPS)]
        level = min(2 + n // len(SHOPS), pieces.LEVELS)
        (undone, done) = TASK_WORDS[level]
        rows.append({
            "id": 101 + 100 * day + slot, "TargetFurniture": pieces.piece_id(shop.id, level),
            "DescUnfinished": [undone[0].format(shop.name[0], ""),
                               undone[1].format("", shop.name[1])],
            "DescFinished": [done[0].format(shop.name[0], ""), done[1].format("", shop.name[1])],
            "RewardNum": TASK_REWARD[level]})
    return rows


def build(out):
    for key, (chinese, english) in TEXTS.items():
        out.text(key, chinese, english)
    for level, ((name_zh, name_en), (about_zh, about_en)) in pieces.LOOKS.items():
        out.text(f"ChristmasPiece_{level}", name_zh, name_en)
        out.text(f"ChristmasPiece_{level}_Describe", about_zh, about_en)
        out.picture(f"Common/FurnitureTypeIcon/{pieces.icon_name(level)}", icon(piece_icon(level)))
        out.picture(f"Common/FurnitureIcon/{pieces.icon_name(level)}", icon(piece_icon(level)))
        if level > 1:
            out.picture(pieces.world_sprite(level), street_piece(level))
    out.picture("UI/Icons/ChristmasCoin", icon(christmas_coin()))
    out.template("Prefabs/Effect/fx_socks_fly", fly_in("ChristmasCoin"))
    out.picture("Activity/Christmas/Stocking", icon(big_stocking().scale(0.8)))
    out.picture("Activity/Christmas/Snowflake", icon(snowflake(50)))
    out.picture("Activity/Christmas/Glow", Picture(
        circle(100, 100, 98, Gradient("#FFF3C4", "#FFE08A", radial=True, end_opacity=0),
               stroke=None), size=(200, 200)))
    out.picture("Activity/Christmas/Header", header())

    if len(SHOPS) * pieces.LEVELS != len(_festive_rows()):
        raise ContentError("a shop of the Christmas pieces is listed twice")
    out.rows("FacilityFurnitureActivity", _festive_rows())
    out.rows("ChristmasActivityMission", _tasks())
    out.rows("ChristmasActivitySignin", [{"id": day, "ItemType": kind, "ItemNum": count}
                                         for day, (kind, count) in enumerate(SIGN_IN, start=1)])
    out.rows("ChristmasActivityShop", [
        {"id": id_, "ItemType": kind, "BuildingSystemFurnitureId": piece, "ItemNum": count,
         "NeedNum": price, "BuyCount": limit}
        for id_, (kind, piece, count, price, limit) in enumerate(SHOP, start=1)])
    out.rows("FestivalSign", [{"id": FIRST_SIGN_WEEK_ROW + day, "ItemType": kind, "ItemNum": count,
                               "Festival": "Christmas"}
                              for day, (kind, count) in enumerate(SIGN_WEEK)])
