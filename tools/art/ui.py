"""Touch buttons, score panels, banners and overlays."""
from shapes import arc, circle, ellipse, line, pixel_art, poly, rect, ring, star, stroke, transform, vector
from glyphs import word
import disc

INK = "#1c1a24"


def button(r, face, rim, icon, glow=None, icon_scale=1.0):
    """A round button that looks pressable: drop shadow, rim, face and a top shine."""
    s = []
    if glow:
        s += [circle((0, 0), r, glow + "30"), circle((0, 0), r * 0.94, glow + "50")]
        r *= 0.88
    s += [circle((0, -r * 0.07), r * 0.93, "#00000060"),
          circle((0, r * 0.02), r * 0.93, rim, INK, r * 0.05),
          circle((0, r * 0.05), r * 0.78, face),
          ellipse((0, r * 0.38), (r * 0.55, r * 0.3), "#ffffff38"),
          ring((0, r * 0.05), r * 0.78, r * 0.03, "#ffffff50")]
    return s + transform(icon, dy=r * 0.05, scale=icon_scale)


def icon_stroke(paths, width):
    return stroke(paths, width, "#ffffff", INK, width * 0.28)


def arrow(direction):
    pts = [(-0.16, 0.045), (0.02, 0.045), (0.02, 0.12), (0.17, 0), (0.02, -0.12), (0.02, -0.045), (-0.16, -0.045)]
    shape = [poly(pts, "#ffffff", INK, 0.02)]
    return transform(shape, mirror=direction < 0)


def curved_arrow(direction):
    path = arc((0, -0.09), 0.17, 160, 40, 10)
    tip = path[-1]
    head = [(tip[0] + 0.07, tip[1] + 0.01), (tip[0] - 0.05, tip[1] + 0.06), (tip[0] - 0.0, tip[1] - 0.07)]
    shapes = icon_stroke([path], 0.055) + [poly(head, "#ffffff", INK, 0.016)]
    shapes += transform(disc.disc_shapes(0), dx=-0.155, dy=-0.03, scale=0.5)
    return transform(shapes, mirror=direction < 0)


def runner():
    """The dash picture: a leaning figure with speed lines."""
    s = icon_stroke([[(-0.2, 0.08), (-0.1, 0.08)], [(-0.24, 0.0), (-0.12, 0.0)], [(-0.2, -0.08), (-0.1, -0.08)]], 0.03)
    limbs = [[(0.02, 0.06), (-0.05, -0.02), (-0.1, -0.14)], [(-0.05, -0.02), (0.06, -0.07), (0.05, -0.16)],
             [(0.04, 0.05), (0.12, 0.0), (0.17, 0.05)], [(0.02, 0.05), (-0.04, 0.1), (-0.09, 0.06)]]
    s += icon_stroke(limbs, 0.045)
    s += [circle((0.07, 0.14), 0.045, "#ffffff", INK, 0.014)]
    return s


def throw_icon():
    s = icon_stroke([[(-0.2, -0.12), (-0.05, 0.0)], [(-0.22, -0.03), (-0.1, 0.05)]], 0.03)
    return s + transform(disc.disc_shapes(0), dx=0.06, dy=0.06, scale=1.2)


def bolt(fill="#ffffff"):
    return [poly([(0.03, 0.2), (-0.11, -0.01), (-0.01, -0.01), (-0.04, -0.2), (0.11, 0.03), (0.01, 0.03)],
                 fill, INK, 0.02)]


def lob_icon(fill="#ffffff", disc_on=True):
    path = arc((0, -0.14), 0.19, 170, 10, 12)
    tip = path[-1]
    head = [(tip[0] + 0.06, tip[1] + 0.04), (tip[0] - 0.06, tip[1] + 0.04), (tip[0], tip[1] - 0.06)]
    s = stroke([path], 0.045, fill, INK, 0.013) + [poly(head, fill, INK, 0.014)]
    if disc_on:
        s += transform(disc.disc_shapes(0), dx=0, dy=0.05, scale=0.75)
    else:
        s += [ring((0, 0.05), 0.06, 0.02, fill)]
    return s


def robot(lit):
    eye = "#5dff7a" if lit else "#3a404a"
    s = [line([(0, 0.1), (0, 0.15)], 0.016, INK),
         circle((0, 0.16), 0.022, "#ff5050" if lit else "#59606c", INK, 0.006),
         rect((0, 0.0), (0.22, 0.17), "#c9d1dc" if lit else "#8f98a4", INK, 0.014, radius=0.04),
         rect((-0.12, 0.0), (0.03, 0.07), "#59606c", INK, 0.008, radius=0.01),
         rect((0.12, 0.0), (0.03, 0.07), "#59606c", INK, 0.008, radius=0.01),
         circle((-0.05, 0.02), 0.028, eye, INK, 0.008), circle((0.05, 0.02), 0.028, eye, INK, 0.008),
         rect((0, -0.05), (0.1, 0.02), INK, radius=0.008)]
    if lit:
        s = [circle((-0.05, 0.02), 0.05, "#5dff7a50"), circle((0.05, 0.02), 0.05, "#5dff7a50")] + s
    return s


def buttons():
    walk, aim = ("#2b7bd6", "#174a8a"), ("#a040d8", "#5e1f85")
    s = {
        "ArrowLeft": vector((0.7, 0.7), button(0.35, *walk, arrow(-1), icon_scale=1.2), resolution=192),
        "ArrowRight": vector((0.7, 0.7), button(0.35, *walk, arrow(1), icon_scale=1.2), resolution=192),
        "ArrowLeftDisc": vector((0.7, 0.7), button(0.35, *aim, curved_arrow(-1), icon_scale=1.15), resolution=192),
        "ArrowRightDisc": vector((0.7, 0.7), button(0.35, *aim, curved_arrow(1), icon_scale=1.15), resolution=192),
        "ButtonDash": vector((0.8, 0.8), button(0.4, "#2fae5a", "#17663a", runner()), resolution=192),
        "ButtonThrow": vector((0.8, 0.8), button(0.4, "#f07c1e", "#8a3e08", throw_icon()), resolution=192),
        "ButtonCharge": vector((0.8, 0.8), button(0.4, "#f2c230", "#8a6a08", bolt()), resolution=192),
        "ButtonLift": vector((0.8, 0.8), button(0.4, "#1fb5c9", "#0d6470", lob_icon()), resolution=192),
        "ButtonLiftEmpty": vector((0.8, 0.8), button(0.4, "#7b838e", "#4a5058", lob_icon("#b8bec6", False)),
                                  resolution=192),
    }
    sup = transform(bolt("#fff27a"), scale=1.5)
    rays = [poly(star((0, 0.02), 0.34, 0.2, 8, 22.5), "#ffd23f80")]
    s["ButtonSuper"] = vector((1.0, 1.0), button(0.5, "#ff4a1c", "#8a1a06", rays + sup, glow="#ffd23f"),
                              resolution=160)
    s["ButtonAi"] = vector((0.45, 0.45), button(0.225, "#4a5260", "#2a2f38", transform(robot(False), scale=0.9)),
                           resolution=256)
    s["ButtonAiOn"] = vector((0.45, 0.45), button(0.225, "#2f8a4a", "#17502a", transform(robot(True), scale=0.9),
                                                  glow="#5dff7a"), resolution=256)
    return s


def board(w, h, frame, inner, edge, bolts=True):
    s = [rect((0, -0.04), (w - 0.02, h - 0.06), "#00000050", radius=0.12),
         rect((0, 0.01), (w - 0.04, h - 0.06), frame, INK, 0.03, radius=0.12),
         rect((0, 0.04), (w - 0.2, h - 0.26), edge, radius=0.08),
         rect((0, 0.02), (w - 0.24, h - 0.3), inner, radius=0.07),
         rect((0, h / 2 - 0.2), (w - 0.32, 0.05), "#ffffff20", radius=0.02)]
    if bolts:
        for x in (-w / 2 + 0.11, w / 2 - 0.11):
            for y in (-h / 2 + 0.12, h / 2 - 0.1):
                s.append(circle((x, y), 0.03, "#c9ced6", INK, 0.01))
    return s


def panels():
    return {
        "ScorePanel": vector((3.6, 1.6), board(3.6, 1.6, "#2a3150", "#0d1020", "#4a5680"), resolution=96),
        "ScoreWin": vector((3.6, 1.6), board(3.6, 1.6, "#c0601a", "#5a2208", "#ffb347") +
                           [poly(star((0, 0.02), 1.2, 0.35, 12, 0), "#ffd23f18")], resolution=96),
        "ScoreLoose": vector((3.6, 1.6), board(3.6, 1.6, "#23384e", "#0c1824", "#36607f"), resolution=96),
        "SetPanel": vector((3.0, 1.2), board(3.0, 1.2, "#2a3150", "#0d1020", "#4a5680"), resolution=96),
        "NoPlayerBanner": vector((3.6, 0.9), board(3.6, 0.9, "#1f6f8b", "#0b2a36", "#4fb3d0", bolts=False) +
                                 [rect((x, 0.02), (0.08, 0.4), "#ffffff30", radius=0.03) for x in (-1.55, 1.55)],
                                 resolution=96),
    }


def ribbon(main, dark, text):
    W = 3.8
    s = []
    for sgn in (-1, 1):  # tails behind, with a V notch, then the fold in shade
        x0, x1 = sgn * 1.35, sgn * 1.88
        s.append(poly([(x0, 0.3), (x1, 0.3), (sgn * 1.68, 0.0), (x1, -0.34), (x0, -0.34)], dark, INK, 0.025))
        s.append(poly([(sgn * 1.35, -0.34), (sgn * 1.55, -0.34), (sgn * 1.55, -0.46)], "#00000080"))
    s.append(rect((0, 0.02), (3.1, 0.7), main, INK, 0.03, radius=0.04))
    s.append(rect((0, 0.29), (2.96, 0.06), "#ffffff40"))
    s.append(rect((0, -0.25), (2.96, 0.05), "#00000030"))
    if text:
        s += stroke(word(text, 0.42, spacing=0.28, center=(0, 0.02)), 0.085, "#ffffff", INK, 0.03)
    return vector((W, 1.0), s, resolution=96)


def banners():
    return {"BannerWinner": ribbon("#e8a317", "#9a6208", "WINNER"),
            "BannerLoser": ribbon("#4f5f7a", "#2c3548", "LOSER"),
            "BannerDraw": ribbon("#8a5ad0", "#4e2d85", "DRAW")}


def overlays():
    return {"White": pixel_art(4, {"w": "#ffffff"}, ["wwww"] * 4),
            # One dark line and three clear ones: tiled up the screen it gives the CRT look.
            "ScanLines": pixel_art(50, {"d": "#00000060", "e": "#00000028"}, ["." * 50, "e" * 50, "d" * 50, "." * 50])}


def files():
    return {"UI/Buttons.yaml": ("Round touch buttons: walk, aim, dash, throw, charge, lift, super and the AI switch.",
                                buttons()),
            "UI/Panels.yaml": ("Score boards and the plate for mode names; text is drawn on top.", panels()),
            "UI/Banners.yaml": ("End-of-match ribbons with their word.", banners()),
            "UI/Overlays.yaml": ("A white square for flashes, and the scan line tile.", overlays())}
