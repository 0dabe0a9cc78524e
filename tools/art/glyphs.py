"""Stroke letters and digits for words painted into pictures (goal values, banners).

Each glyph is a list of polylines in a box one unit high, x from 0 to its width.
"""
import math

from shapes import arc


def _ell(cx, cy, rx, ry, a0, a1, steps=14):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


GLYPHS = {
    "3": (0.56, [arc((0.28, 0.74), 0.25, 150, -90) + arc((0.28, 0.26), 0.26, 90, -150)]),
    "5": (0.56, [[(0.52, 1.0), (0.1, 1.0), (0.05, 0.56)] + arc((0.3, 0.3), 0.28, 125, -145)]),
    "W": (0.74, [[(0, 1), (0.18, 0), (0.37, 0.62), (0.56, 0), (0.74, 1)]]),
    "I": (0.0, [[(0, 0), (0, 1)]]),
    "N": (0.54, [[(0, 0), (0, 1), (0.54, 0), (0.54, 1)]]),
    "E": (0.46, [[(0.46, 1), (0, 1), (0, 0), (0.46, 0)], [(0, 0.52), (0.36, 0.52)]]),
    "R": (0.52, [[(0, 0), (0, 1), (0.26, 1)] + arc((0.26, 0.75), 0.25, 90, -90, 10) + [(0, 0.5)],
                 [(0.24, 0.5), (0.52, 0)]]),
    "L": (0.44, [[(0, 1), (0, 0), (0.44, 0)]]),
    "O": (0.6, [_ell(0.3, 0.5, 0.3, 0.5, 0, 360, 24)]),
    "S": (0.5, [_ell(0.25, 0.75, 0.25, 0.25, 20, 270, 10) + _ell(0.25, 0.25, 0.25, 0.25, 90, -160, 12)]),
    "D": (0.54, [[(0, 0), (0, 1), (0.18, 1)] + _ell(0.18, 0.5, 0.36, 0.5, 90, -90, 14) + [(0, 0)]]),
    "A": (0.6, [[(0, 0), (0.3, 1), (0.6, 0)], [(0.11, 0.36), (0.49, 0.36)]]),
}


def word(text, height, spacing=0.3, center=(0.0, 0.0)):
    """Polylines of `text` set `height` high, centred on `center`."""
    advance = []
    for ch in text:
        w, _ = GLYPHS[ch]
        advance.append(w)
    total = sum(advance) + spacing * (len(text) - 1)
    x = -total / 2
    out = []
    for ch, w in zip(text, advance):
        for pl in GLYPHS[ch][1]:
            out.append([(center[0] + (x + px) * height, center[1] + (py - 0.5) * height) for px, py in pl])
        x += w + spacing
    return out
