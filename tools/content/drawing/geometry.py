"""Plane geometry. A contour is (segments, closed): its first segment is a lone point, and each
later one is an end point, or two control points and an end point."""

import math
import re

_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2}


def lerp(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def polar(x, y, radius, degrees):
    """Angles run clockwise from three o'clock, since y points down."""
    angle = math.radians(degrees)
    return x + radius * math.cos(angle), y + radius * math.sin(angle)


def polyline(points, closed):
    return tuple((tuple(point), ) for point in points), closed


def rounded(points, radius, closed=True):
    """A contour through the points whose corners are rounded: one radius, or one for each."""
    radii = radius if isinstance(radius, (tuple, list)) else [radius] * len(points)
    segments = []
    for i, (corner, reach) in enumerate(zip(points, radii)):
        if not reach or (not closed and i in (0, len(points) - 1)):
            segments.append((tuple(corner), ))
            continue
        ends = []
        for j in (i - 1, (i + 1) % len(points)):
            share = reach / (reach + radii[j])
            length = math.dist(corner, points[j]) or 1
            ends.append(lerp(corner, points[j], min(reach / length, share)))
        controls = [lerp(end, corner, 0.5523) for end in ends]
        segments += [(ends[0], ), (*controls, ends[1])]
    return tuple(segments), closed


def arc_segments(x, y, radius, start, end):
    count = max(1, math.ceil(abs(end - start) / 90))
    step = (end - start) / count
    handle = radius * 4 / 3 * math.tan(math.radians(step) / 4)
    segments = [(polar(x, y, radius, start), )]
    for i in range(count):
        a, b = start + i * step, start + (i + 1) * step
        target = polar(x, y, radius, b)
        segments.append((polar(*segments[-1][-1], handle, a + 90), polar(*target, handle,
                                                                         b - 90), target))
    return tuple(segments)


def parse_path(text):
    """The contours of SVG path data. Every command but the arc is understood."""
    contours = []
    here = mirrored = (0, 0)
    for letter, body in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", text):
        command = letter.upper()
        if command == "Z":
            contours[-1][1] = True
            here = mirrored = contours[-1][0][0][0]
            continue
        numbers = [float(n) for n in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", body)]
        count = _ARGUMENTS.get(command)
        if not count or len(numbers) % count:
            raise ValueError(f"cannot read '{letter}{body}' in a path")
        for i in range(0, len(numbers), count):
            dx, dy = here if letter.islower() else (0, 0)
            points = [(numbers[j] + dx, numbers[j + 1] + dy) for j in range(i, i + count - 1, 2)]
            if command in "HV":
                points = [(numbers[i] + dx, here[1]) if command == "H" else
                          (here[0], numbers[i] + dy)]
            if command in "ST":
                points.insert(0, mirrored)
            mirrored = lerp(points[-2], points[-1], 2) if len(points) > 1 else points[-1]
            if len(points) == 2:
                points = [
                    lerp(here, points[0], 2 / 3),
                    lerp(points[1], points[0], 2 / 3), points[1]]
            if command == "M" and i == 0:
                contours.append([[], False])
            contours[-1][0].append(tuple(points))
            here = points[-1]
    return tuple((tuple(segments), closed) for segments, closed in contours)


def flatten(segments, steps=8):
    points = []
    for segment in segments:
        if len(segment) == 3:
            (x0, y0), ((x1, y1), (x2, y2), (x3, y3)) = points[-1], segment
            for i in range(1, steps):
                t = i / steps
                a, b, c, d = (1 - t)**3, 3 * t * (1 - t)**2, 3 * t * t * (1 - t), t**3
                points.append(
                    (a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3))
        points.append(segment[-1])
    return points


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def hull(points):
    """The convex hull, wound so that its inside is on the positive side of every edge."""
    ordered = sorted({(round(x, 5), round(y, 5)) for x, y in points})
    ring = []
    for sweep in (ordered, ordered[::-1]):
        half = []
        for point in sweep:
            while len(half) > 1 and _turn(half[-2], half[-1], point) <= 1e-7:
                half.pop()
            half.append(point)
        ring += half[:-1]
    return ring


def cut(points, window, closed):
    """The part of a polygon, or of a line that enters once, inside a hull."""
    for a, b in zip(window, window[1:] + window[:1]):
        sides = [_turn(a, b, point) for point in points]
        kept = []
        for i, point in enumerate(points):
            if (closed or i) and (sides[i - 1] < 0) != (sides[i] < 0):
                kept.append(lerp(points[i - 1], point, sides[i - 1] / (sides[i - 1] - sides[i])))
            if sides[i] >= 0:
                kept.append(point)
        points = kept
    return points
