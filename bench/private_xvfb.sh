# SPDX-License-Identifier: MIT
# Sourced by the comparison scripts: starts an Xvfb of their own (1024 x 768) that does not reset
# when a client leaves, sets xvfb_pid and DISPLAY, and keeps its display number in $1/display.
start_private_xvfb() {
  exec 3>"$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  # A busy machine may take a while to start it.
  for _ in $(seq 300); do [ -s "$1/display" ] && break; sleep 0.1; done
  [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$1/display")"
}
