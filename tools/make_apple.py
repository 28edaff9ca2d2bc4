#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the apple the worm eats and writes it as res/apple.bmp (61x61, 8-bit palette BMP)."""

import math
import os
import random
import struct
import sys
from collections import Counter, deque

SIZE = 61
CX = 30.0

# The game's fixed 256-colour palette: 8 red x 8 green x 4 blue levels.
RG_LEVELS = (0, 32, 64, 96, 128, 160, 192, 255)
B_LEVELS = (0, 64, 128, 255)

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DARK_RED = (128, 0, 0)
MID_RED = (160, 32, 0)
BRIGHT_RED = (192, 32, 0)
RIM_PURPLE = (128, 32, 64)
STALK_BROWN = (128, 96, 0)
STALK_ORANGE = (255, 160, 0)

# How many pixels each main colour covers; these keep shadow, body and shine
# in balance so the apple still reads as round when the board shrinks it.
MAIN_TARGETS = {
    DARK_RED: 1123,
    BRIGHT_RED: 960,
    BLACK: 912,
    MID_RED: 501,
    STALK_BROWN: 46,
    RIM_PURPLE: 38,
    STALK_ORANGE: 24,
    WHITE: 19,
}

# The stem, from its shaded left flank to its sunlit right flank.
STEM_RAMP = [
    ((96, 64, 0), 3),
    (STALK_BROWN, 30),
    ((160, 96, 0), 3),
    ((192, 96, 0), 2),
    ((192, 128, 0), 3),
    (STALK_ORANGE, 24),
    ((255, 192, 64), 2),
]

# The dimple the stem grows from: darkest in the stem's shadow, reddening
# towards its rim where it meets the skin.
DIMPLE_RAMP = [
    ((64, 32, 0), 2),
    ((96, 32, 0), 3),
    (STALK_BROWN, 16),
    ((128, 64, 0), 3),
    ((160, 64, 0), 2),
]

# The glow around the white spot fades from near-white to the body red.
HIGHLIGHT_RAMP = [
    (WHITE, 19),
    ((255, 192, 128), 5),
    ((255, 160, 128), 4),
    ((255, 128, 128), 3),
    ((255, 128, 64), 3),
    ((255, 96, 64), 3),
    ((192, 96, 64), 2),
    ((192, 64, 64), 2),
    ((192, 64, 0), 2),
]

STALK_COLOURS = {colour for colour, _ in STEM_RAMP + DIMPLE_RAMP}
FORBIDDEN = {(0, 128, 0): "green", (128, 128, 0): "olive"}


def palette():
    return [(r, g, b) for r in RG_LEVELS for g in RG_LEVELS for b in B_LEVELS]


def palette_index(colour):
    r, g, b = colour
    return RG_LEVELS.index(r) * 32 + RG_LEVELS.index(g) * 4 + B_LEVELS.index(b)


def row_span(row):
    """First and last apple column of a row: round shoulders, a flat waist, a tapered base."""
    if row == 0:
        return 25, 36
    if row == SIZE - 1:
        return 20, 39
    if row < 17:
        t = (17 - row) / 17.4
        half = 28.0 * math.sqrt(max(0.0, 1.0 - t * t))
    elif row <= 25:
        half = 28.0
    else:
        t = (row - 25) / 35.0
        half = 9.5 + 18.5 * (1.0 - t ** 1.6) ** (1 / 1.6)
    return math.ceil(CX - half), math.floor(CX + half)


def shade(x, y):
    """Lambert light on a ball lit from the upper right and in front; the sideways
    slope follows each row's own width so the shading hugs the apple's outline."""
    left, right = row_span(y)
    nx = (x - (left + right) / 2) / ((right - left) / 2 + 1.5)
    ny = (y - 29.0) / 31.0
    d2 = nx * nx + ny * ny
    if d2 > 0.995:
        k = math.sqrt(0.995 / d2)
        nx, ny, d2 = nx * k, ny * k, 0.995
    nz = math.sqrt(1.0 - d2)
    lx, ly, lz = 0.5, -0.5, 0.9
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    return (nx * lx + ny * ly + nz * lz) / norm


def expand(ramp):
    out = []
    for colour, count in ramp:
        out.extend([colour] * count)
    return out


def paint_ranked(img, pixels, key, ramp):
    """Sorts pixels by key and hands out the ramp's colours in that order."""
    colours = expand(ramp)
    ordered = sorted(pixels, key=key)
    assert len(ordered) >= len(colours), "not enough pixels for the colour ramp"
    for (x, y), colour in zip(ordered, colours):
        img[y][x] = colour
    return set(ordered[: len(colours)])


def bezier(p0, p1, p2, s):
    u = 1.0 - s
    return (u * u * p0[0] + 2 * u * s * p1[0] + s * s * p2[0],
            u * u * p0[1] + 2 * u * s * p1[1] + s * s * p2[1])


def stem_pixels(inside, count):
    """The count pixels nearest the stem's centre line, a curve leaning right as it
    rises, thick at the foot and thin at the tip; each with how lit it is."""
    base, bend, tip = (29.0, 12.2), (28.2, 6.5), (33.5, 2.4)
    samples = [bezier(base, bend, tip, i / 200) for i in range(201)]
    candidates = []
    for y in range(2, 13):
        for x in range(24, 39):
            if (x, y) not in inside:
                continue
            dist, i = min((math.hypot(x - px, y - py), i) for i, (px, py) in enumerate(samples))
            s = i / 200
            radius = 2.7 - 1.1 * s
            px, py = samples[i]
            tx = samples[min(i + 1, 200)][0] - samples[max(i - 1, 0)][0]
            ty = samples[min(i + 1, 200)][1] - samples[max(i - 1, 0)][1]
            # Positive on the right flank, the side facing the sun.
            side = ((x - px) * -ty + (y - py) * tx) / math.hypot(tx, ty)
            candidates.append((dist / radius, (x, y), side / radius + 0.3 * s))
    candidates.sort()
    assert len(candidates) >= count, "no room for the stem"
    return {p: light for _, p, light in candidates[:count]}


def dimple_pixels(inside, stem, count):
    """The count pixels round the stem's foot, keyed by how far out from the stem they are."""
    candidates = []
    for y in range(2, 13):
        for x in range(24, 39):
            if (x, y) in inside and (x, y) not in stem:
                dx, dy = (x - 29.3) / 5.0, (y - 11.4) / 1.7
                candidates.append((dx * dx + dy * dy, (x, y)))
    candidates.sort()
    assert len(candidates) >= count, "no room for the dimple"
    return {p: d for d, p in candidates[:count]}


def draw_apple():
    img = [[BLACK] * SIZE for _ in range(SIZE)]
    inside = set()
    for y in range(SIZE):
        left, right = row_span(y)
        for x in range(left, right + 1):
            inside.add((x, y))

    stem = stem_pixels(inside, len(expand(STEM_RAMP)))
    paint_ranked(img, stem, lambda p: stem[p], STEM_RAMP)
    dimple = dimple_pixels(inside, stem, len(expand(DIMPLE_RAMP)))
    paint_ranked(img, dimple, lambda p: dimple[p], DIMPLE_RAMP)
    taken = set(stem) | set(dimple)

    # The shine sits where the light bounces straight back at the player;
    # its glow trails off a little towards the lower left.
    def glow(p):
        x, y = p
        dx, dy = (x - 46.6) / 2.9, (y - 21.6) / 3.7
        return math.hypot(dx, dy) + 0.08 * max(0.0, -(x - 46.6) + (y - 21.6))

    near_shine = [p for p in inside if p not in taken and glow(p) < 3.0]
    taken |= paint_ranked(img, near_shine, glow, HIGHLIGHT_RAMP)

    edge = {p for p in inside
            if any((p[0] + dx, p[1] + dy) not in inside for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}

    # Sky light catches the upper left edge of the skin with a purple sheen.
    upper_left = [p for p in edge if p not in taken and p[0] < 30 and p[1] <= 30]
    def rim_key(p):
        return -((CX - p[0]) / 29.0 + (22.0 - p[1]) / 22.0)

    rim = paint_ranked(img, upper_left, rim_key,
                       [(RIM_PURPLE, 38), ((128, 0, 64), 3), ((96, 32, 64), 3)])
    taken |= rim
    # Just inside the sheen the skin blends back to red.
    inner_rim = [p for p in inside if p not in taken and p[0] < 27 and 3 <= p[1] <= 20
                 and any((p[0] + dx, p[1] + dy) in rim for dx, dy in ((-1, 0), (0, -1)))]
    taken |= paint_ranked(img, inner_rim, rim_key, [((160, 32, 64), 5)])

    # The lower left outline is deepest in shadow.
    lower_left = [p for p in edge if p not in taken and p[1] > 28 and p[0] < 34]
    taken |= paint_ranked(img, lower_left, lambda p: shade(*p),
                          [((64, 0, 0), 3), ((96, 0, 0), 9)])

    # The rest of the skin goes from dark red to bright red with the light,
    # with a few blended pixels dithered along each colour boundary.
    body = [p for p in inside if p not in taken]
    lower = [DARK_RED] * 60 + [(128, 32, 0)] * 8 + [(160, 0, 0)] * 8 + [MID_RED] * 60
    upper = [MID_RED] * 60 + [(192, 0, 0)] * 6 + [BRIGHT_RED] * 60
    rng = random.Random(61)
    lower = [c for _, c in sorted((i + rng.uniform(-30, 30), c) for i, c in enumerate(lower))]
    upper = [c for _, c in sorted((i + rng.uniform(-30, 30), c) for i, c in enumerate(upper))]
    ramp = ([DARK_RED] * (MAIN_TARGETS[DARK_RED] - 60) + lower
            + [MID_RED] * (MAIN_TARGETS[MID_RED] - 120) + upper)
    ramp += [BRIGHT_RED] * (len(body) - len(ramp))
    for (x, y), colour in zip(sorted(body, key=lambda p: shade(*p)), ramp):
        img[y][x] = colour
    return img


def check(img):
    """Stops with a message naming the first broken rule."""
    pal = set(palette())
    for y in range(SIZE):
        for x in range(SIZE):
            c = img[y][x]
            assert c in pal, f"pixel {x},{y} colour {c} is not in the palette"
            assert c not in FORBIDDEN, f"pixel {x},{y} is {FORBIDDEN.get(c)}, the apple has no green"

    spans = []
    for y in range(SIZE):
        cols = [x for x in range(SIZE) if img[y][x] != BLACK]
        assert cols, f"row {y} has no apple pixels"
        assert cols == list(range(cols[0], cols[-1] + 1)), f"row {y} apple pixels are not one unbroken run"
        assert cols[0] > 0 and cols[-1] < SIZE - 1, f"row {y} apple touches the left or right border"
        spans.append((cols[0], cols[-1]))
    assert spans[0] == (25, 36), f"top row apple run is {spans[0]}, must be columns 25-36"
    assert spans[60] == (20, 39), f"bottom row apple run is {spans[60]}, must be columns 20-39"
    for y, (left, right) in enumerate(spans):
        if 17 <= y <= 25:
            assert (left, right) == (2, 58), f"widest row {y} is {left}-{right}, must be columns 2-58"
        else:
            assert right - left < 56, f"row {y} is as wide as the widest rows 17-25"

    stalk = [(x, y) for y in range(SIZE) for x in range(SIZE) if img[y][x] in STALK_COLOURS]
    assert any(img[y][x] == STALK_BROWN for x, y in stalk), "the stalk has no brown"
    assert any(img[y][x] == STALK_ORANGE for x, y in stalk), "the stalk has no orange"
    for x, y in stalk:
        assert 24 <= x <= 38 and 2 <= y <= 12, f"stalk pixel {x},{y} outside columns 24-38, rows 2-12"

    shine = [(x, y) for y in range(SIZE) for x in range(SIZE) if img[y][x] == WHITE]
    assert shine, "the apple has no white highlight"
    for x, y in shine:
        assert 44 <= x <= 49 and 18 <= y <= 25, f"highlight pixel {x},{y} outside columns 44-49, rows 18-25"

    # Every black pixel must be background, reachable from the border.
    seen = set()
    queue = deque((x, y) for y in range(SIZE) for x in range(SIZE)
                  if (x in (0, SIZE - 1) or y in (0, SIZE - 1)) and img[y][x] == BLACK)
    seen.update(queue)
    while queue:
        x, y = queue.popleft()
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= nx < SIZE and 0 <= ny < SIZE and (nx, ny) not in seen and img[ny][nx] == BLACK:
                seen.add((nx, ny))
                queue.append((nx, ny))
    holes = [(x, y) for y in range(SIZE) for x in range(SIZE) if img[y][x] == BLACK and (x, y) not in seen]
    assert not holes, f"black pixels inside the apple outline, e.g. {holes[0]}"

    counts = Counter(c for row in img for c in row)
    for colour, want in MAIN_TARGETS.items():
        got = counts[colour]
        assert abs(got - want) <= want * 0.1, f"colour {colour} covers {got} px, wanted about {want}"
    return counts


def bmp_bytes(img):
    stride = (SIZE + 3) // 4 * 4
    pixels = bytearray()
    for y in range(SIZE - 1, -1, -1):
        row = bytes(palette_index(c) for c in img[y])
        pixels += row + bytes(stride - SIZE)
    colour_table = b"".join(struct.pack("<4B", b, g, r, 0) for r, g, b in palette())
    offset = 14 + 40 + len(colour_table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    return file_header + info_header + colour_table + bytes(pixels)


def check_bmp(data, img):
    """Reads the file back to catch header, palette and row-padding slips."""
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    assert magic == b"BM" and size == len(data), "bad BMP file header"
    hsize, w, h, planes, bpp, comp, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", data, 14)
    assert (hsize, w, h, planes, bpp, comp, used) == (40, SIZE, SIZE, 1, 8, 0, 256), "bad BMP info header"
    assert offset == 14 + 40 + 256 * 4, "pixel data does not follow the 256-entry palette"
    expected_palette = b"".join(struct.pack("<4B", b, g, r, 0) for r, g, b in palette())
    assert data[54:offset] == expected_palette, "palette entries are not the game's B, G, R, 0 colours"
    stride = (SIZE + 3) // 4 * 4
    assert len(data) == offset + stride * SIZE, "pixel rows are not padded to 4 bytes"
    for y in range(SIZE):
        start = offset + (SIZE - 1 - y) * stride
        for x in range(SIZE):
            b, g, r, _ = data[54 + 4 * data[start + x]: 58 + 4 * data[start + x]]
            assert (r, g, b) == img[y][x], f"pixel {x},{y} did not survive the round trip"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "res", "apple.bmp")
    img = draw_apple()
    counts = check(img)
    data = bmp_bytes(img)
    check_bmp(data, img)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)
    for colour, n in counts.most_common():
        print(f"{str(colour):16} {n:5}")
    print(f"{len(counts)} colours, {sum(counts.values())} pixels -> {out}")


if __name__ == "__main__":
    main()
