"""What the corner shop grows into. It takes the whole plot, and keeps the shop's aisles."""

import venues
from art.themes import Theme
from art.ui import treasure
from art.venues import fittings, goods
from district1 import plan
from drawing.palette import DARK_WOOD, GOLD, ORANGE, PINK, PURPLE, TEAL, YELLOW
from venues import stations
from venues.model import MAIN, SPEED, Fitting, Piece, Shop, Step

AISLES = [stations.display(fittings.gondola).at(x, 8) for x in (16, 12, 8)]
TILLS = [stations.counter("bag").at(x, 12) for x in (16, 12, 8)]

SHOP = Shop(
    id=10008, kind="Grocery", trade="DailyGoods", plot=plan.SHOPS[2], icons="", upgrade_only=True,
    name=("万家超市", "Supermarket"),
    description=("进门只想买瓶醋，出门推了一整车。", "Come in for vinegar, leave with a trolleyful."),
    emblem=goods.basket(goods.loaf(), goods.milk(), goods.fruit(ORANGE)),
    theme=Theme("#4F8FDB", "#FFD14F", "#D2A373", "#FFF8E0", "#EEF0EC", "diamonds", "checks"),
    prosperity=12, worth=1500, hours=(700, 2300),
    main=Piece(("商品", "Stock"), ("货架越满，购物车越满。", "Fuller shelves, fuller trolleys.")),
    speed=Piece(("冷柜", "Chillers"), ("想要的东西，伸手就拿到。", "Everything within easy reach.")),
    goods=[("现烤面包", "Fresh Bread", goods.loaf()),
           ("鲜榨果汁", "Pressed Juice", goods.bottle(ORANGE)),
           ("草莓酸奶", "Berry Yoghurt", goods.milk(PINK)),
           ("农场奶酪", "Farm Cheese", goods.cheese()),
           ("手工冰淇淋", "Gelato", goods.ice_cream(TEAL)),
           ("进口巧克力", "Fine Chocolate", goods.packet(DARK_WOOD, treasure.heart())),
           ("野花蜂蜜", "Wildflower Honey", goods.jar(YELLOW, GOLD)),
           ("葡萄气泡饮", "Sparkling Grape", goods.bottle(PURPLE, GOLD)),
           ("节日礼篮", "Holiday Hamper",
            goods.basket(goods.cheese(), goods.grapes(), treasure.gift()))],
    steps=[Step(("货架", "Aisle"), AISLES), Step(("收银台", "Checkout"), TILLS, pays=True)],
    staff=[stations.behind(("收银员", "Cashier"), "Grocer", TILLS)],
    right_wall=[fittings.stock_shelves, (fittings.chiller, SPEED), (fittings.chiller, SPEED),
                fittings.stock_shelves, (fittings.showcase, MAIN)],
    left_wall=[fittings.stock_shelves, fittings.produce_steps, fittings.stock_shelves],
    fittings=[*(Fitting(fittings.freezer, x, 4, (1, 0)) for x in (7, 12, 17)),
              *(Fitting(fittings.stall, 4, y, (1, 0), "right") for y in (8, 13))],
    praise=[("什么都有，逛不完！", "They have everything!"),
            ("光试吃就吃饱了。", "I'm full from the free samples."),
            ("{facility}又打折啦。", "Another sale at {facility}!")],
    complaints=[("这么大的店，就这几样？", "So much room, so little choice."),
                ("转了三圈也没找到。", "Three laps and I never found it.")])


def build(out):
    venues.write(SHOP, out)
