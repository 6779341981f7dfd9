"""The board game's Spring Festival edition: its skin (the HUD's buttons of the board and of the
sign-in week, the notices, the exchange shop's entry and panel, the coin, the sign-in's colours and
a decoration for each map), its pictures, and the shop's offers."""

import json

from art.ui import prizes, treasure
from art.ui.icons import icon
from board import squares
from drawing import Picture, circle, ellipse, group, line, polygon, rect, shade, star, tint
from drawing.palette import COIN, INK, PANEL, WHITE
from festivals.art import RED, lantern
from festivals.sign_skin import SIGN_FX, sign_button_config, sign_panel
from markup import Element

FESTIVAL = "SpringFestival"
ART = f"Chess/Festival/{FESTIVAL}"
SKIN = f"Configs/ChessFestivalArtConfigs/{FESTIVAL}.json"
FLY = "Prefabs/UI/Chess/FestivalCoinFly"
DEEP = shade(RED, 0.7)
INK_RED = "#7A1A14"

# The shop's offers: (ItemType, furniture, amount, price in festival coins, a day's limit).
# ItemType 0 coins, 1 diamonds, 2 tenants' experience, 3 a piece of furniture; -1 no limit.
OFFERS = [
    (0, 0, 5000, 10, 5),
    (1, 0, 3, 15, 2),
    (2, 0, 200, 12, -1),
    (0, 0, 20000, 40, 1),
    (3, 35, 1, 30, -1),   # a rose planter, any number
    (3, 59, 1, 50, -1),   # the damask wallpaper, a unique piece: once
]

TEXTS = {
    "ChessFestivalTitle": ("新春棋盘", "Spring Festival Board"),
    "ChessNoticeFestivalDuring": ("新春棋盘开张啦！走到灯笼格子收集节日币，去兑换商店换好礼。",
                                  "The Spring Festival board is open! Land on the lantern squares "
                                  "for festival coins and trade them in the exchange shop."),
    "ChessExchangeShopTitle": ("新春兑换", "Festival Exchange"),
    "ChessExchangeShopDes": ("用节日币兑换金币、钻石、经验和限定家具。",
                             "Trade festival coins for coins, diamonds, experience and "
                             "limited furniture."),
    "ChessExchangeTitle": ("兑换", "Exchange"),
    "ChessExchangeBuy": ("兑换", "Exchange"),
    "ActivityChristmasUI_ShopBug": ("今日已兑完", "Sold out today"),
    "ActivityChristmasUI_DuihuanLimit": ("每天限兑1次", "One a day"),
    "FestivalShopItemLimitCount": ("每天限兑{0}次（已兑{1}次）", "{0} a day ({1} taken today)"),
    "FestivalConvertibleUI_XiandingFurniture": ("节日限定家具", "Festival furniture"),
    "FacilityDeleteComfirm_Coin": ("金币", "Coins"),
    "FestivalSign_Title": ("新春签到", "Spring Festival Sign-in"),
}


def _sized(drawing, w, h):
    return Picture(drawing.move(w / 2, h / 2), (w, h), line=5)


def board_button():
    """The HUD's board button in red: a die under a lantern."""
    die = group(rect(-40, -30, 80, 80, WHITE, 16), circle(0, 10, 9, RED, stroke=None),
                circle(-20, -10, 7, INK, stroke=None), circle(20, 30, 7, INK, stroke=None))
    return group(die.move(8, 10), lantern().scale(0.45).move(-34, -34))


def sign_button():
    envelope = group(rect(-36, -48, 72, 96, RED, 8), polygon([(-36, -48), (0, -16), (36, -48)],
                                                             DEEP, 4),
                     circle(0, -14, 13, COIN))
    return envelope


def tassel():
    """The small lantern that hangs from the HUD's board button."""
    return lantern().scale(0.4)


def notice_picture(coming):
    """The notice's picture: a red evening with lanterns over three squares of the board."""
    w, h = 560, 300
    sky = rect(0, 0, w, h, "#B3261E" if coming else "#C8382E", 28)
    glow = ellipse(w / 2, h + 30, 300, 150, tint(RED, 0.35), stroke=None, opacity=0.6)
    tiles = [squares.square(kind).scale(0.9).move(140 + 140 * i, 210 - 20 * (i % 2))
             for i, kind in enumerate(("Money", "Origin", "Money"))]
    coin = prizes.festival_coin().scale(0.7).move(w / 2, 140)
    hung = [lantern().scale(0.7).move(x, 70) for x in (70, w - 70)]
    cord = line([(20, 20), (w / 2, 44), (w - 20, 20)], shade("#F4C653", 0.8), 4)
    sparks = [star(x, y, 10, "#FFE9A6", stroke=None) for x, y in ((180, 50), (400, 70), (300, 30))]
    return Picture(group(sky, glow, cord, hung, tiles, coin, sparks), (w, h), line=5)


def market_icon():
    """The shop's entry: a red stall with a striped awning and a coin on its counter."""
    awning = group([rect(-54 + 27 * i, -46, 27, 26, RED if i % 2 == 0 else WHITE, 4)
                    for i in range(4)])
    return group(rect(-48, -22, 96, 62, "#E9B872", 6), rect(-50, 16, 100, 26, shade("#E9B872", 0.8), 5),
                 awning, prizes.festival_coin().scale(0.36).move(0, 0))


def market_show():
    """The shop's picture: the stall with its goods and two lanterns."""
    goods = group(treasure.coins().scale(0.7).move(-60, 40), treasure.diamond().scale(0.6).move(60, 40))
    return group(market_icon().scale(2.2).move(0, 10), goods,
                 lantern().scale(0.55).move(-120, -70), lantern().scale(0.55).move(120, -70))


def bubble():
    body = group(rect(-52, -40, 104, 72, WHITE, 26), polygon([(-12, 28), (10, 28), (-24, 48)], WHITE))
    return group(body, prizes.festival_coin().scale(0.45).move(0, -4))


def title_tab():
    """A red title plate that stretches between its rounded ends."""
    w, h = 280, 108
    return Picture(group(rect(3, 6, w - 6, h - 9, DEEP, 50), rect(3, 3, w - 6, h - 12, RED, 50),
                         rect(50, 12, 180, 10, tint(RED, 0.35), 5, stroke=None),
                         circle(36, 50, 7, "#F4C653", stroke=None),
                         circle(244, 50, 7, "#F4C653", stroke=None)),
                   (w, h), slice=(60, 0, 60, 0), line=5)


def close_button():
    cross = group(line([(-18, -18), (18, 18)], "#F4C653", 10), line([(-18, 18), (18, -18)],
                                                                     "#F4C653", 10))
    return _sized(group(circle(0, 0, 46, RED, stroke=DEEP, width=6), cross), 104, 104)


def firecrackers():
    sticks = [rect(-8 + 18 * i, -30 + 6 * (i % 2), 14, 44, RED, 4) for i in range(-1, 2)]
    return group(line([(0, -60), (0, -34)], shade("#F4C653", 0.6), 4), sticks,
                 star(0, -64, 12, "#FFE08A", stroke=None))


def map_decorate(map_id):
    """A pair of lanterns inside the loop above the start and firecrackers further in, as world
    objects."""
    cx, cy = squares.centre()
    if map_id == 1:
        lanterns = [(-0.5, 1.7), (0.7, 1.9)]
        crackers = [(cx - 2.0, cy + 0.2), (cx + 2.6, cy + 0.7)]
    else:
        lanterns = [(-0.6, 1.8), (0.6, 1.8)]
        crackers = [(cx - 2.2, cy - 1.2), (cx + 3.4, cy - 0.3)]
    parts = [Element("SpriteRenderer", name=f"Lantern{i}", sprite=f"{ART}/MapLantern",
                     layer="Floor1", order=50, position=(round(x, 2), round(y, 2)))
             for i, (x, y) in enumerate(lanterns)]
    parts += [Element("SpriteRenderer", name=f"Crackers{i}", sprite=f"{ART}/MapCrackers",
                      layer="Ground", order=50, position=(round(x, 2), round(y, 2)))
              for i, (x, y) in enumerate(crackers)]
    return Element("Object", *parts, name="festivalDecorate")


def fly_effect():
    return Element("Image", name="FestivalCoinFly", sprite="UI/Icons/FestivalCoin", size=(84, 84),
                   hit="false")


def sign_glow():
    """Gold rays behind the last day of a festival's sign-in week."""
    return Element("Image", name="FestivalSignGlow", sprite="UI/Theme/Rays", color="#FFD45A88",
                   anchor="center", size=(300, 300), hit="false")


def skin():
    return {
        "mapDecorates": [f"Prefabs/Chess/Festival/{FESTIVAL}_Map{i}" for i in (1, 2)],
        "chessButtonConfig": {"iconSprite": f"{ART}/BoardButton", "lockColor": "#B3261E",
                              "decorate": f"{ART}/Tassel"},
        "signButtonConfig": sign_button_config(ART, lock="#B3261E"),
        "chessNotice": {"titleKey": "ChessFestivalTitle", "introductionColor": "#B3261E",
                        "duringSprite": f"{ART}/NoticeDuring", "comingSprite": f"{ART}/NoticeComing",
                        "coinSprite": "UI/Icons/FestivalCoin"},
        "chessMarketIcon": {"iconSprite": f"{ART}/MarketIcon", "numColor": "#FFF3D6",
                            "numOutlineColor": INK_RED, "effectTemplate": FLY},
        "chessMarket": {"titleKey": "ChessExchangeShopTitle", "titleColor": "#FFF3D6",
                        "titleOutlineColor": INK_RED, "numColor": "#B3261E",
                        "closeBtnSprite": f"{ART}/Close", "titleBGSprite": f"{ART}/TitleTab",
                        "furnitureSprite": f"{ART}/MarketShow", "bubbleSprite": f"{ART}/Bubble",
                        "coinSprite": "UI/Icons/FestivalCoin"},
        "chessCoin": {"coinSprite": "UI/Icons/FestivalCoin", "rewardSprite": "UI/Icons/FestivalCoin"},
        **sign_panel(ART, "FestivalSign_Title", [f"{ART}/SignLantern", f"{ART}/SignLantern"],
                     paper="#FFF3D6", ink=INK_RED, deep="#B3261E", signing="#E0483C",
                     signed="#F6D5C8", unsigned="#FBE6D8"),
    }


def build(out):
    for key, (chinese, english) in TEXTS.items():
        out.text(key, chinese, english)
    out.file(SKIN, json.dumps(skin(), ensure_ascii=False, indent=1))
    out.picture(f"{ART}/BoardButton", icon(board_button()))
    out.picture(f"{ART}/SignButton", icon(sign_button()))
    out.picture(f"{ART}/Tassel", icon(tassel()))
    out.picture(f"{ART}/NoticeComing", notice_picture(True))
    out.picture(f"{ART}/NoticeDuring", notice_picture(False))
    out.picture(f"{ART}/MarketIcon", icon(market_icon()))
    out.picture(f"{ART}/MarketShow", _sized(market_show(), 300, 240))
    out.picture(f"{ART}/Bubble", _sized(bubble(), 120, 110))
    out.picture(f"{ART}/TitleTab", title_tab())
    out.picture(f"{ART}/Close", close_button())
    out.picture(f"{ART}/SignLantern", icon(lantern()))
    out.picture(f"{ART}/MapLantern", lantern().scale(0.6))
    out.picture(f"{ART}/MapCrackers", firecrackers().scale(0.9))
    for map_id in (1, 2):
        out.template(f"Prefabs/Chess/Festival/{FESTIVAL}_Map{map_id}", map_decorate(map_id))
    out.template(FLY, fly_effect())
    out.template(SIGN_FX, sign_glow())
    out.rows("FestivalChessExchangeShop", [
        {"id": i, "ItemType": kind, "BuildingSystemFurnitureId": piece, "ItemNum": amount,
         "NeedNum": price, "BuyCount": limit, "Festival": FESTIVAL}
        for i, (kind, piece, amount, price, limit) in enumerate(OFFERS)])
