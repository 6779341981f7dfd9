"""Winter Valley's rooms: chalet rooms with a timber beam along the top of their walls and a woollen
rug at the door, bare boards with stacked logs and a sledge before they are built, and two stone
mill houses under deep snow for the water and electric rooms."""

from art import rooms, themes, valley
from art.city import NIGHT_GLASS
from art.furniture.parts import carton, inlay
from art.themes import Theme
from art.ui import things, treasure
from district4 import plan
from district4.homes.layout import floor_plan
from districts import room_pictures
from districts.plan import DOOR_X
from drawing import Iso, circle, line, rect, shade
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
    return room_pictures.shell(site, theme, windows) + scene.drawing()


def _unbuilt(site):
    """Bare boards, crates with snow blown in on them, a log pile and a sledge."""
    s = Iso()
    carton(s, 1.1, 1.1, 0, 1.3, 1.2, 0.6)
    carton(s, 1.2, 1.2, 0.6, 1.1, 1, 0.5)
    s.box(1.15, 1.15, 1.1, 1.2, 1.1, 0.08, valley.SNOW, top=valley.SNOW)
    for i in range(3):
        s.box(0.8, site.depth - 4.6 + 0.15 * i, 0.1 * i, 0.9, 3.4, 0.1, valley.TIMBER)
    s.sprite(site.width - 2.6, 1.4, 0, valley.log_pile())
    return room_pictures.shell(site, BOARDS_SHELL, [("left", site.depth / 2)]) + s.drawing()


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
    look = room_pictures.Look(
        home=_home, unbuilt=_unbuilt,
        works=lambda site: room_pictures.works(site, valley.TIMBER, valley.TIMBER_DARK),
        bare=BOARDS_SHELL, night=NIGHT, night_opacity=0.24,
        to_let=room_pictures.ringed_marker(treasure.key(), valley.PINE)
        + room_pictures.plus(56, -58, "#D9534F"),
        to_build=room_pictures.ringed_marker(things.hammer(), YELLOW),
        glow=valley.WARM, glow_opacity=0.05)
    supply = [(site, theme, _mill_house(site, theme, badge))
              for site, theme, badge in ((plan.WATER_ROOM, themes.WATER_ROOM, treasure.water()),
                                         (plan.ELECTRIC_ROOM, themes.ELECTRIC_ROOM,
                                          treasure.power()))]
    room_pictures.write(out, f"Scene{plan.DISTRICT}/Rooms", plan.ROOMS, look, supply)
