"""Puts the parts of an isometric scene in painting order."""

from typing import NamedTuple

_TOUCH = 0.011  # Parts that overlap by less than this are only touching.


class Part(NamedTuple):
    low: tuple  # The corners of the box around it.
    high: tuple
    drawing: object


def _spans(part):
    """The part's outline on the screen, as a range across each of the three axes."""
    (x0, y0, z0), (x1, y1, z1) = part.low, part.high
    return x0 - y1, x1 - y0, x0 - 2 * z1, x1 - 2 * z0, y0 - 2 * z1, y1 - 2 * z0


def _is_behind(a, b):
    return any(high <= low + _TOUCH for high, low in zip(a.high, b.low))


def back_to_front(parts):
    """Parts that run into one another keep the order in which they were added."""
    spans = [_spans(part) for part in parts]
    behind = [[] for _ in parts]
    for i, a in enumerate(spans):
        for j in range(i):
            b = spans[j]
            if (a[0] < b[1] and b[0] < a[1] and a[2] < b[3] and b[2] < a[3] and a[4] < b[5]
                    and b[4] < a[5]):
                if _is_behind(parts[i], parts[j]) and not _is_behind(parts[j], parts[i]):
                    behind[j].append(i)
                else:
                    behind[i].append(j)

    ordered, seen = [], set()
    stack = [(None, iter(range(len(parts))))]
    while stack:
        index, remaining = stack[-1]
        following = next((i for i in remaining if i not in seen), None)
        if following is not None:
            seen.add(following)
            stack.append((following, iter(behind[following])))
        elif stack.pop() and index is not None:
            ordered.append(parts[index])
    return ordered
