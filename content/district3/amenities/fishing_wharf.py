"""Planks over the water, stools with rods along the edge and dinghies tied up for those who row
out. TODO(PetManager): each spot's pet seat, beside its stool, goes here once pets can sit."""

from art.themes import Theme
from art.venues import seaside
from district3.amenities import IDS, PET_PLACE, PLOTS
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

# The wharf loads no layout for its places, so their stools and rods stand on it for good.
_SPOTS = [(x, y) for y, xs in ((3, (4, 8, 12)), (7, (3, 7, 11))) for x in xs]
_ROD = Station((), Spot(0, 1, "back_left", Act("think rest", end="cheer", wait="sit"), (0, 0, 0)))

AMENITY = Amenity(
    id=IDS["FishingWharf"], kind="FishingWharf", plot=PLOTS["FishingWharf"], scene=3,
    pet_place=PET_PLACE,
    outdoors=True, icons="tb_dy_0 ss_t_dy qp_dy", layout="FishingWharf_1_{count}",
    name=("老渔夫码头", "Old Salt Wharf"),
    description=("一根鱼竿，一个下午，一桶海风。", "One rod, one afternoon, a bucket of sea air."),
    emblem=seaside.fish(),
    theme=Theme("#3F7FB0", "#F26D5B", "#C9A57A", "#E3EEF5", "#E6D2AE", "stripes", "planks"),
    prosperity=44, worth=400,
    main=Piece(("钓位", "Fishing spots"), ("钓位越多，越热闹。", "More spots, livelier afternoons.")),
    speed=Piece(("小船", "Boats"), ("船越好，划得越快。", "Better boats row faster.")),
    steps=[Step(("钓位", "Fishing spot"), [_ROD.at(x, y) for x, y in _SPOTS])],
    staff=[Staff(("船夫", "Boatman"), "Boatman", [Spot(14, 10, "left", Act("huxi huxi2"))], False,
                 Act("wave huxi2"))],
    right_wall=[None, (seaside.moored_boat, SPEED), None, seaside.bunting],
    left_wall=[seaside.life_ring, None],
    fittings=[Fitting(seaside.fishing_spot, x, y) for x, y in _SPOTS],
    ground=[seaside.wharf_deck(16, 16)],
    praise=[("钓到一条大的！", "Landed a big one!"),
            ("{facility}的夕阳最好看。", "The best sunset is from {facility}."),
            ("什么都没钓到，但很开心。", "Caught nothing, loved every minute.")])
