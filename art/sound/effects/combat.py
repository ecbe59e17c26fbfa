"""The fight. Most of these sound many times a second for hours, so they are short, round and easy on the treble."""

import numpy as np

from sound import dsp
from sound.dsp import filtered, highpass, in_room, layer, lowpass, saturate
from sound.effects import clip, variants
from sound.foley import (BELL, CLAY, COIN, GLASS, LATCH, PLANK, STEEL, STONE, TIN, WOOD, blast, bounce, bubble, burst,
                         grit, scatter, strike, thump, whoosh)


def _report(*parts, drive=1.8, room=0.22):
    """Squeezed together, and kept out of the deep bass, which a phone cannot play and a crowd of them would muddy."""
    return in_room(filtered(saturate(layer(*parts), drive), highpass(85), lowpass(6500)), room, 0.14)


def pistol(rng, body, crack, slide):
    """A cork-gun pop and the tick of its slide."""
    return _report((0, 0.6, thump(body * 3.2, body, 0.018)), (0, 0.9, burst(rng, crack, 0.9, 0.011)),
                   (0, 0.5, blast(rng, 4500, 700, 0.024)), (slide, 0.1, strike(rng, LATCH, crack)))


def shotgun(rng, body, second_barrel, pump):
    return _report((0, 0.45, thump(body * 3, body, 0.034, 2)), (0, 1, blast(rng, 5500, 600, 0.05)),
                   (second_barrel, 0.7, burst(rng, 950, 0.7, 0.03)), (0.02, 0.2, grit(rng, 0.14, 700, 2600)),
                   (pump, 0.09, strike(rng, LATCH, 850)), (pump + 0.055, 0.11, strike(rng, LATCH, 1150)), drive=2.2)


def coil_rifle(rng, top, bottom, shimmer):
    """A struck spring: its treble arrives first, and the coil rings after it."""
    t = dsp.clock(0.26)
    phase = dsp.phase_of(dsp.glide(t, top, bottom, 0.028))
    spring = np.sin(phase + 1.6 * np.exp(-t / 0.04) * np.sin(phase * shimmer)) * dsp.struck(t, 0.04)
    return _report((0, 0.8, spring), (0.035, 0.2, spring), (0, 0.8, burst(rng, 2600, 0.8, 0.007)),
                   (0, 0.7, thump(380, 130, 0.022)), (0.005, 0.14, strike(rng, STEEL, bottom * 2.5, 0.45)), drive=1.4)


def launcher(rng, tube, hiss):
    """The hollow note of a pipe closed at one end, and the rocket leaving it."""
    pipe = [(0, 0.9 / n**0.5, burst(rng, tube * n, 14, 0.05 / n**0.5)) for n in (1, 3, 5)]
    return _report((0, 0.5, thump(tube * 1.3, 70, 0.04, 2)), *pipe, (0, 0.6, bubble(tube, 0.03, 0.7)),
                   (0, 0.4, burst(rng, 1200, 0.7, 0.008)),
                   (0.02, 0.26, whoosh(rng, 0.32, [700, hiss, 900], 1.6, 0.2, 0.5)))


def casing(rng, frequency, gap, hops):
    return bounce(rng, TIN, frequency, gap, hops, 0.8)


def soft_hit(rng, body, slap):
    return layer((0, 0.6, thump(body * 2, body, 0.017)), (0, 0.8, burst(rng, slap, 1, 0.011)),
                 (0.008, 0.3, bubble(body * 2.4, 0.01)))


def critical_hit(rng, body, ring):
    return _report((0, 0.55, thump(body * 2.8, body, 0.024)), (0, 1, burst(rng, 1900, 0.7, 0.014)),
                   (0, 0.5, strike(rng, WOOD, body * 4)), (0.006, 0.3, strike(rng, STEEL, ring, 0.4)))


def pop(rng, body, squeak, gap):
    """A monster bursts: a plump thud, a pop and a puff."""
    return layer((0, 0.55, thump(body * 2.4, body, 0.03, 2)), (0, 0.5, burst(rng, 900, 0.8, 0.016)),
                 (0.012, 0.7, bubble(squeak, 0.022, 1.1)), (gap, 0.28, bubble(squeak * 1.7, 0.013)),
                 (0.01, 0.2, whoosh(rng, 0.19, [1900, 600], 1, 0.15)))


def heavy_punch(rng, body, crunch):
    return _report((0, 0.45, thump(body * 3, body, 0.05, 2.5)), (0, 0.9, burst(rng, crunch, 0.7, 0.025)),
                   (0, 0.5, strike(rng, PLANK, body * 2.7)), (0.012, 0.4, grit(rng, 0.13, 600, crunch * 1.6)))


def explosion(rng, body, decay, debris):
    return _report((0, 0.4, thump(body * 2.8, body, decay * 0.8, 2)), (0, 1, blast(rng, 4200, 330, decay, 0.6)),
                   (0.015, 0.4, grit(rng, decay * 4.5, 420, debris)),
                   (0.12, 0.09, scatter(rng, STONE, 5, 0.28, 700, 1500)), drive=2.2, room=0.4)


def boss_explosion(rng):
    after = [(start, gain, blast(rng, 2600, 260, 0.13, 0.7))
             for start, gain in ((0.19, 0.6), (0.41, 0.45), (0.6, 0.25))]
    return _report((0, 0.5, thump(150, 50, 0.25, 2.5)), (0, 1, blast(rng, 4000, 170, 0.33, 0.6)), *after,
                   (0.05, 0.3, grit(rng, 1.5, 220, 1300)), (0.5, 0.08, scatter(rng, STONE, 14, 1, 500, 1400)), room=1.2)


def toll(rng, hum, strokes):
    bells = [(start, gain, strike(rng, BELL, hum, 0.75)) for start, gain in strokes]
    return in_room(layer(*bells, (0, 0.3, thump(150, 62, 0.14, 2))), 1.3, 0.3)


def coin_drop(rng, frequency, gap):
    return layer((0, 1, bounce(rng, COIN, frequency, gap, 3, 0.4)), (0, 0.45, strike(rng, CLAY, frequency * 0.4)))


def coin_collect(rng, frequency, answer, gap):
    return layer((0, 0.7, strike(rng, COIN, frequency, 0.45)), (0, 0.25, strike(rng, CLAY, 1200)),
                 (gap, 1, strike(rng, COIN, frequency * answer, 0.8)))


def ore(rng, stone, crystal):
    return _report((0, 1, strike(rng, STONE, stone, 1.6)), (0, 0.35, thump(260, 110, 0.03)),
                   (0.01, 0.6, grit(rng, 0.25, 600, 1500)), (0.05, 0.35, scatter(rng, STONE, 6, 0.24, 700, 1700)),
                   (0.03, 0.22, strike(rng, GLASS, crystal, 0.7)))


def pickaxe(rng):
    def blow(frequency):
        return layer((0, 1, strike(rng, STONE, 620, 1.5)), (0, 0.8, strike(rng, STEEL, frequency)),
                     (0, 0.6, thump(250, 120, 0.025)), (0.02, 0.3, grit(rng, 0.2, 350, 1800)))
    return in_room(layer((0, 0.8, blow(1175)), (0.24, 1, blow(1568))), 1.1, 0.35)


def swipe(rng, seconds, path, q, peak):
    return layer((0, 1, whoosh(rng, seconds, path, q, peak)),
                 (0, 0.45, whoosh(rng, seconds, [frequency * 0.4 for frequency in path], 1.2, peak)))


CLIPS = {
    **variants("gun_single_{}", pistol, [(175, 1500, 0.05), (195, 1800, 0.06), (160, 1300, 0.043)]),
    **variants("gun_shotgun_{}", shotgun, [(88, 0.012, 0.19), (98, 0.02, 0.21), (80, 0.007, 0.18)]),
    **variants("gun_rifle_{}", coil_rifle, [(2600, 420, 1.41), (3000, 480, 1.5), (2300, 370, 1.73)]),
    **variants("gun_launcher_{}", launcher, [(190, 1900), (215, 2300), (168, 1600)]),
    **variants("impactTin_medium_{:03}", casing,
               [(1900, 0.07, 3), (2150, 0.055, 4), (1750, 0.085, 3), (2350, 0.06, 2), (2020, 0.1, 4)]),
    **variants("impactSoft_medium_{:03}", soft_hit, [(190, 900), (225, 1150), (170, 760), (250, 1000), (205, 1350)]),
    **variants("impactPunch_medium_{:03}", critical_hit,
               [(150, 1568), (172, 1760), (135, 1319), (190, 1976), (160, 1480)]),
    **variants("impactSoft_heavy_{:03}", pop,
               [(115, 340, 0.06), (130, 420, 0.075), (100, 300, 0.09), (142, 480, 0.055), (122, 380, 0.1)]),
    **variants("impactPunch_heavy_{:03}", heavy_punch, [(78, 700), (88, 880), (70, 600), (96, 780), (83, 1020)]),
    **variants("explosionCrunch_{:03}", explosion,
               [(62, 0.09, 1500), (70, 0.075, 1900), (55, 0.105, 1200), (76, 0.08, 1400), (66, 0.1, 2200)]),
    "lowFrequency_explosion_000": boss_explosion,
    # Slowed by the game, these land on the E and the B of the boss's music.
    "impactBell_heavy_000": clip(toll, 183.1, [(0, 1)]),
    "impactBell_heavy_003": clip(toll, 329.3, [(0, 0.9), (0.2, 1)]),
    **variants("chip-lay-{}", coin_drop, [(2100, 0.045), (2350, 0.06), (1900, 0.052)], first=1),
    **variants("chips-collide-{}", coin_collect,
               [(1568, 1.5, 0.04), (1760, 4 / 3, 0.05), (1976, 1.19, 0.035), (1760, 1.5, 0.045)], first=1),
    **variants("rockHit{}", ore, [(520, 2349), (640, 2637)], first=1),
    "stoneHit1": pickaxe,
    **variants("woosh{}", swipe, [
        (0.19, [500, 1500, 600], 2.5, 0.35), (0.23, [420, 1150, 480], 3, 0.4), (0.16, [750, 1900, 900], 2, 0.3),
        (0.3, [350, 1300, 800], 2.2, 0.45), (0.21, [1500, 1000, 380], 3.5, 0.25), (0.36, [400, 1200, 2300], 2, 0.35),
        (0.38, [300, 800, 1500, 600], 2.8, 0.45), (0.5, [1900, 1300, 600, 280], 1.8, 0.35)], first=1),
}
