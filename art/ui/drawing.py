"""Builds SVG in the screen's one style: inked, lit from the upper left, with a heavier line round the silhouette."""

import math
from contextlib import contextmanager

from common import steady, steady_text
from ui.palette import DEEP_INK, INK, WHITE, darker, lighter
from ui.shapes import ellipse, twinkle

LINE = 3.2
SILHOUETTE = 7.5
EVERYWHERE = "M-2000-2000H2000V2000H-2000Z"


class Drawing:
    def __init__(self):
        self._definitions = []
        self._silhouette = []
        self._body = []
        self._transform = ""
        self._scale = 1
        self._turn = 0
        self._mirrored = False
        self._clips = 0

    def svg(self, view, size):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                f'viewBox="{" ".join(map(str, view))}" stroke-linejoin="round" stroke-linecap="round">'
                f'<defs>{"".join(self._definitions)}</defs>{"".join(self._silhouette + self._body)}</svg>')

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, mirror=False):
        """Moves what is drawn inside. Line weights and the light's direction stay as they are."""
        saved = self._transform, self._scale, self._turn, self._mirrored
        self._transform += f" translate({x} {y}) rotate({turn}) scale({-scale if mirror else scale} {scale})"
        self._scale *= scale
        self._turn += -turn if self._mirrored else turn
        self._mirrored ^= mirror
        yield
        self._transform, self._scale, self._turn, self._mirrored = saved

    def both_sides(self):
        """Runs a loop's body twice: as written, then mirrored about x = 0."""
        for mirror in (False, True):
            with self.at(mirror=mirror):
                yield mirror

    @contextmanager
    def clipped(self, path):
        name = self._define("clipPath", "", f'<path d="{path}" clip-rule="evenodd" transform="{self._placed()}"/>')
        self._body.append(f'<g clip-path="{name}">')
        self._clips += 1
        yield
        self._clips -= 1
        self._body.append("</g>")

    def gradient(self, *colours, radial=False):
        """A paint from top to bottom, or from the centre out. A stop is a colour or (colour, opacity)."""
        stops = ""
        for index, stop in enumerate(colours):
            colour, opacity = stop if isinstance(stop, tuple) else (stop, 1)
            stops += f'<stop offset="{index / (len(colours) - 1)}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        if radial:
            return self._define("radialGradient", "", stops)
        return self._define("linearGradient", 'x2="0" y2="1"', stops)

    def flat(self, path, paint, opacity=1):
        self._body.append(self._path(path, f'fill="{paint}" fill-rule="evenodd" opacity="{opacity}"'))

    def line(self, path, colour=INK, width=LINE, opacity=1, dash=None):
        pattern = f' stroke-dasharray="{dash}"' if dash else ""
        self._body.append(self._path(path, f'{self._stroke(colour, width)} opacity="{opacity}"{pattern}'))

    @contextmanager
    def painted(self, path, colour, depth=6, ink=INK):
        """A shaded, outlined shape. What is drawn inside lies on it, under its shading."""
        self._outline_silhouette(path, 0)
        self.flat(path, self.gradient(lighter(colour, 0.18), colour))
        with self.clipped(path):
            yield
            if depth:
                self._crescent(path, -depth * 0.55, -depth, darker(colour, 0.62), 0.34)
                self._crescent(path, 1.6, min(depth, 4.2), WHITE, 0.42)
        self.line(path, ink, self._weight())

    def solid(self, path, colour, depth=6, ink=INK):
        with self.painted(path, colour, depth, ink):
            pass

    def tube(self, path, colour, width):
        """An outlined stroke, for handles, tails and straps."""
        width *= self._scale
        self._outline_silhouette(path, width + self._weight())
        self.line(path, INK, width + 2 * self._weight())
        self.line(path, darker(colour, 0.16), width)
        with self.at(*self._local(-width * 0.08, -width * 0.14)):
            self.line(path, lighter(colour, 0.12), width * 0.62)

    def gloss(self, x, y, rx, ry, turn=-35, opacity=0.8):
        with self.at(x, y, turn=turn):
            self.flat(ellipse(0, 0, rx, ry), WHITE, opacity)

    def sparkle(self, x, y, size, colour="#FFF8D6"):
        self.line(twinkle(x, y, size), INK, 4.4)
        self.flat(twinkle(x, y, size), colour)

    def _weight(self):
        return LINE * min(1, max(0.7, self._scale + 0.25))

    def _local(self, dx, dy):
        turn = math.radians(-self._turn)
        x, y = dx * math.cos(turn) - dy * math.sin(turn), dx * math.sin(turn) + dy * math.cos(turn)
        return steady((-x if self._mirrored else x) / self._scale, 3), steady(y / self._scale, 3)

    def _crescent(self, path, dx, dy, colour, opacity):
        shrink = min(1, self._scale + 0.2)
        with self.at(*self._local(dx * shrink, dy * shrink)):
            self.flat(EVERYWHERE + path, colour, opacity)

    def _outline_silhouette(self, path, width):
        if not self._clips:
            self._silhouette.append(self._path(path, self._stroke(DEEP_INK, width + SILHOUETTE)))

    def _stroke(self, colour, width):
        return f'fill="none" stroke="{colour}" stroke-width="{steady_text(width / self._scale, 3)}"'

    def _placed(self):
        return self._transform or "scale(1)"

    def _path(self, path, attributes):
        return f'<path d="{path}" {attributes} transform="{self._placed()}"/>'

    def _define(self, tag, attributes, content):
        name = f"d{len(self._definitions)}"
        self._definitions.append(f'<{tag} id="{name}" {attributes}>{content}</{tag}>')
        return f"url(#{name})"
