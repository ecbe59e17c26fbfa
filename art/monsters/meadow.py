"""The meadow's monsters. Its road is brown dirt, so they keep to clear, cool or very bright colours."""

import faces
from palette import BONE, GOLD, INK, PINK, RUBY, STEEL, WOOD
from shapes import Y, both, box, dots, limb, line, oval, poly, shaggy, union


def sprout_slime(f):
    f.part(limb(1.2, 1, (0, 22), (0, 27), (1, 29)), "#3E9E48")
    f.part(oval(6, 31, 5.5, 2.8, 25), "#A5E24B")
    f.part(oval(-4, 30, 4, 2.3, -30), "#A5E24B")
    f.crease(line((2, 29), (7, 31)))
    f.part(oval(0, 8, 16.5, 8.5, square=2.5) | oval(0, 12, 14.5, 12) | oval(0, 21, 4), "#4FDB9A")
    f.dye(oval(1, 4, 12, 3.4) & ~oval(0, 7, 12, 3.8), "#B5F58A")
    f.crease(oval(10, 17, 1.4) | dots((12, 13), (-13, 6)), -1)
    f.flat(oval(-8, 19, 3.2, 1.5, 40) | dots((-12, 15)), "#F0FFF0")
    f.pair(3, 9, faces.BRIGHT_EYE, i="#22A0A8")
    f.pair(8, 8, faces.BLUSH)
    f.stamp(0, 5, faces.SHOUT)


def toadstool(f):
    f.part(both(oval(6, 2, 4.5, 2.6)), "#C9814E")
    f.part(both(limb(1.8, 2.4, (8, 10), (13, 9), (14, 12))), BONE)
    f.part(oval(0, 22, 16, 3.5), "#E8B58E")
    f.part(oval(0, 13, 10, 10.5, square=2.8), BONE)
    cap = f.part(oval(0, 24, 19, 15, -5) & ~oval(0, 16, 30, 6.5, -5) & (Y > 19), "#F0413F", gloss=True)
    f.dye(cap & (oval(-9, 30, 4, 3.4, 30) | oval(4, 34, 3.6, 2.6) | oval(12, 27, 3.6, 2.8, -40)
                 | oval(0.5, 26.5, 2.6, 1.9) | oval(-17, 24, 2)), "#FFF6E7")
    f.pair(2, 10, faces.CROSS_EYE, i="#9A4A3A")
    f.pair(6, 8, faces.BLUSH)
    f.stamp(0, 7, faces.POUT)


def stag_beetle(f):
    shell, chitin = "#4C7BF0", "#4B4390"
    f.part(both(limb(1.8, 1.3, (11, 15), (19, 17), (20, 10)) | limb(1.8, 1.3, (10, 9), (17, 9), (17, 2))
                | limb(2.2, 2, (6, 6), (8, 1.5))), chitin)
    f.part(oval(0, 17, 15, 12), shell, gloss=True)
    f.crease(box(-1, 18, 1, 30), 2)
    f.part(both(limb(2.6, 1, (6, 19), (12, 28), (11, 36), (4, 39)) | limb(1.6, 0.7, (10, 30), (5, 31))), "#FFB93E",
           gloss=True)
    f.part(oval(0, 13, 11.5, 9, square=2.4), "#72B4FF", gloss=True)
    f.pair(1, 11, faces.GLARE_EYE, i=RUBY)
    f.stamp(0, 6, faces.UNDERBITE)


def bandit_mouse(f):
    fur = "#C3C2DE"
    f.part(limb(1.6, 1, (6, 4), (18, 3), (19, 12), (15, 15)), PINK)
    f.part(both(oval(5, 1.5, 4, 2)), PINK)
    f.part(oval(0, 9, 8.5, 8), fur)
    f.part(both(oval(11, 33, 7)), fur)
    f.dye(both(oval(11, 32.5, 4.4)), PINK)
    head = f.part(oval(0, 23, 11.5, 9) | both(poly((8, 23), (14, 19), (6, 16))), fur)
    f.dye(head & oval(0, 17, 7, 4.5), BONE)
    f.dye(head & both(oval(6, 25, 7, 4, 8)), "#6A56B0")
    f.pair(2, 22, faces.SLY_EYE)
    f.stamp(0, 15, faces.BUCK_TEETH, p="#F2557E")
    f.part(poly((-9, 4), (6, 3), (6, 12), (-9, 8)), "#FFD84A")
    f.crease(oval(2, 8, 1.6) | oval(-3, 6, 1.2), 2)
    f.part(oval(8, 8, 2.4) | oval(-9, 8, 2.4), fur)


def bumblebee(f):
    dark = "#553A52"
    f.part(both(oval(15, 20, 6, 3.4, -5)), "#BFE8FF")
    f.part(both(oval(14, 28, 8.5, 4.8, 42)), "#D8F5FF", gloss=True)
    f.crease(both(line((10, 24), (16, 30))))
    f.part(both(limb(1, 0.8, (3, 30), (3, 35), (6, 37))), dark)
    f.part(both(oval(6.5, 38, 2.2)), "#FFD230")
    f.part(poly((-3, 6), (3, 6), (0, -1.5)), STEEL)
    belly = f.part(oval(0, 12, 9.5, 8), "#FFD230")
    f.dye(belly & (oval(0, 16, 14, 10) & ~oval(0, 18, 14, 9.5) | oval(0, 19, 14, 8)), dark)
    f.part(shaggy(0, 17, 9, 3.5, 5, 1.5), BONE)
    f.part(oval(0, 24, 10.5, 8, square=2.3), "#FFD230", gloss=True)
    f.pair(2, 22, faces.CROSS_EYE, i="#B5652A")
    f.pair(6, 20, faces.BLUSH, p="#FF8A55")
    f.stamp(0, 18, faces.POUT)


def moon_owl(f):
    plume = "#9A72E8"
    wing = union(limb(4, 1.6, (10, 19), tip) for tip in ((22, 31), (24, 24), (22, 17), (18, 11)))
    f.part(both(wing), "#7552CC")
    f.dye(both(wing) & ~oval(0, 20, 19, 14), "#D5BCFF")
    f.crease(both(line((15, 21), (21, 26)) | line((15, 18), (20, 20)) | line((14, 15), (18, 15))), 2)
    f.part(oval(0, 15, 12.5, 13), plume)
    f.dye(oval(0, 11, 8.5, 9), "#F4E6FF")
    for x, y in ((-4, 12), (3, 12), (0, 7)):
        f.stamp(x, y, "v.v .v.", v=plume)
    f.part(oval(0, 29, 14, 10.5, square=2.5) | both(limb(3.2, 0.8, (9, 34), (14, 37), (15, 43))), plume)
    f.dye(both(oval(6.5, 28, 6.5)), "#F4E6FF")
    f.pair(2, 24, """
        ......kkk
        ...kkkkk.
        kkkkggk..
        kggkkggk.
        kgkRLkgk.
        kgkkkkgk.
        kggkkggk.
        .kggggk..
        ..kkkk...""")
    f.part(poly((-2.5, 26), (2.5, 26), (0, 19.5)), "#FF9C3A")
    f.stamp(0, 34, ".gg. gg.. gg.g .gg.")
    f.part(both(oval(5, 2, 4, 2.2)), "#FF9C3A")
    f.crease(both(dots((3, 0), (3, 1), (6, 0), (6, 1))), 2)


def rat_king(f):
    fur, robe = "#A3A0C8", "#D6304E"
    f.part(limb(2.6, 1, (18, 5), (36, 4), (37, 18), (30, 23)), PINK)
    f.part(both(poly((0, 36), (17, 34), (25, 16), (28, 2), (0, 2))), robe)
    f.dye(both(box(10, 1, 29, 5)), "#FFFAF0")
    f.part(oval(0, 18, 18, 16), fur)
    f.dye(oval(0, 15, 12, 11), BONE)
    f.crease(line((-1, 10), (0, 9)), 2)
    f.part(both(oval(11, 2.5, 7, 3.2)), PINK)
    f.crease(both(line((10, 0), (10, 2)) | line((14, 0), (14, 2))), 2)
    f.part(limb(4.5, 3.5, (16, 27), (24, 21), (18, 16)) | limb(4.5, 3.5, (-16, 27), (-22, 21), (-28, 24)), fur)
    f.part(shaggy(0, 31, 21, 6, 9, 1.5), "#FFFAF0")
    f.flat(both(line((16, 30), (16, 31)) | line((10, 27), (10, 28))), INK)
    f.part(oval(0, 23, 3.4), GOLD, gloss=True)
    f.part(both(oval(17, 54, 8.5)) & ~poly((20, 56), (28, 58), (24, 63)), fur)
    f.dye(both(oval(17, 53, 5.2)), PINK)
    head = f.part(oval(0, 43, 16, 12) | both(poly((12, 44), (21, 39), (17, 38), (19, 35), (8, 32))), fur)
    f.dye(head & oval(0, 35, 11, 6.5), BONE)
    f.pair(3, 42, faces.BOSS_EYE, i=RUBY)
    f.stamp(0, 30, """
        k................k
        kk......kk......kk
        .kkkkkkkkkkkkkkkk.
        ..kmmkwwkkggkmmk..
        ...kkkwwkkggkkk...
        .....kwwkkggk.....
        ......kk..kk......""")
    f.part(oval(0, 39, 3.2, 2.2), "#F2557E", gloss=True)
    crown = both(poly((0, 53), (9, 53), (11, 64), (5.5, 59), (0, 66)))
    f.part(crown | both(oval(11, 64, 1.7)) | oval(0, 66, 1.8), GOLD, gloss=True)
    f.stamp(0, 55, "......rr...... .cc..rwrr..cc. .cc...rr...cc.", r=RUBY, c="#39B8E8")
    f.part(box(-31, 0, -28, 40), WOOD)
    cheese = f.part(poly((-38, 37), (-23, 37), (-23, 45), (-27, 49), (-38, 42)), "#FFD84A")
    f.crease(cheese & (oval(-28, 43, 2.2) | oval(-34, 40, 1.5) | oval(-25, 38, 1.5)), 2)
    f.part(oval(-29, 24, 3.6), PINK)


MONSTERS = (sprout_slime, toadstool, bandit_mouse, bumblebee, stag_beetle, moon_owl, rat_king)
