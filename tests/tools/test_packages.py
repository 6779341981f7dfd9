"""Checks that tools/packages.txt installs all that ./play and ./check use from outside the game.

Each command, pkg-config module, header, Python module, library opened by name and font that the
scripts, the build, the content compiler and the tests reach for is looked up on this machine, and
the Debian package that holds it must be one that the list installs, or that those pull in. What
./play needs must come from the part of the list above its [check] line.
"""

import ast
import json
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest
from functools import cache
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
LIST = ROOT / "tools/packages.txt"

# Only the installing itself needs these, and they cannot be installed by it.
INSTALLERS = {"sudo", "apt-get", "dpkg-query"}
SYSTEM_PATH = "/usr/sbin:/usr/bin:/sbin:/bin"
SHELL_WORDS = {"if", "then", "else", "fi", "for", "do", "done", "case", "esac", "while", "in",
               "exec", "source", "return", "local", "shift", "set", "cd", "echo", "exit", "true",
               "false", "[", "[[", "!", "{", "}", "export", "command", "wait", "trap"}


def listed(play_only):
    text = LIST.read_text()
    if play_only:
        text = text.split("\n[check]", 1)[0]
    return {line.strip() for line in text.splitlines()
            if line.strip() and not line.startswith(("#", "["))}


@cache
def installed():
    """Every installed package: whether it is always there, and what it depends on."""
    fields = ("${Package}\t${Status}\t${Essential}\t${Priority}\t${Provides}\t"
              "${Depends}, ${Pre-Depends}\n")
    packages, providers = {}, {}
    for line in subprocess.run(["dpkg-query", "-W", "-f", fields], capture_output=True,
                               text=True, check=True).stdout.splitlines():
        name, status, essential, priority, provides, depends = line.split("\t")
        if not status.endswith("installed") or "not-installed" in status:
            continue
        groups = [[re.split(r"[\s(:]", alternative.strip())[0] for alternative in group.split("|")]
                  for group in depends.split(",") if group.strip()]
        packages[name] = (essential == "yes" or priority == "required", groups)
        for provided in provides.split(","):
            if provided.strip():
                providers.setdefault(re.split(r"[\s(]", provided.strip())[0], set()).add(name)
    return packages, providers


def closure(roots):
    """The packages that installing these brings, with those that every Debian has."""
    packages, providers = installed()
    reached, todo = set(), [name for name in roots if name in packages]
    while todo:
        name = todo.pop()
        if name in reached:
            continue
        reached.add(name)
        for group in packages[name][1]:
            for alternative in group:
                todo += [real for real in {alternative} | providers.get(alternative, set())
                         if real in packages]
    return reached | {name for name, (base, _) in packages.items() if base}


def owners(paths):
    """The packages that hold each file, by dpkg."""
    candidates = {}
    for path in paths:
        real = Path(path).resolve()
        forms = {str(path), str(real)}
        forms |= {form.removeprefix("/usr") for form in list(forms) if form.startswith("/usr/")}
        candidates[path] = forms
    every = sorted(set().union(*candidates.values())) if candidates else []
    found = {}
    for line in subprocess.run(["dpkg-query", "-S", *every], capture_output=True,
                               text=True).stdout.splitlines():
        names, _, file = line.rpartition(": ")
        found.setdefault(file, set()).update(name.split(":")[0] for name in names.split(", "))
    return {path: set().union(*(found.get(form, set()) for form in forms))
            for path, forms in candidates.items()}


# What is used, each a (what, file) pair; the file is None where it cannot be found.

def shell_lines(text):
    """The lines that the shell runs: a here-document's body is another program's input."""
    ending = None
    for line in text.splitlines():
        if ending is not None:
            if line.strip() == ending:
                ending = None
            continue
        if heredoc := re.search(r"<<-?\s*(['\"]?)(\w+)\1", line):
            ending = heredoc.group(2)
        yield line


def script_commands(path):
    words = []
    for line in shell_lines(path.read_text()):
        line = re.sub(r"(^|\s)#.*", "", line)
        parts = [line]
        while match := re.search(r"\$\(([^()]*)\)", parts[0]):
            parts[0] = parts[0][: match.start()] + "WORD" + parts[0][match.end() :]
            parts.append(match.group(1))
        for part in (piece for whole in parts
                     for piece in re.split(r"\|\||&&|[|;(]|\bthen\b|\bdo\b|\belse\b", whole)):
            try:
                tokens = shlex.split(part)
            except ValueError:
                tokens = part.split()
            while tokens and (re.match(r"^\w+=", tokens[0]) or tokens[0] in {"exec", "!"}):
                tokens.pop(0)
            if tokens and tokens[0] in {"env", "xargs"}:
                tokens.pop(0)
                while tokens and (tokens[0].startswith("-") or re.match(r"^\w+=", tokens[0])):
                    option = tokens.pop(0)
                    if option in {"-u", "-P", "-n"} and tokens:
                        tokens.pop(0)
            if tokens and re.fullmatch(r"[A-Za-z][\w.+-]*", tokens[0]):
                words.append(tokens[0])
    return {word for word in words if word not in SHELL_WORDS | INSTALLERS}


def python_files():
    return [path for folder in ("tools/content", "content", "tests/tools", "tests/journeys")
            for path in (ROOT / folder).rglob("*.py")]


def python_commands():
    pattern = re.compile(r"(?:Popen|run|check_output|check_call|start)\(\s*\[?\s*"
                         r"\"([A-Za-z][\w.+-]*)\"")
    return {command for path in python_files() for command in pattern.findall(path.read_text())}


def cmake_text():
    return "\n".join(path.read_text()
                     for path in [ROOT / "CMakeLists.txt", *ROOT.glob("cmake/*.cmake")])


def build_programs():
    """What CMake runs: its generator, each program it looks for, and the content's flatc."""
    presets = (ROOT / "CMakePresets.json").read_text()
    programs = {"flatc"} | set(re.findall(r'"generator": "(\w+)"', presets))
    for call in re.findall(r"find_program\(\w+ ([^)]*)\)", cmake_text()):
        words = [word for word in call.split() if word not in {"NAMES", "REQUIRED"}]
        names = words[: words.index("HINTS")] if "HINTS" in words else words
        programs.add(next((name for name in names if shutil.which(name)), names[0]))
    return {name.lower() if name == "Ninja" else name for name in programs}


def commands(play_only):
    """A word that is no command at all is taken for one of the shell's; a command that is only
    outside Debian's folders counts as missing."""
    scripts = [ROOT / name for name in ["play", "tools/common.sh"]
               + ([] if play_only else ["check", ".ci/run"])]
    functions = set().union(*(re.findall(r"^\s*(\w+)\(\)", path.read_text(), re.M)
                              for path in scripts))
    used = set().union(*(script_commands(path) for path in scripts)) - functions
    used |= build_programs() | (set() if play_only else python_commands())
    found = set()
    for name in used:
        if shutil.which(name):
            found.add((f"the command {name}", shutil.which(name, path=SYSTEM_PATH)))
    return found


def pkg_config_modules():
    modules = set()
    for call in re.findall(r"pkg_check_modules\(([^)]*)\)", cmake_text()):
        modules |= set(call.split()[1:]) - {"REQUIRED", "IMPORTED_TARGET"}
    found = set()
    for module in modules:
        done = subprocess.run(["pkg-config", "--path", module], capture_output=True, text=True)
        found.add((f"the pkg-config module {module}", done.stdout.strip() or None))
    return found, modules


@cache
def include_dirs():
    done = subprocess.run(["clang++-19", "-std=c++20", "-E", "-v", "-x", "c++", "/dev/null"],
                          capture_output=True, text=True)
    listing = done.stderr.split("search starts here:")[-1].split("End of search list.")[0]
    dirs = [Path(line.strip()) for line in listing.splitlines() if line.strip().startswith("/")]
    flags = subprocess.run(["pkg-config", "--cflags-only-I", *sorted(pkg_config_modules()[1])],
                           capture_output=True, text=True).stdout.split()
    return dirs + [Path(flag[2:]) for flag in flags if flag.startswith("-I")]


def headers(play_only):
    folders = ["src"] + ([] if play_only else ["tests", "bench"])
    names = set()
    for folder in folders:
        for path in (ROOT / folder).rglob("*"):
            if path.suffix in {".h", ".cpp"}:
                names |= set(re.findall(r"^\s*#\s*include\s*<([^>]+)>", path.read_text(), re.M))
    found = set()
    for name in names:
        files = (str(folder / name) for folder in include_dirs() if (folder / name).is_file())
        found.add((f"the header <{name}>", next(files, None)))
    return found


def python_modules(play_only):
    files = [path for path in python_files()
             if not play_only or not path.is_relative_to(ROOT / "tests")]
    local = {path.stem for path in python_files()} | {path.parent.name for path in python_files()}
    names = set()
    for path in files:
        for node in ast.walk(ast.parse(path.read_text())):
            if isinstance(node, ast.Import):
                names |= {alias.name.split(".")[0] for alias in node.names}
            elif isinstance(node, ast.ImportFrom) and node.level == 0 and node.module:
                names.add(node.module.split(".")[0])
    # Debian's own Python, which the build runs, and not whichever one comes first in PATH.
    lookup = ("import json, sys\nfrom importlib.util import find_spec\n"
              "names = [n for n in sys.argv[1:] if n not in sys.builtin_module_names]\n"
              "print(json.dumps({n: getattr(find_spec(n), 'origin', None) for n in names}))")
    done = subprocess.run(["/usr/bin/python3", "-c", lookup, *sorted(names - local)],
                          capture_output=True, text=True, check=True)
    return {(f"the Python module {name}", origin)
            for name, origin in json.loads(done.stdout).items()
            if origin not in {"built-in", "frozen"}}


def libraries_by_name():
    names = set()
    for path in python_files():
        names |= set(re.findall(r"\"(lib[\w+-]+\.so(?:\.\d+)*)\"", path.read_text()))
    known = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True).stdout
    found = set()
    for name in names:
        match = re.search(rf"^\s*{re.escape(name)} \(.*?\) => (\S+)$", known, re.M)
        found.add((f"the library {name}", match.group(1) if match else None))
    return found


def fonts():
    families = {"Noto Sans CJK SC"}
    for path in (ROOT / "content/templates/Font").glob("*.txt"):
        families |= {family.strip() for family in path.read_text().split(",") if family.strip()}
    found = set()
    for family in families:
        files = subprocess.run(["fc-list", f":family={family}", "file"], capture_output=True,
                               text=True).stdout.split()
        found.add((f"the font {family}", files[0].rstrip(":") if files else None))
    return found


@unittest.skipUnless(shutil.which("dpkg-query"), "only Debian's packages are listed")
class PackagesTest(unittest.TestCase):
    maxDiff = None

    def check(self, play_only, used):
        allowed = closure(listed(play_only))
        held = owners([file for _, file in used if file])
        part = "the part of tools/packages.txt above [check]" if play_only else "tools/packages.txt"
        faults = []
        for what, file in sorted(used, key=lambda pair: pair[0]):
            if file is None:
                faults.append(f"{what} is not on this machine, or not where Debian puts it")
            elif not held[file]:
                faults.append(f"{what} ({file}) belongs to no package")
            elif not held[file] & allowed:
                faults.append(f"{what} comes from {', '.join(sorted(held[file]))}, which {part} "
                              "does not install")
        self.assertEqual(faults, [])

    def test_the_game_builds_and_runs_with_what_play_installs(self):
        self.check(True, commands(True) | pkg_config_modules()[0] | headers(True)
                   | python_modules(True) | fonts())

    def test_the_checks_run_with_what_check_installs(self):
        self.check(False, commands(False) | headers(False) | python_modules(False)
                   | libraries_by_name())


class ScriptCommandsTest(unittest.TestCase):
    def test_a_here_document_is_read_as_input_not_as_commands(self):
        script = ("python3 - <<'EOF' || return 1\nimport random, re, sys\nEOF\n"
                  "cat <<-END\n\tconvert this\n\tEND\nawk 'BEGIN { exit }'\n")
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "script"
            path.write_text(script)
            self.assertEqual(script_commands(path), {"python3", "cat", "awk"})


if __name__ == "__main__":
    unittest.main()
