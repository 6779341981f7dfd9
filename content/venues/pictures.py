"""A venue's pictures, and the objects that show them.

Whatever stands sorts by its y among the people in the street. That cannot work for a long wall, so
the walls are cut into upright strips, one to a bay, and what stands against them fills one bay.
"""

from art import ground
from art.venues import premises
from drawing import Drawing, Iso, Picture, group, mix, to_world
from drawing.palette import DISABLED
from markup import Element
from people import cast, figure
from venues import rows
from venues.model import BAY, FORECOURT, MAIN, QUEUE, SPEED, STAGE, Fitting, Shop

STANDING = {"layer": "Floor0", "order": 3}
_STRIP = BAY * 50  # Picture units.
_OVERLAP = 2


def lying(order):
    return {"layer": "Ground", "order": 31 + order}


def framed(drawing, side, line=4):
    margin = side * 0.05
    return Picture(drawing.fit(margin, margin, side - 2 * margin, side - 2 * margin), (side, side),
                   line=line)


def _greyed(drawing):
    def grey(color):
        light = sum(int(color[i:i + 2], 16) for i in (1, 3, 5)) // 3
        return mix("#" + f"{light:02X}" * 3, DISABLED, 0.35)

    return drawing.recolor(grey)


def _bay_sort_y(bay, corner):
    """Behind whoever stands two cells before that bay, and before whoever passes behind it."""
    return to_world(corner + BAY * bay + BAY - 1, corner)[1]


class Pictures:
    def __init__(self, venue, out):
        self.venue, self.out = venue, out
        self.folder = f"Scene{venue.scene}/Venues/{venue.key}"
        self._names = {}

    def drawing(self, fitting, level):
        scene = Iso(fitting.facing)
        fitting.draw(scene, self.venue.look(fitting.follows, level, fitting.facing))
        return scene.drawing()

    def _looks(self, fitting):
        """The path to which a level is added. Fittings that look alike share their pictures."""
        key = fitting.draw, fitting.facing, fitting.follows
        if key not in self._names:
            path = self._names[key] = f"{self.folder}/{fitting.draw.__name__}{len(self._names)}_"
            for level in range(1, self.venue.levels(fitting.follows) + 1):
                self.out.picture(f"{path}{level}", self.drawing(fitting, level))
        return self._names[key]

    def fitting(self, fitting, stage=None, **attributes):
        """Its object: at one stage, or else following its stage or piece."""
        looks = self._looks(fitting)
        following = {} if stage else {
            "with_": "LevelLook",
            "looks": looks,
            "piece": fitting.follows}
        # A seat is just behind whoever sits on it.
        sorting = lying(2) if fitting.flat else {**STANDING, "sortOffset": 0.04}
        return Element("SpriteRenderer", name="Fitting", sprite=f"{looks}{stage or 1}",
                       position=to_world(fitting.x, fitting.y), **following, **sorting | attributes)

    def wall_fitting(self, fitting):
        corner = self.venue.corner
        bay = int(max(fitting.x, fitting.y) - corner) // BAY
        offset = _bay_sort_y(bay, corner) - 0.02 - to_world(fitting.x, fitting.y)[1]
        return self.fitting(fitting, sortOffset=offset)

    def floor_drawing(self, stage):
        venue, k = self.venue, self.venue.look(STAGE, stage)
        scene = Iso()
        room = scene.at(venue.corner, venue.corner)
        with scene.together():
            premises.forecourt(scene, k, venue.size, venue.size - FORECOURT)
            if venue.corner:
                scene.floor(0, ground.lawn(0, 0, venue.size, venue.size - FORECOURT, 0.3))
            if not venue.outdoors:
                premises.floor(room, k, *venue.room)
            for draw in venue.ground:
                draw(scene, k)
            premises.kerbs(room, k, *venue.room)
        return scene.drawing()

    def back_drawing(self, stage):
        venue, scene = self.venue, Iso()
        draw = venue.walls or (premises.fence if venue.outdoors else premises.walls)
        with scene.together():
            draw(scene, venue.look(STAGE, stage), *venue.room)
        return scene.drawing()

    def stage(self, stage):
        floor = f"{self.folder}/Floor{stage}"
        self.out.picture(floor, self.floor_drawing(stage))
        return Element("Object", Element("SpriteRenderer", name="Floor", sprite=floor, **lying(0)),
                       self._strips(stage), name=f"Stage{stage}", active=stage == 1)

    def _strips(self, stage):
        width, depth = self.venue.room
        corner = self.venue.corner
        shapes = [(shape, Drawing([shape]).bounds()) for shape in self.back_drawing(stage).shapes]
        bays = range(-depth // BAY, width // BAY)
        for i in bays:
            left = i * _STRIP - (40 if i == bays[0] else _OVERLAP)
            right = (i + 1) * _STRIP + (40 if i == bays[-1] else _OVERLAP)
            inside, boxes = zip(*((shape, box) for shape, box in shapes
                                  if box[0] < right and box[2] > left))
            top = int(min(box[1] for box in boxes)) - 2
            bottom = max(abs(left), abs(right)) // 2 + 60
            path = f"{self.folder}/Wall{stage}_{i - bays[0]}"
            self.out.picture(path, Picture(Drawing(inside).move(-left, -top),
                                           (right - left, bottom - top), (-left, -top)))
            position = to_world(corner, corner)
            yield Element("SpriteRenderer", name="Wall", sprite=path, position=position, **STANDING,
                          sortOffset=_bay_sort_y(i if i >= 0 else -1 - i, corner) - position[1])

    def darkness(self):
        path = f"{self.folder}/Dark"
        self.out.picture(path, premises.darkness(*self.venue.room))
        return path

    def _station_drawing(self, station, stage):
        fittings = sorted(station.fittings, key=lambda fitting: fitting.x + fitting.y)
        return group(self.drawing(fitting, stage).move(50 * (fitting.x - fitting.y),
                                                       25 * (fitting.x + fitting.y))
                     for fitting in fittings)

    def _piece_drawing(self, piece, level):
        venue = self.venue
        if piece == MAIN and isinstance(venue, Shop):
            return venue.goods[level - 1][2]
        if piece == MAIN:
            return premises.places_icon(venue.emblem, venue.capacity(level))
        if piece == QUEUE:
            return self.drawing(Fitting(premises.rope, follows=QUEUE), level)
        return self.drawing(next(fitting for fitting in [*venue.wall_fittings(), *venue.fittings]
                                 if fitting.follows == SPEED), level)

    def write_icons(self):
        venue, out = self.venue, self.out
        for piece in (MAIN, QUEUE, SPEED):
            for level in range(1, venue.levels(piece) + 1):
                out.picture(
                    f"Scene{venue.scene}/FurnitureIcon/{rows.piece_icon(venue, piece, level)}",
                    framed(self._piece_drawing(piece, level), 200, 6 if piece == MAIN else 3.5))
        out.picture(f"Common/FurnitureTypeIcon/{venue.key}", framed(venue.emblem, 96))
        if venue.icons:
            # A kind's speech bubble is drawn once, by its first district's venue; a later
            # district's gives only its list's and title's icons.
            listed, title, *bubble = venue.icons.split()
            out.picture(f"Scene{venue.scene}/FacilityIcon/{listed}", framed(venue.emblem, 128, 5))
            out.picture(f"Scene{venue.scene}/FacilityIcon/{title}", framed(venue.emblem, 128, 5))
            for name in bubble:
                out.picture(f"Emotion/{name}", framed(venue.emblem, 96))
        if isinstance(venue, Shop):
            staff = next(staff for staff in venue.staff if staff.serves)
            station = next(step for step in venue.steps if step.pays).stations[0]
            for name, drawing in (("Staff", figure.portrait(cast.STAFF[staff.rig][0])),
                                  ("Station", self._station_drawing(station, 2))):
                out.picture(rows.cell_icon(venue, name), framed(drawing, 160, 2.5))
                out.picture(
                    rows.cell_icon(venue, name) + "Grey", framed(_greyed(drawing), 160, 2.5))
