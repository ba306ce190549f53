#!/bin/sh
# Refreshes a translation file from the sources: texts new in the sources come in
# unfinished, texts gone from them go. Fill in each <translation type="unfinished"> in any
# text editor (or Qt Linguist); the build compiles every translations/*_<lang>.ts.
# Usage: scripts/translations.sh [TS-FILE [SOURCE-DIR-OR-FILE...]]
# Defaults: translations/tillwright_de.ts over src.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
QT_BIN=${QT_BIN:-/usr/lib/qt6/bin}
ts=${1:-$root/translations/tillwright_de.ts}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- "$root/src"
"$QT_BIN/lupdate" -no-obsolete -locations none "$@" -ts "$ts"
# How much is left to translate.
qm=$(mktemp)
trap 'rm -f "$qm"' EXIT
"$QT_BIN/lrelease" "$ts" -qm "$qm" | grep -i "translation(s)" || true
