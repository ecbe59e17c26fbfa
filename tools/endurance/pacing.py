"""Holds the balance tables to the pacing they are tuned for. docs/balance.md explains the figures."""

import csv
import json
import math
import tempfile
from pathlib import Path

from driver import PLAYTEST, expect, in_parallel, play

MINUTE = 60
HOUR = 3600
GRADES = "DCBAS"
NEVER = math.inf


def clock(seconds):
    return "never" if seconds == NEVER else f"{seconds // MINUTE}:{seconds % MINUTE:02}"


def play_from(record, lines, options=()):
    """Plays on from a saved record."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "user-data.json").write_text(json.dumps(record))
        return play(PLAYTEST, ["--data-dir", folder, *options], lines)


class Career:
    """A new save under autoplay, looked at every few seconds."""

    STEP = 5

    def __init__(self, seed, seconds):
        self.seed = seed
        lines = [f"autoplay {self.STEP}", "progress", "texts"] * (seconds // self.STEP)
        reports = play(PLAYTEST, ["--seed", str(seed)], lines)
        self.records = [report["progress"] for report in reports if "progress" in report]
        self.rebirths = [report["seconds"] for report in reports if "rebirth" in report]
        screens = [report["texts"] for report in reports if "texts" in report]
        in_challenge = sum(any("/ChallengeExit/" in text["path"] for text in screen) for screen in screens)
        self.challenge_share = in_challenge / len(screens)

    def at(self, seconds):
        return self.records[seconds // self.STEP - 1]

    def wait_for(self, condition, since=0):
        """The seconds from `since` to the first record that meets the condition."""
        later = enumerate(self.records[since // self.STEP :], since // self.STEP + 1)
        return next((step * self.STEP - since for step, record in later if condition(record)), NEVER)

    def to_stage(self, stage, since=0):
        return self.wait_for(lambda record: record["Stage"] >= stage, since)

    def to_grade(self, grade):
        return self.wait_for(lambda record: any(gun["Grade"] >= GRADES.index(grade) for gun in record["Weapons"]))


def opening(career):
    """Each line is a name, its figure, and whether that is as it should be."""
    idle = play(PLAYTEST, ["--seed", str(career.seed)], ["wait 40", "progress"])[-1]["progress"]
    yield "round after 40 s untouched", idle["Round"], idle["Round"] > 1

    spans = [
        ("first challenge won", career.wait_for(lambda record: record["HasClearedFirstChallenge"]), 0, 5),
        ("stage 2", career.to_stage(2), 0, 4),
        ("stage 5", career.to_stage(5), 5, 12),
        ("stage 10", career.to_stage(10), 12, 40),
        ("grade C", career.to_grade("C"), 0, 5),
        ("grade B", career.to_grade("B"), 3, 15),
        ("grade A", career.to_grade("A"), 10, 40),
    ]
    for name, seconds, earliest, latest in spans:
        yield name, clock(seconds), earliest * MINUTE <= seconds <= latest * MINUTE
    yield "time in the challenge", f"{career.challenge_share:.0%}", career.challenge_share < 1 / 3


def long_run(career):
    rebirth = next(iter(career.rebirths), NEVER)
    yield "first rebirth", clock(rebirth), rebirth <= 90 * MINUTE
    if rebirth != NEVER:
        best = career.at(rebirth)["MaxStage"]
        first, again = career.to_stage(best), career.to_stage(best, since=rebirth + career.STEP)
        yield f"stage {best}, first and again", f"{clock(first)}, {clock(again)}", again + career.STEP < first / 2

    yield "grade S", clock(career.to_grade("S")), career.to_grade("S") >= HOUR
    first, second = career.at(HOUR)["MaxStage"], career.at(2 * HOUR)["MaxStage"]
    yield "stage after one hour and two", f"{first}, {second}", first < second < min(30, 2 * first)

    record = career.at(15 * MINUTE)
    levels = levels_from_a_night_away(record)
    yield "attack levels from a night away", levels, 4 <= levels <= 15


def levels_from_a_night_away(record):
    morning = play_from(record, ["progress"], ["--now", "2026-01-16T00:00:00Z"])[-1]["progress"]
    return morning["AttackLevel"] - record["AttackLevel"]


def pacing(short):
    """A new player's first two hours unfold at the intended pace."""
    seeds, seconds, checks = ([1], 40 * MINUTE, [opening]) if short else ([1, 2, 3], 2 * HOUR, [opening, long_run])

    def run(seed):
        career = Career(seed, seconds)
        return [line for check in checks for line in check(career)]

    missed = []
    for seed, lines in zip(seeds, in_parallel(run, seeds)):
        print(f"  seed {seed}")
        for name, figure, holds in lines:
            print(f"    {name}: {figure}")
            missed += [] if holds else [f"seed {seed}, {name}: {figure}"]
    expect(not missed, "; ".join(missed))


def weapons_of_grade(grade):
    """The id of each kind's weapon of a grade, by the kind's name, as the balance table has them."""
    with open("assets/Balance/Weapons.csv", newline="", encoding="utf-8") as table:
        rows = csv.DictReader(line for line in table if not line.startswith("#"))
        return {row["Kind"]: int(row["Id"]) for row in rows if row["Grade"] == grade}


def seconds_to_clear(new_record, weapon_id, round_number, attack_level):
    """How long three guns of one weapon take over a round of stage 10. A lost round takes for ever."""
    # The game takes a stored weapon's kind and grade from its id.
    definition = {"DefinitionId": weapon_id, "UpgradeLevel": 0}
    record = new_record | {
        "Stage": 10,
        "Round": round_number,
        "AttackLevel": attack_level,
        "FireRateLevel": 40,
        "Weapons": [{"InstanceId": id, **definition} for id in (1, 2, 3)],
        "EquippedWeaponIds": [1, 2, 3],
    }
    places = [report["progress"]["Round"] for report in play_from(record, ["wait 1", "progress"] * 44)]
    return next((second for second, place in enumerate(places, 1) if place != round_number), NEVER)


def attack_level_needed(new_record, weapon_id, round_number):
    too_low, enough = 16, 80
    while enough - too_low > 1:
        level = (too_low + enough) // 2
        if seconds_to_clear(new_record, weapon_id, round_number, level) == NEVER:
            too_low = level
        else:
            enough = level
    return enough


def weapons(short):
    """No kind of weapon lags so far behind the others that it is not worth equipping."""
    new_record = play(PLAYTEST, [], ["progress"])[-1]["progress"]
    rounds = [5] if short else [1, 3, 5]

    def needs(weapon_id):
        return [attack_level_needed(new_record, weapon_id, number) for number in rounds]

    kinds = weapons_of_grade("B")
    levels = dict(zip(kinds, in_parallel(needs, kinds.values())))
    print(f"  attack level needed for rounds {rounds} of stage 10: {levels}")
    # The boss round is where a climb stops. A grade is worth eight levels.
    at_boss = [needed[-1] for needed in levels.values()]
    expect(max(at_boss) - min(at_boss) <= 3, "one kind is far better than another")
