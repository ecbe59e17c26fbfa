"""Scores as text. A bar has STEPS steps and bars are divided by "|".

A tune is notes such as "F#5:2", held for that many steps or, without a number, as long as the note before. "r" is a
rest and "+" joins notes that sound together. Changes are chord names such as "Am7" or "D/F#", sharing their bar evenly.
"""

import re
from typing import NamedTuple

STEPS = 8
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
             "m6": (0, 3, 7, 9), "sus4": (0, 5, 7), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10)}


class Note(NamedTuple):
    step: float
    length: float
    pitch: int
    force: float = 1.0


class Chord(NamedTuple):
    root: int
    intervals: tuple
    bass: int

    def voicing(self, lowest):
        """Its tones within the octave from `lowest`, so that voices move little from chord to chord."""
        return sorted(at_or_above(self.root + interval, lowest) for interval in self.intervals)


def at_or_above(pitch_class, lowest):
    return lowest + (pitch_class - lowest) % 12


def _pitch_class(name):
    return LETTERS[name[0]] + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    return _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def tune(text, transpose=0):
    notes, step, length = [], 0.0, 1.0
    for number, bar in enumerate(text.split("|"), 1):
        for token in bar.split():
            names, _, stated = token.partition(":")
            length = float(stated or length)
            notes += [Note(step, length, pitch(name) + transpose) for name in names.split("+") if name != "r"]
            step += length
        if "|" in text and step != number * STEPS:
            raise ValueError(f"The bar '{bar.strip()}' is not {STEPS} steps long")
    return notes


def _chord(name):
    root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)/?(.*)", name).groups()
    return Chord(_pitch_class(root), QUALITIES[quality], _pitch_class(bass or root))


def changes(text):
    """The chord at every step."""
    bars = [bar.split() for bar in text.split("|")]
    return [_chord(bar[step * len(bar) // STEPS]) for bar in bars for step in range(STEPS)]


def _figure(chords, pattern, length, pitches):
    """Repeats a one-bar pattern, a character a slot: "." is a rest and "-" holds the note before."""
    slot, notes = STEPS / len(pattern), []
    for bar in range(0, len(chords), STEPS):
        for match in re.finditer(r"[^.-]-*", pattern):
            step = bar + match.start() * slot
            force = 1.0 if match.start() * slot % 2 == 0 else 0.8
            notes += [Note(step, length or len(match[0]) * slot, each, force)
                      for each in pitches(match[0][0], int(step))]
    return notes


def arpeggio(chords, pattern, lowest, length=None):
    """Digits count the chord's tones upward from `lowest`; "x" is all of them."""
    def pitches(symbol, step):
        tones = chords[step].voicing(pitch(lowest))
        if symbol == "x":
            return tones
        octave, index = divmod(int(symbol), len(tones))
        return [tones[index] + 12 * octave]
    return _figure(chords, pattern, length, pitches)


def bass_line(chords, pattern, lowest="E2"):
    """"1" is the bass note, "8" its octave, "5" the fifth, and ">" leads into the next chord."""
    def pitches(symbol, step):
        chord, floor = chords[step], pitch(lowest)
        bass = at_or_above(chord.bass, floor)
        fifth = at_or_above(chord.root + chord.intervals[2], floor)
        if symbol == ">":
            target = at_or_above(chords[(step + 1) % len(chords)].bass, floor)
            others = [tone for tone in chord.voicing(floor) if tone != target]
            return [min(others, key=lambda tone: abs(tone - target))]
        if symbol == "5" and chord != chords[step - step % STEPS]:
            return [bass]  # A chord that arrives in mid-bar states its own bass first.
        return [{"1": bass, "8": bass + 12, "5": fifth}[symbol]]
    return _figure(chords, pattern, None, pitches)


def harmony_below(notes, chords):
    """A second voice on the nearest chord tone at least a third under each note."""
    return [note._replace(pitch=chords[int(note.step)].voicing(note.pitch - 14)[-1]) for note in notes]
