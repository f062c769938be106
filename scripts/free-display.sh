#!/usr/bin/env bash
# Prints an X display number that no server uses, for an Xvfb of our own.
for n in $(seq 90 250); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        echo "$n"
        exit 0
    fi
done
echo "no free X display number" >&2
exit 1
