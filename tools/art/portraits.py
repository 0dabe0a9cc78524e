"""Head-and-shoulders faces for the player select, one per player, and a question mark."""
from shapes import arc, circle, ellipse, ellipse_band, line, poly, rect, star, stroke, vector

INK = "#1c1a24"
SIZE = (0.7, 0.7)
RES = 192


def tile(shapes_bg):
    # Square corners: the flag behind cannot be cut to a rounded shape.
    s = [rect((0, 0), SIZE, "#000000")]
    s += shapes_bg
    # Darken the flag so the face stays in front of it.
    s.append(rect((0, 0), SIZE, "#10101860"))
    return s


def frame():
    return [rect((0, 0), SIZE, None, INK, 0.025),
            rect((0, 0), (0.65, 0.65), None, "#ffffff40", 0.01)]


def face(skin, eyes="#2a1a10", cheeks=True, brow=0.0, mouth="smile", width=0.13):
    s = [rect((0, -0.19), (0.1, 0.12), skin, INK, 0.012),
         circle((-width, 0.02), 0.03, skin, INK, 0.012), circle((width, 0.02), 0.03, skin, INK, 0.012),
         ellipse((0, 0.02), (width, 0.155), skin, INK, 0.014)]
    for x in (-0.05, 0.05):
        s += [ellipse((x, 0.04), (0.026, 0.03), "#ffffff", INK, 0.008), circle((x, 0.035), 0.014, eyes)]
        s.append(circle((x + 0.006, 0.043), 0.005, "#ffffff"))
        tilt = brow if x > 0 else -brow
        s.append(line([(x - 0.03, 0.09 + tilt), (x + 0.03, 0.09 - tilt)], 0.012, INK))
    s.append(line([(0, 0.02), (0.01, -0.02), (-0.005, -0.025)], 0.009, "#00000060"))
    if mouth == "smile":
        s.append(line(arc((0, -0.03), 0.05, 210, 330, 8), 0.012, INK))
    elif mouth == "grin":
        s.append(poly(arc((0, -0.04), 0.06, 190, 350, 10), "#ffffff", INK, 0.01))
    else:
        s.append(line([(-0.035, -0.075), (0.035, -0.075)], 0.012, INK))
    if cheeks:
        s += [circle((-0.08, -0.02), 0.022, "#ff7a7a50"), circle((0.08, -0.02), 0.022, "#ff7a7a50")]
    return s


def shoulders(colour, width=0.28):
    return [ellipse((0, -0.37), (width, 0.16), colour, INK, 0.014)]


def question():
    s = tile([rect((0, 0), SIZE, "#3a4052"), poly(star((0, 0), 0.5, 0.25, 12, 0), "#4a5268")])
    path = arc((0, 0.1), 0.12, 160, -60, 12) + [(0.02, -0.06), (0.02, -0.09)]
    s += stroke([path], 0.07, "#ffd23f", INK, 0.02)
    s.append(circle((0.02, -0.19), 0.045, "#ffd23f", INK, 0.02))
    return s + frame()


def mary():
    skin = "#f6d2b4"
    s = tile([rect((0, 0), SIZE, "#1d2a6e"), rect((0, 0), (0.7, 0.12), "#f4f4f4"), rect((0, 0), (0.12, 0.7), "#f4f4f4"),
              rect((0, 0), (0.7, 0.06), "#c8202a"), rect((0, 0), (0.06, 0.7), "#c8202a")])
    s += [ellipse((0, 0.1), (0.16, 0.13), "#3a2418")]  # hair behind the face
    s += shoulders("#26348a") + [poly([(-0.08, -0.22), (0.08, -0.22), (0, -0.32)], "#ffffff", INK, 0.01),
                                 circle((0, -0.24), 0.025, "#d22b2b", INK, 0.008)]
    s += face(skin)
    s += [ellipse((0, 0.13), (0.14, 0.05), "#3a2418"),
          ellipse((0, 0.16), (0.24, 0.05), "#1b1b24", INK, 0.012),
          rect((0, 0.23), (0.2, 0.13), "#1b1b24", INK, 0.012, radius=0.03),
          rect((0, 0.19), (0.19, 0.035), "#d22b2b"),
          circle((0.08, 0.2), 0.025, "#ff4a4a", INK, 0.008), circle((0.1, 0.23), 0.02, "#ff7a7a", INK, 0.008)]
    return s + frame()


def lise():
    skin, navy = "#f7dcc0", "#1f2e78"
    s = tile([rect((-0.235, 0), (0.235, 0.7), "#2a4bb0"), rect((0, 0), (0.235, 0.7), "#f4f4f4"),
              rect((0.235, 0), (0.235, 0.7), "#d8232a")])
    s += [ellipse((0, 0.02), (0.175, 0.2), "#5a3420", INK, 0.012)]
    shirt = shoulders("#f6f6f2")
    for y0 in (-0.49, -0.43, -0.37, -0.31, -0.25):
        band = ellipse_band((0, -0.37), (0.28, 0.16), y0 + 0.37, y0 + 0.37 + 0.03)
        if band:
            shirt.append(poly(band, navy))
    s += shirt + [ellipse((0, -0.37), (0.28, 0.16), None, INK, 0.014)]
    s += [poly([(-0.07, -0.2), (0.07, -0.2), (0.09, -0.26), (-0.09, -0.26)], "#e23a3a", INK, 0.01),
          line([(0.05, -0.24), (0.09, -0.33)], 0.03, "#e23a3a")]
    s += face(skin, mouth="smile", width=0.125)
    s += [ellipse((-0.04, 0.13), (0.11, 0.04), "#5a3420", rot=-8), ellipse((0.05, 0.13), (0.09, 0.035), "#5a3420", rot=10),
          ellipse((0.03, 0.19), (0.18, 0.07), navy, INK, 0.012, rot=-10),
          line([(0.05, 0.25), (0.06, 0.29)], 0.018, navy)]
    return s + frame()


def hans():
    skin = "#ecbc98"
    s = tile([rect((0, 0.233), (0.7, 0.234), "#1a1a1a"), rect((0, 0), (0.7, 0.234), "#c8202a"),
              rect((0, -0.233), (0.7, 0.234), "#e8b800")])
    s += shoulders("#5e6e4c", 0.34) + [ellipse((-0.22, -0.26), (0.09, 0.05), "#8b918a", INK, 0.012),
                                       ellipse((0.22, -0.26), (0.09, 0.05), "#8b918a", INK, 0.012),
                                       rect((0, -0.27), (0.14, 0.06), "#4c5a3c", INK, 0.01)]
    s += face(skin, brow=-0.012, mouth="flat", width=0.155, cheeks=False)
    s += [ellipse((-0.04, -0.04), (0.045, 0.02), "#6a4a2a", rot=-10), ellipse((0.04, -0.04), (0.045, 0.02), "#6a4a2a", rot=10)]
    dome = arc((0, 0.09), 0.19, 0, 180, 16)
    s += [poly(dome, "#55663f", INK, 0.014),
          rect((0, 0.09), (0.42, 0.04), "#3a4828", INK, 0.012, radius=0.015),
          ellipse((-0.07, 0.2), (0.05, 0.025), "#7f9460", rot=25)]
    return s + frame()


def sara():
    skin, red, hair = "#f7d6b8", "#d62828", "#8a4a1f"
    s = tile([rect((-0.26, 0), (0.18, 0.7), "#d8232a"), rect((0.26, 0), (0.18, 0.7), "#d8232a"),
              rect((0, 0), (0.34, 0.7), "#f4f4f4")])
    s += [ellipse((-0.15, -0.1), (0.04, 0.12), hair, INK, 0.01), ellipse((0.15, -0.1), (0.04, 0.12), hair, INK, 0.01)]
    s += shoulders(red) + [poly(ellipse_band((0, -0.37), (0.28, 0.16), 0.05, 0.1), "#ffffff")]
    s += face(skin, mouth="grin", width=0.125)
    for x, y in ((-0.07, 0.0), (-0.09, -0.015), (0.07, 0.0), (0.09, -0.015)):
        s.append(circle((x, y), 0.007, "#b8643a"))
    s += [ellipse((0, 0.13), (0.13, 0.04), hair),
          poly(arc((0, 0.13), 0.15, 0, 180, 14), red, INK, 0.014),
          rect((0, 0.135), (0.31, 0.05), "#ffffff", INK, 0.012, radius=0.02),
          circle((0, 0.3), 0.045, "#ffffff", INK, 0.012)]
    return s + frame()


def mark():
    skin, blue, red = "#e9b88e", "#2050c0", "#d42a2a"
    bg = [rect((0, 0), SIZE, "#f4f4f4")]
    for i in range(0, 7, 2):
        bg.append(rect((0, -0.3 + i * 0.1), (0.7, 0.1), "#c8202a"))
    bg.append(rect((-0.175, 0.175), (0.35, 0.35), "#1f3f9a"))
    bg += [poly(star((-0.27 + 0.09 * (i % 3), 0.26 - 0.09 * (i // 3)), 0.025, 0.01), "#ffffff") for i in range(6)]
    s = tile(bg)
    s += shoulders(blue, 0.31) + [poly(star((-0.16, -0.3), 0.045, 0.018), "#ffffff"),
                                  poly(star((0.16, -0.3), 0.045, 0.018), "#ffffff"),
                                  poly([(-0.06, -0.21), (0.06, -0.21), (0, -0.28)], skin, INK, 0.01)]
    s += face(skin, mouth="grin", brow=0.01)
    s += [ellipse((-0.11, 0.09), (0.03, 0.05), "#e8c15a"), ellipse((0.11, 0.09), (0.03, 0.05), "#e8c15a"),
          poly(arc((0, 0.11), 0.145, 0, 180, 14), "#1f3f9a", INK, 0.014),
          ellipse((0, 0.11), (0.2, 0.04), red, INK, 0.012),
          poly(star((0, 0.18), 0.045, 0.018), "#ffffff")]
    return s + frame()


def dzak():
    skin, red = "#efc49a", "#d81e2a"
    s = tile([rect((0, 0), SIZE, "#f4f4f4"), circle((0, 0.02), 0.2, "#d8232a")])
    s += [line([(0.12, 0.14), (0.24, 0.1), (0.3, 0.02)], 0.035, red), line([(0.12, 0.13), (0.22, 0.04), (0.25, -0.06)], 0.03, red)]
    s += shoulders("#f5f5f0") + [poly([(-0.1, -0.22), (-0.06, -0.22), (0.05, -0.45), (0.0, -0.45)], "#1c1c22"),
                                 poly([(0.1, -0.22), (0.06, -0.22), (-0.05, -0.45), (0.0, -0.45)], "#1c1c22"),
                                 poly([(-0.05, -0.22), (0.05, -0.22), (0, -0.32)], skin)]
    s += face(skin, brow=-0.015, mouth="flat", cheeks=False, width=0.125)
    s += [poly(arc((0, 0.09), 0.135, -5, 185, 14), "#15151a", INK, 0.012),
          rect((0, 0.12), (0.27, 0.04), red, INK, 0.01),
          circle((0, 0.25), 0.05, "#15151a", INK, 0.012), rect((0, 0.21), (0.05, 0.025), red)]
    return s + frame()


def files():
    makers = [question, mary, lise, hans, sara, mark, dzak]
    return {"Portraits/Portraits.yaml": (
        "Player faces for the select screen; Portrait00 stands for a random pick.",
        {f"Portrait{i:02d}": vector(SIZE, m(), resolution=RES) for i, m in enumerate(makers)})}

