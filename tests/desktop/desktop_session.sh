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

# How long the session waits for each of its own events. Far more than an idle machine
# needs, but what a loaded 2-core one may take to start a server.
wait_s=60

# Event: Xvfb writes its display number to -displayfd once it accepts clients. It picks
# a free display itself, so sessions side by side never race for one.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1600x1200x24 -nolisten tcp -noreset \
  >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t "$wait_s" -u "$display_fd" display || { echo "Xvfb did not start" >&2; cat "$runtime/xvfb.log" >&2; exit 1; }
exec {display_fd}<&-
export DISPLAY=:$display
export XDG_RUNTIME_DIR=$runtime
chmod 700 "$runtime"

dpi=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 96 + 0.5 }')
echo "Xft.dpi: $dpi" | xrdb -nocpp -merge

# Event: openbox runs its --startup command once it manages the screen, just before its
# event loop; the command writes to a FIFO that this script reads. Opened read-write, the
# FIFO never blocks the open itself, so only the read waits, and only as long as wait_s.
mkfifo "$runtime/wm-ready"
exec {wm_ready_fd}<>"$runtime/wm-ready"
# The window manager keeps its files in the session's folder, not in the user's home.
HOME=$runtime XDG_CACHE_HOME=$runtime XDG_CONFIG_HOME=$runtime XDG_DATA_HOME=$runtime \
  openbox --sm-disable --startup "sh -c 'echo ready >$runtime/wm-ready'" \
  >"$runtime/openbox.log" 2>&1 &
wm_pid=$!
read -r -t "$wait_s" -u "$wm_ready_fd" _ || { echo "no window manager" >&2; cat "$runtime/openbox.log" >&2; exit 1; }
exec {wm_ready_fd}<&-

# Nothing of the caller's own desktop reaches the session: its Wayland display, scale
# settings or accessibility bus.
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_SCALE_FACTOR_ROUNDING_POLICY AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
# The session's clock reads the middle of a day, unless its caller has set it so already.
[[ "${TZ:-}" == ZLV* ]] || source "$(dirname "${BASH_SOURCE[0]}")/midday_zone.sh"
export ZELVO_DESKTOP_SCALE=$scale
dbus-run-session -- "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
