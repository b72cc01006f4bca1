#!/usr/bin/env bash
# Find in files: `dererez-cli find --recursive` beside `grep -rn` and `rg -uuu -n -j1` over one large
# tree of HTML, case kept and case ignored, in one run: CPU time best of five and the hit counts.
# Usage: bench/compare_find.sh [BUILD_DIR]
# The tree: DEREREZ_BENCH_TREE, else the Rust documentation of the installed toolchain, else a tree
# of the same shape generated once into BUILD_DIR/bench-find-tree (DEREREZ_BENCH_SCALE=0.1 makes a
# tenth of it).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
CLI="$BUILD_DIR/src/dererez-cli"
WORD=${DEREREZ_BENCH_WORD:-deprecated}

rust_docs() {
  local d
  for d in "$HOME"/.rustup/toolchains/stable-*/share/doc/rust/html "$HOME"/.rustup/toolchains/*/share/doc/rust/html; do
    if [[ -d "$d" ]]; then echo "$d"; return; fi
  done
}

# A tree of the Rust documentation's shape: 1,435 folders, 51,906 files (48,625 HTML), 782 MB,
# the word in a few files, sometimes several times on one long line.
generate_tree() {
  local out=$1 scale=${DEREREZ_BENCH_SCALE:-1}
  python3 - "$out" "$scale" <<'EOF'
import os, random, sys
out, scale = sys.argv[1], float(sys.argv[2])
rng = random.Random(1435)
folders, files, html = int(1435 * scale) or 1, int(51906 * scale) or 1, int(48625 * scale) or 1
avg = 782 * 1024 * 1024 // 51906
words = ("fn impl struct trait pub const let mut where self Option Result Vec String iter map "
         "into from clone deref usize u8 i32 str slice read write alloc boxed core std "
         "rødgrød Übersicht naïve — “quoted” async await unsafe extern crate mod use").split()
paths = [out]
for i in range(1, folders):
    paths.append(os.path.join(rng.choice(paths), "m%04d" % i))
for p in paths:
    os.makedirs(p, exist_ok=True)
exts = [".js", ".css", ".svg", ".txt", ".json"]
for i in range(files):
    name = "f%05d%s" % (i, ".html" if i < html else rng.choice(exts))
    size = int(rng.expovariate(1 / avg)) + 200
    parts, n = [], 0
    while n < size:
        if rng.random() < 0.3:
            line = "<div class=\"item\">" + " ".join(rng.choice(words) for _ in range(rng.randint(4, 40))) + "</div>\n"
        else:
            line = " ".join(rng.choice(words) for _ in range(rng.randint(2, 18))) + "\n"
        if rng.random() < 0.00035:
            line = line.replace(" ", " deprecated ", rng.randint(1, 3))
        if rng.random() < 0.0002:
            line = line.replace(" ", " Deprecated ", 1)
        parts.append(line)
        n += len(line.encode())
    with open(os.path.join(rng.choice(paths), name), "w", encoding="utf-8") as f:
        f.write("<!DOCTYPE html>\n" + "".join(parts))
EOF
}

TREE=${DEREREZ_BENCH_TREE:-$(rust_docs)}
if [[ -z "$TREE" || ! -d "$TREE" ]]; then
  TREE="$BUILD_DIR/bench-find-tree"
  if [[ ! -f "$TREE/.complete" ]]; then
    echo "No Rust documentation installed: generating a tree of its shape in $TREE"
    rm -rf "$TREE"
    generate_tree "$TREE"
    touch "$TREE/.complete"
  fi
fi
echo "Tree: $TREE ($(find "$TREE" -type f | wc -l) files, $(du -sh "$TREE" | cut -f1), $(find "$TREE" -type d | wc -l) folders)"

# Best of five runs of a command: CPU time (user + system) in milliseconds; the machine's load
# moves wall time too much to compare.
best_cpu_ms() {
  local best="" t ms
  for _ in 1 2 3 4 5; do
    t=$( { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | tail -n1 )
    ms=$(awk -v u="${t% *}" -v s="${t#* }" 'BEGIN { printf "%d", (u + s) * 1000 }')
    if [[ -z "$best" || $ms -lt $best ]]; then best=$ms; fi
  done
  echo "$best"
}

# Hits: dererez-cli writes a row per occurrence; grep and rg write a line per matching line, so
# their occurrences are counted with -o.
trio() {
  local label=$1 ours_flags=$2 grep_flags=$3 rg_flags=$4
  local ours grep_ms rg_ms
  # Let the page cache hold the tree before timing anything.
  grep -r $grep_flags "$WORD" "$TREE" >/dev/null 2>&1 || true
  ours=$(best_cpu_ms "$CLI" find --recursive $ours_flags "$WORD" "$TREE")
  grep_ms=$(best_cpu_ms grep -r$grep_flags "$WORD" "$TREE")
  echo "$label"
  printf '  %-38s %6s ms CPU  %6s hits\n' "dererez-cli find --recursive $ours_flags" "$ours" \
    "$("$CLI" find --recursive $ours_flags "$WORD" "$TREE" 2>/dev/null | wc -l)"
  printf '  %-38s %6s ms CPU  %6s hits (%s lines)\n' "grep -r$grep_flags" "$grep_ms" \
    "$(grep -ro${grep_flags/n/} "$WORD" "$TREE" 2>/dev/null | wc -l)" \
    "$(grep -r$grep_flags "$WORD" "$TREE" 2>/dev/null | wc -l)"
  if command -v rg >/dev/null; then
    rg_ms=$(best_cpu_ms rg -uuu -n -j1 $rg_flags "$WORD" "$TREE")
    printf '  %-38s %6s ms CPU  %6s hits (%s lines)\n' "rg -uuu -n -j1 $rg_flags" "$rg_ms" \
      "$(rg -uuu -o -j1 $rg_flags "$WORD" "$TREE" 2>/dev/null | wc -l)" \
      "$(rg -uuu -n -j1 $rg_flags "$WORD" "$TREE" 2>/dev/null | wc -l)"
  else
    echo "  rg is not installed: apt-get install ripgrep"
  fi
  awk -v a="$ours" -v b="$grep_ms" 'BEGIN { if (a < 1) a = 1; printf "  grep / dererez-cli: %.2fx (target: at least 1x)\n", b / a }'
}

trio "Case kept:" "--case" "n" ""
trio "Case ignored:" "" "ni" "-i"

# Instructions of one search of the largest folder of the tree (its own files only).
if command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null; then
  folder=$(find "$TREE" -type f -printf '%h\n' | sort | uniq -c | sort -rn | awk 'NR == 1 { f = $2 } END { print f }')
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" "$CLI" find "$WORD" "$folder" >/dev/null 2>&1 || true
  total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !t { gsub(",", "", $1); t = $1 } END { print t }')
  rm -f "$out"
  echo "Instructions, dererez-cli find $WORD over $folder ($(find "$folder" -maxdepth 1 -type f | wc -l) files, $(du -sh --apparent-size "$folder" | cut -f1) with sub-folders): ${total:-?}"
fi
