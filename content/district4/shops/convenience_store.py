"""The village shop on the valley road: hand warmers, thermoses and snacks for the slopes."""

from art import valley
from art.themes import Theme
from art.venues import fittings, goods
from district4.shops import FIRST_SHOP, PLOTS
from drawing.palette import BLUE, ORANGE, RED, YELLOW
from venues import stations
from venues.model import MAIN, SPEED, Fitting, Piece, Shop, Step

_AISLES = [stations.display(fittings.gondola).at(x, 4) for x in (14, 10, 6)]
_TILLS = [stations.counter("bag").at(x, 10) for x in (14, 9)]

SHOP = Shop(
    id=FIRST_SHOP + 2, kind="ConvenienceStore", trade="DailyGoods",
    plot=PLOTS["ConvenienceStore"], scene=4, icons="tb_bld_0 ss_t_bld",
    name=("雪线小卖部", "Snowline Stores"),
    description=("上山之前，这里什么都买得到。", "Whatever you need before the slopes, it's here."),
    emblem=goods.basket(valley.thermos(), valley.mitten(), goods.milk()),
    theme=Theme("#3F7D5C", "#F2C14E", "#A9784E", "#EEF2E6", "#D7C2A4", "stripes", "checks"),
    prosperity=71, worth=1300, hours=(700, 2300),
    main=Piece(("商品", "Stock"), ("货越全，上山越安心。", "Fuller shelves, safer climbs.")),
    speed=Piece(("冷柜", "Chiller"), ("伸手就拿，扫码就走。", "Grab it, scan it, off you go.")),
    goods=[("暖宝宝", "Hand Warmers", goods.packet(ORANGE, valley.mitten())),
           ("热牛奶", "Hot Milk", goods.milk()),
           ("巧克力", "Chocolate", goods.packet("#7A4E33", goods.loaf())),
           ("手套", "Gloves", valley.mitten()),
           ("保温杯", "Thermos", valley.thermos()),
           ("毛线帽", "Woolly Hat", goods.bobble_hat(RED)),
           ("羊毛袜", "Wool Socks", goods.sock(BLUE)),
           ("雪地靴", "Snow Boots", goods.boots(YELLOW)),
           ("登山礼包", "Summit Hamper", goods.basket(valley.thermos(RED), valley.mitten(),
                                                   goods.bobble_hat(BLUE)))],
    steps=[Step(("货架", "Aisle"), _AISLES), Step(("收银台", "Till"), _TILLS, pays=True)],
    staff=[stations.behind(("店员", "Clerk"), "Clerk", _TILLS)],
    right_wall=[fittings.stock_shelves, (fittings.chiller, SPEED), fittings.stock_shelves,
                (fittings.showcase, MAIN)],
    left_wall=[fittings.stock_shelves, fittings.stock_shelves, fittings.furniture("Plant")],
    fittings=[Fitting(fittings.freezer, 4, 10, (1, 0))],
    praise=[("暖宝宝救了我的手。", "The hand warmers saved my fingers."),
            ("{facility}什么都有。", "{facility} has everything."),
            ("店员还提醒我明天有雪。", "The clerk warned me it'll snow tomorrow.")],
    complaints=[("手套又卖完了。", "Out of gloves again."),
                ("货架有点空。", "The shelves look bare."),
                ("{facility}的东西太少了。", "{facility} hasn't got much in.")])
