"""What every district draws for its rooms in the same form, whatever they look like: the shell,
the room waiting to be built, the markers over it, and the pictures that each room and supply
room has."""

from typing import Callable, NamedTuple

from art import rooms, structures
from art.city import NIGHT_GLASS
from art.ui import things
from districts.plan import DOOR_X
from districts.room_objects import outline, shape_of
from drawing import Iso, circle, group, line, polygon, tint
from drawing.palette import CREAM, WHITE


def shell(site, theme, windows=()):
    return rooms.shell(theme, site.width, site.depth, windows=windows,
                       right_wall=not site.beside_stairs)


def works(site, beams, block):
    """What waits in the next room to be built: a barrier, cones, beams and a block of stuff."""
    s = Iso()
    structures.barrier(s, DOOR_X - 1.1, site.depth - 0.6)
    structures.traffic_cone(s, site.width - 1, site.depth - 1.4)
    structures.traffic_cone(s, DOOR_X - 2.2, site.depth - 0.8)
    for row in range(3):
        s.box(site.width - 4.4 + 0.25 * row, 3.6, 0.25 * row, 3.6, 0.5, 0.25,
              tint(beams, 0.1 + row * 0.15))
    s.box(3.2, site.depth - 2.9, 0, 1.2, 1.2, 0.7, block)
    return s.drawing()


def ringed_marker(emblem, color):
    """A marker with a glowing ring, whose point is on the origin."""
    return group(circle(0, -105, 86, color, stroke=None, opacity=0.28),
                 circle(0, -105, 76, NIGHT_GLASS, stroke=color, width=7),
                 polygon([(-26, -38), (26, -38), (0, 0)], color, stroke=None),
                 circle(0, -105, 62, CREAM, stroke=None), emblem.fit(-46, -151, 92, 90))


def plus(x, y, color):
    return group(circle(x, y, 25, color, width=4), line([(x - 12, y), (x + 12, y)], WHITE, 7),
                 line([(x, y - 12), (x, y + 12)], WHITE, 7))


class Look(NamedTuple):
    """How a district draws its rooms: each a function of the site, but the colours."""
    home: Callable
    unbuilt: Callable
    works: Callable
    bare: object  # The theme of a room before it is fitted out.
    night: str  # The dark over a room whose light is off,
    night_opacity: float
    to_let: object  # The marker over a room to let,
    to_build: object  # and over one to build.
    glow: str  # The night light's glow, and how strong each of its rings is.
    glow_opacity: float


def write(out, folder, sites, look, supply):
    """The pictures of a district's rooms, in folder; supply gives each supply room as (site, theme,
    how it looks with its roof on)."""
    for site in sites:
        out.picture(f"{folder}/Shell{site.id}", look.home(site))
    for shape, site in {shape_of(site): site for site in sites}.items():
        out.picture(f"{folder}/Unbuilt{shape}", look.unbuilt(site))
        out.picture(f"{folder}/Works{shape}", look.works(site))
        out.picture(f"{folder}/Dark{shape}", polygon(outline(site), look.night, stroke=None,
                                                     opacity=look.night_opacity))
        out.picture(f"{folder}/Front{shape}", rooms.low_walls(
            look.bare, site.width, site.depth, ("left", DOOR_X - rooms.DOOR / 2)))

    for site, theme, house in supply:
        out.picture(f"{folder}/Shell{site.id}", shell(site, theme, [("left", 2.6)]))
        out.picture(f"{folder}/Front{site.id}", rooms.low_walls(theme, site.width, site.depth,
                                                               ("left", 1)))
        out.picture(f"{folder}/House{site.id}", house)

    out.picture(f"{folder}/ToLet", look.to_let)
    out.picture(f"{folder}/ToBuild", look.to_build)
    out.picture(f"{folder}/Padlock", things.lock().fit(-45, -100, 90, 100).fade(0.75))
    out.picture(f"{folder}/NightLight", group(
        [circle(0, 0, 30 + 12 * ring, look.glow, stroke=None, opacity=look.glow_opacity)
         for ring in range(7)],
        things.moon().fit(-20, -20, 40, 40)))
