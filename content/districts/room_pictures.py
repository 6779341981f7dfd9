"""The pictures of a district's rooms that come in the same form everywhere: each room's shell,
and for each shape of room its unbuilt, works, dark and front views; the supply rooms' shells,
fronts and houses; and the signs over rooms to let, to build and locked."""

from art import rooms, themes
from art.city import NIGHT_GLASS
from art.ui import things, treasure
from districts.plan import DOOR_X
from districts.room_objects import outline, shape_of
from drawing import circle, group, line, polygon
from drawing.palette import CREAM, WHITE, YELLOW


def sign(emblem, color):
    """A round marker whose point is on the origin."""
    return group(circle(0, -105, 86, color, stroke=None, opacity=0.28),
                 circle(0, -105, 76, NIGHT_GLASS, stroke=color, width=7),
                 polygon([(-26, -38), (26, -38), (0, 0)], color, stroke=None),
                 circle(0, -105, 62, CREAM, stroke=None), emblem.fit(-46, -151, 92, 90))


def plus(x, y, color):
    return group(circle(x, y, 25, color, width=4), line([(x - 12, y), (x + 12, y)], WHITE, 7),
                 line([(x, y - 12), (x, y + 12)], WHITE, 7))


def write_homes(out, district, sites, home, unbuilt, works, night, boards, dark=0.22):
    """`home(site)`, `unbuilt(site)` and `works(site)` draw a room; `night` is the dark of one
    whose light is off, `boards` the theme of bare walls."""
    folder = f"Scene{district}/Rooms"
    for site in sites:
        out.picture(f"{folder}/Shell{site.id}", home(site))
    for shape, site in {shape_of(site): site for site in sites}.items():
        out.picture(f"{folder}/Unbuilt{shape}", unbuilt(site))
        out.picture(f"{folder}/Works{shape}", works(site))
        out.picture(f"{folder}/Dark{shape}", polygon(outline(site), night, stroke=None,
                                                     opacity=dark))
        out.picture(f"{folder}/Front{shape}", rooms.low_walls(
            boards, site.width, site.depth, ("left", DOOR_X - rooms.DOOR / 2)))


def write_supply_rooms(out, district, water, electric, shell, house):
    """`shell(site, theme)` draws a supply room's inside, `house(site, theme, badge)` its roof."""
    folder = f"Scene{district}/Rooms"
    for site, theme, badge in ((water, themes.WATER_ROOM, treasure.water()),
                               (electric, themes.ELECTRIC_ROOM, treasure.power())):
        out.picture(f"{folder}/Shell{site.id}", shell(site, theme))
        out.picture(f"{folder}/Front{site.id}", rooms.low_walls(theme, site.width, site.depth,
                                                               ("left", 1)))
        out.picture(f"{folder}/House{site.id}", house(site, theme, badge))


def write_signs(out, district, to_let, plus_color, night_light):
    folder = f"Scene{district}/Rooms"
    out.picture(f"{folder}/ToLet", sign(treasure.key(), to_let) + plus(56, -58, plus_color))
    out.picture(f"{folder}/ToBuild", sign(things.hammer(), YELLOW))
    out.picture(f"{folder}/Padlock", things.lock().fit(-45, -100, 90, 100).fade(0.75))
    out.picture(f"{folder}/NightLight", group(
        [circle(0, 0, 30 + 12 * ring, night_light, stroke=None, opacity=0.05) for ring in range(7)],
        things.moon().fit(-20, -20, 40, 40)))
