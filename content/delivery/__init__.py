"""The delivery centres of Winter Valley: their goods, buildings, couriers and flags."""
