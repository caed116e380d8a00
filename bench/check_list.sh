#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time of the teacher's check (Project1 --check-list) on the bundled list and
# on long lists, to show it grows in step with the list. Measured in one run:
#   bundled       the generated files/m.txt
#   repeated N    N lines cycling through the bundled lines (each file is
#                 tried once, later lines reuse its answer)
#   distinct N    N lines each naming files of their own (links to real
#                 pictures and recordings), so every line is decoded afresh
# Prints the median of 3 runs of each (wall and CPU time), the CPU time per
# line, and the ratios of 20,000 lines to 10,000 (target: about 2 for
# distinct lines, i.e. linear; repeated lines cost little beyond reading).
#   bash bench/check_list.sh <build folder>
set -euo pipefail
build=$(cd "${1:?usage: check_list.sh <build folder>}" && pwd)
lesson=$build/lesson5
[ -x "$lesson/Project1" ] || { echo "missing $lesson/Project1: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A lesson folder of its own: the check looks for files beside the program.
mkdir -p "$work/lesson/images" "$work/lesson/voice" "$work/lesson/files"
cp "$lesson/Project1" "$work/lesson/"
# The recordings are tried by the sound plugin, which lies beside the program.
cp -r "$lesson/plugins" "$work/lesson/"
cp "$lesson"/images/* "$work/lesson/images/"
cp "$lesson"/voice/* "$work/lesson/voice/"
cp "$lesson/files/m.txt" "$work/lesson/files/m.txt"
bundled=$work/lesson/files/m.txt

repeated() {
  awk -v n="$1" '{ line[NR] = $0 } END { for (i = 0; i < n; i++) print line[i % NR + 1] }' "$bundled" \
    | sed 's/$/\r/'
}
# Links, not copies: a few bytes each, and every name is decoded afresh.
distinct() {
  python3 - "$work/lesson" "$1" <<'PY'
import os, sys
folder, n = sys.argv[1], int(sys.argv[2])
out = []
for i in range(n):
    for link, target in ((f"images/c{i}.jpg", "oroszlan.jpg"), (f"images/p{i}.jpg", "lion.jpg"),
                         (f"voice/r{i}.mp3", "a1.mp3")):
        path = os.path.join(folder, link)
        if not os.path.lexists(path):
            os.symlink(target, path)
    out.append(f"[c{i}.jpg] (p{i}.jpg) {{r{i}.mp3}}\r\n")
sys.stdout.write("".join(out))
PY
}
repeated 10000 >"$work/repeated-10000.txt"
repeated 20000 >"$work/repeated-20000.txt"
distinct 10000 >"$work/distinct-10000.txt"
distinct 20000 >"$work/distinct-20000.txt"

# "<wall ms> <cpu ms>", medians of three runs; the check must pass. CPU time
# (user + system) is given beside wall time because it stays meaningful on a
# machine busy with other work.
measure() {
  local walls=() cpus=() i
  for i in 1 2 3; do
    /usr/bin/time -f '%e %U %S' -o "$work/time" "$work/lesson/Project1" --check-list "$1" >"$work/out" 2>&1 \
      || { cat "$work/out" >&2; exit 1; }
    walls+=($(awk '{ printf "%d", $1 * 1000 }' "$work/time"))
    cpus+=($(awk '{ printf "%d", ($2 + $3) * 1000 }' "$work/time"))
  done
  echo "$(printf '%s\n' "${walls[@]}" | sort -n | sed -n 2p) $(printf '%s\n' "${cpus[@]}" | sort -n | sed -n 2p)"
}

row() {
  local name=$1 file=$2 lines wall cpu
  lines=$(wc -l <"$file")
  read -r wall cpu < <(measure "$file")
  printf '  %-16s %6d lines  wall %6d ms  cpu %6d ms  %7.1f us cpu/line\n' "$name" "$lines" "$wall" "$cpu" \
    "$(echo "$cpu * 1000 / $lines" | bc -l)" >&2
  echo "$wall $cpu"
}

echo "word list check (Project1 --check-list, median of 3 runs each)"
row bundled "$bundled" >/dev/null
read -r r10w r10c < <(row "repeated 10000" "$work/repeated-10000.txt")
read -r r20w r20c < <(row "repeated 20000" "$work/repeated-20000.txt")
read -r d10w d10c < <(row "distinct 10000" "$work/distinct-10000.txt")
read -r d20w d20c < <(row "distinct 20000" "$work/distinct-20000.txt")
ratio() { echo "$1 / $2" | bc -l; }
printf '  ratio 20000/10000 lines, cpu: repeated %.2f, distinct %.2f (wall: %.2f, %.2f); target about 2 for distinct\n' \
  "$(ratio "$r20c" "$r10c")" "$(ratio "$d20c" "$d10c")" "$(ratio "$r20w" "$r10w")" "$(ratio "$d20w" "$d10w")"
