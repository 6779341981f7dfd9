"""What moves when a show is on: the cinema's films, speakers and gate, and the club's lights.

Rigs of flat pictures, their bones placed in world units on the venue's walls and floor. Films
are drawn to fit the smallest of the screens of nightlife.big_screen.
"""

from art.furniture.city import NEON_CYAN, NEON_LIME, NEON_PINK, NEON_VIOLET, NIGHT
from art.venues.nightlife import NEONS_BY_ROW
from drawing import (Gradient, Iso, circle, clip, ellipse, group, line, path, polygon, rect, star,
                     tint, to_world)
from drawing.palette import GOLD, INK, RED, SLATE, STEEL, WHITE, YELLOW
from rigs import Keys, Rig, cycle

FILM_W, FILM_H = 148, 78  # Picture units.
SCREEN_AT = (2.0, 0.12, 1.45)  # The middle of a screen, in cells from its bay's fitting.
BAY = 4


def _frame(*shapes, background="#1B2140"):
    window = rect(-FILM_W / 2, -FILM_H / 2, FILM_W, FILM_H, background, 3, stroke=None)
    return clip(group(window, *shapes), window)


# The films

def count(number):
    """The leader before the film: a ring that sweeps round a number of dots."""
    dots = [circle(-18 + 18 * i, 0, 6, WHITE, stroke=None) for i in range(number)]
    return _frame(circle(0, 0, 30, None, stroke="#C9CCD6", width=3),
                  line([(0, -36), (0, 36)], "#8C90A0", 2), line([(-70, 0), (70, 0)], "#8C90A0", 2),
                  dots, background="#4A4F62")


def city_night():
    """The feature: a city under the moon, which the moon bone drifts across."""
    towers = [rect(x, 39 - h, w, h, c, 2, stroke=None) for x, w, h, c in (
        (-74, 22, 36, "#2E3760"), (-50, 16, 52, "#39437A"), (-32, 26, 30, "#2E3760"),
        (-4, 18, 58, "#454F8E"), (16, 24, 40, "#2E3760"), (42, 14, 48, "#39437A"),
        (58, 18, 30, "#2E3760"))]
    windows = [rect(-46 + 7 * i, 2 + (i * 7) % 22, 3, 4, YELLOW, stroke=None) for i in range(14)]
    return _frame(rect(-FILM_W / 2, -FILM_H / 2, FILM_W, FILM_H,
                       Gradient("#1B2140", "#4B3F7A"), stroke=None), towers, windows)


def moon():
    return group(circle(0, 0, 9, "#FFF3C4", stroke=None), circle(4, -3, 7, "#FFE89A", stroke=None))


def romance():
    """Two figures in a pink dusk."""
    def figure(x, color):
        return group(circle(x, -6, 7, "#FFDDBF", stroke=None),
                     path(f"M{x - 10} 30Q{x - 10} 4 {x} 4Q{x + 10} 4 {x + 10} 30Z", color,
                          stroke=None))
    return _frame(rect(-FILM_W / 2, -FILM_H / 2, FILM_W, FILM_H,
                       Gradient("#FFB3C8", "#B4507E"), stroke=None),
                  circle(0, 18, 40, "#FFD9A0", stroke=None, opacity=0.6),
                  figure(-14, "#5B4B8A"), figure(14, "#C2376B"))


def hearts():
    return group(path("M0 10C-14 0 -12 -12 -4 -11C-1 -10 0 -8 0 -7C0 -8 1 -10 4 -11C12 -12 14 0 0"
                      " 10Z", NEON_PINK, stroke=WHITE, width=1.5).move(x, y)
                 for x, y in ((-40, 0), (0, -12), (38, 4)))


def comedy():
    """A clown's face, beaming."""
    return _frame(rect(-FILM_W / 2, -FILM_H / 2, FILM_W, FILM_H,
                       Gradient("#FFE07A", "#F7A04B"), stroke=None),
                  circle(0, 4, 28, "#FFF3DC", stroke=None), circle(0, 6, 6, RED, stroke=None),
                  circle(-10, -6, 3, INK, stroke=None), circle(10, -6, 3, INK, stroke=None),
                  path("M-14 14Q0 30 14 14Z", INK, stroke=None),
                  polygon([(-22, -16), (0, -46), (22, -16)], NEON_VIOLET, stroke=None))


def laughs():
    return group(group(line([(-4, -6), (4, 6)], WHITE, 3), line([(4, -6), (-4, 6)], WHITE, 3)
                       ).move(x, y) for x, y in ((-52, -20), (52, -16), (-46, 18), (48, 20)))


def the_end():
    """The last frame, which closes to a point of light."""
    return _frame(star(0, 0, 14, GOLD, stroke=None), background="#0E1022")


def screen_rig(path_name):
    """A film shown on the two screens of the cinema, which stand a bay apart."""
    rig = Rig(path_name)
    second = to_world(BAY, 0)
    for i, at in enumerate(((0, 0), second), 1):
        middle = to_world(*SCREEN_AT)
        rig.bone(f"screen{i}", at=(at[0] + middle[0], at[1] + middle[1]))
        rig.bone(f"moon{i}", f"screen{i}", at=(0.45, 0.22))
        rig.bone(f"fx{i}", f"screen{i}")
        rig.slot(f"film{i}", f"screen{i}", shown="city")
        rig.slot(f"moon{i}", f"moon{i}")
        rig.slot(f"fx{i}", f"fx{i}", shown=None)
        rig.skin("default", {
            f"film{i}": {"city": city_night(), "count3": count(3), "count2": count(2),
                         "count1": count(1), "romance": romance(), "comedy": comedy(),
                         "end": the_end()},
            f"moon{i}": moon(), f"fx{i}": {"hearts": hearts(), "laughs": laughs()}})

    def both(tracks):
        return {f"{name.format(i)}": keys for name, keys in tracks.items() for i in (1, 2)}

    rig.clip("dy_rc", 1.5, both({
        "film{}.show": {0: "count3", 0.5: "count2", 1.0: "count1"},
        "moon{}.show": {0: None}, "fx{}.show": {0: None},
        "film{}.alpha": [0.3, 1, 1, 1]}))
    rig.clip("dy_xh", 3, both({
        "film{}.show": {0: "city"}, "moon{}.show": {0: "main"}, "fx{}.show": {0: None},
        "moon{}.move": Keys([(0, 0), (-0.9, 0.08)], "Linear")}))
    rig.clip("dy_bf_aqp", 3, both({
        "film{}.show": {0: "romance"}, "moon{}.show": {0: None}, "fx{}.show": {0: "hearts"},
        "fx{}.y": [0, 0.12, 0.24], "fx{}.alpha": [0, 1, 0]}))
    rig.clip("dy_bf_xjp", 3, both({
        "film{}.show": {0: "comedy"}, "moon{}.show": {0: None}, "fx{}.show": {0: "laughs"},
        "fx{}.scale": cycle(1, 1.25, 1, 1.25, 1, 1.25)}))
    rig.clip("dy_tc", 1.5, both({
        "film{}.show": {0: "end"}, "moon{}.show": {0: None}, "fx{}.show": {0: None},
        "film{}.alpha": [1, 1, 0.35]}))
    return rig


# The speakers either side of the screens

def _speaker_cabinet():
    s = Iso("left")
    with s.together():
        s.box(1.0, 0.15, 0, 2.0, 0.9, 2.6, NIGHT, 0.08, top=SLATE)
        s.front(1.05, rect(1.1, 0.1, 1.8, 2.4, None, 0.1, stroke=INK, width=2))
    return s.drawing()


def _cone(color):
    s = Iso("left")
    s.front(0, ellipse(0, 0, 0.42, 0.42, SLATE, width=2), ellipse(0, 0, 0.26, 0.26, INK),
            ellipse(0, 0, 0.44, 0.44, None, stroke=color, width=3))
    return s.drawing()


SPEAKER_CONES = ((2.0, 1.9), (2.0, 0.8))  # (x, z) of each cone on the cabinet's front.


def speaker_rig(path_name, color=NEON_PINK):
    """A cabinet of two cones that throb with the film's sound. It has the clips of both sides:
    "_z" for the left one and "_y" for the right."""
    rig = Rig(path_name)
    rig.part("cabinet", _speaker_cabinet())
    for i, (x, z) in enumerate(SPEAKER_CONES, 1):
        rig.part(f"cone{i}", _cone(color), at=to_world(x, 1.06, z))
    rig.part("glow", group(circle(0, 0, 110, color, stroke=None, opacity=0.12),
                           circle(0, 0, 80, color, stroke=None, opacity=0.16)),
             at=to_world(2.0, 1.1, 1.35))
    for side in ("z", "y"):
        rig.clip(f"dy_bf_sj1_{side}", 1, {"cone1.scale": [1, 1.2, 1, 1.2, 1],
                                          "cone2.scale": [1, 1.25, 1, 1.25, 1],
                                          "glow.alpha": [0.3, 1, 0.3, 1, 0.3]})
        rig.clip(f"dy_bf_sj2_{side}", 1.5, {"cone1.scale": [1, 1.3, 1, 1.1, 1, 1.3, 1],
                                            "cone2.scale": [1, 1.1, 1, 1.3, 1, 1.1, 1],
                                            "glow.alpha": [0.3, 1, 0.5, 0.8, 0.3, 1, 0.3]})
        rig.clip(f"dy_dj_{side}", 2, {"glow.alpha": [0.1, 0.25, 0.1], "cone1.scale": 1,
                                      "cone2.scale": 1})
    return rig


# The gate that shuts while the film runs

def turnstile_rig(path_name):
    rig = Rig(path_name)
    post = group(ellipse(0, 0, 26, 10, INK, stroke=None, opacity=0.14),
                 rect(-14, -100, 28, 100, STEEL, 6, width=2.5), rect(-10, -92, 20, 12, INK, 3))
    rig.part("post", post)
    rig.part("lamp", {"open": circle(0, 0, 7, NEON_LIME, width=2),
                      "shut": circle(0, 0, 7, RED, width=2)}, at=(0, 0.86))
    rig.part("arm", at=(0.08, 0.7))
    rig.skin("default", {"arm": group(rect(0, -5, 92, 10, WHITE, 5, width=2.5),
                                      [rect(12 + 22 * i, -5, 11, 10, RED, stroke=None)
                                       for i in range(4)])})
    rig.clip("zj_k", 0.6, {"arm.rotate": [0, 80], "lamp.show": {0: "open"}}, ease="OutQuad")
    rig.clip("zj_g", 0.6, {"arm.rotate": [80, 0], "lamp.show": {0: "shut"}}, ease="OutQuad")
    return rig


# The club's lights

def _beam(color, length=260):
    glow = Gradient(color, color, False, 0)
    return polygon([(-8, 0), (8, 0), (48, length), (-48, length)], glow, stroke=None, opacity=0.55)


def club_light_top_rig(path_name):
    """Three spots on a bar above the floor, whose beams sweep and change colour."""
    rig = Rig(path_name)
    rig.part("bar", group(rect(-130, -10, 260, 20, INK, 6), [
        rect(x - 14, 6, 28, 20, SLATE, 5) for x in (-90, 0, 90)]))
    colors = (NEON_PINK, NEON_CYAN, NEON_VIOLET)
    for i, x in enumerate((-0.9, 0, 0.9)):
        rig.part(f"beam{i}", {f"c{j}": _beam(color) for j, color in enumerate(colors)},
                 at=(x, -0.22))
    sweep = {f"beam{i}.rotate": cycle(*((25, -25) if i % 2 else (-25, 25))) for i in range(3)}
    shows = {f"beam{i}.show": {0: f"c{i % 3}", 1: f"c{(i + 1) % 3}", 2: f"c{(i + 2) % 3}"}
             for i in range(3)}
    rig.clip("club_light_top", 3, {**sweep, **shows})
    return rig


def club_light_ball_rig(path_name):
    """A mirror ball on a chain, turning, with flecks of light that wheel round it."""
    rig = Rig(path_name)
    tiles = [rect(-30 + 10 * (i % 6), -30 + 10 * (i // 6), 9, 9,
                  tint(NEONS_BY_ROW[(i + i // 6) % 4], 0.6) if (i * 7) % 5 == 0 else STEEL,
                  stroke=None) for i in range(36)]
    ball = clip(group(circle(0, 0, 32, STEEL, stroke=None), tiles), circle(0, 0, 32, STEEL))
    rig.part("chain", line([(0, -120), (0, -32)], SLATE, 3))
    rig.part("ball", group(ball, circle(0, 0, 32, None, stroke=INK, width=2.5)))
    rig.part("flecks", group(star(70 * dx, 30 * dy, 8, color, 4, 0.3, stroke=None)
                             for (dx, dy), color in zip(
                                 ((1, 0), (0.5, 1), (-0.5, 1), (-1, 0), (-0.5, -1), (0.5, -1),
                                  (1.4, 0.6), (-1.4, 0.6)),
                                 (WHITE, NEON_CYAN, GOLD, NEON_PINK, WHITE, NEON_LIME, WHITE,
                                  YELLOW))))
    rig.clip("club_lightball", 2, {"flecks.rotate": Keys([0, 360], "Linear"),
                                   "ball.scale-x": cycle(1, 0.92), "flecks.alpha": cycle(1, 0.6)},
             ease="Linear")
    return rig

