"""The landlord's furniture catalogue: what every piece needs before the shop, the backpack and the
editor can hold it. docs/house.md ("The catalogue") says why each rule is there."""

from tables.rules import none_of, rule

# Ids of the catalogue that are still being drawn. The ids run from 1 with no gaps but these; each
# set takes its run off as it lands, and once the list is empty the catalogue is whole and the
# rules that ask for all of it (the theme pieces) hold too.
STILL_TO_COME = frozenset(range(381, 443))

THEME_PIECES = 30  # the shop's theme slots: fewer pieces and an unlock would sell an empty slot
THEME_SLOTS = 30
FIRST_LOCKED_SLOT = 8


def _is(piece, db, *kinds):
    classes = db.enum("EBackpackFurnitureType")
    return piece.ClassType in {classes[kind] for kind in kinds}


@rule("Global")
def furniture_ids_dense(settings, db):
    """BuildingSystemFurniture ids run from 1 with no gaps, but for those still to come"""
    ids = set(db.BuildingSystemFurniture.by_id)
    return none_of(i for i in range(1, max(ids, default=0) + 1)
                   if i not in ids and i not in STILL_TO_COME)


@rule("Global")
def enough_theme_pieces(settings, db):
    """a whole catalogue has 30 or more theme pieces (ThemeType above 0), one for every theme slot"""
    themed = [piece for piece in db.BuildingSystemFurniture if piece.ThemeType > 0]
    return bool(STILL_TO_COME) or len(themed) >= THEME_PIECES


@rule("Global")
def theme_slots_priced(settings, db):
    """with theme pieces for sale, LockSlot prices every theme slot from the 9th to the 30th
    (elements 8 to 29), above 0"""
    prices = settings.LockSlot
    if not any(piece.ThemeType > 0 for piece in db.BuildingSystemFurniture):
        return True
    return len(prices) >= THEME_SLOTS and all(
        price > 0 for price in prices[FIRST_LOCKED_SLOT:THEME_SLOTS])


@rule("BuildingSystemFurniture")
def named_and_described(piece, db):
    """a piece has a name and a description in both languages"""
    return all(len(db.wordings(key)) == 2 and all(db.wordings(key))
               for key in (piece.Name, piece.Describe))


@rule("BuildingSystemFurniture")
def drawn(piece, db):
    """a piece names its template and its icon"""
    return bool(piece.PrefabName) and bool(piece.FurnitureIcon) and piece.FurnitureIconScaler > 0


@rule("BuildingSystemFurniture")
def priced_and_tagged(piece, db):
    """a piece on sale has a price above 0, a prosperity level from 1 and a tag"""
    return piece.NeedDecorationCoins > 0 and piece.NeedProsperityLv >= 1 and bool(
        piece.FurnitureTag)


@rule("BuildingSystemFurniture")
def figure_names_a_career(piece, db):
    """a figure's CustomParam is a Profession id, and a pet's career keeps a pet"""
    if not _is(piece, db, "Renter", "Pet"):
        return True
    career = db.Profession.by_id.get(int(piece.CustomParam)) if piece.CustomParam.isdigit() else None
    return career is not None and (not _is(piece, db, "Pet") or career.PetID > 0)


@rule("BuildingMission")
def client_is_a_tenant(mission, db):
    """ClientRenter names a figure of class Renter"""
    client = db.BuildingSystemFurniture.by_id.get(mission.ClientRenter)
    return client is not None and _is(client, db, "Renter")
