"""Muzzle flashes as the shooter sees them, in four frames: catch, full bloom, break-up, last sparks."""

from drawing import around, banded, billows, disc, filled, halo, petal, placed, ring, star, stroke, wreath


def single(heat):
    bloom = star((94, 56, 84, 52, 92, 58, 80, 50), 15, 8)
    return (
        halo(80, heat.hot) + banded(star((88, 74, 88, 74), 16, 8), heat),
        halo(96, heat.body) + banded(bloom, heat),
        halo(90, heat.body, 0.45) + banded(around(4, petal(40, 96, 22), 8), heat, (1, 0.92, 0.8))
        + banded(star((56,) * 4, 10, 53), heat),
        halo(70, heat.body, 0.3) + filled(around(8, petal(62, 94, 10), 8), heat.hot)
        + filled(star((26,) * 4, 4), heat.core),
    )


def shotgun(heat):
    def barrels(body):
        return "".join(filled(placed(body, x, scale=scale, turn=x), colour)
                       for scale, colour in zip((1, 0.85, 0.64, 0.42), heat) for x in (-22, 22))

    return (
        halo(86, heat.hot) + barrels(star((58, 44) * 4, 20)),
        halo(98, heat.body) + barrels(star((88, 58, 76, 62, 72, 54, 84, 56, 74, 60, 78), 26)),
        halo(94, heat.body, 0.45) + banded(around(11, petal(42, 96, 17), 10), heat, (1, 0.92, 0.8))
        + barrels(star((34,) * 4, 8)),
        filled(around(11, disc(6.5, 0, -86), 10), heat.body) + filled(around(11, disc(4, 0, -86), 10), heat.core)
        + filled(around(7, disc(4.5, 0, -50)), heat.hot),
    )


def piercing(heat):
    def arcs(count, turn):
        bolt = ((0, -26), (10, -46), (-8, -56), (9, -74), (0, -91))
        return (filled(around(count, stroke(bolt, 8), turn), heat.body)
                + filled(around(count, stroke(bolt, 3.4), turn), heat.core))

    def hoop(radius, width):
        return filled(ring(radius, width), heat.rim) + filled(ring(radius, width * 0.7), heat.hot)

    return (
        halo(84, heat.body) + hoop(40, 11) + banded(star((60, 96, 60, 96), 6), heat),
        halo(98, heat.body) + hoop(56, 12) + arcs(6, 30) + banded(star((76, 98, 76, 98), 18), heat),
        halo(92, heat.body, 0.4) + hoop(76, 8) + arcs(3, 0) + banded(star((44,) * 4, 8, 45), heat),
        filled(ring(88, 3), heat.hot) + filled(around(6, placed(star((15,) * 4, 2), 0, -62)), heat.core),
    )


def explosive(heat):
    fireball = billows([(0, 0, 50), *wreath(50, (36, 25, 32, 22, 35, 27, 30))], heat)
    smoke = "".join(disc(radius, x, y) for x, y, radius in wreath(76, (16, 9, 13, 7, 17, 10, 12, 8, 14), 14))
    return (
        halo(90, heat.hot) + banded(star((86, 62) * 5, 34), heat),
        halo(98, heat.body) + fireball + filled(star((60, 42) * 4, 16, 12), heat.core),
        halo(96, heat.body, 0.5) + banded(around(7, petal(40, 99, 20), 38), heat, (1, 0.92, 0.8))
        + billows([(0, 0, 40), *wreath(46, (32, 21, 28, 19, 33, 22, 27), 14)], heat)
        + filled(star((44, 30) * 4, 12, 30), heat.core),
        f'<g opacity="0.75">{filled(smoke, "#DCD2DA")}</g>' + filled(around(5, petal(30, 58, 8)), heat.body),
    )
