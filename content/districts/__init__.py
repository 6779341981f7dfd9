"""What every district is built from: its site plan's parts (plan.py), the pieces of its scene
(scene.py), its prosperity levels (prosperity.py), its rooms and furniture (homes.py, kinds.py,
pricing.py, room_rows.py, furniture.py) and its missions (missions.py). A district's own folder,
such as district1/, says where things stand and what they cost; docs/district.md tells how to start
another.
"""
