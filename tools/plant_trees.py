#!/usr/bin/env python3
"""Plants trees in a level file's scenery areas, seeded, so a level looks the same
every time and the trees can be reviewed in the file.

    python3 tools/plant_trees.py [--game build/tramvale] [--check] LEVEL.json...

Each area of "scenery.areas" ({"center": [x, y], "size": [w, h], "density": 0..1}) is
walked cell by cell (0.1 units) from its upper-right corner; a free cell gets a tree
picked by weight, and the tree's cells are taken, so no two overlap (nor
two of different areas). A skipped slot
(1 - density) leaves a clearing the size of the tree it would have had. Cells near a
track (where trains and stations go) stay free. A level without areas is planted over
its camera view at density 0.3. The result replaces "scenery.trees"; "scenery.seed"
(default 1) seeds the picks. --check only says whether a file is up to date.
"""
import argparse
import json
import math
import random
import subprocess
import sys

DIVISION = 0.1
CLEARANCE = 1.8  # from any track point: the road, the stations and their passengers
TREES = [  # name, picture, width and height in world units, weight
    ("round", "tree_round", 0.9, 0.9, 3),
    ("pine", "tree_pine", 0.8, 0.8, 2),
    ("bush", "tree_bush", 0.7, 0.7, 2),
]


def random_tree(rng):
    """r from 0 to the sum of the weights, both included; the first entry that takes r
    below zero, or the first when none does."""
    r = rng.randint(0, sum(t[4] for t in TREES))
    for tree in TREES:
        r -= tree[4]
        if r < 0:
            return tree
    return TREES[0]


def track_points(game, level_file):
    out = subprocess.run([game, "--level-file", level_file, "--dump-tracks"],
                         capture_output=True, text=True, check=False)
    if out.returncode != 0:
        sys.exit(f"{level_file}: the game could not read it: {out.stderr.strip()}")
    return [p for t in json.loads(out.stdout)["tracks"] for p in t["points"]]


def near_track(x, y, points):
    return any((x - px) ** 2 + (y - py) ** 2 < CLEARANCE ** 2 for px, py in points)


def overlaps(x, y, w, planted):
    return any(abs(x - t["at"][0]) * 2 < w + t["size"] and abs(y - t["at"][1]) * 2 < w + t["size"]
               for t in planted)


def plant_area(area, rng, points, planted):
    cx, cy = area["center"]
    w, h = area["size"]
    density = area.get("density", 1.0)
    nx, ny = math.ceil(w / DIVISION), math.ceil(h / DIVISION)
    taken = [[False] * ny for _ in range(nx)]
    for i in range(nx):
        for j in range(ny):
            if taken[i][j]:
                continue
            _, art, tw, th, _ = random_tree(rng)
            # Upper-right first: the tree's centre is its half size in from the cell.
            x = cx + w / 2 - (i * DIVISION + tw / 2)
            y = cy + h / 2 - (j * DIVISION + th / 2)
            fits = x - tw / 2 >= cx - w / 2 and y - th / 2 >= cy - h / 2
            wanted = rng.random() < density
            if fits and wanted and not near_track(x, y, points) and not overlaps(x, y, tw, planted):
                planted.append({"art": art, "at": [round(x, 3), round(y, 3)], "size": tw})
            for u in range(math.ceil(tw / DIVISION)):
                for v in range(math.ceil(th / DIVISION)):
                    if i + u < nx and j + v < ny:
                        taken[i + u][j + v] = True


def plant(level, points):
    scenery = level.setdefault("scenery", {})
    rng = random.Random(scenery.get("seed", 1))
    areas = scenery.get("areas")
    if not areas:
        camera = level.get("camera", {})
        half_h = camera.get("size", 6.0)
        half_w = half_h * camera.get("aspect", 16 / 9)
        areas = [{"center": camera.get("center", [0, 0]), "size": [2 * half_w, 2 * half_h],
                  "density": 0.3}]
    trees = []  # areas may overlap: each tree also keeps clear of the ones before it
    for area in areas:
        plant_area(area, rng, points, trees)
    scenery["trees"] = trees
    return level


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default="build/tramvale", help="the built game")
    parser.add_argument("--check", action="store_true", help="change nothing; fail if stale")
    parser.add_argument("levels", nargs="+")
    args = parser.parse_args()
    stale = 0
    for name in args.levels:
        with open(name, encoding="utf-8") as f:
            text = f.read()
        level = plant(json.loads(text), track_points(args.game, name))
        planted = json.dumps(level, indent=2) + "\n"
        if planted == text:
            continue
        if args.check:
            print(f"{name}: its trees are not the tool's; run tools/plant_trees.py on it")
            stale += 1
        else:
            with open(name, "w", encoding="utf-8") as f:
                f.write(planted)
            print(f"{name}: {len(level['scenery']['trees'])} trees")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
