"""White pictures for particle systems to tint, and the coin."""

from drawing import cloud, disc, filled, halo, path, petal, placed, ring, star

WHITE = "#FFFFFF"


def _smoke(lobes, turn):
    shape = cloud(92, lobes, turn)
    lit = filled(placed(shape, -9, -13, 0.92), "#E9E6F0") + filled(placed(shape, -20, -28, 0.62), WHITE)
    return f'<mask id="puff">{filled(shape, WHITE)}</mask>{filled(shape, "#C4BFD4")}<g mask="url(#puff)">{lit}</g>'


PICTURES = {
    "Glow": halo(98, WHITE, 1),
    "Dot": halo(98, WHITE, 0.7) + filled(disc(52), WHITE),
    "Spark": halo(60, WHITE, 0.7) + filled(star((96,) * 4, 10), WHITE),
    "Streak": filled(placed(petal(0, 188, 44), 0, 94), WHITE),
    "Ring": f'<g opacity="0.3">{filled(ring(76, 30), WHITE)}</g>' + filled(ring(88, 12), WHITE),
    "Smoke": _smoke(7, 10),
    "Shard": filled(path("M-10,-88L70,-10L30,84L-66,30Z"), "#CFCADA")
    + filled(path("M-10,-88L70,-10L-6,14L-66,30Z"), WHITE),
}


def coin():
    """A gold piece with a paw on it. It fills the canvas, because a dropped coin rests on the picture's lower edge."""
    toes = "".join(placed('<ellipse rx="11" ry="15"/>', x, y, turn=x * 0.6)
                   for x, y in ((-37, -8), (-14, -30), (14, -30), (37, -8)))
    paw = toes + path("M0,-6C16,-6 20,8 29,17C40,32 26,45 12,40Q0,36 -12,40C-26,45 -40,32 -29,17C-20,8 -16,-6 0,-6Z")
    return "".join(filled(shape, colour) for shape, colour in (
        (disc(99), "#6B3A14"),
        (disc(90), "#E8901C"),
        (disc(85, -2, -4), "#FFF0A0"),
        (disc(82, 0, -1), "#FFD34F"),
        (disc(67, 0, -1), "#E8901C"),
        (disc(63, 1, 3), "#FFB92E"),
        (placed(paw, 1, 5), "#D67A14"),
        (placed(paw, 0, -1), "#FFF3B8"),
        (placed(star((30,) * 4, 5), -52, -54), WHITE),
    ))
