# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, after tests/x-session.sh, by the tests that run the program natively on Wayland and
# judge it against the same program on an X server (Xvfb): the client points they use, the
# colours and the result line read off a picture, and the X11 references they are compared with.
#
#   x11_tools               skips (or fails under CI), naming the missing tool and its package,
#                           unless all are there
#   x11_references          the X11 window at scale 1, as $work/x11-NAME.png: at start (start),
#                           after a click on the first digit's yellow swatch (swatch), then on
#                           Calculate (calculate), then after "4k7" and Enter typed (typed); then
#                           after each step of the array more_steps, if a test gives one (step-1,
#                           step-2, ...; see take_step)
#   x11_start SCALE; x11_state NAME TEST; x11_stop    one reference of one's own
#
# It runs $program, with $work/runtime (a 0700 folder) as its XDG_RUNTIME_DIR.

x11_tools() {
    needs_tools "Debian's xvfb, xdotool, imagemagick and tesseract-ocr" Xvfb xdotool import convert compare tesseract
}

# Client points (logical pixels): the bands, the first digit's yellow swatch, Calculate.
bands="176,64 192,64 208,64 224,64 240,64"
yellow=70,362
calculate=414,102
# colours FILE X,Y...: the colours at logical client points as RRGGBB, on one line, in a picture
# at $scale (the middle device pixel of each).
scale=1
colours() {
    local file=$1 format= x y
    shift
    for p in "$@"; do
        x=$((scale * ${p%,*} + scale / 2)) y=$((scale * ${p#*,} + scale / 2))
        format+="%[hex:p{$x,$y}] "
    done
    convert "$file" -format "$format" info: | tr ' ' '\n' | cut -c1-6 | xargs
}
# The result line as OCR reads it.
result_text() {
    convert "$1" -crop 102x23+372+52 +repage -resize 400% -colorspace Gray "$work/result.png"
    tesseract "$work/result.png" - --psm 7 -c tessedit_char_whitelist=0123456789., 2>/dev/null | tr -d ' \n'
}
result_shown() { (($(convert "$1" -crop 102x23+372+52 +repage -format '%k' info:) > 1)); }

# x11_state NAME TEST...: screenshots of the X11 window into $work/x11-NAME.png until TEST
# (given the file) holds and two shots in a row agree, for up to 10 s: the program paints in
# its own time.
x11_state() {
    local name=$1 shot=$work/x11-$1.png
    shift
    for _ in $(seq 100); do
        import -window "$x11_window" "png:$work/x11-last.png"
        if "$@" "$work/x11-last.png" && [ -f "$shot" ] && cmp -s "$shot" "$work/x11-last.png"; then
            return 0
        fi
        mv "$work/x11-last.png" "$shot"
        sleep 0.1
    done
    fail "X11 reference '$name' never settled"
}
x11_start() {  # SCALE
    start_xvfb -screen 0 $((1280 * $1))x$((1024 * $1))x24 || exit 1
    XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$1 \
        "$program" >"$work/x11-program.log" 2>&1 &
    app_pid=$!
    x11_window=$(window_of "$app_pid")
    [ -n "$x11_window" ] || { echo "FAIL: the X11 window did not open: $(cat "$work/x11-program.log")"; exit 1; }
    xdotool windowfocus --sync "$x11_window"
    eval "$(xdotool getwindowgeometry --shell "$x11_window")"  # X, Y in device pixels
}
x11_stop() {
    kill "$app_pid"
    wait "$app_pid"
    app_pid=
    stop_xvfb
}
# Clicks, then leaves the window, so that no hover or tooltip is in the picture.
x11_click() {
    xdotool mousemove --sync $((X + ${1%,*})) $((Y + ${1#*,})) click 1
    xdotool mousemove --sync 5 5
}
at_start() { [ "$(colours "$1" $bands)" == "000000 000000 000000 000000 FFFFFF" ]; }
band_1_yellow() { [ "$(colours "$1" 176,64)" == FFFF00 ]; }
bands_of_4k7() { [ "$(colours "$1" $bands)" == "FFFF00 800080 000000 C1A260 FFFFFF" ]; }

# The references: the same steps on X11 at scale 1.
x11_references() {
    x11_start 1
    x11_state start at_start
    x11_click $yellow
    x11_state swatch band_1_yellow
    x11_click $calculate
    x11_state calculate result_shown
    xdotool type --delay 30 4k7
    xdotool key Return
    x11_state typed bands_of_4k7
    local i=0 last=typed
    for step in "${more_steps[@]}"; do
        i=$((i + 1))
        take_step "$step" x11_click
        # Each step changes the window: its picture is settled once it differs from the last.
        x11_state "step-$i" differs_from "$work/x11-$last.png"
        last=step-$i
    done
    x11_stop
}
# take_step STEP CLICK: "type TEXT" types TEXT and Enter; "click X,Y" clicks there with CLICK.
take_step() {
    case $1 in
    type\ *)
        xdotool type --delay 30 "${1#type }"
        xdotool key Return
        ;;
    click\ *) "$2" "${1#click }" ;;
    esac
}
differs_from() { ! cmp -s "$1" "$2"; }
