"""The landmarks' pictures, drawn about the origin in some 230 units, standing on y = 100. Each
district builds in its own look: the Court in brick, stone and garden green; Neon Heights in glass,
steel and neon; Sunset Bay in whitewash, sea blue and sand; Winter Valley in timber, ice and snow
under warm lamplight."""

from art import valley
from art.ui.finish import lit, shine
from drawing import circle, ellipse, group, line, path, polygon, rect, shade, star
from drawing.palette import (BLUE, BRICK, COIN, CREAM, GLASS, GOLD, GRASS, INK, LEAF, NAVY,
                             ORANGE, PINK, PURPLE, RED, SLATE, STEEL, STONE, TEAL, WATER, WHITE,
                             WOOD, YELLOW)

SAND = "#F2D49B"
NEON_PINK = "#FF5FA2"
NEON_CYAN = "#3EE6F0"
NIGHT = "#3B3F6B"


def _ground(color, width=200):
    return ellipse(0, 100, width / 2, 16, color, stroke=None, opacity=0.55)


# The Court: a yard's pride, in brick and stone.

def fountain():
    return group(_ground(GRASS, 220), ellipse(0, 80, 96, 24, STONE),
                 rect(-96, 56, 192, 24, shade(STONE, 0.9), 8), ellipse(0, 56, 96, 22, WATER),
                 rect(-12, -20, 24, 78, STONE, 6), ellipse(0, -20, 44, 12, STONE),
                 path("M0 -30Q-50 -80 -70 40", None, stroke=WATER, width=8),
                 path("M0 -30Q50 -80 70 40", None, stroke=WATER, width=8),
                 circle(0, -44, 12, WATER), shine("M-70 70Q-40 78 -10 78", 4))


def clock_tower():
    return group(_ground(GRASS), lit(rect(-40, -60, 80, 160, BRICK, 6)),
                 polygon([(-52, -60), (0, -112), (52, -60)], shade(BRICK, 0.7), 4),
                 circle(0, -24, 28, CREAM), line([(0, -24), (0, -42)], INK, 5),
                 line([(0, -24), (14, -18)], INK, 5), rect(-16, 50, 32, 50, WOOD, (16, 16, 0, 0)),
                 rect(-30, 12, 18, 24, GLASS, 4), rect(12, 12, 18, 24, GLASS, 4))


def bandstand():
    posts = group(rect(x - 5, 0, 10, 72, WHITE) for x in (-70, -24, 24, 70))
    return group(_ground(GRASS, 230), rect(-90, 72, 180, 28, STONE, 6), posts,
                 polygon([(-98, 4), (0, -80), (98, 4)], RED, 6), rect(-98, -4, 196, 14, WHITE, 4),
                 circle(0, -86, 10, GOLD), [path(f"M{x} 4Q{x + 23} 24 {x + 46} 4", None, stroke=WHITE,
                                                  width=5) for x in (-92, -46, 0, 46)])


def statue():
    figure = group(circle(0, -70, 16, shade(STONE, 0.95)), rect(-18, -54, 36, 60, STONE, 12),
                   path("M18 -46L44 -80", None, stroke=STONE, width=12), star(48, -88, 14, GOLD, r=2))
    return group(_ground(GRASS), lit(rect(-44, 20, 88, 80, shade(STONE, 0.88), 6)),
                 rect(-54, 8, 108, 16, STONE, 4), figure, rect(-30, 46, 60, 22, GOLD, 4))


def garden_arch():
    return group(_ground(GRASS, 230),
                 path("M-80 100V-10C-80 -116 80 -116 80 -10V100H56V-10C56 -84 -56 -84 -56 -10V100Z", LEAF),
                 [circle(x, y, 12, c) for x, y, c in ((-66, -40, PINK), (-30, -84, RED),
                                                       (24, -86, PINK), (64, -44, RED),
                                                       (-70, 30, PINK), (70, 26, PINK))],
                 rect(-30, 70, 60, 30, BRICK, 6))


def old_well():
    rope = shade(WOOD, 0.7)
    return group(_ground(GRASS), lit(rect(-60, 20, 120, 80, BRICK, 10)),
                 ellipse(0, 22, 60, 14, shade(WATER, 0.7)), rect(-52, -60, 10, 82, WOOD),
                 rect(42, -60, 10, 82, WOOD), polygon([(-74, -56), (0, -104), (74, -56)], RED, 5),
                 line([(-42, -30), (42, -30)], rope, 6),
                 rect(-14, -30, 28, 30, WOOD, 4), line([(0, -30), (0, 0)], rope, 3))


# Neon Heights: glass and steel that glow at night.

def neon_spire():
    return group(_ground(SLATE, 180), lit(polygon([(-34, 100), (-16, -70), (16, -70), (34, 100)],
                                                   STEEL)),
                 polygon([(-16, -70), (0, -118), (16, -70)], GLASS),
                 [line([(-28 + i * 2, 80 - i * 30), (28 - i * 2, 80 - i * 30)], NEON_CYAN, 5)
                  for i in range(5)], circle(0, -118, 8, NEON_PINK))


def glass_pyramid():
    return group(_ground(SLATE, 230), lit(polygon([(-100, 100), (0, -70), (100, 100)], GLASS)),
                 line([(0, -70), (0, 100)], STEEL, 4), line([(-50, 15), (50, 15)], STEEL, 4),
                 line([(-75, 58), (75, 58)], STEEL, 4), line([(0, -70), (-40, 100)], STEEL, 3),
                 line([(0, -70), (40, 100)], STEEL, 3), line([(-100, 100), (100, 100)], NEON_PINK, 6))


def sky_screen():
    return group(_ground(SLATE), rect(-10, 10, 20, 90, STEEL), rect(-34, 90, 68, 10, SLATE),
                 lit(rect(-90, -90, 180, 108, NIGHT, 10)), rect(-80, -80, 160, 88, PURPLE, 6),
                 star(-30, -36, 26, NEON_CYAN, r=3), circle(34, -36, 24, NEON_PINK),
                 rect(-80, -6, 160, 12, NEON_CYAN, 3, stroke=None, opacity=0.7))


def orbit_sphere():
    return group(_ground(SLATE, 190), rect(-12, 20, 24, 80, STEEL), rect(-44, 90, 88, 12, SLATE, 4),
                 lit(circle(0, -30, 62, NAVY)),
                 ellipse(0, -30, 92, 22, None, stroke=NEON_CYAN, width=7),
                 ellipse(0, -30, 22, 92, None, stroke=NEON_PINK, width=5),
                 circle(-22, -52, 12, WHITE, stroke=None, opacity=0.5))


def robot_statue():
    return group(_ground(SLATE), lit(rect(-48, 40, 96, 60, STEEL, 6)),
                 rect(-36, -40, 72, 80, SLATE, 12), rect(-28, -94, 56, 48, STEEL, 10),
                 circle(-12, -72, 7, NEON_CYAN), circle(12, -72, 7, NEON_CYAN),
                 line([(0, -94), (0, -112)], STEEL, 5), circle(0, -116, 7, NEON_PINK),
                 rect(-60, -34, 24, 56, STEEL, 10), rect(36, -34, 24, 56, STEEL, 10),
                 rect(-20, -20, 40, 26, NEON_PINK, 5))


def light_gate():
    return group(_ground(SLATE, 230), lit(rect(-90, -70, 40, 170, STEEL, 6)),
                 lit(rect(50, -70, 40, 170, STEEL, 6)), rect(-100, -100, 200, 36, NIGHT, 8),
                 rect(-90, -92, 180, 20, NEON_CYAN, 5), [line([(-70, y), (-70, y + 30)], NEON_PINK, 6)
                                                         for y in (-40, 10, 60)],
                 [line([(70, y), (70, y + 30)], NEON_PINK, 6) for y in (-40, 10, 60)])


# Sunset Bay: whitewash, sea and sand.

def lighthouse():
    bands = group(polygon([(-30 + i * 3, 62 - i * 40), (30 - i * 3, 62 - i * 40),
                           (28 - i * 3, 44 - i * 40), (-28 + i * 3, 44 - i * 40)], RED, stroke=None)
                  for i in range(3))
    return group(_ground(SAND), lit(polygon([(-36, 100), (-22, -60), (22, -60), (36, 100)], WHITE)),
                 bands, rect(-30, -88, 60, 30, YELLOW, 6), rect(-36, -60, 72, 10, NAVY, 3),
                 polygon([(-34, -88), (0, -116), (34, -88)], RED, 4), rect(-10, 70, 20, 30, NAVY))


def anchor_monument():
    anchor = group(circle(0, -72, 14, None, stroke=SLATE, width=8), line([(0, -58), (0, 40)], SLATE, 12),
                   line([(-30, -40), (30, -40)], SLATE, 10),
                   path("M-56 6Q-50 52 0 52Q50 52 56 6", None, stroke=SLATE, width=12))
    return group(_ground(SAND, 220), lit(rect(-60, 56, 120, 44, STONE, 8)), anchor,
                 path("M-70 80Q-35 66 0 80T70 80", None, stroke=WATER, width=6))


def windmill():
    blades = group(rect(-8, -100, 16, 92, CREAM, 4).rotate(angle, (0, -20))
                   for angle in (15, 105, 195, 285))
    return group(_ground(SAND), lit(polygon([(-40, 100), (-26, -20), (26, -20), (40, 100)], WHITE)),
                 rect(-12, 60, 24, 40, BLUE, (12, 12, 0, 0)), blades, circle(0, -20, 12, RED))


def shell_pavilion():
    ribs = group(path(f"M0 40L{x} -60", None, stroke=shade(PINK, 0.8), width=4)
                 for x in (-80, -40, 0, 40, 80))
    return group(_ground(SAND, 230), lit(path("M-100 40Q-100 -100 0 -100Q100 -100 100 40Z", PINK)),
                 ribs, rect(-100, 40, 200, 18, WHITE, 4), rect(-90, 58, 14, 42, WHITE),
                 rect(76, 58, 14, 42, WHITE), rect(-110, 90, 220, 12, STONE, 4))


def sailor_statue():
    sail = group(polygon([(4, -100), (4, 10), (70, 10)], WHITE), polygon([(-4, -80), (-4, 10), (-54, 10)],
                                                                        CREAM))
    return group(_ground(SAND), lit(rect(-46, 40, 92, 60, STONE, 6)),
                 path("M-70 10H70L50 40H-50Z", WOOD), line([(0, -100), (0, 10)], shade(WOOD, 0.7), 5),
                 sail, rect(-30, 60, 60, 18, BLUE, 4))


def pier_clock():
    return group(_ground(WATER, 230), rect(-100, 70, 200, 16, WOOD, 4),
                 [rect(x - 5, 86, 10, 14, shade(WOOD, 0.7)) for x in (-80, -30, 30, 80)],
                 lit(rect(-10, -40, 20, 110, TEAL, 4)), lit(circle(0, -62, 36, WHITE)),
                 circle(0, -62, 28, CREAM), line([(0, -62), (0, -82)], INK, 5),
                 line([(0, -62), (16, -56)], INK, 5), circle(0, -104, 8, GOLD))


# Winter Valley: timber and ice, snow on every ledge, and the warm light of lamps.

ICE_BLUE = "#8FD3EE"
AURORA_GREEN = "#5EE6A8"
AURORA_VIOLET = "#9C7BF0"


def _snow_cap(left, right, y, height=14):
    """Snow lying along a ledge from left to right at y, bulging over its ends."""
    return path(f"M{left - 6} {y}Q{left - 4} {y - height} {left + 10} {y - height}"
                f"H{right - 10}Q{right + 4} {y - height} {right + 6} {y}"
                f"Q{(left + right) / 2} {y + 6} {left - 6} {y}Z", valley.SNOW, width=2)


def ice_swan():
    neck = path("M18 10Q60 -20 40 -70Q30 -100 6 -92Q-8 -86 4 -76Q26 -70 20 -40Q14 -10 -10 6Z",
                ICE_BLUE, width=3)
    wing = path("M-70 30Q-80 -30 -30 -40Q-10 -10 10 20Q-30 40 -70 30Z", shade(ICE_BLUE, 0.9),
                width=3)
    return group(_ground(valley.SNOW_SHADE, 220), lit(rect(-66, 50, 132, 50, valley.SNOW, 10)),
                 _snow_cap(-66, 66, 52, 10), ellipse(0, 40, 80, 22, ICE_BLUE), wing, neck,
                 polygon([(6, -92), (-12, -86), (4, -82)], ORANGE, width=2),
                 shine("M-50 20Q-40 -10 -20 -20", 4), shine("M30 -40Q34 -60 26 -76", 4))


def bell_tower():
    return group(_ground(valley.SNOW_SHADE), lit(rect(-36, -40, 72, 140, valley.TIMBER, 6)),
                 [line([(-36, y), (36, y)], valley.TIMBER_DARK, 3) for y in (0, 40)],
                 rect(-24, -30, 48, 40, valley.TIMBER_DARK, 4),
                 path("M-12 6Q-14 -22 0 -24Q14 -22 12 6Z", GOLD, width=3), circle(0, 8, 5, GOLD),
                 polygon([(-52, -40), (0, -100), (52, -40)], valley.TIMBER_DARK, 4),
                 path("M-56 -36L0 -104L56 -36Q40 -48 0 -86Q-40 -48 -56 -36Z", valley.SNOW, width=2),
                 rect(-14, 60, 28, 40, shade(valley.TIMBER_DARK, 0.8), (14, 14, 0, 0)),
                 rect(-24, 20, 16, 20, valley.WARM, 3), rect(8, 20, 16, 20, valley.WARM, 3))


def snow_fort():
    blocks = [rect(x, y, 34, 22, valley.SNOW, 4, width=2)
              for y in (78, 56, 34) for x in range(-85 + (y % 2) * 17, 70, 34)]
    towers = [group(lit(rect(x - 20, -10, 40, 110, valley.SNOW, 6)),
                    [rect(x - 20 + i * 15, -24, 10, 16, valley.SNOW, 2) for i in range(3)],
                    line([(x, -24), (x, -70)], valley.TIMBER_DARK, 4),
                    polygon([(x, -70), (x + 30, -60), (x, -50)], RED if x < 0 else valley.PINE))
              for x in (-70, 70)]
    return group(_ground(valley.SNOW_SHADE, 230), blocks, towers,
                 path("M-20 100V60Q0 36 20 60V100Z", shade(valley.ICE_DEEP, 0.8), width=3))


def star_pine():
    baubles = [circle(x, y, 9, c) for x, y, c in ((-40, 40, RED), (36, 30, GOLD), (-20, -20, GOLD),
                                                    (22, -50, RED), (-10, 70, valley.ICE_DEEP),
                                                    (48, 78, valley.ICE_DEEP))]
    tree = valley.pine(0.62).move(0, 100)
    garland = [path(f"M{-w} {y}Q0 {y + 16} {w} {y - 8}", None, stroke=valley.WARM, width=5)
               for w, y in ((34, -30), (52, 20), (70, 70))]
    return group(_ground(valley.SNOW_SHADE, 200), tree, garland, baubles,
                 star(0, -118, 22, GOLD, r=2), rect(-40, 86, 80, 16, valley.TIMBER, 4))


def aurora_arch():
    bands = [path(f"M-80 {y}C-80 {y - 150} 80 {y - 150} 80 {y}", None, stroke=color, width=9)
             for y, color in ((-10, AURORA_GREEN), (4, TEAL), (18, AURORA_VIOLET))]
    return group(_ground(valley.SNOW_SHADE, 230), bands,
                 lit(rect(-100, -20, 36, 120, valley.STONE, 6)), lit(rect(64, -20, 36, 120, valley.STONE, 6)),
                 _snow_cap(-100, -64, -20), _snow_cap(64, 100, -20),
                 rect(-92, 20, 20, 26, valley.WARM, 4), rect(72, 20, 20, 26, valley.WARM, 4),
                 star(0, -100, 12, WHITE, r=2))


def hot_spring():
    steam = [path(f"M{x} 30Q{x - 14} 10 {x} -10Q{x + 14} -30 {x} -50", None, stroke=WHITE,
                  width=7, opacity=0.7) for x in (-40, 0, 40)]
    return group(_ground(valley.SNOW_SHADE, 230), ellipse(0, 78, 100, 22, valley.STONE),
                 ellipse(0, 74, 86, 16, TEAL), steam,
                 rect(-86, -30, 12, 100, valley.TIMBER_DARK), rect(74, -30, 12, 100, valley.TIMBER_DARK),
                 polygon([(-106, -26), (0, -96), (106, -26)], valley.TIMBER, 5),
                 path("M-110 -22L0 -100L110 -22Q60 -40 0 -82Q-60 -40 -110 -22Z", valley.SNOW, width=2),
                 circle(-80, -10, 9, valley.WARM), circle(80, -10, 9, valley.WARM))
