"""The screen: clicks, switches, knocks, paper, leather, cloth and money."""

from sound.dsp import in_room, layer
from sound.effects import clip, variants
from sound.foley import (CLAY, COIN, GLASS, LATCH, PLANK, PLASTIC, STEEL, WOOD, bounce, bubble, burst, grit, scatter,
                         strike, thump, whoosh)


def tap(rng, frequency, hardness):
    return layer((0, 1, strike(rng, WOOD, frequency, 0.7)), (0, hardness, strike(rng, PLASTIC, frequency * 2.6)),
                 (0, 0.45, thump(frequency * 0.55, frequency * 0.33, 0.014)))


def switch(rng, press, settle, gap):
    """The lever passes its spring, then lands."""
    return layer((0, 0.6, strike(rng, PLASTIC, press * 2)), (0, 0.4, strike(rng, WOOD, press, 0.5)),
                 (gap, 1, tap(rng, settle, 0.5)))


def panel(rng, press, settle, gap):
    """A switch with a breath of air that moves the way its pitch does."""
    return layer((0, 1, switch(rng, press, settle, gap)), (0, 0.2, whoosh(rng, 0.16, [press, settle * 1.6], 1.5)),
                 (gap, 0.45, bubble(settle * 0.75, 0.022, 0.4 if settle > press else -0.2)))


def knocks(rng, material, first, second, gap):
    pair = layer((0, 1, strike(rng, material, first)), (gap, 0.9, strike(rng, material, second, 1.2)))
    return in_room(pair, 0.2, 0.1)


def tick(rng, frequency):
    return in_room(strike(rng, WOOD, frequency, 1.5), 0.25, 0.12)


def hover(rng, frequency):
    return layer((0, 1, bubble(frequency, 0.01, 0.25)), (0, 0.35, strike(rng, PLASTIC, frequency * 1.9)))


def gem(rng, frequency, answer, gap):
    pair = layer((0, 1, strike(rng, GLASS, frequency, 0.7)), (gap, 0.7, strike(rng, GLASS, frequency * answer)))
    return in_room(pair, 0.5, 0.2)


def smith(rng, frequency, gap):
    """A small hammer that rebounds from its anvil."""
    return in_room(layer((0, 1, strike(rng, STEEL, frequency, 0.8)), (0, 0.4, strike(rng, WOOD, frequency * 0.4)),
                         (gap, 0.4, strike(rng, STEEL, frequency * 1.5, 0.6))), 0.3, 0.12)


def page(rng, seconds, brightness):
    return layer((0, 0.7, whoosh(rng, seconds, [900, brightness, 1500], 0.9, 0.55, 0.6)),
                 (0, 0.5, grit(rng, seconds, 500, brightness, peak=0.3)),
                 (seconds * 0.8, 1, burst(rng, 1100, 0.6, 0.012)), (seconds * 0.8, 0.4, thump(260, 170, 0.014)))


def book_shut(rng):
    return in_room(layer((0, 0.25, whoosh(rng, 0.07, [1500, 600], 0.8, 0.7)), (0.05, 1, thump(230, 120, 0.026)),
                         (0.05, 0.9, burst(rng, 750, 0.6, 0.018))), 0.2, 0.12)


def card(rng, slide, brightness, table):
    return layer((0, 0.4, whoosh(rng, slide + 0.02, [brightness * 0.6, brightness], 0.8, 0.6, 0.5)),
                 (slide, 1, burst(rng, brightness * 0.6, 0.6, 0.008)), (slide, 0.7, strike(rng, WOOD, table, 0.7)))


def pack(rng, seconds, brightness):
    """Foil is gripped and torn, and the card slides out."""
    return layer((0, 0.6, grit(rng, 0.1, 500, brightness)), (0.06, 1, grit(rng, seconds, 1800, brightness, 2, 0.7)),
                 (0.06, 0.4, whoosh(rng, seconds, [900, brightness * 1.3], 3, 0.75, 0.9)),
                 (seconds + 0.05, 0.7, card(rng, 0.07, brightness, 420)))


def leather(rng, seconds, creak):
    return layer((0, 0.6, burst(rng, 600, 0.8, 0.014, 0.002)), (0, 0.5, thump(creak * 0.3, creak * 0.42, 0.016)),
                 (0.01, 1, grit(rng, seconds, 420, creak, 6, 0.35)), (0, 0.3, whoosh(rng, seconds, [700, 1900], 0.8)))


def bag_drop(rng):
    return layer((0, 1, thump(210, 105, 0.03)), (0, 0.8, burst(rng, 650, 0.7, 0.022)),
                 (0.02, 0.35, grit(rng, 0.16, 500, 1200, 3)), (0.075, 0.2, strike(rng, LATCH, 1500)))


def cloth(rng, path, folds):
    sweeps = [(start, gain, whoosh(rng, 0.2, path, 0.7, 0.25, 0.7)) for start, gain in folds]
    return layer(*sweeps, (0, 0.3, grit(rng, 0.3, 900, 2600)))


def action(rng, strokes):
    """A gun's parts sliding home: (moment, gain, pitch) of each stop."""
    stops = [(moment, gain, layer((0, 1, strike(rng, LATCH, frequency)),
                                  (0, 0.6, thump(frequency / 3, frequency / 6, 0.014))))
             for moment, gain, frequency in strokes]
    return in_room(layer(*stops, (0.01, 0.2, whoosh(rng, strokes[-1][0], [1500, 2800], 4, 0.6, 0.8))), 0.2, 0.1)


def purse(rng, count, seconds):
    return in_room(layer((0, 1, scatter(rng, COIN, count, seconds, 1900, 3500)), (0, 0.25, burst(rng, 500, 0.8, 0.03))),
                   0.35, 0.15)


def till(rng):
    return layer((0, 0.8, action(rng, [(0, 0.7, 900), (0.06, 1, 1200)])), (0.07, 0.9, purse(rng, 9, 0.3)),
                 (0.08, 0.6, strike(rng, GLASS, 1568, 1.6)))


def piggy_bank(rng):
    shakes = [(start, gain, scatter(rng, CLAY, 7, 0.1, 1100, 2200, 1.4)) for start, gain in ((0, 0.9), (0.15, 1))]
    return layer(*shakes, (0, 0.5, strike(rng, CLAY, 480, 3)), (0.17, 0.7, purse(rng, 8, 0.3)),
                 (0.45, 0.35, bounce(rng, COIN, 2637, 0.07, 4)))


def splash(rng):
    drops = [(rng.uniform(0.05, 0.32), rng.uniform(0.15, 0.4), bubble(rng.uniform(600, 1700), rng.uniform(0.008, 0.02)))
             for _ in range(9)]
    return in_room(layer((0, 1, bubble(260, 0.045, 1.3)), (0, 0.3, burst(rng, 2200, 0.6, 0.05, 0.006)),
                         (0.11, 0.7, bubble(440, 0.035, 1.2)), *drops), 0.3, 0.15)


CLIPS = {
    "click-b": clip(tap, 880, 0.8),
    "tap-a": clip(tap, 740, 0.35),
    "tap-b": clip(tap, 660, 0.55),
    "switch-a": clip(switch, 760, 990, 0.028),
    "switch-b": clip(switch, 900, 1110, 0.038),
    "switch2": clip(panel, 520, 784, 0.055),
    "switch5": clip(panel, 587, 880, 0.068),
    "switch3": clip(panel, 830, 554, 0.05),
    "switch6": clip(panel, 930, 620, 0.062),
    "switch12": clip(switch, 700, 1250, 0.045),
    "switch13": clip(switch, 1150, 640, 0.045),
    **variants("rollover{}", hover, [(900,), (1080,)], first=1),
    # The refusal is played at little over half speed, so it is made high and quick.
    **variants("impactWood_medium_{:03}", knocks, [(WOOD, 640, 500, 0.062), (WOOD, 590, 440, 0.072)]),
    **variants("impactPlank_medium_{:03}", knocks, [(PLANK, 520, 520, 0.085), (PLANK, 580, 570, 0.07)]),
    **variants("impactWood_light_{:03}", tick, [(720,), (640,)]),
    **variants("impactGlass_light_{:03}", gem, [(1397, 1.5, 0.05), (1568, 4 / 3, 0.04), (1760, 1.25, 0.06)]),
    **variants("impactMetal_light_{:03}", smith,
               [(860, 0.055), (1022, 0.045), (1147, 0.065), (940, 0.03), (765, 0.09)]),
    **variants("bookFlip{}", page, [(0.2, 3000), (0.27, 2400)], first=1),
    "bookClose": book_shut,
    **variants("card-place-{}", card, [(0.035, 2800, 330), (0.05, 2300, 290), (0.025, 3200, 370), (0.06, 2600, 260)],
               first=1),
    **variants("cards-pack-open-{}", pack, [(0.24, 3000), (0.31, 2500)], first=1),
    "handleSmallLeather": clip(leather, 0.14, 950),
    "handleSmallLeather2": clip(leather, 0.18, 1200),
    "dropLeather": bag_drop,
    "cloth2": clip(cloth, [2200, 1100, 450], [(0, 1), (0.12, 0.55)]),
    "cloth3": clip(cloth, [700, 1500, 2600], [(0, 0.7), (0.09, 1), (0.19, 0.4)]),
    "metalClick": clip(action, [(0, 0.6, 1400), (0.06, 1, 980)]),
    "metalLatch": clip(action, [(0, 0.7, 820), (0.045, 0.35, 1500), (0.17, 1, 1100)]),
    "handleCoins": clip(purse, 12, 0.38),
    "handleCoins2": till,
    "chips-handle-1": piggy_bank,
    "slime_000": splash,
}
