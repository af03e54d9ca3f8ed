#!/bin/sh
# The game's screens at four window shapes (a 16:9 window, a 20:9 phone, a 4:3 tablet and a phone
# held upright), offscreen on a fresh store. Run from the repository's top folder after a build:
#   docs/shapes/make.sh [build/release/farshot]
set -e
game=$(realpath "${1:-build/release/farshot}")
here=$(dirname "$(realpath "$0")")
for size in 1280x720 2400x1080 1024x768 800x1280; do
    mkdir -p "$here/$size"
    data=$(mktemp -d)
    (cd "$here/$size" && "$game" --offscreen --size "$size" --data-dir "$data" --offline --script ../shapes.txt)
    rm -rf "$data"
    data=$(mktemp -d)
    (cd "$here/$size" && "$game" --offscreen --size "$size" --data-dir "$data" --offline --script ../regions.txt)
    rm -rf "$data"
done
