"""Works out, without running anything, which files a script depends on."""

import ast
import hashlib
import os

from compiler.errors import ContentError, shown


def _scan_script(path, text, package):
    """The modules that a script may import, and whether it defines build()."""
    try:
        tree = ast.parse(text, path)
    except SyntaxError as error:
        raise ContentError(f"{shown(path)}:{error.lineno}: error: {error.msg}") from None
    modules = []
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            modules += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = package[:len(package) + 1 - node.level] if node.level else []
            base = base + ([node.module] if node.module else [])
            modules += [".".join([*base, alias.name]) for alias in node.names]
    is_unit = any(isinstance(node, ast.FunctionDef) and node.name == "build" for node in tree.body)
    return modules, is_unit


class Imports:
    """The import graph of the sources. A file is read again only when its stamp has changed."""

    def __init__(self, sources, scans):
        self._sources = sources
        self._scans = scans
        for path in scans.keys() - sources.stamps.keys():
            del scans[path]

    def is_unit(self, path):
        return path.endswith(".py") and self._scan(path)["is_unit"]

    def closure(self, paths):
        """These files and everything that they import, however indirectly."""
        found = set()
        pending = list(paths)
        while pending:
            path = pending.pop()
            if path not in found:
                found.add(path)
                for module in self._scan(path)["modules"]:
                    pending += self._files_of(module)
        return found

    def digest(self, paths):
        """Names the contents of these files, wherever the project is checked out."""
        parts = sorted((self._sources.name_of(path), self._scan(path)["hash"]) for path in paths)
        return hashlib.sha256(repr(parts).encode()).hexdigest()

    def _files_of(self, module):
        steps = module.split(".")
        for root in self._sources.import_path:
            for depth in range(1, len(steps) + 1):
                stem = os.path.join(root, *steps[:depth])
                for path in (stem + ".py", os.path.join(stem, "__init__.py")):
                    if path in self._sources.stamps:
                        yield path

    def _scan(self, path):
        stamp = self._sources.stamps[path]
        if self._scans.get(path, {}).get("stamp") != stamp:
            with open(path, "rb") as file:
                data = file.read()
            modules, is_unit = [], False
            if path.endswith(".py"):
                package = self._sources.name_of(path).split(os.sep)[:-1]
                modules, is_unit = _scan_script(path, data, package)
            self._scans[path] = {"stamp": stamp, "hash": hashlib.sha256(data).hexdigest(),
                                 "modules": modules, "is_unit": is_unit}
        return self._scans[path]
