#!/bin/sh
# Retakes the help pages' pictures of the modules and the equation checker in
# the three languages: the real program under Xvfb, a fresh data folder, the
# first exercise of level easy with its answer dialog open. Needs xvfb-run,
# xdotool, xwininfo, imagemagick and python3. The class overview's picture is
# taken by scripts/help-shots.sh.
# Run from the repository after building: scripts/help-module-shots.sh [build folder]
set -e
build=$(cd "${1:-build}" && pwd)
help=$(cd "$(dirname "$0")/../resources/help" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/crop.py" <<'PY'
import re, subprocess, sys
src, out, tree = sys.argv[1], sys.argv[2], open(sys.argv[3]).read().splitlines()
boxes = []
for l in tree:
    m = re.match(r'\s+(0x[0-9a-f]+) "(.*)": .*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s', l)
    if not m:
        continue
    wid, name, w, h, x, y = m.group(1), m.group(2), *map(int, m.group(3, 4, 5, 6))
    # Not the table of contents behind, nor Qt's helper windows.
    if name == 'Zolvek' or name.startswith('Zolvek - ') or name.startswith('Qt ') or w < 50:
        continue
    if 'IsViewable' not in subprocess.run(['xwininfo', '-id', wid], capture_output=True, text=True).stdout:
        continue
    boxes.append((x, y, w, h))
x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
x1, y1 = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
# The windows on the window colour, the lowest first, so that no bare screen
# shows where a dialog reaches past its window.
cmd = ['convert', '-size', '%dx%d' % (x1 - x0, y1 - y0), 'xc:#efefef']
for x, y, w, h in reversed(boxes):
    cmd += ['(', src, '-crop', '%dx%d+%d+%d' % (w, h, x, y), '+repage', ')',
            '-geometry', '+%d+%d' % (x - x0, y - y0), '-composite']
subprocess.run(cmd + [out], check=True)
PY

cat > "$work/shot.sh" <<'SH'
#!/bin/sh
# $1 work folder, $2 program, $3 language, $4 entry's y in the table of contents,
# $5 picture, $6 equation to type (checker), $7 key after the level dialog
home="$1/home"
rm -rf "$home"; mkdir -p "$home/Documents/Zolvek data"
printf '%s\r\n' "$3" > "$home/Documents/Zolvek data/Sprooch"
HOME="$home" QT_QPA_PLATFORM=xcb "$2" &
pid=$!
sleep 3
contents=$(xdotool search --name "^Zolvek - " | head -1)
xdotool mousemove --window "$contents" 300 "$4" click 1
sleep 2
if [ -n "$6" ]; then xdotool type --delay 30 "$6"; fi
xdotool key Return
sleep 3
if [ -n "$7" ]; then xdotool key "$7"; sleep 3; fi
xwininfo -root -tree | grep -E '^\s+0x' > "$1/tree.txt"
import -window root "$1/root.png"
python3 "$1/crop.py" "$1/root.png" "$5" "$1/tree.txt"
kill $pid
SH

cat > "$work/all.sh" <<SH
#!/bin/sh
# The entries of the table of contents, 28 pixels apart.
for lang in Ge Fr Br; do
  for entry in elements:84 formulas:112 balancing:168 reactions:224 atoms:252 ions:280; do
    sh "$work/shot.sh" "$work" "$build/zolvek" \$lang \${entry##*:} "$help/Zolvek\$lang/shots/\${entry%%:*}.png"
  done
  sh "$work/shot.sh" "$work" "$build/zolvek" \$lang 196 "$help/Zolvek\$lang/shots/equations.png" "" Return
  sh "$work/shot.sh" "$work" "$build/zolvek" \$lang 140 "$help/Zolvek\$lang/shots/checker.png" "Fe + O2 -> Fe2O3"
done
SH
xvfb-run -a -s "-screen 0 1280x1024x24" sh "$work/all.sh"
