#!/usr/bin/env bash
# Runs the bunnymark scene against SDL2's testsprite2 at the same size: N moving 8x8 sprites of one
# texture, alpha blending, a 1136x640 window, no frame sync, llvmpipe with the same thread count, and
# prints the frame time of both side by side.
#
# testsprite2 (Debian libsdl2-tests) is installed here when missing; nothing else in the build depends
# on it. It needs a window, so it runs on a private Xvfb server; our scene runs headless on GLES3.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build/textures-release}
threads=${LP_NUM_THREADS:-4}
seconds=${SECONDS_PER_RUN:-5}
export LP_NUM_THREADS=$threads LIBGL_ALWAYS_SOFTWARE=1 vblank_mode=0

if ! dpkg -s libsdl2-tests >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y libsdl2-tests; else sudo apt-get install -y libsdl2-tests; fi
fi
testsprite=$(dpkg -L libsdl2-tests | grep '/testsprite2$' | head -n1)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_textures -j4 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An 8x8 opaque sprite, as 24-bit BMP (the format testsprite2 loads).
python3 - "$work/sprite.bmp" <<'PY'
import struct, sys
w = h = 8
row = bytes([0, 128, 255] * w)
pixels = row * h
header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY

printf '%8s  %18s  %18s\n' sprites "Prism ms/frame" "testsprite2 ms/frame"
for n in 1000 10000 50000; do
    ours=$("$build/bench/textures/bench_textures" --benchmark_filter="BM_Bunnymark/GlesFull / Untinted/$n\$" \
        --benchmark_format=json | python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print("%.2f" % (b["real_time"]))')
    fps=$(cd "$work" && timeout $((seconds + 20)) xvfb-run -a -s "-screen 0 1136x640x24" \
        "$testsprite" --renderer opengles2 --geometry 1136x640 --blend blend --iterations $((seconds * 200)) \
        "$n" sprite.bmp 2>&1 | sed -n 's/^\([0-9.]*\) frames per second.*/\1/p' | tail -n1)
    theirs=$(python3 -c "import sys; f=float(sys.argv[1] or 0); print('%.2f' % (1000 / f) if f else 'n/a')" "${fps:-0}")
    printf '%8d  %18s  %18s\n' "$n" "$ours" "$theirs"
done
