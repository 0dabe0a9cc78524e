#!/usr/bin/env python3
"""The floors of courts two to six and the middle walls that rise on the Berlin court.

Every floor keeps the first court's size and line positions (4.2 x 7.4 units, back-court
lines at y = +-1.805, centre line at 0, boundary 3.52 x 5.6) so the match plays the same
everywhere; only the look changes. Bottom end zones stay blue and top ones orange.

    python3 tools/art/floors2.py      # writes the files below content/Sprites/Court/
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from shapes import circle, ellipse, line, poly, rect, ring, star, transform, vector, write_file  # noqa: E402

W, H = 4.2, 7.4
IN_W, IN_H = 3.52, 5.6          # painted boundary
X_IN, Y_IN = IN_W / 2, IN_H / 2
BACK = 1.805                    # where the players stand
BLUE, ORANGE = "#3f7fe8", "#f5a21c"


def court_lines(paint, lw=0.05, mid=None, dash=None, boundary=True, centre=True):
    """Boundary, centre line, back-court lines with serve marks, faint dashes mid-half."""
    s = []
    if boundary:
        s.append(rect((0, 0), (IN_W, IN_H), None, paint, lw))
    if centre:
        s.append(line([(-X_IN, 0), (X_IN, 0)], lw, mid or paint))
    for y in (-BACK, BACK):
        s.append(line([(-X_IN, y), (X_IN, y)], lw, paint))
        s.append(line([(0, y - 0.12), (0, y + 0.12)], lw, paint))
    if dash:
        for y in (-0.9, 0.9):
            for i in range(9):
                x = -1.6 + i * 0.4
                s.append(line([(x, y), (x + 0.16, y)], 0.025, dash))
    return s


def end_zone_hatch(blue, orange, width=0.05):
    """Diagonal hatch behind the back-court lines in each side's colour."""
    s = []
    for sign, col in ((-1, blue), (1, orange)):
        for i in range(19):
            x = -1.76 + i * 0.2
            a, b = (x, sign * 1.83), (x + 0.2, sign * 2.78)
            s.append(line([a, (min(b[0], 1.76), b[1])], width, col))
    return s


def flecks(rnd, n, cols, r=(0.006, 0.016), area=(2.1, 3.7)):
    return [circle((rnd.uniform(-area[0], area[0]), rnd.uniform(-area[1], area[1])),
                   rnd.uniform(*r), rnd.choice(cols)) for _ in range(n)]


def outside_ys():
    """Two bands beyond the end lines, bottom and top: (y0, y1) with |y| growing."""
    return ((-Y_IN, -H / 2), (Y_IN, H / 2))


# ---------------------------------------------------------------- Manchester: wet rooftop

def floor_rain():
    rnd = random.Random(21)
    s = [rect((0, 0), (W, H), "#3d4754")]                     # roof asphalt
    s += flecks(rnd, 220, ["#2f3742a0", "#56616e90"], area=(2.1, 3.7))
    # The court is a blue-grey sports coat over the roof, worn a little at the edges.
    s.append(rect((0, 0), (IN_W + 0.12, IN_H + 0.12), "#4e6780"))
    s.append(rect((0, 0), (IN_W + 0.12, IN_H + 0.12), None, "#34475a", 0.03))
    s += flecks(rnd, 160, ["#43597060", "#6a829a50"], area=(1.8, 2.85))
    # Wet sheen: broad soft reflections of a grey sky.
    for _ in range(7):
        c = (rnd.uniform(-1.4, 1.4), rnd.uniform(-2.5, 2.5))
        s.append(ellipse(c, (rnd.uniform(0.35, 0.7), rnd.uniform(0.12, 0.25)), "#c8d8e814",
                         rot=rnd.uniform(-20, 20)))
    s += end_zone_hatch(BLUE + "40", ORANGE + "40")
    # Puddles, with a light rim on the far side and rain rings.
    puddles = [(-1.1, -1.2, 0.34, 0.13), (1.05, 0.55, 0.28, 0.1), (-0.6, 2.25, 0.3, 0.11),
               (1.3, -2.35, 0.22, 0.09), (-1.5, 3.2, 0.32, 0.12), (0.9, -3.25, 0.4, 0.14),
               (1.4, 3.45, 0.22, 0.08)]
    for x, y, rx, ry in puddles:
        rot = rnd.uniform(-15, 15)
        s.append(ellipse((x, y), (rx, ry), "#7f9bb670", rot=rot))
        s.append(ellipse((x + rx * 0.1, y + ry * 0.2), (rx * 0.7, ry * 0.45), "#b8cde070", rot=rot))
        for _ in range(2):
            c = (x + rnd.uniform(-rx * 0.5, rx * 0.5), y + rnd.uniform(-ry * 0.4, ry * 0.4))
            s.append(ring(c, rnd.uniform(0.025, 0.05), 0.008, "#e8f2ffa0"))
    # Rain splashes all over.
    for _ in range(70):
        c = (rnd.uniform(-2.0, 2.0), rnd.uniform(-3.6, 3.6))
        s.append(ring(c, rnd.uniform(0.012, 0.03), 0.006, "#dfeaf660"))
    # Rooftop kit beyond the end lines: drain grates, a vent and a skylight.
    for sign in (-1, 1):
        y = sign * 3.3
        for gx in (-0.35, 1.55):
            s.append(rect((gx, y), (0.5, 0.22), "#262c34", "#6b7684", 0.02, radius=0.02))
            for i in range(7):
                bx = gx - 0.2 + i * 0.0667
                s.append(line([(bx, y - 0.08), (bx, y + 0.08)], 0.018, "#59636f"))
        vx = -1.5 if sign < 0 else 0.6
        s.append(rect((vx + 0.03, y - 0.04), (0.42, 0.42), "#00000050", radius=0.04))
        s.append(rect((vx, y), (0.42, 0.42), "#8a96a4", "#2a3038", 0.02, radius=0.04))
        s.append(circle((vx, y), 0.16, "#3a424c", "#c3ccd6", 0.015))
        for k in range(4):
            a = math.radians(k * 90 + 20)
            s.append(ellipse((vx + 0.08 * math.cos(a), y + 0.08 * math.sin(a)), (0.075, 0.03),
                             "#a8b3c0", rot=k * 90 + 20))
        s.append(circle((vx, y), 0.03, "#dfe6ee"))
    # Wind streaks blow across the court from left to right: long, thin and tapered.
    for _ in range(26):
        x0, y0 = rnd.uniform(-2.4, 1.0), rnd.uniform(-3.6, 3.6)
        length = rnd.uniform(0.7, 1.6)
        th = rnd.uniform(0.012, 0.026)
        x1, y1 = x0 + length, y0 + length * 0.12
        s.append(poly([(x0, y0), (x1, y1 + th), (x1 + 0.06, y1), (x1, y1 - th)], "#e4eef8" +
                      rnd.choice(("28", "38", "48"))))
    # Chevrons on the end zones show which way the wind pushes.
    for sign in (-1, 1):
        for i in range(3):
            x, y = -0.12 + i * 0.14, sign * 2.3
            s.append(line([(x, y + 0.09), (x + 0.08, y), (x, y - 0.09)], 0.035, "#e6f0fa70"))
    s += court_lines("#eef4fa", dash="#eef4fa50")
    return {"Map02Floor": vector((W, H), s, resolution=135)}


# ------------------------------------------------------------------- Kyoto: zen garden

GRAVEL = "#dcd7c8"
GROOVE = "#b4ad9a"
RIDGE = "#f3f0e6"


def stone(c, r, rot, rnd):
    rx, ry = r, r * rnd.uniform(0.6, 0.8)
    return [ellipse((c[0] + 0.03, c[1] - 0.035), (rx * 1.05, ry * 1.05), "#00000038", rot=rot),
            ellipse(c, (rx, ry), "#7d7b74", "#4c4a44", 0.018, rot=rot),
            ellipse((c[0] - rx * 0.22, c[1] + ry * 0.25), (rx * 0.55, ry * 0.4), "#9c9a92", rot=rot),
            ellipse((c[0] - rx * 0.3, c[1] + ry * 0.35), (rx * 0.22, ry * 0.14), "#c4c2ba", rot=rot)]


def moss(c, size, rnd):
    out = []
    for _ in range(6):
        p = (c[0] + rnd.uniform(-size, size), c[1] + rnd.uniform(-size * 0.5, size * 0.5))
        out.append(ellipse(p, (size * rnd.uniform(0.4, 0.7), size * rnd.uniform(0.25, 0.4)),
                           rnd.choice(("#5b7d34", "#6f9240", "#4a6b2a"))))
    for _ in range(10):
        p = (c[0] + rnd.uniform(-size, size), c[1] + rnd.uniform(-size * 0.4, size * 0.4))
        out.append(circle(p, rnd.uniform(0.012, 0.025), "#9cbd5c"))
    return out


def floor_zen():
    rnd = random.Random(33)
    s = [rect((0, 0), (W, H), GRAVEL)]
    s += flecks(rnd, 240, ["#a9a290a0", "#fbf9f2b0", "#c6bfae"], r=(0.006, 0.014))
    # Straight raked rows over the court, with a gentle swell so it reads as raked by hand.
    for i in range(57):
        y = -Y_IN + 0.05 + i * 0.1
        pts = [(-2.1 + 4.2 * k / 20, y + 0.012 * math.sin(k * 0.8 + i * 0.5)) for k in range(21)]
        s.append(line(pts, 0.026, GROOVE + "c0"))
        s.append(line([(x, yy + 0.02) for x, yy in pts], 0.012, RIDGE + "d0"))
    # Beyond the end lines the rake circles the stones instead.
    spots = [((-1.15, -3.25), 0.22), ((1.35, -3.15), 0.15), ((0.3, -3.45), 0.1),
             ((1.0, 3.25), 0.24), ((-1.4, 3.3), 0.14), ((-0.35, 3.5), 0.1)]
    for sign in (-1, 1):
        s.append(rect((0, sign * (Y_IN + 0.45)), (W, 0.9), GRAVEL))
        for k in range(9):
            y = sign * (Y_IN + 0.06 + k * 0.1)
            pts = [(-2.1 + 4.2 * j / 20, y) for j in range(21)]
            s.append(line(pts, 0.022, GROOVE + "90"))
    for c, r in spots:
        for k in range(4, 0, -1):
            s.append(ring(c, r + k * 0.09, 0.04, GRAVEL))
            s.append(ring(c, r + k * 0.09, 0.022, GROOVE + "d0"))
            s.append(ring((c[0], c[1] + 0.012), r + k * 0.09 + 0.02, 0.01, RIDGE + "c0"))
    # Moss hugs the big stones and the far corners.
    for c, r in spots:
        if r > 0.12:
            s += moss((c[0] - r * 0.5, c[1] - r * 0.55), r * 1.4, rnd)
            s += moss((c[0] + r * 0.7, c[1] + r * 0.3), r * 0.7, rnd)
    for c in ((-1.9, -3.6), (1.95, 3.6), (1.95, -3.65), (-1.95, 3.65)):
        s += moss(c, 0.3, rnd)
    for c, r in spots:
        s += stone(c, r, rnd.uniform(-30, 30), rnd)
    # The end zones are tinted with each side's colour under the gravel lines.
    s += end_zone_hatch(BLUE + "30", ORANGE + "38", 0.05)
    # Fallen cherry petals.
    for _ in range(30):
        c = (rnd.uniform(-2.0, 2.0), rnd.uniform(-3.6, 3.6))
        a = rnd.uniform(0, 180)
        s.append(ellipse(c, (0.03, 0.018), rnd.choice(("#f6c3d0", "#f0a9bd", "#fbdde5")), rot=a))
    # Lines laid as dark slate strips, the boundary edged like a garden border.
    s.append(rect((0, 0), (IN_W + 0.04, IN_H + 0.04), None, "#6e6a5c70", 0.09))
    s += court_lines("#3e4a34", dash="#3e4a3450")
    return {"Map03Floor": vector((W, H), s, resolution=135)}


# ------------------------------------------------------------ New Orleans: jazz parquet

PURPLE, GOLD, GREEN = "#6a2c91", "#f2b823", "#1f9a4a"


def fleur(c, size, col, edge):
    """A simple three-petal lily: the city's emblem."""
    x, y = c
    k = size
    mid = [(x, y + 1.0 * k), (x + 0.16 * k, y + 0.6 * k), (x + 0.12 * k, y + 0.1 * k),
           (x, y - 0.15 * k), (x - 0.12 * k, y + 0.1 * k), (x - 0.16 * k, y + 0.6 * k)]
    right = [(x + 0.1 * k, y + 0.05 * k), (x + 0.45 * k, y + 0.5 * k), (x + 0.62 * k, y + 0.25 * k),
             (x + 0.5 * k, y - 0.1 * k), (x + 0.3 * k, y - 0.05 * k), (x + 0.15 * k, y - 0.12 * k)]
    left = [(2 * x - px, py) for px, py in right]
    out = [poly(p, col, edge, 0.012) for p in (left, right, mid)]
    out.append(rect((x, y - 0.12 * k), (0.5 * k, 0.1 * k), col, edge, 0.012, radius=0.02 * k))
    out.append(poly([(x - 0.1 * k, y - 0.17 * k), (x + 0.1 * k, y - 0.17 * k), (x, y - 0.45 * k)],
                    col, edge, 0.012))
    return out


def beads(rnd, c, n, cols):
    out = []
    a = rnd.uniform(0, math.tau)
    x, y = c
    for i in range(n):
        a += rnd.uniform(-0.35, 0.35)
        x, y = x + 0.045 * math.cos(a), y + 0.045 * math.sin(a)
        out.append(circle((x, y), 0.024, cols[i % len(cols)], "#00000060", 0.006))
        out.append(circle((x - 0.007, y + 0.007), 0.007, "#ffffffa0"))
    return out


def mask(c, col, trim):
    x, y = c
    body = [(x - 0.26, y + 0.06), (x - 0.14, y + 0.1), (x, y + 0.06), (x + 0.14, y + 0.1),
            (x + 0.26, y + 0.06), (x + 0.22, y - 0.06), (x + 0.08, y - 0.1), (x, y - 0.05),
            (x - 0.08, y - 0.1), (x - 0.22, y - 0.06)]
    out = [poly([(px + 0.02, py - 0.02) for px, py in body], "#00000050"),
           poly(body, col, trim, 0.014)]
    for sx in (-1, 1):
        out.append(ellipse((x + sx * 0.11, y + 0.01), (0.055, 0.03), "#1a0d22", rot=sx * 12))
        out.append(poly([(x + sx * 0.2, y + 0.08), (x + sx * 0.32, y + 0.28), (x + sx * 0.24, y + 0.07)],
                        trim))
    return out


def floor_parquet():
    rnd = random.Random(44)
    woods = ["#c98f52", "#c28749", "#d19b5d", "#bb8043", "#cc9457"]
    s = [rect((0, 0), (W, H), "#b67d42")]
    # Boards run along the court, joints staggered, each board its own shade.
    bw = 0.15
    n = int(math.ceil(W / bw))
    for i in range(n):
        x = -W / 2 + bw / 2 + i * bw
        y = -H / 2 - rnd.uniform(0, 1.2)
        while y < H / 2:
            length = rnd.uniform(0.9, 1.7)
            c = (x, y + length / 2)
            s.append(rect(c, (bw - 0.012, length - 0.012), rnd.choice(woods)))
            s.append(line([(x - 0.03, y + 0.1), (x - 0.025, y + length - 0.15)], 0.008, "#a8703a50"))
            s.append(line([(x + 0.035, y + 0.2), (x + 0.03, y + length - 0.1)], 0.006, "#e4b27850"))
            y += length
    s.append(rect((0, 0), (W, H), "#fff2d810"))                  # varnish
    # Beyond the end lines: dark stained wood and a carnival band.
    for sign in (-1, 1):
        yc = sign * (Y_IN + (H / 2 - Y_IN) / 2)
        s.append(rect((0, yc), (W, H / 2 - Y_IN), "#5a301cd8"))
        for k, col in enumerate((PURPLE, GOLD, GREEN)):
            s.append(rect((0, sign * (Y_IN + 0.06 + k * 0.07)), (W, 0.06), col))
    # End zones in each side's colour.
    s += end_zone_hatch("#2f6ff070", ORANGE + "60", 0.06)
    # Centre circle in carnival colours with a lily in each half.
    s.append(circle((0, 0), 0.62, PURPLE + "b0"))
    s.append(ring((0, 0), 0.62, 0.05, GOLD))
    s.append(ring((0, 0), 0.53, 0.025, GREEN))
    s += fleur((0, 0.18), 0.3, GOLD, "#5a3a0a")
    s += transform(fleur((0, 0.18), 0.3, GOLD, "#5a3a0a"), rot=180)
    # Small jazz flourishes in the halves: gold diamonds on the dashed lines.
    for y in (-0.9, 0.9):
        for x in (-1.45, 1.45):
            s.append(poly([(x, y + 0.09), (x + 0.06, y), (x, y - 0.09), (x - 0.06, y)], GOLD + "c0",
                          "#5a3a0a", 0.01))
    # Beads, a mask and confetti left from the parade.
    s += beads(rnd, (-1.6, -3.35), 22, (PURPLE, GOLD, GREEN))
    s += beads(rnd, (0.9, 3.2), 20, (GREEN, GOLD, PURPLE))
    s += beads(rnd, (1.2, -3.1), 14, (GOLD, PURPLE))
    s += mask((0.1, -3.35), PURPLE, GOLD)
    s += mask((-0.9, 3.35), GREEN, GOLD)
    for _ in range(60):
        c = (rnd.uniform(-2.0, 2.0), rnd.choice((-1, 1)) * rnd.uniform(2.95, 3.65))
        s.append(rect(c, (0.04, 0.022), rnd.choice((PURPLE, GOLD, GREEN, "#e84a8a")),
                      rot=rnd.uniform(0, 180)))
    s += court_lines("#fff1c8", dash=GOLD + "90")
    s.append(rect((0, 0), (IN_W - 0.08, IN_H - 0.08), None, GOLD + "a0", 0.02))
    return {"Map04Floor": vector((W, H), s, resolution=135)}


# ------------------------------------------------------------ Berlin: techno warehouse

NEON_C, NEON_M = "#2ff3ff", "#ff3cc8"


def neon(points, width, col, closed=False):
    """A glowing tube: wide faint halo, then the bright core with a white heart."""
    return [line(points, width * 4.5, col + "22", closed), line(points, width * 2.4, col + "55", closed),
            line(points, width, col, closed), line(points, width * 0.35, "#ffffffd0", closed)]


def tread_plate(c, size, rnd):
    x, y = c
    w, h = size
    out = [rect((x + 0.025, y - 0.03), (w, h), "#00000060", radius=0.02),
           rect(c, (w, h), "#5c636d", "#2a2e34", 0.02, radius=0.02)]
    # Raised diamonds in alternating directions.
    nx, ny = int(w / 0.1), int(h / 0.1)
    for i in range(nx):
        for j in range(ny):
            px = x - w / 2 + 0.05 + i * (w - 0.1) / max(1, nx - 1)
            py = y - h / 2 + 0.05 + j * (h - 0.1) / max(1, ny - 1)
            out.append(rect((px, py), (0.05, 0.014), "#858d98", radius=0.006, rot=45 if (i + j) % 2 else -45))
    for dx in (-1, 1):
        for dy in (-1, 1):
            out.append(circle((x + dx * (w / 2 - 0.04), y + dy * (h / 2 - 0.04)), 0.018, "#aab2bc",
                              "#2a2e34", 0.006))
    out.append(rect((x, y + h / 2 - 0.02), (w - 0.04, 0.012), "#ffffff20"))
    return out


def floor_techno():
    rnd = random.Random(55)
    s = [rect((0, 0), (W, H), "#2a2c32")]
    # Poured concrete: mottled, with stains and hairline cracks.
    for _ in range(40):
        c = (rnd.uniform(-2.1, 2.1), rnd.uniform(-3.7, 3.7))
        s.append(ellipse(c, (rnd.uniform(0.1, 0.4), rnd.uniform(0.08, 0.3)),
                         rnd.choice(("#ffffff08", "#00000020", "#3a3d4418")), rot=rnd.uniform(0, 180)))
    s += flecks(rnd, 200, ["#1a1b20a0", "#4a4e5690"], r=(0.005, 0.013))
    for _ in range(9):
        x, y = rnd.uniform(-1.8, 1.8), rnd.uniform(-3.5, 3.5)
        pts = [(x, y)]
        for _k in range(5):
            x, y = x + rnd.uniform(-0.12, 0.12), y + rnd.uniform(0.05, 0.15)
            pts.append((x, y))
        s.append(line(pts, 0.008, "#15161ab0"))
    # Slab joints every metre.
    for k in range(-3, 4):
        s.append(line([(-2.1, k * 1.0 + 0.5), (2.1, k * 1.0 + 0.5)], 0.012, "#17181c"))
    s.append(line([(0, -3.7), (0, 3.7)], 0.012, "#17181c"))
    # Flush access hatches in the court, dull so they never look like obstacles.
    for x in (-1.25, 1.25):
        for y in (-0.45, 0.45):
            s.append(rect((x, y), (0.34, 0.34), "#3a3e46", "#1c1e23", 0.015, radius=0.02))
            for dx in (-1, 1):
                for dy in (-1, 1):
                    s.append(circle((x + dx * 0.13, y + dy * 0.13), 0.012, "#6a717c"))
    # Steel plates bolted down beyond the end lines.
    for sign in (-1, 1):
        for x in (-1.3, 0, 1.3):
            s += tread_plate((x, sign * 3.25), (1.1, 0.6), rnd)
        # Hazard stripes along the end line.
        y = sign * (Y_IN + 0.1)
        s.append(rect((0, y), (W, 0.1), "#1a1a1a"))
        for i in range(44):
            x = -2.1 + i * 0.1
            s.append(poly([(x, y - 0.05), (x + 0.05, y - 0.05), (x + 0.1, y + 0.05), (x + 0.05, y + 0.05)],
                          "#f2c200"))
    # End zones in each side's neon.
    s += end_zone_hatch("#3f7fe838", "#ff8a1c40", 0.05)
    for sign, col in ((-1, "#3f8cff"), (1, "#ff8a1c")):
        s.append(line([(-X_IN, sign * 1.83), (X_IN, sign * 1.83)], 0.02, col + "60"))
    # Neon court: cyan boundary and back lines, magenta centre line.
    s += neon([(-X_IN, -Y_IN), (X_IN, -Y_IN), (X_IN, Y_IN), (-X_IN, Y_IN)], 0.03, NEON_C, closed=True)
    s += neon([(-X_IN, 0), (X_IN, 0)], 0.03, NEON_M)
    for y in (-BACK, BACK):
        s += neon([(-X_IN, y), (X_IN, y)], 0.03, NEON_C)
        s += neon([(0, y - 0.12), (0, y + 0.12)], 0.03, NEON_C)
    for y in (-0.9, 0.9):
        for i in range(9):
            x = -1.6 + i * 0.4
            s.append(line([(x, y), (x + 0.16, y)], 0.025, NEON_M + "50"))
    # Floor lamps set in the concrete at the corners.
    for x in (-1.55, 1.55):
        for y in (-2.55, 2.55):
            s.append(circle((x, y), 0.05, "#15161a", "#6a707a", 0.012))
            s.append(circle((x, y), 0.025, "#d8fbff"))
    return {"Map05Floor": vector((W, H), s, resolution=135)}


# ---------------------------------------------------------------- Quebec City: ice rink

RINK_RED, RINK_BLUE = "#d8262e", "#2450c8"


def rink_end_band(y0, r):
    """The top end of the rounded boundary from height y0 up: a band whose far corners
    follow the rink's curve."""
    cy = Y_IN - r
    pts = [(-X_IN, y0), (X_IN, y0), (X_IN, cy)]
    pts += [(X_IN - r + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in range(0, 91, 10)]
    pts += [(-X_IN + r + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in range(90, 181, 10)]
    return pts


def floor_ice():
    rnd = random.Random(66)
    s = [rect((0, 0), (W, H), "#dcecf5")]
    # Clouded ice: pale patches and a few blue-grey depths.
    for _ in range(30):
        c = (rnd.uniform(-2.1, 2.1), rnd.uniform(-3.7, 3.7))
        s.append(ellipse(c, (rnd.uniform(0.15, 0.5), rnd.uniform(0.1, 0.3)),
                         rnd.choice(("#ffffff40", "#b9d6e830", "#f4fbff50")), rot=rnd.uniform(0, 180)))
    # Boards beyond the end lines, as at a real rink.
    for sign in (-1, 1):
        yc = sign * (Y_IN + 0.45)
        s.append(rect((0, yc), (W, 0.9), "#c9dcea"))
        s.append(rect((0, sign * (Y_IN + 0.04)), (W, 0.08), "#f6fbff"))
        s.append(rect((0, sign * (Y_IN + 0.1)), (W, 0.04), "#e8f1f8"))
    # Rink markings: red face-off spots and circles in each half, blue back lines, red centre.
    for y in (-0.9, 0.9):
        for x in (-0.95, 0.95):
            s.append(ring((x, y), 0.42, 0.035, RINK_RED + "c0"))
            s.append(circle((x, y), 0.07, RINK_RED + "d0"))
            for dx in (-0.12, 0.12):
                for dy in (-1, 1):
                    s.append(line([(x + dx, y + dy * 0.38), (x + dx, y + dy * 0.5)], 0.025, RINK_RED + "c0"))
    s.append(ring((0, 0), 0.55, 0.035, RINK_BLUE + "c0"))
    s.append(circle((0, 0), 0.05, RINK_BLUE + "d0"))
    # End zones: a goal crease tint in each side's colour.
    for sign, col in ((-1, "#5b9cff38"), (1, "#ffa23c40")):
        s.append(poly([(x, sign * y) for x, y in rink_end_band(1.83, 0.5)], col))
    # Skate scratches: long curves and short stops cut into the ice.
    for _ in range(70):
        c = (rnd.uniform(-2.2, 2.2), rnd.uniform(-3.9, 3.9))
        r = rnd.uniform(0.5, 2.2)
        a0 = rnd.uniform(0, 360)
        a1 = a0 + rnd.uniform(12, 40) * rnd.choice((-1, 1)) / r
        pts = [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / 8)),
                c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / 8))) for i in range(9)]
        s.append(line(pts, rnd.uniform(0.006, 0.012), rnd.choice(("#ffffffc0", "#a9c8dc90", "#ffffff80"))))
    for _ in range(25):
        x, y = rnd.uniform(-1.9, 1.9), rnd.uniform(-3.5, 3.5)
        a = math.radians(rnd.uniform(-30, 30))
        for k in range(3):
            dy = k * 0.015
            s.append(line([(x, y + dy), (x + 0.14 * math.cos(a), y + dy + 0.14 * math.sin(a))], 0.006,
                          "#9dbfd6a0"))
    # Snow dust along the edges.
    s += flecks(rnd, 120, ["#ffffffd0", "#f0f8ff"], r=(0.008, 0.02), area=(2.1, 3.7))
    # Painted lines: a rounded rink boundary, blue back lines, red centre line.
    s.append(rect((0, 0), (IN_W, IN_H), None, RINK_RED + "e0", 0.05, radius=0.5))
    s.append(line([(-X_IN, 0), (X_IN, 0)], 0.09, RINK_RED + "d8"))
    for y in (-BACK, BACK):
        s.append(line([(-X_IN, y), (X_IN, y)], 0.07, RINK_BLUE + "e0"))
        s.append(line([(0, y - 0.12), (0, y + 0.12)], 0.05, RINK_BLUE + "c0"))
    # A little snowflake crest in each outer zone.
    for c in ((-1.5, -3.25), (1.5, 3.25)):
        for k in range(3):
            a = math.radians(90 + k * 60)
            d = (0.12 * math.cos(a), 0.12 * math.sin(a))
            s.append(line([(c[0] - d[0], c[1] - d[1]), (c[0] + d[0], c[1] + d[1])], 0.02, "#7fb2d8"))
        s.append(circle(c, 0.03, "#ffffff", "#7fb2d8", 0.01))
    s += [poly(star((0, -3.3), 0.1, 0.04, 8, 90), RINK_RED + "90"), poly(star((0, 3.3), 0.1, 0.04, 8, 90),
                                                                        RINK_BLUE + "90")]
    return {"Map06Floor": vector((W, H), s, resolution=135)}


# ------------------------------------------------------------------------ middle walls

def middle_wall_on():
    w, h = 1.2, 0.2
    s = [rect((0.02, -0.025), (w - 0.03, h - 0.04), "#00000070", radius=0.04)]   # cast shadow
    s.append(rect((0, 0.005), (w - 0.02, h - 0.03), "#2a2e36", "#0c0d10", 0.014, radius=0.035))
    s.append(rect((0, 0.02), (w - 0.08, 0.1), "#f2c200", radius=0.02))
    # Black-and-yellow warning bands on the lit top face.
    for i in range(14):
        x = -0.56 + i * 0.085
        s.append(poly([(x, -0.03), (x + 0.04, -0.03), (x + 0.075, 0.07), (x + 0.035, 0.07)], "#16171b"))
    s.append(rect((0, 0.02), (w - 0.08, 0.1), None, "#0c0d10", 0.012, radius=0.02))
    s.append(rect((0, 0.06), (w - 0.1, 0.012), "#ffffff60"))
    # Glowing lamps at each end say it is live.
    for x in (-0.54, 0.54):
        s.append(circle((x, 0.005), 0.05, "#ff3cc840"))
        s.append(circle((x, 0.005), 0.03, "#ff3cc8", "#0c0d10", 0.008))
        s.append(circle((x - 0.008, 0.013), 0.01, "#ffd6f4"))
    s.append(rect((0, -0.055), (w - 0.14, 0.014), "#2ff3ff"))   # neon strip on the front face
    return vector((w, h), s, resolution=192)


def middle_wall_off():
    w, h = 1.2, 0.2
    s = [rect((0, 0), (w - 0.04, h - 0.08), "#00000030", radius=0.03)]   # the slot in the floor
    # A dashed frame and open chevrons: only a marking you can cross.
    n = 12
    for i in range(n):
        x0 = -0.56 + i * (1.12 / n)
        s.append(line([(x0 + 0.015, 0.06), (x0 + 0.06, 0.06)], 0.014, "#f2c20090"))
        s.append(line([(x0 + 0.015, -0.06), (x0 + 0.06, -0.06)], 0.014, "#f2c20090"))
    for x in (-0.56, 0.56):
        s.append(line([(x, -0.05), (x, 0.05)], 0.014, "#f2c20090"))
    for x in (-0.3, 0, 0.3):
        s.append(line([(x - 0.04, 0.03), (x, -0.02), (x + 0.04, 0.03)], 0.012, "#2ff3ff60"))
    return vector((w, h), s, resolution=192)


def files():
    return {
        "Court/Map02Floor.yaml": ("The rainy rooftop court: wet blue-grey coat, puddles and wind streaks.",
                                  floor_rain()),
        "Court/Map03Floor.yaml": ("The zen garden court: raked gravel, moss, stones beyond the end lines.",
                                  floor_zen()),
        "Court/Map04Floor.yaml": ("The jazz court: wooden boards with carnival colours, beads and masks.",
                                  floor_parquet()),
        "Court/Map05Floor.yaml": ("The warehouse court: concrete, steel plates and neon lines.",
                                  floor_techno()),
        "Court/Map06Floor.yaml": ("The ice rink court: scratched ice, red and blue rink lines.", floor_ice()),
        "Court/MiddleWalls.yaml": ("The barrier that rises mid-court: On is raised and lit, Off is only\n"
                                   "a marking on the floor you can cross.",
                                   {"MiddleWallOn": middle_wall_on(), "MiddleWallOff": middle_wall_off()}),
    }


ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Sprites")


if __name__ == "__main__":
    for rel, (comment, sprites) in files().items():
        path = os.path.normpath(os.path.join(ROOT, rel))
        n = write_file(path, comment, sprites)
        print(f"{rel:40s} {len(sprites):3d} sprites {n / 1024:6.1f} KB")
