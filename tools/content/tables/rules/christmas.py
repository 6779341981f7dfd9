"""Christmas: the shops' festive pieces and the tasks of raising them."""

from tables.rules import rule


def _shop_of(piece_id):
    return (piece_id - 1000000) // 10000 + 10000


@rule("FacilityFurnitureActivity")
def festive_piece_id(piece, db):
    """the id is 1000000 + (shop - 10000) x 10000 + 500 + Level, for a shop that exists"""
    return (piece.id % 100 == piece.Level and piece.id // 100 % 100 == 5
            and _shop_of(piece.id) in db.Facility)


@rule("FacilityFurnitureActivity")
def first_piece_free(piece, db):
    """the first piece of a series costs nothing: it is the shop's default"""
    return piece.Level != 1 or piece.NeedCoin == 0


@rule("Facility")
def default_festive_piece(shop, db):
    """ActivityDefaultFurnitureList holds at most the first piece of the shop's own series"""
    pieces = shop.ActivityDefaultFurnitureList
    return not pieces or (len(pieces) == 1 and _shop_of(pieces[0]) == shop.id
                          and pieces[0] % 100 == 1)


@rule("ChristmasActivityMission")
def christmas_task_id(task, db):
    """the id is 101 + 100 x day + slot, for days 0 to 9 and slots 0 to 2"""
    day, slot = divmod(task.id - 101, 100)
    return task.id >= 101 and 0 <= day <= 9 and 0 <= slot <= 2


@rule("ChristmasActivityMission")
def christmas_task_target(task, db):
    """TargetFurniture is a festive piece above its shop's default"""
    pieces = db.FacilityFurnitureActivity
    return task.TargetFurniture in pieces and pieces[task.TargetFurniture].Level > 1
