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


def _colour(c):
    """SVG's fill and its opacity from "#rrggbb" or "#rrggbbaa"."""
    if len(c) == 9:
        return f'"{c[:7]}" fill-opacity="{int(c[7:], 16) / 255:.3f}"'
    return f'"{c}"'


def _svg_shape(kind, d):
    """One shape as SVG elements, in the sprite's y-up units. An outline lies inside the edge, as
    the game draws it: the shape in the outline's colour, then the fill inset by its width."""
    fill, outline, ow = d.get("fill"), d.get("outline"), d.get("outline_width", 0.02)
    if kind == "rect":
        (cx, cy), (w, h), r = d["center"], d["size"], d.get("radius", 0)
        if d.get("rotation"):
            raise ValueError("turned rectangles are not written")

        def box(inset, colour):
            rr = max(r - inset, 0)
            return (f'<rect x="{cx - w / 2 + inset:.4f}" y="{cy - h / 2 + inset:.4f}" width="{w - 2 * inset:.4f}" '
                    f'height="{h - 2 * inset:.4f}" rx="{rr:.4f}" fill={_colour(colour)}/>')
        out = [box(0, outline)] if outline else []
        return out + ([box(ow if outline else 0, fill)] if fill else [])
    if kind == "circle":
        (cx, cy), r = d["center"], d["radius"]
        out = [f'<circle cx="{cx:.4f}" cy="{cy:.4f}" r="{r:.4f}" fill={_colour(outline)}/>'] if outline else []
        inner = r - ow if outline else r
        return out + ([f'<circle cx="{cx:.4f}" cy="{cy:.4f}" r="{inner:.4f}" fill={_colour(fill)}/>'] if fill else [])
    if kind == "ring":
        (cx, cy) = d["center"]
        colour = _colour(d["fill"]).replace("fill-opacity", "stroke-opacity")
        return [f'<circle cx="{cx:.4f}" cy="{cy:.4f}" r="{d["radius"]:.4f}" fill="none" stroke={colour} '
                f'stroke-width="{d["width"]:.4f}"/>']
    if kind in ("polygon", "polyline") and not outline:
        pts = " ".join(f"{x:.4f},{y:.4f}" for x, y in d["points"])
        if kind == "polygon":
            return [f'<polygon points="{pts}" fill={_colour(fill)}/>']
        colour = _colour(fill).replace("fill-opacity", "stroke-opacity")
        return [f'<polyline points="{pts}" fill="none" stroke={colour} stroke-width="{d["width"]:.4f}" '
                'stroke-linecap="round" stroke-linejoin="round"/>']
    raise ValueError(f"{kind} with these keys is not written")


def svg():
    """The large drawing as a scalable icon for the desktop's theme."""
    body = [e for kind, d in large() for e in _svg_shape(kind, d)]
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- written by tools/art/icon.py from the same shapes as content/Sprites/Icon/AppIcon.yaml -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="-0.5 -0.5 1 1">\n'
            '<g transform="scale(1,-1)">\n' + "\n".join(body) + "\n</g>\n</svg>\n")


if __name__ == "__main__":
    import os
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dist", "discduel.svg")
    with open(os.path.normpath(path), "w") as f:
        f.write(svg())
    print("dist/discduel.svg")
