"""A cat's step, pad then toes, on the ground of each theme."""

from sound.dsp import in_room, layer
from sound.effects import variants
from sound.foley import PLANK, STONE, burst, grit, scatter, strike, thump, whoosh


def grass(rng, size):
    return layer((0, 1, grit(rng, 0.15, 2200, 3000 * size)),
                 (0, 0.45, whoosh(rng, 0.13, [1400, 3200 * size], 0.8, 0.2, 0.6)))


def sand(rng, size):
    return layer((0, 1, whoosh(rng, 0.17, [1500 * size, 700], 0.7, 0.15, 0.4)),
                 (0, 0.5, grit(rng, 0.19, 7000, 2200 * size)))


def snow(rng, size):
    return layer((0, 1, grit(rng, 0.17, 900, 1050 * size, 7, 0.35)),
                 (0, 0.5, grit(rng, 0.15, 2500, 2500 * size, peak=0.3)))


def flagstone(rng, size):
    scuff = layer((0, 1, strike(rng, STONE, 640 * size, 0.7)), (0.004, 0.25, grit(rng, 0.07, 900, 2800)))
    return in_room(scuff, 0.3, 0.18)


def cinders(rng, size):
    """A hollow crust that breaks a little."""
    return layer((0, 0.7, strike(rng, PLANK, 230 * size, 0.5)), (0, 1, grit(rng, 0.16, 650, 1500 * size, 2)),
                 (0.03, 0.2, scatter(rng, STONE, 3, 0.08, 1300, 2400, 0.5)))


def step(rng, ground, size, roll):
    return layer((0, 0.35, thump(190 * size, 105 * size, 0.018)), (0, 0.35, burst(rng, 420 * size, 0.8, 0.014, 0.002)),
                 (0, 1, ground(rng, size)), (roll, 0.45, ground(rng, size * 1.15)))


GROUNDS = {"grass": grass, "carpet": sand, "snow": snow, "concrete": flagstone, "wood": cinders}
GAITS = [(1.0, 0.05), (0.88, 0.065), (1.12, 0.04), (0.94, 0.035), (1.06, 0.075)]

CLIPS = {name: recipe
         for label, ground in GROUNDS.items()
         for name, recipe in variants(f"footstep_{label}_{{:03}}", step, [(ground, *gait) for gait in GAITS]).items()}
