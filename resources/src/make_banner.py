#!/usr/bin/env python3
"""Draws the window's banner: a 320 x 108, 256-colour BMP of a handset and a clock face
over a dusk gradient. Run it to rebuild resources/banner.bmp."""
import math
import struct
import sys

W, H = 320, 108


def palette():
    colours = []
    for i in range(192):  # the gradient, from deep blue to warm rose
        t = i / 191
        colours.append((int(40 + 200 * t), int(60 + 90 * t), int(140 + 60 * (1 - t))))
    colours += [(255, 255, 255), (250, 236, 200), (60, 40, 70), (255, 210, 90)]
    while len(colours) < 256:
        colours.append((0, 0, 0))
    return colours


WHITE, CREAM, INK, GOLD = 192, 193, 194, 195


def pixel(x, y):
    # Clock face at the right, with hands at ten past ten.
    cx, cy, r = 262, 54, 38
    d = math.hypot(x - cx, y - cy)
    if d <= r:
        if d >= r - 3:
            return INK
        angle = math.atan2(y - cy, x - cx)
        for hand_angle, length in ((-math.pi / 2 - math.pi / 3, 20), (-math.pi / 2 + math.pi / 3, 30)):
            hx, hy = math.cos(hand_angle), math.sin(hand_angle)
            along = (x - cx) * hx + (y - cy) * hy
            across = abs(-(x - cx) * hy + (y - cy) * hx)
            if 0 <= along <= length and across <= 1.6:
                return INK
        for tick in range(12):
            if abs(angle - (tick * math.pi / 6 - math.pi)) < 0.04 and d > r - 9:
                return INK
        return CREAM
    # Handset: two ear pieces joined by a curved grip.
    hx, hy = 90, 58
    grip = abs(math.hypot(x - hx, (y - hy - 70) * 1.0) - 78) <= 7 and y < hy + 8 and 40 < x < 140
    ear = math.hypot(x - 44, y - 62) <= 15 or math.hypot(x - 136, y - 62) <= 15
    if grip or ear:
        return WHITE
    # A few stars.
    for sx, sy in ((180, 18), (205, 84), (20, 16), (160, 96), (300, 12)):
        if abs(x - sx) + abs(y - sy) <= 2:
            return GOLD
    return min(191, int(191 * (x + y * 0.5) / (W + H * 0.5)))


def main(path):
    rows = bytearray()
    for y in range(H - 1, -1, -1):  # bottom-up
        rows += bytes(pixel(x, y) for x in range(W))
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette())
    offset = 14 + 40 + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 0, len(rows), 3780, 3780, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + pal + rows)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/banner.bmp")
