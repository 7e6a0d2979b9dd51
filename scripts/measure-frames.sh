#!/usr/bin/env bash
# A frame against the bare physics step of the same world, in instructions.
# Callgrind runs the replay-frame benchmark of each level (or the prefab scene
# at each size) collecting only the measured frames (bench::MeasuredFrame) and
# the bare steps (engine::BareWorld::Step); docs/performance.md reads the figures.
#   scripts/measure-frames.sh [--jobs N] [--out DIR] [LEVEL...]     (default: every level)
#   scripts/measure-frames.sh [--jobs N] [--out DIR] --prefab-scene [SIZE...]  (default 0 100 200 300)
# Needs valgrind and the benchmarks of the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
BENCH=${TWINROLL_BENCH:-build/default/bench/twinroll_bench}
JOBS=4
OUT=""
KIND=level
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) JOBS=$2; shift 2 ;;
    --out) OUT=$2; shift 2 ;;
    --prefab-scene) KIND=prefab; shift ;;
    --) shift; break ;;
    -*) echo "measure-frames.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ -x "$BENCH" ] || { echo "measure-frames.sh: $BENCH is not built (cmake --build --preset default)" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "measure-frames.sh: valgrind is not installed" >&2; exit 2; }
ARGS=("$@")
if [ ${#ARGS[@]} -eq 0 ]; then
  if [ "$KIND" = prefab ]; then ARGS=(0 100 200 300); else mapfile -t ARGS < <(seq 1 75); fi
fi
for a in "${ARGS[@]}"; do
  [[ "$a" =~ ^[0-9]+$ ]] || { echo "measure-frames.sh: $a is not a number" >&2; exit 2; }
done
OUT=${OUT:-$(mktemp -d)}
mkdir -p "$OUT"

# One callgrind run; writes OUT/N.row: N, frame Ir, bare Ir, game step Ir (per frame).
measure_one() {
  local kind=$1 n=$2 filter
  if [ "$kind" = prefab ]; then filter="BM_PrefabScene/$n/"; else filter="BM_ReplayFrame/$n/"; fi
  TWINROLL_BENCH_ITERATIONS=1 valgrind --tool=callgrind --toggle-collect='bench::MeasuredFrame*' --toggle-collect='engine::BareWorld::Step*' \
    --callgrind-out-file="$OUT/$n.cg" "$BENCH" --benchmark_filter="$filter" >"$OUT/$n.log" 2>&1 || {
    echo "$n: the benchmark failed, see $OUT/$n.log" >&2; return 1; }
  python3 scripts/measure/callgrind_calls.py "$OUT/$n.cg" 'bench::MeasuredFrame(' 'engine::BareWorld::Step(' \
    'b2World::Step(' | awk -v n="$n" -F'\t' '
      NR == 1 { frames = $2; frame = $3 } NR == 2 { bare = $3; steps = $2 } NR == 3 { all = $3 }
      END { if (frames == 0 || steps == 0) exit 1
            printf "%s %.0f %.0f %.0f\n", n, frame / frames, bare / steps, (all - bare) / frames }' >"$OUT/$n.row"
  rm -f "$OUT/$n.cg"
}
export -f measure_one
export OUT BENCH
printf '%s\n' "${ARGS[@]}" | xargs -P "$JOBS" -I{} bash -c "measure_one $KIND {}"

# The game world's step runs once per frame (fixed step = frame); step_match is
# bare over the game's own step inside the frames and should be within a few per cent of 1.
python3 - "$OUT" "$KIND" "${ARGS[@]}" <<'PY'
import statistics, sys
out, kind, names = sys.argv[1], sys.argv[2], sys.argv[3:]
rows = []
for n in names:
    with open(f"{out}/{n}.row") as f:
        n_, frame, bare, game = f.read().split()
        rows.append((int(n_), float(frame), float(bare), float(game)))
label = "objects" if kind == "prefab" else "level"
print(f"{label:>8} {'frame_Ir':>10} {'bare_Ir':>9} {'game_step_Ir':>12} {'frame/bare':>10} {'step_match':>10}")
for n, frame, bare, game in rows:
    print(f"{n:8d} {frame:10.0f} {bare:9.0f} {game:12.0f} {frame / bare:10.2f} {bare / game:10.3f}")
ratios = [f / b for _, f, b, _ in rows]
print(f"frame/bare: {min(ratios):.2f}-{max(ratios):.2f}, median {statistics.median(ratios):.2f}")
if kind == "prefab" and len(rows) > 1:
    # The engine: the frame less the game world's own step; Box2D: the bare step and the game's.
    (n0, f0, b0, g0), (n1, f1, b1, g1) = rows[0], rows[-1]
    per = lambda a, b: (b - a) / (n1 - n0)
    print(f"per object per frame ({n0} to {n1} objects): engine {per(f0 - g0, f1 - g1):.0f} Ir, "
          f"Box2D {per(b0, b1):.0f} Ir bare ({per(g0, g1):.0f} in the game's step), whole frame {per(f0, f1):.0f} Ir")
PY
