#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the tests, the profile-file fuzzer for
# a bounded time (ZELVO_FUZZ_SECONDS, default 60), then the tests once more under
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
# New inputs go to the first folder, so the committed seeds stay as they are.
build/fuzz/fuzz/profile_fuzzer -max_total_time="${ZELVO_FUZZ_SECONDS:-60}" -max_len=4096 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/ "$findings" fuzz/corpus

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
