"""Customers fill a basket and take it to the till. It stands on the front of the big plot."""

import venues
from art.themes import Theme
from art.ui import treasure
from art.venues import fittings, goods, leisure
from district1 import plan
from district1.shops import supermarket
from drawing.palette import DARK_WOOD, GREEN, ORANGE, PINK, RED, TEAL, YELLOW
from venues import stations
from venues.model import MAIN, SPEED, Fitting, Piece, Shop, Step

_TILLS = supermarket.TILLS[:2]
_TREE = leisure.grove(ORANGE)

SHOP = Shop(
    id=10003, kind="Grocery", trade="DailyGoods", plot=plan.SHOPS[2], icons="tb_ry ss_t_ry qp_ry",
    successor=supermarket.SHOP, corner=4,
    name=("街角杂货铺", "Corner Shop"),
    description=("柴米油盐，下楼就有。", "All the little things, just downstairs."),
    emblem=goods.basket(goods.bottle(GREEN), goods.milk(), goods.jar(YELLOW)),
    theme=Theme("#62AEE8", "#FFD966", "#CFA172", "#FFF4CF", "#EDD6B0", "stripes", "checks"),
    prosperity=8, worth=180, hours=(700, 2200),
    main=Piece(("商品", "Stock"), ("多进一样货，多留一位客。", "Every new line wins a new regular.")),
    speed=Piece(("冷柜", "Chiller"), ("想要的东西，伸手就拿到。", "Everything within easy reach.")),
    goods=[("卷纸", "Paper Rolls", goods.paper_roll()),
           ("酱油", "Soy Sauce", goods.bottle(DARK_WOOD, RED)),
           ("鲜牛奶", "Milk", goods.milk()),
           ("薯片", "Crisps", goods.packet(YELLOW, treasure.gold_star())),
           ("橘子汽水", "Orange Soda", goods.bottle(ORANGE)),
           ("草莓酱", "Strawberry Jam", goods.jar(RED, TEAL)),
           ("洗衣粉", "Washing Powder", goods.packet(TEAL, treasure.water())),
           ("甜筒", "Ice Cream", goods.ice_cream(PINK)),
           ("什锦糖果", "Assorted Sweets", goods.jar(PINK, YELLOW))],
    steps=[Step(("货架", "Aisle"), supermarket.AISLES[:2]), Step(("收银台", "Till"), _TILLS, pays=True)],
    staff=[stations.behind(("店员", "Shop assistant"), "Grocer", _TILLS)],
    right_wall=[fittings.stock_shelves, (fittings.chiller, SPEED), fittings.stock_shelves,
                (fittings.showcase, MAIN)],
    left_wall=[fittings.stock_shelves, fittings.parcel_heap],
    fittings=[Fitting(fittings.freezer, 8, 12, (1, 0)),
              *(Fitting(_TREE, x, y, None) for x, y in ((17, 0.5), (-0.5, 14), (-0.5, 6)))],
    praise=[("穿着拖鞋就能来。", "Close enough to come in slippers."),
            ("店员记得我爱喝什么。", "They remember my favourite drink."),
            ("{facility}救了我的晚饭。", "{facility} just saved my dinner.")],
    complaints=[("想买的又没有。", "Out of what I wanted. Again."),
                ("货架有点空啊。", "The shelves look a bit bare."),
                ("{facility}再大点就好了。", "If only {facility} were bigger.")])


def build(out):
    venues.write(SHOP, out)
