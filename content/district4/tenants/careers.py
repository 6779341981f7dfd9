"""The fifteen careers of Winter Valley: people who came up for the snow and stayed for the quiet,
who ride out with the orders, drive the valley road, study and dance through the long evenings,
design by the stove, watch the stars on clear nights and pose for the cameras on the slopes."""

from district4.homes import economy
from district4.homes.rows import DISTRICT
from district4.tenants.looks import LOOKS
from districts.careers import Career, Economy, write
from districts.kinds import KINDS

# The kinds of the board game's chat go on from Sunset Bay's.
ROAD, STUDY, LEDGER, DANCE, DESIGN, STARS, FASHION, FAME = range(22, 30)

CAREERS = (
    Career(1077, "Delivery_1", ("外卖骑手", "Courier"), 10, 0, "Low Low",
           "SHOWER1 IceBox SOFA1",
           "2300 sleep, 0700 work, 1300 Noodles, 1430 work, 1900 MilkTea, 2030 amenity, "
           "2200 home", ROAD,
           (("雪天的单子", "Snow-day orders"), ("防滑链", "Snow chains"), ("五星好评", "Five-star reviews"))),
    Career(1079, "Driver_1", ("班车司机", "Bus Driver"), 10, 0.25, "Low Middle",
           "SOFA1 TV KITCHEN1",
           "2200 sleep, 0530 work, 1300 home, 1500 Noodles, 1630 home, 1800 amenity, "
           "1930 home", ROAD,
           (("山路", "The mountain road"), ("雪铲车", "The snowplough"), ("早班", "The early run")),
           opens=61),
    Career(1071, "UniverityStudent_1", ("滑雪社学生", "Ski Club Student"), 10, 0.5,
           "Middle Low", "DESK1 BookCase Window",
           "0100 sleep, 0900 home, 1000 work, 1600 MilkTea, 1730 amenity, 1930 Noodles, "
           "2100 home", STUDY,
           (("期末考", "Finals"), ("雪道", "The pistes"), ("社团活动", "Club nights")), opens=62),
    Career(1073, "Accounting_1", ("山庄会计", "Lodge Accountant"), 10, 0.75, "Middle Middle",
           "DESK1 Shelf Wardrobe",
           "2230 sleep, 0700 work, 1730 MilkTea, 1900 Noodles, 2030 amenity, 2200 home", LEDGER,
           (("年终账", "The year-end books"), ("暖气费", "The heating bill"), ("报税", "Tax returns")),
           opens=64),
    Career(1069, "Dancer_1", ("冰上舞者", "Ice Dancer"), 10, 1, "High Middle",
           "MIRROR SHOWER1 FeatureWall",
           "0000 sleep, 0800 home, 0900 amenity, 1100 home, 1300 work, 1800 MilkTea, "
           "1930 home", DANCE,
           (("新编舞", "The new routine"), ("冰鞋", "Skates"), ("三周跳", "The triple")), opens=66),

    Career(1072, "UniverityStudent_2", ("地质系学生", "Geology Student"), 11, 0, "Middle Low",
           "DESK1 BookCase TV",
           "0100 sleep, 0900 home, 1000 work, 1600 BookStore, 1730 ConvenienceStore, "
           "1900 amenity, 2100 home", STUDY,
           (("冰川", "Glaciers"), ("野外实习", "Field trips"), ("论文", "The thesis"))),
    Career(1070, "Dancer_2", ("芭蕾老师", "Ballet Teacher"), 11, 0.25, "Middle Middle",
           "Music MIRROR DressingTable",
           "2300 sleep, 0800 home, 0930 amenity, 1100 home, 1300 work, 1900 ConvenienceStore, "
           "2030 home", DANCE,
           (("胡桃夹子", "The Nutcracker"), ("学生们", "The pupils"), ("足尖鞋", "Pointe shoes"))),
    Career(1061, "Designer_1", ("毛衣设计师", "Knitwear Designer"), 11, 0.5, "High Middle",
           "FashionDesign DESK1 Wardrobe",
           "0030 sleep, 0900 home, 1000 work, 1700 BookStore, 1830 home, 2000 amenity, "
           "2130 home", DESIGN,
           (("雪花图案", "Snowflake patterns"), ("羊毛", "Wool"), ("新品发布", "The new line"))),
    Career(1067, "Astronomer_1", ("气象观测员", "Weather Observer"), 11, 0.75, "High Middle",
           "Window BookCase DESK1",
           "0900 sleep, 1600 home, 1700 ConvenienceStore, 1830 amenity, 2000 work, 0400 home",
           STARS,
           (("明天的雪", "Tomorrow's snow"), ("气压计", "The barometer"), ("暴风雪", "Blizzards")),
           opens=71),
    Career(1059, "FashionMan_1", ("滑雪服买手", "Skiwear Buyer"), 11, 1, "High High",
           "Wardrobe MIRROR DressingTable",
           "0100 sleep, 0900 home, 1000 work, 1700 ConvenienceStore, 1830 BookStore, 2000 home, "
           "2100 amenity, 2230 home", FASHION,
           (("今年流行色", "This year's colour"), ("羽绒服", "Down jackets"), ("冬季秀场", "Winter catwalks")),
           opens=72),

    Career(1062, "Designer_2", ("木屋建筑师", "Chalet Architect"), 12, 0, "Middle Middle",
           "DESK1 Photography Wardrobe",
           "2330 sleep, 0730 work, 1700 Grocery, 1830 home, 2000 amenity, 2130 home", DESIGN,
           (("木结构", "Timber frames"), ("落地窗", "Picture windows"), ("雪荷载", "Snow loads"))),
    Career(1068, "Astronomer_2", ("天文学家", "Astronomer"), 12, 0.25, "High Middle",
           "Astronomy BookCase DESK1",
           "0800 sleep, 1500 home, 1600 Grocery, 1730 amenity, 1830 Grocery, 1930 work, "
           "0400 home", STARS,
           (("极光", "The aurora"), ("彗星", "The comet"), ("观测台", "The observatory"))),
    Career(1060, "FashionMan_2", ("时尚摄影师", "Fashion Photographer"), 12, 0.5, "High Middle",
           "Photography MIRROR Wardrobe",
           "0100 sleep, 0900 home, 1000 amenity, 1200 Grocery, 1400 home, 1600 work, "
           "2100 home", FASHION,
           (("雪地大片", "Snow shoots"), ("模特", "Models"), ("冷光", "Cold light")), opens=75),
    Career(1063, "Star_1", ("滑雪明星", "Ski Star"), 12, 0.5, "High High",
           "MIRROR DressingTable Wardrobe",
           "0000 sleep, 0800 home, 0900 work, 1500 Grocery, 1630 home, 1800 amenity, "
           "2000 home", FAME,
           (("冬奥会", "The Winter Games"), ("代言", "Sponsors"), ("粉丝见面会", "Fan meetings"))),
    Career(1064, "Star_2", ("偶像歌手", "Pop Idol"), 12, 0.6, "High High",
           "DressingTable MIRROR TV",
           "0130 sleep, 1000 home, 1100 Grocery, 1230 home, 1400 work, 1900 amenity, "
           "2100 home", FAME,
           (("圣诞单曲", "The Christmas single"), ("巡演", "The tour"), ("热搜", "Trending"))),
)

ECONOMY = Economy(DISTRICT, economy.PRICING, KINDS, LOOKS)


def build(out):
    write(out, CAREERS, ECONOMY)
