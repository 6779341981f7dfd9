"""The drawing kit. Flat shapes are in picture units with y down; see docs/content.md."""

from drawing import palette
from drawing.color import Gradient, mix, shade, tint
from drawing.iso import Iso, project, to_world
from drawing.shapes import (arc, circle, clip, ellipse, group, line, path, polygon, rect, sector,
                            star, stroke, union)
from drawing.svg import Picture
from drawing.vector import Drawing
