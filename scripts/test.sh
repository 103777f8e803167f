#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the tests, each fuzzer for a bounded
# time (ZELVO_FUZZ_SECONDS each, default 30), then the tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests

cmake --preset dev
cmake --build --preset dev
ctest --preset dev

cmake --preset fuzz
cmake --build --preset fuzz
findings=$(mktemp -d)
trap 'rm -rf "$findings"' EXIT
for target in profile rollback section_format; do
  mkdir -p "$findings/$target"
  # New inputs go to the first folder, so the committed seeds stay as they are.
  "build/fuzz/fuzz/${target}_fuzzer" -max_total_time="${ZELVO_FUZZ_SECONDS:-30}" -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/${target}-" "$findings/$target" \
    "fuzz/corpus/$target"
done

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
