#!/usr/bin/env python3
"""Reads a screen capture (a binary PPM, as ImageMagick writes it) for the end-to-end tests.

  screen_pixels.py extent CAPTURE.ppm X Y0 Y1 BACKGROUND_HEX
      the first and the last row between Y0 and Y1 (inclusive) whose pixel in column X is not
      the background colour: where a window shows in that column ("-1 -1" when nowhere)
  screen_pixels.py contrast CAPTURE.ppm X Y W H
      the WCAG contrast ratio of the text in that rectangle: its background is the colour most
      of its pixels have, the text the colour farthest from it in luminance
  screen_pixels.py blocks CAPTURE.ppm X Y W H
      how much of the rectangle's detail comes in 2x2 blocks of one colour: of the blocks that
      differ from a neighbouring block, the share (0 to 1) that are of one colour, on the block
      grid that gives the most. A picture enlarged from half the resolution gives 1; one drawn
      at the screen's own resolution much less.
  screen_pixels.py colour CAPTURE.ppm X Y
      the pixel's colour as RRGGBB
"""
import collections
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def pixel(image, x, y):
    width, height, body = image
    if not (0 <= x < width and 0 <= y < height):
        raise SystemExit(f"pixel {x},{y} outside the {width}x{height} capture")
    i = 3 * (y * width + x)
    return tuple(body[i:i + 3])


def luminance(colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def uniform_share(image, x0, y0, w, h):
    def block(bx, by):
        return tuple(pixel(image, x0 + 2 * bx + i, y0 + 2 * by + j) for j in (0, 1) for i in (0, 1))

    columns, rows = w // 2, h // 2
    blocks = {(bx, by): block(bx, by) for by in range(rows) for bx in range(columns)}
    edges = uniform = 0
    for (bx, by), colours in blocks.items():
        neighbours = [blocks.get((bx + 1, by)), blocks.get((bx, by + 1))]
        if all(n is None or n == colours for n in neighbours) and len(set(colours)) == 1:
            continue
        edges += 1
        uniform += len(set(colours)) == 1
    return uniform / edges if edges else 1.0


def main(argv):
    command, path = argv[1], argv[2]
    image = read_ppm(path)
    numbers = [int(a) for a in argv[3:] if a.lstrip("-").isdigit()]
    if command == "extent":
        x, y0, y1 = numbers[:3]
        background = tuple(bytes.fromhex(argv[6]))
        rows = [y for y in range(y0, y1 + 1) if pixel(image, x, y) != background]
        print(rows[0], rows[-1]) if rows else print(-1, -1)
    elif command == "contrast":
        x, y, w, h = numbers
        colours = collections.Counter(pixel(image, i, j) for j in range(y, y + h)
                                      for i in range(x, x + w))
        background = colours.most_common(1)[0][0]
        text = max(colours, key=lambda c: abs(luminance(c) - luminance(background)))
        print(f"{contrast(text, background):.2f}")
    elif command == "blocks":
        x, y, w, h = numbers
        best = 0.0
        for dx in (0, 1):
            for dy in (0, 1):
                best = max(best, uniform_share(image, x + dx, y + dy, w - 1, h - 1))
        print(f"{best:.2f}")
    elif command == "colour":
        print("%02X%02X%02X" % pixel(image, *numbers[:2]))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
