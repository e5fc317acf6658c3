"""Regenerate quorvel.ico: a 32x32, 16-colour clock face.

Standard library only, so the icon can be rebuilt on any machine with python3.
Run it as "python3 make_icon.py" from anywhere; the icon is written next to it.
"""
import math
import os
import struct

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


def build_ico():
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
    image = header + palette + xor_data + and_data

    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return icondir + entry + image


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "quorvel.ico")
    with open(out, "wb") as f:
        f.write(build_ico())


if __name__ == "__main__":
    main()
