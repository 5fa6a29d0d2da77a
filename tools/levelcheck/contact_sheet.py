#!/usr/bin/env python3
"""Draws every level headless a few seconds into its stored solution and lays the
pictures out on one sheet, docs/levels.png (plain Python: the PNGs the game writes are
8-bit RGB or RGBA, not interlaced)."""

import argparse
import struct
import subprocess
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def read_png(path):
    data = path.read_bytes()
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            chunks["ihdr"] = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    w, h, depth, colour, _, _, interlace = chunks["ihdr"]
    assert depth == 8 and colour in (2, 6) and not interlace, f"{path}: unexpected PNG kind"
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line if bpp == 3 else b"".join(
            bytes(line[i:i + 3]) for i in range(0, stride, 4))))
        prev = line
    return w, h, rows


def write_png(path, w, h, rows):
    raw = b"".join(b"\0" + r for r in rows)
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--at", type=float, default=6.0, help="game time of each picture")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--output", default=str(ROOT / "docs" / "levels.png"))
    args = parser.parse_args()
    game = Path(args.build) / "tramvale"
    levels = sorted(int(p.stem[5:]) for p in (ROOT / "assets" / "levels").glob("level[0-9][0-9].json"))
    tw, th, gap = 384, 216, 8
    with tempfile.TemporaryDirectory() as folder:
        shots = []
        for n in levels:
            shot = Path(folder) / f"level{n:02d}.png"
            command = [game, "--headless", "--level", str(n), "--size", f"{tw}x{th}",
                       "--screenshot", shot, "--screenshot-at", str(args.at),
                       "--run-seconds", str(args.at)]
            solution = ROOT / "tests" / "solutions" / f"level{n:02d}.jsonl"
            if solution.exists():
                command += ["--input", solution]
            subprocess.run(command, check=True, capture_output=True)
            shots.append(read_png(shot)[2])
    cols = args.columns
    rows_n = (len(shots) + cols - 1) // cols
    w, h = cols * tw + (cols + 1) * gap, rows_n * th + (rows_n + 1) * gap
    background = bytes((40, 44, 52))
    sheet = [bytearray(background * w) for _ in range(h)]
    for k, shot in enumerate(shots):
        x0, y0 = gap + (k % cols) * (tw + gap), gap + (k // cols) * (th + gap)
        for y, line in enumerate(shot):
            sheet[y0 + y][x0 * 3:(x0 + tw) * 3] = line
    write_png(Path(args.output), w, h, [bytes(r) for r in sheet])
    print(f"{args.output}: {len(shots)} levels")


if __name__ == "__main__":
    main()
