#!/usr/bin/env python3
"""The figures of docs/performance.md from a benchmark run in JSON.

  TWINROLL_BENCH_KEEP_ALLOCATING=1 twinroll_bench --benchmark_filter='BM_ReplayFrame|BM_PrefabScene' \
      --benchmark_format=json >run.json
  bench_summary.py run.json

Prints, over the levels of BM_ReplayFrame: frame/bare (time), frame_us, bare_us
against the game's own step, allocations per frame, frames that allocate, the
load in a fresh engine; the cost per object of BM_PrefabScene (slope from its
first size to its last); and, when they ran, the warm loads of BM_LevelLoad and
the longest saving frame of BM_LongestFrameWhileSaving.
"""
import json
import statistics
import sys


def spread(values, fmt="{:.2f}"):
    return f"{fmt.format(min(values))}-{fmt.format(max(values))} (median {fmt.format(statistics.median(values))})"


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    with open(sys.argv[1]) as f:
        runs = [b for b in json.load(f)["benchmarks"] if "error_occurred" not in b]
    levels = [b for b in runs if b["name"].startswith("BM_ReplayFrame/")]
    if levels:
        col = lambda key: [b[key] for b in levels]
        print(f"levels: {len(levels)}")
        print(f"frame/bare (time): {spread(col('frame_per_bare'))}")
        print(f"frame_us: {spread(col('frame_us'), '{:.1f}')}")
        print(f"bare_us / game_step_us: {spread([b['bare_us'] / b['game_step_us'] for b in levels], '{:.3f}')}")
        print(f"allocs_per_frame: {spread(col('allocs_per_frame'))}, mean {statistics.mean(col('allocs_per_frame')):.2f}")
        print(f"allocating_frames of 300: {spread(col('allocating_frames'), '{:.0f}')}")
        if all("steady_allocating_frames" in b for b in levels):
            print(f"steady_allocating_frames (no object made): {spread(col('steady_allocating_frames'), '{:.0f}')}, "
                  f"{sum(1 for b in levels if b['steady_allocating_frames'] == 0)} levels with none")
        print(f"load_ms (fresh engine): {spread(col('load_ms'), '{:.1f}')}")
    scene = sorted((b for b in runs if b["name"].startswith("BM_PrefabScene/")), key=lambda b: b["objects"])
    if len(scene) > 1:
        a, z = scene[0], scene[-1]
        n = z["objects"] - a["objects"]
        per = lambda key: (z[key] - a[key]) / n * 1000
        engine = ((z["frame_us"] - z["game_step_us"]) - (a["frame_us"] - a["game_step_us"])) / n * 1000
        print(f"prefab scene, {a['objects']:.0f} to {z['objects']:.0f} objects, ns per object per frame: "
              f"frame {per('frame_us'):.0f}, engine {engine:.0f}, bare step {per('bare_us'):.0f}")
        for b in scene:
            print(f"  {b['objects']:4.0f} objects: frame_us {b['frame_us']:.1f}, bare_us {b['bare_us']:.2f}, "
                  f"frame/bare {b['frame_per_bare']:.2f}, allocs_per_frame {b['allocs_per_frame']:.2f}")

    loads = [b for b in runs if b["name"].startswith("BM_LevelLoad/") and not b["name"].startswith("BM_LevelLoad/0/")]
    if loads:
        ms = lambda b: b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        print(f"BM_LevelLoad, {len(loads)} levels, warm ms: {spread([ms(b) for b in loads])}; "
              f"first_cached_ms {spread([b['first_cached_ms'] for b in loads], '{:.1f}')}")
    for b in runs:
        if b["name"].startswith("BM_LongestFrameWhileSaving"):
            print(f"longest saving frame: {b['longest_saving_frame_ms']:.2f} ms ({b['saves']:.0f} saves)")


if __name__ == "__main__":
    main()
