#!/usr/bin/env bash
# scripts/frame-cost against drivers of a line or two: one that never answers, three that fail (one of them after the
# limit), five whose stats line is missing, empty, short of a figure or holds one that is no whole number, one that
# prints two stats lines, one whose figures stand in a line that is no JSON, and one that works; and options and limits
# without a number. A run may take three seconds here, unless a case gives its own limit, and each case thirty.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

driver() {
  printf '#!/bin/sh\n%s\n' "$2" >"$work/$1"
  chmod +x "$work/$1"
}
driver hangs 'exec sleep 60'
driver fails 'echo "[info] started" >&2; echo "[error] the save cannot be read" >&2; exit 3'
driver refuses 'echo "--post-launch: not an option" >&2; echo "Run with --help for more information." >&2; exit 109'
# It fails at once, but what it started keeps its output open past the limit.
driver lingers 'sleep 2 & echo "[error] the disk is full" >&2; exit 4'
driver silent 'echo "{\"stage\":2,\"seconds\":40}"'
driver empty 'echo "{\"stats\":{}}"'
driver short 'echo "{\"stats\":{\"frames\":1,\"update_us_p50\":30}}"'
driver unsure 'echo "{\"stats\":{\"frames\":1,\"update_us_p50\":null,\"update_us_p99\":200}}"'
driver rounded 'echo "{\"stats\":{\"frames\":1,\"update_us_p50\":30,\"update_us_p99\":200.5}}"'
driver twice 'for p50 in 30 31; do echo "{\"stats\":{\"frames\":1,\"update_us_p50\":$p50,\"update_us_p99\":200}}"; done'
driver garbled 'echo "{\"stage\":2}"; echo "[info] \"stats\": {\"update_us_p50\": 30, \"update_us_p99\": 200}"'
driver works 'read -r _ seconds; echo "{\"stats\":{\"frames\":1,\"update_us_p50\":$seconds,\"update_us_p99\":200}}"'

usage='usage: scripts/frame-cost [--rounds N] [--seconds S] [DRIVER...]'
tab=$'\t'
cases=(
  "2|$usage|--rounds"
  "2|$usage|--seconds ten works"
  "2|$usage|--rounds 0 works"
  "2|$usage|works --seconds"
  "1|scripts/frame-cost: $work/hangs did not answer in 3 seconds in the shipped run|hangs"
  "1|scripts/frame-cost: $work/fails failed with status 3 in the shipped run: [error] the save cannot be read|fails"
  "1|scripts/frame-cost: $work/refuses failed with status 109 in the shipped run: --post-launch: not an option|refuses"
  "2|$usage|works|abc"
  "2|$usage|works|0"
  "1|scripts/frame-cost: $work/lingers failed with status 4 in the shipped run: [error] the disk is full|lingers|1"
  "1|scripts/frame-cost: $work/silent printed no figures in the shipped run|silent"
  "1|scripts/frame-cost: $work/empty printed no figures in the shipped run|empty"
  "1|scripts/frame-cost: $work/short printed no update_us_p99 in the shipped run|short"
  "1|scripts/frame-cost: $work/unsure printed update_us_p50 as null, not a whole number, in the shipped run|unsure"
  "1|scripts/frame-cost: $work/rounded printed update_us_p99 as 200.5, not a whole number, in the shipped run|rounded"
  "1|scripts/frame-cost: $work/twice printed 2 stats lines in the shipped run|twice"
  "1|scripts/frame-cost: $work/garbled printed line 2, which is no JSON, in the shipped run|garbled"
  "0|$work/works${tab}post-launch${tab}7${tab}200|--rounds 1 --seconds 7 works"
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r status message arguments limit <<<"$entry"
  got=0
  # The drivers are named from the folder the script is called from.
  (cd "$work" && FRAME_COST_TIMEOUT=${limit:-3} timeout 30 "$project/scripts/frame-cost" $arguments) >"$work/out" 2>"$work/err" ||
    got=$?
  # What it says last: its error when it stops, the medians when it ends.
  if ((got == 0)); then said=$(tail -n 1 "$work/out"); else said=$(tail -n 1 "$work/err"); fi
  if [[ $got != "$status" || $said != "$message" ]]; then
    printf 'scripts/frame-cost %s\n  ended with status %s and "%s"\n  expected status %s and "%s"\n' \
      "$arguments" "$got" "$said" "$status" "$message" >&2
    failed=1
  fi
done
exit $failed
