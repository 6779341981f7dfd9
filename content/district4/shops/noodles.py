"""A steaming noodle bar: bowls of broth at the counter stools, the cook pulling noodles behind."""

from art.themes import Theme
from art.venues import fittings, goods
from district4.shops import FIRST_SHOP, PLOTS
from drawing.palette import BRICK, CREAM, DARK_WOOD, GOLD, LEAF, ORANGE, RED, WHITE
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step
from venues.stations import IDLE

_TABLE = Station(
    (Fitting(fittings.dining_table, 0, 1.6), Fitting(fittings.seat)),
    Spot(-1, 0, "left", Act("diningTable eat", wait="sit"), (0, 0, 0)),
    Spot(2, 0, "left", Act("serve", "write", "cashier")))

SHOP = Shop(
    id=FIRST_SHOP + 1, kind="Noodles", trade="FoodFruit", plot=PLOTS["Noodles"], scene=4,
    icons="tb_lmd_0 ss_t_lmd qp_lmd",
    name=("雪夜拉面馆", "Snowy Night Ramen"),
    description=("门一开，热气就扑到脸上。", "Open the door, and the steam hits your face."),
    emblem=goods.bowl(RED, GOLD, LEAF, True),
    theme=Theme("#B5533C", "#F2C14E", "#7A4E33", "#F6E6D0", "#C9A27A", "bricks", "checks"),
    prosperity=62, worth=200, starter=True, hours=(1000, 2300),
    main=Piece(("菜单", "Menu"), ("汤越浓，客人越舍得花钱。", "The richer the broth, the bigger the bill.")),
    speed=Piece(("汤锅", "Stockpot"), ("汤一直滚着，面马上就来。", "The stock never stops boiling.")),
    goods=[("清汤拉面", "Clear Broth Ramen", goods.bowl(WHITE, CREAM)),
           ("酱油拉面", "Soy Ramen", goods.bowl(RED, DARK_WOOD, LEAF)),
           ("味噌拉面", "Miso Ramen", goods.bowl(ORANGE, GOLD, LEAF, True)),
           ("煎饺", "Fried Dumplings", goods.dumplings()),
           ("豚骨拉面", "Pork Bone Ramen", goods.bowl(WHITE, CREAM, BRICK, True)),
           ("辣味拉面", "Spicy Ramen", goods.bowl(RED, RED, LEAF, True)),
           ("炒饭", "Fried Rice", goods.rice()),
           ("海鲜拉面", "Seafood Ramen", goods.fish_dish()),
           ("雪夜火锅", "Snowy Night Hot Pot", goods.hot_pot())],
    steps=[Step(("餐桌", "Table"), [_TABLE.at(*at) for at in ((9, 8), (13, 5), (4, 8), (4, 4))],
                pays=True)],
    staff=[Staff(("服务员", "Waiter"), "Waiter",
                 [Spot(10, 3, "left", IDLE), Spot(13, 10, "left", IDLE)]),
           Staff(("拉面师傅", "Noodle Cook"), "Cook", [Spot(7, 2, "left", Act("huxi2 wipe"))], False,
                 Act("kitchen"))],
    right_wall=[fittings.furniture("IceBox"), (fittings.furniture("KITCHEN1"), SPEED),
                fittings.menu_board, (fittings.showcase, MAIN)],
    left_wall=[fittings.furniture("SideCabinet"), fittings.furniture("Plant")],
    praise=[("一碗下去，冻僵的脚都热了。", "One bowl, and even my frozen toes warmed up."),
            ("{facility}的汤真浓。", "The broth at {facility} is so rich."),
            ("明天还来，加叉烧。", "Same again tomorrow, extra pork.")],
    complaints=[("菜单我都会背了。", "I know this menu by heart."),
                ("面有点软……", "The noodles were a bit soft..."),
                ("{facility}该上新菜了。", "{facility} needs a new dish.")])
