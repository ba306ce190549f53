#!/bin/sh
# Installs the build into a fresh program folder, checks every file the program needs is
# there, puts a database and settings in it as the program would, installs again and checks
# they are untouched byte for byte while the program's files are renewed.
# Arguments: the build folder, and 1 when the help file is built.
set -eu
build=$1
help=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$folder" >/dev/null
expected="tillwright otw-makedb desktop/orvane-tillwright.svg desktop/orvane-tillwright.desktop.in"
[ "$help" = 1 ] && expected="$expected Help/otw.chm"
for file in $expected; do
    [ -s "$folder/$file" ] || fail "$file is not installed"
done
[ -x "$folder/tillwright" ] && [ -x "$folder/otw-makedb" ] || fail "the programs cannot run"
[ ! -e "$folder/db" ] && [ ! -e "$folder/ovtw.ini" ] || fail "the install wrote the person's data"

"$folder/otw-makedb" "$folder/db/otw.mdb" || fail "otw-makedb made no database"
printf '[Options]\r\nQuoteURL=http://example.invalid/\r\n' >"$folder/ovtw.ini"
checksums=$(cd "$folder" && sha256sum db/otw.mdb ovtw.ini)
# A program file changed by a later build is put back by the reinstall.
printf 'stale' >"$folder/otw-makedb"

cmake --install "$build" --prefix "$folder" >/dev/null
[ "$(cd "$folder" && sha256sum db/otw.mdb ovtw.ini)" = "$checksums" ] ||
    fail "the reinstall changed db/otw.mdb or ovtw.ini"
[ "$(wc -c <"$folder/otw-makedb")" -gt 1000 ] || fail "the reinstall kept a stale program file"
[ "$(ls "$folder/db")" = otw.mdb ] || fail "the reinstall added files to db/"
echo "PASS: installed into $folder, reinstalled with the data kept"
