#!/usr/bin/env python3
"""Checks how the program's folders include each other.

Reads every `#include "..."` line of the program's sources under ROOT, builds
the graph of includes between top-level folders (each folder below games/,
such as games/topic and games/single, counts on its own; a file at the root,
such as main.cpp, counts as a folder of its own), prints it, and fails when

  * the folders include each other in a cycle,
  * two units include each other in a cycle (a unit is a header with its
    source, e.g. menus/help.h and menus/help.cpp: a cycle of units is a pair
    of files that cannot be understood, or tested, one without the other),
  * core/ includes anything from a window folder, or
  * games/single/ includes anything from games/topic/ (the two families share
    only what lies in games/ itself).

Usage: include_graph.py [ROOT]    (ROOT defaults to the repository)
Exit status: 0 when the structure holds, 1 when it does not, 2 on bad usage.
Tests, scripts, build folders and hidden folders are not part of the
program and are not read; an include is looked for beside the including file
first, then from ROOT, and one found in neither (a generated file) is skipped.
"""

import os
import re
import sys
from collections import defaultdict, deque

# Folders named in the order the graph is printed; any other folder of
# sources at the top is checked as well, after these.
FOLDERS = ["main.cpp", "core", "platform", "resources", "menus", "setup", "games/topic",
           "games/single", "recorder", "app", "content"]
# Top-level folders whose subfolders count as folders of their own.
SPLIT = {"games"}
# Top-level folders that are not the program.
NOT_PROGRAM = {"tests", "scripts", "build"}
# Folders of windows: the shared core must not depend on any of them.
WINDOW_FOLDERS = {"menus", "setup", "recorder", "app"}
WINDOW_PARENTS = {"games"}  # and every folder below these
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".c", ".cc", ".cpp", ".cxx", ".inl", ".ipp")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(relpath):
    """The folder a repository-relative path counts in: its top-level folder,
    or games/<sub> for what lies below games/, or the name of a file at the
    root."""
    parts = relpath.replace(os.sep, "/").split("/")
    if len(parts) > 2 and parts[0] in SPLIT:
        return parts[0] + "/" + parts[1]
    return parts[0]


def is_window_folder(folder):
    return folder in WINDOW_FOLDERS or folder.split("/")[0] in WINDOW_PARENTS


def program_tops(root):
    """Top-level folders holding the program: all but tests, scripts, hidden
    folders and build folders."""
    tops = []
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if not os.path.isdir(path) or name.startswith(".") or name in NOT_PROGRAM:
            continue
        if name.startswith("build") or os.path.isfile(os.path.join(path, "CMakeCache.txt")):
            continue
        tops.append(name)
    return tops


def sources(root):
    """Repository-relative paths of the program's sources, sorted."""
    found = [name for name in os.listdir(root)
             if name.endswith(SOURCE_SUFFIXES) and os.path.isfile(os.path.join(root, name))]
    for top in program_tops(root):
        for dirpath, _, filenames in os.walk(os.path.join(root, top)):
            for name in filenames:
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/"))
    return sorted(found)


def resolve(root, including, target):
    """The repository-relative path an include names: beside the including
    file first, then from the repository root (the include path of every
    library). None for a file that is not in the tree (a generated file)."""
    here = os.path.dirname(including)
    for candidate in (os.path.join(here, target), target):
        path = os.path.normpath(candidate)
        if not os.path.isabs(path) and not path.startswith("..") and os.path.isfile(os.path.join(root, path)):
            return path.replace(os.sep, "/")
    return None


def unit_of(relpath):
    """The unit a file belongs to: its path without the suffix, so a header
    and its source count as one."""
    return os.path.splitext(relpath)[0]


def unit_edges(root):
    """Includes between units: unit -> the set of units it includes."""
    edges = defaultdict(set)
    for rel in sources(root):
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, rel, m.group(1))
                if target is not None and unit_of(target) != unit_of(rel):
                    edges[unit_of(rel)].add(unit_of(target))
    return edges


class Include:
    def __init__(self, file, line, text, target, source_folder, target_folder):
        self.file, self.line, self.text, self.target = file, line, text, target
        self.source_folder, self.target_folder = source_folder, target_folder

    def __str__(self):
        return '%s:%d: #include "%s"' % (self.file, self.line, self.text)


def read_includes(root):
    """Every include from one checked folder into another (or into a path
    outside the checked folders, e.g. tests/)."""
    result = []
    for rel in sources(root):
        source_folder = folder_of(rel)
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, start=1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, rel, m.group(1))
                if target is None:
                    continue
                target_folder = folder_of(target)
                if target_folder != source_folder:
                    result.append(Include(rel, number, m.group(1), target, source_folder, target_folder))
    return result


def strongly_connected(nodes, edges):
    """Tarjan's components, each a sorted list; only those with a cycle."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                out.append(sorted(component, key=order_key))
    for v in sorted(nodes, key=order_key):
        if v not in index:
            visit(v)
    return out


def shortest_cycle(start, members, edges):
    """A shortest cycle through start inside one component, as a list of
    folders beginning and ending with start."""
    previous = {start: None}
    queue = deque([start])
    while queue:
        v = queue.popleft()
        if start in edges.get(v, ()):
            path = []
            while v is not None:
                path.append(v)
                v = previous[v]
            return list(reversed(path)) + [start]
        for w in sorted(edges.get(v, ()), key=order_key):
            if w in members and w not in previous:
                previous[w] = v
                queue.append(w)
    return [start]


def order_key(folder):
    return (FOLDERS.index(folder) if folder in FOLDERS else len(FOLDERS), folder)


def check(root, out=sys.stdout):
    includes = read_includes(root)
    counts = defaultdict(int)
    by_edge = defaultdict(list)
    for inc in includes:
        counts[(inc.source_folder, inc.target_folder)] += 1
        by_edge[(inc.source_folder, inc.target_folder)].append(inc)
    edges = defaultdict(set)
    nodes = set()
    for (a, b) in counts:
        edges[a].add(b)
        nodes.update((a, b))

    print("Folder graph of %s (includes from one folder into another):" % os.path.abspath(root), file=out)
    for (a, b) in sorted(counts, key=lambda e: (order_key(e[0]), order_key(e[1]))):
        print("  %-13s -> %-13s %4d" % (a, b, counts[(a, b)]), file=out)
    if not counts:
        print("  (none)", file=out)

    failures = 0
    for component in strongly_connected(nodes, edges):
        failures += 1
        cycle = shortest_cycle(component[0], set(component), edges)
        print("\nCycle between folders: %s" % " -> ".join(cycle), file=out)
        if len(component) > len(cycle) - 1:
            print("  (folders caught in it together: %s; the includes between them:" % ", ".join(component), file=out)
            for a in component:
                for b in sorted(edges[a] & set(component), key=order_key):
                    print("     %-13s -> %-13s %4d" % (a, b, counts[(a, b)]), file=out)
            print("  )", file=out)
        for a, b in zip(cycle, cycle[1:]):
            print("  %s -> %s:" % (a, b), file=out)
            for inc in by_edge[(a, b)]:
                print("    %s" % inc, file=out)

    units = unit_edges(root)
    unit_nodes = set(units) | {b for targets in units.values() for b in targets}
    for component in strongly_connected(unit_nodes, units):
        failures += 1
        cycle = shortest_cycle(component[0], set(component), units)
        print("\nCycle between files: %s" % " -> ".join(cycle), file=out)
        if len(component) > len(cycle) - 1:
            print("  (units caught in it together: %s)" % ", ".join(component), file=out)

    across = [inc for inc in includes
              if inc.source_folder == "games/single" and inc.target_folder == "games/topic"]
    if across:
        failures += 1
        print("\ngames/single includes games/topic (what both share belongs in games/):", file=out)
        for inc in across:
            print("  %s" % inc, file=out)

    into_windows = [inc for inc in includes
                    if inc.source_folder == "core" and is_window_folder(inc.target_folder)]
    if into_windows:
        failures += 1
        print("\ncore/ includes window folders (menus, setup, games/*, recorder, app):", file=out)
        for inc in into_windows:
            print("  %s   (%s)" % (inc, inc.target_folder), file=out)

    if failures:
        print("\nFAILED: the folders' include structure is broken (see above).", file=out)
        return 1
    print("\nOK: no cycle between folders or files, core/ includes no window folder, and "
          "games/single includes nothing of games/topic.", file=out)
    return 0


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1] in ("-h", "--help")):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    if not os.path.isdir(root):
        print("include_graph.py: no such folder: %s" % root, file=sys.stderr)
        return 2
    return check(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
