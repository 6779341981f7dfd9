"""The pictures that panels and controls are made of. White ones are meant to be tinted."""

from art.ui import glyphs
from art.ui.finish import sparkle, token
from art.ui.things import lock
from drawing import (Gradient, Picture, arc, circle, clip, group, line, mix, path, polygon, rect,
                     sector, shade, star, tint)
from drawing.palette import (BLUE, CLOSE, COIN, DISABLED, GO, INK, INSET, ORANGE, PANEL, PURPLE,
                             TAB, TRIM, WHITE)

_LINE = 5
_BUTTONS = {
    "Green": GO, "Orange": ORANGE, "Blue": "#55A9E6", "Red": CLOSE, "Purple": PURPLE, "Grey":
    DISABLED, "Cream": PANEL}


def _framed(size, *parts, slice=None):
    return Picture(group(parts), size, slice=slice, line=_LINE)


def _centred(side, *parts):
    return _framed((side, side), group(parts).move(side / 2, side / 2))


def _plate(w, h, r, fill, edge=INK, width=_LINE, lip=0, lip_color=None):
    """A rounded plate that fills w x h, optionally standing on a darker lip."""
    margin = width / 2 + 1 if edge else 0
    body = rect(margin, margin, w - 2 * margin, h - 2 * margin, fill, r, stroke=None)
    return group(lip and body.styled(fill=lip_color or shade(fill, 0.8)),
                 clip(body.move(0, -lip), body) if lip else body, edge
                 and body.styled(fill=None, stroke=edge, width=width))


def _sliced(w, h, r, fill, *extras, **style):
    """A plate that stretches between its corners."""
    side = min(r + 4, w / 2 - 1)
    top = min(r + 4, h / 2 - 1)
    bottom = min(top + style.get("lip", 0), h - top - 2)
    return _framed((w, h), _plate(w, h, r, fill, **style), extras, slice=(side, bottom, side, top))


def _button(color):
    lip = TRIM if color == PANEL else shade(color, 0.76)
    gloss = rect(18, 12, 124, 13, tint(color, 0.9 if color == PANEL else 0.36), 7, stroke=None)
    return _sliced(160, 96, 30, color, gloss, lip=12, lip_color=lip)


def _panel():
    stitch = rect(17, 17, 206, 194, None, 42, stroke=INSET, width=4)
    return _sliced(240, 240, 56, PANEL, stitch, width=6, lip=12, lip_color="#EBD9B6")


def _title_tab():
    studs = circle(36, 50, 7, tint(TAB, 0.6), stroke=None).paired(140)
    gloss = rect(50, 12, 180, 10, tint(TAB, 0.35), 5, stroke=None)
    return _framed((280, 108), _plate(280, 108, 54, TAB, lip=9, lip_color=shade(TAB, 0.88)), studs,
                   gloss, slice=(60, 0, 60, 0))


def _ribbon():
    tail = polygon([(5, 34), (90, 34), (90, 122), (5, 122), (32, 78)], shade(CLOSE, 0.84), 4)
    fold = polygon([(58, 98), (90, 98), (90, 122)], shade(CLOSE, 0.6))
    return _framed((360, 128), (tail + fold).paired(180), rect(58, 5, 244, 96, CLOSE, 12),
                   line([(76, 19), (284, 19)], tint(CLOSE, 0.35), 7), slice=(100, 0, 100, 0))


def _trough(w, h, r, fill, **style):
    """A plate that is sunk into the panel: its shadow lies along the top."""
    plate = _plate(w, h, r, fill, lip=6, lip_color=shade(fill, 0.94), **style)
    return plate.scale(1, -1, (0, h / 2))


def _knob(radius):
    return _plate(2 * radius, 2 * radius, radius, WHITE, lip=7, lip_color=TRIM)


def _switch(on):
    return _framed((132, 72), _trough(132, 72, 36, GO if on else DISABLED),
                   _knob(36).move(60 if on else 0, 0))


def _bar_fill():
    # Light greys, so that the gloss survives tinting.
    return _sliced(64, 32, 16, "#F4F4F4", rect(10, 5, 44, 7, WHITE, 4, stroke=None), edge=None,
                   lip=5, lip_color="#DCDCDC")


def _bubble_arrow():
    """Its top ten units overlap the bubble, hiding the outline there."""
    return _framed((48, 36),
                   polygon([(3, 0), (45, 0), (42, 7), (24, 31), (6, 7)], WHITE, stroke=None),
                   line([(5, 7), (24, 32), (43, 7)], r=4))


def _rays():
    beams = [sector(0, 0, 254, 30 * i - 8, 30 * i + 8, WHITE).shapes[0] for i in range(12)]
    disc = circle(0, 0, 254, Gradient(WHITE, WHITE, True, 0), stroke=None)
    outline = tuple(beam.contours[0] for beam in beams)
    return _centred(512, disc.styled(contours=outline), disc.scale(0.6))


def _spinner():
    dots = [
        circle(0, -46, 7 + i * 0.8, mix(PANEL, TAB, 0.15 + i * 0.12), width=3.5).rotate(45 * i)
        for i in range(8)]
    return _centred(128, dots)


def _round_button(color, sign):
    return _centred(104, token(color, sign).scale(0.9))


def _pictures():
    yield from ((f"Button{name}", _button(color)) for name, color in _BUTTONS.items())
    yield from {
        "Panel":
        _panel(),
        "TitleTab":
        _title_tab(),
        "Ribbon":
        _ribbon(),
        "Inset":
        _sliced(96, 96, 30, INSET, edge=None),
        "Card":
        _sliced(112, 112, 30, WHITE, edge=TRIM, width=4, lip=7, lip_color=INSET),
        "CardSelected":
        _sliced(112, 112, 30, "#FFF6D6", edge=TAB, width=7, lip=7, lip_color="#FDE5B0"),
        "Pill":
        _sliced(96, 64, 32, "#EFDFC0", edge=None),
        "Plate":
        _sliced(128, 96, 46, PANEL, lip=7, lip_color="#EBD9B6"),
        "Bubble":
        _sliced(96, 80, 30, WHITE),
        "BubbleArrow":
        _bubble_arrow(),
        "Input":
        _framed((96, 80), _trough(96, 80, 22, WHITE, edge="#C9B48C", width=4), slice=30),
        "TabOn":
        _sliced(128, 88, 28, TAB, rect(18, 11, 92, 9, tint(TAB, 0.35), 5, stroke=None), lip=8,
                lip_color=shade(TAB, 0.86)),
        "TabOff":
        _sliced(128, 88, 28, INSET, edge="#C9B48C", width=4, lip=8, lip_color=TRIM),
        "BarTrack":
        _framed((80, 40), _trough(80, 40, 20, "#EADBBD", width=4), slice=19),
        "BarFill":
        _bar_fill(),
        "Knob":
        _framed((72, 72), _knob(36), circle(36, 33, 11, TAB, stroke=None)),
        "CheckBox":
        _framed((64, 64), _trough(64, 64, 16, WHITE)),
        "CheckMark":
        _centred(64,
                 glyphs.tick(GO).scale(0.62).outlined(3.5)),
        "SwitchOn":
        _switch(True),
        "SwitchOff":
        _switch(False),
        "RedDot":
        _centred(44, circle(0, 0, 18.5, "#F2544B", width=4), arc(0, 0, 10, 195, 255, "#FFB9B0",
                                                                 4.5)),
        "Badge":
        _sliced(64, 48, 24, "#F2544B", width=4),
        "LevelBadge":
        _centred(144, star(0, 0, 71, TAB, 12, 0.86, 7),
                 circle(0, 0, 49, shade(TAB, 0.93), stroke=tint(TAB, 0.55), width=4)),
        "PageDotOn":
        _centred(32, circle(0, 0, 12.5, TAB, width=4)),
        "PageDotOff":
        _centred(32, circle(0, 0, 10, TRIM, stroke=None)),
        "Round":
        _sliced(64, 64, 24, WHITE, edge=None),
        "Circle":
        _centred(128, circle(0, 0, 63, WHITE, stroke=None)),
        "Disc":
        _framed((144, 144), _plate(144, 144, 72, PANEL, lip=8, lip_color="#EBD9B6")),
        "Ring":
        _centred(128, circle(0, 0, 55, None, stroke=WHITE, width=16)),
        "RingTrack":
        _centred(128, circle(0, 0, 55, None, stroke="#EADBBD", width=16)),
        "Spinner":
        _spinner(),
        "Rays":
        _rays(),
        "Glow":
        _centred(128, circle(0, 0, 63, Gradient(WHITE, WHITE, True, 0), stroke=None)),
        "Sparkle":
        _centred(64, sparkle(0, 0, 31)),
        "Tag":
        _framed((96, 52), path("M4 26L24 4H82Q92 4 92 14V38Q92 48 82 48H24Z", COIN, width=4),
                slice=(28, 0, 16, 0)),
        "Close":
        _round_button(CLOSE,
                      glyphs.cross().scale(0.9)),
        "ArrowLeft":
        _round_button(ORANGE,
                      glyphs.chevron().flip()),
        "ArrowRight":
        _round_button(ORANGE, glyphs.chevron()),
        "ArrowUp":
        _round_button(ORANGE,
                      glyphs.chevron().rotate(-90)),
        "ArrowDown":
        _round_button(ORANGE,
                      glyphs.chevron().rotate(90)),
        "Plus":
        _round_button(GO, glyphs.plus()),
        "Minus":
        _round_button(ORANGE, glyphs.minus()),
        "Help":
        _round_button(BLUE, glyphs.question()),
        "Lock":
        _centred(128, lock()), }.items()


def build(out):
    for name, picture in _pictures():
        out.picture(f"UI/Theme/{name}", picture)
