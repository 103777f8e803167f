#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a user's would be: a virtual X display with
# the openbox window manager and a private D-Bus session bus, all ended afterwards.
#   desktop_session.sh [--scale N] COMMAND [ARGS...]
# --scale N sets the desktop's scale (its Xft.dpi, N x 96), as desktop settings do.
# The command's exit status is the session's.
set -euo pipefail
scale=1
if [ "${1:-}" = --scale ]; then
  scale=$2
  shift 2
fi

xvfb_pid="" wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$runtime"
  true
}
runtime=$(mktemp -d /tmp/zelvo-desktop-XXXXXX)
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number: no race between sessions.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1600x1200x24 -nolisten tcp -noreset \
  >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 -u "$display_fd" display || { cat "$runtime/xvfb.log" >&2; exit 1; }
exec {display_fd}<&-
export DISPLAY=:$display
export XDG_RUNTIME_DIR=$runtime
chmod 700 "$runtime"

dpi=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 96 + 0.5 }')
echo "Xft.dpi: $dpi" | xrdb -nocpp -merge

# The window manager keeps its files in the session's folder, not in the user's home.
HOME=$runtime XDG_CACHE_HOME=$runtime XDG_CONFIG_HOME=$runtime XDG_DATA_HOME=$runtime \
  openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "no window manager" >&2; exit 1; }

# Nothing of the caller's own desktop reaches the session: its Wayland display, scale
# settings or accessibility bus.
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_SCALE_FACTOR_ROUNDING_POLICY AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
export ZELVO_DESKTOP_SCALE=$scale
dbus-run-session -- "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
