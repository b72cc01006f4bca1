#!/usr/bin/env bash
# The file box's paste-copy and listing beside cp -r and ls -1, in one run, best of 3 (wall and
# CPU seconds). Usage: bench/compare_filebox.sh [BUILD_DIR] [WORK_DIR]
#   tree: 20,000 files in 200 folders (~80 MB); big: one 1 GB file; list: a 50,000-file folder.
# Targets: tree at most 1.2x cp -r, big at most 1.1x, list no slower than ls -1. The peers are
# timed as whole processes; the file box's figures are the operation inside the running program
# (bench_filebox reports them itself), checks (sizes, close, rename) included.
set -euo pipefail
build=${1:-build}
work=${2:-$(mktemp -d "${TMPDIR:-/tmp}/filebox-bench.XXXXXX")}
bin="$build/bench/bench_filebox"
[[ -x $bin ]] || { echo "build bench_filebox first: ninja -C $build bench_filebox" >&2; exit 2; }
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/tree"

echo "preparing test data in $work ..." >&2
python3 - "$work/src/tree" <<'PY'
import os, sys
root = sys.argv[1]
block = os.urandom(4096)
for d in range(200):
    folder = os.path.join(root, "mappe%03d" % d)
    os.makedirs(folder, exist_ok=True)
    for f in range(100):
        with open(os.path.join(folder, "fil%03d.dat" % f), "wb") as out:
            out.write(block)
PY
head -c 1073741824 /dev/urandom > "$work/src/big.bin"
mkdir -p "$work/list"
python3 - "$work/list" <<'PY'
import os, sys
for i in range(50000):
    open(os.path.join(sys.argv[1], "f%05d.txt" % i), "w").close()
PY
sync

# best WALL CPU of three runs of bench_filebox "$@" as it reports its own operation.
bestOwn() {
    local prepare=$1; shift
    local bw="" bc=""
    for _ in 1 2 3; do
        eval "$prepare"
        local w c
        read -r w c < <("$bin" "$@")
        if [[ -z $bw ]] || (( $(echo "$w < $bw" | bc -l) )); then bw=$w; fi
        if [[ -z $bc ]] || (( $(echo "$c < $bc" | bc -l) )); then bc=$c; fi
    done
    echo "$bw $bc"
}

# best WALL USER+SYS of three runs of "$@"; prepare (a command) runs before each.
best() {
    local prepare=$1; shift
    local bw="" bc=""
    for _ in 1 2 3; do
        eval "$prepare"
        local t
        t=$( { /usr/bin/env TIMEFORMAT='%R %U %S' bash -c 'time "$@" >/dev/null' _ "$@"; } 2>&1 | tail -1)
        local w u s
        read -r w u s <<<"$t"
        local c
        c=$(echo "$u + $s" | bc -l)
        if [[ -z $bw ]] || (( $(echo "$w < $bw" | bc -l) )); then bw=$w; fi
        if [[ -z $bc ]] || (( $(echo "$c < $bc" | bc -l) )); then bc=$c; fi
    done
    echo "$bw $bc"
}

fresh() { rm -rf "$work/dst"; mkdir -p "$work/dst"; sync; }

report() { # name peer-wall peer-cpu ours-wall ours-cpu target
    local ratio
    ratio=$(echo "scale=2; $4 / $2" | bc -l)
    printf '%-6s cp/ls: %6.2fs wall %6.2fs cpu   filbox: %6.2fs wall %6.2fs cpu   ratio %s (mål %s)\n' \
        "$1" "$2" "$3" "$4" "$5" "$ratio" "$6"
}

read -r pw pc < <(best fresh cp -r "$work/src/tree" "$work/dst/")
read -r ow oc < <(bestOwn fresh paste "$work/src/tree" "$work/dst")
diff -rq "$work/src/tree" "$work/dst/tree" >/dev/null || { echo "tree copy differs" >&2; exit 1; }
report tree "$pw" "$pc" "$ow" "$oc" "<= 1.2"

read -r pw pc < <(best fresh cp -r "$work/src/big.bin" "$work/dst/")
read -r ow oc < <(bestOwn fresh paste "$work/src/big.bin" "$work/dst")
cmp -s "$work/src/big.bin" "$work/dst/big.bin" || { echo "big copy differs" >&2; exit 1; }
report big "$pw" "$pc" "$ow" "$oc" "<= 1.1"

read -r pw pc < <(best true ls -1 "$work/list")
read -r ow oc < <(bestOwn true list "$work/list")
report list "$pw" "$pc" "$ow" "$oc" "<= 1.0"
