"""The flying disc, its spin frame, ghost, shadow and trail marks."""
from shapes import arc, circle, ellipse, line, poly, ring, star, transform, vector

FACE, RIM, EDGE, SHINE = "#ff2e88", "#b0105a", "#3a0620", "#ff9cc8"


def disc_shapes(turn):
    """The disc seen from above; `turn` turns its logo and rim marks so two frames show spin."""
    s = [circle((0, 0), 0.108, RIM, EDGE, 0.012),
         circle((0, 0), 0.08, FACE),
         ring((0, 0), 0.07, 0.008, SHINE),
         ring((0, 0), 0.045, 0.006, "#ffffff60")]
    logo = [("polygon", {"points": star((0, 0), 0.038, 0.016), "fill": "#ffffff"})]
    marks = [line(arc((0, 0), 0.093, a, a + 50, 6), 0.014, "#ffffff") for a in (20, 200)]
    s += transform(logo + marks, rot=turn)
    s.append(line(arc((0, 0), 0.06, 110, 160, 6), 0.012, "#ffffffb0"))  # fixed light from top-left
    return s


def soft_ellipse(radii, colour, alphas):
    """A soft blob: stacked ellipses, each smaller one darker."""
    out = []
    n = len(alphas)
    for i, a in enumerate(alphas):
        k = 1 - i / n * 0.6
        out.append(ellipse((0, 0), (radii[0] * k, radii[1] * k), f"{colour}{a:02x}"))
    return out


def sprites():
    s = {
        "Disc": vector((0.22, 0.22), disc_shapes(0), resolution=256),
        "DiscSpin": vector((0.22, 0.22), disc_shapes(90), resolution=256),
        "Prediction": vector((0.22, 0.22), [
            circle((0, 0), 0.1, "#ffffff30"),
            ring((0, 0), 0.095, 0.012, "#ffffff90"),
            ring((0, 0), 0.05, 0.008, "#ffffff60")], resolution=256),
        "Shadow": vector((0.24, 0.24), soft_ellipse((0.115, 0.1), "#000000", [0x10, 0x12, 0x14, 0x16, 0x18, 0x1a]),
                         resolution=192),
        "LiftMark": vector((0.18, 0.18), [
            circle((0, 0), 0.085, "#8fe3ff30"),
            circle((0, 0), 0.06, "#bff0ff60"),
            circle((0, 0), 0.035, "#ffffffa0")], resolution=192),
        "QuickMark": vector((0.18, 0.18), [
            circle((0, 0), 0.08, "#ff8a1c38"),
            poly(star((0, 0), 0.075, 0.025, 4, 45), "#ffb13ca0"),
            poly(star((0, 0), 0.05, 0.018, 4, 0), "#fff2a0d0"),
            circle((0, 0), 0.02, "#ffffff")], resolution=192),
    }
    return s


def files():
    return {"Disc/Disc.yaml": ("The disc and the marks it leaves.", sprites())}

