#!/usr/bin/env bash
# Installs into a temporary prefix with a space in its path, starts the installed program
# through its desktop entry on a desktop of its own, presses Enter once the window shows,
# and checks that the diary was written beside the real executable and that zelvo-cli on
# the PATH adds to it; renders the man page and finds it and the bash completion through
# PATH; then uninstalls and finds the diary still there.
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
prefix=$(mktemp -d "/tmp/zelvo install-XXXXXX")
# A home of its own: what the desktop session puts there (a D-Bus launcher's files, say)
# is no part of the installation.
home=$(mktemp -d /tmp/zelvo-home-XXXXXX)
trap 'rm -rf "$prefix" "$home"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

said=$(ZELVO_BUILD_DIR=$build_dir "$source_dir/scripts/install.sh" "$prefix")
grep -qF "$prefix/share/man/man1/zelvo-cli.1" <<<"$said" || fail "install.sh does not say where the man page went"
grep -q "PATH" <<<"$said" || fail "install.sh does not say that man finds the page through PATH"
app_id=org.zelvo.Zelvo
desktop=$prefix/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "metainfo does not validate"
grep -qxF "Exec=\"$prefix/bin/zelvo\"" "$desktop" || fail "desktop entry does not start the launcher"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry names another icon"
for icon in scalable/apps/$app_id.svg 48x48/apps/$app_id.png 256x256/apps/$app_id.png; do
  [ -f "$prefix/share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done
[ -L "$prefix/bin/zelvo" ] || fail "launcher is no symbolic link"
[ -L "$prefix/bin/zelvo-cli" ] || fail "zelvo-cli on the PATH is no symbolic link"
[ "$(readlink -f "$prefix/bin/zelvo-cli")" = "$(readlink -f "$prefix/lib/zelvo/zelvo-cli")" ] ||
  fail "zelvo-cli on the PATH is not the one beside the window"
page=$prefix/share/man/man1/zelvo-cli.1
[ -f "$page" ] || fail "no man page"
for locale in C C.UTF-8; do
  warnings=$(LC_ALL=$locale man --warnings=w -l "$page" 2>&1 >/dev/null) || fail "man -l failed"
  [ -z "$warnings" ] || fail "man -l under $locale warns: $warnings"
done
rendered=$(LC_ALL=C man -l "$page")
grep -q "zelvo-cli add" <<<"$rendered" || fail "the man page renders empty"
# man finds the page through PATH alone, beside the install's bin folder.
found=$(env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" man -w zelvo-cli) ||
  fail "man does not find zelvo-cli through PATH"
[ "$found" = "$page" ] || fail "man finds $found, not $page"

# bash-completion finds the completion by itself where it looks for a user's own, as it
# does under ~/.local/share, and completes a command with it.
completion=$prefix/share/bash-completion/completions/zelvo-cli
[ -f "$completion" ] || fail "no bash completion installed"
# bash-completion splits a data folder's path at blanks, and the prefix has one.
ln -s "$prefix/share" "$home/data"
offered=$(env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" XDG_DATA_HOME="$home/data" \
  bash --norc --noprofile -c '
  source /usr/share/bash-completion/bash_completion
  __load_completion zelvo-cli || exit 1
  COMP_WORDS=(zelvo-cli exp); COMP_CWORD=1; COMP_LINE="zelvo-cli exp"; COMP_POINT=${#COMP_LINE}
  registered=$(complete -p zelvo-cli); function=${registered#*-F }; function=${function%% *}
  "$function" zelvo-cli exp zelvo-cli
  echo "${COMPREPLY[*]}"') || fail "bash-completion does not load the completion"
[ "$offered" = export ] || fail "the loaded completion offers '$offered' for 'exp'"

# The systemd user unit of the call-log watcher: where systemd looks for a user's own,
# starting the installed zelvo-cli, and installed only, not enabled.
unit=$prefix/share/systemd/user/zelvo-import.service
[ -f "$unit" ] || fail "no systemd user unit installed"
grep -qF "$unit" <<<"$said" || fail "install.sh does not say where the unit went"
grep -qF "systemctl --user enable --now zelvo-import.service" <<<"$said" ||
  fail "install.sh does not say how to enable the unit"
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
[ "$exec_start" = "\"$prefix/bin/zelvo-cli\" import all --watch" ] ||
  fail "the unit starts '$exec_start'"
[ -z "$(find "$prefix" -name '*.wants')" ] || fail "the unit is enabled"

# The dates below and the program's are read on one clock, in the middle of a day.
source "$source_dir/tests/desktop/midday_zone.sh"
# Under the C locale the month's section is named m/d/yy.
section="[$(date +%-m)/1/$(date +%y)]"
key="$(date +%d)=0"
env -i PATH="$PATH" HOME="$home" LANG=C TZ="$TZ" \
  bash "$source_dir/tests/desktop/desktop_session.sh" \
  /usr/bin/python3 "$source_dir/tests/desktop/launch_entry.py" "$desktop" ||
  fail "the program started from its desktop entry did not save and end"

diary=$prefix/lib/zelvo/Zelvo.ini
[ -f "$diary" ] || fail "no diary beside the executable"
[ "$(cat "$diary")" = "$(printf '%s\r\n%s\r\n' "$section" "$key")" ] ||
  fail "diary holds $(od -c "$diary" | head -3)"

# The command line on the PATH adds to the same diary.
told=$(env -i PATH="$PATH" HOME="$home" LANG=C TZ="$TZ" "$prefix/bin/zelvo-cli" add 5) ||
  fail "zelvo-cli add failed"
[ "$told" = "$(date +%F): 5 minutes (+5)" ] || fail "zelvo-cli add said '$told'"
[ "$(cat "$diary")" = "$(printf '%s\r\n%s\r\n' "$section" "$(date +%d)=5")" ] ||
  fail "after zelvo-cli add, the diary holds $(od -c "$diary" | head -3)"

"$source_dir/scripts/uninstall.sh" "$prefix" >/dev/null
[ -f "$diary" ] || fail "uninstalling removed the diary"
left=$(cd "$prefix" && find . -type f -o -type l | sort | tr '\n' ' ')
[ "$left" = "./lib/zelvo/Zelvo.ini " ] || fail "uninstalling left: $left"
echo "install test passed"
