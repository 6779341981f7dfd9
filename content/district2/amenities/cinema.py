"""Rows of plush seats before the screen. The audience gathers, and the film starts for all."""

from art.furniture.city import NEON_PINK
from art.themes import Theme
from art.venues import nightlife
from district2.amenities import IDS, PLOTS
from district2.shows import cinema_show
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

# Seen from behind, facing the screen.
_SEAT = Station((Fitting(nightlife.cinema_seat), ),
                Spot(0, 1, "back_right", Act("TV", end="cheer", wait="sit"), (0, 0, 0)))


def _aisle_lights(s, k):
    for x in (3, 15):
        nightlife.aisle_light(s.at(x, 8.5), k)


AMENITY = Amenity(
    id=IDS["Cinema"], kind="Cinema", plot=PLOTS["Cinema"], scene=2,
    walls=nightlife.city_walls, icons="tb_ddy_0 ss_t_dyy qp_dyy",
    layout="CinemaSlot_{stage}_{count}",
    name=("星光影院", "Starlight Cinema"),
    description=("灯一暗，整座城都安静了。", "When the lights go down, the whole city hushes."),
    emblem=nightlife.film_reel(),
    theme=Theme("#C23B4E", NEON_PINK, "#6E4A50", "#2E2440", "#5A4660", "panels", "parquet"),
    prosperity=24, worth=200,
    main=Piece(("座位", "Seats"), ("座位越多，首映越热闹。", "More seats, livelier premieres.")),
    speed=Piece(("银幕", "Screen"), ("画面越好，电影越短。", "A sharper picture makes a shorter film.")),
    steps=[Step(("座位", "Seat"), together=True, stations=[
        _SEAT.at(x, y) for y, xs in ((7, (9, 7, 11, 5, 13)), (10, (8, 10, 6, 12)))
        for x in xs][:8])],
    staff=[Staff(("引座员", "Usher"), "Usher", [Spot(15, 7, "left", Act("huxi2 wave"))], False,
                 Act("wave"))],
    # The show's speakers stand in the first and last bays (district2/shows.py).
    right_wall=[None, (nightlife.big_screen, SPEED), (nightlife.big_screen, SPEED), None],
    left_wall=[(nightlife.speaker_stack, SPEED), nightlife.neon_wall],
    ground=[_aisle_lights],
    queue_component="CinemaNewPointsQueue", show=cinema_show,
    praise=[("结局太感人了！", "What an ending!"),
            ("{facility}的爆米花最香。", "Best popcorn in town, at {facility}."),
            ("下一部我还来。", "I'm coming back for the sequel.")])
