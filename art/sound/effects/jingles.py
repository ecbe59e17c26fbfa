"""Plucked for small wins, steel drums for big ones, a saxophone for losses.

They stay in or near G major, so that they sit well over the road's music.
"""

from sound import drums
from sound.dsp import in_room, layer
from sound.effects import clip
from sound.instruments import brass, glockenspiel, pizzicato, saxophone, steel_drum, upright_bass
from sound.notation import tune
from sound.song import played

SPREAD = 0.004


def _voice(instrument, text, step, gain):
    """The notes of a chord are spread a little, as hands would play them."""
    notes, parts = tune(text), []
    for note in notes:
        chord = [other for other in notes if other.step == note.step]
        parts.append((note.step * step + SPREAD * chord.index(note), gain / len(chord) ** 0.5,
                      played(instrument, note.pitch, round(note.length * step * 0.92, 2))))
    return parts


def plucked(_rng, step, melody, bass="", sparkle=""):
    parts = _voice(pizzicato, melody, step, 1) + _voice(pizzicato, bass, step, 0.6)
    return in_room(layer(*parts, *_voice(glockenspiel, sparkle, step, 0.2)), 0.8, 0.25)


def steel(rng, step, melody, bass="", sparkle="", splash=None):
    parts = _voice(steel_drum, melody, step, 1) + _voice(steel_drum, bass, step, 0.55)
    if splash is not None:
        parts += [(splash * step, 0.16, drums.crash(rng)), (splash * step, 0.5, drums.kick(rng))]
    return in_room(layer(*parts, *_voice(glockenspiel, sparkle, step, 0.25)), 1.0, 0.25)


def lament(_rng, step, melody, bass):
    return in_room(layer(*_voice(saxophone, melody, step, 1), *_voice(upright_bass, bass, step, 0.6)), 0.8, 0.2)


def fanfare(rng):
    step = 0.11
    horns = "Eb4+G4+Bb4:1 r Eb4+G4+Bb4 F4+A4+C5 r F4+A4+C5 G4+B4+D5+G5:7"
    timpani = [(at * step, 0.6, drums.tom(frequency, 2.5)(rng)) for at, frequency in ((0, 78), (3, 87), (6, 98))]
    return in_room(layer(*_voice(brass, horns, step, 1), *_voice(steel_drum, "r:6 G5:1 B5 D6 G6:4", step, 0.4),
                         *timpani, (6 * step, 0.25, drums.crash(rng))), 1.2, 0.3)


CLIPS = {
    "jingles-pizzicato_02": clip(plucked, 0.085, "D5:1 G5 A5 B5:3", "G3:3 G3+D4"),  # round cleared
    "jingles-pizzicato_03": clip(plucked, 0.06, "G4:1 D5 A4 E5 B4 F#5 D5+G5:4", "r:6 G3:4", "r:6 G6:4"),  # merge
    "jingles-pizzicato_07": clip(plucked, 0.11, "B4:1 A4 E5:2"),  # tutorial
    "jingles-pizzicato_08": clip(plucked, 0.09, "B4:1 D5 r B4 E5 D5 G5:3", "G3:3 C4 G3+B3", "r:6 B6:3"),  # new pet
    "jingles-pizzicato_09": clip(plucked, 0.05, "G4:1 A4 B4 D5 E5 G5 A5 B5+D6:5", "G3:7 G4", "r:7 D7:4"),  # buff
    "jingles-pizzicato_10": clip(plucked, 0.1, "G5:1 E5 C5 A5 F#5 D5 B4+G5:4", "C4:3 D4 G3", "r:6 G6:1 D7"),  # mine
    "jingles-pizzicato_11": clip(plucked, 0.08, "E5:1 G5 B5:2 A5:1 B5+D6:4", "C4:2 D4:3 G3", "r:5 B6:1 D7"),  # new skin
    "jingles-pizzicato_14": clip(plucked, 0.09, "A4:1 A4 E5:2 A4:1 A4 E5+A5:4", "A2:2 A3 G3 A2+A3"),  # challenge begins
    "jingles-pizzicato_15": clip(plucked, 0.08, "D5:1 B4+G5:3"),  # confirm
    "jingles-steel_00": clip(steel, 0.105, "D5:1 B4 D5 G5:2 E5:1 F#5 A5 B4+D5+G5:6", "G3:3 C4:3 D4:2 G3:6",
                             "r:8 G6", 8),  # stage cleared
    "jingles-steel_02": clip(steel, 0.09, "B4:1 D5 G5 B5:2 A5:1 D5+G5+B5:6", "G3:3 D4 G3:6",
                             "r:6 G6:1 B6 D7"),  # purchase
    "jingles-steel_03": clip(steel, 0.085, "G4:1 B4 D5 B4+G5:5", "r:3 G3:5", "r:3 D7"),  # a good draw
    "jingles-steel_04": clip(steel, 0.1, "C5+E5:1 C5+E5 r D5+F#5 D5+F#5 A5 D5+G5+B5:6", "C4:3 D4 G3:6", "r:6 B6", 6),
    "jingles-steel_05": clip(steel, 0.07, "G4:1 B4 D5 G5 A4 C5 E5 A5 D5 F#5 A5 C6 G5+B5:1 D6 G5+B5 D6 G5+B5+D6:8",
                             "G3:4 A3 D4 G3:10", "r:12 G6:2 B6 D7 G7", 12),  # the best draw
    "jingles-steel_06": clip(steel, 0.1, "G4:1 D5:3"),  # a plain draw
    "jingles-steel_07": clip(steel, 0.075, "D5:1 E5 G5 r D5+B5:5", "G3:4 G4:5"),  # a major upgrade
    "jingles-steel_12": clip(steel, 0.085, "Eb4:1 G4 Bb4 Eb5 G5:2 F4:1 A4 C5 F5 A5:2 G5:1 B5 G5 B5 D5+G5+D6:9",
                             "Eb3:6 F3 G3+D4:10", "r:12 G6:2 A6 B6 D7 G7", 12),  # rebirth
    "jingles-steel_13": clip(steel, 0.1, "D4:1 G4:2 A4:1 B4 A4+D5:4", "r:1 G3:4 D4"),  # setting out
    "jingles-saxophone_02": clip(lament, 0.13, "D4:2 B3:1 C4:2 A3:1 Bb3:2 G3:6", "G2:3 F2 Eb2:2 G2:6"),
    "jingles-saxophone_06": clip(lament, 0.12, "E4:1 G4 E4 Eb4:2 D4:1 A3:6", "C3:3 B2 A2:6"),
    "jingles-hit_14": fanfare,
}
