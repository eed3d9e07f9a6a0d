#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Sourced by run.sh, test.sh and fuzz.sh.
ZOLVEK_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libqt6printsupport6
  libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  qt6-translations-l10n
  desktop-file-utils appstream
)

# What scripts/test.sh needs besides: pdftotext reads the class overview's
# printout back from its PDF.
ZOLVEK_TEST_PACKAGES=(poppler-utils)

# What scripts/fuzz.sh needs besides: clang and its libFuzzer runtime. The
# build and the tests (run.sh, test.sh) do without them.
ZOLVEK_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

zolvek_install_deps() {
  local missing=() pkg
  for pkg in "${ZOLVEK_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd="apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && $cmd" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  $cmd
}
