#!/usr/bin/env bash
# The HTML check of dererez beside `tidy -q -e` on the same large real page, in one run, and the
# tag analysis at the end of a 5 MB page. Usage: bench/compare_html.sh [BUILD_DIR]
# The page: DEREREZ_BENCH_PAGE, else the Rust book's print.html of the installed Rust toolchain.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BENCH="$BUILD_DIR/bench/bench_html"
CLI="$BUILD_DIR/src/dererez-cli"
PAGE=${DEREREZ_BENCH_PAGE:-$(ls "$HOME"/.rustup/toolchains/*/share/doc/rust/html/book/print.html 2>/dev/null | head -n1 || true)}
if [[ -z "$PAGE" || ! -f "$PAGE" ]]; then
  echo "compare_html: no page to check (set DEREREZ_BENCH_PAGE)" >&2
  exit 1
fi
export DEREREZ_BENCH_PAGE="$PAGE"
echo "Page: $PAGE ($(wc -c <"$PAGE") bytes)"

# CPU time (user + system) of one run of a command in milliseconds; the machine's load moves wall
# time too much to compare.
cpu_ms() {
  local t
  t=$( { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | tail -n1 )
  awk -v u="${t% *}" -v s="${t#* }" 'BEGIN { printf "%d", (u + s) * 1000 }'
}

# Best of five runs of a command.
best_cpu_ms() {
  local best="" ms
  for _ in 1 2 3 4 5; do
    ms=$(cpu_ms "$@")
    if [[ -z "$best" || $ms -lt $best ]]; then best=$ms; fi
  done
  echo "$best"
}

"$BENCH" --benchmark_format=console
# The whole check in the program: reading the structure and the five checks (CPU ms per run).
inproc=$("$BENCH" --benchmark_filter='BM_CheckPage$' --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /BM_CheckPage/ { printf "%d", $4 + 0.5 }')
checks=(--run unknown-codes --run unknown-attributes --run missing-end-codes --run too-many-end-codes --run attributes)
startup=$(best_cpu_ms "$CLI" --version)
# The whole processes, dererez-cli and tidy in turn, so that both meet the same load: best of five.
process="" theirs=""
for _ in 1 2 3 4 5; do
  ms=$(cpu_ms "$CLI" check "${checks[@]}" "$PAGE")
  if [[ -z "$process" || $ms -lt $process ]]; then process=$ms; fi
  if command -v tidy >/dev/null; then
    ms=$(cpu_ms tidy -q -e "$PAGE")
    if [[ -z "$theirs" || $ms -lt $theirs ]]; then theirs=$ms; fi
  fi
done
echo "Whole check (reading + five checks), CPU ms: in the program ${inproc}, dererez-cli process ${process}"
echo "dererez-cli start-up alone (--version), CPU ms: ${startup}"
if command -v tidy >/dev/null; then
  echo "tidy -q -e, CPU ms: ${theirs}"
  awk -v a="$inproc" -v b="$theirs" 'BEGIN { if (a < 1) a = 1; printf "Ratio tidy / check: %.1fx (target: at least 2x)\n", b / a }'
  awk -v a="$process" -v b="$theirs" 'BEGIN { if (b < 1) b = 1; printf "Ratio dererez-cli process / tidy process: %.2fx (target: at most 0.5x)\n", a / b }'
else
  echo "tidy is not installed: apt-get install tidy"
fi

if command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null; then
  for scenario in gettag gettag-first check; do
    out=$(mktemp)
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" "$BENCH" --instructions=$scenario >/dev/null 2>&1
    # awk reads to the end: leaving early would fail the pipe under pipefail and stop the script.
    total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !done { gsub(",", "", $1); print $1; done = 1 }')
    rm -f "$out"
    echo "Instructions per call, $scenario: $(( ${total:-0} / 10 ))"
  done
fi
