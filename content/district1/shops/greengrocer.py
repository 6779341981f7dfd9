"""Three stalls around a market floor."""

import venues
from art.themes import Theme
from art.venues import fittings, goods
from district1 import plan
from drawing.palette import PINK, RED
from venues import stations
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Step

_STALL = stations.counter("greens", "talk cashier", fittings.stall)
_STALL = _STALL._replace(visitor=_STALL.visitor._replace(act=Act("browse order",
                                                                 end="pay take_greens")))
_STALLS = [_STALL.at(13, 5), _STALL.at(8, 5), _STALL.at(4, 9, "right")]

SHOP = Shop(
    id=10005, kind="Veg", trade="FoodFruit", plot=plan.SHOPS[4], icons="tb_mc ss_t_cs qp_cs",
    name=("青青菜场", "Greengrocer"),
    description=("菜叶上还挂着今早的露水。", "This morning's dew is still on the leaves."),
    emblem=goods.basket(goods.cabbage(), goods.carrot(), goods.fruit(RED)),
    theme=Theme("#72B956", "#F7A04B", "#B98A5E", "#F3F3D2", "#E6D3AE", "leaves", "tiles"),
    prosperity=9, worth=240, hours=(600, 1930),
    main=Piece(("时鲜", "Produce"), ("越新鲜，越抢手。", "The fresher it is, the faster it goes.")),
    speed=Piece(("洗菜池", "Wash trough"), ("洗好择好，拎了就走。", "Rinsed, trimmed and ready to go.")),
    goods=[("小白菜", "Pak Choi", goods.cabbage()), ("胡萝卜", "Carrots", goods.carrot()),
           ("番茄", "Tomatoes", goods.fruit(RED)), ("茄子", "Aubergines", goods.aubergine()),
           ("甜玉米", "Sweetcorn", goods.corn()), ("西瓜", "Watermelon", goods.melon()),
           ("水蜜桃", "Peaches", goods.fruit(PINK)), ("葡萄", "Grapes", goods.grapes()),
           ("山野菌菇", "Wild Mushrooms", goods.mushroom())],
    steps=[Step(("菜摊", "Stall"), _STALLS, pays=True)],
    staff=[stations.behind(("摊主", "Stallholder"), "Greengrocer", _STALLS)],
    right_wall=[fittings.produce_steps, (fittings.wash_trough, SPEED), fittings.produce_steps,
                (fittings.showcase, MAIN)],
    left_wall=[fittings.produce_steps, fittings.stock_shelves],
    fittings=[Fitting(fittings.barrow, 10, 10, (1, 0))],
    praise=[("还送了我一把小葱！", "They threw in some spring onions!"),
            ("番茄有小时候的味道。", "Tomatoes like I had as a child."),
            ("{facility}的菜真水灵。", "So crisp at {facility}.")],
    complaints=[("怎么天天都是这几样。", "The same greens every day."),
                ("叶子有点蔫了。", "These leaves look tired."),
                ("{facility}该进点水果。", "{facility} could use more choice.")])


def build(out):
    venues.write(SHOP, out)
