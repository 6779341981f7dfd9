"""The rooms' walls and floors, their unbuilt look, their light and their signs."""

from art import structures, themes
from art.furniture.parts import carton, crate, inlay
from art.ui import things, treasure
from district1 import plan
from district1.homes.layout import floor_plan
from districts import room_pictures
from districts.room_pictures import Look, shell
from drawing import Iso, circle, clip, group, line, polygon, rect, shade, tint, union
from drawing.palette import BRICK, CREAM, GREEN, PALE_WOOD, STEEL, WHITE, WOOD, YELLOW

TILED = {"TOILET1", "SHOWER1", "Basin", "WashingMechine"}
DUSK = "#2E3566"


def _bathroom(floor, theme):
    """A tiled patch under the pieces that splash."""
    areas = [piece.area for piece in floor.placed if piece.item.piece in TILED]
    facing = next(item.facing for item in floor.home.items if item.piece in TILED)
    x, y = min(area.x for area in areas) - 0.1, min(area.y for area in areas) - 0.1
    far_x = max(area.x + area.width for area in areas) + 0.1
    far_y = max(area.y + area.depth for area in areas) + 0.1
    far_x, far_y = (far_x, 2.6) if facing == "left" else (2.6, far_y)
    x, y = max(x, 0), max(y, 0)
    patch = rect(x, y, min(far_x, floor.site.width) - x, min(far_y, floor.site.depth) - y,
                 tint(theme.fabric, 0.72), stroke=None)
    tiles = [rect(x + i * 0.65, y + j * 0.65, 0.65, 0.65, tint(theme.fabric, 0.9), stroke=None)
             for i in range(int((far_x - x) / 0.65) + 1) for j in range(int((far_y - y) / 0.65) + 1)
             if (i + j) % 2]
    return patch, clip(tiles, patch), patch.styled(fill=None, stroke=tint(theme.fabric, 0.3), width=2)


def _home(site):
    floor = floor_plan(site)
    theme = themes.THEMES[floor.home.theme]
    items = floor.home.items
    # The wall beside a bed gets a plain window, unless something hangs there.
    bare = items[0].kind == "BED1" and not any(item.stance == "hung" for item in items)
    windows = [("left" if items[0].facing == "left" else "right", 2.3)] if bare else []
    mats = Iso()
    mats.floor(0, _bathroom(floor, theme),
               rect(plan.DOOR_X - 0.85, site.depth - 1.15, 1.7, 0.95, theme.accent, 0.25, width=1.6),
               inlay(plan.DOOR_X - 0.6, site.depth - 0.92, 1.2, 0.5, tint(theme.accent, 0.5), 0.15))
    return shell(site, theme, windows) + mats.drawing()


def _unbuilt(site):
    s = Iso()
    crate(s, 1, 1, 0, 1.6, 1.6, 0.8, WOOD)
    carton(s, 1.25, 1.25, 0.8, 1.1, 1.1, 0.5)
    carton(s, 2.9, 0.8, 0, 1.2, 1.1, 0.55)
    for i in range(3):
        s.box(0.8, site.depth - 4.6 + 0.15 * i, 0.1 * i, 1, 3.4, 0.1, PALE_WOOD)
    for x, y, color in ((site.width - 2.4, 1.5, themes.THEMES["Sky"].fabric),
                        (site.width - 1.5, 2, themes.THEMES["Rose"].fabric)):
        s.cylinder(x, y, 0, 0.35, 0.4, STEEL, top=color)
    return shell(site, themes.BARE, [("left", site.depth / 2)]) + s.drawing()


def _works(site):
    """What waits in the next room to be built."""
    s = Iso()
    structures.barrier(s, plan.DOOR_X - 1.1, site.depth - 0.6)
    structures.traffic_cone(s, site.width - 1, site.depth - 1.4)
    structures.traffic_cone(s, plan.DOOR_X - 2.2, site.depth - 0.8)
    for row in range(3):
        for column in range(4 - row):
            s.box(site.width - 4 + 0.7 * column + 0.35 * row, 4, 0.2 * row, 0.7, 0.45, 0.2,
                  tint(BRICK, (row + column) % 2 * 0.15))
    s.cylinder(3.6, site.depth - 2.4, 0, 1, 0.7, "#F2DCA2", 0.12)
    return s.drawing()


def _sign(emblem, color):
    """A marker whose point is on the origin."""
    return group(union(circle(0, -105, 80, color), polygon([(-30, -45), (30, -45), (0, 0)], color, 5),
                       width=4),
                 circle(0, -105, 66, CREAM, stroke=None), emblem.fit(-48, -153, 96, 92))


def _plus(x, y):
    return group(circle(x, y, 25, GREEN, width=4), line([(x - 12, y), (x + 12, y)], WHITE, 7),
                 line([(x, y - 12), (x, y + 12)], WHITE, 7))


def _plant_house(site, theme, emblem):
    """A supply room with its roof on."""
    s = Iso()
    s.shadow(-0.3, -0.3, site.width + 1, site.depth + 0.8)
    structures.storeys(s, site.width, site.depth, 1, tint(theme.wall, 0.3), theme.fabric, entrance=0)
    structures.tiled_roof(s.at(z=3), site.width, site.depth, shade(theme.fabric, 0.97))
    badge = Iso()
    badge.hang(site.width / 2, site.depth + 0.5, 3.3, circle(0, 0, 62, CREAM, width=4),
               emblem.fit(-42, -44, 84, 88))
    return s.drawing() + badge.drawing()


def build(out):
    room_pictures.write(out, "Scene1/Rooms", plan.ROOMS, Look(
        home=_home, unbuilt=_unbuilt, works=_works, bare=themes.BARE, night=DUSK,
        night_opacity=0.17, to_let=_sign(treasure.key(), GREEN) + _plus(56, -58),
        to_build=_sign(things.hammer(), YELLOW), glow=YELLOW, glow_opacity=0.06),
        [(site, theme, _plant_house(site, theme, emblem))
         for site, theme, emblem in ((plan.WATER_ROOM, themes.WATER_ROOM, treasure.water()),
                                     (plan.ELECTRIC_ROOM, themes.ELECTRIC_ROOM, treasure.power()))])
