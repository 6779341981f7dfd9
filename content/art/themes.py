"""The colour schemes of rooms. A theme dresses a room's shell and all of its furniture."""

from typing import NamedTuple


class Theme(NamedTuple):
    fabric: str
    accent: str
    wood: str
    wall: str
    floor: str
    wallpaper: str  # A key of rooms.WALLPAPERS.
    flooring: str  # A key of rooms.FLOORINGS.


THEMES = {
    "Mint": Theme("#6CC7AE", "#FFD966", "#D2A373", "#DDF1D8", "#EFD5AA", "stripes", "planks"),
    "Rose": Theme("#F597AC", "#FFE3A1", "#DDB083", "#FFE2E0", "#F3DDBD", "hearts", "parquet"),
    "Sky": Theme("#6DB1E6", "#FFB45E", "#CFA172", "#D8EBFA", "#EDD6B0", "clouds", "planks"),
    "Honey": Theme("#F6B04E", "#7CC5A4", "#C08F60", "#FFF0C4", "#E9C799", "dots", "parquet"),
    "Lilac": Theme("#B198E0", "#FFC2D1", "#D9B48E", "#EBE2F8", "#F1E4D2", "stars", "checks"),
    "Forest": Theme("#7FB46A", "#F2A65A", "#B4835A", "#EEF0CF", "#DEBD8E", "leaves", "planks"),
    "Coral": Theme("#F28470", "#6FCBD0", "#D7A878", "#FFE8D2", "#F5E6CB", "diamonds", "tiles"),
    "Navy": Theme("#6384C4", "#F6CB5C", "#B88A63", "#DCE4F0", "#E2C49C", "panels", "parquet"),
    "Loft": Theme("#8493A8", "#F2895E", "#BC8B5E", "#F0BFA2", "#E0D9CE", "bricks", "tiles"),
    "Tea": Theme("#D9715F", "#9CC487", "#A9764F", "#F9EDD3", "#E3DBA6", "panels", "mats"),
    "Lagoon": Theme("#56BCD0", "#FF9E8A", "#E0BC8E", "#D5F3F0", "#F6EBD3", "waves", "checks"),
    "Berry": Theme("#D9769F", "#A9D8EE", "#BE9070", "#F8E1EC", "#EBCFAE", "stripes", "planks"),
    # The city centre's: darker walls, and colours that glow at night.
    "Neon": Theme("#E0569B", "#4FE3F0", "#6E6A8E", "#3E3D6B", "#8C88B0", "stars", "tiles"),
    "Midnight": Theme("#4B5FA8", "#F4C653", "#8A7A6E", "#2F3360", "#A49A8C", "panels", "parquet"),
    "Chrome": Theme("#5FB8C2", "#FF8A5B", "#A3ABB8", "#CDD5DF", "#B8BEC8", "stripes", "checks"),
    "Jazz": Theme("#A8485E", "#F4C653", "#7A5240", "#5A3440", "#C09873", "panels", "planks"),
    "Arcade": Theme("#8A63E0", "#B8F05A", "#6B6E86", "#3B3463", "#9A96B4", "diamonds", "checks"),
    "Skyline": Theme("#58667E", "#F7A04B", "#9E8672", "#E6DCCD", "#C9B9A3", "bricks", "tiles"),
    # The bay's: sun-bleached wood, sea blues and sunset corals.
    "Seashell": Theme("#F2A38C", "#5FC4C9", "#D9B98E", "#FFF1E3", "#EAD6B5", "waves", "planks"),
    "Driftwood": Theme("#8FB8B0", "#F2B84B", "#B89470", "#EEE6D6", "#D6BF9A", "panels", "planks"),
    "Harbour": Theme("#3F7FB0", "#F26D5B", "#C9A57A", "#E3EEF5", "#E6D2AE", "stripes", "planks"),
    "Sunset": Theme("#F28A5B", "#7A6CC8", "#D4A473", "#FFE3CC", "#EFD3AE", "dots", "parquet"),
    "Lighthouse": Theme("#D9534F", "#2F6E8F", "#CFB08A", "#F7F4EE", "#E4D9C4", "stripes", "checks"),
    "Coconut": Theme("#7BB662", "#F5C04E", "#A87C55", "#F3EFD9", "#E3C79B", "leaves", "mats"),
    # The valley's: warm timber and wool against the snow outside.
    "Chalet": Theme("#C0533F", "#F2C14E", "#9C6B45", "#F6EAD8", "#C99A6B", "panels", "planks"),
    "Pinewood": Theme("#3F7D5C", "#E8B04A", "#B98A5A", "#EEF2E6", "#D7B48A", "leaves", "planks"),
    "Fireside": Theme("#B5533C", "#FFD48A", "#7A4E33", "#F3DCC4", "#B88560", "bricks", "parquet"),
    "Aurora": Theme("#5B7FC7", "#7FE0C2", "#A68A6E", "#E4EAF6", "#D2C2AE", "stars", "planks"),
    "Snowdrift": Theme("#7FA8C9", "#E86A5A", "#C8A782", "#F4F8FC", "#E2D6C4", "dots", "checks"),
    "Alpine": Theme("#8A5A3C", "#D9534F", "#A9784E", "#FBF1E2", "#CFA77C", "diamonds", "mats"),
}

# For rooms that nobody lives in: one that is still to be fitted out, and the two supply rooms.
BARE = Theme("#C9C0B0", "#C9C0B0", "#CDBB9F", "#E4DDD0", "#DAD3C5", "bricks", "tiles")
WATER_ROOM = Theme("#62AEE8", "#FFFFFF", "#A9BCCB", "#D9EEF6", "#D5DEE3", "waves", "tiles")
ELECTRIC_ROOM = Theme("#F6C04E", "#646B7A", "#B9B4A8", "#F7EED2", "#DCD8CE", "bricks", "checks")
