#!/usr/bin/env bash
# Makes the help's screenshots (data/help/images/) from the running program under Xvfb, driving it
# as a user would: the template chooser, the designer with a selected label, the print preview on a
# private PDF printer, and the picture editor on a logo. Run it again when the windows change.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
build=${VEXMORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target vexmora vexmora_data
out=$PWD/data/help/images
mkdir -p "$out"

vexmora_cleanup=()
trap 'for c in "${vexmora_cleanup[@]}"; do eval "$c" || true; done' EXIT
source scripts/services/cups.sh  # a printer for the preview, without touching the machine's own

settings=$(mktemp -d)
userdata=$(mktemp -d)  # the shipped templates, not those of whoever takes the shots
vexmora_cleanup+=("rm -rf '$settings' '$userdata'")
export VEXMORA_SETTINGS_DIR=$settings VEXMORA_DATA_HOME=$userdata VEXMORA_BIN="$PWD/$build/bin/vexmora" OUT=$out
xvfb-run -a -s "-screen 0 1400x900x24" bash -euo pipefail <<'SHOTS'
"$VEXMORA_BIN" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window() {  # waits for a window whose title matches
  local i w
  for i in $(seq 1 100); do
    w=$(xdotool search --name "$1" 2>/dev/null | tail -1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.2
  done
  echo "make-help-shots: no window '$1'" >&2
  return 1
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep "${4:-1}"; }

chooser=$(window '^模板选择$'); sleep 1
click "$chooser" 175 38                     # the first template of the first category
import -window "$chooser" "$OUT/chooser.png"
click "$chooser" 454 414 2                  # 打开模版
designer=$(window '新建名片|\.jvk')

click "$designer" 189 156                   # the logo
click "$designer" 1334 500 2                # 标志处理>>
editor=$(window '^图像处理$'); sleep 1
import -window root "$OUT/picture.png"
click "$editor" 622 340                     # 关闭

click "$designer" 189 242                   # the name label
import -window root "$OUT/designer.png"

xdotool key --window "$designer" ctrl+p
preview=$(window '^预览/打印名片$'); sleep 2
for y in 359 382; do click "$preview" 1232 "$y" 0.5; done   # 四角线, 基准线
click "$preview" 1312 359                   # 平分线
import -window root "$OUT/preview.png"
SHOTS
echo "screenshots written to $out"
