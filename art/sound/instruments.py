"""Pitched instruments. Each takes a MIDI note and how long it is held, and returns that note with its release."""

import numpy as np

from sound import dsp, foley
from sound.dsp import TAU, bandpass, clock, filtered, held, hertz, highpass, lowpass, resonance, struck

HIGHEST_PARTIAL = 11000


def _partials(frequency, most):
    return range(1, max(1, min(most, int(HIGHEST_PARTIAL / frequency))) + 1)


def _string(note, seconds, place, decay, damping, tilt, release=0.05):
    """A slightly stiff string plucked at `place` along its length, swinging in two planes that beat."""
    rng, frequency, t = dsp.seeded("string", note, place), hertz(note), clock(seconds + release * 6)
    tone = np.zeros_like(t)
    for n in _partials(frequency, 28):
        mode = frequency * n * np.sqrt(1 + 4e-5 * n * n)
        life = decay / (1 + damping * (mode / 1000) ** 1.4)
        swing = np.sin(TAU * mode * t) + 0.3 * np.sin(TAU * mode * rng.uniform(1.001, 1.002) * t)
        tone += np.sin(np.pi * n * place) / n**tilt * swing * np.exp(-t / life)
    return dsp.layer((0, 1, tone * held(t, seconds, 0.0015, release)), (0, 0.07, foley.burst(rng, 1800, 0.8, 0.004)))


def guitar(note, seconds):
    body = resonance(110, 4, 4), resonance(220, 3, 4), resonance(2600, 1, 3)
    return filtered(_string(note, seconds, 0.17, 0.9, 2.2, 1.35, 0.09), *body)


def pizzicato(note, seconds):
    body = resonance(290, 4, 6), resonance(520, 3, 5), resonance(2500, 1.5, 5)
    return filtered(_string(note, max(seconds, 0.3), 0.27, 0.2, 1.1, 1.3, 0.08), *body)


def upright_bass(note, seconds):
    return filtered(_string(note, seconds, 0.21, 0.55, 9, 1.15, 0.035), resonance(190, 2, 3), lowpass(1800))


def twang_guitar(note, seconds):
    """Picked near the bridge, through a warm amplifier with its tremolo on."""
    tone = dsp.saturate(_string(note, seconds, 0.09, 1.3, 0.7, 1.05, 0.06), 1.8)
    tremolo = 1 - 0.2 * (1 - np.cos(TAU * 6.6 * np.arange(len(tone)) / dsp.RATE))
    return filtered(tone * tremolo, resonance(2200, 1.5, 4), lowpass(3800), highpass(110))


def _bar(note, modes, mallet):
    """`modes` are (ratio, level, decay, bloom): a mode with a bloom is fed by the others and arrives late."""
    frequency, t = hertz(note), clock(modes[0][2] * 6)
    tone = sum(level * np.sin(TAU * frequency * ratio * t) * struck(t, decay, bloom or 0.0008)
               for ratio, level, decay, bloom in modes if frequency * ratio < HIGHEST_PARTIAL)
    return dsp.layer((0, 1, tone), (0, mallet, foley.burst(dsp.seeded("mallet", note), frequency * 1.5, 1, 0.004)))


def marimba(note, _seconds):
    decay = 0.26 * (440 / hertz(note)) ** 0.5
    return _bar(note, [(1, 1, decay, 0), (3.99, 0.35, decay / 4, 0), (9.9, 0.08, decay / 12, 0)], 0.12)


def glockenspiel(note, _seconds):
    return _bar(note, [(1, 1, 0.42, 0), (2.76, 0.2, 0.12, 0), (5.4, 0.08, 0.04, 0)], 0.04)


def vibraphone(note, seconds):
    tone = _bar(note, [(1, 1, 0.9, 0), (4, 0.22, 0.22, 0), (10, 0.04, 0.05, 0)], 0.05)[:dsp.samples(seconds + 0.9)]
    t = np.arange(len(tone)) / dsp.RATE
    return tone * (1 + 0.22 * np.cos(TAU * 5.2 * t)) * held(t, seconds, 0.001, 0.15)


def steel_drum(note, seconds):
    decay = 0.17 + 0.2 * min(seconds, 0.8)
    return _bar(note, [(1, 1, decay, 0.002), (1.006, 0.2, decay, 0.01), (2.003, 0.85, decay * 0.8, 0.016),
                       (2.99, 0.38, decay * 0.55, 0.024), (4.02, 0.2, decay * 0.4, 0.03),
                       (5.05, 0.08, decay * 0.25, 0.02), (6.7, 0.04, 0.03, 0)], 0.12)


def _blown(note, seconds, spectrum, attack, release, vibrato=0.0, scoop=0.0, breath=0.0, bite=0.0, cents=0.0):
    """A driven tube or reed. `spectrum` gives each partial's level; with `bite` the high ones need more breath."""
    rng, frequency, length = dsp.seeded("blown", note, cents), hertz(note), seconds + release * 6
    t = clock(length)
    pressure = held(t, seconds, attack, release) * dsp.glide(t, 1, 0.8, 0.25) * (1 + 0.04 * dsp.wander(rng, length, 9))
    semitones = (vibrato * np.clip((t - 0.14) / 0.3, 0, 1) * np.sin(TAU * 5.3 * t) - scoop * np.exp(-t / 0.03)
                 + 0.02 * dsp.wander(rng, length, 7) + cents / 100)
    phase = dsp.phase_of(frequency * 2 ** (semitones / 12))
    tone = sum(spectrum(n) * np.sin(n * phase + rng.uniform(0, TAU)) * pressure ** (1 + bite * (n - 1))
               for n in _partials(frequency, 30))
    air = filtered(dsp.noise(rng, length), bandpass(frequency * 2, 2.5), lowpass(5000))
    return dsp.unit(tone) + breath * dsp.unit(air) * pressure * dsp.glide(t, 2, 0.7, 0.05)


def flute(note, seconds):
    return _blown(note, seconds, lambda n: n**-1.8, 0.035, 0.04, vibrato=0.15, scoop=0.25, breath=0.08, bite=0.3)


def clarinet(note, seconds):
    tone = _blown(note, seconds, lambda n: (1 if n % 2 else 0.14) / n**1.15, 0.018, 0.025, 0.05, 0.15, 0.03, 0.15)
    return filtered(tone, lowpass(3200))


def saxophone(note, seconds):
    tone = _blown(note, seconds, lambda n: n**-0.85, 0.03, 0.05, vibrato=0.35, scoop=0.9, breath=0.06, bite=0.14)
    return filtered(tone, resonance(620, 2, 6), resonance(1500, 3, 5), resonance(2700, 3, 3), lowpass(3400))


def brass(note, seconds):
    section = sum(_blown(note, seconds, lambda n: n**-0.75, 0.025, 0.04, 0.08, 0.6, 0.02, 0.25, cents)
                  for cents in (-5, 6))
    return filtered(section, resonance(1200, 1.5, 5), lowpass(4200))


def tuba(note, seconds):
    tone = _blown(note, seconds, lambda n: n**-0.8, 0.022, 0.03, scoop=0.5, bite=0.3)
    return filtered(tone, resonance(240, 1.5, 5), lowpass(650))


def accordion(note, seconds):
    """Three reeds a note, tuned apart so that they shimmer."""
    reeds = sum(level * _blown(note, seconds, lambda n: (1 if n % 2 else 0.65) / n, 0.014, 0.018, bite=0.04,
                               cents=cents)
                for cents, level in ((0, 1), (11, 0.5), (-9, 0.4)))
    return filtered(reeds, resonance(1300, 1.2, 3), lowpass(3600))


def strings(note, seconds):
    section = sum(_blown(note, seconds, lambda n: n**-1.2, 0.35, 0.2, vibrato=0.08, bite=0.05, cents=cents)
                  for cents in (-7, 0, 8))
    return filtered(section, lowpass(2000), highpass(180))


def pulse_lead(note, seconds):
    tone = _blown(note, seconds, lambda n: np.sin(np.pi * n * 0.25) / n, 0.004, 0.03, vibrato=0.25, scoop=0.2)
    return filtered(tone, lowpass(4200))


def square_pluck(note, seconds):
    frequency, t = hertz(note), clock(seconds + 0.15)
    tone = sum(np.sin(TAU * frequency * n * t) / n * struck(t, 0.13 / n**0.6)
               for n in _partials(frequency, 13) if n % 2)
    return tone * held(t, seconds, 0.001, 0.03)


def synth_bass(note, seconds):
    frequency, t = hertz(note), clock(seconds + 0.06)
    cutoff = dsp.glide(t, 1700, 320, 0.06)
    tone = sum(np.sin(TAU * frequency * n * t) / n / np.sqrt(1 + (frequency * n / cutoff) ** 4) for n in range(1, 32))
    return tone * held(t, seconds, 0.003, 0.01)
