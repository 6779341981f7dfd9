"""Round tables under parasols on the boardwalk, two chairs to a table. A guest who sits down
across from another is greeted, and the two chat a while (`OutdoorCafeConsumePoint`). A pet
waits at its tenant's chair, at the district's pet place beside every point."""

from art.themes import Theme
from art.venues import fittings, seaside
from district3.amenities import IDS, PET_PLACE, PLOTS
from venues.model import MAIN, SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

_SIP = Act("diningTable drink talk", wait="sit")
# The chair on a table's left, with the table, facing us; and the one on its right, facing away.
_LEFT = Station((Fitting(seaside.cafe_table, 1.5, 0, (0, 0)), Fitting(fittings.seat, 0, 0, None)),
                Spot(0, 0, "right", _SIP, (0, 0, 0)))
_RIGHT = Station((Fitting(fittings.seat, 0, 0, None, "right"), ),
                 Spot(0, 0, "back_left", _SIP, (0, 0, 0)))
TABLES = ((3, 4), (9, 4), (3, 9), (9, 9))

AMENITY = Amenity(
    id=IDS["OutdoorCafe"], kind="OutdoorCafe", plot=PLOTS["OutdoorCafe"], scene=3,
    pet_place=PET_PLACE,
    outdoors=True, icons="tb_kft_0 ss_t_kft qp_kft", layout="OutdoorCafeSlot_1_{count}",
    point_components=("OutdoorCafeConsumePoint", "NormalConsumePoint"),
    name=("海风咖啡", "Sea Breeze Café"),
    description=("一杯冰拿铁，坐看潮起潮落。", "An iced latte, and the tide coming in."),
    emblem=seaside.shell("#C9A57A"),
    theme=Theme("#F28A5B", "#3FA7C9", "#D4A473", "#FFE3CC", "#EFD3AE", "dots", "planks"),
    prosperity=51, worth=1500,
    main=Piece(("座位", "Tables"), ("座位越多，朋友越多。", "More tables, more friends.")),
    speed=Piece(("咖啡机", "Espresso machine"), ("出杯快，坐得久。", "Quicker coffee, longer chats.")),
    # Even places sit on a table's left, odd ones on its right.
    steps=[Step(("座位", "Table"), [chair for x, y in TABLES
                                    for chair in (_LEFT.at(x, y), _RIGHT.at(x + 3, y))],
                groups=tuple((i, i + 1) for i in range(0, 2 * len(TABLES), 2)))],
    staff=[Staff(("咖啡师", "Barista"), "Barista", [Spot(14, 11, "left", Act("huxi wipe"))], False,
                 Act("wipe"))],
    right_wall=[seaside.bunting, (seaside.life_ring, SPEED), seaside.bunting, (seaside.bunting, MAIN)],
    left_wall=[seaside.bunting, seaside.life_ring],
    ground=[seaside.sand_patch(16, 12)],
    praise=[("这杯拿铁配海风，绝了。", "A latte with a sea breeze. Perfect."),
            ("在{facility}认识了新朋友。", "Made a new friend at {facility}."),
            ("坐一下午也不想走。", "Could sit here all afternoon.")])
