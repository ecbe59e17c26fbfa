"""Bakes assets/Audio, then measures what was written. Names given as arguments limit it to those clips."""

import subprocess
import sys

import numpy as np

from common import asset_path, contact_sheet, steady
from sound import dsp, meter
from sound.effects import combat, footsteps, interface, jingles
from sound.music import farm_frolics, mission_plausible, polka_train, retro_beat

EFFECT_FAMILIES = {"interface": interface, "combat": combat, "footsteps": footsteps, "jingles": jingles}
PIECES = {"FarmFrolics": farm_frolics, "MissionPlausible": mission_plausible, "RetroBeat": retro_beat,
          "PolkaTrain": polka_train}

CEILING = -1.5
EFFECT_LOUDNESS = -13
MUSIC_LOUDNESS = -16
VORBIS_QUALITY = "4"
RAW_PCM = ["--quiet", "--raw"]


def master_effect(signal):
    """Starts at once, ends in silence, and is as loud as the others unless its peak forbids."""
    signal = dsp.unit(dsp.filtered(signal, dsp.highpass(45), dsp.lowpass(12000)))
    first = np.argmax(np.abs(signal) > dsp.decibels(-40))
    last = np.flatnonzero(np.abs(signal) > dsp.decibels(-46))[-1]
    signal = signal[max(first - 8, 0):last]
    signal = dsp.fade_out(signal, 0.2 * len(signal) / dsp.RATE)
    signal = np.pad(signal * np.clip(np.arange(len(signal)) / 8, 0, 1), (0, dsp.samples(0.005)))
    return signal * dsp.decibels(min(CEILING, EFFECT_LOUDNESS - meter.burst_loudness(signal)))


def master_music(stereo):
    """The few peaks above the knee are rounded off sample by sample, which keeps the loop closed."""
    stereo = stereo * dsp.decibels(MUSIC_LOUDNESS - meter.loudness(stereo))
    knee, size = dsp.decibels(CEILING - 4), np.abs(stereo)
    room = dsp.decibels(CEILING) - knee
    return np.where(size < knee, stereo, np.sign(stereo) * (knee + room * np.tanh((size - knee) / room)))


def write_ogg(relative, signal):
    """Returns the file as a player will hear it."""
    path, channels = asset_path(relative), np.atleast_2d(signal)
    pcm = steady(channels.T * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *RAW_PCM, "--raw-chan", str(len(channels)), "--raw-rate", str(dsp.RATE), "--serial", "1",
                    "--quality", VORBIS_QUALITY, "--output", path, "-"], input=pcm, check=True)
    decoded = subprocess.run(["oggdec", *RAW_PCM, "--output", "-", path], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(decoded, "<i2").reshape(-1, len(channels)).T / 32768


def require(name, holds, fault):
    if not holds:
        sys.exit(f"{name}: {fault}")


def bake_effect(name, recipe):
    heard = write_ogg(f"Audio/Sfx/{name}.ogg", master_effect(recipe(dsp.seeded(name))))
    onset = np.argmax(np.abs(heard[0]) > 0.03 * np.abs(heard).max()) / dsp.RATE
    print(f"{name:28} {heard.shape[1] / dsp.RATE:5.2f} s  peak {meter.peak(heard):5.1f} dB"
          f"  {meter.burst_loudness(heard):5.1f} LUFS  onset {onset * 1000:4.1f} ms")
    require(name, meter.peak(heard) < -0.1, "clips")
    require(name, onset < 0.03, "starts late")
    require(name, meter.peak(heard[:, -32:]) < -50, "ends with a click")
    return meter.spectrogram(name, heard, 200, 110, 512)


def bake_piece(name, piece):
    loop = master_music(piece.compose().mix())
    heard = write_ogg(f"Audio/Bgm/{name}.ogg", loop)
    print(f"{name:28} {heard.shape[1] / dsp.RATE:5.1f} s  peak {meter.peak(heard):5.1f} dB"
          f"  {meter.loudness(heard):5.1f} LUFS  seam {meter.seam(heard):.2f}")
    require(name, meter.peak(heard) < -0.1, "clips")
    require(name, heard.shape == loop.shape and meter.seam(heard) <= 1, "has a seam")
    return meter.spectrogram(name, heard, 1800, 340, 4096)


def bake_family(family, recipes, bake, columns):
    wanted = sys.argv[1:] or recipes
    pictures = [bake(name, recipe) for name, recipe in recipes.items() if name in wanted]
    if pictures:
        contact_sheet(f"sound-{family}", pictures, columns, ground="#303030", gap=6)


if __name__ == "__main__":
    for family, module in EFFECT_FAMILIES.items():
        bake_family(family, module.CLIPS, bake_effect, columns=8)
    bake_family("music", PIECES, bake_piece, columns=1)
