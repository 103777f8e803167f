#!/usr/bin/env bash
# Removes what scripts/install.sh installed under PREFIX (default ~/.local). The diary
# file Zelvo.ini is never removed, nor is its directory while it holds the diary.
set -euo pipefail
prefix=${1:-$HOME/.local}
manifest="$prefix/lib/zelvo/install_manifest.txt"
if [ ! -f "$manifest" ]; then
  echo "Nothing to uninstall: $manifest is missing." >&2
  exit 1
fi
while IFS= read -r file || [ -n "$file" ]; do
  case "$file" in
    */Zelvo.ini) continue ;;  # the user's diary
    "$manifest") continue ;;  # removed last
  esac
  if [ -e "$file" ] || [ -L "$file" ]; then rm -f -- "$file"; fi
done <"$manifest"
rm -f -- "$manifest"
# Folders the installation made, now empty; the shared ones stay where anything is left.
for dir in lib/zelvo lib share/icons/hicolor/*/apps share/icons/hicolor/* share/icons/hicolor \
  share/icons share/applications share/man/man1 share/man \
  share/bash-completion/completions share/bash-completion share/metainfo \
  share/systemd/user share/systemd share bin; do
  for d in "$prefix"/$dir; do rmdir --ignore-fail-on-non-empty -- "$d" 2>/dev/null || true; done
done
echo "Uninstalled from $prefix."
[ -f "$prefix/lib/zelvo/Zelvo.ini" ] && echo "Your diary stays at $prefix/lib/zelvo/Zelvo.ini."
exit 0
