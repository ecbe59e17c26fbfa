"""Models of things that make a noise: struck bodies, grit, moving air, bubbles and blasts."""

from typing import NamedTuple

import numpy as np

from sound import dsp
from sound.dsp import TAU, bandpass, clock, filtered, glide, highpass, lowpass, noise, struck


class Material(NamedTuple):
    ratios: tuple  # of the modes to the lowest
    decay: float  # of the lowest mode, in seconds
    damping: float  # how much sooner the higher modes die
    tilt: float  # how much weaker they start
    contact: float  # level of the noise of the blow itself


WOOD = Material((1, 1.58, 2.57, 3.41, 4.64, 6.2), 0.022, 0.8, 0.8, 0.25)
PLANK = Material((1, 1.34, 2.1, 2.76, 3.9, 5.4, 6.9), 0.045, 0.8, 0.6, 0.25)
PLASTIC = Material((1, 1.72, 2.31, 3.2, 4.4), 0.006, 0.5, 0.6, 0.4)
CLAY = Material((1, 1.47, 1.93, 2.61, 3.3), 0.009, 0.5, 0.5, 0.4)
STONE = Material((1, 1.29, 1.66, 2.13, 2.71, 3.4, 4.3), 0.011, 0.5, 0.3, 0.7)
TIN = Material((1, 1.19, 1.74, 2.32, 2.9, 3.8), 0.03, 0.6, 0.7, 0.15)
LATCH = Material((1, 1.41, 2.17, 2.83, 3.7, 4.9), 0.014, 0.3, 0.3, 0.6)
STEEL = Material((1, 2.0, 2.76, 4.07, 5.4, 6.8), 0.11, 0.8, 1.0, 0.15)
COIN = Material((1, 1.012, 1.73, 2.33, 3.91), 0.06, 0.7, 1.0, 0.1)
GLASS = Material((1, 1.004, 2.32, 4.25), 0.11, 1.0, 1.3, 0.05)
BELL = Material((1, 1.006, 2, 2.009, 2.4, 3, 4, 4.02, 5.03, 5.33, 6, 8.2, 10.8), 0.8, 0.65, 0.25, 0.25)


def strike(rng, material, frequency, ring=1.0):
    """One blow. Where it lands decides which modes sound, so no two are alike."""
    decay = material.decay * ring
    t = clock(decay * 7)
    body = np.zeros_like(t)
    for ratio in material.ratios:
        mode = frequency * ratio * (1 if ratio < 1.1 else rng.uniform(0.992, 1.008))
        if mode < 15000:
            level = ratio**-material.tilt * (1 if ratio == 1 else rng.uniform(0.35, 1))
            body += level * np.sin(TAU * mode * t) * struck(t, decay * ratio**-material.damping, 0.0002)
    contact = burst(rng, min(frequency * 3, 5000), 0.7, 0.002)
    return dsp.layer((0, 1, body), (0, material.contact, contact))


def burst(rng, frequency, q, decay, attack=0.0003):
    seconds = attack * 3 + decay * 7
    band = filtered(noise(rng, seconds), bandpass(frequency, q), lowpass(frequency * 3))
    return band * struck(clock(seconds), decay, attack)


def thump(start, end, decay, drive=1.5):
    """A skin or a soft body whose pitch sags as it relaxes. The drive adds what a small speaker can play."""
    t = clock(decay * 7)
    return dsp.saturate(np.sin(dsp.phase_of(glide(t, start, end, decay * 0.55))) * struck(t, decay, 0.0008), drive)


def grit(rng, seconds, per_second, frequency, q=1.2, peak=0.15):
    """Many tiny collisions, a few of them loud: gravel, snow, fibres, crumpling foil."""
    t = clock(seconds)
    shape = dsp.swell(t, peak, 1.5) * np.exp(-1.5 * t / seconds)
    total = np.zeros_like(t)
    for size in (0.6, 1, 1.6):
        hits = rng.random(len(t)) < per_second / 3 / dsp.RATE
        grains = hits * rng.choice([-1, 1], len(t)) * rng.uniform(0.2, 1, len(t)) ** 2
        total += filtered(grains * shape, bandpass(frequency * size, q), lowpass(frequency * size * 2.5)) / size
    return total


def whoosh(rng, seconds, path, q=2.0, peak=0.4, flutter=0.2):
    """Air round a moving thing; `path` lists the frequencies that its voice passes through."""
    t = clock(seconds)
    centre = np.exp(np.interp(t / seconds, np.linspace(0, 1, len(path)), np.log(path)))
    air = dsp.swept(dsp.swept(noise(rng, seconds), centre, q, band=True), centre * 2.5, 0.7)
    return air * dsp.swell(t, peak, 1.6) * (1 + flutter * dsp.wander(rng, seconds, 55))


def bubble(frequency, decay, rise=0.8):
    """A bubble's note climbs as it nears the surface."""
    t = clock(decay * 6)
    return np.sin(dsp.phase_of(frequency * (1 + rise * t / (decay * 3)))) * struck(t, decay, 0.0015)


def blast(rng, start, end, decay, roughness=0.4):
    """Expanding gas: noise that darkens as it dies."""
    seconds = decay * 6
    t = clock(seconds)
    cutoff = glide(t, start, end, decay * 0.6)
    roar = dsp.swept(noise(rng, seconds), cutoff, 0.9) / cutoff**0.35
    rolling = roar * struck(t, decay) * (1 + roughness * dsp.wander(rng, seconds, 70))
    return filtered(rolling, highpass(55), lowpass(7000))


def scatter(rng, material, count, seconds, low, high, ring=1.0):
    """Small things tumbling, thinning out and growing quieter."""
    moments = np.append(0, np.sort(rng.random(count - 1) ** 1.4))
    return dsp.layer(*[(seconds * moment, (1 - 0.75 * moment) * rng.uniform(0.55, 1),
                        strike(rng, material, rng.uniform(low, high), ring)) for moment in moments])


def bounce(rng, material, frequency, gap, count, ring=1.0):
    """One thing dropped: each hop is shorter and softer than the last."""
    starts = np.append(0, np.cumsum(gap * 0.62 ** np.arange(count - 1)))
    return dsp.layer(*[(start, 0.55**hop, strike(rng, material, frequency, ring)) for hop, start in enumerate(starts)])
