#!/usr/bin/env bash
# The installed program as a user meets it: cmake --install into a fresh prefix, the desktop entry
# validated, then the installed bin/vexmora started with an empty HOME under Xvfb and driven by
# keys (an offscreen window cannot be driven from outside). It must seed the user's mycard, save
# a card there, open a card named on its command line with the path in its caption, and write
# nothing under the prefix. Installed again with the prefix ~/.local of its user, the data folder
# under that prefix stays the user's: a reinstall keeps a changed template and a deleted one gone.
#   bash tests/install/install-test.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install-test: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/vexmora" ] || fail "no bin/vexmora under the prefix"
for f in share/vexmora-shipped/TIPOFDAY.TXT share/vexmora-shipped/help/keys.html share/applications/vexmora.desktop \
         share/mime/packages/vexmora.xml share/icons/hicolor/48x48/apps/vexmora.png \
         share/icons/hicolor/256x256/apps/vexmora.png lib/vexmora/vexmora-camera.so; do
  [ -s "$prefix/$f" ] || fail "$f not installed"
done
[ -n "$(find "$prefix/share/vexmora-shipped/mycard" -name '*.jvk' | head -1)" ] || fail "no shipped templates"
desktop-file-validate "$prefix/share/applications/vexmora.desktop" || fail "the desktop entry does not validate"
# The card file type as the desktop's MIME database reads it (built in a copy: nothing under the prefix).
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" || fail "update-mime-database refuses share/mime/packages/vexmora.xml"
grep -qx 'application/x-vexmora-card:\*.jvk' "$work/mime/globs" || fail "*.jvk is not application/x-vexmora-card"
listing() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(listing)

home=$work/home
settings=$work/settings
mkdir -p "$home" "$settings"
# The update check and the font list stay on this machine: a closed loopback port.
printf '[Online]\nUpdateUrl=http://127.0.0.1:9/\nFontUrl=http://127.0.0.1:9/\n' >"$settings/tormel.ini"

card=$work/given/名片.jvk
mkdir -p "$(dirname "$card")"
cp "$(find "$prefix/share/vexmora-shipped/mycard" -name '*.jvk' | sort | head -1)" "$card"

export BUILD=$build PREFIX=$prefix HOME_DIR=$home SETTINGS=$settings CARD=$card OWN_HOME=$work/own
xvfb-run -a -s "-screen 0 1400x900x24" bash -euo pipefail <<'DRIVE'
run() {  # the installed program with nothing of the test rig in its environment
  env -i PATH=/usr/bin:/bin HOME="$HOME_DIR" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb VEXMORA_SETTINGS_DIR="$SETTINGS" "$PREFIX/bin/vexmora" "$@" >/dev/null 2>&1 &
  echo $!
}
start_to_chooser() {  # the program at $PREFIX for the user at $HOME_DIR, up to its template chooser, then ended
  local pid
  pid=$(run)
  window '^模板选择$' >/dev/null || { kill $pid; fail "no template chooser"; }
  kill $pid
  while kill -0 $pid 2>/dev/null; do sleep 0.1; done
}
window() {  # waits for a window whose title matches
  local i w
  for i in $(seq 1 150); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.2
  done
  echo "install-test: no window '$1'" >&2
  return 1
}
fail() { echo "install-test: $*" >&2; exit 1; }

# A card named on the command line opens in place of the template chooser, its path in the caption.
pid=$(run "$CARD")
trap 'kill $pid 2>/dev/null || true' EXIT
designer=$(window "$CARD") || fail "the card given on the command line did not open"
xdotool search --onlyvisible --name '^模板选择$' >/dev/null 2>&1 && fail "the template chooser showed up as well"
mycard="$HOME_DIR/.local/share/vexmora/mycard"
[ -d "$mycard" ] || fail "the user's mycard was not seeded"
diff <(cd "$PREFIX/share/vexmora-shipped/mycard" && find . | sort) <(cd "$mycard" && find . | sort) \
  || fail "the seeded mycard differs from the shipped one"

# 另存为 into the data folder: the dialog starts in mycard, so a bare name lands there.
sleep 1
xdotool windowfocus --sync "$designer" 2>/dev/null || true
xdotool key --window "$designer" alt+f
sleep 0.5
xdotool key a
dialog=$(window '^另存名片文件') || fail "no save dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool type --delay 50 'mine'
xdotool key Return
for i in $(seq 1 50); do [ -s "$mycard/mine.jvk" ] && break; sleep 0.2; done
[ -s "$mycard/mine.jvk" ] || fail "the card was not saved in $mycard"
window "$mycard/mine.jvk" >/dev/null || fail "the caption does not name the saved card"
kill $pid

# Installed with the prefix ~/.local of its own user, as the README shows: the data folder lies
# under the prefix, and still the program and a reinstall keep to their own folders.
export PREFIX=$OWN_HOME/.local HOME_DIR=$OWN_HOME
mkdir -p "$HOME_DIR"
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
shipped="$PREFIX/share/vexmora-shipped/mycard"
mycard="$HOME_DIR/.local/share/vexmora/mycard"
start_to_chooser
diff <(cd "$shipped" && find . | sort) <(cd "$mycard" && find . | sort) \
  || fail "the seeded mycard under ~/.local differs from the shipped one"
[ "$(realpath "$shipped")" != "$(realpath "$mycard")" ] || fail "the user's mycard is the shipped one"
edited=$(cd "$mycard" && find . -name '*.jvk' | sort | head -1)
deleted=$(cd "$mycard" && find . -name '*.jvk' | sort | tail -1)
printf ' changed by its user' >>"$mycard/$edited"
rm "$mycard/$deleted"
cmp -s "$mycard/$edited" "$shipped/$edited" && fail "editing the user's template changed the shipped one"
[ -f "$shipped/$deleted" ] || fail "deleting the user's template deleted the shipped one"
mine=$(sha256sum <"$mycard/$edited")
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
[ "$(sha256sum <"$mycard/$edited")" = "$mine" ] || fail "the reinstall overwrote the template the user changed"
[ -e "$mycard/$deleted" ] && fail "the reinstall brought back the template the user deleted"
start_to_chooser
[ "$(sha256sum <"$mycard/$edited")" = "$mine" ] || fail "the next start overwrote the template the user changed"
[ -e "$mycard/$deleted" ] && fail "the next start brought back the template the user deleted"
true
DRIVE

[ "$before" = "$(listing)" ] || { diff <(echo "$before") <(listing) >&2; fail "something was written under the prefix"; }
echo "install-test: passed"
