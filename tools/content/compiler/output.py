"""The `out` that a unit's build() is given."""

import hashlib
import json
import sys

from compiler.cache import Cache
from compiler.errors import ContentError, shown


def _caller():
    frame = sys._getframe(2)
    return f"{shown(frame.f_code.co_filename)}:{frame.f_lineno}"


class Output:
    """Collects what one unit makes. Nothing is written until every unit has succeeded."""

    def __init__(self):
        self.files = {}
        self.table_rows = []
        self.texts = []
        self._cache = None

    def file(self, path, data):
        """Adds a file of bytes or text, at a path below the output folder."""
        path = str(path)
        if any(step in ("", ".", "..") for step in path.split("/")):
            raise ContentError(f"'{path}' is not a path inside the output folder")
        if path in self.files:
            raise ContentError(f"'{path}' is written twice")
        self.files[path] = data.encode() if isinstance(data, str) else bytes(memoryview(data))

    def picture(self, path, drawing):
        """Adds a picture, from a drawing or from SVG text. The path has no extension."""
        self.file(f"{path}.svg", drawing if isinstance(drawing, str) else drawing.svg())

    def template(self, path, xml):
        """Adds a template, from a markup element or from XML text. The path has no extension."""
        self.file(f"{path}.xml", str(xml))

    def remembered(self, parts, make):
        """What make() gives, kept by `parts`, whose repr names everything that decides it: a unit
        that runs again makes only what changed. The result is data (text, bytes, numbers, lists,
        tuples, dictionaries), never None."""
        self._cache = self._cache or Cache()
        key = hashlib.sha256(repr(("remembered", sys.version, parts)).encode()).hexdigest()
        result = self._cache.load(key)
        if result is None:
            result = make()
            self._cache.store(key, result)
        return result

    def rows(self, table, rows):
        """Adds rows to a table: dictionaries of numbers, strings and lists."""
        self.table_rows.append((_caller(), table, json.loads(json.dumps(list(rows)))))

    def text(self, key, chinese, english):
        self.texts.append((_caller(), str(key), str(chinese), str(english)))
