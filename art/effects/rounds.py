"""Rounds in flight, side on with the nose to the right, on a canvas twice as wide as it is high."""

from drawing import banded, disc, filled, halo, path, placed, star, stroke


def _comet(heat, girth):
    """A round head at x = 130 and a tail that runs off to the left."""
    shape = path(f"M0,{-girth}A{girth * 1.2},{girth} 0 0 1 0,{girth}"
                 f"Q-110,{girth * 0.7} -322,0Q-110,{-girth * 0.7} 0,{-girth}Z")
    return placed(halo(68, heat.body) + banded(shape, heat, (1, 0.84, 0.64, 0.42)), 130)


def single(heat):
    return _comet(heat, 42)


def shotgun(heat):
    streaks = stroke(((-130, -38), (40, -46)), 11) + stroke(((-90, 42), (40, 48)), 11)
    return filled(streaks, heat.hot) + _comet(heat, 26) + placed(banded(disc(56), heat), 130)


def piercing(heat):
    lance = path("M136,0L50,-34L-256,0L50,34Z")
    coils = "".join(f'<ellipse cx="{x}" rx="{size * 0.3}" ry="{size}" fill="none" '
                    'stroke="currentColor" stroke-width="9"/>' for x, size in ((50, 70), (-20, 54), (-84, 38)))
    return filled(coils, heat.body) + placed(banded(lance, heat, (1, 0.86, 0.66, 0.46)), 60)


def explosive(heat):
    exhaust = path("M0,-36Q-50,-62 -110,-40L-84,-22Q-130,-20 -176,0Q-130,20 -84,22L-110,40Q-50,62 0,36Z")
    rocket = (filled(path("M50,-44L-14,-84L-28,-80L-8,0L-28,80L-14,84L50,44Z"), heat.rim)
              + filled(path("M-10,-34Q40,-60 110,-52V52Q40,60 -10,34Z"), "#FFF6E7")
              + filled(path("M110,-52Q166,-42 190,0Q166,42 110,52Z"), heat.body))
    shine = filled(stroke(((126, -30), (152, -20)), 10), heat.core) + filled(placed(star((32,) * 5, 14), 60), heat.body)
    outlined = f'<g stroke="#54331F" stroke-width="9" stroke-linejoin="round">{rocket}</g>'
    return placed(banded(exhaust, heat), -14) + outlined + shine
