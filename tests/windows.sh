#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program (scripts/windows/build.sh) under Wine, on Xvfb, as a Windows user gets it:
# its installer run silently into a fresh Wine prefix, the program started from its Start-menu
# entry, and judged against the Linux program on an X server of its own: the window's outer size
# as Windows measures it, its client area pixel for pixel, a click on a swatch and on Calculate,
# "4k7" and a table of values and colours typed, each with Enter, then a table of clicks, a close
# by Alt+F4; a start that fails, shown in a box in the language of the user's Windows; the
# program a window program with its icon; and the uninstaller, which leaves nothing behind. Wine runs as a virtual desktop, as on Windows: it draws the frames and
# gives the focus itself. Skipped, in one line, only where Wine cannot run at all; a Wine
# session that does not start fails within 30 s, saying where.
#
#   windows.sh WINDOWS-BUILD LINUX-PROGRAM LOCALES
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# All of it in a PID namespace of its own, the X servers and Wine's own processes too.
source "$here/harness.sh"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
if ! [ -x "$wine" ] || ! "$wine" --version >/dev/null 2>&1 || ! [ -x "$wineserver" ]; then
    missing "Wine cannot run here ($wine; Debian's wine64 provides it)"
fi
in_own_namespace "$0" "$@"

build=$(realpath "$1")
program=$(realpath "$2")
locales=$(realpath "$3")
installer=$(find "$build" -maxdepth 1 -name 'risistor-*-windows-x86_64-setup.exe' -print -quit)
zip=${installer%-setup.exe}.zip
window_info=$build/tests/windows/window-info.exe
for file in "$installer" "$zip" "$window_info"; do
    [ -f "$file" ] || { echo "FAIL: the Windows build in $build lacks ${file:-its installer} (scripts/windows/build.sh makes it)"; exit 1; }
done
source "$here/x-session.sh"
source "$here/wayland/x11-reference.sh"
x11_tools
needs_tools "Debian's binutils-mingw-w64-x86-64, file and unzip" x86_64-w64-mingw32-objdump file unzip
mkdir -m 700 "$work/runtime"

# The window's stored place and outer size, as the layout gives them.
layout=$(sed -n '/^object Form1/,/^  object /p' "$here/../calculator/form1.layout")
stored() { sed -n "s/^  $1 = //p" <<<"$layout"; }
stored_geometry="$(stored Left),$(stored Top) $(stored Width)x$(stored Height)"

# The line the Linux program says when it cannot start (an unknown platform), in a language.
failure_line() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=bogus LOCPATH="$locales" LANG="$1" "$program" 2>&1 | head -n 1; }

# Wine on an X server of its own, in a prefix, home and environment of its own.
start_xvfb -screen 0 1280x1024x24 || exit 1
wine_display=$DISPLAY wine_xvfb=$xvfb_pid
xvfb_pid=
own_home=$HOME
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all HOME=$work/home LANG=C.UTF-8
# No .NET or web engine to offer to download, and no desktop entries written for the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset LC_ALL LC_MESSAGES LANGUAGE
mkdir -p "$HOME"
wine_stop() {
    timeout 5 "$wineserver" -k 2>/dev/null
    timeout 5 "$wineserver" -w 2>/dev/null
    kill "$wine_xvfb" 2>/dev/null
}
trap 'exit_status=$?; wine_stop; cleanup' EXIT
# A path of this machine as Windows programs under Wine see it.
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# The session: a fresh prefix, the virtual desktop, the installer and the window must all be there
# within 28 s of the test's start, which leaves it 2 s to end in when they are not.
session_limit=28
session_end=$((session_limit))
left() { echo $((session_end > SECONDS ? session_end - SECONDS : 1)); }
no_session() {
    echo "FAIL: the Wine session did not start within $session_limit s: $1"
    exit 1
}
timeout "$(left)" "$wine" wineboot --init >"$work/wineboot.log" 2>&1 ||
    no_session "wineboot did not make the prefix: $(tail -n 3 "$work/wineboot.log")"
cat >"$work/desktop.reg" <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x1024"
EOF
timeout "$(left)" "$wine" regedit /S "$(windows_path "$work/desktop.reg")" ||
    no_session "regedit did not set the virtual desktop"
# The desktop that wineboot made stays one without a window of its own while it runs.
timeout "$(left)" "$wineserver" -k
timeout "$(left)" "$wineserver" -w || no_session "the prefix's processes did not end"
find "$WINEPREFIX/drive_c" | sort >"$work/before.txt"

timeout "$(left)" "$wine" "$installer" /S >"$work/installer.log" 2>&1
status=$?
((status != 124)) || no_session "the installer did not end"
check "the installer's exit status with /S" 0 "$status"
folder="$WINEPREFIX/drive_c/Program Files/Risistor"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Risistor calculator.lnk"
check "installed: the zip's folder and the uninstaller" \
    "$( (unzip -Z1 "$zip" | sed -n 's|^Risistor/\(.*[^/]\)$|\1|p'; echo uninstall.exe) | sort | xargs)" \
    "$(cd "$folder" 2>/dev/null && find . -type f | sed 's|^\./||' | sort | xargs)"
check "the Start-menu entry" yes "$([ -f "$shortcut" ] && echo yes || echo no)"

# The program's window, started from its Start-menu entry. Wine's start hands the entry to
# the shell and ends: the program is found by its command line, in this PID namespace.
timeout "$(left)" "$wine" start /unix "$shortcut" >"$work/start.log" 2>&1
window=
while [ -z "$window" ] && ((SECONDS < session_end)); do
    window=$(xdotool search --onlyvisible --name '^Risistor calculator$' 2>/dev/null | head -n 1)
    sleep 0.1
done
[ -n "$window" ] || no_session "the window did not show: $(tr -d '\r' <"$work/start.log")"
program_pid=$(pgrep -n -f 'Risistor\\risistor\.exe$')
info=
until [ -n "$info" ] || ((SECONDS >= session_end)); do
    info=$(timeout "$(left)" "$wine" "$window_info" "Risistor calculator" 2>/dev/null | tr -d '\r')
done
[ -n "$info" ] || no_session "Windows does not know the window"
echo "note: the Wine session started in $SECONDS s"

# The Linux program's references, on an X server of their own, while the window waits.
wine_app=$app_pid
# After "4k7", each changing the bands or the result: values in the code's own notations and
# colours, with their tolerances, typed; then the second digit's green swatch, the third digit's
# red, Calculate, the first digit's brown and Calculate clicked.
more_steps=("type R47" "type 1M" "type brown black black red gold" "type 2k2" "type 2%"
    "type yellow violet black brown brown"
    "click 150,394" "click 226,298" "click $calculate" "click 70,266" "click $calculate")
HOME=$own_home x11_references
app_pid=$wine_app
export DISPLAY=$wine_display

# Where Windows has the window: its outer place and size, and its client area on the screen.
read -r _ outer_at outer_size _ client_at client_size _ class <<<"$(grep -m 1 '^window ' <<<"$info")"
check "windows titled 'Risistor calculator'" 1 "$(grep -c '^window ' <<<"$info")"
check "outer place and size as Windows has them" "$stored_geometry" "$outer_at $outer_size"
xinfo=$(xwininfo -id "$window")
x_of() { sed -n "s/^ *$1: *//p" <<<"$xinfo"; }
check "outer place and size as the X server shows them" "$stored_geometry" \
    "$(x_of 'Absolute upper-left X'),$(x_of 'Absolute upper-left Y') $(x_of Width)x$(x_of Height)"
echo "note: client area $client_size at $client_at, window class $class"
IFS=, read -r cx cy <<<"$client_at"
area="${client_size}+$cx+$cy"

# win_state NAME: the client area until it is the X11 reference's, cut to the same size from its
# top left, to the pixel (up to 10 s); $shot is the last taken.
shot=$work/wine.png
win_state() {
    local differ=no end
    for ((end = SECONDS + 10; SECONDS < end; )); do
        import -window root -crop "$area" +repage "png:$shot"
        convert "$work/x11-$1.png" -crop "$client_size+0+0" +repage "$work/reference.png"
        differ=$(compare -metric AE "$shot" "$work/reference.png" null: 2>&1)
        [ "$differ" == 0 ] && break
        sleep 0.1
    done
    check "$1: pixels that differ from X11" 0 "$differ"
}
# win_click X,Y: a left click at a client point, then the pointer leaves the window, as on X11.
win_click() {
    xdotool mousemove --sync $((cx + ${1%,*})) $((cy + ${1#*,})) click 1
    xdotool mousemove --sync 5 5
}
win_state start
win_click $yellow
win_state swatch
win_click $calculate
win_state calculate
xdotool type --delay 30 4k7
xdotool key Return
win_state typed
i=0
for step in "${more_steps[@]}"; do
    i=$((i + 1))
    take_step "$step" win_click
    win_state "step-$i"
done

# Alt+F4, Windows' own close, ends the program.
xdotool key alt+F4
for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
check "the program ended after Alt+F4" yes "$(kill -0 "$program_pid" 2>/dev/null && echo no || echo yes)"

# A start that fails: the one line it says, in one box of Windows' own, in the user's language
# as Windows names it (the language and country of LANG, under Wine), and exit status 1. Qt's
# own box, which it shows before, is held back (vcl/private/qtquirks.h).
timeout 10 "$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d bogus /f >/dev/null 2>&1
for lang in C.UTF-8 de_DE.UTF-8 pt_BR.UTF-8; do
    line=$(failure_line "$lang")
    name=${line%%: *}
    LANG=$lang LOCPATH=$locales "$wine" "$folder/risistor.exe" >"$work/failure.log" 2>&1 &
    app_pid=$!
    boxes=
    for ((end = SECONDS + 10; SECONDS < end; )); do
        boxes=$(timeout 5 "$wine" "$window_info" "$name" 2>/dev/null | tr -d '\r')
        grep -q '^text ' <<<"$boxes" && break
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    check "$lang: boxes titled '$name'" 1 "$(grep -c '^window .* class #32770$' <<<"$boxes")"
    check "$lang: the box says the line" "text ${line#*: }" "$(grep -m 1 -F -x "text ${line#*: }" <<<"$boxes")"
    check "$lang: the line on stderr" "$line" "$(tr -d '\r' <"$work/failure.log")"
    read -r _ box_at box_size _ <<<"$(grep -m 1 '^window ' <<<"$boxes")"
    IFS=, read -r bx by <<<"${box_at:-0,0}"
    IFS=x read -r bw bh <<<"${box_size:-0x0}"
    xdotool mousemove --sync $((bx + bw / 2)) $((by + bh / 4)) key Return
    if ended_within 5; then
        check "$lang: exit status after the box" 1 "$app_status"
    else
        fail "$lang: the program did not end within 5 s of Enter in its box"
        kill "$app_pid"
        app_pid=
    fi
done
timeout 10 "$wine" reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1

# A window program, which opens no console, with the icon in every size of data/icons.
exe=$folder/risistor.exe
check "file says a GUI program" yes "$(file -b "$exe" | grep -q '(GUI)' && echo yes || echo no)"
dump=$(x86_64-w64-mingw32-objdump -p "$exe")
check "its subsystem" "Windows GUI" "$(sed -n 's/^Subsystem.*(\(.*\))$/\1/p' <<<"$dump")"
types=$(sed -n '/The .rsrc Resource Directory section/,$p' <<<"$dump" | sed -n 's/^[0-9a-f]*   Entry: ID: 0x\([0-9a-f]*\),.*/\1/p' | xargs)
check "an icon group among its resources (types $types)" yes "$(grep -qw 00000e <<<"$types" && echo yes || echo no)"
icons=$(sed -n '/The .rsrc Resource Directory section/,$p' <<<"$dump" |
    awk '/^[0-9a-f]+   Entry:/ { icon = ($4 == "0x000003,") } icon && /^[0-9a-f]+     Entry:/ { n++ } END { print n + 0 }')
check "its icons" "$(find "$here/../data/icons" -name '*.png' | wc -l)" "$icons"

# The uninstaller, silent, removes what was installed, and leaves no file behind: the prefix's
# files are those it had before the install.
timeout 10 "$wine" uninstaller --list 2>/dev/null | tr -d '\r' >"$work/programs.txt"
check "Add/Remove Programs lists it" 1 "$(grep -c '|||Risistor calculator$' "$work/programs.txt")"
timeout 20 "$wine" "$folder/uninstall.exe" /S >"$work/uninstall.log" 2>&1
check "the uninstaller's exit status with /S" 0 "$?"
# It goes on from a copy of itself, as NSIS's uninstallers do, until every file is gone.
timeout 20 "$wineserver" -w || fail "the uninstaller did not end within 20 s"
timeout 10 "$wine" uninstaller --list 2>/dev/null | tr -d '\r' >"$work/programs.txt"
check "Add/Remove Programs no longer lists it" 0 "$(grep -c '|||Risistor calculator$' "$work/programs.txt")"
timeout 10 "$wineserver" -w
find "$WINEPREFIX/drive_c" | sort >"$work/after.txt"
check "files left behind" "" "$(comm -13 "$work/before.txt" "$work/after.txt" | sed "s|^$WINEPREFIX/||" | xargs)"
finish
