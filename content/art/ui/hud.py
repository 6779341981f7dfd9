"""What only the main screen uses: the speed-up dial, the flags, and the effects of rewards."""

import random

from art.ui import people, things, treasure
from art.ui.finish import sparkle
from art.ui.icons import icon
from drawing import Picture, circle, clip, group, line, polygon, rect, shade, star, tint, union
from drawing.palette import COIN, INK, PANEL, TAB, WHITE
from markup import Element
from rigs import Rig

_LIP = "#EBD9B6"
_FLYING = {"fx_money_fly": "Coin", "fx_zuanshi_fly": "Diamond", "fx_hua_fly": "Experience",
           "fx_yaoshi_fly": "Key", "fx_touzi_fly": "Dice"}
_RUNNERS = ("Teacher", "Model", "TopStudent", "AtHouse")


def _dial():
    """A cream disc with a dark groove for the gauge."""
    face = circle(114, 114, 110, _LIP, stroke=None)
    return Picture(group(face, clip(circle(114, 108, 110, PANEL, stroke=None), face),
                         circle(114, 114, 110, None), circle(114, 111, 96, "#9C8468", width=4),
                        
                         circle(114, 111, 70, PANEL, width=4)), (228, 228), line=5)


def _dial_ring():
    """Greys, which tame the bright colours that the game tints it with."""
    bands = [circle(98, 98, radius, None, stroke=grey, width=width)
             for radius, grey, width in ((83, "#D2C6D8", 22), (86, "#E6DAF0", 12))]
    notches = [line([(98, 6), (98, 24)], "#B0A4B4", 3).rotate(36 * i, (98, 98)) for i in range(10)]
    return Picture(group(bands, notches), (196, 196))


def _rich_man_frame():
    return Picture(star(90, 90, 87, COIN, 16, 0.88, 6) +
                   circle(90, 90, 66, tint(COIN, 0.7), stroke=shade(COIN, 0.85), width=4),
                   (180, 180), line=5)


def _flag(name, drawing):
    rig = Rig(f"Rigs/Hud/{name}")
    rig.part("body", drawing)
    rig.pop_clips("body")
    return rig


def _trouble():
    bubble = union(rect(-72, -70, 144, 124, WHITE, 52),
                   polygon([(-40, 40), (0, 48), (-52, 78)], WHITE, 4), width=5)
    return bubble + people.face("Sad").scale(0.84).move(0, -8)


def fly_in(picture):
    """A handful bursts out and travels with the effect, leaving sparks behind."""
    handful = Element("ParticleSystem", name="Handful", sprites=f"UI/Icons/{picture}", burst=12,
                      speed=(250, 800), drag=5, width=(64, 92), lifetime=(1, 1.1), endScale=0.55,
                      fadeIn=0.05, fadeOut=0.08, spin=(-90, 90))
    handful.add("ParticleSystem", name="Sparks", sprites="UI/Theme/Sparkle", rate=36, loop=True,
                colors="#FFFFFF, #FFF0A8", area=(170, 170), width=(26, 54), lifetime=(0.3, 0.45),
                endScale=0.2, worldSpace=True)
    # A canvas of its own lifts it over the panel that it flies from.
    return Element("Canvas", handful, layer="Top", takesInput=False)


def _stampede():
    crowd = Element("RectTransform", name="Crowd", anchor="center")
    for row in range(3):
        for place in range(6):
            crowd.add("SkeletonGraphic", name="Runner", animation="pao", unit=130 + 14 * row,
                      rig=f"Rigs/People/{_RUNNERS[(place + row) % len(_RUNNERS)]}",
                      skin=(place + place // 4 + 2 * row) % 4 + 1,
                      timeScale=round(random.uniform(1.1, 1.5), 2),
                      pos=(300 * place - 850 + 100 * row + random.randint(-50, 50),
                           -520 - 130 * row + random.randint(-24, 24)))
    banner = Element("Ribbon", name="Banner", key="MainUI_NewZone", anchor="center", pos=(0, 420))
    return Element("RectTransform", crowd, banner, anchor="fill", with_="ClipPlayer",
                   autoPlay=False)


def build(out):
    out.picture("UI/Hud/Dial", _dial())
    out.picture("UI/Hud/DialRing", _dial_ring())
    out.picture("UI/Hud/RichManFrame", _rich_man_frame())
    out.picture("UI/Hud/SpeedAdFree",
                icon(things.speed().scale(0.9).move(-4, 8) + sparkle(40, -38, 22, COIN)))
    out.picture("UI/Hud/CanBuild",
                icon(circle(0, 0, 58, TAB, width=8) + things.hammer().scale(0.72)))
    _flag("TroubleFlag", _trouble()).write(out)
    _flag("OfflinePool", treasure.money_bag().scale(1.25)).write(out)
    for name, picture in _FLYING.items():
        out.template(f"Prefabs/Effect/{name}", fly_in(picture))
    out.template("Prefabs/UI/Hud/LockZoneAni", _stampede())
