#!/usr/bin/env bash
# Installs Zelvo for this user: the program and zelvo-cli under PREFIX/lib/zelvo (their
# diary file Zelvo.ini is kept beside them), the links PREFIX/bin/zelvo and
# PREFIX/bin/zelvo-cli, the desktop entry, icons, metainfo, the man page and the bash
# completion of zelvo-cli, and the systemd user unit that imports calls from the call logs
# as they end (installed, not enabled). PREFIX defaults to ~/.local. Undo with scripts/uninstall.sh.
#   ZELVO_BUILD_DIR=dir  install that build as it is, without setting up or building.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-$HOME/.local}
build=${ZELVO_BUILD_DIR:-}
if [ -z "$build" ]; then
  scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release
  build=build/release
fi
cmake --install "$build" --prefix "$prefix"
# What was installed, so that uninstalling removes exactly that.
manifest="$prefix/lib/zelvo/install_manifest.txt"
{ cat "$build/install_manifest.txt"; echo; echo "$manifest"; } | sed '/^$/d' >"$manifest.new"
mv "$manifest.new" "$manifest"
echo "Installed. Start it from the desktop's menu or with: $prefix/bin/zelvo"
echo "From the command line: $prefix/bin/zelvo-cli"
echo "Its man page: $prefix/share/man/man1/zelvo-cli.1; 'man zelvo-cli' finds it while"
echo "  $prefix/bin is on your PATH (man looks beside each bin folder there)."
echo "Its bash completion: $prefix/share/bash-completion/completions/zelvo-cli."
# bash-completion looks in the user's own data folder, and in those of XDG_DATA_DIRS.
if [ "$prefix/share" != "${XDG_DATA_HOME:-$HOME/.local/share}" ]; then
  echo "  (bash-completion loads it when $prefix/share is in XDG_DATA_DIRS.)"
fi
echo "Its call-log watcher, a systemd user unit: $prefix/share/systemd/user/zelvo-import.service;"
echo "  to log every call by itself: systemctl --user enable --now zelvo-import.service"
if [ "$prefix/share" != "${XDG_DATA_HOME:-$HOME/.local/share}" ]; then
  echo "  (systemd finds it there when $prefix/share is in XDG_DATA_DIRS, or linked into ~/.config/systemd/user.)"
fi
case ":$PATH:" in *":$prefix/bin:"*) ;; *) echo "($prefix/bin is not on your PATH.)" ;; esac
