#!/usr/bin/env bash
# A frame against the bare physics step of the same world, in instructions.
# Callgrind runs the replay-frame benchmark of each level (or the prefab scene
# at each size) collecting only the measured frames (bench::MeasuredFrame) and
# the bare steps (engine::BareWorld::Step); docs/performance.md reads the figures.
#   scripts/measure-frames.sh [--jobs N] [--out DIR] [LEVEL...]     (default: every level)
#   scripts/measure-frames.sh [--jobs N] [--out DIR] --prefab-scene [SIZE...]  (default 0 100 200 300)
# --keep leaves each run's callgrind file in DIR (N.cg) for a closer look.
# Needs valgrind and the benchmarks of the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
BENCH=${TWINROLL_BENCH:-build/default/bench/twinroll_bench}
JOBS=4
OUT=""
KIND=level
KEEP=0
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) JOBS=$2; shift 2 ;;
    --out) OUT=$2; shift 2 ;;
    --prefab-scene) KIND=prefab; shift ;;
    --keep) KEEP=1; shift ;;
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

# One callgrind run; writes OUT/N.row: N, frame Ir, bare Ir per frame, steps per
# frame, bare Ir per step, the game world's own step Ir per step (inside the frames).
measure_one() {
  local kind=$1 n=$2 filter
  if [ "$kind" = prefab ]; then filter="BM_PrefabScene/$n/"; else filter="BM_ReplayFrame/$n/"; fi
  TWINROLL_BENCH_ITERATIONS=1 TWINROLL_BENCH_KEEP_ALLOCATING=1 valgrind --tool=callgrind --toggle-collect='bench::MeasuredFrame*' \
    --toggle-collect='engine::BareWorld::Step*' --callgrind-out-file="$OUT/$n.cg" "$BENCH" \
    --benchmark_filter="$filter" >"$OUT/$n.log" 2>&1 || {
    echo "$n: the benchmark failed, see $OUT/$n.log" >&2; return 1; }
  # The bare world steps once per recorded step of the same frames (a frame at
  # time scale 0 has none), and b2World::Step's inclusive cost is the game's plus the bare's.
  python3 scripts/measure/callgrind_calls.py "$OUT/$n.cg" 'bench::MeasuredFrame(' 'engine::BareWorld::Step(' \
    'b2World::Step(' | awk -v n="$n" -F'\t' '
      NR == 1 { frames = $2; frame = $3 } NR == 2 { steps = $2; bare = $3 } NR == 3 { all = $3 }
      END { if (frames == 0 || steps == 0) exit 1
            printf "%s %.0f %.0f %.3f %.0f %.0f\n", n, frame / frames, bare / frames, steps / frames,
                   bare / steps, (all - bare) / steps }' >"$OUT/$n.row"
  [ "$KEEP" = 1 ] || rm -f "$OUT/$n.cg"
}
export -f measure_one
export OUT BENCH KEEP
printf '%s\n' "${ARGS[@]}" | xargs -P "$JOBS" -I{} bash -c "measure_one $KIND {}"

# frame/bare: the frame against the bare steps of the same frame; step_match:
# the bare step against the game world's own, within a few per cent of 1.
python3 - "$OUT" "$KIND" "${ARGS[@]}" <<'PY'
import statistics, sys
out, kind, names = sys.argv[1], sys.argv[2], sys.argv[3:]
rows = []
for n in names:
    with open(f"{out}/{n}.row") as f:
        v = f.read().split()
        rows.append((int(v[0]), *map(float, v[1:])))
label = "objects" if kind == "prefab" else "level"
print(f"{label:>8} {'frame_Ir':>10} {'bare_Ir':>9} {'steps':>6} {'frame/bare':>10} {'step_match':>10}")
for n, frame, bare, steps, bare_step, game_step in rows:
    print(f"{n:8d} {frame:10.0f} {bare:9.0f} {steps:6.2f} {frame / bare:10.2f} {bare_step / game_step:10.3f}")
ratios = [r[1] / r[2] for r in rows]
match = [r[4] / r[5] for r in rows]
print(f"frame/bare: {min(ratios):.2f}-{max(ratios):.2f}, median {statistics.median(ratios):.2f}; "
      f"step_match {min(match):.3f}-{max(match):.3f}")
if kind == "prefab" and len(rows) > 1:
    # The engine: the frame less the game world's own steps; Box2D: the bare steps and the game's.
    first, last = rows[0], rows[-1]
    per = lambda f: (f(last) - f(first)) / (last[0] - first[0])
    print(f"per object per frame ({first[0]} to {last[0]} objects): "
          f"engine {per(lambda r: r[1] - r[5] * r[3]):.0f} Ir, Box2D {per(lambda r: r[2]):.0f} Ir bare "
          f"({per(lambda r: r[5] * r[3]):.0f} in the game's step), whole frame {per(lambda r: r[1]):.0f} Ir")
PY
