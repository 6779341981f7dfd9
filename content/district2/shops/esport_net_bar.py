"""Rows of gaming desks under a big screen; the attendant walks round with drinks and tips."""

from art.furniture.city import NEON_LIME, NEON_VIOLET
from art.themes import Theme
from art.venues import nightlife
from district2.shops import FIRST_SHOP, PLOTS
from drawing.palette import BLUE, GOLD, ORANGE, RED, TEAL
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step
from venues.stations import IDLE

# The player sits with his back to us, facing the screen.
_DESK = Station(
    (Fitting(nightlife.net_desk, blocks=(1, 0)), Fitting(nightlife.gaming_chair, 0, 1, None)),
    Spot(1, 2, "back_right", Act("computer", wait="sit"), (0, 1, 0)),
    Spot(2, 0, "left", Act("serve", "greet", "wipe")))

SHOP = Shop(
    id=FIRST_SHOP + 2, kind="EsportNetBar", trade="ArtSport", plot=PLOTS["EsportNetBar"],
    scene=2,
    walls=nightlife.city_walls, icons="tb_wb_0 ss_t_wb qp_wb",
    name=("满格电竞馆", "Full Bar Esports"),
    description=("网速快，椅子软，队友靠谱。", "Fast lines, soft chairs, team-mates you can count on."),
    emblem=nightlife.headset(NEON_LIME),
    theme=Theme("#8A63E0", NEON_LIME, "#6B6E86", "#3B3463", "#9A96B4", "diamonds", "checks"),
    prosperity=29, worth=1200, hours=(1000, 2400),
    main=Piece(("套餐", "Packages"), ("机器越好，玩得越久。", "Better rigs, longer sessions.")),
    speed=Piece(("大屏", "Big screen"), ("看一眼战况，一局打得更快。", "One look at the scores, a quicker game.")),
    goods=[("一小时", "One Hour", nightlife.headset(BLUE)),
           ("能量饮料", "Energy Drink", nightlife.can(NEON_LIME, NEON_VIOLET)),
           ("通宵包", "All-Nighter", nightlife.headset(NEON_VIOLET)),
           ("杯面加蛋", "Noodles and Egg", nightlife.cup_noodles(ORANGE)),
           ("双排套餐", "Duo Package", nightlife.headset(TEAL)),
           ("战队训练", "Team Practice", nightlife.star_badge(TEAL)),
           ("包厢", "Private Booth", nightlife.headset(RED)),
           ("冠军之夜", "Champions' Night", nightlife.star_badge(GOLD)),
           ("年度会员", "Season Pass", nightlife.headset(GOLD))],
    steps=[Step(("电竞位", "Gaming seat"), [_DESK.at(x, y) for y in (4, 9)
                                            for x in (15, 10, 5)], pays=True)],
    staff=[Staff(("网管", "Attendant"), "NetAdmin",
                 [Spot(18, 13, "left", IDLE), Spot(2, 13, "left", IDLE)])],
    right_wall=[nightlife.neon_wall, (nightlife.big_screen, SPEED), (nightlife.big_screen, SPEED),
                nightlife.city_glass, (nightlife.drinks_wall, MAIN)],
    left_wall=[nightlife.city_glass, nightlife.neon_wall, nightlife.city_glass],
    praise=[("今晚连胜五局！", "Five wins in a row tonight!"),
            ("{facility}的椅子太舒服了。", "The chairs at {facility} are so comfy."),
            ("零延迟，爽！", "Zero lag. Bliss!")],
    complaints=[("机器有点卡。", "This rig is a bit laggy."),
                ("老是这几个套餐。", "Always the same packages."),
                ("{facility}该升级了。", "{facility} needs an upgrade.")])
