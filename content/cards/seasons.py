"""The card seasons: four weeks each from the first Monday of 2026 to the end of 2035, the albums
in turn. Seasons are only ever added at the end: the saved game keeps a season's position."""

import datetime

from cards.albums import ALBUMS, card_id
from compiler.errors import ContentError

FIRST_DAY = datetime.date(2026, 1, 5)
LAST_DAY = datetime.date(2035, 12, 31)
WEEKS = 4

# The chances of a pack's second fragment by star, entry 0 being star 1: a pack of s stars offers
# stars 1 to s alone.
PACK_RATIOS = ((100, 0, 0, 0, 0), (70, 30, 0, 0, 0), (50, 30, 20, 0, 0), (40, 30, 20, 10, 0),
               (30, 25, 20, 15, 10))
EXCHANGE = (20, 40, 80, 150, 300)  # points for a fragment of each star
DUPLICATE = (2, 5, 10, 20, 40)  # points for a duplicate
ADS_LIMIT = 3  # packs a day through the free button: the free one and two videos
# Diamond packs: star, price, packs, purchases a day.
SHOP = ((3, 60, 1, 2), (4, 120, 1, 2), (5, 240, 1, 1))

# A card's reward, by its place: minutes of income, then diamonds or decoration coins.
CARD_REWARDS = (
    (("Coin", 30), ("Diamond", 10)), (("Coin", 30), ("DecorationCoin", 20)),
    (("Coin", 60), ("Diamond", 15)), (("RenterExp", 20), ("Diamond", 10)),
    (("Coin", 60), ("DecorationCoin", 30)), (("Coin", 90), ("Diamond", 20)),
    (("RenterExp", 40), ("DecorationCoin", 30)), (("Coin", 120), ("Diamond", 30)))
ALBUM_REWARD = (("Diamond", 200), ("DecorationCoin", 100), ("Coin", 240))
ALLOWED_REWARDS = {"Coin", "Diamond", "RenterExp", "DecorationCoin", "LeaderDB", "Furniture"}


def _rewards(pairs):
    return [{"RewardType": kind, "RewardCount": count} for kind, count in pairs]


def _check(row):
    for star, ratios in enumerate(PACK_RATIOS, 1):
        if sum(ratios) != 100 or any(ratios[star:]):
            raise ContentError(f"pack {star} must offer stars 1 to {star} in chances of 100")
    kinds = {reward["RewardType"] for card in row["ImageArr"] for reward in card["CardReward"]}
    kinds |= {reward["RewardType"] for reward in row["TotalReward"]}
    if not kinds <= ALLOWED_REWARDS:
        raise ContentError(f"season {row['id']} pays {kinds - ALLOWED_REWARDS}, which would wait")
    if len({offer[0] for offer in row["GNShop"]}) != len(row["GNShop"]):
        raise ContentError(f"season {row['id']} sells a star twice")
    cards = [card["CardIndex"] for card in row["ImageArr"]]
    if len(set(cards)) != len(cards):
        raise ContentError(f"season {row['id']} holds a card twice")
    if min(row["ExchangeProportion"]) < 1 or row["AdsLimit"] < 1:
        raise ContentError(f"season {row['id']} gives fragments or packs for nothing a day")
    if any(count < 1 or limit < 1 for _, _, count, limit in row["GNShop"]):
        raise ContentError(f"season {row['id']} sells no packs, or none a day")


def season_rows():
    rows, start, number = [], FIRST_DAY, 0
    while start <= LAST_DAY:
        end = start + datetime.timedelta(weeks=WEEKS, days=-1)
        album = number % len(ALBUMS)
        row = {
            "id": number,
            "Time": f"{start:%Y/%m/%d} {end:%Y/%m/%d}",
            "ImageArr": [{"CardIndex": card_id(album, place),
                          "CardReward": _rewards(CARD_REWARDS[place])}
                         for place in range(len(ALBUMS[album]))],
            "TotalReward": _rewards(ALBUM_REWARD),
            "ExchangeProportion": list(EXCHANGE),
            "SameCardToPoint": list(DUPLICATE),
            "PackRatio": [{"Star": star, "Ratios": list(ratios)}
                          for star, ratios in enumerate(PACK_RATIOS, 1)],
            "AdsLimit": ADS_LIMIT,
            "Ban": 0,
            "GNShop": [list(offer) for offer in SHOP],
        }
        _check(row)
        rows.append(row)
        start, number = end + datetime.timedelta(days=1), number + 1
    return rows
