#!/usr/bin/env bash
# The CSS box's previews: a field change to the reloaded page beside a bare cache-bypassing reload
# of the same page in the same view (under Xvfb), and each page's preview generation and file write
# in time and in instructions (callgrind). Usage: bench/compare_css.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BENCH="$BUILD_DIR/bench/bench_css"

xvfb-run -a -s '-screen 0 1400x1000x24' "$BENCH" --latency 2>/dev/null | grep -v '^$'
"$BENCH" --benchmark_format=console
echo "Target: each page's preview generation and write under 50 us (BM_PreviewLines alone; BM_FloorPosixWrite is the file system's own floor)"

if command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null; then
  for page in kontainer rulletekst starwars artikelkolonne; do
    out=$(mktemp)
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" "$BENCH" --instructions=$page >/dev/null 2>&1
    total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }')
    rm -f "$out"
    echo "Instructions per preview write, $page: $(( ${total:-0} / 1000 ))"
  done
fi
