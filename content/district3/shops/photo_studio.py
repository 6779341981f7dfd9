"""A painted sunset on the wall and a camera on a tripod: owners pose with their pets, then choose
their prints at the counter."""

from art.themes import Theme
from art.venues import fittings, seaside
from district3.shops import FIRST_SHOP, PET_PLACE, PLOTS
from drawing.palette import GOLD, PINK, RED, YELLOW
from venues import stations
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step
from venues.stations import IDLE

_POSE = Station((Fitting(seaside.camera_stand, 0, 3, None), ),
                Spot(0, 0, "left", Act("photography", end="cheer")),
                Spot(0, 4, "back_right", Act("photography", "greet", "photography")))
_POSES = [_POSE.at(x, 3) for x in (12, 6)]
_TILLS = [stations.counter("bag").at(14, 10)]

SHOP = Shop(
    id=FIRST_SHOP + 3, kind="PhotoStudio", trade="ArtSport", plot=PLOTS["PhotoStudio"], scene=3,
    pet_place=PET_PLACE,
    icons="tb_zx_0 ss_t_zx qp_zx",
    name=("晚霞照相馆", "Golden Hour Studio"),
    description=("和毛孩子拍一张全家福。", "A family portrait, whiskers and all."),
    emblem=seaside.photo(),
    theme=Theme("#7A6CC8", "#FF9E5E", "#D4A473", "#FFE8D6", "#EFD3AE", "stripes", "parquet"),
    prosperity=50, worth=1200, hours=(1000, 2000),
    main=Piece(("套系", "Packages"), ("布景越美，照片越贵。", "Finer sets, dearer prints.")),
    speed=Piece(("相机", "Camera"), ("快门一按就好。", "One click and done.")),
    goods=[("证件照", "ID Photo", seaside.photo("#BFE3F2")),
           ("宠物单人照", "Pet Portrait", seaside.photo()),
           ("拍立得", "Instant Print", seaside.photo(YELLOW)),
           ("海边写真", "Seaside Shoot", seaside.photo("#3FA7C9")),
           ("亲子照", "Owner and Pet", seaside.photo(PINK)),
           ("日落大片", "Sunset Epic", seaside.photo(RED)),
           ("相册", "Album", seaside.handbag("#7A6CC8")),
           ("全家福", "Family Portrait", seaside.photo("#F2A38C")),
           ("金框巨照", "Gold-Framed Giant", seaside.photo(GOLD))],
    steps=[Step(("拍摄", "Shoot"), _POSES),
           Step(("取照片", "Prints"), _TILLS, pays=True)],
    staff=[Staff(("摄影师", "Photographer"), "Photographer",
                 [pose.staff._replace(act=IDLE) for pose in _POSES]),
           stations.behind(("前台", "Receptionist"), "Concierge", _TILLS)],
    right_wall=[seaside.backdrop, (seaside.backdrop, SPEED), seaside.bunting,
                (fittings.showcase, MAIN)],
    left_wall=[seaside.bunting, seaside.life_ring],
    praise=[("这张可以当头像了！", "That one's my new profile picture!"),
            ("{facility}拍得真好看。", "{facility} takes lovely pictures."),
            ("狗狗居然看镜头了！", "The dog actually looked at the camera!")],
    complaints=[("背景老是这一张。", "Always the same backdrop."),
                ("修图太假了。", "Too much retouching."),
                ("{facility}该换布景了。", "{facility} needs new sets.")])
