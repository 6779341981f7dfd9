"""The work that scripts do. Each job has a process to itself, so none can colour another."""

import contextlib
import importlib
import importlib.util
import io
import multiprocessing
import multiprocessing.connection
import os
import random
import sys
from pathlib import Path

from compiler.errors import describe
from compiler.output import Output


def run_unit(sources, path, out):
    name = sources.name_of(path).removesuffix(".py").replace(os.sep, ".")
    random.seed(name)
    loader = importlib.util.spec_from_file_location(name, path)
    module = sys.modules[name] = importlib.util.module_from_spec(loader)
    loader.loader.exec_module(module)
    module.build(out)


def run_link(sources, rows, texts, out):
    importlib.import_module("tables").link(Path(sources.root), rows, texts, out)


def _work(sources, action, pipe):
    """Sends what the script printed with its result, so that the lines of scripts running side by
    side never mix."""
    sys.path[:0] = sources.import_path
    out = Output()
    printed = io.StringIO()
    try:
        with contextlib.redirect_stdout(printed):
            action(out)
    except Exception as error:
        pipe.send((printed.getvalue(), describe(error, sources.content_roots)))
    else:
        pipe.send((printed.getvalue(), {"files": out.files, "rows": out.table_rows,
                                        "texts": out.texts}))


def run_all(sources, actions):
    """Runs named actions side by side. Yields each name with its result, or an error's text."""
    context = multiprocessing.get_context("fork")
    waiting = list(actions.items())
    running = {}
    while waiting or running:
        while waiting and len(running) < len(os.sched_getaffinity(0)):
            name, action = waiting.pop()
            receiver, sender = context.Pipe(duplex=False)
            process = context.Process(target=_work, args=(sources, action, sender))
            process.start()
            sender.close()
            running[receiver] = name, process
        for receiver in multiprocessing.connection.wait(list(running)):
            name, process = running.pop(receiver)
            try:
                printed, result = receiver.recv()
                sys.stdout.write(printed)
                sys.stdout.flush()
            except EOFError:
                result = f"{name}: error: the script ended without a result"
            process.join()
            yield name, result
