"""What Neon Heights' careers are measured by, until its rooms say so themselves.

The rent caps and unlock levels of its careers follow from these; once the district's homes are
written, their economy takes over these figures.
"""

DISTRICT = 2  # Its BigScene row.
# Coins an hour of a zone's first room and of its last, fully furnished.
FULL_RENT = {4: (2400, 4000), 5: (5000, 8000), 6: (10000, 16000)}
ZONE_PROSPERITY = {4: 21, 5: 28, 6: 34}  # The level at which each zone opens,
PROSPERITY = {4: (21, 26), 5: (29, 33), 6: (35, 40)}  # and those of its first and last rooms.


def rounded(value):
    """To two figures, as prices are written."""
    return max(1, round(float(f"{value:.2g}")))


def furniture_types(zone):
    """For each room of a zone, the set of its furniture types: none are written yet."""
    return []
