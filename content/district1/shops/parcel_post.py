"""A row of counters before a wall of parcels."""

import venues
from art.themes import Theme
from art.ui import things, treasure
from art.venues import fittings, goods
from district1 import plan
from drawing.palette import BLUE, GLASS, GOLD, PINK, RED, WHITE
from venues import stations
from venues.model import MAIN, SPEED, Fitting, Piece, Shop, Step

_COUNTERS = [stations.counter("parcel", "pack cashier").at(x, 5) for x in (13, 9, 5)]

SHOP = Shop(
    id=10002, kind="Delivery", trade="DailyGoods", plot=plan.SHOPS[1], icons="tb_kd ss_t_kd qp_kd",
    name=("飞鸽驿站", "Parcel Post"),
    description=("等快递的人，走路都带风。", "Nobody walks faster than someone with a parcel waiting."),
    emblem=goods.parcel(),
    theme=Theme("#F59B42", "#5C7FBF", "#C99A6B", "#E4ECF6", "#DDD9D0", "panels", "tiles"),
    prosperity=2, worth=45, hours=(800, 2200),
    main=Piece(("业务", "Services"), ("能寄的东西越多，生意越好。", "The more you can ship, the more you earn.")),
    speed=Piece(("分拣机", "Sorter"), ("再也不用满屋子找包裹。", "No more hunting for the right box.")),
    goods=[("平信", "Letters", goods.letter()),
           ("小包裹", "Small Parcels", goods.parcel()),
           ("贺卡", "Greeting Cards", goods.letter(PINK)),
           ("次日达", "Next-Day Post", goods.parcel(mark=things.clock())),
           ("易碎品", "Fragile Goods", goods.parcel(WHITE, treasure.heart())),
           ("礼品包装", "Gift Wrapping", treasure.gift(RED)),
           ("冷链", "Chilled Freight", goods.parcel(GLASS, goods.ice_cream(PINK))),
           ("国际件", "Airmail", goods.parcel(BLUE, things.globe())),
           ("贵重保价", "Insured Treasures", goods.parcel(GOLD, treasure.diamond()))],
    steps=[Step(("柜台", "Counter"), _COUNTERS, pays=True)],
    staff=[stations.behind(("快递员", "Courier"), "Courier", _COUNTERS)],
    right_wall=[fittings.parcel_heap, fittings.stock_shelves, (fittings.sorter, SPEED),
                (fittings.showcase, MAIN)],
    left_wall=[fittings.lockers, fittings.lockers],
    fittings=[Fitting(fittings.parcel_trolley, 6, 10, (1, 0)), Fitting(fittings.pot_plant, 11, 11)],
    ground=[fittings.rug(3.4, 6.2, 11.4, 2.2)],
    praise=[("昨天下单，今天就到！", "Ordered yesterday, here today!"),
            ("箱子一个角都没瘪。", "Not a dent on the box."),
            ("拆快递最快乐了。", "Nothing beats opening a parcel."),
            ("{facility}从不弄丢东西。", "{facility} never loses a thing.")],
    complaints=[("我的箱子怎么是扁的？", "Why is my box flat?"),
                ("这个居然不能寄。", "They can't ship this? Really?"),
                ("{facility}的业务太少了。", "{facility} doesn't offer much.")])


def build(out):
    venues.write(SHOP, out)
