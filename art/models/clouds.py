"""Five clouds for each theme: heaps of puffs, flat underneath."""

from dataclasses import replace

import numpy as np

from .kit.mesh import Node, join
from .kit.shapes import ball

# x, y, z and radius of each puff.
HEAPS = [
    [(0, 0.9, 0, 2.5), (-2.8, 0.3, -0.3, 1.7), (2.7, 0.4, 0.2, 1.85), (4.5, 0, 0, 1.1)],
    [(-1.1, 0.7, 0, 2.1), (1.5, 0.4, -0.3, 1.6), (-3.3, 0.1, 0, 1.2)],
    [(-3.9, 0.1, 0, 1.3), (-1.7, 0.6, 0.2, 2), (1.2, 0.9, 0, 2.3), (3.8, 0.2, -0.3, 1.5)],
    [(0, 0.5, 0, 1.7), (-1.9, 0.1, -0.2, 1.15), (1.9, 0.1, 0, 1.2)],
    [(0.3, 1.9, 0.3, 2.2), (-1.9, 0.5, -0.5, 1.9), (2.1, 0.5, -0.4, 2), (-4, 0, 0, 1.1)],
]
BELLY = -0.35


def cloud(theme, index):
    seed = len(theme.name) * 7 + index
    heap = join(ball(radius, "#FFFFFF", 8, 5).turned(yaw=x * 40).at(x, y, z) for x, y, z, radius in HEAPS[index])
    points = heap.roughened(0.08, seed).points
    heights = points[..., 1]
    points[..., 1] = np.where(heights < BELLY, BELLY + (heights - BELLY) * 0.4, heights)
    under, top = theme.cloud_colours
    mesh = replace(heap, points=points).scaled(*theme.cloud_stretch).faded(under, top, top)
    return Node(f"Cloud{index + 1}", mesh, "Cloud")
