#!/usr/bin/env python3
"""Draws res/player/btn_<count>.png: the pane layouts as 16 x 16 pictures, one filled
square per pane on whole pixels, in a slate that reads on light and dark bars."""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 16
COLOUR = (0x6F, 0x7E, 0x8E, 0xFF)
LAYOUTS = {1: (1, 1), 4: (2, 1), 6: (3, 2), 8: (4, 3), 9: (3, 1), 16: (4, 1)}  # grid, first span
CELL = {1: 14, 2: 7, 3: 4, 4: 3}


def cells(grid, span):
    yield 0, 0, span
    for row in range(grid):
        for column in range(grid):
            if row >= span or column >= span:
                yield row, column, 1


def picture(grid, span):
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    cell = CELL[grid]
    offset = (SIZE - (grid * cell + grid - 1)) // 2
    for row, column, cover in cells(grid, span):
        left, top = offset + column * (cell + 1), offset + row * (cell + 1)
        extent = cover * cell + cover - 1
        for y in range(top, top + extent):
            for x in range(left, left + extent):
                pixels[y][x] = COLOUR
    return pixels


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(value for pixel in row for value in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "res" / "player")
    folder.mkdir(parents=True, exist_ok=True)
    for count, (grid, span) in LAYOUTS.items():
        (folder / f"btn_{count}.png").write_bytes(png(picture(grid, span)))


if __name__ == "__main__":
    main()
