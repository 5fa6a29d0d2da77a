#!/usr/bin/env python3
"""The level checker: plays every level headless, with no input, with the random
stand-in player over many seeds and with the planning player, in parallel over the
cores; prints a table, writes it as JSON and plots the rates as SVG. Fails (exit 1)
when a level is won by doing nothing, the planner does not win it with three stars,
a track leaves the view, stations stand on something, or the random player's win rate
rises from one band of five levels to the next by more than noise."""

import argparse
import concurrent.futures
import csv
import json
import math
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LEVELS = ROOT / "assets" / "levels"
# A win rate may rise this much from one band of five levels (100 runs) to the next:
# about two standard errors of a rate near one half.
BAND_NOISE = 0.10
# The view keeps its width at any narrower aspect, so the design rectangle is the field.
# Trains enter and leave at end marks just beyond its edge; a track without end marks
# (a loop) keeps its whole road inside it.
BEYOND_EDGE = 0.8
ROAD_HALF_WIDTH = 0.3


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, command))}: {done.stderr.strip()}")
    return done.stdout


def report(game, level, *extra):
    out = run([game, "--headless", "--level", str(level), "--report", "-", *extra])
    return json.loads(out)


def time_to_win(result):
    level_file = json.loads((LEVELS / f"level{result['level']:02d}.json").read_text())
    return round(level_file.get("timed", {}).get("seconds", 120) - result["timeRemaining"], 1)


def check_layout(game, level):
    """Faults of the level's layout: tracks inside their end marks outside the view."""
    path = LEVELS / f"level{level:02d}.json"
    data = json.loads(path.read_text())
    camera = data.get("camera", {})
    size = camera.get("size", 6.0)
    cx, cy = camera.get("center", [0, 0])
    half_w, half_h = size * camera.get("aspect", 1.7778), size
    dump = json.loads(run([game, "--dump-tracks", "--level-file", str(path)]))
    faults = []
    ends = {t["id"]: t.get("ends") for t in data["tracks"]}
    for track in dump["tracks"]:
        points = track["points"]
        lo, hi = ends[track["id"]] or (0, 1)
        margin = BEYOND_EDGE if ends[track["id"]] else -ROAD_HALF_WIDTH
        inside = points[int(lo * (len(points) - 1)) : int(math.ceil(hi * (len(points) - 1))) + 1]
        out = [p for p in inside
               if abs(p[0] - cx) > half_w + margin or abs(p[1] - cy) > half_h + margin]
        if out:
            faults.append(f"track {track['id']} leaves the view at ({out[0][0]:.1f}, {out[0][1]:.1f})")
    return faults


def plan(game, planner, level, solutions):
    script = solutions / f"level{level:02d}.jsonl"
    planned = json.loads(run([planner, "--level", str(level), "--output", str(script)]))
    # The game itself replays what the planner did: that is the proof.
    replay = report(game, level, "--input", str(script))
    return {"planned": planned, "replay": replay, "script": str(script)}


def svg_plot(rows, path):
    w, h, left, bottom, top, right = 720, 320, 50, 40, 20, 20
    n = max(r["level"] for r in rows)
    x = lambda level: left + (level - 1) * (w - left - right) / max(1, n - 1)
    y = lambda rate: top + (1 - rate) * (h - top - bottom)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
             f'font-family="sans-serif" font-size="12">',
             f'<rect width="{w}" height="{h}" fill="white"/>']
    for k in range(0, 11, 2):
        rate = k / 10
        lines.append(f'<line x1="{left}" x2="{w - right}" y1="{y(rate):.1f}" y2="{y(rate):.1f}" '
                     f'stroke="#ddd"/><text x="{left - 8}" y="{y(rate) + 4:.1f}" '
                     f'text-anchor="end">{int(rate * 100)}%</text>')
    for r in rows:
        if r["level"] % 5 == 0 or r["level"] == 1:
            lines.append(f'<text x="{x(r["level"]):.1f}" y="{h - bottom + 16}" '
                         f'text-anchor="middle">{r["level"]}</text>')
    lines.append(f'<text x="{(w + left) / 2}" y="{h - 6}" text-anchor="middle">level</text>')
    for key, colour, label in (("randomWinRate", "#d33", "random player wins"),
                               ("randomThreeStarRate", "#36c", "random player, 3 stars")):
        points = " ".join(f"{x(r['level']):.1f},{y(r[key]):.1f}" for r in rows)
        lines.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>')
        for r in rows:
            lines.append(f'<circle cx="{x(r["level"]):.1f}" cy="{y(r[key]):.1f}" r="3" fill="{colour}"/>')
    for i, (colour, label) in enumerate((("#d33", "random player wins"),
                                         ("#36c", "random player, 3 stars"))):
        lines.append(f'<rect x="{w - 210}" y="{top + 4 + 18 * i}" width="12" height="12" fill="{colour}"/>'
                     f'<text x="{w - 192}" y="{top + 15 + 18 * i}">{label}</text>')
    lines.append("</svg>")
    path.write_text("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--levels", default="", help="e.g. 1-5,9 (default: every level file)")
    parser.add_argument("--json", default=str(ROOT / "docs" / "levelcheck.json"))
    parser.add_argument("--svg", default=str(ROOT / "docs" / "levelcheck.svg"))
    parser.add_argument("--save-solutions", action="store_true",
                        help="copy the planner's replayed wins to tests/solutions/")
    args = parser.parse_args()

    game = Path(args.build) / "tramvale"
    planner = Path(args.build) / "tools" / "levelcheck" / "tramvale_planner"
    levels = sorted(int(p.stem[5:]) for p in LEVELS.glob("level[0-9][0-9].json"))
    if args.levels:
        wanted = set()
        for part in args.levels.split(","):
            a, _, b = part.partition("-")
            wanted.update(range(int(a), int(b or a) + 1))
        levels = [n for n in levels if n in wanted]
    with open(ROOT / "assets" / "Localization" / "translations.csv", encoding="utf-8-sig") as table:
        english = {row["key"]: row["English"] for row in csv.DictReader(table)}
    started = time.monotonic()
    solutions = Path(tempfile.mkdtemp(prefix="levelcheck-"))

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        planned = {n: pool.submit(plan, game, planner, n, solutions) for n in levels}
        idle = {n: pool.submit(report, game, n) for n in levels}
        layout = {n: pool.submit(check_layout, game, n) for n in levels}
        bots = {(n, s): pool.submit(report, game, n, "--bot", str(s))
                for n in levels for s in range(1, args.seeds + 1)}
        rows, failures = [], []
        for n in levels:
            wins = [bots[n, s].result() for s in range(1, args.seeds + 1)]
            p = planned[n].result()
            replay, i = p["replay"], idle[n].result()
            replay["level"] = n
            key = json.loads((LEVELS / f"level{n:02d}.json").read_text()).get("name", "")
            row = {
                "level": n,
                "name": english.get(key, key),
                "idle": i["result"],
                "idleStars": i["stars"],
                "randomWinRate": sum(r["result"] == "Success" for r in wins) / len(wins),
                "randomThreeStarRate": sum(r["stars"] == 3 for r in wins) / len(wins),
                "planner": replay["result"],
                "plannerStars": replay["stars"],
                "plannerTimeToWin": time_to_win(replay) if replay["result"] == "Success" else None,
                "plannerMatchesReplay": p["planned"]["result"] == replay["result"]
                and p["planned"]["score"] == replay["score"],
                "stationFaults": p["planned"]["stationFaults"],
                "layoutFaults": layout[n].result(),
            }
            rows.append(row)
            if row["idle"] == "Success":
                failures.append(f"level {n}: won by doing nothing")
            if row["planner"] != "Success" or row["plannerStars"] != 3:
                failures.append(f"level {n}: the planner got {row['planner']} with {row['plannerStars']} stars")
            if row["stationFaults"]:
                failures.append(f"level {n}: stations stood on something or outside the view "
                                f"{row['stationFaults']} times")
            failures += [f"level {n}: {f}" for f in row["layoutFaults"]]
            if args.save_solutions and row["planner"] == "Success" and row["plannerStars"] == 3:
                (ROOT / "tests" / "solutions" / f"level{n:02d}.jsonl").write_text(
                    Path(p["script"]).read_text())

    bands = {}
    for r in rows:
        bands.setdefault((r["level"] - 1) // 5, []).append(r["randomWinRate"])
    band_rates = {b: sum(v) / len(v) for b, v in sorted(bands.items())}
    for b in band_rates:
        if b - 1 in band_rates and band_rates[b] > band_rates[b - 1] + BAND_NOISE:
            failures.append(f"levels {5 * b + 1}-{5 * b + 5}: random win rate {band_rates[b]:.2f} "
                            f"rises from {band_rates[b - 1]:.2f}")

    print(f"{'level':>5} {'name':<18} {'idle':<8} {'random win':>10} {'random 3*':>9} "
          f"{'planner':<8} {'stars':>5} {'to win s':>8}")
    for r in rows:
        print(f"{r['level']:>5} {r['name']:<18} {str(r['idle']):<8} {r['randomWinRate']:>10.0%} "
              f"{r['randomThreeStarRate']:>9.0%} {str(r['planner']):<8} {r['plannerStars']:>5} "
              f"{r['plannerTimeToWin'] if r['plannerTimeToWin'] is not None else '-':>8}")
    print("random win rate by band of five: " +
          ", ".join(f"{5 * b + 1}-{5 * b + 5}: {v:.0%}" for b, v in band_rates.items()))
    wall = round(time.monotonic() - started, 1)
    print(f"levelcheck: {len(rows)} levels in {wall} s")
    Path(args.json).write_text(json.dumps(
        {"levels": rows, "bands": {f"{5 * b + 1}-{5 * b + 5}": v for b, v in band_rates.items()},
         "seeds": args.seeds, "wallSeconds": wall, "failures": failures}, indent=1) + "\n")
    if rows:
        svg_plot(rows, Path(args.svg))
    for f in failures:
        print("levelcheck: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
