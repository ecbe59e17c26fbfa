"""The snowfield's monsters. On packed snow even the white ones need something dark or warm to wear."""

import faces
from palette import BONE, GOLD, INK, PINK, RUBY, WHITE, WOOD
from shapes import X, Y, block, both, box, dots, limb, line, oval, poly, shaggy, union

SNOW = "#F0F7FF"
ICE = "#4CC8F5"
ORANGE = "#FF9330"


def snowman(f):
    f.part(limb(1.2, 1, (9, 14), (16, 17), (18, 24)) | limb(1, 0.8, (16, 19), (21, 20))
           | limb(1.2, 1, (-9, 13), (-19, 16)) | limb(1, 0.8, (-16, 15), (-17, 20)), WOOD)
    f.part(oval(0, 9, 12.5, 10) & (Y > 0), SNOW)
    f.stamp(-1, 4, "kk kk .. .. kk kk", k="#453A5E")
    scarf = f.part(oval(0, 18, 11, 3.6) | poly((4, 17), (9, 17), (11, 7), (6, 7)), RUBY)
    f.dye(scarf & (box(0, 9, 14, 11) | box(0, 13, 14, 14)), GOLD)
    f.part(oval(0, 26, 10.5, 8.5), SNOW)
    f.pair(2, 25, faces.CROSS_EYE, i="#4C7BF0")
    f.flat(dots((-5, 21), (-3, 20), (-1, 20), (1, 20), (3, 20)), INK)
    f.part(poly((-2, 22), (-2, 26), (9, 22.5)), ORANGE, seam=False)
    f.part(poly((-9, 35), (8, 34), (6, 43), (-5, 44)), "#3F7FD8", gloss=True)
    f.part(limb(1.3, 1.3, (-9, 35), (9, 33.8)), "#2F5CB0")


def penguin(f):
    coat = "#3F4C8E"
    f.part(limb(3.6, 1.4, (9, 17), (15, 18), (18, 25)) | limb(3.6, 1.4, (-9, 17), (-15, 14), (-17, 8)), coat)
    f.part(oval(0, 12, 12.5, 10.5) | oval(0, 22, 11, 10), coat)
    f.dye(oval(0, 10, 9, 8.5) | both(oval(4.5, 21, 4.8, 6)), SNOW)
    f.part(both(oval(6, 1.5, 4.6, 2.2)), ORANGE)
    f.pair(2, 19, faces.CROSS_EYE, i="#4C7BF0")
    f.pair(6, 17, faces.BLUSH)
    f.part(oval(0, 17, 3.4, 2) | oval(0, 15.5, 1.6), ORANGE, seam=False)
    f.part(oval(0, 29, 9.5, 7.5) & (Y > 29), "#FF5A6E")
    cuff = f.part(block(0, 29, 10.8, 2), GOLD)
    f.crease(cuff & (X % 3 < 1))
    f.part(oval(1, 38, 3), GOLD)
    f.part(oval(19, 28, 3.8), SNOW)


def ice_shard(f):
    f.part(both(poly((2, 7), (8, 7), (10, 0), (2, 0))), "#3884E0")
    f.part(both(poly((7, 9), (15, 11), (20, 24), (10, 20))), "#5A8CF5")
    f.crease(both(poly((9, 19), (19, 23), (12, 14))), -1)
    f.part(poly((-10, 24), (-13, 37), (-3, 29)) | poly((10, 24), (12, 34), (3, 29)), "#8F7CF5")
    f.flat(both(poly((0, 3), (8, 5), (12, 15), (9, 28), (0, 42))), ICE, seam=True)
    f.flat(poly((0, 42), (-9, 28), (-12, 15), (-8, 17), (-4, 27)), "#A9F0FF")
    f.flat(poly((0, 42), (-4, 27), (4, 27)), "#7CE0FF")
    f.flat(poly((0, 42), (9, 28), (12, 15), (8, 5), (7, 11), (8, 18), (4, 27)), "#3A9BE8")
    f.flat(poly((-8, 5), (0, 3), (8, 5), (7, 9), (-9, 9)), "#3884E0")
    f.flat(line((-3, 35), (-6, 29)) | dots((-7, 26)), WHITE)
    f.pair(1, 16, faces.GLARE_EYE, i="#3565D8")
    f.stamp(0, 10, faces.FANGS)


def walrus(f):
    hide = "#C47E62"
    f.part(limb(4, 2, (12, 5), (20, 7), (20, 13)) | oval(17.5, 15, 3, 2, -40) | oval(22.5, 15, 3, 2, 40), "#A8634F")
    f.part((oval(0, 9, 16, 13) | oval(0, 20, 12, 10)) & (Y > 0), hide)
    f.dye(oval(0, 4, 9, 7), "#EBB592")
    f.part(both(oval(13, 2.5, 6, 2.8, -10)), "#A8634F")
    f.part(both(limb(1.8, 0.8, (4, 13), (5, 8), (4, 3))), "#FFFAF0")
    f.part(both(oval(4, 15, 5, 3.6)), "#F5D2B0")
    f.crease(both(dots((3, 14), (6, 15), (6, 13))), 2)
    f.stamp(0, 16, "kkkk .kk.")
    f.pair(3, 20, faces.BEAD_EYE)
    f.part(both(limb(2.4, 0.7, (9, 28), (15, 29), (15, 36))), BONE)
    f.part(oval(0, 26, 10.5, 8) & (Y > 26), "#8296BC", gloss=True)
    f.part(block(0, 27, 11.5, 1.6) | box(-1, 27, 1, 34), GOLD)


def snowboard_hare(f):
    fur, coat = "#FFF3E8", "#FF6A3C"
    f.part(limb(3.4, 2.8, (-5, 26), (-8, 34), (-7, 41)) | limb(3.4, 2.4, (5, 26), (6, 39), (14, 35)), fur)
    f.dye(limb(1.4, 1.2, (-6, 30), (-7.5, 35), (-7, 40)) | limb(1.3, 1, (5.5, 30), (6.5, 35)), PINK)
    f.part(both(oval(5, 5, 3.6, 3)), fur)
    f.part(limb(1.7, 1.7, (-17, 5), (-15, 1.5), (15, 1.5), (17, 5)), "#22B5C8", gloss=True)
    f.dye(box(-3, 0, 3, 4) | both(box(10, 0, 12, 4)), GOLD)
    f.part(oval(0, 11, 8, 6) | limb(2.6, 2.2, (6, 13), (13, 15)) | limb(2.6, 2.2, (-6, 13), (-13, 11)), coat)
    f.dye(box(-8, 8, 8, 10), WHITE)
    f.part(oval(15, 17, 2.8) | oval(-15, 11, 2.8), "#22B5C8")
    head = f.part(oval(0, 23, 10.5, 9) | oval(0, 19, 12, 5), fur)
    f.dye(head & box(-14, 28, 14, 30), "#56458E")
    f.part(both(oval(4, 29.5, 4, 2.8, square=2.8)), "#35D8E8", gloss=True)
    f.pair(3, 19, faces.BEAD_EYE)
    f.pair(7, 17, faces.BLUSH)
    f.stamp(0, 14, faces.BUCK_TEETH, p="#F2557E")


def mammoth_calf(f):
    wool = "#C9743C"
    f.part(both(block(8, 5, 5, 5.5)), "#A2542F")
    f.pair(4, 0, "bb.bb.bb bb.bb.bb")
    f.part(shaggy(0, 17, 15, 10, 8), "#A2542F")
    f.part(both(shaggy(17, 30, 6, 8, 4, 1.5)), wool)
    f.dye(both(oval(17, 29, 3.4, 5)), "#F59A88")
    f.part(oval(0, 29, 13, 12), wool)
    f.part(shaggy(0, 40, 8.5, 4, 5), "#7E3F2C")
    f.part(both(limb(2.4, 0.9, (7, 20), (12, 12), (21, 14), (21, 22))), "#FFFAF0")
    f.part(limb(4, 2.4, (0, 23), (0, 12), (1, 7), (6, 9)), wool)
    f.part(oval(0, 25, 4.6, 4), wool, seam=False)
    f.crease(union(box(-2, y, 2, y + 1) for y in (13, 16, 19)))
    f.pair(3, 26, faces.GLARE_EYE, i=ICE)


def yeti_chief(f):
    fur, skin = "#E4EEFF", "#5A8CE8"
    f.part(both(shaggy(12, 9, 8, 7, 5)), fur)
    f.part(both(oval(13, 2.5, 8, 3.4)), skin)
    f.pair(8, 0, "bb..bb..bb bb..bb..bb")
    f.part(poly((-32, 26), (-27, 26), (-23, 55), (-29, 67), (-37, 56)), ICE, gloss=True)
    f.crease(poly((-30, 28), (-27, 26), (-23, 55), (-29, 66)))
    f.flat(line((-34, 55), (-31, 62)), WHITE)
    f.part(shaggy(25, 26, 8, 13, 6) | shaggy(-24, 28, 10, 9, 5), fur)
    f.part(shaggy(0, 26, 20, 17, 9, 3), fur)
    f.dye(shaggy(0, 22, 11, 9, 6), "#A9C8F8")
    f.crease(both(line((13, 25), (14, 22), (16, 24)) | line((25, 31), (26, 28), (28, 30))))
    f.part(block(0, 13, 17, 2.6), "#9A4A3A")
    f.part(poly((-8, 11), (8, 11), (6, 5), (0, 3), (-6, 5)), RUBY)
    f.part(oval(0, 13, 4), GOLD, gloss=True)
    f.part(block(27, 12, 6.5, 6) | block(-30, 32, 6, 5.5), skin)
    f.crease(line((25, 7), (25, 11)) | line((29, 7), (29, 11))
             | line((-35, 31), (-30, 31)) | line((-35, 34), (-30, 34)), 2)
    horns = f.part(both(limb(4.2, 1, (11, 53), (22, 54), (21, 65), (16, 67))), "#FFB84A")
    f.crease(horns & both(line((18, 52), (17, 57)) | line((19, 59), (23, 58))))
    f.part(shaggy(0, 44, 17, 14, 9, 3) | poly((-5, 56), (-2, 63), (0, 59), (4, 62), (5, 56)), fur)
    f.part(oval(0, 39, 12.5, 7.5, square=2.6) | both(oval(6.5, 46, 6.5, 6)), skin)
    f.pair(2, 43, faces.BOSS_EYE, i="#FF9330")
    f.stamp(0, 33, faces.ROAR)


MONSTERS = (snowman, penguin, snowboard_hare, ice_shard, walrus, mammoth_calf, yeti_chief)
