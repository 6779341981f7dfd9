"""Food, toys and collars on the shelves; owners browse with their pets at heel, and pay at the
till by the door."""

from art.themes import Theme
from art.venues import fittings, seaside
from district3.shops import FIRST_SHOP, PET_PLACE, PLOTS
from drawing.palette import GOLD, RED, TEAL, YELLOW
from venues import stations
from venues.model import MAIN, SPEED, Piece, Shop, Step

_TILLS = [stations.counter("bag").at(x, 4) for x in (13, 9)]

SHOP = Shop(
    id=FIRST_SHOP, kind="PetShop", trade="DailyGoods", plot=PLOTS["PetShop"], scene=3,
    pet_place=PET_PLACE,
    icons="tb_cwd_0 ss_t_cwd qp_cwd",
    name=("汪喵补给站", "Paws & Whiskers"),
    description=("狗粮、猫砂、逗猫棒，一站买齐。", "Kibble, litter and feather wands, all in one stop."),
    emblem=seaside.paw(),
    theme=Theme("#5FC4C9", "#F2B84B", "#D9B98E", "#FFF4E3", "#EAD6B5", "dots", "planks"),
    prosperity=41, worth=180, starter=True, hours=(800, 2000),
    main=Piece(("货架", "Shelves"), ("货越全，主人越舍得。", "The fuller the shelves, the fuller the basket.")),
    speed=Piece(("收银台", "Till"), ("结账快，毛孩子不闹。", "A quick till keeps the pets calm.")),
    goods=[("小鱼干", "Dried Fish", seaside.fish()),
           ("磨牙骨", "Chew Bone", seaside.bone()),
           ("弹力球", "Bouncy Ball", seaside.ball(RED)),
           ("猫粮", "Cat Food", seaside.food_bag(TEAL)),
           ("狗粮", "Dog Food", seaside.food_bag(RED)),
           ("项圈", "Collar", seaside.collar(YELLOW)),
           ("逗猫球", "Cat Toy", seaside.ball(YELLOW)),
           ("金铃项圈", "Golden Bell Collar", seaside.collar(GOLD)),
           ("豪华零食包", "Deluxe Treats", seaside.food_bag(GOLD))],
    steps=[Step(("货架", "Shelf"), [stations.display(fittings.stock_shelves).at(x, 10)
                                  for x in (11, 6)]),
           Step(("收银台", "Till"), _TILLS, pays=True)],
    staff=[stations.behind(("店员", "Assistant"), "PetKeeper", _TILLS)],
    right_wall=[seaside.pet_shelves, (fittings.till, SPEED), seaside.pet_shelves,
                (fittings.showcase, MAIN)],
    left_wall=[seaside.life_ring, seaside.pet_shelves],
    praise=[("我家狗狗最爱这个骨头！", "My dog adores this bone!"),
            ("{facility}什么都有。", "{facility} has everything."),
            ("猫主子今天很满意。", "Her Majesty the cat is pleased today.")],
    complaints=[("想要的口味又没货。", "Out of the flavour I wanted again."),
                ("队排得有点长。", "The queue's a bit long."),
                ("{facility}该进点新玩具了。", "{facility} needs some new toys.")])
