"""One run of the compiler: copy, run the units, link the tables, write."""

import hashlib
import sys
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

from compiler import jobs
from compiler.cache import Cache
from compiler.errors import ContentError, shown
from compiler.imports import Imports
from compiler.sources import TOOLS

# Source folders that are copied as they stand, and where they go.
_COPIED = {"templates": "", "server": "server/"}


@dataclass
class _Job:
    name: str
    inputs: set
    action: Callable
    salt: str = ""  # Whatever else, besides the input files, decides the result.


class _Run:
    def __init__(self, sources, state, verbose):
        self.sources = sources
        self.state = state
        self.verbose = verbose
        self.imports = Imports(sources, state.scans)
        self.cache = Cache()
        self.owners = {}  # The source of every output.
        self.fresh = {}  # The bytes of the outputs that may have changed.
        self.records = {}  # For each job: its key, the names of its files, its rows and texts.

    def copy_files(self):
        for folder, prefix in _COPIED.items():
            for path in self.sources.below(self.sources.root, folder):
                if path.endswith(".py"):
                    continue
                name = prefix + self.sources.name_of(path).removeprefix(folder + "/")
                self._claim(name, shown(path))
                self.fresh[name] = Path(path).read_bytes()

    def run_units(self):
        self._run([_Job(shown(path), self.imports.closure([path]),
                        partial(jobs.run_unit, self.sources, path))
                   for path in self.sources.below(self.sources.root) if self.imports.is_unit(path)])

    def link_tables(self):
        records = [self.records[name] for name in sorted(self.records)]
        rows = [entry for record in records for entry in record["rows"]]
        texts = [entry for record in records for entry in record["texts"]]
        by_hand = [path for folder in ("schemas", "tables", "texts")
                   for path in self.sources.below(self.sources.root, folder)]
        linker = self.sources.below(TOOLS, "tables")
        if linker and (rows or texts or by_hand):
            self._run([_Job("the tables", self.imports.closure(linker + by_hand),
                            partial(jobs.run_link, self.sources, rows, texts),
                            repr((rows, texts)))])

    def write(self):
        for name, data in self.fresh.items():
            self.state.write(name, data)
        self.state.jobs = self.records
        self.state.finish(self.sources, self.owners.keys())
        self.cache.trim()

    def _run(self, batch):
        driver = self.imports.digest(self.sources.below(TOOLS, "compiler"))
        due = {}
        for job in batch:
            identity = (sys.version, driver, job.name, self.imports.digest(job.inputs), job.salt)
            key = hashlib.sha256(repr(identity).encode()).hexdigest()
            record = self.state.jobs.get(job.name)
            if record and record["key"] == key and self.state.intact(record["files"]):
                self.records[job.name] = record
            elif result := self.cache.load(key):
                self._accept(job, key, result)
            else:
                due[job.name] = job, key

        errors = set()
        actions = {name: job.action for name, (job, _) in due.items()}
        for name, result in jobs.run_all(self.sources, actions):
            job, key = due[name]
            if self.verbose:
                print(f"ran {name}", flush=True)
            if isinstance(result, str):
                errors.add(result)
            elif self.sources.untouched(job.inputs):
                self.cache.store(key, result)
                self._accept(job, key, result)
            else:
                self._accept(job, None, result)  # Edited meanwhile: the key no longer describes it.
        if errors:
            raise ContentError("\n".join(sorted(errors)))

        for job in batch:
            for name in self.records[job.name]["files"]:
                self._claim(name, job.name)

    def _accept(self, job, key, result):
        self.fresh.update(result["files"])
        self.records[job.name] = {**result, "key": key, "files": list(result["files"])}

    def _claim(self, name, owner):
        if name in self.owners:
            raise ContentError(f"{owner}: error: '{name}' is also written by {self.owners[name]}")
        self.owners[name] = owner


def compile_content(sources, state, verbose=False):
    """Brings the output folder up to date, or raises ContentError and leaves it as it was."""
    run = _Run(sources, state, verbose)
    run.copy_files()
    run.run_units()
    run.link_tables()
    run.write()
