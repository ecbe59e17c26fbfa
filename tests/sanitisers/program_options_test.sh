#!/usr/bin/env bash
# tests/sanitisers/program_options_test.sh LIST LIBRARY: every program of the sanitised build that LIST names, a line
# each, as anyone would start it, checks for leaks, leaves the runtime's guess at thread-locals off, ends with the
# sanitisers' own status on a finding, and lets pass the leak of a system library that LIBRARY, preloaded, makes.
set -euo pipefail
mapfile -t programs <"$1"
library=$2
((${#programs[@]})) || { echo "No programs in $1"; exit 1; }
readonly finding_status=23
failed=0
for program in "${programs[@]}"; do
  status=0
  # A preloaded library comes before the runtime, which it would otherwise refuse.
  said=$(env -u LSAN_OPTIONS -u UBSAN_OPTIONS ASAN_OPTIONS=help=1:verify_asan_link_order=0 LD_PRELOAD="$library" \
    "$program" --help 2>&1 >/dev/null </dev/null) || status=$?
  for expected in detect_leaks=true intercept_tls_get_addr=false exitcode=$finding_status; do
    # The runtime prints each flag's name on a line, then its description ending in "(Current Value: VALUE)".
    value=$(awk -v name="${expected%=*}" '$1 == name { getline; sub(/.*Current Value: /, ""); sub(/\).*/, ""); print }' \
      <<<"$said")
    if [[ $value != "${expected#*=}" ]]; then
      echo "$(basename "$program") runs with ${expected%=*}=${value:-(unknown)}, where it should be ${expected#*=}"
      failed=1
    fi
  done
  # After the leak check the runtime lists each suppression that it used, with what it let pass.
  if ((status == finding_status)) || ! grep -qE '^ +[0-9]+ +[0-9]+ libdbus-1\.so$' <<<"$said"; then
    printf '%s did not suppress the system library'\''s leak, and ended with status %s:\n%s\n' \
      "$(basename "$program")" "$status" "$(grep -v -e $'^\t' -e '^Available flags' -e 'Current Value: ' <<<"$said")"
    failed=1
  fi
done
exit $failed
