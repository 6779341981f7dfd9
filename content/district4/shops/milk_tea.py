"""Milk tea with pearls, hot and sweet, drunk at the window tables while the snow comes down."""

from art import valley
from art.themes import Theme
from art.venues import fittings
from district4.shops import FIRST_SHOP, PLOTS
from drawing.palette import GOLD, PINK, WHITE
from venues import stations
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Station, Step

_TABLE = Station(
    (Fitting(fittings.dining_table, 0, 1.6), Fitting(fittings.seat)),
    Spot(-1, 0, "left", Act("diningTable drink", wait="sit"), (0, 0, 0)),
    Spot(2, 0, "left", Act("serve", "write", "cashier")))
_TABLES = [_TABLE.at(*at) for at in ((4, 4), (8, 4), (4, 9))]
_TILLS = [stations.counter("bag").at(12, 8)]

SHOP = Shop(
    id=FIRST_SHOP, kind="MilkTea", trade="FoodFruit", plot=PLOTS["MilkTea"], scene=4,
    icons="tb_ncd_0 ss_t_ncd qp_ncd",
    name=("暖手奶茶铺", "Hand-Warmer Milk Tea"),
    description=("捧一杯热的，手就不冷了。", "Hold a hot one, and your hands stop aching."),
    emblem=valley.milk_tea(),
    theme=Theme("#C98B5B", "#F2C14E", "#9C6B45", "#FFF2E0", "#E4C9A6", "dots", "planks"),
    prosperity=63, worth=200, hours=(800, 2200),
    main=Piece(("饮品", "Drinks"), ("越香浓，越想再来一杯。", "The richer, the sooner you want another.")),
    speed=Piece(("煮茶锅", "Tea Boiler"), ("茶煮得快，队排得短。", "Quicker brewing, shorter queues.")),
    goods=[("珍珠奶茶", "Pearl Milk Tea", valley.milk_tea()),
           ("热可可", "Hot Cocoa", valley.milk_tea("#7A4E33", False)),
           ("姜汁奶茶", "Ginger Milk Tea", valley.milk_tea("#E0B574")),
           ("红豆奶茶", "Red Bean Milk Tea", valley.milk_tea("#C98B8B")),
           ("芋泥奶茶", "Taro Milk Tea", valley.milk_tea("#B79AD8")),
           ("草莓牛乳", "Strawberry Milk", valley.milk_tea(PINK, False)),
           ("抹茶拿铁", "Matcha Latte", valley.milk_tea("#8DBE6A", False)),
           ("焦糖布丁茶", "Caramel Pudding Tea", valley.milk_tea(GOLD)),
           ("雪顶奶茶", "Snowcap Milk Tea", valley.milk_tea(WHITE))],
    steps=[Step(("点单台", "Counter"), _TILLS, pays=True),
           Step(("窗边桌", "Window table"), _TABLES)],
    staff=[stations.behind(("茶饮师", "Tea Maker"), "Barista", _TILLS)],
    right_wall=[fittings.menu_board, (fittings.chiller, SPEED), fittings.stock_shelves,
                (fittings.showcase, MAIN)],
    left_wall=[fittings.menu_board, fittings.furniture("Plant")],
    praise=[("喝一口，全身都暖了。", "One sip, and I'm warm all over."),
            ("{facility}的珍珠好有嚼劲。", "The pearls at {facility} are lovely and chewy."),
            ("下雪天就该喝奶茶。", "Snow days are milk tea days.")],
    complaints=[("排队太久，奶茶都凉了。", "I queued so long my tea went cold."),
                ("有点太甜了。", "A little too sweet."),
                ("{facility}该出新口味了。", "{facility} needs new flavours.")])
