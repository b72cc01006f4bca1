#!/usr/bin/env bash
# Kills the real program (kill -9) while it saves a 50 MB page in place, N rounds, and checks that
# after the next start the file holds either the old or the new contents. The page lies in a folder
# that allows no new file, so the save goes through the guarded in-place write; the program runs
# as user nobody (root could make a file there anyway). Needs root, Xvfb and xdotool.
# Usage: scripts/kill-during-save.sh [BUILD_DIR] [ROUNDS] [FIRST_MS] [STEP_MS]
# The kill comes FIRST_MS + round * STEP_MS after Ctrl+S; the write itself takes a fraction of a
# second, so choose the window around the moment the file changes (the output shows it).
set -u
BUILD_DIR=$(realpath "${1:-build}")
ROUNDS=${2:-20}
FIRST=${3:-0}
STEP=${4:-80}
export DISPLAY=:78
Xvfb "$DISPLAY" -screen 0 1400x1000x24 >/dev/null 2>&1 &
xvfb=$!
trap 'pkill -9 -x dererez; kill $xvfb' EXIT
sleep 1
R=$(mktemp -d)
mkdir -p "$R/ro" "$R/ws" "$R/home"
python3 - "$R/ro/stor.html" <<'PY'
import sys
row = b'<tr><td class="c">Bl\xe5b\xe6rgr\xf8d</td><td>42</td></tr>\r\n'
page = b'<!DOCTYPE html>\r\n<html>\r\n<body>\r\n<table>\r\n' + row * (50 * 1024 * 1024 // len(row))
open(sys.argv[1], 'wb').write(page + b'</table>\r\n</body>\r\n</html>\r\n')
PY
chown -R nobody:nogroup "$R"
chmod 666 "$R/ro/stor.html"
chmod 555 "$R/ro"
start() {
  runuser -u nobody -- env HOME="$R/home" XDG_CACHE_HOME="$R/home/.cache" DISPLAY="$DISPLAY" \
    "$BUILD_DIR/src/dererez" --workspace "$R/ws" "$@" >>"$R/log" 2>&1 &
}
window() {
  for _ in $(seq 1 150); do
    w=$(xdotool search --onlyvisible --name "stor.html" 2>/dev/null | head -1)
    if [ -n "$w" ]; then echo "$w"; return; fi
    sleep 0.2
  done
}
bad=0
for round in $(seq 1 "$ROUNDS"); do
  before=$(md5sum <"$R/ro/stor.html")
  new=$( (printf x; cat "$R/ro/stor.html") | md5sum)
  kind() { if [ "$1" = "$before" ]; then echo old; elif [ "$1" = "$new" ]; then echo new; else echo partial; fi; }
  start "$R/ro/stor.html"
  w=$(window)
  sleep 2
  xdotool windowfocus --sync "$w"
  xdotool mousemove 400 300 click 1
  xdotool key ctrl+Home
  xdotool type x
  sleep 0.5
  delay=$((FIRST + round * STEP))
  xdotool key ctrl+s
  sleep "$(awk -v d="$delay" 'BEGIN { print d / 1000 }')"
  pkill -9 -x dererez
  sleep 0.5
  guard=$(find "$R/home/.cache" -path "*sikring/*" -type f 2>/dev/null | wc -l)
  killed=$(kind "$(md5sum <"$R/ro/stor.html")")
  # The next start puts an interrupted write back; the recovery copy of the typing is not wanted.
  start
  sleep 3
  pkill -9 -x dererez
  sleep 0.3
  rm -rf "$R/ws/options/gendan"
  after=$(kind "$(md5sum <"$R/ro/stor.html")")
  [ "$after" = partial ] && bad=$((bad + 1))
  echo "round $round: killed ${delay} ms after Ctrl+S: file $killed, guard files $guard; after the next start: $after"
done
rm -rf "$R"
echo "$bad of $ROUNDS rounds left a partial file"
[ "$bad" = 0 ]
