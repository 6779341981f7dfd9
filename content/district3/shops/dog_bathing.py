"""A bath, a dryer and a brush: the dogs come in sandy from the beach and go out fluffy."""

from art.themes import Theme
from art.venues import fittings, seaside
from district3.shops import FIRST_SHOP, PET_PLACE, PLOTS
from drawing.palette import GOLD, PINK, TEAL, WHITE
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step
from venues.stations import IDLE

_TUB = Station((Fitting(seaside.grooming_tub, 0, 0, (1, 0)), Fitting(seaside.dryer, 2, -1)),
               Spot(0, 2, "back_right", Act("order huxi", end="pay")),
               Spot(-2, 0, "right", Act("wipe", "greet", "wipe")))
_TUBS = [_TUB.at(x, 6) for x in (13, 7)]

SHOP = Shop(
    id=FIRST_SHOP + 1, kind="DogBathing", trade="BeautyShop", plot=PLOTS["DogBathing"], scene=3,
    pet_place=PET_PLACE,
    icons="tb_xzd_0 ss_t_xzd qp_xzd",
    name=("泡泡狗洗澡屋", "Bubble Pup Spa"),
    description=("从沙滩回来，先洗个泡泡澡。", "Back from the beach? Bubble bath first."),
    emblem=seaside.bubbles(),
    theme=Theme("#F2A38C", "#5FC4C9", "#D9B98E", "#FFF1E3", "#EAD6B5", "waves", "tiles"),
    prosperity=43, worth=260, hours=(900, 1900),
    main=Piece(("护理项目", "Treatments"), ("护理越好，毛越顺。", "The better the care, the glossier the coat.")),
    speed=Piece(("吹风机", "Dryers"), ("吹得快，等得少。", "Faster dryers, shorter waits.")),
    goods=[("冲澡", "Rinse", seaside.bubbles()),
           ("泡泡浴", "Bubble Bath", seaside.bubbles()),
           ("修指甲", "Claw Trim", seaside.paw(PINK)),
           ("梳毛", "Brushing", seaside.bone(WHITE)),
           ("护毛素", "Conditioner", seaside.food_bag(TEAL)),
           ("香波套餐", "Shampoo Set", seaside.food_bag(PINK)),
           ("造型修剪", "Styling Cut", seaside.collar(PINK)),
           ("海藻泥浴", "Seaweed Wrap", seaside.shell()),
           ("至尊美容", "Royal Grooming", seaside.collar(GOLD))],
    steps=[Step(("洗澡台", "Bath"), _TUBS, pays=True)],
    staff=[Staff(("美容师", "Groomer"), "Groomer", [tub.staff._replace(act=IDLE) for tub in _TUBS])],
    right_wall=[seaside.life_ring, (fittings.wash_trough, SPEED), seaside.pet_shelves,
                (fittings.showcase, MAIN)],
    left_wall=[seaside.bunting, seaside.life_ring],
    praise=[("洗完香喷喷的！", "Smells lovely now!"),
            ("{facility}的美容师好温柔。", "The groomers at {facility} are so gentle."),
            ("毛都蓬起来了！", "All fluffed up!")],
    complaints=[("水有点凉。", "The water's a bit cold."),
                ("等得太久了。", "Such a long wait."),
                ("{facility}的项目太少。", "{facility} offers too little.")])
