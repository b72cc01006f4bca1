#!/usr/bin/env bash
# The playlist page of 10,000 files in 100 folders (names with blanks and Danish letters):
# `dererez-cli playlist --all` beside find plus a bash loop writing the same page, best of 5 (CPU
# ms) and instructions (callgrind, children included); then "Udskriv hjemmeside" into a new
# document until it is editable beside opening the saved page (bench_generators).
# Targets: the command at most 0.1x the find + bash peer; writing at most 1.5x opening.
# Usage: bench/compare_generators.sh [BUILD_DIR] [WORK_DIR]
set -euo pipefail
build=${1:-build}
work=${2:-$(mktemp -d "${TMPDIR:-/tmp}/generators-bench.XXXXXX")}
cli="$build/src/dererez-cli"
bench="$build/bench/bench_generators"
[[ -x $cli && -x $bench ]] || {
  echo "build first: ninja -C $build dererez-cli bench_generators" >&2
  exit 2
}
trap 'rm -rf "$work"' EXIT
base="$work/Min musik"
python3 - "$base" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(100):
    folder = os.path.join(root, "Mappe %03d æøå" % d)
    os.makedirs(folder, exist_ok=True)
    for f in range(100):
        open(os.path.join(folder, "Sang %05d blåbærgrød.mp3" % (d * 100 + f)), "w").close()
PY

# The peer: the same page from find and a bash loop (escaping and percent-encoding by hand).
cat >"$work/peer.sh" <<'SH'
#!/usr/bin/env bash
set -euo pipefail
export LC_ALL=C
base=${1%/}/
enc() { # percent-encode each byte but / and the unreserved ones
  local s=$1 out="" c i
  for ((i = 0; i < ${#s}; i++)); do
    c=${s:i:1}
    case $c in
      [A-Za-z0-9._~/-]) out+=$c ;;
      *) printf -v c '%%%02X' "'$c"; out+=$c ;;
    esac
  done
  REPLY=$out
}
esc() { local s=${1//&/&amp;}; s=${s//</&lt;}; s=${s//>/&gt;}; REPLY=${s//\"/&quot;}; }
mapfile -t files < <(find "$base" -type f \( -iname '*.mp3' -o -iname '*.m4a' \) -printf '%P\n' | sort)
enc "${base%/}"; baseurl="file://$REPLY/"
urls=(); titles=()
for f in "${files[@]}"; do
  enc "$f"; urls+=("$REPLY")
  t=${f##*/}; [[ $t == ?*.* ]] && t=${t%.*}; esc "$t"; titles+=("$REPLY")
done
{
printf '%s\n' '<!DOCTYPE html>' '<html>' '<head>' '<meta charset="utf-8">' '<title>Afspilningsliste</title>' \
  "<base href=\"$baseurl\">" '' '<script>' 'function afspil(melodiNo,checkid){' 'var eleSrc;' 'switch(melodiNo){'
for i in "${!urls[@]}"; do printf 'case %d:\neleSrc="%s";\nbreak;\n' "$i" "${urls[i]}"; done
printf '%s\n' '}' 'var ele=document.getElementById("afspiller");' 'ele.src=eleSrc;' 'ele.autoplay=true;' \
  'document.getElementById(checkid).checked=true;}' '</script>' '' '<style type="text/css">' \
  '*{font-family: Verdana; font-size: 9pt; color: #000000;}' 'caption{' 'color: #0000FF;' 'margin-bottom: 4px;' '}' \
  'table,th,td{' 'border: 1px solid #888888;' 'border-collapse:collapse;' '}' 'th{' 'padding-left: 4px;' \
  'padding-right: 4px;' 'padding-top: 4px;' 'padding-bottom: 4px;' 'color: #FFFFFF;' 'background-color:#228822;' \
  'text-align: left;' '}' 'td{' 'padding-left: 4px;' 'padding-right: 4px;' 'padding-top: 2px;' 'padding-bottom: 2px;' \
  '}' 'button::before{' 'content: "\266C" " ";' '}' '</style>' '' '</head>' '<body>' '' \
  '<audio controls id="afspiller" style="width: auto; height: 50px;">' "<source src=\"${urls[0]}\">" '</audio><br>' '' \
  '<table>' '<caption>Afspilningsliste</caption>' '<colgroup>' ' <col span="1" style="background-color: #DDDDDD;">' \
  ' <col span="1" style="background-color: #FFFFFF;">' ' <col style="background-color: #FFFFFF;">' '</colgroup>' \
  '<tr><th>&nbsp;</th><th>Titel</th><th>&nbsp;</th></tr>'
for i in "${!urls[@]}"; do
  c=""; ((i == 0)) && c=" checked"
  printf '<tr>\n <td><input type="radio" name="aktuel" id="melodi%d" disabled%s></td>\n <td>%s</td>\n' "$i" "$c" "${titles[i]}"
  printf " <td><button onclick=\"afspil(%d,'melodi%d')\">Afspil</button></td>\n</tr>\n" "$i" "$i"
done
printf '%s\n' '</table>' '' '</body>' '</html>'
}
SH
chmod +x "$work/peer.sh"

"$cli" playlist --base "$base" --all >"$work/ours.html"
"$work/peer.sh" "$base" >"$work/peer.html"
if cmp -s "$work/ours.html" "$work/peer.html"; then same="same page"; else same="PAGES DIFFER"; fi

# best CPU ms (user + sys) of five runs
bestCpu() {
  local best=""
  for _ in 1 2 3 4 5; do
    local t
    t=$( { TIMEFORMAT='%U %S'; time "$@" >/dev/null; } 2>&1 | tail -1)
    local ms
    ms=$(awk '{printf "%d", ($1 + $2) * 1000}' <<<"$t")
    if [[ -z $best ]] || ((ms < best)); then best=$ms; fi
  done
  echo "$best"
}
# instructions of a command and its children
instructions() {
  local out="$work/cg"
  rm -rf "$out" && mkdir -p "$out"
  valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out/cg.%p" "$@" >/dev/null 2>&1
  cat "$out"/cg.* | awk '/^summary:/ {s += $2} END {print s}'
}

ours=$(bestCpu "$cli" playlist --base "$base" --all)
peer=$(bestCpu "$work/peer.sh" "$base")
echo "playlist --all, 10,000 files ($same)"
echo "  dererez-cli:  ${ours} ms CPU"
echo "  find + bash:  ${peer} ms CPU"
awk -v a="$ours" -v b="$peer" 'BEGIN {printf "  ratio:        %.3fx (target at most 0.1x)\n", a / (b ? b : 1)}'
if command -v valgrind >/dev/null; then
  io=$(instructions "$cli" playlist --base "$base" --all)
  ip=$(instructions "$work/peer.sh" "$base")
  awk -v a="$io" -v b="$ip" 'BEGIN {printf "  instructions: %.0f vs %.0f = %.3fx\n", a, b, a / b}'
fi
echo "Udskriv hjemmeside until editable beside opening the saved page:"
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "_min|_median|Write|Open" || "$bench"
