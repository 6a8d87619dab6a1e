#!/usr/bin/env bash
# Installs what is missing (the packages of packages.txt and packages-test.txt), builds everything and
# runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
build=${VEXMORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VEXMORA_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"
# Each scripts/services/*.sh starts one private test service, exports what tests need to reach it
# and adds its stop command to vexmora_cleanup; all of them stop when this script ends.
vexmora_cleanup=()
trap 'for c in "${vexmora_cleanup[@]}"; do eval "$c" || true; done' EXIT
for service in scripts/services/*.sh; do
  [ -e "$service" ] && source "$service"
done
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
