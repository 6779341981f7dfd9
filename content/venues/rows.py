"""A venue's rows in the tables of shops, amenities and their queues."""

from collections import defaultdict

from compiler.errors import ContentError
from delivery.centres import DELIVERY_SCENE, STAND_IN_STEP
from delivery.centres import ZONES as DELIVERY_ZONES
from delivery.goods import DELIVERED, goods_id
from festivals import christmas_pieces
from people import figure
from pets import figures
from venues import prices
from venues.model import MAIN, QUEUE, QUEUE_PLACES, SPEED, Act, Shop

_REMARKS = 700000  # The first id of the remarks made at venues.
_WAITING = ("huxi", "wait_phone", "wait_tap", "huxi2")
_QUEUE_PIECE = (("等候区", "Waiting line"),
                ("多一个位置，就少一位扭头就走的客人。", "One more place, one less visitor turned away."))


def point_id(venue, step):
    return venue.serial * 1000 + 1 + venue.all_steps.index(step)


def staff_id(venue, staff):
    return venue.serial * 1000 + 1 + venue.staff.index(staff)


def piece_id(venue, piece, level):
    return (venue.id - 10000) * 10000 + piece * 100 + level


def piece_icon(venue, piece, level):
    return f"{venue.key}_{piece}_{level}"


def type_icon(venue, piece):
    return {QUEUE: "VenueQueue", SPEED: "VenueSpeed"}.get(piece, venue.key)


def cell_icon(venue, name):
    return f"Scene{venue.scene}/Venues/{venue.key}/Cell{name}"


def prefab(venue):
    return f"Prefabs/{'Facility' if isinstance(venue, Shop) else 'PublicService'}/{venue.key}"


def _clips(names, facing):
    clips = [name + "_b" * facing.startswith("back") for name in names.split()]
    for clip in clips:
        if clip not in figure.body().clips:
            raise ContentError(f"people have no clip '{clip}'")
    return clips


def _scale(facing):
    return -1 if facing.endswith("right") else 1


def _even(choices):
    return [1] * len(choices)


class Rows:
    def __init__(self, venue, out):
        self.venue, self.out = venue, out
        self.is_shop = isinstance(venue, Shop)
        self.tables = defaultdict(list)
        self.animations = {}

    def write(self):
        if self.is_shop:
            self._add_shop()
        else:
            self._add_amenity()
        for table, rows in self.tables.items():
            self.out.rows(table, rows)

    def _add(self, table, base=0, **row):
        """Numbers a row within the venue's own thousand, unless it has an id."""
        row.setdefault("id", base + self.venue.serial * 1000 + len(self.tables[table]) + 1)
        self.tables[table].append(row)
        return row["id"]

    def _text(self, name, text):
        key = f"{self.venue.key}_{name}"
        self.out.text(key, *text)
        return key

    def _remarks(self, texts):
        return [self._add("RenterComment", _REMARKS, Comment=list(text)) for text in texts]

    def _animation(self, act, facing):
        if (act, facing) not in self.animations:
            loop = _clips(act.loop, facing)
            self.animations[act, facing] = self._add(
                "CommonQueueAnimation", ScaleX=_scale(facing), UseAnimPosWhenWait=1,
                WaitAnim=_clips(act.wait, facing), RcAnim=_clips(act.begin, facing),
                InteractionAnim=loop, InteractionAnimWeight=_even(loop),
                TcAnim=_clips(act.end, facing))
        return self.animations[act, facing]

    def _pet_animation(self, act):
        """A pet's clips, which every breed's rig has."""
        if (act, "pet") not in self.animations:
            clips = {name: names.split() for name, names in act._asdict().items()}
            for clip in (clip for names in clips.values() for clip in names):
                if clip not in figures.SHARED_CLIPS:
                    raise ContentError(f"pets have no clip '{clip}'")
            self.animations[act, "pet"] = self._add(
                "CommonQueueAnimation", ScaleX=1, WaitAnim=clips["wait"], RcAnim=clips["begin"],
                InteractionAnim=clips["loop"], InteractionAnimWeight=_even(clips["loop"]),
                TcAnim=clips["end"])
        return self.animations[act, "pet"]

    def _images(self, name):
        path = cell_icon(self.venue, name)
        return {"InteractionImageNormal": path, "InteractionImageGrey": path + "Grey"}

    def _add_staff(self, group, staff):
        venue, count = self.venue, len(staff.posts)
        idle = _clips(staff.posts[0].act.loop, staff.posts[0].facing)
        roams = staff.serves and count < max(len(step.stations) for step in venue.steps)
        free = [0] * count
        return self._add(
            "CommonQueueEmployee", id=staff_id(venue, staff), Name=list(staff.name), Group=group,
            NeedUnlock=int(staff.serves), IsServer=int(staff.serves),
            # Performers wait for the whole group; the staff of a later step serve as they come.
            BeginServeType=("NeedAllReachPoint" if venue.steps[0].together and not staff.serves
                            else "NoNeedChange"),
            CanInterupt=int(roams or not staff.serves), GoServerWay="Walk" if roams else "None",
            PrefabPath=f"Prefabs/Staff/{venue.key}{staff.rig}", unlockStage=[1] * count,
            EmployeeMoney=prices.one_by_one(venue, prices.HIRE, count) if staff.serves else free,
            Salary=[prices.coins(venue, prices.WAGE)] * count if staff.serves else free,
            WorkOrder=[3] * count, ScaleX=[_scale(post.facing) for post in staff.posts],
            IdleAnim=idle, IdlenAnimWeight=_even(idle),
            **(self._images("Staff") if staff.serves else {}))

    def _add_points(self, group, step):
        venue, count = self.venue, len(step.stations)
        bought, free = self.is_shop and step.pays, [0] * count
        belts = any(station.machine == "Belt" for station in step.stations)
        return self._add(
            "CommonQueueConsume", id=point_id(venue, step), Name=list(step.name), Group=group,
            NeedUnlock=int(bought),
            ConsumUnlockCost=prices.one_by_one(venue, prices.STATION, count) if bought else free,
            MaintainPrice=[prices.coins(venue, prices.UPKEEP)] * count if bought else free,
            IdleAnim=["huxi"] * belts, IdlenAnimWeight=[1] * belts,
            **({"Groups": [{"IdxList": list(group)} for group in step.groups]}
               if step.groups else {}),
            **(self._images("Station") if bought else {}))

    def _add_station(self, step, index, station):
        venue, row = self.venue, {}
        if station.staff:
            staff = next(staff for staff in venue.staff if staff.serves)
            row["NeedServerEmployee"] = {
                "EmployeeId": staff_id(venue, staff),
                "EmployeeIdx": index * len(staff.posts) // len(step.stations),
                "AnimId": self._animation(station.staff.act, station.staff.facing)}
        if step is venue.steps[0]:
            row["NeedMoodEmployee"] = [
                {"EmployeeId": staff_id(venue, staff), "EmployeeIdx": -1,
                 "AnimId": self._animation(staff.act, staff.posts[0].facing)}
                for staff in venue.staff if not staff.serves]
        if station.machine == "Belt":
            row["ConsumeAnimId"] = self._add("CommonQueueAnimation", InteractionAnim=["xh"],
                                             InteractionAnimWeight=[1])
        if step.pet_act:
            row["PetAnimId"] = self._pet_animation(step.pet_act)
        if step.walk:
            row["Walk2ServerPointAnim"] = self._animation(Act(f"{step.walk} {step.walk}_b"), "left")
        return self._add(
            "CommonRegularConsumeInfo", RenterAnimWeight=[1], **row,
            RenterAnimId=[self._animation(station.visitor.act, station.visitor.facing)])

    def _add_step(self, step):
        venue, row = self.venue, {}
        if self.is_shop and step is not venue.steps[-1]:
            row["NextId"] = point_id(venue, step) + 1
        if step.together:
            # Each arrival restarts the wait. Neighbours set out together but live at different
            # distances: half a minute (a game hour) lets most troupes gather before they begin.
            row["Param"] = {"time": step.gather, "count": -1}
        if trip := step.side_trip:
            row["RandomEvent"] = {
                "consumeId": point_id(venue, trip), "rate": 12, "waitTime": 300,
                "rndRenterAnim": [self._animation(station.visitor.act, station.visitor.facing)
                                  for station in trip.stations]}
        return self._add(
            "CommonQueueInteractionRegular", id=point_id(venue, step), UnlockStage=step.from_stage,
            FacilityUpgradeType=SPEED, TimeWeight=step.weight, ConsumeId=point_id(venue, step),
            InteractiveType="Team" if step.together else "Normal",
            NeedConsumeCoin=int(step.pays or not self.is_shop), **row,
            InteractionRegularInfoID=[self._add_station(step, *numbered)
                                      for numbered in enumerate(step.stations)])

    def _levels(self):
        """(piece, level, stage, the fields that shops and amenities share) for every level."""
        venue = self.venue
        seconds = prices.SHOP_SECONDS if self.is_shop else prices.AMENITY_SECONDS
        for piece, (name, about) in {
                MAIN: venue.main,
                QUEUE: _QUEUE_PIECE,
                SPEED: venue.speed}.items():
            texts = {"Name": self._text(f"Piece{piece}", name),
                     "Describe": self._text(f"Piece{piece}_Describe", about)}
            top = venue.levels(piece)
            for level in range(1, top + 1):
                stage = venue.look(piece, level).stage
                yield piece, level, stage, {
                    "id": piece_id(venue, piece, level),
                    "Level": level,
                    **texts, "NextLevel": piece_id(venue, piece, level + 1) if level < top else 0,
                    "NeedProsperityLv": prices.prosperity(venue, stage) if stage > 1 else 0,
                    "ImageIcon": type_icon(venue, piece),
                    "QueueCount": (piece == QUEUE) * (QUEUE_PLACES - top + level),
                    "ServerTime":
                    (piece == SPEED) * round(100 * prices.between(seconds, level, top))}

    def _shared(self):
        venue = self.venue
        zone = (venue.plot.zone - 1) % 3
        steps = [self._add_step(step) for step in venue.steps]
        return {
            "id": venue.id, "Name": list(venue.name), "Describe": list(venue.description),
            "NeedProsperityLv": venue.prosperity, "ZoneLevel": venue.plot.zone,
            "FurnitureList": [piece_id(venue, piece, 1) for piece in (MAIN, QUEUE, SPEED)],
            "BuildTime": prices.BUILD_SECONDS[zone], "PrefabPath": prefab(venue),
            "NeedMoney": prices.coins(venue, prices.BUILD),
            "NeedWater": prices.SUPPLIES[zone], "NeedElectric": prices.SUPPLIES[zone],
            "EmployeeList": [self._add_staff(*each) for each in enumerate(venue.staff, 1)],
            "ConsumeList": [self._add_points(*each) for each in enumerate(venue.all_steps, 1)],
            "InteractionRegularList": steps[:1] if self.is_shop else steps,
            "QueueAnimList": [self._animation(Act(_WAITING[i % len(_WAITING)]), "right")
                              for i in range(QUEUE_PLACES)]}

    def _add_shop(self):
        shop = self.venue
        praise, complaints = self._remarks(shop.praise), self._remarks(shop.complaints)
        for piece, level, stage, row in self._levels():
            row |= {"FacilityUpgradeType": piece, "FacilityStageLv": stage,
                    "FacilityFurnitureIcon": piece_icon(shop, piece, level),
                    "NeedCoin": prices.piece_cost(shop, level)}
            if piece == MAIN:
                row |= {"Name": list(shop.goods[level - 1][:2]),
                        "NeedCoin": prices.goods_cost(shop, level),
                        "CoinPerPeson": prices.income(shop, level),
                        "CommentRate": [round(prices.between(ends, level, len(shop.goods)))
                                        for ends in prices.PRAISE]}
                for demand in ("Low", "Middle", "High"):
                    row |= {f"PositiveComment_{demand}": praise,
                            f"NegativeComment_{demand}": complaints}
            self._add("FacilityFurniture", **row)

        row = self._shared()
        if shop.starter:
            row |= {"NeedMoney": prices.coins(shop, prices.STARTER_BUILD),
                    "BuildTime": prices.STARTER_SECONDS}
        if shop.upgrade_only:
            row |= {"NeedMoney": prices.coins(shop, prices.SUCCESSOR_BUILD), "NeedProsperityLv": -1,
                    "NeedWater": 2 * row["NeedWater"], "NeedElectric": 2 * row["NeedElectric"]}
        row["NeedMoney"] *= 100
        delivers = shop.scene == DELIVERY_SCENE and shop.kind in DELIVERED
        if delivers:
            row["DeliveryGoods"] = goods_id(shop.kind)
        if shop.id in christmas_pieces.SHOPS and shop.scene == 1:
            row["ActivityDefaultFurnitureList"] = [christmas_pieces.piece_id(shop.id, 1)]
        row |= {"FType": shop.kind, "Classify": shop.trade, "SceneId": shop.scene,
                "BusinessTime": "{} {}".format(*shop.hours), "OriCoin": prices.income(shop, 1),
                "ShowBusinessTime": "-".join(f"{time // 100}:{time % 100:02}"
                                             for time in shop.hours)}
        self._add("Facility", **row, SlotId=shop.plot.id,
                  MinSlotTyps="Small" if shop.upgrade_only else "Medium",
                  NextLevel=shop.successor.id if shop.successor else 0)
        if delivers and not shop.upgrade_only:
            self._add_stand_ins(row)

    def _add_stand_ins(self, row):
        """A depot stocks its own zone's shop rows, and an order takes the goods of its type's first
        row: so a delivering shop has a row in each other zone of its district, naming its goods.
        These stand on no plot (SlotId 0) and are never built, offered or listed."""
        others = [zone for zone in DELIVERY_ZONES if zone != self.venue.plot.zone]
        for number, zone in enumerate(others, 1):
            self._add("Facility", **row | {
                "id": self.venue.id + STAND_IN_STEP * number, "ZoneLevel": zone, "SlotId": 0,
                "MinSlotTyps": "Small", "NeedProsperityLv": -1, "NextLevel": 0})

    def _add_amenity(self):
        amenity = self.venue
        praise = self._remarks(amenity.praise)
        for piece, level, _, row in self._levels():
            if piece == MAIN:
                row |= {"Capacity": amenity.capacity(level), "PositiveComment": praise}
            self._add("PublicServiceFurniture", **row, ServiceUpgradeType=piece,
                      ServiceFurnitureIcon=piece_icon(amenity, piece, level),
                      NeedNum=prices.piece_cost(amenity, level))
        self._add("PublicService", **self._shared(), PSType=amenity.kind)
