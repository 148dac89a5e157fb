#!/bin/sh
# Starts the program where no display can be opened: it must say so in one
# line of its own and end with status 2, not abort.
program=${1:?usage: check_no_display.sh PROGRAM}
expected='画面に接続できません。Tarvelo 2 はデスクトップのセッションの中で起動してください。'
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 2 ] || { echo "status $status, expected 2"; exit 1; }
[ "$out" = "$expected" ] || { echo "the output is not the one line expected"; exit 1; }
echo "no display: one line, status 2"
