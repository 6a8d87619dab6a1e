#!/usr/bin/env bash
# Rewrites the shipped templates, samples, backgrounds, patterns and logos in data/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${VEXMORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target make_content
QT_QPA_PLATFORM=offscreen "$build/tools/make_content" data
