#!/usr/bin/env bash
# Installs the package into a bare Debian 12 (debootstrap, minbase: none of the build packages)
# with apt, then starts quorvin there as an ordinary user on a virtual display of this machine
# and checks that its window opens and its files land in the user's folders. This proves the
# package's dependencies; it takes some minutes and a Debian mirror, so tools/test.sh leaves it
# out.   sudo tools/clean_install.sh build/ci/quorvin_*.deb [SCREENSHOT.png]
set -euo pipefail
deb=$(realpath "$1")
shot=${2:-}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
target=$(mktemp -d /tmp/quorvin-clean.XXXXXX)
chmod 755 "$target"  # the root of the new system: everyone must reach it
display=:$((90 + RANDOM % 9))
xvfb=
cleanup() {
  pkill -KILL -f "^$target" 2>/dev/null || true
  chroot "$target" pkill -KILL -u learner 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  umount "$target/tmp/.X11-unix" "$target/proc" 2>/dev/null || true
  # Never into a mount left behind: the host's X sockets are bound into the new system.
  rm -rf --one-file-system "$target"
}
trap cleanup EXIT

echo "== a bare Debian 12 in $target"
debootstrap --variant=minbase bookworm "$target" "$mirror" >/dev/null
mount -t proc proc "$target/proc"
cp "$deb" "$target/tmp/"
echo "== apt install ./$(basename "$deb") (recommended packages left out)"
chroot "$target" apt-get update -qq
before=$(chroot "$target" dpkg-query -W -f '${Package}\n' | wc -l)
DEBIAN_FRONTEND=noninteractive chroot "$target" apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" >/dev/null
after=$(chroot "$target" dpkg-query -W -f '${Package}\n' | wc -l)
echo "$((after - before)) packages installed with it"

echo "== quorvin started by an ordinary user"
chroot "$target" useradd -m learner
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
mkdir -p "$target/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$target/tmp/.X11-unix"
sleep 2
chroot "$target" runuser -u learner -- env DISPLAY="$display" HOME=/home/learner quorvin &
for _ in $(seq 30); do
  DISPLAY=$display xdotool search --onlyvisible --name '^Quorvin .*----abc$' >/dev/null && break
  sleep 1
done
window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Quorvin .*----abc$' | head -n 1) ||
  { echo "FAIL: no Quorvin window" >&2; exit 1; }
sleep 2
[[ -n $shot ]] && DISPLAY=$display import -window root "$shot"
# 退出, then its menu's last item 退出系统: the window closes as a learner closes it.
info=$(DISPLAY=$display xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/{print $4}' <<<"$info") y=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
DISPLAY=$display xdotool mousemove $((x + 751)) $((y + 482)) click 1
sleep 1
DISPLAY=$display xdotool key Up Return
sleep 3
for file in .config/quorvin/Quorvin.ini .local/share/quorvin/orvScore.dat; do
  [[ -s $target/home/learner/$file ]] || { echo "FAIL: no ~/$file after the run" >&2; exit 1; }
done
echo "clean install: the window opened, settings and scores are in the learner's folders"
