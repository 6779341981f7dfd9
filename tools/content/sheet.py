#!/usr/bin/env python3
"""Lays pictures out on one PNG, rasterised as the game does it, for looking at art.

    sheet.py /tmp/icons.png UI/Icons              compiled pictures, by prefix or pattern
    sheet.py /tmp/beds.png 'Furniture/Bed*' --cell 300
    sheet.py /tmp/try.png sketch.py               whatever a script's build(out) draws
"""

import sys

sys.dont_write_bytecode = True

import argparse
import ctypes
import fnmatch
import math
import re
from ctypes import POINTER, c_char_p, c_int, c_uint32, c_void_p
from pathlib import Path

from compiler import jobs
from compiler.output import Output
from compiler.sources import CONTENT, Sources

_RGBA32 = 0x16762004
_LABEL_HEIGHT = 18


class _Surface(ctypes.Structure):
    _fields_ = [("flags", c_uint32), ("format", c_void_p), ("w", c_int), ("h", c_int),
                ("pitch", c_int), ("pixels", c_void_p)]


def _function(library, name, result, *arguments):
    function = getattr(ctypes.CDLL(library), name)
    function.restype, function.argtypes = result, arguments
    return function


class Sheet:
    """A surface that pictures are drawn on by SDL2_image, and their names by Cairo."""

    def __init__(self, width, height, background):
        surface = POINTER(_Surface)
        sdl, image = "libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0"
        self._open = _function(sdl, "SDL_RWFromConstMem", c_void_p, c_char_p, c_int)
        self._blit = _function(sdl, "SDL_UpperBlit", c_int, surface, c_void_p, surface, c_void_p)
        self._load = _function(image, "IMG_LoadSizedSVG_RW", surface, c_void_p, c_int, c_int)
        self._save = _function(image, "IMG_SavePNG", c_int, surface, c_char_p)
        create = _function(sdl, "SDL_CreateRGBSurfaceWithFormat", surface, *[c_int] * 5)
        self._surface = create(0, width, height, 32, _RGBA32)
        fill = _function(sdl, "SDL_FillRect", c_int, surface, c_void_p, c_uint32)
        fill(self._surface, None, int.from_bytes(bytes.fromhex(background[1:] + "FF"), "little"))

    def picture(self, svg, x, y, width, height):
        """Draws a picture around a point. Returns whether it could be read."""
        picture = self._load(self._open(svg, len(svg)), width, height)
        if picture:
            place = (c_int * 4)(x - picture.contents.w // 2, y - picture.contents.h // 2, 0, 0)
            self._blit(picture, None, self._surface, place)
        return bool(picture)

    def labels(self, labels):
        def cairo(name, *arguments):
            types = [{float: ctypes.c_double, bytes: c_char_p}.get(type(argument), c_void_p)
                     for argument in arguments]
            return _function("libcairo.so.2", f"cairo_{name}", c_void_p, *types)(*arguments)

        sheet = self._surface.contents
        context = cairo("create", cairo("image_surface_create_for_data", sheet.pixels, 0, sheet.w,
                                        sheet.h, sheet.pitch))
        cairo("set_font_size", context, 12.0)
        for text, x, y in labels:
            cairo("move_to", context, float(x), float(y))
            cairo("show_text", context, text.encode())

    def save(self, path):
        return self._save(self._surface, bytes(path)) == 0


def _find(patterns, folder):
    pictures = {}
    for pattern in patterns:
        if pattern.endswith(".py"):
            script = Path(pattern).resolve()
            sources = Sources(CONTENT)
            sources.import_path.append(str(script.parent))
            sys.path[:0] = sources.import_path
            out = Output()
            jobs.run_unit(sources, str(script), out)
            pictures.update(item for item in out.files.items() if item[0].endswith(".svg"))
        else:
            for path in sorted(folder.rglob("*.svg")):
                name = str(path.relative_to(folder))
                if fnmatch.fnmatchcase(name, pattern + "*"):
                    pictures[name] = path.read_bytes()
    return pictures


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("png", type=Path)
    parser.add_argument("patterns", nargs="+")
    parser.add_argument("--content", type=Path, default=Path(CONTENT).parent / "build/dev/content")
    parser.add_argument("--only", default="", help="keep the names that match this expression")
    parser.add_argument("--cell", type=int, default=150, help="pixels for each picture")
    parser.add_argument("--columns", type=int)
    parser.add_argument("--scale", type=float, default=1, help="the most pixels to a picture unit")
    parser.add_argument("--background", default="#EFE3C8")
    args = parser.parse_args()

    pictures = {name: svg for name, svg in _find(args.patterns, args.content).items()
                if re.search(args.only, name)}
    if not pictures:
        parser.error("no picture matches")
    columns = min(args.columns or max(1, 1800 // args.cell), len(pictures))
    pitch = args.cell + _LABEL_HEIGHT
    sheet = Sheet(columns * args.cell, math.ceil(len(pictures) / columns) * pitch, args.background)
    labels = []
    for i, (name, svg) in enumerate(pictures.items()):
        x, y = i % columns * args.cell, i // columns * pitch
        size = [float(re.search(rb'\s%s="([\d.]+)' % key, svg)[1]) for key in (b"width", b"height")]
        scale = min(args.scale, (args.cell - 8) / max(size))
        if not sheet.picture(svg, x + args.cell // 2, y + args.cell // 2,
                             *(math.ceil(side * scale) for side in size)):
            print(f"{name} cannot be read", file=sys.stderr)
        labels.append((Path(name).stem, x + 8, y + pitch - 6))
    sheet.labels(labels)
    return 0 if sheet.save(args.png) else f"cannot write {args.png}"


if __name__ == "__main__":
    sys.exit(main())
