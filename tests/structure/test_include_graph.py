#!/usr/bin/env python3
"""The include-structure check against small trees written for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "include_graph.py")


def write_tree(root, files):
    """files: relative path -> list of included names (each one #include line)."""
    for rel, includes in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("// %s\n" % rel)
            for name in includes:
                f.write(name if name.startswith("#") else '#include "%s"\n' % name)


class IncludeGraphTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout

    def edge(self, out, a, b, count):
        self.assertRegex(out, r"\n  %s +-> %s +%d\n" % (a, b, count))

    def test_a_layered_tree_passes_and_its_graph_is_printed_with_counts(self):
        code, out = self.run_on({
            "main.cpp": ["app/windows.h", "core/shared.h"],
            "core/shared.h": [],
            "core/shared.cpp": ["shared.h", "../platform/timer.h", "<not quoted>"],
            "core/loader.cpp": ["core/shared.h", "platform/timer.h", "loader.moc"],
            "platform/timer.h": ["#include <QObject>\n"],
            "menus/menu.cpp": ["core/shared.h", "platform/timer.h", "setup/box.h"],
            "setup/box.h": ["core/shared.h"],
            "games/topic/snap.cpp": ["games/single/common.h", "setup/box.h", "menus/menu.h"],
            "games/single/common.h": ["core/shared.h"],
            "menus/menu.h": [],
            "app/windows.h": ["menus/menu.h", "games/topic/snap.h"],
            "games/topic/snap.h": [],
        })
        self.assertEqual(code, 0, out)
        self.edge(out, "main.cpp", "core", 1)
        self.edge(out, "main.cpp", "app", 1)
        # Beside the file ("shared.h") stays inside core; "../platform" leaves it.
        self.edge(out, "core", "platform", 2)
        self.edge(out, "menus", "core", 1)
        self.edge(out, "games/topic", "games/single", 1)
        self.edge(out, "games/topic", "menus", 1)
        self.edge(out, "app", "games/topic", 1)
        self.assertNotRegex(out, r"core +-> core")
        self.assertIn("OK", out)

    def test_two_folders_that_include_each_other_fail_with_the_includes_named(self):
        code, out = self.run_on({
            "games/topic/snap.cpp": ["core/shared.h", "menus/options.h"],
            "games/topic/snap.h": [],
            "menus/options.h": [],
            "menus/options.cpp": ["menus/options.h", "platform/timer.h", "games/topic/snap.h"],
            "core/shared.h": [],
            "platform/timer.h": [],
        })
        self.assertEqual(code, 1, out)
        self.assertIn("Cycle between folders: menus -> games/topic -> menus", out)
        self.assertIn('menus/options.cpp:4: #include "games/topic/snap.h"', out)
        self.assertIn('games/topic/snap.cpp:3: #include "menus/options.h"', out)
        self.assertIn("FAILED", out)

    def test_the_games_subfolders_are_folders_of_their_own_in_a_longer_cycle(self):
        code, out = self.run_on({
            "games/topic/a.cpp": ["games/single/b.h"],
            "games/single/b.h": [],
            "games/single/b.cpp": ["recorder/c.h"],
            "recorder/c.h": [],
            "recorder/c.cpp": ["games/topic/a.h"],
            "games/topic/a.h": [],
        })
        self.assertEqual(code, 1, out)
        self.assertIn("Cycle between folders: games/topic -> games/single -> recorder -> games/topic", out)
        self.assertIn('recorder/c.cpp:2: #include "games/topic/a.h"', out)

        # The same without the way back: games/topic over games/single is fine.
        code, out = self.run_on({
            "games/topic/a.cpp": ["games/single/b.h"],
            "games/single/b.h": [],
            "games/single/b.cpp": ["games/single/b.h"],
        })
        self.assertEqual(code, 0, out)

    def test_core_including_a_window_folder_fails_with_file_and_line(self):
        code, out = self.run_on({
            "core/windows.cpp": ["core/windows.h", "platform/timer.h", "menus/menu.h", "games/topic/snap.h"],
            "core/windows.h": [],
            "core/startup.cpp": ["games/frame.h"],
            "platform/timer.h": [],
            "menus/menu.h": [],
            "games/topic/snap.h": [],
            "games/frame.h": [],
        })
        self.assertEqual(code, 1, out)
        self.assertNotIn("Cycle", out)
        self.assertIn('core/windows.cpp:4: #include "menus/menu.h"', out)
        self.assertIn('core/windows.cpp:5: #include "games/topic/snap.h"', out)
        self.assertIn('core/startup.cpp:2: #include "games/frame.h"', out)
        self.assertNotIn('"platform/timer.h"   (', out)
        self.assertIn("FAILED", out)

    def test_files_that_include_each_other_fail_even_inside_one_folder(self):
        code, out = self.run_on({
            "menus/help.h": [],
            "menus/help.cpp": ["menus/help.h", "menus/tables.h"],
            "menus/tables.h": [],
            "menus/tables.cpp": ["menus/tables.h", "menus/menu.h"],
            "menus/menu.h": [],
            "menus/menu.cpp": ["menus/menu.h", "help.h"],
        })
        self.assertEqual(code, 1, out)
        self.assertNotIn("Cycle between folders", out)
        self.assertIn("Cycle between files: menus/help -> menus/tables -> menus/menu -> menus/help", out)

        # A header and its own source are one unit, never a cycle.
        code, out = self.run_on({
            "menus/help.h": [],
            "menus/help.cpp": ["menus/help.h", "menus/tables.h"],
            "menus/tables.h": [],
            "menus/tables.cpp": ["tables.h", "../core/shared.h"],
            "core/shared.h": [],
        })
        self.assertEqual(code, 0, out)

    def test_the_single_player_games_include_nothing_of_the_topic_games(self):
        code, out = self.run_on({
            "games/single/hangman.cpp": ["games/topic/word_boxes.h", "games/frame.h"],
            "games/topic/word_boxes.h": [],
            "games/frame.h": [],
        })
        self.assertEqual(code, 1, out)
        self.assertNotIn("Cycle", out)
        self.assertIn('games/single/hangman.cpp:2: #include "games/topic/word_boxes.h"', out)

    def test_tests_build_folders_and_generated_files_are_not_read(self):
        code, out = self.run_on({
            "core/shared.h": [],
            "core/shared.cpp": ["shared.h", "ui_shared.h", "shared.moc"],
            "tests/core/tst_shared.cpp": ["core/shared.h", "menus/menu.h"],
            "tests/support/testkit.h": ["menus/menu.h"],
            "menus/menu.h": ["core/shared.h"],
            "build/core/moc_shared.cpp": ["menus/menu.h"],
            "scripts/tool.cpp": ["menus/menu.h"],
        })
        self.assertEqual(code, 0, out)
        self.assertNotIn("tests", out.split("\n", 1)[1])
        self.assertNotIn("build", out.split("\n", 1)[1])
        self.edge(out, "menus", "core", 1)

    def test_a_missing_root_is_a_usage_error(self):
        done = subprocess.run([sys.executable, SCRIPT, "/nonexistent/folder"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)


if __name__ == "__main__":
    unittest.main(verbosity=2)
