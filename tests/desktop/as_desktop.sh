#!/usr/bin/env bash
# Sets the display up as a desktop the test names, then runs the binary (run
# by tests/desktop/under_window_manager.sh, once the manager is up):
#   KORVA_XFT_DPI    the scaling as desktops set it, the X resource Xft.dpi
#                    ("144" for 150 %), which Qt takes as the screen's;
#   KORVA_MONITORS   the X screen split into monitors with RandR, the first
#                    primary ("A:1920x1080+0+0 B:1366x768+1920+0").
#
#   as_desktop.sh BINARY [ARGUMENTS...]
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: $0 BINARY [ARGUMENTS...]" >&2; exit 2; }
if [ -n "${KORVA_XFT_DPI:-}" ]; then
  echo "Xft.dpi: $KORVA_XFT_DPI" | xrdb -merge || { echo "xrdb could not set Xft.dpi" >&2; exit 1; }
fi
if [ -n "${KORVA_MONITORS:-}" ]; then
  # A monitor with no output leaves the output's own one standing: the first
  # takes the screen's output, and its name marked "*" makes it primary.
  output="$(xrandr | awk '/ connected/ {print $1; exit}')"
  first=yes
  for monitor in $KORVA_MONITORS; do
    name="${monitor%%:*}"
    geometry="${monitor#*:}"
    size="${geometry%%+*}"
    width="${size%x*}" height="${size#*x}"
    # The geometry as --setmonitor takes it: pixels/millimetres (at 96 dots
    # per inch) each way, then the position.
    xrandr_geometry="$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+${geometry#*+}"
    if [ -n "$first" ]; then
      xrandr --setmonitor "*$name" "$xrandr_geometry" "$output" >/dev/null || exit 1
    else
      xrandr --setmonitor "$name" "$xrandr_geometry" none >/dev/null || exit 1
    fi
    first=""
  done
fi
exec "$@"
