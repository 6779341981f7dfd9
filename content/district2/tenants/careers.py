"""The fifteen careers of Neon Heights: people of the night, who work late, eat later and sleep
when the rest of the town gets up."""

from district2.homes import economy
from district2.homes.rows import DISTRICT
from district2.tenants.looks import LOOKS
from districts.careers import Career, Economy, write
from districts.kinds import KINDS

# The kinds of the board game's chat go on from the first district's.
GRILL, NEWS, ROAD, NIGHT_SCHOOL, GAMES, SONG, BAR = range(8, 15)

CAREERS = (
    Career(1016, "BBQ", ("烧烤师傅", "Grill Master"), 4, 0, "Low Low", "KITCHEN1 IceBox SHOWER1",
           "0400 sleep, 1200 home, 1330 amenity, 1500 ConvenienceStore, 1630 home, 1730 work, "
           "0230 home", GRILL,
           (("炭火", "Charcoal"), ("秘制酱料", "Secret sauces"), ("凌晨的客人", "3 a.m. customers"))),
    Career(1017, "Reporter", ("夜班记者", "Reporter"), 4, 0.25, "Low Middle",
           "DESK1 BookCase SOFA1",
           "0600 sleep, 1300 home, 1500 ConvenienceStore, 1630 home, 1800 work, 2300 BBQ, "
           "0030 home", NEWS,
           (("独家新闻", "Scoops"), ("截稿时间", "Deadlines"), ("城市传说", "City legends"))),
    Career(1018, "CrossCityMan", ("通勤族", "Commuter"), 4, 0.5, "Middle Low",
           "SHOWER1 BedTable Wardrobe",
           "0530 home, 0630 work, 1900 BBQ, 2030 ConvenienceStore, 2130 home, 2330 sleep", ROAD,
           (("末班车", "The last train"), ("车上补觉", "Naps on the move"), ("月票", "Season tickets")), opens=23),
    Career(1019, "YouthCollege", ("夜校青年", "Night Student"), 4, 0.75, "Middle Middle",
           "DESK1 BookCase Window",
           "0100 sleep, 0700 home, 0830 work, 1700 ConvenienceStore, 1800 amenity, 2130 BBQ, "
           "2300 home", NIGHT_SCHOOL,
           (("夜校课程", "Evening classes"), ("考证", "Certificates"), ("同桌", "Deskmates"))),
    Career(1020, "BBQ_2", ("夜宵党", "Night Snacker"), 4, 1, "High Middle", "IceBox SOFA1 TV",
           "0500 sleep, 1300 home, 1600 ConvenienceStore, 1730 home, 1930 amenity, 2200 BBQ, "
           "0000 home, 0200 ConvenienceStore, 0330 home", GRILL,
           (("烤串", "Skewers"), ("冰镇汽水", "Ice-cold soda"), ("深夜食堂", "Late-night diners")), opens=26),

    Career(1021, "YouthCollege_2", ("街舞学员", "Dance Student"), 5, 0, "Middle Low",
           "MIRROR SHOWER1 Music",
           "0030 sleep, 0800 home, 1000 work, 1600 home, 1800 amenity, 2100 ConvenienceStore, "
           "2230 home", NIGHT_SCHOOL,
           (("斗舞", "Dance battles"), ("新球鞋", "New trainers"), ("节拍", "The beat"))),
    Career(1022, "Reporter_2", ("摄影记者", "Photographer"), 5, 0.25, "Middle Middle",
           "Photography DESK1 SOFA1",
           "0500 sleep, 1200 home, 1330 work, 1800 EsportNetBar, 2000 BBQ, 2130 amenity, 2330 home", NEWS,
           (("夜景", "Night views"), ("长焦镜头", "Long lenses"), ("头版", "Front pages"))),
    Career(1024, "CrossCityMan_2", ("空中飞人", "Jet-Setter"), 5, 0.5, "High Low",
           "Wardrobe SHOWER1 BedTable",
           "0500 home, 0600 work, 1900 ConvenienceStore, 2000 home, 2130 amenity, 2300 sleep", ROAD,
           (("里程积分", "Air miles"), ("时差", "Jet lag"), ("行李箱", "Suitcases"))),
    Career(1028, "EsportPlayer", ("电竞选手", "Esports Pro"), 5, 0.75, "Middle High",
           "DESK1 IceBox SOFA1",
           "0600 sleep, 1300 home, 1400 work, 1900 EsportNetBar, 2200 BBQ, 0100 home", GAMES,
           (("战队", "The team"), ("手速", "Fast fingers"), ("总决赛", "The grand final")), opens=31),
    Career(1029, "EsportPlayer_2", ("游戏主播", "Streamer"), 5, 1, "High Middle",
           "DESK1 FeatureWall Music",
           "0700 sleep, 1400 home, 1600 EsportNetBar, 1800 home, 2100 amenity, "
           "2300 ConvenienceStore, 0030 home", GAMES,
           (("弹幕", "The live chat"), ("订阅数", "Subscriber counts"), ("新游戏", "New releases")), opens=32),

    Career(1030, "BBQ_3", ("夜市摊主", "Stall Keeper"), 6, 0, "Middle Middle",
           "KITCHEN1 DiningTable IceBox",
           "0500 sleep, 1300 home, 1400 KTV, 1500 ConvenienceStore, 1630 work, 0330 home", GRILL,
           (("摊位", "Stall pitches"), ("吆喝", "Calling out"), ("回头客", "Regulars"))),
    Career(1034, "KTV", ("麦霸", "Karaoke Star"), 6, 0.25, "Middle High",
           "Music MIRROR DressingTable",
           "0600 sleep, 1300 home, 1500 amenity, 1700 KTV, 2030 Club, 0000 home", SONG,
           (("高音", "High notes"), ("点歌", "The song list"), ("合唱", "Duets"))),
    Career(1035, "KTV_2", ("驻唱歌手", "Lounge Singer"), 6, 0.5, "High Middle",
           "Music SOFA1 MIRROR",
           "0500 sleep, 1200 home, 1400 KTV, 1600 home, 1700 work, 2130 Club, 0030 home", SONG,
           (("老歌", "Old songs"), ("护嗓", "Saving the voice"), ("原创", "Songs of my own")), opens=35),
    Career(1037, "Club", ("调酒师", "Bartender"), 6, 0.5, "High Middle",
           "IceBox SHOWER1 BarCounter",
           "0600 sleep, 1400 home, 1600 amenity, 1800 home, 2000 work, 0400 ConvenienceStore, "
           "0500 home", BAR,
           (("特调", "Signature drinks"), ("冰块", "Ice"), ("常客的故事", "Regulars' tales"))),
    Career(1038, "Club_2", ("打碟师", "DJ"), 6, 0.6, "High High",
           "Music FeatureWall DressingTable",
           "0700 sleep, 1500 home, 1630 KTV, 1900 Club, 2130 work, 0530 home",
           BAR,
           (("黑胶", "Vinyl"), ("混音", "Mixing"), ("全场起立", "A packed floor"))),
)

ECONOMY = Economy(DISTRICT, economy.PRICING, KINDS, LOOKS)


def build(out):
    write(out, CAREERS, ECONOMY)
