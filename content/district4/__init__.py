"""Winter Valley, the fourth district: timber chalets under deep snow, pines, a frozen lake and a
post bus that brings the tenants up the valley road.

Its rooms, levels, missions and venues are written here as data (`homes.rows.write`,
`prosperity.write`, `missions.write`, `venues.write`); the district's scene joins them to the
tables, since a district with rooms must also list its zones' slots and amenities, and those come
with the scene.
"""
