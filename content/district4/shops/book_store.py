"""A reading room with a stove: armchairs by the fire, and the long winter's books."""

from art import valley
from art.themes import Theme
from art.ui import things, treasure
from art.venues import fittings, goods
from district4.shops import FIRST_SHOP, PLOTS
from drawing.palette import BLUE, DARK_WOOD, GREEN, NAVY, ORANGE, PINK, RED, SLATE
from venues import stations
from venues.model import MAIN, SPEED, Piece, Shop, Step

_TILLS = [stations.counter("bag", "write cashier").at(x, 4) for x in (13, 9)]

SHOP = Shop(
    id=FIRST_SHOP + 3, kind="BookStore", trade="ArtSport", plot=PLOTS["BookStore"], scene=4,
    icons="uitb_sd ss_t_sd",
    name=("炉火书屋", "Fireside Books"),
    description=("外面下着雪，屋里有炉火和一本好书。", "Snow outside; a fire and a good book within."),
    emblem=goods.book(valley.PINE, things.moon()),
    theme=Theme("#8A5A3C", "#F2C14E", "#7A4E33", "#F3E6D2", "#C9A27A", "panels", "parquet"),
    prosperity=69, worth=1000, hours=(900, 2200),
    main=Piece(("藏书", "Titles"), ("好书多了，长夜就短了。", "With books this good, the long nights fly.")),
    speed=Piece(("检索台", "Catalogue"), ("报个书名，马上找到。", "Name a title and there it is.")),
    goods=[("童话", "Fairy Tales", goods.book(PINK, treasure.gold_star())),
           ("滑雪入门", "Learn to Ski", goods.book(BLUE, valley.mitten())),
           ("暖锅菜谱", "Winter Recipes", goods.book(RED, goods.bowl(ORANGE))),
           ("编织图样", "Knitting Patterns", goods.book(GREEN, goods.sock(RED))),
           ("侦探小说", "Mysteries", goods.book(SLATE, things.search())),
           ("登山指南", "Climbing Guides", goods.book(ORANGE, things.globe())),
           ("星空图鉴", "Star Atlas", goods.book(NAVY, things.moon())),
           ("雪的百科", "The Book of Snow", goods.book(valley.SNOW_SHADE, things.bulb())),
           ("签名珍本", "Signed Editions", goods.book(DARK_WOOD, treasure.crown()))],
    steps=[Step(("炉边椅", "Fireside chair"), [
                stations.seat(fittings.armchair, "read").at(4, 6, "right"),
                stations.seat(fittings.armchair, "read").at(4, 10, "right")], weight=2),
           Step(("收银台", "Till"), _TILLS, pays=True)],
    staff=[stations.behind(("店员", "Bookseller"), "Bookseller", _TILLS)],
    right_wall=[fittings.library_shelves, (fittings.furniture("DESK1"), SPEED),
                fittings.library_shelves, (fittings.showcase, MAIN)],
    left_wall=[fittings.library_shelves, fittings.library_shelves], solid=[(4, 2, 7, 2)],
    praise=[("在炉火边读完了一整本。", "I read a whole book by the fire."),
            ("{facility}的椅子太舒服了。", "The chairs at {facility} are far too comfy."),
            ("找到了我一直想要的书。", "I found the book I'd been after.")],
    complaints=[("想看的书没有。", "They haven't got the one I wanted."),
                ("椅子都有人坐了。", "Every chair was taken."),
                ("{facility}该进新书了。", "{facility} needs new books.")])
