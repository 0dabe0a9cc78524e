#!/usr/bin/env python3
"""What lies around each court, seen on screens taller than 9:16 (above and below the floor)
and wider than 4:7 (beside it). One picture per court, drawn behind the floor:

    python3 tools/art/surrounds.py      # writes content/Sprites/Court/MapNNSurround.yaml

The floor covers the middle 4.2 x 7.4 units, so only the band outside it is detailed; the
picture reaches 3 units to each side and 5 units up and down, which covers a 3:4 screen and a
9:21 one with the camera's shake to spare.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from shapes import circle, ellipse, line, poly, rect, ring, star, vector, write_file  # noqa: E402

W, H = 6.0, 10.0                # the picture
FW, FH = 4.2, 7.4               # the floor over its middle
RES = 90


def outside(rnd, margin=0.0):
    """A random point of the picture that the floor does not cover."""
    while True:
        x, y = rnd.uniform(-W / 2, W / 2), rnd.uniform(-H / 2, H / 2)
        if abs(x) > FW / 2 + margin or abs(y) > FH / 2 + margin:
            return x, y


def grain(rnd, n, cols, r=(0.006, 0.016)):
    return [circle(outside(rnd), rnd.uniform(*r), rnd.choice(cols)) for _ in range(n)]


def ends():
    """(sign, first y beyond the floor) for the bottom and the top."""
    return ((-1, -FH / 2), (1, FH / 2))


def wall_ends():
    """A post closes each side board where it stops, just past the floor's end."""
    s = []
    for x in (-1.9, 1.9):
        for sign in (-1, 1):
            y = sign * (FH / 2 + 0.07)
            s.append(rect((x + 0.03, y - 0.03), (0.28, 0.16), "#00000040", radius=0.03))
            s.append(rect((x, y), (0.28, 0.16), "#8d5a30", "#4a2a12", 0.02, radius=0.03))
            s.append(rect((x, y + 0.02), (0.2, 0.05), "#a86e3c", radius=0.015))
            s.append(circle((x, y), 0.018, "#d9d2c4", "#4a3018", 0.005))
    return s


# ---------------------------------------------------------------- the beach

def beach():
    rnd = random.Random(101)
    s = [rect((0, 0), (W, H), "#ecd49e")]
    s += grain(rnd, 420, ["#b8995c58", "#fff6dc70", "#d9bd8360"])
    # The sea beyond the top goals: wet sand, foam, then water deepening away from the court.
    top = 4.15
    s.append(poly([(-W / 2, top - 0.12)] + [(x / 10, top - 0.12 + 0.04 * math.sin(x * 0.9)) for x in range(-30, 31, 3)]
                  + [(W / 2, H / 2), (-W / 2, H / 2)], "#d6b97c"))
    for k, col in enumerate(("#f8fbf6", "#7fd6df", "#3fb4cc", "#2b93b8")):
        y0 = top + k * 0.14
        pts = [(x / 10, y0 + 0.05 * math.sin(x * 0.7 + k)) for x in range(-30, 31, 2)]
        s.append(poly([(-W / 2, y0)] + pts + [(W / 2, H / 2), (-W / 2, H / 2)], col))
    for _ in range(16):
        x, y = rnd.uniform(-2.8, 2.6), rnd.uniform(top + 0.5, 4.95)
        s.append(line([(x, y), (x + 0.12, y + 0.03), (x + 0.24, y)], 0.018, "#e8f8fbb0"))
    # Below the bottom goals: towels, a parasol, a bucket and spade, a ball.
    # (the buttons and the portrait stand over this strip on tall screens: nothing sits in the middle)
    for x, y, a, c1, c2 in ((-1.75, -4.35, -8, "#e3302a", "#f4f4f4"), (1.85, -4.45, 6, "#2f74e6", "#ffd23f")):
        for i in range(6):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            cx = x + (i - 2.5) * 0.12 * ca
            cy = y + (i - 2.5) * 0.12 * sa
            s.append(rect((cx, cy), (0.12, 0.62), c1 if i % 2 == 0 else c2, rot=a))
    px, py = -2.55, -4.3
    s.append(circle((px + 0.05, py - 0.05), 0.34, "#00000022"))
    for i in range(8):
        a0, a1 = i * 45, i * 45 + 45
        pts = [(px, py)] + [(px + 0.34 * math.cos(math.radians(a0 + (a1 - a0) * t / 4)),
                             py + 0.34 * math.sin(math.radians(a0 + (a1 - a0) * t / 4))) for t in range(5)]
        s.append(poly(pts, "#f5a21c" if i % 2 == 0 else "#fbf7ee"))
    s.append(circle((px, py), 0.035, "#6b4a2a"))
    s.append(rect((0.95, -4.05), (0.16, 0.14), "#2fb56a", "#1c6e40", 0.012, radius=0.02))
    s.append(line([(1.14, -4.15), (1.2, -3.92)], 0.02, "#6b4a2a"))
    s.append(circle((2.45, -4.0), 0.13, "#fbf7ee", "#1c1a24", 0.012))
    s.append(ellipse((2.41, -3.97), (0.05, 0.12), "#e3302a"))
    # Beside the court: footprints and shells in the sand.
    for sign in (-1, 1):
        for i in range(7):
            y = -3.2 + i * 0.5
            x = sign * (2.45 + 0.08 * (i % 2))
            s.append(ellipse((x, y), (0.03, 0.055), "#c7a86c70", rot=sign * 10))
        for c in ((sign * 2.7, 1.7), (sign * 2.35, -2.1)):
            s.append(ellipse(c, (0.05, 0.04), "#f4b6a0", "#b07a5a", 0.008))
    s.append(poly(star((-2.6, 0.4), 0.09, 0.035), "#f07a3a", "#a8441a", 0.01))
    return s


# ---------------------------------------------------------------- the rainy rooftop

def rooftop():
    rnd = random.Random(102)
    s = [rect((0, 0), (W, H), "#3d4754")]
    s += grain(rnd, 380, ["#2f3742a0", "#56616e90"])
    # A parapet all round the roof: a concrete ledge with its coping stones.
    for sign, _ in ends():
        y = sign * 4.55
        s.append(rect((0, y - sign * 0.06), (W, 0.1), "#00000040"))
        s.append(rect((0, y + sign * 0.22), (W, 0.5), "#8a939e"))
        for i in range(13):
            s.append(line([(-3 + i * 0.5, y), (-3 + i * 0.5, y + sign * 0.5)], 0.012, "#6a737e"))
        s.append(rect((0, y), (W, 0.05), "#b5bdc6"))
    for sign in (-1, 1):
        x = sign * 2.8
        s.append(rect((x, 0), (0.4, H), "#8a939e"))
        s.append(rect((x - sign * 0.2, 0), (0.05, H), "#b5bdc6"))
        for i in range(20):
            s.append(line([(x - 0.2, -5 + i * 0.5), (x + 0.2, -5 + i * 0.5)], 0.012, "#6a737e"))
    # Roof kit: an air unit, a water tank, pipes, puddles with rain rings.
    for (x, y) in ((-1.6, -4.05), (1.5, 4.05)):
        s.append(rect((x + 0.04, y - 0.05), (0.9, 0.5), "#00000050", radius=0.03))
        s.append(rect((x, y), (0.9, 0.5), "#a8b3c0", "#2a3038", 0.02, radius=0.03))
        s.append(circle((x + 0.2, y), 0.18, "#3a424c", "#c3ccd6", 0.015))
        for i in range(5):
            s.append(line([(x - 0.38 + i * 0.07, y - 0.18), (x - 0.38 + i * 0.07, y + 0.18)], 0.02, "#6b7684"))
    for (x, y) in ((0.9, -4.1), (-1.0, 4.1)):
        s.append(circle((x + 0.04, y - 0.04), 0.28, "#00000050"))
        s.append(circle((x, y), 0.28, "#6f7d8c", "#2a3038", 0.02))
        s.append(ring((x, y), 0.18, 0.02, "#8e9bab"))
    for sign in (-1, 1):
        s.append(line([(sign * 2.35, -3.4), (sign * 2.35, 3.4)], 0.07, "#59636f"))
        s.append(line([(sign * 2.35, -3.4), (sign * 2.35, 3.4)], 0.025, "#8a96a4"))
    for (x, y, rx, ry) in ((0.1, 4.3, 0.4, 0.12), (-0.3, -4.3, 0.35, 0.1), (2.3, 1.2, 0.12, 0.3), (-2.3, -1.5, 0.1, 0.35)):
        s.append(ellipse((x, y), (rx, ry), "#7f9bb670"))
        s.append(ring((x + rx * 0.2, y), min(rx, ry) * 0.5, 0.008, "#e8f2ffa0"))
    for _ in range(60):
        s.append(ring(outside(rnd), rnd.uniform(0.012, 0.03), 0.006, "#dfeaf660"))
    return s


# ---------------------------------------------------------------- the zen garden

GRAVEL, GROOVE, RIDGE = "#dcd7c8", "#b4ad9a", "#f3f0e6"


def zen():
    rnd = random.Random(103)
    s = [rect((0, 0), (W, H), GRAVEL)]
    s += grain(rnd, 300, ["#a9a290a0", "#fbf9f2b0", "#c6bfae"], r=(0.006, 0.014))
    # The rake runs on in long rows, beside the court as well.
    for sign, y0 in ends():
        for k in range(11):
            y = sign * (FH / 2 + 0.06 + k * 0.1)
            s.append(line([(-W / 2 + W * j / 24, y + 0.01 * math.sin(j * 0.8 + k)) for j in range(25)], 0.024,
                          GROOVE + "b0"))
    for sign in (-1, 1):
        for k in range(8):
            x = sign * (FW / 2 + 0.06 + k * 0.1)
            s.append(line([(x + 0.01 * math.sin(j * 0.8 + k), -FH / 2 + FH * j / 30) for j in range(31)], 0.024,
                          GROOVE + "b0"))
    # A wooden veranda at the bottom, a bamboo fence at the top, stones and moss in the corners.
    y = -4.6
    s.append(rect((0, y), (W, 0.8), "#8a5a32"))
    for i in range(25):
        s.append(line([(-3 + i * 0.25, y - 0.4), (-3 + i * 0.25, y + 0.4)], 0.014, "#5e3a1e"))
    s.append(rect((0, y + 0.4), (W, 0.06), "#b98150"))
    y = 4.6
    s.append(rect((0, y), (W, 0.8), "#7d9a4a"))
    for i in range(40):
        x = -3 + i * 0.15 + 0.075
        s.append(rect((x, y), (0.12, 0.8), "#a3bf63" if i % 2 else "#8fae55"))
        s.append(line([(x - 0.06, y - 0.1), (x + 0.06, y - 0.1)], 0.012, "#5e7a32"))
    for k in (-0.2, 0.15):
        s.append(line([(-3, y + k), (3, y + k)], 0.03, "#4a3a22"))
    for c, r in (((-2.5, -3.7), 0.26), ((2.45, 3.9), 0.3), ((2.55, -2.6), 0.16), ((-2.55, 2.2), 0.2)):
        for k in range(3, 0, -1):
            s.append(ring(c, r + k * 0.09, 0.022, GROOVE + "d0"))
        s.append(ellipse((c[0] + 0.04, c[1] - 0.04), (r, r * 0.8), "#00000038"))
        s.append(ellipse(c, (r, r * 0.8), "#8d8a82", "#5e5b55", 0.015))
        s.append(ellipse((c[0] - r * 0.3, c[1] + r * 0.25), (r * 0.35, r * 0.2), "#b6b2a8"))
        for _ in range(6):
            m = (c[0] + rnd.uniform(-r, r), c[1] - r * 0.7 + rnd.uniform(-0.08, 0.08))
            s.append(circle(m, rnd.uniform(0.04, 0.08), rnd.choice(("#6f9a3e", "#88b04a", "#5a8232"))))
    for _ in range(30):
        a = rnd.uniform(0, 180)
        s.append(ellipse(outside(rnd), (0.03, 0.018), rnd.choice(("#f6c3d0", "#f0a9bd", "#fbdde5")), rot=a))
    return s


# ---------------------------------------------------------------- the jazz hall

def jazz():
    rnd = random.Random(104)
    woods = ["#c98f52", "#c28749", "#d19b5d", "#bb8043", "#cc9457"]
    s = [rect((0, 0), (W, H), "#b67d42")]
    bw = 0.15
    for i in range(int(W / bw)):
        x = -W / 2 + bw / 2 + i * bw
        y = -H / 2 - rnd.uniform(0, 1.2)
        while y < H / 2:
            length = rnd.uniform(0.9, 1.7)
            mid = y + length / 2
            if abs(x) > FW / 2 - 0.1 or abs(mid) + length / 2 > FH / 2:
                s.append(rect((x, mid), (bw - 0.012, length - 0.012), rnd.choice(woods)))
            y += length
    # A red carpet with gold trim along each side, the band's stage edge at the top and the
    # crowd's tables at the bottom.
    for sign in (-1, 1):
        x = sign * 2.65
        s.append(rect((x, 0), (0.5, H), "#8e1d2c"))
        s.append(rect((x, 0), (0.42, H), None, "#e8b84a", 0.025))
        for i in range(12):
            s.append(poly([(x, -4.6 + i * 0.85), (x + 0.1, -4.5 + i * 0.85), (x, -4.4 + i * 0.85),
                           (x - 0.1, -4.5 + i * 0.85)], "#e8b84a90"))
    y = 4.5
    s.append(rect((0, y + 0.1), (W, 0.8), "#2a1530"))
    s.append(rect((0, y - 0.3), (W, 0.08), "#e8b84a"))
    for i in range(16):
        s.append(circle((-2.8 + i * 0.375, y - 0.3), 0.03, "#fff1a8"))
    for x, col in ((-1.4, "#e8b84a"), (0.0, "#9a6cc8"), (1.4, "#3fb27f")):
        s.append(circle((x, y + 0.2), 0.18, col + "60"))
        s.append(circle((x, y + 0.2), 0.08, col))
    for x in (-1.9, -0.6, 0.7, 2.0):
        y = -4.4 + (0.15 if x > 0 else 0)
        s.append(circle((x + 0.04, y - 0.04), 0.26, "#00000040"))
        s.append(circle((x, y), 0.26, "#3a2418", "#1c120c", 0.02))
        s.append(circle((x - 0.06, y + 0.05), 0.05, "#f5a21c"))
        s.append(circle((x + 0.08, y - 0.03), 0.04, "#fbf7ee"))
    # Beads thrown from the floats.
    for _ in range(14):
        c = outside(rnd, 0.15)
        col = rnd.choice(("#9a6cc8", "#3fb27f", "#e8b84a"))
        r = rnd.uniform(0.08, 0.14)
        for k in range(9):
            a = math.radians(k * 40 + rnd.uniform(-8, 8))
            s.append(circle((c[0] + r * math.cos(a), c[1] + r * 0.7 * math.sin(a)), 0.022, col))
    return s


# ---------------------------------------------------------------- the warehouse

def warehouse():
    rnd = random.Random(105)
    s = [rect((0, 0), (W, H), "#2a2c32")]
    for _ in range(40):
        s.append(ellipse(outside(rnd), (rnd.uniform(0.1, 0.4), rnd.uniform(0.08, 0.3)),
                         rnd.choice(("#ffffff08", "#00000020", "#3a3d4418")), rot=rnd.uniform(0, 180)))
    s += grain(rnd, 300, ["#1a1b20a0", "#4a4e5690"], r=(0.005, 0.013))
    # A hazard line marks where the court ends, crates and pallets stand beyond it.
    for sign, y0 in ends():
        y = sign * (FH / 2 + 0.12)
        s.append(rect((0, y), (W, 0.14), "#f2c230"))
        for i in range(31):
            x = -3 + i * 0.2
            s.append(poly([(x, y - 0.07), (x + 0.08, y - 0.07), (x + 0.15, y + 0.07), (x + 0.07, y + 0.07)],
                          "#1c1a24"))
    for sign in (-1, 1):
        x = sign * (FW / 2 + 0.12)
        s.append(rect((x, 0), (0.14, FH + 0.38), "#f2c230"))
        for i in range(38):
            y = -3.8 + i * 0.2
            s.append(poly([(x - 0.07, y), (x - 0.07, y + 0.08), (x + 0.07, y + 0.15), (x + 0.07, y + 0.07)],
                          "#1c1a24"))

    def crate(c, size, col):
        out = [rect((c[0] + 0.05, c[1] - 0.05), (size, size), "#00000060"),
               rect(c, (size, size), col, "#3a2612", 0.03)]
        h = size / 2 - 0.06
        out += [line([(c[0] - h, c[1] - h), (c[0] + h, c[1] + h)], 0.05, "#3a261290"),
                rect(c, (size - 0.12, size - 0.12), None, "#3a261260", 0.02)]
        return out

    for c, size in (((-2.2, -4.5), 0.55), ((-1.6, -4.6), 0.4), ((2.1, 4.45), 0.6), ((1.45, 4.6), 0.4),
                    ((2.55, -2.6), 0.42), ((-2.55, 1.4), 0.42)):
        s += crate(c, size, "#a8743a")
    for x, y in ((0.5, -4.4), (-0.6, 4.5)):
        s.append(rect((x, y), (0.9, 0.6), "#6b4a2a"))
        for k in range(4):
            s.append(rect((x, y - 0.24 + k * 0.16), (0.9, 0.1), "#8a6236"))
    # Neon strips along the far walls, as on the floor.
    for sign, col in ((-1, "#3fd0ff"), (1, "#ff3fa4")):
        y = sign * 4.92
        s.append(line([(-3, y), (3, y)], 0.22, col + "30"))
        s.append(line([(-3, y), (3, y)], 0.06, col))
    return s


# ---------------------------------------------------------------- the ice rink

def rink():
    rnd = random.Random(106)
    s = [rect((0, 0), (W, H), "#c9dcea")]
    # The rink's boards and glass, then the stands with rows of seats.
    for sign, y0 in ends():
        y = sign * (FH / 2 + 0.12)
        s.append(rect((0, y), (W, 0.24), "#f6fbff"))
        s.append(rect((0, y + sign * 0.13), (W, 0.05), "#3a6ea8"))
        s.append(rect((0, sign * 4.45), (W, 1.1), "#2b3a4f"))
        for row in range(3):
            yy = sign * (4.1 + row * 0.3)
            for i in range(20):
                x = -2.85 + i * 0.3
                col = "#3a6ea8" if (i + row) % 5 else "#d8232a"
                s.append(rect((x, yy), (0.22, 0.18), col, "#1c2634", 0.015, radius=0.03))
    for sign in (-1, 1):
        x = sign * (FW / 2 + 0.12)
        s.append(rect((x, 0), (0.24, FH + 0.48), "#f6fbff"))
        s.append(rect((x + sign * 0.13, 0), (0.05, FH + 0.48), "#3a6ea8"))
        s.append(rect((sign * 2.75, 0), (0.5, FH + 0.48), "#2b3a4f"))
        for i in range(2):
            s.append(rect((sign * 2.75, -1.6 + i * 3.2), (0.3, 1.6), "#3a4a60", "#1c2634", 0.015, radius=0.04))
    # Snow heaped by the boards.
    for _ in range(90):
        x, y = outside(rnd)
        if abs(y) < FH / 2 + 0.4 and abs(x) < FW / 2 + 0.4:
            s.append(circle((x, y), rnd.uniform(0.01, 0.03), "#ffffffd0"))
    return s


def files():
    pictures = {
        "Map01Surround": ("Around the beach court: the sea beyond the top goals, towels below.", beach),
        "Map02Surround": ("Around the rooftop court: the parapet, air units and puddles.", rooftop),
        "Map03Surround": ("Around the zen court: raked gravel, a veranda, a bamboo fence.", zen),
        "Map04Surround": ("Around the jazz court: boards, a red carpet, the band and tables.", jazz),
        "Map05Surround": ("Around the warehouse court: hazard lines, crates and pallets.", warehouse),
        "Map06Surround": ("Around the ice court: the boards, the glass and the stands.", rink),
    }
    return {f"Court/{name}.yaml": (comment, {name: vector((W, H), draw() + wall_ends(), resolution=RES)})
            for name, (comment, draw) in pictures.items()}


ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Sprites")


if __name__ == "__main__":
    for rel, (comment, sprites) in files().items():
        path = os.path.normpath(os.path.join(ROOT, rel))
        n = write_file(path, comment, sprites)
        print(f"{rel:40s} {n / 1024:6.1f} KB")
