"""How a shop or an amenity, a venue for short, is described. See docs/shops.md.

Places are cells from the far corner of the plot. Every plot has the same front: four cells of
forecourt with the waiting line, and a gate at the near end. Texts are (Chinese, English).
"""

from dataclasses import dataclass
from typing import Callable, NamedTuple

from art.furniture.piece import Look
from art.themes import Theme
from drawing import Drawing

STAGES = (1, 2, 3)
STAGE, MAIN, QUEUE, SPEED = range(4)  # What a fitting's look follows; 1 to 3 are the pieces.
FORECOURT = 4
BAY = 4  # Cells of wall to each thing that stands against it.
QUEUE_PLACES = 7

_MIRRORED = {"left": "right", "right": "left", "back_left": "back_right", "back_right": "back_left"}


class VenueLook(Look):
    """The furniture's look, and also the stage, the emblem and the goods on sale so far."""

    def __init__(self, venue, level, stage, goods, facing="left"):
        super().__init__(venue.theme, level)
        self.theme, self.emblem = venue.theme, venue.emblem
        self.stage, self.goods, self.facing = stage, goods, facing


class Fitting(NamedTuple):
    draw: Callable
    x: float = 0
    y: float = 0
    blocks: tuple = (0, 0)  # How far it reaches along x and y, or None to be walked over.
    facing: str = "left"
    follows: int = STAGE
    flat: bool = False  # Lies on the ground, under everybody.

    def points(self):
        if not self.blocks:
            return set()
        x, y = round(self.x), round(self.y)
        dx, dy = self.blocks if self.facing == "left" else self.blocks[::-1]
        return {(x + i, y + j) for i in range(-dx, dx + 1) for j in range(-dy, dy + 1)}


class Act(NamedTuple):
    """Clips, by the names of their front views: those to choose among, and those around them."""

    loop: str
    begin: str = ""
    end: str = ""
    wait: str = "huxi"


class Spot(NamedTuple):
    """A point that someone walks to, and what they do there."""

    x: int
    y: int
    facing: str
    act: Act
    then: tuple = None  # The exact (x, y, z) at which they act, if it is elsewhere.


class Station(NamedTuple):
    """A place of service. It is described around the origin, and put down with `at`."""

    fittings: tuple
    visitor: Spot
    staff: Spot = None
    machine: str = None  # "Bike", "Sandbag" or "Belt", which moves with the visitor.

    def at(self, x, y, facing="left"):
        def moved(u, v, *z):
            return (x + u, y + v, *z) if facing == "left" else (x + v, y + u, *z)

        def put(thing):
            u, v = moved(thing.x, thing.y)
            return thing._replace(x=u, y=v, facing=thing.facing if facing == "left"
                                  else _MIRRORED[thing.facing])

        def put_spot(spot):
            return spot and put(spot)._replace(then=spot.then and moved(*spot.then))

        return self._replace(fittings=tuple(map(put, self.fittings)),
                             visitor=put_spot(self.visitor), staff=put_spot(self.staff))


class Step(NamedTuple):
    """One stop of a visit. In a shop, a visitor goes through the same station of each step."""

    name: tuple
    stations: list
    weight: int = 1  # Its share of the visit's time.
    pays: bool = False  # The player builds this step's stations, and the others' come with them.
    from_stage: int = 1
    together: bool = False  # Visitors gather and start as one,
    gather: int = 30  # once no one more has come for so many seconds (30 is a game hour).
    walk: str = None  # The clip for the way there.
    side_trip: "Step" = None
    # Stations that act together, as the chairs of one table, by their places in `stations`.
    groups: tuple = ()
    point_component: str = None  # Its points' component, in place of the kit's.
    # What each of its points carries besides the kit's: a function of the point's index that
    # gives (objects, attributes), such as the places a pet swims through.
    point_dressing: Callable = None
    pet_act: Act = None  # What a pet does at its points, with the pets' own clips.


class Staff(NamedTuple):
    name: tuple
    rig: str
    posts: list  # A Spot for each member, whose act is what they do when idle.
    serves: bool = True  # Hired by the player. The others come with the place, and only perform.
    act: Act = None  # That performance.
    music: str = None  # The sound event that it performs to, heard while it does.


class Piece(NamedTuple):
    name: tuple
    description: tuple


@dataclass(frozen=True, kw_only=True)
class Venue:
    id: int
    kind: str  # An EFacilityType or an EPublicServiceType.
    plot: object
    name: tuple
    description: tuple
    icons: str  # The list's, the title's and the speech bubble's (only where the kind is new).
    emblem: Drawing
    theme: Theme
    prosperity: int
    worth: int  # Coins. Every price is a multiple of it; see prices.py.
    main: Piece
    speed: Piece
    steps: list
    staff: list
    praise: list
    right_wall: list  # By bay from the far corner: a function, (function, piece) or None.
    left_wall: list  # The same from the second bay.
    fittings: list = ()
    ground: list = ()  # Functions that draw on the floor.
    solid: list = ()  # More (left, top, right, bottom) that cannot be walked on.
    corner: int = 0  # The room's far corner is (corner, corner).
    outdoors: bool = False
    walls: Callable = None  # Draws its back walls in place of the kit's, as premises.walls does.
    scene: int = 1
    queue_component: str = "NewCommonPointsQueue"
    # Where a pet waits beside its tenant at each point, in cells from the tenant's spot; None in a
    # district without pets.
    pet_place: tuple = None
    # The waiting line's places, head first, where it does not stand across the forecourt: a line
    # along one x runs down the plot's right side, with its ropes on the right of it.
    line: tuple = ()
    # What a show adds to the building: a function of the venue that gives (objects, attributes).
    show: Callable = None

    @property
    def size(self):
        return self.plot.size

    @property
    def room(self):
        """Its width and depth."""
        return self.size - self.corner, self.size - FORECOURT - self.corner

    @property
    def all_steps(self):
        return [*self.steps, *(step.side_trip for step in self.steps if step.side_trip)]

    @property
    def queue(self):
        if self.line:
            return list(self.line)
        return [(self.size - 3 - 2 * i, self.size - 2) for i in range(QUEUE_PLACES)]

    @property
    def line_down_the_side(self):
        return bool(self.line) and len({x for x, _ in self.line}) == 1

    @property
    def entrance(self):
        return self.size - 1, self.size

    @property
    def exit(self):
        return self.size + 1, self.size - 2

    def wall_fittings(self):
        for facing, first, bays in (("left", 0, self.right_wall), ("right", 1, self.left_wall)):
            for bay, entry in enumerate(bays, first):
                if entry:
                    draw, follows = entry if isinstance(entry, tuple) else (entry, STAGE)
                    along = self.corner + BAY * bay + 0.4
                    x, y = (along, self.corner) if facing == "left" else (self.corner, along)
                    yield Fitting(draw, x, y, None, facing, follows)

    def spots(self):
        """Every point that somebody has to reach."""
        stations = [station for step in self.all_steps for station in step.stations]
        spots = [spot for station in stations for spot in (station.visitor, station.staff) if spot]
        spots += [post for staff in self.staff for post in staff.posts]
        return [spot[:2] for spot in spots] + self.queue + [self.entrance, self.exit]

    def walkable(self):
        size, front = self.size, self.size - FORECOURT
        points = _block(self.corner + 2, self.corner + 2, size - 1, front - 1)
        points |= _block(size - 2, front, size - 1, size) | _block(0, front + 1, size, size - 2)
        points |= _block(0, size, size, size)
        fittings = [fitting for step in self.all_steps for station in step.stations
                    for fitting in station.fittings]
        return points.difference(*(fitting.points() for fitting in [*fittings, *self.fittings]),
                                 *(_block(*area) for area in self.solid))

    def look(self, follows, level, facing="left"):
        """The look at a stage, or at a level of a piece."""
        stage = level if follows == STAGE else 1 + (level - 1) * 3 // self.levels(follows)
        return VenueLook(self, level if follows in (QUEUE, SPEED) else stage + 2, stage,
                         self.on_sale(level if follows == MAIN else 3 * stage), facing)


@dataclass(frozen=True, kw_only=True)
class Shop(Venue):
    trade: str  # An EFacilityClassify.
    hours: tuple
    goods: list  # (Chinese, English, drawing) for each level of the main piece.
    complaints: list
    successor: "Shop" = None
    upgrade_only: bool = False
    starter: bool = False  # Cheap and quick to build: the tutorial's shop, or a district's first.

    @property
    def key(self):
        return f"Shop{self.id}"

    @property
    def serial(self):
        return self.id - 10000

    def levels(self, follows):
        return (3, len(self.goods), 6, 6)[follows]

    def on_sale(self, level):
        return [drawing for *_, drawing in self.goods[:level]]


@dataclass(frozen=True, kw_only=True)
class Amenity(Venue):
    layout: str  # The name of its stations' templates, from the stage and their number.
    point_components: tuple = ("NormalConsumePoint", ) * 2  # Of a step, and of a side trip.
    item_component: str = "FurnitureItemBase"
    # What a point of its first step carries besides the kit's: a function of the point's index
    # that gives (objects, attributes), such as a boat to row out in.
    point_dressing: Callable = None
    # What its own template keeps among its stations, such as the boats that the wharf shows by
    # how many places it has: a function of the amenity that gives an element.
    fixed_stations: Callable = None

    @property
    def key(self):
        return f"Amenity{self.id}"

    @property
    def serial(self):
        return self.id - 10000 + 50

    def levels(self, follows):
        return (3, 5, 5, 5)[follows]

    def capacity(self, level):
        return len(self.steps[0].stations) - self.levels(MAIN) + level

    def on_sale(self, level):
        return [self.emblem]


def _block(left, top, right, bottom):
    return {(x, y) for x in range(left, right + 1) for y in range(top, bottom + 1)}
