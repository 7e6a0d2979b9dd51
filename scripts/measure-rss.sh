#!/usr/bin/env bash
# Peak resident memory of a headless level run (its winning replay, 600 frames)
# minus that of the same program showing an empty scene (no objects at all),
# each with the caches of one warmed data folder (made, as at a player's
# second start); docs/performance.md reads the figures.
#   scripts/measure-rss.sh [LEVEL...]     (default: every level)
# Needs /usr/bin/time (GNU time) and the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=${TWINROLL_GAME:-build/default/twinroll}
[ -x "$GAME" ] || { echo "measure-rss.sh: $GAME is not built" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "measure-rss.sh: /usr/bin/time is not installed" >&2; exit 2; }
LEVELS=("$@")
[ ${#LEVELS[@]} -gt 0 ] || mapfile -t LEVELS < <(seq 1 75)

# The game's assets with one more scene, "Empty", that holds nothing.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/assets/scenes"
for d in assets/*; do [ "$(basename "$d")" = scenes ] || ln -s "$PWD/$d" "$WORK/assets/"; done
for s in assets/scenes/*.json; do ln -s "$PWD/$s" "$WORK/assets/scenes/"; done
echo '{"objects": []}' >"$WORK/assets/scenes/Empty.json"

# Peak RSS in KiB of one headless run: scene name, then extra arguments.
peak() {
  local scene=$1 data
  shift
  data=$(mktemp -d -p "$WORK")
  [ ! -d "$WORK/warm/cache" ] || cp -a "$WORK/warm/cache" "$data/"  # the caches alone: no record
  /usr/bin/time -f '%M' -o "$WORK/rss" "$GAME" --headless --asset-dir "$WORK/assets" --data-dir "$data" \
    --scene "$scene" --frames 600 "$@" >/dev/null 2>&1 || { echo "measure-rss.sh: $scene failed" >&2; exit 1; }
  rm -rf "$data"
  cat "$WORK/rss"
}

mkdir "$WORK/warm"
# A level makes what the caches keep (the ball skeleton); an empty scene makes nothing.
"$GAME" --headless --asset-dir "$WORK/assets" --data-dir "$WORK/warm" --scene "Level 1" --frames 2 >/dev/null 2>&1
empty=$(peak Empty)
echo "empty scene: $((empty / 1024)) MiB peak"
printf '%8s %10s %12s\n' level peak_MiB over_empty
for n in "${LEVELS[@]}"; do
  kib=$(peak "Level $n" --input "tests/replays/Level $n.jsonl")
  awk -v n="$n" -v k="$kib" -v e="$empty" 'BEGIN { printf "%8d %10.1f %12.1f\n", n, k / 1024, (k - e) / 1024 }'
done | tee "$WORK/rows"
sort -k3 -n "$WORK/rows" | awk '{ v[NR] = $3 } END {
  printf "over the empty scene: %.1f-%.1f MiB, median %.1f MiB\n", v[1], v[NR], v[int((NR + 1) / 2)] }'
