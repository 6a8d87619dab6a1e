#!/usr/bin/env bash
# Times the picture effects (bench/EffectsBench.cpp) and ImageMagick's nearest equivalents on one
# 2000 x 1200 picture, both on one thread, the two sides taking turns round after round, and
# prints a table of medians with the ratios: each effect against ImageMagick, point effects
# against the plain copy of the planes and the picture, neighbourhood effects against a plain
# 3 x 3 or 5 x 5 running-sum pass (which also reads the picture into its planes and writes it
# back, as every effect must).
# "worst" and "best" are the highest and lowest ratio of one round's two sides; a round whose
# ImageMagick operation took less time than the noise of its load (0 or less) is left out of them.
# Both sides read the same 24-bit BMP. ImageMagick's time for an operation is that of a run with
# it less that of a plain read of the picture in the same round (its memory-mapped cache file
# would make the first operation after the load pay for the mapping, so the BMP is read as ours is).
#   bash scripts/bench-effects.sh            (build dir: build/, or VEXMORA_BUILD_DIR)
#   RUNS=9 MIN_TIME=0.3 TRIES=3 bash scripts/bench-effects.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${VEXMORA_BUILD_DIR:-$root/build}
bench=$build/bin/bench_EffectsBench
runs=${RUNS:-7}
min_time=${MIN_TIME:-0.2}
tries=${TRIES:-3}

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

# One picture for both: a seeded plasma as a plain 24-bit BMP.
convert -size 2000x1200 -seed 7 plasma:fractal -alpha off -type TrueColor "BMP3:$work/pic.bmp"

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

# Wall time of one command, in microseconds.
wall() {
  local s e
  s=$(date +%s%N)
  "$@" >/dev/null 2>&1
  e=$(date +%s%N)
  echo $(((e - s) / 1000))
}
magick_run() { convert "$work/pic.bmp" -limit thread 1 "$@" null:; }

# The machine's state, so that a reader can tell a quiet run from a noisy one: the load average
# and, where the system lets it be read, the frequency governor and the cores' clock.
cpu_state() {
  local gov="" mhz
  if [ -r /sys/devices/system/cpu/cpu0/cpufreq/scaling_governor ]; then
    gov="governor $(cat /sys/devices/system/cpu/cpu0/cpufreq/scaling_governor), "
  fi
  mhz=$(awk -F: '/^cpu MHz/ { s += $2; n++; if (min == "" || $2 < min) min = $2; if ($2 > max) max = $2 }
    END { if (n) printf "clock %.0f MHz mean (%.0f-%.0f)", s / n, min, max; else printf "clock not readable" }' /proc/cpuinfo)
  echo "load average $(cut -d' ' -f1-3 /proc/loadavg), ${gov}${mhz}"
}

echo "ImageMagick: $(convert -version | head -1)"
echo "rounds: $runs; $(getconf _NPROCESSORS_ONLN) cores; at the start: $(cpu_state)"
# magick.txt: round effect ms (operation less load); load.txt: round load ms; ours.txt: round name ms
: >"$work/magick.txt"
: >"$work/load.txt"
: >"$work/ours.txt"
: >"$work/loadavg.txt"
for ((round = 1; round <= runs; round++)); do
  for p in "${pairs[@]}"; do
    name=${p%%|*}
    read -r -a args <<<"${p#*|}"
    # The load and the operation back to back, so that the subtraction sees the same machine;
    # the quicker of $tries tries of each, as a process start on a busy machine varies.
    l="" t=""
    for ((k = 0; k < tries; k++)); do
      a=$(wall magick_run)
      b=$(wall magick_run "${args[@]}")
      if [ -z "$l" ] || [ "$a" -lt "$l" ]; then l=$a; fi
      if [ -z "$t" ] || [ "$b" -lt "$t" ]; then t=$b; fi
    done
    echo "$round $name $l $t" | awk '{ d = ($4 - $3) / 1000; if (d < 0.001) d = 0.001; printf "%s %s %.3f\n", $1, $2, d }' \
      >>"$work/magick.txt"
    echo "$round $l" | awk '{ printf "%s %.3f\n", $1, $2 / 1000 }' >>"$work/load.txt"
  done
  # Ours likewise: the quickest of $tries repetitions of each benchmark in the round.
  VEXMORA_BENCH_PICTURE="$work/pic.bmp" "$bench" --benchmark_format=csv --benchmark_min_time="$min_time" \
    --benchmark_repetitions="$tries" 2>/dev/null | tail -n +2 | awk -F, -v r="$round" '
      { gsub(/"/, "", $1) }
      $1 ~ /_(mean|median|stddev|cv)$/ { next }
      !($1 in best) { order[++n] = $1; best[$1] = $3 }
      $3 < best[$1] { best[$1] = $3 }
      END { for (i = 1; i <= n; i++) print r, order[i], best[order[i]] }' >>"$work/ours.txt"
  echo "round $round done: $(cpu_state)"
  cut -d' ' -f1 /proc/loadavg >>"$work/loadavg.txt"
done
echo "at the end: $(cpu_state)"

# Median of the third column of the lines of file $1 whose second column is $2.
median() {
  awk -v n="$2" '$2 == n { print $3 }' "$1" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit; if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
floor=$(median "$work/ours.txt" BM_Floor_PlainCopy)
sum3=$(median "$work/ours.txt" BM_Floor_RunningSum3x3)
sum5=$(median "$work/ours.txt" BM_Floor_RunningSum5x5)
load=$(awk '{ print $1, "load", $2 }' "$work/load.txt" >"$work/load2.txt"; median "$work/load2.txt" load)

echo "medians: ImageMagick load $load ms; plain copy $floor ms; running-sum 3x3 $sum3 ms, 5x5 $sum5 ms"
echo "load average (1 min) over the rounds: $(sort -g "$work/loadavg.txt" | awk 'NR == 1 { a = $1 } { b = $1 } END { print a " to " b }') on $(getconf _NPROCESSORS_ONLN) cores"
printf '%-22s %9s %10s %8s %8s %8s %9s\n' effect "ours ms" "magick ms" "ours/IM" "worst" "best" "/yardstick"
awk '{ print $2 }' "$work/ours.txt" | awk '!seen[$0]++' | while read -r name; do
  case $name in BM_Floor_*) continue ;; esac
  case $name in
    Blur | Sharpen | Emboss | Engrave | Neon | EmbossSuppress*) yard=$sum3; kind="3x3" ;;
    BlurMore) yard=$sum5; kind="5x5" ;;
    *) yard=$floor; kind="copy" ;;
  esac
  o=$(median "$work/ours.txt" "$name")
  m=$(median "$work/magick.txt" "$name")
  worst=- best=-
  if [ -n "$m" ]; then
    # The ratio round by round: each round's two sides against each other.
    read -r worst best < <(join <(awk -v n="$name" '$2 == n { print $1, $3 }' "$work/ours.txt" | sort) \
      <(awk -v n="$name" '$2 == n { print $1, $3 }' "$work/magick.txt" | sort) |
      awk '$3 > 0.001 { r = $2 / $3; if (!n++ || r > w) w = r; if (n == 1 || r < b) b = r }
        END { if (n) printf "%.2f %.2f\n", w, b; else print "- -" }')
  fi
  awk -v n="$name" -v o="$o" -v m="$m" -v y="$yard" -v k="$kind" -v w="$worst" -v b="$best" 'BEGIN {
    printf "%-22s %9.2f %10s %8s %8s %8s %6.2f %s\n", n, o, (m == "" ? "-" : sprintf("%.2f", m)),
      (m == "" ? "-" : sprintf("%.2f", o / m)), w, b, o / y, k
  }'
done
