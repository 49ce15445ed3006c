#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it: lintian, then its list of files.
#   tools/package.sh [BUILD_DIR]     (build/ci by default)
# The build must be made already (tools/test.sh or cmake --build). The package lands in
# BUILD_DIR as quorvin_VERSION_ARCH.deb; install it with: sudo apt install ./quorvin_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/ci}" && pwd)

cd "$build"
rm -f quorvin_*.deb
cpack -G DEB >/dev/null
deb=$(ls quorvin_*.deb)

# Tags lintian may raise below warnings, and why they stay:
# - package-contains-documentation-outside-usr-share-doc: the .txt files are the practice
#   articles, read by the program from its folder;
# - image-file-in-usr-lib, executable-in-usr-lib: the program folder holds the program and every
#   file it opens, help pictures included (the command in /usr/bin is a link to it);
# - binary-has-unneeded-section: the .comment section names the compiler, nothing more.
# Anything at warning level or above fails.
lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || { echo "lintian: $deb fails" >&2; exit 1; }

dpkg-deb --field "$deb" Package Version Depends Installed-Size
echo "$(dpkg-deb --contents "$deb" | wc -l) entries, $(du -h "$deb" | cut -f1): $build/$deb"
