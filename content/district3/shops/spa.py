"""A warm pool to soak in and couches for a massage; pets are welcome in the pool with their
owners."""

from art.themes import Theme
from art.venues import leisure, seaside
from district3.shops import FIRST_SHOP, PET_PLACE, PLOTS
from drawing import to_world
from drawing.palette import GOLD, PINK, WHITE
from markup import Element
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step
from venues.stations import IDLE

_SOAK = Act("yc_y yc_float", "yc_rc", "yc_tc", wait="")
_COUCH = Station((Fitting(seaside.massage_bed, 0, 0, (0, 1)), ),
                 Spot(1, 0, "back_right", Act("sofa rest", wait="sit")),
                 Spot(-1, 0, "right", Act("wipe", "greet", "wipe")))
_COUCHES = [_COUCH.at(x, 11) for x in (12, 7)]
_SOAKS = [((x, 2), (x, 4.2), "left") for x in (4, 9, 13)]


_POOL_NEAR_EDGE = 6.4  # The row of water along the pool's near side, by the couches.
# Where a pet waits while its tenant is on the couch: beside the couch's head, clear of its front,
# from the tenant's spot.
_BY_THE_COUCH = (0.9, -1.6)


def _marker(name, x, y):
    return Element("Object", name=name, position=to_world(x, y))


def _into_the_pool(index):
    """A pet steps to the edge beside its tenant and swims out to it in the water."""
    (x, y), (_, water_y) = _SOAKS[index][:2]
    return [_marker("StartSwim", PET_PLACE[0], 0.9),
            _marker("Swimming", PET_PLACE[0] + 1.2, water_y - y - 0.6)], {
        "PartnerPosParent": "pet", "StartSwimTrans": "StartSwim", "SwimmingTrans": "Swimming"}


def _out_of_the_pool(index):
    """A pet swims over to the near edge, climbs out and waits by its tenant's couch."""
    visitor = _COUCHES[index].visitor
    return [_marker("EndSwim", 0, _POOL_NEAR_EDGE - visitor.y),
            _marker("ByTheCouch", *_BY_THE_COUCH)], {
        "PartnerPosParent": "pet", "EndSwimTrans": "EndSwim", "JZWaitingTrans": "ByTheCouch"}


def _soak(at, water, facing):
    return Station((Fitting(leisure.float_mark, *at, None, flat=True), ),
                   Spot(*at, facing, _SOAK, (*water, 0)))


SHOP = Shop(
    id=FIRST_SHOP + 5, kind="Spa", trade="BeautyShop", plot=PLOTS["Spa"], scene=3,
    pet_place=PET_PLACE,
    icons="tb_spa_0 ss_t_spa qp_spa",
    name=("海盐温泉馆", "Sea Salt Spa"),
    description=("泡一泡，揉一揉，连狗狗都睡着了。", "A soak, a rub, and even the dog dozes off."),
    emblem=seaside.shell("#BFE3F2"),
    theme=Theme("#5FC4C9", "#F2D28B", "#CFB08A", "#EAF6F4", "#E6DCC8", "waves", "tiles"),
    prosperity=54, worth=7000, hours=(1000, 2300),
    main=Piece(("疗程", "Treatments"), ("越放松，越舍得。", "The more relaxed, the more generous.")),
    speed=Piece(("按摩床", "Couches"), ("床越多，等得越少。", "More couches, shorter waits.")),
    goods=[("足浴", "Foot Soak", seaside.bubbles()),
           ("海盐浴", "Sea Salt Bath", seaside.shell(WHITE)),
           ("肩颈按摩", "Shoulder Rub", seaside.bubbles()),
           ("海藻面膜", "Seaweed Mask", seaside.shell("#8FB8B0")),
           ("精油按摩", "Oil Massage", seaside.food_bag(GOLD)),
           ("宠物同浴", "Bath with Your Pet", seaside.paw(PINK)),
           ("热石理疗", "Hot Stones", seaside.ball("#8E8A84")),
           ("珍珠护理", "Pearl Facial", seaside.ring(WHITE)),
           ("海湾全套", "The Full Bay", seaside.shell(GOLD))],
    # Pets swim beside their tenants, then wait by the couch, with the pets' own clips.
    steps=[Step(("温泉池", "Pool"), [_soak(*soak) for soak in _SOAKS], walk="yc_zou",
                point_component="SpaConsumePoint", point_dressing=_into_the_pool,
                pet_act=Act("ss_spa_Swimming", "sj3", wait="hx")),
           Step(("按摩", "Massage"), _COUCHES, pays=True, point_component="SpaConsumePoint",
                point_dressing=_out_of_the_pool, pet_act=Act("hx sj1", "sj2", wait="hx"))],
    staff=[Staff(("理疗师", "Therapist"), "Therapist",
                 [couch.staff._replace(act=IDLE) for couch in _COUCHES])],
    right_wall=[(leisure.showers, SPEED), leisure.sun_lounger, seaside.life_ring,
                (leisure.buoy_stand, MAIN)],
    left_wall=[leisure.flower_border, leisure.sun_lounger],
    ground=[seaside.spa_pool], solid=[(2, 3, 14, 6)],
    praise=[("泡完浑身轻松。", "Loose as a noodle after that soak."),
            ("{facility}连狗狗都喜欢。", "Even the dog loves {facility}."),
            ("按摩师手法一流。", "The massage was superb.")],
    complaints=[("池子有点挤。", "The pool's a bit crowded."),
                ("水温不够热。", "The water could be warmer."),
                ("{facility}的项目太少。", "{facility} offers too little.")])
