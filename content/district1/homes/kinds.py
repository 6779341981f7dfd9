"""The furniture types, which every district shares: see districts/kinds.py."""

from districts.kinds import GRADES, KINDS, MACHINE_GRADES, Kind  # noqa: F401
