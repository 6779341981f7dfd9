"""Open all night: a lit aisle, a chiller and the till."""

from art.furniture.city import NEON_CYAN
from art.themes import Theme
from art.ui import treasure
from art.venues import fittings, goods, nightlife
from district2.shops import FIRST_SHOP, PLOTS
from drawing.palette import DARK_WOOD, GREEN, ORANGE, PINK, RED, YELLOW
from venues import stations
from venues.model import MAIN, SPEED, Fitting, Piece, Shop, Step

_AISLES = [stations.display(fittings.gondola).at(x, 4) for x in (12, 8)]
_TILLS = [stations.counter("bag").at(x, 8) for x in (12, 8)]

SHOP = Shop(
    id=FIRST_SHOP + 1, kind="ConvenienceStore", trade="DailyGoods",
    plot=PLOTS["ConvenienceStore"], scene=2,
    walls=nightlife.city_walls, icons="tb_bld_0 ss_t_bld qp_bld",
    name=("通宵便利店", "All-Night Mart"),
    description=("凌晨三点，也有一盏灯为你亮着。", "At three in the morning, one light is still on for you."),
    emblem=goods.basket(nightlife.cup_noodles(), nightlife.can(NEON_CYAN), goods.milk()),
    theme=Theme("#3FB58A", NEON_CYAN, "#8A94A6", "#DCE6EE", "#C9D2DC", "stripes", "checks"),
    prosperity=23, worth=180, hours=(0, 2400),
    main=Piece(("商品", "Stock"), ("货越全，夜越长。", "The fuller the shelves, the longer the night.")),
    speed=Piece(("冷柜", "Chiller"), ("伸手就拿，扫码就走。", "Grab it, scan it, off you go.")),
    goods=[("杯面", "Cup Noodles", nightlife.cup_noodles()),
           ("罐装咖啡", "Canned Coffee", nightlife.can(DARK_WOOD)),
           ("饭团", "Rice Ball", goods.rice()),
           ("薯片", "Crisps", goods.packet(YELLOW, treasure.gold_star())),
           ("能量饮料", "Energy Drink", nightlife.can(GREEN, YELLOW)),
           ("关东煮", "Oden", goods.hot_pot(ORANGE)),
           ("冰淇淋", "Ice Cream", goods.ice_cream(PINK)),
           ("便当", "Bento", goods.plate(goods.rice())),
           ("夜宵套餐", "Midnight Feast", goods.basket(nightlife.cup_noodles(RED),
                                                    nightlife.can(NEON_CYAN), goods.rice()))],
    steps=[Step(("货架", "Aisle"), _AISLES), Step(("收银台", "Till"), _TILLS, pays=True)],
    staff=[stations.behind(("店员", "Clerk"), "Clerk", _TILLS)],
    right_wall=[fittings.stock_shelves, (fittings.chiller, SPEED), nightlife.neon_wall,
                (fittings.showcase, MAIN)],
    left_wall=[fittings.stock_shelves, nightlife.city_glass],
    fittings=[Fitting(fittings.freezer, 4, 8, (1, 0))],
    praise=[("半夜饿了，幸好有{facility}。", "Hungry at midnight? Thank goodness for {facility}."),
            ("店员永远那么精神。", "The clerk is always wide awake."),
            ("想要的全都有。", "Everything I wanted, right there.")],
    complaints=[("又卖完了。", "Sold out again."),
                ("货架有点空。", "The shelves look bare."),
                ("{facility}的东西太少了。", "{facility} hasn't got much in.")])
