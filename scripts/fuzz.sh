#!/usr/bin/env bash
# Builds the equation checker's fuzz target with clang (libFuzzer, address and
# undefined-behaviour sanitizers) and runs it for the given number of seconds
# (default 60). Findings are written to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is needed for libFuzzer (apt-get install clang)" >&2
  exit 1
fi
build=build-fuzz
CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target checker_fuzz
mkdir -p "$build/corpus" "$build/findings"
cp -n fuzz/corpus/* "$build/corpus/" 2>/dev/null || true
"$build/checker_fuzz" -dict=fuzz/checker.dict -max_total_time="$seconds" -max_len=200 -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/findings/" "$build/corpus"
