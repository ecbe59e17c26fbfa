"""SVG path data for common shapes. Angles are degrees, clockwise from straight up."""

import math

from common import steady, steady_text


def ellipse(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    r = max(0, min(radius, width / 2, height / 2))
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}H{x + width - r}{arc} {r} {r}V{y + height - r}{arc} {-r} {r}"
            f"H{x + r}{arc} {-r} {-r}V{y + r}{arc} {r} {-r}Z")


def polar(radius, angle, x=0, y=0):
    turn = math.radians(angle)
    return steady(x + radius * math.sin(turn), 2), steady(y - radius * math.cos(turn), 2)


def polygon(points, rounding=0):
    """A closed outline whose corners are eased over `rounding` units of each edge."""
    def toward(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return " ".join(steady_text(a + (b - a) * share, 2) for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{toward(at, before)}Q{at[0]} {at[1]} {toward(at, after)}"
                          for before, at, after in corners) + "Z"


def star(x, y, outer, inner=None, tips=5, rounding=None):
    radii = (outer, inner or outer * 0.54)
    points = [polar(radii[i % 2], i * 180 / tips, x, y) for i in range(tips * 2)]
    return polygon(points, outer * 0.16 if rounding is None else rounding)


def cog(outer, inner, teeth, rounding=3):
    step = 360 / teeth
    profile = ((inner, -0.3), (outer, -0.19), (outer, 0.19), (inner, 0.3))
    return polygon([polar(r, (i + offset) * step) for i in range(teeth) for r, offset in profile], rounding)


def flower(x, y, radius, petals=5):
    dips = [polar(radius * 0.56, (i + 0.5) * 360 / petals, x, y) for i in range(petals)]
    bulge = steady(math.dist(dips[0], dips[1]) * 0.54, 2)
    return "M{} {}".format(*dips[-1]) + "".join(f"A{bulge} {bulge} 0 1 1 {px} {py}" for px, py in dips) + "Z"


def twinkle(x, y, size):
    k = size * 0.16
    return (f"M{x} {y - size}Q{x + k} {y - k} {x + size} {y}Q{x + k} {y + k} {x} {y + size}"
            f"Q{x - k} {y + k} {x - size} {y}Q{x - k} {y - k} {x} {y - size}Z")


def arc(radius, start, end, x=0, y=0):
    (x0, y0), (x1, y1) = polar(radius, start, x, y), polar(radius, end, x, y)
    return f"M{x0} {y0}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1} {y1}"


def arc_arrow(radius, start, end, width):
    """A clockwise arrow bent around the origin."""
    outer, inner, large = radius + width / 2, radius - width / 2, int(end - start > 180)

    def at(r, angle):
        return "{} {}".format(*polar(r, angle))

    tip = end + math.degrees(width * 1.35 / radius)
    return (f"M{at(outer, start)}A{outer} {outer} 0 {large} 1 {at(outer, end)}L{at(outer + width * 0.5, end)}"
            f"L{at(radius, tip)}L{at(inner - width * 0.5, end)}L{at(inner, end)}"
            f"A{inner} {inner} 0 {large} 0 {at(inner, start)}Z")


def paw(x, y, size):
    """A paw print about `size` across."""
    u = size / 40
    pad = (f"M{x} {y - u}c{7 * u} 0 {8 * u} {5 * u} {11 * u} {8 * u}c{4 * u} {5 * u} 0 {11 * u} {-5 * u} {10 * u}"
           f"q{-6 * u} {-2 * u} {-12 * u} 0c{-5 * u} {u} {-9 * u} {-5 * u} {-5 * u} {-10 * u}"
           f"c{3 * u} {-3 * u} {4 * u} {-8 * u} {11 * u} {-8 * u}Z")
    toes = ((-15.5, -2.5), (-6, -11.5), (6, -11.5), (15.5, -2.5))
    return pad + "".join(ellipse(x + dx * u, y + dy * u, 4.6 * u, 5.9 * u) for dx, dy in toes)


HEART = "M0 20C-34 0-22-24-8-20Q-2-18 0-12Q2-18 8-20C22-24 34 0 0 20Z"
SHIELD = "M0-52Q22-40 44-40C46 8 34 38 0 56C-34 38-46 8-44-40Q-22-40 0-52Z"
BOLT = polygon([(-8, -52), (28, -52), (10, -14), (36, -14), (-18, 56), (-6, 8), (-32, 8)], 4)
UP_ARROW = polygon([(0, -50), (44, 2), (20, 2), (20, 46), (-20, 46), (-20, 2), (-44, 2)], 7)
