"""The five themes, in stage order."""

from . import cinder, desert, meadow, ruins, snowfield

THEMES = [module.THEME for module in (meadow, desert, snowfield, ruins, cinder)]
