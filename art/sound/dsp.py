"""Signals as numpy arrays at RATE samples a second: sources, envelopes, filters and a room."""

import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def seeded(*key):
    """A random source that depends on nothing but its key, so that a bake can be repeated."""
    return np.random.default_rng(zlib.crc32(repr(key).encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def hertz(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def unit(signal):
    return signal / np.abs(signal).max()


def noise(rng, seconds):
    return rng.standard_normal(samples(seconds))


def wander(rng, seconds, per_second):
    """A slow random line between -1 and 1."""
    points = rng.uniform(-1, 1, int(seconds * per_second) + 2)
    return np.interp(clock(seconds) * per_second, np.arange(len(points)), points)


def phase_of(frequency):
    return TAU * np.cumsum(frequency) / RATE


def glide(t, start, end, time_constant):
    return end + (start - end) * np.exp(-t / time_constant)


def struck(t, decay, attack=0.0005):
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay)


def held(t, seconds, attack, release):
    return np.sin(np.pi / 2 * np.clip(t / attack, 0, 1)) * np.exp(-np.maximum(t - seconds, 0) / release)


def swell(t, peak=0.4, sharpness=2.0):
    """Rises from nothing to 1 at the fraction `peak` of its length, and falls back to nothing."""
    position = np.interp(t / t[-1], [0, peak, 1], [0, 0.5, 1])
    return np.abs(np.sin(np.pi * position)) ** sharpness


def fade_out(signal, seconds):
    count = min(samples(seconds), signal.shape[-1])
    faded = signal.copy()
    faded[..., -count:] *= np.cos(np.linspace(0, np.pi / 2, count)) ** 2
    return faded


def layer(*parts):
    """Sums (start in seconds, gain, signal) parts. Each is brought to a peak of 1 first, so gains compare."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        total[samples(start):samples(start) + len(signal)] += gain * unit(fade_out(signal, 0.004))
    return total


def saturate(signal, drive):
    return np.tanh(drive * unit(signal)) / np.tanh(drive)


def _fft_size(count):
    return 1 << int(count - 1).bit_length()


def filtered(signal, *responses):
    """Runs a signal through analogue filters, each a function of complex frequency. They are causal: no pre-echo."""
    count = signal.shape[-1]
    size = _fft_size(count + RATE // 10)
    s = 1j * np.fft.rfftfreq(size, 1 / RATE)
    spectrum = np.fft.rfft(signal, size)
    for response in responses:
        spectrum = spectrum * response(s)
    return np.fft.irfft(spectrum, size)[..., :count]


def _poles(s, frequency, q):
    return (s / frequency) ** 2 + s / (frequency * q) + 1


def lowpass(frequency, q=0.707):
    return lambda s: 1 / _poles(s, frequency, q)


def highpass(frequency, q=0.707):
    return lambda s: (s / frequency) ** 2 / _poles(s, frequency, q)


def bandpass(frequency, q):
    return lambda s: s / (frequency * q) / _poles(s, frequency, q)


def resonance(frequency, q, level):
    return lambda s: 1 + (decibels(level) - 1) * bandpass(frequency, q)(s)


def swept(signal, cutoff, q, band=False):
    """A state-variable filter whose cutoff is given per sample: low-pass, or band-pass with `band`."""
    slopes = np.tan(np.pi * np.minimum(cutoff, 0.45 * RATE) / RATE)
    band_state = low_state = 0.0
    output = []
    for sample, slope in zip(signal.tolist(), slopes.tolist()):
        middle = (band_state + slope * (sample - low_state)) / (1 + slope * (slope + 1 / q))
        low = low_state + slope * middle
        band_state, low_state = 2 * middle - band_state, 2 * low - low_state
        output.append(middle if band else low)
    return np.array(output)


def convolve(signal, response):
    count = len(signal) + len(response) - 1
    size = _fft_size(count)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size), size)[:count]


def room_response(seconds, side=0):
    """A diffuse tail of unit energy that falls 60 dB in `seconds`, the treble sooner."""
    rng, t = seeded("room", seconds, side), clock(seconds)
    bands = [(bandpass(400, 0.7), 1.0), (bandpass(1600, 0.8), 0.8), (bandpass(5000, 1.2), 0.4)]
    tail = sum(filtered(noise(rng, seconds), band) * np.exp(-6.9 * t / (seconds * life)) for band, life in bands)
    tail = filtered(tail * np.clip((t - 0.008) / 0.02, 0, 1), highpass(180), lowpass(6500))
    return tail / np.sqrt(np.sum(tail**2))


def in_room(signal, seconds, wet):
    result = wet * convolve(signal, room_response(seconds))
    result[:len(signal)] += signal
    return result
