#!/usr/bin/env bash
# Runs the desktop window of a sanitizer build for a few seconds on a virtual display, asks it to
# close (SIGTERM, which SDL turns into the window's quit event) and fails unless it exits 0: no
# leak report, no sanitizer error. Called by scripts/test-sanitize.sh.
#
#   scripts/desktop-leak-check.sh REXCLINIC RESOURCES [SECONDS]
set -euo pipefail
rexclinic="$1"
resources="$2"
seconds="${3:-8}"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# The window's own run, inside the virtual display; its exit status is the script's.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$0" --resources "$1" >"$3" 2>&1 &
  pid=$!
  sleep "$2"
  kill -TERM "$pid"
  wait "$pid"' "$rexclinic" "$resources" "$seconds" "$log" || {
  status=$?
  echo "desktop window under the leak checker: exit status $status" >&2
  tail -40 "$log" >&2
  exit 1
}
echo "desktop window under the leak checker: clean exit"
