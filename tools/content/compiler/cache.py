"""Results of units, kept by the digest of their sources and shared by every build folder."""

import marshal
import os
import zlib
from pathlib import Path

from compiler.state import write_atomically

_LIMIT_BYTES = 512 << 20


class Cache:
    """The cache only ever saves time: an entry that cannot be read or written is a miss."""

    def __init__(self):
        home = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
        self._folder = Path(home, "doorstep", "content")

    def load(self, key):
        try:
            result = marshal.loads(zlib.decompress((self._folder / key).read_bytes()))
            os.utime(self._folder / key)
            return result
        except (OSError, EOFError, ValueError, zlib.error):
            return None

    def store(self, key, result):
        try:
            write_atomically(self._folder / key, zlib.compress(marshal.dumps(result), 1))
        except OSError:
            pass

    def trim(self):
        """Drops the entries that have gone unused for longest, down to the limit."""
        try:
            entries = [(path.stat(), path) for path in self._folder.glob("[!.]*")]
            total = 0
            for status, path in sorted(entries, key=lambda entry: -entry[0].st_mtime):
                total += status.st_size
                if total > _LIMIT_BYTES:
                    path.unlink()
        except OSError:
            pass
