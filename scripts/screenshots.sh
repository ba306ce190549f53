#!/bin/sh
# Takes the README's screenshots: the program on the sample household under Xvfb, one
# picture per view and per report. Needs xvfb, xdotool, imagemagick and sqlite3.
set -eu
cd "$(dirname "$0")/.."
OUT=${1:-docs}
BIN=build/bin
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/db" "$OUT"
cp "$BIN/tillwright" "$WORK/"
"$BIN/otw-makedb" "$WORK/db/otw.mdb"
sqlite3 "$WORK/db/otw.mdb" < tests/data/db/sample_household.sql

xvfb-run -a -s "-screen 0 1024x640x24" sh -c '
    "$0/tillwright" & app=$!
    sleep 3
    win=$(xdotool search --sync --onlyvisible --name "Orvane Tillwright" | head -1)
    xdotool windowmove "$win" 0 0 windowsize "$win" 1000 600
    sleep 1
    shot() { sleep 1; import -window root -crop 1000x600+0+0 "$1/$2.png"; }
    shot "$1" networth
    # The tree lists its nodes 18 pixels apart from y = 53.
    click() { xdotool mousemove 100 $((53 + $1 * 18)) click 1; }
    click 1; shot "$1" budget
    # Resting on a category shows its transactions.
    xdotool mousemove 300 183; sleep 1; xdotool mousemove 302 184
    shot "$1" budget-tip
    click 2; shot "$1" type
    click 3; shot "$1" register
    # View > Running Balance, on for the picture and off again.
    xdotool key alt+v b; shot "$1" running-balance; xdotool key alt+v b
    click 10; shot "$1" investment
    click 12; shot "$1" loan
    # Tools > Reports: the net worth over the last 12 months it opens on, the others over the month.
    xdotool key ctrl+r
    reports=$(xdotool search --sync --onlyvisible --name "^Reports - " | head -1)
    xdotool windowmove "$reports" 0 0 windowsize "$reports" 1000 620 mousemove 500 300
    report() { sleep 1; import -window "$reports" "$1/report-$2.png"; }
    report "$1" networth
    xdotool key alt+d Up Up alt+r Down; report "$1" spending
    xdotool key Down; report "$1" budget
    xdotool key Down; report "$1" income
    kill $app
' "$WORK" "$OUT"
