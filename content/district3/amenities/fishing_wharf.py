"""Planks over the water, stools with rods along the edge and a dinghy for each spot: a visitor
climbs in, its pet on the pet seat at the stern, rows out onto the canal, fishes and rows back
(`FishingConsumePoint`)."""

from art import bay
from art.themes import Theme
from art.venues import seaside
from district3.amenities import IDS, PET_PLACE, PLOTS
from drawing import to_world
from markup import Element
from rigs import Rig
from venues import rows
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step
from venues.pictures import STANDING

# The wharf loads no layout for its places, so their stools and rods stand on it for good.
_SPOTS = [(x, y) for y, xs in ((3, (4, 8, 12)), (7, (3, 7, 11))) for x in xs]
# Each spot's dinghy, tied up where the planks end, and where it rows out to on the canal.
# In a row along the water, each with room to row straight out, clear of the gangway.
_BOATS = [(x, 11.4) for x in (3.6, 7.8, 12)] + [(x, 11.4) for x in (1.5, 5.7, 9.9)]
# The gangway down the right side, from the street to the planks, and the line waiting on it.
_GANGWAY = 2
DECK = dict(width=16, depth=16, water=6, gangway=_GANGWAY)
_LINE = tuple((14, 14 - 2 * i) for i in range(7))
_OUT = (0, 3.4)
_PET_SEAT = (0, -0.9, 0.5)  # In the stern, from the boat's middle.
DINGHY = "Rigs/Venues/Dinghy"
# The first stage's plain white boat, and the painted one the wharf gets as it grows.
_PAINTS = {1: (bay.WHITE, bay.SEA), 2: ("#F26D5B", "#FFFFFF")}


def dinghy_rig():
    rig = Rig(DINGHY)
    rig.bone("boat")
    rig.slot("body", "boat", shown="left")
    for skin, (color, trim) in _PAINTS.items():
        rig.skin(skin, {"body": {"left": bay.dinghy("left", color, trim).scale(0.8)}})
    # Tied up it rocks slowly; rowing, it bobs to each stroke; fishing, it sways on the swell.
    rig.clip("ab_xh", 3, {"body.show": {0: "left"}, "boat.y": {0: 0, 1.5: 0.04, 3: 0}})
    rig.clip("kc", 1, {"boat.y": {0: 0, 0.3: 0.06, 1: 0}, "boat.rotate": {0: 0, 0.5: 2, 1: 0}})
    rig.clip("dy_xh", 4, {"boat.y": {0: 0, 2: 0.05, 4: 0}, "boat.rotate": {0: -1, 2: 1, 4: -1}})
    # The cast: the boat dips at the bow and rocks back.
    rig.clip("rc", 0.8, {"boat.y": {0: 0, 0.2: -0.05, 0.5: 0.03, 0.8: 0},
                         "boat.rotate": {0: 0, 0.2: -3, 0.5: 2, 0.8: 0}})
    return rig


def _boat(index):
    """The point's dinghy with its pet seat, and its spot on the water, from the visitor's spot."""
    x, y = _SPOTS[index]
    bx, by = _BOATS[index]
    dx, dy = bx - x, by - (y + _ROD.visitor.y)
    seat = Element("Object", name="pet", position=to_world(*_PET_SEAT))
    boat = Element("SkeletonAnimation", seat, name="Boat", rig=DINGHY, skin="1",
                   animation="ab_xh", position=to_world(dx, dy), **STANDING)
    spot = Element("Object", name="FishingSpot", position=to_world(dx + _OUT[0], dy + _OUT[1]))
    # A place that is not built yet has no boat tied up at it, only a locked mooring.
    lock = Element("SpriteRenderer", name="Lock", sprite="Scene3/Scenery/MooringLocked",
                   position=to_world(dx, dy), active=False, **STANDING)
    return [boat, spot, lock], {"ConsumeRenderer": "Boat", "FishingTrans": "FishingSpot",
                                "PartnerPosParent": "pet"}


def _boats(amenity):
    """Which of the boats and locks show, by how many places the wharf has built
    (`FishingFurnitureInfo`)."""
    step = amenity.steps[0]
    places = [f"Points/Point{rows.point_id(amenity, step)}_{i}" for i in range(len(step.stations))]
    return Element("FishingFurnitureInfo", name="Boats",
                   BoatAnimList=", ".join(f"{place}/Boat" for place in places),
                   PetPosTrans=", ".join(f"{place}/Boat/pet" for place in places),
                   LockObjList=", ".join(f"{place}/Lock" for place in places))


# Facing the water: it waits on its stool, climbs into its dinghy, and out on the canal waits for a
# bite between the cast and the catch, which the wharf plays itself (`FishingConsumePoint`).
_ROD = Station((), Spot(0, 1, "left", Act("ss_dy_xh ss_dy_xh ss_dy_sj", begin="ss_dy_xc", wait="sit"),
                        (0, 0, 0)))

AMENITY = Amenity(
    id=IDS["FishingWharf"], kind="FishingWharf", plot=PLOTS["FishingWharf"], scene=3,
    pet_place=PET_PLACE, point_components=("FishingConsumePoint", "NormalConsumePoint"),
    queue_component="FishingNewPointsQueue", point_dressing=_boat, fixed_stations=_boats,
    outdoors=True, line=_LINE, icons="tb_dy_0 ss_t_dy qp_dy", layout="FishingWharf_1_{count}",
    name=("老渔夫码头", "Old Salt Wharf"),
    description=("一根鱼竿，一个下午，一桶海风。", "One rod, one afternoon, a bucket of sea air."),
    emblem=seaside.fish(),
    theme=Theme("#3F7FB0", "#F26D5B", "#C9A57A", "#E3EEF5", "#E6D2AE", "stripes", "planks"),
    prosperity=44, worth=300,
    main=Piece(("钓位", "Fishing spots"), ("钓位越多，越热闹。", "More spots, livelier afternoons.")),
    speed=Piece(("小船", "Boats"), ("船越好，划得越快。", "Better boats row faster.")),
    steps=[Step(("钓位", "Fishing spot"), [_ROD.at(x, y) for x, y in _SPOTS])],
    staff=[Staff(("船夫", "Boatman"), "Boatman", [Spot(12.8, 9.3, "left", Act("huxi huxi2"))], False,
                 Act("wave huxi2"))],
    right_wall=[None, (seaside.moored_boat, SPEED), None, seaside.bunting],
    left_wall=[seaside.life_ring, None],
    fittings=[Fitting(seaside.fishing_spot, x, y) for x, y in _SPOTS],
    ground=[seaside.wharf_deck(**DECK)],
    praise=[("钓到一条大的！", "Landed a big one!"),
            ("{facility}的夕阳最好看。", "The best sunset is from {facility}."),
            ("什么都没钓到，但很开心。", "Caught nothing, loved every minute.")])
