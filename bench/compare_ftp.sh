#!/usr/bin/env bash
# Upload speed of `dererez-cli upload` beside curl (plain, and with the same store-then-rename)
# and lftp, against a local pyftpdlib server: 1,000 small files and one 200 MB file, best of 3,
# wall time and client CPU (user+sys).
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
cli="$PWD/$build/src/dererez-cli"
[ -x "$cli" ] || { echo "mangler $cli (byg dererez-cli)"; exit 1; }
for p in curl lftp; do command -v "$p" >/dev/null || { echo "mangler $p"; exit 1; }; done

work=$(mktemp -d)
server_pid=""
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

mkdir -p "$work/served" "$work/small" "$work/big" "$work/ws"
for i in $(seq -w 1 1000); do printf '<p>fil %s</p>\n' "$i" >"$work/small/f$i.html"; done
head -c $((200 * 1024 * 1024)) /dev/urandom >"$work/big/stor.bin"

/usr/bin/python3 tests/core/tools/ftp_server.py --root "$work/served" >"$work/port" 2>/dev/null &
server_pid=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(head -1 "$work/port")
export DEREREZ_FTP_PASSWORD=hemmelig
base="ftp://127.0.0.1:$port"

# One curl config per file set: each file stored and, for the rename variant, renamed in place.
mkconfig() { # dir folder rename?
  local dir=$1 folder=$2 rename=$3 first=1
  for f in "$dir"/*; do
    local n; n=$(basename "$f")
    ((first)) || echo "next"
    first=0
    if ((rename)); then
      printf 'upload-file = "%s"\nurl = "%s/%s/.%s.tmp"\nquote = "-RNFR .%s.tmp"\nquote = "-RNTO %s"\n' \
        "$f" "$base" "$folder" "$n" "$n" "$n"
    else
      printf 'upload-file = "%s"\nurl = "%s/%s/%s"\n' "$f" "$base" "$folder" "$n"
    fi
    printf 'user = "tester:hemmelig"\nsilent\n'
  done
}

measure() { # label command...
  local label=$1; shift
  local best="" line
  for _ in 1 2 3; do
    rm -rf "$work/served/"*
    mkdir -p "$work/served/small" "$work/served/big"
    line=$( { TIMEFORMAT='%R %U %S'; time "$@" >/dev/null 2>&1; } 2>&1 | tail -1)
    read -r wall user sys <<<"$line"
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')
    if [ -z "$best" ] || awk -v a="$wall" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then best="$wall $cpu"; fi
  done
  printf '%-28s wall %7.2f s   cpu %7.2f s\n' "$label" ${best}
}

for set in small big; do
  files=("$work/$set"/*)
  mkconfig "$work/$set" "$set" 0 >"$work/plain-$set.cfg"
  mkconfig "$work/$set" "$set" 1 >"$work/rename-$set.cfg"
  echo "== $set (${#files[@]} filer)"
  measure "dererez-cli upload" "$cli" upload --workspace "$work/ws" --host 127.0.0.1 --port "$port" \
    --user tester --folder "/$set" "${files[@]}"
  measure "curl" curl -K "$work/plain-$set.cfg"
  measure "curl + RNFR/RNTO" curl -K "$work/rename-$set.cfg"
  measure "lftp mirror -R" lftp -u tester,hemmelig -p "$port" \
    -e "set ftp:passive-mode on; mirror -R $work/$set /$set; quit" 127.0.0.1
done
