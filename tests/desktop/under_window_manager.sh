#!/usr/bin/env bash
# Runs a test binary on an X display of its own under a real window manager:
# Xvfb on a free display, the manager on it, and the binary once the manager
# has taken the screen. Whatever this started ends however it exits; its exit
# code is the binary's. A manager that is missing or does not come up fails.
#
#   under_window_manager.sh openbox|xfwm4|mutter BINARY [ARGUMENTS...]
#
# The screen is 1920 x 1080 pixels, or the size in KORVA_SCREEN ("1366x768").
set -uo pipefail
manager="${1:-}"
shift || true
case "$manager" in
  openbox) wm_name="Openbox" ;;
  xfwm4) wm_name="Xfwm4" ;;
  mutter) wm_name="Mutter" ;;
  *) echo "usage: $0 openbox|xfwm4|mutter BINARY [ARGUMENTS...]" >&2; exit 2 ;;
esac
[ $# -gt 0 ] || { echo "usage: $0 openbox|xfwm4|mutter BINARY [ARGUMENTS...]" >&2; exit 2; }
tools=(Xvfb xprop xmessage xdotool "$manager")
[ "$manager" != openbox ] && tools+=(dbus-daemon)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (tools/deps installs it)" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
finish() {
  # The binary, the manager and its bus before the server they use.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT

# Until the command succeeds, for at most that many seconds.
poll() {
  local tries=$(($1 * 20))
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
fail() {
  echo "$1" >&2
  cat "$work"/*.log >&2 2>/dev/null
  exit 1
}

Xvfb -displayfd 3 -screen 0 "${KORVA_SCREEN:-1920x1080}x24" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
poll 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

# The manager's settings and caches are its own, not the user's.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
case "$manager" in
  openbox)
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    ;;
  xfwm4)
    # xfwm4 reads its settings from xfconfd, which a session bus starts; the
    # bus is the manager's alone, and no accessibility bus comes with it.
    dbus-daemon --session --nofork --print-address=4 4>"$work/bus" 2>"$work/dbus.log" &
    pids+=($!)
    poll 20 test -s "$work/bus" || fail "the session bus for xfwm4 did not start"
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")" NO_AT_BRIDGE=1 \
      xfwm4 --compositor=off >"$work/xfwm4.log" 2>&1 &
    pids+=($!)
    ;;
  mutter)
    # GNOME's manager as an X11 one, with a bus of its own as xfwm4 has.
    dbus-daemon --session --nofork --print-address=4 4>"$work/bus" 2>"$work/dbus.log" &
    pids+=($!)
    poll 20 test -s "$work/bus" || fail "the session bus for mutter did not start"
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")" NO_AT_BRIDGE=1 \
      mutter --x11 --replace --sm-disable >"$work/mutter.log" 2>&1 &
    pids+=($!)
    ;;
esac

# The manager has taken the screen once its check window names it.
managed() {
  local check
  check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')"
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q "\"$wm_name\""
}
poll 20 managed || fail "$manager did not take the display $DISPLAY"
# The check window comes early in a manager's start: it is ready once it
# makes a window mapped now the active one. One mapped while it still starts
# may be taken as found at its start and left without the focus (xfwm4 does
# so now and then), so a probe that stays inactive gives way to another.
probe_active() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = korva_probe ]; }
ready=""
for _ in 1 2 3 4 5; do
  xmessage -title korva_probe "probe" >>"$work/probe.log" 2>&1 &
  probe=$!
  poll 4 probe_active && ready=yes
  kill "$probe"
  wait "$probe" 2>/dev/null
  [ -n "$ready" ] && break
done
[ -n "$ready" ] || fail "$manager does not activate a new window"

# The program's toolkit decides nothing by a desktop it does not have.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
"$@" &
pids+=($!)
wait "$!"
status=$?
exit "$status"
