#!/usr/bin/env bash
# The bunnymark's cost per image in instructions: a figure that other programs on the machine do not
# move, where nanoseconds on a shared machine swing by half. Runs bench_textures under callgrind with a
# profile part cut at every frame (Prism::nextFrame), so that each part is one whole steady frame: the
# images' moves, the broadcast, the walk, batching and the draw. Prints the median part's instructions
# per image, and those of Prism::nextFrame alone (the frame without the moves).
#
#   instructions-per-image.sh [ROW]      ROW: a bench_textures row (default "Recording / Untinted/10000")
#
# Needs valgrind. Settings (environment): BUILD_DIR (build/release), MIN_TIME (0.5 s of benchmark, about
# 40 frames under callgrind).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build/release}
row=${1:-Recording / Untinted/10000}
images=${row##*/}
bench=$build/bench/textures/bench_textures
[[ -x $bench ]] || { echo "no $bench: build the release preset first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$parts/frame" --dump-before='prism::core::Prism::nextFrame()' \
    "$bench" --benchmark_filter="^BM_Bunnymark/$row\$" --benchmark_min_time="${MIN_TIME:-0.5}" >/dev/null 2>&1

total() { awk '/^summary:/ { print $2; exit }' "$1"; }
# The median part: the first parts (start-up, the first frame growing its batches) are far off it.
median=$(for part in "$parts"/frame.*; do echo "$(total "$part") $part"; done | sort -n |
    awk '{ line[NR] = $0 } END { print line[int(NR / 2) + 1] }')
frame=${median%% *}
part=${median#* }
renders=$(callgrind_annotate --inclusive=yes "$part" 2>/dev/null |
    awk '/^ *[0-9,]+ .*Prism::nextFrame\(\)/ { gsub(",", "", $1); print $1; exit }')
echo "$row: $((frame / images)) instructions per image per frame, $((renders / images)) of them in Prism::nextFrame"
