#!/usr/bin/env bash
# The VBScript analysis of dererez beside Debian's pygmentize reading the same 50,004-line script,
# in one run, and Enter at line 50,000 after a whole run. Usage: bench/compare_analyse.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BENCH="$BUILD_DIR/bench/bench_script"
CLI="$BUILD_DIR/src/dererez-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$work/bench.vbs"
# The same text as bench/ScriptBenchText.h.
python3 - "$script" <<'PY'
import sys
unit = [
    "' Unit",
    'Set fso = CreateObject("Scripting.FileSystemObject")',
    'Set sh = WScript.CreateObject("WScript.Shell")',
    'Set fo = fso.GetFolder("C:\\Temp")',
    "n = 0",
    'navn = "Fil" & n',
    "If n = 0 Then",
    '  WScript.Echo "Ingen filer"',
    "Else",
    "  WScript.Echo navn",
    "End If",
    "For Each f In fo.Files",
    "  n = n + f.Size",
    "Next",
    "Do Until n > 10",
    "  n = n + 1",
    "Loop",
    "For i = 1 To 10 Step 2",
    "  s = Left(navn, i)",
    "Next",
    "Function Dobbelt(a)",
    "Dobbelt = a * 2",
    "End Function",
    "r = Dobbelt(n)",
    'Set ts = fso.OpenTextFile("C:\\Temp\\a.txt", 1)',
    "linje = ts.ReadLine",
    "ts.Close",
]
with open(sys.argv[1], "w", newline="\n") as f:
    f.write("\n".join(unit * 1852))
PY
echo "Script: $(wc -l <"$script") line ends, $(wc -c <"$script") bytes"

# Best of five runs of a command: CPU time (user + system) in milliseconds.
best_cpu_ms() {
  local best="" t ms
  for _ in 1 2 3 4 5; do
    t=$( { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | tail -n1 )
    ms=$(awk -v u="${t% *}" -v s="${t#* }" 'BEGIN { printf "%d", (u + s) * 1000 }')
    if [[ -z "$best" || $ms -lt $best ]]; then best=$ms; fi
  done
  echo "$best"
}

ours=$(best_cpu_ms "$CLI" analyse "$script")
echo "dererez-cli analyse, CPU ms: $ours"
if ! command -v pygmentize >/dev/null; then
  flock /tmp/apt.lock apt-get install -y -qq python3-pygments >/dev/null 2>&1 || true
fi
if command -v pygmentize >/dev/null; then
  theirs=$(best_cpu_ms pygmentize -l vbscript -f null -o /dev/null "$script")
  echo "pygmentize -l vbscript -f null, CPU ms: $theirs"
  awk -v a="$ours" -v b="$theirs" 'BEGIN { if (a < 1) a = 1; printf "Ratio pygmentize / analyse: %.1fx (target: at least 20x)\n", b / a }'
fi

if [[ -x "$BENCH" ]]; then
  out=$("$BENCH" --benchmark_format=console 2>&1)
  echo "$out"
  # CPU column: "<value> <unit>" after the wall time.
  echo "$out" | awk '
    $1 ~ /^BM_AnalyseWhole/ { whole = ($5 == "ms") ? $4 * 1000 : $4 }
    $1 ~ /^BM_EnterAtLine50000/ { enter = ($5 == "ms") ? $4 * 1000 : $4 }
    END { if (enter > 0) printf "CPU: whole run %.0f us, Enter at line 50,000 %.1f us (target: under 1000 us); ratio %.0fx (target: 1000x)\n", whole, enter, whole / enter }'
  if command -v valgrind >/dev/null; then
    # Instructions of the two, counted by callgrind over the benchmark's own functions.
    count() {
      valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" --collect-atstart=no \
        --toggle-collect="$2" "$BENCH" "$1" >/dev/null 2>&1
      awk '/^(summary|totals):/ { print $2; exit }' "$work/cg.out"
    }
    whole=$(count --once-whole '*wholeRunOnce*')
    enter=$(count --once-enter '*analyseAfterEnter*')
    awk -v w="$whole" -v e="$enter" 'BEGIN { if (e < 1) e = 1; printf "Instructions: whole run %d, analysis after Enter at line 50,000 %d: %.0fx (target: 1000x)\n", w, e, w / e }'
  fi
fi
