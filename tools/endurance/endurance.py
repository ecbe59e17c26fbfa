"""Runs that show the game holds up: its pacing, hours of play, random input under the sanitisers, and sudden death."""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timedelta, timezone
from pathlib import Path

from driver import PLAYTEST, SANITISED_PLAYTEST, Failure, expect, in_parallel, play
from pacing import pacing, weapons

SHOTS = Path("build/endurance")


def soak(short):
    """Memory and live nodes stay flat once the first stretch has filled the pools."""
    stretches, seconds = (3, 1200) if short else (12, 3600)
    SHOTS.mkdir(exist_ok=True)
    lines = ["autoplay 20", f"shot {SHOTS}/first.png"]
    lines += [f"autoplay {seconds}", "stats"] * stretches + [f"shot {SHOTS}/last.png"]
    stats = [report["stats"] for report in play(PLAYTEST, [], lines) if "stats" in report]

    memory = [report["rss_mb"] for report in stats]
    nodes = [report["live_nodes"] for report in stats]
    print(f"  megabytes {memory}\n  live nodes {nodes}\n  screenshots in {SHOTS}")
    expect(max(memory) <= memory[0] + 16, "memory keeps growing")
    # A sample catches a full road or an empty one, so only the trend of the emptiest counts.
    expect(min(nodes[len(nodes) // 2 :]) <= max(nodes[: len(nodes) // 2]) * 1.5, "live nodes keep growing")


def monkey(short):
    """Random input breaks nothing, and afterwards the back key leads out of whatever is open."""
    forms = [["--store"], ["--built-ui"], ["--cheats"], ["--post-launch"], ["--post-launch", "--cheats", "--store"]]
    seeds, seconds = (len(forms), 60) if short else (20, 600)

    def run(seed):
        options = ["--seed", str(seed), "--lang", ["ko", "en"][seed % 2], *forms[seed % len(forms)]]
        # Most of the lobby is hidden from a new player, so every other run starts further along.
        lines = [f"autoplay {seed % 2 * 240}", f"monkey {seconds}", "wait 5", *["back", "wait 1"] * 4, "texts"]
        shown = play(SANITISED_PLAYTEST, options, lines)[-1]["texts"]
        stuck = [text["path"] for text in shown if "/Popup_" in text["path"]]
        expect(not stuck, f"{' '.join(options)}: the back key does not leave {stuck[:1]}")

    in_parallel(run, range(1, seeds + 1))
    print(f"  {seeds} seeds of {seconds} s")


class KilledPlayer:
    """One save, played and killed over and over."""

    STEP = 0.25
    # The autosave interval, and the step in which the change may have fallen.
    MOST_LOST = 5 + 2 * STEP

    def __init__(self, seed, folder):
        self.random = random.Random(seed)
        self.folder = Path(folder)
        self.now = datetime(2026, 8, 1, tzinfo=timezone.utc)
        self.user = None

    def options(self):
        return ["--data-dir", str(self.folder), "--now", self.now.isoformat(), "--seed", str(self.random.randrange(9999))]

    def play_until_killed(self):
        """The live record after each step."""
        with tempfile.TemporaryFile("w+") as script, tempfile.TemporaryFile("w+", errors="replace") as output:
            script.write(f"autoplay {self.STEP}\nprogress\n" * 100_000)
            script.seek(0)
            game = subprocess.Popen([PLAYTEST, *self.options(), "-"], stdin=script, stdout=output, stderr=subprocess.DEVNULL)
            while os.fstat(output.fileno()).st_size == 0 and game.poll() is None:
                time.sleep(0.005)
            time.sleep(self.random.uniform(0, 0.3))
            expect(game.poll() is None, "the game ended before it was killed")
            game.kill()
            game.wait()
            output.seek(0)
            lines = [line for line in output if line.startswith('{"progress"') and line.endswith("\n")]
        return [json.loads(line)["progress"] for line in lines]

    def die_once(self):
        records = self.play_until_killed()
        saved = json.loads((self.folder / "user-data.json").read_text())
        self.user = self.user or saved["LocalUserId"]
        expect(all(record["LocalUserId"] == self.user for record in [saved, *records]), "the player was started over")
        aside = [file.name for file in self.folder.glob("user-data*") if file.suffix != ".tmp"]
        expect(aside == ["user-data.json"], f"a save was set aside: {aside}")

        steps_old = round(self.MOST_LOST / self.STEP)
        killed_at = self.now + timedelta(seconds=len(records) * self.STEP)
        saved_at = datetime.fromisoformat(saved["LastSeenUtc"])
        if len(records) > steps_old and (killed_at - saved_at).total_seconds() > self.MOST_LOST:
            expect(records[-1 - steps_old] == saved, "more than an autosave interval was lost")
        self.now = killed_at + timedelta(seconds=2)


def kill(short):
    """SIGKILL at any moment leaves a save that loads and is at most one autosave old."""
    players, deaths = (4, 5) if short else (8, 25)

    def run(seed):
        with tempfile.TemporaryDirectory() as folder:
            player = KilledPlayer(seed, folder)
            for _ in range(deaths):
                player.die_once()
            last = play(PLAYTEST, player.options(), ["progress"])[-1]["progress"]
            expect(last["LocalUserId"] == player.user, "the last save did not load")

    in_parallel(run, range(players))
    print(f"  {players * deaths} kills")


def main():
    runs = {run.__name__: run for run in (pacing, weapons, soak, monkey, kill)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--short", action="store_true", help="the small versions that CI runs")
    parser.add_argument("names", nargs="*", metavar="|".join(runs))
    arguments = parser.parse_args()
    if unknown := set(arguments.names) - set(runs):
        parser.error(f"unknown run: {', '.join(unknown)}")

    for name in arguments.names or runs:
        print(f"{name}: {runs[name].__doc__}", flush=True)
        try:
            runs[name](arguments.short)
        except Failure as failure:
            sys.exit(f"{name} failed: {failure}")


if __name__ == "__main__":
    main()
