"""Shops and amenities. One description gives a venue's rows, templates and pictures."""

from venues import templates
from venues.model import Shop
from venues.pictures import Pictures
from venues.rows import Rows


def write(venue, out):
    Rows(venue, out).write()
    pictures = Pictures(venue, out)
    pictures.write_icons()
    (templates.write_shop if isinstance(venue, Shop) else templates.write_amenity)(venue, pictures, out)
    templates.write_staff(venue, out)
