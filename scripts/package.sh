#!/usr/bin/env bash
# Builds the Debian package of Zolvek (zolvek_<version>_<arch>.deb) in the
# package build folder (ZOLVEK_PACKAGE_DIR, default build-package).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zolvek_install_deps dpkg-dev file
build="${ZOLVEK_PACKAGE_DIR:-build-package}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zolvek zolvek-balance zolvek_icons
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
