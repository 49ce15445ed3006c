#!/bin/sh
# Peak resident memory at the idle window: the trainer of a built program folder with a score
# history of 10,000 results, and tipp10 (Debian package) beside it, each three seconds after
# its window appeared, under a virtual X display. Prints both peaks and their ratio.
#
#   bench/idle_memory.sh PROGRAM_FOLDER
#
# Needs xvfb, xdotool, python3 and tipp10. The trainer runs in a copy of the folder, so the
# build's own files stay as they are.
set -eu

folder=$(cd "${1:?usage: $0 PROGRAM_FOLDER}" && pwd)
. "$(dirname "$0")/beside_tipp10.sh"

cp -a "$folder" "$work/trainer"
python3 "$(dirname "$0")/fill_history.py" "$work/trainer/orvScore.dat" 10000

# The peak resident memory in kB of a program (home folder, command) at its idle window.
peak() {
    home=$1
    shift
    HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb "$@" >"$home/out.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.05; done
    sleep 3
    kb=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$kb"
}

peak "$work/trainer" "$work/trainer/quorvin" >/dev/null  # fills the caches once
trainer=$(peak "$work/trainer" "$work/trainer/quorvin")
tipp10=$(peak "$work/tipp10" tipp10)
# With the idle music switched off the media framework is not loaded: its share of the peak.
printf '[Software]\nOrnvale\\Quorvin\\PlayMp3=0\n' >"$work/trainer/Quorvin.ini"
silent=$(peak "$work/trainer" "$work/trainer/quorvin")
echo "peak at the idle window: trainer $((trainer / 1024)) MB (10,000 results), tipp10 $((tipp10 / 1024)) MB, ratio $(awk "BEGIN { printf \"%.2f\", $trainer / $tipp10 }")"
echo "the trainer with its idle music switched off: $((silent / 1024)) MB"
# The aim: 45 MB at most.
[ "$trainer" -le $((45 * 1024)) ] && echo "aim of 45 MB: met" || { echo "aim of 45 MB: MISSED"; exit 1; }
