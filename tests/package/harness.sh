# SPDX-License-Identifier: MIT
# What the package and release checks share, sourced by them: a throwaway folder that goes with
# everything started in it, failures, a private X server and the clock's windows on it.

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanups=()
finish() {
  local step pid
  for step in "${cleanups[@]}"; do $step || true; done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb and sets `display` to its name. -noreset: with no other client, the clock's own
# probe of the display would reset the server under the connection Qt opens next.
start_xvfb() {
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x800x24 3>"$work/display" 2>/dev/null &
  pids+=($!)
  local _
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  display=:$(cat "$work/display")
}

# How many windows whose WM_CLASS names CLASS are viewable on the display.
viewable_windows() {
  local class=$1 count=0 id
  for id in $(DISPLAY=$display xwininfo -root -tree | awk -v c="(\"$class\" " 'index($0, c) {print $1}'); do
    DISPLAY=$display xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' &&
      count=$((count + 1))
  done
  echo $count
}

# Waits up to SECONDS for the clock's nine windows (eight characters and the square) of CLASS,
# while process PID (when one is given) lives; fails with WHAT and the clock's OUTPUT file when
# they do not show.
wait_for_clock() {
  local class=$1 pid=$2 seconds=$3 what=$4 output=$5 shown=0 _
  for _ in $(seq $((seconds * 10))); do
    shown=$(viewable_windows "$class")
    [ "$shown" -ge 9 ] && break
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ "$shown" -ge 9 ] || fail "$what showed $shown windows, not its nine: $(tail -c 2000 "$output")"
  echo "$what shows its nine windows"
}

# Fails unless FILE holds the 84 keys a clock's exit writes.
expect_saved() {
  local file=$1 keys
  [ -f "$file" ] || fail "nothing was saved in $file"
  keys=$(grep -c '=' "$file")
  [ "$keys" -eq 84 ] || fail "$file holds $keys keys, not 84"
  echo "saved its 84 keys in $file"
}
