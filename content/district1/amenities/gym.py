"""Bikes, a sandbag and treadmills that move with whoever uses them."""

import venues
from art.themes import Theme
from art.venues import fittings, leisure
from district1 import plan
from venues.model import (SPEED, STAGE, STAGES, Act, Amenity, Fitting, Piece, Spot, Staff, Station,
                          Step)

_MAT = Fitting(leisure.gym_mat, blocks=None, flat=True)
_BIKE = Station((_MAT._replace(blocks=(0, 0)), ),
                Spot(1, 0, "left", Act("zxc_xh", end="zxc_tc", wait="sit"), (0, 0, 0)),
                machine="Bike")
_SANDBAG = Station((_MAT, ), Spot(0, 0, "left", Act("ss_sd_xh", end="ss_sd_tc")), machine="Sandbag")
_TREADMILL = Station((Fitting(leisure.treadmill, blocks=(0, 1)), ),
                     Spot(1, 0, "left", Act("jog"), (0.25, 0.25, 0.125)), machine="Belt")
_WEIGHTS = Station((_MAT, ), Spot(0, 0, "left", Act("lift")))

AMENITY = Amenity(
    id=10003, kind="Gym", plot=plan.AMENITIES["Gym"], icons="tb_js_0 ss_js qp_js",
    layout="GymSlot_{stage}_{count}", item_component="GymFurnitureItem",
    name=("活力健身房", "Gym"),
    description=("出一身汗，烦恼少一半。", "Work up a sweat and leave your worries in it."),
    emblem=leisure.dumbbell(),
    theme=Theme("#F2685E", "#7FC4E8", "#BC8B5E", "#DDE3EE", "#D9CDBB", "bricks", "tiles"),
    prosperity=11, worth=260,
    main=Piece(("器械", "Equipment"), ("多一台器械，少一个借口。", "One more machine, one less excuse.")),
    speed=Piece(("水吧", "Water bar"), ("补足水分，练得更快。", "Well watered, quickly done.")),
    # The game knows the bikes by their places here: they must be among the first three.
    steps=[Step(("器械", "Machine"), [_BIKE.at(13, 4), _SANDBAG.at(6, 8), _BIKE.at(9, 4),
                                    _TREADMILL.at(5, 4), _WEIGHTS.at(10, 10),
                                    _TREADMILL.at(13, 8)])],
    staff=[Staff(("教练", "Coach"), "Coach", [Spot(3, 11, "right", Act("limber huxi2"))], False,
                 Act("coach"))],
    right_wall=[leisure.mirror_wall, leisure.mirror_wall, leisure.weight_rack,
                (leisure.water_bar, SPEED)],
    left_wall=[fittings.lockers, leisure.weight_rack],
    praise=[("明天肯定腿酸，值了！", "I'll ache tomorrow. Worth it!"),
            ("好像看见腹肌了。", "Is that a muscle I see?"),
            ("在{facility}又破纪录了。", "A new personal best at {facility}!")])


def build(out):
    venues.write(AMENITY, out)
    looks = [AMENITY.look(STAGE, stage) for stage in STAGES]
    for rig in (leisure.bike_rig(looks), leisure.sandbag_rig(looks), leisure.belt_rig()):
        rig.write(out)
