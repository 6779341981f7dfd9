"""Rings, bags and pearls in glass cases, and a concierge who brings them out one at a time."""

from art.themes import Theme
from art.venues import fittings, seaside
from district3.shops import FIRST_SHOP, PET_PLACE, PLOTS
from drawing.palette import GOLD, RED, WHITE
from venues import stations
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Station, Step

_CASE = Station((Fitting(seaside.jewel_case, 0, 0, (1, 0)), ),
                Spot(0, 2, "back_right", Act("browse", end="cheer")))
_MIRROR = Station((Fitting(fittings.cheval_glass), ),
                  Spot(0, 2, "back_right", Act("mirror wardrobe")))
_TILLS = [stations.counter("bag").at(13, 4)]

SHOP = Shop(
    id=FIRST_SHOP + 4, kind="LuxuryStore", trade="BeautyShop", plot=PLOTS["LuxuryStore"], scene=3,
    pet_place=PET_PLACE,
    icons="tb_qsd_0 ss_t_qsd qp_qsd",
    name=("珍珠湾精品", "Pearl Bay Boutique"),
    description=("海湾最亮的，除了落日，就是这里。", "The brightest thing in the bay, after the sunset."),
    emblem=seaside.ring(),
    theme=Theme("#2F6E8F", "#E8C26A", "#CFB08A", "#F7F4EE", "#E4D9C4", "panels", "checks"),
    prosperity=54, worth=6000, hours=(1000, 2200),
    main=Piece(("珍品", "Collection"), ("越稀有，越难忘。", "The rarer, the more remembered.")),
    speed=Piece(("礼宾台", "Concierge desk"), ("包得快，走得快。", "Wrapped in a moment.")),
    goods=[("贝壳手链", "Shell Bracelet", seaside.shell()),
           ("丝巾", "Silk Scarf", seaside.collar("#7A6CC8")),
           ("珍珠耳环", "Pearl Earrings", seaside.ring(WHITE)),
           ("手提包", "Handbag", seaside.handbag(RED)),
           ("宠物项链", "Pet Necklace", seaside.collar(GOLD)),
           ("海蓝戒指", "Aquamarine Ring", seaside.ring()),
           ("名牌包", "Designer Bag", seaside.handbag("#2F6E8F")),
           ("红宝石戒指", "Ruby Ring", seaside.ring(RED)),
           ("镶金手袋", "Gold-Trimmed Bag", seaside.handbag(GOLD))],
    steps=[Step(("展柜", "Case"), [_CASE.at(x, 9) for x in (11, 6)]),
           Step(("试衣镜", "Mirror"), [_MIRROR.at(2, y, "right") for y in (7, 4)], from_stage=2),
           Step(("礼宾台", "Concierge desk"), _TILLS, pays=True)],
    staff=[stations.behind(("礼宾", "Concierge"), "Concierge", _TILLS)],
    right_wall=[(fittings.showcase, MAIN), seaside.life_ring, (fittings.till, SPEED),
                fittings.showcase],
    left_wall=[None, fittings.wall_rail],
    praise=[("这枚戒指太闪了！", "What a sparkle!"),
            ("{facility}的服务真周到。", "Such service at {facility}."),
            ("犒劳一下自己。", "A little treat for me.")],
    complaints=[("好贵啊……", "So expensive..."),
                ("款式太少了。", "Not much to choose from."),
                ("{facility}该上新品了。", "{facility} needs new pieces.")])
