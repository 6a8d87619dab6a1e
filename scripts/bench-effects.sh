#!/usr/bin/env bash
# Times the picture effects (bench/EffectsBench.cpp) and ImageMagick's nearest equivalents on one
# 2000 x 1200 picture in the same run, both on one thread, and prints a table with the ratios:
# each effect against ImageMagick (load subtracted: the best time of a plain read of the picture
# is taken off), point effects against the plain copy of the planes and the picture, neighbourhood
# effects against a plain 3 x 3 or 5 x 5 running-sum pass.
#   bash scripts/bench-effects.sh            (build dir: build/, or VEXMORA_BUILD_DIR)
#   RUNS=9 MIN_TIME=1 bash scripts/bench-effects.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXMORA_BUILD_DIR:-$root/build}
bench=$build/bin/bench_EffectsBench
runs=${RUNS:-7}
min_time=${MIN_TIME:-0.5}

if [ ! -x "$bench" ]; then
  echo "bench_EffectsBench is not built: cmake --build $build --target bench_EffectsBench" >&2
  exit 1
fi
if ! command -v convert >/dev/null; then
  echo "ImageMagick is missing: bash scripts/install-deps.sh --tests" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1

# One picture for both: a seeded plasma, kept as PNG for us and as ImageMagick's own
# memory-mapped cache so that its load costs as little as possible.
convert -size 2000x1200 -seed 7 plasma:fractal "$work/pic.png"
convert "$work/pic.png" "$work/pic.mpc"

ones() { local k=$1 s=1; for ((i = 1; i < k * k; i++)); do s="$s,1"; done; echo "$s"; }

# Our effect, ImageMagick's nearest equivalent.
pairs=(
  "InvertColors|-negate"
  "Grayscale|-grayscale Rec601Luma"
  "Blur|-convolve $(ones 3)"
  "BlurMore|-convolve $(ones 5)"
  "Sharpen|-sharpen 0x1"
  "Emboss|-emboss 1"
  "Diffuse|-spread 5"
  "Sepia|-sepia-tone 80%"
)

# Best wall time of a command over $runs runs, in microseconds.
best() {
  local b="" s e t
  for ((i = 0; i < runs; i++)); do
    s=$(date +%s%N)
    "$@" >/dev/null 2>&1
    e=$(date +%s%N)
    t=$(((e - s) / 1000))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}
magick_run() { convert "$work/pic.mpc" -limit thread 1 "$@" null:; }

echo "ImageMagick: $(convert -version | head -1)"
load=$(best magick_run)
declare -A magick
for p in "${pairs[@]}"; do
  name=${p%%|*}
  read -r -a args <<<"${p#*|}"
  t=$(best magick_run "${args[@]}")
  magick[$name]=$(awk -v t="$t" -v l="$load" 'BEGIN { d = (t - l) / 1000; if (d < 0.001) d = 0.001; printf "%.3f", d }')
done

VEXMORA_BENCH_PICTURE="$work/pic.png" "$bench" --benchmark_format=csv --benchmark_min_time="$min_time" \
  2>/dev/null >"$work/ours.csv"

ours() { awk -F, -v n="\"$1\"" '$1 == n { print $3 }' "$work/ours.csv"; }
floor=$(ours BM_Floor_PlainCopy)
sum3=$(ours BM_Floor_RunningSum3x3)
sum5=$(ours BM_Floor_RunningSum5x5)

echo "load: $(awk -v l="$load" 'BEGIN { printf "%.2f", l / 1000 }') ms; plain copy floor: $floor ms;" \
  "running-sum 3x3: $sum3 ms, 5x5: $sum5 ms; $(getconf _NPROCESSORS_ONLN) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-22s %10s %12s %9s %14s\n' effect "ours ms" "magick ms" "ours/IM" "ours/yardstick"
tail -n +2 "$work/ours.csv" | while IFS=, read -r name _ real _; do
  name=${name//\"/}
  case $name in BM_Floor_*) continue ;; esac
  case $name in
    Blur | Sharpen | Emboss | Engrave | Neon | EmbossSuppress*) yard=$sum3; kind="3x3" ;;
    BlurMore) yard=$sum5; kind="5x5" ;;
    *) yard=$floor; kind="copy" ;;
  esac
  im=${magick[$name]:-}
  awk -v n="$name" -v o="$real" -v m="$im" -v y="$yard" -v k="$kind" 'BEGIN {
    r = (m == "") ? "" : sprintf("%.2f", o / m)
    printf "%-22s %10.2f %12s %9s %9.2f %-4s\n", n, o, (m == "" ? "-" : sprintf("%.2f", m)), (r == "" ? "-" : r), o / y, k
  }'
done
