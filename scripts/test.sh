#!/usr/bin/env bash
# Builds Zolvek with every test and runs them; then runs the suites that need
# no window once more, over the code under test built with AddressSanitizer
# and UndefinedBehaviorSanitizer (test_core): a finding of either stops the run.
#   scripts/test.sh               both runs
#   scripts/test.sh ARGS...       the first run only, ARGS going to ctest
#                                 (for example -R DataFolder)
#   scripts/test.sh --sanitize    every test, windows included, under the
#                                 sanitizers (a whole second build)
# ZOLVEK_BUILD_DIR picks another build folder for the first run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zolvek_install_deps "${ZOLVEK_TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
# Any finding ends the test that made it, with the stack that led there.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
sanitized=build-sanitize

configure_sanitized() {
  cmake -S . -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVEK_SANITIZE=ON \
    >/dev/null
}

if [[ "${1:-}" == --sanitize ]]; then
  shift
  configure_sanitized
  cmake --build "$sanitized"
  cd "$sanitized"
  exec ctest --output-on-failure -j4 "$@"
fi

build="${ZOLVEK_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
# Four at a time on two cores: the window walks mostly wait for windows to
# settle, and the other tests fill the processors meanwhile.
(cd "$build" && ctest --output-on-failure -j4 "$@")
[[ $# -eq 0 ]] || exit 0

cmake --build "$build" --target test_core
"$build/tests/test_core" --gtest_brief=1
