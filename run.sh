#!/bin/sh
# Installs what is missing, builds, makes the empty database on first use and starts the program.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh xchm
scripts/build.sh
BIN="${BUILD_DIR:-build}/bin"
[ -f "$BIN/db/otw.mdb" ] || "$BIN/otw-makedb" "$BIN/db/otw.mdb"
exec "$BIN/tillwright" "$@"
