#!/usr/bin/env python3
"""Plays level 1 with its stored solution (seed 1, as headless runs) in a real window
(under xvfb-run when there is no display) with SDL's disk audio driver, and reads the
mixed sound it wrote: how loud the music runs, how much louder each boarding is, and
the peak, which must stay below full scale. Usage: tools/listen_level.py [BUILD_DIR]
"""

import array
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

RATE, CHANNELS = 44100, 2  # what the game opens the device with


def rms(samples):
    return (sum(x * x for x in samples) / max(1, len(samples))) ** 0.5


def main():
    root = Path(__file__).resolve().parent.parent
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "build"
    with tempfile.TemporaryDirectory() as tmp:
        raw, trace = Path(tmp) / "mix.raw", Path(tmp) / "trace.jsonl"
        command = [str(build / "tramvale"), "--level", "1", "--input",
                   str(root / "tests/solutions/level01.jsonl"), "--run-seconds", "36", "--seed", "1",
                   "--data-dir", str(Path(tmp) / "data"), "--trace", str(trace)]
        if not os.environ.get("DISPLAY") and shutil.which("xvfb-run"):
            command = ["xvfb-run", "-a"] + command
        env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(raw))
        subprocess.run(command, env=env, check=True, capture_output=True)
        mix = array.array("h")
        mix.frombytes(raw.read_bytes())
        starts = []
        for line in trace.read_text().splitlines():
            step = json.loads(line)
            starts += [step["t"] for e in step["events"]
                       if e.get("clip", "").startswith("passenger_board")]
    frame = lambda t: int(t * RATE) * CHANNELS
    window = frame(0.05)
    levels = [rms(mix[i:i + window]) for i in range(frame(1), len(mix) - window, window)]
    # The device opens after the first frame is shown, so the file starts a little after
    # game time 0: each boarding is the loudest window in the second before its time.
    bursts = [max(rms(mix[i:i + window]) for i in range(max(0, frame(t - 1)), frame(t), window))
              for t in starts]
    print(json.dumps({
        "seconds": round(len(mix) / CHANNELS / RATE, 1),
        "music_rms_median": round(statistics.median(levels)),
        "quietest_window_rms": round(min(levels)),
        "boardings": len(starts),
        "boarding_rms_median": round(statistics.median(bursts)) if bursts else None,
        "peak": max(abs(x) for x in mix),
        "full_scale": 32767,
    }))


if __name__ == "__main__":
    main()
