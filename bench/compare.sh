#!/usr/bin/env bash
# Runs every benchmark and the peer comparisons in one go. Peers come from Debian's packages.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
need=()
for p in geany xdotool hyperfine tidy x11-utils lftp curl python3-pyftpdlib; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
for s in bench/compare_*.sh; do
  [ -f "$s" ] && { echo "== $(basename "$s")"; bash "$s" "$build"; }
done
echo "== start-up"
bash bench/startup.sh "$build"
