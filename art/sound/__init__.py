"""Every effect and piece of music, synthesised from physical models and written scores."""
