#!/usr/bin/env bash
# What a clean build costs: CPU seconds of a clean build of the default preset in a
# scratch folder (no compiler cache), the lines of C++ it built, and the preprocessed
# size of each source file (without precompiled headers or unity files).
# docs/building.md says how to read the figures.
#   scripts/build-cost.sh [build-folder] [jobs]     (defaults: build/cost, nproc)
set -euo pipefail
cd "$(dirname "$0")/.."
DIR=${1:-build/cost}
JOBS=${2:-$(nproc)}

# A cached build measures the cache, not the code.
unset CMAKE_CXX_COMPILER_LAUNCHER
export CCACHE_DISABLE=1

rm -rf "$DIR"
cmake --preset default -B "$DIR" -DCMAKE_CXX_COMPILER_LAUNCHER= -DTWINROLL_CCACHE=OFF >/dev/null

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores, -j$JOBS"
# `time` reports the user and sys time of every process the build waited for.
TIMEFORMAT='%3U %3S %3R'
{ time cmake --build "$DIR" -j "$JOBS" >"$DIR/build.log" 2>&1; } 2>"$DIR/time.txt" || {
  tail -30 "$DIR/build.log"; exit 1; }
read -r user sys real <"$DIR/time.txt"
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

lines=$(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat | wc -l)
python3 - "$DIR/compile_commands.json" "$JOBS" "$user" "$sys" "$real" "$lines" <<'EOF'
import json, os, re, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

db, jobs, user, sys_s, real, lines = sys.argv[1], int(sys.argv[2]), *map(float, sys.argv[3:6]), int(sys.argv[6])
cpu = user + sys_s
print(f"clean build: {cpu:.0f} CPU s (user {user:.0f} + sys {sys_s:.0f}), {real:.0f} s wall")
print(f"C++ lines (src, tests, bench .cpp/.h): {lines}")
print(f"CPU s per thousand lines: {cpu / (lines / 1000):.1f}")

def preprocessed(entry):
    args = shlex.split(entry["command"])
    out = []
    skip = False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch"):
            continue
        # Without precompiled headers: drop the forced include of CMake's PCH header.
        if a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            skip = True
            continue
        out.append(a)
    out += ["-E", "-o", "-"]
    r = subprocess.run(out, cwd=entry["directory"], capture_output=True, text=True)
    if r.returncode != 0:
        return entry["file"], -1
    return entry["file"], r.stdout.count("\n")

# A unity file stands for the sources it includes: each is counted on its own, with
# the unity file's command, so the figures compare with a build without unity files.
def sources(entry):
    if "/Unity/unity_" not in entry["file"]:
        return [entry] if entry["file"].endswith(".cpp") else []
    included = re.findall(r'#include "([^"]+\.cpp)"', open(entry["file"]).read())
    return [dict(entry, file=f, command=entry["command"].replace(entry["file"], f)) for f in included]

compiles = [e for e in json.load(open(db))
            if re.search(r"\.(cpp|cxx)$", e["file"]) and "cmake_pch" not in e["file"]]
entries = [s for e in compiles for s in sources(e)]
with ThreadPoolExecutor(jobs) as pool:
    counts = sorted(pool.map(preprocessed, entries), key=lambda c: -c[1])
root = os.getcwd() + "/"
values = sorted(c for _, c in counts)
print(f"compiler runs: {len(compiles)}; source files: {len(counts)}; preprocessed lines of a "
      f"source file, median {values[len(values) // 2]}, total {sum(values)}")
for f, c in counts[:10]:
    print(f"  {c:8d}  {f.replace(root, '')}")
EOF
