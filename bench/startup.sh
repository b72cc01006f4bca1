#!/usr/bin/env bash
# Start-up to a visible main window, for dererez (full shipped workspace) and Geany, measured the
# same way: launch under one Xvfb, wait until the program's window is mapped, stop it.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-10}
export DISPLAY=${DISPLAY:-:99}
if ! xdpyinfo >/dev/null 2>&1; then
  Xvfb "$DISPLAY" -screen 0 1600x1000x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  sleep 1
fi
ws=$(mktemp -d)
"$build/src/dererez" --workspace "$ws/w" >/dev/null 2>&1 & pid=$!   # first start copies the data
xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; kill "$pid"; wait "$pid" 2>/dev/null || true

measure() { # name, command...
  local name=$1; shift
  local total=0
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 & local p=$!
    xdotool search --sync --onlyvisible --pid "$p" >/dev/null
    t1=$(date +%s%N)
    kill "$p" 2>/dev/null; wait "$p" 2>/dev/null || true
    total=$((total + (t1 - t0) / 1000000))
  done
  printf '%-10s start-up to visible window: %5d ms (mean of %d)\n' "$name" $((total / runs)) "$runs"
}
measure dererez "$build/src/dererez" --workspace "$ws/w"
if command -v geany >/dev/null; then
  measure geany geany --new-instance --no-session --no-plugins -c "$ws/geany"
fi
rm -rf "$ws"
