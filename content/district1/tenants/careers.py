"""The fourteen careers of the first district: who they are, how they live and what they pay."""

from district1 import plan
from district1.homes import economy
from district1.homes.kinds import KINDS
from districts.careers import Career, Economy, write
from people.careers import LOOKS

CAREERS = (
    Career(1005, "Teacher", ("教师", "Teacher"), 1, 0, "Low Low", "BookCase DESK1 Plant",
           "0600 home, 0700 amenity, 0900 home, 1000 work, 1400 home, 1730 Food, 1930 home, "
           "2230 sleep", 1,
           (("作文比赛", "Essay contests"), ("粉笔字", "Chalk lettering"), ("暑假", "Summer break"))),
    Career(1006, "Unemployed", ("待业青年", "Job Seeker"), 1, 0.05, "Low Low", "Window SOFA1 TV",
           "0030 sleep, 0830 home, 1130 Food, 1330 home, 1500 amenity, 1800 home", 2,
           (("面试技巧", "Interview tips"), ("省钱妙招", "Saving money"), ("午觉", "Long naps"))),
    Career(1008, "FastFoodFan", ("快餐达人", "Snack Lover"), 1, 0.2, "Low Middle",
           "IceBox KITCHEN1 SOFA1 TOILET1",
           "0700 home, 0830 Food, 1030 home, 1230 Food, 1430 home, 1600 amenity, 1800 Food, "
           "2000 home, 2330 sleep", 3,
           (("炸鸡", "Fried chicken"), ("隐藏菜单", "Secret menus"), ("优惠券", "Coupons"))),
    Career(1001, "AtHouse", ("宅家一族", "Homebody"), 1, 0.4, "Middle Low", "TV DESK1 SOFA1 IceBox",
           "0230 sleep, 1000 home, 1300 Delivery, 1500 home, 1700 amenity, 1830 Delivery, "
           "2030 home", 4,
           (("新番动画", "New cartoons"), ("手办", "Figurines"), ("通关攻略", "Boss fights"))),
    Career(1004, "Programmer", ("程序员", "Programmer"), 1, 0.7, "Middle Middle",
           "DESK1 IceBox SHOWER1",
           "0100 sleep, 0730 home, 0900 Food, 1100 work, 1700 Delivery, 1900 amenity, 2100 home", 4,
           (("机械键盘", "Clicky keyboards"), ("修复漏洞", "Fixing bugs"), ("咖啡", "Coffee"))),
    Career(1003, "Model", ("模特", "Model"), 1, 1, "High Middle",
           "Wardrobe MIRROR DressingTable SHOWER1",
           "0700 home, 0930 Delivery, 1130 home, 1300 work, 1700 amenity, 2000 home, 2300 sleep", 5,
           (("时装周", "Fashion week"), ("护肤", "Skin care"), ("街拍", "Street photos"))),

    Career(1007, "Inhabitants", ("老街坊", "Old Neighbour"), 2, 0, "Low Middle",
           "TV SOFA1 LivingRoomGroup Window",
           "0700 home, 0900 Grocery, 1100 home, 1400 amenity, 1630 Veg, 1830 home, 2300 sleep", 2,
           (("街坊趣闻", "Local gossip"), ("老照片", "Old photos"), ("下棋", "Chess"))),
    Career(1010, "RetiredMan", ("退休长者", "Retiree"), 2, 0.3, "Middle Low",
           "Plant BookCase SOFA1 TV",
           "0500 home, 0700 amenity, 0930 Hospital, 1130 home, 1300 sleep, 1430 home, 1600 Veg, "
           "1800 home, 2100 sleep", 6,
           (("养花", "Growing orchids"), ("太极拳", "Tai chi"), ("孙辈", "Grandchildren"))),
    Career(1009, "Chief", ("厨师", "Chef"), 2, 0.65, "Middle High", "KITCHEN1 IceBox DiningTable",
           "0000 sleep, 0700 home, 0830 Veg, 1030 work, 1330 Grocery, 1530 amenity, 1730 work, "
           "2130 home", 3,
           (("火候", "Wok heat"), ("时令蔬菜", "Seasonal greens"), ("刀工", "Knife skills"))),
    Career(1011, "Health", ("健身达人", "Fitness Fan"), 2, 1, "High Middle", "SHOWER1 MIRROR IceBox Basin",
           "0530 home, 0800 amenity, 1030 Grocery, 1230 home, 1430 Hospital, 1630 home, "
           "1800 amenity, 2030 home, 2200 sleep", 7,
           (("马拉松", "Marathons"), ("蛋白餐", "Protein bowls"), ("拉伸", "Stretching"))),

    Career(1012, "HouseWife", ("持家能手", "Homemaker"), 3, 0, "Middle Middle",
           "WashingMechine KITCHEN1 DiningTable Wardrobe",
           "0600 home, 0930 ChildClothStore, 1130 home, 1400 amenity, 1630 BookStore, 1830 home, "
           "2230 sleep", 6,
           (("收纳", "Tidy cupboards"), ("家常菜", "Home cooking"), ("打折季", "The sales"))),
    Career(1013, "Nurse", ("护士", "Nurse"), 3, 0.3, "Middle High", "Basin SHOWER1 SOFA1 BookCase",
           "0500 home, 0630 sleep, 1300 home, 1500 BookStore, 1700 amenity, 1930 home, 2200 work", 7,
           (("夜班", "Night shifts"), ("急救常识", "First aid"), ("舒服的鞋", "Comfy shoes"))),
    Career(1014, "LittleModel", ("小童星", "Young Star"), 3, 0.65, "High High",
           "DressingTable MIRROR Wardrobe Music",
           "0730 home, 0900 work, 1200 ChildClothStore, 1400 home, 1530 amenity, "
           "1800 ChildClothStore, 2000 home, 2130 sleep", 5,
           (("新裙子", "New outfits"), ("舞台", "The stage"), ("冰淇淋", "Ice cream"))),
    Career(1015, "TopStudent", ("学霸", "Top Student"), 3, 1, "High Middle", "BookCase DESK1 Astronomy",
           "0600 home, 0730 work, 1230 BookStore, 1430 home, 1630 amenity, 1830 BookStore, "
           "2030 home, 2330 sleep", 1,
           (("奥数", "Maths puzzles"), ("星空", "Stargazing"), ("图书馆", "Libraries"))),
)


ECONOMY = Economy(plan.DISTRICT, economy.PRICING, KINDS, LOOKS)


def build(out):
    write(out, CAREERS, ECONOMY)
