"""A stage under a truss of lights. The crowd gathers on its marks and dances to the band."""

from art.furniture.city import NEON_VIOLET
from art.themes import Theme
from art.venues import leisure, nightlife
from district2.amenities import IDS, PLOTS
from district2.shows import concert_show
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

_DANCES = "dance_1 dance_2 dance_3"
_MARK = Station((Fitting(nightlife.disco_tile, blocks=None, flat=True), ),
                Spot(0, 0, "back_right", Act(_DANCES, end="cheer", wait="wave")))

AMENITY = Amenity(
    id=IDS["OutdoorConcert"], kind="OutdoorConcert", plot=PLOTS["OutdoorConcert"], scene=2,
    outdoors=True, walls=nightlife.city_fence,
    icons="tb_yyt_0 ss_t_yyt qp_yyt", layout="OutdoorConcert_1_{count}",
    name=("天台音乐节", "Rooftop Live"),
    description=("一起跳，一起喊，一起被音乐淹没。", "Jump, shout and drown in the music together."),
    emblem=nightlife.guitar(),
    theme=Theme("#6A4FC8", NEON_VIOLET, "#5A5470", "#E6DCCD", "#8C88B0", "dots", "tiles"),
    prosperity=31, worth=1500,
    main=Piece(("观众席", "Crowd spots"), ("人越多，越燃。", "The bigger the crowd, the louder the night.")),
    speed=Piece(("音响", "Speakers"), ("节奏越快，一曲越短。", "A quicker beat makes a shorter song.")),
    steps=[Step(("观众位", "Crowd spot"), together=True, stations=[
        _MARK.at(*at) for at in ((8, 7), (11, 7), (5, 7), (14, 7), (9, 10), (12, 10), (6, 10),
                                 (3, 10))])],
    staff=[Staff(("歌手", "Singer"), "Singer", [Spot(6, 3, "left", Act("music huxi2"))], False,
                 Act("music"), music="Ambient/Show/Singer")],
    right_wall=[(nightlife.speaker_stack, SPEED), nightlife.concert_stage, nightlife.concert_stage,
                (nightlife.speaker_stack, SPEED)],
    left_wall=[nightlife.string_lights, nightlife.string_lights],
    fittings=[Fitting(leisure.lantern_post, 15.4, 1.8, None)],
    ground=[nightlife.roof_deck(16, 12)],
    queue_component="OutdoorConcertNewPointsQueue", show=concert_show,
    praise=[("嗓子喊哑了，值！", "Shouted myself hoarse. Worth it!"),
            ("{facility}的灯光太美了。", "The lights at {facility} are beautiful."),
            ("这首歌我能跟着唱！", "I know every word of this one!")])
