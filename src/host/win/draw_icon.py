#!/usr/bin/env python3
"""Draws the program icon (a neck speaker around a sound wave) into zeb.ico: one 256x256 32-bit PNG.

Run it again after changing the drawing: python3 draw_icon.py
"""
import math
import pathlib
import struct
import zlib

SIZE = 256
SAMPLES = 4  # per axis, for smooth edges

BACKGROUND = (22, 32, 46)
ACCENT = (47, 180, 232)
LIGHT = (232, 244, 250)


def inside_rounded_square(x, y):
    margin, radius = 8, 48
    cx = min(max(x, margin + radius), SIZE - margin - radius)
    cy = min(max(y, margin + radius), SIZE - margin - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def colour_at(x, y):
    """The colour at a point, or None outside the icon."""
    if not inside_rounded_square(x, y):
        return None
    # The band that lies around the neck: the lower half of a ring, with a pod at each end.
    cx, cy = 128, 104
    distance = math.hypot(x - cx, y - cy)
    if y >= cy and 70 <= distance <= 88:
        return ACCENT
    for pod_x in (49, 207):
        if math.hypot(x - pod_x, y - 96) <= 20:
            return ACCENT
    # Three bars of a sound wave in the middle.
    for left, top, bottom in ((104, 112, 168), (122, 96, 184), (140, 120, 160)):
        if left <= x <= left + 10 and top <= y <= bottom:
            return LIGHT
    return BACKGROUND


def render():
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # PNG filter: none
        for px in range(SIZE):
            total = [0, 0, 0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if colour is not None:
                        covered += 1
                        for i in range(3):
                            total[i] += colour[i]
            if covered:
                row += bytes(round(total[i] / covered) for i in range(3))
                row.append(round(255 * covered / SAMPLES ** 2))
            else:
                row += b"\0\0\0\0"
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def ico(image):
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(image), 6 + 16)  # 0 means 256
    return directory + entry + image


if __name__ == "__main__":
    target = pathlib.Path(__file__).with_name("zeb.ico")
    target.write_bytes(ico(png(render())))
    print(f"wrote {target}")
