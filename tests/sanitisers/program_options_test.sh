#!/usr/bin/env bash
# tests/sanitisers/program_options_test.sh LIST: every program of the sanitised build that LIST names, a line each, as
# anyone would start it, checks for leaks and leaves the runtime's guess at thread-locals off.
set -euo pipefail
mapfile -t programs <"$1"
((${#programs[@]})) || { echo "No programs in $1"; exit 1; }
failed=0
for program in "${programs[@]}"; do
  flags=$(env -u LSAN_OPTIONS -u UBSAN_OPTIONS ASAN_OPTIONS=help=1 "$program" --help 2>&1 >/dev/null </dev/null || true)
  for expected in detect_leaks=true intercept_tls_get_addr=false; do
    # The runtime prints each flag's name on a line, then its description ending in "(Current Value: VALUE)".
    value=$(awk -v name="${expected%=*}" '$1 == name { getline; sub(/.*Current Value: /, ""); sub(/\).*/, ""); print }' \
      <<<"$flags")
    if [[ $value != "${expected#*=}" ]]; then
      echo "$(basename "$program") runs with ${expected%=*}=${value:-(unknown)}, where it should be ${expected#*=}"
      failed=1
    fi
  done
done
exit $failed
