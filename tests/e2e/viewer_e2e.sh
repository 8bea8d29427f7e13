#!/usr/bin/env bash
# The support desk's side end to end: a tester makes a report with the
# desktop program under Xvfb (xclip puts the screen image on the clipboard,
# xdotool types the texts, changes both answers and presses E-mail), then
# `qxbeta ARCHIVE ARCHIVE` opens one viewer window per archive. Each field
# is read back by the keyboard alone (its label's mnemonic, Ctrl+A, Ctrl+C)
# and must be what was typed; the screenshot is seen in the window;
# "Imprimer" prints what `qxr print` prints.
#
# Usage: viewer_e2e.sh [OUTPUT_DIR]   (OUTPUT_DIR receives screenshots of each
# step). QX_BIN_DIR names the folder of qxbeta and qxr (default: build/bin of
# this tree). Exit 77: a tool is missing, the test is skipped.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${QX_BIN_DIR:-$here/../../build/bin}
output=${1:-}

# shellcheck source=dialog_windows.sh
source "$here/dialog_windows.sh"
need_tools xvfb-run xdotool xclip import pdftoppm /usr/bin/python3
need_programs qxbeta qxr
run_on_own_display 1280x1024x24 "$0" "$@"
make_work_folder viewer-e2e

fail() {
  echo "FAIL: $*" >&2
  echo "Windows shown:" >&2
  windows >&2 || true
  shot failure || true
  if [ -n "$output" ]; then mkdir -p "$output" && cp "$work"/shots/*.png "$output"/; fi
  exit 1
}

shot() { import -window root "$work/shots/$1.png"; }

# The pick surface covers this test's larger screen.
pick_shown() { windows | awk '$2 == 1280 && $3 == 1024' | grep -q .; }
archive_done() { [ -s "$1" ] && ! ls "$(dirname "$1")"/QX*.TMP >/dev/null 2>&1; }
viewers() { windows | grep -c 'QXBêta - QX12340[12]\.QXR - rapport n° [12] du ' || true; }
viewers_shown() { [ "$(viewers)" -eq "$1" ]; }
viewer_of() { windows | grep "QXBêta - $1 - rapport" | head -1 | cut -d' ' -f1; }

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/config/Orvane" "$work/install" "$work/start" "$work/archives" \
  "$work/shots"
chmod 700 "$XDG_RUNTIME_DIR"
touch "$work/install/orvane55.exe"
printf '[Orvane55]\r\nREPEXE=%s/\r\n[QXBETA]\r\nINFO=0\r\nINFOIMP=0\r\nINFOEMAL=0\r\nEMALAUTO=0\r\nNom=Jean Dupont\r\nns=QX 12 34\r\n' \
  "$work/install" >"$work/config/Orvane/Orvane.ini"

/usr/bin/python3 - "$work/capture.png" <<'EOF'
import sys
from PIL import Image, ImageDraw
im = Image.new("RGB", (1280, 1024), (0, 128, 128))
d = ImageDraw.Draw(im)
d.rectangle([100, 100, 900, 600], fill=(255, 255, 255), outline=(0, 0, 0))
d.rectangle([101, 101, 899, 122], fill=(0, 0, 128))
d.text((130, 160), "Erreur fatale : violation d'acces", fill=(200, 0, 0))
im.save(sys.argv[1])
EOF

# The tester's report: three texts, "Non" and "32 bits", by E-mail.
description="Plantage a l'ouverture du projet"
steps="Ouvrir Orvane puis le projet demo"
comments="Toujours sur le meme poste"
cd "$work/start"
"$bin/qxbeta" >"$work/qxbeta.log" 2>&1 &
tester=$!
pids+=($tester)
wait_for "the watcher window" xdotool search --name '^QXBêta$'
xclip -selection clipboard -t image/png -i "$work/capture.png" &
pids+=($!)
wait_for "the report dialog" report_dialog_alone
dialog=$(report_dialog)
xdotool windowfocus --sync "$dialog"
xdotool key Tab
xdotool type --delay 10 "$description"
xdotool key Tab
xdotool type --delay 10 "$steps"
xdotool key Tab
xdotool type --delay 10 "$comments"
# The Tab key enters each group on its first button: one step down is "Non",
# then "32 bits".
xdotool key Tab Down Tab Down
shot 1-report
xdotool key alt+e
wait_for "the save dialog" save_dialog_shown
xdotool key ctrl+a
xdotool type --delay 10 "$work/archives/QX123401.QXR"
xdotool key Return
wait_for "the pick" pick_shown
sleep 0.5
xdotool key Escape
wait_for "the archive" archive_done "$work/archives/QX123401.QXR"
cp "$work/archives/QX123401.QXR" "$work/archives/QX123402.QXR"
"$bin/qxr" show "$work/archives/QX123401.QXR" >"$work/show.txt" || fail "qxr show failed"
grep -qF "Incident reproductible  : Non" "$work/show.txt" || fail "the answer was not typed"
grep -qF "Mode test  Orvane  : 32 bits" "$work/show.txt" || fail "the test mode was not typed"
version=$(sed -n 's/^Version du système : //p' "$work/show.txt" | tr -d '\r')

# The support desk opens both archives while the tester's program still runs:
# no watcher of its own, and no refusal as a second copy. Printing goes to a
# PDF file.
cd "$work"
QX_PRINT_TO_PDF=$work/viewer.pdf "$bin/qxbeta" "$work/archives/QX123401.QXR" "$work/archives/QX123402.QXR" \
  >"$work/viewer.log" 2>&1 &
pids+=($!)
wait_for "two viewers" viewers_shown 2
[ "$(xdotool search --name '^QXBêta$' | wc -l)" -eq 1 ] || fail "the viewer started a watcher"
kill -0 "$tester" || fail "the tester's program ended"
viewer=$(viewer_of QX123401.QXR)
xdotool windowactivate --sync "$viewer" 2>/dev/null || xdotool windowfocus --sync "$viewer"
sleep 0.5
shot 2-viewers

# Each field through its label's mnemonic, copied to the clipboard.
field() {
  xdotool key "alt+$1"
  sleep 0.2
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard | tr -d '\r'
}
check() {
  local got
  got=$(field "$1")
  [ "$got" = "$2" ] || fail "field alt+$1 reads \"$got\", not \"$2\""
}
check n "Jean Dupont"
check r "QX 12 34"
check d "$description"
check o "$steps"
check c "$comments"
check w "$version"

# The screenshot as the screen shows it: nothing else on this screen is
# teal, the colour of the captured desktop.
/usr/bin/python3 - "$work/shots/2-viewers.png" <<'EOF' || fail "the viewer does not show the screenshot"
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
teal = sum(1 for p in im.getdata() if p == (0, 128, 128))
# Scaled down to fit, the captured desktop still fills much of the picture.
assert teal > 20000, teal
EOF

# "Imprimer" (Alt+I): the fax form as qxr print makes it.
xdotool key alt+i
wait_for "the printout" test -s "$work/viewer.pdf"
sleep 1
"$bin/qxr" print --pdf "$work/qxr.pdf" "$work/archives/QX123401.QXR" || fail "qxr print failed"
pdftoppm -r 40 "$work/viewer.pdf" "$work/viewer-page"
pdftoppm -r 40 "$work/qxr.pdf" "$work/qxr-page"
for page in "$work"/qxr-page*; do
  cmp -s "$page" "$work/viewer-${page##*/qxr-}" || fail "page ${page##*/} differs from qxr print's"
done

# "Fermer" on both (Alt+F, then Escape): the program ends.
xdotool key alt+f
other=$(viewer_of QX123402.QXR)
xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowfocus --sync "$other"
xdotool key Escape
wait_for "the viewers to close" viewers_shown 0
wait "${pids[-1]}" || fail "qxbeta ended with status $?: $(cat "$work/viewer.log")"

if [ -n "$output" ]; then mkdir -p "$output" && cp "$work"/shots/*.png "$output"/; fi
echo "PASS: the report read back in two viewers, every field as typed"
