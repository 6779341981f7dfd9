"""A mountain deli: wheels of cheese, cured ham, jars of honey and loaves from the wood oven, sold
from market stalls under the timber roof."""

from art.themes import Theme
from art.venues import fittings, goods
from district4.shops import FIRST_SHOP, PLOTS
from drawing.palette import GOLD, PINK, RED
from venues import stations
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Step

_STALL = stations.counter("greens", "talk cashier", fittings.stall)
_STALL = _STALL._replace(visitor=_STALL.visitor._replace(act=Act("browse order",
                                                                 end="pay take_greens")))
_STALLS = [_STALL.at(13, 5), _STALL.at(8, 5), _STALL.at(4, 9, "right")]

SHOP = Shop(
    id=FIRST_SHOP + 4, kind="Grocery", trade="FoodFruit", plot=PLOTS["Grocery"], scene=4,
    icons="tb_ry ss_t_ry",
    name=("雪峰山货铺", "Snowcap Deli"),
    description=("山里的奶酪、蜂蜜和面包，都是今早的。", "Mountain cheese, honey and bread, all from this morning."),
    emblem=goods.basket(goods.cheese(), goods.loaf(), goods.jar(GOLD)),
    theme=Theme("#D9534F", "#F2C14E", "#A9784E", "#FBF1E2", "#CFA77C", "diamonds", "tiles"),
    prosperity=75, worth=7000, hours=(800, 2100),
    main=Piece(("山货", "Produce"), ("越地道，越抢手。", "The more local, the faster it goes.")),
    speed=Piece(("切片台", "Slicer"), ("切好包好，拎了就走。", "Sliced, wrapped and ready to go.")),
    goods=[("山野菌菇", "Wild Mushrooms", goods.mushroom()),
           ("全麦面包", "Rye Loaf", goods.loaf()),
           ("山羊奶酪", "Goat's Cheese", goods.cheese()),
           ("野蜂蜜", "Wild Honey", goods.jar(GOLD)),
           ("越橘果酱", "Lingonberry Jam", goods.jar(RED, PINK)),
           ("鲜牛奶", "Fresh Milk", goods.milk()),
           ("苹果", "Mountain Apples", goods.fruit(RED)),
           ("熏火腿", "Smoked Ham", goods.plate(goods.fruit("#C46A5A"))),
           ("山居礼篮", "Mountain Hamper", goods.basket(goods.cheese(), goods.jar(GOLD),
                                                     goods.loaf()))],
    steps=[Step(("货摊", "Stall"), _STALLS, pays=True)],
    staff=[stations.behind(("店主", "Shopkeeper"), "Grocer", _STALLS)],
    right_wall=[fittings.produce_steps, (fittings.chiller, SPEED), fittings.produce_steps,
                (fittings.showcase, MAIN)],
    left_wall=[fittings.produce_steps, fittings.stock_shelves],
    fittings=[Fitting(fittings.barrow, 10, 10, (1, 0))],
    praise=[("奶酪香得我走不动路。", "The cheese smelled too good to walk past."),
            ("{facility}的蜂蜜是真的好。", "The honey at {facility} is the real thing."),
            ("店主还送了我一片火腿。", "The owner slipped me a slice of ham.")],
    complaints=[("面包卖光了。", "The bread's all gone."),
                ("东西有点贵。", "A bit dear."),
                ("{facility}该多进点货。", "{facility} should stock up.")])
