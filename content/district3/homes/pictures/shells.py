"""Sunset Bay's rooms: cottages with a rope along the top of their walls and a doormat of woven
grass, bare boards and fishing nets before they are built, and boathouses for the water and
electric rooms, each with a pitched roof and its badge."""

from art import bay, rooms, themes
from art.city import NIGHT_GLASS
from art.furniture.parts import carton, inlay
from art.themes import Theme
from art.ui import things, treasure
from district3 import plan
from district3.homes.layout import floor_plan
from districts.plan import DOOR_X
from districts import room_pictures
from districts.room_pictures import Look, plus, ringed_marker, shell, works
from drawing import Iso, circle, line, rect, shade
from drawing.palette import CREAM, WHITE, YELLOW

NIGHT = "#3A2F5A"  # The dark of a room whose light is off: the violet of the bay after sunset.
CORAL = "#F26D5B"
# Bare boards, before a room is fitted out.
BOARDS_SHELL = Theme("#CDB89A", "#CDB89A", "#BFA582", "#E4D6BF", "#D3BE9C", "panels", "planks")


def _rope(scene, site):
    """A rope along the top of the back walls, looped at each corner."""
    z = rooms.HEIGHT - 0.25
    edge = [(0.05, site.depth - 0.3, z), (0.05, 0.05, z)]
    if not site.beside_stairs:
        edge.append((site.width - 0.3, 0.05, z))
    scene.rod(edge, shade(bay.ROPE, 0.8), 6, stroke=None)
    scene.rod(edge, bay.ROPE, 3, stroke=None)


def _home(site):
    floor = floor_plan(site)
    theme = themes.THEMES[floor.home.theme]
    items = floor.home.items
    # A wide window on the wall beside the bed, unless something hangs there.
    bare = not any(item.stance == "hung" for item in items)
    windows = [("left" if items[0].facing == "left" else "right", 2.3)] if bare else []
    scene = Iso()
    scene.floor(0, rect(DOOR_X - 0.85, site.depth - 1.15, 1.7, 0.95, "#CDB27A", 0.3, width=1.6),
                inlay(DOOR_X - 0.6, site.depth - 0.92, 1.2, 0.5, theme.accent, 0.2))
    _rope(scene, site)
    return shell(site, theme, windows) + scene.drawing()


def _unbuilt(site):
    """Bare boards, a fishing net over a stack of crates, and a coil of rope."""
    s = Iso()
    carton(s, 1.1, 1.1, 0, 1.3, 1.2, 0.6)
    carton(s, 1.2, 1.2, 0.6, 1.1, 1, 0.5)
    s.sheet([(0.9, 0.9, 1.15), (2.6, 0.9, 1.0), (2.6, 2.6, 0.2), (0.9, 2.6, 0.4)], "#7FB8B0",
            opacity=0.6)
    for i in range(3):
        s.box(0.8, site.depth - 4.6 + 0.15 * i, 0.1 * i, 0.9, 3.4, 0.1, bay.PLANK)
    s.cylinder(site.width - 2.2, 1.6, 0, 0.55, 0.35, bay.ROPE, top=shade(bay.ROPE, 0.8))
    return shell(site, BOARDS_SHELL, [("left", site.depth / 2)]) + s.drawing()


def _boathouse(site, theme, badge):
    """A supply room with its roof on: a boathouse of painted boards under a pitched roof."""
    s = Iso()
    w, d, height = site.width, site.depth, 3
    s.shadow(-0.3, -0.3, w + 1, d + 0.8)
    with s.together():
        s.box(0, 0, 0, w, d, height, theme.wall, top=shade(theme.wall, 0.92))
        for face, length in ((s.at(y=d), w), (s.at(x=w, facing="right"), d)):
            face.front(0, [line([(0.1, z), (length - 0.1, z)], shade(theme.wall, 0.85), 1)
                           for z in (0.45 * i for i in range(1, 7))],
                       inlay(0, 0, length, 0.35, shade(theme.fabric, 0.8), 0),
                       rect(length / 2 - 1.3, 0.6, 2.6, 1.3, NIGHT_GLASS, stroke=WHITE, width=2.4))
        s.roof(-0.4, -0.4, height, w + 0.8, d + 0.8, 1.6, theme.fabric)
    sign = Iso()
    sign.hang(w / 2, d + 0.05, 2.4, circle(0, 0, 50, CREAM, width=4), badge.fit(-34, -36, 68, 72))
    return s.drawing() + sign.drawing()


def build(out):
    room_pictures.write(out, "Scene3/Rooms", plan.ROOMS, Look(
        home=_home, unbuilt=_unbuilt, works=lambda site: works(site, bay.PLANK, bay.DRIFTWOOD),
        bare=BOARDS_SHELL, night=NIGHT, night_opacity=0.22,
        to_let=ringed_marker(treasure.key(), bay.SEA) + plus(56, -58, CORAL),
        to_build=ringed_marker(things.hammer(), YELLOW), glow=bay.SUNSET, glow_opacity=0.05),
        [(site, theme, _boathouse(site, theme, badge))
         for site, theme, badge in ((plan.WATER_ROOM, themes.WATER_ROOM, treasure.water()),
                                    (plan.ELECTRIC_ROOM, themes.ELECTRIC_ROOM, treasure.power()))])
