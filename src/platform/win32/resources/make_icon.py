# SPDX-License-Identifier: MIT
"""Regenerate quorvel.ico: a clock face at 16, 32, 48 and 256 px.

The 32 x 32 image is the hand-tuned 16-colour picture that the about window shows; the 16 x 16
one is drawn pixel by pixel, as the face scaled down to it is a blur; the others are the same
face drawn smoothly in 32-bit colour with alpha (the 256 px one as PNG, as Windows expects for
that size). With a folder as argument, the face is also written there for the freedesktop icon
theme: PNGs from 16 to 256 px and a scalable SVG.

Standard library only, so the icon can be rebuilt on any machine with python3.
Run it as "python3 make_icon.py" from anywhere; the icon is written next to it.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 32

# Standard VGA 16-colour palette in the order Windows uses, as (R, G, B).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, NAVY, SILVER, GREY, RED, BLUE, WHITE = 0, 4, 7, 8, 9, 12, 15

CENTRE = (SIZE - 1) / 2.0
OUTER_R = 15.6   # face edge; pixels mostly outside are transparent
RIM_R = 13.4     # inner edge of the coloured rim
SUB = 4          # supersampling per axis, to decide partly covered pixels


def seg_dist(px, py, ax, ay, bx, by):
    """Distance from point p to segment a-b."""
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def polar(clock_pos, length):
    """End point of a line from the centre towards a 12-hour dial position."""
    a = math.radians(clock_pos * 30.0)
    return CENTRE + length * math.sin(a), CENTRE - length * math.cos(a)


# Strokes drawn on the face: (start, end, half width, colour, soft edge),
# later ones on top. Only the hands get a soft edge: on ticks it looks noisy.
STROKES = []
for hour in range(0, 12, 3):
    STROKES.append((polar(hour, 10.2), polar(hour, 12.6), 0.75, BLACK, False))
# Minor ticks are single pixels: sampled strokes this short come out as ragged Ls.
MINOR_TICKS = {}
for hour in range(12):
    if hour % 3:
        tx, ty = polar(hour, 11.9)
        MINOR_TICKS[(int(round(tx)), int(round(ty)))] = GREY
# The classic 10:10 pose keeps both hands clear of each other and of the ticks.
STROKES.append(((CENTRE, CENTRE), polar(10 + 10 / 60.0, 7.0), 1.2, BLACK, True))
STROKES.append(((CENTRE, CENTRE), polar(2.0, 10.2), 0.95, BLACK, True))
# The second hand points away from both others.
STROKES.append(((CENTRE, CENTRE), polar(7.0, 10.5), 0.45, RED, False))
CAP_R = 1.7


def pixel(x, y):
    """Return palette index for pixel (x, y), or None if transparent."""
    face = rim = 0
    stroke_cover = {}
    n = SUB * SUB
    for sy in range(SUB):
        for sx in range(SUB):
            px = x + (sx + 0.5) / SUB - 0.5
            py = y + (sy + 0.5) / SUB - 0.5
            r = math.hypot(px - CENTRE, py - CENTRE)
            if r > OUTER_R:
                continue
            if r > RIM_R:
                rim += 1
                continue
            face += 1
            if r <= CAP_R:
                # The centre cap sits on top of every hand.
                stroke_cover[len(STROKES)] = stroke_cover.get(len(STROKES), 0) + 1
            for i, ((ax, ay), (bx, by), hw, _, _) in enumerate(STROKES):
                if seg_dist(px, py, ax, ay, bx, by) <= hw:
                    stroke_cover[i] = stroke_cover.get(i, 0) + 1
    if face + rim < n * 0.45:
        return None
    if rim >= face:
        return NAVY if rim < n * 0.7 and face == 0 else BLUE
    # Top-most stroke with enough coverage wins; faint hand coverage gives light grey.
    for i in sorted(stroke_cover, reverse=True):
        if stroke_cover[i] >= n * 0.4:
            return STROKES[i][3] if i < len(STROKES) else BLACK
    for i, cover in stroke_cover.items():
        if cover >= n * 0.2 and i < len(STROKES) and STROKES[i][4]:
            return SILVER
    return WHITE


def build_16_colour_image():
    img = [[MINOR_TICKS[(x, y)] if (x, y) in MINOR_TICKS else pixel(x, y) for x in range(SIZE)]
           for y in range(SIZE)]

    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):           # DIBs are stored bottom-up
        row = img[y]
        xor = bytearray()
        for x in range(0, SIZE, 2):
            hi = row[x] if row[x] is not None else BLACK
            lo = row[x + 1] if row[x + 1] is not None else BLACK
            xor.append((hi << 4) | lo)
        mask = 0
        for x in range(SIZE):
            mask = (mask << 1) | (1 if row[x] is None else 0)
        xor_rows.append(bytes(xor))              # 16 bytes: already DWORD aligned
        and_rows.append(struct.pack(">I", mask))  # 4 bytes, leftmost pixel = MSB
    xor_data = b"".join(xor_rows)
    and_data = b"".join(and_rows)

    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    # Height is doubled because the DIB holds the XOR image and the AND mask.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
                         len(xor_data) + len(and_data), 0, 0, 0, 0)
    return header + palette + xor_data + and_data


SMOOTH_SUB = 8   # supersampling per axis for the 32-bit images


def face_colour(px, py):
    """Palette index of the face at point (px, py) in 32 px units, or None outside it."""
    r = math.hypot(px - CENTRE, py - CENTRE)
    if r > OUTER_R:
        return None
    if r > RIM_R:
        return BLUE
    if r <= CAP_R:
        return BLACK
    for (ax, ay), (bx, by), hw, colour, _ in reversed(STROKES):
        if seg_dist(px, py, ax, ay, bx, by) <= hw:
            return colour
    for (tx, ty), colour in MINOR_TICKS.items():
        if abs(px - tx) <= 0.5 and abs(py - ty) <= 0.5:
            return colour
    return WHITE


def smooth_pixels(size):
    """Rows of (R, G, B, A), top row first, of the face drawn at size x size pixels."""
    scale = SIZE / size
    n = SMOOTH_SUB * SMOOTH_SUB
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(SMOOTH_SUB):
                for sx in range(SMOOTH_SUB):
                    px = (x + (sx + 0.5) / SMOOTH_SUB) * scale - 0.5
                    py = (y + (sy + 0.5) / SMOOTH_SUB) * scale - 0.5
                    index = face_colour(px, py)
                    if index is None:
                        continue
                    covered += 1
                    for c in range(3):
                        total[c] += PALETTE[index][c]
            if covered:
                row.append(tuple(round(t / covered) for t in total) + (round(255 * covered / n),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


# The 16 px face: blue rim with a half-covered edge (n), the four major ticks, the hands at 10:10
# and the second hand towards 7, each a line of whole pixels.
SMALL = [
    "......nnnn......",
    "....nBBBBBBn....",
    "..nBBBWKKWBBBn..",
    "..BBWWWWWWWWBB..",
    ".nBWWWWWWWWWWBn.",
    ".BBWKWWWWWWKKBB.",
    "nBWWWKKWWKKWWWBn",
    "nBKWWWWKKWWWWKBn",
    "nBKWWWWKKWWWWKBn",
    "nBWWWWWRWWWWWWBn",
    ".BBWWWRWWWWWWBB.",
    ".nBWWWRWWWWWWBn.",
    "..BBWRWWWWWWBB..",
    "..nBBBWKKWBBBn..",
    "....nBBBBBBn....",
    "......nnnn......",
]
SMALL_COLOURS = {"B": BLUE, "n": BLUE, "W": WHITE, "K": BLACK, "R": RED}


def small_pixels():
    return [[PALETTE[SMALL_COLOURS[c]] + (128 if c == "n" else 255,) if c != "." else (0, 0, 0, 0)
             for c in row] for row in SMALL]


def face_pixels(size):
    """Rows of (R, G, B, A), top row first, of the face at size x size pixels."""
    return small_pixels() if size == len(SMALL) else smooth_pixels(size)


def build_32_bit_image(size):
    """A BGRA DIB with its (all-clear) AND mask; alpha does the masking."""
    rows = face_pixels(size)
    xor_data = b"".join(bytes(c for r, g, b, a in row for c in (b, g, r, a))
                        for row in reversed(rows))
    mask_row = b"\0" * (((size + 31) // 32) * 4)
    and_data = mask_row * size
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(xor_data) + len(and_data), 0, 0, 0, 0)
    return header + xor_data + and_data


def build_png(size):
    rows = face_pixels(size)
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def build_ico():
    # (size, colour count, bits per pixel, image), smallest first.
    images = [(16, 0, 32, build_32_bit_image(16)),
              (SIZE, 16, 4, build_16_colour_image()),
              (48, 0, 32, build_32_bit_image(48)),
              (256, 0, 32, build_png(256))]
    icondir = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, colours, bits, image in images:
        # A width or height of 256 is written as 0.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                               len(image), offset + len(data))
        data += image
    return icondir + entries + data


def build_svg():
    """The smooth face as vector shapes, in the 32 px picture's units, painted as face_colour
    decides: rim, face, minor ticks, strokes in their order, the centre cap on top."""
    def hex_colour(index):
        return "#%02x%02x%02x" % PALETTE[index]

    # Pixel centres sit at whole coordinates in the raster, half a unit in from the picture's edge.
    shapes = ['<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (CENTRE, CENTRE, OUTER_R, hex_colour(BLUE)),
              '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (CENTRE, CENTRE, RIM_R, hex_colour(WHITE))]
    for (tx, ty), colour in sorted(MINOR_TICKS.items()):
        shapes.append('<rect x="%g" y="%g" width="1" height="1" fill="%s"/>'
                      % (tx - 0.5, ty - 0.5, hex_colour(colour)))
    for (ax, ay), (bx, by), hw, colour, _ in STROKES:
        shapes.append('<line x1="%.3f" y1="%.3f" x2="%.3f" y2="%.3f" stroke="%s" '
                      'stroke-width="%g" stroke-linecap="round"/>'
                      % (ax, ay, bx, by, hex_colour(colour), 2 * hw))
    shapes.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (CENTRE, CENTRE, CAP_R, hex_colour(BLACK)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<g transform="translate(0.5 0.5)">\n%s\n</g>\n</svg>\n'
            % (SIZE, SIZE, SIZE, SIZE, "\n".join(shapes)))


THEME_SIZES = (16, 32, 48, 64, 128, 256)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "quorvel.ico")
    with open(out, "wb") as f:
        f.write(build_ico())
    if len(sys.argv) > 1:
        for size in THEME_SIZES:
            folder = os.path.join(sys.argv[1], "%dx%d" % (size, size), "apps")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "quorvel.png"), "wb") as f:
                f.write(build_png(size))
        folder = os.path.join(sys.argv[1], "scalable", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "quorvel.svg"), "w") as f:
            f.write(build_svg())


if __name__ == "__main__":
    main()
