"""Measurements: loudness in LUFS, peak, a loop's seam, and spectrograms to look at."""

import numpy as np
from PIL import Image, ImageDraw

from sound import dsp


def level(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(signal):
    return level(np.abs(signal).max())


def _ear_shelf(s):
    x = s / 1682
    return (1.585 * x * x + 1.259 * x / 0.707 + 1) / (x * x + x / 0.707 + 1)


def _block_powers(signal, seconds):
    count = dsp.samples(seconds)
    weighted = dsp.filtered(np.pad(np.atleast_2d(signal), ((0, 0), (0, count))), _ear_shelf, dsp.highpass(38, 0.5))
    energy = np.append(0, np.cumsum((weighted**2).sum(axis=0)))
    return (energy[count:] - energy[:-count])[::count // 4] / count


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudness(signal):
    """Over the whole signal, leaving out its pauses."""
    powers = _block_powers(signal, 0.4)
    sounding = powers[powers > powers.max() * 1e-5]
    return _lufs(sounding[sounding > sounding.mean() / 10].mean())


def burst_loudness(signal):
    """Of the loudest tenth of a second, which is about what the ear makes of a short sound."""
    return _lufs(_block_powers(signal, 0.1).max())


def seam(loop):
    """The kink where a loop closes, against the sharpest one in the 20 ms on either side. Up to 1 it is not heard."""
    reach = dsp.samples(0.02)
    kinks = np.abs(np.diff(np.hstack([loop[:, -reach:], loop[:, :reach]]), 2)).max(axis=0)
    at_seam = [reach - 2, reach - 1]
    return kinks[at_seam].max() / np.delete(kinks, at_seam).max()


def spectrogram(name, signal, width, height, window):
    """Pitch from 50 Hz to 16 kHz on a log scale, over the waveform's outline."""
    mono = np.atleast_2d(signal).mean(axis=0)
    padded = np.pad(mono, window // 2)
    starts = np.linspace(0, len(mono) - 1, width).astype(int)
    frames = np.array([padded[start:start + window] for start in starts]) * np.hanning(window)
    bins = (np.geomspace(16000, 50, height) * window * 4 / dsp.RATE).astype(int)
    spectrum = np.abs(np.fft.rfft(frames, window * 4))[:, bins].T
    heat = np.clip(1 + 20 * np.log10(spectrum / spectrum.max() + 1e-9) / 65, 0, 1)
    colours = np.stack([np.clip(heat * 1.7, 0, 1), heat**2.2, 0.55 * np.sin(np.pi * heat) ** 2 + heat**8], axis=-1)
    image = Image.new("RGB", (width, height + 24))
    image.paste(Image.fromarray((np.clip(colours, 0, 1) * 255).astype(np.uint8)))
    pen = ImageDraw.Draw(image)
    for x, column in enumerate(np.array_split(np.abs(mono), width)):
        pen.line([(x, height + 24), (x, height + 24 - 24 * column.max())], "#72E466")
    pen.text((2, 0), f"{name} {len(mono) / dsp.RATE:.2f}")
    return image
