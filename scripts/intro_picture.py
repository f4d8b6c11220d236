#!/usr/bin/env python3
"""Draws the intro picture examples/Rave_de.bmp: a chain of reasoning over a dusk gradient.

A plain 24-bit BMP, written without any imaging library, so that the picture can be made again
anywhere: python3 scripts/intro_picture.py [OUTPUT]
"""
import math
import struct
import sys

WIDTH, HEIGHT = 320, 280

# 5 by 7 glyphs of the letters the picture writes.
GLYPHS = {
    "q": ["     ", "     ", " ####", "#   #", " ####", "    #", "    #"],
    "o": ["     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "],
    "r": ["     ", "     ", "# ## ", "##  #", "#    ", "#    ", "#    "],
    "m": ["     ", "     ", "## # ", "# # #", "# # #", "# # #", "# # #"],
    "_": ["     ", "     ", "     ", "     ", "     ", "     ", "#####"],
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
}


def blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def background():
    top, bottom = (24, 32, 72), (18, 110, 120)
    rows = []
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        rows.append([blend(top, bottom, t) for _ in range(WIDTH)])
    return rows


def plot(img, x, y, colour, alpha=1.0):
    if 0 <= x < WIDTH and 0 <= y < HEIGHT:
        img[y][x] = blend(img[y][x], colour, alpha)


def disc(img, cx, cy, r, colour):
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            d = math.hypot(x - cx, y - cy)
            if d <= r + 0.5:
                plot(img, x, y, colour, min(1.0, r + 0.5 - d))


def line(img, x0, y0, x1, y1, colour, width=1.5):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        disc(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour)


def text(img, s, x, y, scale, colour):
    for ch in s:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    for dy in range(scale):
                        for dx in range(scale):
                            plot(img, x + col * scale + dx, y + row * scale + dy, colour)
        x += 6 * scale


def draw():
    img = background()
    # Askable conditions at the top, intermediate conclusions, one hypothesis at the bottom.
    layers = [
        [(40, 40), (100, 34), (160, 42), (220, 34), (280, 40)],
        [(70, 100), (160, 92), (250, 100)],
        [(115, 150), (205, 150)],
        [(160, 196)],
    ]
    edges = [(0, 0, 0), (0, 1, 0), (0, 1, 1), (0, 2, 1), (0, 3, 1), (0, 3, 2), (0, 4, 2),
             (1, 0, 0), (1, 1, 0), (1, 1, 1), (1, 2, 1), (2, 0, 0), (2, 1, 0)]
    link = (150, 210, 220)
    for layer, a, b in edges:
        (x0, y0), (x1, y1) = layers[layer][a], layers[layer + 1][b]
        line(img, x0, y0, x1, y1, link)
    colours = [(250, 220, 120), (240, 170, 90), (230, 120, 80), (255, 250, 235)]
    for layer, nodes in enumerate(layers):
        for x, y in nodes:
            disc(img, x, y, 9 if layer < 3 else 13, (20, 30, 60))
            disc(img, x, y, 7 if layer < 3 else 11, colours[layer])
    label = "qorm_AU"
    scale = 4
    text(img, label, (WIDTH - len(label) * 6 * scale) // 2 + 2, 228 + 2, scale, (10, 20, 40))
    text(img, label, (WIDTH - len(label) * 6 * scale) // 2, 228, scale, (255, 250, 235))
    return img


def bmp(img):
    row_size = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(img):
        data = bytearray()
        for r, g, b in row:
            data += bytes((b, g, r))
        pixels += data + bytes(row_size - len(data))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "examples/Rave_de.bmp"
    with open(out, "wb") as f:
        f.write(bmp(draw()))
