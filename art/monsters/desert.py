"""The desert's monsters. Its road is pale sandstone, so they are deep greens, violets and blues."""

import faces
from palette import BONE, GOLD, RUBY
from shapes import X, Y, block, both, box, dots, limb, line, oval, poly, shaggy, union

LAPIS = "#3565D8"


def cactus_boxer(f):
    green = "#58C850"
    f.part(both(oval(5, 2, 4, 2.6)), "#2F9450")
    f.part(limb(3, 3, (6, 15), (15, 14), (15, 23)) | limb(3, 3, (-6, 14), (-15, 10), (-15, 16)), green)
    f.part(oval(0, 18, 9.5, 15.5, square=2.8), green)
    f.crease(both(line((3, 5), (3, 10)) | line((3, 27), (2, 31)) | line((7, 8), (7, 13))))
    f.flat(both(line((9, 27), (11, 29)) | line((9, 7), (11, 6)) | dots((5, 29), (5, 11), (1, 7))), BONE)
    for x, y in ((15, 26), (-15, 19)):
        f.part(box(x - 3, y - 6, x + 3, y - 3), BONE)
        f.part(oval(x, y, 4.6, 4.4, square=2.4), RUBY, gloss=True)
    f.stamp(-2, 31, """
        ....lll....
        ....llp....
        .ll.lpp.lp.
        llppdgdpppp
        .lpdgwgdpp.
        ...pdgdp...
        ..lpp.ppp..
        ..ppp.ppd..""", l="#FFC0DC", p="#FF7FBE", d="#D8458E")
    f.pair(1, 19, faces.CROSS_EYE, i="#1E6B4E")
    f.stamp(0, 13, faces.GRIT)


def scorpion(f):
    shell, dark = "#C06CF0", "#8C4CD0"
    for x, y, size in ((7, 17, 4), (10, 22, 4), (10, 28, 3.8), (7, 33, 3.6)):
        f.part(oval(x, y, size), dark, gloss=True)
    f.part(oval(1, 35, 4.2) | limb(2.6, 0.6, (-1, 35), (-6, 34), (-7, 28)), "#FFD84A", gloss=True)
    f.part(both(limb(1.6, 1.1, (8, 7), (16, 7), (17, 1)) | limb(1.6, 1.1, (6, 5), (11, 4), (11, 1))), dark)
    f.part(both(limb(2, 2, (9, 10), (16, 10), (17, 14))), dark)
    f.part(oval(0, 11, 11.5, 8.5, square=2.4), shell, gloss=True)
    f.part(both(oval(17.5, 18, 5, 6.5, -10) & ~poly((17, 17), (16, 26), (22, 26))), shell, gloss=True)
    f.pair(1, 9, faces.GLARE_EYE, i="#FF9C3A")
    f.stamp(0, 4, faces.FANGS)


def mummy(f):
    linen = "#F4F2FF"
    f.part(limb(1.6, 1.2, (9, 33), (16, 35), (15, 28), (19, 25)), linen)
    f.part(block(-4, 4, 3.4, 4.5) | block(4.5, 5, 3.4, 4.5, 12), linen)
    body = f.part(block(0, 13, 8, 7), linen)
    f.crease(body & (line((-8, 9), (7, 12)) | line((-8, 14), (7, 8)))
             | line((-7, 3), (-2, 4)) | line((2, 4), (7, 3)), 2)
    f.part(limb(2.6, 3, (7, 16), (14, 17)) | limb(2.6, 3, (-7, 16), (-13, 17), (-15, 21)), linen)
    f.part(limb(1.2, 1.1, (-14, 15), (-15, 11), (-13, 8)), linen)
    f.crease(line((11, 15), (12, 18)) | line((-16, 19), (-13, 20)), 2)
    head = f.part(oval(0, 29, 12, 10.5, square=2.6), linen)
    f.crease(head & (line((-11, 33), (6, 38)) | line((-4, 35), (11, 33)) | line((-10, 23), (9, 21))
                     | line((-3, 22), (11, 25))), 2)
    f.flat(head & poly((-10.5, 25), (-10.5, 30), (10.5, 33), (10.5, 26)), "#3B2A55")
    f.stamp(5, 26, ".iii. iiwwi iikwi iikii .iii.", i="#5CF2C8")
    f.stamp(-5, 27, "iiii .ii.", i="#5CF2C8")
    f.part(oval(0, 15, 2.4), "#28B8C8", gloss=True)


def cobra(f):
    scales, belly = "#2ED0B0", "#FFE68A"
    f.part(limb(2.8, 1, (11, 4), (19, 5), (18, 14)), scales)
    f.part(oval(0, 4, 14, 4.2, square=2.6), scales)
    f.part(oval(0, 9, 10.5, 3.6, square=2.6), scales)
    f.dye(both(poly((6, 2), (8, 5), (10, 2), (8, 0))), LAPIS)
    hood = f.part(oval(0, 30, 15, 11) | both(poly((0, 12), (4, 12), (13, 24), (0, 24))), "#1C8FA0")
    f.dye(hood & both(oval(8, 26, 4.4, 8, -22)), "#FF8C4A")
    f.part(limb(4.4, 4.2, (1, 11), (-2, 17), (0, 26)), belly)
    f.crease(union(box(-4, y, 3, y + 1) for y in (10, 13, 16, 19)))
    f.part(oval(0, 32, 10, 7.5, square=2.4), scales, gloss=True)
    f.pair(1, 31, faces.SLIT_EYE, i="#FFE14A")
    f.stamp(0, 26, faces.FANGS)
    f.stamp(0, 21, ".rr. .rr. .rr. .rr. .rr. r..r", r=RUBY)


def vulture(f):
    plume, skin = "#5B4C82", "#FF9C96"
    f.part(both(box(3, 1, 5, 8) | oval(5, 1, 3.6, 1.6)), "#FF9C3A")
    f.part(oval(0, 15, 10.5, 9.5), "#7767A2")
    wing = oval(13, 21, 6, 9, -8) | poly((8, 18), (19, 20), (19, 8), (16, 11), (14, 4), (12, 9), (9, 7))
    f.part(both(wing), plume)
    f.dye(both(wing) & (Y < 11), "#D9D2EE")
    f.crease(both(line((12, 11), (12, 18)) | line((16, 12), (16, 19))))
    f.part(shaggy(0, 22, 9, 4.5, 6, 2), "#FFFAF0")
    f.part(limb(2.6, 2.6, (0, 24), (0, 32)), skin)
    f.part(limb(1.2, 0.7, (0, 41), (1, 44), (4, 45)) | limb(1.2, 0.7, (-2, 41), (-4, 44)), plume)
    f.part(oval(0, 35, 9, 7), skin, gloss=True)
    f.pair(1, 34, faces.SLY_EYE)
    f.part(oval(0, 31, 4, 3) | poly((-3, 30), (3, 30), (0, 23.5)), GOLD, gloss=True)
    f.pair(1, 31, "k")


def lamp_genie(f):
    smoke = "#FF6FB5"
    f.part(oval(9, 5, 4) & ~oval(9, 5, 2), GOLD)
    f.part(oval(0, 4.5, 7.5, 3.6) | box(-4, 0, 4, 2) | limb(2.2, 1.2, (-6, 4), (-11, 4), (-12, 8)), GOLD, gloss=True)
    f.part(limb(1, 6.5, (-12, 10), (-10, 14), (1, 12), (0, 21)), "#D95AC8")
    f.part(both(limb(3, 3, (6, 23), (16, 20), (17, 28))) | oval(0, 22, 9, 5), smoke)
    f.part(both(block(17, 26, 3.6, 1.6)), GOLD)
    f.part(both(oval(17, 31, 3.6)), smoke)
    f.part(oval(0, 31, 10.5, 9), "#FF94C8")
    f.pair(2, 29, faces.CROSS_EYE, i="#28C8D8")
    f.stamp(0, 24, "k........k .kkkkkkkk. ..kwwwwk.. ...kkkk...")
    f.part(both(oval(11.5, 27.5, 1.7)), GOLD, seam=False)
    turban = f.part(oval(0, 41, 11, 4) | oval(0, 43, 6, 3.6), "#FFFAF0")
    f.crease(turban & both(line((1, 38), (8, 42)) | line((1, 42), (3, 45))))
    f.part(oval(0, 40, 2.4, 2.8), "#28B8C8", gloss=True)


def jackal_pharaoh(f):
    fur = "#6A5CB0"
    f.part(both(limb(4.5, 4, (8, 12), (10, 4)) | oval(11, 2.5, 6.5, 3)), fur)
    f.dye(both(box(4, 5, 16, 7)), GOLD)
    f.part(limb(5, 4, (13, 29), (22, 21), (28, 25)) | limb(5, 4, (-13, 29), (-25, 22), (-24, 16)), fur)
    f.part(oval(0, 25, 14, 12), fur)
    f.part(both(poly((0, 19), (13, 19), (17, 9), (0, 8))), "#FFFAF0")
    f.crease(both(line((7, 16), (8, 9)) | line((11, 16), (13, 10))))
    f.part(box(-14, 17, 14, 20) | both(poly((0, 18), (3, 18), (5, 6), (0, 4))), GOLD)
    f.stamp(0, 9, ".cc. cccc cccc .cc.", c=RUBY)
    collar = f.part(oval(0, 33, 15, 11) & (Y < 35), GOLD)
    f.dye(collar & oval(0, 34, 13, 10) & ~oval(0, 35, 12, 9), "#28C8C8")
    cloth = both(poly((0, 58), (12, 56), (19, 49), (24, 36), (17, 33), (16, 25), (10, 25), (9, 33), (0, 33)))
    f.part(cloth, GOLD)
    f.dye(cloth & ((Y + abs(X) * 0.2) % 6 < 3), LAPIS)
    f.part(both(poly((4, 52), (14, 50), (16, 60), (14, 71), (7, 62))), fur)
    f.dye(both(poly((8, 54), (13, 54), (13, 65))), "#FF9CB0")
    f.part(oval(0, 44, 13.5, 11), fur)
    f.part(oval(0, 52, 13, 4.5) & ~oval(0, 48, 16, 4.5), GOLD, gloss=True)
    f.part(oval(0, 56, 2.6, 3.4), RUBY, gloss=True)
    f.pair(2, 42, faces.BOSS_EYE, i="#22C8D8", w="#FFF2A8")
    f.part(oval(0, 36, 8, 6), "#A398E0")
    f.stamp(0, 31, """
        ...kkkkkk...
        ...kwwkkk...
        ....kkkk....
        k....kk....k
        kkkkkkkkkkkk
        .kwwkwwkwwk.
        .kwkkkkkkwk.
        ..w......w..""")
    staff = f.part(limb(1.8, 1.8, (30, 1), (30, 44)) | oval(30, 51, 5, 6.5) & ~oval(30, 51.5, 2, 3.5)
                   | box(24, 41, 36, 45), GOLD, gloss=True)
    f.dye(staff & (Y < 39) & (Y % 8 < 3), LAPIS)
    f.part(oval(29, 25, 4.2) | oval(-24, 14, 4.6), fur)
    f.dye(box(-30, 18, -18, 21), GOLD)


MONSTERS = (cactus_boxer, scorpion, mummy, cobra, vulture, lamp_genie, jackal_pharaoh)
