"""Percussion. Each takes a random source and returns one stroke."""

import numpy as np

from sound import dsp, foley
from sound.dsp import TAU, clock, filtered, highpass, layer, lowpass, struck
from sound.foley import burst, strike, thump

SKIN = foley.Material((1, 1.59, 2.14, 2.3, 2.65, 2.92), 0.06, 1.4, 1.3, 0.2)


def kick(rng):
    return layer((0, 1, thump(140, 52, 0.065)), (0, 0.12, burst(rng, 1600, 0.7, 0.004)))


def snare(rng):
    return layer((0, 0.7, strike(rng, SKIN, 196, 0.6)), (0, 1, burst(rng, 3000, 0.5, 0.045)))


def brush(rng):
    return layer((0, 0.3, strike(rng, SKIN, 210, 0.4)), (0, 1, burst(rng, 3200, 0.5, 0.04, 0.004)))


def clap(rng):
    hands = [(start, 0.7, burst(rng, 1400, 1, 0.005)) for start in (0, 0.009, 0.019)]
    return layer(*hands, (0.02, 0.8, burst(rng, 2000, 0.7, 0.05)), (0, 0.7, thump(300, 170, 0.035)))


def rim(rng):
    return layer((0, 1, strike(rng, foley.WOOD, 520, 0.6)), (0, 0.5, strike(rng, foley.PLASTIC, 1700)))


def shaker(rng):
    return filtered(burst(rng, 6500, 1.4, 0.02, 0.008), highpass(3500))


def _cymbal(rng, decay, lowest):
    t = clock(decay * 6)
    modes = sum(np.sin(TAU * mode * t + rng.uniform(0, TAU)) * struck(t, decay * rng.uniform(0.4, 1))
                for mode in rng.uniform(lowest, 12000, 70))
    wash = filtered(dsp.noise(rng, decay * 6), highpass(lowest * 1.5)) * struck(t, decay * 0.7)
    return filtered(layer((0, 1, modes), (0, 0.7, wash)), lowpass(9500))


def hat(rng):
    return _cymbal(rng, 0.02, 4500)


def open_hat(rng):
    return _cymbal(rng, 0.09, 4500)


def ride(rng):
    return layer((0, 1, _cymbal(rng, 0.25, 3200)), (0, 0.5, burst(rng, 6000, 1, 0.006)))


def crash(rng):
    return _cymbal(rng, 0.5, 1400)


def tom(frequency, ring=1.0):
    return lambda rng: strike(rng, SKIN, frequency, ring)


def woodblock(frequency):
    return lambda rng: strike(rng, foley.WOOD, frequency, 1.2)


def anvil(rng):
    return strike(rng, foley.STEEL, 1568)
