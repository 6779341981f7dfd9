"""What Neon Heights' careers are measured by: the figures of its rooms.

The rent caps and unlock levels of its careers follow from these, which are those of the
district's homes; once its rooms join the tables, the careers read the homes' own economy and
furniture instead.
"""

DISTRICT = 2  # Its BigScene row.
# Coins an hour of a zone's first room and of its last, fully furnished.
FULL_RENT = {4: (300, 800), 5: (1500, 3000), 6: (4500, 8000)}
ZONE_PROSPERITY = {4: 21, 5: 28, 6: 34}  # The level at which each zone opens,
PROSPERITY = {4: (22, 27), 5: (29, 33), 6: (35, 39)}  # and those of its first and last rooms.


def rounded(value):
    """To two figures, as prices are written."""
    return max(1, round(float(f"{value:.2g}")))


def furniture_types(zone):
    """For each room of a zone, the set of its furniture types: none are written yet."""
    return []
