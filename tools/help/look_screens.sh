#!/usr/bin/env bash
# look_screens.sh [SCALE [FOLDER]]: every window a learner meets, as it looks on a screen of
# that scale (1 or 2), for looking at, not for the manual: idle.png, drill.png (a 30-second
# letter drill being typed), summary.png (the idle window with the drill's summary),
# article.png (an English article being typed), about.png, users.png and scores.png, into
# FOLDER (build/look-SCALE by default). Needs what take_screenshots.sh needs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
export QUORVIN_SCALE=${1:-1}
folder=${2:-$here/../../build/look-$QUORVIN_SCALE}
source "$here/trainer.sh"
mkdir -p "$folder"

shot() {
  import -window "$(frame_of "$2")" "$folder/$1.png"
  note "$1.png: $(identify -format '%wx%h' "$folder/$1.png")"
}

trainer_start
shot idle "$main"

choose_type "$T_UPPER"
choose_30s
start_button
session_end=$((SECONDS + 30))
xdotool type --delay 200 "abcdefghijklmnopqrstuvwxyz"
shot drill "$main"
sleep $((session_end - SECONDS + 2))
idle_look || fail "the drill did not end by itself"
shot summary "$main"

choose_type "$T_ENGLISH_ARTICLE"
first_article
start_button
article_shown
text=$(first_article_text)
xdotool type --delay 200 "${text:0:60}"
sleep 0.5
shot article "$main"
xdotool key Escape
sleep 1

# 帮助, then its third item, 关于软件说明.
bar_click 833 482
sleep 0.6
xdotool key Down Down Down Return
about=$(window '^关于\.\.\.$')
sleep 1
shot about "$about"
xdotool key Return
sleep 0.5

shoot_records_window users
shoot_records_window scores

trainer_quit
echo "$folder"
