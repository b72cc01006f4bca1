#!/usr/bin/env bash
# Text to HTML: dererez-cli to-html beside Debian's pandoc on a generated 1 MB RTF file and a
# 1 MB text file, best of five runs in CPU time, and instructions per conversion.
# Usage: bench/compare_tohtml.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
CLI="$BUILD_DIR/src/dererez-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/gen_tohtml.py "$work"
echo "Inputs: bench.rtf $(wc -c <"$work/bench.rtf") bytes, bench.txt $(wc -c <"$work/bench.txt") bytes"

best_cpu_ms() {
  local best="" t ms
  for _ in 1 2 3 4 5; do
    t=$( { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | tail -n1 )
    ms=$(awk -v u="${t% *}" -v s="${t#* }" 'BEGIN { printf "%d", (u + s) * 1000 }')
    if [[ -z "$best" || $ms -lt $best ]]; then best=$ms; fi
  done
  echo "$best"
}

ours_rtf=$(best_cpu_ms "$CLI" to-html "$work/bench.rtf")
ours_txt=$(best_cpu_ms "$CLI" to-html "$work/bench.txt")
echo "dererez-cli to-html, CPU ms: RTF ${ours_rtf}, text ${ours_txt}"
if command -v pandoc >/dev/null; then
  theirs_rtf=$(best_cpu_ms pandoc -f rtf -t html "$work/bench.rtf")
  theirs_txt=$(best_cpu_ms pandoc -f commonmark -t html "$work/bench.txt")
  echo "pandoc $(pandoc --version | head -n1 | cut -d' ' -f2), CPU ms: RTF ${theirs_rtf}, text ${theirs_txt}"
  awk -v a="$ours_rtf" -v b="$theirs_rtf" 'BEGIN { if (a < 1) a = 1; printf "Ratio pandoc / dererez, RTF: %.1fx (target: at least 20x)\n", b / a }'
  awk -v a="$ours_txt" -v b="$theirs_txt" 'BEGIN { if (a < 1) a = 1; printf "Ratio pandoc / dererez, text: %.1fx (target: at least 50x)\n", b / a }'
else
  echo "pandoc is not installed: apt-get install pandoc"
fi

if command -v valgrind >/dev/null; then
  for f in bench.rtf bench.txt; do
    n=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$CLI" to-html "$work/$f" 2>&1 >/dev/null |
      awk '/Collected/ { gsub(",", "", $4); print $4 }')
    echo "Instructions, dererez-cli to-html $f: ${n:-?}"
  done
fi
