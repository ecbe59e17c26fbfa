"""What a round leaves where it lands: one picture that a particle swells and fades."""

from drawing import around, banded, billows, disc, filled, halo, petal, placed, ring, star


def single(heat):
    return (halo(80, heat.body, 0.45) + filled(around(5, petal(52, 94, 13), 48), heat.hot)
            + banded(star((92, 76, 88, 72, 84), 16, 12), heat))


def shotgun(heat):
    pops = ((-30, 20, 0.62, 0), (38, 26, 0.48, 25), (10, -38, 0.56, 50))
    return (halo(90, heat.body, 0.4) + filled(around(9, disc(5.5, 0, -86), 20), heat.hot)
            + "".join(placed(banded(star((94, 72) * 3, 22), heat), *pop) for pop in pops))


def piercing(heat):
    return (halo(86, heat.body, 0.45) + filled(ring(52, 11), heat.rim) + filled(ring(52, 6), heat.hot)
            + filled(star((56,) * 4, 6), heat.hot) + banded(star((98, 98, 98, 98), 8, 45), heat))


def explosive(heat):
    """Lopsided on purpose: an even ring of billows and spikes reads as a sun."""
    balls = ((0, 0, 46), (-34, -34, 35), (10, -54, 24), (42, -26, 31), (58, 14, 19), (30, 38, 32), (-14, 52, 21),
             (-46, 22, 28))
    flung = "".join(placed(banded(disc(radius), heat, (1, 0.74, 0.4)), x, y)
                    for x, y, radius in ((-84, -10, 6), (-48, 70, 8), (68, -62, 7), (78, 46, 5), (-18, -86, 5)))
    spike = banded(petal(20, 98, 26), heat, (1, 0.92, 0.8))
    spikes = "".join(placed(spike, scale=scale, turn=turn)
                     for scale, turn in ((1, 28), (0.95, 84), (0.92, 168), (1, 238), (0.96, 298)))
    heart = filled(star((52, 32, 42, 36, 48, 30, 40), 15, 10), heat.core)
    return halo(98, heat.body) + spikes + flung + billows(balls, heat) + heart
