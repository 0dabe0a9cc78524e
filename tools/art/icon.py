"""The game's own icon: the menu entry's picture, the window's and the package's.

One drawing at every size the desktop asks for. The smallest sizes keep only the tile, the
two goals and a larger disc: finer marks turn to mud at 16 pixels.
"""
from shapes import circle, line, rect, transform, vector
import court
import disc

# sizes of the hicolor icon theme; each sprite is one world unit a side, so its resolution is its size
LARGE = (512, 256, 128, 64, 48)
SMALL = (32, 24, 16)


def tile(edge, goal_y=0.3, goal_h=0.11):
    bot, top = court.SIDES["Bot"], court.SIDES["Top"]
    return [rect((0, -0.015), (0.94, 0.94), "#00000050", radius=0.2),
            rect((0, 0), (0.92, 0.92), court.SAND, court.INK, edge, radius=0.19),
            rect((0, goal_y), (0.62, goal_h), top["main"], top["dark"], edge * 0.6, radius=0.03),
            rect((0, -goal_y), (0.62, goal_h), bot["main"], bot["dark"], edge * 0.6, radius=0.03)]


def large():
    s = tile(0.035)
    s += [rect((0, 0), (0.8, 0.025), "#2b2f3a90"),  # the net across the middle
          rect((0, 0.008), (0.8, 0.012), court.PAINT)]
    # speed marks behind the disc, which flies up and to the right
    for i, (dx, dy) in enumerate(((-0.3, -0.2), (-0.26, -0.27), (-0.2, -0.33))):
        s.append(line([(dx, dy), (dx + 0.13, dy + 0.09)], 0.03 - i * 0.005, "#ffffffd0"))
    s.append(circle((0.06, -0.05), 0.2, "#00000030"))  # its shadow on the sand
    s += transform(disc.disc_shapes(20), dx=0.03, dy=0.0, scale=1.9)
    return s


def small():
    s = tile(0.06, goal_y=0.31, goal_h=0.14)
    rim, face, _, _, star = disc.disc_shapes(20)[:5]  # no thin rings or marks: they would only blur
    s += transform([rim, face, star], scale=2.0)
    return s


def sprites():
    out = {f"AppIcon{LARGE[0]}": vector((1, 1), large(), resolution=LARGE[0])}
    for n in LARGE[1:]:
        out[f"AppIcon{n}"] = {"base": f"AppIcon{LARGE[0]}", "resolution": n}
    out[f"AppIcon{SMALL[0]}"] = vector((1, 1), small(), resolution=SMALL[0])
    for n in SMALL[1:]:
        out[f"AppIcon{n}"] = {"base": f"AppIcon{SMALL[0]}", "resolution": n}
    return out


def files():
    return {"Icon/AppIcon.yaml": ("The game's icon at the desktop's sizes: AppIcon<pixels>.", sprites())}
