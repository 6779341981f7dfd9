"""The house's figures: a person of every career of the four districts and a pet of every breed.

A figure is its career's or breed's own rig, in its first look, and poses with that rig's clips: a
person stands, sits, works (the career's prop in hand) and enjoys its favourite piece; a pet sits,
lies, walks, sleeps and plays, in the order of the pose wheel's icons. Each is sold once its career
reaches its top star, a pet once any career that brings its breed does. The homebody (20) and the
ginger cat (19) came first, with the house's first pieces; the rest follow every other set's
pieces, from `FIRST_FIGURE`.

The set imports no other: the catalogue reads the sets, so that a change to one piece runs its own
set again and none of the others.
"""

from functools import cache

from compiler.errors import ContentError
from decor import Decor, build_pieces, floor_view
from district1.tenants import careers as district1
from district2.tenants import careers as district2
from district3.tenants import careers as district3
from district4.tenants import careers as district4
from people.careers import WORK
from people.figure import body, portrait
from people.home_clips import CLIP_AT, FOND
from pets.breeds import BREEDS, DRAWN_SIZE, pet_id
from pets.figures import CAT, DOG, base_rig, breed_rig
from rigs import still

FIRST_FIGURE = 443  # the id after the last of the other sets' pieces
DISTRICTS = (district1, district2, district3, district4)
HOMEBODY, GINGER_CAT = 1001, "JuMao"  # whose figures are the first pieces' 20 and 19

PERSON_SCALE = 0.4  # a district's tenant, in the house's half-size cells
PET_SCALE = {size: drawn * PERSON_SCALE for size, drawn in DRAWN_SIZE.items()}
PET_POSES = ["zuo", "pa", "zou", "shuijiao", "wan1"]  # sitting, lying, walking, asleep, playing
FIGURE = 11  # its BuildingSystemFurnitureType
PLAYFUL, CUTE = 6, 14  # its BuildingSystemFurnitureTags
PRICES = {1: 200, 2: 260, 3: 320, 4: 380}  # a person, by the district its career lives in
PET_PRICE = 240


def _careers():
    return [(number, career, district.ECONOMY.looks[career.rig])
            for number, district in enumerate(DISTRICTS, 1) for career in district.CAREERS]


def _person_poses(career):
    """Standing, sitting, the career's work and the blissful clip at its favourite piece."""
    hobby = CLIP_AT[career.likes.split()[0]] + FOND
    if hobby not in body().clips:
        raise ContentError(f"{career.rig} has no clip '{hobby}' for its figure")
    return ["huxi", "sit", WORK, hobby]


def _standing(drawing, scale):
    def draw(scene, width, height):
        view = floor_view(scene, width, height)
        view.shadow(0.2, 0.2, width - 0.4, height - 0.4)
        view.sprite(width / 2, height / 2, 0, drawing.scale(scale * 2))
    return draw


def person(piece, career, looks, name=None, price=0):
    """The figure of a career, in its first look."""
    (zh, en), (topic_zh, topic_en) = name or career.name, career.topics[0]
    return Decor(piece, (zh, en), "Renter", (1, 1), price,
                 _standing(portrait(looks[0]), PERSON_SCALE), buy_count=1, type=FIGURE,
                 tags=(PLAYFUL,), describe=(f"{zh}，聊起{topic_zh}就停不下来。",
                           f"{en}: ask about {topic_en.lower()} and hear about nothing else."),
                 figure={"rig": f"Rigs/People/{career.rig}", "animation": "huxi",
                         "scale": PERSON_SCALE},
                 poses=_person_poses(career), career=career.id)


@cache
def _rigs():
    return {kind: base_rig(kind) for kind in (CAT, DOG)}


def _bringers():
    """The first career that brings each breed, by the breed's Pet row."""
    bringers = {}
    for _, career, _ in _careers():
        if career.pet > 0:
            bringers.setdefault(career.pet, career.id)
    return bringers


def pet(piece, breed, name=None, price=0):
    """The figure of a breed, in its first coat, tied to the first career that brings it."""
    career = _bringers().get(pet_id(breed))
    if career is None:
        raise ContentError(f"no career brings a {breed.english}, whose figure would never be sold")
    rig = breed_rig(_rigs()[breed.kind], breed.name, breed.coats)
    missing = [pose for pose in PET_POSES if pose not in rig.base.clips]
    if missing:
        raise ContentError(f"pets have no clips {missing} for their figures")
    scale = PET_SCALE[breed.scale]
    zh, en = name or (breed.chinese, breed.english)
    describe = ((f"{zh}，最爱在阳光里打个盹。", f"{en}: fond of a nap in a patch of sun.")
                if breed.kind == CAT else
                (f"{zh}，听到脚步声就摇尾巴。", f"{en}: wags at every footstep on the stairs."))
    return Decor(piece, (zh, en), "Pet", (1, 1), price,
                 _standing(still(rig, PET_POSES[0], skin="1"), scale), buy_count=1, type=FIGURE,
                 tags=(PLAYFUL, CUTE), describe=describe,
                 figure={"rig": f"Rigs/Pets/{breed.name}", "animation": PET_POSES[0],
                         "scale": scale},
                 poses=PET_POSES, career=career)


def _pieces():
    people = [(career, looks, PRICES[district]) for district, career, looks in _careers()
              if career.id != HOMEBODY]
    breeds = [breed for breed in BREEDS if breed.name != GINGER_CAT]
    ids = iter(range(FIRST_FIGURE, FIRST_FIGURE + len(people) + len(breeds)))
    return ([person(next(ids), career, looks, price=price) for career, looks, price in people] +
            [pet(next(ids), breed, price=PET_PRICE) for breed in breeds])


def first_figures():
    """The homebody and the ginger cat, as the house's first pieces have them."""
    homebody = next((career, looks) for _, career, looks in _careers() if career.id == HOMEBODY)
    cat = next(breed for breed in BREEDS if breed.name == GINGER_CAT)
    return [pet(19, cat, ("花猫", "Ginger Cat"), PET_PRICE),
            person(20, *homebody, ("租客小宅", "Homebody Tenant"), PRICES[1])]


PIECES = _pieces()


def build(out):
    build_pieces(out, PIECES)
