# Sourced by the benchmarks that set the trainer beside tipp10 (Debian package): checks that
# tipp10 is there, makes the work folder $work, starts a virtual X display of its own for both
# programs (one that does not reset when its last client leaves, or a program starting in that
# moment finds no display), and gives tipp10 a home folder $work/tipp10 of its own.
command -v tipp10 >/dev/null || { echo "tipp10 is not installed (apt-get install tipp10)" >&2; exit 1; }

work=$(mktemp -d)
display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.05; done

mkdir -p "$work/tipp10/.config/TIPP10"
# Without this tipp10 opens an introduction dialog before its main window.
printf '[main]\ncheck_illustration=false\nlanguage_layout=us_qwerty_win\nlanguage_lesson=en_us_qwerty\n' \
    >"$work/tipp10/.config/TIPP10/TIPP10.conf"
