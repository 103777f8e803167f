#!/usr/bin/env bash
# The README's call-ended hook, run as a softphone runs it: a call of 61 seconds logs 2
# minutes, and a call without a length (an empty or a missing $DURATION) logs nothing.
#   hook_example_test.sh README ZELVO_CLI
set -euo pipefail
readme=$1
program=$2
hook=$(grep -m1 'DURATION:-0' "$readme") || { echo "FAIL: no hook in $readme"; exit 1; }
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
cp "$program" "$bin/zelvo-cli"

for duration in "" 0; do
  env DURATION="$duration" PATH="$bin:$PATH" sh -c "$hook"
  env -u DURATION PATH="$bin:$PATH" sh -c "$hook"
done
[ ! -e "$bin/Zelvo.ini" ] || { echo "FAIL: a call without a length logged: $(cat "$bin/Zelvo.ini")"; exit 1; }

out=$(env DURATION=61 PATH="$bin:$PATH" sh -c "$hook")
[ -z "$out" ] || { echo "FAIL: the hook printed '$out'"; exit 1; }
today=$(env LC_ALL=C "$bin/zelvo-cli" export | grep "^$(date +%F)," || true)
[ "$today" = "$(date +%F),2" ] || { echo "FAIL: a call of 61 seconds logged '$today'"; exit 1; }
echo "hook example passed"
