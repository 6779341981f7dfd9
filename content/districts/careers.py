"""A district's careers: who they are, how they live and what they pay.

A district writes its careers as `Career` rows and gives `write` its own figures: its rooms, what
they earn and the levels over which its zones open, the furniture of each zone's rooms, and the
careers' looks.
"""

from typing import NamedTuple

from compiler.errors import ContentError
from districts.pricing import Pricing, rounded
from people.careers import profession_fields
from people.schedule import schedule_fields

# A zone's careers are ranked from 0 to 1. They unlock over the same levels as its rooms, and their
# rent caps run from a little under its first room's full rent to its last room's.
LOWEST_CAP = 0.8
SEARCH_PRICE = 0.5  # Of the cap, for the first tenant.
# Of the first price, for each one after: a career's tenth search costs 3.25 times its first.
SEARCH_PRICE_STEP = 0.25
STAR_BONUS = (0, 0.05, 0.1, 0.18, 0.3)  # Of the cap, at each star.
STAR_COST = (0, 10, 25, 50, 100)  # Tenant experience in zone 1; later zones multiply it.

# The activity that each type of furniture is used for.
ACTIVITIES = {
    "DESK1": "computer", "KITCHEN1": "kitchen", "TOILET1": "toilet", "SHOWER1": "shower",
    "SOFA1": "sofa", "MIRROR": "mirror", "Wardrobe": "wardrobe", "BookCase": "bookcase",
    "LivingRoomGroup": "livingRoom", "DiningTable": "diningTable", "SideCabinet": "sideCabinet",
    "BedTable": "bedTable", "Basin": "basin", "WashingMechine": "washingMachine",
    "Window": "window", "Plant": "plant", "BarCounter": "barcounter", "IceBox": "refrigerator",
    "TV": "TV", "Shelf": "shelf", "DressingTable": "dressingTable", "FeatureWall": "featureWall",
    "Photography": "photography", "FineArt": "fineart", "ShoeCabinet": "shoecabinet",
    "Music": "music", "FashionDesign": "design", "Astronomy": "astronomy",
}
# Weights at home: the favourite piece, the others that a career likes, and all the rest.
LOVED, LIKED, USUAL = 9, 5, 2


class Career(NamedTuple):
    id: int
    rig: str
    name: tuple
    zone: int
    rank: float
    demands: str  # Of furniture, then of shops.
    likes: str  # Furniture types. The first is the favourite.
    day: str
    kind: int  # Careers of one kind are never in the same chat of the board game.
    topics: tuple
    pet: int = -1  # The Pet row of the pet that its tenants bring; -1 for none.
    # The level that opens it where a mission asks for it before its rank's level would: a mission
    # comes no earlier than the career it asks for. 0: by its rank.
    opens: int = 0


class Economy(NamedTuple):
    """What a district's careers are measured by."""

    district: int
    pricing: Pricing  # Its rooms, what they earn and the levels over which its zones open.
    kinds: dict  # The furniture types, by name, with their numbers.
    looks: dict  # The careers' looks, by name.


def furniture_types(homes, zone):
    """For each room of a zone, the set of its furniture types."""
    return [{item.kind for item in home.items} for home in homes if home.zone == zone]


def _home_life(career, economy):
    """A tenant who draws a piece that the room lacks stands idle, so rare pieces weigh less."""
    rooms = furniture_types(economy.pricing.homes, career.zone)
    likes = career.likes.split()
    if not any(likes[0] in room for room in rooms):
        raise ContentError(f"no room of zone {career.zone} has {career.rig}'s favourite piece")
    weights = {"wander": USUAL}
    for kind, activity in ACTIVITIES.items():
        share = sum(kind in room for room in rooms) / len(rooms)
        taste = LOVED if kind == likes[0] else LIKED if kind in likes else USUAL
        if share:
            weights[activity] = round(taste * (0.5 + 1.5 * share))
    return {"FurnitureType": economy.kinds[likes[0]].number,
            "InHourseActWeight": "|".join(f"{name} {weight}" for name, weight in weights.items())}


def _money(career, economy):
    low, high = economy.pricing.full_rent[career.zone]
    low *= LOWEST_CAP
    cap = rounded(low * (high / low) ** career.rank)
    price = rounded(cap * SEARCH_PRICE)
    return {"RentRestric": cap,
            "ZhaoMuPriceFactor": f"{price}|{rounded(price * SEARCH_PRICE_STEP)}",
            "FurnitureAddition": [share and rounded(cap * share) for share in STAR_BONUS],
            "UpgradeExpArray": [cost * career.zone for cost in STAR_COST]}


def _row(career, economy):
    pricing = economy.pricing
    first, last = pricing.zone_prosperity[career.zone], pricing.prosperity[career.zone][1]
    furniture, shops = career.demands.split()
    return {"id": career.id, "Name": list(career.name), "SceneRestrict": economy.district,
            "ZoneRestrict": [career.zone],
            "NeedProsperityLv": career.opens or round(first + (last - first) * career.rank),
            "FurnitureRequire": furniture, "FacilityRequire": shops, "PetID": career.pet,
            "ClassesId": career.kind,
            "ChessEnjoyTopic": [f"Topic_{career.rig}_{n}" for n in range(len(career.topics))],
            **_money(career, economy), **_home_life(career, economy),
            **schedule_fields(career.day), **profession_fields(career.rig, economy.looks)}


def write(out, careers, economy):
    """The Profession rows of a district's careers, and their topics of chat."""
    out.rows("Profession", [_row(career, economy) for career in careers])
    for career in careers:
        for n, topic in enumerate(career.topics):
            out.text(f"Topic_{career.rig}_{n}", *topic)
