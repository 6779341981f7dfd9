"""Neon Heights' rooms: city flats with a tube of neon along the top of their walls, bare concrete
before they are built, and a steel-and-glass waterworks with a tank on its roof."""

from art import rooms, themes
from art.city import CONCRETE, NIGHT_GLASS
from art.furniture.parts import carton, inlay
from art.themes import Theme
from art.ui import things, treasure
from district2 import plan
from district2.homes.layout import floor_plan
from districts.plan import DOOR_X
from districts import room_pictures
from districts.room_pictures import Look, plus, ringed_marker, shell, works
from drawing import Iso, circle, rect, shade, tint
from drawing.palette import CREAM, STEEL, YELLOW

NIGHT = "#1F2447"  # The dark of a room whose light is off: bluer than the first district's dusk.
NEON_CYAN, NEON_PINK = "#40E0FF", "#FF5FA2"
# Bare concrete, before a room is fitted out.
CONCRETE_SHELL = Theme("#B9BCC2", "#B9BCC2", "#A7A9AE", "#D3D5D8", "#C4C6CA", "bricks", "tiles")


def _neon(scene, site, color):
    """A tube of light along the top of the back walls."""
    z = rooms.HEIGHT - 0.25
    edge = [(0.05, site.depth - 0.3, z), (0.05, 0.05, z)]
    if not site.beside_stairs:
        edge.append((site.width - 0.3, 0.05, z))
    scene.rod(edge, tint(color, 0.2), 8, stroke=None)
    scene.rod(edge, tint(color, 0.75), 3, stroke=None)


def _home(site):
    floor = floor_plan(site)
    theme = themes.THEMES[floor.home.theme]
    items = floor.home.items
    # A wide window on the wall beside the bed, unless something hangs there.
    bare = not any(item.stance == "hung" for item in items)
    windows = [("left" if items[0].facing == "left" else "right", 2.3)] if bare else []
    scene = Iso()
    scene.floor(0, rect(DOOR_X - 0.85, site.depth - 1.15, 1.7, 0.95, NIGHT_GLASS, 0.12, width=1.6),
                inlay(DOOR_X - 0.6, site.depth - 0.92, 1.2, 0.5, theme.accent, 0.1))
    _neon(scene, site, theme.fabric)
    return shell(site, theme, windows) + scene.drawing()


def _unbuilt(site):
    """Bare concrete, a dust sheet over a stack of boxes and a coil of cable."""
    s = Iso()
    carton(s, 1.1, 1.1, 0, 1.3, 1.2, 0.6)
    carton(s, 1.2, 1.2, 0.6, 1.1, 1, 0.5)
    s.box(2.8, 0.9, 0, 1.6, 1.4, 0.9, tint(STEEL, 0.5), r=0.2)
    for i in range(3):
        s.box(0.8, site.depth - 4.6 + 0.15 * i, 0.1 * i, 0.9, 3.4, 0.1, CONCRETE)
    s.cylinder(site.width - 2.2, 1.6, 0, 0.55, 0.35, shade(STEEL, 0.7), top=NIGHT_GLASS)
    return shell(site, CONCRETE_SHELL, [("left", site.depth / 2)]) + s.drawing()


def _waterworks(site, theme):
    """The water room with its roof on: two storeys of glass bands, a parapet and a rooftop tank."""
    s = Iso()
    w, d, height = site.width, site.depth, 3.4
    s.shadow(-0.3, -0.3, w + 1, d + 0.8)
    with s.together():
        s.box(0, 0, 0, w, d, height, CONCRETE, top=shade(CONCRETE, 0.92))
        for face, length in ((s.at(y=d), w), (s.at(x=w, facing="right"), d)):
            face.front(0, inlay(0, 0, length, 0.35, shade(theme.fabric, 0.8), 0),
                       [rect(0.5, z, length - 1, 0.9, NIGHT_GLASS, stroke=STEEL, width=1.2)
                        for z in (0.7, 2.1)],
                       inlay(0, height - 0.2, length, 0.2, theme.fabric, 0))
        s.box(0, 0, height, w, 0.25, 0.3, shade(CONCRETE, 0.85))
        s.box(0, 0, height, 0.25, d, 0.3, shade(CONCRETE, 0.85))
        s.cylinder(w * 0.4, d * 0.45, height, 1.5, 1.6, tint(theme.fabric, 0.25),
                   top=tint(theme.fabric, 0.5))
    badge = Iso()
    badge.hang(w / 2, d + 0.05, 1.6, circle(0, 0, 56, CREAM, width=4),
               treasure.water().fit(-38, -40, 76, 80))
    return s.drawing() + badge.drawing()


def build(out):
    site, theme = plan.WATER_ROOM, themes.WATER_ROOM
    room_pictures.write(out, "Scene2/Rooms", plan.ROOMS, Look(
        home=_home, unbuilt=_unbuilt, works=lambda site: works(site, STEEL, CONCRETE),
        bare=CONCRETE_SHELL, night=NIGHT, night_opacity=0.22,
        to_let=ringed_marker(treasure.key(), NEON_CYAN) + plus(56, -58, NEON_CYAN),
        to_build=ringed_marker(things.hammer(), YELLOW), glow=NEON_PINK, glow_opacity=0.05),
        [(site, theme, _waterworks(site, theme))])
