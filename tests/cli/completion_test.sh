#!/usr/bin/env bash
# zelvo-cli's bash completion, loaded by bash-completion itself as an interactive shell
# loads it, completes commands, options, --format's values, the date words and
# import's sources.
#   completion_test.sh COMPLETION_SCRIPT
set -euo pipefail
script=$1
loader=/usr/share/bash-completion/bash_completion
[ -f "$loader" ] || { echo "FAIL: bash-completion is not installed (scripts/setup.sh --tests)"; exit 1; }

# Prints what the shell offers for a command line whose last word is being typed.
export ZELVO_COMPLETION=$script
offers() {
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    source "$ZELVO_COMPLETION"
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    registered=$(complete -p zelvo-cli)
    function=${registered#*-F }
    function=${function%% *}
    "$function" zelvo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "
  ' completion "$@"
}

failed=0
expect() {
  local want=$1
  shift
  local got
  got=$(offers "$@")
  if [ "$got" != "$want" ]; then
    echo "FAIL: [$*] offers '$got', not '$want'"
    failed=1
  fi
}

expect "add " zelvo-cli ad
expect "export " zelvo-cli --diary d.ini e
expect "set settings show " zelvo-cli s
expect "help history " zelvo-cli h
expect "--check --clear " zelvo-cli plan --c
expect "history " zelvo-cli settings ""
expect "off on " zelvo-cli settings history ""
expect "--day --diary " zelvo-cli add 5 --d
expect "--quiet " zelvo-cli set today 5 --q
expect "--days " zelvo-cli show --json --days
expect "csv json " zelvo-cli export --format ""
expect "today yesterday " zelvo-cli add 5 --day ""
expect "yesterday " zelvo-cli show --range today y
expect "today " zelvo-cli set t
expect "export " zelvo-cli help ex
expect "add export history import plan set settings show " zelvo-cli help ""
expect "gnome-calls " zelvo-cli import g
expect "plasma-dialer " zelvo-cli import p
expect "--diary --dry-run " zelvo-cli import linphone --d
expect "--from " zelvo-cli import csv --f
exit "$failed"
