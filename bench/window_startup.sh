#!/bin/sh
# Whole-process start-up: the time from starting a program to its first visible window, for
# the trainer of a built program folder and for tipp10 (Debian package), measured alike in one
# run under a virtual X display. Prints each run, the medians and their ratio.
#
#   bench/window_startup.sh PROGRAM_FOLDER [RUNS [RESULTS]]
#
# With RESULTS, the trainer runs in a copy of the folder whose score history holds that many
# results more (1000000 for a full history), and the aim is its window within half a second;
# without, the aim is a ratio to tipp10 of 1.0 at most. The last line says whether it was met.
#
# Needs xvfb, xdotool and tipp10. The runs alternate between the two programs so both meet
# the same machine load; one unmeasured run of each first fills the disk cache and lets tipp10
# create its lesson database. Each program gets a home folder of its own, so no user's
# settings are read or written. The window is polled every 5 ms: `xdotool search --sync`
# polls only twice a second, too coarse for this.
set -eu

folder=$(cd "${1:?usage: $0 PROGRAM_FOLDER [RUNS [RESULTS]]}" && pwd)
runs=${2:-11}
results=${3:-0}
[ -x "$folder/quorvin" ] || { echo "no trainer in $folder" >&2; exit 1; }
. "$(dirname "$0")/beside_tipp10.sh"
mkdir -p "$work/trainer"
trainer="$folder/quorvin"
if [ "$results" -gt 0 ]; then
    cp -a "$folder" "$work/program"
    python3 "$(dirname "$0")/fill_history.py" "$work/program/orvScore.dat" "$results"
    trainer="$work/program/quorvin"
fi

# Milliseconds from the start of the program (home folder, command) to its first visible
# window; the program is ended afterwards.
measure() {
    home=$1
    shift
    start=$(date +%s%N)
    HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb "$@" >"$home/out.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing a window:" >&2; cat "$home/out.log" >&2; exit 1; }
        sleep 0.005
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

measure "$work/trainer" "$trainer" >/dev/null
measure "$work/tipp10" tipp10 >/dev/null
: >"$work/trainer.ms"
: >"$work/tipp10.ms"
i=0
while [ $i -lt "$runs" ]; do
    measure "$work/trainer" "$trainer" >>"$work/trainer.ms"
    measure "$work/tipp10" tipp10 >>"$work/tipp10.ms"
    i=$((i + 1))
done

echo "trainer ms: $(tr '\n' ' ' <"$work/trainer.ms")"
echo "tipp10  ms: $(tr '\n' ' ' <"$work/tipp10.ms")"
trainer_median=$(median <"$work/trainer.ms")
tipp10_median=$(median <"$work/tipp10.ms")
ratio=$(awk "BEGIN { printf \"%.2f\", $trainer_median / $tipp10_median }")
echo "median: trainer $trainer_median ms, tipp10 $tipp10_median ms, ratio $ratio"
# Each run of the trainer and the run of tipp10 after it met the same load: the spread of
# their ratios tells whether a change of the median ratio is more than noise.
paste -d ' ' "$work/trainer.ms" "$work/tipp10.ms" | awk '{ print $1 / $2 }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "run by run: ratios from %.2f to %.2f, quartiles %.2f and %.2f\n", v[1], v[NR], v[int((NR + 3) / 4)], v[int((3 * NR + 1) / 4)] }'
if [ "$results" -gt 0 ]; then
    awk "BEGIN { exit !($trainer_median < 500) }" && echo "aim of 500 ms with $results results: met" ||
        { echo "aim of 500 ms with $results results: MISSED"; exit 1; }
else
    awk "BEGIN { exit !($ratio <= 1.0) }" && echo "aim of a ratio of 1.0: met" ||
        { echo "aim of a ratio of 1.0: MISSED"; exit 1; }
fi
