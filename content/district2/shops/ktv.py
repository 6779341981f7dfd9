"""Booths of singers: a sofa, a low table and a microphone each, the host going between them."""

from art.furniture.city import NEON_CYAN, NEON_PINK, NEON_VIOLET
from art.themes import Theme
from art.venues import nightlife
from district2.shops import FIRST_SHOP, PLOTS
from drawing.palette import GOLD, ORANGE, RED, TEAL
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step
from venues.stations import IDLE

_BOOTH = Station(
    (Fitting(nightlife.booth_sofa, blocks=(1, 0)), Fitting(nightlife.low_table, 0, 2)),
    Spot(0, 1, "left", Act("music sofa", end="cheer", wait="sit"), (0, 0.2, 0)),
    Spot(2, 1, "left", Act("serve", "greet", "wipe")))

SHOP = Shop(
    id=FIRST_SHOP + 3, kind="KTV", trade="ArtSport", plot=PLOTS["KTV"], scene=2,
    walls=nightlife.city_walls,
    icons="tb_ktv_0 ss_t_ktv qp_ktv",
    name=("麦霸KTV", "Mic Drop KTV"),
    description=("跑调没关系，开心就好。", "Off key? Who cares, as long as it's fun."),
    emblem=nightlife.microphone(NEON_PINK),
    theme=Theme("#B84FA8", NEON_PINK, "#6E5A78", "#4A2F5A", "#A08AB0", "stars", "parquet"),
    prosperity=30, worth=1800, hours=(1400, 2400),
    main=Piece(("曲库", "Song list"), ("歌越新，唱得越久。", "Newer songs, longer sessions.")),
    speed=Piece(("音响", "Speakers"), ("声音够响，一首唱完不犹豫。", "Loud enough, and nobody hesitates.")),
    goods=[("老歌金曲", "Golden Oldies", nightlife.microphone(ORANGE)),
           ("果盘", "Fruit Platter", nightlife.cocktail(ORANGE, RED)),
           ("流行热歌", "Pop Hits", nightlife.microphone(NEON_CYAN)),
           ("啤酒桶", "Beer Tower", nightlife.can(GOLD)),
           ("情歌对唱", "Duets", nightlife.microphone(NEON_PINK)),
           ("爆米花", "Popcorn", nightlife.popcorn()),
           ("摇滚之夜", "Rock Night", nightlife.guitar(NEON_VIOLET)),
           ("生日派对", "Birthday Party", nightlife.star_badge(TEAL)),
           ("巨星包厢", "Star Suite", nightlife.microphone(GOLD))],
    steps=[Step(("包厢", "Booth"), [_BOOTH.at(*at) for at in ((11, 4), (5, 4), (11, 9), (5, 9))],
                pays=True)],
    staff=[Staff(("服务生", "Host"), "Host", [Spot(14, 11, "left", IDLE), Spot(2, 11, "left", IDLE)])],
    right_wall=[nightlife.big_screen, (nightlife.speaker_stack, SPEED), nightlife.neon_wall,
                (nightlife.drinks_wall, MAIN)],
    left_wall=[nightlife.neon_wall, (nightlife.speaker_stack, SPEED)],
    praise=[("今晚我就是巨星！", "Tonight I'm the star!"),
            ("在{facility}唱到嗓子哑。", "Sang myself hoarse at {facility}."),
            ("这首歌终于被我唱上去了！", "I finally hit that high note!")],
    complaints=[("想唱的歌没有。", "They haven't got my song."),
                ("麦克风有点杂音。", "The microphone crackles."),
                ("{facility}的歌太老了。", "The songs at {facility} are so old.")])
