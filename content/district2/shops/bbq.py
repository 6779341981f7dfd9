"""Skewers on the grill late into the night: diners sit round a grill set into the table, and the
grill cooks walk from table to table."""

from art.furniture.city import NEON_PINK
from art.themes import Theme
from art.venues import goods, nightlife
from art.venues.nightlife import EMBER
from district2.shops import FIRST_SHOP, PLOTS
from drawing.palette import CREAM, GREEN, LEAF, ORANGE, RED, TEAL, YELLOW
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step
from venues.stations import IDLE

_TABLE = Station(
    (Fitting(nightlife.grill_table, 0, 1.6), Fitting(nightlife.stool)),
    Spot(-1, 0, "left", Act("diningTable eat", wait="sit"), (0, 0, 0)),
    Spot(2, 0, "left", Act("serve", "write", "cashier")))

SHOP = Shop(
    id=FIRST_SHOP, kind="BBQ", trade="FoodFruit", plot=PLOTS["BBQ"], scene=2,
    walls=nightlife.city_walls,
    icons="tb_skd_0 ss_t_skd qp_skd",
    name=("霓虹烧烤", "Neon Grill"),
    description=("下班后的第一串，比什么都香。", "The first skewer after work beats anything."),
    emblem=nightlife.skewers(EMBER, RED, ORANGE),
    theme=Theme("#D9574A", NEON_PINK, "#6E5A50", "#3E3346", "#8C7F86", "bricks", "tiles"),
    prosperity=22, worth=160, hours=(1600, 2400),
    main=Piece(("菜单", "Menu"), ("串越多，越坐得住。", "More skewers, longer evenings.")),
    speed=Piece(("烤炉", "Grill"), ("炭火旺，上串快。", "Hotter coals, quicker skewers.")),
    goods=[("烤肉串", "Meat Skewers", nightlife.skewer()),
           ("烤玉米", "Grilled Corn", goods.corn()),
           ("冰镇汽水", "Iced Soda", nightlife.can(TEAL)),
           ("烤茄子", "Grilled Aubergine", goods.aubergine()),
           ("蔬菜串", "Veggie Skewers", nightlife.skewer(GREEN, YELLOW)),
           ("烤蘑菇", "Grilled Mushrooms", goods.mushroom()),
           ("鸡翅", "Chicken Wings", nightlife.skewer(ORANGE, CREAM)),
           ("烤鱼", "Grilled Fish", goods.fish_dish()),
           ("霓虹拼盘", "Neon Platter", nightlife.skewers(EMBER, LEAF, RED))],
    steps=[Step(("烤桌", "Grill table"), [_TABLE.at(*at) for at in ((9, 8), (13, 5), (4, 8),
                                                                    (4, 4))], pays=True)],
    staff=[Staff(("烧烤师傅", "Grill cook"), "Griller",
                 [Spot(10, 3, "left", IDLE), Spot(13, 10, "left", IDLE)])],
    right_wall=[nightlife.neon_wall, (nightlife.grill_bar, SPEED), nightlife.city_glass,
                (nightlife.drinks_wall, MAIN)],
    left_wall=[nightlife.city_glass, nightlife.neon_wall],
    praise=[("这串烤得刚刚好！", "Grilled to a turn!"),
            ("{facility}的烟火气最治愈。", "Nothing soothes like the smoke at {facility}."),
            ("再来十串，今晚不睡了。", "Ten more, and who needs sleep?")],
    complaints=[("又是这几样……", "The same few skewers again..."),
                ("烤得有点焦了。", "A little burnt, this one."),
                ("{facility}该上点新花样了。", "{facility} could use something new.")])
