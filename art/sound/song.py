"""Plays written notes on a desk of channels and mixes them into a stereo loop."""

from functools import lru_cache

import numpy as np

from sound import dsp, meter
from sound.notation import STEPS

STROKES = {"X": 1.0, "x": 0.65, "o": 0.35}
TAKES = 4
TIMING_SLIP = 0.003


@lru_cache(maxsize=None)
def played(instrument, pitch, seconds):
    return dsp.unit(dsp.fade_out(instrument(pitch, seconds), 0.02))


@lru_cache(maxsize=None)
def _stroke(drum, key, take):
    return dsp.unit(dsp.fade_out(drum(dsp.seeded(key, take)), 0.01))


def _wrapped(signal, count):
    """Folds what rings on past the end of the loop back over its start."""
    return np.pad(signal, (0, -len(signal) % count)).reshape(-1, count).sum(axis=0)


class Channel:
    """One player. `level` is its loudness while it plays, in dB against the lead, whatever its instrument."""

    def __init__(self, song, name, instrument, level, pan=0.0, reverb=0.2, gate=0.92, echo=0.0):
        self.song, self.name, self.instrument, self.gate = song, name, instrument, gate
        self.level, self.pan, self.reverb, self.echo = level, pan, reverb, echo
        self._rng = dsp.seeded("channel", name)
        self._track = np.zeros(song.length + dsp.samples(8))

    def play(self, bar, notes, force=1.0):
        for note in notes:
            start = bar * STEPS + note.step
            seconds = round((self.song.time_of(start + note.length) - self.song.time_of(start)) * self.gate, 2)
            self._add(start, played(self.instrument, note.pitch, seconds), force * note.force)

    def beat(self, bar, bars, pattern, force=1.0):
        """Repeats a one-bar pattern of STROKES."""
        for index, symbol in enumerate(pattern * bars):
            if symbol in STROKES:
                stroke = _stroke(self.instrument, self.name, int(self._rng.integers(TAKES)))
                self._add((bar + index / len(pattern)) * STEPS, stroke, force * STROKES[symbol])

    def _add(self, step, signal, force):
        slip = abs(self._rng.normal(0, TIMING_SLIP)) * self.song.looseness
        start = dsp.samples(self.song.time_of(step) + slip)
        self._track[start:start + len(signal)] += signal * force * (1 + self._rng.normal(0, 0.06) * self.song.looseness)

    def stem(self):
        track = _wrapped(self._track, self.song.length)
        return track * dsp.decibels(self.level - 20 - meter.loudness(track))


class Song:
    def __init__(self, bars, steps_per_minute, swing=0.0, looseness=1.0, room=1.4):
        self.step_seconds, self.swing, self.looseness, self.room = 60 / steps_per_minute, swing, looseness, room
        self.length = dsp.samples(bars * STEPS * self.step_seconds)
        self._channels = []

    def channel(self, *arguments, **options):
        self._channels.append(Channel(self, *arguments, **options))
        return self._channels[-1]

    def time_of(self, step):
        """Swing delays every second step by that fraction of a step."""
        return (step + self.swing * (1 - abs(step % 2 - 1))) * self.step_seconds

    def mix(self):
        stereo, send = np.zeros((2, self.length)), np.zeros(self.length)
        for channel in self._channels:
            stem = channel.stem()
            angle = (channel.pan + 1) * np.pi / 4
            stereo += np.outer([np.cos(angle), np.sin(angle)], stem)
            send += channel.reverb * stem
            for side in (0, 1) if channel.echo else ():
                delay = dsp.samples(1.5 * (side + 1) * self.step_seconds)
                stereo[side] += channel.echo * 0.6**side * np.roll(stem, delay)
        for side in (0, 1):
            stereo[side] += _wrapped(dsp.convolve(send, dsp.room_response(self.room, side)), self.length)
        return stereo - stereo.mean(axis=1, keepdims=True)
