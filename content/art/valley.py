"""Winter Valley's street furniture and vehicles: snow-laden pines, snowmen, iron lanterns, log
piles, sledges, ski racks, timber chalets under thick snow, the valley's post bus, and the glows
that some of them show at night.

As in scenery.py, round things stand on the origin and square ones have the far corner of their
footprint there. A thing that glows at night comes in two drawings: itself, lit by the time of day,
and its light, which the scene shows unlit after dark.
"""

from art import structures
from art.furniture.parts import inlay, stud
from drawing import Gradient, Iso, circle, ellipse, group, line, path, polygon, rect, shade, tint
from drawing.palette import GLASS, INK, RED, SLATE, STEEL, WHITE

SNOW = "#F4F8FC"
SNOW_SHADE = "#D5E2EE"
ICE = "#BFE3F2"
ICE_DEEP = "#93C9E0"
PINE = "#2F6B52"
PINE_DARK = "#22513F"
TIMBER = "#8A5A3C"
TIMBER_DARK = "#6A4230"
STONE = "#9AA3AD"
ROAD = "#B7C3CF"  # Packed snow on the lanes.
WARM = "#FFD48A"  # Lamplight and lit windows.
POST_BUS = "#E8B21C"
_IRON = "#2E3440"


def _shadow(radius):
    return ellipse(radius * 0.12, 2, radius, radius * 0.42, "#5A6B80", stroke=None, opacity=0.18)


def pine(height=1.0, color=PINE):
    """A fir in three tiers, each with snow lying along its top."""
    tiers = []
    for base, half, tall in ((-56, 88, 150), (-130, 70, 130), (-204, 50, 116)):
        base, half, tall = base * height, half * height, tall * height
        tier = polygon([(0, base - tall), (half, base), (half * 0.5, base - 8), (0, base + 6),
                        (-half * 0.5, base - 8), (-half, base)], color, width=2)
        dark = polygon([(0, base - tall), (half, base), (half * 0.5, base - 8), (0, base + 6)],
                       shade(color, 0.8), stroke=None)
        cap = path(f"M0 {base - tall}L{half * 0.62} {base - tall * 0.38}"
                   f"Q{half * 0.3} {base - tall * 0.46} {half * 0.1} {base - tall * 0.3}"
                   f"Q{-half * 0.2} {base - tall * 0.44} {-half * 0.62} {base - tall * 0.38}Z",
                   SNOW, width=1.4)
        tiers += [tier, dark, cap]
    trunk = rect(-9, -62 * height, 18, 62 * height, TIMBER_DARK)
    return group(_shadow(70 * height), trunk, tiers)


def snowman(scarf=RED):
    """Two balls of snow, coal eyes, a carrot nose, a scarf and a bucket for a hat."""
    return group(_shadow(40),
                 circle(0, -38, 38, SNOW, width=2.4), circle(0, -98, 27, SNOW, width=2.4),
                 path("M-22 -78Q0 -68 22 -78L24 -70Q0 -60 -24 -70Z", scarf, width=1.6),
                 rect(10, -74, 10, 26, scarf, 2, width=1.6),
                 circle(-9, -104, 3.4, INK, stroke=None), circle(9, -104, 3.4, INK, stroke=None),
                 polygon([(0, -98), (22, -94), (0, -92)], "#F08A24", width=1.2),
                 [circle(0, y, 3.2, INK, stroke=None) for y in (-52, -36, -20)],
                 polygon([(-16, -122), (16, -122), (12, -146), (-12, -146)], STEEL, width=1.8),
                 line([(-34, -58), (-60, -82)], TIMBER_DARK, 3),
                 line([(34, -58), (58, -86)], TIMBER_DARK, 3))


def lantern_post():
    """An iron post with a four-sided lantern under a little snowy roof."""
    return group(_shadow(24), rect(-5, -240, 10, 236, _IRON),
                 path("M-15 0Q-8 -14 -8 -40H8Q8 -14 15 0Q0 8 -15 0Z", _IRON),
                 rect(-14, -290, 28, 44, WARM, 3, width=3),
                 line([(0, -288), (0, -248)], _IRON, 2),
                 polygon([(-24, -290), (0, -312), (24, -290)], _IRON, width=2),
                 path("M-22 -292Q0 -318 22 -292Q0 -300 -22 -292Z", SNOW, width=1.2),
                 rect(-16, -250, 32, 8, _IRON, 3))


def lantern_glow():
    glow = Gradient(WARM, WARM, True, 0)
    return group([ellipse(0, 0, 40 * i, 20 * i, WARM, stroke=None, opacity=0.13)
                  for i in (1.5, 2.3, 3.1)], circle(0, -268, 86, glow, stroke=None))


def window_glow(width=120, height=70):
    """The warm light that spills from a chalet's windows onto the snow."""
    return ellipse(0, 0, width, height, WARM, stroke=None, opacity=0.22)


def log_pile():
    """Split logs stacked under a snowy lean-to."""
    s = Iso()
    s.shadow(-0.1, -0.1, 2.6, 1.3)
    with s.together():
        s.box(0, 0, 0, 2.4, 1.1, 0.9, TIMBER)
        s.front(1.1, [circle(0.25 + 0.45 * i, 0.18 + 0.36 * j, 0.17, "#D9A878", width=1.2)
                      for i in range(5) for j in range(2)])
        s.box(-0.1, -0.1, 0.95, 2.6, 1.3, 0.14, SNOW, top=SNOW)
    return s.drawing()


def sledge(color=RED):
    """A wooden sledge on curled iron runners, with a rope to pull it by."""
    s = Iso()
    s.shadow(-0.1, -0.1, 1.2, 2.2)
    with s.together():
        for x in (0.1, 0.9):
            s.rod([(x, 0, 0.05), (x, 1.7, 0.05), (x, 2.0, 0.35)], SLATE, 4)
            for y in (0.3, 1.4):
                s.rod([(x, y, 0.05), (x, y, 0.4)], SLATE, 3)
        s.box(0, 0.1, 0.4, 1.0, 1.6, 0.14, color)
        for y in (0.3, 0.8, 1.3):
            s.box(0, y, 0.54, 1.0, 0.25, 0.04, shade(color, 0.8))
    s.rod([(0.5, 2.0, 0.35), (0.6, 2.6, 0.05)], TIMBER, 2)
    return s.drawing()


def ski_rack():
    """A timber rack with skis leaning on it, in bright colours."""
    s = Iso()
    with s.together():
        s.box(0, 0, 0, 2.6, 0.3, 1.4, TIMBER)
        for i, color in enumerate((RED, "#2E86DE", POST_BUS, "#27AE60")):
            s.rod([(0.3 + i * 0.6, 0.6, 0), (0.3 + i * 0.6, 0.32, 1.7)], color, 4)
        s.box(-0.05, -0.05, 1.4, 2.7, 0.4, 0.1, SNOW)
    return s.drawing()


def shrub(width=1.0, color=PINE):
    """A round evergreen bush in a bed, heaped over with snow, a few berries showing red."""
    w, h = 70 * width, 84 * width
    leaves = path(f"M{-w} 0Q{-w * 1.1} {-h * 0.8} {-w * 0.35} {-h * 0.95}Q0 {-h * 1.2} "
                  f"{w * 0.4} {-h * 0.95}Q{w * 1.1} {-h * 0.8} {w} 0Q0 {h * 0.18} {-w} 0Z",
                  color, width=2)
    dark = path(f"M{w * 0.15} {-h * 1.05}Q{w * 0.4} {-h * 0.98} {w * 0.4} {-h * 0.95}Q{w * 1.1} "
                f"{-h * 0.8} {w} 0Q{w * 0.5} {h * 0.12} {w * 0.15} {h * 0.1}Z", shade(color, 0.8),
                stroke=None)
    cap = path(f"M{-w * 0.9} {-h * 0.5}Q{-w * 0.8} {-h * 1.0} {-w * 0.2} {-h * 1.02}Q0 "
               f"{-h * 1.22} {w * 0.42} {-h * 1.0}Q{w * 0.95} {-h * 0.9} {w * 0.92} {-h * 0.48}Q"
               f"{w * 0.5} {-h * 0.7} 0 {-h * 0.62}Q{-w * 0.5} {-h * 0.72} {-w * 0.9} {-h * 0.5}Z",
               SNOW, width=1.4)
    berries = [circle(x * w, y * h, 5, RED, stroke=None)
               for x, y in ((-0.55, -0.3), (0.5, -0.32), (0.1, -0.18), (-0.2, -0.42))]
    return group(_shadow(w * 1.1), leaves, dark, cap, berries)


def planter(color=TIMBER):
    """A timber tub before a door, a little fir in it under snow."""
    s = Iso()
    s.shadow(-0.1, -0.1, 1.3, 1.3)
    with s.together():
        s.box(0, 0, 0, 1.1, 1.1, 0.6, color)
        for x in (0.25, 0.55, 0.85):
            s.front(1.1, [rect(x - 0.02, 0.05, 0.04, 0.5, shade(color, 0.75), stroke=None)])
        s.box(0.05, 0.05, 0.6, 1.0, 1.0, 0.06, SNOW, top=SNOW)
    return group(s.drawing(), pine(0.42).move(0, -34))


def snow_bank(width=3.0):
    """A low drift heaped at the side of a lane."""
    return group(ellipse(0, 0, width * 26, 16, SNOW_SHADE, stroke=None),
                 path(f"M{-width * 26} 0Q{-width * 12} -30 0 -22Q{width * 12} -34 {width * 26} 0Z",
                      SNOW, width=1.2))


def bus_stop():
    """The bus stop's post: a round yellow sign with a bus, and the timetable."""
    return group(rect(-5, -220, 10, 220, SLATE, 3),
                 circle(0, -238, 32, POST_BUS, width=3),
                 rect(-16, -250, 32, 18, WHITE, 4, stroke=None),
                 circle(-9, -228, 4, INK, stroke=None), circle(9, -228, 4, INK, stroke=None),
                 rect(-14, -170, 28, 36, WHITE, 2, width=1.6),
                 path("M-24 -270Q0 -282 24 -270Q0 -266 -24 -270Z", SNOW, width=1))


def chalet(width, depth, storeys=1, wall=TIMBER, trim=WHITE):
    """A timber chalet under a deep roof of snow, for the valley's slopes."""
    scene = Iso()
    scene.shadow(-0.2, -0.2, width + 0.9, depth + 0.6)
    structures.storeys(scene, width, depth, storeys, wall, trim, entrance=0)
    structures.tiled_roof(scene.at(z=3 * storeys), width, depth, SNOW, pitch=0.34)
    icicles(scene, width, depth, 3 * storeys + 0.1)
    # Over the chimney that tiled_roof puts a little behind the ridge.
    scene.sprite(width * 0.35 + 0.45, depth * 0.6 + 0.45, 3 * storeys + (depth + 1) * 0.34 * 0.8
                 + 1.1, smoke())
    return scene.drawing()


def bus(heading):
    """The valley's yellow post bus: long, high, snow on its roof and chains on its wheels."""
    s = Iso(heading)
    half, width = 3.6, 1.3
    ahead = heading in ("left", "right")
    with s.together():
        s.shadow(-width - 0.1, -half - 0.1, 2 * width + 0.3, 2 * half + 0.3, 0.6)
        s.box(-width, -half, 0.25, 2 * width, 2 * half, 2.1, POST_BUS, 0.35)
        s.box(-width - 0.02, -half + 0.1, 2.35, 2 * width + 0.04, 2 * half - 0.2, 0.16, SNOW,
              0.2, top=SNOW)
        s.side(width, [rect(y, 1.15, 0.8, 0.7, GLASS, 0.08, width=1.6)
                       for y in (-3.1, -2.1, -1.1, -0.1, 0.9, 1.9)],
               inlay(-3.5, 0.7, 7, 0.16, RED, 0.02),
               [group(ellipse(y, 0.32, 0.55, 0.32, "#45414C"),
                      ellipse(y, 0.32, 0.28, 0.16, STEEL, width=1.4)) for y in (-2.4, 2.4)])
        face, at = (s.front, half) if ahead else (s.back, -half)
        face(at, rect(-1.05, 1.05, 2.1, 0.95, GLASS, 0.08, width=1.8),
             stud(-0.85, 0.55, "#FFF6C2", 0.13).paired(),
             inlay(-0.5, 0.45, 1, 0.2, SLATE, 0.05),
             rect(-0.6, 2.05, 1.2, 0.22, INK, 0.04, stroke=None))
    return s.drawing()


def bus_glow():
    """The bus's headlamps on the snow after dark."""
    glow = Gradient(WARM, WARM, True, 0)
    return ellipse(0, 0, 260, 120, glow, stroke=None, opacity=0.6)


def frozen_pond_sheen():
    """A few pale streaks on the ice where skaters have passed."""
    return group([path(f"M{x} {y}q40 -8 90 2", None, stroke=WHITE, width=3, opacity=0.7)
                  for x, y in ((-120, -10), (-40, 16), (30, -24), (60, 20))])


def milk_tea(tea="#D9B38C", pearls=True, straw=RED):
    """A tall cup of milk tea with a domed lid and a fat straw, pearls at the bottom."""
    cup = path("M-26 -96L26 -96L20 0L-20 0Z", tea, width=2.4)
    lid = path("M-30 -96Q0 -124 30 -96Z", WHITE, width=2)
    band = rect(-24, -70, 48, 16, WHITE, 2, stroke=None, opacity=0.85)
    balls = [circle(x, -12 - (i % 2) * 10, 6, "#3B2A24", stroke=None)
             for i, x in enumerate((-12, -4, 4, 12, -8, 8))] if pearls else []
    return group(cup, band, balls, lid, line([(6, -112), (16, -150)], straw, 8))


def mitten(color=RED):
    return group(path("M-22 0L-24 -60Q-24 -86 0 -86Q22 -86 22 -56L22 0Z", color, width=2.2),
                 path("M-24 -46Q-44 -50 -40 -30Q-34 -20 -24 -24Z", color, width=2.2),
                 rect(-26, -10, 50, 14, SNOW, 3, width=1.8))


def thermos(color="#2E86DE"):
    return group(rect(-18, -100, 36, 100, color, 8, width=2.2),
                 rect(-14, -118, 28, 20, SLATE, 4, width=1.8),
                 rect(-18, -70, 36, 10, WHITE, 2, stroke=None))


# Fittings of the valley's amenities, drawn as art/venues' are: `s` is the scene, `k` the look.
def snow_lawn(s, k):
    """Snow over the whole plot, with a swept path round it, wider as the place is done up."""
    s.floor(0, rect(0, 0, 20, 16, SNOW, 0.1, stroke=None))
    s.floor(0, circle(10, 9, 4 + k.stage, SNOW_SHADE, stroke=None),
            circle(10, 9, 3.4 + k.stage, SNOW, stroke=None))


def ice_rink(s, k):
    """A rink of blue ice with its barrier painted in the theme, rings scored at each stage."""
    s.floor(0, rect(0, 0, 20, 16, SNOW, 0.1, stroke=None),
            rect(2, 1.5, 16, 12, ICE, 1.2, stroke=WHITE, width=6),
            [rect(2 + i, 1.5 + i, 16 - 2 * i, 12 - 2 * i, None, 1.2, stroke=WHITE, width=2,
                  opacity=0.6) for i in range(1, k.stage + 1)],
            circle(10, 7.5, 2.2, None, stroke=k.accent, width=4))


def skate_mark(s, k):
    s.floor(0, circle(0, 0, 0.45, WHITE, stroke=k.accent, width=2, opacity=0.9))


def snowman_fitting(s, k):
    s.sprite(0, 0, 0, snowman((RED, "#2E86DE", POST_BUS)[(k.stage - 1) % 3]))


def pine_fitting(s, k):
    s.sprite(0, 0, 0, pine(0.8 + 0.1 * k.stage))


def lake_edge(s, k):
    """The frozen lake's shore where the gulls come down, along the plot's far side."""
    s.floor(0, rect(0, 0, 20, 5, ICE, 0.6, stroke=SNOW_SHADE, width=4))


# The valley's people out in the snow, drawn still: skaters, children at play and those warming
# their hands. Each stands on the origin, about as tall as the tenants.
_SKIN = "#F2C9A0"
_BOOT = "#3B3340"


def figure(coat=RED, hat="#2E86DE", pose="stand", flip=False):
    """Someone in a padded coat, a bobble hat and a scarf. `pose` is "stand", "skate" (leaning,
    arms out, one leg behind), "throw" (an arm up with a snowball) or "warm" (hands held out)."""
    lean = {"skate": 10, "throw": -4}.get(pose, 0)
    legs = ([line([(-6, -30), (-10, 0)], _BOOT, 9), line([(6, -30), (22, -8)], _BOOT, 9)]
            if pose == "skate" else
            [line([(-7, -30), (-8, 0)], _BOOT, 9), line([(7, -30), (8, 0)], _BOOT, 9)])
    blades = ([line([(-20, 2), (0, 2)], STEEL, 3), line([(14, -4), (32, -10)], STEEL, 3)]
              if pose == "skate" else [])
    body = path("M-20 -30Q-22 -70 0 -74Q22 -70 20 -30Q0 -24 -20 -30Z", coat, width=2)
    arms = {
        "skate": [line([(-14, -62), (-40, -52)], shade(coat, 0.85), 9),
                  line([(14, -62), (40, -70)], shade(coat, 0.85), 9)],
        "throw": [line([(-14, -60), (-24, -38)], shade(coat, 0.85), 9),
                  line([(14, -62), (26, -96)], shade(coat, 0.85), 9),
                  circle(28, -104, 8, SNOW, width=1.6)],
        "warm": [line([(-14, -60), (-30, -50)], shade(coat, 0.85), 9),
                 line([(14, -60), (30, -50)], shade(coat, 0.85), 9)],
    }.get(pose, [line([(-16, -62), (-20, -36)], shade(coat, 0.85), 9),
                 line([(16, -62), (20, -36)], shade(coat, 0.85), 9)])
    head = [circle(0, -88, 15, _SKIN, width=1.8),
            path("M-16 -90Q-16 -110 0 -110Q16 -110 16 -90Z", hat, width=1.8),
            circle(0, -112, 6, SNOW, width=1.4), rect(-16, -94, 32, 6, SNOW, 3, stroke=None),
            path("M-16 -74Q0 -66 16 -74L16 -68Q0 -60 -16 -68Z", POST_BUS, width=1.4),
            circle(-5, -86, 1.8, INK, stroke=None), circle(5, -86, 1.8, INK, stroke=None)]
    drawn = group(_shadow(26), blades, legs, group(body, arms, head).rotate(lean)).scale(1.5)
    return drawn.scale(-1, 1) if flip else drawn


def skaters():
    """Two skaters going round hand in hand, their blades scoring the ice."""
    return group(path("M-70 10Q0 30 70 6", None, stroke=WHITE, width=3, opacity=0.8),
                 figure(RED, SNOW, "skate").move(-36, 0),
                 figure("#2E86DE", RED, "skate").move(38, -8))


def lone_skater(coat="#8E5AC8"):
    return group(path("M-50 8Q0 24 50 4", None, stroke=WHITE, width=3, opacity=0.8),
                 figure(coat, POST_BUS, "skate", flip=True))


def sledgers():
    """Children on a sledge at the foot of a slope, tracks behind them, one still pulling."""
    return group(path("M-120 -40Q-60 -20 -10 2", None, stroke=SNOW_SHADE, width=5),
                 path("M-110 -46Q-54 -26 0 -4", None, stroke=SNOW_SHADE, width=5),
                 sledge().move(-10, 4),
                 figure(POST_BUS, RED).scale(0.7).move(-10, -20),
                 figure("#27AE60", "#2E86DE", flip=True).scale(0.7).move(70, 14))


def snowball_fight():
    """Two snow forts and their children, snowballs in the air between them."""
    fort = group(ellipse(0, 0, 42, 12, SNOW_SHADE, stroke=None),
                 path("M-40 0Q-40 -34 0 -34Q40 -34 40 0Z", SNOW, width=1.6),
                 [line([(x, -30), (x, -4)], SNOW_SHADE, 1.4) for x in (-18, 8)])
    return group(figure(RED, "#27AE60", "throw").scale(0.75).move(-100, -14),
                 fort.move(-56, 8),
                 figure("#2E86DE", POST_BUS, "throw", flip=True).scale(0.75).move(110, 18),
                 fort.move(80, 30),
                 [circle(x, y, 7, SNOW, width=1.2) for x, y in ((-16, -110), (20, -126), (48, -96))])


def brazier():
    """An iron brazier on three legs, burning, with neighbours warming their hands round it."""
    fire = group(path("M-20 -40Q-24 -66 -4 -88Q-6 -66 8 -70Q6 -54 20 -40Z", "#F2703D", width=1.6),
                 path("M-10 -40Q-12 -54 0 -70Q4 -54 10 -40Z", "#FFD45A", stroke=None))
    stand = group(_shadow(30), line([(-16, 0), (-10, -30)], _IRON, 4),
                  line([(16, 0), (10, -30)], _IRON, 4), line([(0, 4), (0, -30)], _IRON, 4),
                  path("M-24 -44Q0 -24 24 -44L20 -30Q0 -20 -20 -30Z", _IRON, width=1.6),
                  ellipse(0, -44, 24, 7, "#E8552E", width=1.6), fire)
    # The child stands behind the fire, so that the flames show in front of them.
    return group(figure("#8E5AC8", POST_BUS, "warm").scale(0.8).move(-6, -34),
                 figure(TIMBER, RED, "warm").move(-70, -14), stand,
                 figure("#2E86DE", SNOW, "warm", flip=True).move(72, -8))


def brazier_glow():
    glow = Gradient("#FFB35A", "#FFB35A", True, 0)
    return group(ellipse(0, 10, 150, 66, WARM, stroke=None, opacity=0.25),
                 circle(0, -60, 80, glow, stroke=None, opacity=0.8))


def fence(length=6, facing="left"):
    """A split-rail fence of grey timber along x (or y), snow along its top rail."""
    s = Iso()
    along = (lambda u: (u, 0)) if facing == "left" else (lambda u: (0, u))
    with s.together():
        for u in range(0, length + 1, 2):
            x, y = along(u)
            s.box(x - 0.1, y - 0.1, 0, 0.2, 0.2, 1.2, "#7A6A5C")
            s.box(x - 0.12, y - 0.12, 1.2, 0.24, 0.24, 0.08, SNOW)
        for z in (0.5, 0.95):
            s.rod([(*along(0), z), (*along(length), z)], "#8C7B6B", 4)
        s.rod([(*along(0), 1.04), (*along(length), 1.04)], SNOW, 3, stroke=None)
    return s.drawing()


def gate():
    """A farm gate between two posts, left ajar, with a drift against it."""
    s = Iso()
    with s.together():
        for x in (0, 3):
            s.box(x - 0.12, -0.12, 0, 0.24, 0.24, 1.5, TIMBER_DARK)
            s.box(x - 0.15, -0.15, 1.5, 0.3, 0.3, 0.1, SNOW)
        for z in (0.3, 0.7, 1.1):
            s.rod([(0.1, 0, z), (2.3, 0.8, z)], TIMBER, 4)
        s.rod([(0.1, 0, 0.3), (2.3, 0.8, 1.1)], TIMBER, 3)
    s.sprite(2.6, 1.2, 0, snow_bank(1))
    return s.drawing()


def frozen_puddle():
    """A puddle frozen over, pale at its rim, with a crack across it."""
    return group(ellipse(0, 0, 46, 20, ICE, stroke=SNOW_SHADE, width=2),
                 ellipse(-8, -3, 26, 9, tint(ICE, 0.4), stroke=None),
                 path("M-30 2L-6 -4L4 4L26 -2", None, stroke=WHITE, width=1.6))


def chapel():
    """A little timber chapel on the slopes: a steep roof of snow, a belfry and a lit door."""
    s = Iso()
    w, d = 4, 5
    s.shadow(-0.3, -0.3, w + 1, d + 1)
    with s.together():
        s.box(0, 0, 0, w, d, 3.2, "#C8B49A", top=shade("#C8B49A", 0.9))
        for face, length in ((s.at(y=d), w), (s.at(x=w, facing="right"), d)):
            face.front(0, inlay(0, 0, length, 0.4, STONE, 0),
                       [line([(0.1, z), (length - 0.1, z)], shade("#C8B49A", 0.85), 1)
                        for z in (0.45 * i for i in range(1, 7))])
        s.at(x=w, facing="right").front(0, [rect(y - 0.35, 1.1, 0.7, 1.4, "#3A4A66", (0.35, 0.35,
                                                                                      0, 0),
                                                 stroke=INK, width=1.6) for y in (1.2, 2.5, 3.8)])
        s.at(y=d).front(0, rect(1.4, 0, 1.2, 1.9, TIMBER_DARK, (0.6, 0.6, 0, 0), stroke=INK,
                                width=2))
        s.roof(-0.4, -0.4, 3.2, w + 0.8, d + 0.8, 2.6, SNOW)
        s.box(1.4, 3.0, 4.4, 1.2, 1.2, 1.6, "#C8B49A")
        s.at(y=4.2).front(0, rect(1.65, 4.6, 0.7, 0.9, "#2A2430", (0.35, 0.35, 0, 0), stroke=INK,
                                  width=1.4))
        s.roof(1.3, 2.9, 6.0, 1.4, 1.4, 1.8, SNOW, 0.7)
    s.rod([(2, 3.6, 7.8), (2, 3.6, 8.6)], POST_BUS, 4)
    s.rod([(1.7, 3.6, 8.3), (2.3, 3.6, 8.3)], POST_BUS, 4)
    return s.drawing()


def chapel_lights():
    """The chapel's windows and door lit after dark, and the light they throw on the snow."""
    s = Iso()
    lit = Gradient(WARM, tint(WARM, 0.45), True, 0)
    for fill, opacity in ((WARM, 0.85), (lit, 1)):
        s.at(x=4, facing="right").front(0.02, [
            rect(y - 0.3, 1.15, 0.6, 1.3, fill, (0.3, 0.3, 0, 0), stroke=None, opacity=opacity)
            for y in (1.2, 2.5, 3.8)])
        s.at(y=5).front(0.02, rect(1.5, 0.1, 1.0, 1.7, fill, (0.5, 0.5, 0, 0), stroke=None,
                                   opacity=opacity))
    s.floor(0, ellipse(2, 6.4, 2.4, 1.3, WARM, stroke=None, opacity=0.25),
            ellipse(5.4, 2.5, 1.3, 2.2, WARM, stroke=None, opacity=0.2))
    return s.drawing()


def chalet_lights(width, depth, storeys=1, seed=0):
    """The lit windows of a chalet drawn by chalet(), most of them, and their light on the snow."""
    s = Iso()
    lit = Gradient(tint(WARM, 0.5), WARM, True, 0)
    for side, (face, length) in enumerate(((s.at(y=depth), width),
                                           (s.at(x=width, facing="right"), depth))):
        bays = max(1, int(length / 3))
        for storey in range(storeys):
            for bay in range(bays):
                dark = (storey * 5 + bay * 3 + side + seed) % 4 == 3  # Nobody is in.
                if (side, storey, bay) == (0, 0, 0) or dark:
                    continue  # That one is the door.
                face.hang(length * (bay + 0.5) / bays, 0.02, storey * 3 + 1.1,
                          rect(-33, -100, 66, 94, WARM, stroke=None, opacity=0.85),
                          rect(-33, -100, 66, 94, lit, stroke=None))
    s.floor(0, ellipse(width / 2, depth + 1.3, width * 0.5, 1.1, WARM, stroke=None, opacity=0.22),
            ellipse(width + 1.3, depth / 2, 1.1, depth * 0.5, WARM, stroke=None, opacity=0.18))
    return s.drawing()


def icicles(s, width, depth, z):
    """Icicles hanging from the eaves of a roof whose edge is at height z."""
    for face, length in ((s.at(y=depth + 0.5), width + 1), (s.at(x=width + 0.5, facing="right"),
                                                           depth + 1)):
        face.front(0, [polygon([(u - 0.07, z), (u, z - 0.25 - 0.18 * (i % 3)), (u + 0.07, z)],
                               "#E3F2FA", width=1)
                       for i, u in enumerate(x * 0.4 - 0.3 for x in range(1, int(length / 0.4)))])


def smoke():
    """Wood smoke rising from a chimney, leaning with the wind, drawn still."""
    return group([circle(6 * i, -24 * i, 10 + 4 * i, "#E6E9EE", width=1.2,
                         opacity=0.85 - 0.15 * i) for i in range(4)])
