"""Winter Valley's rooms: chalet rooms with a timber beam along the top of their walls and a woollen
rug at the door, bare boards with stacked logs and a sledge before they are built, and two stone
mill houses under deep snow for the water and electric rooms."""

from art import rooms, structures, themes, valley
from art.city import NIGHT_GLASS
from art.furniture.parts import carton, inlay
from art.themes import Theme
from art.ui import things, treasure
from district4 import plan
from district4.homes.layout import floor_plan
from districts.plan import DOOR_X
from districts.room_objects import outline, shape_of
from drawing import Iso, circle, group, line, polygon, rect, shade, tint
from drawing.palette import CREAM, WHITE, YELLOW

NIGHT = "#24304F"  # The dark of a room whose light is off: the blue of snow at night.
# Bare boards, before a room is fitted out.
BOARDS_SHELL = Theme("#B9A58C", "#B9A58C", "#A98F70", "#DCD2C4", "#C7B192", "panels", "planks")


def _beam(scene, site):
    """A squared timber beam along the top of the back walls."""
    z = rooms.HEIGHT - 0.3
    edge = [(0.05, site.depth - 0.3, z), (0.05, 0.05, z)]
    if not site.beside_stairs:
        edge.append((site.width - 0.3, 0.05, z))
    scene.rod(edge, shade(valley.TIMBER_DARK, 0.9), 9, stroke=None)
    scene.rod(edge, valley.TIMBER, 5, stroke=None)


def _home(site):
    floor = floor_plan(site)
    theme = themes.THEMES[floor.home.theme]
    items = floor.home.items
    # A wide window on the wall beside the bed, unless something hangs there.
    bare = not any(item.stance == "hung" for item in items)
    windows = [("left" if items[0].facing == "left" else "right", 2.3)] if bare else []
    scene = Iso()
    scene.floor(0, rect(DOOR_X - 0.9, site.depth - 1.2, 1.8, 1.0, shade(theme.fabric, 0.9), 0.3,
                        width=1.6),
                inlay(DOOR_X - 0.65, site.depth - 0.98, 1.3, 0.55, CREAM, 0.2))
    _beam(scene, site)
    return _shell(site, theme, windows) + scene.drawing()


def _shell(site, theme, windows=()):
    return rooms.shell(theme, site.width, site.depth, windows=windows,
                       right_wall=not site.beside_stairs)


def _unbuilt(site):
    """Bare boards, crates with snow blown in on them, a log pile and a sledge."""
    s = Iso()
    carton(s, 1.1, 1.1, 0, 1.3, 1.2, 0.6)
    carton(s, 1.2, 1.2, 0.6, 1.1, 1, 0.5)
    s.box(1.15, 1.15, 1.1, 1.2, 1.1, 0.08, valley.SNOW, top=valley.SNOW)
    for i in range(3):
        s.box(0.8, site.depth - 4.6 + 0.15 * i, 0.1 * i, 0.9, 3.4, 0.1, valley.TIMBER)
    s.sprite(site.width - 2.6, 1.4, 0, valley.log_pile())
    return _shell(site, BOARDS_SHELL, [("left", site.depth / 2)]) + s.drawing()


def _works(site):
    """What waits in the next room to be built: a barrier, cones and planks."""
    s = Iso()
    structures.barrier(s, DOOR_X - 1.1, site.depth - 0.6)
    structures.traffic_cone(s, site.width - 1, site.depth - 1.4)
    structures.traffic_cone(s, DOOR_X - 2.2, site.depth - 0.8)
    for row in range(3):
        s.box(site.width - 4.4 + 0.25 * row, 3.6, 0.25 * row, 3.6, 0.5, 0.25,
              tint(valley.TIMBER, 0.1 + row * 0.15))
    s.box(3.2, site.depth - 2.9, 0, 1.2, 1.2, 0.7, valley.TIMBER_DARK)
    return s.drawing()


def _sign(emblem, color):
    """A round marker whose point is on the origin."""
    return group(circle(0, -105, 86, color, stroke=None, opacity=0.28),
                 circle(0, -105, 76, NIGHT_GLASS, stroke=color, width=7),
                 polygon([(-26, -38), (26, -38), (0, 0)], color, stroke=None),
                 circle(0, -105, 62, CREAM, stroke=None), emblem.fit(-46, -151, 92, 90))


def _plus(x, y, color):
    return group(circle(x, y, 25, color, width=4), line([(x - 12, y), (x + 12, y)], WHITE, 7),
                 line([(x, y - 12), (x, y + 12)], WHITE, 7))


def _mill_house(site, theme, badge):
    """A supply room with its roof on: a stone mill house under a deep roof of snow."""
    s = Iso()
    w, d, height = site.width, site.depth, 3
    s.shadow(-0.3, -0.3, w + 1, d + 0.8)
    with s.together():
        s.box(0, 0, 0, w, d, height, valley.STONE, top=shade(valley.STONE, 0.92))
        for face, length in ((s.at(y=d), w), (s.at(x=w, facing="right"), d)):
            face.front(0, [line([(0.1, z), (length - 0.1, z)], shade(valley.STONE, 0.8), 1.4)
                           for z in (0.5 * i for i in range(1, 6))],
                       inlay(0, 0, length, 0.35, shade(theme.fabric, 0.8), 0),
                       rect(length / 2 - 1.3, 0.6, 2.6, 1.3, NIGHT_GLASS, stroke=WHITE, width=2.4))
        s.roof(-0.5, -0.5, height, w + 1, d + 1, 1.9, valley.SNOW)
    sign = Iso()
    sign.hang(w / 2, d + 0.05, 2.4, circle(0, 0, 50, CREAM, width=4), badge.fit(-34, -36, 68, 72))
    return s.drawing() + sign.drawing()


def build(out):
    for site in plan.ROOMS:
        out.picture(f"Scene4/Rooms/Shell{site.id}", _home(site))
    for shape, site in {shape_of(site): site for site in plan.ROOMS}.items():
        out.picture(f"Scene4/Rooms/Unbuilt{shape}", _unbuilt(site))
        out.picture(f"Scene4/Rooms/Works{shape}", _works(site))
        out.picture(f"Scene4/Rooms/Dark{shape}", polygon(outline(site), NIGHT, stroke=None,
                                                         opacity=0.24))
        out.picture(f"Scene4/Rooms/Front{shape}", rooms.low_walls(
            BOARDS_SHELL, site.width, site.depth, ("left", DOOR_X - rooms.DOOR / 2)))

    for site, theme, badge in ((plan.WATER_ROOM, themes.WATER_ROOM, treasure.water()),
                               (plan.ELECTRIC_ROOM, themes.ELECTRIC_ROOM, treasure.power())):
        out.picture(f"Scene4/Rooms/Shell{site.id}", _shell(site, theme, [("left", 2.6)]))
        out.picture(f"Scene4/Rooms/Front{site.id}", rooms.low_walls(theme, site.width, site.depth,
                                                                   ("left", 1)))
        out.picture(f"Scene4/Rooms/House{site.id}", _mill_house(site, theme, badge))

    out.picture("Scene4/Rooms/ToLet", _sign(treasure.key(), valley.PINE) + _plus(56, -58,
                                                                                 "#D9534F"))
    out.picture("Scene4/Rooms/ToBuild", _sign(things.hammer(), YELLOW))
    out.picture("Scene4/Rooms/Padlock", things.lock().fit(-45, -100, 90, 100).fade(0.75))
    out.picture("Scene4/Rooms/NightLight", group(
        [circle(0, 0, 30 + 12 * ring, valley.WARM, stroke=None, opacity=0.05) for ring in range(7)],
        things.moon().fit(-20, -20, 40, 40)))
