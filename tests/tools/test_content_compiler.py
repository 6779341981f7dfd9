"""Runs the content compiler on small source folders."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/content/build.py"


class ContentCompilerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = self.folder / "source", self.folder / "out"
        self.write({
            "shared/colors.py": "RED = 'red'",
            "shared/paints.py": "from .colors import RED",
            "door.py": "from shared import paints\ndef build(out): out.file('a/door', paints.RED)",
            "wall.py": "def build(out): out.file('b/wall', str({'x', 'y', 'z', 'u', 'v', 'w'}))",
            "templates/Prefabs/Box.xml": "<Box/>",
            "server/codes.json": "[]",
        })

    def write(self, files):
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text)

    def compile(self):
        return subprocess.run(
            [sys.executable, BUILD, "--source", self.source, "--out", self.out, "--verbose"],
            env={**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")},
            capture_output=True, text=True, timeout=60)

    def units_run(self):
        run = self.compile()
        self.assertEqual(run.returncode, 0, run.stderr)
        return {Path(line).stem for line in run.stdout.splitlines()}

    def outputs(self):
        return {str(path.relative_to(self.out)): path.read_text()
                for path in self.out.rglob("[!.]*") if path.is_file()}

    def test_runs_only_the_units_whose_imports_changed(self):
        self.assertEqual(self.units_run(), {"door", "wall"})
        self.assertEqual(self.units_run(), set())
        self.write({"shared/colors.py": "RED = 'tan'"})
        self.assertEqual(self.units_run(), {"door"})
        self.assertEqual(self.outputs()["a/door"], "tan")
        self.assertEqual(list(self.source.rglob("__pycache__")), [])

    def test_leaves_unchanged_outputs_alone_and_removes_stale_ones(self):
        self.units_run()
        written = (self.out / "a/door").stat().st_mtime_ns
        self.write({"shared/colors.py": "RED = 'red'  # The same."})
        (self.source / "wall.py").unlink()
        (self.source / "templates/Prefabs/Box.xml").unlink()
        self.assertEqual(self.units_run(), {"door"})
        self.assertEqual(self.outputs(), {"a/door": "red", "server/codes.json": "[]"})
        self.assertEqual((self.out / "a/door").stat().st_mtime_ns, written)

    def test_restores_lost_outputs_from_the_cache_or_makes_the_same_again(self):
        self.units_run()
        expected = self.outputs()
        (self.out / "a/door").unlink()
        (self.out / "b/wall").write_text("scribble")
        self.assertEqual(self.units_run(), set())
        self.assertEqual(self.outputs(), expected)

        shutil.rmtree(self.out)
        for entry in (self.folder / "cache/doorstep/content").iterdir():
            entry.write_bytes(b"damaged")
        self.assertEqual(self.units_run(), {"door", "wall"})
        self.assertEqual(self.outputs(), expected)

    def test_a_unit_that_runs_again_makes_only_what_changed(self):
        shelf = """def build(out):
    for name, wood in {"left": "%s", "right": "oak"}.items():
        out.file(name, out.remembered(("plank", wood), lambda: print("made", wood) or wood.upper()))
"""
        made = []
        for wood in ("pine", "ash", "pine"):
            self.write({"shelf.py": shelf % wood})
            run = self.compile()
            self.assertEqual(run.returncode, 0, run.stderr)
            made.append(sorted(line for line in run.stdout.splitlines() if line.startswith("made")))
            self.assertEqual(self.outputs()["left"], wood.upper())
        self.assertEqual(made, [["made oak", "made pine"], ["made ash"], []])

    def test_a_mistake_names_its_source_and_changes_nothing(self):
        self.units_run()
        expected = self.outputs()
        self.write({"shared/colors.py": "RED = 'tan'"})
        for script, message in (
            ("\ndef build(out)\n", r"bad\.py:2: error"),
            ("def build(out):\n\n  1 / 0", r"bad\.py:3: error: ZeroDivisionError"),
            ("from drawing import shade\ndef build(out): shade('red', 1)", r"bad\.py:2: error"),
            ("def build(out): out.file('../up', '')", r"bad\.py:1: error: '\.\./up'"),
            ("def build(out): out.file('a/door', '')", r"door\.py.*'a/door'.*bad\.py"),
            ("def build(out): out.template('Prefabs/Box', '')", r"bad\.py.*Prefabs/Box\.xml"),
            ("import os\ndef build(out): os._exit(0)", r"bad\.py: error"),
            ("from rigs import Rig\ndef build(out): Rig('R').bone('b', at=(4, -70))",
             r"bad\.py:2: error.*'b'.*world units"),
        ):
            with self.subTest(script):
                self.write({"bad.py": script})
                run = self.compile()
                self.assertEqual(run.returncode, 1)
                self.assertRegex(run.stderr, message)
                self.assertEqual(self.outputs(), expected)
        self.assertEqual(self.compile().returncode, 1, "a failure must not pass for up to date")


if __name__ == "__main__":
    unittest.main()
