"""Writes drawings as the plain SVG that the game reads."""

import math

from drawing.color import Gradient
from drawing.vector import LINE, Drawing


def _number(value, places=2):
    return f"{round(value, places) + 0.0:.{places}f}".rstrip("0").rstrip(".")


def _path_data(contours, left, top):
    words = []
    for segments, closed in contours:
        for i, segment in enumerate(segments):
            letter = "M" if i == 0 else "L" if len(segment) == 1 else "C"
            words.append(letter + " ".join(f"{_number(x - left)} {_number(y - top)}"
                                           for x, y in segment))
        if closed:
            words.append("Z")
    return "".join(words)


def _gradient(name, shape, left, top):
    x0, y0, x1, y1 = map(round, Drawing([shape]).move(-left, -top).bounds(0))
    fill = shape.fill
    if fill.radial:
        tag = "radialGradient"
        place = f'cx="{(x0 + x1) / 2}" cy="{(y0 + y1) / 2}" r="{(x1 - x0) / 2}"'
    else:
        tag = "linearGradient"
        place = f'x1="0" y1="{y0}" x2="0" y2="{y1}"'
    return (f'<defs><{tag} id="{name}" gradientUnits="userSpaceOnUse" {place}>'
            f'<stop offset="0" stop-color="{fill.start}"/>'
            f'<stop offset="1" stop-color="{fill.end}" stop-opacity="{fill.end_opacity}"/>'
            f'</{tag}></defs>')


class Picture:
    """A drawing in a frame.

    With no `size` the frame is cropped to the drawing and the pivot is the drawing's origin. With
    one, the frame runs from (0, 0) to `size` and the pivot is its middle. `pivot` is a point of the
    drawing, `slice` one border or (left, bottom, right, top), and `line` the usual outline's width.
    """
    def __init__(self, drawing, size=None, pivot=None, slice=None, ppu=None, line=LINE):
        self.drawing, self.ppu, self.line = drawing, ppu, line
        self.slice = (slice, ) * 4 if isinstance(slice, (int, float)) else slice
        if size:
            self.left, self.top = 0, 0
            self.width, self.height = size
            x, y = pivot or (self.width / 2, self.height / 2)
        else:
            left, top, right, bottom = drawing.bounds(line)
            self.left, self.top = math.floor(left) - 2, math.floor(top) - 2
            self.width = math.ceil(right) + 2 - self.left
            self.height = math.ceil(bottom) + 2 - self.top
            x, y = pivot or (0, 0)
        self.pivot = (x - self.left) / self.width, 1 - (y - self.top) / self.height

    def svg(self):
        width, height = _number(self.width), _number(self.height)
        root = f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
        if self.pivot != (0.5, 0.5):
            root += f' data-pivot="{" ".join(_number(value, 5) for value in self.pivot)}"'
        if self.slice:
            root += f' data-slice="{" ".join(map(_number, self.slice))}"'
        if self.ppu:
            root += f' data-ppu="{_number(self.ppu)}"'
        lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" {root}>',
            '<g stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd">']
        for i, shape in enumerate(self.drawing.shapes):
            fill = shape.fill or "none"
            if isinstance(fill, Gradient):
                lines.append(_gradient(f"g{i}", shape, self.left, self.top))
                fill = f"url(#g{i})"
            style = f'fill="{fill}"'
            if shape.stroke:
                line = _number(shape.width or self.line)
                style += f' stroke="{shape.stroke}" stroke-width="{line}"'
            if shape.opacity != 1:
                style += f' opacity="{_number(shape.opacity)}"'
            lines.append(f'<path d="{_path_data(shape.contours, self.left, self.top)}" {style}/>')
        return "\n".join([*lines, "</g>", "</svg>", ""])
