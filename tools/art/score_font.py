#!/usr/bin/env python3
"""The score font: big bold digits split into five layers that stack into one number.

A panel draws each number five times at the same place, each label in its own tint and
its own range of characters; each range holds the ten digits 0-9 in order:

    '0'..'9'  drop shadow: the digit moved down-right past its outline (readable alone)
    'A'..'J'  outline ring around the fill
    'K'..'T'  fill below the highlight
    'a'..'j'  highlight: the upper part of the fill
    'k'..'t'  shine: a few bright pixels at the top-left of the fill

Outline, fill, highlight and shine never share a pixel, so they look the same whatever
order the labels are drawn in; only the shadow must lie below them. All five glyphs of a
digit have one width, so the layers line up exactly.

    python3 tools/art/score_font.py     # writes content/Fonts/Score.yaml
"""
import os

# Fill shapes, 9 x 15, three-pixel strokes with clipped corners.
DIGITS = {
    "0": [".#######.", "#########", "#########"] + ["###...###"] * 9 +
         ["#########", "#########", ".#######."],
    "1": ["...###...", "..####...", ".#####...", "######...", "######..."] + ["...###..."] * 7 +
         ["#########", "#########", "#########"],
    "2": [".#######.", "#########", "#########", "......###", "......###", "......###",
          ".########", "#########", "########.", "###......", "###......", "###......",
          "#########", "#########", "#########"],
    "3": ["########.", "#########", "#########", "......###", "......###", "......###",
          "..#######", "..#######", "..#######", "......###", "......###", "......###",
          "#########", "#########", "########."],
    "4": ["###...###"] * 7 + ["#########", "#########", ".########"] + ["......###"] * 5,
    "5": ["#########", "#########", "#########", "###......", "###......", "###......",
          "########.", "#########", "#########", "......###", "......###", "......###",
          "#########", "#########", "########."],
    "6": [".########", "#########", "#########", "###......", "###......", "###......",
          "########.", "#########", "#########", "###...###", "###...###", "###...###",
          "#########", "#########", ".#######."],
    "7": ["#########", "#########", "#########", "......###", "......###", ".....###.",
          ".....###.", "....###..", "....###.."] + ["...###..."] * 6,
    "8": [".#######.", "#########", "#########", "###...###", "###...###", "###...###",
          ".#######.", "#########", "#########", "###...###", "###...###", "###...###",
          "#########", "#########", ".#######."],
    "9": [".#######.", "#########", "#########", "###...###", "###...###", "###...###",
          "#########", "#########", ".########", "......###", "......###", "......###",
          "#########", "#########", "########."],
}

FILL_W, FILL_H = 9, 15
EDGE = 1                        # outline thickness
SHADOW = (2, 2)                 # how far the shadow shows beyond the outline, right and down
CELL_W = FILL_W + 2 * EDGE + SHADOW[0]
CELL_H = FILL_H + 2 * EDGE + SHADOW[1]
HIGHLIGHT_ROWS = 6              # rows of the fill, from its top, that catch the light
RANGES = ("0", "A", "K", "a", "k")


def fill_pixels(digit):
    rows = DIGITS[digit]
    assert len(rows) == FILL_H and all(len(r) == FILL_W for r in rows), digit
    return {(x + EDGE, y + EDGE) for y, r in enumerate(rows) for x, ch in enumerate(r) if ch == "#"}


def dilate(px, n):
    return {(x + dx, y + dy) for x, y in px for dx in range(-n, n + 1) for dy in range(-n, n + 1)}


def shine_pixels(fill):
    """A short diagonal glint just inside the top-left corner of the first stroke."""
    x0, y0 = min(fill, key=lambda p: (p[0] + p[1], p[1]))
    glint = {(x0 + 1, y0), (x0, y0 + 1), (x0 + 2, y0), (x0 + 1, y0 + 1), (x0, y0 + 2)}
    # A second spark at the top-right of the top stroke when there is one.
    top = min(y for _, y in fill)
    xr = max(x for x, y in fill if y == top)
    if xr - x0 > 4:
        glint.add((xr - 1, top))
    return glint & fill


def layers(digit):
    fill = fill_pixels(digit)
    body = dilate(fill, EDGE)
    shine = shine_pixels(fill)
    top = min(y for _, y in fill)
    high = {p for p in fill if p[1] < top + HIGHLIGHT_ROWS} - shine
    return [
        # The shadow is the fill moved past the outline, so alone it keeps open counters.
        {(x + EDGE + SHADOW[0], y + EDGE + SHADOW[1]) for x, y in fill},
        body - fill,                                          # outline
        fill - high - shine,                                  # fill
        high,                                                 # highlight
        shine,                                                # shine
    ]


def rows_of(px):
    return ["".join("#" if (x, y) in px else "." for x in range(CELL_W)) for y in range(CELL_H)]


def build():
    out = ["# Score digits in five layers that stack into one number (see tools/art/score_font.py):",
           "# 0-9 shadow, A-J outline, K-T fill, a-j highlight, k-t shine. Format: docs/font-format.md.",
           f"cell: [{CELL_W}, {CELL_H}]",
           f"baseline: {FILL_H + 2 * EDGE}",
           "spacing: 0",
           "line_gap: 2",
           f"space: {CELL_W}",
           "glyphs:"]
    for d in DIGITS:
        _, edge, fill, high, shine = layers(d)
        # The four top layers must tile the outlined digit exactly, with no pixel twice.
        assert len(edge) + len(fill) + len(high) + len(shine) == len(edge | fill | high | shine), d
        assert edge | fill | high | shine == dilate(fill_pixels(d), EDGE), d
    for layer, first in enumerate(RANGES):
        for d in "0123456789":
            ch = chr(ord(first) + int(d))
            px = layers(d)[layer]
            out.append(f'  "{ch}":')
            out += [f'    - "{r}"' for r in rows_of(px)]
    return "\n".join(out) + "\n"


def main():
    path = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                         "content", "Fonts", "Score.yaml"))
    text = build()
    with open(path, "w") as f:
        f.write(text)
    print(f"Fonts/Score.yaml {len(text) / 1024:.1f} KB")


if __name__ == "__main__":
    main()
