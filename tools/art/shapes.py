"""Small helpers that build vector shapes and write sprite files as compact YAML.

A shape is a (kind, keys) pair; keys use the sprite format's names. Transforms work on
lists of shapes so a part can be drawn once and placed, turned or mirrored.
"""
import math


def _num(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _val(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, (int, float)):
        return _num(v)
    if isinstance(v, str):
        return f'"{v}"'
    if isinstance(v, (list, tuple)):
        return "[" + ", ".join(_val(x) for x in v) + "]"
    raise TypeError(v)


def _style(d, fill, outline, ow):
    if fill:
        d["fill"] = fill
    if outline:
        d["outline"] = outline
        if ow is not None:
            d["outline_width"] = ow
    return d


def rect(c, size, fill=None, outline=None, ow=None, radius=0, rot=0):
    d = {"center": list(c), "size": list(size)}
    if radius:
        d["radius"] = radius
    if rot:
        d["rotation"] = rot
    return ("rect", _style(d, fill, outline, ow))


def circle(c, r, fill=None, outline=None, ow=None):
    return ("circle", _style({"center": list(c), "radius": r}, fill, outline, ow))


def ellipse(c, radii, fill=None, outline=None, ow=None, rot=0):
    d = {"center": list(c), "radii": list(radii)}
    if rot:
        d["rotation"] = rot
    return ("ellipse", _style(d, fill, outline, ow))


def ring(c, r, width, fill):
    return ("ring", {"center": list(c), "radius": r, "width": width, "fill": fill})


def poly(points, fill=None, outline=None, ow=None):
    return ("polygon", _style({"points": [list(p) for p in points]}, fill, outline, ow))


def line(points, width, fill, closed=False):
    d = {"points": [list(p) for p in points], "width": width, "fill": fill}
    if closed:
        d["closed"] = True
    return ("polyline", d)


def arc(c, r, a0, a1, steps=12):
    """Points on a circle from angle a0 to a1 (degrees, counter-clockwise from +x)."""
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             c[1] + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def star(c, r_out, r_in, n=5, turn=90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return pts


def transform(shapes, dx=0.0, dy=0.0, rot=0.0, mirror=False, scale=1.0):
    """Mirror in x (first), scale, turn by rot degrees about the origin, then move."""
    ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def pt(p):
        x, y = (-p[0] if mirror else p[0]) * scale, p[1] * scale
        return [x * ca - y * sa + dx, x * sa + y * ca + dy]

    out = []
    for kind, d in shapes:
        d = dict(d)
        if "center" in d:
            d["center"] = pt(d["center"])
        if "points" in d:
            d["points"] = [pt(p) for p in d["points"]]
        for k in ("radius", "width", "outline_width"):
            if k in d:
                d[k] = d[k] * scale
        if "size" in d:
            d["size"] = [v * scale for v in d["size"]]
        if "radii" in d:
            d["radii"] = [v * scale for v in d["radii"]]
        if kind in ("rect", "ellipse"):
            r = d.get("rotation", 0)
            r = (-r if mirror else r) + rot
            if r:
                d["rotation"] = r
            else:
                d.pop("rotation", None)
        out.append((kind, d))
    return out


def recolour(shapes, mapping):
    """The same shapes with colours swapped through `mapping` (unlisted colours stay)."""
    out = []
    for kind, d in shapes:
        d = dict(d)
        for k in ("fill", "outline"):
            if k in d and d[k] in mapping:
                d[k] = mapping[d[k]]
        out.append((kind, d))
    return out


def vector(size, shapes, resolution=None, pivot=None, base=None):
    s = {}
    if base:
        s["base"] = base
    if size:
        s["size"] = list(size)
    if resolution:
        s["resolution"] = resolution
    if pivot:
        s["pivot"] = list(pivot)
    s["shapes"] = shapes
    return s


def pixel_art(ppu, palette, rows):
    return {"pixels_per_unit": ppu, "palette": palette, "rows": rows}


def write_file(path, comment, sprites):
    """`sprites` is an ordered dict name -> sprite; a base must come before its users."""
    out = [f"# {line}" if line else "#" for line in comment.strip().splitlines()]
    out.append("sprites:")
    for name, s in sprites.items():
        out.append(f"  {name}:")
        for key in ("base", "size", "resolution", "pivot", "pixels_per_unit"):
            if key in s:
                v = s[key]
                out.append(f"    {key}: {v if key == 'base' else _val(v)}")
        if "palette" in s:
            out.append("    palette:")
            for ch, col in s["palette"].items():
                out.append(f'      "{ch}": "{col}"')
        if "rows" in s:
            out.append("    rows:")
            for r in s["rows"]:
                out.append(f'      - "{r}"')
        if "shapes" in s:
            out.append("    shapes:")
            for kind, d in s["shapes"]:
                body = ", ".join(f"{k}: {_val(v)}" for k, v in d.items())
                out.append(f"      - {kind}: {{{body}}}")
    text = "\n".join(out) + "\n"
    with open(path, "w") as f:
        f.write(text)
    return len(text)


def ellipse_band(c, radii, y0, y1, steps=4):
    """The part of an ellipse between heights y0 and y1 (relative to its centre) as a polygon,
    so stripes can lie on a round body without spilling past its edge."""
    rx, ry = radii
    y0, y1 = max(y0, -ry * 0.999), min(y1, ry * 0.999)
    if y1 <= y0:
        return None
    half = lambda y: rx * math.sqrt(max(0.0, 1 - (y / ry) ** 2))
    left, right = [], []
    for i in range(steps + 1):
        y = y0 + (y1 - y0) * i / steps
        w = half(y)
        right.append((c[0] + w, c[1] + y))
        left.append((c[0] - w, c[1] + y))
    return right + left[::-1]


def stroke(points_list, width, fill, edge=None, edge_width=0.0):
    """Polylines drawn with a dark edge: the edge first, wider, then the colour on top."""
    out = []
    if edge:
        out += [line(p, width + 2 * edge_width, edge) for p in points_list]
    out += [line(p, width, fill) for p in points_list]
    return out
