#!/bin/sh
# Retakes the help pages' picture of the class overview in the three languages.
# The class it shows is written to /home/teacher/class (a place a teacher would
# have); the pictures go to resources/help/Zolvek*/shots/overview.png.
# Run from the repository after building: scripts/help-shots.sh [build folder]
set -e
build=${1:-build}
help=$(cd "$(dirname "$0")/../resources/help" && pwd)
cmake --build "$build" --target test_overview
ZOLVEK_HELP_SHOTS="$help" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/overview/test_overview" --gtest_filter='HelpShots.*'
