"""Each module's CLIPS maps a clip's name to its recipe, a function of a random source."""


def clip(recipe, *arguments):
    return lambda rng: recipe(rng, *arguments)


def variants(pattern, recipe, settings, first=0):
    """One clip for each tuple of arguments, numbered into `pattern`."""
    return {pattern.format(number): clip(recipe, *arguments) for number, arguments in enumerate(settings, first)}
