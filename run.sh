#!/bin/sh
# Installs what is missing, builds the program alone (not the tests), installs it into its
# program folder and starts it from there; the empty database is made there on first use.
# OTW_PROGRAM_DIR chooses the folder: /opt/orvane-tillwright for root, else
# ~/.local/opt/orvane-tillwright. A reinstall replaces the program's files only: db/ and
# ovtw.ini stay as they are.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh xchm
if [ -z "${OTW_PROGRAM_DIR:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        OTW_PROGRAM_DIR=/opt/orvane-tillwright
    else
        OTW_PROGRAM_DIR="$HOME/.local/opt/orvane-tillwright"
    fi
fi
BUILD_DIR=${BUILD_DIR:-build-program}
BUILD_DIR="$BUILD_DIR" scripts/build.sh -DOTW_TESTS=OFF
cmake --install "$BUILD_DIR" --prefix "$OTW_PROGRAM_DIR" >/dev/null

db="$OTW_PROGRAM_DIR/db"
if [ ! -f "$db/otw.mdb" ]; then
    mkdir -p "$db"
    # Before it was installed, the program kept its data in the build tree: it moves along.
    if [ -f build/bin/db/otw.mdb ]; then
        cp -p build/bin/db/otw.mdb* "$db/"
        [ -f "$OTW_PROGRAM_DIR/ovtw.ini" ] || [ ! -f build/bin/ovtw.ini ] ||
            cp -p build/bin/ovtw.ini "$OTW_PROGRAM_DIR/"
    else
        "$OTW_PROGRAM_DIR/otw-makedb" "$db/otw.mdb"
    fi
fi

# The desktop's menu starts the installed program.
data="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$data/applications" "$data/icons/hicolor/scalable/apps"
sed "s|@PROGRAM_DIR@|$OTW_PROGRAM_DIR|g" "$OTW_PROGRAM_DIR/desktop/orvane-tillwright.desktop.in" \
    >"$data/applications/orvane-tillwright.desktop"
cp "$OTW_PROGRAM_DIR/desktop/orvane-tillwright.svg" "$data/icons/hicolor/scalable/apps/"

exec "$OTW_PROGRAM_DIR/tillwright" "$@"
