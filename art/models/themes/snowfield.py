"""Packed snow under laden firs, toward a cave with icicles for teeth."""

from ..kit.mesh import join
from ..kit.shapes import box, circle, cone, crystal, dome, lathe, loft
from ..tile import Tile
from . import parts
from .theme import Theme

SNOW = "#F4FAFF"
ICE_DEEP, ICE, ICE_PALE = "#4C9FE8", "#86D6F8", "#E0FBFF"
NEEDLES = "#2C8A7C"


def _shard(radius, height, sides=5):
    return crystal(radius, height, ICE, sides).faded(ICE_DEEP, ICE, ICE_PALE).mottled(0.07)


def ice_spire():
    leaning = [(0.42, 2.3, 22, 20), (0.36, 1.7, 30, 140), (0.4, 2, 25, 255), (0.24, 1.1, 44, 80)]
    shards = [_shard(radius, height, 4).turned(pitch=lean).at(z=0.3).turned(yaw=yaw) for radius, height, lean,
              yaw in leaning]
    return join([_shard(0.6, 3.7).turned(roll=4), *shards, dome(1.15, 0.5, SNOW, 6, 2)])


def _laden_bough(radius, height):
    hem, snowline = circle(6, radius), circle(6, radius * 0.93, height * 0.13)
    snowline[::2] = circle(6, radius * 0.76, height * 0.3)[::2]
    return loft([hem, snowline, circle(6, 0, height)], [NEEDLES, SNOW], (True, False))


def laden_fir():
    tiers = [(1.45, 1.75, 0.75), (1.14, 1.6, 1.8), (0.8, 1.65, 2.8)]
    boughs = [_laden_bough(radius, height).turned(yaw=35 * i).at(y=y) for i, (radius, height, y) in enumerate(tiers)]
    return join([parts.trunk(0.2, 0.9, "#7E5A4A"), *boughs]).mottled(0.025)


def ice_crystals():
    return join([_shard(0.045, 0.22, 4), _shard(0.035, 0.15, 3).turned(roll=-35).at(0.03),
                 _shard(0.03, 0.12, 3).turned(pitch=-20, roll=38).at(-0.03)])


def snowy_stones():
    stone = lathe([(0.1, 0, "#8493B4"), (0.105, 0.05, SNOW), (0.07, 0.1), (0, 0.115)], 5, twist=0.5)
    return stone.roughened(0.006) + cone(0.06, 0.05, 5, SNOW).at(0.14, 0, -0.04)


def winter_berries():
    berry = parts.gem(0.055, "#D62F48", "#FF6A70").scaled(1.6, 1, 1.6)
    return join([parts.tuft(0.13, 6, "#1F7066", "#58B898", 1.1), berry.at(0.025, 0.075),
                 berry.at(-0.028, 0.06, -0.025)])


def lair():
    def peak(radius, height, seed):
        rock = lathe([(radius, -0.5, "#5F70B0"), (radius * 0.82, height * 0.36), (radius * 0.55, height * 0.64, SNOW),
                      (radius * 0.26, height * 0.87), (0, height)], 9, twist=0.5)
        return rock.roughened(radius * 0.055, seed).mottled(0.05)

    frame, light = parts.doorway(5, 5.4, 3.5, "#D8EEFF", "#7CE8FF", "#1F2A66")
    brow = box(2.3, 0.4, 1.2, "#39447E").turned(roll=24).at(1.75, 7.8, -4.5)
    shards = join(_shard(radius, height).turned(roll=-lean).at(x, 0, -5) for radius, height, lean, x in
                  ((0.9, 6.4, 12, 4.2), (0.75, 4.6, 30, 5)))
    solid = join([peak(6.8, 13.5, 0), peak(4.4, 9.5, 1).at(5.6, 0, 1), peak(4, 8, 2).at(-5.8, 0, 0.5), frame.at(z=-7),
                  parts.fangs(5, 1.7, 5, ICE_PALE).at(0, 5.4, -7.3), (brow + shards).paired(),
                  parts.horn(4.6, 0.9, ICE).faded(ICE_DEEP, ICE_PALE).at(2.7, 9, -1).paired()])
    return solid, light.at(z=-7) + parts.glare(1.8, "#FFD23D").at(1.7, 7.5, -5).paired()


def tower():
    def storey(radius, low, high):
        wall = lathe([(radius, low), (radius * 0.88, high)], 8, ICE).faded(ICE_DEEP, "#B4E8FF").mottled(0.06)
        ledge = lathe([(radius * 0.88, high - 0.4), (radius * 1.2, high), (radius * 1.15, high + 0.5), (0, high + 1.2)],
                      8, SNOW)
        icicles = cone(0.26, 1.3, 3, ICE_PALE).turned(roll=180).at(0, high, radius * 1.04).around(8, 22.5)
        return join([wall, ledge, icicles])

    frames, panes = parts.windows([(3.05, 3.4, 0), (2.45, 8.4, 0), (1.9, 12.9, 0), (2.45, 8.4, 45), (2.45, 8.4, -45)],
                                  SNOW, "#FFC85A")
    buttresses = _shard(1, 7.5).turned(roll=-12).at(3.4, 0, -1) + _shard(0.55, 3.8).turned(roll=-24).at(1.2, 15.8)
    solid = join([storey(3.4, 0, 6.6), storey(2.7, 7, 11.4), storey(2.1, 11.8, 15.6), frames, buttresses.paired()])
    return solid, panes + _shard(1.15, 6).at(y=16)


def road():
    tile = Tile("#C6DDF4", 5)
    tile.patches(4, 0.05, ["#D2E6F9", "#BCD8F3"], 1.7)
    for x in (0.33, 0.67):
        tile.rut(x, 0.09, "#B8D3F0")
    for step in range(8):
        x, y = 0.5 + (0.022 if step % 2 else -0.022), step / 8
        tile.blob(x, y, 0.011, 0.012, "#A8C5E8")
        for dx, dy in ((-0.014, -0.014), (-0.005, -0.023), (0.005, -0.023), (0.014, -0.014)):
            tile.blob(x + dx, y + dy, 0.004, 0.0055, "#A8C5E8")
    tile.stones(8, 0.006, [SNOW], "#B0CCEC")
    tile.kerbs(SNOW, "#A9C6EA")
    return tile


def verge():
    tile = Tile(SNOW, 6)
    for x, y in tile.spots(3, 4, margin=0.14):
        width = tile.between(0.07, 0.12)
        tile.blob(x, y + 0.025, width, 0.06, "#DDEBFA", 0.1)
        tile.blob(x, y, width, 0.06, "#FBFDFF", 0.1)
    tile.patches(8, 0.004, ["#C4E2FA", "#FFFFFF"])
    return tile


THEME = Theme("Snowfield", [ice_spire, laden_fir], [ice_crystals, snowy_stones, winter_berries], lair, tower, road,
              verge,
              cloud_colours=("#C4D0EE", "#FFFFFF"), cloud_stretch=(1.15, 0.85, 1.1), sky="#5E9BEA", fog="#D6E8FC")
