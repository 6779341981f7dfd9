"""Waiters go from table to table, while the cook works at the stove."""

import venues
from art.themes import Theme
from art.venues import fittings, goods
from district1 import plan
from drawing.palette import BLUE, BRICK, CREAM, DARK_WOOD, LEAF, ORANGE, RED, TEAL
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step
from venues.stations import IDLE

_TABLE = Station(
    (Fitting(fittings.dining_table, 0, 1.6), Fitting(fittings.seat)),
    Spot(-1, 0, "left", Act("diningTable", wait="sit"), (0, 0, 0)),
    Spot(2, 0, "left", Act("serve", "write", "cashier")))

SHOP = Shop(
    id=10001, kind="Food", trade="FoodFruit", plot=plan.SHOPS[0], icons="tb_cy ss_t_ct qp_cy",
    name=("好味面馆", "Noodle House"),
    description=("一碗热汤面，是搬进来的第一顿饭。", "A hot bowl of noodles: everyone's first meal here."),
    emblem=goods.bowl(RED, egg=True, topping=LEAF),
    theme=Theme("#EC6A5A", "#FFD966", "#C08F60", "#FFF0CF", "#F8E6C6", "bricks", "checks"),
    prosperity=1, worth=30, starter=True, hours=(600, 2300),
    main=Piece(("菜单", "Menu"), ("菜越好吃，客人越舍得花钱。", "The tastier the dish, the bigger the bill.")),
    speed=Piece(("灶台", "Stove"), ("火力旺，上菜快。", "More heat, less waiting.")),
    goods=[("阳春面", "Plain Noodles", goods.bowl(BLUE, CREAM)),
           ("小笼包", "Steamed Buns", goods.steamer()),
           ("蛋炒饭", "Egg Fried Rice", goods.rice()),
           ("番茄蛋面", "Tomato Noodles", goods.bowl(TEAL, ORANGE, RED, True)),
           ("手工水饺", "Dumplings", goods.dumplings()),
           ("红烧牛肉面", "Beef Noodles", goods.bowl(RED, BRICK, DARK_WOOD, True)),
           ("蟹黄汤包", "Crab Roe Buns", goods.steamer("#FFD58A")),
           ("糖醋鱼", "Sweet and Sour Fish", goods.fish_dish()),
           ("全家福火锅", "Family Hot Pot", goods.hot_pot())],
    steps=[Step(("餐桌", "Table"), [_TABLE.at(*at) for at in ((9, 8), (13, 5), (4, 8), (4, 4))],
                pays=True)],
    staff=[Staff(("服务员", "Waiter"), "Waiter",
                 [Spot(10, 3, "left", IDLE), Spot(13, 10, "left", IDLE)]),
           Staff(("厨师", "Cook"), "Cook", [Spot(7, 2, "left", Act("huxi2 wipe"))], False,
                 Act("kitchen"))],
    right_wall=[fittings.furniture("IceBox"), (fittings.furniture("KITCHEN1"), SPEED),
                fittings.menu_board, (fittings.showcase, MAIN)],
    left_wall=[fittings.furniture("SideCabinet"), fittings.furniture("Plant")],
    praise=[("连汤都喝光了！", "I drank every drop of the broth!"),
            ("{facility}有家的味道。", "{facility} tastes like home."),
            ("明天还来，加个蛋。", "Same again tomorrow, with an egg."),
            ("这面条真筋道。", "Now that's a springy noodle.")],
    complaints=[("菜单我都会背了。", "I know this menu by heart."),
                ("汤有点淡……", "The broth's a bit thin..."),
                ("{facility}该上新菜了。", "{facility} needs a new dish.")])


def build(out):
    venues.write(SHOP, out)
