#!/usr/bin/env bash
# tests/sanitisers/findings_test.sh PROGRAM LIBRARY: each kind of finding that PROGRAM commits ends it with the sanitisers'
# own status, as anyone would start it, with LIBRARY preloaded to make a system library leak beside it; that leak is
# suppressed and a leak of ours is not.
set -euo pipefail
readonly finding_status=23
program=$1 library=$2
cases=(
  "use-after-free|heap-use-after-free"
  "overflow|signed integer overflow"
  "cast|is outside the range of representable values"
  "leak|AddressSanitizer: 100 byte(s) leaked in 1 allocation(s)"
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r finding report <<<"$entry"
  status=0
  # A preloaded library comes before the runtime, which it would otherwise refuse.
  said=$(env -u LSAN_OPTIONS -u UBSAN_OPTIONS ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD="$library" \
    "$program" "$finding" 2>&1 </dev/null) || status=$?
  if ((status != finding_status)) || [[ $said != *"$report"* ]]; then
    printf '%s ended with status %s, where it should be %s with a report of "%s":\n%s\n' \
      "$finding" "$status" "$finding_status" "$report" "$said"
    failed=1
  fi
done
exit $failed
