"""What a theme consists of."""

from dataclasses import dataclass
from typing import Callable

from ..kit.mesh import Node

TREE_SCALE, PROP_SCALE, LAIR_SCALE, TOWER_SCALE = 0.88, 1.15, 1.25, 1.1
# Slots stand in straight rows and are given a random quarter turn. Off its pivot, a tree lands in one of four places.
TREE_OFFSET = (0.55, 0, 0.25)


def _name(build):
    """A model is named after its builder: `round_tree` becomes "RoundTree"."""
    return build.__name__.title().replace("_", "")


def _landmark(name, solid, glow, scale):
    return Node(name, solid.scaled(scale), "Scenery", children=[Node("Glow", glow.scaled(scale), "SceneryGlow")])


@dataclass(frozen=True)
class Theme:
    name: str
    trees: list  # two builders of a mesh; the first theme's outer columns show only the second
    props: list  # three builders of a mesh
    lair: Callable  # returns (solid mesh, glowing mesh), facing -z
    tower: Callable  # the same
    road: Callable  # returns a Tile
    verge: Callable
    cloud_colours: tuple  # underside, top
    cloud_stretch: tuple  # x, y, z
    sky: str  # the daylight that the colours were chosen under
    fog: str

    def tree_models(self):
        return [Node(_name(build), build().scaled(TREE_SCALE).at(*TREE_OFFSET), "Scenery") for build in self.trees]

    def prop_models(self):
        return [Node(_name(build), build().scaled(PROP_SCALE), "Scenery") for build in self.props]

    def landmarks(self):
        return [_landmark("BossLair", *self.lair(), LAIR_SCALE),
                _landmark("ChallengeTower", *self.tower(), TOWER_SCALE)]
