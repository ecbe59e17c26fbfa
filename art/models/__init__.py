"""Low-poly models, their icons and the ground they stand on."""
