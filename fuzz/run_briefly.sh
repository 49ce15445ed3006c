#!/usr/bin/env bash
# fuzzer seconds found-folder seed-folder: runs a fuzz target over its seeds and what it found
# before, on a memory file system where there is one (the loaders write and sync files).
set -euo pipefail
fuzzer=$1 seconds=$2 found=$3 seeds=$4
mkdir -p "$found"
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$found-" -rss_limit_mb=2048 -print_final_stats=1 \
  "$found" "$seeds"
