"""Dancers gather on their marks, and start together behind the leader."""

import venues
from art.themes import Theme
from art.venues import leisure
from district1 import plan
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

_DANCES = "dance_1 dance_2 dance_3"
_MARK = Station((Fitting(leisure.dance_mark, blocks=None, flat=True), ),
                Spot(0, 0, "left", Act(_DANCES, end="cheer", wait="limber")))

AMENITY = Amenity(
    id=10001, kind="SquareDance", plot=plan.AMENITIES["SquareDance"], outdoors=True,
    icons="tb_gc_0 ss_gc qp_gcw", layout="SquareSlot_1_{count}",
    name=("欢乐广场", "Dance Square"),
    description=("音乐一响，谁的脚都闲不住。", "Once the music starts, no foot keeps still."),
    emblem=leisure.fan(),
    theme=Theme("#F0728C", "#FFD966", "#C99A6B", "#FFF3DC", "#EFE3C8", "dots", "tiles"),
    prosperity=3, worth=50,
    main=Piece(("舞位", "Dance spots"),
               ("队伍越大，跳得越起劲。", "The bigger the troupe, the better the dance.")),
    speed=Piece(("音响", "Speakers"), ("节奏越快，一曲越短。", "A quicker beat makes a shorter set.")),
    steps=[Step(("舞位", "Dance spot"), together=True, stations=[
        _MARK.at(*at) for at in ((10, 7), (7, 6), (11, 4), (8, 3), (13, 8), (4, 7), (14, 5),
                                 (5, 3))])],
    staff=[Staff(("领舞", "Dance leader"), "Coach", [Spot(7, 10, "left", Act("limber taiji"))], False,
                 Act(_DANCES))],
    right_wall=[leisure.grove("#F7A04B"), leisure.flower_border, leisure.flower_border,
                (leisure.sound_system, SPEED)],
    left_wall=[leisure.flower_border, (leisure.sound_system, SPEED)],
    fittings=[Fitting(leisure.lantern_post, 1, 4, None, "right"),
              Fitting(leisure.lantern_post, 15.4, 1.8, None)],
    ground=[leisure.dance_floor],
    praise=[("今天一步都没跳错！", "Not one wrong step today!"),
            ("这首歌要在脑子里转一天了。", "That tune will be in my head all day."),
            ("在{facility}交到了新朋友。", "I made a friend at {facility}.")])


def build(out):
    venues.write(AMENITY, out)
