"""Customers read a chapter in an armchair before they buy."""

import venues
from art.themes import Theme
from art.ui import things, treasure
from art.venues import fittings, goods
from district1 import plan
from drawing.palette import BLUE, DARK_WOOD, GREEN, NAVY, ORANGE, PINK, RED, SLATE, TEAL, YELLOW
from venues import stations
from venues.model import MAIN, SPEED, Fitting, Piece, Shop, Step

_TILLS = [stations.counter("bag", "write cashier").at(x, 4) for x in (13, 9)]

SHOP = Shop(
    id=10007, kind="BookStore", trade="ArtSport", plot=plan.SHOPS[6], icons="uitb_sd ss_t_sd qp_sd",
    name=("晚灯书店", "Lamplight Books"),
    description=("总有一把椅子、一本书在等你。", "There is always a chair, and a book waiting in it."),
    emblem=goods.book(NAVY, things.moon()),
    theme=Theme("#8E76C8", "#F6CB5C", "#B4835A", "#F3E9D6", "#DEBD8E", "stars", "parquet"),
    prosperity=15, worth=1200, hours=(900, 2200),
    main=Piece(("藏书", "Titles"),
               ("好书多了，没人空手出门。", "With books this good, nobody leaves empty-handed.")),
    speed=Piece(("检索台", "Catalogue"), ("报个书名，马上找到。", "Name a title and there it is.")),
    goods=[("绘本", "Picture Books", goods.book(YELLOW, things.paw())),
           ("习题集", "Workbooks", goods.book(BLUE, things.pencil())),
           ("菜谱", "Cookbooks", goods.book(GREEN, goods.bowl(RED))),
           ("爱情小说", "Romances", goods.book(PINK, treasure.heart())),
           ("侦探小说", "Mysteries", goods.book(SLATE, things.search())),
           ("旅行指南", "Travel Guides", goods.book(ORANGE, things.globe())),
           ("诗集", "Poetry", goods.book(NAVY, things.moon())),
           ("百科全书", "Encyclopedias", goods.book(TEAL, things.bulb())),
           ("签名珍本", "Signed Editions", goods.book(DARK_WOOD, treasure.crown()))],
    steps=[Step(("阅读角", "Armchair"), [stations.seat(fittings.armchair, "read").at(4, 6, "right"),
                                      stations.seat(fittings.armchair, "read").at(4, 10, "right")],
                weight=2),
           Step(("收银台", "Till"), _TILLS, pays=True)],
    staff=[stations.behind(("店员", "Bookseller"), "Bookseller", _TILLS)],
    right_wall=[fittings.library_shelves, (fittings.furniture("DESK1"), SPEED),
                fittings.library_shelves, (fittings.showcase, MAIN)],
    left_wall=[fittings.library_shelves, fittings.library_shelves], solid=[(4, 2, 7, 2)],
    fittings=[Fitting(fittings.book_table, 10, 10, (1, 0))],
    ground=[fittings.rug(2.6, 4.4, 4.6, 7)],
    praise=[("一抬头，天都黑了。", "I looked up and it was dark out."),
            ("新书的味道真好闻。", "Oh, that new-book smell."),
            ("真想住在{facility}。", "I could live in {facility}.")],
    complaints=[("这些我都读过了。", "I've read all of these."),
                ("怎么只有上册？", "Where's volume two?"),
                ("{facility}的书太少啦。", "{facility} needs more shelves.")])


def build(out):
    venues.write(SHOP, out)
