"""The match court: beach floor, net, side boards, goals, the practice wall and the launcher."""
import math
import random

from shapes import (arc, circle, ellipse, line, poly, rect, ring, star, stroke, transform, vector)
from glyphs import word

SAND = "#ecd49e"
PAINT = "#fbf7ee"
INK = "#1c1a24"

# Goal colours: bottom goals in player one's blue family, top goals in player two's orange.
SIDES = {
    "Bot": {"main": "#2f74e6", "dark": "#143a84", "trim": "#7fb2ff"},
    "Top": {"main": "#f5a21c", "dark": "#8c4c06", "trim": "#ffd27a"},
}
RED = {"main": "#e3302a", "dark": "#761010"}
ICE = {"main": "#bfeaff", "dark": "#5fa9d6"}


def floor():
    rnd = random.Random(7)  # fixed seed: the floor is the same on every build
    W, H = 4.2, 7.4
    s = [rect((0, 0), (W, H), SAND)]
    # Wind ripples and flecks give the sand a grain without fighting the lines.
    for _ in range(34):
        x0, y0 = rnd.uniform(-2.3, 1.6), rnd.uniform(-3.7, 3.7)
        length, amp = rnd.uniform(0.5, 1.1), rnd.uniform(0.015, 0.03)
        pts = [(x0 + length * i / 8, y0 + amp * math.sin(i * 0.9) + 0.04 * i / 8) for i in range(9)]
        s.append(line(pts, 0.016, "#d9bd8330"))
    for _ in range(260):
        c = (rnd.uniform(-2.1, 2.1), rnd.uniform(-3.7, 3.7))
        dark = rnd.random() < 0.6
        s.append(circle(c, rnd.uniform(0.006, 0.016), "#b8995c58" if dark else "#fff6dc70"))
    # End zones hatched in each side's colour, so each player sees which goals are theirs.
    for sign, col in ((-1, "#3f7fe838"), (1, "#f5a21c48")):
        for i in range(19):
            x = -1.76 + i * 0.2
            a, b = (x, sign * 1.83), (x + 0.2, sign * 2.78)
            s.append(line([a, (min(b[0], 1.76), b[1])], 0.05, col))
    # Painted court: boundary, centre line under the net, back-court lines where players stand.
    lw = 0.05
    s.append(rect((0, 0), (3.52, 5.6), None, PAINT + "e0", lw))
    s.append(line([(-1.76, 0), (1.76, 0)], lw, PAINT + "e0"))
    for y in (-1.805, 1.805):
        s.append(line([(-1.76, y), (1.76, y)], lw, PAINT + "e0"))
        s.append(line([(0, y - 0.12), (0, y + 0.12)], lw, PAINT + "c0"))  # serve mark
    for y in (-0.9, 0.9):  # faint dashes: the middle of each half
        for i in range(9):
            x = -1.6 + i * 0.4
            s.append(line([(x, y), (x + 0.16, y)], 0.025, PAINT + "60"))
    # The beach beyond the goals: shells, a starfish, footprints and little flags.
    for c, r, col in (((-1.5, -3.25), 0.05, "#f4b6a0"), ((1.2, 3.1), 0.045, "#f7e6c8"),
                      ((0.6, -3.35), 0.04, "#f7e6c8"), ((-0.9, 3.35), 0.05, "#f4b6a0")):
        s.append(ellipse(c, (r, r * 0.8), col, "#b07a5a", 0.008))
        s += [line([c, (c[0] + r * 0.8 * math.cos(a), c[1] + r * 0.6 * math.sin(a))], 0.006, "#b07a5a")
              for a in (math.radians(d) for d in (60, 90, 120))]
    for c in ((1.45, -3.05), (-1.3, 3.0)):
        s.append(poly(star(c, 0.09, 0.035), "#f07a3a", "#a8441a", 0.01))
    for i in range(6):
        x, y = -0.3 + 0.17 * i, -3.05 - 0.25 * (i % 2)
        s.append(ellipse((x, y), (0.025, 0.045), "#c7a86c70", rot=-70))
    for (x, y) in ((-1.75, -3.45), (1.75, 3.45)):
        s.append(line([(x, y - 0.12), (x, y + 0.14)], 0.02, "#6b4a2a"))
        for i, col in enumerate(("#2a4bb0", "#f4f4f4", "#d8232a")):
            s.append(rect((x + 0.035 + i * 0.05, y + 0.1), (0.05, 0.08), col))
    return {"Map01Floor": vector((W, H), s, resolution=135)}


def net_pole_shapes(c, r):
    return [circle((c[0] + 0.015, c[1] - 0.02), r, "#00000040"),
            circle(c, r, "#9aa3ad", INK, r * 0.22),
            circle((c[0] - r * 0.25, c[1] + r * 0.25), r * 0.35, "#e8eef4"),
            circle(c, r * 0.18, "#4a525c")]


def net():
    s = [rect((0, -0.06), (3.8, 0.07), "#00000033")]  # shadow on the sand
    s.append(rect((0, 0), (3.8, 0.07), "#2b2f3a90"))
    for i in range(48):
        x = -1.88 + i * 0.08
        s.append(line([(x, -0.035), (x + 0.04, 0.035)], 0.008, "#e8e8e8a0"))
        s.append(line([(x + 0.04, -0.035), (x, 0.035)], 0.008, "#e8e8e8a0"))
    s.append(rect((0, 0.028), (3.8, 0.03), "#ffffff", "#8a8f99", 0.006))  # top tape
    s += net_pole_shapes((-1.9, 0), 0.085)
    s += net_pole_shapes((1.9, 0), 0.085)
    return {"Net": vector((4, 0.25), s, resolution=160),
            "NetPole": vector((0.2, 0.2), net_pole_shapes((-0.005, 0.005), 0.085), resolution=256)}


def wall(mirror):
    # Drawn as the left board; the right one is its mirror. The court lies at +x.
    s = [rect((0, 0), (0.2, 7.4), "#8d5a30")]
    for i in range(15):
        y = -3.7 + i * 0.5 + 0.25
        s.append(rect((-0.01, y), (0.16, 0.47), "#a86e3c", "#6a3f1e", 0.012, radius=0.02))
        s.append(line([(-0.06, y - 0.15), (-0.05, y + 0.18)], 0.008, "#8d5a3090"))
        s.append(line([(0.03, y - 0.2), (0.035, y + 0.1)], 0.008, "#c08a5490"))
        s.append(circle((-0.01, y + 0.17), 0.014, "#d9d2c4", "#4a3018", 0.005))
        s.append(circle((-0.01, y - 0.17), 0.014, "#d9d2c4", "#4a3018", 0.005))
    s.append(rect((-0.09, 0), (0.02, 7.4), "#4a2a12"))   # outer edge in shade
    s.append(rect((0.08, 0), (0.04, 7.4), "#f6dcaa"))    # light edge facing the court
    s.append(rect((0.1, 0), (0.01, 7.4), "#fff4dc"))
    return vector((0.2, 7.4), transform(s, mirror=mirror), resolution=96)


def digit_shapes(ch, height, center):
    return stroke(word(ch, height, center=center), height * 0.2, "#ffffff", INK, height * 0.07)


def snowflake(c, r):
    out = []
    for k in range(3):
        a = math.radians(90 + k * 60)
        dx, dy = r * math.cos(a), r * math.sin(a)
        out.append([(c[0] - dx, c[1] - dy), (c[0] + dx, c[1] + dy)])
        for sgn in (1, -1):
            bx, by = c[0] + sgn * dx * 0.6, c[1] + sgn * dy * 0.6
            for t in (-40, 40):
                b = a + math.radians(t) + (0 if sgn > 0 else math.pi)
                out.append([(bx, by), (bx + r * 0.35 * math.cos(b), by + r * 0.35 * math.sin(b))])
    return stroke(out, r * 0.16, "#ffffff", "#3a7fb0", r * 0.06)


def goal(width, side, kind):
    """A goal mouth of `width`, opening upward (towards the court) for the bottom side."""
    w2, h2 = width / 2, 0.175
    col = {"3": SIDES[side], "5": RED, "Frozen": ICE}[kind]
    trim = SIDES[side]["trim"] if kind != "3" else "#ffffff"
    s = [rect((0, 0), (width, 0.35), col["dark"], radius=0.03)]
    s.append(rect((0, 0.005), (width - 0.1, 0.27), col["main"]))
    mesh = "#ffffff50" if kind != "Frozen" else "#ffffffa0"
    n = int(round(width / 0.1))
    for i in range(1, n):
        x = -w2 + 0.05 + (width - 0.1) * i / n
        s.append(line([(x, -0.13), (x, 0.14)], 0.007, mesh))
    for y in (-0.06, 0.03, 0.12):
        s.append(line([(-w2 + 0.05, y), (w2 - 0.05, y)], 0.007, mesh))
    if kind == "Frozen":
        rnd = random.Random(int(width * 10) + (1 if side == "Top" else 0))
        for _ in range(5):
            x, y = rnd.uniform(-w2 + 0.1, w2 - 0.1), rnd.uniform(-0.1, 0.1)
            pts = [(x, y)]
            for _k in range(3):
                x, y = x + rnd.uniform(0.03, 0.08) * rnd.choice((-1, 1)), y + rnd.uniform(-0.05, 0.05)
                pts.append((x, max(-0.12, min(0.12, y))))
            s.append(line(pts, 0.01, "#ffffffd0"))
        s.append(rect((0, 0.005), (width - 0.1, 0.27), None, "#ffffff", 0.02))
    # Back bar, side posts and the bright goal line at the mouth.
    bar = INK if kind == "3" else SIDES[side]["dark"]
    s.append(rect((0, -0.15), (width, 0.05), bar, INK, 0.01, radius=0.02))
    for x in (-w2 + 0.025, w2 - 0.025):
        s.append(rect((x, 0), (0.05, 0.35), trim, INK, 0.012, radius=0.015))
    s.append(rect((0, 0.15), (width - 0.1, 0.04), trim))
    for x in (-w2 + 0.025, w2 - 0.025):
        s.append(circle((x, 0.14), 0.03, "#ffffff", INK, 0.01))
    if side == "Top":
        s = transform(s, rot=180)
    # The value (or a snowflake) stays upright so it reads from the screen.
    if kind == "Frozen":
        s += snowflake((0, 0), 0.11)
    else:
        s += digit_shapes(kind, 0.2, (0, 0))
    return vector((width, 0.35), s, resolution=256)


def goals():
    out = {}
    for side in ("Bot", "Top"):
        for kind in ("3", "5"):
            out[f"Goal{side}{kind}"] = goal(1.2, side, kind)
        out[f"Goal{side}Frozen"] = goal(1.2, side, "Frozen")
        for kind in ("3", "5"):
            out[f"GoalWide{side}{kind}"] = goal(1.8, side, kind)
    return out


def training_wall():
    W, H = 3.8, 0.3
    s = [rect((0, 0.02), (W, 0.26), INK, radius=0.04)]
    for i in range(8):
        x = -W / 2 + 0.2375 + i * 0.475
        col = "#2a9d8f" if i % 2 == 0 else "#e9c46a"
        s.append(rect((x, 0.03), (0.44, 0.2), col, "#0e3b36" if i % 2 == 0 else "#7a5a12", 0.012,
                      radius=0.025))
        s.append(rect((x, 0.1), (0.36, 0.03), "#ffffff40", radius=0.01))
        for bx in (x - 0.18, x + 0.18):
            s.append(circle((bx, 0.03), 0.014, "#d8dde2", INK, 0.005))
        if i in (3, 4):
            s.append(ring((x, 0.03), 0.06, 0.02, "#e63946"))
            s.append(circle((x, 0.03), 0.025, "#e63946"))
    s.append(rect((0, -0.12), (W - 0.04, 0.05), "#f1f3f5", "#8a9099", 0.008, radius=0.02))  # rebound edge
    return {"TrainingWall": vector((W, H), s, resolution=160)}


def launcher():
    s = [rect((0.02, -0.02), (0.5, 0.46), "#00000040", radius=0.07)]
    s.append(rect((0, 0.01), (0.5, 0.46), "#4d5f7a", INK, 0.018, radius=0.07))
    s.append(rect((0, 0.05), (0.42, 0.3), "#6c7f9c", radius=0.05))
    for x in (-0.15, 0.15):  # feed wheels that grip and spin the disc
        s.append(circle((x, -0.08), 0.08, "#2a2f38", INK, 0.012))
        s.append(ring((x, -0.08), 0.055, 0.012, "#59606c"))
        s.append(circle((x, -0.08), 0.022, "#c9ced6"))
    s.append(rect((0, -0.22), (0.2, 0.12), "#2a2f38", INK, 0.014, radius=0.02))  # nozzle, pointing down
    s.append(rect((0, -0.26), (0.16, 0.03), "#ffd23f"))
    s.append(circle((0, 0.1), 0.12, "#b0105a", INK, 0.014))  # hopper full of discs
    s.append(circle((0, 0.1), 0.09, "#ff2e88"))
    s.append(ring((0, 0.1), 0.065, 0.01, "#ff8cc0"))
    for i in range(5):
        x = -0.2 + i * 0.1
        s.append(poly([(x - 0.03, 0.2), (x + 0.01, 0.2), (x + 0.04, 0.235), (x, 0.235)], "#ffd23f"))
    s.append(circle((0.19, 0.19), 0.022, "#3cff6a", INK, 0.006))
    return {"Launcher": vector((0.6, 0.6), s, resolution=256)}


def files():
    return {
        "Court/Map01Floor.yaml": ("The beach court: sand, painted lines and the beach beyond the goals.", floor()),
        "Court/Net.yaml": ("The net seen from above, and its round pole.", net()),
        "Court/Walls.yaml": ("Side boards; the light edge faces the court.",
                             {"WallLeft": wall(False), "WallRight": wall(True)}),
        "Court/Goals.yaml": ("Goal mouths. Bottom goals blue, top goals orange, red goals worth five;\n"
                             "the frozen ones are iced over.", goals()),
        "Court/Training.yaml": ("The practice rebound wall and the disc launcher (its nozzle points down).",
                                {**training_wall(), **launcher()}),
    }
