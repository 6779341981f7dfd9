"""What every district is built from: its site plan's parts (plan.py), the pieces of its scene
(scene.py) and its prosperity levels (prosperity.py). A district's own folder, such as district1/,
says where things stand and what they cost; docs/district.md tells how to start another.
"""
