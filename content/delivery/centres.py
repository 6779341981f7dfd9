"""Winter Valley's three delivery depots, one to a zone: their rows, their buildings with a flag
that tells of missing stock or couriers, their couriers and the couriers' scooters.

A district's scene puts one in each zone, under "DeliveryCenterObject/DeliveryCenterManager":

    <Include path="Prefabs/Delivery/DeliveryCenter1" name="DeliveryCenter1" position="..."/>
"""

from art import rooms
from art.furniture.parts import inlay
from delivery.goods import box as _box
from drawing import Iso, Picture, circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, GOLD, INK, NAVY, ORANGE, RED, SLATE, STEEL, WHITE, YELLOW
from markup import Element
from people.figure import head_icon, person
from people.look import BLACK, CHESTNUT, DEEP, FAIR, GINGER, TAN, man, woman
from people.poses import act
from rigs import Rig

SNOW = "#F7FBFF"
DELIVERY_SCENE = 4  # Winter Valley
ZONES = [10, 11, 12]
# A delivering shop's rows in the other zones of its district are numbered on from its own by this.
STAND_IN_STEP = 10
# The depot of each zone: its name, walls, trim and roof.
DEPOTS = [
    (("雪松驿站", "Cedar Depot"), "#E7573F", "#F6C453", "#4E6A9E"),
    (("冰湖快递站", "Ice Lake Depot"), "#3F8FC4", "#FFFFFF", "#2F4F7A"),
    (("松果配送中心", "Pinecone Depot"), "#5E9E5A", "#F7A04B", "#7A4A35"),
]
STOCK = [60, 90, 120]  # Goods that each holds.
WAITING = [150, 180, 210]  # Real seconds before an order gives up.
STAFF_PRICES = [[0, 1500, 6000], [2000, 9000, 30000], [8000, 30000, 90000]]
TEMP_SECONDS = 600

# Places on the lot, in world units from the building's pivot.
WAIT_SPOT = (-1.0, -2.5)
MOUNTS = [(-2.0, -2.2), (-2.6, -2.6), (-3.2, -3.0)]
TEMP_MOUNTS = [(0.2, -3.0), (0.8, -3.4)]

COURIER = [woman("ponytail", GINGER, "tracksuit", ORANGE, NAVY, NAVY, skin=FAIR, wears="beanie",
                 trim=ORANGE, prop="parcel"),
           man("crop", BLACK, "tracksuit", ORANGE, NAVY, NAVY, skin=DEEP, wears="beanie",
               trim=ORANGE, prop="parcel")]
TEMP_COURIER = [woman("bob", CHESTNUT, "coat", "#5FB8E8", WHITE, SLATE, skin=TAN, wears="cap",
                      trim=YELLOW, prop="parcel"),
                man("mop", BLACK, "coat", "#5FB8E8", WHITE, SLATE, skin=FAIR, wears="cap",
                    trim=YELLOW, prop="parcel")]


def _grey(look):
    return look._replace(color="#B9B9B4", accent="#DADAD5", legs="#9E9E99", trim="#CFCFCA",
                         hair_color="#8E8E8A", skin="#E2E2DE", shoes="#8A8A86")


# The building


def _depot(walls, trim, roof):
    s = Iso()
    s.shadow(-0.3, -0.3, 7.4, 5.4)
    with s.together():
        s.box(0, 0, 0, 7, 5, 3.2, walls)
        front = s.at(y=5)
        side = s.at(x=7, facing="right")
        front.front(0, inlay(0, 0, 7, 0.35, shade(walls, 0.7), 0),
                    inlay(0, 2.55, 7, 0.3, trim, 0))
        # A roller door for the scooters, and a counter window.
        front.front(0, rect(0.5, 0, 3.2, 2.3, STEEL, 0.05),
                    group([inlay(0.6, 0.2 + 0.34 * i, 3.0, 0.22, shade(STEEL, 0.88), 0)
                           for i in range(6)]))
        rooms.window(front, 5.4, 1.0, 120, 96)
        rooms.window(side, 1.6, 1.1, 90, 90)
        rooms.window(side, 3.6, 1.1, 90, 90)
    # A snowy flat roof with a sign.
    s.box(-0.2, -0.2, 3.2, 7.4, 5.4, 0.3, shade(roof, 0.9), top=SNOW)
    s.box(0.4, 0.6, 3.5, 6.2, 3.8, 0.12, SNOW, stroke=None)
    s.box(1.6, 4.5, 3.5, 3.8, 0.2, 1.2, trim)
    s.at(x=1.6, y=4.7).front(0, inlay(0.2, 3.65, 3.4, 0.9, WHITE, 0.1))
    s.sprite(3.5, 4.75, 4.1, _box().scale(0.55))
    # Icicles along the front, and a lamp by the door.
    for i in range(12):
        x = 0.3 + 0.55 * i
        s.sprite(x, 5.25, 3.2, polygon([(-5, 0), (5, 0), (0, 16 + 6 * (i % 3))], GLASS, width=1.5))
    return s.drawing()


def _scooter(color):
    body = group(circle(-34, 26, 16, INK, stroke=None), circle(-34, 26, 7, STEEL, stroke=None),
                 circle(34, 26, 16, INK, stroke=None), circle(34, 26, 7, STEEL, stroke=None),
                 path("M-44 12 C-40 -6 -10 -6 8 2 L30 -30 L40 -30 L34 8 C44 10 50 18 50 26 "
                      "H-52 C-52 18 -50 14 -44 12 Z", color),
                 rect(-46, -16, 38, 12, "#3C3C48", 5), line([(30, -30), (22, -44)], SLATE, 5),
                 line([(16, -46), (30, -42)], INK, 6),
                 rect(-60, -36, 30, 26, shade(color, 0.8), 4), circle(44, -4, 6, YELLOW))
    return body


def _flag_rig():
    rig = Rig("Rigs/Delivery/CentreFlag")
    pole = line([(0, 0), (0, -150)], SLATE, 7)
    rig.part("pole", pole)
    cloth = {"stock": group(path("M0 -150 L96 -130 L0 -104 Z", RED),
                            _box().scale(0.32).move(34, -128)),
             "staff": group(path("M0 -150 L96 -130 L0 -104 Z", ORANGE),
                            circle(34, -134, 9, WHITE), path("M22 -112 Q34 -126 46 -112 Z", WHITE))}
    rig.part("cloth", cloth, parent="pole")
    rig.part("other", {"staff": group(path("M0 -104 L80 -88 L0 -66 Z", ORANGE),
                                       circle(28, -92, 7, WHITE),
                                       path("M18 -75 Q28 -86 38 -75 Z", WHITE))},
             parent="pole", hidden=True)
    wave = {"cloth.scale-x": [1, 0.82, 1], "cloth.rotate": [0, 3, 0]}
    # "qh" short of stock, "qr" without couriers, "qr+qh" both: never the panels' "tc" or "kc".
    rig.clip("qh", 1.2, {**wave, "cloth.show": "stock"})
    rig.clip("qr", 1.2, {**wave, "cloth.show": "staff"})
    rig.clip("qr+qh", 1.2, {**wave, "cloth.show": "stock", "other.show": "staff",
                            "other.scale-x": [1, 0.8, 1]})
    return rig


def _scooter_rig(color):
    rig = Rig("Rigs/Delivery/Scooter")
    rig.part("bike", _scooter(color))
    rig.part("light", circle(44, -4, 10, YELLOW, stroke=None, opacity=0.6), parent="bike")
    # Parked at the depot; left at a door, facing either way.
    rig.clip("xh1", 2, {"light.alpha": [0.2, 0.2]})
    rig.clip("xh2", 1, {"light.alpha": [0.9, 0.1, 0.9], "bike.y": [0, 0.01, 0]})
    rig.clip("xh2_b", 1, {"light.alpha": [0.9, 0.1, 0.9], "bike.scale-x": -1})
    return rig


# The couriers


def _courier_rig(name, looks, scooter_color):
    rig = person(name, looks)
    for skin in range(1, len(looks) + 1):
        rig.skin(skin, {"behind": {"scooter": _scooter(scooter_color).scale(0.9).move(0, -4)}})
    ride = dict(sit=True, left=(-0.5, 0.9), right=(0.5, 0.9), behind="scooter", face="content")
    # Never "tc", "kc" or "sm" in any other clip: the trip goes by those.
    act(rig, "che_zou", 0.4, bob=[0, 0.03], **ride)
    act(rig, "kc", 0.5, once=True, bob=[0, 0.18, 0.04], lean=[0, 8, 0], sit=True,
        behind="scooter", left=(-0.5, 0.9), right=(0.5, 0.9))
    act(rig, "tc", 0.5, once=True, bob=[0.04, 0.18, 0], lean=[0, -8, 0],
        left=(-0.4, 0.62), right=(0.4, 0.62))
    act(rig, "sm", 1.6, once=True, back_name=None, face=["smile", "talk", "happy", "happy"],
        left=[(-0.5, 0.86), (-0.72, 0.96), (-0.72, 0.96), (-0.4, 0.62)],
        left_holds=["parcel", "parcel", None, None], lean=[0, 6, 6, 0],
        effect=("notes", 0.6, 1.9))
    return rig


def _courier_template(path, rig):
    return Element(
        "DeliveryStaffStateData",
        # Over the courier's head, as large as a room's bubbles read.
        Element("SpriteRenderer", name="DeliveringFlagObj", sprite="Delivery/Icons/Carrying",
                position="0 2.6", scale="1.9", layer="Floor0", order="9", active=False),
        Element("SpriteRenderer", name="GobackingFlagObj", sprite="Delivery/Icons/Returning",
                position="0 2.6", scale="1.9", layer="Floor0", order="9", active=False),
        Element("AudioEmitter", name="BeginDeliveryEmitter", event="event:/Ambient/Delivery/Center",
                autoplay="false", active=False),
        Element("AudioEmitter", name="CallEmitter", event="event:/Ambient/Delivery/Doorbell",
                autoplay="false", active=False),
        with_="SkeletonAnimation", animation="huxi", rig=rig, layer="Floor0", order="5")


def _whole_picture(drawing):
    """A box collider over all of the picture, as a building answers a tap anywhere on itself."""
    left, top, right, bottom = drawing.bounds(0)
    return {"size": f"{(right - left) / 100:g} {(bottom - top) / 100:g}",
            "offset": f"{(left + right) / 200:g} {-(top + bottom) / 200:g}"}


def _centre_template(index, zone):
    mounts = ", ".join(f"Mount{i}" for i in range(1, 4))
    bikes = ", ".join(f"Bike{i}" for i in range(1, 4))
    temp_mounts = ", ".join(f"TempMount{i}" for i in range(1, 3))
    temp_bikes = ", ".join(f"TempBike{i}" for i in range(1, 3))
    children = [
        Element("SpriteRenderer", name="Center", sprite=f"Delivery/Centre{index}", layer="Floor0",
                order="2", with_="BoxCollider", **_whole_picture(_depot(*DEPOTS[index - 1][1:]))),
        Element("Object", name="Staff", position=" ".join(map(str, WAIT_SPOT))),
        # Up on the roof, large enough to be read from across the zone.
        Element("SkeletonAnimation", name="Flag", rig="Rigs/Delivery/CentreFlag", animation="qr",
                position="0.3 0.9", scale="2.4", layer="Floor0", order="8", active=False),
    ]
    for i, (x, y) in enumerate(MOUNTS, 1):
        children.append(Element("Object", name=f"Mount{i}", position=f"{x} {y}"))
        children.append(Element("Object", Element(
            "SkeletonAnimation", name=f"Bike{i}", rig="Rigs/Delivery/Scooter", animation="xh1",
            layer="Floor0", order="4", active=False), name=f"BikeSlot{i}",
            position=f"{x - 0.4} {y - 0.2}"))
    for i, (x, y) in enumerate(TEMP_MOUNTS, 1):
        children.append(Element("Object", name=f"TempMount{i}", position=f"{x} {y}"))
        children.append(Element("Object", Element(
            "SkeletonAnimation", name=f"TempBike{i}", rig="Rigs/Delivery/TempScooter",
            animation="xh1", layer="Floor0", order="4", active=False), name=f"TempBikeSlot{i}",
            position=f"{x + 0.4} {y - 0.2}"))
    return Element("DeliveryCenterBuild", *children, BelongZoneId=zone, staffTrans="Staff",
                   staffPickupMotorTrans=mounts, motorParentTrans=bikes,
                   tempStaffPickupMotorTrans=temp_mounts, tempMotorParentTrans=temp_bikes,
                   centerStateFlag="Flag")


def centre_rows():
    for index, zone in enumerate(ZONES):
        yield {"id": index + 1, "ZoneLevel": zone, "Name": list(DEPOTS[index][0]),
               "Stock": STOCK[index], "OrderWaitingTime": WAITING[index],
               "StaffPrefabPath": "Prefabs/Delivery/Courier", "StaffHeadIcon": "Courier",
               "StaffGreyHeadIcon": "Courier_Grey", "StaffMaxCount": len(MOUNTS),
               "EmployeeMoney": STAFF_PRICES[index],
               "TempStaffPrefabPath": "Prefabs/Delivery/TempCourier",
               "TempStaffHeadIcon": "TempCourier", "TempStaffGreyHeadIcon": "TempCourier_Grey",
               "TempStaffMaxCount": len(TEMP_MOUNTS), "TempStaffExsitTime": TEMP_SECONDS}


def _marker(color, sign):
    return Picture(group(circle(0, 0, 34, color), sign), pivot=(0, 0))


def build(out):
    for index, (_, walls, trim, roof) in enumerate(DEPOTS, 1):
        out.picture(f"Delivery/Centre{index}", _depot(walls, trim, roof))
        out.template(f"Prefabs/Delivery/DeliveryCenter{index}",
                     _centre_template(index, ZONES[index - 1]))
    _flag_rig().write(out)
    _scooter_rig(ORANGE).write(out)
    temp = _scooter_rig("#5FB8E8")
    temp.path = "Rigs/Delivery/TempScooter"
    temp.write(out)
    _courier_rig("DeliveryCourier", COURIER, ORANGE).write(out)
    _courier_rig("DeliveryTempCourier", TEMP_COURIER, "#5FB8E8").write(out)
    out.template("Prefabs/Delivery/Courier",
                 _courier_template("Prefabs/Delivery/Courier", "Rigs/People/DeliveryCourier"))
    out.template("Prefabs/Delivery/TempCourier",
                 _courier_template("Prefabs/Delivery/TempCourier", "Rigs/People/DeliveryTempCourier"))
    for name, looks in (("Courier", COURIER), ("TempCourier", TEMP_COURIER)):
        out.picture(f"Common/StaffIcon/{name}", head_icon(looks[1]))
        out.picture(f"Common/StaffIcon/{name}_Grey", head_icon(_grey(looks[1])))
    out.picture("Delivery/Icons/Carrying", _marker(ORANGE, _box().scale(0.4)))
    out.picture("Delivery/Icons/Returning",
                _marker(GOLD, path("M-14 -10 H8 C22 -10 22 14 8 14 H-6 M-14 -10 L-4 -20 M-14 -10 "
                                   "L-4 0", None, stroke=WHITE, width=5)))
    out.rows("DeliveryCenter", centre_rows())
