"""The Spring Festival of each year from 2026 to 2035: seven days from the first day of the lunar
year, each year a row of its own with its own flag, so that the gift of a new year starts unclaimed.
The game takes the row whose days hold the server's date."""

import datetime

from compiler.errors import ContentError

# The first day of the lunar year, on the server's calendar (UTC+8).
NEW_YEARS = {
    2026: (2, 17), 2027: (2, 6), 2028: (1, 26), 2029: (2, 13), 2030: (2, 3),
    2031: (1, 23), 2032: (2, 11), 2033: (1, 31), 2034: (2, 19), 2035: (2, 8),
}
DAYS = 7

# The gift: whole coins, diamonds, decoration coins, and house pieces with their counts.
COINS, DIAMONDS, DECORATION_COINS = 2000, 30, 50
PIECES = "12 1|35 1"  # a potted plant and a rose planter

# The scenery's stem: Prefabs/Festival/SpringFestival1 to 4, one for each district.
SCENERY = "SpringFestival"

TEXTS = {
    "Festival_Title": ("新春快乐", "Happy Spring Festival"),
    "Festival_Talk": ("新年到啦！房东给大家准备了一份红包，祝各位租客新的一年顺顺利利！",
                      "The new year is here! The landlord has a red envelope for you. "
                      "May the year bring every tenant luck!"),
}


def windows():
    """(year, first day, last day) of each year's festival."""
    for year, (month, day) in sorted(NEW_YEARS.items()):
        first = datetime.date(year, month, day)
        yield year, first, first + datetime.timedelta(days=DAYS - 1)


def build(out):
    for key, (chinese, english) in TEXTS.items():
        out.text(key, chinese, english)
    rows = []
    last = None
    for id_, (year, first, end) in enumerate(windows(), start=1):
        if last and first <= last:
            raise ContentError(f"the festival of {year} begins before that of {year - 1} ends")
        last = end
        rows.append({
            "id": id_, "FestivalFlag": f"SpringFestival{year}",
            "BonusTime": f"{first:%Y.%m.%d} - {end:%Y.%m.%d}",
            "FestivalTime": f"{first:%Y/%m/%d} {end:%Y/%m/%d}",
            "FestivalScenePrefab": SCENERY, "BonusCoin": COINS, "BonusDiamond": DIAMONDS,
            "BonusDecorationCoin": DECORATION_COINS, "BonusFurniture": PIECES,
            "Title": "Festival_Title", "Talk": "Festival_Talk"})
    out.rows("Festival", rows)
