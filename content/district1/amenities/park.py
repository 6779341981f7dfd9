"""Benches and patches of lawn around a fountain."""

import venues
from art.themes import Theme
from art.venues import leisure
from district1 import plan
from drawing.palette import ORANGE, RED
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step


def _bench(clips):
    return Station((Fitting(leisure.park_bench, blocks=(1, 0)), ),
                   Spot(0, 1, "left", Act(clips, wait="sit"), (0, 0, 0)))


def _lawn(clips):
    return Station((Fitting(leisure.picnic_rug, blocks=None, flat=True), ),
                   Spot(0, 0, "left", Act(clips)))


AMENITY = Amenity(
    id=10002, kind="Park", plot=plan.AMENITIES["Park"], outdoors=True,
    icons="tb_hy_0 ss_hy qp_hy", layout="ParkSeat_{stage}_{count}",
    name=("街心花园", "Pocket Park"),
    description=("晒晒太阳，什么都不做也很好。", "Sit in the sun. Doing nothing counts."),
    emblem=leisure.blossom_tree(),
    theme=Theme("#74B862", "#F8A9BE", "#C99A6B", "#FFF3DC", "#A9D67F", "leaves", "tiles"),
    prosperity=5, worth=80,
    main=Piece(("休息位", "Resting spots"), ("总有一处阴凉留给你。", "A patch of shade for everyone.")),
    speed=Piece(("喷泉", "Fountain"),
                ("听着水声，歇一会儿就够了。", "With running water, a short rest is plenty.")),
    steps=[Step(("休息位", "Resting spot"), [
        _bench("read rest").at(12, 4), _bench("rest sofa").at(4, 10, "right"),
        _lawn("taiji").at(17, 4), _bench("livingRoom rest").at(7, 4),
        _lawn("photography drink").at(6, 14), _lawn("music").at(16, 9)])],
    staff=[Staff(("园丁", "Gardener"), "Gardener", [Spot(2, 14, "left", Act("plant huxi2"))], False,
                 Act("plant"))],
    right_wall=[leisure.grove(RED), leisure.flower_border, leisure.flower_border,
                leisure.flower_border, leisure.grove(ORANGE)],
    left_wall=[leisure.flower_border, leisure.grove(ORANGE), leisure.flower_border],
    fittings=[Fitting(leisure.park_fountain, 10, 9, (2, 2), follows=SPEED)],
    ground=[leisure.park_lawn],
    praise=[("风里有花香。", "The breeze smells of flowers."),
            ("差点在长椅上睡着。", "I nearly dozed off on the bench."),
            ("{facility}的鸟都认识我了。", "The birds in {facility} know me now.")])


def build(out):
    venues.write(AMENITY, out)
