#!/usr/bin/env bash
# Sets up, builds and runs Zelvo; the diary file Zelvo.ini lies beside the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/ZelvoWindowless "$@"
