"""The three albums of eight cards, and what each card shows and pays."""

# Each card: its picture's name, its name in both languages, and the stars of its nine fragments,
# row by row from the top left.
ALBUMS = (
    # The street: daily life below the flats.
    (("MovingDay", "搬家日", "Moving Day"),
     ("CornerBakery", "街角面包店", "Corner Bakery"),
     ("RainyStop", "雨中车站", "Rainy Bus Stop"),
     ("RooftopGarden", "屋顶花园", "Rooftop Garden"),
     ("NightMarket", "夜市", "Night Market"),
     ("StrayCat", "楼下的猫", "The Stray Cat"),
     ("KeyHandover", "交钥匙", "Handing Over the Keys"),
     ("SnowyStreet", "雪夜小街", "Snowy Street")),
    # The neighbours: the tenants at home and out.
    (("BalconyTea", "阳台喝茶", "Tea on the Balcony"),
     ("BirthdayParty", "生日派对", "Birthday Party"),
     ("LateShift", "夜班归来", "Home from the Late Shift"),
     ("LaundryLine", "晾衣绳", "The Washing Line"),
     ("BandPractice", "乐队排练", "Band Practice"),
     ("MorningJog", "晨跑", "Morning Jog"),
     ("StudyNight", "挑灯夜读", "Study Night"),
     ("NewNeighbour", "新邻居", "The New Neighbour")),
    # The seasons of the city.
    (("SpringBlossom", "春日花开", "Spring Blossom"),
     ("SummerFountain", "夏日喷泉", "Summer Fountain"),
     ("AutumnLeaves", "秋叶", "Autumn Leaves"),
     ("WinterLights", "冬日灯火", "Winter Lights"),
     ("Fireworks", "烟花夜", "Fireworks Night"),
     ("BeachDay", "海边一日", "A Day by the Sea"),
     ("KiteHill", "放风筝", "Kites on the Hill"),
     ("StarryRoof", "屋顶星空", "Stars over the Roof")),
)

# Fragments' stars: mostly one and two, so that packs can finish a card; each album has all five.
STAR_PATTERNS = (
    (1, 1, 2, 1, 3, 1, 2, 1, 4),
    (1, 2, 1, 1, 1, 3, 2, 1, 5),
    (2, 1, 1, 3, 1, 1, 1, 2, 2),
    (1, 1, 1, 2, 4, 2, 1, 3, 1),
    (1, 3, 1, 1, 2, 1, 5, 1, 2),
    (2, 1, 2, 1, 1, 4, 1, 1, 3),
    (1, 1, 3, 2, 1, 1, 2, 1, 1),
    (1, 2, 1, 5, 1, 1, 3, 2, 4),
)


def card_id(album, place):
    return (album + 1) * 100 + place + 1


def cards():
    for album, row in enumerate(ALBUMS):
        for place, (source, chinese, english) in enumerate(row):
            yield card_id(album, place), source, chinese, english, STAR_PATTERNS[place]
