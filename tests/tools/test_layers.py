"""Checks tools/layers.py on small trees: an upward include, or a rule's include of another
feature's panel, fails and is named by file and line, a listed one passes, and a listed one that is
no longer made is named without failing."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]

# A tree where every include goes down or sideways.
SOUND_TREE = {
    "platform/base/clock.h": "#pragma once\n#include <cstdint>\n",
    "ui/framework/panel.h": '#include "platform/base/clock.h"\n',
    "core/session/time_manager.cpp": '#include "ui/framework/panel.h"\n#include "tables/room.h"\n',
    "rooms/rent.cpp": '#include "core/session/time_manager.h"\n#include "city/zones.h"\n',
    # A panel may open another feature's panel, and a rule its own feature's.
    "rooms/panels/room_ui.cpp": '#include "economy/bank/panels/bank_ui.h"\n',
    "rooms/pets/pet_shop.cpp": '#include "rooms/panels/room_ui.h"\n',
    "shell/hud/top_bar.cpp": '#include "rooms/panels/room_ui.h"\n',
    "shell/hud/main_ui.cpp": '#include "rooms/rent.h"\n#include "pets/pet.h"\n',
    "apps/game_main.cpp": '#include "shell/hud/main_ui.h"\n#include "server/game_server.h"\n',
    "server/game_server.cpp": '#include "wire/protocol.h"\n',
}


def check(files, exceptions=""):
    """Runs the check on a tree of files below src/; gives its exit code and what it printed."""
    with tempfile.TemporaryDirectory() as folder:
        src = Path(folder, "src")
        for name, text in files.items():
            Path(src, name).parent.mkdir(parents=True, exist_ok=True)
            Path(src, name).write_text(text)
        listed = Path(folder, "layer_exceptions.txt")
        listed.write_text(exceptions)
        run = subprocess.run([sys.executable, "-B", ROOT / "tools/layers.py", "--src", src,
                              "--exceptions", listed], capture_output=True, text=True)
        return run.returncode, run.stderr


class LayersTest(unittest.TestCase):
    def test_a_tree_that_only_includes_down_passes(self):
        self.assertEqual(check(SOUND_TREE), (0, ""))

    def test_a_planted_upward_include_fails_and_is_named_by_file_and_line(self):
        cases = [  # the file, its text, what must be named
            ("core/session/time_manager.cpp",
             '#include "ui/framework/panel.h"\n\n#include "rooms/rent.h"\n',
             'src/core/session/time_manager.cpp:3: includes "rooms/rent.h"'),
            ("ui/widgets/label.h", '  #  include "save/values/balances.h"\n',
             'src/ui/widgets/label.h:1: includes "save/values/balances.h"'),
            ("rooms/rent.h", '#include "shell/hud/main_ui.h"\n', 'src/rooms/rent.h:1'),
            ("pets/pet.cpp", '#include "playtest/runner.h"\n', 'src/pets/pet.cpp:1'),
            ("shell/app/game_app.cpp", '#include "apps/main.h"\n', 'src/shell/app/game_app.cpp:1'),
            ("save/client/server_link.cpp", '#include "server/game_server.h"\n',
             'src/save/client/server_link.cpp:1'),
            ("platform/base/json.cpp", '#include "wire/protocol.h"\n#include "ui/kit.h"\n',
             'src/platform/base/json.cpp:2'),
        ]
        for file, text, named in cases:
            with self.subTest(file):
                status, printed = check(SOUND_TREE | {file: text})
                self.assertEqual(status, 1)
                self.assertIn(named, printed)

    def test_a_rule_that_includes_another_features_panel_fails_and_is_named(self):
        cases = [  # the file, its text, what must be named
            ("characters/path_finding.cpp",
             '#include "rooms/rent.h"\n#include "rooms/panels/room_ui.h"\n',
             'src/characters/path_finding.cpp:2: includes "rooms/panels/room_ui.h": a rule of '
             'characters/ may not include a panel of rooms/'),
            ("cloud/archive/apply.h", '#include "settings/panels/setting_ui.h"\n',
             'src/cloud/archive/apply.h:1'),
            ("city/landmarks.cpp", '#include "rooms/collection/panels/book_ui.h"\n',
             'src/city/landmarks.cpp:1'),
        ]
        for file, text, named in cases:
            with self.subTest(file):
                status, printed = check(SOUND_TREE | {file: text})
                self.assertEqual(status, 1)
                self.assertIn(named, printed)

        # Listed, it passes as an upward include does.
        planted = {"city/landmarks.cpp": '#include "rooms/collection/panels/book_ui.h"\n'}
        listed = "# The book opens at a landmark.\ncity/landmarks.cpp rooms/collection/panels/\n"
        self.assertEqual(check(SOUND_TREE | planted, listed), (0, ""))

    def test_a_listed_include_passes_and_a_spent_listing_is_named_without_failing(self):
        tree = SOUND_TREE | {"rooms/panels/room_ui.cpp": '#include "shell/hud/main_ui.h"\n',
                             "save/values/game.cpp": '#include "shell/app/game_app.h"\n'}
        listed = ("# The HUD is redrawn by hand.\nrooms/ shell/hud/\n"
                  "save/values/game.cpp shell/app/ shell/hud/\n"
                  "city/ shell/guide/  # nothing makes it any more\n")
        status, printed = check(tree, listed)
        self.assertEqual(status, 0)
        self.assertIn("layer_exceptions.txt:4: city/ no longer needs an exception", printed)
        self.assertNotIn("layer_exceptions.txt:2", printed)
        self.assertNotIn("layer_exceptions.txt:3", printed)

        # A listing is for the file or folder it names, and for the includes it names.
        for file, text in [("save/values/daily.cpp", '#include "shell/app/game_app.h"\n'),
                           ("city/lamp.cpp", '#include "shell/hud/main_ui.h"\n'),
                           ("rooms/rent.cpp", '#include "shell/app/game_app.h"\n')]:
            with self.subTest(file):
                status, printed = check(tree | {file: text}, listed)
                self.assertEqual(status, 1)
                self.assertIn(f"src/{file}:1", printed)


if __name__ == "__main__":
    unittest.main()
