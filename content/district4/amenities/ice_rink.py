"""The valley's ice rink: skaters on their marks go round together behind the coach."""

from art import valley
from art.themes import Theme
from art.venues import leisure
from district4.amenities import IDS, PLOTS
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

_SKATES = "dance_1 dance_2 dance_3"
_MARK = Station((Fitting(valley.skate_mark, blocks=None, flat=True), ),
                Spot(0, 0, "left", Act(_SKATES, end="cheer", wait="limber")))

AMENITY = Amenity(
    id=IDS["SquareDance"], kind="SquareDance", plot=PLOTS["SquareDance"], scene=4, outdoors=True,
    icons="tb_gc_0 ss_gc", layout="IceRink_1_{count}",
    name=("星光冰场", "Starlight Rink"),
    description=("音乐一响，冰面上就转起圈来。", "When the music starts, the ice starts turning."),
    emblem=valley.snowman("#2E86DE"),
    theme=Theme("#5B7FC7", "#7FE0C2", "#8A5A3C", "#F4F8FC", "#BFE3F2", "stars", "tiles"),
    prosperity=76, worth=6000,
    main=Piece(("滑冰位", "Skating marks"), ("人越多，转得越欢。", "The more skaters, the merrier the turns.")),
    speed=Piece(("音响", "Speakers"), ("节奏越快，一曲越短。", "A quicker beat makes a shorter set.")),
    steps=[Step(("滑冰位", "Skating mark"), together=True, stations=[
        _MARK.at(*at) for at in ((10, 7), (7, 6), (11, 4), (8, 3), (13, 8), (5, 7), (14, 5),
                                 (6, 3))])],
    staff=[Staff(("滑冰教练", "Skating Coach"), "Coach", [Spot(7, 12, "left", Act("limber taiji"))],
                 False, Act(_SKATES))],
    right_wall=[valley.pine_fitting, valley.pine_fitting, valley.pine_fitting,
                (leisure.sound_system, SPEED)],
    left_wall=[valley.pine_fitting, (leisure.sound_system, SPEED)],
    fittings=[Fitting(leisure.lantern_post, 1, 4, None, "right"),
              Fitting(leisure.lantern_post, 18, 1.8, None)],
    ground=[valley.ice_rink],
    praise=[("今天一次都没摔！", "Not one fall today!"),
            ("冰场的灯光太美了。", "The rink lights are beautiful."),
            ("在{facility}交到了新朋友。", "I made a friend at {facility}.")])
