#!/usr/bin/env bash
# The bunnymark against SDL2's testsprite2, side by side and on equal terms: both headless on EGL with
# Mesa's llvmpipe at the same rasteriser thread count (SDL's offscreen video driver with its GLES2
# renderer and batching), the same number of moving 32x32 sprites of one texture on a 1136x640 surface,
# alpha blending, whole-pixel moves, and the same filter. Frames are timed by one rule on both sides
# (present-timer.c, preloaded into testsprite2; bunnymark_compare on ours): the time from the end of one
# frame to the end of the next, in two modes:
#   finish     a glFinish after every frame, as a window's present forces;
#   sustained  no sync per frame, one glFinish after the last frame, counted in.
# Filters: nearest and bilinear on both sides, and each side's default (SDL: nearest; the framework:
# bilinear, drawn with nearest where that gives the same pixels). Runs alternate between the two
# programs; the table shows the median milliseconds per frame of each and their ratio.
#
# testsprite2 (Debian libsdl2-tests) is installed here when missing; nothing else in the build depends on
# it. Settings (environment): THREADS ("2 8"), MODES ("finish sustained"), FILTERS ("nearest bilinear
# default"), SPRITES (10000), FRAMES (120 timed), WARMUP (30), RUNS (3 per side), BUILD_DIR.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build/release}
threads=${THREADS:-2 8}
modes=${MODES:-finish sustained}
filters=${FILTERS:-nearest bilinear default}
sprites=${SPRITES:-10000}
frames=${FRAMES:-120}
warmup=${WARMUP:-30}
runs=${RUNS:-3}
size=32

if ! dpkg -s libsdl2-tests >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y libsdl2-tests; else sudo apt-get install -y libsdl2-tests; fi
fi
testsprite=$(dpkg -L libsdl2-tests | grep '/testsprite2$' | head -n1)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bunnymark_compare -j"$(nproc)" >/dev/null
ours=$build/bench/textures/bunnymark_compare

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/present-timer.so" "$here/present-timer.c" $(pkg-config --cflags sdl2) -ldl
# A 32x32 disc on black, as 24-bit BMP: testsprite2 makes the colour of its corner transparent, so both
# sides blend a sprite with an alpha channel.
python3 - "$work/sprite.bmp" <<'PY'
import struct, sys
size = 32
rows = []
for y in range(size):
    rows.append(b"".join(bytes([255, 128, 0]) if (x - 15.5) ** 2 + (y - 15.5) ** 2 < 15 ** 2 else bytes([0, 0, 0])
                         for x in range(size)))
pixels = b"".join(rows)
header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY

run_ours() {  # threads mode filter
    LP_NUM_THREADS=$1 "$ours" "$sprites" "$size" "$3" "$2" "$frames" "$warmup" | sed -n 's/^\([0-9.]*\) ms\/frame.*/\1/p'
}

run_theirs() {  # threads mode filter
    local quality=()
    case $3 in
        nearest) quality=(SDL_RENDER_SCALE_QUALITY=nearest) ;;
        bilinear) quality=(SDL_RENDER_SCALE_QUALITY=linear) ;;
    esac
    (cd "$work" && env LP_NUM_THREADS="$1" SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=opengles2 SDL_RENDER_BATCHING=1 \
        "${quality[@]}" PRESENT_TIMER_FINISH=$([ "$2" = finish ] && echo 1 || echo 0) PRESENT_TIMER_FRAMES="$frames" \
        PRESENT_TIMER_WARMUP="$warmup" LD_PRELOAD="$work/present-timer.so" \
        timeout 600 "$testsprite" --renderer opengles2 --geometry 1136x640 --blend blend "$sprites" sprite.bmp 2>/dev/null |
        sed -n 's/^\([0-9.]*\) ms\/frame.*/\1/p')
}

median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

echo "bunnymark vs testsprite2: $sprites sprites ${size}x${size}, 1136x640, blending, EGL + llvmpipe, $frames frames after $warmup, $runs interleaved runs each"
printf '%7s  %-9s  %-8s  %18s  %18s  %6s\n' threads mode filter "Prism ms/frame" "testsprite2 ms/frame" ratio
for t in $threads; do
    for m in $modes; do
        for f in $filters; do
            a="" b=""
            for ((r = 0; r < runs; ++r)); do
                a+=" $(run_ours "$t" "$m" "$f")"
                b+=" $(run_theirs "$t" "$m" "$f")"
            done
            ma=$(echo "$a" | median)
            mb=$(echo "$b" | median)
            awk -v t="$t" -v m="$m" -v f="$f" -v a="$ma" -v b="$mb" \
                'BEGIN { printf "%7s  %-9s  %-8s  %18.2f  %18.2f  %6.2f\n", t, m, f, a, b, a / b }'
        done
    done
done
