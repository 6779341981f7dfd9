"""The grades that Winter Valley gives every piece of its rooms."""

# What goes before a piece's name at each level, in the valley's words.
GRADES = (("旧木的", "Old Timber"), ("朴素的", "Plain"), ("暖和的", "Cosy"),
          ("松香的", "Pine-Scented"), ("雪光的", "Snowlit"), ("山谷臻选", "Valley's Finest"))
