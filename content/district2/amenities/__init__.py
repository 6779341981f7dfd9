"""The amenities of Neon Heights, one to a zone, one to a file (docs/shops.md)."""

from districts.plan import Plot

PLOTS = {
    "Cinema": Plot(1, 4, (-36, -35), 16),
    "OutdoorConcert": Plot(2, 5, (-22, 58), 16),
    "SecretBase": Plot(3, 6, (3, 102), 20),
}
