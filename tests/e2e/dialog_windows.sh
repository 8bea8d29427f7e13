# Helpers of the desktop scripts under Xvfb: their start, waiting, and the
# windows of QXBêta found by their size and caption. Sourced; the script
# defines fail() and sets bin to the folder of the programs.

# Skips the test (exit 77) unless every tool named is on the PATH.
need_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
  done
}

# Skips the test unless every program named is built in $bin.
need_programs() {
  for program in "$@"; do
    [ -x "$bin/$program" ] || { echo "SKIP: $bin/$program is not built"; exit 77; }
  done
}

# Runs the script (its path and arguments follow SCREEN) again on an X server
# of its own with a screen of SCREEN (WIDTHxHEIGHTxDEPTH), unless it runs on
# one already.
run_on_own_display() {
  local screen=$1
  shift
  if [ -z "${QX_E2E_DISPLAY_READY:-}" ]; then
    export QX_E2E_DISPLAY_READY=1 QX_BIN_DIR=$bin
    exec xvfb-run -a -s "-screen 0 $screen" "$@"
  fi
}

# A private work folder in $work, named after NAME; on exit the processes
# listed in pids are ended and the folder removed.
make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/qx-$1-XXXXXX")
  pids=()
  trap end_work EXIT
}
end_work() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Waits up to 20 seconds for a command to succeed.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 1 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  fail "timed out waiting for $what"
}

# Visible windows as "id width height name", one a line (the pick surface
# has no name).
windows() {
  xdotool search --onlyvisible --name '^' 2>/dev/null | while read -r w; do
    local geometry
    geometry=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    echo "$w $geometry $(xdotool getwindowname "$w")"
  done
}

# The program's dialogs are all captioned "QXBêta - ..."; the report dialog
# is the wide one, the notices, progress and busy windows are narrower.
report_dialog() { windows | awk '$2 > 500 && /QXBêta - /' | head -1 | cut -d' ' -f1; }
report_dialog_alone() { [ -n "$(report_dialog)" ] && [ "$(windows | grep -c 'QXBêta - ')" -eq 1 ]; }
notice_shown() { windows | awk '$2 < 500 && /QXBêta - /' | grep -q .; }
save_dialog_shown() { windows | awk 'NF > 3 && !/QXBêta/' | grep -q .; }
pick_shown() { windows | awk '$2 == 1024 && $3 == 768' | grep -q .; }
