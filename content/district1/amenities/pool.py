"""A big basin, a paddling pool for the children, and a juice stand by the ladder.

A swimmer who comes back from the stand is put at the world point (-1.6, 78), which is the ladder,
and swims right to the first four lanes and left to the others.
"""

import venues
from art.themes import Theme
from art.venues import leisure
from district1 import plan
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

_SWIM = Act("yc_y yc_float", "yc_rc", "yc_tc", wait="")


def _lane(side, water, facing):
    return Station((Fitting(leisure.float_mark, *side, None, flat=True), ),
                   Spot(*side, facing, _SWIM, (*water, 0)))


_JUICE = Step(("果汁摊", "Juice stand"), [Station(
    (Fitting(leisure.juice_stand, 12, 13), ), Spot(13, 11, "left", Act("yc_drink", wait="")))])

AMENITY = Amenity(
    id=10004, kind="SwimmingPool", plot=plan.AMENITIES["Pool"], outdoors=True,
    icons="uitb_sqyc ss_t_sqyc qp_yc", layout="SwimmingPool_1_{count}",
    queue_component="SwimmingNewPointsQueue",
    point_components=("SwimmingConsumePoint", "SwimmingRndConsumePoint"),
    name=("浪花泳池", "Splash Pool"),
    description=("大人有泳道，孩子有戏水池。", "Lanes for grown-ups, a paddling pool for the small."),
    emblem=leisure.lifebuoy(),
    theme=Theme("#4DB8D6", "#FF9E8A", "#E0BC8E", "#D5F3F0", "#F8EFD9", "waves", "tiles"),
    prosperity=16, worth=1000,
    main=Piece(("泳位", "Swimming places"), ("人再多，也游得开。", "Room to swim, however hot the day.")),
    speed=Piece(("淋浴", "Showers"), ("冲得快，换得快。", "In and out in no time.")),
    # The second step is the children's.
    steps=[Step(("泳道", "Lane"), walk="yc_zou", side_trip=_JUICE, stations=[
               _lane((12, 2), (12, 4.8), "left"), _lane((15, 10), (15, 7.6), "right"),
               _lane((8, 2), (8, 4.8), "left"), _lane((16, 2), (16.4, 4.6), "left"),
               _lane((8, 10), (8.4, 7.8), "right"), _lane((2, 6), (4.8, 6.8), "right")]),
           Step(("戏水池", "Paddling pool"), walk="yc_zou", stations=[
               _lane((10, 14), (7.6, 13.6), "left"), _lane((5, 10), (5, 12.6), "left")])],
    staff=[Staff(("救生员", "Lifeguard"), "Lifeguard", [Spot(19, 6, "left", Act("huxi huxi2"))], False,
                 Act("coach huxi2 wave"))],
    right_wall=[(leisure.showers, SPEED), leisure.sun_lounger, None, leisure.buoy_stand,
                leisure.sun_lounger],
    left_wall=[leisure.buoy_stand, leisure.sun_lounger, leisure.flower_border],
    ground=[leisure.pool_deck], solid=[(3, 3, 18, 9), (3, 11, 9, 15)],
    praise=[("水温刚刚好！", "The water's just right!"),
            ("再游一圈就上去，真的。", "One more lap and I'm out. Honest."),
            ("夏天就该泡在{facility}。", "Summer belongs in {facility}.")])


def build(out):
    venues.write(AMENITY, out)
