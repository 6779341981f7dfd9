"""The lakeside where the gulls come down on the ice to be fed: benches, feeding posts, and a
keeper who knows every bird by name. Busy days bring the gulls in (`EnvSeagullIManager`)."""

from art import bay, valley
from art.themes import Theme
from art.venues import leisure, seaside
from district4.amenities import IDS, PLOTS
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step

_BENCH = Station((Fitting(leisure.park_bench), ),
                 Spot(0, 1, "left", Act("rest think", wait="sit"), (0, 0, 0)))
_FEED = Station((Fitting(seaside.bird_table, 0, 0, (0, 0)), ),
                Spot(1, 1, "back_left", Act("wave cheer")))

AMENITY = Amenity(
    id=IDS["SeagullPark"], kind="SeagullPark", plot=PLOTS["SeagullPark"], scene=4,
    outdoors=True, icons="tb_hogy_0 ss_t_hogy", layout="LakeGulls_1_{count}",
    name=("冰湖海鸥角", "Frozen Lake Gulls"),
    description=("湖面结冰了，海鸥们还是每天来。", "The lake is frozen, and still the gulls come every day."),
    emblem=bay.gull(),
    theme=Theme("#5B8FC7", "#F2C14E", "#8A5A3C", "#F4F8FC", "#DCE3EA", "dots", "mats"),
    prosperity=64, worth=130,
    main=Piece(("喂鸟台", "Feeding posts"), ("台子越多，海鸥越多。", "More posts, more gulls.")),
    speed=Piece(("长椅", "Benches"), ("坐得舒服，走得轻松。", "Comfy benches, easy visits.")),
    steps=[Step(("喂海鸥", "Gull post"), [_FEED.at(*at) for at in ((4, 6), (8, 6), (12, 6))]
                + [_BENCH.at(*at) for at in ((3, 10), (7, 10), (11, 10))])],
    staff=[Staff(("护鸟员", "Gull Keeper"), "ParkKeeper", [Spot(14, 11, "left", Act("huxi huxi2"))],
                 False, Act("wave"))],
    right_wall=[valley.pine_fitting, (leisure.lantern_post, SPEED), valley.pine_fitting,
                valley.snowman_fitting, valley.pine_fitting],
    left_wall=[valley.pine_fitting, valley.snowman_fitting, valley.pine_fitting],
    ground=[valley.snow_lawn, valley.lake_edge],
    praise=[("海鸥在冰上走路，好滑稽！", "The gulls skid about on the ice. So funny!"),
            ("{facility}的海鸥一点都不怕人。", "The gulls at {facility} aren't shy at all."),
            ("给它们带了面包，下次还来。", "I brought them bread. I'll be back.")])
