"""Birthday cakes for dogs and fish biscuits for cats, eaten at little tables by the window."""

from art.themes import Theme
from art.venues import fittings, seaside
from district3.shops import FIRST_SHOP, PET_PLACE, PLOTS
from drawing.palette import GOLD, WHITE, YELLOW
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Station, Step
from venues import stations

_TABLE = Station(
    (Fitting(fittings.dining_table, 0, 1.6), Fitting(fittings.seat)),
    Spot(-1, 0, "left", Act("diningTable eat", wait="sit"), (0, 0, 0)),
    Spot(2, 0, "left", Act("serve", "write", "cashier")))
_TABLES = [_TABLE.at(*at) for at in ((9, 8), (14, 5), (4, 8), (4, 4))]
_COUNTER = [Station((Fitting(seaside.cake_counter, 0, 0, (1, 0)), ),
                    Spot(0, 2, "back_right", Act("order huxi", end="pay take_bag")),
                    Spot(0, -1, "left", Act("cashier", "greet", "give_bag"))).at(15, 10)]

SHOP = Shop(
    id=FIRST_SHOP + 2, kind="PetCakeShop", trade="FoodFruit", plot=PLOTS["PetCakeShop"], scene=3,
    pet_place=PET_PLACE,
    icons="tb_dgd ss_t_dgd qp_dgd",
    name=("骨头蛋糕房", "The Bone Bakery"),
    description=("狗狗过生日，也要吹蜡烛。", "A dog's birthday needs candles too."),
    emblem=seaside.pet_cake(),
    theme=Theme("#F7B2C4", "#7BB6E0", "#D4A473", "#FFF0F3", "#F1DEC4", "hearts", "parquet"),
    prosperity=49, worth=900, hours=(800, 2100),
    main=Piece(("甜品", "Treats"), ("越好吃，越想再来。", "The tastier, the sooner they're back.")),
    speed=Piece(("烤箱", "Oven"), ("烤得快，上得快。", "A hotter oven, quicker cakes.")),
    goods=[("鱼干饼干", "Fish Biscuit", seaside.fish()),
           ("骨头饼干", "Bone Biscuit", seaside.bone()),
           ("鸡肉泥", "Chicken Mousse", seaside.food_bag(YELLOW)),
           ("小蛋糕", "Cupcake", seaside.pet_cake("#FFE3A1")),
           ("肉丸", "Meatballs", seaside.ball("#B5784A")),
           ("草莓蛋糕", "Strawberry Cake", seaside.pet_cake()),
           ("海鲜拼盘", "Seafood Platter", seaside.shell()),
           ("生日蛋糕", "Birthday Cake", seaside.pet_cake(WHITE)),
           ("金骨头蛋糕", "Golden Bone Cake", seaside.pet_cake(GOLD))],
    steps=[Step(("甜品柜", "Counter"), _COUNTER),
           Step(("小桌", "Table"), _TABLES, pays=True)],
    staff=[stations.behind(("烘焙师", "Baker"), "Baker", _COUNTER)],
    right_wall=[seaside.bunting, (fittings.menu_board, MAIN), seaside.pet_shelves,
                (fittings.chiller, SPEED), seaside.life_ring],
    left_wall=[seaside.bunting, fittings.menu_board, seaside.life_ring],
    praise=[("狗狗把盘子都舔干净了！", "The dog licked the plate clean!"),
            ("{facility}的蛋糕好可爱。", "The cakes at {facility} are adorable."),
            ("我也想尝一口……", "I'd like a bite myself...")],
    complaints=[("今天的蛋糕卖完了。", "Today's cakes are sold out."),
                ("有点太甜了。", "A little too sweet."),
                ("{facility}该出新口味了。", "{facility} needs new flavours.")])
