#!/usr/bin/env python3
"""Writes the demo dataset's background files: HP-GL plots, text notes, BMP and GIF pictures.

Everything here is drawn from simple shapes, so the files are ours. Run from any directory:
    python3 samples/demo/make_backgrounds.py
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(relative, data):
    path = os.path.join(HERE, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, newline="" if mode == "w" else None) as f:
        f.write(data)


# ---------------------------------------------------------------- HP-GL plots (plotter units)

def rect(x1, y1, x2, y2):
    return f"PU{x1},{y1};PD{x2},{y1},{x2},{y2},{x1},{y2},{x1},{y1};"


def label(x, y, text, pen=1):
    return f"SP{pen};PU{x},{y};LB{text}\x03;"


def plot(*parts):
    return "IN;SP1;" + "".join(parts) + "PU0,0;SP0;\r\n"


# The whole drill: base, column, table, head with motor, spindle and chuck; 0..4000 x 0..5000.
DRILL = plot(
    rect(300, 0, 3700, 400), label(1500, 150, "BASE", 2),
    rect(2700, 400, 3100, 4200), label(2750, 2500, "COLUMN", 3),
    rect(900, 1800, 2700, 2050), label(1300, 1880, "TABLE", 4),
    rect(700, 3600, 3300, 4600), label(1400, 4100, "HEAD", 5),
    rect(2200, 4600, 3400, 4950), label(2500, 4700, "MOTOR", 6),
    rect(1500, 3100, 1700, 3600), "PU1600,3000;CI100;", label(1750, 2900, "CHUCK", 7),
)


def assembly(title, *parts):
    return plot(rect(0, 0, 4000, 3000), label(150, 2800, title, 1), *parts)


HEAD = assembly(
    "HEAD ASSEMBLY",
    rect(800, 700, 2400, 2300), "PU1600,1500;CI500;PU1600,1500;CI150;",
    label(1000, 500, "SPINDLE PULLEY", 2),
    rect(2700, 900, 3200, 2400), label(2650, 700, "QUILL", 3),
)
COLUMN = assembly(
    "COLUMN ASSEMBLY",
    rect(1800, 200, 2200, 2600), rect(1500, 2200, 2500, 2400), label(2300, 1400, "COLUMN TUBE", 2),
    "PU1000,800;PD1800,800;PU1000,1100;PD1800,1100;", label(300, 900, "RACK", 3),
)
BASE = assembly(
    "BASE ASSEMBLY",
    rect(400, 600, 3600, 1400), "PU1000,1000;CI120;PU3000,1000;CI120;PU2000,1000;CI300;",
    label(1500, 400, "CAST BASE", 2),
)
TABLE = assembly(
    "TABLE ASSEMBLY",
    rect(600, 1200, 3400, 1500), "PU2000,1350;CI200;", rect(2800, 600, 3600, 1200),
    label(900, 1000, "WORK TABLE", 2), label(2800, 400, "CLAMP", 3),
)
MOTOR = assembly(
    "MOTOR ASSEMBLY",
    rect(700, 800, 2700, 2200), "PU2700,1500;PD3300,1500;", "PU3400,1500;CI250;",
    label(1000, 1400, "0.37 kW MOTOR", 2), label(3000, 1000, "PULLEY", 3),
    "SP4;PU700,600;PD1000,300,1300,600;", label(1350, 350, "SWITCH", 4),
)

# ---------------------------------------------------------------- text notes

NOTES = {
    "docs/operate.txt": """KD-200 BENCH DRILL - OPERATING NOTES

1. Check that the chuck key has been removed before starting.
2. Clamp the work piece to the table; never hold it by hand.
3. Choose the belt position for the drill size:
      up to 6 mm    top step     2400 rpm
      6 to 10 mm    middle step  1200 rpm
      10 to 16 mm   bottom step   600 rpm
4. Lower the quill with the feed handle; let the drill cut.
5. Switch off and wait for the spindle to stop before changing belts.
""",
    "docs/lubricat.txt": """LUBRICATION SCHEDULE

Weekly     column tube and rack: light machine oil
Monthly    quill: two drops of oil through the head port
Yearly     spindle bearings: inspect, regrease if noisy
           table clamp thread: grease

Never oil the belt or the pulley faces.
""",
    "docs/wiring.txt": """MOTOR WIRING

Supply 230 V single phase, 50 Hz, fused at 5 A.
Brown  live     switch terminal L
Blue   neutral  switch terminal N
Green/yellow    earth stud on the head casting

The motor is capacitor-start; replace the capacitor with
one of the same rating (16 uF, 450 V) only.
""",
    "docs/belts.txt": """BELT AND PULLEY CHART

Belt type      A-section V-belt, 33 inch
Motor pulley   3 steps: 50, 75, 100 mm
Spindle pulley 3 steps: 100, 75, 50 mm

Tension: the belt should deflect about 10 mm under thumb pressure.
""",
}

# ---------------------------------------------------------------- pictures

W, H = 160, 120
PALETTE = [(255, 255, 255), (40, 40, 40), (170, 170, 175), (120, 120, 130), (200, 160, 60),
           (60, 90, 170), (190, 60, 50), (90, 150, 80)]


def picture(shape, colour):
    """A W x H index picture (rows top-down) of one part drawn in `colour`."""
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            row.append(colour if shape(x - W / 2 + 0.5, y - H / 2 + 0.5) else 0)
        rows.append(row)
    # A frame around the picture in dark grey.
    for x in range(W):
        rows[0][x] = rows[H - 1][x] = 1
    for y in range(H):
        rows[y][0] = rows[y][W - 1] = 1
    return rows


def gear(x, y):
    r = math.hypot(x, y)
    teeth = 44 + 6 * (1 if math.sin(12 * math.atan2(y, x)) > 0 else -1)
    return 12 < r < teeth


def washer(x, y):
    return 16 < math.hypot(x, y) < 44


def bolt(x, y):
    head = -60 < x < -35 and abs(y) < 22
    shank = -35 <= x < 60 and abs(y) < 10
    return head or shank


def bearing(x, y):
    r = math.hypot(x, y)
    balls = any(math.hypot(x - 30 * math.cos(a), y - 30 * math.sin(a)) < 7
                for a in [k * math.pi / 5 for k in range(10)])
    return (38 < r < 48) or (14 < r < 22) or balls


def pulley(x, y):
    return (abs(x) < 50 and abs(y) < 45 and abs(y) > 8 and
            (abs(x) < 20 or (abs(x) < 35 and abs(y) < 35) or abs(y) < 25))


def chuck(x, y):
    body = -40 < x < 30 and abs(y) < 28 - (x + 40) * 0.1
    jaws = 30 <= x < 55 and abs(y) < 8
    return body or jaws


def bmp(rows):
    """An 8-bit bottom-up Windows bitmap with the palette above."""
    stride = (W + 3) & ~3
    pixels = b"".join(bytes(r) + b"\0" * (stride - W) for r in reversed(rows))
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    colours += b"\0" * (4 * 256 - len(colours))
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    return header + info + colours + pixels


def lzw(indices, min_size):
    """GIF LZW: variable-width codes packed least significant bit first."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code, width = end + 1, min_size + 1
    out, acc, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    emit(clear)
    prefix = b""
    for i in indices:
        candidate = prefix + bytes([i])
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {bytes([k]): k for k in range(clear)}
            next_code, width = end + 1, min_size + 1
        prefix = bytes([i])
    if prefix:
        emit(table[prefix])
    emit(end)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif(rows):
    """A GIF89a picture with a global table of 8 colours."""
    colours = b"".join(bytes(c) for c in PALETTE)
    screen = struct.pack("<6sHHBBB", b"GIF89a", W, H, 0x80 | 0x70 | 2, 0, 0)
    image = struct.pack("<BHHHHB", 0x2C, 0, 0, W, H, 0)
    data = lzw([i for r in rows for i in r], 3)
    blocks = b"".join(bytes([len(data[k:k + 255])]) + data[k:k + 255]
                      for k in range(0, len(data), 255))
    return screen + colours + image + bytes([3]) + blocks + b"\0;"


def main():
    for name, text in {"plots/drill.hpg": DRILL, "plots/head.hpg": HEAD,
                       "plots/column.hpg": COLUMN, "plots/base.hpg": BASE,
                       "plots/table.hpg": TABLE, "plots/motor.hpg": MOTOR}.items():
        write(name, text)
    for name, text in NOTES.items():
        write(name, text.replace("\n", "\r\n"))
    write("images/gear.bmp", bmp(picture(gear, 3)))
    write("images/washer.bmp", bmp(picture(washer, 2)))
    write("images/bolt.bmp", bmp(picture(bolt, 3)))
    write("images/bearing.gif", gif(picture(bearing, 5)))
    write("images/pulley.gif", gif(picture(pulley, 4)))
    write("images/chuck.gif", gif(picture(chuck, 6)))


if __name__ == "__main__":
    main()
