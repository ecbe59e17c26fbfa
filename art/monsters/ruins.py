"""The ruins' monsters. Its flagstones are mid grey, so they are either pale or strongly coloured."""

import faces
from palette import BONE, GOLD, MAW, PINK, RUBY, STEEL, WHITE, WOOD
from shapes import X, Y, block, both, box, dots, limb, line, oval, poly, shaggy, union

HOLLOW = "#35234A"
SPIRIT = "#62F5E0"


def bat(f):
    fur = "#A06CE8"
    scallops = oval(21, 8, 4, 6) | oval(14, 6, 3.6, 6)
    f.part(both(poly((6, 16), (15, 26), (22, 23), (25, 10), (8, 6)) & ~scallops), "#E85AA8")
    f.crease(both(line((15, 24), (17, 11)) | line((14, 23), (10, 11))))
    f.part(both(limb(1.6, 0.9, (7, 16), (15, 26)) | limb(1.3, 0.8, (15, 26), (22, 24), (24, 12))), fur, seam=False)
    f.part(both(limb(1.3, 1.3, (3, 5), (4, 1))), "#E85AA8")
    f.part(oval(0, 15, 10, 11) | both(poly((2, 24), (9, 19), (11, 27), (9, 34))), fur)
    f.dye(both(poly((5, 25), (8, 23), (9, 30))), PINK)
    f.dye(shaggy(0, 6, 5, 3.5, 4, 1.5), "#E8D5FF")
    f.pair(1, 15, faces.SLIT_EYE, i="#FFE14A")
    f.stamp(0, 10, faces.FANGS)


def lantern_ghost(f):
    sheet = "#E2FAF8"
    body = oval(0, 26, 12.5, 12) | limb(11, 1.2, (0, 20), (0, 6), (11, 1), (17, 7))
    f.part(body | limb(3, 1, (0, 36), (2, 40), (6, 40)), sheet)
    f.dye(body & ~oval(-2, 25, 22, 17), "#A0EBE8")
    f.part(limb(2.8, 2, (-10, 21), (-17, 23)) | limb(2.8, 2, (10, 21), (15, 23), (16, 20)), sheet, seam=False)
    f.stamp(-17, 9, """
        ...kk...
        ..k..k..
        ..kkkk..
        .dddddd.
        dddddddd
        .dggggd.
        .dgwwgd.
        .dgwwgd.
        .dgwwgd.
        .dggggd.
        .dddddd.""", d="#7A4A48")
    f.pair(3, 24, faces.BRIGHT_EYE, i="#7552CC")
    f.pair(8, 22, faces.BLUSH)
    f.stamp(0, 16, "kkkkkkkk kwmmmmmk .kmpppk. ..kpppk. ...pppk. ...kkk..")


def pumpkin(f):
    rind, candle = "#FF8A26", "#FFEB7A"
    f.part(both(limb(1.6, 1.6, (5, 8), (6, 2)) | oval(7, 1.5, 4, 2)), "#3E9E48")
    f.part(both(limb(1.5, 1.2, (14, 16), (20, 15), (20, 22))), "#3E9E48")
    f.part(limb(2.6, 1.5, (0, 27), (0, 33), (4, 35)), "#3E9E48")
    f.part(oval(-6, 31, 4.6, 2.4, -20), "#8CD84A")
    body = f.part(both(oval(7.5, 17, 9, 11)) | oval(0, 17, 8, 12), rind, gloss=True)
    f.crease(body & both(line((3, 27), (5, 24)) | line((9, 26), (12, 20), (12, 13), (10, 8)) | line((4, 8), (3, 6))))
    f.pair(2, 17, ".....kk ...kkck .kkccck kckkcck kckkcck kccccck .kkkkk.", c=candle)
    f.stamp(0, 8, """
        kk..............kk
        kckkk..kkkk..kkkck
        kcccckkcccckkcccck
        .kcccccwwwwccccck.
        ..kcckcccccckcck..
        ...kk.kcccck.kk...
        .......kkkk.......""", c=candle)


def skeleton(f):
    f.part(both(limb(1.6, 1.4, (3, 9), (5, 2)) | oval(6, 1.5, 3.6, 1.8)), BONE)
    f.part(limb(1.4, 1.4, (-5, 17), (-11, 13), (-15, 17)) | limb(1.4, 1.4, (5, 17), (11, 14)), BONE)
    f.part(oval(0, 15, 6.5, 5.5), BONE)
    f.flat(both(line((1, 15), (4, 15)) | line((1, 13), (4, 13))), HOLLOW)
    f.part(poly((-6, 11), (6, 11), (7, 6), (3, 7), (0, 5), (-3, 7), (-7, 6)), RUBY)
    f.part(oval(0, 30, 11, 9.5, square=2.4) | block(0, 22, 6.5, 3.6), BONE)
    f.pair(2, 25, "....kk. ..kkkkk kkkkkkk kkiwkkk kkiikkk .kkkkk.", i="#FF5A6E")
    f.stamp(0, 19, "....kk.... ....kk.... .......... kkkkkkkkkk .k..kk..k. .k..kk..k.")
    f.crease(line((3, 38), (2, 36), (4, 34)), 2)
    f.part(poly((-18, 20), (-14, 20), (-14, 34), (-16, 38), (-18, 34)) & ~dots((-18, 29)), STEEL, gloss=True)
    f.part(box(-20, 18, -12, 20), GOLD)
    f.part(oval(-16, 16, 2.2), BONE)
    f.part(oval(13, 13, 6.4), STEEL)
    f.dye(oval(13, 13, 4.8), "#3F7FD8")
    f.part(oval(13, 13, 1.8), GOLD)


def mimic(f):
    plank = "#C0683A"
    f.part(both(oval(10, 1.5, 4, 2.4)), "#7552CC")
    f.flat(box(-13, 12, 13, 27), MAW)
    f.flat(box(-10, 16, 10, 22), "#4A1838")
    base = f.part(box(-15, 3, 15, 14), plank)
    f.crease(base & ((Y == 6.5) | (Y == 10.5)))
    f.dye(base & ((abs(X) > 11) | (Y > 12)), GOLD)
    lid = f.part(oval(0, 26, 16, 11, 5, square=3.5) & (Y > 24 + X * 0.09), plank)
    f.dye(lid & ((abs(X + 0.5) > 12) | (Y < 26 + X * 0.09)), GOLD)
    f.flat(union(poly((x - 2.5, 24 + x * 0.09), (x + 2.5, 24.4 + x * 0.09), (x, 19 + x * 0.09))
                 for x in (-10.5, -5.5, -0.5, 4.5, 9.5)), WHITE)
    f.flat(union(poly((x - 2, 14), (x + 2, 14), (x, 18.5)) for x in (-11.5, -6.5, 11.5)), WHITE)
    f.part(limb(3.2, 3.6, (1, 15), (5, 13), (5, 7)), "#FF6F96", gloss=True)
    f.crease(line((3, 15), (5, 12), (5, 8)))
    f.pair(2, 28, faces.SLIT_EYE, i="#B8FF5A")
    f.stamp(-5, 6, "gggg gkkg gkkg .gg.")


def haunted_armour(f):
    f.part(both(poly((0, 24), (11, 23), (15, 3), (11, 6), (8, 3), (0, 5))), "#8A3FC8")
    f.part(both(block(5, 5, 3, 5) | oval(6, 1.5, 4.4, 2.2)), STEEL, gloss=True)
    f.part(oval(0, 15, 8.5, 8), STEEL, gloss=True)
    f.dye(box(-8, 9, 8, 11), GOLD)
    f.part(both(oval(10, 20, 4.6, 3.6, -25)), STEEL, gloss=True)
    f.part(limb(2.4, 3, (0, 37), (1, 44), (8, 44)) | limb(3, 1, (8, 44), (13, 42), (13, 36)), RUBY)
    f.part(oval(0, 30, 10, 9.5, square=2.8), STEEL, gloss=True)
    f.dye(box(-1, 33, 1, 40), GOLD)
    f.flat(both(poly((0, 31), (8, 33), (8, 27), (2, 26), (2, 22), (0, 22))), HOLLOW)
    f.pair(2, 27, faces.GLOW_EYE, i=SPIRIT)
    f.part(box(-18, 0, -16, 38), WOOD)
    blade = poly((-18, 33), (-21, 34), (-23, 38), (-26, 33), (-26, 29), (-23, 24), (-21, 28), (-18, 29))
    f.part(poly((-19, 36), (-15, 36), (-17, 46)) | blade, "#D8E6F5", gloss=True)
    f.part(oval(-16, 16, 3), STEEL)
    shield = f.part(poly((7, 18), (20, 18), (20, 9), (13.5, 2), (7, 9)), GOLD)
    f.dye(shield & poly((9, 16), (18, 16), (18, 9.5), (13.5, 5), (9, 9.5)), "#8A3FC8")
    f.stamp(13, 9, "..s.. .sss. sswss .sss. ..s..", s=SPIRIT)


def moss_golem(f):
    stone, dark, moss = "#D2BE9C", "#9C8C88", "#6CC23E"
    f.part(both(block(11, 9, 6, 8)), dark)
    f.part(both(block(12, 3, 8, 3.6)), stone)
    f.part(block(0, 17, 13, 6), dark)
    f.part(both(block(27, 30, 6, 9, 10)), dark)
    chest = f.part(both(poly((0, 48), (18, 47), (22, 38), (16, 21), (0, 19))), stone)
    f.crease(chest & (line((-20, 33), (-12, 32), (-10, 27), (-12, 22)) | line((19, 31), (13, 29), (12, 24))), 2)
    f.flat(both(line((5, 29), (9, 29), (12, 33), (16, 33))), SPIRIT)
    f.flat(poly((0, 36), (6.5, 29), (0, 22), (-6.5, 29)), "#22A8B8", seam=True)
    f.flat(poly((0, 34), (4.5, 29), (0, 24), (-4.5, 29)), SPIRIT)
    f.flat(oval(0, 29, 1.6, 2.2), WHITE)
    f.part(both(block(29, 15, 8.5, 9, 6)), stone)
    f.crease(both(line((26, 7), (26, 12)) | line((30, 7), (30, 12)) | line((34, 8), (34, 12))
                  | line((36, 19), (31, 18))), 2)
    f.part(limb(2, 1.4, (25, 48), (26, 54), (24, 60)), WOOD)
    f.part(limb(1.1, 1, (26, 53), (31, 57)), WOOD, seam=False)
    for x, y, size, leaves in ((31, 60, 4, "#F2603A"), (24, 64, 5.4, "#FFA030"), (20, 59, 3.6, "#FFC83A")):
        f.part(shaggy(x, y, size + 0.5, size - 0.5, 4, 1.2), leaves)
    f.part(box(-28, 48, -25, 54), BONE)
    f.part(oval(-26.5, 54, 5, 4.4) & (Y > 54), RUBY)
    f.flat(dots((-29, 56), (-25, 55), (-26, 57)), WHITE)
    shoulders = f.part(both(oval(25, 42, 10, 8, -15, square=3)), stone)
    f.dye(shoulders & (Y > 44 - 2.5 * (X % 6 < 3) - (X % 9 < 2)), moss)
    head = f.part(block(0, 49, 13, 11), stone)
    f.dye(head & (Y > 56 - 2 * (X % 7 < 3)), moss)
    f.flat(both(poly((0, 49), (11, 53), (11, 46), (0, 46))), HOLLOW)
    f.pair(4, 47, faces.GLOW_EYE, i=SPIRIT)
    f.part(both(poly((0, 53), (14, 57), (14, 53), (0, 49.5))), dark)
    f.part(block(0, 39, 11, 3) | both(box(6, 40, 9, 44)), dark)


MONSTERS = (bat, pumpkin, lantern_ghost, skeleton, mimic, haunted_armour, moss_golem)
