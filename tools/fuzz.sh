#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a while with the sanitizers, keeping what it finds:
#   tools/fuzz.sh [SECONDS [PARALLEL [TARGET...]]]
# SECONDS per target (600), PARALLEL targets at once (1). The corpus grows in build/fuzz/long/,
# starting from the committed seeds; a finding is written beside it and stops its target. The
# last lines print each target's executions and coverage.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600} parallel=${2:-1}
shift $(( $# < 2 ? $# : 2 ))

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target quorvin_fuzzers
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || mapfile -t targets < <(ls fuzz/corpus)

long=build/fuzz/long
mkdir -p "$long"
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
run_one() {
  local target=$1
  mkdir -p "$long/$target"
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$long/$target-" "$long/$target" "fuzz/corpus/$target" \
    >"$long/$target.log" 2>&1 && echo "$target: done" || echo "$target: FOUND A FAULT, see $long/$target.log"
}
export -f run_one
export seconds long
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'

printf '%-24s %12s %8s %8s\n' target executions coverage corpus
for target in "${targets[@]}"; do
  log=$long/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  corp=$(grep -o 'corp: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  printf '%-24s %12s %8s %8s\n' "$target" "${runs:--}" "${cov:--}" "${corp:--}"
done
