#!/usr/bin/env python3
"""Draws the application icon, a clock face with a handset across it, as an SVG and as
PNGs of the usual sizes for the desktop, and as 32-bit BMPs of the sizes the window
itself shows, which the program decodes without Qt's image readers. Run it to rebuild
resources/icons/."""
import math
import struct
import sys
import zlib

APP_ID = "org.zelvo.Zelvo"
SIZES = (16, 24, 32, 48, 64, 128, 256)
WINDOW_SIZES = (16, 32, 48)

# Shapes on a 256 x 256 canvas, painted in order.
BACKGROUND = (58, 70, 160)
FACE = (250, 236, 200)
INK = (60, 40, 70)
HANDSET = (232, 120, 120)


def shapes():
    yield ("rounded_square", 8, 8, 240, 48, BACKGROUND)
    yield ("circle", 128, 128, 92, FACE)
    yield ("ring", 128, 128, 92, 8, INK)
    yield ("line", 128, 128, 128, 68, 10, INK)   # minute hand
    yield ("line", 128, 128, 168, 128, 12, INK)  # hour hand
    yield ("capsule", 52, 196, 204, 196, 22, HANDSET)
    yield ("circle", 56, 184, 30, HANDSET)
    yield ("circle", 200, 184, 30, HANDSET)


def covers(shape, x, y):
    kind = shape[0]
    if kind == "rounded_square":
        _, left, top, size, r, _ = shape
        cx = min(max(x, left + r), left + size - r)
        cy = min(max(y, top + r), top + size - r)
        return math.hypot(x - cx, y - cy) <= r
    if kind == "circle":
        _, cx, cy, r, _ = shape
        return math.hypot(x - cx, y - cy) <= r
    if kind == "ring":
        _, cx, cy, r, w, _ = shape
        return r - w <= math.hypot(x - cx, y - cy) <= r
    if kind in ("line", "capsule"):
        _, x1, y1, x2, y2, w, _ = shape
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= w / 2
    raise ValueError(kind)


def svg():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    hexc = lambda c: "#%02x%02x%02x" % c
    for s in shapes():
        kind = s[0]
        if kind == "rounded_square":
            out.append(f'<rect x="{s[1]}" y="{s[2]}" width="{s[3]}" height="{s[3]}" rx="{s[4]}" fill="{hexc(s[5])}"/>')
        elif kind == "circle":
            out.append(f'<circle cx="{s[1]}" cy="{s[2]}" r="{s[3]}" fill="{hexc(s[4])}"/>')
        elif kind == "ring":
            out.append(f'<circle cx="{s[1]}" cy="{s[2]}" r="{s[3] - s[4] / 2}" fill="none" stroke="{hexc(s[5])}" stroke-width="{s[4]}"/>')
        else:
            out.append(f'<line x1="{s[1]}" y1="{s[2]}" x2="{s[3]}" y2="{s[4]}" stroke="{hexc(s[6])}" stroke-width="{s[5]}" stroke-linecap="round"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def pixels(size):
    """The icon's rows, top first, each of size RGBA pixels."""
    samples = 4  # per axis, for smooth edges
    all_shapes = list(shapes())
    image = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * 256 / size
                    y = (py + (sy + 0.5) / samples) * 256 / size
                    colour = None
                    for s in all_shapes:
                        if covers(s, x, y):
                            colour = s[-1]
                    if colour:
                        acc[0] += colour[0]; acc[1] += colour[1]; acc[2] += colour[2]; acc[3] += 255
            n = samples * samples
            alpha = acc[3] // n
            if alpha:
                row += bytes((acc[0] * 255 // acc[3], acc[1] * 255 // acc[3], acc[2] * 255 // acc[3], alpha))
            else:
                row += bytes(4)
        image.append(bytes(row))
    return image


def png(size):
    rows = b"".join(b"\0" + row for row in pixels(size))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def bmp32(size):
    """An uncompressed 32-bit BMP: BGRA pixels, rows bottom-up."""
    data = b"".join(bytes(row[i + j] for i in range(0, len(row), 4) for j in (2, 1, 0, 3))
                    for row in reversed(pixels(size)))
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(data), 0, 0, 14 + len(info)) + info + data


def main(folder):
    with open(f"{folder}/{APP_ID}.svg", "w") as f:
        f.write(svg())
    for size in SIZES:
        with open(f"{folder}/{APP_ID}-{size}.png", "wb") as f:
            f.write(png(size))
    for size in WINDOW_SIZES:
        with open(f"{folder}/{APP_ID}-{size}.bmp", "wb") as f:
            f.write(bmp32(size))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/icons")
