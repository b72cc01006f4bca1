#!/usr/bin/env bash
# The dictionary's reading and look-up per caret move beside the floor of one std::lower_bound
# over all the words, in instructions (callgrind), and loading the 29 letter files beside only
# reading their lines. Usage: bench/compare_ordbog.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BENCH="$BUILD_DIR/bench/bench_ordbog"

"$BENCH" --benchmark_format=console
ms() { "$BENCH" --benchmark_filter="$1\$" --benchmark_format=csv 2>/dev/null | awk -F, -v n="$1" '$1 ~ n { printf "%.2f", $4 }'; }
load=$(ms BM_Load29Files)
lines=$(ms BM_ReadLines29Files)
awk -v a="$load" -v b="$lines" 'BEGIN { printf "Loading 29 files: %s ms, reading their lines: %s ms, ratio %.2fx (target: at most 2x)\n", a, b, a / b }'

if command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null; then
  declare -A per
  for scenario in floor short long; do
    out=$(mktemp)
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" "$BENCH" --instructions=$scenario >/dev/null 2>&1
    total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }')
    rm -f "$out"
    per[$scenario]=$(( ${total:-0} / 1000 ))
    echo "Instructions per call, $scenario: ${per[$scenario]}"
  done
  awk -v f="${per[floor]}" -v s="${per[short]}" -v l="${per[long]}" \
    'BEGIN { printf "Caret move / floor: short line %.1fx, end of 5 MB line %.1fx (target: at most 3x)\n", s / f, l / f }'
fi
