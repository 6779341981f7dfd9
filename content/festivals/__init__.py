"""The Spring Festival: its row for each year, the gift the landlord hands out, and the district's
festive dress."""
