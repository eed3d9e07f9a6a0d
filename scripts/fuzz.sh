#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it for the given number of seconds (default 60):
#   scripts/fuzz.sh [TARGET] [SECONDS]
# TARGET is one of
#   checker     the equation checker as typed into its input box (the default)
#   datafiles   the Sprooch, Options and Scores readers
#   levelfiles  the four level-file readers (.elm, .for, .ern, .eqn), as the
#               editors load them and the exercises read their active sets
#   parse       the tables' equation parser and the level equations' rule
#   richtext    the formula renderer (FormulaToRtf, CheckerInputToRtf)
#   balance     zolvek-balance's exact balancing
#   classscores the class overview's reader of Scores files (and zolvek-scores')
#   classplaces the class overview's remembered places (ClassPlaces)
# The corpus grows in build-fuzz/corpus/TARGET, findings go to
# build-fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zolvek_install_deps "${ZOLVEK_FUZZ_PACKAGES[@]}"
targets="checker datafiles levelfiles parse richtext balance classscores classplaces"
target=checker
if [[ $# -gt 0 && " $targets " == *" $1 "* ]]; then
  target="$1"
  shift
elif [[ $# -gt 0 && ! "$1" =~ ^[0-9]+$ ]]; then
  echo "fuzz.sh: unknown target $1 (one of: $targets)" >&2
  exit 2
fi
seconds="${1:-60}"
# The targets write their input as files; in a memory file system of their
# own those writes (and QSaveFile's flushes to disk) cost next to nothing.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
  TMPDIR="$(mktemp -d /dev/shm/zolvek-fuzz.XXXXXX)"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
build=build-fuzz
CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "${target}_fuzz"
corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
case "$target" in
  datafiles | levelfiles | classscores | classplaces) cp -n "fuzz/corpus/$target"/* "$corpus/" ;;
  *) find fuzz/corpus -maxdepth 1 -type f -exec cp -n {} "$corpus/" \; ;;
esac
dict=()
maxlen=200
case "$target" in
  checker | balance | parse | richtext) dict=(-dict=fuzz/checker.dict) ;;
  datafiles | classplaces) maxlen=4000 ;;
  classscores) maxlen=20000 ;;
  levelfiles) maxlen=40000 ;;
esac
"$build/${target}_fuzz" "${dict[@]}" -max_total_time="$seconds" -max_len="$maxlen" -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus"
