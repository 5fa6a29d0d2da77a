#!/usr/bin/env python3
"""Fails when an #include of engine/ or game/ breaks the order in tools/layers.txt, or
when the layer table of docs/architecture.md says otherwise than that file.

Usage: check_layers.py [ROOT]   (ROOT: the source tree, default: this file's parent's parent)
Prints one line per broken include, `file:line: rule`, and exits 1; exits 0 when none.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:engine|game)/[^"]+)"')


def read_rules(path):
    """The units in file order and, for each, the units it names."""
    units, named, problems = [], {}, []
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        unit, sep, rest = line.partition(":")
        unit = unit.strip()
        if not sep or not unit:
            problems.append(f"{path}:{number}: expected 'unit: units it may include'")
            continue
        if unit in named:
            problems.append(f"{path}:{number}: {unit} is listed twice")
            continue
        for below in rest.split():
            if below.endswith("/*"):
                continue
            if below not in named:
                problems.append(f"{path}:{number}: {unit} names {below}, which is not above it")
        units.append(unit)
        named[unit] = rest.split()
    return units, named, problems


def allowed_sets(units, named):
    """Each unit's own includes: what it names, and all those may include."""
    allowed = {}
    for unit in units:  # lowest first, so every named unit is already complete
        reach = set()
        for below in named[unit]:
            if below.endswith("/*"):
                prefix = below[:-1]
                reach.update(u for u in units if u.startswith(prefix) and u in allowed)
            else:
                reach.add(below)
                reach.update(allowed.get(below, ()))
        allowed[unit] = reach
    return allowed


def unit_of(file, units):
    """The longest unit naming `file`: a folder holding it, or its own stem."""
    best = None
    for unit in units:
        holds = file.startswith(unit + "/") or file.rsplit(".", 1)[0] == unit
        if holds and (best is None or len(unit) > len(best)):
            best = unit
    return best


def table_problems(path, named):
    """Where the table of docs/architecture.md says otherwise than tools/layers.txt."""
    rows, inside = {}, False
    for line in path.read_text().splitlines():
        if line.startswith("| unit (lowest first)"):
            inside = True
        elif inside and line.startswith("|") and not line.startswith("|---"):
            left, right = (cell.strip() for cell in line.strip("|").split("|"))
            below = [] if right == "—" else sorted(right.split(", "))
            for unit in left.split(", "):
                rows[unit] = below
        elif inside and not line.startswith("|"):
            break
    wanted = {unit: sorted(below) for unit, below in named.items()}
    return [
        f"{path}: the layer table says {unit}: {rows.get(unit)}, tools/layers.txt {wanted.get(unit)}"
        for unit in sorted(set(rows) | set(wanted))
        if rows.get(unit) != wanted.get(unit)
    ]


def shortened(reach, units):
    """`reach` as read in tools/layers.txt: every engine unit at once as engine/*."""
    engine = {u for u in units if u.startswith("engine/")}
    if engine <= reach:
        reach = (reach - engine) | {"engine/*"}
    return " ".join(sorted(reach))


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
    units, named, problems = read_rules(root / "tools" / "layers.txt")
    allowed = allowed_sets(units, named)
    problems += table_problems(root / "docs" / "architecture.md", named)
    sources = sorted(
        p for top in ("engine", "game") for p in (root / top).rglob("*") if p.suffix in (".h", ".cpp")
    )
    for source in sources:
        file = source.relative_to(root).as_posix()
        mine = unit_of(file, units)
        if mine is None:
            problems.append(f"{file}:1: {file} is in no unit of tools/layers.txt")
            continue
        for number, text in enumerate(source.read_text().splitlines(), 1):
            match = INCLUDE.match(text)
            if not match:
                continue
            target = match.group(1)
            theirs = unit_of(target, units)
            if theirs is None:
                problems.append(f"{file}:{number}: {target} is in no unit of tools/layers.txt")
            elif theirs != mine and theirs not in allowed[mine]:
                may = shortened(allowed[mine], units) or "nothing"
                problems.append(
                    f"{file}:{number}: {mine} may not include {theirs} ({target}); "
                    f"{mine} may include: {may}"
                )
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break tools/layers.txt")
        return 1
    print(f"{len(sources)} files keep the layers of tools/layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
