"""Customers pick from a rail, try it at a mirror from the second stage, and pay."""

import venues
from art.themes import Theme
from art.ui import treasure
from art.venues import fittings, goods
from district1 import plan
from drawing.palette import GOLD, PINK, PURPLE, RED, TEAL, WHITE, YELLOW
from venues import stations
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Station, Step

_MIRROR = Station((Fitting(fittings.cheval_glass), ),
                  Spot(0, 2, "back_right", Act("wardrobe mirror")))
_TILLS = [stations.counter("bag").at(x, 4) for x in (13, 9)]

SHOP = Shop(
    id=10006, kind="ChildClothStore", trade="BeautyShop", plot=plan.SHOPS[5],
    icons="uitb_tzd ss_t_tzd qp_tzd",
    name=("小豆芽童装", "Little Sprouts"),
    description=("孩子长得快，新衣服得跟上。", "Children's clothes, for as fast as they grow."),
    emblem=goods.dress(PINK),
    theme=Theme("#F58FB0", "#9ED8EE", "#DDB083", "#FFE9EC", "#F6E4CE", "hearts", "parquet"),
    prosperity=14, worth=900, hours=(900, 2100),
    main=Piece(("新款", "Collection"),
               ("越可爱，越让人挪不动脚。", "The cuter it is, the harder to leave behind.")),
    speed=Piece(("缝纫台", "Sewing table"), ("改裤脚，一眨眼的事。", "Hems taken up in a blink.")),
    goods=[("条纹袜", "Stripy Socks", goods.sock(TEAL)),
           ("星星T恤", "Star T-Shirt", goods.top(RED, treasure.gold_star())),
           ("绒球帽", "Bobble Hat", goods.bobble_hat(PURPLE)),
           ("背带裤", "Dungarees", goods.dungarees()),
           ("小雨靴", "Rain Boots", goods.boots()),
           ("花边裙", "Frilly Dress", goods.dress(PINK)),
           ("小黄鸭雨衣", "Duckling Raincoat", goods.top(YELLOW, length=54)),
           ("小礼服", "Party Suit", goods.top(WHITE, treasure.crown())),
           ("星光舞裙", "Starlight Gown", goods.dress(PURPLE, GOLD))],
    steps=[Step(("衣架", "Rail"), [stations.display(fittings.clothes_rail, "wardrobe").at(x, 10)
                                 for x in (11, 6)]),
           Step(("试衣镜", "Mirror"), [_MIRROR.at(2, y, "right") for y in (7, 4)], from_stage=2),
           Step(("收银台", "Till"), _TILLS, pays=True)],
    staff=[stations.behind(("导购", "Stylist"), "Tailor", _TILLS)],
    right_wall=[fittings.changing_room, (fittings.furniture("FashionDesign"), SPEED),
                fittings.wall_rail, (fittings.showcase, MAIN)],
    left_wall=[None, fittings.wall_rail], solid=[(4, 2, 7, 2)],
    ground=[fittings.rug(3.2, 3.6, 3.6, 4.8)],
    praise=[("转个圈，裙摆会飞！", "It twirls when I spin!"),
            ("料子软得像云。", "Soft as a cloud."),
            ("{facility}每件都想要。", "I want everything in {facility}.")],
    complaints=[("这是去年的款吧。", "Isn't this last year's?"),
                ("领口有点扎。", "The collar is itchy."),
                ("{facility}该上新了。", "{facility} needs a new collection.")])


def build(out):
    venues.write(SHOP, out)
