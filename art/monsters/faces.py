"""Pixel maps for eyes and mouths, top row first. Eyes are the right-hand one; `i` is the iris."""

BEAD_EYE = """
.kk.
kRLk
kkkk
kkkk
.kk."""

BRIGHT_EYE = """
.kkkk.
kRRLLk
kRRLLk
kkkkkk
kkiikk
.kkkk."""

CROSS_EYE = """
....kk
..kkk.
kkkkk.
kRkLk.
kkkkk.
kiiik.
.kkk.."""

GLARE_EYE = """
.....kk
...kkkk
.kkkwwk
kkkiwwk
kwkiwwk
kwiiwwk
.kkkkk."""

SLY_EYE = """
kkkkkkk
kwkkwwk
kwkkwwk
.kwwwk.
..kkk.."""

SLIT_EYE = """
....kkk
..kkiik
kkikiik
kiikiik
kiikik.
.kkkk.."""

GLOW_EYE = """
...ii
.iiii
iiwwi
iiwwi
.iii."""

BOSS_EYE = """
.......kkk
.....kkkkk
..kkkkkwk.
kkkkkiwwk.
kwikkiwwk.
kwikkiwwk.
kwwiiwwwk.
.kwwwwwk..
..kkkkk..."""

BLUSH = "ppp"

POUT = """
.kk.
k..k"""

SHOUT = """
kkkkkk
kwmmwk
kmppmk
.kkkk."""

FANGS = """
k......k
.kkkkkk.
.kwkkwk.
..w..w.."""

UNDERBITE = """
.w....w.
kwkkkkwk
k......k"""

GRIN = """
k..........k
kkkkkkkkkkkk
kwwkwwwwkwwk
.kwmmmmmmwk.
..kmppppmk..
...kkkkkk..."""

GRIT = """
.kkkkkkkk.
kwwkwwkwwk
kwwkwwkwwk
.kkkkkkkk."""

BUCK_TEETH = """
...pp...
k..kk..k
.kkkkkk.
..kwwk..
..kwwk..
...kk..."""

ROAR = """
.kkkkkkkkkkkkkkkk.
kmwwwkwwwwwwkwwwmk
kmwwmmmmmmmmmmwwmk
kmmwmmmmmmmmmmwmmk
kmmmmmmmmmmmmmmmmk
kmwmmmppppppmmmwmk
.kwwmppppppppmwwk.
..kkkkkkkkkkkkkk.."""
