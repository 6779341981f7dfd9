"""The news pictures that the server serves: flat drawings, painted here into PNGs, since the game
shows them as it downloads them. The same picture serves every language, for none has words."""

import math
import struct
import zlib

WIDTH, HEIGHT = 720, 400  # At most 1080 x 600, which the server takes.
_SCALE = 2  # Painted at twice the size and averaged down, for soft edges.
_LANGUAGES = ("Chinese_CHS", "English")


class _Canvas:
    def __init__(self):
        self.w, self.h = WIDTH * _SCALE, HEIGHT * _SCALE
        self.rows = [bytearray(self.w * 3) for _ in range(self.h)]

    def span(self, y, x0, x1, color):
        if 0 <= y < self.h:
            x0, x1 = max(int(round(x0)), 0), min(int(round(x1)), self.w)
            if x1 > x0:
                self.rows[y][x0 * 3:x1 * 3] = bytes(color) * (x1 - x0)

    def gradient(self, top, bottom, y0=0, y1=None):
        y1 = HEIGHT if y1 is None else y1
        for y in range(int(y0 * _SCALE), int(y1 * _SCALE)):
            t = (y - y0 * _SCALE) / max((y1 - y0) * _SCALE - 1, 1)
            self.span(y, 0, self.w, tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))

    def rect(self, x, y, w, h, color, radius=0):
        s = _SCALE
        r = min(radius, w / 2, h / 2) * s
        for row in range(int(y * s), int((y + h) * s)):
            inset = 0
            dy = max(y * s + r - row - 0.5, row + 0.5 - (y + h) * s + r, 0)
            if r and dy:
                inset = r - math.sqrt(max(r * r - dy * dy, 0))
            self.span(row, x * s + inset, (x + w) * s - inset, color)

    def ellipse(self, cx, cy, rx, ry, color):
        s = _SCALE
        for row in range(int((cy - ry) * s), int((cy + ry) * s) + 1):
            dy = (row + 0.5) / s - cy
            if abs(dy) <= ry:
                half = rx * math.sqrt(1 - (dy / ry) ** 2)
                self.span(row, (cx - half) * s, (cx + half) * s, color)

    def circle(self, cx, cy, r, color):
        self.ellipse(cx, cy, r, r, color)

    def polygon(self, points, color):
        s = _SCALE
        pts = [(x * s, y * s) for x, y in points]
        top, bottom = min(p[1] for p in pts), max(p[1] for p in pts)
        for row in range(int(top), int(bottom) + 1):
            yc = row + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                self.span(row, a, b, color)

    def png(self):
        raw = bytearray()
        for y in range(HEIGHT):
            top, bottom = self.rows[y * 2], self.rows[y * 2 + 1]
            raw.append(0)
            line = bytearray(WIDTH * 3)
            for x in range(WIDTH * 3):
                c = x % 3 + (x // 3) * 6
                line[x] = (top[c] + top[c + 3] + bottom[c] + bottom[c + 3] + 2) >> 2
            raw += line

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def _star(canvas, cx, cy, outer, inner, color, points=5):
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / points
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    canvas.polygon(corners, color)


def version_notes():
    """The street at dusk with its windows lighting up, and a new sign going up."""
    c = _Canvas()
    c.gradient((255, 190, 120), (120, 110, 190), 0, 300)
    c.circle(560, 210, 70, (255, 228, 150))
    c.gradient((90, 84, 120), (70, 64, 98), 300, 400)
    blocks = [(20, 150, 110, (76, 72, 120)), (140, 90, 120, (96, 86, 140)),
              (270, 170, 90, (70, 66, 110)), (370, 120, 130, (88, 80, 132)),
              (510, 190, 90, (74, 70, 116)), (610, 140, 100, (92, 84, 136))]
    for x, top, w, color in blocks:
        c.rect(x, top, w, 300 - top, color, radius=6)
        for wy in range(top + 22, 290, 34):
            for wx in range(x + 14, x + w - 20, 28):
                lit = (wx * 7 + wy * 3) % 5 != 0
                c.rect(wx, wy, 16, 20, (255, 214, 120) if lit else (60, 58, 92), radius=3)
    c.rect(180, 40, 360, 86, (232, 90, 80), radius=18)
    c.rect(192, 52, 336, 62, (250, 246, 236), radius=12)
    for i, x in enumerate(range(222, 520, 60)):
        _star(c, x, 83, 20, 9, (240, 170, 40) if i % 2 else (232, 90, 80))
    c.rect(250, 126, 8, 40, (60, 56, 88))
    c.rect(462, 126, 8, 40, (60, 56, 88))
    c.rect(0, 330, 720, 14, (230, 200, 120))
    return c


def coins_and_diamonds():
    """A chest spilling coins and diamonds, which is what a reward news pays."""
    c = _Canvas()
    c.gradient((255, 236, 170), (250, 180, 110))
    for i in range(14):
        angle = i * math.pi / 7
        c.polygon([(360, 210), (360 + 460 * math.cos(angle), 210 + 460 * math.sin(angle)),
                   (360 + 460 * math.cos(angle + 0.18), 210 + 460 * math.sin(angle + 0.18))],
                  (255, 224, 150))
    c.ellipse(360, 350, 280, 40, (214, 140, 80))
    c.rect(220, 180, 280, 160, (160, 92, 50), radius=18)
    c.rect(220, 180, 280, 26, (120, 66, 36), radius=8)
    c.rect(340, 210, 40, 50, (246, 200, 80), radius=8)
    c.rect(205, 120, 310, 70, (186, 110, 60), radius=30)
    for x, y in [(150, 320), (190, 340), (540, 330), (580, 345), (260, 350), (470, 352)]:
        c.ellipse(x, y, 34, 14, (200, 140, 30))
        c.ellipse(x, y - 6, 34, 14, (250, 200, 60))
        c.ellipse(x, y - 6, 22, 8, (255, 226, 120))
    for x, y, s in [(300, 120, 1.0), (410, 104, 1.3), (560, 250, 0.9), (150, 260, 0.8)]:
        c.polygon([(x - 30 * s, y), (x - 16 * s, y - 20 * s), (x + 16 * s, y - 20 * s),
                   (x + 30 * s, y), (x, y + 36 * s)], (90, 190, 240))
        c.polygon([(x - 16 * s, y - 20 * s), (x + 16 * s, y - 20 * s), (x, y)],
                  (180, 236, 255))
    for x, y in [(100, 80), (620, 90), (660, 200), (80, 180)]:
        _star(c, x, y, 18, 7, (255, 255, 240), points=4)
    return c


def showcase_room():
    """A tenant's living room, newly done up, as a showcase news shows one."""
    c = _Canvas()
    c.gradient((250, 232, 214), (236, 210, 190), 0, 290)
    for x in range(0, 720, 48):
        c.rect(x, 0, 24, 290, (246, 222, 204))
    c.gradient((196, 140, 100), (170, 116, 80), 290, 400)
    for x in range(0, 720, 90):
        c.rect(x, 290, 4, 110, (160, 106, 72))
    c.rect(70, 60, 170, 120, (120, 90, 70), radius=8)
    c.rect(82, 72, 146, 96, (150, 200, 230), radius=4)
    c.polygon([(82, 168), (140, 110), (190, 150), (228, 120), (228, 168)], (110, 170, 110))
    c.circle(200, 96, 14, (255, 230, 140))
    c.ellipse(360, 372, 230, 22, (150, 96, 64))
    c.rect(200, 210, 320, 110, (232, 110, 90), radius=30)
    c.rect(180, 230, 60, 110, (214, 92, 76), radius=26)
    c.rect(480, 230, 60, 110, (214, 92, 76), radius=26)
    c.rect(230, 190, 120, 70, (244, 140, 116), radius=24)
    c.rect(370, 190, 120, 70, (244, 140, 116), radius=24)
    c.rect(300, 214, 56, 46, (255, 220, 120), radius=14)
    c.rect(590, 100, 10, 230, (90, 80, 70))
    c.polygon([(555, 110), (635, 110), (615, 50), (575, 50)], (255, 214, 130))
    c.ellipse(595, 335, 40, 10, (90, 80, 70))
    c.rect(40, 270, 70, 70, (200, 120, 80), radius=10)
    for dx, dy, r in [(-20, -30, 30), (18, -40, 28), (0, -64, 26), (-30, -60, 20), (30, -70, 18)]:
        c.circle(75 + dx, 270 + dy, r, (96, 160, 90))
    return c


def community_day():
    """Neighbours in the park under bunting and balloons: a community event."""
    c = _Canvas()
    c.gradient((150, 210, 250), (210, 236, 252), 0, 260)
    c.ellipse(200, 300, 320, 90, (130, 196, 110))
    c.ellipse(560, 310, 300, 80, (110, 180, 96))
    c.gradient((120, 186, 100), (100, 160, 84), 300, 400)
    for i, x in enumerate(range(0, 740, 40)):
        sag = 40 + 24 * math.sin(x / 720 * math.pi)
        colors = [(232, 90, 80), (250, 200, 70), (90, 170, 230), (130, 200, 110)]
        c.polygon([(x, sag - 8), (x + 36, sag - 6), (x + 18, sag + 26)], colors[i % 4])
    for x, y, color in [(90, 120, (232, 90, 80)), (140, 90, (250, 200, 70)),
                        (620, 110, (90, 170, 230)), (660, 150, (200, 120, 220))]:
        c.rect(x - 1, y + 40, 2, 120, (250, 250, 250))
        c.ellipse(x, y, 28, 36, color)
        c.ellipse(x - 8, y - 12, 7, 10, (255, 255, 255))
    people = [(230, (240, 120, 90)), (320, (90, 140, 220)), (410, (250, 190, 70)),
              (500, (140, 110, 200))]
    for x, shirt in people:
        c.rect(x - 28, 250, 56, 90, shirt, radius=24)
        c.circle(x, 222, 26, (246, 210, 176))
        c.ellipse(x, 206, 26, 14, (90, 60, 40))
        c.rect(x - 24, 330, 18, 44, (70, 70, 100), radius=8)
        c.rect(x + 6, 330, 18, 44, (70, 70, 100), radius=8)
    return c


# Each news folder and the pictures its panel fetches; the tree-hole story has none. An event
# fetches 2.png, or 1.png on the taptap channel, and both are the same park here.
_PICTURES = {"1": (("1.png",), version_notes), "2": (("1.png",), coins_and_diamonds),
             "3": (("1.png",), showcase_room), "5": (("1.png", "2.png"), community_day)}


def build(out):
    for folder, (names, paint) in _PICTURES.items():
        picture = paint().png()
        for language in _LANGUAGES:
            for name in names:
                out.file(f"server/files/News/{folder}/{language}/{name}", picture)
