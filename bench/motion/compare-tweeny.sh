#!/usr/bin/env bash
# The tween engines against the tweeny library doing the same work: N live tweens of two properties, each
# stepped one 16 ms frame per pass and written into objects. Rows:
#   MotionTween  the engine's pass (bench_motion BM_MotionPass), circular ease-out, against tweeny's
#                circularOut, at 1,000 and 10,000 tweens;
#   juggler      the framework juggler's pooled tweens (bench_animation BM_JugglerFrameOfLiveTweens),
#                linear, against tweeny's linear, at 10,000 tweens.
# Both sides are timed by the wall clock, pinned to one core, compiled with the same optimisation (-O3),
# in runs that alternate between the two programs; the table shows the median nanoseconds per
# tween-property step of each and the median of the ratios of the runs side by side (a machine whose
# speed drifts between runs moves both runs of a pair alike).
#
# tweeny (Debian libtweeny-dev, header-only) is installed here when missing; nothing else in the build
# depends on it. Settings (environment): CORE (the last one), RUNS (7 per side), BUILD_DIR.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build/release}
core=${CORE:-$(($(nproc) - 1))}
runs=${RUNS:-7}

if ! dpkg -s libtweeny-dev >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y libtweeny-dev; else sudo apt-get install -y libtweeny-dev; fi
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_motion bench_animation -j"$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O3 -DNDEBUG "$here/tweeny/TweenyStep.cpp" -o "$work/tweeny_step"

# Wall-clock nanoseconds per tween-property step of a Google Benchmark row: its real time per pass over
# the two properties of N tweens.
ours() {  # binary filter tweens
    taskset -c "$core" "$1" --benchmark_filter="$2" --benchmark_format=json 2>/dev/null |
        python3 -c 'import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
print("%.3f" % (b["real_time"] * scale / (2 * int(sys.argv[1]))))' "$3"
}

theirs() {  # tweens ease
    taskset -c "$core" "$work/tweeny_step" "$1" "$2" 2>/dev/null
}

median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

row() {  # label tweens binary filter ease
    local a="" b="" r="" x y
    for ((i = 0; i < runs; ++i)); do
        x=$(ours "$3" "$4" "$2")
        y=$(theirs "$2" "$5")
        a+=" $x" b+=" $y" r+=" $(awk -v x="$x" -v y="$y" 'BEGIN { print x / y }')"
    done
    awk -v l="$1" -v n="$2" -v a="$(echo "$a" | median)" -v b="$(echo "$b" | median)" -v r="$(echo "$r" | median)" \
        'BEGIN { printf "%-12s  %7d  %20.2f  %16.2f  %6.2f\n", l, n, a, b, r }'
}

echo "tween-property steps, wall clock, core $core, $runs interleaved runs each"
printf '%-12s  %7s  %20s  %16s  %6s\n' engine tweens "ns/step (ours)" "tweeny ns/step" ratio
row MotionTween 1000 "$build/bench/motion/bench_motion" 'BM_MotionPass/1000$' circ
row MotionTween 10000 "$build/bench/motion/bench_motion" 'BM_MotionPass/10000$' circ
row juggler 10000 "$build/bench/animation/bench_animation" 'BM_JugglerFrameOfLiveTweens/10000$' linear
