#!/usr/bin/env bash
# Runs a test binary on an X display of its own under a real window manager:
# Xvfb on a free display, the manager on it, and the binary once the manager
# has taken the screen. Whatever this started ends however it exits; its exit
# code is the binary's. A manager that is missing or does not come up fails.
# A display lost while the desktop starts (its server gone, or another server
# on its number) is replaced by a fresh server, and the runner says so.
#
#   under_window_manager.sh openbox|xfwm4|mutter|fluxbox|icewm|kwin_x11 BINARY [ARGUMENTS...]
#
# The screen is 1920 x 1080 pixels, or the size in KORVA_SCREEN ("1366x768").
set -uo pipefail
manager="${1:-}"
shift || true
case "$manager" in
  openbox) wm_name="Openbox" ;;
  xfwm4) wm_name="Xfwm4" ;;
  mutter) wm_name="Mutter" ;;
  fluxbox) wm_name="Fluxbox" ;;
  icewm) wm_name="IceWM" ;;
  kwin_x11) wm_name="KWin" ;;
  *) echo "usage: $0 openbox|xfwm4|mutter|fluxbox|icewm|kwin_x11 BINARY [ARGUMENTS...]" >&2; exit 2 ;;
esac
[ $# -gt 0 ] || { echo "usage: $0 openbox|xfwm4|mutter|fluxbox|icewm|kwin_x11 BINARY [ARGUMENTS...]" >&2; exit 2; }
tools=(Xvfb xprop xmessage xdotool "$manager")
[ "$manager" != openbox ] && tools+=(dbus-daemon)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (tools/deps installs it)" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
# What this started, the binary, the manager and its bus before the server
# they use. One that does not end within five seconds of being asked (kwin_x11
# takes a minute) is killed.
stop_started() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "${pids[i]}" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  pids=()
}
finish() {
  stop_started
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

# The display is our server's while it shows the mark this run set on its
# root window: a server that went, or another one on the same number, has
# none.
mark="korva-$$-$RANDOM$RANDOM"
marked() { xprop -root KORVA_RUNNER_MARK 2>/dev/null | grep -qF "= \"$mark\""; }
set_mark() { xprop -root -f KORVA_RUNNER_MARK 8s -set KORVA_RUNNER_MARK "$mark" 2>/dev/null && marked; }

# The manager has taken the screen once its check window names it.
managed() {
  local check
  check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')"
  # (icewm adds its version to its name)
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q "\"$wm_name[\" ]"
}
probe_active() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = korva_probe ]; }

# A fresh server with the manager on it, ready for the binary. Fails (with
# the reason in $lost) when the display was lost, which a fresh server may
# mend; a manager that fails on a display that is still ours ends the run.
#
# The server runs with -noreset: by default it resets once its last client
# goes, and the reset drops every client still connecting, so a probe that
# ended just as the manager connected left the manager without a display.
start_desktop() {
  rm -f "$work"/*.log "$work/display" "$work/bus"
  Xvfb -displayfd 3 -noreset -screen 0 "${KORVA_SCREEN:-1920x1080}x24" -dpi 96 -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  poll 20 test -s "$work/display" || { lost="Xvfb gave no display"; return 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  poll 5 set_mark || { lost="the display $DISPLAY of the new server does not answer"; return 1; }

  # The manager's settings and caches are its own, not the user's.
  export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
  case "$manager" in
    openbox)
      openbox --sm-disable >"$work/openbox.log" 2>&1 &
      pids+=($!)
      ;;
    fluxbox | icewm)
      "$manager" >"$work/$manager.log" 2>&1 &
      pids+=($!)
      ;;
    *)
      # xfwm4 reads its settings from xfconfd, which a session bus starts, and
      # mutter (GNOME's manager, as an X11 one) and kwin_x11 want a bus too; the bus is
      # the manager's alone, and no accessibility bus comes with it.
      # Its output, and that of the services it starts (which may outlive it a
      # while), goes to its log, not to the test's.
      dbus-daemon --session --nofork --print-address=4 4>"$work/bus" >"$work/dbus.log" 2>&1 &
      pids+=($!)
      poll 20 test -s "$work/bus" || fail "the session bus for $manager did not start"
      local command=(xfwm4 --compositor=off)
      [ "$manager" = mutter ] && command=(mutter --x11 --replace --sm-disable)
      # KDE's manager as an X11 one (a Qt program: the scaling is the test's
      # program's, not its), without compositing on the virtual screen.
      [ "$manager" = kwin_x11 ] && command=(env -u QT_SCREEN_SCALE_FACTORS -u QT_SCALE_FACTOR KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb kwin_x11 --replace)
      DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")" NO_AT_BRIDGE=1 \
        "${command[@]}" >"$work/$manager.log" 2>&1 &
      pids+=($!)
      ;;
  esac

  # A manager that ended takes no display: no need to wait for it.
  local manager_pid=$!
  taken_or_ended() { managed || ! kill -0 "$manager_pid" 2>/dev/null; }
  if ! poll 20 taken_or_ended || ! managed; then
    marked || { lost="the display $DISPLAY was lost while $manager started"; return 1; }
    fail "$manager did not take the display $DISPLAY"
  fi
  # The check window comes early in a manager's start: it is ready once it
  # makes a window mapped now the active one. One mapped while it still
  # starts may be taken as found at its start and left without the focus
  # (xfwm4 does so now and then), so a probe that stays inactive gives way
  # to another.
  local ready="" probe
  for _ in 1 2 3 4 5; do
    xmessage -title korva_probe "probe" >>"$work/probe.log" 2>&1 &
    probe=$!
    poll 4 probe_active && ready=yes
    kill "$probe"
    wait "$probe" 2>/dev/null
    [ -n "$ready" ] && break
  done
  marked || { lost="the display $DISPLAY was lost while $manager started"; return 1; }
  [ -n "$ready" ] || fail "$manager does not activate a new window"
}

tries=3
for try in $(seq "$tries"); do
  lost=""
  start_desktop && break
  echo "$0: $lost (try $try of $tries)" >&2
  cat "$work"/*.log >&2 2>/dev/null
  stop_started
  [ "$try" -lt "$tries" ] || exit 1
  echo "$0: a fresh server replaces it" >&2
done

# The program's toolkit decides nothing by a desktop it does not have.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
"$@" &
pids+=($!)
wait "$!"
status=$?
exit "$status"
