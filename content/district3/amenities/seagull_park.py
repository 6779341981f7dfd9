"""A lawn above the beach with benches, and posts where the gulls come to be fed."""

from art.themes import Theme
from art.venues import leisure, seaside
from district3.amenities import IDS, PET_PLACE, PLOTS
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

_BENCH = Station((Fitting(leisure.park_bench), ),
                 Spot(0, 1, "left", Act("rest think", wait="sit"), (0, 0, 0)))
_FEED = Station((Fitting(seaside.bird_table, 0, 0, (0, 0)), ),
                Spot(1, 1, "back_left", Act("wave cheer")))

AMENITY = Amenity(
    id=IDS["SeagullPark"], kind="SeagullPark", plot=PLOTS["SeagullPark"], scene=3,
    pet_place=PET_PLACE,
    outdoors=True, icons="tb_hogy_0 ss_t_hogy qp_hogy", layout="SeagullPark_1_{count}",
    name=("海鸥公园", "Gull Point Park"),
    description=("面包屑一撒，整片天都是翅膀。", "Scatter some crumbs, and the sky fills with wings."),
    emblem=seaside.shell("#FFFFFF"),
    theme=Theme("#7BB662", "#3FA7C9", "#A87C55", "#F3EFD9", "#E3C79B", "leaves", "mats"),
    prosperity=55, worth=5000,
    main=Piece(("喂鸟台", "Feeding posts"), ("台子越多，海鸥越多。", "More posts, more gulls.")),
    speed=Piece(("长椅", "Benches"), ("坐得舒服，走得轻松。", "Comfy benches, easy visits.")),
    steps=[Step(("喂海鸥", "Gull post"), [_FEED.at(*at) for at in ((5, 4), (10, 4), (15, 4))]
                + [_BENCH.at(*at) for at in ((4, 10), (9, 10), (14, 10))])],
    staff=[Staff(("园丁", "Keeper"), "ParkKeeper", [Spot(18, 12, "left", Act("huxi huxi2"))],
                 False, Act("wave"))],
    right_wall=[leisure.flower_border, (leisure.lantern_post, SPEED), leisure.flower_border,
                leisure.grove("#F5C04E"), leisure.flower_border],
    left_wall=[leisure.flower_border, leisure.grove("#F26D5B"), leisure.flower_border],
    ground=[leisure.park_lawn],
    praise=[("海鸥从我手上叼走了面包！", "A gull took the bread right out of my hand!"),
            ("{facility}的风最舒服。", "The breeze at {facility} is the best."),
            ("躺在草地上看云。", "Lying on the grass, watching clouds.")])
