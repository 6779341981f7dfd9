"""Holds docs/features.md to the tree, since a stale list is a false one: every row names where the
feature is played, and each journey, file, test and benchmark it names exists, a test in the file
named before it."""

import re
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
PAGE = ROOT / "docs/features.md"

HEADER = "| feature | where it is played |"
TEST_DEFINITION = re.compile(r"^\s*(?:TEST|TEST_F|TEST_P|TYPED_TEST)\(\s*(\w+)\s*,\s*(\w+)\s*\)",
                             re.M)
BENCHMARK_DEFINITION = re.compile(r"^\s*BENCHMARK\(\s*(\w+)\s*\)", re.M)
TEST_NAME = re.compile(r"^\w+\.\w+$")
BENCHMARK_NAME = re.compile(r"^[A-Z]\w+$")


def rows(text):
    """The rows of every table headed as the page's are: (line number, feature, where)."""
    in_table = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip() == HEADER:
            in_table = True
            continue
        if not line.startswith("|"):
            in_table = False
            continue
        if not in_table or set(line) <= set("|- "):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        yield number, cells[0], cells[-1] if len(cells) > 1 else ""


def benchmarks(root):
    names = set()
    for source in (root / "bench").rglob("*.cpp"):
        names.update(BENCHMARK_DEFINITION.findall(source.read_text(errors="replace")))
    return names


def problems(text, root=ROOT):
    """What the page names that the tree lacks, one line each."""
    found = []
    tests_in = {}
    known_benchmarks = None
    for number, feature, where in rows(text):
        references = re.findall(r"`([^`]+)`", where)
        if not references:
            found.append(f"line {number}: '{feature}' names nowhere that it is played")
        file = None
        for reference in references:
            if "/" in reference:
                if not (root / reference).exists():
                    found.append(f"line {number}: {reference} does not exist")
                file = reference
            elif TEST_NAME.match(reference):
                if file is None or not file.endswith(".cpp"):
                    found.append(f"line {number}: the test {reference} follows no test file")
                    continue
                if file not in tests_in:
                    path = root / file
                    source = path.read_text(errors="replace") if path.exists() else ""
                    tests_in[file] = {f"{a}.{b}" for a, b in TEST_DEFINITION.findall(source)}
                if reference not in tests_in[file]:
                    found.append(f"line {number}: {file} has no test {reference}")
            elif BENCHMARK_NAME.match(reference):
                if known_benchmarks is None:
                    known_benchmarks = benchmarks(root)
                if reference not in known_benchmarks:
                    found.append(f"line {number}: there is no benchmark {reference}")
            else:
                found.append(f"line {number}: `{reference}` is no journey, file, test or benchmark")
    return found


class FeaturesPageTest(unittest.TestCase):
    def test_every_reference_of_the_page_exists(self):
        text = PAGE.read_text()
        self.assertGreater(sum(1 for _ in rows(text)), 100, "the page's tables were not found")
        self.assertEqual(problems(text), [])

    def test_a_stale_row_is_named(self):
        page = "\n".join([
            HEADER,
            "|---|---|",
            "| rent | `tests/journeys/rooms/recruit.play` |",
            "| gone | `tests/journeys/rooms/no_such.play` |",
            "| moved | `tests/rooms/rooms_test.cpp` `RoomsTest.NoSuchTest` |",
            "| bare | `RoomsTest.BuildingGoesOnWhileTheGameIsClosed` |",
            "| slow | `NoSuchBenchmark` |",
            "| said | nowhere |",
        ])
        self.assertEqual(problems(page), [
            "line 4: tests/journeys/rooms/no_such.play does not exist",
            "line 5: tests/rooms/rooms_test.cpp has no test RoomsTest.NoSuchTest",
            "line 6: the test RoomsTest.BuildingGoesOnWhileTheGameIsClosed follows no test file",
            "line 7: there is no benchmark NoSuchBenchmark",
            "line 8: 'said' names nowhere that it is played",
        ])


if __name__ == "__main__":
    unittest.main()
