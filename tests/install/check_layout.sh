#!/usr/bin/env bash
# check_layout.sh BUILD_DIR: installs the build into a temporary root under /usr and checks what
# lies where: the program folder whole, the command, the desktop files, nothing a run writes.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
faults=0
fail() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }

# The command is a link to the program, so the program finds its folder beside its real path.
[[ -L $usr/bin/quorvin && $(readlink "$usr/bin/quorvin") == ../lib/quorvin/quorvin ]] ||
  fail "usr/bin/quorvin is not the link ../lib/quorvin/quorvin"
[[ -x $usr/lib/quorvin/quorvin && ! -L $usr/lib/quorvin/quorvin ]] || fail "no program"
# What only some runs need is opened by name when first needed, not linked.
[[ -s $usr/lib/quorvin/modules/libquorvin_audio.so ]] || fail "no sound module"
if objdump -p "$usr/lib/quorvin/quorvin" | grep -E 'NEEDED.*(Multimedia|libzip|libpulse)'; then
  fail "the program links what it opens only when needed"
fi

# The program folder holds every file the build made, nothing a run writes,
# and the mark that says it was installed.
expected=$( (cd "$build/quorvin" && find . -type f ! -name Quorvin.ini ! -name '*Temp.dat' \
  ! -name '*.tmp'; echo ./installed) | sort)
installed=$(cd "$usr/lib/quorvin" && find . -type f | sort)
[[ $expected == "$installed" ]] ||
  fail "the program folder differs: $(diff <(echo "$expected") <(echo "$installed") | head)"
for file in wb1.dat wb2.dat wbzg.dat wbOne.dat wbs.dat wbTwo.dat wbMulti.dat PYs.dat PYOne.dat \
  PYTwo.dat PYMulti.dat WavRes.dll wbrc1.dll wbrc2.dll Test0.mp3 Test1.mp3 orvScore.dat \
  web/index.html 软件详细使用说明.doc; do
  [[ -s $usr/lib/quorvin/$file ]] || fail "no $file in the program folder"
done
for folder in English Chinese; do
  [[ $(find "$usr/lib/quorvin/$folder" -name '*.txt' | wc -l) -gt 0 ]] || fail "no $folder articles"
done
[[ $(wc -l <"$usr/lib/quorvin/orvScore.dat") -eq 2 ]] ||
  fail "the shipped score file is more than its two header lines"
[[ -z $(find "$root" -perm -o+w ! -type l) ]] || fail "files anyone may write to"

# What the desktop reads.
desktop=$usr/share/applications/org.ornvale.Quorvin.desktop
# Hints and warnings are printed with exit code 0: any output is a fault.
said=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $said ]] ||
  fail "the desktop entry is not clean: $said"
grep -qx 'Exec=quorvin' "$desktop" && grep -qx 'Icon=quorvin' "$desktop" ||
  fail "the desktop entry does not start quorvin with its icon"
appstreamcli validate --no-net "$usr/share/metainfo/org.ornvale.Quorvin.metainfo.xml" >/dev/null ||
  fail "the AppStream data is not valid"
grep -q '<launchable type="desktop-id">org.ornvale.Quorvin.desktop</launchable>' \
  "$usr/share/metainfo/org.ornvale.Quorvin.metainfo.xml" || fail "AppStream names no launcher"
[[ -s $usr/share/icons/hicolor/scalable/apps/quorvin.svg ]] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/quorvin.png
  [[ $(file -b "$png") == "PNG image data, $size x $size, "* ]] || fail "$png: $(file -b "$png")"
done
man=$usr/share/man/man1/quorvin.1.gz
gzip -t "$man" && [[ $(zcat "$man" | head -n 1) == .TH\ QUORVIN\ 1* ]] || fail "no manual page"
[[ -s $usr/share/doc/quorvin/copyright ]] && gzip -t "$usr/share/doc/quorvin/changelog.gz" ||
  fail "no copyright or changelog"

[[ $faults -eq 0 ]] || exit 1
echo "install layout: $(find "$root" -type f | wc -l) files, all in place"
