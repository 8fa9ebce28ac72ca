#!/usr/bin/env bash
# Compares the tween engine's per-frame pass with the tweeny library doing the same work: N live tweens
# of two properties with circular ease-out, each stepped one 16 ms frame at a time, written into objects.
# Prints the time per tween-property step of both, side by side.
#
# tweeny (Debian libtweeny-dev, header-only) is installed here when missing; nothing else in the build
# depends on it.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build/motion-release}

if ! dpkg -s libtweeny-dev >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y libtweeny-dev; else sudo apt-get install -y libtweeny-dev; fi
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_motion -j4 >/dev/null
mkdir -p "$build/bench/motion"
g++ -std=c++20 -O2 -DNDEBUG "$here/tweeny/TweenyStep.cpp" -o "$build/bench/motion/tweeny_step"

printf '%8s  %22s  %22s\n' tweens "MotionTween ns/step" "tweeny ns/step"
for n in 1000 10000; do
    ours=$("$build/bench/motion/bench_motion" --benchmark_filter="BM_MotionPass/$n\$" --benchmark_format=json |
        python3 -c 'import json,sys; print("%.2f" % (json.load(sys.stdin)["benchmarks"][0]["tween_property_step"] * 1e9))')
    theirs=$("$build/bench/motion/tweeny_step" "$n")
    printf '%8d  %22s  %22s\n' "$n" "$ours" "$theirs"
done
