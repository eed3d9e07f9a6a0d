#!/usr/bin/env bash
# Builds Zolvek and starts it. ZOLVEK_BUILD_DIR picks another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zolvek_install_deps
build="${ZOLVEK_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zolvek
exec "$build/zolvek" "$@"
