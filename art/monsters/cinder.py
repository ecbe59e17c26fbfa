"""The cinder waste's monsters. Its road is dark basalt, so each of them is bright or carries a fire."""

import faces
from palette import BONE, GOLD, INK, MAW, RUBY
from shapes import X, Y, block, both, box, limb, line, moved, oval, poly, rim, shaggy, union

FIRE = ("#F2452E", "#FF8A26", "#FFCB3D", "#FFF4B0")
ROCK = "#9C84B0"


def blaze(f, mask, step=1):
    """Fills a mask with fire that grows hotter toward its root."""
    for index, colour in enumerate(FIRE):
        f.flat(mask, colour, seam=index == 0)
        for _ in range(step):
            mask = mask & ~rim(~mask) & moved(mask, 0, -2)


def flame(x, y, size):
    return (limb(size, 0.6, (x, y), (x - size * 0.2, y + size * 1.4), (x + size * 0.5, y + size * 2.4))
            | limb(size * 0.5, 0.6, (x - size * 0.5, y), (x - size * 1.1, y + size * 1.3)))


def ember(f):
    f.part(both(oval(5, 1.5, 3.6, 2)), FIRE[0])
    body = (oval(0, 13, 13, 11) | limb(8, 0.7, (0, 18), (-3, 28), (3, 32), (2, 38))
            | limb(5, 0.7, (-7, 16), (-13, 22), (-11, 30)) | limb(5, 0.7, (7, 16), (12, 21), (11, 25), (14, 29))
            | both(limb(2.4, 1.2, (11, 9), (16, 10), (17, 14))))
    blaze(f, body, step=2)
    f.flat(oval(-6.5, 33.5, 1.2), FIRE[2])
    f.pair(2, 11, faces.CROSS_EYE, i="#D8452E")
    f.stamp(0, 6, faces.SHOUT)


def imp(f):
    skin = "#FF6A70"
    f.part(limb(1.3, 1, (5, 7), (15, 3), (17, 10)) | poly((14, 9), (21, 9), (18, 15)), skin)
    f.part(poly((5, 14), (15, 25), (22, 22), (22, 16), (19, 19), (16, 15), (13, 17), (11, 13)), "#C06CF0")
    f.part(both(limb(2.4, 2, (3, 7), (5, 2))), skin)
    f.part(both(oval(5.5, 1.2, 3, 1.8)), ROCK)
    f.part(oval(0, 12, 7, 7) | limb(2, 2, (-5, 15), (-14, 14)) | limb(2, 2, (5, 15), (11, 11), (7, 9)), skin)
    f.dye(oval(0, 10, 4, 4.4), "#FFB88A")
    f.part(both(limb(2.6, 0.7, (5, 31), (10, 34), (8, 41))), BONE)
    f.part(oval(0, 25, 11, 9, square=2.3) | both(poly((8, 22), (15, 30), (8, 28))), skin, gloss=True)
    f.pair(2, 23, faces.CROSS_EYE, i="#FFE14A")
    f.stamp(0, 18, faces.FANGS)
    f.part(box(-19, 0, -17, 38) | limb(1, 1, (-22, 36), (-22, 30), (-14, 30), (-14, 36))
           | poly((-20, 37), (-16, 37), (-18, 42)), GOLD)
    f.part(oval(-17, 14, 2.6), skin)


def magma_snail(f):
    lava = "#FF8A26"
    f.part(limb(6, 2, (-4, 5), (12, 3), (21, 3)) & (Y > 0), lava)
    blaze(f, flame(12, 26, 4.2) | flame(19, 21, 2.8))
    shell = f.part(oval(9, 16, 11.5), "#6E5488", gloss=True)
    f.flat(shell & limb(1.1, 0.8, (12, 5), (20, 14), (15, 25), (5, 23), (4, 13), (13, 11), (14, 18), (9, 18)), FIRE[2])
    f.part(limb(1.8, 1.5, (-12, 18), (-15, 27)) | limb(1.8, 1.5, (-5, 18), (-3, 28)), lava)
    body = f.part((oval(-8, 13, 8.5) | oval(-7, 3, 12, 6)) & (Y > 0), lava, gloss=True)
    f.dye(body & (Y < 3 + 2 * (X % 6 < 3)), "#FFD84A")
    f.part(oval(-15, 28, 4.4) | oval(-3, 29, 4.4), "#FFF8E0")
    f.dye(oval(-15, 28, 4.4) & (Y > 29) | oval(-3, 29, 4.4) & (Y > 30), lava)
    f.stamp(-15, 26, "kkkkkkkk ...kkk.. ...kkk..")
    f.stamp(-3, 27, "kkkkkkkk ..kkk... ..kkk...")
    f.stamp(-8, 9, faces.GRIN)


def furnace(f):
    iron, trim = "#6F86D0", "#F5B04A"
    blaze(f, flame(7, 38, 4.4))
    f.part(box(3, 27, 11, 35), iron)
    f.part(block(7, 36, 5.6, 1.8), trim)
    f.part(both(block(8, 4, 2.6, 4) | oval(9.5, 1.5, 4.6, 2)), trim)
    f.part(both(limb(2, 2, (13, 18), (18, 16), (19, 20))), iron)
    f.part(both(oval(19, 23, 3.8)), trim, gloss=True)
    body = f.part(oval(0, 17, 15, 13, square=2.5), iron, gloss=True)
    f.dye(body & (Y > 27), trim)
    f.pair(2, 19, faces.GLARE_EYE, i=FIRE[1])
    grate = oval(0, 11.5, 10.5, 5.2, square=3)
    f.flat(grate | rim(grate), INK)
    for heat, reach in zip(FIRE, (13, 9.5, 7, 4)):
        f.flat(grate & oval(0, 7, reach * 1.3, reach), heat)
    f.flat(grate & (Y > 12.5) & (abs(X) % 6 > 1) & (abs(X) % 6 < 5) & (Y > 11.5 + 2 * abs(abs(X) % 6 - 3)), BONE)


def volcano_tortoise(f):
    skin, shell = "#8FD06A", "#8A6FA4"
    blaze(f, flame(0, 32, 5) | oval(-9, 40, 1.8) | oval(9, 38, 1.8))
    f.part(both(block(14, 4.5, 5, 5, tilt=12)), skin)
    f.pair(11, 0, "w.w.w.w w.w.w.w")
    cone = f.part((oval(0, 10, 21, 17) | both(poly((0, 31), (7, 33), (11, 23), (0, 20)))) & (Y > 9), shell)
    f.crease(cone & both(line((19, 16), (14, 17), (11, 22)) | line((14, 17), (13, 11))), 2)
    lava = cone & ((Y > 29) | limb(2, 1.6, (-5, 30), (-7, 25), (-11, 23)) | limb(1.8, 1.6, (4, 30), (5, 25)))
    f.flat(lava, FIRE[1])
    f.flat(lava & moved(lava, 0, 2) & moved(lava, -1, 0), FIRE[2])
    f.part(both(union(oval(x, y, 3.4, 2.8) for x, y in ((19, 10), (14, 9)))), "#F5B04A")
    head = f.part(oval(0, 13, 10, 9) | oval(0, 8, 11, 5.5), skin, gloss=True)
    f.dye(head & (Y < 6), "#F4EBA8")
    f.pair(1, 12, faces.GLARE_EYE, i=FIRE[0])
    f.stamp(0, 6, "k..............k .kkkkk....kkkkk. ..kwwkk..kkwwk.. ...kk.kkkk.kk...")


def firebird(f):
    plume = "#FF5A48"
    wing = union(limb(5.4, 0.9, (10, 17), bend, tip) for bend, tip in
                 (((20, 23), (18, 36)), ((22, 19), (24, 27)), ((18, 12), (24, 17))))
    f.part(both(wing), plume)
    f.dye(both(wing) & ~oval(0, 17, 16, 13), FIRE[1])
    f.dye(both(wing) & ~oval(0, 17, 21, 18), "#FFDD4A")
    f.crease(both(line((15, 20), (19, 23), (20, 26)) | line((14, 15), (19, 16), (21, 18))))
    f.part(both(box(3, 1, 5, 8) | oval(4.5, 1, 3.6, 1.6)), GOLD)
    blaze(f, flame(0, 35, 4.6))
    f.part(oval(0, 14, 9.5, 9), plume)
    f.dye(shaggy(0, 13, 5.5, 6, 4, 2), "#FFDD4A")
    f.part(oval(0, 26, 10, 8.5) | both(poly((7, 26), (13, 22), (6, 19))), plume, gloss=True)
    f.pair(1, 25, faces.GLARE_EYE, i="#22B5C8")
    f.part(poly((-3.5, 23), (0, 25.5), (3.5, 23), (0, 18)), GOLD, gloss=True)


def cinder_dragon(f):
    scales, dark, belly = "#F2483F", "#C22F4A", "#FFD98A"
    scallops = oval(37, 26, 5.5, 9) | oval(26, 24, 5.5, 8)
    f.part(both(poly((12, 34), (28, 58), (37, 52), (42, 31), (14, 22)) & ~scallops), "#FFA23E")
    f.crease(both(line((28, 55), (31, 31)) | line((27, 54), (21, 31))), 2)
    f.part(both(limb(3, 1.8, (13, 33), (21, 44), (28, 57)) | limb(2, 0.9, (28, 57), (38, 53), (41, 32))), dark)
    f.part(both(limb(1.6, 0.6, (28, 59), (27, 63))), BONE)
    f.part(limb(6, 1.8, (12, 8), (28, 2), (34, 12)) & (Y > 0), dark)
    f.part(poly((28, 12), (40, 10), (36, 21)), GOLD)
    f.part(oval(0, 19, 16.5, 17), scales)
    front = oval(0, 16, 10, 14)
    f.dye(front, belly)
    f.crease(front & (Y % 4 < 1))
    f.part(both(oval(15, 9, 6.5, 7.5) | oval(16, 2.5, 8, 3)), scales)
    f.pair(11, 0, ".b...b...b. bbb.bbb.bbb")
    f.part(both(limb(3.6, 3.2, (15, 28), (18, 22), (11, 21))), scales)
    f.pair(7, 18, "bb.. .... bb.. .... bb..")
    horns = f.part(both(limb(4.2, 0.9, (9, 54), (19, 58), (17, 68))), BONE)
    f.crease(horns & both(line((11, 59), (15, 57)) | line((14, 63), (17, 62))))
    f.part(poly((-3.5, 55), (3.5, 55), (0, 65)) | both(poly((12, 50), (22, 51), (18, 46), (22, 42), (12, 39))), GOLD)
    f.part(oval(0, 46, 15.5, 12), scales, gloss=True)
    f.pair(3, 46, faces.BOSS_EYE, i="#FF8A26", w="#FFF2A8")
    f.crease(both(line((14, 12), (15, 11), (16, 12)) | line((17, 9), (18, 8), (19, 9))))
    f.part(oval(0, 33, 10, 6.5), scales)
    f.flat(oval(0, 35, 8.5, 6), MAW)
    blaze(f, oval(0, 33, 4.6, 3.6) | poly((-3, 34), (3, 34), (0, 39)))
    f.part(oval(0, 40.5, 11.5, 3.6, square=2.6) | both(oval(4.5, 43, 2.8)), "#FF8A66")
    f.pair(3, 41, ".kk kk.")
    f.pair(4, 33, "www www .ww .w.")
    f.flat(both(line((11, 38), (13, 40))), INK)


MONSTERS = (ember, furnace, magma_snail, imp, volcano_tortoise, firebird, cinder_dragon)
