#!/usr/bin/env bash
# Sets up, builds and opens Zelvo; its diary file Zelvo.ini lies beside the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the window on; run it under a virtual one (Debian package xvfb): xvfb-run -a $PWD/build/release/Zelvo" >&2
  exit 1
fi
exec build/release/Zelvo "$@"
