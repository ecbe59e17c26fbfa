"""What the runs share: playing a script, and failing with a reason."""

import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

PLAYTEST = "build/cindervale-playtest"
SANITISED_PLAYTEST = "build-sanitize/cindervale-playtest"


class Failure(Exception):
    pass


def expect(condition, reason):
    if not condition:
        raise Failure(reason)


def play(program, options, lines):
    """The objects that a script printed."""
    run = subprocess.run([program, *options, "-"], input="\n".join(lines), capture_output=True, text=True)
    expect(run.returncode == 0, f"{program} {' '.join(options)} failed:\n{run.stderr[-4000:]}")
    return [json.loads(line) for line in run.stdout.splitlines()]


def in_parallel(work, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, items))
