"""A pine wood with benches under the snow, where tenants build snowmen and sit with a thermos."""

from art import valley
from art.themes import Theme
from art.venues import leisure
from district4.amenities import IDS, PLOTS
from venues.model import SPEED, Act, Amenity, Fitting, Piece, Spot, Staff, Station, Step


def _bench(clips):
    return Station((Fitting(leisure.park_bench, blocks=(1, 0)), ),
                   Spot(0, 1, "left", Act(clips, wait="sit"), (0, 0, 0)))


def _snowman(clips):
    return Station((Fitting(valley.snowman_fitting, 0, 0, (0, 0)), ),
                   Spot(1, 1, "back_left", Act(clips)))


AMENITY = Amenity(
    id=IDS["Park"], kind="Park", plot=PLOTS["Park"], scene=4, outdoors=True,
    icons="tb_hy_0 ss_hy", layout="PineWood_{stage}_{count}",
    name=("雪松林", "Snowy Pine Wood"),
    description=("堆个雪人，坐一会儿，听雪落在松枝上。", "Build a snowman, sit a while, hear the snow on the pines."),
    emblem=valley.pine(),
    theme=Theme("#3F7D5C", "#D9534F", "#8A5A3C", "#F4F8FC", "#E6EEF5", "leaves", "mats"),
    prosperity=70, worth=1800,
    main=Piece(("雪人", "Snowmen"), ("雪人越多，来的人越多。", "More snowmen, more visitors.")),
    speed=Piece(("长椅", "Benches"), ("坐得舒服，歇得就快。", "A comfy bench makes a quick rest.")),
    steps=[Step(("雪松林", "Pine wood"), [
        _snowman("cheer wave").at(12, 5), _bench("rest think").at(4, 10, "right"),
        _snowman("photography cheer").at(16, 9), _bench("read rest").at(7, 4),
        _bench("drink rest").at(8, 13)])],
    staff=[Staff(("护林员", "Ranger"), "Gardener", [Spot(2, 14, "left", Act("plant huxi2"))], False,
                 Act("plant"))],
    right_wall=[valley.pine_fitting, valley.pine_fitting, (leisure.lantern_post, SPEED),
                valley.pine_fitting, valley.pine_fitting],
    left_wall=[valley.pine_fitting, valley.pine_fitting, valley.pine_fitting],
    ground=[valley.snow_lawn],
    praise=[("我堆的雪人最胖！", "My snowman is the fattest!"),
            ("{facility}安静得能听见雪声。", "{facility} is so quiet you can hear the snow."),
            ("松树的味道真好闻。", "The pines smell wonderful.")])
