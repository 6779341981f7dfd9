"""The weather's drawings: a sun, a light snow and a heavy snow, each around the origin and about
120 units across, and the flake that falls in the district."""

from art.ui.finish import lit, shine
from drawing import Picture, circle, group, line, polygon, rect, star, union
from drawing.palette import COIN, ORANGE, WHITE

SNOW_CLOUD = "#F4F8FC"
HEAVY_CLOUD = "#C9D3E2"
FLAKE = "#8CC8EE"


def sun():
    rays = [polygon([(-11, -42), (0, -62), (11, -42)], ORANGE, 4, width=4).rotate(45 * i)
            for i in range(8)]
    return group(rays, lit(circle(0, 0, 36, COIN), 6), shine("M-24 -6Q-21 -20 -8 -24", 5))


def flake(size=1.0, color=FLAKE):
    """Six arms with a fork at each end."""
    arms = []
    for turn in range(6):
        arm = line([(0, 0), (0, -14)], color, 4) + line([(-5, -13), (0, -9), (5, -13)], color, 3)
        arms.append(arm.rotate(60 * turn))
    return group(*arms, circle(0, 0, 3, color, stroke=None)).scale(size)


def cloud(color, width=5):
    return union(circle(-30, 4, 22, color), circle(-4, -14, 28, color), circle(28, 4, 22, color),
                 polygon([(-50, 4), (50, 4), (50, 26), (-50, 26)], color, 12), width=width)


def light_snow():
    return group(cloud(SNOW_CLOUD).move(0, -18), flake(0.9).move(-22, 34), flake(0.8).move(20, 42))


def heavy_snow():
    flakes = [flake(0.75).move(x, y) for x, y in ((-34, 30), (-8, 46), (18, 30), (40, 48),
                                                 (-24, 56))]
    return group(cloud(HEAVY_CLOUD).move(0, -22), cloud(SNOW_CLOUD).scale(0.7).move(16, -8),
                 *flakes)


DRAWINGS = {"Sun": sun, "SmallSnow": light_snow, "BigSnow": heavy_snow}
# The icons' names in Common/WeatherIcon/, by weather.
ICONS = {"Sun": "wm_tq_qt", "SmallSnow": "wm_tq_xx", "BigSnow": "wm_tq_dx"}


def icon(weather):
    return Picture(DRAWINGS[weather]().move(64, 64), (128, 128), line=5)


def banner_icon(weather):
    """Larger, on a soft disc of the day's sky."""
    sky = {"Sun": "#FFE9A8", "SmallSnow": "#DCEFFB", "BigSnow": "#C7D6EA"}[weather]
    return Picture(group(circle(0, 0, 86, sky, stroke=None),
                         DRAWINGS[weather]().scale(1.2)).move(96, 96), (192, 192), line=6)


def snowflake():
    """What the district's snow throws about: white, with a pale rim to stand out on snow."""
    return Picture(group(flake(1.9, "#DCEBF7").move(32, 33), flake(1.9, WHITE).move(32, 32)),
                   (64, 64), line=4)


def _badge(fill):
    """A round tag with a star, on today's corner."""
    return Picture(group(circle(0, 0, 19, fill, width=3), star(0, 1, 11, WHITE, inner=0.5,
                                                                 stroke=None)).move(22, 22),
                   (44, 44), line=3)


def _trend(up):
    color = "#6DB83F" if up else "#EF6F61"
    arrow = polygon([(0, -30), (26, 0), (10, 0), (10, 28), (-10, 28), (-10, 0), (-26, 0)],
                    WHITE, 4, width=4)
    return Picture(group(circle(0, 0, 40, color), arrow if up else arrow.rotate(180)).move(44, 44),
                   (88, 88), line=4)


def _chart_line(dashed):
    color = "#B4B5B0" if dashed else "#93BD5C"
    if not dashed:
        return Picture(rect(0, 1, 800, 6, color, 3, stroke=None), (800, 8), line=0)
    dashes = [rect(x, 1, 18, 6, color, 3, stroke=None) for x in range(0, 800, 32)]
    return Picture(group(*dashes), (800, 8), line=0)


def ui_pictures():
    return {
        "UI/Weather/TodayOn": _badge("#F5BD31"),
        "UI/Weather/TodayOff": _badge("#2FA5D9"),
        "UI/Weather/TodayColumn": Picture(rect(2, 2, 116, 196, "#FFF1C9", 22, stroke="#F5BD31",
                                               width=3), (120, 200), slice=30, line=3),
        "UI/Weather/ChartDot": Picture(circle(16, 16, 12, "#F7A04B", width=4), (32, 32), line=4),
        "UI/Weather/Line": _chart_line(False),
        "UI/Weather/DashLine": _chart_line(True),
        "UI/Weather/TrendUp": _trend(True),
        "UI/Weather/TrendDown": _trend(False),
    }


def build(out):
    for path, picture in ui_pictures().items():
        out.picture(path, picture)
    for weather, name in ICONS.items():
        out.picture(f"Common/WeatherIcon/{name}", icon(weather))
        out.picture(f"Common/WeatherIcon/{name}2", banner_icon(weather))
    out.picture("Fx/Snowflake", snowflake())
