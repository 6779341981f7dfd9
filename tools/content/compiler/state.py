"""The output folder, and what the last run remembered about it."""

import marshal
import os

from compiler.sources import stamp


def write_atomically(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = os.path.join(os.path.dirname(path), f".{os.getpid()}.tmp")
    with open(temporary, "wb") as file:
        file.write(data)
    os.replace(temporary, path)


class State:
    """Remembers the stamps of sources and outputs, so that a run with nothing to do is instant."""

    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self._path = os.path.join(self.folder, ".state")
        try:
            with open(self._path, "rb") as file:
                self._sources, self._outputs, self.scans, self.jobs = marshal.loads(file.read())
        except (OSError, EOFError, ValueError, TypeError):
            self._sources, self._outputs, self.scans, self.jobs = None, {}, {}, {}

    def is_current(self, sources):
        return self._sources == sources.stamps and self.intact(self._outputs)

    def intact(self, outputs):
        """Whether these outputs are still as they were written."""
        return all(stamp(f"{self.folder}/{name}") == self._outputs.get(name, 0) for name in outputs)

    def write(self, name, data):
        """Writes an output, unless it already holds these bytes."""
        path = os.path.join(self.folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as file:
                if file.read() == data:
                    return
        write_atomically(path, data)

    def finish(self, sources, outputs):
        """Removes what earlier runs wrote and this one did not, and remembers the rest."""
        for name in self._outputs.keys() - outputs:
            path = os.path.join(self.folder, name)
            try:
                os.remove(path)
                os.removedirs(os.path.dirname(path))
            except OSError:
                pass  # Already gone, or its folder holds other files.
        stamps = {name: stamp(os.path.join(self.folder, name)) for name in outputs}
        write_atomically(self._path, marshal.dumps((sources.stamps, stamps, self.scans, self.jobs)))
