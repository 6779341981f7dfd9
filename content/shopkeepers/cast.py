"""The shopkeepers: who they are, what they are good at, and how far they grow.

Library only: `shopkeepers.py` turns it into rows and texts, and the compiler's rules read
`SKELETONS`, the list that a shopkeeper's SpineIndex picks its figure from.
"""

from dataclasses import dataclass

# Cards from one level to the next; their number is the top level (and the card's stars).
UPGRADE = {"Normal": [1, 2, 3, 4, 5], "Better": [1, 2, 3, 4], "Best": [1, 2, 3]}

# The buff at each level, in percent, by stage and kind. Reputation sets the chance of praise.
BUFFS = {
    ("Normal", "TimeReduce"): [4, 6, 8, 10, 12],
    ("Normal", "IncomeAdd"): [3, 4, 5, 6, 8],
    ("Normal", "GoodReputation"): [55, 58, 61, 64, 68],
    ("Better", "TimeReduce"): [8, 11, 14, 18],
    ("Better", "IncomeAdd"): [5, 7, 9, 12],
    ("Better", "GoodReputation"): [62, 67, 72, 78],
    ("Best", "TimeReduce"): [15, 20, 26],
    ("Best", "IncomeAdd"): [10, 14, 20],
    ("Best", "GoodReputation"): [75, 82, 90],
}


@dataclass(frozen=True)
class Keeper:
    id: int
    stage: str  # an ELeaderStage
    trade: str  # an EFacilityClassify: the shops it can run
    buff: str  # an ELeaderBuff
    skeleton: str  # its figure on the people rig, one skin a stage
    name: tuple  # (Chinese, English)
    description: tuple


KEEPERS = [
    # 101 comes with the first draw of the tutorial, and runs the noodle house.
    Keeper(101, "Better", "FoodFruit", "TimeReduce", "Wok",
           ("阿福师傅", "Chef Fu"),
           ("一口铁锅颠了三十年，面条下锅从不等人。", "Thirty years at the wok; no noodle ever waits on him.")),
    Keeper(102, "Normal", "FoodFruit", "IncomeAdd", "Apron",
           ("小麦", "Mai"),
           ("笑起来像刚出炉的面包，客人总会多买一份。", "Her smile is fresh from the oven; guests always buy one more.")),
    Keeper(103, "Normal", "FoodFruit", "GoodReputation", "Basket",
           ("菜篮婶", "Auntie Basket"),
           ("哪颗白菜最甜，她看一眼就知道。", "One look and she knows which cabbage is sweetest.")),
    Keeper(104, "Best", "FoodFruit", "IncomeAdd", "Toque",
           ("金勺大厨", "Golden Ladle"),
           ("曾在豪华酒店掌勺，如今只想让街坊吃顿好饭。", "Once head chef of a grand hotel; now he just feeds the street well.")),
    Keeper(105, "Normal", "FoodFruit", "TimeReduce", "Crate",
           ("快手阿强", "Quick Qiang"),
           ("搬箱、称重、找零，一气呵成。", "Lift, weigh, change, done in one breath.")),
    Keeper(106, "Normal", "DailyGoods", "TimeReduce", "Cap",
           ("跑腿小刘", "Liu the Runner"),
           ("包裹到他手里，从来不过夜。", "No parcel spends a night in his hands.")),
    Keeper(107, "Better", "DailyGoods", "IncomeAdd", "Vest",
           ("精算王姐", "Sister Wang"),
           ("货架上每一样东西的价钱，她都记在心里。", "She knows the price of every item on every shelf by heart.")),
    Keeper(108, "Normal", "DailyGoods", "GoodReputation", "Cardigan",
           ("温柔的林阿姨", "Kind Aunt Lin"),
           ("记得每位老顾客爱买什么，还会顺手送颗糖。", "Remembers what every regular likes, and slips in a sweet.")),
    Keeper(109, "Best", "DailyGoods", "TimeReduce", "Scanner",
           ("扫码闪电", "Lightning Scan"),
           ("收银台前从不排长队，传说他从未按错一个键。", "No queue survives his till; he has never pressed a wrong key.")),
    Keeper(110, "Better", "DailyGoods", "GoodReputation", "Satchel",
           ("邮差老周", "Postman Zhou"),
           ("走遍每条小巷，谁家有喜事他最先知道。", "He walks every lane and hears the good news first.")),
    Keeper(111, "Normal", "BeautyShop", "IncomeAdd", "Scissors",
           ("剪刀小美", "Snip Mei"),
           ("最懂今年流行什么颜色。", "She always knows this year's colour.")),
    Keeper(112, "Better", "BeautyShop", "TimeReduce", "Coat",
           ("白大褂陈医生", "Dr Chen"),
           ("看诊又快又准，还会叮嘱你多喝热水。", "Quick, sure, and always tells you to drink something warm.")),
    Keeper(113, "Best", "BeautyShop", "GoodReputation", "Gown",
           ("星光造型师", "Starlight Stylist"),
           ("给明星做过造型，对街坊一样用心。", "Has styled film stars, and takes the same care with neighbours.")),
    Keeper(114, "Normal", "BeautyShop", "TimeReduce", "Tape",
           ("量体裁缝", "Tailor Tape"),
           ("尺子一拉，尺寸全在心里。", "One pull of the tape and he has your size.")),
    Keeper(115, "Normal", "ArtSport", "GoodReputation", "Glasses",
           ("书虫阿杰", "Jie the Bookworm"),
           ("能给每位客人推荐一本刚好喜欢的书。", "Finds every guest the one book they will love.")),
    Keeper(116, "Better", "ArtSport", "IncomeAdd", "Headset",
           ("麦霸阿伦", "Mic King Lun"),
           ("一开口全场合唱，包厢一间接一间地续。", "When he sings the room joins in, and the booths keep booking.")),
    Keeper(117, "Best", "ArtSport", "TimeReduce", "Jersey",
           ("电竞教练", "Coach Pro"),
           ("反应比谁都快，开机、结账一秒搞定。", "Fastest hands in town: log-in and checkout in a second.")),
    Keeper(118, "Better", "ArtSport", "GoodReputation", "Beret",
           ("画家苏苏", "Su the Painter"),
           ("店里每面墙都是她画的。", "Every wall of the shop is one of her paintings.")),
]

# The figures, one a shopkeeper, in the order SpineIndex counts them.
SKELETONS = [keeper.skeleton for keeper in KEEPERS]
