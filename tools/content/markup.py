"""Builds the XML of generated templates.

    room = Element("Object", name="Room", position=(1.5, -2))
    room.add("Sprite", picture="Rooms/Shell", flip_x=True)
    out.template("Prefabs/Room", room)

An underscore in a keyword becomes a hyphen, and a trailing one is dropped (`class_`). Tuples are
joined with spaces, booleans are `true` and `false`, and an attribute of None is left out.
"""

from html import escape


def format_value(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return f"{round(value, 5) + 0.0:.5f}".rstrip("0").rstrip(".")
    if isinstance(value, (tuple, list)):
        return " ".join(map(format_value, value))
    return str(value)


class Element:
    """An XML element. Its children are elements, texts, lists of them, or None for nothing."""

    def __init__(self, tag, /, *children, **attributes):
        self.tag = tag
        self.attributes = {}
        self.children = []
        self.set(**attributes).append(*children)

    def set(self, /, **attributes):
        for name, value in attributes.items():
            self.attributes[name.rstrip("_").replace("_", "-")] = value
        return self

    def append(self, *children):
        """Adds children and returns this element."""
        for child in children:
            if isinstance(child, (Element, str)):
                self.children.append(child)
            elif child is not None:
                self.append(*child)
        return self

    def add(self, tag, /, *children, **attributes):
        """Makes a child and returns it."""
        child = Element(tag, *children, **attributes)
        self.children.append(child)
        return child

    def __str__(self):
        return self._text("")

    def _text(self, indent):
        head = self.tag
        for name, value in self.attributes.items():
            if value is not None:
                head += f' {name}="{escape(format_value(value))}"'.replace("\n", "&#10;")
        if not self.children:
            return f"{indent}<{head}/>\n"
        if any(isinstance(child, str) for child in self.children):
            body = "".join(escape(child, quote=False) if isinstance(child, str)
                           else str(child).strip() for child in self.children)
            return f"{indent}<{head}>{body}</{self.tag}>\n"
        body = "".join(child._text(indent + "  ") for child in self.children)
        return f"{indent}<{head}>\n{body}{indent}</{self.tag}>\n"
