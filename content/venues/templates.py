"""The templates of a venue and of its staff, and the slot that it stands on."""

from art import rooms
from art.venues import premises
from festivals import christmas_pieces
from drawing import to_world
from markup import Element
from tilemap import points_attribute
from venues import rows
from venues.model import FORECOURT, MAIN, QUEUE, STAGES, Fitting, Shop
from venues.pictures import STANDING, lying

SHARED = "Common/Venues"
FESTIVE_LOOK = "Festival/Venues/Garland"  # drawn with the festival's scenery
FESTIVE_STAGE = "Festival/Venues/AmenityStage"  # and an amenity's by its stage, 1 to 3
_OVER_THE_STREET = {"layer": "Floor0", "order": 30}
_PET_IN_LINE = (-0.9, 0.4)  # From its tenant's place, towards the one behind and the street.
_PET_IN_SIDE_LINE = (-0.4, -0.9)  # The same in a line down the side, away from its ropes.


def _marker(name, x, y, z=0, *children):
    return Element("Object", *children, name=name, position=to_world(x, y, z))


def _names(parent):
    return ", ".join(f"{parent.attributes['name']}/{child.attributes['name']}"
                     for child in parent.children)


def _sprite(name, sprite, x, y, z=0, **attributes):
    return Element("SpriteRenderer", name=name, sprite=sprite, position=to_world(x, y, z),
                   **STANDING | attributes)


def _outline(left, top, right, bottom, height):
    return points_attribute([to_world(*corner) for corner in (
        (left, top, height), (right, top, height), (right, top, 0), (right, bottom, 0),
        (left, bottom, 0), (left, bottom, height))])


def _acting_place(spot):
    return spot.then or (spot.x, spot.y, 0)


def _point(venue, pictures, step, index):
    """A point of service. Its object lies on its visitor's spot, for the camera to follow."""
    station = step.stations[index]
    x, y = station.visitor[:2]
    ax, ay, az = _acting_place(station.visitor)
    is_shop = isinstance(venue, Shop)
    kind = step.point_component or (
        "TeamConsumePoint" if step.together else "NormalConsumePoint" if is_shop
        else venue.point_components[step not in venue.steps])
    point = Element(kind, _marker("Visitor", 0, 0, 0, _marker("AnimPos", ax - x, ay - y, az)),
                    name=f"Point{rows.point_id(venue, step)}_{index}", position=to_world(x, y),
                    ConsumeId=rows.point_id(venue, step), Index=index, MainRolePosParent="Visitor")
    if venue.pet_place:
        point.append(_marker("pet", *venue.pet_place))
    dressing = step.point_dressing or (
        step is venue.steps[0] and getattr(venue, "point_dressing", None))
    if dressing:
        objects, attributes = dressing(index)
        for each in objects:
            point.append(each)
        point.attributes |= attributes
    if station.staff:
        point.set(
            StaffPos="Staff").append(_marker("Staff", station.staff.x - x, station.staff.y - y))
    if is_shop or step is not venue.steps[0]:
        point.set(OpenStateObj="Open").append(
            _marker("Open", -x, -y, 0, map(pictures.fitting, station.fittings)).set(active=False))
    if is_shop and step.pays:
        fitting = station.fittings[0]
        point.set(CloseStateObj="Closed").append(
            _sprite("Closed", f"{SHARED}/Unbuilt", fitting.x - x, fitting.y - y))
    elif is_shop:
        paying = next(other for other in venue.steps if other.pays)
        point.set(AttachConsumeId=rows.point_id(venue, paying), Stage=step.from_stage)
    if station.machine == "Belt":
        belt = Element("SkeletonAnimation", name="Belt", rig="Rigs/Gym/Belt", sortOffset=0.02,
                       position=to_world(ax - x, ay - y), **STANDING)
        point.set(ConsumeRenderer="Belt", OpenStateObj="Belt").append(belt)
    return point


def _building(venue, pictures, component, queue_component):
    """What shops and amenities have in common."""
    size, corner = venue.size, venue.corner
    stages = Element("Object", map(pictures.stage, STAGES), name="Stages")
    points = Element("Object", (_point(venue, pictures, step, index) for step in venue.all_steps
                                for index in range(len(step.stations))), name="Points")
    # In a district with pets, a pet waits in the line at its tenant's heels.
    side = venue.line_down_the_side
    pet = _PET_IN_SIDE_LINE if side else _PET_IN_LINE
    line = Element("Object", (_marker(f"Place{i}", *place, 0,
                                      *([_marker("pet", *pet)] if venue.pet_place else []))
                              for i, place in enumerate(venue.queue)), name="Line")
    markers = Element("Object", (_sprite(f"Marker{i}", f"{SHARED}/QueueMarker", *place, **lying(3))
                                 for i, place in enumerate(venue.queue)), name="Markers",
                      active=False)
    # Each rope shows from the level that opens its place.
    ropes = Element("Object", name="Ropes")
    for i, (x, y) in enumerate(venue.queue):
        first = max(1, i + 1 + venue.levels(QUEUE) - len(venue.queue))
        rope = pictures.fitting(Fitting(premises.rope, x + 1, y, facing="right", follows=QUEUE)
                                if side else Fitting(premises.rope, x, y + 1, follows=QUEUE))
        ropes.append(rope.set(name=f"Rope{i}", from_=first))
    posts = [
        Element("Object", (_marker(f"Post{i}", *post[:2]) for i, post in enumerate(staff.posts)),
                name=f"Staff{rows.staff_id(venue, staff)}") for staff in venue.staff]
    objects, attributes = venue.show(venue) if venue.show else ((), {})
    root = Element(
        component,
        (Element("employeeWorkTrans", EmployeeId=rows.staff_id(venue, staff),
                 EmployeeWorkTransList=_names(group)) for staff, group in zip(venue.staff, posts)),
        stages,
        Element("Object", map(pictures.wall_fitting, venue.wall_fittings()),
                map(pictures.fitting, venue.fittings), name="Fittings"),
        points, line, markers, ropes, posts, _marker("Finish", *venue.exit),
        _marker("CameraTarget", (size + corner) / 2, (size + corner - FORECOURT) / 2),
        # The festival's garland of lanterns along its front, high over the forecourt.
        Element("Object", _sprite("Garland", FESTIVE_LOOK, (size + corner) / 2, size - FORECOURT,
                                  2.2, **_OVER_THE_STREET), name="FestivalObj", active=False),
        with_=f"{queue_component} PolygonCollider", FestivalObj="FestivalObj",
        points=_outline(corner, corner, size, size, 1 if venue.outdoors else rooms.HEIGHT),
        ConsumePointList=_names(points), RenterQueueTransList=_names(markers),
        RenterQueueParentObj="Markers", CameraFollowTargetTrans="CameraTarget",
        StageList=_names(stages), queuePoints=_names(line), FinishPos="Finish").append(objects)
    # As they stand: a show's attributes may have underscores, which `set` would turn to hyphens.
    root.attributes |= attributes
    return root


def write_shop(shop, pictures, out):
    size, front = shop.size, shop.size - FORECOURT
    middle = (size + shop.corner) / 2, (front + shop.corner) / 2
    root = _building(shop, pictures, "FacilityBuild", shop.queue_component)
    # Beside its garland, a shop has a lantern on a stand at each front corner.
    _festival_look(root).append(_front_stands(shop, 1, out=0.6))
    root.append(
        _sprite("Barrier", f"{SHARED}/ShutGate", size - 1.5, front, active=False),
        _sprite("HelpWanted", f"{SHARED}/HelpWanted", *middle, 1, **_OVER_THE_STREET, lit=False,
                active=False),
        _sprite("Dark", pictures.darkness(), shop.corner, shop.corner, order=4, active=False),
        _sprite("BoardOpen", f"{SHARED}/BoardOpen", size + 0.3, front - 1, active=False),
        _sprite("BoardClosed", f"{SHARED}/BoardClosed", size + 0.3, front - 1, active=False),
        _marker("Leader", size - 1.8, front - 1.8), _marker("Buff", size - 2, shop.corner, 4),
        # The festive piece raised for Christmas, standing on the middle of the front; the code
        # gives it the picture of its level.
        _sprite("ChristmasPiece", christmas_pieces.world_sprite(2), middle[0], front + 0.6, 0,
                **_OVER_THE_STREET, scale=1.7, active=False))
    root.set(FacilityCloseState="Barrier", FacilityNoEmployeeState="HelpWanted",
             FacilityCloseLightState="Dark", LeaderParentTrans="Leader", BuffParentTrans="Buff")
    # Set apart, since `set` would turn their underscores into hyphens.
    root.attributes |= {
        "FacilityNameBoard_Open": "BoardOpen",
        "FacilityNameBoard_Close": "BoardClosed"}
    out.template(rows.prefab(shop) + "_left", root)


def _stations(amenity, pictures, stage, count):
    """The stations that are open, which the amenity replaces as it grows."""
    root = Element(amenity.item_component)
    for index, station in enumerate(amenity.steps[0].stations[:count]):
        root.append(pictures.fitting(fitting, stage) for fitting in station.fittings)
        if station.machine in ("Bike", "Sandbag"):
            name, rest = (f"Bike{index + 1}", "zxc_jt1") if station.machine == "Bike" else (
                "ShaBao", "ss_sd_sj1")
            root.set(**{name: name}).add(
                "SkeletonAnimation", name=name, rig=f"Rigs/Gym/{station.machine}", skin=stage,
                animation=rest, position=to_world(*_acting_place(station.visitor)), sortOffset=0.03,
                **STANDING)
    return root


def _front_stands(venue, stage, out=-0.4):
    """A festive stand at each front corner of a venue, dressed as for that stage, so far out from
    its front: a shop's stand outside, clear of its shelves."""
    y = venue.size - FORECOURT + out
    return [_sprite("Left", f"{FESTIVE_STAGE}{stage}", venue.corner + 0.4, y, scale=1.5),
            _sprite("Right", f"{FESTIVE_STAGE}{stage}", venue.size - 0.4, y, scale=1.5)]


def _festival_look(root):
    return next(child for child in root.children
                if child.attributes.get("name") == "FestivalObj")


def _festive_stages(amenity):
    """The festival's dress of each stage, a lantern stand at each front corner and more as it
    grows; the building shows the one of its stage while the festival is on."""
    stages = Element("Object", name="FestiveStages")
    for stage in STAGES:
        stages.add("Object", name=f"Stage{stage}", active=False).append(
            _front_stands(amenity, stage))
    return stages


def write_amenity(amenity, pictures, out):
    root = _building(amenity, pictures, "PublicServiceBuild", amenity.queue_component)
    # Inside the festival's look, so that they show only while it does.
    festive = _festive_stages(amenity)
    _festival_look(root).append(festive)
    root.set(FestivalStageList=", ".join(f"FestivalObj/{name}" for name in
                                         _names(festive).split(", ")))
    stations = root.add("Object", name="Stations")
    if amenity.fixed_stations:
        stations.append(amenity.fixed_stations(amenity))
    root.add("AudioEmitter", name="Sound", event=f"event:/Ambient/Service/{amenity.kind}", range=16,
             position=to_world(amenity.size / 2, amenity.size / 2))
    out.template(rows.prefab(amenity), root.set(UseNewQueue=True, PublicServiceID=amenity.id,
                                                InterActiveTrans="Stations", EventEmitter="Sound"))
    for stage in STAGES if "{stage}" in amenity.layout else STAGES[:1]:
        for level in range(1, amenity.levels(MAIN) + 1):
            count = amenity.capacity(level)
            out.template("Prefabs/PublicService/" + amenity.layout.format(stage=stage, count=count),
                         _stations(amenity, pictures, stage, count))


def write_staff(venue, out):
    for staff in venue.staff:
        root = Element("StaffStateData", with_="SkeletonAnimation", animation="huxi",
                       rig=f"Rigs/People/{staff.rig}", **STANDING,
                       StaffType=venue.kind if isinstance(venue, Shop) else None)
        if staff.music:
            root.set(MusicGo="Music").add("AudioEmitter", name="Music", event=f"event:/{staff.music}",
                                          range=12, active=False)
        out.template(f"Prefabs/Staff/{venue.key}{staff.rig}", root)


def slot(venue, staff_home):
    """The scene's object for the plot on which a venue can be built."""
    plot, size = venue.plot, venue.size
    home = [home - origin for home, origin in zip(staff_home, plot.origin)]
    vacant = Element("SpriteRenderer", name="Vacant", sprite=f"Scene{venue.scene}/Plot{size}",
                     position=to_world(-size / 2, -size / 2), **lying(-1))
    empty = Element("Object", vacant, name="slot", position=to_world(size / 2, size / 2))
    root = Element("Object", empty, Element("Object", name="Building"),
                   _marker("Countdown", size / 2, size / 2,
                           1), _marker("Entrance", *venue.entrance),
                   Element("Object", name="StaffHome", position=home), position=plot.origin,
                   points=_outline(0, 0, size, size, 0), SlotId=plot.id, BelongToZone=plot.zone,
                   SlotObj="slot", CDShowPos="Countdown", RenterEnterQueueTrans="Entrance",
                   EmployeeHomeTrans="StaffHome")
    if not isinstance(venue, Shop):
        return root.set(name=f"{venue.kind}Slot", with_="PublicServiceSlot PolygonCollider",
                        PublicServiceID=venue.id, PSParent="Building")
    kind = "Big" if venue.successor else "Medium"
    empty.add("SpriteRenderer", name="Add", sprite=f"{SHARED}/BuildHere", position=(0, 0.6),
              **STANDING)
    return root.set(name=f"{kind}Slot_{plot.id + 1}", with_="FacilitySlot PolygonCollider",
                    CurSlotType=kind, SlotDirection="LEFT", BuildingLayer="Floor0",
                    FacilityParent="Building", AddFacilityObj="Add")
