#!/usr/bin/env python3
"""Draws docs/soak.csv (levels,rss_kib) as a small PNG line chart, with the standard library only."""
import csv
import struct
import sys
import zlib

WIDTH, HEIGHT, MARGIN = 640, 320, 40


def read(path):
    with open(path, newline="") as f:
        return [(int(r["levels"]), int(r["rss_kib"])) for r in csv.DictReader(f)]


def draw(samples):
    pixels = [[(255, 255, 255)] * WIDTH for _ in range(HEIGHT)]
    xs = [s[0] for s in samples]
    ys = [s[1] for s in samples]
    # The memory axis starts at zero, so a flat run looks flat.
    top = max(ys) * 1.1

    def at(level, kib):
        x = MARGIN + (level - min(xs)) * (WIDTH - 2 * MARGIN) / max(1, max(xs) - min(xs))
        y = HEIGHT - MARGIN - kib * (HEIGHT - 2 * MARGIN) / top
        return int(round(x)), int(round(y))

    for x in range(MARGIN, WIDTH - MARGIN + 1):
        pixels[HEIGHT - MARGIN][x] = (0, 0, 0)
    for y in range(MARGIN, HEIGHT - MARGIN + 1):
        pixels[y][MARGIN] = (0, 0, 0)
    points = [at(*s) for s in samples]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            for dy in (-1, 0, 1):
                pixels[y + dy][x] = (200, 40, 40)
    return pixels


def png(pixels):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    source = sys.argv[1] if len(sys.argv) > 1 else "docs/soak.csv"
    target = sys.argv[2] if len(sys.argv) > 2 else "docs/soak.png"
    with open(target, "wb") as out:
        out.write(png(draw(read(source))))
