#!/usr/bin/env bash
# Every text of zelvo-cli has its Japanese, and the Japanese file holds no text the
# program no longer has: lupdate, run over the sources into a copy of the file, finds
# nothing to add and nothing gone.
#   translations_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/cli/translations/zelvo-cli_ja.ts" "$work/"
"$lupdate" -silent "$source_dir/cli" -extensions cpp,h -ts "$work/zelvo-cli_ja.ts" >/dev/null 2>&1
untranslated=$(grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$work/zelvo-cli_ja.ts" |
  grep -E '<source>' || true)
if [ -n "$untranslated" ]; then
  echo "FAIL: texts without Japanese, or Japanese for texts no longer there:" >&2
  echo "$untranslated" >&2
  exit 1
fi
echo "every text has its Japanese"
