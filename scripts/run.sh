#!/usr/bin/env bash
# Installs what is missing of what building and running need (packages.txt, no test package), builds
# the designer and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${VEXMORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXMORA_TESTS=OFF -DVEXMORA_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target vexmora vexmora_data
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "没有可用的显示器 (DISPLAY 未设置): 在图形桌面中运行, 或安装 xvfb (apt-get install xvfb) 后用 xvfb-run $0" >&2
  exit 1
fi
exec "$build/bin/vexmora" "$@"
