"""A den on a roof between the towers: beanbags, a telescope, a crate table and the gang's
games."""

from art.furniture.city import NEON_LIME
from art.themes import Theme
from art.venues import fittings, leisure, nightlife
from district2.amenities import IDS, PLOTS
from drawing.palette import ORANGE
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Station, Step


def _beanbag(clips):
    return Station((Fitting(nightlife.beanbag), ),
                   Spot(0, 1, "left", Act(clips, wait="sit"), (0, 0, 0)))


_TELESCOPE = Station((Fitting(nightlife.telescope, blocks=(0, 0)), ),
                     Spot(1, 1, "back_right", Act("astronomy")))
_TABLE = Station((Fitting(nightlife.crate_table, blocks=(1, 0)), ),
                 Spot(0, 2, "back_right", Act("think read talk")))

AMENITY = Amenity(
    id=IDS["SecretBase"], kind="SecretBase", plot=PLOTS["SecretBase"], scene=2,
    outdoors=True, walls=nightlife.city_fence,
    icons="tb_mmjd_0 ss_t_mmjd qp_mmjd", layout="SecretBaseSlot_1_{count}",
    name=("天台秘密基地", "Rooftop Hideout"),
    description=("只有朋友才知道的地方。", "A place only your friends know about."),
    emblem=nightlife.hideout(),
    theme=Theme("#5AA66A", NEON_LIME, "#B4835A", "#E6DCCD", "#C9B9A3", "leaves", "planks"),
    prosperity=36, worth=3500,
    main=Piece(("据点", "Hangouts"), ("地方越大，朋友越多。", "More room, more friends.")),
    speed=Piece(("小屋", "Den"), ("有个窝，坐得更踏实。", "With a den to come back to, visits are quicker.")),
    steps=[Step(("据点", "Hangout"), [
        _beanbag("read rest").at(6, 5), _TELESCOPE.at(15, 4), _TABLE.at(10, 8),
        _beanbag("music sofa").at(4, 11), _beanbag("photography drink").at(15, 11),
        _beanbag("rest think").at(8, 12)])],
    staff=[],
    right_wall=[leisure.grove(ORANGE), (nightlife.den, SPEED), nightlife.string_lights,
                leisure.flower_border, nightlife.string_lights],
    left_wall=[nightlife.string_lights, leisure.flower_border, leisure.grove(ORANGE)],
    fittings=[Fitting(fittings.pot_plant, 18, 2, None)],
    ground=[nightlife.roof_deck(20, 16, "#B4835A")],
    praise=[("在这里看星星最清楚。", "The stars are clearest from up here."),
            ("{facility}是我们的秘密。", "{facility} is our secret."),
            ("和朋友待一下午也不够。", "A whole afternoon with friends is never enough.")])
