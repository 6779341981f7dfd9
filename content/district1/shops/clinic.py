"""A chain of three: patients are weighed and examined and, from the second stage, put on a drip."""

import venues
from art.themes import Theme
from art.ui import treasure
from art.venues import fittings, goods
from district1 import plan
from drawing.palette import BRICK, GOLD, TEAL
from venues import stations
from venues.model import MAIN, SPEED, Act, Fitting, Piece, Shop, Spot, Staff, Station, Step

_SCALE = Station((Fitting(fittings.weighing_scale), ),
                 Spot(0, 1, "left", Act("think"), (0.1, 0.1, 0.04)))
_DESK = Station((Fitting(fittings.consulting_desk, 2, -2), Fitting(fittings.seat, facing="right")),
                Spot(0, 1, "right", Act("checkup", wait="sit"), (0, 0, 0)),
                Spot(2, -1, "left", Act("examine", "greet", "write")))
_DESKS = [_DESK.at(x, 6) for x in (12, 7)]

SHOP = Shop(
    id=10004, kind="Hospital", trade="BeautyShop", plot=plan.SHOPS[3], icons="tb_yl ss_t_yl qp_yl",
    name=("安心诊所", "Clinic"),
    description=("头疼脑热，不用跑远。", "For coughs, sneezes and peace of mind."),
    emblem=goods.first_aid(),
    theme=Theme("#55C2B0", "#FFB3A7", "#DDBB93", "#F0FAF7", "#E3EEEE", "dots", "tiles"),
    prosperity=10, worth=320, hours=(800, 2000),
    main=Piece(("诊疗项目", "Treatments"),
               ("能看的病越多，街坊越安心。", "More care on offer, fewer worries next door.")),
    speed=Piece(("仪器", "Instruments"), ("结果立等可取。", "Results while you wait.")),
    goods=[("包扎", "Plasters", goods.plaster()),
           ("量体温", "Fever Checks", goods.thermometer()),
           ("止咳糖浆", "Cough Syrup", goods.bottle(BRICK, TEAL)),
           ("配药", "Prescriptions", goods.capsule()),
           ("疫苗", "Vaccines", goods.syringe()),
           ("验光", "Eye Tests", goods.spectacles()),
           ("牙科", "Dental Care", goods.tooth()),
           ("心电图", "Heart Checks", treasure.heart()),
           ("全面体检", "Full Check-Up", goods.first_aid(GOLD))],
    steps=[Step(("体重秤", "Scales"), [_SCALE.at(x, 10) for x in (12, 8)]),
           Step(("诊台", "Doctor's desk"), _DESKS, weight=3, pays=True),
           Step(("输液椅", "Drip chair"), [stations.seat(fittings.drip_chair, "rest").at(4, y, "right")
                                        for y in (10, 7)], weight=2, from_stage=2)],
    staff=[Staff(("医生", "Doctor"), "Doctor",
                 [desk.staff._replace(act=Act("huxi2 write")) for desk in _DESKS])],
    right_wall=[fittings.furniture("Basin"), (fittings.monitor, SPEED), fittings.stock_shelves,
                (fittings.showcase, MAIN)],
    left_wall=[fittings.eye_chart, fittings.furniture("Shelf")],
    praise=[("一点都不疼！", "That didn't hurt a bit!"),
            ("医生说我壮得像头牛。", "Fit as a fiddle, says the doctor."),
            ("有{facility}在，心里踏实。", "I sleep better with {facility} nearby.")],
    complaints=[("又让我多喝热水。", "\"Drink more water.\" Again."),
                ("听诊器好凉！", "That stethoscope is freezing!"),
                ("{facility}看不了这个。", "{facility} can't treat that yet.")])


def build(out):
    venues.write(SHOP, out)
