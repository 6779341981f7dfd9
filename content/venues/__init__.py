"""Shops and amenities. One description gives a venue's rows, templates and pictures."""

from venues import templates
from venues.model import Shop
from venues.pictures import Pictures
from venues.rows import Rows


def write(venue, out):
    Rows(venue, out).write()
    pictures = Pictures(venue, out)
    pictures.write_icons()
    if isinstance(venue, Shop):
        templates.write_shop(venue, pictures, out)
    else:
        templates.write_amenity(venue, pictures, out)
    templates.write_staff(venue, out)
