"""Where tenants are put to use each piece of each room, and what they play there."""

from districts.kinds import KINDS
from drawing import to_world
from people.home_clips import CLIP_AT, clip_at

# Those who stand at these turn their backs. At any other piece they show us what they hold.
FACED = {"KITCHEN1", "MIRROR", "Basin", "Window", "FeatureWall", "FineArt", "Shelf", "Astronomy"}


def _sequence(kind, facing):
    row = {"id": KINDS[kind].number * 10 + 1 + facing.startswith("back")}
    if kind == "BED1":
        return row | {"StarRcAnim": "sleep_rc", "StarRandomAnim": ["sleep", "sleep_dream"],
                      "RandomWeight": [4, 1]}
    return row | {"StarRandomAnim": [clip_at(kind, facing)[0]]}


def _fond_sequence(kind, facing):
    return {"id": _sequence(kind, facing)["id"] + 2,
            "StarRandomAnim": [clip_at(kind, facing, fond=True)[0]]}


def _spots(floor, piece):
    for spot in piece.spots:
        if spot.facing.startswith("back") and spot.pose == "stand":
            if not floor.is_clear(spot[:2], 0.2) or spot.x > floor.site.width or spot.y > floor.site.depth:
                spot = spot._replace(**dict(zip("xy", floor.anchor(piece))))
            if piece.item.kind not in FACED:
                spot = spot._replace(facing=piece.item.facing)
        yield spot


def write(out, floors, with_clips=True):
    """The FurnitureAnimInfo rows of the rooms of these floor plans, and the rows of the clips that
    they play. The clips are the same in every district: a later one leaves them to the first."""
    sequences, infos = {}, []
    for floor in floors:
        site = floor.site
        for piece in floor.placed:
            kind = piece.item.kind
            if kind not in CLIP_AT:
                continue
            spots = list(_spots(floor, piece))
            sequence = _sequence(kind, spots[0].facing)
            sequences[sequence["id"]] = sequence
            x, y = to_world(*floor.anchor(piece))
            infos.append({
                "id": site.id * 100 + KINDS[kind].number, "FurnitureType": KINDS[kind].number,
                "RoomIdList": [site.id], "ScaleX": clip_at(kind, spots[0].facing)[1],
                "NormalAnimIdList": [sequence["id"]], "RendererOffset": 0,
                "NormalAnimOffset": [{"X": round(spot.offset()[0] - x, 3),
                                      "Y": round(spot.offset()[1] - y, 3)} for spot in spots]})
            if kind != "BED1":
                fond = _fond_sequence(kind, spots[0].facing)
                sequences[fond["id"]] = fond
                infos[-1].update(SpecialAnimIdList=[fond["id"]], SpecialRendererOffset=0,
                                 SpecialAnimOffset=infos[-1]["NormalAnimOffset"])
    if with_clips:
        out.rows("ProfessionAnimation", sequences.values())
    out.rows("FurnitureAnimInfo", infos)
