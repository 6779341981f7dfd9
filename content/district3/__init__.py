"""Sunset Bay, the third district: canals, boardwalks and the beach, and tenants who bring their
cats and dogs along.

Its rooms, levels, missions and venues are written here as data (`homes.rows.write`,
`prosperity.write`, `missions.write`, `venues.write`); the district's scene joins them to the
tables, since a district with rooms must also list its zones' slots and amenities, and those come
with the scene.
"""
