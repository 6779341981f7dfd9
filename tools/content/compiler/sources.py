"""The files that a run of the compiler can read."""

import os

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(os.path.dirname(os.path.dirname(TOOLS)), "content")


def stamp(path):
    """Something that changes when the file does; None for a missing file."""
    try:
        status = os.stat(path)
    except (FileNotFoundError, NotADirectoryError):
        return None
    return status.st_mtime_ns, status.st_size


def walk(folder):
    """Every file below a folder, in a fixed order, without hidden files and editors' copies."""
    for parent, folders, names in os.walk(folder):
        folders[:] = sorted(name for name in folders if name[0] != "." and name != "__pycache__")
        for name in sorted(names):
            if name[0] not in ".#" and not name.endswith("~"):
                yield os.path.join(parent, name)


class Sources:
    """The source folder, the kits, and the game's content, from which an overlay may import."""

    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.import_path = list(dict.fromkeys([self.root, TOOLS, CONTENT]))
        self.content_roots = [folder for folder in self.import_path if folder != TOOLS]
        self.stamps = {path: stamp(path) for folder in self.import_path for path in walk(folder)}

    def below(self, *folder):
        prefix = os.path.join(*folder, "")
        return [path for path in self.stamps if path.startswith(prefix)]

    def name_of(self, path):
        """A file's path below its root, which is the same in every checkout."""
        root = next(root for root in self.import_path if path.startswith(root + os.sep))
        return path[len(root) + 1:]

    def untouched(self, paths):
        return all(stamp(path) == self.stamps[path] for path in paths)
