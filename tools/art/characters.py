"""The six players seen from above, facing up (towards the net for player one).

Each picture is built from layers: aura, feet, skirt, torso, props, arms, back details, head
and held disc. A pose only moves the arms, feet and extras, so the silhouette stays the
character's own in every frame.
"""
import math

from shapes import arc, circle, ellipse, ellipse_band, line, poly, ring, star, stroke, transform, vector
import disc

INK = "#1c1a24"
SIZE = (0.45, 0.45)
RES = 256
AIMS = (-1.0, -0.5, 0.0, 0.5, 1.0)


def maple(c, r, fill):
    pts = []
    radii = [1.0, 0.45, 0.75, 0.35, 0.85, 0.4, 0.6, 0.25]  # tip, notch, lobe ... per side
    angles = [90, 70, 55, 40, 20, 5, -15, -40]
    for rr, a in zip(radii, angles):
        pts.append((rr, a))
    pts = pts + [(rr, 180 - a) for rr, a in reversed(pts)]
    poly_pts = [(c[0] + r * rr * math.cos(math.radians(a)), c[1] + r * rr * math.sin(math.radians(a)))
                for rr, a in pts]
    stem = line([(c[0], c[1] - r * 0.2), (c[0], c[1] - r * 1.0)], r * 0.15, fill)
    return [poly(poly_pts, fill), stem]


def held_disc(c):
    return transform(disc.disc_shapes(0), dx=c[0], dy=c[1], scale=0.46)


# --- poses --------------------------------------------------------------------------------

def arm_paths(look, pose, aim):
    """Points of the left and right arm (shoulder first) for a pose."""
    sx, sy = look["shoulder"], 0.012
    if pose == "idle":
        left = look.get("idle_left") or [(-sx, sy), (-sx - 0.03, 0.06), (-sx + 0.01, 0.105)]
        right = look.get("idle_right") or [(sx, sy), (sx + 0.03, 0.06), (sx - 0.01, 0.105)]
    elif pose == "dash":
        left = [(-sx, sy + 0.01), (-sx + 0.005, 0.11), (-0.055, 0.185)]
        right = [(sx, sy + 0.01), (sx - 0.005, 0.11), (0.055, 0.185)]
    elif pose == "super":
        left = [(-sx, sy), (-sx - 0.02, 0.1), (-0.04, 0.145)]
        right = [(sx, sy), (sx + 0.02, 0.1), (0.04, 0.145)]
    else:  # aim: the right hand carries the disc towards the throw angle
        t = math.radians(aim * 60)
        hand = (0.025 + 0.14 * math.sin(t), 0.035 + 0.12 * math.cos(t))
        elbow = ((sx + hand[0]) / 2 + 0.03 * math.cos(t), (sy + hand[1]) / 2 + 0.01)
        right = [(sx, sy), elbow, hand]
        left = [(-sx, sy), (-sx - 0.04, -0.02), (-sx - 0.015, -0.07)]
    if look.get("carry") and pose in ("idle", "aim"):
        left = [(-sx, sy)] + look["carry"]
    return left, right


def pose_disc(pose, aim):
    if pose == "aim":
        t = math.radians(aim * 60)
        return (0.025 + 0.18 * math.sin(t), 0.035 + 0.16 * math.cos(t))
    if pose == "super":
        return (0, 0.165)
    return None


def feet(look, pose):
    col = look.get("shoe", "#2a2a30")
    fy = look["body"][1] * 0.6
    if pose == "dash":
        spots = [(-0.05, -0.15), (0.05, -0.17)]
        legs = []
        for p in spots:
            legs += stroke([[(p[0] * 0.8, -0.02), p]], 0.044, look.get("legs", col), INK, 0.01)
        return legs + [ellipse(p, (0.026, 0.045), col, INK, 0.01) for p in spots]
    spots = [(-0.055, fy + 0.03), (0.055, fy - 0.01)] if pose == "aim" else [(-0.055, fy + 0.01), (0.055, fy + 0.01)]
    return [ellipse(p, (0.026, 0.04), col, INK, 0.01) for p in spots]


def build(look, pose, aim=0.0):
    s = []
    glow = look["glow"]
    if pose == "super":
        s += [circle((0, 0), 0.22, glow + "30"), circle((0, 0.01), 0.18, glow + "40"),
              ring((0, 0.01), 0.2, 0.012, glow + "c0")]
        for a in (30, 100, 160, 220, 290, 340):
            c = (0.19 * math.cos(math.radians(a)), 0.19 * math.sin(math.radians(a)))
            s.append(poly(star(c, 0.028, 0.009, 4, 45), "#ffffff"))
    if pose == "dash":
        for x, l in ((-0.1, 0.05), (-0.03, 0.06), (0.04, 0.06), (0.11, 0.05)):
            s.append(line([(x, -0.12), (x, -0.12 - l)], 0.014, "#ffffffa0"))
    s += feet(look, pose)
    s += look.get("under", lambda p: [])(pose)
    bx, by = look["body"]
    s.append(ellipse((0, 0), (bx, by), look["shirt"], INK, 0.012))
    s += look.get("torso", lambda: [])()
    left, right = arm_paths(look, pose, aim)
    s += look.get("prop", lambda p, l: [])(pose, left[-1])
    aw = look.get("arm_width", 0.046)
    for path in (left, right):
        s += stroke([path], aw, look["sleeve"], INK, 0.01)
        if look.get("wrist"):  # a band just behind the hand
            back = path[-2]
            k = 0.02 / math.dist(back, path[-1])
            s.append(circle((path[-1][0] + (back[0] - path[-1][0]) * k, path[-1][1] + (back[1] - path[-1][1]) * k),
                            aw * 0.6, look["wrist"], INK, 0.006))
        s.append(circle(path[-1], aw * 0.55, look["hand"], INK, 0.008))
    s += look.get("back", lambda: [])()
    hs = look.get("head_scale", 0.86)
    s += transform(look["head"](), dy=0.012, scale=hs)
    d = pose_disc(pose, aim)
    if d:
        if pose == "super":
            s += [circle(d, 0.06, glow + "60"), circle(d, 0.075, glow + "30")]
        s += held_disc(d)
    return vector(SIZE, s, resolution=RES)


# --- the six looks ------------------------------------------------------------------------

def face_front(skin, r=0.046, y=0.026):
    # The forehead and nose peeking out in front of hair or hat show which way they face.
    return circle((0, y), r, skin, INK, 0.01)


def mary():
    skin, navy = "#f2caa6", "#26348a"

    def under(pose):
        return [ellipse((0, -0.01), (0.155, 0.125), "#1a2356", INK, 0.012),
                ellipse((0, -0.01), (0.135, 0.105), None, "#d22b2b", 0.012)]

    def torso():
        return [ellipse((0, 0.03), (0.045, 0.022), "#ffffff", INK, 0.008),
                circle((0, 0.052), 0.013, "#d22b2b", INK, 0.006)]

    def prop(pose, hand):
        if pose not in ("idle", "aim"):
            return []
        tip = (hand[0] - 0.05, hand[1] - 0.2)
        mid = (hand[0] - 0.012, hand[1] - 0.05)
        return [line([hand, tip], 0.012, "#c9ccd2"),
                poly([mid, (mid[0] - 0.028, mid[1] - 0.03), tip, (mid[0] + 0.02, mid[1] - 0.035)],
                     "#1b1b24", INK, 0.008),
                line([(mid[0] - 0.006, mid[1] - 0.03), (tip[0] + 0.004, tip[1] + 0.03)], 0.008, "#d22b2b"),
                line(arc((hand[0] + 0.02, hand[1] + 0.005), 0.02, 180, 360, 6), 0.012, "#8a4a22")]

    def head():
        return [circle((0, 0.005), 0.088, "#1b1b24", INK, 0.012),
                circle((0, 0.005), 0.055, "#2c2c3a", INK, 0.008),
                ring((0, 0.005), 0.055, 0.014, "#d22b2b"),
                circle((0.045, 0.03), 0.016, "#ff4a4a", INK, 0.005),
                circle((0.058, 0.015), 0.012, "#ff7a7a", INK, 0.005)]

    return {"shoulder": 0.085, "body": (0.09, 0.056), "shirt": navy, "sleeve": navy, "hand": "#f4f4f4",
            "legs": "#1a2356", "shoe": "#111118", "glow": "#c070ff", "under": under, "torso": torso, "prop": prop, "head": head,
            "carry": [(-0.12, 0.0), (-0.125, 0.05)], "skin": skin}


def lise():
    skin, navy = "#f5d3b3", "#1f2e78"

    def torso():
        c, r = (0, 0), (0.1, 0.068)
        out = []
        for y0 in (-0.064, -0.042, -0.02, 0.002, 0.024, 0.046):
            band = ellipse_band(c, r, y0, y0 + 0.012)
            if band:
                out.append(poly(band, navy))
        out.append(ellipse((0, 0), r, None, INK, 0.012))
        out.append(line([(0.01, 0.06), (0.05, 0.03), (0.045, -0.01)], 0.016, "#e23a3a"))
        return out

    def prop(pose, hand):
        if pose not in ("idle", "aim"):
            return []
        c = (-0.125, -0.02)
        out = [ellipse(c, (0.022, 0.12), "#d9a05b", "#8a5520", 0.008, rot=-10)]
        for k in (-0.07, -0.025, 0.02, 0.065):
            x, y = c[0] + k * math.sin(math.radians(10)), c[1] + k * math.cos(math.radians(10))
            out.append(line([(x - 0.01, y - 0.008), (x + 0.01, y + 0.008)], 0.007, "#8a5520"))
        return out

    def head():
        return [face_front(skin),
                circle((0, 0), 0.062, "#4a2a18", INK, 0.01),
                ellipse((0.012, 0.008), (0.07, 0.062), navy, INK, 0.012, rot=15),
                circle((0.02, 0.014), 0.011, "#101838")]

    return {"shoulder": 0.085, "body": (0.1, 0.068), "shirt": "#f6f6f2", "sleeve": "#f6f6f2", "hand": skin,
            "legs": "#1f2e78", "shoe": "#1f2e78", "glow": "#5fb0ff", "torso": torso, "prop": prop, "head": head,
            "carry": [(-0.125, -0.02), (-0.11, 0.03)], "arm_width": 0.04}


def hans():
    skin = "#e9b896"

    def torso():
        return [ellipse((0, -0.02), (0.1, 0.05), "#4c5a3c"),
                ellipse((-0.11, 0.005), (0.05, 0.042), "#8b918a", INK, 0.01),
                ellipse((0.11, 0.005), (0.05, 0.042), "#8b918a", INK, 0.01),
                line([(-0.06, -0.055), (0.06, -0.055)], 0.012, "#2e3826")]

    def head():
        return [face_front(skin, 0.05, 0.03),
                circle((0, 0), 0.078, "#55663f", INK, 0.012),
                ring((0, 0), 0.066, 0.012, "#3a4828"),
                ellipse((-0.02, 0.02), (0.03, 0.02), "#7f9460", rot=30),
                line([(0, -0.05), (0, 0.05)], 0.012, "#3a4828")]

    return {"shoulder": 0.135, "body": (0.16, 0.088), "shirt": "#5e6e4c", "sleeve": "#4f5d3f", "hand": "#5a3a22",
            "legs": "#8a8f86", "shoe": "#15151a", "glow": "#a4e85a", "torso": torso, "head": head, "arm_width": 0.066}


def sara():
    skin, red, hair = "#f5d0b0", "#d62828", "#8a4a1f"

    def torso():
        c, r = (0, 0), (0.105, 0.07)
        out = [poly(ellipse_band(c, r, -0.07, -0.056), "#ffffff"), ellipse(c, r, None, INK, 0.012)]
        return out + maple((0, -0.04), 0.024, "#ffffff")

    def back():
        out = []
        for x in (-0.05, 0.05):
            for k in range(3):
                out.append(circle((x * (1 + 0.1 * k), -0.03 - 0.022 * k), 0.015, hair, INK, 0.006))
            out.append(circle((x * 1.3, -0.098), 0.009, "#ffffff", INK, 0.004))
        return out

    def head():
        # A red knit toque: ribs from the crown and a big white pompom.
        ribs = [line([(-0.058 * math.cos(math.radians(a)), -0.058 * math.sin(math.radians(a))),
                      (0.058 * math.cos(math.radians(a)), 0.058 * math.sin(math.radians(a)))], 0.007, "#a01818")
                for a in range(0, 180, 30)]
        return [face_front(skin),
                circle((0, 0), 0.064, red, INK, 0.012), *ribs,
                circle((0, -0.01), 0.03, "#ffffff", INK, 0.008),
                circle((-0.008, -0.002), 0.01, "#ffffff")]

    return {"shoulder": 0.09, "body": (0.105, 0.07), "shirt": red, "sleeve": red, "hand": "#ffffff",
            "legs": "#3a5a9a", "shoe": "#5a3a22", "glow": "#ff6a3a", "torso": torso, "back": back, "head": head}


def mark():
    skin, blue, red = "#e7b48a", "#2050c0", "#d42a2a"

    def torso():
        c, r = (0, -0.005), (0.085, 0.05)
        out = []
        for i, y0 in enumerate((-0.052, -0.04, -0.028, -0.016)):
            band = ellipse_band(c, r, y0 + 0.005, y0 + 0.017)
            if band:
                out.append(poly(band, red if i % 2 == 0 else "#ffffff"))
        for x in (-0.1, 0.1):
            out.append(ellipse((x, 0.01), (0.05, 0.04), blue, INK, 0.01))
            out.append(poly(star((x, 0.01), 0.022, 0.009), "#ffffff"))
        return out

    def head():
        visor = [(0.058 * math.cos(math.radians(a)), 0.025 + 0.07 * math.sin(math.radians(a)))
                 for a in range(0, 181, 15)]
        return [poly(visor, red, INK, 0.01),
                circle((0, 0), 0.06, "#1f3f9a", INK, 0.012),
                *[line([(-0.058 * math.cos(math.radians(a)), -0.058 * math.sin(math.radians(a))),
                        (0.058 * math.cos(math.radians(a)), 0.058 * math.sin(math.radians(a)))],
                       0.005, "#16306f") for a in range(30, 180, 60)],
                poly(star((0, 0), 0.028, 0.011), "#ffffff"),
                circle((0, 0), 0.008, red)]

    return {"shoulder": 0.11, "body": (0.085, 0.052), "shirt": blue, "sleeve": skin, "hand": skin,
            "legs": "#e7b48a", "shoe": "#f4f4f4", "glow": "#ffd23f", "wrist": red, "torso": torso, "head": head, "arm_width": 0.042,
            "idle_left": [(-0.11, 0.012), (-0.145, 0.05), (-0.12, 0.1)],
            "idle_right": [(0.11, 0.012), (0.145, 0.05), (0.12, 0.1)]}


def dzak():
    skin, gi, red = "#eebf92", "#f5f5f0", "#d81e2a"

    def torso():
        return [poly([(-0.045, 0.05), (-0.025, 0.052), (0.012, -0.01), (-0.006, -0.016)], "#1c1c22"),
                poly([(0.045, 0.05), (0.025, 0.052), (-0.012, -0.01), (0.006, -0.016)], "#1c1c22")]

    def back():
        # Headband tails fluttering behind: the one thing no other player has.
        tails = [[(-0.01, -0.03), (-0.045, -0.075), (-0.05, -0.105), (-0.075, -0.13)],
                 [(0.01, -0.03), (0.035, -0.08), (0.06, -0.1), (0.065, -0.13)]]
        return stroke(tails, 0.022, red, INK, 0.008) + [line([(-0.09, -0.035), (0.09, -0.035)], 0.004, "#c8c8c0")]

    def head():
        return [face_front(skin),
                circle((0, 0), 0.058, "#15151a", INK, 0.01),
                ring((0, 0), 0.052, 0.014, red),
                circle((0, -0.01), 0.022, "#15151a", INK, 0.008),
                circle((0, -0.01), 0.008, red)]

    return {"shoulder": 0.09, "body": (0.105, 0.068), "shirt": gi, "sleeve": gi, "hand": skin, "legs": gi, "shoe": skin,
            "glow": "#ff3a3a", "torso": torso, "back": back, "head": head, "arm_width": 0.048,
            "idle_left": [(-0.085, 0.012), (-0.11, 0.09), (-0.045, 0.16)],
            "idle_right": [(0.085, 0.012), (0.12, 0.04), (0.08, 0.08)]}


LOOKS = [("01", "MARY POPPIN", mary), ("02", "LISE BAGUET", lise), ("03", "HANS GRUBER", hans),
         ("04", "SARA BEAVER", sara), ("05", "MARK FRIDOM", mark), ("06", "DZAK ITSHAN", dzak)]


def files():
    out = {}
    for nn, title, make in LOOKS:
        look = make()
        s = {f"Player{nn}": build(look, "idle"),
             f"Player{nn}Dash": build(look, "dash"),
             f"Player{nn}Super": build(look, "super")}
        for i, a in enumerate(AIMS):
            s[f"Player{nn}Aim{i}"] = build(look, "aim", a)
        out[f"Characters/Player{nn}.yaml"] = (
            f"{title} seen from above, facing up. Aim0..Aim4 hold the disc from far left to far right.", s)
    out["Characters/ShadowBlob.yaml"] = ("The soft shadow under a player.", {
        "ShadowBlob": vector((0.5, 0.25), disc.soft_ellipse((0.24, 0.115), "#000000",
                                                             [0x0c, 0x10, 0x14, 0x18, 0x1c, 0x20]),
                             resolution=128)})
    return out
