"""The fifteen careers of Sunset Bay: people who came for the sea, all but one with a cat or a dog,
who fish at dawn, paint the evening light and walk their pets along the boardwalk."""

from district3.homes import economy
from district3.homes.rows import DISTRICT
from district3.tenants.looks import LOOKS
from districts.careers import Career, Economy, write
from districts.kinds import KINDS
from pets.breeds import BREEDS, pet_id

_BY_NAME = {breed.name: breed for breed in BREEDS}


def _pet(name):
    return pet_id(_BY_NAME[name])


# The pet that each career's tenants bring, by career; the estate agent has no time for one.
PETS = {1041: "JuMao", 1043: "CaiQuan", 1047: "YingDuan", 1049: "KeJi", 1051: "BuOu",
        1042: "BaoMao", 1044: "FaDou", 1048: "MianYinMao", 1050: "GuiBin", 1052: "TaiDi",
        1046: "MaErJiSi", 1053: "BoSiMao", 1057: "KeJi", 1058: "TaiDi"}

# The kinds of the board game's chat go on from Neon Heights'.
CODE, FISH, SEA_DOG, OUTDOORS, ART, OFFICE, VLOG = range(15, 22)

_CAREERS = (
    Career(1041, "Coder_1", ("远程程序员", "Remote Coder"), 7, 0, "Low Low", "DESK1 IceBox Window",
           "0100 sleep, 0900 home, 1000 work, 1700 PetShop, 1830 home, 2000 amenity, "
           "2200 home", CODE,
           (("海边办公", "Working by the sea"), ("网速", "The connection"), ("开源项目", "Side projects"))),
    Career(1043, "Fishing_1", ("垂钓爱好者", "Angler"), 7, 0.25, "Low Middle",
           "KITCHEN1 IceBox SHOWER1",
           "2100 sleep, 0430 amenity, 0800 home, 1000 DogBathing, 1130 home, 1300 work, "
           "1800 home", FISH,
           (("鱼饵", "Bait"), ("潮汐表", "Tide tables"), ("那条跑掉的鱼", "The one that got away"))),
    Career(1047, "Oldman_1", ("退休船长", "Retired Captain"), 7, 0.5, "Middle Low",
           "SOFA1 BookCase Plant",
           "2200 sleep, 0600 amenity, 0800 home, 1000 PetShop, 1130 home, 1500 amenity, "
           "1800 home", SEA_DOG,
           (("老船", "Old ships"), ("风暴", "Storms"), ("航海日志", "Ship's logs")), opens=43),
    Career(1049, "Outdoor_1", ("冲浪教练", "Surf Coach"), 7, 0.75, "Middle Middle",
           "SHOWER1 FeatureWall IceBox",
           "2300 sleep, 0600 work, 1200 home, 1400 DogBathing, 1530 work, 1900 home, "
           "2030 amenity, 2200 home", OUTDOORS,
           (("浪头", "The swell"), ("防晒霜", "Sun cream"), ("新学员", "New pupils"))),
    Career(1051, "ArtStudent_1", ("写生学生", "Art Student"), 7, 1, "High Middle",
           "FineArt DESK1 Window",
           "0100 sleep, 0900 home, 1000 work, 1600 PetShop, 1730 amenity, 1930 home", ART,
           (("晚霞的颜色", "The colours of sunset"), ("画架", "Easels"), ("毕业展", "The degree show")), opens=46),

    Career(1042, "Coder_2", ("独立游戏人", "Indie Developer"), 8, 0, "Middle Low",
           "DESK1 SOFA1 IceBox",
           "0200 sleep, 1000 home, 1100 work, 1700 PetCakeShop, 1830 home, 2000 amenity, "
           "2200 home", CODE,
           (("试玩版", "The demo"), ("像素画", "Pixel art"), ("玩家评论", "Players' reviews"))),
    Career(1044, "Fishing_2", ("渔船船员", "Trawler Hand"), 8, 0.25, "Middle Middle",
           "KITCHEN1 SHOWER1 DiningTable",
           "2000 sleep, 0400 work, 1200 home, 1400 PetCakeShop, 1530 home, 1700 amenity, "
           "1900 home", FISH,
           (("渔获", "The catch"), ("早市", "The morning market"), ("海鸥", "Gulls"))),
    Career(1048, "Oldman_2", ("灯塔看守", "Lighthouse Keeper"), 8, 0.5, "Middle Middle",
           "BookCase SOFA1 Window",
           "0900 sleep, 1600 home, 1700 PhotoStudio, 1830 amenity, 2000 work, 0400 home", SEA_DOG,
           (("灯塔", "The lamp"), ("夜航船", "Night crossings"), ("星图", "Star charts"))),
    Career(1050, "Outdoor_2", ("潜水教练", "Diving Instructor"), 8, 0.75, "High Middle",
           "SHOWER1 Wardrobe FeatureWall",
           "2230 sleep, 0630 work, 1300 home, 1430 PhotoStudio, 1600 work, 1900 home, "
           "2000 amenity, 2130 home", OUTDOORS,
           (("珊瑚", "Coral"), ("氧气瓶", "Air tanks"), ("海龟", "Turtles")), opens=51),
    Career(1052, "ArtStudent_2", ("雕塑学生", "Sculpture Student"), 8, 1, "High High",
           "Photography FineArt DESK1",
           "0100 sleep, 0900 home, 1000 work, 1600 PetCakeShop, 1730 PhotoStudio, 1900 home, "
           "2030 amenity, 2200 home", ART,
           (("浮木雕", "Driftwood carving"), ("工作室", "The studio"), ("灵感", "Inspiration")), opens=52),

    Career(1046, "Fishing_3", ("游艇船长", "Yacht Skipper"), 9, 0, "Middle Middle",
           "SOFA1 SHOWER1 BarCounter",
           "2200 sleep, 0600 work, 1400 home, 1500 Spa, 1700 amenity, 1900 home", FISH,
           (("帆船赛", "Regattas"), ("风向", "The wind"), ("港口八卦", "Harbour gossip"))),
    Career(1053, "WhiteCollar_1", ("度假经理", "Resort Manager"), 9, 0.25, "High Middle",
           "DESK1 Wardrobe MIRROR",
           "2300 sleep, 0700 work, 1800 LuxuryStore, 1930 home, 2030 amenity, 2200 home", OFFICE,
           (("旺季", "High season"), ("客人", "Guests"), ("年终奖", "The bonus"))),
    Career(1054, "WhiteCollar_2", ("海景房中介", "Estate Agent"), 9, 0.5, "High Middle",
           "Wardrobe DressingTable DESK1",
           "2330 sleep, 0730 work, 1700 Spa, 1900 LuxuryStore, 2030 home", OFFICE,
           (("海景", "Sea views"), ("成交", "Closing a sale"), ("看房", "Viewings")), opens=55),
    Career(1057, "LifeRecorder_1", ("旅行博主", "Travel Blogger"), 9, 0.5, "High High",
           "MIRROR Photography DressingTable",
           "0100 sleep, 0900 home, 1000 amenity, 1200 LuxuryStore, 1400 home, 1600 work, "
           "1900 Spa, 2100 home", VLOG,
           (("打卡点", "Photo spots"), ("粉丝", "Followers"), ("日落延时", "Sunset time-lapses"))),
    Career(1058, "LifeRecorder_2", ("宠物博主", "Pet Vlogger"), 9, 0.6, "High High",
           "Photography SOFA1 TV",
           "0030 sleep, 0830 home, 1000 Spa, 1200 home, 1400 work, 1800 LuxuryStore, "
           "1930 amenity, 2130 home", VLOG,
           (("萌宠视频", "Pet videos"), ("剪辑", "Editing"), ("品牌合作", "Brand deals"))),
)

CAREERS = tuple(career._replace(pet=_pet(PETS[career.id])) if career.id in PETS else career
                for career in _CAREERS)
ECONOMY = Economy(DISTRICT, economy.PRICING, KINDS, LOOKS)


def build(out):
    write(out, CAREERS, ECONOMY)
